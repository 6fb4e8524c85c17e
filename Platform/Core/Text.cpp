#include "Core/Text.h"

#include "Core/CaseBlind.h"
#include "Core/Internationalization.h"

namespace
{
    const std::string EmptyString;

    struct FGrouping
    {
        const char* Separator;
        int MinimumDigits; // a number needs more digits than this to be grouped
    };

    // Digit grouping of the cultures this program is used in (the common
    // locale data); other cultures group as English does.
    FGrouping GroupingFor(const std::string& Culture)
    {
        const std::string Language = Culture.substr(0, Culture.find('-'));
        if (Language != "es") return {",", 3};
        if (Culture == "es-MX" || Culture == "es-US") return {",", 3};
        if (Culture == "es" || Culture == "es-ES") return {".", 4};
        return {".", 3};
    }
}

FText FText::Make(std::string Source, bool bCultureInvariant)
{
    auto NewData = std::make_shared<FData>();
    NewData->Display = std::make_shared<FDisplayString>(FDisplayString{Source});
    NewData->Source = std::move(Source);
    NewData->bCultureInvariant = bCultureInvariant;
    FText Text;
    Text.Data = std::move(NewData);
    return Text;
}

FText FText::FromString(std::string Text)
{
    return Make(std::move(Text), false);
}

FText FText::AsCultureInvariant(std::string Text)
{
    return Make(std::move(Text), true);
}

FText FText::AsLocalizable(std::string_view Namespace, std::string_view Key, std::string_view Source)
{
    auto NewData = std::make_shared<FData>();
    NewData->Namespace = Namespace;
    NewData->Key = Key;
    NewData->Source = Source;
    NewData->Display = FTextLocalizationManager::Get().GetDisplayString(Namespace, Key, Source);
    FText Text;
    Text.Data = std::move(NewData);
    return Text;
}

FText FText::AsNumber(int64_t Value)
{
    const FGrouping Grouping = GroupingFor(FInternationalization::Get().GetCurrentCulture());
    // Digits of the magnitude, without overflow for INT64_MIN.
    uint64_t Magnitude = Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    std::string Digits;
    do
    {
        Digits.insert(Digits.begin(), char('0' + Magnitude % 10));
        Magnitude /= 10;
    } while (Magnitude);
    std::string Out = Value < 0 ? "-" : "";
    const bool bGroup = static_cast<int>(Digits.size()) > Grouping.MinimumDigits;
    for (size_t I = 0; I < Digits.size(); ++I)
    {
        if (bGroup && I > 0 && (Digits.size() - I) % 3 == 0) Out += Grouping.Separator;
        Out += Digits[I];
    }
    return AsCultureInvariant(std::move(Out));
}

const FText& FText::GetEmpty()
{
    static const FText Empty;
    return Empty;
}

const std::string& FText::ToString() const
{
    return Data ? Data->Display->Text : EmptyString;
}

const std::string& FText::GetSourceString() const
{
    return Data ? Data->Source : EmptyString;
}

const std::string& FText::GetNamespace() const
{
    return Data ? Data->Namespace : EmptyString;
}

const std::string& FText::GetKey() const
{
    return Data ? Data->Key : EmptyString;
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
    return CaseBlind::Equals(ToString(), Other.ToString());
}

bool FText::IdenticalTo(const FText& Other) const
{
    if (Data == Other.Data) return true;
    return Data && Other.Data && Data->Display == Other.Data->Display;
}

void FTextLocalizationResource::AddEntry(std::string_view Namespace, std::string_view Key, std::string_view SourceString,
                                         std::string_view LocalizedString, int32_t Priority)
{
    auto [It, bAdded] = Entries.try_emplace({std::string(Namespace), std::string(Key)});
    if (!bAdded && It->second.Priority < Priority) return;
    It->second = FEntry{std::string(SourceString), std::string(LocalizedString), Priority};
}

const FTextLocalizationResource::FEntry* FTextLocalizationResource::FindEntry(std::string_view Namespace, std::string_view Key) const
{
    const auto It = Entries.find(std::pair<std::string, std::string>(Namespace, Key));
    return It == Entries.end() ? nullptr : &It->second;
}

FTextLocalizationManager& FTextLocalizationManager::Get()
{
    static FTextLocalizationManager Instance;
    return Instance;
}

std::string FTextLocalizationManager::Resolve(const std::string& Namespace, const std::string& Key, const std::string& Source) const
{
    const FTextLocalizationResource::FEntry* Entry = Resource.FindEntry(Namespace, Key);
    return Entry && Entry->SourceString == Source ? Entry->LocalizedString : Source;
}

std::shared_ptr<FText::FDisplayString> FTextLocalizationManager::GetDisplayString(std::string_view Namespace, std::string_view Key,
                                                                                  std::string_view Source)
{
    FIdentity Identity{std::string(Namespace), std::string(Key), std::string(Source)};
    std::lock_guard Lock(Mutex);
    std::weak_ptr<FText::FDisplayString>& Slot = Live[Identity];
    if (std::shared_ptr<FText::FDisplayString> Existing = Slot.lock()) return Existing;
    auto Display = std::make_shared<FText::FDisplayString>(FText::FDisplayString{Resolve(Identity.Namespace, Identity.Key, Identity.Source)});
    Slot = Display;
    return Display;
}

void FTextLocalizationManager::UpdateFromLocalizationResource(const FTextLocalizationResource& NewResource)
{
    {
        std::lock_guard Lock(Mutex);
        Resource = NewResource;
        for (auto It = Live.begin(); It != Live.end();)
        {
            if (std::shared_ptr<FText::FDisplayString> Display = It->second.lock())
            {
                Display->Text = Resolve(It->first.Namespace, It->first.Key, It->first.Source);
                ++It;
            }
            else
            {
                It = Live.erase(It);
            }
        }
        ++Revision;
    }
    RevisionChanged.Broadcast();
}

uint32_t FTextLocalizationManager::GetTextRevision() const
{
    std::lock_guard Lock(Mutex);
    return Revision;
}
