#pragma once
// The asset registry: content assets by object path ("/Game/Kestrune/UI/M_Boton.M_Boton").
// An asset is made by its factory the first time it is loaded, inside its
// package and under its asset name; a path nobody registered loads as null.

#include "Core/Name.h"

#include <functional>
#include <string>
#include <string_view>

class UObject;

class FAssetRegistry
{
public:
    using FFactory = std::function<UObject*(UObject* Package, FName AssetName)>;

    static FAssetRegistry& Get();

    // "/Pkg/Asset" is taken as "/Pkg/Asset.Asset".
    void RegisterAsset(std::string_view ObjectPath, FFactory Factory);
    void UnregisterAsset(std::string_view ObjectPath);
    bool IsRegistered(std::string_view ObjectPath) const;
    // The asset, made on first request; null when unknown or when the factory fails.
    UObject* LoadAsset(std::string_view ObjectPath);

    // "/Pkg/Asset" -> "/Pkg/Asset.Asset"; other paths unchanged.
    static std::string NormalizeObjectPath(std::string_view Path);
};
