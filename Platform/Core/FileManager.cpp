/*
 * Implements file and folder access on Linux system calls, and supplies the reader and writer
 * archives that Copy and other callers stream through. Public methods first turn their path into
 * native form, where an empty result means refusal, then act on it or hand an open descriptor to a
 * helper. Walks and tree deletion work relative to open folder descriptors and do not descend
 * through links found inside. A replacing write collects its data in a temporary file, and closing
 * the writer syncs it and renames it over the target; an append writes to the target directly.
 */
#include "Core/FileManager.h"

#include "Core/CaseBlind.h"
#include "Core/Guid.h"
#include "Core/Logging.h"
#include "Core/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DEFINE_LOG_CATEGORY_STATIC(LogFileManager, Log, All);

namespace
{
    // The path as the OS takes it: "/" separators, no trailing "/" (except
    // the root). Drive paths become empty, which every call refuses.
    std::string NativePath(std::string_view Path)
    {
        // An empty string is the refusal value: Stat and LStat fail on it, and the methods that
        // make system calls directly test for it.
        if (FPaths::HasWindowsRoot(Path)) return {};
        std::string Out(Path);
        FPaths::NormalizeDirectoryName(Out);
        return Out;
    }

    // Follows links, so a dangling link counts as missing. Use LStat to examine the link itself.
    bool Stat(const std::string& Path, struct stat& Info)
    {
        return !Path.empty() && ::stat(Path.c_str(), &Info) == 0;
    }

    // Relies on NativePath having dropped a trailing "/", because lstat on "link/" would resolve
    // the link and report the folder behind it.
    bool LStat(const std::string& Path, struct stat& Info)
    {
        return !Path.empty() && ::lstat(Path.c_str(), &Info) == 0;
    }

    // Ticks are 100 ns long, so the last two digits of the nanoseconds are lost: 1,234 ns becomes
    // 12 ticks.
    FDateTime ToDateTime(const timespec& Time)
    {
        return FDateTime::FromUnixTimestamp(Time.tv_sec) + FTimespan(Time.tv_nsec / 100);
    }

    timespec ToTimespec(FDateTime Time)
    {
        const int64_t Delta = Time.GetTicks() - FDateTime::UnixEpochTicks;
        int64_t Seconds = Delta / FTimespan::TicksPerSecond;
        int64_t Rest = Delta % FTimespan::TicksPerSecond;
        // Division truncates towards zero, but tv_nsec must not be negative. One tick before the
        // epoch gives Seconds 0 and Rest -1, which becomes second -1 with 999,999,900 ns.
        if (Rest < 0)
        {
            --Seconds;
            Rest += FTimespan::TicksPerSecond;
        }
        timespec Out{};
        Out.tv_sec = static_cast<time_t>(Seconds);
        Out.tv_nsec = static_cast<long>(Rest * 100);
        return Out;
    }

    // Judges by the owner's write bit alone, not by whether this process could really write.
    bool IsReadOnlyMode(mode_t Mode) { return (Mode & S_IWUSR) == 0; }

    // Stat data of an entry: the link itself tells bIsSymlink, its target
    // (when there is one) everything else.
    FFileStatData MakeStatData(const struct stat& Own, const struct stat* Target)
    {
        // Target is null both for entries that are not links and for dangling links; in either
        // case the entry's own data is used.
        const struct stat& Info = Target ? *Target : Own;
        FFileStatData Data;
        Data.bIsValid = true;
        Data.bIsSymlink = S_ISLNK(Own.st_mode);
        Data.bIsDirectory = S_ISDIR(Info.st_mode);
        // A link's own mode bits mean nothing; a dangling one is never read-only.
        Data.bIsReadOnly = (Target || !Data.bIsSymlink) && IsReadOnlyMode(Info.st_mode);
        // Folders report -1, the same value FileSize gives for them.
        Data.FileSize = Data.bIsDirectory ? -1 : static_cast<int64_t>(Info.st_size);
        Data.ModificationTime = ToDateTime(Info.st_mtim);
        Data.AccessTime = ToDateTime(Info.st_atim);
        return Data;
    }

    // The root already ends in "/", so "/" and "tmp" give "/tmp" rather than "//tmp".
    std::string JoinPath(const std::string& Directory, const char* Name)
    {
        if (!Directory.empty() && Directory.back() == '/') return Directory + Name;
        return Directory + "/" + Name;
    }

