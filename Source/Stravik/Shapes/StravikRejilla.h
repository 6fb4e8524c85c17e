#pragma once
// The grid a slice's shape is sampled on, for its cut geometry and its mask
// texture: the grid's size, the even-odd inside test, the cells inside a
// polygon, the cells a shape keeps, and their split into rectangles and boxes.
//
//   const FIntPoint Tamano = TamanoRejilla(Forma);                  // columns, rows
//   const FRejilla Visible = RejillaVisible(Forma, Tamano.X, Tamano.Y);
//   const std::vector<FBox2D> Cajas = CajasDeRectangulos(Visible, RectangulosDeRejilla(Visible));
//
// Cell (j, i), column j and row i, covers x in [j/C, (j+1)/C] and y in
// [i/R, (i+1)/R] of slice coordinates (x left to right, y top to bottom) and
// is inside a polygon when its centre is (PuntoEnPoligono). The grid version
// (CeldasDentro) gives the same answer for every cell from the sorted
// crossings of each centre line, so it costs rows x edges, not cells x edges.
// Any point is taken: far outside 0..1 or not finite (an edge whose crossing
// is not a number never counts). Grids are at most 1024 x 1024 cells.

#include "Math/Box.h"
#include "Math/IntPoint.h"
#include "Math/IntRect.h"
#include "Math/Vector2D.h"

#include <cstdint>
#include <vector>

struct FSTRVFormaSlice;

// C x R bits, row-major (bit i x C + j), 32 bits per word.
class FRejilla
{
public:
    FRejilla() = default;
    FRejilla(int32_t InColumnas, int32_t InFilas, bool bLlena = false);

    int32_t Columnas() const { return NumColumnas; }
    int32_t Filas() const { return NumFilas; }
    const std::vector<uint32_t>& Palabras() const { return Bits; }

    bool Celda(int32_t J, int32_t I) const;
    void Fijar(int32_t J, int32_t I, bool bValor);
    // Cells J0 .. J1 - 1 of row I.
    void FijarTramo(int32_t I, int32_t J0, int32_t J1, bool bValor);
    bool TramoLleno(int32_t I, int32_t J0, int32_t J1) const;
    int64_t Contar() const;
    // Cell by cell with a grid of the same size: keeps the cells set in both, or clears those set in Otra.
    void Intersectar(const FRejilla& Otra);
    void Quitar(const FRejilla& Otra);

    bool operator==(const FRejilla&) const = default;

private:
    int32_t NumColumnas = 0;
    int32_t NumFilas = 0;
    std::vector<uint32_t> Bits;
};

// Most rectangles a cut is made of; a shape that needs more is not cut.
inline constexpr int32_t MaximoRectangulos = 60000;

// Columns (X) and rows (Y): the slice's pixel size (8 at least a side)
// shrunk so that its larger side has at most 1024 cells, never enlarged,
// each side rounded half up and kept within 8 .. 1024.
FIntPoint TamanoRejilla(const FSTRVFormaSlice& Forma);
// The centre of cell Indice of Cuantas along one axis.
inline double CentroCelda(int32_t Indice, int32_t Cuantas)
{
    return (static_cast<double>(Indice) + 0.5) / static_cast<double>(Cuantas);
}

// Even-odd: the edges from point k - 1 to point k (the first from the last
// point) with exactly one end below Y's line (y greater than Y) whose
// crossing of that line lies right of X. Fewer than 3 points contain nothing.
bool PuntoEnPoligono(const std::vector<FVector2D>& Poligono, double X, double Y);
// The cells of a C x R grid inside the polygon.
FRejilla CeldasDentro(const std::vector<FVector2D>& Poligono, int32_t Columnas, int32_t Filas);
// The cells inside the outline (every cell when it has fewer than 3 points)
// and inside no hole. Black masks cut nothing.
FRejilla RejillaVisible(const FSTRVFormaSlice& Forma, int32_t Columnas, int32_t Filas);

// The set cells as rectangles (Min inclusive, Max exclusive, in cells), in
// the order they were started, top to bottom and left to right: a row's
// runs of set cells extend the rectangle of the row above when they have
// exactly its first and end columns, else start their own. Disjoint; they
// cover exactly the set cells.
std::vector<FIntRect> RectangulosDeRejilla(const FRejilla& Rejilla);
// One box per rectangle in slice coordinates, in order; a box stacked on (or
// under) a row kept across its whole width overlaps that row by 2 % of a
// row, which hides the seam. Empty unless there are 1 .. MaximoRectangulos.
std::vector<FBox2D> CajasDeRectangulos(const FRejilla& Rejilla, const std::vector<FIntRect>& Rectangulos);
