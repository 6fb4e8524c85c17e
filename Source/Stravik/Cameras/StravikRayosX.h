#pragma once
// The X-ray look of the room: six thin panels on the inner faces of the
// room's floor, ceiling and walls, drawn with the 3D editor's materials (the
// floor with a grid whose step follows the editor's snap), and ghost copies
// of the hidden screens. One actor per game world carries it.
//
//   PedirRayosX(World);                 // every frame while wanted: on from the next frame
//   FijarRayosXEnPantalla(true);        // the CAMERAS panel's X-RAY toggle: the main view too
//
// The look is on while requests are less than a second old and follows
// changes of the room, the screens and the editor within half a second. The
// actor renews its own request while camera 2 is on air or the X-ray-on-
// screen choice is set; only then does the player's own view show it, the
// room's meshes hidden in its place. Otherwise it stays in the player's
// hidden actors, for the views that do not use the player's lists (the
// outputs). A missing data manager, room mesh property or material leaves
// the panels where they were; a missing editor widget means grid and ghosts
// on with a 0.5 m step. Game thread.

#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"

#include <vector>

class UMaterialInstanceDynamic;
class UMaterialInterface;
class UPrimitiveComponent;
class UUserWidget;
class UWorld;

class AStravikRayosX : public AActor
{
    DECLARE_CLASS(AStravikRayosX, AActor)

public:
    AStravikRayosX();
    static void BindMembers(TClassBuilder<AStravikRayosX>& B);
    void Tick(float DeltaSeconds) override;
    void EndPlay(EEndPlayReason::Type EndPlayReason) override;

    // Keeps the look on for one more second.
    void Pedir();
    bool EstaActivo() const { return bActivo; }
    const std::vector<UStaticMeshComponent*>& GetCaja() const { return Caja; }
    const std::vector<UStaticMeshComponent*>& GetFantasmas() const { return Fantasmas; }
    UMaterialInstanceDynamic* GetGrilla() const { return Grilla; }
    // The room's own meshes the look stands in for (what a view in the look hides).
    const std::vector<TWeakObjectPtr<UStaticMeshComponent>>& GetMallasRecinto() const { return MallasRecinto; }

private:
    void AplicarRayosX();
    // True shows the look in the player's view in place of the room's meshes.
    void OcultarParaJugador(bool bOcultar);
    UStaticMeshComponent* CrearPanelCaja();
    bool RecogerMallasRecinto(AActor& Manager);
    void ColocarPaneles(AActor& Manager, bool bGrilla, double Paso);
    void ColocarFantasmas(AActor& Manager, bool bFantasmas);
    void LeerAjustesEditor(bool& bGrilla, bool& bFantasmas, double& Paso);

    std::vector<UStaticMeshComponent*> Caja;
    std::vector<UStaticMeshComponent*> Fantasmas;
    UMaterialInstanceDynamic* Grilla = nullptr;
    UMaterialInterface* MatCaja = nullptr;
    UMaterialInterface* MatGrilla = nullptr;
    UMaterialInterface* MatFantasma = nullptr;

    std::vector<TWeakObjectPtr<UStaticMeshComponent>> MallasRecinto;
    TWeakObjectPtr<AActor> DataManager;
    TWeakObjectPtr<UUserWidget> WidgetEditor;
    double UltimaBusquedaWidget = -100.0;
    double UltimoPedido = -100.0;
    double UltimaAplicacion = -100.0;
    bool bActivo = false;
    bool bOcultaParaJugador = false;
    bool bPendiente = true;
    std::vector<TWeakObjectPtr<UPrimitiveComponent>> ComponentesOcultos;
};

// The world's X-ray actor, found or spawned; null without a game world.
AStravikRayosX* ObtenerRayosX(UWorld* World);
void PedirRayosX(UWorld* World);

// The X-ray-on-screen choice of the CAMERAS panel (kept in the camera setup).
bool RayosXEnPantalla();
void FijarRayosXEnPantalla(bool bActivo);
