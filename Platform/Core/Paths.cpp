/*
 * Works out the program's folders and edits paths as text. The folder getters share one
 * mutex-guarded record, in which a folder given by a setter wins over the computed default; the
 * saved, log and config folders are built on top of the project folder. The text half rests on a
 * few helpers: Collapse resolves "." and "..", LastSlash and ExtensionDot find the cut points, and
 * HasWindowsRoot decides with the leading slash what counts as absolute. ConvertRelativePathToFull
 * ties these together and is what the setters and IsUnderDirectory use to get comparable paths.
 */
#include "Core/Paths.h"

#include "Core/FileManager.h"
#include "Core/StringUtil.h"

#include <climits>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace
{
    // Project and Saved hold what the setters gave, empty meaning not set. Root and DefaultProject
    // are computed once and then kept. Mutex guards all four strings.
    struct FFolders
    {
        std::mutex Mutex;
        std::string Root;
        std::string Project;
        std::string Saved;
        std::string DefaultProject;
    };

    FFolders& Folders()
    {
        static FFolders Instance;
        return Instance;
    }

    std::string WithTrailingSlash(std::string Path)
    {
        FPaths::NormalizeFilename(Path);
        // An empty path becomes "/", so callers that use empty to mean "not set" must test for it
        // before coming here.
        if (Path.empty() || Path.back() != '/') Path += '/';
        return Path;
    }

    std::string ComputeRootDir()
    {
        char Buffer[PATH_MAX];
        const ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof(Buffer) - 1);
        if (Length <= 0) return WithTrailingSlash(FPaths::ConvertRelativePathToFull("."));
        // readlink writes no terminating NUL, so the returned length is what bounds the text.
        // "/opt/app/bin/prog" gives "/opt/app/bin/".
        return WithTrailingSlash(FPaths::GetPath(std::string_view(Buffer, static_cast<size_t>(Length))));
    }

    std::string ComputeDefaultProjectDir(const std::string& Root)
    {
        std::string Dir = Root;
        while (!Dir.empty())
        {
            if (IFileManager::Get().FileExists(Dir + "Config/DefaultGame.ini")) return Dir;
            if (Dir == "/") break;
            // The slash has to go first, or GetPath would only strip it and the loop would stay in
            // the same folder. "/opt/app/" becomes "/opt/app", then "/opt", then "/opt/"; the last
            // folder tried is "/".
            Dir.pop_back();
            Dir = WithTrailingSlash(FPaths::GetPath(Dir));
        }
        return Root;
    }

    std::string HomeDir()
    {
        if (const char* Home = std::getenv("HOME"); Home && *Home == '/') return Home;
        passwd Entry{};
        passwd* Found = nullptr;
        char Buffer[4096];
        // A zero result with Found null means the user has no entry. The strings of Entry lie in
        // Buffer, so the folder must be copied into the returned string before Buffer goes away.
        if (getpwuid_r(getuid(), &Entry, Buffer, sizeof(Buffer), &Found) == 0 && Found && Found->pw_dir &&
            *Found->pw_dir == '/')
        {
            return Found->pw_dir;
        }
        return {};
    }

    std::string ComputeDefaultSavedDir(const std::string& Project)
    {
        // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
        std::string DataHome;
        if (const char* Xdg = std::getenv("XDG_DATA_HOME"); Xdg && *Xdg == '/') DataHome = Xdg;
        else if (std::string Home = HomeDir(); !Home.empty()) DataHome = Home + "/.local/share";
        // Without any home folder the saved files go under the project, whose path already ends
        // with "/".
        if (DataHome.empty()) return Project + "Saved/";
        return WithTrailingSlash(FPaths::Combine(DataHome, "Stravik/Saved"));
    }

    // Splits off the root ("/", "C:/", "//") and collapses the rest.
    std::optional<std::string> Collapse(std::string_view Path, bool bClampAtRoot)
    {
        // The root is set aside so that no ".." can remove it: "C:/a/../b" keeps "C:/" and
        // collapses the rest to "b". Parts are split at "/" only, so ConvertRelativePathToFull
        // turns backslashes round before it calls this.
        std::string Root;
        if (FPaths::HasWindowsRoot(Path) && Path.size() >= 2 && Path[1] == ':')
        {
            Root = std::string(Path.substr(0, 2)) + (Path.size() > 2 ? "/" : "");
            // A bare "C:" has only two characters to remove; longer drive paths also lose the
            // separator, which Root already carries.
            Path.remove_prefix(std::min<size_t>(3, Path.size()));
        }
        else if (Path.substr(0, 2) == "//")
        {
            Root = "//";
            Path.remove_prefix(2);
        }
        else if (!Path.empty() && Path[0] == '/')
        {
            Root = "/";
            Path.remove_prefix(1);
        }
        const bool bTrailingSlash = !Path.empty() && Path.back() == '/';
        // These views point into the caller's text, which must stay unchanged until Out is built.
        std::vector<std::string_view> Parts;
        for (size_t Start = 0; Start <= Path.size();)
        {
            size_t End = Path.find('/', Start);
            if (End == std::string_view::npos) End = Path.size();
            const std::string_view Part = Path.substr(Start, End - Start);
            Start = End + 1;
            if (Part.empty() || Part == ".") continue;
            if (Part == "..")
            {
                // With clamping, "/../a" becomes "/a"; without it the same path fails. "../a" has
                // no root to stop at and fails either way.
                if (!Parts.empty()) Parts.pop_back();
                else if (Root.empty() || !bClampAtRoot) return std::nullopt;
                continue;
            }
            Parts.push_back(Part);
        }
        std::string Out = Root;
        for (size_t I = 0; I < Parts.size(); ++I)
        {
            if (I) Out += '/';
            Out += Parts[I];
        }
        // When no part is left the slash is dropped, otherwise the relative "a/../" would turn
        // into the absolute "/".
        if (bTrailingSlash && !Parts.empty()) Out += '/';
        return Out;
    }

    size_t LastSlash(std::string_view Path)
    {
        return Path.find_last_of("/\\");
    }

    // Position of the extension's dot in the clean file name, or npos.
    size_t ExtensionDot(std::string_view Path)
    {
        const size_t Dot = Path.rfind('.');
        const size_t Slash = LastSlash(Path);
        // A dot before the last slash belongs to a folder: "a.b/c" has no extension. A leading dot
        // does count, so ".profile" has the extension "profile" and an empty base name.
        if (Dot == std::string_view::npos || (Slash != std::string_view::npos && Dot < Slash)) return std::string_view::npos;
        return Dot;
    }
}

