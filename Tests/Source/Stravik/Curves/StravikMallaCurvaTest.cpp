// The curved screen mesh: the bent surface's axes, signs, anchoring, frames,
// winding and texture coordinates, its cut strips and their bounds, its
// refusals; then the mesh made from a real screen, and extreme inputs.

#include "CurvasDePrueba.h"

#include "Curves/StravikMallaCurva.h"

#include "Curves/StravikPlanCurva.h"
#include "Engine/Actor.h"
#include "Engine/BodySetup.h"
#include "Engine/HitResult.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Math/Matrix.h"
#include "Object/ObjectGlobals.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"
#include "ScreenTesting/ScreenTesting.h"
#include "Shapes/StravikFormas.h"
#include "Shapes/StravikPantallas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
    // The engine's plane, 100 cm a side around the origin: u = x / 100 + 0.5, v = 0.5 - y / 100, its first triangle turning +z.
    FSTRVPantallaCurva Plano(const FVector& Escala = FVector(10, 1, 1))
    {
        FSTRVPantallaCurva P;
        P.Caja = FBox(FVector(-50, -50, 0), FVector(50, 50, 0));
        P.Escala = Escala;
        // Three factors for u, then three for v: x = 50 gives u = 0.5 + 0.5 = 1, and y = -50 gives
        // v = 1, so v grows downwards.
        P.Ajuste = {0.01, 0.0, 0.5, 0.0, -0.01, 0.5, true};
        P.Orientacion = 1;
        return P;
    }

    // Anchor 1 is the middle, and no boxes means the whole surface. A refusal is reported here but
    // an empty surface is still returned, since ASSERT macros cannot be used in a function that
    // returns a value.
    FSTRVSuperficieCurva Superficie(const FSTRVPantallaCurva& P, const FSTRVCurvaSlice& Curva, int32_t Px, int32_t Ancla = 1, const std::vector<FBox2D>& Cajas = {})
    {
        std::optional<FSTRVSuperficieCurva> S = SuperficieCurva(P, Curva, Px, Ancla, Cajas);
        EXPECT_TRUE(S.has_value());
        return S ? std::move(*S) : FSTRVSuperficieCurva();
    }

    // Positions are stored once per vertex, frames and texture coordinates once per vertex
    // instance, so a position is reached through the instance's VertexID. All are in the mesh's
    // own units, before the component's scale.
    FVector Pos(const FMeshDescription& M, size_t I) { return FVector(M.VertexPositions[static_cast<size_t>(M.VertexInstances[I].VertexID)]); }
    FVector Normal(const FMeshDescription& M, size_t I) { return FVector(M.VertexInstances[I].Normal); }
    FVector Tangente(const FMeshDescription& M, size_t I) { return FVector(M.VertexInstances[I].Tangent); }

    FBox CajaDe(const FMeshDescription& M)
    {
        FBox Caja;
        for (const FVector3f& P : M.VertexPositions) Caja += FVector(P);
        return Caja;
    }

    // Unit, perpendicular frames; triangles flat and wound the way their normals face.
    void ComprobarMarcosYGiro(const FMeshDescription& M, const std::string& Caso)
    {
        // An empty mesh would pass both loops below without a single check. A failing ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_FALSE(M.Triangles.empty()) << Caso;
        for (size_t I = 0; I < M.VertexInstances.size(); ++I)
        {
            ASSERT_NEAR(Normal(M, I).Size(), 1.0, 1e-5) << Caso << " vertex " << I;
            ASSERT_NEAR(Tangente(M, I).Size(), 1.0, 1e-5) << Caso << " vertex " << I;
            ASSERT_NEAR(Normal(M, I) | Tangente(M, I), 0.0, 1e-5) << Caso << " vertex " << I;
            ASSERT_EQ(M.VertexInstances[I].BinormalSign, 1.0f) << Caso;
        }
        for (const FMeshTriangle& T : M.Triangles)
        {
            const size_t A = static_cast<size_t>(T.VertexInstanceIDs[0]), B = static_cast<size_t>(T.VertexInstanceIDs[1]), C = static_cast<size_t>(T.VertexInstanceIDs[2]);
            // The cross product of two sides gives the way the triangle is wound. A triangle
            // without area gives the zero vector and fails the comparison.
            const FVector Cara = ((Pos(M, B) - Pos(M, A)) ^ (Pos(M, C) - Pos(M, A))).GetSafeNormal();
            // The first corner must carry the frame of its own cabinet. The tolerance rules out a
            // smoothed normal: averaged over a 5 degree joint it would be 2.5 degrees off, a dot
            // product of 0.99905 instead of 1.
            ASSERT_NEAR(Cara | Normal(M, A), 1.0, 1e-4) << Caso << " triangle of vertex " << A;
        }
    }
}

