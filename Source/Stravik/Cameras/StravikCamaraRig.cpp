/*
 * Puts one of the seven placed cameras or the technician's pawn on air and keeps the moving
 * cameras moving. Switches go through CambiarCamara, which branches to MostrarColocada or
 * MostrarTecnico, then re-evaluates ticking and refreshes the camera panel. MostrarColocada stores
 * the room box in the rig, and Tick poses from that box, so a moving camera stays still until a
 * switch has filled it. Tick calls CambiarCamara itself when a program step runs out.
 */
#include "Cameras/StravikCamaraRig.h"

#include "Cameras/StravikConfigCamaras.h"
#include "Cameras/StravikDespeje.h"
#include "Cameras/StravikMovimientoCamara.h"
#include "Cameras/StravikNombresCamara.h"
#include "Cameras/StravikPresetsCamaras.h"
#include "Cameras/StravikRayosX.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikToast.h"

#include "Engine/ActorIterator.h"
#include "Engine/Engine.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"

IMPLEMENT_STRUCT(FSTRVPasoCamara, "/Script/Stravik")
IMPLEMENT_CLASS(AStravikCamaraRig, "/Script/Stravik", CLASS_NotPlaceable)

void FSTRVPasoCamara::BindMembers(TStructBuilder<FSTRVPasoCamara>& B)
{
    B.Property<&FSTRVPasoCamara::Camara>("Camara");
    B.Property<&FSTRVPasoCamara::Variante>("Variante");
    B.Property<&FSTRVPasoCamara::Segundos>("Segundos");
}

AStravikCamaraRig::AStravikCamaraRig()
{
    // Ticking has to be allowed here for SetActorTickEnabled to work later; it starts off because
    // the initial state, camera 0 with no program, needs none.
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bStartWithTickEnabled = false;
    // The view fills the viewport, whatever its shape.
    if (UCameraComponent* Camara = GetCameraComponent()) Camara->SetConstraintAspectRatio(false);
}

// One round lasts 8 + 12 + 6 + 8 + 12 = 46 seconds before Tick wraps to the first step.
std::vector<FSTRVPasoCamara> AStravikCamaraRig::ProgramaPorDefecto()
{
    // FOH EYES, ORBIT MEDIUM, X-RAY SLOW, STAGE AUDIENCE, TRAVEL MEDIUM.
    return {{1, 1, 8.0f}, {6, 1, 12.0f}, {2, 0, 6.0f}, {5, 0, 8.0f}, {7, 1, 12.0f}};
}

// Call this after changing bAutoSwitch or CamaraActual. Without a program, FOH (1) turns ticking
// off, while X-RAY (2) and TRAVEL (7) keep it on.
void AStravikCamaraRig::ActualizarTick()
{
    SetActorTickEnabled(bAutoSwitch || CamaraActual == 2 || CamaraActual >= 6);
}

float AStravikCamaraRig::FaseDe(int32_t Camara) const
{
    if (Camara == 2) return static_cast<float>(AnguloRayosX);
    // ORBIT has two counters: the angle in degrees when orbModo is not 0, the sway phase when it
    // is 0.
    if (Camara == 6) return static_cast<float>(Movimiento.orbModo != 0 ? AnguloOrbita : FaseVaiven);
    return static_cast<float>(FaseTravel);
}

void AStravikCamaraRig::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (bAutoSwitch && !Secuencia.empty())
    {
        TiempoPaso += DeltaSeconds;
        const int32_t Pasos = static_cast<int32_t>(Secuencia.size());
        // PasoActual may point past the end of the program, so it is clamped before indexing: 4
        // with 3 steps becomes 2, and the next step is (2 + 1) % 3 = 0.
        const int32_t Paso = std::clamp(PasoActual, 0, Pasos - 1);
        // A step lasts at least one second even if its stored time is 0 or negative, which keeps
        // the cameras from switching at every frame.
        if (TiempoPaso >= std::max(Secuencia[Paso].Segundos, 1.0f))
        {
            TiempoPaso = 0.0f;
            PasoActual = (Paso + 1) % Pasos;
            CambiarCamara(*this, Secuencia[PasoActual].Camara, Secuencia[PasoActual].Variante);
        }
    }
    // Read after the program part, since the switch above may have changed CamaraActual in this
    // same tick.
    if (!EsCamaraMovil(CamaraActual)) return;
    // X-RAY and ORBIT pass through the same angle parameter but keep separate counters, so turning
    // one does not shift the other.
    AvanzarMovimiento(CamaraActual, VarianteActual, DeltaSeconds, Movimiento, FaseVaiven,
                      CamaraActual == 2 ? AnguloRayosX : AnguloOrbita, FaseTravel);
    if (!CajaRecinto) return;
    const FSTRVTrayectorias Caminos = CalcularTrayectorias(*CajaRecinto, Movimiento);
    FTransform Vista = PoseEnMundo(*CajaRecinto, CalcularPoseCamara(*CajaRecinto, CamaraActual, VarianteActual, FaseDe(CamaraActual),
                                                                    Caminos, Movimiento.orbModo));
    DespejarCamara(GetWorld(), ClaveDespeje(this, CamaraActual), CamaraActual, VarianteActual, *CajaRecinto, Vista, true, DeltaSeconds);
    SetActorTransform(Vista);
}

