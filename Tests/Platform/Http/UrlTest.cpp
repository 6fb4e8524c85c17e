#include "Http/Url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(Url, PercentEncodingKeepsOnlyUnreservedCharacters)
{
    const struct
    {
        const char* Text;
        const char* Encoded;
    } Cases[] = {
        {"a b&ñ~", "a%20b%26%C3%B1~"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"", ""},
        {"a+b=c/d?e#f%", "a%2Bb%3Dc%2Fd%3Fe%23f%25"},
        {"\n\x7F\xFF", "%0A%7F%FF"},
        {"Ana@ejemplo.com", "Ana%40ejemplo.com"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(FPlatformHttp::UrlEncode(Case.Text), Case.Encoded) << Case.Text;
    }
}

TEST(Url, QueryKeepsTheOrderAndEncodesKeysAndValues)
{
    EXPECT_EQ(FPlatformHttp::BuildQuery({{"accion", "listar"}, {"q", "Teatro Colón"}, {"a&b", ""}}),
              "accion=listar&q=Teatro%20Col%C3%B3n&a%26b=");
    EXPECT_EQ(FPlatformHttp::BuildQuery({}), "");
}

TEST(Url, ParserSplitsTheAddressTheWayAServerReadsIt)
{
    const struct
    {
        const char* Text;
        const char* Scheme;
        const char* UserInfo;
        const char* Host;
        int Port;   // -1: none written
        const char* Path;
        const char* Query;
    } Cases[] = {
        {"https://example.com/docs/?lang=es", "https", "", "example.com", -1, "/docs/", "lang=es"},
        {"HTTP://Example.COM:8080", "http", "", "example.com", 8080, "", ""},
        {"https://user:secret@example.com/a", "https", "user:secret", "example.com", -1, "/a", ""},
        // Look-alikes: the real host is not the one a glance suggests.
        {"https://example.com@evil.com/x", "https", "example.com", "evil.com", -1, "/x", ""},
        {"https://example.com:443@evil.com/", "https", "example.com:443", "evil.com", -1, "/", ""},
        {"https://example.com.evil.com/", "https", "", "example.com.evil.com", -1, "/", ""},
        {"https://evil.com?.example.com/", "https", "", "evil.com", -1, "", ".example.com/"},
        {"https://evil.com#@example.com", "https", "", "evil.com", -1, "", ""},
        {"https://evil.com/example.com", "https", "", "evil.com", -1, "/example.com", ""},
        {"http://[::1]:9000/p?q", "http", "", "[::1]", 9000, "/p", "q"},
        {"file:///etc/passwd", "file", "", "", -1, "/etc/passwd", ""},
        {"mailto:ana@example.com", "mailto", "", "", -1, "ana@example.com", ""},
    };
    for (const auto& Case : Cases)
    {
        const std::optional<FHttpUrl> Url = FHttpUrl::Parse(Case.Text);
        ASSERT_TRUE(Url) << Case.Text;
        EXPECT_EQ(Url->Scheme, Case.Scheme) << Case.Text;
        EXPECT_EQ(Url->UserInfo, Case.UserInfo) << Case.Text;
        EXPECT_EQ(Url->Host, Case.Host) << Case.Text;
        EXPECT_EQ(Url->Port ? int(*Url->Port) : -1, Case.Port) << Case.Text;
        EXPECT_EQ(Url->Path, Case.Path) << Case.Text;
        EXPECT_EQ(Url->Query, Case.Query) << Case.Text;
    }
}

TEST(Url, ParserRefusesAmbiguousAddresses)
{
    const char* const Cases[] = {
        "",
        "example.com/version.json",          // no scheme
        "//example.com/",
        "https://a@b@evil.com/",             // which "@" ends the user info?
        "https://evil.com\\@example.com/",   // browsers read "\" as "/"
        "https://exa mple.com/",
        "https://example.com/a b",
        "https://example.com/\r\nHost: evil.com",
        "https://ex%61mple.com/",
        "https://ejemplo.españa/",           // only ASCII hosts (punycode)
        "https://example.com:/",
        "https://example.com:0/",
        "https://example.com:65536/",
        "https://example.com:80a/",
        "https://[::1/",
        "https://[::1]x/",
        "1https://example.com/",
    };
    for (const char* Text : Cases)
    {
        EXPECT_FALSE(FHttpUrl::Parse(Text)) << Text;
    }
}

TEST(Url, WebAddressesAndWhatMayBeLogged)
{
    const struct
    {
        const char* Text;
        bool bWeb;
        int EffectivePort;
        const char* Logged;
    } Cases[] = {
        {"https://user:secret@example.com/subir?t=token#frag", true, 443, "https://example.com/subir"},
        {"http://127.0.0.1:8080/v.json?i=abc", true, 8080, "http://127.0.0.1:8080/v.json"},
        {"http://example.com", true, 80, "http://example.com"},
        {"file:///etc/passwd", false, 0, "file:///etc/passwd"},
        {"https:example.com", false, 443, "https:example.com"},
        {"ftp://example.com/", false, 0, "ftp://example.com/"},
    };
    for (const auto& Case : Cases)
    {
        const std::optional<FHttpUrl> Url = FHttpUrl::Parse(Case.Text);
        ASSERT_TRUE(Url) << Case.Text;
        EXPECT_EQ(Url->IsWeb(), Case.bWeb) << Case.Text;
        EXPECT_EQ(Url->GetEffectivePort(), Case.EffectivePort) << Case.Text;
        EXPECT_EQ(Url->ToLogString(), Case.Logged) << Case.Text;
    }
}
