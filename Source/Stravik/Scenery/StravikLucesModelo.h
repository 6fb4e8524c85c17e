#pragma once
// The lights of a loaded model: its glowing (emissive) dynamic materials,
// each recorded with the emissive values the model came with, so that the
// user's brightness and light colour scale and tint those values later.
//
//   CrearLucesModelo(Modelo);          // at the end of the model's build
//   for (const FSTRVLuzModelo& Luz : Modelo.Luces) ...
//
// A material is recorded once however many slots use it, with every scalar
// and vector parameter whose name holds "emissive" (any case), and only
// when one of its emissive colours is not black. An actor that is gone
// leaves no lights. Game thread only.

#include "Core/Name.h"
#include "Math/Color.h"
#include "Object/WeakObjectPtr.h"

#include <utility>
#include <vector>

class UMaterialInstanceDynamic;
struct FSTRVModelo;

struct FSTRVLuzModelo
{
    TWeakObjectPtr<UMaterialInstanceDynamic> Material;
    // The parameter and the value it had when recorded.
    std::vector<std::pair<FName, float>> Escalares;
    std::vector<std::pair<FName, FLinearColor>> Vectores;
};

void CrearLucesModelo(FSTRVModelo& Modelo);