TEST(StravikMallaCurva, TenCabinetsMakeAStripOnTheirCircle)
{
    const FSTRVSuperficieCurva S = Superficie(Plano(), CurvaCabinets(192, 5), 1920);
    const FMeshDescription& M = S.Malla;
    // 1920 / 192 = 10 cabinets have 11 joints, ends included, with a vertex on each of the two
    // edges: 22. Neighbours share them, and each cabinet is two triangles: 20.
    EXPECT_EQ(M.VertexInstances.size(), 22u);
    EXPECT_EQ(M.Triangles.size(), 20u);
    EXPECT_EQ(M.PolygonGroupSlotNames, std::vector<FName>{FName("Pantalla")});
    EXPECT_EQ(S.Quads, 0);
    EXPECT_EQ(S.ExtensionPositiva, FVector::ZeroVector);

    // Joints (in cm: x scaled by 10) on the circle through them, its centre on the inward side of the anchored middle.
    const double Radio = PlanYPerfilCurva(CurvaCabinets(192, 5), 1000, 1920).Radio;
    // Each cabinet is a 100 cm chord turning 5 degrees, so the radius is 50 / sin(2.5 degrees),
    // about 1146.3 cm. Z is scaled by 1, so only X needs converting to cm.
    for (size_t I = 0; I < M.VertexInstances.size(); ++I)
    {
        const FVector P = Pos(M, I);
        EXPECT_NEAR(FVector2D(P.X * 10.0, P.Z - Radio).Size(), Radio, 1e-3) << I;
        EXPECT_EQ(std::fabs(P.Y), 50.0) << I;
    }
    // Equal cabinets, equal widths of picture: u follows the surface, 0.1 a cabinet, from 1 at +x... to 0 at -x.
    for (size_t J = 0; J < 11; ++J)
    {
        // Joint J owns instances 2J (y -50) and 2J + 1 (y +50); later tests index the whole
        // surface by this layout.
        EXPECT_NEAR(M.VertexInstances[2 * J].UV0.X, 1.0 - 0.1 * J, 1e-9) << J;
        EXPECT_NEAR(M.VertexInstances[2 * J].UV0.Y, 1.0, 1e-9) << "edge y -50";
        EXPECT_NEAR(M.VertexInstances[2 * J + 1].UV0.Y, 0.0, 1e-9) << "edge y +50";
    }
    ComprobarMarcosYGiro(M, "ten cabinets");
}

TEST(StravikMallaCurva, AnArcKeepsItsRadius)
{
    // 100 cm at scale 3.1416: 314.16 cm, 30 degrees: radius 600 cm.
    const FSTRVSuperficieCurva S = Superficie(Plano(FVector(3.1416, 1, 1)), CurvaCurvada(30), 1920);
    // Eleven points with two edges each: the arc is drawn in ten flat steps whose ends lie on the
    // circle, so only the vertices are measured against the radius.
    ASSERT_EQ(S.Malla.VertexInstances.size(), 22u);
    for (size_t I = 0; I < S.Malla.VertexInstances.size(); ++I)
    {
        const FVector P = Pos(S.Malla, I);
        EXPECT_NEAR(FVector2D(P.X * 3.1416, P.Z - 600.0).Size(), 600.0, 0.01) << I;
    }
}

TEST(StravikMallaCurva, EachAnchorKeepsItsPointAndTangentOnBothAxes)
{
    for (const bool bVertical : {false, true})
    {
        for (const int32_t Ancla : {0, 1, 2})
        {
            const std::string Caso = std::string(bVertical ? "vertical" : "horizontal") + ", anchor " + std::to_string(Ancla);
            FSTRVPantallaCurva P = Plano(bVertical ? FVector(1, 10, 1) : FVector(10, 1, 1));
            const FSTRVSuperficieCurva S = Superficie(P, CurvaCabinets(192, 5, bVertical), 1920, Ancla);
            const FMeshDescription& M = S.Malla;
            ASSERT_EQ(M.VertexInstances.size(), 22u) << Caso;
            const int Eje = bVertical ? 1 : 0;
            // Surface length 0 lies towards +x (horizontal) or -y, the bottom (vertical).
            const double Sigma = bVertical ? -1.0 : 1.0;
            // Anchor 0 holds the start of the surface, 2 its end and 1 its middle. On a vertical
            // curve the start is the bottom: anchor 0 gives 50 * -1 = -50.
            const double Donde = Ancla == 0 ? 50.0 * Sigma : (Ancla == 2 ? -50.0 * Sigma : 0.0);
            const size_t Punto = Ancla == 0 ? 0 : (Ancla == 2 ? 10 : 5);
            for (const size_t I : {2 * Punto, 2 * Punto + 1})
            {
                EXPECT_NEAR(Pos(M, I)[Eje], Donde, 1e-4) << Caso;
                EXPECT_NEAR(Pos(M, I).Z, 0.0, 1e-4) << Caso;
            }
            // The flat tangent runs from length 0 on: -sigma on the along axis.
            FVector Llano = FVector::ZeroVector;
            Llano[Eje] = -Sigma;
            // At an end the tangent is that of the outer cabinet: instance 0 for the first, 18
            // (point 9) for the last. Point 5 lies between two cabinets leaning 2.5 degrees to
            // either side of flat, so the tangents kept at points 4 and 5 are averaged.
            const FVector T = Ancla == 1 ? (Tangente(M, 8) + Tangente(M, 10)).GetSafeNormal() : Tangente(M, Ancla == 0 ? 0 : 18);
            EXPECT_TRUE(T.Equals(Llano, 1e-5)) << Caso << ": " << T.ToString();
        }
    }
}

