#pragma once
// IPluginManager: the project's plug-ins and their folders.
//
//   if (std::shared_ptr<IPlugin> Plugin = IPluginManager::Get().FindPlugin("STRVSpout"))
//       Folder = FPaths::Combine(Plugin->GetBaseDir(), "Binaries", FPlatformProcess::GetBinariesSubdirectory());
//
// A plug-in is a folder "Plugins/NAME/" of the project that holds the
// descriptor "NAME.uplugin"; they are looked for on first use and again
// after RefreshPluginsList. AddPlugin names one that lives elsewhere (and
// replaces a found one of that name). Names ignore case; base folders have
// no trailing "/". Game thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IPlugin
{
public:
    IPlugin(std::string InName, std::string InBaseDir) : Name(std::move(InName)), BaseDir(std::move(InBaseDir)) {}
    const std::string& GetName() const { return Name; }
    const std::string& GetBaseDir() const { return BaseDir; }

private:
    std::string Name;
    std::string BaseDir;
};

class IPluginManager
{
public:
    static IPluginManager& Get();

    std::shared_ptr<IPlugin> FindPlugin(std::string_view Name);
    void AddPlugin(std::string_view Name, std::string_view BaseDir);
    void RemovePlugin(std::string_view Name);
    // Looks at the project's plug-in folder again (the added ones stay).
    void RefreshPluginsList();

private:
    void Discover();

    bool bDiscovered = false;
    std::vector<std::shared_ptr<IPlugin>> Found;
    std::vector<std::shared_ptr<IPlugin>> Added;
};
