/*
 * Keeps a table from object path to factory and makes an asset when its path is first asked for.
 * The table is shared by the whole process behind one mutex, and paths are normalised before they
 * are used as keys, so short and full forms meet. LoadAsset() looks among existing objects before
 * it runs a factory, and StaticLoadObject() adds a class check on top.
 */
#include "Object/AssetRegistry.h"

#include "Core/Logging.h"
#include "Object/ObjectGlobals.h"

#include <mutex>
#include <unordered_map>

DEFINE_LOG_CATEGORY_STATIC(LogAssets, Log, All);

namespace
{
    struct FAssets
    {
        std::mutex Mutex;
        TCaseBlindHashMap<FAssetRegistry::FFactory> Factories;
    };

    FAssets& Assets()
    {
        // Made on first use and never deleted, so it can be reached from static constructors and
        // destructors alike.
        static FAssets* Instance = new FAssets();
        return *Instance;
    }
}

FAssetRegistry& FAssetRegistry::Get()
{
    static FAssetRegistry Instance;
    return Instance;
}

std::string FAssetRegistry::NormalizeObjectPath(std::string_view Path)
{
    if (Path.empty() || Path.front() != '/' || Path.find('.') != std::string_view::npos) return std::string(Path);
    const size_t Slash = Path.rfind('/');
    return std::string(Path) + "." + std::string(Path.substr(Slash + 1));
}

void FAssetRegistry::RegisterAsset(std::string_view ObjectPath, FFactory Factory)
{
    std::lock_guard Lock(Assets().Mutex);
    // Registering a path again replaces its factory; an asset already made from the old one is not
    // touched.
    Assets().Factories[NormalizeObjectPath(ObjectPath)] = std::move(Factory);
}

void FAssetRegistry::UnregisterAsset(std::string_view ObjectPath)
{
    std::lock_guard Lock(Assets().Mutex);
    Assets().Factories.erase(NormalizeObjectPath(ObjectPath));
}

bool FAssetRegistry::IsRegistered(std::string_view ObjectPath) const
{
    std::lock_guard Lock(Assets().Mutex);
    return Assets().Factories.count(NormalizeObjectPath(ObjectPath)) > 0;
}

UObject* FAssetRegistry::LoadAsset(std::string_view ObjectPath)
{
    const std::string Path = NormalizeObjectPath(ObjectPath);
    if (UObject* Existing = StaticFindObject(nullptr, nullptr, Path)) return Existing;
    // Copied out so that the factory runs without the lock: one that loads another asset would
    // otherwise lock the same non-recursive mutex twice.
    FFactory Factory;
    {
        std::lock_guard Lock(Assets().Mutex);
        auto It = Assets().Factories.find(Path);
        if (It == Assets().Factories.end()) return nullptr;
        Factory = It->second;
    }
    // "/Game/A.B" splits into package "/Game/A" and name "B". A path without a leading slash can
    // be registered without a dot, and stops here.
    const size_t Dot = Path.find('.');
    if (Dot == std::string::npos) return nullptr;
    UObject* Asset = Factory(CreatePackage(Path.substr(0, Dot)), FName(Path.substr(Dot + 1)));
    if (!Asset) UE_LOG(LogAssets, Warning, "The asset %s could not be made", Path.c_str());
    return Asset;
}

UObject* StaticLoadObject(const UClass* Class, const UObject* Outer, std::string_view Path)
{
    UObject* Found = StaticFindObject(Class, Outer, Path);
    if (!Found && !Outer) Found = FAssetRegistry::Get().LoadAsset(Path);
    if (Found && Class && !Found->IsA(Class)) return nullptr;
    return Found;
}
