#pragma once
// The CAMERAS panel's "AUTO SWITCH  ·  PRESETS" block: the automatic
// program step by step, START and STOP, and the named presets.
//
//   Columna->AddSlot().AutoHeight()[CrearBloqueProgramaCamaras(World)];
//
// One row per step ("1. FOH · EYES", lit while on air): "−" and "+" move its
// seconds by 1 within [1, 600], "▲" and "▼" its place, "X" removes it;
// every edit goes through UStravikCamaras::DefinirSecuencia (its clamps, the
// save and the rebuild) and an edit that changes nothing is not made.
// "+ ADD CURRENT VIEW" appends the camera and view on air for 8 s (dimmed,
// doing nothing, in the technician view). The name box keeps its text for
// the process and is one of TextosDePanel, so a rebuild and the panel keys
// wait while it is typed into; SAVE stores the setup under the name (a name
// the preset rules refuse writes nothing, keeps the text and says "That
// preset name cannot be used."). A preset's name loads it; its "X" reads
// "SURE?" after one click and deletes on the next; any click that rebuilds
// the panel in between disarms it. Game thread.

#include <memory>

class SWidget;
class UWorld;

std::shared_ptr<SWidget> CrearBloqueProgramaCamaras(UWorld* Mundo);
