/*
 * Checks both ends of the zenity backend without opening a dialog: BuildArguments turns a request
 * into a command line, and ParseOutput turns the program's output back into paths and a filter
 * index. Both tests take their requests from one helper, so the filter indices expected from the
 * output refer to its list.
 */
#include "System/ZenityDialogBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    FFileDialogRequest MakeRequest(EFileDialogMode Mode, bool bMultiple = false)
    {
        FFileDialogRequest Request;
        Request.Mode = Mode;
        Request.Title = "Select; $(rm -rf ~) \"XML\"";
        Request.DefaultPath = "/home/ana/Resolume Arena/";
        Request.DefaultFile = "preset.xml";
        // Each filter after the first needs repair or removal. The bar separates name and patterns
        // in the argument, so the one in the name becomes a space; the semicolon list becomes a
        // spaced one; .strv gains its star; and the filter without a pattern is left out, so four
        // filters give three arguments.
        Request.Filters = {{"XML Files (*.xml)", "*.xml"}, {"3D | models", "*.glb; *.GLTF"}, {"STRV", ".strv"}, {"Nothing", ""}};
        Request.bMultiple = bMultiple;
        return Request;
    }
}

TEST(ZenityDialogBackend, ArgumentsDescribeEachKindOfDialog)
{
    // Each value is one argument: nothing in it is read by a shell.
    const std::vector<std::string> Filters = {
        "--file-filter=XML Files (*.xml) | *.xml",
        "--file-filter=3D   models | *.glb *.GLTF",
        "--file-filter=STRV | *.strv",
    };
    const std::string Title = "--title=Select; $(rm -rf ~) \"XML\"";
    // The folder already ends in a slash, and joining the file name must not add a second one.
    const std::string Start = "--filename=/home/ana/Resolume Arena/preset.xml";

    // Paths are separated by line breaks, which is how ParseOutput splits them again, so spaces in
    // a name do no harm.
    std::vector<std::string> Open = {"zenity", "--file-selection", Title, Start, "--multiple", "--separator=\n"};
    Open.insert(Open.end(), Filters.begin(), Filters.end());
    EXPECT_EQ(FZenityDialogBackend::BuildArguments(MakeRequest(EFileDialogMode::Open, true)), Open);

    std::vector<std::string> Save = {"zenity", "--file-selection", Title, Start, "--save", "--confirm-overwrite"};
    Save.insert(Save.end(), Filters.begin(), Filters.end());
    EXPECT_EQ(FZenityDialogBackend::BuildArguments(MakeRequest(EFileDialogMode::Save, true)), Save);

    // Choosing a folder uses neither the default file name nor the filters.
    const std::vector<std::string> Folder = {"zenity", "--file-selection", Title, "--filename=/home/ana/Resolume Arena/", "--directory"};
    EXPECT_EQ(FZenityDialogBackend::BuildArguments(MakeRequest(EFileDialogMode::Folder)), Folder);

    // Empty fields add no options at all, rather than options with empty values.
    FFileDialogRequest Bare;
    EXPECT_EQ(FZenityDialogBackend::BuildArguments(Bare), (std::vector<std::string>{"zenity", "--file-selection"}));
}

TEST(ZenityDialogBackend, OutputGivesThePathsAndTheMatchingFilter)
{
    const struct
    {
        EFileDialogMode Mode;
        bool bMultiple;
        const char* Output;
        std::vector<std::string> Paths;
        // Found from the extension of the chosen path, ignoring case: tree.GLB fits "*.glb;
        // *.GLTF" and gives 1, sala.strv gives 2. A path that fits no filter, such as /out/sala,
        // gives 0.
        int32_t FilterIndex;
    } Cases[] = {
        {EFileDialogMode::Open, false, "/a/preset.xml\n", {"/a/preset.xml"}, 0},
        {EFileDialogMode::Open, true, "/m/tree.GLB\n/m/rock.gltf\n", {"/m/tree.GLB", "/m/rock.gltf"}, 1},
        {EFileDialogMode::Open, false, "/m/tree.glb\n/m/rock.gltf\n", {"/m/tree.glb"}, 1},
        {EFileDialogMode::Save, false, "/out/sala.strv\n", {"/out/sala.strv"}, 2},
        {EFileDialogMode::Save, false, "/out/sala\n", {"/out/sala"}, 0},
        {EFileDialogMode::Folder, false, "/home/ana/with space\n", {"/home/ana/with space"}, 0},
    };
    for (const auto& Case : Cases)
    {
        const std::optional<FFileDialogAnswer> Answer = FZenityDialogBackend::ParseOutput(Case.Output, MakeRequest(Case.Mode, Case.bMultiple));
        ASSERT_TRUE(Answer) << Case.Output;
        EXPECT_EQ(Answer->Paths, Case.Paths) << Case.Output;
        EXPECT_EQ(Answer->FilterIndex, Case.FilterIndex) << Case.Output;
    }
    // Output without a path is no answer at all, not an answer holding an empty path.
    EXPECT_FALSE(FZenityDialogBackend::ParseOutput("", MakeRequest(EFileDialogMode::Open)));
    EXPECT_FALSE(FZenityDialogBackend::ParseOutput("\n", MakeRequest(EFileDialogMode::Open)));
}
