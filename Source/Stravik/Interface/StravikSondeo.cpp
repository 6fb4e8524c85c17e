/*
 * Each tick looks for missing content and places the anchor, then closes a floating panel that has
 * lost its place, then advances the slide. The order matters: the probe decides bDisponible, and
 * the closing step reads it in the same tick. All lasting state is in the toolbar's record, with
 * the content held weakly so that destroyed widgets show up as missing. The searches are spaced
 * out in time, while the anchor is read again on every tick.
 */
#include "Interface/StravikSondeo.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "Interface/StravikSeccion.h"
#include "Interface/StravikSeccionFlotante.h"

#include "Core/Clock.h"
#include "Slate/Widgets/SWidget.h"
#include "Engine/World.h"
#include "UMG/PanelWidget.h"
#include "UMG/UserWidget.h"
#include "Viewport/SlateBlueprintLibrary.h"

#include <algorithm>

namespace
{
    constexpr double EsperaSondeo = 1.0;
    // Caps the frame time used by the slide: after a half-second hitch the bar moves about 0.23 of
    // its way instead of jumping to the end.
    constexpr float PasoMaximo = 0.05f;
    constexpr float RapidezDeslizar = 4.5454545f;
    constexpr double BajadaEditor = 34.0;

    // The widget and each of its parents are visible (Hidden counts as not).
    bool VisibleConPadres(const UWidget* Widget)
    {
        for (; Widget; Widget = Widget->GetParent())
        {
            if (!Widget->IsVisible()) return false;
        }
        return true;
    }

    bool UsuarioEnPantalla(const UUserWidget* Widget)
    {
        return Widget && Widget->IsInViewport() && Widget->IsVisible();
    }

    void BuscarContenido(FSTRVBarraLateral& Barra, UWorld* Mundo)
    {
        if (!Barra.Menu.IsValid() || !Barra.PanelMenu.IsValid())
        {
            UUserWidget* Menu = BuscarMenuDeMundo(Mundo);
            Barra.Menu = Menu;
            Barra.PanelMenu = Menu ? Menu->GetWidgetFromName("PNL_Menu") : nullptr;
        }
        // Skipped while the known editor lives, so a search made for the menu does not pass the
        // same editor to EnvolverSeccionesEditor again.
        if (!Barra.Editor.IsValid())
        {
            UUserWidget* Editor = BuscarEditor3D(Mundo);
            Barra.Editor = Editor;
            Barra.PanelEditor = Editor ? Editor->GetWidgetFromName("SZ_Izq") : nullptr;
            EnvolverSeccionesEditor(Editor);
        }
    }

    void CerrarFlotanteFueraDeVista()
    {
        FSTRVSeccionFlotante& Flotante = SeccionFlotante();
        if (!Flotante.Panel) return;
        // The record stores the section as a plain UObject. A collected section gives null here
        // and closes the panel too.
        const auto* Seccion = Cast<UStravikSeccion>(Flotante.Seccion.Get());
        if (!Seccion || !SeccionVisible(Seccion) || !BarraLateral().bDisponible) CerrarSeccionFlotante();
    }

    void Deslizar(float DeltaTime)
    {
        FSTRVBarraLateral& Barra = BarraLateral();
        const float Objetivo = Barra.bMostrada ? 1.0f : 0.0f;
        const float Diferencia = Objetivo - Barra.Deslizamiento;
        const float Paso = std::min(DeltaTime, PasoMaximo) * RapidezDeslizar;
        // Compares squares, so a gap under 0.0001 snaps to the target. Above that, the clamp
        // prevents overshoot: at 0.95 with a step of 0.073, the bar moves only the remaining 0.05.
        if (Diferencia * Diferencia >= 1e-8f)
        {
            Barra.Deslizamiento += std::clamp(Diferencia, -Paso, Paso);
        }
        else
        {
            Barra.Deslizamiento = Objetivo;
        }
    }
}

bool TickDeslizarBarra(float DeltaTime)
{
    FSTRVBarraLateral& Barra = BarraLateral();
    if (!Barra.Raiz) return true;
    if (!Barra.Mundo.IsValid())
    {
        DestruirBarraLateral();
        return true;
    }
    SondearContenido();
    CerrarFlotanteFueraDeVista();
    Deslizar(DeltaTime);
    return true;
}

void SondearContenido()
{
    FSTRVBarraLateral& Barra = BarraLateral();
    // Cleared first so that every early return below leaves the bar unavailable; only the paths
    // that set an anchor turn it on again.
    Barra.bDisponible = false;
    UWorld* Mundo = Barra.Mundo.Get();
    if (!Mundo) return;

    const double Ahora = FPlatformTime::Seconds();
    const bool bFalta = !Barra.Menu.IsValid() || !Barra.PanelMenu.IsValid() || !Barra.Editor.IsValid();
    if (Ahora >= Barra.ProximoSondeo && bFalta)
    {
        // Set before searching, so a search that finds nothing also waits its second.
        Barra.ProximoSondeo = Ahora + EsperaSondeo;
        BuscarContenido(Barra, Mundo);
    }

    UUserWidget* Editor = Barra.Editor.Get();
    UWidget* PanelEditor = Barra.PanelEditor.Get();
    const bool bEditor = UsuarioEnPantalla(Editor) && PanelEditor;
    // The bar is refreshed only when the editor appears or goes, not on every tick.
    if (bEditor != Barra.bEditorVisible)
    {
        Barra.bEditorVisible = bEditor;
        RefrescarBarra();
    }

    UWidget* Ancla = nullptr;
    if (bEditor)
    {
        // The editor keeps priority over the menu even with its panel hidden, so a fixed anchor is
        // used.
        if (!VisibleConPadres(PanelEditor))
        {
            Barra.AnclaX = 2.0;
            Barra.AnclaY = 40.0;
            Barra.bDisponible = true;
            return;
        }
        Ancla = PanelEditor;
    }
    else if (UsuarioEnPantalla(Barra.Menu.Get()) && Barra.PanelMenu.IsValid())
    {
        Ancla = Barra.PanelMenu.Get();
    }
    if (!Ancla || !VisibleConPadres(Ancla)) return;

    const FGeometry& Geometria = Ancla->GetCachedGeometry();
    const FVector2D Tamano = Geometria.GetLocalSize();
    // A panel not yet laid out has no width, and its corner would be meaningless.
    if (Tamano.X < 1.0) return;
    FVector2D Pixeles;
    FVector2D EnVista;
    // The local point (width, 0) is the top right corner. The viewport result is used and the
    // pixel one ignored: a corner at (320, 10) in the editor gives the anchor (320, 44).
    USlateBlueprintLibrary::LocalToViewport(Mundo, Geometria, FVector2D(Tamano.X, 0.0), Pixeles, EnVista);
    Barra.AnclaX = EnVista.X;
    Barra.AnclaY = EnVista.Y + (bEditor ? BajadaEditor : 0.0);
    Barra.bDisponible = true;
}

UUserWidget* BuscarEditor3D(UWorld* Mundo)
{
    return BuscarUsuarioDeMundo(Mundo, [](const UUserWidget& Widget) {
        return Widget.GetClass()->FindPropertyByName("Ref_Menu") && Widget.GetWidgetFromName("SZ_Izq");
    });
}
