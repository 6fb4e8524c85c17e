#pragma once
// The scenery's lights as the user sets them: the ambient light (a sky light
// lit from the content's cube map, strength LuzAmbiente, colour and
// strength following the sky's hour while bCieloActivo) and the glowing
// surfaces of the loaded models (their recorded emissive values scaled by
// BrilloLuces and tinted by ColorLuces; see StravikLucesModelo.h).
//
//   ActualizarLuzAmbiente(Mundo);                 // once a frame
//   AplicarLucesModelo(Modelo);                   // each frame for a loaded model
//   if (HayLucesModelo()) ...                     // the light panel's model controls
//
// The ambient light exists only while a model is loaded and LuzAmbiente is
// above 0; it is spawned then and destroyed when either stops. A failed
// spawn is tried again the next frame that needs it; a missing cube map
// leaves it with the engine's default source. Both write only on a change
// (the ambient light beyond 0.00005 in strength or 0.0005 in colour, a
// model's lights when brightness or colour moved). A model's lights at
// brightness 1 in white are the model as it loaded. Game thread only.

class USTRVEscenografiaMundo;
struct FSTRVModelo;

inline constexpr const char* RutaCuboAmbiente = "/Game/Kestrune/Escenografia/T_STRV_CieloAmbiente.T_STRV_CieloAmbiente";

void ActualizarLuzAmbiente(USTRVEscenografiaMundo& Mundo);
void AplicarLucesModelo(FSTRVModelo& Modelo);
// Some model record holds a light entry.
bool HayLucesModelo();