AStravikCamaraRig* ObtenerRig(const UObject* WorldContextObject, bool bCrear)
{
    UWorld* World = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    if (!World) return nullptr;
    for (TActorIterator<AStravikCamaraRig> It(World); It; ++It) return *It;
    if (!bCrear) return nullptr;
    auto* Rig = World->SpawnActor<AStravikCamaraRig>(AStravikCamaraRig::StaticClass(), FTransform::Identity);
    if (!Rig) return nullptr;
    // Only a freshly spawned rig reads the saved setup; a rig found above keeps its current
    // settings.
    if (const std::optional<std::string> Ultima = LeerUltimaConfig()) LeerConfigCamaras(*Rig, *Ultima);
    return Rig;
}

const AStravikCamaraRig& RigPorDefecto()
{
    return *AStravikCamaraRig::StaticClass()->GetDefaultObject<AStravikCamaraRig>();
}

namespace
{
    void MostrarTecnico(AStravikCamaraRig& Rig, APlayerController& Controlador)
    {
        const int32_t Anterior = Rig.CamaraActual;
        Rig.CamaraActual = 0;
        Rig.bAutoSwitch = false;
        Controlador.ResetIgnoreMoveInput();
        Controlador.ResetIgnoreLookInput();
        // With the interface over the view, looking around needs the right mouse button.
        if (HostPanelesVivo() && !BotonDerechoPulsado()) Controlador.SetIgnoreLookInput(true);
        if (APawn* Tecnico = Controlador.GetPawn()) Controlador.SetViewTarget(Tecnico);
        if (Anterior > 0) MostrarToastEnMundo(Rig.GetWorld(), "TECH VIEW");
    }

    // Camara has to be 1 to 7: it indexes Variantes directly and Fov shifted by one, so camera 7
    // reads Variantes[7] and Fov[6]. A negative Variante selects the stored view.
    void MostrarColocada(AStravikCamaraRig& Rig, APlayerController& Controlador, int32_t Camara, int32_t Variante)
    {
        const int32_t Vista = LimitarVariante(Camara, Variante < 0 ? Rig.Variantes[Camara] : Variante);
        UWorld* World = Rig.GetWorld();
        const FSTRVCajaRecinto Caja = CalcularCajaRecinto(World);
        Rig.CajaRecinto = Caja;
        const FSTRVPose Pose = CalcularPoseCamara(Caja, Camara, Vista, Rig.FaseDe(Camara), CalcularTrayectorias(Caja, Rig.Movimiento),
                                                  Rig.Movimiento.orbModo);
        FTransform Transformacion = PoseEnMundo(Caja, Pose);
        DespejarCamara(World, ClaveDespeje(&Rig, Camara), Camara, Vista, Caja, Transformacion, false, -1.0f);
        Rig.SetActorTransform(Transformacion);
        const float Fov = Rig.Fov[Camara - 1];
        if (UCameraComponent* Componente = Rig.GetCameraComponent()) Componente->SetFieldOfView(Fov > 0.0f ? Fov : Pose.FOV);
        Rig.CamaraActual = Camara;
        Rig.VarianteActual = Vista;
        if (Camara == 2) PedirRayosX(World);
        // Placed cameras cannot be steered.
        Controlador.ResetIgnoreMoveInput();
        // The controller counts ignore requests, so resetting before setting keeps repeated
        // switches from piling up locks.
        Controlador.ResetIgnoreLookInput();
        Controlador.SetIgnoreMoveInput(true);
        Controlador.SetIgnoreLookInput(true);
        if (Controlador.GetViewTarget() != &Rig) Controlador.SetViewTarget(&Rig);
        if (!Rig.bAutoSwitch) MostrarToastEnMundo(World, EtiquetaCamara(Camara, Vista));
    }
}

void CambiarCamara(AStravikCamaraRig& Rig, int32_t Camara, int32_t Variante)
{
    UWorld* World = Rig.GetWorld();
    APlayerController* Controlador = World ? World->GetFirstPlayerController() : nullptr;
    if (!Controlador) return;
    if (EsCamaraColocada(Camara)) MostrarColocada(Rig, *Controlador, Camara, Variante);
    else MostrarTecnico(Rig, *Controlador);
    Rig.ActualizarTick();
    RefrescarPanelCamaras();
}