    // Names in a directory stream, sorted, without "." and "..".
    std::vector<std::string> ReadNames(DIR* Dir)
    {
        // Reading the names up front closes the listing before callers act on it, so a visitor or
        // a deletion may change the folder without disturbing the loop. Sorting makes the visiting
        // order repeatable.
        std::vector<std::string> Names;
        while (dirent* Entry = readdir(Dir))
        {
            if (std::strcmp(Entry->d_name, ".") == 0 || std::strcmp(Entry->d_name, "..") == 0) continue;
            Names.emplace_back(Entry->d_name);
        }
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    // Walks the directory open at Fd (taken over). Subfolders are opened
    // relative to their parent with O_NOFOLLOW, so a link swapped in during
    // the walk is never entered either.
    bool Walk(int Fd, const std::string& Path, bool bRecursive, const IFileManager::FDirectoryStatVisitor& Visitor)
    {
        DIR* Dir = fdopendir(Fd);
        if (!Dir)
        {
            // fdopendir takes the descriptor over only on success; on failure it is still ours to
            // close. Afterwards closedir closes both.
            close(Fd);
            return false;
        }
        bool bContinue = true;
        for (const std::string& Name : ReadNames(Dir))
        {
            struct stat Own{};
            // The entry may have vanished since the names were read, for example deleted by the
            // visitor, so it is skipped and the walk goes on.
            if (fstatat(dirfd(Dir), Name.c_str(), &Own, AT_SYMLINK_NOFOLLOW) != 0) continue;
            struct stat Target{};
            // A second look that follows the link. If it fails the link is dangling and is still
            // reported, with its own data.
            const bool bHasTarget = S_ISLNK(Own.st_mode) && fstatat(dirfd(Dir), Name.c_str(), &Target, 0) == 0;
            const FFileStatData Data = MakeStatData(Own, bHasTarget ? &Target : nullptr);
            const std::string EntryPath = JoinPath(Path, Name.c_str());
            if (!Visitor(EntryPath, Data))
            {
                bContinue = false;
                break;
            }
            // Tests the entry's own type, not Data.bIsDirectory: a link to a folder is reported as
            // a folder but not entered, which also keeps link cycles from making the walk endless.
            if (bRecursive && S_ISDIR(Own.st_mode))
            {
                const int Child = openat(dirfd(Dir), Name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                // A subfolder that cannot be opened is passed over, while false from the nested
                // walk ends the outer ones too, so a visitor's stop reaches the top.
                if (Child >= 0 && !Walk(Child, EntryPath, true, Visitor))
                {
                    bContinue = false;
                    break;
                }
            }
        }
        closedir(Dir);
        return bContinue;
    }

    bool WalkPath(std::string_view Directory, bool bRecursive, const IFileManager::FDirectoryStatVisitor& Visitor)
    {
        const std::string Path = NativePath(Directory);
        if (Path.empty()) return false;
        // No O_NOFOLLOW here, unlike for subfolders: a starting path that is itself a link to a
        // folder is walked.
        const int Fd = open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (Fd < 0) return false;
        return Walk(Fd, Path, bRecursive, Visitor);
    }

    // Removes the folder Name inside ParentFd with everything in it.
    bool DeleteTreeAt(int ParentFd, const char* Name)
    {
        // O_NOFOLLOW makes the open fail on a link, so a folder exchanged for a link after it was
        // examined is not emptied through that link.
        const int Fd = openat(ParentFd, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (Fd < 0) return false;
        // A folder without write permission keeps its entries; give it back.
        struct stat Info{};
        // Removing entries needs both write and search permission on the folder. A mode of 0500
        // lacks the write bit and becomes 0700 before the entries are touched.
        if (fstat(Fd, &Info) == 0 && (Info.st_mode & (S_IWUSR | S_IXUSR)) != (S_IWUSR | S_IXUSR))
        {
            fchmod(Fd, Info.st_mode | S_IWUSR | S_IXUSR);
        }
        DIR* Dir = fdopendir(Fd);
        if (!Dir)
        {
            close(Fd);
            return false;
        }
        bool bOk = true;
        for (const std::string& Entry : ReadNames(Dir))
        {
            struct stat Own{};
            if (fstatat(dirfd(Dir), Entry.c_str(), &Own, AT_SYMLINK_NOFOLLOW) != 0) continue;
            // The deletion stands left of && so that it runs even after an earlier failure: as
            // much as possible is removed and the failure is still reported. Links go to unlinkat,
            // which removes the link and not its target.
            if (S_ISDIR(Own.st_mode)) bOk = DeleteTreeAt(dirfd(Dir), Entry.c_str()) && bOk;
            else bOk = unlinkat(dirfd(Dir), Entry.c_str(), 0) == 0 && bOk;
        }
        closedir(Dir);
        // Comes last because a folder must be empty to be removed; if an entry remained, this
        // fails as well.
        return unlinkat(ParentFd, Name, AT_REMOVEDIR) == 0 && bOk;
    }

    // Wildcard match of a folded name against a folded pattern; "?" takes one
    // UTF-8 character.
    bool WildcardMatch(std::string_view Name, std::string_view Pattern)
    {
        // Steps over the first byte and then over UTF-8 continuation bytes (10xxxxxx), so a
        // two-byte "é" counts as one character.
        const auto SkipChar = [](std::string_view Text, size_t Pos)
        {
            ++Pos;
            while (Pos < Text.size() && (static_cast<unsigned char>(Text[Pos]) & 0xC0) == 0x80) ++Pos;
            return Pos;
        };
        // StarP and StarN remember the latest "*" and where in Name the text after it was last
        // tried. Going back to that star alone is enough, because an earlier star could gain
        // nothing that the later one cannot absorb.
        size_t N = 0, P = 0, StarP = std::string_view::npos, StarN = 0;
        while (N < Name.size())
        {
            if (P < Pattern.size() && Pattern[P] == '*')
            {
                StarP = P++;
                StarN = N;
            }
            else if (P < Pattern.size() && Pattern[P] == '?')
            {
                ++P;
                N = SkipChar(Name, N);
            }
            else if (P < Pattern.size() && Pattern[P] == Name[N])
            {
                ++P;
                ++N;
            }
            else if (StarP != std::string_view::npos)
            {
                // Mismatch after a star: let the star take one more character and retry. For "aab"
                // against "*ab", the first try matches "a" and fails on the second "a"; the star
                // then takes one "a" and "ab" matches.
                P = StarP + 1;
                N = StarN = SkipChar(Name, StarN);
            }
            else
            {
                return false;
            }
        }
        while (P < Pattern.size() && Pattern[P] == '*') ++P;
        // Name is used up here, so the pattern matches if nothing but stars was left of it.
        return P == Pattern.size();
    }

    // The folded wildcard for a pattern or an extension; empty matches all.
    std::string MakeWildcard(std::string_view Pattern)
    {
        // "*.*" is treated like "*", so it also finds names without a dot.
        if (Pattern.empty() || Pattern == "*" || Pattern == "*.*") return {};
        if (Pattern.find_first_of("*?") != std::string_view::npos) return CaseBlind::Fold(Pattern);
        // Text without wildcards is taken as an extension, with or without its dot: "txt" and
        // ".txt" both become "*.txt".
        if (Pattern.front() == '.') Pattern.remove_prefix(1);
        return "*." + CaseBlind::Fold(Pattern);
    }

    bool Matches(const std::string& Path, const std::string& Wildcard)
    {
        // Just the last path component is matched, and it is folded the same way as the pattern;
        // folding one side alone would break the case-blind comparison.
        return Wildcard.empty() || WildcardMatch(CaseBlind::Fold(FPaths::GetCleanFilename(Path)), Wildcard);
    }

    // write may accept fewer bytes than asked, so the loop continues from where it stopped. A
    // signal that interrupts it before any byte went out (EINTR) is a retry, not a failure.
    bool WriteAll(int Fd, const char* Data, size_t Length)
    {
        while (Length > 0)
        {
            const ssize_t Written = write(Fd, Data, Length);
            if (Written < 0)
            {
                if (errno == EINTR) continue;
                return false;
            }
            Data += Written;
            Length -= static_cast<size_t>(Written);
        }
        return true;
    }

    // Lets the kernel test and rename in one step; a separate existence check would leave a gap in
    // which another process could create To. On failure errno stays set for the caller, and Move
    // reads it.
    bool RenameNoReplace(const std::string& From, const std::string& To)
    {
        if (renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // File systems without the flag: a hard link fails when To exists.
        if (link(From.c_str(), To.c_str()) != 0) return false;
        unlink(From.c_str());
        return true;
    }

    // Reads a regular file through a descriptor it owns. The size is fixed at opening, and
    // Position stays between 0 and Size.
    class FFileReader final : public FArchive
    {
    public:
        FFileReader(int InFd, int64_t InSize) : FArchive(true), Fd(InFd), Size(InSize) {}
        ~FFileReader() override { Close(); }

        void Serialize(void* Data, int64_t Length) override
        {
            if (Length <= 0) return;
            auto* Out = static_cast<char*>(Data);
            // Subtracting avoids the overflow that Position + Length could have. A request beyond
            // the end reads nothing: the output is zeroed, so the caller sees no uninitialised
            // bytes, and the error stays set.
            if (IsError() || Fd < 0 || Length > Size - Position)
            {
                std::memset(Out, 0, static_cast<size_t>(Length));
                SetError();
                return;
            }
            while (Length > 0)
            {
                // pread takes the offset explicitly, so Seek needs no system call. It may return
                // less than asked, hence the loop.
                const ssize_t Got = pread(Fd, Out, static_cast<size_t>(Length), Position);
                if (Got < 0 && errno == EINTR) continue;
                // Zero means the file became shorter than the size taken at opening. The part
                // already read stays; the rest is zeroed.
                if (Got <= 0)
                {
                    std::memset(Out, 0, static_cast<size_t>(Length));
                    SetError();
                    return;
                }
                Out += Got;
                Length -= Got;
                Position += Got;
            }
        }

        int64_t Tell() override { return Position; }
        int64_t TotalSize() override { return Size; }

        void Seek(int64_t NewPosition) override
        {
            if (NewPosition < 0 || NewPosition > Size) SetError();
            else Position = NewPosition;
        }

        bool Close() override
        {
            if (Fd >= 0)
            {
                close(Fd);
                Fd = -1;
            }
            // Reports failure if an earlier Serialize or Seek failed, so callers can read
            // everything and check once here.
            return !IsError();
        }

    private:
        int Fd;
        int64_t Size;
        int64_t Position = 0;
    };

    // Buffers output and owns its descriptor. With a TempPath the data reaches Target only through
    // the rename in Close; after an error the target keeps its old content.
    class FFileWriter final : public FArchive
    {
    public:
        // TempPath empty: writing in place (append).
        FFileWriter(int InFd, std::string InTarget, std::string InTempPath, uint32_t InFlags, int64_t InStart)
            : FArchive(false), Fd(InFd), Target(std::move(InTarget)), TempPath(std::move(InTempPath)), Flags(InFlags),
              FilePosition(InStart), FileSize(InStart)
        {
        }
        // Destruction commits just as an explicit Close does. To give up a replacement, call
        // SetError first, as Copy does when its reader fails.
        ~FFileWriter() override { Close(); }

        void Serialize(void* Data, int64_t Length) override
        {
            // Once an error is set, further data is dropped; the caller learns of it from IsError
            // or Close.
            if (IsError() || Fd < 0 || Length <= 0) return;
            Buffer.append(static_cast<const char*>(Data), static_cast<size_t>(Length));
            if (Buffer.size() >= BufferLimit) Flush();
        }

        int64_t Tell() override { return FilePosition + static_cast<int64_t>(Buffer.size()); }
        // After seeking back, the position can lie before the end: with 100 bytes written and a
        // seek to 10, Tell gives 10 and the size remains 100.
        int64_t TotalSize() override { return std::max(FileSize, Tell()); }

        void Seek(int64_t NewPosition) override
        {
            // The buffered bytes belong at the old position, so they must be written before the
            // file offset moves.
            if (!Flush()) return;
            // Appending refuses to seek, since O_APPEND puts writes at the end of the file
            // whatever the offset is.
            if (TempPath.empty() || NewPosition < 0 || lseek(Fd, NewPosition, SEEK_SET) < 0)
            {
                SetError();
                return;
            }
            FilePosition = NewPosition;
        }

        bool Close() override
        {
            // A repeated call gives the same answer without renaming again, which lets the
            // destructor run after an explicit Close.
            if (Fd < 0) return !IsError();
            Flush();
            // The data must be on disk before the rename; otherwise a power loss could leave the
            // new name pointing at incomplete content.
            if (!IsError() && fsync(Fd) != 0) SetError();
            if (!TempPath.empty() && !IsError())
            {
                // Keep the permissions of the file being replaced.
                struct stat Old{};
                if (::stat(Target.c_str(), &Old) == 0) fchmod(Fd, Old.st_mode & 07777);
            }
            // close can report a delayed write error, so it is checked before the temporary file
            // may replace the target.
            if (close(Fd) != 0) SetError();
            Fd = -1;
            // An append has already written to the target, so there is nothing to rename or clean
            // up.
            if (TempPath.empty()) return !IsError();
            if (!IsError())
            {
                const bool bRenamed = (Flags & FILEWRITE_NoReplaceExisting) ? RenameNoReplace(TempPath, Target)
                                                                            : rename(TempPath.c_str(), Target.c_str()) == 0;
                if (!bRenamed)
                {
                    UE_LOG(LogFileManager, Warning, "Could not replace %s: %s", Target.c_str(), std::strerror(errno));
                    SetError();
                }
            }
            // Covers failures from writing through to renaming, so the unfinished temporary file
            // does not stay behind.
            if (IsError()) unlink(TempPath.c_str());
            return !IsError();
        }

    private:
        bool Flush()
        {
            if (IsError() || Fd < 0) return false;
            if (!WriteAll(Fd, Buffer.data(), Buffer.size()))
            {
                SetError();
                return false;
            }
            // FilePosition counts written bytes only; Tell adds what is still buffered. Clearing
            // the buffer in the same step keeps bytes from being counted twice.
            FilePosition += static_cast<int64_t>(Buffer.size());
            FileSize = std::max(FileSize, FilePosition);
            Buffer.clear();
            return true;
        }

        // Checked after appending, so one large Serialize can take the buffer beyond this size; it
        // is then written out whole.
        static constexpr size_t BufferLimit = 64 * 1024;
        int Fd;
        std::string Target;
        std::string TempPath;
        uint32_t Flags;
        int64_t FilePosition;
        int64_t FileSize;
        std::string Buffer;
    };

    // Opens a new temporary file beside Target; -1 on failure.
    int OpenTemporary(const std::string& Target, std::string& TempPath, mode_t Mode)
    {
        const std::string Folder = FPaths::GetPath(Target);
        // Cut so that the temporary name stays within the file-name limit.
        const std::string Name = FPaths::GetCleanFilename(Target).substr(0, 200);
        for (int Attempt = 0; Attempt < 16; ++Attempt)
        {
            // With the cut name the longest result is 1 + 200 + 1 + 12 + 4 = 218 bytes, below
            // Linux's usual limit of 255.
            const std::string Suffix = FGuid::NewGuid().ToString(EGuidFormats::DigitsLower).substr(0, 12);
            TempPath = FPaths::Combine(Folder, "." + Name + "." + Suffix + ".tmp");
            // O_EXCL fails if the name is taken, even by a link, so an existing file is not
            // overwritten. That case alone draws a new suffix; other errors return at once with
            // errno intact.
            const int Fd = open(TempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
            if (Fd >= 0 || errno != EEXIST) return Fd;
        }
        return -1;
    }
}

IFileManager& IFileManager::Get()
{
    // Built on the first call; C++ guarantees that this happens once even if several threads
    // arrive together.
    static IFileManager Instance;
    return Instance;
}

bool IFileManager::FileExists(std::string_view Path) const
{
    struct stat Info{};
    // Whatever exists and is not a folder counts, devices and FIFOs included, although
    // CreateFileReader accepts regular files only.
    return Stat(NativePath(Path), Info) && !S_ISDIR(Info.st_mode);
}

bool IFileManager::DirectoryExists(std::string_view Path) const
{
    struct stat Info{};
    return Stat(NativePath(Path), Info) && S_ISDIR(Info.st_mode);
}

int64_t IFileManager::FileSize(std::string_view Path) const
{
    struct stat Info{};
    if (!Stat(NativePath(Path), Info) || S_ISDIR(Info.st_mode)) return -1;
    return static_cast<int64_t>(Info.st_size);
}

FDateTime IFileManager::GetTimeStamp(std::string_view Path) const
{
    struct stat Info{};
    // MinValue stands for a missing entry, so it compares older than real times.
    if (!Stat(NativePath(Path), Info)) return FDateTime::MinValue();
    return ToDateTime(Info.st_mtim);
}

bool IFileManager::SetTimeStamp(std::string_view Path, FDateTime TimeStamp)
{
    const std::string Native = NativePath(Path);
    if (Native.empty()) return false;
    // The first element is the access time, which UTIME_OMIT leaves as it is; the second is the
    // modification time.
    const timespec Times[2] = {{0, UTIME_OMIT}, ToTimespec(TimeStamp)};
    return utimensat(AT_FDCWD, Native.c_str(), Times, 0) == 0;
}

bool IFileManager::IsReadOnly(std::string_view Path) const
{
    struct stat Info{};
    return Stat(NativePath(Path), Info) && IsReadOnlyMode(Info.st_mode);
}

bool IFileManager::SetReadOnly(std::string_view Path, bool bReadOnly)
{
    const std::string Native = NativePath(Path);
    struct stat Info{};
    if (!Stat(Native, Info)) return false;
    // Setting clears the write bit for owner, group and others, but clearing the state returns the
    // owner's alone: 0664 becomes 0444 and then 0644.
    const mode_t Mode = bReadOnly ? (Info.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (Info.st_mode | S_IWUSR);
    return chmod(Native.c_str(), Mode & 07777) == 0;
}

bool IFileManager::IsSymlink(std::string_view Path) const
{
    struct stat Info{};
    return LStat(NativePath(Path), Info) && S_ISLNK(Info.st_mode);
}

FFileStatData IFileManager::GetStatData(std::string_view Path) const
{
    const std::string Native = NativePath(Path);
    struct stat Own{};
    if (!LStat(Native, Own)) return {};
    struct stat Target{};
    // For a dangling link the second look fails, and the result describes the link itself.
    const bool bHasTarget = S_ISLNK(Own.st_mode) && Stat(Native, Target);
    return MakeStatData(Own, bHasTarget ? &Target : nullptr);
}

bool IFileManager::IterateDirectory(std::string_view Directory, const FDirectoryVisitor& Visitor) const
{
    // Adapts the simpler visitor, which wants just the folder flag; its return value is passed on,
    // so false stops the walk here too.
    return WalkPath(Directory, false, [&](const std::string& Path, const FFileStatData& Stat) { return Visitor(Path, Stat.bIsDirectory); });
}

bool IFileManager::IterateDirectoryRecursively(std::string_view Directory, const FDirectoryVisitor& Visitor) const
{
    return WalkPath(Directory, true, [&](const std::string& Path, const FFileStatData& Stat) { return Visitor(Path, Stat.bIsDirectory); });
}

bool IFileManager::IterateDirectoryStat(std::string_view Directory, const FDirectoryStatVisitor& Visitor) const
{
    return WalkPath(Directory, false, Visitor);
}

bool IFileManager::IterateDirectoryStatRecursively(std::string_view Directory, const FDirectoryStatVisitor& Visitor) const
{
    return WalkPath(Directory, true, Visitor);
}

void IFileManager::FindFiles(std::vector<std::string>& Found, std::string_view Directory, std::string_view Pattern,
                             bool bFiles, bool bDirectories) const
{
    // Emptied first, so a folder that cannot be opened yields an empty list rather than the
    // previous one.
    Found.clear();
    const std::string Wildcard = MakeWildcard(Pattern);
    WalkPath(Directory, false, [&](const std::string& Path, const FFileStatData& Stat)
    {
        // The kind is that of a link's target, so a link to a folder is listed under bDirectories.
        // Names are stored without their folder.
        if ((Stat.bIsDirectory ? bDirectories : bFiles) && Matches(Path, Wildcard)) Found.push_back(FPaths::GetCleanFilename(Path));
        return true;
    });
}

void IFileManager::FindFilesRecursive(std::vector<std::string>& Found, std::string_view StartDirectory, std::string_view Pattern,
                                      bool bFiles, bool bDirectories) const
{
    Found.clear();
    const std::string Wildcard = MakeWildcard(Pattern);
    WalkPath(StartDirectory, true, [&](const std::string& Path, const FFileStatData& Stat)
    {
        // Stores the path including StartDirectory, unlike FindFiles, since equal names can occur
        // in different subfolders. Folders that do not match the pattern are still searched.
        if ((Stat.bIsDirectory ? bDirectories : bFiles) && Matches(Path, Wildcard)) Found.push_back(Path);
        return true;
    });
}

bool IFileManager::MakeDirectory(std::string_view Path, bool bTree)
{
    const std::string Native = NativePath(Path);
    if (Native.empty()) return false;
    if (DirectoryExists(Native)) return true;
    if (bTree)
    {
        const std::string Parent = FPaths::GetPath(Native);
        // Works up to the first folder that exists, then creates downwards: for "a/b/c" with "a"
        // present, "b" is made before "c". The comparison with Native ends the recursion where a
        // path is its own parent.
        if (!Parent.empty() && Parent != Native && !MakeDirectory(Parent, true)) return false;
    }
    if (mkdir(Native.c_str(), 0777) == 0) return true;
    // Another process may have made the folder after the check above, which is success, unless a
    // file took the name.
    return errno == EEXIST && DirectoryExists(Native);
}

bool IFileManager::Delete(std::string_view Path, bool bRequireExists, bool bEvenReadOnly, bool bQuiet)
{
    const std::string Native = NativePath(Path);
    struct stat Info{};
    // A missing file is acceptable unless bRequireExists is set, but a refused path fails either
    // way.
    if (!LStat(Native, Info)) return !bRequireExists && !Native.empty();
    if (S_ISDIR(Info.st_mode))
    {
        if (!bQuiet) UE_LOG(LogFileManager, Warning, "Cannot delete %s: it is a folder", Native.c_str());
        return false;
    }
    // unlink depends on the folder's permissions and would remove a read-only file, so the
    // protection has to be enforced here. Links are exempt because their own mode bits carry no
    // meaning.
    if (!S_ISLNK(Info.st_mode) && IsReadOnlyMode(Info.st_mode) && !bEvenReadOnly)
    {
        if (!bQuiet) UE_LOG(LogFileManager, Warning, "Cannot delete %s: it is read-only", Native.c_str());
        return false;
    }
    // ENOENT means the file went away after LStat; the wanted state is reached, so this counts as
    // success.
    if (unlink(Native.c_str()) == 0 || errno == ENOENT) return true;
    if (!bQuiet) UE_LOG(LogFileManager, Warning, "Cannot delete %s: %s", Native.c_str(), std::strerror(errno));
    return false;
}

bool IFileManager::DeleteDirectory(std::string_view Path, bool bRequireExists, bool bTree)
{
    const std::string Native = NativePath(Path);
    struct stat Info{};
    if (!LStat(Native, Info)) return !bRequireExists && !Native.empty();
    if (S_ISLNK(Info.st_mode))
    {
        // Only the link goes, never the folder it points to.
        struct stat Target{};
        // Needs bTree even though only the link is removed. A dangling link or one to a file is
        // refused, as it does not stand for a folder.
        return bTree && Stat(Native, Target) && S_ISDIR(Target.st_mode) && unlink(Native.c_str()) == 0;
    }
    if (!S_ISDIR(Info.st_mode)) return false;
    // rmdir refuses a folder that still has entries, which is what protects its content without
    // bTree.
    if (!bTree) return rmdir(Native.c_str()) == 0;
    return DeleteTreeAt(AT_FDCWD, Native.c_str());
}

bool IFileManager::Move(std::string_view Dest, std::string_view Source, bool bReplace, bool bEvenIfReadOnly)
{
    const std::string To = NativePath(Dest);
    const std::string From = NativePath(Source);
    struct stat SourceInfo{};
    if (To.empty() || !LStat(From, SourceInfo)) return false;
    struct stat DestInfo{};
    // LStat rather than Stat, so that a dangling link at the destination also counts as occupied.
    if (LStat(To, DestInfo))
    {
        if (!bReplace) return false;
        if (!S_ISLNK(DestInfo.st_mode) && IsReadOnlyMode(DestInfo.st_mode) && !bEvenIfReadOnly) return false;
    }
    // The result is not needed: if the folder is missing, the rename below fails.
    MakeDirectory(FPaths::GetPath(To), true);
    if ((bReplace ? rename(From.c_str(), To.c_str()) == 0 : RenameNoReplace(From, To))) return true;
    // EXDEV is the one failure that copying can get round. Folders, links and special files are
    // not moved across file systems.
    if (errno != EXDEV || !S_ISREG(SourceInfo.st_mode)) return false;
    // Another file system: copy, then remove the source.
    if (Copy(To, From, bReplace, true) != COPY_OK) return false;
    // Reached after Copy's writer has closed successfully, so the new file is in place before the
    // old one goes.
    unlink(From.c_str());
    return true;
}

uint32_t IFileManager::Copy(std::string_view Dest, std::string_view Source, bool bReplace, bool bEvenIfReadOnly)
{
    const std::string To = NativePath(Dest);
    const std::string From = NativePath(Source);
    struct stat SourceInfo{}, DestInfo{};
    if (To.empty() || !Stat(From, SourceInfo) || !S_ISREG(SourceInfo.st_mode)) return COPY_Fail;
    // Equal device and inode numbers mean the same file, even when the paths differ through a link
    // or a hard link.
    if (Stat(To, DestInfo) && DestInfo.st_dev == SourceInfo.st_dev && DestInfo.st_ino == SourceInfo.st_ino) return COPY_Fail;
    std::unique_ptr<FArchive> Reader = CreateFileReader(From);
    if (!Reader) return COPY_Fail;
    uint32_t Flags = bReplace ? FILEWRITE_None : FILEWRITE_NoReplaceExisting;
    if (bEvenIfReadOnly) Flags |= FILEWRITE_EvenIfReadOnly;
    std::unique_ptr<FArchive> Writer = CreateFileWriter(To, Flags);
    if (!Writer) return COPY_Fail;
    std::vector<char> Chunk(256 * 1024);
    // Handles the size taken at opening in steps of at most 256 KiB: 600 KiB goes as 256, 256 and
    // 88. An empty source skips the loop, and Close still produces an empty file.
    for (int64_t Left = Reader->TotalSize(); Left > 0 && !Reader->IsError() && !Writer->IsError();)
    {
        const int64_t Step = std::min<int64_t>(Left, static_cast<int64_t>(Chunk.size()));
        Reader->Serialize(Chunk.data(), Step);
        // Passes the failure to the writer, so that its Close discards the temporary file instead
        // of replacing Dest with zeroed data.
        if (Reader->IsError()) Writer->SetError();
        Writer->Serialize(Chunk.data(), Step);
        Left -= Step;
    }
    return Writer->Close() ? COPY_OK : COPY_Fail;
}

std::unique_ptr<FArchive> IFileManager::CreateFileReader(std::string_view Path) const
{
    const std::string Native = NativePath(Path);
    if (Native.empty()) return nullptr;
    // O_NONBLOCK so that a FIFO put in place of a file cannot hang the open.
    const int Fd = open(Native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0) return nullptr;
    struct stat Info{};
    // Checked on the open descriptor rather than the path, so the file examined is the one that
    // will be read.
    if (fstat(Fd, &Info) != 0 || !S_ISREG(Info.st_mode))
    {
        close(Fd);
        return nullptr;
    }
    return std::make_unique<FFileReader>(Fd, static_cast<int64_t>(Info.st_size));
}

std::unique_ptr<FArchive> IFileManager::CreateFileWriter(std::string_view Path, uint32_t WriteFlags)
{
    const std::string Native = NativePath(Path);
    if (Native.empty()) return nullptr;
    struct stat Info{};
    if (Stat(Native, Info))
    {
        // An early refusal before any work; for replacements the writer enforces the flag again at
        // the rename, in case the file appears meanwhile.
        if (S_ISDIR(Info.st_mode) || (WriteFlags & FILEWRITE_NoReplaceExisting)) return nullptr;
        if (IsReadOnlyMode(Info.st_mode) && !(WriteFlags & FILEWRITE_EvenIfReadOnly)) return nullptr;
    }
    MakeDirectory(FPaths::GetPath(Native), true);
    // The mode applies to a file created here and is narrowed further by the process umask;
    // opening an existing file for append does not change its permissions.
    const mode_t Mode = (WriteFlags & FILEWRITE_OwnerOnly) ? 0600 : 0666;
    if (WriteFlags & FILEWRITE_Append)
    {
        const int Fd = open(Native.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, Mode);
        if (Fd < 0) return nullptr;
        struct stat Opened{};
        // Starting at the current length makes Tell and TotalSize count the existing content:
        // appending 20 bytes to a 100-byte file gives 120.
        const int64_t Start = fstat(Fd, &Opened) == 0 ? static_cast<int64_t>(Opened.st_size) : 0;
        // The empty temporary path marks the writer as writing in place, which turns off both
        // seeking and the final rename.
        return std::make_unique<FFileWriter>(Fd, Native, std::string(), WriteFlags, Start);
    }
    std::string TempPath;
    const int Fd = OpenTemporary(Native, TempPath, Mode);
    if (Fd < 0)
    {
        UE_LOG(LogFileManager, Warning, "Could not write in the folder of %s: %s", Native.c_str(), std::strerror(errno));
        return nullptr;
    }
    return std::make_unique<FFileWriter>(Fd, Native, std::move(TempPath), WriteFlags, 0);
}
