/*
 * Runs the file manager against real files, folders and symbolic links in a temporary folder,
 * which each test creates for itself. Results are cross-checked with direct POSIX calls or plain
 * reads, so the manager is not judged by its own answers alone. The tests cover time stamps,
 * searches, deletion, moves, copies, archives and Windows drive paths. Refused operations are
 * usually followed by a check that the files involved are unchanged.
 */
#include "Core/FileManager.h"
#include "Core/Paths.h"

#include "TestFiles/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    IFileManager& FM() { return IFileManager::Get(); }

    // Takes the list by value, so the caller's vector keeps its order. Sorting both sides makes a
    // comparison independent of the order in which names were found.
    std::vector<std::string> Sorted(std::vector<std::string> List)
    {
        std::sort(List.begin(), List.end());
        return List;
    }
}

TEST(FileManager, TimeStampsRoundTripInUtc)
{
    FTempDir Temp;
    const std::string File = Temp.Write("a.txt", "x");
    const FDateTime Stamp(2020, 1, 2, 3, 4, 5, 678);
    ASSERT_TRUE(FM().SetTimeStamp(File, Stamp));
    // Equality includes the 678 milliseconds, which the whole-second st_mtime comparison below
    // cannot show.
    EXPECT_EQ(FM().GetTimeStamp(File), Stamp);
    struct stat Info{};
    ASSERT_EQ(stat(File.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mtime, Stamp.ToUnixTimestamp()) << "the stamp is UTC, not local time";

    EXPECT_EQ(FM().GetTimeStamp(Temp / "missing"), FDateTime::MinValue());
    EXPECT_FALSE(FM().SetTimeStamp(Temp / "missing", Stamp));
    EXPECT_EQ(FM().FileSize(File), 1);
    // A size of -1 marks both a missing path and a folder, which keeps them distinct from an empty
    // file's 0.
    EXPECT_EQ(FM().FileSize(Temp / "missing"), -1);
    EXPECT_EQ(FM().FileSize(Temp.Path()), -1);
}

TEST(FileManager, FindsFilesByPatternIgnoringCase)
{
    FTempDir Temp;
    for (const char* Name : {"a.json", "B.JSON", "c.txt", "_last.json", "ab.txt", "x.json.tmp"}) Temp.Write(Name, "{}");
    // A folder whose name also matches *.json shows that the two flags, not the pattern, decide
    // which kinds of entry are returned.
    ASSERT_TRUE(FM().MakeDirectory(Temp / "sub.json"));

    struct Case { const char* Pattern; bool bFiles; bool bDirectories; std::vector<std::string> Expected; };
    // A bare extension, with or without its dot, acts like "*.json", and "x.json.tmp" must not
    // match any of the three. "?" stands for exactly one character, so "?.txt" finds c.txt but not
    // ab.txt. An empty pattern matches every name.
    const Case Cases[] = {
        {"*.json", true, false, {"B.JSON", "_last.json", "a.json"}},
        {"json", true, false, {"B.JSON", "_last.json", "a.json"}},
        {".json", true, false, {"B.JSON", "_last.json", "a.json"}},
        {"?.txt", true, false, {"c.txt"}},
        {"a*", true, false, {"a.json", "ab.txt"}},
        {"*", true, false, {"B.JSON", "_last.json", "a.json", "ab.txt", "c.txt", "x.json.tmp"}},
        {"", false, true, {"sub.json"}},
        {"*.json", true, true, {"B.JSON", "_last.json", "a.json", "sub.json"}},
    };
    for (const Case& C : Cases)
    {
        // The stale entry shows that a search replaces the list rather than appending to it.
        std::vector<std::string> Found{"stale"};
        FM().FindFiles(Found, Temp.Path(), C.Pattern, C.bFiles, C.bDirectories);
        EXPECT_EQ(Sorted(Found), Sorted(C.Expected)) << C.Pattern;
    }
    std::vector<std::string> Found;
    FM().FindFiles(Found, Temp / "missing", "*");
    EXPECT_TRUE(Found.empty());
}

TEST(FileManager, RecursionAndTreeDeleteNeverFollowLinks)
{
    FTempDir Temp;
    const std::string Outside = Temp.Write("outside/secret.txt", "keep me");
    Temp.Write("tree/sub/deep/file.bin", "1");
    Temp.Write("tree/top.txt", "2");
    // The three links cover a folder outside the tree, a file outside it and a target that does
    // not exist.
    ASSERT_EQ(symlink((Temp / "outside").c_str(), (Temp / "tree/sub/dirlink").c_str()), 0);
    ASSERT_EQ(symlink(Outside.c_str(), (Temp / "tree/filelink.txt").c_str()), 0);
    ASSERT_EQ(symlink((Temp / "nowhere").c_str(), (Temp / "tree/dangling").c_str()), 0);

    std::vector<std::string> Found;
    FM().FindFilesRecursive(Found, Temp / "tree", "*", true, true);
    // The result is compared unsorted, so order is part of the contract: siblings by name, and a
    // folder before its contents. dirlink is listed as an entry, but secret.txt behind it is not.
    EXPECT_EQ(Found, (std::vector<std::string>{Temp / "tree/dangling", Temp / "tree/filelink.txt", Temp / "tree/sub",
                                               Temp / "tree/sub/deep", Temp / "tree/sub/deep/file.bin",
                                               Temp / "tree/sub/dirlink", Temp / "tree/top.txt"}));

    std::vector<std::string> Links;
    FM().IterateDirectoryStatRecursively(Temp / "tree", [&](const std::string& Path, const FFileStatData& Stat)
    {
        // A link to a folder reports both bIsSymlink and bIsDirectory, so only dirlink gets the
        // slash; the dangling link counts as no directory.
        if (Stat.bIsSymlink) Links.push_back(FPaths::GetCleanFilename(Path) + (Stat.bIsDirectory ? "/" : ""));
        return true;
    });
    EXPECT_EQ(Links, (std::vector<std::string>{"dangling", "filelink.txt", "dirlink/"}));

    // Deleting a link to a folder removes the link only.
    EXPECT_TRUE(FM().DeleteDirectory(Temp / "tree/sub/dirlink", true, true));
    EXPECT_FALSE(FM().IsSymlink(Temp / "tree/sub/dirlink"));
    EXPECT_TRUE(FM().FileExists(Outside));

    // The link is made again so that the recursive delete of the whole tree meets one on its way.
    ASSERT_EQ(symlink((Temp / "outside").c_str(), (Temp / "tree/sub/dirlink").c_str()), 0);
    EXPECT_FALSE(FM().DeleteDirectory(Temp / "tree", true, false)) << "not empty";
    EXPECT_TRUE(FM().DirectoryExists(Temp / "tree"));
    EXPECT_TRUE(FM().DeleteDirectory(Temp / "tree", true, true));
    EXPECT_FALSE(FM().DirectoryExists(Temp / "tree"));
    EXPECT_EQ(FTempDir::Read(Outside), "keep me");
}

TEST(FileManager, ReadOnlyComesFromTheModeBits)
{
    FTempDir Temp;
    const std::string File = Temp.Write("ro.txt", "x");
    EXPECT_FALSE(FM().IsReadOnly(File));
    ASSERT_TRUE(FM().SetReadOnly(File, true));
    // Root may write to a file whatever its mode, so a check based on actual access would answer
    // wrongly here.
    EXPECT_TRUE(FM().IsReadOnly(File)) << "even when running as root";
    EXPECT_TRUE(FM().GetStatData(File).bIsReadOnly);

    EXPECT_FALSE(FM().Delete(File, false, false, true));
    EXPECT_TRUE(FM().FileExists(File));
    EXPECT_TRUE(FM().Delete(File, true, true, true));
    EXPECT_FALSE(FM().FileExists(File));

    const std::string Other = Temp.Write("other.txt", "y");
    chmod(Other.c_str(), 0444);
    EXPECT_TRUE(FM().IsReadOnly(Other));
    ASSERT_TRUE(FM().SetReadOnly(Other, false));
    EXPECT_FALSE(FM().IsReadOnly(Other));

    // The second argument decides whether a missing file is a failure; by default, deleting
    // nothing succeeds.
    EXPECT_TRUE(FM().Delete(Temp / "missing"));
    EXPECT_FALSE(FM().Delete(Temp / "missing", true));
    EXPECT_FALSE(FM().Delete(Temp.Path(), false, false, true)) << "folders are not files";
}

TEST(FileManager, DeletesReadOnlyContentsOfATree)
{
    FTempDir Temp;
    const std::string File = Temp.Write("tree/locked/a.txt", "x");
    FM().SetReadOnly(File, true);
    // Removing an entry needs write permission on its parent folder, so clearing the file's own
    // read-only state is not enough to empty this one.
    chmod((Temp / "tree/locked").c_str(), 0555);
    EXPECT_TRUE(FM().DeleteDirectory(Temp / "tree", true, true));
    EXPECT_FALSE(FM().DirectoryExists(Temp / "tree"));
}

TEST(FileManager, MovesWithAndWithoutReplace)
{
    FTempDir Temp;
    const std::string A = Temp.Write("a.txt", "new");
    const std::string B = Temp.Write("b.txt", "old");

    // The destination comes first: this tries to move A onto B, and B exists, so both files stay
    // as they were.
    EXPECT_FALSE(FM().Move(B, A, false));
    EXPECT_EQ(FTempDir::Read(A), "new");
    EXPECT_EQ(FTempDir::Read(B), "old");

    FM().SetReadOnly(B, true);
    // Permission to replace does not cover a read-only destination; the fourth argument must allow
    // that separately.
    EXPECT_FALSE(FM().Move(B, A, true, false));
    EXPECT_EQ(FTempDir::Read(B), "old");
    EXPECT_TRUE(FM().Move(B, A, true, true));
    EXPECT_EQ(FTempDir::Read(B), "new");
    EXPECT_FALSE(FM().FileExists(A));

    // Missing parent folders of the destination are created as part of the move.
    EXPECT_TRUE(FM().Move(Temp / "made/for/it/b.txt", B, false));
    EXPECT_EQ(FTempDir::Read(Temp / "made/for/it/b.txt"), "new");
    EXPECT_FALSE(FM().Move(Temp / "c.txt", Temp / "missing"));
}

TEST(FileManager, CopiesLargeFilesAndRespectsReplace)
{
    FTempDir Temp;
    // The extra 17 bytes keep the size off any round block boundary, so a short final block is
    // covered too.
    std::string Bytes(3 * 1024 * 1024 + 17, '\0');
    // The pattern repeats every 251 bytes, which divides no power of two, so a block of such a
    // size copied to the wrong offset would change the content.
    for (size_t I = 0; I < Bytes.size(); ++I) Bytes[I] = static_cast<char>(I * 31 % 251);
    const std::string Source = Temp.Write("big.bin", Bytes);
    const std::string Dest = Temp.Write("copy.bin", "old");

    EXPECT_EQ(FM().Copy(Dest, Source, false), COPY_Fail);
    EXPECT_EQ(FTempDir::Read(Dest), "old");
    EXPECT_EQ(FM().Copy(Dest, Source), COPY_OK);
    EXPECT_EQ(FTempDir::Read(Dest), Bytes);
    EXPECT_EQ(FM().Copy(Source, Source), COPY_Fail) << "a file is never copied onto itself";
    EXPECT_EQ(FTempDir::Read(Source), Bytes);
    EXPECT_EQ(FM().Copy(Temp / "x", Temp / "missing"), COPY_Fail);

    std::vector<std::string> Names;
    FM().FindFiles(Names, Temp.Path(), "*");
    EXPECT_EQ(Sorted(Names), (std::vector<std::string>{"big.bin", "copy.bin"})) << "no temporary file left";
}

TEST(FileManager, ReadersAndWritersSeekAndReportErrors)
{
    FTempDir Temp;
    const std::string Path = Temp / "out/data.bin";
    {
        // The inner scope destroys the writer before the file is read back.
        std::unique_ptr<FArchive> Writer = FM().CreateFileWriter(Path);
        ASSERT_TRUE(Writer);
        char Head[4] = {'H', 'E', 'A', 'D'};
        char Body[3] = {'x', 'y', 'z'};
        Writer->Serialize(Head, 4);
        Writer->Serialize(Body, 3);
        EXPECT_EQ(Writer->Tell(), 7);
        EXPECT_FALSE(FM().FileExists(Path)) << "the target appears only when the writer closes";
        // Seeking back overwrites in place: "HEADxyz" becomes "hEADxyz" and the total stays 7
        // bytes.
        Writer->Seek(0);
        char Patch = 'h';
        Writer->Serialize(&Patch, 1);
        EXPECT_EQ(Writer->TotalSize(), 7);
        EXPECT_TRUE(Writer->Close());
    }
    EXPECT_EQ(FTempDir::Read(Path), "hEADxyz");

    std::unique_ptr<FArchive> Reader = FM().CreateFileReader(Path);
    ASSERT_TRUE(Reader);
    EXPECT_EQ(Reader->TotalSize(), 7);
    Reader->Seek(4);
    char Tail[3];
    Reader->Serialize(Tail, 3);
    EXPECT_EQ(std::string(Tail, 3), "xyz");
    EXPECT_TRUE(Reader->AtEnd());
    // The array starts as question marks, so the zero found afterwards shows that a read past the
    // end clears the buffer besides setting the error.
    char Past[2] = {'?', '?'};
    Reader->Serialize(Past, 2);
    EXPECT_TRUE(Reader->IsError());
    EXPECT_EQ(Past[0], 0);

    EXPECT_FALSE(FM().CreateFileReader(Temp.Path())) << "folders are not readable files";
    EXPECT_FALSE(FM().CreateFileWriter(Temp / "out")) << "a folder is never replaced by a file";
    EXPECT_FALSE(FM().CreateFileWriter(Path, FILEWRITE_NoReplaceExisting));
    FM().SetReadOnly(Path, true);
    EXPECT_FALSE(FM().CreateFileWriter(Path));
    EXPECT_TRUE(FM().CreateFileWriter(Path, FILEWRITE_EvenIfReadOnly));

    std::unique_ptr<FArchive> Appender = FM().CreateFileWriter(Temp / "log.txt", FILEWRITE_Append);
    ASSERT_TRUE(Appender);
    char Line[2] = {'a', '\n'};
    Appender->Serialize(Line, 2);
    Appender->Close();
    // The appender is closed and opened again to show that a new one continues after the existing
    // line instead of replacing it.
    Appender = FM().CreateFileWriter(Temp / "log.txt", FILEWRITE_Append);
    Appender->Serialize(Line, 2);
    Appender->Close();
    EXPECT_EQ(FTempDir::Read(Temp / "log.txt"), "a\na\n");
}

TEST(FileManager, DrivePathsNeverReachTheDisk)
{
    FTempDir Temp;
    // On a POSIX system a drive path is just a relative name. Working inside the temporary folder
    // makes any entry created by mistake show up in the listing below.
    ASSERT_EQ(chdir(Temp.Path().c_str()), 0);
    EXPECT_FALSE(FM().MakeDirectory("C:\\Users\\x", true));
    EXPECT_FALSE(FM().CreateFileWriter("C:/venue.json"));
    EXPECT_FALSE(FM().FileExists("C:\\venue.json"));
    std::vector<std::string> Names;
    FM().FindFiles(Names, Temp.Path(), "*", true, true);
    EXPECT_TRUE(Names.empty()) << "no folder named C: appeared";
    // Leaves the folder before Temp goes out of scope, so the process does not keep a deleted
    // working directory.
    ASSERT_EQ(chdir("/"), 0);
}
