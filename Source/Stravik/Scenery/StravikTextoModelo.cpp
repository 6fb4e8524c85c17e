/*
 * Turns a model's loading state into the text shown to the user. TextoEstadoModelo picks the
 * selected model and hands it to TextoEstadoDe, which chooses a message by state and leaves the
 * lines for a loaded model to Estadisticas. Nothing is cached: each call reads the present state
 * and translates anew.
 */
#include "Scenery/StravikTextoModelo.h"

#include "Core/StringUtil.h"
#include "Language/StravikIdioma.h"
#include "Scenery/StravikEscenografiaEstado.h"

namespace
{
    constexpr float MegasPesadas = 1500.0f;
    constexpr int32_t TopeSinAviso = 2048;

    std::string Estadisticas(const FSTRVModelo& Modelo)
    {
        // Tamano is stored without the model's scale, so a 10 m side at scale 2 shows as 20.0 m.
        const double Escala = Modelo.Escala;
        std::string Texto = Printf("%s %s  ·  %.1f x %.1f m, %s %.1f m  ·  %.1f s", FText::AsNumber(Modelo.Triangulos).ToString().c_str(),
                                   Traducir("triangles").c_str(), Modelo.Tamano.X * Escala, Modelo.Tamano.Y * Escala, Traducir("height:").c_str(),
                                   Modelo.Tamano.Z * Escala, Modelo.SegundosCarga);
        if (Modelo.PiezasOcultas > 0)
        {
            Texto += Printf("\n%d %s", Modelo.PiezasOcultas,
                            Traducir(Modelo.PiezasOcultas == 1 ? "broken piece hidden (invalid geometry from the export)"
                                                               : "broken pieces hidden (invalid geometry from the export)")
                                .c_str());
        }
        if (Modelo.NumTexturas > 0)
        {
            Texto += Printf("\n%d %s  ·  %.0f MB", Modelo.NumTexturas, Traducir("textures loaded").c_str(), Modelo.MegasTexturas);
            const int32_t Tope = AjustesEscenografia().TopeTexturas;
            // A limit of 0 counts as no limit. 1800 MB warns with a limit of 0 or 4096, but not
            // with 2048, where the advice to lower it to 2K would be pointless.
            if (Modelo.MegasTexturas > MegasPesadas && (Tope == 0 || Tope > TopeSinAviso))
            {
                Texto += "\n" + Traducir("Heavy textures: if it stutters or runs out of video memory, lower the TEXTURES limit (2K or 1K).");
            }
        }
        if (Modelo.bPreparandoColision) Texto += "\n" + Traducir("Preparing collision...");
        return Texto;
    }
}

FText TextoEstadoModelo()
{
    const int32_t Seleccionado = AjustesEscenografia().ModeloSeleccionado;
    const std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    // Covers both no selection (negative) and an index past the end of the list.
    if (Seleccionado < 0 || static_cast<size_t>(Seleccionado) >= Modelos.size()) return FText::GetEmpty();
    return TextoEstadoDe(Modelos[static_cast<size_t>(Seleccionado)]);
}

FText TextoEstadoDe(const FSTRVModelo& Modelo)
{
    switch (Modelo.Estado)
    {
    case ESTRVEstadoModelo::NoEncontrado:
        return FText::FromString(Traducir("Model not found. Put it in the venue's Escenografia folder.") + "\n" + Modelo.Archivo);
    case ESTRVEstadoModelo::Fallido: return FText::FromString(Traducir("Could not read the model."));
    case ESTRVEstadoModelo::Cargado: return FText::FromString(Estadisticas(Modelo));
    case ESTRVEstadoModelo::Creando:
        // Until the number of meshes is known there is no progress to show, and the plain message
        // after the switch is used.
        if (Modelo.MallasTotal > 0)
        {
            return FText::FromString(Printf("%s %d / %d", Traducir("LOADING...").c_str(), Modelo.MallasListas, Modelo.MallasTotal));
        }
        break;
    case ESTRVEstadoModelo::EnEspera:
    case ESTRVEstadoModelo::Leyendo: break;
    }
    return FText::FromString(Traducir("LOADING..."));
}
