/*
 * Drives one button class whose Accion selects updating, toggling LIVE or opening a drop-down with
 * both plus import. Building the Slate widget binds the click and subscribes to language and XML
 * state changes; releasing it unsubscribes. Both events, and the build itself, lead to the same
 * refresh, which derives label, tint and tooltip from the current state. The drop-down reports its
 * choice through a weak pointer, so it never depends on the button outliving the menu.
 */
#include "Resolume/StravikBotonXML.h"

#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Resolume/StravikActualizarXML.h"
#include "Resolume/StravikLive.h"
#include "Resolume/StravikOrigenXML.h"

#include "Core/Paths.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SDPIScaler.h"
#include "Slate/Widgets/SWindow.h"
#include "UMG/TextBlock.h"
#include "UMG/WidgetTree.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr int32_t AccionLive = 1;
    constexpr int32_t AccionMenu = 2;

    std::string Etiqueta(int32_t Accion)
    {
        if (Accion == AccionLive) return Traducir("LIVE");
        if (Accion == AccionMenu) return "XML  v";
        return Traducir("UPDATE VENUE");
    }

    std::string Ayuda(int32_t Accion, bool bLive)
    {
        if (Accion == AccionMenu)
        {
            return Traducir(bLive ? "Resolume XML: import a new venue, update this one, or turn LIVE off (it is on)."
                                  : "Resolume XML: import a new venue, update this one, or turn LIVE on.");
        }
        if (Accion == AccionLive)
        {
            return Traducir(bLive ? "LIVE is on: every time Resolume saves the Advanced Output, the venue is updated. Click to turn it off."
                                  : "LIVE uses the Advanced Output preset Resolume has open: it updates this venue (or creates one) and then again every "
                                    "time you press Save and Close in Resolume.");
        }
        std::string Texto = Traducir("Read this venue's Resolume XML again and apply its corrections (mapping, size, rotation, names, new or removed "
                                     "slices) without losing positions, rotations, curves or groups.");
        if (!XmlOrigenActual().empty()) Texto += "\n" + Traducir("XML:") + " " + FPaths::GetCleanFilename(XmlOrigenActual());
        return Texto;
    }

    // Builds the red from the button's own red channel only; its green, blue and alpha play no
    // part. The floor of 0.5 keeps dark buttons visibly red: a red of 0.2 gives (0.8, 0.2, 0.28),
    // while white gives (1.6, 0.4, 0.56).
    FLinearColor Tinte(const FLinearColor& SinTinte)
    {
        const float R = std::max(SinTinte.R, 0.5f) * 1.6f;
        return FLinearColor(R, R * 0.25f, R * 0.35f, 1.0f);
    }
}

IMPLEMENT_CLASS(UStravikBotonXML, "/Script/Stravik", CLASS_None)

void UStravikBotonXML::BindMembers(TClassBuilder<UStravikBotonXML>& B)
{
    B.Property<&UStravikBotonXML::Accion>("Accion", CPF_Edit);
    // The name has to equal the text that RebuildWidget binds to OnClicked.
    B.Function("AlClic", &UStravikBotonXML::AlClic, {}, FUNC_Protected);
}

void UStravikBotonXML::AlClic()
{
    if (Accion == AccionLive) AlternarLive();
    else if (Accion == AccionMenu) AbrirMenu();
    else ActualizarDesdeXML(false);
}

std::shared_ptr<SWidget> UStravikBotonXML::RebuildWidget()
{
    // The widget can be rebuilt more than once; adding uniquely keeps one click from running the
    // action twice.
    OnClicked.AddUniqueDynamic(this, "AlClic");
    const TWeakObjectPtr<UStravikBotonXML> Debil(this);
    const auto Refrescar = [Debil] {
        if (UStravikBotonXML* Vivo = Debil.Get()) RefrescarBotonXML(*Vivo);
    };
    // A valid handle means the subscription still stands, so a rebuild without a release in
    // between does not add a second one.
    if (!ManejadorIdioma.IsValid()) ManejadorIdioma = AlCambiarIdioma().AddLambda(Refrescar);
    if (!ManejadorEstadoXML.IsValid()) ManejadorEstadoXML = AlCambiarEstadoXML().AddLambda(Refrescar);
    std::shared_ptr<SWidget> Boton = Super::RebuildWidget();
    RefrescarBotonXML(*this);
    return Boton;
}

