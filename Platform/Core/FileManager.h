#pragma once
// IFileManager: the engine's file manager over POSIX. Thread-safe.
//
//   IFileManager& FM = IFileManager::Get();
//   FM.FindFilesRecursive(Found, Folder, "*.json", true, false);
//   if (FM.GetTimeStamp(Path) == FDateTime::MinValue()) ...   // missing
//   FM.Delete(Path, false, false, true);
//
// Paths: "\" counts as "/"; Windows drive paths ("C:\...") never exist here
// and every operation on them fails. Relative paths are taken from the
// current working directory.
// Symbolic links: queries follow them (a link to a file is a file); listings
// report them (bIsSymlink) but recursion never descends into one; deleting a
// link removes the link, never what it points to. A dangling link lists as a
// file of its own.
// Read-only means the owner has no write bit, whoever runs the program.
// Listings are sorted by name within each folder; recursive ones visit a
// folder's entries right after the folder itself. Name patterns ("*", "?")
// ignore case, as on the platform documents come from.

#include "Core/Archive.h"
#include "Core/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FFileStatData
{
    FDateTime ModificationTime;
    FDateTime AccessTime;
    int64_t FileSize = -1;      // -1 for directories
    bool bIsDirectory = false;
    bool bIsReadOnly = false;
    bool bIsSymlink = false;    // the entry itself is a symbolic link
    bool bIsValid = false;      // false when nothing is there
};

// Flags of CreateFileWriter and FFileHelper::Save*.
enum EFileWrite : uint32_t
{
    FILEWRITE_None = 0x00,
    FILEWRITE_NoReplaceExisting = 0x02,   // fail when the target exists
    FILEWRITE_EvenIfReadOnly = 0x04,      // replace a read-only target
    FILEWRITE_Append = 0x08,              // write at the end of the file in place
    FILEWRITE_OwnerOnly = 0x10,           // a file only its owner may read and write (mode 0600)
};

// Results of IFileManager::Copy.
enum : uint32_t
{
    COPY_OK = 0,
    COPY_Fail = 1,
};

class IFileManager
{
public:
    static IFileManager& Get();

    bool FileExists(std::string_view Path) const;
    bool DirectoryExists(std::string_view Path) const;
    // -1 when missing or not a file.
    int64_t FileSize(std::string_view Path) const;
    // Modification time in UTC; MinValue when missing.
    FDateTime GetTimeStamp(std::string_view Path) const;
    bool SetTimeStamp(std::string_view Path, FDateTime TimeStamp);
    bool IsReadOnly(std::string_view Path) const;
    bool SetReadOnly(std::string_view Path, bool bReadOnly);
    bool IsSymlink(std::string_view Path) const;
    FFileStatData GetStatData(std::string_view Path) const;

    // Visitors get the entry's full path; returning false stops the walk
    // (the call then returns false, as it does when the folder cannot be read).
    using FDirectoryVisitor = std::function<bool(const std::string& Path, bool bIsDirectory)>;
    using FDirectoryStatVisitor = std::function<bool(const std::string& Path, const FFileStatData& Stat)>;
    bool IterateDirectory(std::string_view Directory, const FDirectoryVisitor& Visitor) const;
    bool IterateDirectoryRecursively(std::string_view Directory, const FDirectoryVisitor& Visitor) const;
    bool IterateDirectoryStat(std::string_view Directory, const FDirectoryStatVisitor& Visitor) const;
    bool IterateDirectoryStatRecursively(std::string_view Directory, const FDirectoryStatVisitor& Visitor) const;

    // Pattern: a wildcard ("*.json", "a?c", "*"), or an extension with or
    // without its dot ("json", ".json"); empty means every name.
    // FindFiles replaces Found with the matching names (no folder);
    // FindFilesRecursive with the full paths of matches at any depth.
    void FindFiles(std::vector<std::string>& Found, std::string_view Directory, std::string_view Pattern,
                   bool bFiles = true, bool bDirectories = false) const;
    void FindFilesRecursive(std::vector<std::string>& Found, std::string_view StartDirectory, std::string_view Pattern,
                            bool bFiles, bool bDirectories) const;

    // True when the folder exists afterwards; bTree also makes missing parents.
    bool MakeDirectory(std::string_view Path, bool bTree = false);
    // Deletes a file (or a link). A missing file counts as deleted unless
    // bRequireExists. A read-only file stays unless bEvenReadOnly.
    bool Delete(std::string_view Path, bool bRequireExists = false, bool bEvenReadOnly = false, bool bQuiet = false);
    // Without bTree only an empty folder goes. With bTree everything inside
    // goes too, read-only entries included; a link is removed as a link.
    bool DeleteDirectory(std::string_view Path, bool bRequireExists = false, bool bTree = false);
    // Renames Source to Dest, making Dest's folder; across file systems a
    // file is copied and the source deleted. An existing Dest is replaced
    // only with bReplace, and a read-only one only with bEvenIfReadOnly.
    bool Move(std::string_view Dest, std::string_view Source, bool bReplace = true, bool bEvenIfReadOnly = false);
    // Streams a file to Dest (through a temporary file beside it, so Dest is
    // either the old file or the complete copy).
    uint32_t Copy(std::string_view Dest, std::string_view Source, bool bReplace = true, bool bEvenIfReadOnly = false);

    // Null when the path is not a readable regular file.
    std::unique_ptr<FArchive> CreateFileReader(std::string_view Path) const;
    // Makes the folder if needed. Without FILEWRITE_Append the bytes go to a
    // temporary file beside the target, which Close renames over the target
    // when everything succeeded (and deletes otherwise), so the target is
    // never left half written. Null when the target cannot be written.
    std::unique_ptr<FArchive> CreateFileWriter(std::string_view Path, uint32_t WriteFlags = FILEWRITE_None);

private:
    IFileManager() = default;
};
