/*
 * Turns a planned curve into line points and paints them. PerfilParaDibujar rotates the profile
 * for the chosen axis, PuntosEnCaja scales and centres it, and OnPaint calls only the second, so
 * the widget expects points that are already turned. They arrive through an attribute, which is
 * read again on every paint.
 */
#include "Curves/SSTRVPerfilCurva.h"

#include "Slate/Rendering/DrawElements.h"
#include "Slate/Styling/CoreStyle.h"

#include <algorithm>
#include <cmath>

namespace
{
    const FLinearColor FondoPerfil(0.02f, 0.035f, 0.08f, 0.9f);
    const FLinearColor LineaPerfil(0.45f, 0.85f, 1.0f, 1.0f);
    constexpr float MargenDoble = 12.0f;
}

std::vector<FVector2D> PerfilParaDibujar(std::vector<FVector2D> Perfil, bool bEjeVertical)
{
    if (Perfil.size() < 2) return Perfil;
    const FVector2D Cuerda = Perfil.back() - Perfil.front();
    // A chord of a unit or less (a closed circle) has no direction worth following.
    if (Cuerda.X * Cuerda.X + Cuerda.Y * Cuerda.Y > 1.0)
    {
        // Rotating by minus the chord's angle lays it on +x: a profile from (0, 0) to (3, 4) then
        // ends at (5, 0). The turn is about the origin, and any shift it causes vanishes when
        // PuntosEnCaja centres the points.
        const double Giro = -std::atan2(Cuerda.Y, Cuerda.X);
        const double C = std::cos(Giro), S = std::sin(Giro);
        for (FVector2D& P : Perfil) P = FVector2D(P.X * C - P.Y * S, P.X * S + P.Y * C);
    }
    if (bEjeVertical)
    {
        for (FVector2D& P : Perfil) P = FVector2D(P.Y, -P.X);
    }
    return Perfil;
}

std::vector<FVector2D> PuntosEnCaja(const std::vector<FVector2D>& Puntos, const FVector2D& Tamano)
{
    if (Puntos.size() < 2) return {};
    double MinX = Puntos[0].X, MaxX = MinX, MinY = Puntos[0].Y, MaxY = MinY;
    for (const FVector2D& P : Puntos)
    {
        MinX = std::min(MinX, P.X);
        MaxX = std::max(MaxX, P.X);
        MinY = std::min(MinY, P.Y);
        MaxY = std::max(MaxY, P.Y);
    }
    const float W = static_cast<float>(Tamano.X), H = static_cast<float>(Tamano.Y);
    const float CentroX = static_cast<float>((MinX + MaxX) / 2.0), CentroY = static_cast<float>((MinY + MaxY) / 2.0);
    // The smaller scale wins so that both axes fit: a 200 x 50 profile in a 120 x 64 box gets
    // min(52 / 50, 108 / 200) = 0.54 and is drawn 108 x 27. Spans under 1 count as 1, which avoids
    // dividing by zero for a straight line.
    const float Escala = std::min((H - MargenDoble) / static_cast<float>(std::max(MaxY - MinY, 1.0)),
                                  (W - MargenDoble) / static_cast<float>(std::max(MaxX - MinX, 1.0)));
    std::vector<FVector2D> Mapeados;
    Mapeados.reserve(Puntos.size());
    for (const FVector2D& P : Puntos)
    {
        Mapeados.emplace_back((static_cast<float>(P.X) - CentroX) * Escala + W / 2.0f, (static_cast<float>(P.Y) - CentroY) * Escala + H / 2.0f);
    }
    return Mapeados;
}

void SSTRVPerfilCurva::Construct(const FArguments& InArgs)
{
    Puntos = InArgs._Puntos;
}

FVector2D SSTRVPerfilCurva::ComputeDesiredSize(float) const
{
    return FVector2D(120.0, 64.0);
}

int32_t SSTRVPerfilCurva::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements,
                                  int32_t LayerId, const FWidgetStyle&, bool) const
{
    FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), FCoreStyle::Get().GetBrush("WhiteBrush"), ESlateDrawEffect::None,
                               FondoPerfil);
    const std::vector<FVector2D>& Vistos = Puntos.Get();
    // The returned layer is one past the last one painted.
    if (Vistos.size() < 2) return LayerId + 1;
    FSlateDrawElement::MakeLines(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(), PuntosEnCaja(Vistos, AllottedGeometry.GetLocalSize()),
                                 ESlateDrawEffect::None, LineaPerfil, true, 2.0f);
    return LayerId + 2;
}
