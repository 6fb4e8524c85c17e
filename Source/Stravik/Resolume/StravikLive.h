#pragma once
// LIVE: the open venue follows the Advanced Output preset that Resolume
// Arena or Avenue has open, merging and applying it (without the difference
// dialog) every time Resolume saves it.
//
//   AlternarLive();                 // the LIVE button: on (update or new venue, then watch) or off
//   TickLive();                     // the watch, every 0.5 s on the core ticker
//
// The open preset comes from Resolume's preferences (Documents / product /
// "Preferences" / "AdvancedOutput.xml", attribute presetFile): a plain file
// name inside the product's "Presets/Advanced Output"; the later-written
// preferences win, Arena on a tie. Without one LIVE takes the venue's own
// XML, then the picker. The watch reads one time stamp per tick and merges
// a new stamp once two ticks in a row saw it; three failed merges of one
// stamp give one toast and the stamp is given up. A save that shares no
// slice with the venue is never applied silently: it asks, once for that
// stamp. LIVE goes off by the button, or at the tick after the main menu is
// gone. Every change raises AlCambiarEstadoXML. Game thread only.

#include "Core/DateTime.h"
#include "Core/Ticker.h"

#include <cstdint>
#include <string>

struct FEstadoLive
{
    bool bLiveActivo = false;
    std::string ArchivoLive;
    // The stamp last merged (or given up), and the one the previous tick saw.
    FDateTime SelloAplicado;
    FDateTime SelloVisto;
    int32_t FallosLive = 0;
    FTSTicker::FDelegateHandle Ticker;
};

const FEstadoLive& EstadoLive();
bool LiveActivo();

void AlternarLive();
// Merges and applies the preset (asking first when it shares no slice with a
// venue it would empty, unless bSinPreguntar), then watches it.
void IniciarLiveConActualizacion(const std::string& Preset, bool bSinPreguntar);
void ActivarLive(const std::string& Ruta);
// Removes itself (false) once LIVE is off.
bool TickLive();
// The preset Resolume has open; empty when none is found.
std::string PresetAbiertoEnResolume();
// An applied merge of the watched file (or of any, while none is watched)
// counts as seen at the stamp it read.
void AnotarAplicadoLive(const std::string& Ruta, FDateTime Sello);
