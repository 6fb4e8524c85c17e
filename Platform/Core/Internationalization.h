#pragma once
// FInternationalization: the current culture, named as "es-AR" (language,
// then region or script), and the event raised when it changes.
//
//   FInternationalization& I18N = FInternationalization::Get();
//   I18N.GetCurrentCulture();       // "es-AR"
//   I18N.GetCurrentLanguage();      // "es"
//   I18N.SetCurrentCulture("en_US.UTF-8");
//
// The culture starts as the OS default (FPlatformMisc::GetDefaultLocale).
// Names are taken in BCP 47 ("es-AR") or POSIX ("es_AR.UTF-8@euro") form and
// stored canonically: language in lower case, region in upper case, script
// in title case; the POSIX locales "C" and "POSIX" are "en". Thread-safe.

#include "Core/Delegate.h"

#include <optional>
#include <string>
#include <string_view>

class FInternationalization
{
public:
    static FInternationalization& Get();

    std::string GetCurrentCulture() const;
    std::string GetCurrentLanguage() const;
    // False (nothing changes) when the name is not a culture name. Raises
    // the culture-changed event when the culture is another one.
    bool SetCurrentCulture(std::string_view Name);

    // Raised on the game thread, where the culture is changed.
    FSimpleMulticastDelegate& OnCultureChanged() { return CultureChanged; }

    // The canonical culture of a BCP 47 or POSIX name; nullopt for an empty
    // or malformed one.
    static std::optional<std::string> CanonicalizeCultureName(std::string_view Name);

private:
    FInternationalization();

    mutable std::mutex Mutex;
    std::string Culture;
    FSimpleMulticastDelegate CultureChanged;
};
