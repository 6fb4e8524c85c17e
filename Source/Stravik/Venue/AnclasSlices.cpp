#include "Venue/AnclasSlices.h"

#include "Core/StringUtil.h"
#include "Formats/Json.h"
#include "Venue/VenueDocumento.h"

#include <algorithm>
#include <memory>

namespace
{
    constexpr std::string_view ClaveSeccion = "anclas_Slices";

    bool EsDigitoAncla(char C) { return C >= '0' && C <= '2'; }
}

FMapaAnclas& AnclasPorSlice()
{
    static FMapaAnclas Mapa;
    return Mapa;
}

void AnclaDeSlice(std::string_view NombreSlice, int32_t& H, int32_t& V)
{
    H = V = 1;
    const FMapaAnclas& Mapa = AnclasPorSlice();
    const auto Entrada = Mapa.find(NombreSlice);
    if (Entrada == Mapa.end()) return;
    H = std::min(Entrada->second / 3, 2);
    V = Entrada->second % 3;
}

void FijarAnclaDeSlice(std::string_view NombreSlice, int32_t H, int32_t V)
{
    if (NombreSlice.empty()) return;
    H = std::clamp(H, 0, 2);
    V = std::clamp(V, 0, 2);
    FMapaAnclas& Mapa = AnclasPorSlice();
    if (H == 1 && V == 1)
    {
        if (const auto Entrada = Mapa.find(NombreSlice); Entrada != Mapa.end()) Mapa.erase(Entrada);
        return;
    }
    Mapa[std::string(NombreSlice)] = static_cast<uint8_t>(H * 3 + V);
}

void BorrarAnclas()
{
    AnclasPorSlice().clear();
}

std::string EscribirAnclasSlices(const std::string& Texto)
{
    const FJsonObjectPtr Documento = ParseObject(Texto);
    if (!Documento) return Texto;
    auto Seccion = std::make_shared<FJsonObject>();
    const FMapaAnclas& Mapa = AnclasPorSlice();
    if (!Mapa.empty())
    {
        for (const std::string& Nombre : NombresSlicesDeVenue(*Documento))
        {
            const auto Entrada = Mapa.find(Nombre);
            if (Entrada == Mapa.end()) continue;
            Seccion->SetStringField(Nombre, Printf("%d%d", Entrada->second / 3, Entrada->second % 3));
        }
    }
    return EscribirSeccionVenue(Texto, *Documento, ClaveSeccion, Seccion->Num() > 0 ? Seccion : nullptr);
}

void LeerAnclasSlices(std::string_view Texto)
{
    BorrarAnclas();
    const FJsonObjectPtr Documento = ParseObject(Texto);
    FJsonObjectPtr Seccion;
    if (!Documento || !Documento->TryGetObjectField(ClaveSeccion, Seccion)) return;
    for (const FJsonMember& Miembro : Seccion->Values())
    {
        std::string Codigo;
        if (Miembro.Key.empty() || !Miembro.Value || !Miembro.Value->TryGetString(Codigo)) continue;
        if (Codigo.size() != 2 || !EsDigitoAncla(Codigo[0]) || !EsDigitoAncla(Codigo[1])) continue;
        FijarAnclaDeSlice(Miembro.Key, Codigo[0] - '0', Codigo[1] - '0');
    }
}
