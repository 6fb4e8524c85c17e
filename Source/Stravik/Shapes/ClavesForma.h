#pragma once
// Exact keys of what is made from a shape. The 32-bit hashes of
// StravikFormas.h key the caches, but two shapes whose hashes collide must
// never share a cut or a mask: each cache entry keeps its full key and a hit
// compares it. Numbers compare by their bits, so a point that is not a
// number still equals itself and a shape always finds its own entry.
//
//   const FClaveCorte Clave(Forma);      // what the cut of Forma depends on
//   if (Clave.Coincide(OtraForma)) ...   // same size, outline and holes
//   if (MismaForma(A, B)) ...            // same in everything the mask and flips show

#include "Shapes/StravikFormas.h"

#include <cstdint>
#include <vector>

// The size, the outline and the holes' points, in order.
struct FClaveCorte
{
    FClaveCorte() = default;
    explicit FClaveCorte(const FSTRVFormaSlice& Forma);

    bool Coincide(const FSTRVFormaSlice& Forma) const;
    bool operator==(const FClaveCorte& Otra) const;

    int32_t AnchoPx = 0;
    int32_t AltoPx = 0;
    std::vector<FVector2D> Contorno;
    std::vector<std::vector<FVector2D>> Huecos;
};

bool MismaForma(const FSTRVFormaSlice& A, const FSTRVFormaSlice& B);

// The whole shape, which its mask texture depends on.
struct FClaveMascara
{
    FSTRVFormaSlice Forma;

    bool Coincide(const FSTRVFormaSlice& Otra) const { return MismaForma(Forma, Otra); }
    bool operator==(const FClaveMascara& Otra) const { return MismaForma(Forma, Otra.Forma); }
};
