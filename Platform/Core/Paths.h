#pragma once
// FPaths: the program's folders and text operations on paths.
//
// Folders (all end with "/"):
//   RootDir()            the folder of the executable
//   ProjectDir()         SetProjectDir, else the nearest folder at or above
//                        RootDir() holding "Config/DefaultGame.ini", else RootDir()
//   ProjectConfigDir()   ProjectDir()/Config/
//   ProjectContentDir()  ProjectDir()/Content/
//   ProjectSavedDir()    SetSavedDir, else $XDG_DATA_HOME/Stravik/Saved/
//                        (~/.local/share/Stravik/Saved/)
//   ProjectLogDir()      ProjectSavedDir()/Logs/
//   GeneratedConfigDir() ProjectSavedDir()/Config/
// Setting an empty folder restores the default. The folders may be read from
// any thread; set them before other threads start.
//
// Path text: "/" separates folders; NormalizeFilename turns "\" into "/".
// Windows-style drive paths ("C:\...") coming from documents are absolute and
// never exist here. IsUnderDirectory compares text only (a symbolic link
// inside the folder is not resolved); a relative path from outside input is
// kept inside its folder by FPathConfinement (PathConfinement.h).

#include <initializer_list>
#include <string>
#include <string_view>

class FPaths
{
public:
    static std::string RootDir();
    static std::string ProjectDir();
    static std::string ProjectConfigDir();
    static std::string ProjectContentDir();
    static std::string ProjectSavedDir();
    static std::string ProjectLogDir();
    static std::string GeneratedConfigDir();
    static void SetProjectDir(std::string_view Directory);
    static void SetSavedDir(std::string_view Directory);

    // Joins with exactly one "/" between parts; empty parts are skipped.
    template <class... T>
    static std::string Combine(const T&... Parts)
    {
        return CombineList({std::string_view(Parts)...});
    }
    static std::string CombineList(std::initializer_list<std::string_view> Parts);

    // "a/b.tar.gz" -> "gz" (".gz" with bIncludeDot); "" when the name has no dot.
    static std::string GetExtension(std::string_view Path, bool bIncludeDot = false);
    // "a/b.txt" -> "b.txt".
    static std::string GetCleanFilename(std::string_view Path);
    // "a/b.txt" -> "b" ("a/b" when !bRemovePath).
    static std::string GetBaseFilename(std::string_view Path, bool bRemovePath = true);
    // "a/b.txt" -> "a"; "b.txt" -> ""; "/b.txt" -> "/".
    static std::string GetPath(std::string_view Path);
    // Replaces an existing extension ("" removes it); a name without one is unchanged.
    static std::string ChangeExtension(std::string_view Path, std::string_view NewExtension);
    // Like ChangeExtension, but also adds the extension to a name without one.
    static std::string SetExtension(std::string_view Path, std::string_view NewExtension);

    static void NormalizeFilename(std::string& Path);
    // Also drops a trailing "/" (but keeps "/" and "C:/").
    static void NormalizeDirectoryName(std::string& Path);
    // Removes "." parts, empty parts and "dir/.." pairs. False (Path unchanged)
    // when a ".." would climb above the start of the path.
    static bool CollapseRelativeDirectories(std::string& Path);
    // Absolute, normalised and collapsed; relative paths are taken from the
    // current working directory (or BasePath). ".." never climbs above "/".
    static std::string ConvertRelativePathToFull(std::string_view Path);
    static std::string ConvertRelativePathToFull(std::string_view BasePath, std::string_view Path);
    static bool IsRelative(std::string_view Path);

    static bool FileExists(std::string_view Path);
    static bool DirectoryExists(std::string_view Path);

    // True when Path is Directory or lies inside it, after both are made full.
    static bool IsUnderDirectory(std::string_view Path, std::string_view Directory);

    // Replaces characters that are not allowed in file names on the platforms
    // documents come from (/ \ : * ? " < > | and control characters); "." and
    // ".." become replacements too.
    static std::string MakeValidFileName(std::string_view Name, char Replacement = '_');

    // "C:", "C:/" or "C:\": a drive alone.
    static bool IsDrive(std::string_view Path);
    // Starts with a drive ("C:\x", "C:/x", "C:") or a UNC prefix ("\\server").
    static bool HasWindowsRoot(std::string_view Path);
};
