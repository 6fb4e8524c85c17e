/*
 * Runs the labels from one shared state, Abiertas, which holds the ticker, the editor and the
 * screens and names last built. AlternarEtiquetas flips the switch, clears what was there and
 * starts the ticker; Colocar then rebuilds the labels when the lists differ and positions them on
 * each tick. Borrar is the common way out, for the switch, for the closing editor and for a tick
 * that finds the editor gone.
 */
#include "Principal/EtiquetasEditor.h"

#include "ModuleCall.h"
#include "WidgetBlueprint.h"

#include "Shapes/StravikPantallas.h"

#include "Core/Ticker.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Object/PropertyValue.h"
#include "Slate/Styling/CoreStyle.h"
#include "UMG/UMG.h"

#include <string>
#include <vector>

namespace
{
    const FLinearColor SwitchEncendido(0.35f, 0.65f, 1.0f, 1.0f);

    // The labels of the open editor: its ticker and what the labels were built from.
    struct FEtiquetasAbiertas
    {
        FTSTicker::FDelegateHandle Ticker;
        TWeakObjectPtr<UUserWidget> Editor;
        TWeakObjectPtr<AActor> DataManager;
        // Kept for comparison with the current list and not dereferenced, as these plain pointers
        // do not keep the screens alive.
        std::vector<UObject*> Pantallas;
        std::vector<std::string> Nombres;
    };

    FEtiquetasAbiertas& Abiertas()
    {
        static FEtiquetasAbiertas Estado;
        return Estado;
    }

    UCanvasPanel* LienzoDe(const UUserWidget& Editor)
    {
        return Cast<UCanvasPanel>(Editor.GetWidgetFromName("CV_Etiquetas"));
    }

    void Borrar(UUserWidget* Editor)
    {
        FEtiquetasAbiertas& Estado = Abiertas();
        if (Estado.Ticker.IsValid()) FTSTicker::RemoveTicker(Estado.Ticker);
        // Emptying the lists too makes the next Colocar see a difference and build the labels
        // again, provided there are screens.
        Estado = FEtiquetasAbiertas();
        if (UCanvasPanel* Lienzo = Editor ? LienzoDe(*Editor) : nullptr)
        {
            Content::CallModuleFunction("StravikEtiquetas", "EtiquetasBorrar", {{"Lienzo", FPropertyValue::From<UObject*>(Lienzo)}});
        }
    }

    bool Colocar(float)
    {
        FEtiquetasAbiertas& Estado = Abiertas();
        UUserWidget* Editor = Estado.Editor.Get();
        UCanvasPanel* Lienzo = Editor ? LienzoDe(*Editor) : nullptr;
        if (!Lienzo || !Editor->IsInViewport() || !GetPropertyByName<bool>(Editor, "bEtiquetas").value_or(false))
        {
            Borrar(Editor);
            // Returning false also ends a core ticker, so a tick that cleans up does not come
            // back.
            return false;
        }
        UWorld* Mundo = Editor->GetWorld();
        const std::vector<UObject*> Elementos = ElementosPantallasActivas(DataManagerDelMundo(Mundo, Estado.DataManager)).value_or(std::vector<UObject*>());
        std::vector<AActor*> Pantallas;
        std::vector<std::string> Nombres;
        for (UObject* Elemento : Elementos)
        {
            auto* Pantalla = Cast<AActor>(Elemento);
            // Each element adds one entry to both lists, even when the cast gives null, so that a
            // name and its screen share an index.
            Pantallas.push_back(Pantalla);
            Nombres.push_back(DatosSliceDePantalla(Pantalla));
        }
        const FPropertyValue Canvas = FPropertyValue::From<UObject*>(Lienzo);
        // Names are compared as well, so a renamed slice on the same screens rebuilds the labels.
        if (Elementos != Estado.Pantallas || Nombres != Estado.Nombres)
        {
            Content::CallModuleFunction("StravikEtiquetas", "EtiquetasConstruir", {{"Lienzo", Canvas}, {"Nombres", FPropertyValue::From(Nombres)}});
            Estado.Pantallas = Elementos;
            Estado.Nombres = Nombres;
        }
        Content::CallModuleFunction("StravikEtiquetas", "EtiquetasPosicionar",
                                    {{"Lienzo", Canvas},
                                     {"Jugador", FPropertyValue::From<UObject*>(Mundo ? Mundo->GetFirstPlayerController() : nullptr)},
                                     {"Pantallas", FPropertyValue::From(Pantallas)}});
        return true;
    }