std::string FPaths::RootDir()
{
    FFolders& F = Folders();
    std::lock_guard Lock(F.Mutex);
    if (F.Root.empty()) F.Root = ComputeRootDir();
    return F.Root;
}

std::string FPaths::ProjectDir()
{
    // RootDir takes the same mutex, which is not recursive, so it must be called before the lock
    // below.
    const std::string Root = RootDir();
    FFolders& F = Folders();
    std::lock_guard Lock(F.Mutex);
    if (!F.Project.empty()) return F.Project;
    // This runs with the mutex held, so nothing called while searching may ask for one of these
    // folders. The default stays cached while a set folder hides it, and returns when that is
    // cleared.
    if (F.DefaultProject.empty()) F.DefaultProject = ComputeDefaultProjectDir(Root);
    return F.DefaultProject;
}

std::string FPaths::ProjectConfigDir() { return ProjectDir() + "Config/"; }
std::string FPaths::ProjectContentDir() { return ProjectDir() + "Content/"; }

std::string FPaths::ProjectSavedDir()
{
    // Fetched before locking, as ProjectDir locks the same mutex.
    const std::string Project = ProjectDir();
    {
        FFolders& F = Folders();
        std::lock_guard Lock(F.Mutex);
        if (!F.Saved.empty()) return F.Saved;
    }
    // This default is not cached: the environment is read again on each call that finds no folder
    // set.
    return ComputeDefaultSavedDir(Project);
}

