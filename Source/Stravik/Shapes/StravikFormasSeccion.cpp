#include "Shapes/StravikFormasSeccion.h"

#include "Math/MathUtility.h"
#include "Venue/VenueDocumento.h"

#include <memory>

namespace
{
    constexpr std::string_view ClaveSeccion = "formas_Slices";

    FJsonValuePtr Numero(double Valor) { return std::make_shared<FJsonValueNumber>(Valor); }

    FJsonValuePtr Puntos(const std::vector<FVector2D>& Lista)
    {
        FJsonArray Valores;
        Valores.reserve(Lista.size());
        for (const FVector2D& Punto : Lista)
        {
            Valores.push_back(std::make_shared<FJsonValueArray>(FJsonArray{Numero(Punto.X), Numero(Punto.Y)}));
        }
        return std::make_shared<FJsonValueArray>(std::move(Valores));
    }

    FJsonObjectPtr ObjetoForma(const FSTRVFormaSlice& Forma)
    {
        auto Objeto = std::make_shared<FJsonObject>();
        if (Forma.FlipH || Forma.FlipV)
        {
            Objeto->SetStringField("flip", std::string(Forma.FlipH ? "h" : "") + (Forma.FlipV ? "v" : ""));
        }
        const bool bContorno = Forma.Contorno.size() > 2;
        if (bContorno || !Forma.Mascaras.empty())
        {
            Objeto->SetArrayField("px", {Numero(Forma.AnchoPx), Numero(Forma.AltoPx)});
        }
        if (bContorno) Objeto->SetField("contorno", Puntos(Forma.Contorno));
        if (!Forma.Mascaras.empty())
        {
            FJsonArray Mascaras;
            for (const FSTRVMascaraForma& Mascara : Forma.Mascaras)
            {
                auto Entrada = std::make_shared<FJsonObject>();
                Entrada->SetStringField("negro", Mascara.bHueco ? "hueco" : (Mascara.bNegroAdentro ? "adentro" : "afuera"));
                Entrada->SetField("puntos", Puntos(Mascara.Puntos));
                Mascaras.push_back(std::make_shared<FJsonValueObject>(std::move(Entrada)));
            }
            Objeto->SetArrayField("mascaras", std::move(Mascaras));
        }
        return Objeto;
    }

    std::string TextoDe(const FJsonObject& Objeto, std::string_view Clave)
    {
        const FJsonValuePtr Valor = Objeto.TryGetField(Clave);
        return Valor && Valor->Type() == EJson::String ? Valor->AsString() : std::string();
    }

    // Elements that are arrays of at least two values; extra values are ignored.
    std::vector<FVector2D> LeerPuntos(const FJsonObject& Objeto, std::string_view Clave)
    {
        std::vector<FVector2D> Lista;
        const FJsonArray* Valores = nullptr;
        if (!Objeto.TryGetArrayField(Clave, Valores)) return Lista;
        for (const FJsonValuePtr& Valor : *Valores)
        {
            const FJsonArray* Punto = nullptr;
            if (Valor && Valor->TryGetArray(Punto) && Punto->size() >= 2)
            {
                Lista.emplace_back((*Punto)[0]->AsNumber(), (*Punto)[1]->AsNumber());
            }
        }
        return Lista;
    }

    FSTRVFormaSlice LeerForma(const FJsonObject& Objeto)
    {
        FSTRVFormaSlice Forma;
        const std::string Flip = TextoDe(Objeto, "flip");
        Forma.FlipH = CaseBlind::Contains(Flip, "h");
        Forma.FlipV = CaseBlind::Contains(Flip, "v");
        const FJsonArray* Px = nullptr;
        if (Objeto.TryGetArrayField("px", Px) && Px->size() >= 2)
        {
            Forma.AnchoPx = FMath::FloorToInt((*Px)[0]->AsNumber() + 0.5);
            Forma.AltoPx = FMath::FloorToInt((*Px)[1]->AsNumber() + 0.5);
        }
        Forma.Contorno = LeerPuntos(Objeto, "contorno");
        const FJsonArray* Mascaras = nullptr;
        if (Objeto.TryGetArrayField("mascaras", Mascaras))
        {
            for (const FJsonValuePtr& Valor : *Mascaras)
            {
                FJsonObjectPtr MascaraObjeto;
                if (!Valor || !Valor->TryGetObject(MascaraObjeto)) continue;
                const std::string Negro = TextoDe(*MascaraObjeto, "negro");
                FSTRVMascaraForma Mascara;
                Mascara.bNegroAdentro = !CaseBlind::Equals(Negro, "afuera");
                Mascara.bHueco = CaseBlind::Equals(Negro, "hueco");
                Mascara.Puntos = LeerPuntos(*MascaraObjeto, "puntos");
                if (Mascara.Puntos.size() > 2) Forma.Mascaras.push_back(std::move(Mascara));
            }
        }
        return Forma;
    }
}

FJsonObjectPtr SeccionFormasSlices(const FMapaFormas& Formas, const std::vector<std::string>& NombresVenue)
{
    const FCaseBlindSet Nombres(NombresVenue.begin(), NombresVenue.end());
    auto Seccion = std::make_shared<FJsonObject>();
    for (const auto& [Nombre, Forma] : Formas)
    {
        // Shapes of slices that left the venue are not written; a venue
        // without named slices gets every shape.
        if (!Nombres.empty() && !Nombres.contains(Nombre)) continue;
        Seccion->SetObjectField(Nombre, ObjetoForma(Forma));
    }
    return Seccion->Num() > 0 ? Seccion : nullptr;
}

std::string EscribirFormasSlices(const std::string& Texto)
{
    const FJsonObjectPtr Documento = ParseObject(Texto);
    if (!Documento) return Texto;
    return EscribirSeccionVenue(Texto, *Documento, ClaveSeccion,
                                SeccionFormasSlices(FormasPorSlice(), NombresSlicesDeVenue(*Documento)));
}

void LeerFormasSlices(std::string_view Texto)
{
    BorrarFormas();
    FMapaFormas Formas;
    FJsonObjectPtr Seccion;
    if (const FJsonObjectPtr Documento = ParseObject(Texto); Documento && Documento->TryGetObjectField(ClaveSeccion, Seccion))
    {
        for (const FJsonMember& Miembro : Seccion->Values())
        {
            FJsonObjectPtr Objeto;
            if (!Miembro.Value || !Miembro.Value->TryGetObject(Objeto)) continue;
            const FSTRVFormaSlice Forma = LeerForma(*Objeto);
            if (FormaTieneContenido(Forma)) FijarFormaEn(Formas, Miembro.Key, Forma);
        }
    }
    ReemplazarFormas(std::move(Formas));
}
