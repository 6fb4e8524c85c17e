// FPlatformProcess's desktop services: xdg-open and the XDG user folders.

#include "Core/CaseBlind.h"
#include "Core/FileHelper.h"
#include "Core/Logging.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/StringUtil.h"
#include "System/ProcessLauncher.h"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace
{
    // Guards UserDirOverride, which UserDir reads and SetUserDir writes; an empty override means
    // none is set.
    std::mutex UserDirMutex;
    std::string UserDirOverride;

    // Takes HOME only if it is an absolute path, then the user's entry in the password database,
    // and "/" when both fail, so the result is never empty through an unset variable.
    std::string HomeDir()
    {
        const char* Home = std::getenv("HOME");
        if (Home && Home[0] == '/') return Home;
        passwd Entry;
        passwd* Found = nullptr;
        // Found->pw_dir points into this buffer, so it must be copied into the returned string
        // before the function ends.
        char Buffer[4096];
        if (getpwuid_r(getuid(), &Entry, Buffer, sizeof(Buffer), &Found) == 0 && Found && Found->pw_dir) return Found->pw_dir;
        return "/";
    }

    // The value of XDG_DOCUMENTS_DIR in user-dirs.dirs: a quoted "$HOME/..."
    // or absolute path, with \ escaping the next character. Empty when absent
    // or written any other way.
    std::string DocumentsFromUserDirs(const std::string& Home)
    {
        const char* ConfigHome = std::getenv("XDG_CONFIG_HOME");
        const std::string ConfigDir = ConfigHome && ConfigHome[0] == '/' ? std::string(ConfigHome) : Home + "/.config";
        std::string Text;
        if (!FFileHelper::LoadFileToString(Text, ConfigDir + "/user-dirs.dirs", 64 * 1024)) return {};

        // The first line with the key decides: if its value is malformed the search ends there
        // instead of trying later lines.
        for (const std::string& RawLine : StringUtil::Split(Text, "\n"))
        {
            std::string_view Line = StringUtil::Trim(RawLine);
            constexpr std::string_view Key = "XDG_DOCUMENTS_DIR=";
            if (!Line.starts_with(Key)) continue;
            Line.remove_prefix(Key.size());
            // The length test matters for a lone quote, which is both front and back; without it,
            // size() - 2 below would wrap around.
            if (Line.size() < 2 || Line.front() != '"' || Line.back() != '"') return {};
            Line = Line.substr(1, Line.size() - 2);
            std::string Value;
            for (size_t Index = 0; Index < Line.size(); ++Index)
            {
                // Skips the backslash and takes the next character as it is, so \" adds a plain
                // quote. A backslash at the very end has nothing to escape and is kept.
                if (Line[Index] == '\\' && Index + 1 < Line.size()) ++Index;
                Value += Line[Index];
            }
            // Cuts the 5 characters of "$HOME": with a home of /home/user, "$HOME/Docs" becomes
            // "/home/user/Docs". The slash in the test keeps a name such as "$HOMEDIR" from
            // matching.
            if (Value == "$HOME" || Value.starts_with("$HOME/")) return Home + Value.substr(5);
            return Value.starts_with("/") ? Value : std::string();
        }
        return {};
    }

    std::string AsFolder(std::string_view Path)
    {
        std::string Folder = FPaths::ConvertRelativePathToFull(Path);
        // Added only when absent, so the root stays "/".
        if (!Folder.ends_with("/")) Folder += "/";
        return Folder;
    }

    bool HasControlCharacter(std::string_view Text)
    {
        for (const char C : Text)
        {
            // Where char is signed, bytes of 0x80 and above are negative and would pass as below
            // 0x20; the cast keeps UTF-8 text from being refused.
            if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) return true;
        }
        return false;
    }
}

bool FPlatformProcess::LaunchURL(std::string_view URL, std::string* Error)
{
    const auto Fail = [Error](const char* Reason) {
        if (Error) *Error = Reason;
        return false;
    };
    const bool bWeb = CaseBlind::StartsWith(URL, "https://") || CaseBlind::StartsWith(URL, "http://");
    if (!bWeb || HasControlCharacter(URL))
    {
        UE_LOG(LogCore, Warning, "LaunchURL refused an address that is not a web page");
        return Fail("only http and https addresses are opened");
    }
    // Success means that xdg-open was started, not that a page was opened.
    if (!FProcessLauncher::Launch({"xdg-open", std::string(URL)})) return Fail("could not start xdg-open");
    if (Error) Error->clear();
    return true;
}

bool FPlatformProcess::ExploreFolder(std::string_view Path)
{
    if (Path.empty()) return false;
    std::string Folder = FPaths::ConvertRelativePathToFull(Path);
    FPaths::NormalizeDirectoryName(Folder);
    if (!FPaths::DirectoryExists(Folder))
    {
        if (!FPaths::FileExists(Folder)) return false;
        // For a file, the folder that contains it is opened instead.
        Folder = FPaths::GetPath(Folder);
    }
    return FProcessLauncher::Launch({"xdg-open", Folder});
}

std::string FPlatformProcess::UserDir()
{
    {
        // Held only while the override is read, not during the environment and file lookups below.
        const std::lock_guard Lock(UserDirMutex);
        if (!UserDirOverride.empty()) return UserDirOverride;
    }
    const std::string Home = HomeDir();
    const std::string FromUserDirs = DocumentsFromUserDirs(Home);
    return AsFolder(FromUserDirs.empty() ? FPaths::Combine(Home, "Documents") : FromUserDirs);
}

void FPlatformProcess::SetUserDir(std::string_view Directory)
{
    const std::lock_guard Lock(UserDirMutex);
    // Stored with its trailing slash, so UserDir can return it unchanged; an empty directory
    // brings back the looked-up folder.
    UserDirOverride = Directory.empty() ? std::string() : AsFolder(Directory);
}
