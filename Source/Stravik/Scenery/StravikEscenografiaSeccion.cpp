/*
 * Turns the venue document's JSON text into the scenery state behind AjustesEscenografia() and
 * ModelosEscenografia(), and back again. Reading starts from a reset, then overwrites the settings
 * whose keys are present and appends a record for each usable model entry, so a missing key keeps
 * what the reset left. Writing goes the other way and builds a whole new section from that same
 * state. Both directions share the key names and type words, so a change to one side needs the
 * matching change on the other.
 */
#include "Scenery/StravikEscenografiaSeccion.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/PathConfinement.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Formats/Json.h"
#include "Math/Saturate.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Package/StravikPaquete.h"
#include "Venue/VenueDocumento.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
    constexpr std::string_view ClaveSeccion = "escenografia";

    // A number of the document (bools and numeric texts convert), or nothing.
    bool LeerNumero(const FJsonObject& Objeto, std::string_view Clave, double& Valor)
    {
        // The value passes through FiniteOrZero before callers clamp it, because std::clamp
        // compares with < and would let a NaN through unchanged.
        if (!Objeto.TryGetNumberField(Clave, Valor)) return false;
        Valor = Saturate::FiniteOrZero(Valor);
        return true;
    }

    // A missing or unreadable key leaves Campo alone, so its earlier value acts as the default. A
    // present one is pulled to the nearest bound: a "brillo" of 80 becomes 50.
    void LeerLimitado(const FJsonObject& Objeto, std::string_view Clave, float& Campo, double Minimo, double Maximo)
    {
        double Valor = 0.0;
        if (LeerNumero(Objeto, Clave, Valor)) Campo = Saturate::ToFloat(std::clamp(Valor, Minimo, Maximo));
    }

    // Clamped in double first, so that no value reaches an integer conversion out of range.
    int32_t TopeDeNumero(double Valor)
    {
        // The fraction goes first, so 0.9 counts as 0 while 1 already gives 1024. Above that the
        // number falls to the step below it: 3000 gives 2048, and 4096 or more gives 4096.
        const double N = std::trunc(Valor);
        if (N <= 0.0) return 0;
        if (N < 2048.0) return 1024;
        if (N < 4096.0) return 2048;
        return 4096;
    }

    void LeerAjustes(const FJsonObject& Seccion, FSTRVAjustesEscenografia& Ajustes)
    {
        bool Bandera = false;
        if (Seccion.TryGetBoolField("ocultarRecinto", Bandera)) Ajustes.bOcultarRecinto = Bandera;
        double Valor = 0.0;
        // "topeTexturas" wins when both keys are present. The flag "texturasLivianas" is looked at
        // only without a number, and false leaves the cap as it was.
        if (LeerNumero(Seccion, "topeTexturas", Valor)) Ajustes.TopeTexturas = TopeDeNumero(Valor);
        else if (Seccion.TryGetBoolField("texturasLivianas", Bandera) && Bandera) Ajustes.TopeTexturas = 2048;
        if (LeerNumero(Seccion, "luz", Valor)) Ajustes.LuzAmbiente = Saturate::ToFloat(Valor);
        LeerLimitado(Seccion, "brillo", Ajustes.BrilloLuces, 0.0, 50.0);
        const FJsonArray* Color = nullptr;
        // An array of any other length is ignored as a whole, so the colour is never half
        // replaced.
        if (Seccion.TryGetArrayField("colorLuces", Color) && Color->size() == 3)
        {
            const auto CanalDe = [&](size_t I)
            {
                // A null element counts as 0 instead of being dereferenced. [2, 0.5, null] ends as
                // red 1, green 0.5, blue 0, with alpha fixed at 1.
                const double Canal = (*Color)[I] ? Saturate::FiniteOrZero((*Color)[I]->AsNumber()) : 0.0;
                return Saturate::ToFloat(std::clamp(Canal, 0.0, 1.0));
            };
            Ajustes.ColorLuces = FLinearColor(CanalDe(0), CanalDe(1), CanalDe(2), 1.0f);
        }
        FJsonObjectPtr Cielo;
        if (Seccion.TryGetObjectField("cielo", Cielo))
        {
            // The presence of the object sets the flag, so an empty "cielo" does too and keeps the
            // hours and sun strength from the reset. Each hour is clamped on its own; no order
            // between start and end is imposed here.
            Ajustes.bCieloActivo = true;
            LeerLimitado(*Cielo, "inicio", Ajustes.HoraInicio, 0.0, 24.0);
            LeerLimitado(*Cielo, "fin", Ajustes.HoraFin, 0.0, 24.0);
            LeerLimitado(*Cielo, "hora", Ajustes.HoraActual, 0.0, 24.0);
            LeerLimitado(*Cielo, "sol", Ajustes.FuerzaSol, 0.0, 20.0);
        }
    }

    // A missing "tipo" and an unknown word differ: the first gives Recinto, the second Automatico.
    // PalabraTipo relies on this when it writes "automatico", which matches neither word compared
    // here.
    ESTRVTipoModelo TipoDe(const FJsonObject& Entrada)
    {
        std::string Tipo;
        if (!Entrada.TryGetStringField("tipo", Tipo)) return ESTRVTipoModelo::Recinto;
        if (CaseBlind::Equals(Tipo, "objeto")) return ESTRVTipoModelo::Objeto;
        if (CaseBlind::Equals(Tipo, "recinto")) return ESTRVTipoModelo::Recinto;
        return ESTRVTipoModelo::Automatico;
    }

    std::string BuscarModelo(const std::array<std::string, 3>& Carpetas, const std::string& Archivo)
    {
        const IFileManager& FM = IFileManager::Get();
        for (const std::string& Carpeta : Carpetas)
        {
            // JoinInside yields an empty path for a name it refuses, and the search then moves on
            // to the next folder. The first existing file wins; an empty result means that no
            // folder had it.
            const std::string Ruta = FPathConfinement::JoinInside(Carpeta, Archivo);
            if (!Ruta.empty() && FM.FileExists(Ruta)) return Ruta;
        }
        return std::string();
    }

    void LeerModelos(const FJsonObject& Seccion, const std::string& RutaVenue)
    {
        const FJsonArray* Entradas = nullptr;
        if (!Seccion.TryGetArrayField("modelos", Entradas)) return;
        const std::array<std::string, 3> Carpetas = CarpetasModelosDeVenue(RutaVenue);
        for (const FJsonValuePtr& Valor : *Entradas)
        {
            FJsonObjectPtr Entrada;
            FSTRVModelo Modelo;
            // The checks run left to right, so each one guards the next. A null, non-object or
            // nameless entry gets no record, and since the section is written from the records, it
            // is gone after the next write.
            if (!Valor || !Valor->TryGetObject(Entrada) || !Entrada->TryGetStringField("archivo", Modelo.Archivo) || Modelo.Archivo.empty()) continue;
            double Numero = 0.0;
            // An absent coordinate keeps the initial value that FSTRVModelo gives it.
            if (LeerNumero(*Entrada, "x", Numero)) Modelo.X = Numero;
            if (LeerNumero(*Entrada, "y", Numero)) Modelo.Y = Numero;
            if (LeerNumero(*Entrada, "z", Numero)) Modelo.Z = Numero;
            if (LeerNumero(*Entrada, "giro", Numero)) Modelo.Giro = Saturate::ToFloat(Numero);
            LeerLimitado(*Entrada, "escala", Modelo.Escala, 0.001, 1000.0);
            Modelo.Tipo = TipoDe(*Entrada);
            Modelo.Ruta = BuscarModelo(Carpetas, Modelo.Archivo);
            // A model whose file is missing still gets its record, so its placement survives when
            // the section is written back.
            Modelo.Estado = Modelo.Ruta.empty() ? ESTRVEstadoModelo::NoEncontrado : ESTRVEstadoModelo::EnEspera;
            ModelosEscenografia().push_back(std::move(Modelo));
        }
    }

    FJsonValuePtr Numero(double Valor) { return std::make_shared<FJsonValueNumber>(Valor); }

    // The first two words must stay the ones TipoDe compares against, or a saved type would change
    // on the next read.
    const char* PalabraTipo(ESTRVTipoModelo Tipo)
    {
        switch (Tipo)
        {
        case ESTRVTipoModelo::Recinto: return "recinto";
        case ESTRVTipoModelo::Objeto: return "objeto";
        // Any other word reads back as undecided.
        default: return "automatico";
        }
    }

    // Ruta and Estado are left out because LeerModelos works them out again on every read, from
    // the folders as they are then.
    FJsonObjectPtr ObjetoModelo(const FSTRVModelo& Modelo)
    {
        auto Objeto = std::make_shared<FJsonObject>();
        Objeto->SetStringField("archivo", Modelo.Archivo);
        Objeto->SetNumberField("x", Modelo.X);
        Objeto->SetNumberField("y", Modelo.Y);
        Objeto->SetNumberField("z", Modelo.Z);
        Objeto->SetNumberField("giro", Modelo.Giro);
        Objeto->SetNumberField("escala", Modelo.Escala);
        Objeto->SetStringField("tipo", PalabraTipo(Modelo.Tipo));
        return Objeto;
    }

    FJsonObjectPtr SeccionEscenografia()
    {
        const FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
        auto Seccion = std::make_shared<FJsonObject>();
        Seccion->SetBoolField("ocultarRecinto", Ajustes.bOcultarRecinto);
        // "texturasLivianas" is not written: a document that held it as true was read as 2048 and
        // now carries "topeTexturas" 2048.
        Seccion->SetNumberField("topeTexturas", Ajustes.TopeTexturas);
        Seccion->SetNumberField("luz", Ajustes.LuzAmbiente);
        Seccion->SetNumberField("brillo", Ajustes.BrilloLuces);
        const FLinearColor& Color = Ajustes.ColorLuces;
        // Three channels without alpha, since LeerAjustes accepts exactly three elements.
        Seccion->SetArrayField("colorLuces", {Numero(Color.R), Numero(Color.G), Numero(Color.B)});
        // Without "cielo" the sky is on all the same: an unlit sky has no form of its own.
        if (Ajustes.bCieloActivo)
        {
            auto Cielo = std::make_shared<FJsonObject>();
            Cielo->SetNumberField("inicio", Ajustes.HoraInicio);
            Cielo->SetNumberField("fin", Ajustes.HoraFin);
            Cielo->SetNumberField("hora", Ajustes.HoraActual);
            Cielo->SetNumberField("sol", Ajustes.FuerzaSol);
            Seccion->SetObjectField("cielo", std::move(Cielo));
        }
        FJsonArray Modelos;
        for (const FSTRVModelo& Modelo : ModelosEscenografia()) Modelos.push_back(std::make_shared<FJsonValueObject>(ObjetoModelo(Modelo)));
        Seccion->SetArrayField("modelos", std::move(Modelos));
        return Seccion;
    }
}