std::string FPaths::ProjectLogDir() { return ProjectSavedDir() + "Logs/"; }
std::string FPaths::GeneratedConfigDir() { return ProjectSavedDir() + "Config/"; }

void FPaths::SetProjectDir(std::string_view Directory)
{
    // Empty is kept empty to mean "use the default"; converting it would give the current working
    // directory instead.
    std::string Dir = Directory.empty() ? std::string() : WithTrailingSlash(ConvertRelativePathToFull(Directory));
    FFolders& F = Folders();
    std::lock_guard Lock(F.Mutex);
    F.Project = std::move(Dir);
}

void FPaths::SetSavedDir(std::string_view Directory)
{
    std::string Dir = Directory.empty() ? std::string() : WithTrailingSlash(ConvertRelativePathToFull(Directory));
    FFolders& F = Folders();
    std::lock_guard Lock(F.Mutex);
    F.Saved = std::move(Dir);
}

std::string FPaths::CombineList(std::initializer_list<std::string_view> Parts)
{
    std::string Out;
    for (std::string_view Part : Parts)
    {
        if (Part.empty()) continue;
        if (!Out.empty())
        {
            const bool bEndsWithSlash = Out.back() == '/' || Out.back() == '\\';
            const bool bStartsWithSlash = Part.front() == '/' || Part.front() == '\\';
            // "a/" and "/b" give "a/b", as do "a" and "b" through the branch below. The first
            // non-empty part is added untouched, so a leading "/" survives.
            if (bEndsWithSlash && bStartsWithSlash) Part.remove_prefix(1);
            else if (!bEndsWithSlash && !bStartsWithSlash) Out += '/';
        }
        Out += Part;
    }
    return Out;
}

std::string FPaths::GetExtension(std::string_view Path, bool bIncludeDot)
{
    const size_t Dot = ExtensionDot(Path);
    if (Dot == std::string_view::npos) return {};
    // For "a." the start equals the length, which substr accepts and answers with an empty string.
    return std::string(Path.substr(bIncludeDot ? Dot : Dot + 1));
}

std::string FPaths::GetCleanFilename(std::string_view Path)
{
    const size_t Slash = LastSlash(Path);
    return std::string(Slash == std::string_view::npos ? Path : Path.substr(Slash + 1));
}

std::string FPaths::GetBaseFilename(std::string_view Path, bool bRemovePath)
{
    std::string Name = bRemovePath ? GetCleanFilename(Path) : std::string(Path);
    const size_t Dot = ExtensionDot(Name);
    if (Dot != std::string::npos) Name.resize(Dot);
    return Name;
}

std::string FPaths::GetPath(std::string_view Path)
{
    const size_t Slash = LastSlash(Path);
    if (Slash == std::string_view::npos) return {};
    if (Slash == 0) return "/";
    return std::string(Path.substr(0, Slash));
}

std::string FPaths::ChangeExtension(std::string_view Path, std::string_view NewExtension)
{
    const size_t Dot = ExtensionDot(Path);
    if (Dot == std::string_view::npos) return std::string(Path);
    return SetExtension(Path, NewExtension);
}

std::string FPaths::SetExtension(std::string_view Path, std::string_view NewExtension)
{
    const size_t Dot = ExtensionDot(Path);
    std::string Out(Dot == std::string_view::npos ? Path : Path.substr(0, Dot));
    // "txt" and ".txt" mean the same here. An empty or lone "." extension leaves the name without
    // its old extension and without a dot.
    if (!NewExtension.empty() && NewExtension.front() == '.') NewExtension.remove_prefix(1);
    if (!NewExtension.empty())
    {
        Out += '.';
        Out += NewExtension;
    }
    return Out;
}

void FPaths::NormalizeFilename(std::string& Path)
{
    for (char& C : Path)
    {
        if (C == '\\') C = '/';
    }
}

