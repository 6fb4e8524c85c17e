/*
 * Turns the curve store into the "curvas_Slices" section of a venue document and back. Writing
 * gathers the curved records of the map from CurvasPorSlice, builds a JSON object for each through
 * ObjetoCurva and ObjetoTramo, and hands the section to EscribirSeccionVenue. Reading empties the
 * store first, then LeerCurva and LeerTramo fill records that pass SanearCurva before they enter
 * the map. Both directions must use the same keys and words, so a word changed in one half has to
 * be changed in the other.
 */
#include "Curves/StravikCurvasSeccion.h"

#include "Formats/Json.h"
#include "Math/MathUtility.h"
#include "Math/Saturate.h"
#include "Curves/StravikCurvas.h"
#include "Venue/VenueDocumento.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
    constexpr std::string_view ClaveSeccion = "curvas_Slices";

    // A string member; "" when missing or of another kind.
    std::string Palabra(const FJsonObject& Objeto, std::string_view Clave)
    {
        const FJsonValuePtr Valor = Objeto.TryGetField(Clave);
        return Valor && Valor->Type() == EJson::String ? Valor->AsString() : std::string();
    }

    bool LeerNumero(const FJsonObject& Objeto, std::string_view Clave, double& Valor)
    {
        const FJsonValuePtr Campo = Objeto.TryGetField(Clave);
        if (!Campo || Campo->Type() != EJson::Number) return false;
        Valor = Campo->AsNumber();
        return true;
    }

    // Halves up, saturated to the int32 range before the clamp of SanearCurva.
    void LeerEntero(const FJsonObject& Objeto, std::string_view Clave, int32_t& Campo)
    {
        double Valor = 0.0;
        // Without a number the field keeps the value its struct starts with, so an incomplete
        // record is still usable; 2.5 becomes 3.
        if (LeerNumero(Objeto, Clave, Valor)) Campo = FMath::RoundToInt(Valor);
    }

    void LeerAngulo(const FJsonObject& Objeto, std::string_view Clave, float& Campo)
    {
        double Valor = 0.0;
        if (LeerNumero(Objeto, Clave, Valor)) Campo = Saturate::ToFloat(Valor);
    }

    // Shared by records and segments: just the word "afuera" bends outward, so a missing or
    // misspelt "sentido" reads as inward.
    bool EsAfuera(const FJsonObject& Objeto)
    {
        return CaseBlind::Ascii::Equals(Palabra(Objeto, "sentido"), "afuera");
    }

    FSTRVTramoCurva LeerTramo(const FJsonObject& Objeto)
    {
        FSTRVTramoCurva Tramo;
        LeerEntero(Objeto, "px", Tramo.Px);
        // A word other than the two below, "recto" included, leaves Tipo as the struct sets it.
        const std::string Tipo = Palabra(Objeto, "tipo");
        if (CaseBlind::Ascii::Equals(Tipo, "cabinets")) Tramo.Tipo = ESTRVTipoTramo::Cabinets;
        else if (CaseBlind::Ascii::Equals(Tipo, "curved")) Tramo.Tipo = ESTRVTipoTramo::Curvado;
        LeerAngulo(Objeto, "angulo_union", Tramo.AnguloUnion);
        LeerAngulo(Objeto, "angulo_total", Tramo.AnguloTotal);
        Tramo.bHaciaAdentro = !EsAfuera(Objeto);
        return Tramo;
    }

    // False for a member that leaves its slice flat.
    bool LeerCurva(const FJsonObject& Objeto, FSTRVCurvaSlice& Curva)
    {
        // The mode is settled first: a missing, flat or unknown word returns before anything else
        // is read, and the caller then drops the record.
        const std::string Modo = Palabra(Objeto, "modo");
        if (CaseBlind::Ascii::Equals(Modo, "cabinets")) Curva.Modo = ESTRVModoCurva::Cabinets;
        else if (CaseBlind::Ascii::Equals(Modo, "curved")) Curva.Modo = ESTRVModoCurva::Curvada;
        else if (CaseBlind::Ascii::Equals(Modo, "tramos")) Curva.Modo = ESTRVModoCurva::Tramos;
        else return false;
        Curva.bEjeVertical = CaseBlind::Ascii::Equals(Palabra(Objeto, "eje"), "vertical");
        // Segments are read whatever the mode is, so a record in "cabinets" mode keeps its list
        // through a save and a load; ObjetoCurva likewise writes a list that is not empty in each
        // mode.
        const FJsonArray* Tramos = nullptr;
        if (Objeto.TryGetArrayField("tramos", Tramos))
        {
            for (const FJsonValuePtr& Valor : *Tramos)
            {
                FJsonObjectPtr Tramo;
                if (Valor && Valor->TryGetObject(Tramo)) Curva.Tramos.push_back(LeerTramo(*Tramo));
            }
        }
        // A segmented curve without a usable segment has nothing to bend, so the slice stays flat,
        // for example with "tramos": [] or [3].
        if (Curva.Modo == ESTRVModoCurva::Tramos && Curva.Tramos.empty()) return false;
        Curva.bPiezaModulo = CaseBlind::Ascii::Equals(Palabra(Objeto, "pieza"), "modulo");
        LeerEntero(Objeto, "pieza_px", Curva.PiezaPx);
        LeerAngulo(Objeto, "angulo_union", Curva.AnguloUnion);
        LeerAngulo(Objeto, "angulo_total", Curva.AnguloTotal);
        Curva.bHaciaAdentro = !EsAfuera(Objeto);
        return true;
    }

    // The default branch stands for Tramos; Plana does not get here, because EscribirCurvasSlices
    // leaves flat records out.
    const char* PalabraModo(ESTRVModoCurva Modo)
    {
        switch (Modo)
        {
        case ESTRVModoCurva::Cabinets: return "cabinets";
        case ESTRVModoCurva::Curvada: return "curved";
        default: return "tramos";
        }
    }

    const char* PalabraTipo(ESTRVTipoTramo Tipo)
    {
        switch (Tipo)
        {
        case ESTRVTipoTramo::Cabinets: return "cabinets";
        case ESTRVTipoTramo::Curvado: return "curved";
        default: return "recto";
        }
    }

    const char* PalabraSentido(bool bHaciaAdentro) { return bHaciaAdentro ? "adentro" : "afuera"; }

    FJsonObjectPtr ObjetoTramo(const FSTRVTramoCurva& Tramo)
    {
        auto Objeto = std::make_shared<FJsonObject>();
        Objeto->SetNumberField("px", Tramo.Px);
        Objeto->SetStringField("tipo", PalabraTipo(Tramo.Tipo));
        Objeto->SetNumberField("angulo_union", Tramo.AnguloUnion);
        Objeto->SetNumberField("angulo_total", Tramo.AnguloTotal);
        Objeto->SetStringField("sentido", PalabraSentido(Tramo.bHaciaAdentro));
        return Objeto;
    }

    FJsonObjectPtr ObjetoCurva(const FSTRVCurvaSlice& Curva)
    {
        auto Objeto = std::make_shared<FJsonObject>();
        Objeto->SetStringField("modo", PalabraModo(Curva.Modo));
        Objeto->SetStringField("eje", Curva.bEjeVertical ? "vertical" : "horizontal");
        Objeto->SetStringField("pieza", Curva.bPiezaModulo ? "modulo" : "cabinet");
        Objeto->SetNumberField("pieza_px", Curva.PiezaPx);
        Objeto->SetNumberField("angulo_union", Curva.AnguloUnion);
        Objeto->SetNumberField("angulo_total", Curva.AnguloTotal);
        Objeto->SetStringField("sentido", PalabraSentido(Curva.bHaciaAdentro));
        // The key is left out for an empty list, which LeerCurva treats the same as a missing one.
        if (!Curva.Tramos.empty())
        {
            FJsonArray Tramos;
            for (const FSTRVTramoCurva& Tramo : Curva.Tramos) Tramos.push_back(std::make_shared<FJsonValueObject>(ObjetoTramo(Tramo)));
            Objeto->SetArrayField("tramos", std::move(Tramos));
        }
        return Objeto;
    }
}

