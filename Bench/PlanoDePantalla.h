#pragma once
// The flat mesh of a screen for the benchmarks: the engine's plane as the
// screens show it, 100 cm a side, u = x / 100 + 0.5, v = 0.5 - y / 100,
// facing +Z. Made once, kept for the run.
//
//   UStaticMesh* Plano = PlanoDePantalla();

#include "Engine/StaticMesh.h"
#include "Object/ObjectGlobals.h"

#include <string>
#include <utility>

inline UStaticMesh* PlanoDePantalla()
{
    static UStaticMesh* Mesh = [] {
        auto* Nuevo = NewObject<UStaticMesh>(CreatePackage("/Game/Bench/Plano"), nullptr, "Plano", RF_Standalone);
        FStaticMeshRawData Raw;
        for (const auto& [X, Y] : {std::pair{-50.0, -50.0}, std::pair{50.0, -50.0}, std::pair{50.0, 50.0}, std::pair{-50.0, 50.0}})
        {
            Raw.Positions.emplace_back(FVector(X, Y, 0.0));
            Raw.Normals.emplace_back(0.0f, 0.0f, 1.0f);
            Raw.UV0.emplace_back(X / 100.0 + 0.5, 0.5 - Y / 100.0);
        }
        Raw.Indices = {0, 1, 2, 0, 2, 3};
        std::string Error;
        Nuevo->BuildFromRawData(Raw, Error);
        return Nuevo;
    }();
    return Mesh;
}