    void AlternarEtiquetas(UObject* Self, const FParmsView&)
    {
        auto* Editor = Cast<UUserWidget>(Self);
        if (!Editor) return;
        // A property that cannot be read counts as off, so the first click turns the labels on.
        const bool bEncender = !GetPropertyByName<bool>(Editor, "bEtiquetas").value_or(false);
        // Must come before Colocar runs, which reads this property and clears everything when it
        // is off.
        SetPropertyByName(Editor, "bEtiquetas", bEncender);
        if (auto* Switch = Cast<UButton>(Editor->GetWidgetFromName("BTN_Etiquetas"))) Switch->SetBackgroundColor(bEncender ? SwitchEncendido : FLinearColor::White);
        // Needed when turning on as well: it removes an earlier ticker, and since it resets the
        // state, Editor and Ticker are filled in after it.
        Borrar(Editor);
        if (!bEncender) return;
        FEtiquetasAbiertas& Estado = Abiertas();
        Estado.Editor = Editor;
        Estado.Ticker = FTSTicker::GetCoreTicker().AddTicker("EtiquetasEditor", 0.0f, &Colocar);
        // Places the labels at once instead of waiting for the next tick.
        Colocar(0.0f);
    }
}

UPanelWidget* LienzoDelEditor(FWidgetTreeMaker& Arbol)
{
    auto* Raiz = Arbol.Add<UCanvasPanel>("CV_Editor");
    // The canvas covers the whole editor, so it must let the pointer through while its children
    // can still be hit.
    Raiz->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
    auto* Etiquetas = Arbol.Add<UCanvasPanel>("CV_Etiquetas", Raiz);
    Etiquetas->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
    LlenarLienzo(Etiquetas);
    return Raiz;
}

void LlenarLienzo(UWidget* Hijo)
{
    auto* Hueco = Hijo ? Cast<UCanvasPanelSlot>(Hijo->Slot) : nullptr;
    if (!Hueco) return;
    // Anchors from 0 to 1 stretch the child with the canvas, and the offsets are then margins,
    // zero here.
    Hueco->SetAnchors(FAnchors(0.0f, 0.0f, 1.0f, 1.0f));
    Hueco->SetOffsets(FMargin(0.0f));
}

void DefinirEtiquetas(FWidgetBlueprint& Editor)
{
    Editor.Members.push_back({"bEtiquetas", MakePropertyFor<bool>()});
    Editor.Functions.push_back({"AlternarEtiquetas", {}, &AlternarEtiquetas});
}

void ArmarSwitchEtiquetas(FWidgetTreeMaker& Arbol, UPanelWidget* Padre)
{
    auto* Switch = Arbol.Add<UButton>("BTN_Etiquetas", Padre);
    if (!Switch) return;
    Switch->SetToolTipText(FText::FromString("Show each slice name on its screen (3D editor only)"));
    // Bound by name, which has to match the function that DefinirEtiquetas registers.
    Switch->OnClicked.AddUniqueDynamic(&Arbol.Self(), "AlternarEtiquetas");
    auto* Texto = Arbol.Add<UTextBlock>("TXT_Etiquetas", Switch);
    Texto->SetText(FText::FromString("LABELS"));
    Texto->SetFont(FCoreStyle::GetDefaultFontStyle("Regular", 9.0f));
}

void DetenerEtiquetas(UUserWidget& Editor)
{
    // The state is shared, so an editor that does not own the labels must leave them running.
    if (Abiertas().Editor.Get() == &Editor) Borrar(&Editor);
}