TEST(StravikMallaCurva, FramesAndWindingAgreeForEverySign)
{
    struct FCaso
    {
        const char* Caso;
        bool bVertical;
        bool bAdentro;
        // The signs tell how the mesh's axes lie against the screen's frame. Orientacion is the
        // side the face turns to: 1 for +z, -1 for -z, 0 when the mesh does not tell.
        int32_t SignoX, SignoY, SignoZ, Orientacion;
    };
    const FCaso Casos[] = {
        {"horizontal", false, true, 1, 1, 1, 1},
        {"horizontal, outward", false, false, 1, 1, 1, 1},
        {"horizontal, mirrored along", false, true, -1, 1, 1, 1},
        {"horizontal, facing away", false, true, 1, 1, -1, 1},
        {"horizontal, turned face", false, true, 1, 1, 1, -1},
        {"horizontal, face unknown", false, true, -1, 1, -1, 0},
        {"vertical", true, true, 1, 1, 1, 1},
        {"vertical, upside down, outward", true, false, 1, -1, 1, 1},
        {"vertical, facing away, turned face", true, true, 1, 1, -1, -1},
    };
    for (const FCaso& Caso : Casos)
    {
        // Three unequal scales, so that frames computed in cm and put unconverted on the unscaled
        // mesh would fail the checks.
        FSTRVPantallaCurva P = Plano(FVector(7, 3, 2));
        P.SignoX = Caso.SignoX;
        P.SignoY = Caso.SignoY;
        P.SignoZ = Caso.SignoZ;
        P.Orientacion = Caso.Orientacion;
        // Ten cabinets at 20 degrees put 9 * 20 = 180 degrees between the first and the last, so a
        // wrong sign cannot hide in a nearly flat surface.
        const FSTRVCurvaSlice Curva = CurvaCabinets(192, 20, Caso.bVertical, Caso.bAdentro);
        ComprobarMarcosYGiro(Superficie(P, Curva, 1920).Malla, Caso.Caso);
        ComprobarMarcosYGiro(Superficie(P, Curva, 1920, 1, {FBox2D(FVector2D(0.05, 0.1), FVector2D(0.9, 0.7))}).Malla, std::string(Caso.Caso) + ", cut");

        // Inward bends towards +z when the face does not point away (SignoZ), else towards -z.
        const FSTRVSuperficieCurva S = Superficie(P, Curva, 1920);
        // Instance 0 is an end of the surface, where the bend is deepest while the middle stays at
        // z 0. An outward curve with SignoZ 1 has a negative z there, and the factor -1 makes the
        // product below positive.
        const double Extremo = Pos(S.Malla, 0).Z;
        EXPECT_GT(Extremo * Caso.SignoZ * (Caso.bAdentro ? 1 : -1), 1.0) << Caso.Caso;
    }
}

TEST(StravikMallaCurva, AFaceThatDoesNotTellTurnsAsTheSignsSay)
{
    FSTRVPantallaCurva Desconocida = Plano();
    Desconocida.SignoX = -1;
    Desconocida.Orientacion = 0;
    FSTRVPantallaCurva Dicha = Desconocida;
    // w = -delta sigma = 1.
    Dicha.Orientacion = 1;
    const FSTRVSuperficieCurva A = Superficie(Desconocida, CurvaCabinets(192, 5), 1920), B = Superficie(Dicha, CurvaCabinets(192, 5), 1920);
    for (size_t I = 0; I < A.Malla.VertexInstances.size(); ++I) EXPECT_EQ(Normal(A.Malla, I), Normal(B.Malla, I)) << I;
    Dicha.Orientacion = -1;
    // A known face overrules the signs: the same screen with Orientacion -1 gets the opposite
    // normal.
    EXPECT_EQ(Normal(Superficie(Dicha, CurvaCabinets(192, 5), 1920).Malla, 0), -Normal(A.Malla, 0));
}

