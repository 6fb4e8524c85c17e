/*
 * Holds the shape of each slice by name, and computes the hashes under which masks and cuts are
 * cached. FijarFormaSlice, BorrarFormas and ReemplazarFormas advance a version number that readers
 * compare to notice a change; writing straight into the map from FormasPorSlice does not advance
 * it.
 */
#include "Shapes/StravikFormas.h"

#include "Math/MathUtility.h"
#include "Math/TypeHash.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
    int32_t& Version()
    {
        static int32_t Valor = 1;
        return Valor;
    }

    void AvanzarVersion()
    {
        // Readers only compare it, so wrapping around is harmless.
        Version() = static_cast<int32_t>(static_cast<uint32_t>(Version()) + 1u);
    }

    // A coordinate in hundred-thousandths, halves up: changes below 0.00001 do not count.
    uint32_t HashCoordenada(double Valor)
    {
        // 0.123456 and 0.123462 both give 12346, hence the same hash, although their exact keys
        // differ.
        return GetTypeHash(FMath::FloorToInt64(Valor * 100000.0 + 0.5));
    }

    uint32_t HashPuntos(uint32_t Semilla, const std::vector<FVector2D>& Puntos)
    {
        // The count goes in first, so the same points divided differently between outline and
        // masks hash differently.
        uint32_t H = HashCombine(Semilla, static_cast<uint32_t>(Puntos.size()));
        for (const FVector2D& Punto : Puntos)
        {
            H = HashCombine(HashCombine(H, HashCoordenada(Punto.X)), HashCoordenada(Punto.Y));
        }
        return H;
    }

    // 0 is kept for shapes with nothing to hash, so a real hash that comes out as 0 becomes 1.
    uint32_t NuncaCero(uint32_t H) { return H == 0 ? 1u : H; }
}

FMapaFormas& FormasPorSlice()
{
    static FMapaFormas Mapa;
    return Mapa;
}

int32_t VersionFormas()
{
    return Version();
}

bool FormaTieneContenido(const FSTRVFormaSlice& Forma)
{
    return Forma.FlipH || Forma.FlipV || Forma.Contorno.size() > 2 || !Forma.Mascaras.empty();
}

void FijarFormaEn(FMapaFormas& Mapa, std::string_view Nombre, FSTRVFormaSlice Forma)
{
    // Erase first so that the key takes the new spelling; the place found
    // once serves both.
    auto Entrada = Mapa.lower_bound(Nombre);
    // lower_bound gives the first key not below Nombre; if Nombre is not below it either, the two
    // are equal in the map's order. erase returns the next entry, still the right hint for the
    // insertion.
    if (Entrada != Mapa.end() && !Mapa.key_comp()(Nombre, Entrada->first)) Entrada = Mapa.erase(Entrada);
    // A shape without content is not stored, so setting one amounts to deleting the entry.
    if (FormaTieneContenido(Forma)) Mapa.emplace_hint(Entrada, std::string(Nombre), std::move(Forma));
}

void FijarFormaSlice(std::string_view Nombre, const FSTRVFormaSlice& Forma)
{
    if (Nombre.empty()) return;
    FijarFormaEn(FormasPorSlice(), Nombre, Forma);
    AvanzarVersion();
}

void BorrarFormas()
{
    FormasPorSlice().clear();
    AvanzarVersion();
}

void ReemplazarFormas(FMapaFormas Formas)
{
    FormasPorSlice() = std::move(Formas);
    AvanzarVersion();
}

// The pointer leads into the map: it dangles once that name is set again or the shapes are cleared
// or replaced, so it must not be kept.
const FSTRVFormaSlice* BuscarFormaSlice(std::string_view Nombre)
{
    const FMapaFormas& Mapa = FormasPorSlice();
    const auto Entrada = Mapa.find(Nombre);
    return Entrada == Mapa.end() ? nullptr : &Entrada->second;
}

void DecodificarFlip(int32_t Bits, bool& H, bool& V)
{
    H = (Bits & 1) != 0;
    V = (Bits & 2) != 0;
}

bool FormaTieneRecorte(const FSTRVFormaSlice& Forma)
{
    // Fewer than three points enclose no area, so they cut nothing.
    return Forma.Contorno.size() > 2 || std::any_of(Forma.Mascaras.begin(), Forma.Mascaras.end(), [](const FSTRVMascaraForma& M) {
               return M.bHueco && M.Puntos.size() > 2;
           });
}

uint32_t HashForma(const FSTRVFormaSlice& Forma)
{
    if (!FormaTieneContenido(Forma)) return 0;
    uint32_t H = HashCombine(HashCombine(Forma.FlipH, Forma.FlipV),
                             HashCombine(static_cast<uint32_t>(Forma.AnchoPx), static_cast<uint32_t>(Forma.AltoPx)));
    H = HashPuntos(H, Forma.Contorno);
    for (const FSTRVMascaraForma& Mascara : Forma.Mascaras)
    {
        H = HashPuntos(HashCombine(HashCombine(H, Mascara.bNegroAdentro), Mascara.bHueco), Mascara.Puntos);
    }
    return NuncaCero(H);
}

uint32_t HashRecorteForma(const FSTRVFormaSlice& Forma)
{
    if (!FormaTieneRecorte(Forma)) return 0;
    // Flips and masks that are not holes stay out, as in FClaveCorte: shapes that differ only in
    // those share one cut.
    uint32_t H = HashPuntos(HashCombine(static_cast<uint32_t>(Forma.AnchoPx), static_cast<uint32_t>(Forma.AltoPx)), Forma.Contorno);
    for (const FSTRVMascaraForma& Mascara : Forma.Mascaras)
    {
        if (Mascara.bHueco) H = HashPuntos(H, Mascara.Puntos);
    }
    return NuncaCero(H);
}
