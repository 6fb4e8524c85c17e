/*
 * Pairs a path, which is the lasting identity, with a weak pointer that caches the object found
 * for it. Get answers from the cache or searches memory, while LoadSynchronous may also load. The
 * templates add no data and only cast the results.
 */
#pragma once
// Soft references: an object path ("/Game/Kestrune/UI/M_Boton.M_Boton") that is
// resolved, and loaded through the asset registry, only when asked.

#include "Object/WeakObjectPtr.h"

#include <string>

class UClass;
class UObject;

class FSoftObjectPath
{
public:
    FSoftObjectPath() = default;
    FSoftObjectPath(std::string InPath);
    FSoftObjectPath(const UObject* Object);

    // The normalised path: "/Pkg/Asset" becomes "/Pkg/Asset.Asset".
    const std::string& ToString() const { return Path; }
    bool IsNull() const { return Path.empty(); }
    // Says only that a path is set, not that an object exists there.
    bool IsValid() const { return !Path.empty(); }
    std::string GetLongPackageName() const;
    std::string GetAssetName() const;

    UObject* ResolveObject() const;
    UObject* TryLoad() const;
    void Reset() { Path.clear(); }

    friend bool operator==(const FSoftObjectPath& A, const FSoftObjectPath& B);

private:
    std::string Path;
};

class FSoftObjectPtr
{
public:
    FSoftObjectPtr() = default;
    FSoftObjectPtr(const FSoftObjectPath& InPath) : Path(InPath) {}
    FSoftObjectPtr(const UObject* Object) : Path(Object), Weak(Object) {}

    const FSoftObjectPath& ToSoftObjectPath() const { return Path; }
    UObject* Get() const;
    UObject* LoadSynchronous() const;
    bool IsNull() const { return Path.IsNull(); }
    // Unlike the path's IsValid, this needs the object in memory; it is false for an asset not yet
    // loaded.
    bool IsValid() const { return Get() != nullptr; }
    void Reset() { Path.Reset(); Weak.Reset(); }

    // The cache is left out, so a resolved and an unresolved pointer to one path are equal.
    friend bool operator==(const FSoftObjectPtr& A, const FSoftObjectPtr& B) { return A.Path == B.Path; }

private:
    FSoftObjectPath Path;
    // Mutable because the const getters refresh it.
    mutable FWeakObjectPtr Weak;
};

template <class T>
class TSoftObjectPtr : public FSoftObjectPtr
{
public:
    TSoftObjectPtr() = default;
    TSoftObjectPtr(const FSoftObjectPath& InPath) : FSoftObjectPtr(InPath) {}
    // The cast compiles even where T is only declared, and relies on UObject sitting at the start
    // of T.
    TSoftObjectPtr(const T* Object) : FSoftObjectPtr(reinterpret_cast<const UObject*>(Object)) {}
    // The type is not checked at run time, so the path must name a T.
    T* Get() const { return static_cast<T*>(FSoftObjectPtr::Get()); }
    T* LoadSynchronous() const { return static_cast<T*>(FSoftObjectPtr::LoadSynchronous()); }
};

// A soft reference to a class; same layout as FSoftObjectPtr.
template <class T>
class TSoftClassPtr : public FSoftObjectPtr
{
public:
    TSoftClassPtr() = default;
    TSoftClassPtr(const FSoftObjectPath& InPath) : FSoftObjectPtr(InPath) {}
    UClass* Get() const { return reinterpret_cast<UClass*>(FSoftObjectPtr::Get()); }
    UClass* LoadSynchronous() const { return reinterpret_cast<UClass*>(FSoftObjectPtr::LoadSynchronous()); }
};
