#pragma once
// A uniform grid over axis-aligned boxes, to find the boxes that may overlap
// a zone without testing every pair. The cell size follows the boxes' mean
// size and the grid holds at most a few cells per box; boxes that would
// cover many cells are kept in one list that every query visits, so memory
// stays linear whatever the layout. Candidates may not overlap: the caller
// makes the exact test. Each candidate is reported once per query.

#include <cstddef>
#include <cstdint>
#include <vector>

struct FCajaPlana
{
    double MinX = 0.0;
    double MinY = 0.0;
    double MaxX = 0.0;
    double MaxY = 0.0;
};

class FRejillaCajas
{
public:
    explicit FRejillaCajas(std::vector<FCajaPlana> Cajas);

    const std::vector<FCajaPlana>& GetCajas() const { return Cajas_; }

    // Indices gets the index (in the given vector) of every box that may
    // touch the zone, in no particular order; what it held goes.
    void Candidatas(const FCajaPlana& Zona, std::vector<size_t>& Indices);

private:
    struct FRango
    {
        int64_t X0, Y0, X1, Y1;
    };
    FRango CeldasDe(const FCajaPlana& Caja) const;

    std::vector<FCajaPlana> Cajas_;
    double OrigenX_ = 0.0, OrigenY_ = 0.0;
    double CeldaX_ = 1.0, CeldaY_ = 1.0;
    int64_t Columnas_ = 1, Filas_ = 1;
    // Box indices per cell, as offsets into Indices_ (cell c spans Inicio_[c]..Inicio_[c + 1]).
    std::vector<size_t> Inicio_;
    std::vector<size_t> Indices_;
    std::vector<size_t> Grandes_;
    // Query stamps that report each box once.
    std::vector<uint32_t> Visto_;
    uint32_t Consulta_ = 0;
};
