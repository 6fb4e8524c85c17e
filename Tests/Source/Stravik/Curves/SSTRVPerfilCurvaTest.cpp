// The curve profile as the panel draws it: turned so that its chord runs
// along +x (a quarter turn more for a vertical curve), fitted into its box
// with one scale and a margin, and painted as a dark box and a line.

#include "CurvasDePrueba.h"

#include "Curves/SSTRVPerfilCurva.h"
#include "Curves/StravikPlanCurva.h"

#include "SlateTesting/SlateTestHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
    testing::AssertionResult Cerca(const FVector2D& Visto, const FVector2D& Esperado)
    {
        if (std::fabs(Visto.X - Esperado.X) < 1e-3 && std::fabs(Visto.Y - Esperado.Y) < 1e-3) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "(" << Visto.X << ", " << Visto.Y << ") is not (" << Esperado.X << ", " << Esperado.Y << ")";
    }
}

TEST(SSTRVPerfilCurva, TheChordIsTurnedOntoXAndAVerticalCurveAQuarterMore)
{
    // A chord of 10 at 45 degrees ends on +x at its length.
    const std::vector<FVector2D> Girado = PerfilParaDibujar({{0, 0}, {0, 8}, {10, 10}}, false);
    EXPECT_TRUE(Cerca(Girado.front(), {0, 0}));
    EXPECT_TRUE(Cerca(Girado.back(), {std::sqrt(200.0), 0}));
    EXPECT_TRUE(Cerca(Girado[1], {std::sqrt(32.0), std::sqrt(32.0)}));

    // The vertical axis: (x, y) becomes (y, -x) after the turn.
    const std::vector<FVector2D> Vertical = PerfilParaDibujar({{0, 0}, {5, 2}, {10, 0}}, true);
    EXPECT_TRUE(Cerca(Vertical[1], {2, -5}));
    EXPECT_TRUE(Cerca(Vertical[2], {0, -10}));

    // A chord of a unit or less is not turned; one point or none comes back as it is.
    const std::vector<FVector2D> Cerrado = {{0, 0}, {5, 5}, {0, 10}, {0.5, 0.5}};
    EXPECT_EQ(PerfilParaDibujar(Cerrado, false), Cerrado);
    EXPECT_EQ(PerfilParaDibujar({{3, 4}}, true), (std::vector<FVector2D>{{3, 4}}));
    EXPECT_TRUE(PerfilParaDibujar({}, false).empty());
}

TEST(SSTRVPerfilCurva, PointsFitTheBoxWithOneScaleAndAMarginOnTheLimitingAxis)
{
    struct FCaso
    {
        const char* Caso;
        std::vector<FVector2D> Puntos;
        FVector2D Tamano;
        std::vector<FVector2D> Esperados;
    };
    const FCaso Casos[] = {
        // Width limits: scale (120 - 12) / 100.
        {"wide", {{0, 0}, {50, 10}, {100, 0}}, {120, 64}, {{6, 26.6}, {60, 37.4}, {114, 26.6}}},
        // Height limits: scale (64 - 12) / 100; centred across.
        {"tall", {{0, 0}, {10, 100}}, {120, 64}, {{57.4, 6}, {62.6, 58}}},
        // No depth: the span counts as 1 and the line lies across the middle.
        {"straight", {{-20, 3}, {80, 3}}, {120, 64}, {{6, 32}, {114, 32}}},
        {"one point", {{1, 1}}, {120, 64}, {}},
    };
    for (const FCaso& Caso : Casos)
    {
        const std::vector<FVector2D> Mapeados = PuntosEnCaja(Caso.Puntos, Caso.Tamano);
        ASSERT_EQ(Mapeados.size(), Caso.Esperados.size()) << Caso.Caso;
        for (size_t I = 0; I < Mapeados.size(); ++I) EXPECT_TRUE(Cerca(Mapeados[I], Caso.Esperados[I])) << Caso.Caso << " point " << I;
    }

    // A bigger box scales the same curve up with its proportions kept.
    const std::vector<FVector2D> Curva = {{0, 0}, {50, 10}, {100, 0}};
    const std::vector<FVector2D> Grande = PuntosEnCaja(Curva, {240, 128});
    EXPECT_NEAR((Grande[2].X - Grande[0].X) / (Grande[1].Y - Grande[0].Y), 10.0, 1e-4);
}

