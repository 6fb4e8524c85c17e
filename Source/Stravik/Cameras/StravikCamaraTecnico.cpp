/*
 * Finds the technician's camera and sets its field of view, remembering the camera's own value so
 * that it can be restored.
 */
#include "Cameras/StravikCamaraTecnico.h"

#include "Cameras/StravikCamaraRig.h"

#include "Core/CaseBlind.h"
#include "Engine/CameraComponent.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"

namespace
{
    // The technician camera's own field of view, once seen.
    float FovPropio = -1.0f;
}

UCameraComponent* CamaraTecnico(UWorld* World)
{
    const APlayerController* Controlador = World ? World->GetFirstPlayerController() : nullptr;
    const APawn* Tecnico = Controlador ? Controlador->GetPawn() : nullptr;
    if (!IsValid(Tecnico) || !CaseBlind::Contains(Tecnico->GetClass()->GetName(), "Tecnico")) return nullptr;
    return Tecnico->FindComponentByClass<UCameraComponent>();
}

// The own value has to be read before the first write, or the override would be remembered
// instead. With 90 found at first, FovTech 60 sets 60 and a later -1 brings back 90.
void FijarFovTecnico(UWorld* World, float FovTech)
{
    UCameraComponent* Camara = CamaraTecnico(World);
    if (!Camara) return;
    if (!(FovPropio > 0.0f)) FovPropio = Camara->FieldOfView;
    Camara->SetFieldOfView(FovTech > 0.0f ? FovTech : FovPropio);
}

void AplicarFovTecnico(UWorld* World)
{
    if (!World || !World->IsGameWorld()) return;
    if (AStravikCamaraRig* Rig = ObtenerRig(World, true)) FijarFovTecnico(World, Rig->FovTech);
}