TEST(StravikMallaCurva, CutRectanglesBecomeStripsSplitAtTheJointsInsideThem)
{
    const FSTRVPantallaCurva P = Plano();
    const FSTRVSuperficieCurva Entera = Superficie(P, CurvaCabinets(192, 5), 1920);
    // Joints at u 0.1, 0.2 ... 0.9; 0.1 is an edge of the first box, not inside it.
    const std::vector<FBox2D> Cajas = {FBox2D(FVector2D(0.1, 0.0), FVector2D(0.3, 0.6)), FBox2D(FVector2D(0.55, 0.2), FVector2D(0.95, 0.8))};
    const FSTRVSuperficieCurva Corte = Superficie(P, CurvaCabinets(192, 5), 1920, 1, Cajas);
    const FMeshDescription& M = Corte.Malla;
    // The first box has only joint 0.2 inside it and gives 2 strips; the second has 0.6, 0.7, 0.8
    // and 0.9 and gives 5. Strips share no vertices, hence 4 for each.
    EXPECT_EQ(Corte.Quads, 2 + 5);
    EXPECT_EQ(M.VertexInstances.size(), 4u * 7u);
    EXPECT_EQ(M.Triangles.size(), 2u * 7u);
    const double Us[] = {0.1, 0.2, 0.3, 0.55, 0.6, 0.7, 0.8, 0.9, 0.95};
    for (int32_t Q = 0; Q < Corte.Quads; ++Q)
    {
        const size_t C0 = static_cast<size_t>(4 * Q);
        const int32_t Caja = Q < 2 ? 0 : 1;
        // Us holds the edges of both boxes in one row. The span from 0.3 to 0.55 lies between the
        // boxes and is no strip, so the second box skips one index: strip 2 starts at Us[3] = 0.55
        // and strip 6 ends at Us[8] = 0.95.
        const size_t K = static_cast<size_t>(Q < 2 ? Q : Q + 1);
        EXPECT_NEAR(M.VertexInstances[C0].UV0.X, Us[K], 1e-9) << Q;
        EXPECT_NEAR(M.VertexInstances[C0 + 1].UV0.X, Us[K + 1], 1e-9) << Q;
        EXPECT_NEAR(M.VertexInstances[C0].UV0.Y, Cajas[static_cast<size_t>(Caja)].Min.Y, 1e-9) << Q;
        EXPECT_NEAR(M.VertexInstances[C0 + 2].UV0.Y, Cajas[static_cast<size_t>(Caja)].Max.Y, 1e-9) << Q;
    }
    // Corners at joints sit on the whole surface's joints: u 0.2 is joint 8 (u runs from 1 at point 0).
    EXPECT_TRUE(Pos(M, 1).Equals(FVector(Pos(Entera.Malla, 16).X, Pos(M, 1).Y, Pos(Entera.Malla, 16).Z), 1e-4)) << Pos(M, 1).ToString();
    ComprobarMarcosYGiro(M, "cut");

    // Built, the cut keeps the bounds of the whole curved slice.
    UStaticMesh* Cortada = MallaDeSuperficieCurva(nullptr, Corte, nullptr);
    UStaticMesh* Completa = MallaDeSuperficieCurva(nullptr, Entera, nullptr);
    ASSERT_NE(Cortada, nullptr);
    ASSERT_NE(Completa, nullptr);
    // The lowest cut vertex is at v 0.8, or y = (0.5 - 0.8) * 100 = -30, while the whole slice
    // reaches -50. The built bounds must therefore come from more than the vertices.
    EXPECT_TRUE(Cortada->GetBoundingBox().Min.Equals(Completa->GetBoundingBox().Min, 1e-4)) << Cortada->GetBoundingBox().Min.ToString();
    EXPECT_TRUE(Cortada->GetBoundingBox().Max.Equals(Completa->GetBoundingBox().Max, 1e-4)) << Cortada->GetBoundingBox().Max.ToString();
    EXPECT_NEAR(CajaDe(M).Min.Y, -30.0, 1e-4) << "the vertices alone do not reach the bottom edge";
    Cortada->MarkAsGarbage();
    Completa->MarkAsGarbage();

    // A vertical curve splits on v.
    FSTRVPantallaCurva Vertical = Plano(FVector(1, 10, 1));
    const FSTRVSuperficieCurva Alta = Superficie(Vertical, CurvaCabinets(192, 5, true), 1920, 1, {FBox2D(FVector2D(0.2, 0.05), FVector2D(0.4, 0.25))});
    // Joints 0.1 and 0.2 fall inside v 0.05 to 0.25, giving 3 strips. Instance 4 opens the second
    // one, at v 0.1 and the box's lower u, 0.2.
    EXPECT_EQ(Alta.Quads, 3);
    EXPECT_NEAR(Alta.Malla.VertexInstances[4].UV0.Y, 0.1, 1e-9);
    EXPECT_NEAR(Alta.Malla.VertexInstances[4].UV0.X, 0.2, 1e-9);
}

