#pragma once
// FEscenografiaTest: the booted engine with the scenery reset before and
// after every test, its world subsystem at hand, and model records that
// count as loaded without a file (an empty actor stands for the model's);
// content that goes missing (QuitarContenido); MismoColor compares the
// colours the scenery writes.
//
//   class StravikCielo : public FEscenografiaTest {};
//   TEST_F(StravikCielo, ...) { CargarModelo(); Tick(DefaultFrameStep); EXPECT_TRUE(Mundo().CieloActor.IsValid()); }

#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaMundo.h"

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Math/Color.h"
#include "Object/AssetRegistry.h"
#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

// Each channel, alpha too, within Tolerancia.
inline testing::AssertionResult MismoColor(const FLinearColor& A, const FLinearColor& B, float Tolerancia = 1e-5f)
{
    if (A.Equals(B, Tolerancia)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << A.ToString() << " is not " << B.ToString();
}

class FEscenografiaTest : public FEngineTest
{
protected:
    void SetUp() override
    {
        FEngineTest::SetUp();
        ReiniciarEscenografia();
    }

    void TearDown() override
    {
        ReiniciarEscenografia();
        FEngineTest::TearDown();
    }

    USTRVEscenografiaMundo& Mundo() const { return *GetWorld()->GetSubsystem<USTRVEscenografiaMundo>(); }

    // A new record of that type and state with an actor of its own; the reference lasts until the next record.
    FSTRVModelo& CargarModelo(ESTRVTipoModelo Tipo = ESTRVTipoModelo::Objeto, ESTRVEstadoModelo Estado = ESTRVEstadoModelo::Cargado)
    {
        FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
        Modelo.Archivo = "sala.glb";
        Modelo.Tipo = Tipo;
        Modelo.Estado = Estado;
        Modelo.Actor = GetWorld()->SpawnActor<AActor>();
        return Modelo;
    }

    // The content's asset at that path ("/Game/...", without the object name) no longer loads,
    // not even when an earlier test of this process made it.
    static void QuitarContenido(const char* Ruta)
    {
        FAssetRegistry::Get().UnregisterAsset(Ruta);
        if (UObject* Hecho = StaticFindObject(nullptr, nullptr, FAssetRegistry::NormalizeObjectPath(Ruta)))
        {
            Hecho->ClearFlags(RF_Standalone);
            Hecho->MarkAsGarbage();
            CollectGarbage();
        }
    }
};