std::string CarpetaBibliotecaEscenografia()
{
    return FPaths::Combine(FPlatformProcess::UserDir(), "Stravik", "Escenografia");
}

std::array<std::string, 3> CarpetasModelosDeVenue(std::string_view RutaVenue)
{
    // The order is the lookup priority: with the same file name in the venue's own folder and in
    // the library, BuscarModelo returns the venue's copy.
    return {CarpetaEscenografiaDeVenue(RutaVenue), FPaths::Combine(FPaths::GetPath(RutaVenue), "Escenografia"), CarpetaBibliotecaEscenografia()};
}

void LeerEscenografia(std::string_view Texto, const std::string& RutaVenue)
{
    // The reset comes before parsing, so text that does not parse leaves a reset scenery and not
    // the previous venue's models.
    ReiniciarEscenografia();
    FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    // Set after the reset and before the early return, so that a venue without this section is
    // still remembered as the open one.
    Ajustes.RutaVenueActual = RutaVenue;
    const FJsonObjectPtr Documento = ParseObject(Texto);
    FJsonObjectPtr Seccion;
    if (!Documento || !Documento->TryGetObjectField(ClaveSeccion, Seccion)) return;
    LeerAjustes(*Seccion, Ajustes);
    LeerModelos(*Seccion, RutaVenue);
    // Index 0 is valid only with at least one record; otherwise the selection stays as the reset
    // left it.
    if (!ModelosEscenografia().empty()) Ajustes.ModeloSeleccionado = 0;
}

std::string EscribirEscenografia(const std::string& Texto)
{
    const FJsonObjectPtr Documento = ParseObject(Texto);
    if (!Documento) return Texto;
    // The section comes from the state and not from Texto, so limits applied on reading become
    // permanent here: a "brillo" read as 80 is written as 50.
    return EscribirSeccionVenue(Texto, *Documento, ClaveSeccion, SeccionEscenografia());
}
