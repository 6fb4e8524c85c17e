#pragma once
// The curves world subsystem: keeps every screen of the open venue showing
// the mesh its slice's curve asks for: the curved mesh of ConstruirMallaCurva
// (StravikMallaCurva.h) for a curved slice, its own flat mesh for a flat one.
// It finds the screens through the data manager (StravikPantallas.h) and
// rebuilds a screen only when its signature changes: the curve, the slice's
// pixel size, its anchor, the component's world scale and orientation, or
// the slice's cut. A curve that cannot be built leaves the flat mesh (or the
// shapes subsystem's cut of it) with "InvertirCara" 0, and is not tried
// again until its signature changes or UStravikCurva::RefrescarCurvas.
//
//   auto* Curvas = World->GetSubsystem<UStravikCurvasSubsystem>();   // game and PIE worlds only
//   FijarCurvaSlice("LED 1", Curva);                                   // bent at the next tick
//
// A curved screen shows "InvertirCara" 1 on its dynamic slot-0 material; the
// shapes subsystem leaves its mesh in place. Meshes no screen shows any more
// are released at once, so editing a curve for minutes keeps one mesh per
// screen. While no slice has a curve and no screen is curved, a frame costs
// one check. Nothing is reported. Game thread.

#include "Engine/WorldSubsystem.h"
#include "Object/WeakObjectPtr.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class AActor;
class UStaticMesh;
class UStaticMeshComponent;

// What the subsystem knows of one screen.
struct FSTRVEstadoCurvaActor
{
    TWeakObjectPtr<UStaticMeshComponent> Componente;
    // The mesh curves are built from: what the screen shows while flat.
    TWeakObjectPtr<UStaticMesh> MallaPlana;
    // Empty: read again with the sizes.
    std::string NombreSlice;
    int32_t OutW = 0;
    int32_t OutH = 0;
    // 0: the flat mesh is shown; 1: a rebuild is due; else the signature of the last build, failed or not.
    uint32_t Firma = 0;
};

class UStravikCurvasSubsystem : public UTickableWorldSubsystem
{
    DECLARE_CLASS(UStravikCurvasSubsystem, UTickableWorldSubsystem)

public:
    static void BindMembers(TClassBuilder<UStravikCurvasSubsystem>& B);

    void Deinitialize() override;
    bool DoesSupportWorldType(EWorldType::Type WorldType) const override;
    void Tick(float DeltaTime) override;
    TStatId GetStatId() const override;

    // What the subsystem knows of a screen; null when it has no state.
    const FSTRVEstadoCurvaActor* EstadoDe(const AActor* Pantalla) const;

private:
    void AplicarCurvaActor(AActor* Pantalla);
    // Drops the curved meshes no screen shows now, and releases them.
    void SoltarMallasOcultas();

    std::unordered_map<TWeakObjectPtr<AActor>, FSTRVEstadoCurvaActor> EstadosPorActor;
    std::vector<UStaticMesh*> Mallas;
    int32_t UltimaVersion = -1;
    int32_t UltimoRefresco = 0;
    TWeakObjectPtr<AActor> DataManager;
};
