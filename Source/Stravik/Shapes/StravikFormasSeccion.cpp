/*
 * Turns slice shapes into the JSON section of the venue document and back. For writing,
 * EscribirMiembroFormasSlices picks the slices and lets EscribirForma put down each shape;
 * SeccionFormasSlices parses that output again to get a tree, which EscribirFormasSlices hands on
 * for the document text. For reading, LeerFormasSlices passes each member through LeerForma into a
 * map of its own, which then takes the store's place. The reader is lenient: it skips members,
 * masks and points of the wrong kind and goes on with the rest.
 */
#include "Shapes/StravikFormasSeccion.h"

#include "Math/MathUtility.h"
#include "Venue/VenueDocumento.h"

#include <algorithm>

namespace
{
    constexpr std::string_view ClaveSeccion = "formas_Slices";

    void EscribirPuntos(FJsonWriter& Writer, const std::vector<FVector2D>& Lista)
    {
        Writer.ArrayStart();
        for (const FVector2D& Punto : Lista)
        {
            Writer.ArrayStart();
            Writer.Number(Punto.X);
            Writer.Number(Punto.Y);
            Writer.ArrayEnd();
        }
        Writer.ArrayEnd();
    }

    // Key names the value written right after it, so the order of calls matters. An outline of 1
    // or 2 points encloses nothing and is left out: with FlipH set and no masks, such a shape is
    // written with the flip "h" alone.
    void EscribirForma(FJsonWriter& Writer, const FSTRVFormaSlice& Forma)
    {
        Writer.ObjectStart();
        if (Forma.FlipH || Forma.FlipV)
        {
            Writer.Key("flip").String(std::string(Forma.FlipH ? "h" : "") + (Forma.FlipV ? "v" : ""));
        }
        const bool bContorno = Forma.Contorno.size() > 2;
        if (bContorno || !Forma.Mascaras.empty())
        {
            // The size belongs to the points, so a shape that only flips is written without it and
            // reads back with 0 for both sides.
            Writer.Key("px").ArrayStart();
            Writer.Number(Forma.AnchoPx);
            Writer.Number(Forma.AltoPx);
            Writer.ArrayEnd();
        }
        if (bContorno) EscribirPuntos(Writer.Key("contorno"), Forma.Contorno);
        if (!Forma.Mascaras.empty())
        {
            Writer.Key("mascaras").ArrayStart();
            for (const FSTRVMascaraForma& Mascara : Forma.Mascaras)
            {
                Writer.ObjectStart();
                // bHueco is asked first, so a hole is written as "hueco" whatever its
                // bNegroAdentro says; LeerForma gives it back with bNegroAdentro true.
                Writer.Key("negro").String(Mascara.bHueco ? "hueco" : (Mascara.bNegroAdentro ? "adentro" : "afuera"));
                EscribirPuntos(Writer.Key("puntos"), Mascara.Puntos);
                Writer.ObjectEnd();
            }
            Writer.ArrayEnd();
        }
        Writer.ObjectEnd();
    }

    // Empty for a missing field and for one that is not a JSON string; a number is not turned into
    // text.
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
            // Rounds to the nearest whole pixel, halves upwards: 1919.5 gives 1920, 1919.4 gives
            // 1919.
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
                // Every word but "afuera" counts as black inside, and so does a missing one.
                Mascara.bNegroAdentro = !CaseBlind::Equals(Negro, "afuera");
                Mascara.bHueco = CaseBlind::Equals(Negro, "hueco");
                Mascara.Puntos = LeerPuntos(*MascaraObjeto, "puntos");
                // Counted after unreadable points were skipped: a mask listed with 3 points, one
                // of them malformed, has 2 left and is dropped.
                if (Mascara.Puntos.size() > 2) Forma.Mascaras.push_back(std::move(Mascara));
            }
        }
        return Forma;
    }
}

void EscribirMiembroFormasSlices(FJsonWriter& Writer, const FMapaFormas& Formas, const std::vector<std::string>& NombresVenue)
{
    const FCaseBlindSet Nombres(NombresVenue.begin(), NombresVenue.end());
    // Shapes of slices that left the venue are not written; a venue
    // without named slices gets every shape.
    const auto Escrita = [&](const std::string& Nombre) { return Nombres.empty() || Nombres.contains(Nombre); };
    // Asked before the key is written, so that an empty map, or one in which no name passes,
    // leaves the caller's object without the member instead of with an empty one.
    if (std::none_of(Formas.begin(), Formas.end(), [&](const auto& Entrada) { return Escrita(Entrada.first); })) return;
    Writer.Key(ClaveSeccion).ObjectStart();
    for (const auto& [Nombre, Forma] : Formas)
    {
        if (Escrita(Nombre)) EscribirForma(Writer.Key(Nombre), Forma);
    }
    Writer.ObjectEnd();
}

FJsonObjectPtr SeccionFormasSlices(const FMapaFormas& Formas, const std::vector<std::string>& NombresVenue)
{
    // The section has one form, the writer's: the tree is its text read back
    // (numbers are written so that they read back the same).
    std::string Texto;
    FJsonWriter Writer(Texto, EJsonStyle::Condensed);
    Writer.ObjectStart();
    EscribirMiembroFormasSlices(Writer, Formas, NombresVenue);
    Writer.ObjectEnd();
    FJsonObjectPtr Seccion;
    // With nothing to write the text is an empty object, the field is not found and the result is
    // null.
    const FJsonObjectPtr Documento = ParseObject(Texto);
    return Documento && Documento->TryGetObjectField(ClaveSeccion, Seccion) ? Seccion : nullptr;
}

std::string EscribirFormasSlices(const std::string& Texto)
{
    const FJsonObjectPtr Documento = ParseObject(Texto);
    if (!Documento) return Texto;
    // The names come from the document being written, so the store is filtered by the slices this
    // text has.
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
            // FijarFormaEn removes the name's entry when a shape has no content, so the test comes
            // first: an empty "led 1" after a full "LED 1" would otherwise delete it. When both
            // have content, the later one replaces the earlier.
            if (FormaTieneContenido(Forma)) FijarFormaEn(Formas, Miembro.Key, Forma);
        }
    }
    // Also reached when the text is no object or has no section; Formas is then empty, and so is
    // the store afterwards.
    ReemplazarFormas(std::move(Formas));
}
