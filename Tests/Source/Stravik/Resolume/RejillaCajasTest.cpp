/*
 * Compares the grid's candidate search with a plain overlap check over every box, on layouts drawn
 * from fixed seeds. A box that touches the query zone must be listed exactly once; one that does
 * not may be listed, but not twice. A second test covers huge coordinates and a grid without
 * boxes.
 */
#include "Resolume/RejillaCajas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace
{
    // A small deterministic generator, so every run sees the same layouts.
    struct FAzar
    {
        uint64_t Estado;
        double Siguiente(double Min, double Max)
        {
            // Unsigned 64-bit arithmetic wraps, so a seed gives the same sequence on every
            // platform.
            Estado = Estado * 6364136223846793005ull + 1442695040888963407ull;
            // The top 53 bits over 2^53 give a fraction from 0 up to but not including 1.
            return Min + (Max - Min) * static_cast<double>(Estado >> 11) / 9007199254740992.0;
        }
    };

    bool Tocan(const FCajaPlana& A, const FCajaPlana& B)
    {
        // The comparisons include equality, so boxes that share just an edge or a corner touch,
        // and a box of zero size can touch too.
        return A.MaxX >= B.MinX && A.MinX <= B.MaxX && A.MaxY >= B.MinY && A.MinY <= B.MaxY;
    }
}

TEST(RejillaCajas, EveryTouchingBoxIsACandidateOnce)
{
    for (const uint64_t Semilla : {1ull, 2ull, 3ull})
    {
        FAzar Azar{Semilla};
        std::vector<FCajaPlana> Cajas;
        for (int I = 0; I < 300; ++I)
        {
            const double X = Azar.Siguiente(-1000, 3000), Y = Azar.Siguiente(-500, 2000);
            // Mostly small boxes, some points, some that span the whole layout.
            const double Lado = I % 37 == 0 ? 5000.0 : (I % 11 == 0 ? 0.0 : Azar.Siguiente(1, 200));
            Cajas.push_back({X, Y, X + Lado, Y + Lado * 0.5});
        }
        FRejillaCajas Rejilla(Cajas);
        for (int Q = 0; Q < 200; ++Q)
        {
            const double X = Azar.Siguiente(-1500, 3500), Y = Azar.Siguiente(-800, 2500), Lado = Azar.Siguiente(0, 400);
            const FCajaPlana Zona{X, Y, X + Lado, Y + Lado};
            // If the stale 99 survived the query, box 99 would count twice whenever it touches the
            // zone.
            std::vector<size_t> Candidatas{99};
            Rejilla.Candidatas(Zona, Candidatas);
            // A multiset keeps the repeats that a set would hide.
            const std::multiset<size_t> Vistas(Candidatas.begin(), Candidatas.end());
            for (size_t K = 0; K < Cajas.size(); ++K)
            {
                if (Tocan(Cajas[K], Zona)) EXPECT_EQ(Vistas.count(K), 1u) << "seed " << Semilla << " query " << Q << " box " << K;
                else EXPECT_LE(Vistas.count(K), 1u);
            }
        }
    }
}

TEST(RejillaCajas, ExtremeCoordinatesFallBackToOneCell)
{
    // The first box is 2e308 wide, which overflows a double to infinity.
    const std::vector<FCajaPlana> Cajas = {{-1e308, 0, 1e308, 1}, {0, 0, 1, 1}, {5, 5, 5, 5}};
    FRejillaCajas Rejilla(Cajas);
    std::vector<size_t> Candidatas;
    Rejilla.Candidatas({0.5, 0.5, 0.6, 0.6}, Candidatas);
    const std::set<size_t> Vistas(Candidatas.begin(), Candidatas.end());
    EXPECT_TRUE(Vistas.contains(0));
    EXPECT_TRUE(Vistas.contains(1));

    FRejillaCajas Vacia({});
    Candidatas = {7};
    Vacia.Candidatas({0, 0, 1, 1}, Candidatas);
    EXPECT_TRUE(Candidatas.empty());
}
