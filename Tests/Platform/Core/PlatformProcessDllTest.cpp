// Libraries loaded at run time, the DLL folder stack, and plug-in folders.

#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/PluginManager.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(PlatformProcessDllTest, EngineNamesBecomeLibraryFiles)
{
    // A name ending in ".dll" gets "lib" in front of the file name, after any folder, and ".so" in
    // place of the ending. Names without that ending pass through unchanged.
    const std::pair<const char*, const char*> Cases[] = {
        {"SpoutDX12.dll", "libSpoutDX12.so"},
        {"/opt/x/Spout.dll", "/opt/x/libSpout.so"},
        {"libm.so.6", "libm.so.6"},
        {"plain", "plain"},
        {".dll", "lib.so"},
    };
    for (const auto& [Name, File] : Cases) EXPECT_EQ(FPlatformProcess::GetDllFilename(Name), File) << Name;
    EXPECT_STREQ(FPlatformProcess::GetBinariesSubdirectory(), "Linux");
}

TEST(PlatformProcessDllTest, ABareNameIsLookedForInTheFolderOnTop)
{
    FTempDir Empty;
    // Has to hold first: if the system's own search found the library, finding it later would say
    // nothing about the folder stack.
    EXPECT_EQ(FPlatformProcess::GetDllHandle("SpoutDX12.dll"), nullptr) << "not where the system looks";

    // Lies under the library's folder, so that after the later pop the stack still has a folder on
    // top, but one without the library.
    FPlatformProcess::PushDllDirectory(Empty.Path());
    FPlatformProcess::PushDllDirectory(STRAVIK_SPOUT_LIBRARY_DIR);
    void* Handle = FPlatformProcess::GetDllHandle("SpoutDX12.dll");
    ASSERT_NE(Handle, nullptr);
    EXPECT_NE(FPlatformProcess::GetDllExport(Handle, "CreateSpoutDX12"), nullptr);
    EXPECT_EQ(FPlatformProcess::GetDllExport(Handle, "NoSuchSymbol"), nullptr);
    FPlatformProcess::FreeDllHandle(Handle);

    FPlatformProcess::PopDllDirectory("/somewhere/else");
    EXPECT_NE(FPlatformProcess::GetDllHandle("SpoutDX12.dll"), nullptr) << "a pop of another folder leaves the stack alone";
    // Now the name matches the folder on top, so it goes and the empty folder takes its place.
    FPlatformProcess::PopDllDirectory(STRAVIK_SPOUT_LIBRARY_DIR);
    EXPECT_EQ(FPlatformProcess::GetDllHandle("SpoutDX12.dll"), nullptr);
    // The stack belongs to the process, so it is left as it was found.
    FPlatformProcess::PopDllDirectory(Empty.Path());
    EXPECT_EQ(FPlatformProcess::GetDllHandle(""), nullptr);
}

TEST(PluginManagerTest, PluginsAreTheProjectsFoldersWithADescriptorOrAdded)
{
    FTempDir Project;
    // Only the first two folders get a descriptor below; the third shows that a folder alone does
    // not make a plug-in.
    for (const char* Folder : {"Plugins/Alpha", "Plugins/Beta", "Plugins/NoDescriptor"}) std::filesystem::create_directories(Project.Path() + "/" + Folder);
    Project.Write("Plugins/Alpha/Alpha.uplugin", "{}");
    Project.Write("Plugins/Beta/Beta.uplugin", "{}");
    FPaths::SetProjectDir(Project.Path());
    IPluginManager& Manager = IPluginManager::Get();
    // The manager is shared by the process, so it has to read the plug-in folders again after the
    // project has changed.
    Manager.RefreshPluginsList();

    ASSERT_TRUE(Manager.FindPlugin("alpha"));
    // Lookup ignores case, but the name comes back as the plug-in spells it.
    EXPECT_EQ(Manager.FindPlugin("ALPHA")->GetName(), "Alpha");
    EXPECT_EQ(Manager.FindPlugin("Beta")->GetBaseDir(), FPaths::Combine(Project.Path(), "Plugins/Beta"));
    EXPECT_FALSE(Manager.FindPlugin("NoDescriptor"));
    EXPECT_FALSE(Manager.FindPlugin("Missing"));

    // An added plug-in hides the project's plug-in of the same name, and its final slash is
    // dropped. Removing it brings the project's own back instead of leaving none.
    Manager.AddPlugin("Beta", "/elsewhere/Beta/");
    EXPECT_EQ(Manager.FindPlugin("beta")->GetBaseDir(), "/elsewhere/Beta");
    Manager.RemovePlugin("Beta");
    EXPECT_EQ(Manager.FindPlugin("Beta")->GetBaseDir(), FPaths::Combine(Project.Path(), "Plugins/Beta"));
    // Takes this test's plug-ins out of the shared list for the tests that follow.
    FPaths::SetProjectDir("");
    Manager.RefreshPluginsList();
}
