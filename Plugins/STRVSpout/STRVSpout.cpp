/*
 * Loads the Spout SDK library at start-up and hands out SDK objects through its exported
 * factories. StartupModule tries the folders in order until one gives a handle; the static
 * functions then reach that handle through the registered module, so they answer null or 0 when
 * there is none. ShutdownModule drops the handle, and unloads the library only if no live objects
 * are counted.
 */
#include "STRVSpout.h"

#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/PluginManager.h"
#include "Video/Spout/SpoutDX12.h"

IMPLEMENT_MODULE(FSTRVSpoutModule, STRVSpout);
IMPLEMENT_ENUM(ESpoutSenderSourceType, "/Script/STRVSpout", {{"RenderTarget", 0}, {"GameViewport", 1}, {"EditorViewport", 2}})
IMPLEMENT_ENUM(ESpoutWorldBootstrapPolicy, "/Script/STRVSpout", {{"EditorAndGame", 0}, {"GameOnly", 1}, {"EditorGameAndSinglePreview", 2}})

namespace
{
    constexpr const char* SDKLibrary = "SpoutDX12.dll";

    template <class F>
    F* Export(void* Handle, const char* Name)
    {
        // The cast is unchecked: F must match the exported function's real signature.
        return reinterpret_cast<F*>(FPlatformProcess::GetDllExport(Handle, Name));
    }

    void* LoadedHandle()
    {
        const FSTRVSpoutModule* Module = FSTRVSpoutModule::Get();
        return Module ? Module->GetSDKHandle() : nullptr;
    }

    int64_t LiveObjects(void* Handle)
    {
        FSpoutLiveObjectCount* Count = Export<FSpoutLiveObjectCount>(Handle, "SpoutLiveObjectCount");
        return Count ? Count() : 0;
    }
}

void FSTRVSpoutModule::StartupModule()
{
    LoadSDK(SDKFolders());
}

void FSTRVSpoutModule::ShutdownModule()
{
    FreeSDK();
}

std::vector<std::string> FSTRVSpoutModule::SDKFolders()
{
    std::vector<std::string> Folders;
    const char* Binaries = FPlatformProcess::GetBinariesSubdirectory();
    if (const std::shared_ptr<IPlugin> Plugin = IPluginManager::Get().FindPlugin("STRVSpout"))
    {
        Folders.push_back(FPaths::Combine(Plugin->GetBaseDir(), "Binaries", Binaries));
    }
    // Order matters, since LoadSDK keeps the first match: the plug-in's copy wins over the
    // project's, and that over the program's.
    Folders.push_back(FPaths::Combine(FPaths::ProjectDir(), "Binaries", Binaries));
    Folders.push_back(FPaths::RootDir());
    return Folders;
}

bool FSTRVSpoutModule::LoadSDK(const std::vector<std::string>& Folders)
{
    // Dropping the old handle first means a failed reload ends with no library, not the former
    // one.
    FreeSDK();
    for (const std::string& Candidate : Folders)
    {
        FPlatformProcess::PushDllDirectory(Candidate);
        Handle = FPlatformProcess::GetDllHandle(SDKLibrary);
        // Popped before the handle is tested, so a failed try leaves no folder pushed.
        FPlatformProcess::PopDllDirectory(Candidate);
        if (Handle)
        {
            Folder = Candidate;
            return true;
        }
    }
    return false;
}

void FSTRVSpoutModule::FreeSDK()
{
    if (!Handle) return;
    // Code of live instances would go with the library: then it stays loaded.
    if (LiveObjects(Handle) == 0) FPlatformProcess::FreeDllHandle(Handle);
    // Forgotten even when the library stays loaded, so the factories give null from here until the
    // next successful LoadSDK.
    Handle = nullptr;
    Folder.clear();
}

FSTRVSpoutModule* FSTRVSpoutModule::Get()
{
    return FModuleManager::GetModulePtr<FSTRVSpoutModule>("STRVSpout");
}

spoutDX* FSTRVSpoutModule::CreateSpoutDX()
{
    FCreateSpoutDX* Create = Export<FCreateSpoutDX>(LoadedHandle(), "CreateSpoutDX");
    return Create ? Create() : nullptr;
}

spoutDX12* FSTRVSpoutModule::CreateSpoutDX12()
{
    FCreateSpoutDX12* Create = Export<FCreateSpoutDX12>(LoadedHandle(), "CreateSpoutDX12");
    return Create ? Create() : nullptr;
}

int64_t FSTRVSpoutModule::GetSDKLiveObjectCount()
{
    return LiveObjects(LoadedHandle());
}
