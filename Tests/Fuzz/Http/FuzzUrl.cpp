// Web addresses: a parsed address rebuilt from its parts parses to the same
// parts, no host holds a character that other readers take for a separator,
// and percent-encoding round-trips.

#include "Http/Url.h"
#include "Support/FuzzBoot.h"

#include <string>

namespace
{
    // Puts the parts back in the order scheme, authority, path, query, fragment. An empty query or
    // fragment loses its "?" or "#", which leaves the part itself empty on the second parse.
    std::string Rebuilt(const FHttpUrl& Url)
    {
        std::string Text = Url.Scheme + ":";
        if (Url.bHasAuthority)
        {
            Text += "//";
            if (!Url.UserInfo.empty()) Text += Url.UserInfo + "@";
            Text += Url.Host;
            // Writes the port only when one is set, since SameParts tells an absent port from a
            // given one.
            if (Url.Port) Text += ":" + std::to_string(*Url.Port);
        }
        Text += Url.Path;
        if (!Url.Query.empty()) Text += "?" + Url.Query;
        if (!Url.Fragment.empty()) Text += "#" + Url.Fragment;
        return Text;
    }

    bool SameParts(const FHttpUrl& A, const FHttpUrl& B)
    {
        return A.Scheme == B.Scheme && A.UserInfo == B.UserInfo && A.Host == B.Host && A.Port == B.Port && A.Path == B.Path &&
               A.Query == B.Query && A.Fragment == B.Fragment && A.bHasAuthority == B.bHasAuthority;
    }

    // The reading of "%XX" escapes; false for a broken one.
    bool Decoded(std::string_view Text, std::string& Out)
    {
        // Takes capital digits only, so "%2f" counts as broken and the encoder has to write "%2F".
        const auto Hex = [](char C) { return C >= '0' && C <= '9' ? C - '0' : C >= 'A' && C <= 'F' ? C - 'A' + 10 : -1; };
        for (size_t I = 0; I < Text.size(); ++I)
        {
            if (Text[I] != '%')
            {
                Out += Text[I];
                continue;
            }
            // Both digits must lie inside the text: "%4" has size 2 and fails at I = 0, while
            // "%41" passes and gives 4 * 16 + 1 = 65, the letter A.
            if (I + 2 >= Text.size() || Hex(Text[I + 1]) < 0 || Hex(Text[I + 2]) < 0) return false;
            Out += static_cast<char>(Hex(Text[I + 1]) * 16 + Hex(Text[I + 2]));
            // Moves to the second digit; the loop's own increment then steps past it.
            I += 2;
        }
        return true;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string_view Text = FuzzText(Data, Size);

    const std::string Encoded = FPlatformHttp::UrlEncode(Text);
    for (const char C : Encoded)
    {
        // "%" is let through as the start of an escape; whether two digits follow it is left to
        // Decoded below.
        const bool bPlain = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '-' || C == '_' || C == '.' || C == '~' || C == '%';
        FUZZ_CHECK(bPlain, "percent-encoding left a reserved byte");
    }
    std::string Back;
    FUZZ_CHECK(Decoded(Encoded, Back) && Back == Text, "percent-encoding does not round-trip");

    const std::optional<FHttpUrl> Url = FHttpUrl::Parse(Text);
    if (!Url) return 0;
    for (const char C : Url->Host)
    {
        FUZZ_CHECK(C != ' ' && C != '\t' && C != '\r' && C != '\n' && C != '%' && C != '@' && C != '\\', "a host holds a separator");
    }
    // Parses the rebuilt text, not the input, so the two may differ in spelling as long as their
    // parts agree.
    const std::optional<FHttpUrl> Again = FHttpUrl::Parse(Rebuilt(*Url));
    FUZZ_CHECK(Again && SameParts(*Url, *Again), "the rebuilt address parses to other parts");
    return 0;
}
