#pragma once
// The Spout plug-in's module and enumerations. At start-up the module loads
// the Spout SDK library ("SpoutDX12.dll", our libSpoutDX12.so) from the first
// folder of SDKFolders() that has it and keeps the handle until shut-down;
// the components make SDK instances only through its factory exports, so
// without the library (or a library without them) no instance exists.
//
//   spoutDX12* Sdk = FSTRVSpoutModule::CreateSpoutDX12();   // null without the library
//
// The components live in SpoutSenderComponent.h and SpoutReceiverComponent.h.

#include "Core/ModuleManager.h"
#include "Object/Reflection.h"

#include <cstdint>
#include <string>
#include <vector>

class spoutDX;
class spoutDX12;

inline constexpr const char* PaqueteSTRVSpout = "/Script/STRVSpout";

enum class ESpoutSenderSourceType : uint8_t
{
    RenderTarget = 0,
    GameViewport = 1,
    EditorViewport = 2,
};
DECLARE_ENUM(ESpoutSenderSourceType)

enum class ESpoutWorldBootstrapPolicy : uint8_t
{
    EditorAndGame = 0,
    GameOnly = 1,
    EditorGameAndSinglePreview = 2,
};
DECLARE_ENUM(ESpoutWorldBootstrapPolicy)

class FSTRVSpoutModule : public IModuleInterface
{
public:
    void StartupModule() override;
    void ShutdownModule() override;

    // The plug-in's "Binaries/<platform>" (when the plug-in is known), the
    // project's "Binaries/<platform>", the program's folder.
    static std::vector<std::string> SDKFolders();
    // Keeps the first folder's library, with each folder pushed as the DLL
    // folder while it is tried; false (no handle) when none loads.
    bool LoadSDK(const std::vector<std::string>& Folders);
    void FreeSDK();
    void* GetSDKHandle() const { return Handle; }
    // The folder the library came from ("" without one).
    const std::string& GetSDKFolder() const { return Folder; }

    // The loaded module, null before start-up.
    static FSTRVSpoutModule* Get();
    // Instances through the loaded library's factory; null without it.
    static spoutDX* CreateSpoutDX();
    static spoutDX12* CreateSpoutDX12();
    // SDK instances and Direct3D objects the library holds now (0 without it).
    static int64_t GetSDKLiveObjectCount();

private:
    void* Handle = nullptr;
    std::string Folder;
};
