#pragma once
// The sky around the loaded scenery models and its day/night cycle: the
// keyframe table of the day (ClavesCielo), the sky and the sun or moon at an
// hour, and the per-frame update of the scenery world subsystem that spawns,
// shows and drives the sky sphere and its directional light.
//
//   const FSTRVClaveCielo Cielo = MuestrearCielo(AjustesEscenografia().HoraActual);
//   bool bDia = false;
//   const FVector HaciaElSol = DireccionSol(13.0f, bDia);     // (0, 0.4695, 0.8829), day
//   ActualizarCielo(Mundo, DeltaTime);                         // once a frame
//
// Hours wrap into [0, 24): -1 is 23, 24 is 0, and a hour that is not finite
// reads as 0. ActualizarCielo first runs PLAY (the event from HoraInicio to
// HoraFin in 10 s, through midnight when the end is earlier), then spawns
// the sphere and the sun when they are missing (both hidden until a model
// is loaded; a missing sphere mesh, sky material or a spawn that fails ends
// the frame and is tried again next frame, warned of once), shows them while
// HayModeloCargado, keeps the sphere over the camera, lowers the two Lumen
// factors to 4 and 8 while the hour moves and for 1.5 s after (at the code
// priority; a refused set leaves bLumenAcelerado as it was), and writes the
// sky colours and the light only when the hour moved 0.001 h or the sun's
// strength changed. Game thread only.

#include "Math/Color.h"
#include "Math/Vector.h"

#include <array>

class USTRVEscenografiaMundo;

struct FSTRVClaveCielo
{
    float Hora = 0.0f;
    FLinearColor Cenit;
    FLinearColor Horizonte;
    // The sun's colour by day, the moon's by night.
    FLinearColor ColorSol;
    // The light's intensity by day, per unit of FuerzaSol.
    float IntensidadSol = 0.0f;
    // The ambient light's factor.
    float Ambiente = 0.0f;
};

// The day's keyframes in rising hour order; the last repeats the first at 24.
const std::array<FSTRVClaveCielo, 11>& ClavesCielo();

// The hour in [0, 24); 0 for one that is not finite.
float EnvolverHora(float Hora);
// The keyframes around the hour mixed by a smoothstep; Hora is the wrapped hour.
FSTRVClaveCielo MuestrearCielo(float Hora);
// Unit vector towards the sun from 6:00 to 20:00 (bDia), else towards the moon.
FVector DireccionSol(float Hora, bool& bDia);
// The sun's or moon's light: the keyframe's by day; at night a faint moon
// that fades in during the hour after 20:00 and out during the hour before 6:00.
float IntensidadLuzCielo(float Hora, float FuerzaSol);

// Some model record is loaded with its actor alive.
bool HayModeloCargado();

void ActualizarCielo(USTRVEscenografiaMundo& Mundo, float DeltaSeconds);

// The two global-illumination factors the sky lowers while the hour moves.
inline constexpr const char* VariableLuzDirecta = "r.LumenScene.DirectLighting.UpdateFactor";
inline constexpr const char* VariableRadiosidad = "r.LumenScene.Radiosity.UpdateFactor";