void UStravikBotonXML::ReleaseSlateResources(bool bReleaseChildren)
{
    AlCambiarIdioma().Remove(ManejadorIdioma);
    AlCambiarEstadoXML().Remove(ManejadorEstadoXML);
    // Clearing the handles is what lets the next RebuildWidget subscribe again.
    ManejadorIdioma.Reset();
    ManejadorEstadoXML.Reset();
    Super::ReleaseSlateResources(bReleaseChildren);
}

void UStravikBotonXML::AbrirMenu()
{
    const std::shared_ptr<SWidget> Propio = GetCachedWidget();
    // Without a Slate widget there is no parent or geometry to place the menu by.
    if (!Propio) return;
    const bool bLive = LiveActivo();
    const TWeakObjectPtr<UStravikBotonXML> Debil(this);
    // The LIVE text and its mark are fixed at opening; a change while the menu is open does not
    // alter them.
    std::shared_ptr<SWidget> Opciones = CrearMenuOpciones({"IMPORT (new venue)", "UPDATE VENUE", bLive ? "LIVE: ON" : "LIVE: OFF"}, {false, false, bLive},
                                                          [Debil](int32_t Opcion) { AccionMenuXML(Debil, Opcion); });
    FSlateApplication& App = FSlateApplication::Get();
    const std::shared_ptr<SWindow> Ventana = App.FindWidgetWindow(Propio);
    const FGeometry& Geometria = Propio->GetCachedGeometry();
    const float Escala = EscalaMenuXML(Geometria.GetAccumulatedLayoutScale(), Ventana ? Ventana->GetDPIScaleFactor() : 1.0f);
    // The anchor is the button's lower left corner plus 2 units in its local space, converted to
    // absolute coordinates.
    App.PushMenu(Propio, SNew(SDPIScaler).DPIScale(Escala)[Opciones], Geometria.LocalToAbsolute(FVector2D(0.0, Geometria.GetLocalSize().Y + 2.0)),
                 FPopupTransitionEffect(FPopupTransitionEffect::ComboButton), true);
}

void RefrescarBotonXML(UStravikBotonXML& Boton)
{
    if (auto* Texto = Cast<UTextBlock>(Boton.GetContent())) Texto->SetText(FText::FromString(Etiqueta(Boton.Accion)));
    const bool bLive = LiveActivo();
    if (Boton.Accion == AccionLive || Boton.Accion == AccionMenu)
    {
        // The colour is taken before the first tint and not again. Taken from a tinted button,
        // white would already read as 1.6 red and the next tint would raise it to 2.56.
        if (!Boton.bColorSinTinteTomado)
        {
            Boton.ColorSinTinte = Boton.BackgroundColor;
            Boton.bColorSinTinteTomado = true;
        }
        Boton.SetBackgroundColor(bLive ? Tinte(Boton.ColorSinTinte) : Boton.ColorSinTinte);
    }
    Boton.SetToolTipText(FText::FromString(Ayuda(Boton.Accion, bLive)));
}

void AccionMenuXML(const TWeakObjectPtr<UStravikBotonXML>& Boton, int32_t Opcion)
{
    UStravikBotonXML* Vivo = Boton.Get();
    if (!Vivo) return;
    if (Opcion == 0)
    {
        const auto* Arbol = Cast<UWidgetTree>(Vivo->GetOuter());
        // Broadcasting runs whatever is bound to the import button, as a click on it would.
        if (auto* Importar = Arbol ? Cast<UButton>(Arbol->FindWidget("BTN_EdImportarXML")) : nullptr) Importar->OnClicked.Broadcast();
    }
    else if (Opcion == 1) ActualizarDesdeXML(false);
    else AlternarLive();
}

float EscalaMenuXML(float EscalaBoton, float EscalaVentana)
{
    // A button at scale 3 in a window at 1.5 gives 2. The floor under the divisor prevents a
    // division by zero.
    const float Escala = EscalaBoton / std::max(EscalaVentana, 0.01f);
    // The finite test has to come first, since clamping would let a NaN through.
    return std::isfinite(Escala) ? std::clamp(Escala, 0.25f, 8.0f) : 1.0f;
}
