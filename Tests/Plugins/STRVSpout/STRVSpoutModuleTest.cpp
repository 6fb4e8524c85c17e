// The plug-in's module: where it looks for the SDK library and what it does
// without one; the world and renderer tests both components share; names as
// the SDK carries them; the reflected types.

#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/PluginManager.h"
#include "Object/Class.h"
#include "Render/RHI/DynamicRHI.h"
#include "STRVSpout.h"
#include "STRVSpoutBlueprintLibrary.h"
#include "SpoutReceiverComponent.h"
#include "SpoutSenderComponent.h"
#include "SpoutTest.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
    // The tests load real builds of the library from temporary folders, ask the module which copy
    // it took, and check how names and reflected types look from outside; those on worlds and the
    // renderer use a fixture. Folder order decides which library is loaded, and the process-wide
    // settings changed on the way, such as the project folder and the renderer, are put back
    // before a test ends. This helper makes the target folder and replaces a copy already there; a
    // failed copy throws, so a test does not go on without its library.
    void CopyLibrary(const std::string& FromDir, const std::string& ToDir)
    {
        std::filesystem::create_directories(ToDir);
        std::filesystem::copy_file(FromDir + "/libSpoutDX12.so", ToDir + "/libSpoutDX12.so", std::filesystem::copy_options::overwrite_existing);
    }
}

TEST(STRVSpoutModuleTest, TheLibraryComesFromTheFirstFolderThatHasIt)
{
    FTempDir Root;
    const std::string Plugin = Root.Path() + "/Plugin/Binaries/Linux";
    const std::string Project = Root.Path() + "/Project/Binaries/Linux";
    const std::string Base = Root.Path() + "/Base";
    const std::string NoFactory = Root.Path() + "/NoFactory";
    for (const std::string& Folder : {Plugin, Project, Base, NoFactory}) std::filesystem::create_directories(Folder);
    // Copied once, since the loop below clears only the other three folders.
    CopyLibrary(STRAVIK_SPOUT_WITHOUT_FACTORY_DIR, NoFactory);

    struct FCase
    {
        const char* What;
        // WithLibrary says where copies are put, Folders is the search order given to the module,
        // and Loaded is the folder that must win.
        std::vector<std::string> WithLibrary;
        std::vector<std::string> Folders;
        std::string Loaded;
        bool bInstances;
    };
    // With copies in both, the plug-in's folder wins because it is listed first. The last case
    // separates two questions: a library without the factory still counts as loaded, but offers no
    // instances.
    const FCase Cases[] = {
        {"only beside the program", {Base}, {Plugin, Project, Base}, Base, true},
        {"plug-in and project", {Plugin, Project}, {Plugin, Project, Base}, Plugin, true},
        {"project only", {Project}, {Plugin, Project, Base}, Project, true},
        {"nowhere", {}, {Plugin, Project, Base}, "", false},
        {"a library without the factory", {}, {NoFactory, Base}, NoFactory, false},
    };
    for (const FCase& C : Cases)
    {
        // Takes away the copies of the previous round, which could otherwise be found first.
        // Removing a file that is not there is no error.
        for (const std::string& Folder : {Plugin, Project, Base}) std::filesystem::remove(Folder + "/libSpoutDX12.so");
        for (const std::string& Folder : C.WithLibrary) CopyLibrary(STRAVIK_SPOUT_LIBRARY_DIR, Folder);
        FSTRVSpoutModule Module;
        // True means that a library was opened, whether or not it has the factory.
        EXPECT_EQ(Module.LoadSDK(C.Folders), !C.Loaded.empty()) << C.What;
        EXPECT_EQ(Module.GetSDKFolder(), C.Loaded) << C.What;
        // What a loaded copy offers, through its own handle.
        void* Create = FPlatformProcess::GetDllExport(Module.GetSDKHandle(), "CreateSpoutDX12");
        EXPECT_EQ(Create != nullptr, C.bInstances) << C.What;
        // Freed before the next round deletes the file. The handle must be null afterwards, so
        // that nobody looks up functions in an unloaded library.
        Module.FreeSDK();
        EXPECT_EQ(Module.GetSDKHandle(), nullptr) << C.What;
    }
}

