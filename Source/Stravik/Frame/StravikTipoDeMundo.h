#pragma once
// The world-type filter of the application's world subsystems (shapes,
// curves, scenery): they live only in game and play-in-editor worlds.
//
//   bool DoesSupportWorldType(EWorldType::Type WorldType) const override { return AdmiteTipoDeMundo(WorldType); }
//
// True for EWorldType::Game and EWorldType::PIE, false for every other type.

#include "Engine/EngineTypes.h"

bool AdmiteTipoDeMundo(EWorldType::Type Tipo);
