/*
 * Builds the triangle meshes of a waving cloth and a sun from size, time, phase and animation
 * time, keeping no state between calls. DibujarBandera centres the flag's rectangle, sets up one
 * wave for the moment and gives it to both the cloth and the sun, so the emblem moves with the
 * fabric under it. EtapaSol names the stage for a time W, and SolDeEtapa turns the stage into
 * position, radius, rotation, opacity and side. The stage borders appear in both functions and
 * have to change together.
 */
#include "Language/StravikBanderaDibujo.h"

#include "Math/MathUtility.h"

#include <cmath>

namespace
{
    constexpr float DosPi = static_cast<float>(UE_TWO_PI);
    constexpr int Columnas = 22;
    constexpr int Filas = 6;
    constexpr double AltoPorAncho = 0.6428572;

    constexpr FColor Celeste(117, 170, 219);
    constexpr FColor Blanco(255, 255, 255);
    constexpr FColor Dorado(246, 180, 14);
    constexpr FColor Marron(133, 52, 10);

    // Rounds, then limits to a colour byte: white lit by 1.12 gives 285.6, rounded to 286 and
    // stored as 255 instead of wrapping round.
    uint8_t Byte(double Valor)
    {
        return static_cast<uint8_t>(FMath::Clamp(FMath::RoundToInt(Valor), 0, 255));
    }

    FColor ConAlfa(FColor Color, float Alfa)
    {
        Color.A = Byte(Alfa * 255.0);
        return Color;
    }

    // Smoothstep: eases from 0 to 1 with no speed at either end; 0.25 gives 0.15625 and 0.5 gives
    // 0.5.
    double Suave(double X)
    {
        X = FMath::Clamp(X, 0.0, 1.0);
        return X * X * (3.0 - 2.0 * X);
    }

    // The wind over the cloth at one moment; u runs from the pole (0) to the
    // free end (1), v from the top (0) to the bottom (1).
    struct FOndaBandera
    {
        FOndaBandera(float T, float Fase) : Tiempo(T)
        {
            // The added offsets read the noise at different places, so strength, wave counts and
            // gusts vary independently of one another. Negative noise counts as no gust, so the
            // wind speeds never fall below 1.7 and 2.4.
            const float Rafaga = FMath::Max(0.0f, FMath::PerlinNoise1D(0.12f * T + Fase + 17.0f));
            Amp = 0.8f + 0.35f * FMath::PerlinNoise1D(0.07f * T + Fase + 3.0f);
            K1 = 1.1f + 0.2f * FMath::PerlinNoise1D(0.05f * T + Fase + 31.0f);
            W1 = 1.7f + 0.425f * Rafaga;
            K2 = 2.2f + 0.3f * FMath::PerlinNoise1D(0.06f * T + Fase + 47.0f);
            W2 = 2.4f + 0.6f * Rafaga;
            K3 = 3.4f + 0.4f * FMath::PerlinNoise1D(0.08f * T + Fase + 59.0f);
        }

        float operator()(float U, float V) const
        {
            const float B = 0.9f * V;
            // The weights add up to 1, so the result stays within plus or minus Amp. Subtracting
            // the time term makes the waves travel from the pole to the free end; B shifts them
            // with height, which slants the crests.
            return Amp * (0.55f * std::sin(DosPi * K1 * U - W1 * Tiempo + B) + 0.3f * std::sin(DosPi * K2 * U - W2 * Tiempo + 1.7f + 1.3f * B) +
                          0.15f * std::sin(DosPi * K3 * U - W3 * Tiempo + 4.1f - B));
        }

        float Tiempo;
        float Amp, K1, W1, K2, W2, K3;
        float W3 = 3.2f;
    };

    struct FMarco
    {
        double X0, Y0, Ancho, Alto;
    };

    void AgregarTriangulo(FSTRVMallaBandera& Malla, uint32_t A, uint32_t B, uint32_t C)
    {
        Malla.Indices.insert(Malla.Indices.end(), {A, B, C});
    }

