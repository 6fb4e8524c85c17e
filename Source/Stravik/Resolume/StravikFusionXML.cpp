/*
 * Merges two venue documents, the saved venue and the converted XML, into the text of a new venue,
 * and records what differs. Slices are first paired by internal id and then by name; each pair
 * becomes a copy of the venue slice with the XML's mapping fields laid over it. The pairs also
 * yield a map from old to new names, and the sections that refer to slices by name are rewritten
 * through it afterwards. That map has to be complete before any of those sections is touched,
 * because a name absent from it counts as removed.
 */
#include "Resolume/StravikFusionXML.h"

#include "Magnets/StravikUnionIman.h"
#include "Resolume/StravikJsonSlices.h"

#include "Core/CaseBlind.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace
{
    // These are the fields the XML decides. Whatever else a paired slice holds, such as its
    // position, comes from the venue.
    constexpr std::array<std::string_view, 17> ClavesCopiadas = {"screen", "out_W", "out_H", "out_X", "out_Y", "nDI_W", "nDI_H", "canvas_W", "canvas_H",
                                                                 "in_X", "in_Y", "in_W", "in_H", "in_Rot", "out_Rot", "iD_Interno", "nombre_Slice"};
    // The copied numbers: the keys above but "screen", "iD_Interno" and "nombre_Slice".
    constexpr std::array<std::string_view, 14> ClavesComparadas = {"out_W", "out_H", "out_X", "out_Y", "nDI_W", "nDI_H", "canvas_W",
                                                                   "canvas_H", "in_X", "in_Y", "in_W", "in_H", "in_Rot", "out_Rot"};
    // Differences up to this size count as equal: 1920.004 against 1920 is no change, 1920.02 is
    // one.
    constexpr double Tolerancia = 0.01;

    bool Iguales(std::string_view A, std::string_view B)
    {
        return CaseBlind::Ascii::Equals(A, B);
    }

    bool EsCopiada(std::string_view Clave)
    {
        for (std::string_view Copiada : ClavesCopiadas)
        {
            if (Iguales(Clave, Copiada)) return true;
        }
        return false;
    }

    std::string Texto(const FJsonObject& Objeto, std::string_view Clave)
    {
        return Objeto.GetStringField(Clave);
    }

    FJsonObjectPtr Objeto(const FJsonObject& Padre, std::string_view Clave)
    {
        FJsonObjectPtr Hijo;
        return Padre.TryGetObjectField(Clave, Hijo) ? Hijo : nullptr;
    }

    // The shape of a slice in a "formas_Slices" object, condensed; empty when there is none.
    std::string FormaDe(const FJsonObjectPtr& Formas, std::string_view Slice)
    {
        // Comparing condensed text means that spacing in the two sources cannot make equal shapes
        // differ.
        const FJsonValuePtr Forma = Formas ? Formas->TryGetField(Slice) : nullptr;
        return Forma ? ToCondensedString(*Forma) : std::string();
    }

    // Which venue slice each XML slice takes: an index into the venue's slices, or none.
    std::vector<std::optional<size_t>> Emparejar(const std::vector<FJsonObjectPtr>& Vs, const std::vector<FJsonObjectPtr>& Xs)
    {
        // Each list in venue order, with a cursor past the slices already taken.
        struct FCola
        {
            std::vector<size_t> Indices;
            size_t Siguiente = 0;
        };
        std::vector<bool> Tomada(Vs.size(), false);
        // Gives out the first free slice of a queue. A slice stands in a name queue and maybe in
        // an id queue as well, so the shared Tomada flags are what stop it from being paired
        // twice. The cursor only moves forward, which keeps long runs of equal names cheap.
        const auto Tomar = [&Tomada](FCola& Cola) -> std::optional<size_t> {
            while (Cola.Siguiente < Cola.Indices.size() && Tomada[Cola.Indices[Cola.Siguiente]]) ++Cola.Siguiente;
            if (Cola.Siguiente == Cola.Indices.size()) return std::nullopt;
            const size_t Indice = Cola.Indices[Cola.Siguiente++];
            Tomada[Indice] = true;
            return Indice;
        };
        std::unordered_map<int64_t, FCola> PorId;
        TAsciiCaseBlindHashMap<FCola> PorNombre;
        for (size_t I = 0; I < Vs.size(); ++I)
        {
            // An id of 0 counts as no id; such a slice can be paired by name only.
            if (const int64_t Id = IdInternoDeSlice(*Vs[I]); Id != 0) PorId[Id].Indices.push_back(I);
            PorNombre[NombreDeSlice(*Vs[I])].Indices.push_back(I);
        }
        std::vector<std::optional<size_t>> Pareja(Xs.size());
        // All ids are settled before any name. If venue slices A (id 1) and B (id 2) swapped names
        // in the XML, the XML's B (id 1) still takes the venue's A; pairing by name first would
        // exchange their positions.
        for (size_t I = 0; I < Xs.size(); ++I)
        {
            const int64_t Id = IdInternoDeSlice(*Xs[I]);
            if (Id == 0) continue;
            if (const auto Cola = PorId.find(Id); Cola != PorId.end()) Pareja[I] = Tomar(Cola->second);
        }
        // Names serve the slices that no id could pair, for example one whose id is new. Equal
        // names pair in order: with two "LED" in the venue and three in the XML, the third finds
        // an empty queue and becomes new.
        for (size_t I = 0; I < Xs.size(); ++I)
        {
            if (Pareja[I]) continue;
            if (const auto Cola = PorNombre.find(NombreDeSlice(*Xs[I])); Cola != PorNombre.end()) Pareja[I] = Tomar(Cola->second);
        }
        return Pareja;
    }

    // Venue name -> XML name of every matched pair (the later pair wins a name used twice).
    using FRenombres = TAsciiCaseBlindHashMap<std::string>;

    // The screen renames seen: old screen -> new screen, in the order first seen, and the ambiguous old screens.
    struct FRenombresScreen
    {
        std::vector<std::pair<std::string, std::string>> Orden;
        TAsciiCaseBlindHashMap<size_t> Indice;
        TAsciiCaseBlindHashMap<bool> Ambigua;

        void Anotar(const std::string& Vieja, const std::string& Nueva)
        {
            // Indice points to the first rename noted for an old screen. A repeat with the same
            // target changes nothing; if one slice goes from "S1" to "S2" and another from "S1" to
            // "S3", "S1" becomes ambiguous.
            const auto [Lugar, bNueva] = Indice.try_emplace(Vieja, Orden.size());
            if (bNueva) Orden.emplace_back(Vieja, Nueva);
            else if (!Iguales(Orden[Lugar->second].second, Nueva)) Ambigua[Vieja] = true;
        }
    };

    // Null means the name belongs to no paired slice. The pointer leads into the map, so it holds
    // only while the map is left unchanged.
    const std::string* NuevoNombre(const FRenombres& Renombres, std::string_view Viejo)
    {
        const auto Encontrado = Renombres.find(std::string(Viejo));
        return Encontrado == Renombres.end() ? nullptr : &Encontrado->second;
    }

    // An object keyed by slice name, its entries carried to the new names; removed slices' entries dropped.
    FJsonObjectPtr PorNombresNuevos(const FJsonObject& PorSlice, const FRenombres& Renombres)
    {
        auto Nuevo = std::make_shared<FJsonObject>();
        for (const FJsonMember& Entrada : PorSlice.Values())
        {
            if (const std::string* Nombre = NuevoNombre(Renombres, Entrada.Key)) Nuevo->SetField(*Nombre, Entrada.Value);
        }
        return Nuevo;
    }

    // The venue's groups: its "grupos_JSON" text parsed as an array, or its array; none otherwise.
    FJsonArray GruposDe(const FJsonValuePtr& Grupos)
    {
        if (!Grupos) return {};
        if (Grupos->Type() == EJson::Array) return Grupos->AsArray();
        if (Grupos->Type() != EJson::String) return {};
        const std::string Entero = Grupos->AsString();
        // Surrounding blanks are cut off first, so text made of blanks alone counts as having no
        // groups.
        std::string_view Texto = Entero;
        while (!Texto.empty() && std::isspace(static_cast<unsigned char>(Texto.front()))) Texto.remove_prefix(1);
        while (!Texto.empty() && std::isspace(static_cast<unsigned char>(Texto.back()))) Texto.remove_suffix(1);
        FJsonValuePtr Leido;
        if (Texto.empty() || !FJsonSerializer::Deserialize(Texto, Leido) || Leido->Type() != EJson::Array) return {};
        return Leido->AsArray();
    }

    // The groups with their members renamed; groups left without members dropped; "" when none is left.
    std::string GruposRenombrados(const FJsonArray& Grupos, const FRenombres& Renombres)
    {
        FJsonArray Quedan;
        for (const FJsonValuePtr& Valor : Grupos)
        {
            FJsonObjectPtr Grupo;
            if (!Valor || !Valor->TryGetObject(Grupo) || !Grupo) continue;
            FJsonArray Miembros;
            const FJsonArray* Antes = nullptr;
            if (Grupo->TryGetArrayField("members", Antes))
            {
                for (const FJsonValuePtr& Miembro : *Antes)
                {
                    if (!Miembro || Miembro->Type() != EJson::String) continue;
                    // Members whose slice was not paired drop out here, and a group can end up
                    // empty that way.
                    if (const std::string* Nombre = NuevoNombre(Renombres, Miembro->AsString())) Miembros.push_back(std::make_shared<FJsonValueString>(*Nombre));
                }
            }
            if (Miembros.empty()) continue;
            // The copy carries the group's other fields along; only the member list is replaced.
            FJsonObjectPtr Copia = CopiarObjetoJson(*Grupo);
            Copia->SetArrayField("members", std::move(Miembros));
            Quedan.push_back(std::make_shared<FJsonValueObject>(std::move(Copia)));
        }
        return Quedan.empty() ? std::string() : ToCondensedString(FJsonValueArray(std::move(Quedan)));
    }

    // The joints with their slices renamed; a joint whose own two slices are not both kept is dropped.
    std::string ImanesRenombrados(std::string_view Imanes, const FRenombres& Renombres)
    {
        std::vector<std::string> Quedan;
        for (const std::string& Registro : ImanTexto::Registros(Imanes))
        {
            std::vector<std::string> Campos = ImanTexto::Campos(Registro);
            // Fewer than two fields cannot name both slices of a joint.
            if (Campos.size() < 2) continue;
            // Names are stored escaped in the joint text, while the map holds them plain; they are
            // unescaped for the lookup and escaped again on the way back.
            const std::string* Ancla = NuevoNombre(Renombres, ImanTexto::DesescaparNombre(Campos[ImanTexto::CampoAncla]));
            const std::string* Movil = NuevoNombre(Renombres, ImanTexto::DesescaparNombre(Campos[ImanTexto::CampoMovil]));
            if (!Ancla || !Movil) continue;
            Campos[ImanTexto::CampoAncla] = ImanTexto::EscaparNombre(*Ancla);
            Campos[ImanTexto::CampoMovil] = ImanTexto::EscaparNombre(*Movil);
            // Only records of exactly this field count have the two name lists; shorter ones are
            // complete with the anchor and the moving slice.
            if (Campos.size() == ImanTexto::CamposGrupo)
            {
                for (const size_t Campo : {ImanTexto::CampoBloque, ImanTexto::CampoGrupoAncla})
                {
                    std::vector<std::string> Nombres = ImanTexto::Lista(Campos[Campo]);
                    for (std::string& Nombre : Nombres)
                    {
                        // Unlike the joint's own two slices, a listed name without a pair stays as
                        // it was and does not cost the joint its place.
                        if (const std::string* Nuevo = NuevoNombre(Renombres, ImanTexto::DesescaparNombre(Nombre))) Nombre = ImanTexto::EscaparNombre(*Nuevo);
                    }
                    Campos[Campo] = ImanTexto::UnirLista(Nombres);
                }
            }
            Quedan.push_back(ImanTexto::UnirCampos(Campos));
        }
        return ImanTexto::UnirRegistros(Quedan);
    }

    // The pitches with each unambiguous renamed screen's value also under its new name.
    FJsonObjectPtr PitchRenombrado(const FJsonObject& Pitch, const FRenombresScreen& Screens)
    {
        FJsonObjectPtr Copia = CopiarObjetoJson(Pitch);
        for (const auto& [Vieja, Nueva] : Screens.Orden)
        {
            // An ambiguous screen has no single successor, and a pitch already stored under the
            // new name takes precedence. Otherwise a pitch of 3.9 for "Main", renamed to "Front",
            // ends up under both names.
            if (Screens.Ambigua.contains(Vieja) || Copia->HasField(Nueva)) continue;
            // Read from the original and not from the copy, so renames do not chain: with A to B,
            // B to C and a pitch for A alone, B receives it and C gets none.
            if (const FJsonValuePtr Valor = Pitch.TryGetField(Vieja)) Copia->SetField(Nueva, Valor);
        }
        return Copia;
    }

    // A placed slice that changes size moves so that its measuring point stays.
    void Reubicar(const FJsonObject& S, const FJsonObject& X, const std::string& Nombre, const FDesplazamientoSlice& Desplazar, FJsonObject& Fusion)
    {
        const double AnchoAntes = NumeroDeCampo(S, "out_W");
        const double AltoAntes = NumeroDeCampo(S, "out_H");
        const double Ancho = NumeroDeCampo(X, "out_W");
        const double Alto = NumeroDeCampo(X, "out_H");
        // Written as negated comparisons so that a NaN size is refused too; the old sizes are
        // divisors further down.
        if (!S.GetBoolField("ubicada") || !(AnchoAntes > 0.0) || !(AltoAntes > 0.0)) return;
        if (!(std::abs(Ancho - AnchoAntes) > Tolerancia) && !(std::abs(Alto - AltoAntes) > Tolerancia)) return;
        const FJsonObjectPtr Ubicacion = Objeto(S, "ubicacion_UE");
        // The factors are new size over old: from 400 to 600 wide at the same height gives 1.5 and
        // 1. Nombre is the venue's name for the slice, which the live screens still carry.
        const std::optional<FVector> Paso = Ubicacion && Desplazar ? Desplazar(Nombre, Ancho / AnchoAntes, Alto / AltoAntes) : std::nullopt;
        if (!Paso || (std::abs(Paso->X) <= Tolerancia && std::abs(Paso->Y) <= Tolerancia && std::abs(Paso->Z) <= Tolerancia)) return;
        // A fresh object takes the place of the old one, so the venue's own position is not
        // written to.
        auto Nueva = std::make_shared<FJsonObject>();
        Nueva->SetNumberField("x", NumeroDeCampo(*Ubicacion, "x") + Paso->X);
        Nueva->SetNumberField("y", NumeroDeCampo(*Ubicacion, "y") + Paso->Y);
        Nueva->SetNumberField("z", NumeroDeCampo(*Ubicacion, "z") + Paso->Z);
        Fusion.SetObjectField("ubicacion_UE", std::move(Nueva));
    }
}

