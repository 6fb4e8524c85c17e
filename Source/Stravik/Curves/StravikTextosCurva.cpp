/*
 * Builds the panel's message about a curve plan as one string. Both public builders first deal
 * with a mixed selection, which ends the call before the record or the plan is read. After that,
 * validation picks its lines by the plan's error, while the summary formats the plan's
 * measurements by mode. English texts double as lookup keys for Traducir, so changing the wording
 * of one changes its key too.
 */
#include "Curves/StravikTextosCurva.h"

#include "Core/StringUtil.h"
#include "Language/StravikIdioma.h"

#include <vector>

namespace
{
    constexpr std::string_view Distintas = "The selected slices have different curves.";
    constexpr std::string_view QuedaPlana = "The screen stays flat until it matches.";

    // Every "{}" of the translated text becomes the number.
    std::string ConNumero(std::string_view Ingles, int32_t Numero)
    {
        return StringUtil::ReplaceAll(Traducir(Ingles), "{}", std::to_string(Numero));
    }

    // Fills the two numbers strictly in order of appearance, so a translation has to mention A
    // before B.
    std::string ConNumeros(std::string_view Ingles, int32_t A, int32_t B)
    {
        return FormatearLlaves(Traducir(Ingles), A, B);
    }

    // The lengths that would fit: the larger one alone when there is no smaller one.
    std::string LargosCorrectos(std::string_view Uno, std::string_view Dos, const FSTRVPlanCurva& Plan)
    {
        return Plan.LargoMenorPx < 1 ? ConNumero(Uno, Plan.LargoMayorPx) : ConNumeros(Dos, Plan.LargoMenorPx, Plan.LargoMayorPx);
    }

    // One string per line, without line breaks, because TextoValidacionCurva joins them.
    std::vector<std::string> LineasDeValidacion(const FSTRVCurvaSlice& Curva, const FSTRVPlanCurva& Plan)
    {
        const bool bTramos = Curva.Modo == ESTRVModoCurva::Tramos;
        switch (Plan.Error)
        {
        case ESTRVErrorCurva::NoEncaja:
            if (bTramos)
            {
                // IndiceTramo counts from 0 and the panel from 1: index 0 reads "Segment 1".
                return {ConNumeros("Segment {}: the cabinet doesn't fit, {} px left over.", Plan.IndiceTramo + 1, Plan.SobrantePx),
                        LargosCorrectos("Correct length: {} px.", "Correct length: {} or {} px.", Plan), Traducir(QuedaPlana)};
            }
            return {ConNumero("Slice pixels don't match this cabinet: {} px left over.", Plan.SobrantePx),
                    LargosCorrectos("Correct slice width: {} px.", "Correct slice width: {} or {} px.", Plan), Traducir(QuedaPlana)};
        case ESTRVErrorCurva::TramosLargos:
            return {ConNumero("The segments are longer than the slice ({} px).", Plan.Px), Traducir(QuedaPlana)};
        // The 512 belongs to the text and is not taken from MaxPiezasCurva; if the constant
        // changes, this text and its translations must follow.
        case ESTRVErrorCurva::PiezasFuera:
            // Segments only fail this way by passing the most.
            if (bTramos || Plan.NumPiezas > MaxPiezasCurva) return {Traducir("At most 512 pieces can curve one screen.")};
            return {Traducir("At least 2 pieces are needed to curve the screen.")};
        // Any error without a case of its own is reported as a missing angle.
        default:
            return {Traducir(bTramos ? "Give at least one segment an angle to curve the screen." : "Set an angle greater than 0 to curve the screen.")};
        }
    }

    std::string Decimales(double Valor, int Cuantos)
    {
        return Printf("%.*f", Cuantos, Valor);
    }

    // Takes centimetres: 573 gives "5.73".
    std::string Metros(double Centimetros)
    {
        return Decimales(Centimetros * 0.01, 2);
    }
}

std::string FormatearLlaves(std::string_view Texto, int32_t A, int32_t B)
{
    std::string Resultado(Texto);
    for (const int32_t Numero : {A, B})
    {
        // Each search starts again from the beginning, and the inserted digits can't form a new
        // "{}". With 3 and 40, "{}: {} px" becomes "3: {} px" and then "3: 40 px".
        const size_t Llave = Resultado.find("{}");
        if (Llave == std::string::npos) break;
        Resultado.replace(Llave, 2, std::to_string(Numero));
    }
    return Resultado;
}

std::string TextoValidacionCurva(bool bCurvasDistintas, const FSTRVCurvaSlice& Curva, const FSTRVPlanCurva& Plan)
{
    if (bCurvasDistintas) return Traducir(Distintas);
    return StringUtil::Join(LineasDeValidacion(Curva, Plan), "\n");
}

// Does not look at the plan's validity; the caller chooses between this text and the validation
// one.
std::string TextoResumenCurva(bool bCurvasDistintas, const FSTRVCurvaSlice& Curva, const FSTRVPlanCurva& Plan)
{
    if (bCurvasDistintas) return Traducir(Distintas);
    std::string Texto;
    if (Curva.Modo == ESTRVModoCurva::Cabinets)
    {
        // The temporaries behind each c_str() live until the whole statement ends, so Printf reads
        // valid pointers.
        Texto = Printf("%d %s  x  %s cm\n", Plan.NumPiezas, Traducir(Curva.bPiezaModulo ? "MODULES" : "CABINETS").c_str(), Decimales(Plan.LargoPieza, 1).c_str());
    }
    const std::string Total = Traducir("TOTAL"), Cuerda = Traducir("CHORD"), Profundidad = Traducir("DEPTH");
    if (Curva.Modo == ESTRVModoCurva::Tramos)
    {
        // Texto is still empty here, as only cabinet mode writes the pieces line.
        return Texto + Printf("%s %s°\n%s %s m\n%s %s m", Total.c_str(), Decimales(Plan.AnguloTotal, 1).c_str(), Cuerda.c_str(), Metros(Plan.Cuerda).c_str(),
                              Profundidad.c_str(), Metros(Plan.Profundidad).c_str());
    }
    return Texto + Printf("%s %s°   %s %s m\n%s %s m\n%s %s m", Total.c_str(), Decimales(Plan.AnguloTotal, 1).c_str(), Traducir("RADIUS").c_str(),
                          Metros(Plan.Radio).c_str(), Cuerda.c_str(), Metros(Plan.Cuerda).c_str(), Profundidad.c_str(), Metros(Plan.Profundidad).c_str());
}