TEST(STRVSpoutModuleTest, TheFoldersArePluginProjectAndProgram)
{
    FTempDir Project;
    FPaths::SetProjectDir(Project.Path());
    // The path ends in a slash, and the expected folder shows that it is not doubled when
    // "Binaries/Linux" is added.
    IPluginManager::Get().AddPlugin("STRVSpout", "/opt/plug/STRVSpout/");
    // The order matters as much as the contents, since LoadSDK takes the first folder that has the
    // library. Nothing here creates the plug-in's folder, so the list is built without checking
    // that it exists.
    EXPECT_EQ(FSTRVSpoutModule::SDKFolders(),
              (std::vector<std::string>{"/opt/plug/STRVSpout/Binaries/Linux", FPaths::Combine(Project.Path(), "Binaries/Linux"), FPaths::RootDir()}));
    IPluginManager::Get().RemovePlugin("STRVSpout");
    IPluginManager::Get().RefreshPluginsList();
    EXPECT_EQ(FSTRVSpoutModule::SDKFolders().size(), 2u) << "without the plug-in, its folder is left out";
    // The project folder is shared by the whole process, and the temporary one goes away with this
    // test.
    FPaths::SetProjectDir("");
}

TEST(STRVSpoutModuleTest, NamesTravelAsSingleBytes)
{
    const std::pair<std::string, std::string> Cases[] = {
        {"STRV OUT 1", "STRV OUT 1"},
        {"Sala Ñ", "Sala ?"},
        {"Sala Ü", "Sala ?"},
        {"日本", "??"},
        {std::string(255, 'a'), std::string(255, 'a')},
        {std::string(256, 'a'), ""},
        {std::string(254, 'a') + "é", std::string(254, 'a') + "?"},
        {std::string("a\0b", 3), ""},
        {"", ""},
    };
    for (const auto& [Name, Narrow] : Cases) EXPECT_EQ(NarrowSpoutName(Name), Narrow) << Name;
}

TEST(STRVSpoutModuleTest, TheTypesAreRegisteredUnderThePluginsPackage)
{
    for (UClass* Class : {USpoutSenderComponent::StaticClass(), USpoutReceiverComponent::StaticClass(), USTRVSpoutBlueprintLibrary::StaticClass()})
    {
        EXPECT_EQ(Class->GetOutermost()->GetName(), "/Script/STRVSpout") << Class->GetName();
    }
    UEnum* Source = TEnumOf<ESpoutSenderSourceType>::Get();
    UEnum* Policy = TEnumOf<ESpoutWorldBootstrapPolicy>::Get();
    // The enumerations' numbers are pinned along with their size of one byte, because values kept
    // as numbers would change meaning if an entry were put in between.
    EXPECT_EQ(Source->GetValueByName("EditorViewport"), 2);
    EXPECT_EQ(Policy->GetValueByName("EditorGameAndSinglePreview"), 2);
    EXPECT_EQ(sizeof(ESpoutSenderSourceType), 1u);
    EXPECT_EQ(sizeof(ESpoutWorldBootstrapPolicy), 1u);

    // Compared as whole lists in order, so a property that is added, renamed or moved has to be
    // changed here too.
    const char* SenderProperties[] = {"Auto_Start", "CurrentSenderName", "SourceType", "CurrentRenderTarget", "BroadcastFPS", "bUseDoubleBuffer", "StartupPolicy", "TickAfterActor"};
    const char* ReceiverProperties[] = {"bAutoStart", "OutputRenderTarget", "TargetFPS", "SpoutSenderName", "bUseDoubleBuffer", "StartupPolicy", "InternalRT_A",
                                        "InternalRT_B", "CopiesPerSecond", "Flush1PerSecond", "FlushPerSecond", "ReconnectCount", "MissedFrames"};
    auto Names = [](UClass* Class) {
        std::vector<std::string> Out;
        // Own properties only: those inherited from the base component are not in the lists.
        for (const auto& Property : Class->GetOwnProperties()) Out.push_back(Property->GetName());
        return Out;
    };
    EXPECT_EQ(Names(USpoutSenderComponent::StaticClass()), std::vector<std::string>(std::begin(SenderProperties), std::end(SenderProperties)));
    EXPECT_EQ(Names(USpoutReceiverComponent::StaticClass()), std::vector<std::string>(std::begin(ReceiverProperties), std::end(ReceiverProperties)));
    for (const char* Pure : {"GetAvailableSenders", "IsConnected"})
    {
        UFunction* Function = USpoutReceiverComponent::StaticClass()->FindFunctionByName(Pure);
        ASSERT_TRUE(Function) << Pure;
        // Pure and const together: Blueprints can read these without an execution pin, and the
        // call does not change the component.
        EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_BlueprintPure | FUNC_Const)) << Pure;
    }
}