    uint32_t AgregarVertice(FSTRVMallaBandera& Malla, FVector2D Posicion, FColor Color)
    {
        Malla.Posiciones.push_back(Posicion);
        Malla.Colores.push_back(Color);
        return static_cast<uint32_t>(Malla.Posiciones.size() - 1);
    }

    // Each row is a strip of its own, so the colour changes sharply between stripes.
    FSTRVMallaBandera Tela(const FMarco& M, const FOndaBandera& Onda)
    {
        FSTRVMallaBandera Malla;
        for (int Fila = 0; Fila < Filas; ++Fila)
        {
            const FColor Color = (Fila == 2 || Fila == 3) ? Blanco : Celeste;
            const uint32_t Base = static_cast<uint32_t>(Malla.Posiciones.size());
            for (int J = 0; J <= Columnas; ++J)
            {
                // Top vertex first, then bottom, so column J holds indices Base + 2J and Base + 2J
                // + 1; the triangles below count on this.
                for (int Borde = 0; Borde < 2; ++Borde)
                {
                    const float U = static_cast<float>(J) / Columnas;
                    const float V = static_cast<float>(Fila + Borde) / Filas;
                    const float A = Onda(U, V);
                    const float S = 0.4f + 0.6f * U;
                    // S * U is 0 at the pole and 1 at the free end, so the pole edge stays fixed.
                    // The cosine term can only pull the cloth towards the pole, as a folded cloth
                    // gets shorter.
                    const double X = M.X0 + U * M.Ancho - (1.0f - std::cos(A)) * S * U * M.Ancho * 0.04;
                    const double Y = M.Y0 + V * M.Alto + A * S * U * M.Alto * 0.13;
                    // Shading follows the slope of the wave between two nearby points, clamped to
                    // the cloth at its ends. A difference of 0.1 at U = 0.5, where S is 0.7, gives
                    // a light of 1.112.
                    const float Pendiente = Onda(FMath::Min(U + 0.02f, 1.0f), V) - Onda(FMath::Max(U - 0.02f, 0.0f), V);
                    const double Luz = FMath::Clamp(Pendiente * 1.6f * S + 1.0f, 0.72f, 1.12f);
                    AgregarVertice(Malla, {X, Y}, FColor(Byte(Color.R * Luz), Byte(Color.G * Luz), Byte(Color.B * Luz)));
                }
            }
            for (uint32_t J = 0; J < Columnas; ++J)
            {
                const uint32_t Arriba = Base + 2 * J, Abajo = Arriba + 1;
                const uint32_t ArribaSig = Arriba + 2, AbajoSig = Abajo + 2;
                AgregarTriangulo(Malla, Arriba, ArribaSig, AbajoSig);
                AgregarTriangulo(Malla, Arriba, AbajoSig, Abajo);
            }
        }
        return Malla;
    }

    void DibujarDisco(FSTRVMallaBandera& Malla, FVector2D Centro, double Radio, int Segmentos, FColor Color)
    {
        const uint32_t Medio = AgregarVertice(Malla, Centro, Color);
        for (int K = 0; K < Segmentos; ++K)
        {
            const double Angulo = UE_TWO_PI * K / Segmentos;
            AgregarVertice(Malla, Centro + FVector2D(std::cos(Angulo), std::sin(Angulo)) * Radio, Color);
        }
        for (int K = 0; K < Segmentos; ++K)
        {
            AgregarTriangulo(Malla, Medio, Medio + 1 + K, Medio + 1 + (K + 1) % Segmentos);
        }
    }

    struct FSol
    {
        FVector2D Centro;
        double Radio = 0.0;
        double Giro = 0.0;
        float Alfa = 1.0f;
        bool bDetras = false;
    };

