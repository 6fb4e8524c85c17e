/*
 * Checks how FDesktopPlatform passes dialog requests to its backend and hands the answers back.
 * The fixture puts a scripted backend into the shared platform object; a test queues answers,
 * opens dialogs, then compares the outputs and the recorded requests. Answers are taken in the
 * order queued, one per dialog, and an empty queue counts as cancelling. The two tests without the
 * fixture cover the parsing of filter strings and a session with no display, and the latter needs
 * the backend to have been taken out again.
 */
#include "System/DesktopPlatform.h"
#include "System/ScriptedDialogBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
    class DesktopPlatformTest : public testing::Test
    {
    protected:
        void SetUp() override { FDesktopPlatform::Get().SetBackend(Dialogs); }
        // The platform object outlives the test, so a backend left in place would answer the
        // dialogs of later tests.
        void TearDown() override { FDesktopPlatform::Get().SetBackend(nullptr); }

        const std::shared_ptr<FScriptedDialogBackend> Dialogs = std::make_shared<FScriptedDialogBackend>();
        FDesktopPlatform& Platform = FDesktopPlatform::Get();
    };

    // The order matters: filter indices count from 0, so the index 1 queued below means the venue
    // filter.
    const std::vector<FFileDialogFilter> VenueFilters = {{"All Files (*.*)", "*.*"}, {"Venue (*.json)", "*.json"}};
}

TEST_F(DesktopPlatformTest, OpenDialogAppendsTheChosenFiles)
{
    // One entry is there beforehand to show that results are added after it and do not replace it.
    std::vector<std::string> Files = {"kept.json"};
    int32_t FilterIndex = -1;
    Dialogs->Enqueue({"/home/ana/Venues/teatro.json"}, 1);
    ASSERT_TRUE(Platform.OpenFileDialog("Open venue", "/home/ana/Venues", "teatro.json", VenueFilters, EFileDialogFlags::None, Files, &FilterIndex));
    EXPECT_EQ(Files, (std::vector<std::string>{"kept.json", "/home/ana/Venues/teatro.json"}));
    EXPECT_EQ(FilterIndex, 1);

    // The backend must see the caller's title, folder, file name and filters unchanged.
    ASSERT_EQ(Dialogs->GetRequests().size(), 1u);
    const FFileDialogRequest& Shown = Dialogs->GetRequests()[0];
    EXPECT_EQ(Shown.Mode, EFileDialogMode::Open);
    EXPECT_EQ(Shown.Title, "Open venue");
    EXPECT_EQ(Shown.DefaultPath, "/home/ana/Venues");
    EXPECT_EQ(Shown.DefaultFile, "teatro.json");
    ASSERT_EQ(Shown.Filters.size(), 2u);
    EXPECT_EQ(Shown.Filters[1].Description, "Venue (*.json)");
    EXPECT_EQ(Shown.Filters[1].Pattern, "*.json");
    EXPECT_FALSE(Shown.bMultiple);
}

TEST_F(DesktopPlatformTest, MultipleSelectionKeepsTheDialogsOrder)
{
    std::vector<std::string> Files;
    // Deliberately out of alphabetical order, so that any sorting would show.
    Dialogs->Enqueue({"/m/b.glb", "/m/a.gltf"});
    ASSERT_TRUE(Platform.OpenFileDialog("Models", "/m", "", {{"3D models", "*.glb;*.gltf"}}, EFileDialogFlags::Multiple, Files));
    EXPECT_EQ(Files, (std::vector<std::string>{"/m/b.glb", "/m/a.gltf"}));
    EXPECT_TRUE(Dialogs->GetRequests()[0].bMultiple);

    // Without Multiple only one file comes back, whatever the backend says.
    Files.clear();
    // The vector had to be emptied first because the call appends. Two files are answered again,
    // and just the first is kept.
    Dialogs->Enqueue({"/m/b.glb", "/m/a.gltf"});
    ASSERT_TRUE(Platform.OpenFileDialog("Models", "/m", "", {}, EFileDialogFlags::None, Files));
    EXPECT_EQ(Files, std::vector<std::string>{"/m/b.glb"});
}

