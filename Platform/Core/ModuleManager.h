#pragma once
// Modules: the units of native code that the engine starts and stops.
//
//   class FMyModule : public IModuleInterface { void StartupModule() override; ... };
//   IMPLEMENT_MODULE(FMyModule, MyModule);
//   IMPLEMENT_PRIMARY_GAME_MODULE(FGameModule, Game, "GameName");   // also names the project
//
// The macros register a creator with FModuleManager::Get() during static
// initialisation. The engine calls StartupAll(), which creates and starts,
// in registration order, every registered module not yet loaded; a module
// may load the modules it needs from its StartupModule. ShutdownAll() calls
// every module's PreUnloadCallback, then shuts them down and destroys them
// in the reverse order in which their start-up finished, so a module stops
// before the modules it loaded. Module names ignore case.
// Game thread only (registration: static initialisation).

#include "Core/App.h"
#include "Core/Logging.h"
#include "Core/Name.h"

#include <functional>
#include <memory>
#include <vector>

class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;
    virtual void StartupModule() {}
    virtual void PreUnloadCallback() {}
    virtual void PostLoadCallback() {}
    virtual void ShutdownModule() {}
    virtual bool SupportsDynamicReloading() { return true; }
    virtual bool SupportsAutomaticShutdown() { return true; }
    virtual bool IsGameModule() const { return false; }
};

class FModuleManager
{
public:
    using FCreator = std::function<std::unique_ptr<IModuleInterface>()>;

    // The engine's manager; tests may make their own.
    static FModuleManager& Get();
    FModuleManager() = default;
    ~FModuleManager();
    FModuleManager(const FModuleManager&) = delete;
    FModuleManager& operator=(const FModuleManager&) = delete;

    // A second registration of a name is ignored.
    void RegisterStaticModule(const FName& Name, FCreator Creator);

    // Creates and starts the module if needed; null when no module has that name.
    IModuleInterface* LoadModule(const FName& Name);
    IModuleInterface* GetModule(const FName& Name) const;
    bool IsModuleLoaded(const FName& Name) const { return GetModule(Name) != nullptr; }
    // Names of the loaded modules, in the order they started.
    std::vector<FName> GetLoadedModuleNames() const;

    void StartupAll();
    void ShutdownAll();

    // The engine manager's module as T; LoadModuleChecked stops the program when it is unknown.
    template <class T>
    static T* GetModulePtr(const FName& Name)
    {
        return static_cast<T*>(Get().GetModule(Name));
    }
    template <class T>
    static T& LoadModuleChecked(const FName& Name)
    {
        IModuleInterface* Module = Get().LoadModule(Name);
        if (!Module) UE_LOG(LogCore, Fatal, "Module '%s' could not be loaded", Name.ToString().c_str());
        return static_cast<T&>(*Module);
    }

private:
    struct FRegistered
    {
        FName Name;
        FCreator Creator;
    };
    struct FLoaded
    {
        FName Name;
        std::unique_ptr<IModuleInterface> Module;
    };

    std::vector<FRegistered> Registered;
    std::vector<FLoaded> Loaded;
};

template <class ModuleClass>
struct FStaticallyLinkedModuleRegistrant
{
    explicit FStaticallyLinkedModuleRegistrant(const char* Name)
    {
        FModuleManager::Get().RegisterStaticModule(Name, [] { return std::make_unique<ModuleClass>(); });
    }
};

struct FPrimaryGameNameRegistrant
{
    explicit FPrimaryGameNameRegistrant(const char* GameName) { FApp::SetProjectName(GameName); }
};

#define IMPLEMENT_MODULE(ModuleClass, ModuleName) \
    static FStaticallyLinkedModuleRegistrant<ModuleClass> ModuleRegistrant##ModuleName(#ModuleName)

#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleClass, ModuleName, GameName) \
    static FPrimaryGameNameRegistrant PrimaryGameNameRegistrant##ModuleName(GameName); \
    IMPLEMENT_MODULE(ModuleClass, ModuleName)