// The result's lists and counters are added to and its RutaXML is read, so the caller must pass it
// cleared with the path already set. The venue and XML documents are only read.
bool FusionarDocumentosXML(const FJsonObject& Venue, const FJsonObject& Xml, const FDesplazamientoSlice& Desplazar,
                           FResultadoActualizacionXML& Resultado)
{
    const std::vector<FJsonObjectPtr> Vs = SlicesDeVenue(Venue);
    const std::vector<FJsonObjectPtr> Xs = SlicesDeVenue(Xml);
    const std::vector<std::optional<size_t>> Pareja = Emparejar(Vs, Xs);
    const FJsonObjectPtr FormasVenue = Objeto(Venue, "formas_Slices");
    const FJsonObjectPtr FormasXml = Objeto(Xml, "formas_Slices");
    const double RecintoAncho = NumeroDeCampo(Venue, "recinto_Ancho");

    FRenombres Renombres;
    FRenombresScreen Screens;
    std::vector<bool> Tomada(Vs.size(), false);
    FJsonArray Slices;
    Slices.reserve(Xs.size());
    for (size_t I = 0; I < Xs.size(); ++I)
    {
        const FJsonObject& X = *Xs[I];
        const std::string N = NombreDeSlice(X);
        if (!Pareja[I])
        {
            FJsonObjectPtr Nueva = CopiarObjetoJson(X);
            // A new slice brings the room size from its conversion; a venue with a room width of
            // its own replaces all three measures. Without one, the converted values stay.
            if (RecintoAncho > 0.0)
            {
                for (const char* Clave : {"recinto_Ancho", "recinto_Largo", "recinto_Alto"}) Nueva->SetNumberField(Clave, NumeroDeCampo(Venue, Clave));
            }
            Resultado.Nuevos.push_back(N);
            Slices.push_back(std::make_shared<FJsonValueObject>(std::move(Nueva)));
            continue;
        }
        const FJsonObject& S = *Vs[*Pareja[I]];
        Tomada[*Pareja[I]] = true;
        const std::string M = NombreDeSlice(S);
        ++Resultado.Emparejados;
        // Entered even when the name is unchanged, because the sections below drop the entries of
        // any name missing from this map.
        Renombres.insert_or_assign(M, N);
        FJsonObjectPtr Fusion = CopiarObjetoJson(S);
        for (const FJsonMember& Campo : X.Values())
        {
            // Fields absent from the XML slice are not visited, so the venue's value remains for
            // them.
            if (EsCopiada(Campo.Key)) Fusion->SetField(Campo.Key, Campo.Value);
        }
        bool bCambio = false;
        // A slice disabled in the venue stays disabled.
        if (X.GetBoolField("deshabilitada") && !S.GetBoolField("deshabilitada"))
        {
            Fusion->SetBoolField("deshabilitada", true);
            // Raised only when this merge disables a slice that was enabled; one disabled on both
            // sides adds no note to the dialog.
            Resultado.HayDeshabilitadas = true;
            bCambio = true;
        }
        // The internal id is copied but not compared, so a slice that differs in nothing but its
        // id still counts as unchanged.
        for (std::string_view Clave : ClavesComparadas)
        {
            if (std::abs(NumeroDeCampo(X, Clave) - NumeroDeCampo(S, Clave)) > Tolerancia) bCambio = true;
        }
        if (const std::string Antes = Texto(S, "screen"), Ahora = Texto(X, "screen"); !Iguales(Antes, Ahora))
        {
            bCambio = true;
            Screens.Anotar(Antes, Ahora);
        }
        // Each document is searched by its own name for the slice, otherwise a plain rename would
        // look like a changed shape.
        if (FormaDe(FormasXml, N) != FormaDe(FormasVenue, M)) bCambio = true;
        Reubicar(S, X, M, Desplazar, *Fusion);
        const bool bMismoNombre = Iguales(M, N);
        // A rename alone does not count as an update. A slice renamed and resized enters both
        // lists, one only renamed enters this list, and a name differing just in letter case
        // counts as the same.
        if (!bMismoNombre) Resultado.Renombrados.push_back(M + "  \u2192  " + N);
        if (bCambio) Resultado.Actualizados.push_back(N);
        else if (bMismoNombre) ++Resultado.SinCambios;
        Slices.push_back(std::make_shared<FJsonValueObject>(std::move(Fusion)));
    }
    for (size_t I = 0; I < Vs.size(); ++I)
    {
        // Leaving it out takes no further step: the merged slices are built from the XML's, in the
        // XML's order.
        if (!Tomada[I]) Resultado.Eliminados.push_back(NombreDeSlice(*Vs[I]));
    }

    // Starting from the whole venue keeps every field that is not replaced below.
    FJsonObjectPtr Fusionado = CopiarObjetoJson(Venue);
    Fusionado->SetArrayField("slices", std::move(Slices));
    Fusionado->SetStringField("xml_Origen", Resultado.RutaXML);
    for (const char* Seccion : {"anclas_Slices", "curvas_Slices"})
    {
        if (const FJsonObjectPtr PorSlice = Objeto(Venue, Seccion)) Fusionado->SetObjectField(Seccion, PorNombresNuevos(*PorSlice, Renombres));
    }
    // Shapes belong to the XML as a whole. The old section goes first, so an XML without shapes
    // leaves none behind.
    Fusionado->RemoveField("formas_Slices");
    if (FormasXml) Fusionado->SetObjectField("formas_Slices", FormasXml);
    // Absent, empty or unreadable groups leave the field as it was. Groups that are rewritten are
    // stored as text, even if the venue held them as an array.
    if (const FJsonArray Grupos = GruposDe(Venue.TryGetField("grupos_JSON")); !Grupos.empty())
    {
        Fusionado->SetStringField("grupos_JSON", GruposRenombrados(Grupos, Renombres));
    }
    if (const std::string Imanes = Texto(Venue, "imanes"); !Imanes.empty()) Fusionado->SetStringField("imanes", ImanesRenombrados(Imanes, Renombres));
    if (const FJsonObjectPtr Pitch = Objeto(Venue, "pitch_Screens")) Fusionado->SetObjectField("pitch_Screens", PitchRenombrado(*Pitch, Screens));
    Resultado.TextoFusionado = ToCondensedString(*Fusionado);
    return !Resultado.TextoFusionado.empty();
}