void FPaths::NormalizeDirectoryName(std::string& Path)
{
    NormalizeFilename(Path);
    while (Path.size() > 1 && Path.back() == '/' && !(Path.size() == 3 && Path[1] == ':'))
    {
        Path.pop_back();
    }
}

bool FPaths::CollapseRelativeDirectories(std::string& Path)
{
    std::optional<std::string> Collapsed = Collapse(Path, false);
    if (!Collapsed) return false;
    Path = std::move(*Collapsed);
    return true;
}

std::string FPaths::ConvertRelativePathToFull(std::string_view Path)
{
    std::string Base;
    if (IsRelative(Path))
    {
        char Buffer[PATH_MAX];
        // Base is filled only for a relative path; an absolute one never looks at it.
        Base = getcwd(Buffer, sizeof(Buffer)) ? Buffer : "/";
    }
    return ConvertRelativePathToFull(Base, Path);
}

std::string FPaths::ConvertRelativePathToFull(std::string_view BasePath, std::string_view Path)
{
    std::string Full(Path);
    NormalizeFilename(Full);
    if (IsRelative(Full))
    {
        std::string Base(BasePath);
        NormalizeFilename(Base);
        Full = Combine(Base, Full);
    }
    std::optional<std::string> Collapsed = Collapse(Full, true);
    // A rooted path is clamped and so always collapses. A relative BasePath can fail: "a" with
    // "../../b" comes back as "a/../../b".
    return Collapsed ? *Collapsed : Full;
}

bool FPaths::IsRelative(std::string_view Path)
{
    return !(Path.starts_with('/') || Path.starts_with('\\') || HasWindowsRoot(Path));
}

bool FPaths::FileExists(std::string_view Path)
{
    return IFileManager::Get().FileExists(Path);
}

bool FPaths::DirectoryExists(std::string_view Path)
{
    return IFileManager::Get().DirectoryExists(Path);
}

bool FPaths::IsUnderDirectory(std::string_view Path, std::string_view Directory)
{
    std::string FullPath = ConvertRelativePathToFull(Path);
    std::string FullDir = ConvertRelativePathToFull(Directory);
    NormalizeDirectoryName(FullPath);
    NormalizeDirectoryName(FullDir);
    if (FullPath == FullDir) return true;
    if (FullDir.empty()) return false;
    // The closing slash keeps "/a/bc" from counting as inside "/a/b". A root such as "/" already
    // ends with one, and a second would match nothing.
    const std::string Prefix = FullDir.back() == '/' ? FullDir : FullDir + '/';
    return FullPath.starts_with(Prefix);
}

std::string FPaths::MakeValidFileName(std::string_view Name, char Replacement)
{
    if (Name == "." || Name == "..") return std::string(Name.size(), Replacement);
    std::string Out(Name);
    for (char& C : Out)
    {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters, so the comparison needs the unsigned value.
        const unsigned char Byte = static_cast<unsigned char>(C);
        if (Byte < 0x20 || Byte == 0x7F || std::string_view("/\\:*?\"<>|").find(C) != std::string_view::npos)
        {
            C = Replacement;
        }
    }
    return Out;
}

bool FPaths::IsDrive(std::string_view Path)
{
    // The colon test rules out UNC prefixes, which HasWindowsRoot accepts too.
    return HasWindowsRoot(Path) && Path.size() >= 2 && Path[1] == ':' && Path.size() <= 3;
}

bool FPaths::HasWindowsRoot(std::string_view Path)
{
    const auto IsLetter = [](char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); };
    if (Path.size() >= 2 && IsLetter(Path[0]) && Path[1] == ':')
    {
        // The length is tested first so that Path[2] exists when read. "C:x" is not a root, so
        // IsRelative treats it as relative.
        return Path.size() == 2 || Path[2] == '/' || Path[2] == '\\';
    }
    return Path.starts_with("\\\\");
}
