/*
 * Turns polygons into a bit grid and the grid into rectangles and boxes. Each polygon is scanned
 * row by row: its edges are sorted by first row, the crossings of a row's centre line are sorted
 * by x, and the runs between them are set or cleared as whole spans. An outline fills the grid,
 * holes are then cleared from it, and equal runs in neighbouring rows merge into rectangles. The
 * single-point test shares the crossing formula and the edge direction with the scan, and both
 * must change together.
 */
#include "Shapes/StravikRejilla.h"

#include "Math/Saturate.h"
#include "Shapes/StravikFormas.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
    constexpr int32_t LadoMinimo = 8;
    constexpr int32_t LadoMaximo = 1024;

    // Where the edge A-B crosses the line of height Y, when exactly one of its
    // ends lies beyond it. The one formula both inside tests use, so that
    // they agree to the last bit.
    bool CruzaLinea(const FVector2D& A, const FVector2D& B, double Y, double& X)
    {
        // A point exactly on the line counts as not beyond it, so a line through a shared corner
        // is counted once: at Y = 0.5 the edge from 0 to 0.5 does not cross and the edge from 0.5
        // to 1 does. Passing this test also means A.Y and B.Y differ, so the division below never
        // has a zero divisor.
        if ((A.Y > Y) == (B.Y > Y)) return false;
        X = A.X + (Y - A.Y) * (B.X - A.X) / (B.Y - A.Y);
        return true;
    }

    // The first index whose cell centre is at or right of X (Cuantas when none is).
    int32_t PrimeraCeldaDesde(double X, int32_t Cuantas)
    {
        // Solves (j + 0.5) / Cuantas >= X for j, so X = 0.3 in 10 cells gives ceil(2.5) = 3, whose
        // centre is 0.35. The result is only a first guess: the loops below correct rounding
        // against CentroCelda, the same centres the scan uses for its rows.
        int64_t Indice = std::clamp<int64_t>(Saturate::ToInt64(std::ceil(X * Cuantas - 0.5)), 0, Cuantas);
        while (Indice > 0 && CentroCelda(static_cast<int32_t>(Indice - 1), Cuantas) >= X) --Indice;
        while (Indice < Cuantas && CentroCelda(static_cast<int32_t>(Indice), Cuantas) < X) ++Indice;
        return static_cast<int32_t>(Indice);
    }

    // An edge with a cautious row range: it may include rows the edge does not cross, but must not
    // omit one it does.
    struct FArista
    {
        FVector2D A;
        FVector2D B;
        // The rows whose centre line it may cross: Primera .. Ultima - 1.
        int32_t Primera = 0;
        int32_t Ultima = 0;
    };

    // The edges that can cross some row's centre line, by their first row.
    std::vector<FArista> AristasDe(const std::vector<FVector2D>& Poligono, int32_t Filas)
    {
        std::vector<FArista> Aristas;
        if (Poligono.size() < 3) return Aristas;
        Aristas.reserve(Poligono.size());
        for (size_t K = 0; K < Poligono.size(); ++K)
        {
            // Same start and end as in PuntoEnPoligono; swapping them could change the last bit of
            // the crossing.
            const FVector2D& A = Poligono[K == 0 ? Poligono.size() - 1 : K - 1];
            const FVector2D& B = Poligono[K];
            // A horizontal edge never has one end beyond a line, and one with
            // an end that is not a number crosses nowhere.
            if (std::isnan(A.Y) || std::isnan(B.Y) || A.Y == B.Y) continue;
            const double Bajo = std::min(A.Y, B.Y), Alto = std::max(A.Y, B.Y);
            // The centre lines between the ends, widened by a row against rounding; CruzaLinea decides.
            const int64_t Primera = Saturate::ToInt64(std::ceil(Bajo * Filas - 0.5) - 1.0);
            // For ends at 0.25 and 0.75 in 10 rows the range is rows 1 to 7, while the edge really
            // crosses the centre lines of rows 2 to 6.
            const int64_t Ultima = Saturate::ToInt64(std::ceil(Alto * Filas - 0.5) + 1.0);
            const int32_t P = static_cast<int32_t>(std::clamp<int64_t>(Primera, 0, Filas));
            const int32_t U = static_cast<int32_t>(std::clamp<int64_t>(Ultima, 0, Filas));
            // An edge far above or below the grid is clamped to an empty range and dropped here.
            if (P < U) Aristas.push_back({A, B, P, U});
        }
        // This order lets the scan take in new edges with one index that only moves forward.
        std::sort(Aristas.begin(), Aristas.end(), [](const FArista& X, const FArista& Y) { return X.Primera < Y.Primera; });
        return Aristas;
    }

    // Calls Tramo(I, J0, J1) for every run of cells J0 .. J1 - 1 of row I inside the polygon.
    template <class TTramo>
    void TramosDentro(const std::vector<FVector2D>& Poligono, int32_t Columnas, int32_t Filas, TTramo&& Tramo)
    {
        const std::vector<FArista> Aristas = AristasDe(Poligono, Filas);
        std::vector<const FArista*> Activas;
        std::vector<double> Cruces;
        size_t Siguiente = 0;
        // Starts at the first row an edge can reach and stops once no edge is waiting or active,
        // so empty rows above and below cost nothing.
        for (int32_t I = Aristas.empty() ? Filas : Aristas.front().Primera; I < Filas && (Siguiente < Aristas.size() || !Activas.empty()); ++I)
        {
            while (Siguiente < Aristas.size() && Aristas[Siguiente].Primera <= I) Activas.push_back(&Aristas[Siguiente++]);
            std::erase_if(Activas, [I](const FArista* Arista) { return Arista->Ultima <= I; });
            const double Y = CentroCelda(I, Filas);
            Cruces.clear();
            for (const FArista* Arista : Activas)
            {
                double X = 0.0;
                // Infinite ends can make the crossing NaN, which would also break the ordering the
                // sort relies on.
                if (CruzaLinea(Arista->A, Arista->B, Y, X) && !std::isnan(X)) Cruces.push_back(X);
            }
            std::sort(Cruces.begin(), Cruces.end());
            // A cell counts the crossings right of its centre: past k of the n
            // sorted crossings it counts n - k, and is inside when that is odd.
            const size_t N = Cruces.size();
            int32_t Desde = 0;
            for (size_t K = 0; K <= N; ++K)
            {
                // Crossings at 0.3 and 0.7 in 10 columns give the bounds 3, 7 and 10. With two
                // crossings to the right, cells 0 to 2 are outside; with one, cells 3 to 6 are
                // inside; with none, 7 to 9 are outside. Crossings that fall between the same two
                // centres give an empty run, which is skipped.
                const int32_t Hasta = K < N ? PrimeraCeldaDesde(Cruces[K], Columnas) : Columnas;
                if ((N - K) % 2 == 1 && Desde < Hasta) Tramo(I, Desde, Hasta);
                Desde = std::max(Desde, Hasta);
            }
        }
    }

    // Calls Tramo(J0, J1) for every run of set cells of row I, left to right.
    template <class TTramo>
    void TramosDeFila(const FRejilla& Rejilla, int32_t I, TTramo&& Tramo)
    {
        int32_t J = 0;
        const int32_t Columnas = Rejilla.Columnas();
        while (J < Columnas)
        {
            while (J < Columnas && !Rejilla.Celda(J, I)) ++J;
            // Without this, clear cells at the end of the row would be reported as an empty run.
            if (J == Columnas) break;
            const int32_t Inicio = J;
            while (J < Columnas && Rejilla.Celda(J, I)) ++J;
            Tramo(Inicio, J);
        }
    }
}

