/*
 * Holds the process-wide language flag and applies a change of it to texts, widgets, settings and
 * subscribers. Each reader first goes through IniciarIdioma, which picks the language once from
 * the saved setting or the system; all changes then run through FijarIdioma. The Blueprint
 * library, the game instance subsystem and the button only forward to these free functions.
 */
#include "Language/StravikIdioma.h"

#include "Language/StravikTraducciones.h"
#include "Language/StravikTraductor.h"

#include "Core/CaseBlind.h"
#include "Core/ConfigCache.h"
#include "Core/PlatformMisc.h"
#include "Core/Text.h"
#include "Slate/Application/SlateApplication.h"

namespace
{
    constexpr const char* SeccionAjustes = "Stravik";
    constexpr const char* ClaveIdioma = "Idioma";

    bool bEspanolActivo = false;
    bool bIdiomaIniciado = false;

    const FSTRVTraductor& Traductor()
    {
        static const FSTRVTraductor Instancia(TablaTraducciones());
        return Instancia;
    }

    // The content's texts show the Spanish, or the English the row shows instead
    // of its source, or the source itself.
    FTextLocalizationResource RecursoDeTextosContenido(bool bEspanol)
    {
        FTextLocalizationResource Recurso;
        for (const FSTRVFilaTextoContenido& Fila : TablaTextosContenido())
        {
            const std::string_view Mostrado = bEspanol ? Fila.Espanol : (Fila.InglesPropio.empty() ? Fila.Ingles : Fila.InglesPropio);
            // Every row is entered for English as well, so switching back overwrites the Spanish
            // shown before.
            Recurso.AddEntry(Fila.Espacio, Fila.Clave, Fila.Ingles, Mostrado, 0);
        }
        return Recurso;
    }
}

std::string Traducir(std::string_view Ingles)
{
    IniciarIdioma();
    return bEspanolActivo ? TextoEnEspanol(Ingles) : std::string(Ingles);
}

bool EsEspanol()
{
    IniciarIdioma();
    return bEspanolActivo;
}

void AlternarIdioma()
{
    // Without the start-up the toggle could begin from the initial false and ignore a saved "es".
    IniciarIdioma();
    FijarIdioma(!bEspanolActivo, true);
}

std::string TextoEnEspanol(std::string_view Ingles)
{
    return Traductor().EnEspanol(Ingles);
}

void FijarIdioma(bool bEspanol, bool bGuardar)
{
    bIdiomaIniciado = true;
    // Set before the event goes out: subscribers that call Traducir or EsEspanol get the new
    // language, and IniciarIdioma returns at once for them.
    bEspanolActivo = bEspanol;
    FTextLocalizationManager::Get().UpdateFromLocalizationResource(RecursoDeTextosContenido(bEspanol));
    if (FSlateApplication::IsInitialized()) FSlateApplication::Get().InvalidateAllWidgets(false);
    // Start-up passes false, so a language taken from the system is not stored as the user's
    // choice.
    if (bGuardar && GConfig)
    {
        GConfig->SetString(SeccionAjustes, ClaveIdioma, bEspanol ? "es" : "en", GGameUserSettingsIni);
        GConfig->Flush(false, GGameUserSettingsIni);
    }
    AlCambiarIdioma().Broadcast();
}

void IniciarIdioma()
{
    if (bIdiomaIniciado) return;
    bIdiomaIniciado = true;
    std::string Guardado;
    if (GConfig && GConfig->GetString(SeccionAjustes, ClaveIdioma, Guardado, GGameUserSettingsIni) && !Guardado.empty())
    {
        FijarIdioma(CaseBlind::Ascii::Equals(Guardado, "es"), false);
    }
    else
    {
        // A prefix is enough here, so "es-MX" means Spanish; a saved value has to be exactly "es"
        // apart from case.
        FijarIdioma(CaseBlind::StartsWith(FPlatformMisc::GetDefaultLanguage(), "es"), false);
    }
}

void ReiniciarIdioma()
{
    // A language set without saving is lost here, and AlCambiarIdioma is raised again.
    bIdiomaIniciado = false;
    IniciarIdioma();
}

FSimpleMulticastDelegate& AlCambiarIdioma()
{
    static FSimpleMulticastDelegate Evento;
    return Evento;
}

IMPLEMENT_CLASS(UStravikIdiomaLib, "/Script/Stravik", CLASS_None)

void UStravikIdiomaLib::BindMembers(TClassBuilder<UStravikIdiomaLib>& B)
{
    B.Function("AlternarIdioma", &UStravikIdiomaLib::AlternarIdioma);
    B.Function("EsEspanol", &UStravikIdiomaLib::EsEspanol, {}, FUNC_BlueprintPure);
    B.Function("Traducir", &UStravikIdiomaLib::Traducir, {"Ingles"}, FUNC_BlueprintPure);
}

// The leading :: picks the free function; without it the name would find this static method, which
// would call itself without end.
void UStravikIdiomaLib::AlternarIdioma()
{
    ::AlternarIdioma();
}

bool UStravikIdiomaLib::EsEspanol()
{
    return ::EsEspanol();
}

std::string UStravikIdiomaLib::Traducir(std::string Ingles)
{
    return ::Traducir(Ingles);
}

IMPLEMENT_CLASS(UStravikIdiomaSubsystem, "/Script/Stravik", CLASS_None)

void UStravikIdiomaSubsystem::Initialize(FSubsystemCollectionBase& /*Collection*/)
{
    ReiniciarIdioma();
}

IMPLEMENT_CLASS(UStravikBotonIdioma, "/Script/Stravik", CLASS_None)

void UStravikBotonIdioma::BindMembers(TClassBuilder<UStravikBotonIdioma>& B)
{
    B.Function("AlClic", &UStravikBotonIdioma::AlClic, {}, FUNC_Protected);
}

void UStravikBotonIdioma::AlClic()
{
    ::AlternarIdioma();
}

void UStravikBotonIdioma::PostInitProperties()
{
    Super::PostInitProperties();
    // The class defaults would hand their binding to every copy of them.
    if (!IsTemplate()) OnClicked.AddUniqueDynamic(this, "AlClic");
}

std::shared_ptr<SWidget> UStravikBotonIdioma::RebuildWidget()
{
    // Two bindings would toggle twice per click and leave the language as it was; AddUniqueDynamic
    // prevents that.
    OnClicked.AddUniqueDynamic(this, "AlClic");
    return Super::RebuildWidget();
}
