#include "Core/Internationalization.h"

#include "Core/PlatformMisc.h"
#include "Core/StringUtil.h"

#include <cstdlib>

namespace
{
    bool IsAsciiLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
    bool IsAsciiDigit(char C) { return C >= '0' && C <= '9'; }
    char Lower(char C) { return (C >= 'A' && C <= 'Z') ? char(C + 32) : C; }
    char Upper(char C) { return (C >= 'a' && C <= 'z') ? char(C - 32) : C; }

    bool AllOf(std::string_view Text, bool (*Predicate)(char))
    {
        for (char C : Text)
        {
            if (!Predicate(C)) return false;
        }
        return true;
    }

    // A POSIX locale variable's value as a culture; "C" and "POSIX" are "en".
    std::optional<std::string> CultureFromLocale(const char* Value)
    {
        if (!Value || !*Value) return std::nullopt;
        return FInternationalization::CanonicalizeCultureName(Value);
    }

    std::optional<std::string> LocaleFromEnvironment()
    {
        for (const char* Variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        {
            if (std::optional<std::string> Culture = CultureFromLocale(std::getenv(Variable))) return Culture;
        }
        return std::nullopt;
    }
}

std::optional<std::string> FInternationalization::CanonicalizeCultureName(std::string_view Name)
{
    Name = StringUtil::Trim(Name);
    // POSIX decorations: "language_REGION.codeset@modifier".
    Name = Name.substr(0, Name.find_first_of(".@"));
    if (Name == "C" || Name == "POSIX") return std::string("en");
    const std::vector<std::string> Pieces = StringUtil::Split(StringUtil::ReplaceAll(Name, "_", "-"), "-");
    const std::string& Language = Pieces[0];
    if (Language.size() < 2 || Language.size() > 3 || !AllOf(Language, IsAsciiLetter)) return std::nullopt;
    std::string Out;
    for (char C : Language) Out += Lower(C);
    for (size_t I = 1; I < Pieces.size(); ++I)
    {
        const std::string& Piece = Pieces[I];
        if (Piece.size() == 4 && AllOf(Piece, IsAsciiLetter))
        {
            // Script: "Hant".
            Out += '-';
            Out += Upper(Piece[0]);
            for (size_t J = 1; J < 4; ++J) Out += Lower(Piece[J]);
        }
        else if ((Piece.size() == 2 && AllOf(Piece, IsAsciiLetter)) || (Piece.size() == 3 && AllOf(Piece, IsAsciiDigit)))
        {
            // Region: "AR" or "419".
            Out += '-';
            for (char C : Piece) Out += Upper(C);
        }
        else
        {
            return std::nullopt;
        }
    }
    return Out;
}

FInternationalization& FInternationalization::Get()
{
    static FInternationalization Instance;
    return Instance;
}

FInternationalization::FInternationalization() : Culture(FPlatformMisc::GetDefaultLocale())
{
}

std::string FInternationalization::GetCurrentCulture() const
{
    std::lock_guard Lock(Mutex);
    return Culture;
}

std::string FInternationalization::GetCurrentLanguage() const
{
    const std::string Name = GetCurrentCulture();
    return Name.substr(0, Name.find('-'));
}

bool FInternationalization::SetCurrentCulture(std::string_view Name)
{
    std::optional<std::string> Canonical = CanonicalizeCultureName(Name);
    if (!Canonical) return false;
    {
        std::lock_guard Lock(Mutex);
        if (Culture == *Canonical) return true;
        Culture = std::move(*Canonical);
    }
    CultureChanged.Broadcast();
    return true;
}

std::string FPlatformMisc::GetDefaultLanguage()
{
    if (const char* List = std::getenv("LANGUAGE"))
    {
        for (const std::string& Entry : StringUtil::Split(List, ":", true))
        {
            if (std::optional<std::string> Culture = FInternationalization::CanonicalizeCultureName(Entry)) return *Culture;
        }
    }
    return GetDefaultLocale();
}

std::string FPlatformMisc::GetDefaultLocale()
{
    return LocaleFromEnvironment().value_or("en");
}
