/*
 * Runs the main menu's check for a newer version and turns its answer into a button label and a
 * dialog. IniciarBusquedaActualizacion binds three menu functions to the check by name and starts
 * it; whichever one fires stores its state and texts in the menu's "Update_" members.
 * AlPulsarUpdate later works from those members, so a press never has to wait for the check.
 * AgregarActualizacion has to put the members and functions on the blueprint before a menu made
 * from it can start the check.
 */
#include "Principal/MenuActualizacion.h"

#include "Principal/MenuVenue.h"
#include "WidgetBlueprint.h"

#include "Frame/StravikBuscarUpdate.h"
#include "Frame/StravikProducto.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Language/StravikTextoTraducido.h"

#include "Core/PlatformProcess.h"
#include "Object/FunctionCall.h"
#include "Object/WeakObjectPtr.h"
#include "UMG/TextBlock.h"

namespace
{
    // "Update_Estado": what the check answered.
    enum class EEstado : int32_t
    {
        // Stays 0, because AlPulsarUpdate falls back to 0 when "Update_Estado" can't be read and
        // then reports a check still running.
        Buscando = 0,
        Disponible = 1,
        AlDia = 2,
        Fallo = 3,
    };

    // The button's label, in the current language and in the next one too.
    void Etiquetar(UUserWidget& Menu, const std::string& Ingles)
    {
        if (auto* Rotulo = Cast<UTextBlock>(Menu.GetWidgetFromName("BTN_Update_Texto"))) MostrarTraducido(*Rotulo, Ingles);
    }

    // A function of the check's events: (Version, Notas, UrlDescarga), kept with the answer.
    FContentFunction Respuesta(FName Nombre, EEstado Estado)
    {
        std::vector<FRuntimeParam> Parametros;
        for (const char* Parametro : {"Version", "Notas", "UrlDescarga"}) Parametros.push_back({Parametro, MakePropertyFor<std::string>()});
        // Estado is captured by value, so one body serves the three events and each function
        // carries its own outcome.
        return {Nombre, std::move(Parametros), [Estado](UObject* Self, const FParmsView& Parms) {
                    auto& Menu = *static_cast<UUserWidget*>(Self);
                    SetPropertyByName(&Menu, "Update_Estado", static_cast<int32_t>(Estado));
                    for (const auto& [Miembro, Parametro] : {std::pair{"Update_Version", "Version"}, std::pair{"Update_Notas", "Notas"},
                                                            std::pair{"Update_Url", "UrlDescarga"}})
                    {
                        SetPropertyByName(&Menu, Miembro, Parms.Get<std::string>(Parametro).value_or(""));
                    }
                    const std::string Version = TextoDelMenu(Menu, "Update_Version");
                    // Fallo changes no label: the button keeps the one it had, and the reason
                    // appears only on a press.
                    if (Estado == EEstado::Disponible) Etiquetar(Menu, "UPDATE  v" + Version);
                    if (Estado == EEstado::AlDia) Etiquetar(Menu, "UP TO DATE");
                }};
    }

    void AlPulsarUpdate(UObject* Self, const FParmsView&)
    {
        const std::string Version = TextoDelMenu(*Self, "Update_Version");
        switch (static_cast<EEstado>(GetPropertyByName<int32_t>(Self, "Update_Estado").value_or(0)))
        {
        case EEstado::Disponible:
            // The dialog answers later, so the address is copied now; button 0 is UPDATE and any
            // other answer does nothing.
            MostrarDialogo("UPDATE", Traducir("UPDATE  v" + Version) + "\n\n" + TextoDelMenu(*Self, "Update_Notas"), {}, "", {"UPDATE", "CANCEL"},
                           [Url = TextoDelMenu(*Self, "Update_Url")](int32_t Boton) {
                               if (Boton == 0) FPlatformProcess::LaunchURL(Url);
                           });
            return;
        case EEstado::AlDia:
            MostrarAviso("UPDATE", Traducir("Stravik v" + Version + " is the latest version."));
            return;
        case EEstado::Fallo:
            // On a failure "Update_Notas" holds the reason rather than release notes.
            MostrarAviso("UPDATE", Traducir("Could not check for updates.\n" + TextoDelMenu(*Self, "Update_Notas")));
            return;
        case EEstado::Buscando:
            MostrarAviso("UPDATE", FText::AsLocalizable("", "331D3379B846084F22CFFB45924BE6B6", "Checking for updates...").ToString());
            return;
        }
    }
}

void AgregarActualizacion(FWidgetBlueprint& Menu)
{
    Menu.Members.push_back({"Update_Estado", MakePropertyFor<int32_t>()});
    for (const char* Miembro : {"Update_Version", "Update_Notas", "Update_Url"}) Menu.Members.push_back({Miembro, MakePropertyFor<std::string>()});
    // These names must match the ones IniciarBusquedaActualizacion binds, since the binding is by
    // name.
    Menu.Functions.push_back(Respuesta("AlHaberVersion", EEstado::Disponible));
    Menu.Functions.push_back(Respuesta("AlEstarAlDia", EEstado::AlDia));
    Menu.Functions.push_back(Respuesta("AlFallarBusqueda", EEstado::Fallo));
    Menu.Functions.push_back({"AlPulsarUpdate", {}, &AlPulsarUpdate});
}

void IniciarBusquedaActualizacion(UUserWidget& Menu)
{
    if (auto* Acerca = Cast<UTextBlock>(Menu.GetWidgetFromName("TXT_AcercaDe"))) Acerca->SetText(FText::FromString("Stravik v" + UStravikProducto::VersionApp()));
    UStravikBuscarUpdate* Busqueda = UStravikBuscarUpdate::BuscarActualizacion(&Menu);
    if (!Busqueda) return;
    // All three are bound before Activate, so an answer can't arrive with nobody listening.
    Busqueda->Disponible.AddUniqueDynamic(&Menu, "AlHaberVersion");
    Busqueda->SinNovedades.AddUniqueDynamic(&Menu, "AlEstarAlDia");
    Busqueda->Fallo.AddUniqueDynamic(&Menu, "AlFallarBusqueda");
    Busqueda->Activate();
}
