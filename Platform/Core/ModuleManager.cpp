#include "Core/ModuleManager.h"

#include <algorithm>

FModuleManager& FModuleManager::Get()
{
    static FModuleManager Manager;
    return Manager;
}

FModuleManager::~FModuleManager()
{
    // Modules the engine did not shut down still go in reverse order.
    while (!Loaded.empty()) Loaded.pop_back();
}

void FModuleManager::RegisterStaticModule(const FName& Name, FCreator Creator)
{
    const bool bTaken = std::any_of(Registered.begin(), Registered.end(),
                                    [&](const FRegistered& Entry) { return Entry.Name == Name; });
    if (bTaken || Name.IsNone() || !Creator)
    {
        UE_LOG(LogCore, Warning, "Module '%s' not registered: the name is empty or taken", Name.ToString().c_str());
        return;
    }
    Registered.push_back({Name, std::move(Creator)});
}

IModuleInterface* FModuleManager::LoadModule(const FName& Name)
{
    if (IModuleInterface* Module = GetModule(Name)) return Module;
    const auto Found = std::find_if(Registered.begin(), Registered.end(),
                                    [&](const FRegistered& Entry) { return Entry.Name == Name; });
    if (Found == Registered.end())
    {
        UE_LOG(LogCore, Warning, "No module named '%s'", Name.ToString().c_str());
        return nullptr;
    }
    std::unique_ptr<IModuleInterface> Created = Found->Creator();
    if (!Created) return nullptr;
    IModuleInterface* Module = Created.get();
    // Listed while it starts, so that loading it again finds it; then moved
    // behind the modules it loaded meanwhile, so that it stops before them.
    Loaded.push_back({Name, std::move(Created)});
    Module->StartupModule();
    const auto Entry = std::find_if(Loaded.begin(), Loaded.end(),
                                    [Module](const FLoaded& Candidate) { return Candidate.Module.get() == Module; });
    std::rotate(Entry, std::next(Entry), Loaded.end());
    Module->PostLoadCallback();
    return Module;
}

IModuleInterface* FModuleManager::GetModule(const FName& Name) const
{
    for (const FLoaded& Entry : Loaded)
    {
        if (Entry.Name == Name) return Entry.Module.get();
    }
    return nullptr;
}

std::vector<FName> FModuleManager::GetLoadedModuleNames() const
{
    std::vector<FName> Names;
    for (const FLoaded& Entry : Loaded) Names.push_back(Entry.Name);
    return Names;
}

void FModuleManager::StartupAll()
{
    // By index: a module's start-up may load others.
    for (size_t Index = 0; Index < Registered.size(); ++Index)
    {
        const FName Name = Registered[Index].Name;
        LoadModule(Name);
    }
}

void FModuleManager::ShutdownAll()
{
    for (auto It = Loaded.rbegin(); It != Loaded.rend(); ++It) It->Module->PreUnloadCallback();
    while (!Loaded.empty())
    {
        IModuleInterface* Module = Loaded.back().Module.get();
        Module->ShutdownModule();
        // Found again: its shut-down may have loaded another module.
        const auto Entry = std::find_if(Loaded.rbegin(), Loaded.rend(),
                                        [Module](const FLoaded& Candidate) { return Candidate.Module.get() == Module; });
        Loaded.erase(std::next(Entry).base());
    }
}
