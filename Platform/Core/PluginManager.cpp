/*
 * Keeps two lists of plug-ins, those found by scanning the project's plug-in folder and those
 * added by hand, and looks names up in both. The scan runs at the first lookup or on a refresh and
 * rebuilds only the found list. Plug-ins are handed out as shared pointers, so one a caller holds
 * outlives a refresh or removal.
 */
#include "Core/PluginManager.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"

#include <algorithm>

namespace
{
    std::shared_ptr<IPlugin> FindIn(const std::vector<std::shared_ptr<IPlugin>>& Plugins, std::string_view Name)
    {
        for (const std::shared_ptr<IPlugin>& Plugin : Plugins)
        {
            if (CaseBlind::Equals(Plugin->GetName(), Name)) return Plugin;
        }
        return nullptr;
    }

    std::string WithoutTrailingSlash(std::string Path)
    {
        while (Path.size() > 1 && Path.back() == '/') Path.pop_back();
        return Path;
    }
}

IPluginManager& IPluginManager::Get()
{
    static IPluginManager Manager;
    return Manager;
}

void IPluginManager::Discover()
{
    // Set even when nothing turns up, so a project without plug-ins is not scanned at every
    // lookup.
    bDiscovered = true;
    Found.clear();
    const std::string PluginsDir = FPaths::Combine(FPaths::ProjectDir(), "Plugins");
    std::vector<std::string> Folders;
    IFileManager::Get().FindFiles(Folders, PluginsDir, "*", false, true);
    // FindIn returns the first match, so sorting gives a fixed winner when two folder names differ
    // only in case.
    std::sort(Folders.begin(), Folders.end());
    for (const std::string& Folder : Folders)
    {
        const std::string BaseDir = FPaths::Combine(PluginsDir, Folder);
        if (IFileManager::Get().FileExists(FPaths::Combine(BaseDir, Folder + ".uplugin"))) Found.push_back(std::make_shared<IPlugin>(Folder, BaseDir));
    }
}

std::shared_ptr<IPlugin> IPluginManager::FindPlugin(std::string_view Name)
{
    if (!bDiscovered) Discover();
    if (std::shared_ptr<IPlugin> Plugin = FindIn(Added, Name)) return Plugin;
    return FindIn(Found, Name);
}

void IPluginManager::AddPlugin(std::string_view Name, std::string_view BaseDir)
{
    // Drops an earlier entry of this name, so Added holds at most one per name. Found is
    // untouched, and its plug-in shows again after RemovePlugin.
    RemovePlugin(Name);
    Added.push_back(std::make_shared<IPlugin>(std::string(Name), WithoutTrailingSlash(std::string(BaseDir))));
}

void IPluginManager::RemovePlugin(std::string_view Name)
{
    std::erase_if(Added, [Name](const std::shared_ptr<IPlugin>& Plugin) { return CaseBlind::Equals(Plugin->GetName(), Name); });
}

void IPluginManager::RefreshPluginsList()
{
    Discover();
}