FRejilla::FRejilla(int32_t InColumnas, int32_t InFilas, bool bLlena)
    : NumColumnas(std::max(InColumnas, 0)), NumFilas(std::max(InFilas, 0))
{
    const int64_t Celdas = int64_t{NumColumnas} * NumFilas;
    // Rounded up to whole words: 10 x 10 cells take 4 words, with 28 bits to spare.
    Bits.assign(static_cast<size_t>((Celdas + 31) / 32), 0u);
    if (bLlena)
    {
        // Set through spans and not by filling words with ones, so the spare bits of the last word
        // stay 0. Contar and the comparison of grids look at whole words and depend on that.
        for (int32_t I = 0; I < NumFilas; ++I) FijarTramo(I, 0, NumColumnas, true);
    }
}

bool FRejilla::Celda(int32_t J, int32_t I) const
{
    // Cells outside the grid read as clear, so callers may ask past the edge.
    if (J < 0 || I < 0 || J >= NumColumnas || I >= NumFilas) return false;
    const int64_t Bit = int64_t{I} * NumColumnas + J;
    return (Bits[static_cast<size_t>(Bit / 32)] >> (Bit % 32)) & 1u;
}

void FRejilla::Fijar(int32_t J, int32_t I, bool bValor)
{
    FijarTramo(I, J, J + 1, bValor);
}

