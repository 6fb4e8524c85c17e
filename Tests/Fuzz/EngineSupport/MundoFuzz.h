#pragma once
// The engine booted headless once, on the fuzz root, with the stand-in
// content and its map, for the targets that read into actors (joints
// between screens, the camera rig). The engine is never ticked by the
// targets and lives until the process ends.
//
//   UWorld* World = MundoFuzz();
//   AActor* Pieza = World->SpawnActor<AActor>();

class UWorld;

// The game world; the process stops with a message when the engine cannot boot.
UWorld* MundoFuzz();
