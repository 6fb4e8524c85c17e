#pragma once
// FPlatformMisc: what the OS says about the user's language.
//
// GetDefaultLanguage: the first usable entry of LANGUAGE (a colon list), else
// the locale below. GetDefaultLocale: LC_ALL, then LC_MESSAGES, then LANG,
// the first that is set and usable. Both are culture names as
// FInternationalization gives them ("es-AR"); "C", "POSIX" or nothing at all
// mean "en".

#include <string>

struct FPlatformMisc
{
    static std::string GetDefaultLanguage();
    static std::string GetDefaultLocale();
};