TEST_F(DesktopPlatformTest, CancelLeavesTheOutputsAlone)
{
    // Recognisable starting values: a cancelled dialog that cleared or wrote an output would
    // change one of them.
    std::vector<std::string> Files = {"before"};
    std::string Folder = "before";
    int32_t FilterIndex = 7;
    Dialogs->Enqueue({});   // an empty answer cancels
    EXPECT_FALSE(Platform.OpenFileDialog("Open", "", "", VenueFilters, EFileDialogFlags::None, Files, &FilterIndex));
    // The queue is empty now: every dialog is cancelled.
    EXPECT_FALSE(Platform.SaveFileDialog("Save", "", "", VenueFilters, EFileDialogFlags::None, Files, &FilterIndex));
    EXPECT_FALSE(Platform.OpenDirectoryDialog("Folder", "", Folder));
    EXPECT_EQ(Files, std::vector<std::string>{"before"});
    EXPECT_EQ(Folder, "before");
    EXPECT_EQ(FilterIndex, 7);
    // A cancelled dialog is recorded too, even when no answer was queued for it.
    EXPECT_EQ(Dialogs->GetRequests().size(), 3u);
}

TEST_F(DesktopPlatformTest, SaveAndFolderDialogs)
{
    std::vector<std::string> Files;
    int32_t FilterIndex = -1;
    // A filter index past the list is brought back into it.
    Dialogs->Enqueue({"/home/ana/out/sala"}, 5);
    ASSERT_TRUE(Platform.SaveFileDialog("Save venue", "/home/ana/out", "sala.strv", {{"STRV", ".strv"}}, EFileDialogFlags::None, Files, &FilterIndex));
    // The path comes back as answered: no .strv is added, although the one filter names it.
    EXPECT_EQ(Files, std::vector<std::string>{"/home/ana/out/sala"});
    // The answer said 5, but a list of one filter has 0 as its last index.
    EXPECT_EQ(FilterIndex, 0);
    EXPECT_EQ(Dialogs->GetRequests()[0].Mode, EFileDialogMode::Save);

    std::string Folder;
    Dialogs->Enqueue({"/home/ana/out/"});
    ASSERT_TRUE(Platform.OpenDirectoryDialog("Pick a folder", "/home/ana", Folder));
    // The slash at the end of the answered folder is removed.
    EXPECT_EQ(Folder, "/home/ana/out");
    EXPECT_EQ(Dialogs->GetRequests()[1].Mode, EFileDialogMode::Folder);
    EXPECT_EQ(Dialogs->GetRequests()[1].DefaultPath, "/home/ana");
    EXPECT_EQ(Dialogs->GetQueuedCount(), 0u);
}

TEST(DesktopPlatform, FileTypesSplitIntoDescriptionAndPattern)
{
    // The text is cut at each bar, empty pieces are dropped and the rest is taken in pairs.
    // "||A|*.a||B|*.b|" leaves A, *.a, B, *.b and so gives two filters; a description with no
    // pattern after it gives none.
    const struct
    {
        const char* Text;
        std::vector<std::pair<std::string, std::string>> Filters;
    } Cases[] = {
        {"XML Files (*.xml)|*.xml", {{"XML Files (*.xml)", "*.xml"}}},
        {"All (*.*)|*.*|Venue (*.json)|*.json", {{"All (*.*)", "*.*"}, {"Venue (*.json)", "*.json"}}},
        {"||A|*.a||B|*.b|", {{"A", "*.a"}, {"B", "*.b"}}},
        {"Lonely description", {}},
        {"", {}},
    };
    for (const auto& Case : Cases)
    {
        std::vector<std::pair<std::string, std::string>> Got;
        for (const FFileDialogFilter& Filter : FDesktopPlatform::ParseFileTypes(Case.Text)) Got.emplace_back(Filter.Description, Filter.Pattern);
        EXPECT_EQ(Got, Case.Filters) << Case.Text;
    }
}

TEST(DesktopPlatform, WithoutADisplayEveryDialogIsCancelled)
{
    const char* Display = std::getenv("DISPLAY");
    // Copied before the variable is removed, because the pointer from getenv may not stay valid
    // after that. Later the pointer is only tested for null, to tell an unset variable from an
    // empty one.
    const std::string SavedDisplay = Display ? Display : "";
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string SavedWayland = Wayland ? Wayland : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    std::vector<std::string> Files;
    EXPECT_FALSE(FDesktopPlatform::Get().OpenFileDialog("Open", "/tmp", "", {}, EFileDialogFlags::None, Files));
    EXPECT_TRUE(Files.empty());

    if (Display) setenv("DISPLAY", SavedDisplay.c_str(), 1);
    if (Wayland) setenv("WAYLAND_DISPLAY", SavedWayland.c_str(), 1);
}
