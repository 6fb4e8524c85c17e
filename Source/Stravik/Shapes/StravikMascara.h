#pragma once
// The mask texture of a slice's shape and the names of the screen material's
// shape parameters. A screen's dynamic material shows the flips ("FlipH",
// "FlipV" at 1 or 0), the mask ("Mascara": where the surface exists and
// where it is black) and whether its mesh was made at run time
// ("InvertirCara" at 1 or 0).
//
//   UTexture2D* Mascara = TexturaMascara(Subsistema, Forma);       // cached in the subsystem
//   if (Mascara) Material->SetTextureParameterValue(ParametroMascara, Mascara);
//
// The mask has one texel per cell of the shape's grid (StravikRejilla.h),
// row 0 at the slice's top, in blue-green-red-alpha bytes: red 255 where the
// surface exists (inside the outline and no hole), green 255 where it shows
// its picture (it exists and no black mask covers it), blue 0, alpha 255. It
// is transient, one mip, sRGB, never streamed, nearest-texel and clamped,
// named "STRV_Mascara_%08x" after HashForma. TexturaMascara gives null (and
// caches nothing) when the texture cannot be made; TexturaBlanca null when
// the engine's white texture cannot be loaded. Game thread.

#include "Core/Name.h"

#include <cstdint>
#include <vector>

class UStravikFormasSubsystem;
class UTexture2D;
struct FSTRVFormaSlice;

inline const FName ParametroFlipH("FlipH");
inline const FName ParametroFlipV("FlipV");
inline const FName ParametroMascara("Mascara");
inline const FName ParametroInvertirCara("InvertirCara");

// The texels of the shape's mask on a C x R grid, rows top first, 4 bytes each.
std::vector<uint8_t> TexelesMascara(const FSTRVFormaSlice& Forma, int32_t Columnas, int32_t Filas);
// The shape's mask, made once per distinct shape and subsystem.
UTexture2D* TexturaMascara(UStravikFormasSubsystem* Subsistema, const FSTRVFormaSlice& Forma);
// The engine's white texture, loaded again when it has gone.
UTexture2D* TexturaBlanca();
