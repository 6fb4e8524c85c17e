#pragma once
// The technician's own camera (camera 0) and its field of view.
//
//   if (UCameraComponent* Camara = CamaraTecnico(World)) ...
//   FijarFovTecnico(World, Rig->FovTech);          // -1: back to the camera's own
//
// CamaraTecnico is the first camera component of the first player's pawn
// when the pawn's class name contains "Tecnico" (any case); null otherwise.
// The camera's own field of view is the one it had when this code first
// found it, remembered for the process. AplicarFovTecnico is the start-up
// timer's call: in a game world it finds or makes the rig (which restores
// the last setup) and applies the rig's technician field of view. Nothing
// happens without a world, a rig or a technician camera.

class UCameraComponent;
class UWorld;

UCameraComponent* CamaraTecnico(UWorld* World);
// FovTech above 0 sets it; otherwise the camera's own field of view comes back.
void FijarFovTecnico(UWorld* World, float FovTech);
void AplicarFovTecnico(UWorld* World);
