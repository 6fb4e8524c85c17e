/*
 * Sorts boxes into a uniform grid so that a query looks at the few near a zone instead of all of
 * them. The constructor chooses the grid and fills it; CeldasDe maps both the boxes and the
 * queried zone to cells, so a box and a zone that overlap share a cell. Candidatas gives indices
 * into the constructor's vector, and these are only candidates: sharing a cell doesn't prove
 * overlap. It changes the marks in Visto_, so queries on one object must not run at the same time.
 */
#include "Resolume/RejillaCajas.h"

#include "Math/MathUtility.h"

#include <algorithm>
#include <cmath>

namespace
{
    // A box that would take more cells than this goes to the list of large ones.
    constexpr int64_t MaxCeldasPorCaja = 16;
}

FRejillaCajas::FRejillaCajas(std::vector<FCajaPlana> Cajas) : Cajas_(std::move(Cajas)), Visto_(Cajas_.size(), 0)
{
    const size_t N = Cajas_.size();
    if (N == 0) return;
    double MinX = Cajas_[0].MinX, MinY = Cajas_[0].MinY, MaxX = Cajas_[0].MaxX, MaxY = Cajas_[0].MaxY;
    double SumaAncho = 0.0, SumaAlto = 0.0;
    for (const FCajaPlana& Caja : Cajas_)
    {
        MinX = std::min(MinX, Caja.MinX);
        MinY = std::min(MinY, Caja.MinY);
        MaxX = std::max(MaxX, Caja.MaxX);
        MaxY = std::max(MaxY, Caja.MaxY);
        SumaAncho += Caja.MaxX - Caja.MinX;
        SumaAlto += Caja.MaxY - Caja.MinY;
    }
    OrigenX_ = MinX;
    OrigenY_ = MinY;
    const double AnchoTotal = MaxX - MinX, AltoTotal = MaxY - MinY;
    const double AnchoMedio = SumaAncho / static_cast<double>(N), AltoMedio = SumaAlto / static_cast<double>(N);
    // Extreme coordinates (sums beyond the double range) fall back to one cell.
    if (std::isfinite(AnchoTotal) && std::isfinite(AltoTotal) && std::isfinite(AnchoMedio) && std::isfinite(AltoMedio))
    {
        // Cells are about as large as the average box: a total width of 100 with an average of 10
        // gives 10 columns.
        double Columnas = AnchoMedio > 0.0 ? std::ceil(AnchoTotal / AnchoMedio) : 1.0;
        double Filas = AltoMedio > 0.0 ? std::ceil(AltoTotal / AltoMedio) : 1.0;
        const double Tope = 4.0 * static_cast<double>(N);
        Columnas = std::clamp(Columnas, 1.0, Tope);
        Filas = std::clamp(Filas, 1.0, Tope);
        // At most about four cells per box, to bound memory. For 100 boxes, 100 x 100 cells exceed
        // 400, so both sides are scaled by sqrt(400 / 10000) = 0.2 to 20 x 20.
        if (Columnas * Filas > Tope)
        {
            const double Escala = std::sqrt(Tope / (Columnas * Filas));
            Columnas = std::max(1.0, std::floor(Columnas * Escala));
            Filas = std::max(1.0, std::floor(Filas * Escala));
        }
        Columnas_ = FMath::FloorToInt64(Columnas);
        Filas_ = FMath::FloorToInt64(Filas);
        // With no extent the cell size stays as it was, since a zero would make CeldasDe divide by
        // zero.
        if (AnchoTotal > 0.0) CeldaX_ = AnchoTotal / static_cast<double>(Columnas_);
        if (AltoTotal > 0.0) CeldaY_ = AltoTotal / static_cast<double>(Filas_);
    }

    // Counting sort of the boxes into their cells.
    std::vector<size_t> Cuenta(static_cast<size_t>(Columnas_ * Filas_) + 1, 0);
    std::vector<FRango> Rangos(N);
    for (size_t I = 0; I < N; ++I)
    {
        Rangos[I] = CeldasDe(Cajas_[I]);
        const FRango& R = Rangos[I];
        // 4 x 4 cells still go into the grid, 5 x 4 don't. Indices enter Grandes_ in ascending
        // order, which the second pass relies on.
        if ((R.X1 - R.X0 + 1) * (R.Y1 - R.Y0 + 1) > MaxCeldasPorCaja)
        {
            Grandes_.push_back(I);
            continue;
        }
        for (int64_t Y = R.Y0; Y <= R.Y1; ++Y)
            for (int64_t X = R.X0; X <= R.X1; ++X) ++Cuenta[static_cast<size_t>(Y * Columnas_ + X)];
    }
    Inicio_.assign(Cuenta.size(), 0);
    // Running sums: counts of 2, 0 and 3 give starts 0, 2, 2, 5, so cell C owns Indices_ from
    // Inicio_[C] up to Inicio_[C + 1]. The extra last slot closes the last cell.
    for (size_t C = 1; C < Cuenta.size(); ++C) Inicio_[C] = Inicio_[C - 1] + Cuenta[C - 1];
    Indices_.resize(Inicio_.back());
    // Write positions on a copy, because Inicio_ must keep the starts for the queries.
    std::vector<size_t> Siguiente(Inicio_.begin(), Inicio_.end() - 1);
    for (size_t I = 0, G = 0; I < N; ++I)
    {
        if (G < Grandes_.size() && Grandes_[G] == I)
        {
            ++G;
            continue;
        }
        const FRango& R = Rangos[I];
        for (int64_t Y = R.Y0; Y <= R.Y1; ++Y)
            for (int64_t X = R.X0; X <= R.X1; ++X) Indices_[Siguiente[static_cast<size_t>(Y * Columnas_ + X)]++] = I;
    }
}

