#pragma once
// The shapes world subsystem: brings the shapes of FormasPorSlice onto the
// screens of the open venue. Every frame in which shapes exist or are still
// shown, it visits the data manager's screens (StravikPantallas.h), gives each
// screen's slot-0 dynamic material the flips and the mask of its slice
// (StravikMascara.h), and shows a flat screen's cut mesh (StravikRecorte.h)
// when the slice's outline or holes remove part of it, or its source mesh
// again when they no longer do. A mesh made at run time (a curved screen)
// stays, and only gets the parameters.
//
//   auto* Formas = World->GetSubsystem<UStravikFormasSubsystem>();   // game and PIE worlds only
//   FijarFormaSlice("LED 1", Forma);                                  // applied at the next tick
//
// Slice names, shapes and parameters are read again only after VersionFormas
// moves or a screen's material instance changes; then the mask textures and
// cut meshes no screen uses are released. A screen without a mesh component
// or a dynamic slot-0 material is left alone. Nothing is reported. Game thread.

#include "Engine/WorldSubsystem.h"
#include "Object/WeakObjectPtr.h"
#include "Shapes/CacheFormas.h"
#include "Shapes/ClavesForma.h"
#include "Shapes/StravikRecorte.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

class AActor;
class UMaterialInstanceDynamic;
class UStaticMesh;
class UTexture2D;

// What was applied to one screen.
struct FSTRVEstadoFormaActor
{
    // The screen's slot-0 material when the parameters were last applied.
    TWeakObjectPtr<UMaterialInstanceDynamic> Material;
    // The screen's slice name; empty: to be read again.
    std::string NombreSlice;
    // HashForma of the shape applied to the material; 0: none.
    uint32_t HashAplicado = 0;
    // The shape applied, so that a shape whose hash collides with it is applied too.
    FSTRVFormaSlice FormaAplicada;
    // The component shows a cut mesh instead of its source mesh.
    bool bRecorteMostrado = false;
};

class UStravikFormasSubsystem : public UTickableWorldSubsystem
{
    DECLARE_CLASS(UStravikFormasSubsystem, UTickableWorldSubsystem)

public:
    static void BindMembers(TClassBuilder<UStravikFormasSubsystem>& B);

    void Deinitialize() override;
    bool DoesSupportWorldType(EWorldType::Type WorldType) const override;
    void Tick(float DeltaTime) override;
    TStatId GetStatId() const override;

    // The caches that TexturaMascara and MallaRecortada fill.
    TCacheFormas<UTexture2D, FClaveMascara>& CacheTexturas() { return Texturas; }
    TCacheFormas<UStaticMesh, FClaveMallaRecortada>& CacheRecortes() { return Recortes; }
    // What was applied to a screen; null when it has no state.
    const FSTRVEstadoFormaActor* EstadoDe(const AActor* Pantalla) const;

private:
    void AplicarFormaActor(AActor* Pantalla);
    void AplicarRecorteActor(AActor* Pantalla, FSTRVEstadoFormaActor& Estado);
    void Purgar();
    void Vaciar();

    std::unordered_map<TWeakObjectPtr<AActor>, FSTRVEstadoFormaActor> EstadosFormaPorActor;
    std::map<uint32_t, UTexture2D*> TexturasPorForma;
    std::map<uint32_t, UStaticMesh*> MallasRecortadas;
    int32_t UltimaVersionFormas = -1;
    TWeakObjectPtr<AActor> DataManager;

    TCacheFormas<UTexture2D, FClaveMascara> Texturas{TexturasPorForma};
    TCacheFormas<UStaticMesh, FClaveMallaRecortada> Recortes{MallasRecortadas};
};
