#pragma once
// The slice shape store: the flips, cut outline and masks of every slice of
// the open venue, by slice name (case ignored), shared by all worlds.
//
// Points are slice coordinates: x from 0 (left) to 1 (right) of the slice's
// output rectangle, y from 0 (top) to 1 (bottom); they may lie outside.
// Every entry has a flip, more than 2 outline points or a mask; setting a
// shape without any removes the entry. `VersionFormas` moves on every
// operation that may change the map, so that viewers know when to rebuild.
// Game thread only; references into the map last until it next changes.

#include "Core/CaseBlind.h"
#include "Math/Vector2D.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct FSTRVMascaraForma
{
    std::vector<FVector2D> Puntos;
    // True: black inside the polygon; false: black outside it.
    bool bNegroAdentro = false;
    // A hole: the screen geometry is cut away inside the polygon.
    bool bHueco = false;

    bool operator==(const FSTRVMascaraForma&) const = default;
};

struct FSTRVFormaSlice
{
    bool FlipH = false;
    bool FlipV = false;
    std::vector<FVector2D> Contorno;
    std::vector<FSTRVMascaraForma> Mascaras;
    // Pixel size of the slice output the points refer to; 0 when not given.
    int32_t AnchoPx = 0;
    int32_t AltoPx = 0;

    bool operator==(const FSTRVFormaSlice&) const = default;
};

using FMapaFormas = TCaseBlindMap<FSTRVFormaSlice>;

FMapaFormas& FormasPorSlice();
int32_t VersionFormas();

// Whether a shape is worth an entry: a flip, more than 2 outline points or a mask.
bool FormaTieneContenido(const FSTRVFormaSlice& Forma);
// Stores a copy of the shape under the name in Mapa (the key takes the new
// spelling), or removes the name's entry when the shape has no content.
void FijarFormaEn(FMapaFormas& Mapa, std::string_view Nombre, FSTRVFormaSlice Forma);

// FijarFormaEn on the store; an empty name changes nothing, not even the version.
void FijarFormaSlice(std::string_view Nombre, const FSTRVFormaSlice& Forma);
void BorrarFormas();
// Replaces the whole store at once.
void ReemplazarFormas(FMapaFormas Formas);
const FSTRVFormaSlice* BuscarFormaSlice(std::string_view Nombre);

// Resolume's flip code: bit 0 horizontal, bit 1 vertical.
void DecodificarFlip(int32_t Bits, bool& H, bool& V);

// An outline of more than 2 points, or a hole of more than 2 points.
bool FormaTieneRecorte(const FSTRVFormaSlice& Forma);
// Everything the material shows; 0 exactly for a shape without content.
uint32_t HashForma(const FSTRVFormaSlice& Forma);
// Everything the geometry cut depends on; 0 exactly when FormaTieneRecorte is false.
uint32_t HashRecorteForma(const FSTRVFormaSlice& Forma);
