#include "Language/StravikBanderaDibujo.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    constexpr float Fase = 123.0f;

    void EsperarTriangulosValidos(const FSTRVMallaBandera& Malla)
    {
        EXPECT_EQ(Malla.Posiciones.size(), Malla.Colores.size());
        EXPECT_EQ(Malla.Indices.size() % 3, 0u);
        for (uint32_t Indice : Malla.Indices) EXPECT_LT(Indice, Malla.Posiciones.size());
    }
}

TEST(StravikBanderaDibujo, WantsRoomForTheSunAndCentresTheFlag)
{
    const FVector2D Deseado = TamanoDeseadoBandera(54.0f);
    EXPECT_DOUBLE_EQ(Deseado.X, 113.4);
    EXPECT_DOUBLE_EQ(Deseado.Y, 72.9);

    // The pole edge stays straight whatever the wind: it shows where the flag sits.
    const FSTRVDibujoBandera Dibujo = DibujarBandera(Deseado, 54.0f, 7.5f, Fase, -1.0);
    const std::vector<FVector2D>& P = Dibujo.Tela.Posiciones;
    ASSERT_FALSE(P.empty());
    const double Alto = 54.0 * 0.6428572;
    EXPECT_NEAR(P.front().X, (113.4 - 54.0) / 2.0, 1e-4);
    EXPECT_NEAR(P.front().Y, (72.9 - Alto) / 2.0, 1e-4);
    const FVector2D UltimaFilaAbajo = P[P.size() - 46 + 1];
    EXPECT_NEAR(UltimaFilaAbajo.X, (113.4 - 54.0) / 2.0, 1e-4);
    EXPECT_NEAR(UltimaFilaAbajo.Y - P.front().Y, Alto, 1e-4);
}

TEST(StravikBanderaDibujo, StagesFollowTheTimeSinceTheMouseCame)
{
    const std::pair<double, ESTRVEtapaSol> Casos[] = {
        {-1.0, ESTRVEtapaSol::Reposo},
        {0.0, ESTRVEtapaSol::Sale},
        {0.69, ESTRVEtapaSol::Sale},
        {0.7, ESTRVEtapaSol::Sube},
        {1.59, ESTRVEtapaSol::Sube},
        {1.6, ESTRVEtapaSol::Brilla},
        {3.39, ESTRVEtapaSol::Brilla},
        {3.4, ESTRVEtapaSol::Baja},
        {4.19, ESTRVEtapaSol::Baja},
        {4.2, ESTRVEtapaSol::Vuelve},
        {4.89, ESTRVEtapaSol::Vuelve},
        {4.9, ESTRVEtapaSol::Reposo},
        {600.0, ESTRVEtapaSol::Reposo},
        {std::numeric_limits<double>::quiet_NaN(), ESTRVEtapaSol::Reposo},
    };
    for (const auto& [W, Etapa] : Casos)
    {
        EXPECT_EQ(EtapaSol(W), Etapa) << W;
    }
}

TEST(StravikBanderaDibujo, ClothAndSunTrianglesPerStage)
{
    // Cloth: 6 strips of 23 x 2 vertices, 22 x 6 quads. Sun: 16 straight rays
    // (3 vertices), 16 wavy rays (12 vertices, 10 triangles), two 24-segment
    // discs; the face adds two 10-segment eyes and a two-triangle mouth.
    constexpr size_t SolSinCara = 16 * 3 + 16 * 12 + 2 * 25;
    constexpr size_t IndicesSinCara = 3 * (16 + 16 * 10 + 2 * 24);
    constexpr size_t SolConCara = SolSinCara + 2 * 11 + 4;
    constexpr size_t IndicesConCara = IndicesSinCara + 3 * (2 * 10 + 2);
    struct FCaso
    {
        float Ancho;
        double W;
        size_t Vertices;
        size_t Indices;
        bool bDetras;
    };
    const FCaso Casos[] = {
        {54.0f, -1.0, SolSinCara, IndicesSinCara, false},   // a small sun at rest has no face
        {200.0f, -1.0, SolConCara, IndicesConCara, false},
        {54.0f, 0.3, SolSinCara, IndicesSinCara, false},    // leaving
        {54.0f, 0.699, 0, 0, false},                        // faded out at the end of leaving
        {54.0f, 1.0, SolConCara, IndicesConCara, true},     // rising behind, grown past a face
        {54.0f, 2.5, SolConCara, IndicesConCara, true},
        {54.0f, 4.19, 0, 0, true},                          // faded out at the end of setting
        {54.0f, 4.5, SolSinCara, IndicesSinCara, false},    // back on the cloth
        {54.0f, 5.0, SolSinCara, IndicesSinCara, false},
    };
    for (const FCaso& Caso : Casos)
    {
        const FSTRVDibujoBandera Dibujo = DibujarBandera(TamanoDeseadoBandera(Caso.Ancho), Caso.Ancho, 3.0f, Fase, Caso.W);
        EXPECT_EQ(Dibujo.Tela.Posiciones.size(), 6u * 23 * 2) << Caso.W;
        EXPECT_EQ(Dibujo.Tela.Indices.size(), 22u * 6 * 2 * 3) << Caso.W;
        EXPECT_EQ(Dibujo.Sol.Posiciones.size(), Caso.Vertices) << Caso.Ancho << " at " << Caso.W;
        EXPECT_EQ(Dibujo.Sol.Indices.size(), Caso.Indices) << Caso.Ancho << " at " << Caso.W;
        EXPECT_EQ(Dibujo.bSolDetras, Caso.bDetras) << Caso.W;
        EsperarTriangulosValidos(Dibujo.Tela);
        EsperarTriangulosValidos(Dibujo.Sol);
    }
}

TEST(StravikBanderaDibujo, StripesAreOpaqueAndTheSunCarriesItsAlpha)
{
    // Halfway through rising the sun is half transparent: 127.5 rounds to 128.
    const FSTRVDibujoBandera Dibujo = DibujarBandera(TamanoDeseadoBandera(54.0f), 54.0f, 3.0f, Fase, 0.7 + 0.45);
    ASSERT_FALSE(Dibujo.Sol.Colores.empty());
    for (const FColor& Color : Dibujo.Sol.Colores) EXPECT_EQ(Color.A, 128);

    for (size_t I = 0; I < Dibujo.Tela.Colores.size(); ++I)
    {
        const FColor& Color = Dibujo.Tela.Colores[I];
        const size_t Fila = I / 46;
        EXPECT_EQ(Color.A, 255);
        if (Fila == 2 || Fila == 3) EXPECT_TRUE(Color.R == Color.G && Color.G == Color.B) << I;
        else EXPECT_TRUE(Color.R < Color.G && Color.G < Color.B) << I;
        // Shading stays between 0.72 and 1.12 of the stripe's colour.
        EXPECT_GE(Color.G, Fila == 2 || Fila == 3 ? 183 : 122) << I;
    }
}
