/*
 * Works out the shape of each slice, with points as fractions of its output rectangle.
 * FormasDeSlicesResolume takes the polygon of every slice, groups slices and masks by screen and
 * hands each screen to FormasDePantalla. There a grid over the boxes of the enabled slices narrows
 * down which ones may cut a given slice; layer position and overlap decide, and masks are added
 * after the holes. A slice is known by its index in the input, which also picks its disabled flag
 * and unique name. The working lists point into the input, which must stay unchanged until the
 * call returns.
 */
#include "Resolume/ResolumeFormas.h"

#include "Math/MathUtility.h"
#include "Resolume/RejillaCajas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
    constexpr double GradosPorRadian = 57.29577951308232;

    struct FSliceFormas
    {
        const SliceResolume* Slice = nullptr;
        std::vector<FVector2D> Poligono;
        // Set when Poligono is more than the plain output rectangle and has to go into the shape
        // as Contorno.
        bool bRecortado = false;
        bool bHabilitada = true;
    };

    FCajaPlana CajaDe(const std::vector<FVector2D>& Puntos)
    {
        FCajaPlana Caja;
        // Puntos[0] needs at least one point; an empty list gives the default box.
        if (Puntos.empty()) return Caja;
        Caja = {Puntos[0].X, Puntos[0].Y, Puntos[0].X, Puntos[0].Y};
        for (const FVector2D& P : Puntos)
        {
            Caja.MinX = std::min(Caja.MinX, P.X);
            Caja.MinY = std::min(Caja.MinY, P.Y);
            Caja.MaxX = std::max(Caja.MaxX, P.X);
            Caja.MaxY = std::max(Caja.MaxY, P.Y);
        }
        return Caja;
    }

    // The slice's rectangle with each size at least one pixel.
    struct FMarco
    {
        double X, Y, W, H;

        // The lower limit of 1 also keeps the divisions in Normalizar away from zero.
        explicit FMarco(const RectResolume& R) : X(R.X), Y(R.Y), W(std::max(R.Width, 1.0)), H(std::max(R.Height, 1.0)) {}

        // Overlap by more than half a pixel on both axes.
        bool Solapa(const FCajaPlana& Caja) const
        {
            // For X 0 and W 100, a box starting at 99.6 does not count and one starting at 99
            // does, so slices that merely share an edge leave each other alone.
            return Caja.MaxX > X + 0.5 && Caja.MinX < X + W - 0.5 && Caja.MaxY > Y + 0.5 && Caja.MinY < Y + H - 0.5;
        }
        // The cells to search: every box that passes Solapa touches this zone.
        FCajaPlana Zona() const
        {
            const double A = X + 0.5, B = X + W - 0.5, C = Y + 0.5, D = Y + H - 0.5;
            // At the smallest size of 1, A and B meet at X + 0.5; min and max keep the zone in
            // order even if rounding swaps them.
            return {std::min(A, B), std::min(C, D), std::max(A, B), std::max(C, D)};
        }
        std::vector<FVector2D> Normalizar(const std::vector<FVector2D>& Puntos) const
        {
            std::vector<FVector2D> Lista;
            Lista.reserve(Puntos.size());
            // With X 100 and W 200 a point at 150 becomes 0.25. Points outside the rectangle are
            // not clamped and fall below 0 or above 1.
            for (const FVector2D& P : Puntos) Lista.emplace_back((P.X - X) / W, (P.Y - Y) / H);
            return Lista;
        }
    };

    // Slices and masks of one screen, in their list order.
    struct FPantallaFormas
    {
        std::vector<size_t> Slices;
        std::vector<const MascaraResolume*> Mascaras;
    };

    void FormasDePantalla(const FPantallaFormas& Pantalla, const std::vector<FSliceFormas>& Todas,
                          const std::vector<std::string>& NombresUnicos, FMapaFormas& Formas)
    {
        // Enabled slices are the ones that cut holes.
        std::vector<size_t> Cortantes;
        // Runs parallel to Cortantes: box K of the grid belongs to slice Cortantes[K], so both
        // lists must be filled together.
        std::vector<FCajaPlana> Cajas;
        for (const size_t J : Pantalla.Slices)
        {
            if (!Todas[J].bHabilitada) continue;
            Cortantes.push_back(J);
            Cajas.push_back(CajaDe(Todas[J].Poligono));
        }
        FRejillaCajas Rejilla(std::move(Cajas));
        std::vector<FCajaPlana> CajasMascaras;
        for (const MascaraResolume* Mascara : Pantalla.Mascaras) CajasMascaras.push_back(CajaDe(Mascara->Vertices));

        std::vector<size_t> Candidatas, Huecos;
        for (const size_t I : Pantalla.Slices)
        {
            const FSliceFormas& Actual = Todas[I];
            const SliceResolume& Slice = *Actual.Slice;
            const FMarco Marco(Slice.OutputRect);
            FSTRVFormaSlice Forma;
            DecodificarFlip(Slice.Flip, Forma.FlipH, Forma.FlipV);
            Forma.AnchoPx = FMath::RoundToInt(Marco.W);
            Forma.AltoPx = FMath::RoundToInt(Marco.H);
            if (Actual.bRecortado) Forma.Contorno = Marco.Normalizar(Actual.Poligono);

            Huecos.clear();
            Rejilla.Candidatas(Marco.Zona(), Candidatas);
            for (const size_t K : Candidatas)
            {
                const size_t J = Cortantes[K];
                // The grid only proposes; this test decides. Slices on an equal layer position do
                // not cut each other, and overlap is measured on the bounding box of the polygon,
                // not on the polygon itself.
                if (J != I && Todas[J].Slice->PosicionCapa > Slice.PosicionCapa && Marco.Solapa(Rejilla.GetCajas()[K])) Huecos.push_back(J);
            }
            // Puts the holes in the list order of the slices, whatever order the grid gives.
            std::sort(Huecos.begin(), Huecos.end());
            for (const size_t J : Huecos)
            {
                // The second value takes the place that NegroDentro has for masks: the inside is
                // what goes. The third is true for holes from slices and false for masks.
                Forma.Mascaras.push_back({Marco.Normalizar(Todas[J].Poligono), true, true});
            }
            for (size_t M = 0; M < Pantalla.Mascaras.size(); ++M)
            {
                const MascaraResolume& Mascara = *Pantalla.Mascaras[M];
                if (Mascara.PosicionCapa <= Slice.PosicionCapa) continue;
                // A mask that blacks out everything outside its shape reaches the slice wherever it lies.
                if (!Marco.Solapa(CajasMascaras[M]) && Mascara.NegroDentro) continue;
                Forma.Mascaras.push_back({Marco.Normalizar(Mascara.Vertices), Mascara.NegroDentro, false});
            }
            if (FormaTieneContenido(Forma)) FijarFormaEn(Formas, NombresUnicos[I], std::move(Forma));
        }
    }
}

