/*
 * Checks loading files into strings and byte arrays, and saving them back, against real files in a
 * temporary folder. Loads are judged by the decoded text, the size cap and what a failure leaves
 * in the output. Saves are judged by the bytes on disk, the permission bits and a folder listing
 * that would reveal a leftover temporary file. Two tests change process-wide settings, the umask
 * and the file-size limit, and put them back before checking the save results.
 */
#include "Core/FileHelper.h"

#include "TestFiles/TempDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{
    // Files and folders are both listed, so a leftover of either kind shows up.
    std::vector<std::string> NamesIn(const std::string& Folder)
    {
        std::vector<std::string> Names;
        IFileManager::Get().FindFiles(Names, Folder, "*", true, true);
        return Names;
    }
}

TEST(FileHelper, LoadsTextWithAnyByteOrderMark)
{
    // "Ñ€𝄞": two, three and four UTF-8 bytes; a surrogate pair in UTF-16.
    const std::string Expected = "\xC3\x91\xE2\x82\xAC\xF0\x9D\x84\x9E";
    struct Case { const char* Name; std::string Bytes; std::string Text; };
    // The UTF-16 rows pass explicit lengths because their literals contain NUL bytes, where the
    // const char* constructor would stop. In the lone surrogate row, the unpaired unit becomes one
    // U+FFFD and the odd last byte is dropped. The expected literal is split before "B" because B
    // is a hex digit and would otherwise join the preceding escape.
    const Case Cases[] = {
        {"none", Expected, Expected},
        {"utf8", "\xEF\xBB\xBF" + Expected, Expected},
        {"utf16le", std::string("\xFF\xFE\xD1\x00\xAC\x20\x34\xD8\x1E\xDD", 10), Expected},
        {"utf16be", std::string("\xFE\xFF\x00\xD1\x20\xAC\xD8\x34\xDD\x1E", 10), Expected},
        {"lone surrogate, odd byte", std::string("\xFF\xFE\x41\x00\x00\xD8\x42\x00\x43", 9), "A\xEF\xBF\xBD" "B"},
        {"empty", "", ""},
    };
    FTempDir Temp;
    for (const Case& C : Cases)
    {
        const std::string Path = Temp.Write("f.txt", C.Bytes);
        // The old content shows that a successful load replaces the string, even when the file is
        // empty.
        std::string Text = "stale";
        ASSERT_TRUE(FFileHelper::LoadFileToString(Text, Path)) << C.Name;
        EXPECT_EQ(Text, C.Text) << C.Name;
    }
    std::string Text = "kept";
    EXPECT_FALSE(FFileHelper::LoadFileToString(Text, Temp / "missing"));
    EXPECT_EQ(Text, "kept");
}

TEST(FileHelper, CapsWhatItLoads)
{
    FTempDir Temp;
    const std::string Path = Temp.Write("blob.bin", std::string(100, 'x'));
    std::vector<uint8_t> Bytes;
    // The cap is inclusive: 100 bytes are refused at 99 and accepted at 100.
    EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, Path, 99));
    EXPECT_TRUE(Bytes.empty());
    EXPECT_TRUE(FFileHelper::LoadFileToArray(Bytes, Path, 100));
    EXPECT_EQ(Bytes.size(), 100u);

    // Something that is not a regular file is refused at once, never waited on.
    ASSERT_EQ(mkfifo((Temp / "fifo").c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, so an ordinary blocking
    // open would hang the test here.
    EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, Temp / "fifo"));
}

TEST(FileHelper, SavesUtf8WithoutBomAndMakesFolders)
{
    FTempDir Temp;
    const std::string Path = Temp / "CameraPresets/_last.json";
    ASSERT_TRUE(FFileHelper::SaveStringToFile("{\"fov\":[]} ñ", Path));
    EXPECT_EQ(FTempDir::Read(Path), "{\"fov\":[]} ñ");
    ASSERT_TRUE(FFileHelper::SaveArrayToFile({1, 2, 3}, Path));
    EXPECT_EQ(FTempDir::Read(Path), "\x01\x02\x03");
    EXPECT_EQ(NamesIn(Temp / "CameraPresets"), std::vector<std::string>{"_last.json"});

    EXPECT_FALSE(FFileHelper::SaveStringToFile("x", Path, FILEWRITE_NoReplaceExisting));
    EXPECT_EQ(FTempDir::Read(Path), "\x01\x02\x03");
}

TEST(FileHelper, OwnerOnlyFilesAreWrittenPrivateFromTheStart)
{
    FTempDir Temp;
    const std::string Path = Temp / "Cuenta/clave";
    // A permissive umask shows the mode comes from the flag, not the process.
    const mode_t Before = umask(0);
    const bool bSaved = FFileHelper::SaveStringToFile("secret", Path, FILEWRITE_OwnerOnly);
    const bool bOpen = FFileHelper::SaveStringToFile("open", Temp / "open.txt");
    // Restored before the ASSERT, which returns from the test on failure and would otherwise leave
    // the whole process with a umask of 0.
    umask(Before);
    ASSERT_TRUE(bSaved && bOpen);
    struct stat Info{};
    ASSERT_EQ(stat(Path.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((Temp / "open.txt").c_str(), &Info), 0);
    // With no umask bits the ordinary file gets the full 0666, so the 0600 above can come only
    // from the flag.
    EXPECT_EQ(Info.st_mode & 0777, 0666u);
    EXPECT_EQ(NamesIn(Temp / "Cuenta"), std::vector<std::string>{"clave"}) << "no temporary left";
}

TEST(FileHelper, FailedSaveLeavesTheOldFileAndNoTemporary)
{
    FTempDir Temp;
    // The target is a folder: nothing replaces it.
    Temp.Write("target/inner.txt", "inside");
    EXPECT_FALSE(FFileHelper::SaveStringToFile("text", Temp / "target"));
    EXPECT_EQ(FTempDir::Read(Temp / "target/inner.txt"), "inside");

    // A read-only target stays unless asked.
    const std::string Locked = Temp.Write("locked.ini", "old");
    chmod(Locked.c_str(), 0444);
    EXPECT_FALSE(FFileHelper::SaveStringToFile("new", Locked));
    EXPECT_EQ(FTempDir::Read(Locked), "old");
    EXPECT_TRUE(FFileHelper::SaveStringToFile("new", Locked, FILEWRITE_EvenIfReadOnly));
    EXPECT_EQ(FTempDir::Read(Locked), "new");

    // The disk fills up half-way: the file-size limit makes the write fail.
    const std::string Settings = Temp.Write("settings.ini", "[Stravik]\nIdioma=es\n");
    rlimit Old{};
    getrlimit(RLIMIT_FSIZE, &Old);
    // SIGXFSZ terminates the process by default. Ignoring it turns the oversized write into an
    // ordinary error that the save can report.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Small = Old;
    // Only the soft limit drops, so an unprivileged process may raise it again afterwards. The
    // 100000-byte save crosses 4096 bytes and fails part-way.
    Small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    const bool bSaved = FFileHelper::SaveStringToFile(std::string(100000, 'z'), Settings);
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldHandler);
    EXPECT_FALSE(bSaved);
    // The old text survives a write that failed part-way, so the target cannot have been truncated
    // before the new data was complete.
    EXPECT_EQ(FTempDir::Read(Settings), "[Stravik]\nIdioma=es\n");

    std::vector<std::string> Names = NamesIn(Temp.Path());
    std::sort(Names.begin(), Names.end());
    EXPECT_EQ(Names, (std::vector<std::string>{"locked.ini", "settings.ini", "target"})) << "no temporary file left";
}
