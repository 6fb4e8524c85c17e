/*
 * Turns paths into objects, by lookup alone or by loading, and remembers the result weakly.
 */
#include "Object/SoftObjectPtr.h"

#include "Object/AssetRegistry.h"
#include "Object/ObjectGlobals.h"

FSoftObjectPath::FSoftObjectPath(std::string InPath) : Path(FAssetRegistry::NormalizeObjectPath(InPath))
{
}

FSoftObjectPath::FSoftObjectPath(const UObject* Object) : Path(Object ? Object->GetPathName() : std::string())
{
}

std::string FSoftObjectPath::GetLongPackageName() const
{
    // "/Pkg/Asset.Asset" gives "/Pkg/Asset"; without a dot, find returns npos and the whole path
    // comes back.
    return Path.substr(0, Path.find('.'));
}

std::string FSoftObjectPath::GetAssetName() const
{
    const size_t Dot = Path.find('.');
    return Dot == std::string::npos ? std::string() : Path.substr(Dot + 1);
}

UObject* FSoftObjectPath::ResolveObject() const
{
    return Path.empty() ? nullptr : StaticFindObject(nullptr, nullptr, Path);
}

UObject* FSoftObjectPath::TryLoad() const
{
    return Path.empty() ? nullptr : StaticLoadObject(nullptr, nullptr, Path);
}

bool operator==(const FSoftObjectPath& A, const FSoftObjectPath& B)
{
    // Paths that differ only in letter case are equal.
    return CaseBlind::Equals(A.Path, B.Path);
}

UObject* FSoftObjectPtr::Get() const
{
    if (UObject* Object = Weak.Get()) return Object;
    UObject* Object = Path.ResolveObject();
    // A failed lookup stores null, so the next call searches again and can find an object loaded
    // since.
    Weak = Object;
    return Object;
}

UObject* FSoftObjectPtr::LoadSynchronous() const
{
    // Loads only when the object is not already in memory.
    if (UObject* Object = Get()) return Object;
    UObject* Object = Path.TryLoad();
    Weak = Object;
    return Object;
}