std::string EscribirCurvasSlices(const std::string& Texto)
{
    const FJsonObjectPtr Documento = ParseObject(Texto);
    if (!Documento) return Texto;
    // Sorted by name, so that saving the same curves writes the same text.
    std::vector<const FMapaCurvas::value_type*> Curvas;
    for (const auto& Entrada : CurvasPorSlice())
    {
        // Holds pointers into the map instead of copies of the records; nothing below may insert
        // or erase while they are in use.
        if (Entrada.second.Modo != ESTRVModoCurva::Plana) Curvas.push_back(&Entrada);
    }
    // The comparison ignores ASCII case, so "a1" sorts before "B1".
    std::sort(Curvas.begin(), Curvas.end(), [](const auto* A, const auto* B) { return CaseBlind::Ascii::Compare(A->first, B->first) < 0; });
    FJsonObjectPtr Seccion;
    if (!Curvas.empty())
    {
        // Created just when there is a curve: a null Seccion is what makes EscribirSeccionVenue
        // remove the old section.
        Seccion = std::make_shared<FJsonObject>();
        for (const auto* Entrada : Curvas) Seccion->SetObjectField(Entrada->first, ObjetoCurva(Entrada->second));
    }
    return EscribirSeccionVenue(Texto, *Documento, ClaveSeccion, std::move(Seccion));
}

void LeerCurvasSlices(std::string_view Texto)
{
    // Comes before the parse, so text that is not a JSON object also leaves an empty store.
    BorrarCurvas();
    const FJsonObjectPtr Documento = ParseObject(Texto);
    FJsonObjectPtr Seccion;
    if (Documento && Documento->TryGetObjectField(ClaveSeccion, Seccion))
    {
        FMapaCurvas& Mapa = CurvasPorSlice();
        for (const FJsonMember& Miembro : Seccion->Values())
        {
            FJsonObjectPtr Objeto;
            FSTRVCurvaSlice Curva;
            if (!Miembro.Value || !Miembro.Value->TryGetObject(Objeto) || !LeerCurva(*Objeto, Curva)) continue;
            // A key the map already holds is overwritten, so the last of two equal names wins.
            // SanearCurva brings the values from the text into range before other code sees them.
            Mapa.insert_or_assign(Miembro.Key, SanearCurva(std::move(Curva)));
        }
    }
    // The filled map is a change of its own after the emptying.
    MarcarCambioCurvas();
}
