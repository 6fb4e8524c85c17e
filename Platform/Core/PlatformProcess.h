#pragma once
// FPlatformProcess: services of the operating system's process and threads.
//
// Libraries loaded at run time: a name written the engine's way ("X.dll")
// loads "libX.so". A name without a folder is looked for in the folder on
// top of the DLL folder stack when one is pushed, else where the system's
// loader looks. GetDllHandle gives null when nothing loads; a handle is freed
// once per successful GetDllHandle.
//
//   FPlatformProcess::PushDllDirectory(Folder);
//   void* Handle = FPlatformProcess::GetDllHandle("SpoutDX12.dll");
//   FPlatformProcess::PopDllDirectory(Folder);
//
// The desktop services at the end (web pages, the file manager, the user's
// Documents folder) belong to PlatformSystem, which defines them: link it to
// use them.

#include <string>
#include <string_view>
#include <vector>

struct FPlatformProcess
{
    // Sleeps the calling thread for real time (the manual clock does not move);
    // 0, negative or non-finite seconds just yield.
    static void Sleep(float Seconds);

    // The binaries folder of this platform under a project or plug-in ("Linux").
    static const char* GetBinariesSubdirectory();
    static void* GetDllHandle(std::string_view Filename);
    // Null when the library has no such symbol.
    static void* GetDllExport(void* DllHandle, const char* ProcName);
    static void FreeDllHandle(void* DllHandle);
    static void PushDllDirectory(std::string_view Directory);
    // Pops Directory when it is on top; anything else leaves the stack alone.
    static void PopDllDirectory(std::string_view Directory);
    // The library file GetDllHandle would try for Filename ("X.dll" -> "libX.so"; other names as they are).
    static std::string GetDllFilename(std::string_view Filename);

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
