#pragma once
// The flag's drawing as a pure function of its size and time: a cloth of six
// stripes waving in the wind and a rotating sun emblem, as coloured triangles
// in the widget's local units.
//
//   const FSTRVDibujoBandera Dibujo = DibujarBandera(Tamano, 54.0f, T, Fase, W);
//   // Dibujo.Tela, Dibujo.Sol: vertices and triangle indices (three per triangle);
//   // Dibujo.bSolDetras: the sun goes under the cloth instead of over it.
//
// T: seconds since the flag was made; Fase: its random phase (0 to 1000);
// W: seconds since the hover animation started, negative when none runs. The
// flag is Ancho wide and 9/14 of that high, centred in Tamano. The hover
// animation moves the sun off the cloth, grows it behind the flag, shrinks it
// and brings it back, in DuracionAnimacionSol seconds.

#include "Math/Color.h"
#include "Math/Vector2D.h"

#include <cstdint>
#include <vector>

inline constexpr double DuracionAnimacionSol = 4.9;

struct FSTRVMallaBandera
{
    std::vector<FVector2D> Posiciones;
    std::vector<FColor> Colores;
    std::vector<uint32_t> Indices;
};

struct FSTRVDibujoBandera
{
    FSTRVMallaBandera Tela;
    FSTRVMallaBandera Sol;
    bool bSolDetras = false;
};

// The stages of the hover animation; Reposo also before and after it.
enum class ESTRVEtapaSol : uint8_t
{
    Reposo,
    Sale,   // leaves the cloth, fading
    Sube,   // grows behind the flag
    Brilla, // shines behind it
    Baja,   // shrinks, fading
    Vuelve, // comes back onto the cloth
};

ESTRVEtapaSol EtapaSol(double W);

// Room for the sun while it grows behind the flag.
FVector2D TamanoDeseadoBandera(float Ancho);

FSTRVDibujoBandera DibujarBandera(FVector2D Tamano, float Ancho, float T, float Fase, double W);
