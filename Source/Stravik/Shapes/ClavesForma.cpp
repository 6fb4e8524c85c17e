/*
 * Compares shapes exactly, so that a cache can tell a true hit from a hash collision. Outlines and
 * holes are compared point by point and in order, through the same bitwise test in both the cut
 * key and the whole-shape comparison.
 */
#include "Shapes/ClavesForma.h"

#include <algorithm>
#include <bit>

namespace
{
    bool MismoPunto(const FVector2D& A, const FVector2D& B)
    {
        // 0.0 and -0.0 count as different here; that can only cost a second build, never return
        // the wrong object.
        return std::bit_cast<uint64_t>(A.X) == std::bit_cast<uint64_t>(B.X) && std::bit_cast<uint64_t>(A.Y) == std::bit_cast<uint64_t>(B.Y);
    }

    bool MismosPuntos(const std::vector<FVector2D>& A, const std::vector<FVector2D>& B)
    {
        // Giving both ends makes lists of different length unequal instead of reading past the
        // shorter.
        return std::equal(A.begin(), A.end(), B.begin(), B.end(), MismoPunto);
    }

    bool MismaMascara(const FSTRVMascaraForma& A, const FSTRVMascaraForma& B)
    {
        return A.bNegroAdentro == B.bNegroAdentro && A.bHueco == B.bHueco && MismosPuntos(A.Puntos, B.Puntos);
    }
}

FClaveCorte::FClaveCorte(const FSTRVFormaSlice& Forma) : AnchoPx(Forma.AnchoPx), AltoPx(Forma.AltoPx), Contorno(Forma.Contorno)
{
    for (const FSTRVMascaraForma& Mascara : Forma.Mascaras)
    {
        if (Mascara.bHueco) Huecos.push_back(Mascara.Puntos);
    }
}

bool FClaveCorte::Coincide(const FSTRVFormaSlice& Forma) const
{
    if (Forma.AnchoPx != AnchoPx || Forma.AltoPx != AltoPx || !MismosPuntos(Forma.Contorno, Contorno)) return false;
    // Counts the holes met so far: masks hole A, no hole, hole B match the stored list A, B. The
    // final comparison rejects a shape with fewer holes.
    size_t Hueco = 0;
    for (const FSTRVMascaraForma& Mascara : Forma.Mascaras)
    {
        if (!Mascara.bHueco) continue;
        if (Hueco == Huecos.size() || !MismosPuntos(Mascara.Puntos, Huecos[Hueco])) return false;
        ++Hueco;
    }
    return Hueco == Huecos.size();
}

bool FClaveCorte::operator==(const FClaveCorte& Otra) const
{
    return AnchoPx == Otra.AnchoPx && AltoPx == Otra.AltoPx && MismosPuntos(Contorno, Otra.Contorno) &&
           std::equal(Huecos.begin(), Huecos.end(), Otra.Huecos.begin(), Otra.Huecos.end(), MismosPuntos);
}

bool MismaForma(const FSTRVFormaSlice& A, const FSTRVFormaSlice& B)
{
    return A.FlipH == B.FlipH && A.FlipV == B.FlipV && A.AnchoPx == B.AnchoPx && A.AltoPx == B.AltoPx &&
           MismosPuntos(A.Contorno, B.Contorno) && std::equal(A.Mascaras.begin(), A.Mascaras.end(), B.Mascaras.begin(), B.Mascaras.end(), MismaMascara);
}