std::vector<FVector2D> PoligonoSliceResolume(const SliceResolume& Slice, bool& bRecortado)
{
    bRecortado = true;
    if (Slice.Outline.size() >= 3) return Slice.Outline;
    const RectResolume& R = Slice.OutputRect;
    // Right angles leave a remainder near 0 or near 90, hence the two limits. 1.5708 radians are
    // about 90.0002 degrees, remainder 0.0002, so the rectangle is used; 0.7854 radians are about
    // 45 degrees and the four vertices are used.
    const double Resto = std::fmod(std::fabs(R.Orientation * GradosPorRadian), 90.0);
    if (Resto > 0.5 && Resto < 89.5 && R.Vertices.size() == 4) return R.Vertices;
    bRecortado = false;
    return {{R.X, R.Y}, {R.X + R.Width, R.Y}, {R.X + R.Width, R.Y + R.Height}, {R.X, R.Y + R.Height}};
}

// Deshabilitadas and NombresUnicos are indexed without a check, so both need an entry for every
// slice.
FMapaFormas FormasDeSlicesResolume(const ResultadoSlicesResolume& Slices, const std::vector<bool>& Deshabilitadas,
                                   const std::vector<std::string>& NombresUnicos)
{
    std::vector<FSliceFormas> Todas(Slices.Slices.size());
    std::vector<FPantallaFormas> Pantallas;
    TCaseBlindHashMap<size_t> IndicePantalla;
    // A screen's slices mostly come one after another: the last screen is kept at hand.
    const std::string* Ultima = nullptr;
    size_t IndiceUltima = 0;
    const auto PantallaDe = [&](const std::string& Screen) -> FPantallaFormas& {
        // An exact comparison; any other spelling goes through the map. An index is kept instead
        // of a pointer because emplace_back may move the entries; for the same reason a returned
        // reference holds only until the next call.
        if (Ultima && *Ultima == Screen) return Pantallas[IndiceUltima];
        // The size before emplace_back is the index the new entry will get.
        const auto [Entrada, bNueva] = IndicePantalla.try_emplace(Screen, Pantallas.size());
        if (bNueva) Pantallas.emplace_back();
        Ultima = &Entrada->first;
        IndiceUltima = Entrada->second;
        return Pantallas[IndiceUltima];
    };
    for (size_t I = 0; I < Slices.Slices.size(); ++I)
    {
        const SliceResolume& Slice = Slices.Slices[I];
        Todas[I].Slice = &Slice;
        Todas[I].Poligono = PoligonoSliceResolume(Slice, Todas[I].bRecortado);
        Todas[I].bHabilitada = !Deshabilitadas[I];
        PantallaDe(Slice.Screen).Slices.push_back(I);
    }
    // Has to run after the loop over the slices: only then does IndicePantalla hold every screen
    // that has one.
    for (const MascaraResolume& Mascara : Slices.Mascaras)
    {
        // Masks of a screen without slices reach nothing.
        if (IndicePantalla.contains(Mascara.Screen)) PantallaDe(Mascara.Screen).Mascaras.push_back(&Mascara);
    }
    FMapaFormas Formas;
    for (const FPantallaFormas& Pantalla : Pantallas) FormasDePantalla(Pantalla, Todas, NombresUnicos, Formas);
    return Formas;
}