TEST(SSTRVPerfilCurva, AnInwardCurveBulgesAwayFromTheAudienceInBothViews)
{
    const FSTRVPlanCurva Plan = PlanYPerfilCurva(CurvaCurvada(90.0f), 400.0, 800);
    ASSERT_TRUE(Plan.bValido);
    const auto Medio = [](const std::vector<FVector2D>& P) { return P[P.size() / 2]; };

    // Top view: the ends come down towards the audience below.
    const std::vector<FVector2D> Arriba = PuntosEnCaja(PerfilParaDibujar(Plan.Perfil, false), {120, 64});
    EXPECT_GT(Arriba.front().Y, Medio(Arriba).Y + 10.0);
    EXPECT_NEAR(Arriba.front().Y, Arriba.back().Y, 1e-3);
    EXPECT_LT(Arriba.front().X, Arriba.back().X);

    // Side view: from the bottom up, the middle to the left, the audience on the right.
    const std::vector<FVector2D> Lado = PuntosEnCaja(PerfilParaDibujar(Plan.Perfil, true), {120, 64});
    EXPECT_GT(Lado.front().Y, Lado.back().Y);
    EXPECT_LT(Medio(Lado).X, Lado.front().X - 5.0);
}

TEST(SSTRVPerfilCurva, PaintsTheDarkBoxAndTheLineOnTheNextLayer)
{
    FSlateTestHarness UI({300, 200});
    std::vector<FVector2D> Puntos;
    UI.SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SNew(SSTRVPerfilCurva).Puntos_Lambda([&Puntos] { return Puntos; })]);
    const auto Pintado = [&UI](ESlateDrawElementType Tipo) {
        std::vector<FSlateDrawElement> Elementos;
        std::copy_if(UI.DrawElements().begin(), UI.DrawElements().end(), std::back_inserter(Elementos),
                     [Tipo](const FSlateDrawElement& E) { return E.Type == Tipo && E.Size.X == 120.0 && E.Size.Y == 64.0; });
        return Elementos;
    };

    // One point: only the box.
    Puntos = {{4, 4}};
    UI.Layout();
    ASSERT_EQ(Pintado(ESlateDrawElementType::Box).size(), 1u);
    EXPECT_TRUE(Pintado(ESlateDrawElementType::Box)[0].Tint.Equals(FLinearColor(0.02f, 0.035f, 0.08f, 0.9f), 1e-6f));
    EXPECT_TRUE(Pintado(ESlateDrawElementType::Lines).empty());

    // The getter is read again at the next paint.
    Puntos = {{0, 0}, {50, 10}, {100, 0}};
    UI.Layout();
    const std::vector<FSlateDrawElement> Lineas = Pintado(ESlateDrawElementType::Lines);
    ASSERT_EQ(Lineas.size(), 1u);
    const FSlateDrawElement& Linea = Lineas[0];
    EXPECT_EQ(Linea.Layer, Pintado(ESlateDrawElementType::Box)[0].Layer + 1);
    EXPECT_TRUE(Linea.Tint.Equals(FLinearColor(0.45f, 0.85f, 1.0f, 1.0f), 1e-6f));
    EXPECT_FLOAT_EQ(Linea.Thickness, 2.0f);
    EXPECT_TRUE(Linea.bAntialias);
    ASSERT_EQ(Linea.Points.size(), 3u);
    EXPECT_TRUE(Cerca(Linea.Points[0] - Linea.Position, {6, 26.6}));
}