TEST(StravikMallaCurva, WhatIsRefused)
{
    const auto Con = [](auto Cambio) {
        FSTRVPantallaCurva P = Plano();
        Cambio(P);
        return P;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const std::vector<FBox2D> Corte = {FBox2D(FVector2D(0.1, 0.1), FVector2D(0.9, 0.9))};
    struct FCaso
    {
        const char* Caso;
        FSTRVPantallaCurva Pantalla;
        FSTRVCurvaSlice Curva;
        int32_t Px;
        std::vector<FBox2D> Cajas;
    };
    // Each row spoils one input. 1900 px make 9.9 cabinets of 192 px, so the plan fails. The last
    // map has 0.01 * 0.02 - 0.01 * 0.02 = 0 as its determinant, so a cut has no way back from
    // texture to position. That row must stay at index 9, by which it is taken again after the
    // loop.
    const FCaso Casos[] = {
        {"no extent along", Con([](FSTRVPantallaCurva& P) { P.Caja = FBox(FVector(0, -50, 0), FVector(0.0001, 50, 0)); }), CurvaCabinets(192, 5), 1920, {}},
        {"no extent across", Con([](FSTRVPantallaCurva& P) { P.Caja = FBox(FVector(-50, 0, 0), FVector(50, 0.0001, 0)); }), CurvaCabinets(192, 5), 1920, {}},
        {"no box", Con([](FSTRVPantallaCurva& P) { P.Caja = FBox(); }), CurvaCabinets(192, 5), 1920, {}},
        {"scale 0 along", Con([](FSTRVPantallaCurva& P) { P.Escala.X = 0; }), CurvaCabinets(192, 5), 1920, {}},
        {"scale 0 in depth", Con([](FSTRVPantallaCurva& P) { P.Escala.Z = 0; }), CurvaCabinets(192, 5), 1920, {}},
        {"a scale that is not a number", Con([&](FSTRVPantallaCurva& P) { P.Escala.X = NaN; }), CurvaCabinets(192, 5), 1920, {}},
        {"a box that is not a number", Con([&](FSTRVPantallaCurva& P) { P.Caja.Max.Y = NaN; }), CurvaCabinets(192, 5), 1920, {}},
        {"a plan that fails", Plano(), CurvaCabinets(192, 5), 1900, {}},
        {"a flat record", Plano(), FSTRVCurvaSlice(), 1920, {}},
        {"a cut whose map cannot be inverted", Con([](FSTRVPantallaCurva& P) { P.Ajuste = {0.01, 0.01, 0.5, 0.02, 0.02, 0.5, false}; }), CurvaCabinets(192, 5), 1920,
         Corte},
    };
    for (const FCaso& Caso : Casos) EXPECT_FALSE(SuperficieCurva(Caso.Pantalla, Caso.Curva, Caso.Px, 1, Caso.Cajas).has_value()) << Caso.Caso;
    // The same map builds the whole surface: only a cut needs to invert it.
    EXPECT_TRUE(SuperficieCurva(Casos[9].Pantalla, CurvaCabinets(192, 5), 1920, 1, {}).has_value());
}

TEST(StravikMallaCurva, ACutStopsAtFourHundredThousandQuads)
{
    // 512 cabinets and 800 full-width rows: 409,600 quads asked for.
    std::vector<FBox2D> Filas;
    for (int K = 0; K < 800; ++K) Filas.emplace_back(FVector2D(0.0, K / 800.0), FVector2D(1.0, (K + 1) / 800.0));
    const FSTRVSuperficieCurva S = Superficie(Plano(), CurvaCabinets(1, 0.5f), 512, 1, Filas);
    // 400,000 / 512 = 781.25: rows 0 to 780 are complete with 399,872 strips and row 781 gets the
    // other 128, so the last vertex has v = 782 / 800 = 0.9775. Reaching the limit shortens the
    // cut and does not refuse it.
    EXPECT_EQ(S.Quads, MaxQuadsCurva);
    EXPECT_EQ(S.Malla.VertexInstances.size(), 4u * MaxQuadsCurva);
    EXPECT_EQ(S.Malla.Triangles.size(), 2u * MaxQuadsCurva);
    const FVector Ultimo = Pos(S.Malla, S.Malla.VertexInstances.size() - 1);
    EXPECT_FALSE(Ultimo.ContainsNaN());
    EXPECT_NEAR(S.Malla.VertexInstances.back().UV0.Y, 782.0 / 800.0, 1e-9) << "the last quad kept is of row 781";
}

namespace
{
    class StravikMallaCurvaPantalla : public FEngineTest
    {
    protected:
        void TearDown() override
        {
            // Shapes are stored by slice name, not in the screen, so a cut left behind could also
            // shape the screen "A" of the next test.
            BorrarFormas();
            FEngineTest::TearDown();
        }

        // The LOD's positions in the world, through the component.
        static std::vector<FVector> EnElMundo(const UStaticMeshComponent* Componente, const UStaticMesh* Malla)
        {
            std::vector<FVector> Puntos;
            for (const FVector3f& P : Malla->GetLODResources(0)->Positions) Puntos.push_back(Componente->GetComponentTransform().TransformPosition(FVector(P)));
            return Puntos;
        }

        // Loaded when the fixture object is constructed, after its FEngineTest base and before
        // SetUp.
        UStaticMesh* Plana = LoadObject<UStaticMesh>(nullptr, EngineResources::Plane);
    };
}

TEST_F(StravikMallaCurvaPantalla, TheMeshOfARealScreen)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{.Name = "A", .Width = 1920, .Height = 1080, .Location = FVector(0, 800, 200)}});
    ASSERT_EQ(P.size(), 1u);
    UStaticMeshComponent* Componente = ComponenteMallaPantalla(P[0]);
    UObject* Dueno = NewObject<UObject>(GetWorld());
    UStaticMesh* Curva = ConstruirMallaCurva(Dueno, Componente, Plana, CurvaCabinets(192, 5), 1920, 1, "A");
    ASSERT_NE(Curva, nullptr);
    EXPECT_EQ(Curva->GetOuter(), Dueno);
    EXPECT_TRUE(Curva->HasAnyFlags(RF_Transient));
    EXPECT_TRUE(EsMallaTransitoria(Curva));
    ASSERT_EQ(Curva->GetStaticMaterials().size(), 1u);
    EXPECT_EQ(Curva->GetStaticMaterials()[0].MaterialSlotName, FName("Pantalla"));
    EXPECT_EQ(Curva->GetStaticMaterials()[0].ImportedMaterialSlotName, FName("Pantalla"));
    EXPECT_EQ(Curva->GetMaterial(0), Plana->GetMaterial(0));
    EXPECT_TRUE(Curva->bAllowCPUAccess);
    // Collision uses the triangles themselves. A simple box around the bend would be hit away from
    // the surface, and the trace at the end of this test would stop in the wrong place.
    EXPECT_EQ(Curva->GetBodySetup()->CollisionTraceFlag, CTF_UseComplexAsSimple);
    EXPECT_TRUE(Curva->GetBodySetup()->HasCreatedPhysicsMeshes());
    EXPECT_EQ(Curva->GetLODResources(0)->GetNumVertices(), 22);

    // The screen's own frame: its left edge (u 0) on the actor's +X, the ends bent towards the audience at the origin.
    const std::vector<FVector> Mundo = EnElMundo(Componente, Curva);
    // Instances 0 and 1 are the two edges of one end, at equal depth. With the scale of 7.488 read
    // in the last test, a cabinet is 74.88 cm wide and the radius about 858 cm. The end lies 25
    // degrees from the middle, which brings it about 80 cm nearer, well past the 10 cm asked for.
    EXPECT_NEAR(Mundo[0].Y, Mundo[1].Y, 1e-3);
    EXPECT_LT(Mundo[0].Y, 800.0 - 10.0);
    EXPECT_LT(Mundo[21].Y, 800.0 - 10.0);
    EXPECT_NEAR(Mundo[10].Y, 800.0, 1e-3) << "the anchored middle stays";
    EXPECT_GT(Mundo[0].X, Mundo[20].X);

    // A trace from the audience hits the bent surface where it now stands.
    Componente->SetStaticMesh(Curva);
    FHitResult Golpe;
    // Instances 0 and 3 are opposite corners of the first cabinet, so their mean lies in the
    // middle of its flat face, away from the edges.
    const FVector Extremo = (Mundo[0] + Mundo[3]) / 2.0;
    ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(Golpe, FVector(Extremo.X, 0, Extremo.Z), FVector(Extremo.X, 2000, Extremo.Z), ECC_Visibility));
    EXPECT_EQ(Golpe.GetActor(), P[0]);
    EXPECT_LT(Golpe.Location.Y, 800.0 - 10.0);
}