FRejillaCajas::FRango FRejillaCajas::CeldasDe(const FCajaPlana& Caja) const
{
    const auto Celda = [](double Valor, double Origen, double Tamano, int64_t Cuantas) {
        // Clamping puts the far edge, which would land one past the last cell, into that cell, and
        // sends anything outside the grid to its border cells.
        return std::clamp<int64_t>(FMath::FloorToInt64((Valor - Origen) / Tamano), 0, Cuantas - 1);
    };
    return {Celda(Caja.MinX, OrigenX_, CeldaX_, Columnas_), Celda(Caja.MinY, OrigenY_, CeldaY_, Filas_),
            Celda(Caja.MaxX, OrigenX_, CeldaX_, Columnas_), Celda(Caja.MaxY, OrigenY_, CeldaY_, Filas_)};
}

void FRejillaCajas::Candidatas(const FCajaPlana& Zona, std::vector<size_t>& Indices)
{
    Indices.clear();
    if (Cajas_.empty()) return;
    // A box is marked with the number of the query that last saw it, so the marks need no clearing
    // each time. When the counter wraps to 0 they are reset, or old marks could match a new query
    // and hide boxes.
    if (++Consulta_ == 0)
    {
        std::fill(Visto_.begin(), Visto_.end(), 0);
        Consulta_ = 1;
    }
    const auto Una = [&](size_t I) {
        if (Visto_[I] == Consulta_) return;
        Visto_[I] = Consulta_;
        Indices.push_back(I);
    };
    // Large boxes are in no cell, so every query includes them, wherever the zone lies.
    for (const size_t I : Grandes_) Una(I);
    const FRango R = CeldasDe(Zona);
    for (int64_t Y = R.Y0; Y <= R.Y1; ++Y)
    {
        for (int64_t X = R.X0; X <= R.X1; ++X)
        {
            const size_t C = static_cast<size_t>(Y * Columnas_ + X);
            for (size_t K = Inicio_[C]; K < Inicio_[C + 1]; ++K) Una(Indices_[K]);
        }
    }
}