    // Later triangles cover earlier ones, so the order is rays, dark disc, smaller gold disc that
    // leaves a rim, then the face.
    void DibujarSol(FSTRVMallaBandera& Malla, const FSol& Sol)
    {
        if (Sol.Alfa <= 0.01f || Sol.Radio <= 0.2) return;
        const FColor Oro = ConAlfa(Dorado, Sol.Alfa);
        const FColor Borde = ConAlfa(Marron, Sol.Alfa);
        const FVector2D P = Sol.Centro;
        const double C = Sol.Radio;
        for (int I = 0; I < 32; ++I)
        {
            const double Theta = Sol.Giro + I * UE_TWO_PI / 32.0;
            const FVector2D D(std::cos(Theta), std::sin(Theta));
            const FVector2D N(-D.Y, D.X);
            if (I % 2 == 0)
            {
                const uint32_t Punta = AgregarVertice(Malla, P + D * (2.05 * C), Oro);
                AgregarVertice(Malla, P + D * (0.95 * C) + N * (0.13 * C), Oro);
                AgregarVertice(Malla, P + D * (0.95 * C) - N * (0.13 * C), Oro);
                AgregarTriangulo(Malla, Punta, Punta + 1, Punta + 2);
                continue;
            }
            // A wavy ray: a strip of quads along six points, tapering to the last.
            const uint32_t Base = static_cast<uint32_t>(Malla.Posiciones.size());
            for (int K = 0; K < 6; ++K)
            {
                const double S = K * 0.2;
                const FVector2D Eje = P + D * ((0.95 + 0.8 * S) * C) + N * (std::sin(UE_TWO_PI * S) * 0.12 * C);
                const double MedioAncho = (1.0 - S) * 0.09 * C;
                AgregarVertice(Malla, Eje + N * MedioAncho, Oro);
                AgregarVertice(Malla, Eje - N * MedioAncho, Oro);
            }
            for (uint32_t K = 0; K < 5; ++K)
            {
                const uint32_t A = Base + 2 * K;
                AgregarTriangulo(Malla, A, A + 2, A + 3);
                AgregarTriangulo(Malla, A, A + 3, A + 1);
            }
        }
        DibujarDisco(Malla, P, C, 24, Borde);
        DibujarDisco(Malla, P, 0.86 * C, 24, Oro);
        // Too small a disc gets no face: at width 54 the sun on the cloth has a radius of about
        // 3.8, while behind the flag it grows to about 21.5 and shows one.
        if (C > 6.0)
        {
            DibujarDisco(Malla, P + FVector2D(-0.3 * C, -0.15 * C), 0.09 * C, 10, Borde);
            DibujarDisco(Malla, P + FVector2D(0.3 * C, -0.15 * C), 0.09 * C, 10, Borde);
            const uint32_t Boca = AgregarVertice(Malla, P + FVector2D(-0.25 * C, 0.33 * C), Borde);
            AgregarVertice(Malla, P + FVector2D(0.25 * C, 0.33 * C), Borde);
            AgregarVertice(Malla, P + FVector2D(0.2 * C, 0.4 * C), Borde);
            AgregarVertice(Malla, P + FVector2D(-0.2 * C, 0.4 * C), Borde);
            AgregarTriangulo(Malla, Boca, Boca + 1, Boca + 2);
            AgregarTriangulo(Malla, Boca, Boca + 2, Boca + 3);
        }
    }