TEST_F(StravikMallaCurvaPantalla, InwardBendsTowardsTheOriginWhicheverWayTheScreenFaces)
{
    struct FCaso
    {
        const char* Caso;
        // The yaw turns the face round but must not change the side the ends go to: inward is
        // measured against the origin, not against the face.
        double Guinada;
        bool bAdentro;
        bool bHaciaElOrigen;
    };
    const FCaso Casos[] = {
        {"inward, face away from the origin", 0.0, true, true},
        {"outward, face away from the origin", 0.0, false, false},
        {"inward, face towards the origin", 180.0, true, true},
        {"outward, face towards the origin", 180.0, false, false},
    };
    for (const FCaso& Caso : Casos)
    {
        const std::vector<AActor*> P =
            SpawnScreens(GetWorld(), {{.Name = "A", .Width = 1920, .Height = 1080, .Location = FVector(0, 800, 200), .Rotation = FRotator(0, Caso.Guinada, 0)}});
        UStaticMeshComponent* Componente = ComponenteMallaPantalla(P[0]);
        UStaticMesh* Curva = ConstruirMallaCurva(nullptr, Componente, Plana, CurvaCabinets(192, 5, false, Caso.bAdentro), 1920, 1, "A");
        ASSERT_NE(Curva, nullptr) << Caso.Caso;
        const std::vector<FVector> Mundo = EnElMundo(Componente, Curva);
        // Two truth values are compared, so an outward curve is required not to come nearer. Both
        // ends are checked, as a tilted surface could pass with one.
        EXPECT_EQ(Mundo.front().Y < 800.0 - 10.0, Caso.bHaciaElOrigen) << Caso.Caso << ": " << Mundo.front().ToString();
        EXPECT_EQ(Mundo.back().Y < 800.0 - 10.0, Caso.bHaciaElOrigen) << Caso.Caso << ": " << Mundo.back().ToString();
        Curva->MarkAsGarbage();
    }
}

