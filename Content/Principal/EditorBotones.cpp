/*
 * Holds the top bar's tool buttons in one table that is walked twice: AgregarBotonesEditor turns
 * each row into a function of the widget class, and ArmarBotonesEditor makes the button and binds
 * its click to that function. The two meet only by the name that Funcion derives. A press changes
 * a property of the editor widget, shows or hides its panel, or is passed on to the actor or the
 * menu.
 */
#include "Principal/EditorBotones.h"

#include "Principal/Editor3D.h"
#include "WidgetBlueprint.h"

#include "Object/FunctionCall.h"

#include "Slate/Styling/CoreStyle.h"
#include "UMG/UMG.h"

namespace
{
    struct FBoton
    {
        const char* Nombre;
        const char* Etiqueta;
        void (*Accion)(UUserWidget& Editor);
    };

    // A flag that can't be read counts as false, so the write then asks for true.
    void Invertir(UUserWidget& Editor, const char* Bandera)
    {
        SetPropertyByName(&Editor, Bandera, !GetPropertyByName<bool>(&Editor, Bandera).value_or(false));
    }

    void Contar(UUserWidget& Editor, const char* Contador)
    {
        SetPropertyByName(&Editor, Contador, GetPropertyByName<int32_t>(&Editor, Contador).value_or(0) + 1);
    }

    // Without an actor in "Ref_Actor" the press does nothing.
    void LlamarActor(UUserWidget& Editor, const char* Funcion)
    {
        if (UObject* Actor = GetPropertyByName<UObject*>(&Editor, "Ref_Actor").value_or(nullptr)) FFunctionCall(Actor, Funcion).Invoke();
    }

    constexpr FBoton Botones[] = {
        {"BTN_Deshacer", "UNDO", [](UUserWidget& E) { LlamarActor(E, "Deshacer"); }},
        {"BTN_Rehacer", "REDO", [](UUserWidget& E) { LlamarActor(E, "Rehacer"); }},
        {"BTN_TogglePanel", "PANEL",
         [](UUserWidget& E) {
             if (UWidget* Panel = E.GetWidgetFromName("SZ_Izq"))
             {
                 // Collapsed rather than hidden, so the panel also gives up its width in the row.
                 Panel->SetVisibility(Panel->IsVisible() ? ESlateVisibility::Collapsed : ESlateVisibility::Visible);
             }
         }},
        {"BTN_Grid", "GRID", [](UUserWidget& E) { Invertir(E, "bGrid"); }},
        {"BTN_Snap", "SNAP", [](UUserWidget& E) { Invertir(E, "bSnap"); }},
        {"BTN_Encuadrar", "FIT", [](UUserWidget& E) { Contar(E, "NumEncuadrar"); }},
        {"BTN_Cerrar", "CLOSE",
         [](UUserWidget& E) {
             if (auto* Menu = Cast<UUserWidget>(GetPropertyByName<UObject*>(&E, "Ref_Menu").value_or(nullptr))) CerrarEditor3D(*Menu);
         }},
    };

    FName Funcion(const FBoton& Boton)
    {
        // "BTN_Grid" gives "AlBTN_Grid". Building the name in one place keeps binding and
        // definition in step.
        return FName(std::string("Al") + Boton.Nombre);
    }
}

void ArmarBotonesEditor(FWidgetTreeMaker& Arbol, UPanelWidget* Barra)
{
    for (const FBoton& Boton : Botones)
    {
        auto* Hecho = Arbol.Add<UButton>(Boton.Nombre, Barra);
        if (!Hecho) continue;
        auto* Texto = Arbol.Add<UTextBlock>(FName(std::string(Boton.Nombre) + "_Texto"), Hecho);
        Texto->SetText(FText::FromString(Boton.Etiqueta));
        Texto->SetFont(FCoreStyle::GetDefaultFontStyle("Regular", 9.0f));
        if (auto* Ranura = Cast<UHorizontalBoxSlot>(Hecho->Slot)) Ranura->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
        Hecho->OnClicked.AddUniqueDynamic(&Arbol.Self(), Funcion(Boton));
    }
}

void AgregarBotonesEditor(FWidgetBlueprint& Editor)
{
    Editor.Members.push_back({"NumEncuadrar", MakePropertyFor<int32_t>()});
    for (const FBoton& Boton : Botones)
    {
        // The lambda copies the function pointer, so it doesn't refer to the loop variable. The
        // static cast holds because these functions are defined on a user widget class.
        Editor.Functions.push_back({Funcion(Boton), {}, [Accion = Boton.Accion](UObject* Self, const FParmsView&) { Accion(*static_cast<UUserWidget*>(Self)); }});
    }
}