    FSol SolDeEtapa(const FMarco& M, const FOndaBandera& Onda, float T, double W)
    {
        // The sun follows the cloth's middle: at U = 0.5 Tela's S * U is 0.35, so its factors 0.04
        // and 0.13 become 0.014 and 0.0455 here. Changing one side alone would let the sun slide
        // over the cloth.
        const float A = Onda(0.5f, 0.5f);
        const FVector2D EnTela(M.X0 + 0.5 * M.Ancho - (1.0f - std::cos(A)) * M.Ancho * 0.014, M.Y0 + 0.5 * M.Alto + A * M.Alto * 0.0455);
        const FVector2D Centro(M.X0 + 0.5 * M.Ancho, M.Y0 + 0.5 * M.Alto);
        const double R0 = 0.11 * M.Alto;
        FSol Sol{EnTela, R0, 0.15 * T, 1.0f, false};
        switch (EtapaSol(W))
        {
        case ESTRVEtapaSol::Reposo:
            break;
        case ESTRVEtapaSol::Sale:
        {
            const double Q = Suave(W / 0.7);
            Sol.Centro = FMath::Lerp(EnTela, FVector2D(M.X0 + 1.25 * M.Ancho, M.Y0 - 0.35 * M.Alto), Q);
            Sol.Alfa = static_cast<float>(1.0 - Q);
            break;
        }
        case ESTRVEtapaSol::Sube:
        {
            const double Q = Suave((W - 0.7) / 0.9);
            // Position, size and layer jump between stages where the opacity is 0, so the jumps
            // are not seen.
            Sol = {Centro, FMath::Lerp(0.6 * R0, 0.62 * M.Alto, Q), Sol.Giro + 0.6 * Q, static_cast<float>(Q), true};
            break;
        }
        case ESTRVEtapaSol::Brilla:
            // Starts from the size and rotation Sube ended with and pulses by 4 percent. After 1.8
            // seconds the added rotation is 0.6 + 0.35 * 1.8 = 1.23, the value Baja continues
            // from.
            Sol = {Centro, (0.62 + 0.0248 * std::sin(4.0 * (W - 1.6))) * M.Alto, Sol.Giro + 0.6 + 0.35 * (W - 1.6), 1.0f, true};
            break;
        case ESTRVEtapaSol::Baja:
        {
            const double Q = Suave((W - 3.4) / 0.8);
            Sol = {Centro, FMath::Lerp(0.62 * M.Alto, 0.5 * R0, Q), Sol.Giro + 1.23, static_cast<float>(1.0 - Q), true};
            break;
        }
        case ESTRVEtapaSol::Vuelve:
        {
            const double Q = Suave((W - 4.2) / 0.7);
            Sol.Radio = FMath::Lerp(0.6 * R0, R0, Q);
            Sol.Alfa = static_cast<float>(Q);
            break;
        }
        }
        return Sol;
    }
}

ESTRVEtapaSol EtapaSol(double W)
{
    // Written as a negation so that a W that is not a number also gives Reposo. Each border
    // belongs to the later stage: 0.7 is already Sube.
    if (!(W >= 0.0) || W >= DuracionAnimacionSol) return ESTRVEtapaSol::Reposo;
    if (W < 0.7) return ESTRVEtapaSol::Sale;
    if (W < 1.6) return ESTRVEtapaSol::Sube;
    if (W < 3.4) return ESTRVEtapaSol::Brilla;
    if (W < 4.2) return ESTRVEtapaSol::Baja;
    return ESTRVEtapaSol::Vuelve;
}

FVector2D TamanoDeseadoBandera(float Ancho)
{
    return {2.1 * Ancho, 1.35 * Ancho};
}

FSTRVDibujoBandera DibujarBandera(FVector2D Tamano, float Ancho, float T, float Fase, double W)
{
    const double Alto = Ancho * AltoPorAncho;
    // A Tamano smaller than the flag gives negative offsets, and the flag then overhangs evenly on
    // both sides.
    const FMarco Marco{(Tamano.X - Ancho) / 2.0, (Tamano.Y - Alto) / 2.0, Ancho, Alto};
    const FOndaBandera Onda(T, Fase);
    const FSol Sol = SolDeEtapa(Marco, Onda, T, W);

    FSTRVDibujoBandera Dibujo;
    Dibujo.Tela = Tela(Marco, Onda);
    DibujarSol(Dibujo.Sol, Sol);
    Dibujo.bSolDetras = Sol.bDetras;
    return Dibujo;
}