TEST_F(StravikMallaCurvaPantalla, AStoredCutIsBuiltBentWithTheWholeSlicesBounds)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{.Name = "A", .Width = 1920, .Height = 1080, .Location = FVector(0, 800, 200)}});
    UStaticMeshComponent* Componente = ComponenteMallaPantalla(P[0]);
    // Built before the shape is stored, so it is the whole surface. In the other order both meshes
    // would be cut and equal bounds would prove nothing.
    UStaticMesh* Entera = ConstruirMallaCurva(nullptr, Componente, Plana, CurvaCabinets(192, 5), 1920, 1, "A");
    FSTRVFormaSlice Forma;
    Forma.AnchoPx = 1920;
    Forma.AltoPx = 1080;
    Forma.Mascaras.push_back({{{0.4, 0.4}, {0.6, 0.4}, {0.6, 0.6}, {0.4, 0.6}}, true, true});
    // Stored under "a" and built for "A": the shape is found ignoring case.
    FijarFormaSlice("a", Forma);
    UStaticMesh* Cortada = ConstruirMallaCurva(nullptr, Componente, Plana, CurvaCabinets(192, 5), 1920, 1, "A");
    ASSERT_NE(Entera, nullptr);
    ASSERT_NE(Cortada, nullptr);
    // More vertices than the 22 of a whole surface show that the mask was applied; without this
    // the equal bounds would be trivial.
    EXPECT_GT(Cortada->GetLODResources(0)->GetNumVertices(), 22);
    EXPECT_TRUE(Cortada->GetBoundingBox().Min.Equals(Entera->GetBoundingBox().Min, 1e-3));
    EXPECT_TRUE(Cortada->GetBoundingBox().Max.Equals(Entera->GetBoundingBox().Max, 1e-3));
    EXPECT_EQ(MallaOriginalDeRecorte(Cortada), Cortada) << "a curved mesh is no cut of the flat one";
}

TEST_F(StravikMallaCurvaPantalla, ExtremeInputsNeitherCrashNorLeaveANaN)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{.Name = "A", .Width = 1920, .Height = 1080, .Location = FVector(0, 800, 200)}});
    UStaticMeshComponent* Componente = ComponenteMallaPantalla(P[0]);
    constexpr int32_t Maximo = std::numeric_limits<int32_t>::max();
    FSTRVCurvaSlice OchoTramos;
    OchoTramos.Modo = ESTRVModoCurva::Tramos;
    // The kinds go round Cabinets, Curvado, Recto, and the directions alternate. With pieces of
    // 100,000 px a segment of 1,000,000 px is 10 whole cabinets, so the largest values the clamp
    // allows still fit together.
    for (int K = 0; K < 8; ++K) OchoTramos.Tramos.push_back({1'000'000, static_cast<ESTRVTipoTramo>((K + 1) % 3), 45.0f, 360.0f, K % 2 == 0});
    OchoTramos.PiezaPx = 100'000;
    // 45 degrees at each joint closes a turn every 8 cabinets, so 512 of them wind round 64 times.
    FSTRVCurvaSlice Espiral = CurvaCabinets(1, 45);
    struct FCaso
    {
        const char* Caso;
        FSTRVCurvaSlice Curva;
        int32_t Px;
        FVector Escala;
        // Whether a mesh is expected. INT32_MAX cabinets of 1 px are refused, while an arc over as
        // many pixels is built, having no cabinets to count.
        bool bMalla;
    };
    // With the huge scale the bend is about 1.9e31 cm deep, and dividing by 1e-30 gives some 1e61
    // mesh units, far past a float's 3.4e38. The tiny depth scale gives about 1.9e10, which fits,
    // so that mesh is built.
    const FCaso Casos[] = {
        {"8 segments of 1,000,000 px", OchoTramos, Maximo, FVector(19.2, 10.8, 1), true},
        {"512 cabinets at 45 degrees", Espiral, 512, FVector(19.2, 10.8, 1), true},
        {"a full turn", CurvaCurvada(360), 1920, FVector(19.2, 10.8, 1), true},
        {"no pixels", CurvaCabinets(192, 5), 0, FVector(19.2, 10.8, 1), false},
        {"negative pixels", CurvaCabinets(192, 5), -1, FVector(19.2, 10.8, 1), false},
        {"the most pixels", CurvaCabinets(1, 5), Maximo, FVector(19.2, 10.8, 1), false},
        {"an arc of the most pixels", CurvaCurvada(90), Maximo, FVector(19.2, 10.8, 1), true},
        {"scale 0", CurvaCurvada(90), 1920, FVector(0, 0, 0), false},
        {"a huge scale", CurvaCurvada(90), 1920, FVector(1e30, 1e30, 1e-30), false},
        {"a tiny depth scale", CurvaCurvada(90), 1920, FVector(1e6, 10.8, 0.001), true},
    };
    for (const FCaso& Caso : Casos)
    {
        Componente->SetRelativeScale3D(Caso.Escala);
        UStaticMesh* Curva = ConstruirMallaCurva(nullptr, Componente, Plana, Caso.Curva, Caso.Px, 1, "A");
        EXPECT_EQ(Curva != nullptr, Caso.bMalla) << Caso.Caso;
        if (!Curva) continue;
        const FStaticMeshLODResources* LOD = Curva->GetLODResources(0);
        for (size_t I = 0; I < LOD->Positions.size(); ++I)
        {
            ASSERT_FALSE(LOD->Positions[I].ContainsNaN()) << Caso.Caso;
            ASSERT_FALSE(LOD->Normals[I].ContainsNaN()) << Caso.Caso;
            ASSERT_FALSE(LOD->Tangents[I].ContainsNaN()) << Caso.Caso;
            ASSERT_TRUE(std::isfinite(LOD->UV0[I].X) && std::isfinite(LOD->UV0[I].Y)) << Caso.Caso;
        }
        Curva->MarkAsGarbage();
    }
}