namespace
{
    // Adds nothing to FSpoutTest; it gives the tests that need worlds and a renderer a suite name
    // of their own.
    class STRVSpoutWorldTest : public FSpoutTest
    {
    };
}

TEST_F(STRVSpoutWorldTest, ThePolicyAllowsWorldsByType)
{
    using P = ESpoutWorldBootstrapPolicy;
    struct FCase
    {
        EWorldType::Type World;
        bool bEditorAndGame;
        bool bGameOnly;
        bool bWithPreview;
    };
    // The game types pass under every policy. GameOnly turns the editor's world away, and only the
    // policy with the preview lets EditorPreview in. An inactive world is refused by all three.
    const FCase Cases[] = {
        {EWorldType::Game, true, true, true},          {EWorldType::PIE, true, true, true},       {EWorldType::GamePreview, true, true, true},
        {EWorldType::GameRPC, true, true, true},       {EWorldType::Editor, true, false, true},   {EWorldType::EditorPreview, false, false, true},
        {EWorldType::Inactive, false, false, false},
    };
    for (const FCase& C : Cases)
    {
        auto* Component = AddComponent<USpoutSenderComponent>(WorldOfType(C.World));
        // The policy is an argument, so one component can be asked under all three without
        // changing its own settings.
        EXPECT_EQ(IsWorldAllowedByPolicy(Component, P::EditorAndGame), C.bEditorAndGame) << C.World;
        EXPECT_EQ(IsWorldAllowedByPolicy(Component, P::GameOnly), C.bGameOnly) << C.World;
        EXPECT_EQ(IsWorldAllowedByPolicy(Component, P::EditorGameAndSinglePreview), C.bWithPreview) << C.World;
    }
    // A component made without an owner has no world to judge, and a null component is answered
    // rather than followed; both give false.
    EXPECT_FALSE(IsWorldAllowedByPolicy(NewObject<USpoutSenderComponent>(), P::EditorAndGame)) << "no world";
    EXPECT_FALSE(IsWorldAllowedByPolicy(nullptr, P::EditorAndGame));
}

TEST_F(STRVSpoutWorldTest, TheRendererMustBeNamedD3D12)
{
    const std::pair<const char*, bool> Cases[] = {{"D3D12", true}, {"d3d12", true}, {"D3D11", false}, {"OpenGL", false}};
    for (const auto& [Name, bPasses] : Cases)
    {
        // Changes the name of the shared renderer in place. The comparison ignores letter case, so
        // "d3d12" passes too.
        GDynamicRHI->SetName(Name);
        EXPECT_EQ(IsD3D12RHI(), bPasses) << Name;
    }
    GDynamicRHI->SetName("D3D12");
    // Kept so that the global can be put back. The check in between is an EXPECT, which does not
    // leave the test when it fails, so the tests that follow get their renderer either way.
    FDynamicRHI* Saved = GDynamicRHI;
    GDynamicRHI = nullptr;
    EXPECT_FALSE(IsD3D12RHI()) << "no renderer";
    GDynamicRHI = Saved;
}
