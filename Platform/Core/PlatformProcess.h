#pragma once
// FPlatformProcess: services of the operating system's process and threads.
//
// The desktop services at the end (web pages, the file manager, the user's
// Documents folder) belong to PlatformSystem, which defines them: link it to
// use them.

#include <string>
#include <string_view>

struct FPlatformProcess
{
    // Sleeps the calling thread for real time (the manual clock does not move);
    // 0, negative or non-finite seconds just yield.
    static void Sleep(float Seconds);

    // Opens an http or https address in the user's browser. Other schemes are
    // refused, since the desktop's handler would also open local files and
    // programs. False (with the reason in Error) when it could not be started.
    static bool LaunchURL(std::string_view URL, std::string* Error = nullptr);
    // Shows a folder in the file manager; for a file, the folder holding it.
    // False when nothing is there or the file manager could not be started.
    static bool ExploreFolder(std::string_view Path);

    // The user's Documents folder, ending with "/": SetUserDir's folder when
    // one is set, else XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents.
    // It need not exist.
    static std::string UserDir();
    // Replaces the Documents folder (tests, portable setups); empty restores it.
    static void SetUserDir(std::string_view Directory);
};