TEST_F(StravikMallaCurvaPantalla, TheScreenIsReadFromItsFlatMeshAndComponent)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{.Name = "A", .Width = 1920, .Height = 1080, .Location = FVector(100, 800, 200)}});
    UStaticMeshComponent* Componente = ComponenteMallaPantalla(P[0]);
    const FSTRVPantallaCurva Leida = PantallaDeCurva(Componente, Plana);
    EXPECT_EQ(Leida.Orientacion, 1);
    EXPECT_TRUE(Leida.Ajuste.bValido);
    EXPECT_NEAR(Leida.Ajuste.AU, 0.01, 1e-9);
    EXPECT_NEAR(Leida.Ajuste.BV, -0.01, 1e-9);
    // The plane's +X runs to the actor's -X; its face points away from the audience at the origin.
    EXPECT_EQ(Leida.SignoX, -1);
    EXPECT_EQ(Leida.SignoY, 1);
    EXPECT_EQ(Leida.SignoZ, -1);
    // On the 100 cm plane this is 748.8 by 421.2 cm, or 0.39 cm per pixel for 1920 by 1080.
    EXPECT_TRUE(Leida.Escala.Equals(FVector(7.488, 4.212, 1.0), 1e-3)) << Leida.Escala.ToString();
    EXPECT_TRUE(Leida.Caja.Min.Equals(FVector(-50, -50, 0), 1e-6));

    // A mesh without texture coordinates whose first triangle has no area: the default map, a face that does not tell.
    auto* SinDatos = NewObject<UStaticMesh>(CreatePackage("/Game/Pruebas/SinDatos"));
    FStaticMeshRawData Raw;
    // Corners 0, 1 and 2 all lie on y = -50, so the first triangle has no area and faces no side.
    // The second one, with corner 3, gives the mesh a real extent on both axes.
    Raw.Positions = {FVector3f(-50, -50, 0), FVector3f(50, -50, 0), FVector3f(0, -50, 0), FVector3f(50, 50, 0)};
    Raw.Indices = {0, 1, 2, 0, 1, 3};
    std::string Error;
    ASSERT_TRUE(SinDatos->BuildFromRawData(Raw, Error)) << Error;
    const FSTRVPantallaCurva Pobre = PantallaDeCurva(Componente, SinDatos);
    EXPECT_EQ(Pobre.Orientacion, 0);
    EXPECT_FALSE(Pobre.Ajuste.bValido);
    EXPECT_EQ(Pobre.Ajuste.AU, 0.01);
    EXPECT_EQ(Pobre.Ajuste.CV, 0.5);
    // No shape is stored for this slice, so the map needs no inverse and the whole surface can
    // still be built.
    EXPECT_NE(ConstruirMallaCurva(nullptr, Componente, SinDatos, CurvaCabinets(192, 5), 1920, 1, "A"), nullptr);

    // The signs follow the screen's turns: upside down (roll 180) its local +Y points down and +X the other way.
    P[0]->SetActorRotation(FRotator(0, 0, 180));
    EXPECT_EQ(SignoEjeY(P[0], Componente), 1) << "seen from the actor's root, which turned with it";
    // This turns the component alone, so the change shows against the actor: local +X now runs
    // along the actor's +X, and local +Y along its -Z.
    Componente->SetRelativeRotation(FRotationMatrix::MakeFromXY(FVector(1, 0, 0), FVector(0, 0, -1)).Rotator());
    EXPECT_EQ(SignoEjeX(P[0], Componente), 1);
    EXPECT_EQ(SignoEjeY(P[0], Componente), -1);
}