// Works a word at a time on the clipped span. Rows do not start on word boundaries, so the first
// and last words are usually partial and their other bits, which may belong to neighbouring rows,
// must survive.
void FRejilla::FijarTramo(int32_t I, int32_t J0, int32_t J1, bool bValor)
{
    if (I < 0 || I >= NumFilas) return;
    J0 = std::max(J0, 0);
    J1 = std::min(J1, NumColumnas);
    int64_t Bit = int64_t{I} * NumColumnas + J0;
    const int64_t Fin = int64_t{I} * NumColumnas + J1;
    while (Bit < Fin)
    {
        // Bits 30 to 69 are written as 2, 32 and 6 bits.
        const int64_t EnPalabra = std::min<int64_t>(32 - Bit % 32, Fin - Bit);
        // A full word is handled apart because shifting a 32-bit value by 32 is undefined.
        const uint32_t Mascara = (EnPalabra == 32 ? ~0u : ((1u << EnPalabra) - 1u)) << (Bit % 32);
        uint32_t& Palabra = Bits[static_cast<size_t>(Bit / 32)];
        Palabra = bValor ? (Palabra | Mascara) : (Palabra & ~Mascara);
        Bit += EnPalabra;
    }
}

// An empty span counts as full, and one that reaches outside the grid does not.
bool FRejilla::TramoLleno(int32_t I, int32_t J0, int32_t J1) const
{
    for (int32_t J = J0; J < J1; ++J)
    {
        if (!Celda(J, I)) return false;
    }
    return true;
}

int64_t FRejilla::Contar() const
{
    int64_t Total = 0;
    for (const uint32_t Palabra : Bits) Total += std::popcount(Palabra);
    return Total;
}

void FRejilla::Intersectar(const FRejilla& Otra)
{
    // Words line up with the same cells only when both grids have equal columns. Words that Otra
    // lacks count as clear and empty this grid there; in Quitar they remove nothing.
    for (size_t K = 0; K < Bits.size(); ++K) Bits[K] &= K < Otra.Bits.size() ? Otra.Bits[K] : 0u;
}

void FRejilla::Quitar(const FRejilla& Otra)
{
    for (size_t K = 0; K < Bits.size() && K < Otra.Bits.size(); ++K) Bits[K] &= ~Otra.Bits[K];
}

FIntPoint TamanoRejilla(const FSTRVFormaSlice& Forma)
{
    const double W = std::max(Forma.AnchoPx, LadoMinimo);
    const double H = std::max(Forma.AltoPx, LadoMinimo);
    // A slice of 1920 x 1080 is scaled by 1024 / 1920 and becomes 1024 x 576; the cap of 1 keeps
    // small slices at their own size.
    const double Escala = std::min(LadoMaximo / std::max(W, H), 1.0);
    const auto Lado = [Escala](double Pixeles) {
        // Clamped again after scaling, since a 4000 x 8 slice would otherwise end up with 2 rows.
        return static_cast<int32_t>(std::clamp(std::floor(Pixeles * Escala + 0.5), double{LadoMinimo}, double{LadoMaximo}));
    };
    return {Lado(W), Lado(H)};
}

bool PuntoEnPoligono(const std::vector<FVector2D>& Poligono, double X, double Y)
{
    if (Poligono.size() < 3) return false;
    bool bDentro = false;
    for (size_t K = 0; K < Poligono.size(); ++K)
    {
        double Cruce = 0.0;
        // Every crossing to the right flips the answer; a NaN crossing fails the comparison and
        // flips nothing.
        if (CruzaLinea(Poligono[K == 0 ? Poligono.size() - 1 : K - 1], Poligono[K], Y, Cruce) && X < Cruce) bDentro = !bDentro;
    }
    return bDentro;
}

