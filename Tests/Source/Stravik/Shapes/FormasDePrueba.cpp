#include "FormasDePrueba.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace
{
    // Triangles whose vertices move 4 to 10 cells of a 1024 x 576 grid from one to the next.
    FSTRVFormaSlice Generada(uint32_t N)
    {
        const double A = N % 97, B = (N / 97) % 89, C = N / (97 * 89);
        return FormaDePrueba({{0.05 + A * 0.004, 0.05}, {0.95, 0.05 + B * 0.008}, {0.05 + C * 0.01, 0.95}});
    }
}

std::vector<FVector2D> RectanguloDePrueba(double X0, double Y0, double X1, double Y1)
{
    return {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}};
}

FSTRVFormaSlice FormaDePrueba(std::vector<FVector2D> Contorno, std::vector<FSTRVMascaraForma> Mascaras)
{
    FSTRVFormaSlice Forma;
    Forma.AnchoPx = 1920;
    Forma.AltoPx = 1080;
    Forma.Contorno = std::move(Contorno);
    Forma.Mascaras = std::move(Mascaras);
    return Forma;
}

FSTRVFormaSlice FormaConHuecoCentrado()
{
    return FormaDePrueba({}, {{RectanguloDePrueba(0.25, 0.25, 0.75, 0.75), true, true}});
}

std::pair<FSTRVFormaSlice, FSTRVFormaSlice> FormasQueColisionan(uint32_t (*Hash)(const FSTRVFormaSlice&))
{
    std::unordered_map<uint32_t, uint32_t> Vistos;
    // 35 x 97 x 89 triangles: about ten pairs are expected to share a hash.
    for (uint32_t N = 0; N < 97 * 89 * 35; ++N)
    {
        const auto [Visto, bNuevo] = Vistos.try_emplace(Hash(Generada(N)), N);
        if (!bNuevo) return {Generada(Visto->second), Generada(N)};
    }
    ADD_FAILURE() << "no two generated shapes share a hash";
    return {};
}
