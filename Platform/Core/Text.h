#pragma once
// FText: text shown to the user, and the text localisation manager.
//
//   FText Label = FText::AsLocalizable("", "5B1D...", "LEARN MORE");
//   FTextLocalizationResource Resource;
//   Resource.AddEntry("", "5B1D...", "LEARN MORE", "MÁS INFO");
//   FTextLocalizationManager::Get().UpdateFromLocalizationResource(Resource);
//   Label.ToString();                       // "MÁS INFO", also for copies made before
//
// A localisable text (namespace, key, source) shares its display string with
// every text of the same identity through the manager, so an update of the
// resource changes every live text at once. The manager shows an entry's
// localised string only when the entry's source matches the text's source;
// otherwise, or without an entry, the text shows its source. Texts from
// FromString, AsCultureInvariant and AsNumber are not localised.
// Texts may be made, copied and dropped on any thread; the resource is
// updated, and texts are read, on the game thread.

#include "Core/Delegate.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class FText
{
public:
    FText() = default;

    static FText FromString(std::string Text);
    static FText AsCultureInvariant(std::string Text);
    static FText AsLocalizable(std::string_view Namespace, std::string_view Key, std::string_view Source);
    // The number with the current culture's digit grouping ("12,345"; "12.345" in Spanish).
    static FText AsNumber(int64_t Value);
    static const FText& GetEmpty();

    // The current display string.
    const std::string& ToString() const;
    const std::string& GetSourceString() const;
    // Empty unless the text is localisable.
    const std::string& GetNamespace() const;
    const std::string& GetKey() const;

    bool IsEmpty() const { return ToString().empty(); }
    bool IsCultureInvariant() const { return Data && Data->bCultureInvariant; }
    // Compares display strings.
    bool EqualTo(const FText& Other) const { return ToString() == Other.ToString(); }
    bool EqualToCaseIgnored(const FText& Other) const;
    // Same data: copies of one text, or texts sharing one identity's display.
    bool IdenticalTo(const FText& Other) const;

    struct FDisplayString
    {
        std::string Text;
    };

private:
    struct FData
    {
        std::string Namespace;
        std::string Key;
        std::string Source;
        std::shared_ptr<FDisplayString> Display;
        bool bCultureInvariant = false;
    };

    static FText Make(std::string Source, bool bCultureInvariant);

    std::shared_ptr<const FData> Data;
};

struct FTextLocalizationResource
{
    struct FEntry
    {
        std::string SourceString;
        std::string LocalizedString;
        int32_t Priority = 0;
    };

    // Adds the entry of Namespace and Key. An entry already there is replaced
    // unless its Priority is lower (a lower value wins).
    void AddEntry(std::string_view Namespace, std::string_view Key, std::string_view SourceString,
                  std::string_view LocalizedString, int32_t Priority = 0);
    const FEntry* FindEntry(std::string_view Namespace, std::string_view Key) const;
    bool IsEmpty() const { return Entries.empty(); }

    std::map<std::pair<std::string, std::string>, FEntry, std::less<>> Entries;
};

class FTextLocalizationManager
{
public:
    static FTextLocalizationManager& Get();

    // Replaces the override resource, re-resolves every live localisable text,
    // bumps the text revision and raises the revision-changed event.
    void UpdateFromLocalizationResource(const FTextLocalizationResource& Resource);
    uint32_t GetTextRevision() const;

    // Raised after every live text has its new display (on the game thread).
    FSimpleMulticastDelegate& OnTextRevisionChanged() { return RevisionChanged; }

    // The shared display string of a localisable text's identity.
    std::shared_ptr<FText::FDisplayString> GetDisplayString(std::string_view Namespace, std::string_view Key,
                                                             std::string_view Source);

private:
    FTextLocalizationManager() = default;
    std::string Resolve(const std::string& Namespace, const std::string& Key, const std::string& Source) const;

    struct FIdentity
    {
        std::string Namespace, Key, Source;
        auto operator<=>(const FIdentity&) const = default;
    };

    mutable std::mutex Mutex;
    FTextLocalizationResource Resource;
    std::map<FIdentity, std::weak_ptr<FText::FDisplayString>> Live;
    uint32_t Revision = 1;
    FSimpleMulticastDelegate RevisionChanged;
};
