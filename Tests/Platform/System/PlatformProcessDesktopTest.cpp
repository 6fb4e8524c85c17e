// The desktop services of FPlatformProcess, with launches recorded instead of run.

#include "Core/PlatformProcess.h"
#include "System/ProcessLauncher.h"

#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{
    using FLaunches = std::vector<std::vector<std::string>>;

    // Records the command line of each launch in Launches, so the tests can compare exactly what
    // would have been started without opening a browser or file manager.
    class PlatformProcessDesktopTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            FProcessLauncher::SetLaunchHook([this](const std::vector<std::string>& Arguments) {
                Launches.push_back(Arguments);
                // Reports success, so a true result from the functions under test means that they
                // got as far as launching.
                return true;
            });
        }
        // The hook captures this fixture and must be gone before the fixture is destroyed.
        void TearDown() override { FProcessLauncher::SetLaunchHook({}); }

        FLaunches Launches;
        FTempDir Temp;
    };

    // Sets an environment variable for the life of the object.
    class FScopedEnv
    {
    public:
        FScopedEnv(const char* InName, const std::optional<std::string>& Value) : Name(InName)
        {
            // Copied at once, since the setenv below may invalidate the pointer.
            if (const char* Old = std::getenv(Name)) Saved = Old;
            if (Value) setenv(Name, Value->c_str(), 1);
            else unsetenv(Name);
        }
        ~FScopedEnv()
        {
            if (Saved) setenv(Name, Saved->c_str(), 1);
            else unsetenv(Name);
        }

    private:
        // Just the pointer is kept, so the name has to outlive the object; the tests pass string
        // literals.
        const char* Name;
        // Empty when the variable was not set, in which case the destructor removes it instead of
        // leaving an empty string behind.
        std::optional<std::string> Saved;
    };
}

TEST_F(PlatformProcessDesktopTest, LaunchUrlOpensOnlyWebPages)
{
    // Starts with text in it to show that a successful call clears the message.
    std::string Error = "stale";
    // The ampersand and $(id) must reach the program as part of one argument, with nothing
    // expanded.
    EXPECT_TRUE(FPlatformProcess::LaunchURL("https://docs.example.com/camaras/?lang=es&x=$(id)", &Error));
    EXPECT_TRUE(Error.empty());
    // The scheme is matched without regard to case, the address is passed on as written, and the
    // error pointer may be left out.
    EXPECT_TRUE(FPlatformProcess::LaunchURL("HTTP://example.com/"));

    // Other schemes, plain paths, texts that look like options, an empty text and an address
    // without a scheme. The one with a line break starts with https, so looking at the beginning
    // alone is not enough.
    const char* const Refused[] = {
        "file:///etc/passwd", "/usr/bin/xterm", "-h", "--manual", "javascript:alert(1)", "ftp://example.com/",
        "smb://server/share", "https://example.com/\nfile:///etc/passwd", "", "example.com/docs",
    };
    for (const char* URL : Refused)
    {
        Error.clear();
        EXPECT_FALSE(FPlatformProcess::LaunchURL(URL, &Error)) << URL;
        EXPECT_FALSE(Error.empty()) << URL;
    }
    EXPECT_EQ(Launches, (FLaunches{{"xdg-open", "https://docs.example.com/camaras/?lang=es&x=$(id)"}, {"xdg-open", "HTTP://example.com/"}}));
}

TEST_F(PlatformProcessDesktopTest, ExploreFolderShowsAFolderOrTheOneHoldingAFile)
{
    Temp.Write("Guias/Full/manual.pdf", "%PDF");
    const std::string Guides = Temp / "Guias/Full";
    // A leading dash and a space: the path must still arrive as one whole argument.
    const std::string Spaced = Temp / "-odd name";
    Temp.Write("-odd name/x", "");

    EXPECT_TRUE(FPlatformProcess::ExploreFolder(Guides));
    EXPECT_TRUE(FPlatformProcess::ExploreFolder(Guides + "/"));
    EXPECT_TRUE(FPlatformProcess::ExploreFolder(Guides + "/manual.pdf"));
    // The Windows form of the path, as the application hands it over.
    std::string Backslashed = Guides;
    for (char& C : Backslashed) C = C == '/' ? '\\' : C;
    EXPECT_TRUE(FPlatformProcess::ExploreFolder(Backslashed));
    EXPECT_TRUE(FPlatformProcess::ExploreFolder(Spaced));
    EXPECT_FALSE(FPlatformProcess::ExploreFolder(Temp / "missing"));
    EXPECT_FALSE(FPlatformProcess::ExploreFolder(""));

    // The trailing slash, the file inside and the backslashes all lead to the same folder. The
    // missing folder and the empty path launch nothing.
    EXPECT_EQ(Launches, (FLaunches{{"xdg-open", Guides}, {"xdg-open", Guides}, {"xdg-open", Guides}, {"xdg-open", Guides}, {"xdg-open", Spaced}}));
}

TEST_F(PlatformProcessDesktopTest, DocumentsFolderFollowsTheUserDirsFile)
{
    const std::string Home = Temp / "home";
    const FScopedEnv HomeEnv("HOME", Home);
    // Unset, so the file is looked for in .config under HOME.
    const FScopedEnv ConfigEnv("XDG_CONFIG_HOME", std::nullopt);
    // The null case has to come first: the later cases overwrite the same file and none of them
    // removes it. $HOME is replaced only as a whole name, so $HOMEWORK is not taken for it, and an
    // ignored line falls back to Documents under HOME.
    const struct
    {
        const char* UserDirs;   // null: no file
        std::string Documents;
    } Cases[] = {
        {nullptr, Home + "/Documents/"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Escritorio\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n", Home + "/Documentos/"},
        {"  XDG_DOCUMENTS_DIR=\"/data/ana docs/\"\n", "/data/ana docs/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Mis \\\"docs\\\"\"\n", Home + "/Mis \"docs\"/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", Home + "/"},
        // Written any other way: ignored.
        {"XDG_DOCUMENTS_DIR=$HOME/Unquoted\n", Home + "/Documents/"},
        {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", Home + "/Documents/"},
        {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", Home + "/Documents/"},
    };
    for (const auto& Case : Cases)
    {
        if (Case.UserDirs) Temp.Write("home/.config/user-dirs.dirs", Case.UserDirs);
        // Asked again after each rewrite of the file, so an answer remembered from an earlier case
        // would fail here.
        EXPECT_EQ(FPlatformProcess::UserDir(), Case.Documents) << (Case.UserDirs ? Case.UserDirs : "(no file)");
    }

    // XDG_CONFIG_HOME moves the file.
    Temp.Write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
    // Destroyed before ConfigEnv, so the variable first returns to unset and then to its value
    // from before the test.
    const FScopedEnv MovedConfig("XDG_CONFIG_HOME", Temp / "config");
    EXPECT_EQ(FPlatformProcess::UserDir(), Home + "/Docs/");
}

TEST_F(PlatformProcessDesktopTest, DocumentsFolderCanBeSet)
{
    // The path is tidied as it is set: "Docs/.." cancels out and a slash is added at the end.
    FPlatformProcess::SetUserDir(Temp / "Portable/Docs/../Documents");
    EXPECT_EQ(FPlatformProcess::UserDir(), Temp / "Portable/Documents/");
    // An empty path drops the setting and brings back the lookup through HOME. The setting
    // outlasts the test, so it must not stay.
    FPlatformProcess::SetUserDir("");
    const FScopedEnv HomeEnv("HOME", Temp / "elsewhere");
    EXPECT_EQ(FPlatformProcess::UserDir(), Temp / "elsewhere/Documents/");
}