FRejilla CeldasDentro(const std::vector<FVector2D>& Poligono, int32_t Columnas, int32_t Filas)
{
    FRejilla Rejilla(Columnas, Filas);
    TramosDentro(Poligono, Columnas, Filas, [&Rejilla](int32_t I, int32_t J0, int32_t J1) { Rejilla.FijarTramo(I, J0, J1, true); });
    return Rejilla;
}

FRejilla RejillaVisible(const FSTRVFormaSlice& Forma, int32_t Columnas, int32_t Filas)
{
    FRejilla Rejilla = Forma.Contorno.size() < 3 ? FRejilla(Columnas, Filas, true) : CeldasDentro(Forma.Contorno, Columnas, Filas);
    for (const FSTRVMascaraForma& Mascara : Forma.Mascaras)
    {
        if (!Mascara.bHueco) continue;
        // Clears the hole's spans straight in the result, with no second grid. Overlapping holes
        // just clear the same cells twice, and a hole with fewer than 3 points yields no spans.
        TramosDentro(Mascara.Puntos, Columnas, Filas, [&Rejilla](int32_t I, int32_t J0, int32_t J1) { Rejilla.FijarTramo(I, J0, J1, false); });
    }
    return Rejilla;
}

std::vector<FIntRect> RectangulosDeRejilla(const FRejilla& Rejilla)
{
    // A run of the current or previous row, with the index of the rectangle it belongs to.
    struct FTramo
    {
        int32_t Inicio;
        int32_t Fin;
        size_t Rectangulo;
    };
    std::vector<FIntRect> Rectangulos;
    std::vector<FTramo> Anteriores, Actuales;
    for (int32_t I = 0; I < Rejilla.Filas(); ++I)
    {
        Actuales.clear();
        size_t Arriba = 0;
        TramosDeFila(Rejilla, I, [&](int32_t Inicio, int32_t Fin) {
            // Both rows' runs are sorted: the one above with this start, if any, is at or after Arriba.
            while (Arriba < Anteriores.size() && Anteriores[Arriba].Inicio < Inicio) ++Arriba;
            // Both ends must match. Columns 2 to 4 kept in rows 0 and 1, then 2 to 7 in row 2,
            // give one rectangle of two rows and a second one of a single row.
            if (Arriba < Anteriores.size() && Anteriores[Arriba].Inicio == Inicio && Anteriores[Arriba].Fin == Fin)
            {
                const size_t Indice = Anteriores[Arriba].Rectangulo;
                Rectangulos[Indice].Max.Y = I + 1;
                Actuales.push_back({Inicio, Fin, Indice});
                return;
            }
            // The index is taken before the rectangle is added, so the size is the place it is
            // about to get.
            Actuales.push_back({Inicio, Fin, Rectangulos.size()});
            Rectangulos.emplace_back(Inicio, I, Fin, I + 1);
        });
        // An empty row leaves Anteriores empty, so nothing merges across a gap.
        std::swap(Anteriores, Actuales);
    }
    return Rectangulos;
}

std::vector<FBox2D> CajasDeRectangulos(const FRejilla& Rejilla, const std::vector<FIntRect>& Rectangulos)
{
    std::vector<FBox2D> Cajas;
    if (Rectangulos.empty() || Rectangulos.size() > static_cast<size_t>(MaximoRectangulos)) return Cajas;
    const double C = Rejilla.Columnas(), R = Rejilla.Filas();
    const double Solape = 0.02 / R;
    Cajas.reserve(Rectangulos.size());
    for (const FIntRect& Rect : Rectangulos)
    {
        // A box grows only over cells that are kept across its full width, so the overlap never
        // uncovers a cut cell. Where a wide rectangle lies under a narrow one, the narrow box
        // reaches down but the wide one does not reach up. At the grid's top and bottom nothing is
        // added, which keeps y within 0 to 1.
        const bool bArriba = Rect.Min.Y > 0 && Rejilla.TramoLleno(Rect.Min.Y - 1, Rect.Min.X, Rect.Max.X);
        const bool bAbajo = Rect.Max.Y < Rejilla.Filas() && Rejilla.TramoLleno(Rect.Max.Y, Rect.Min.X, Rect.Max.X);
        Cajas.emplace_back(FVector2D(Rect.Min.X / C, Rect.Min.Y / R - (bArriba ? Solape : 0.0)),
                           FVector2D(Rect.Max.X / C, Rect.Max.Y / R + (bAbajo ? Solape : 0.0)));
    }
    return Cajas;
}
