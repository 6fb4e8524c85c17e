/*
 * Reaches widgets and input that belong to the content. The menu search is the general widget
 * search with a test on the class's properties, so no class name is needed. The section headers
 * are handled from a table of widget names, and the layout found in each header tells whether it
 * already has its tab button, so no separate record is kept.
 */
#include "Interface/StravikContenidoInterfaz.h"

#include "Interface/StravikBotonPestana.h"

#include "EnhancedInput/EnhancedInputSubsystem.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Object/ObjectIterator.h"
#include "UMG/Border.h"
#include "UMG/BoxPanel.h"
#include "UMG/UserWidget.h"

namespace
{
    struct FSeccionEditor
    {
        const char* Cabecera;
        const char* Titulo;
        const char* Contenido;
        const char* Clave;
    };

    // A row whose header or card is not found in the editor is skipped, so renaming one of those
    // widgets in the content removes its tab button without a message.
    constexpr FSeccionEditor SeccionesEditor[] = {
        {"BO_SecRoom", "TXT_SecRoom", "BO_CardRoom", "Ed_Recinto"},
        {"BO_SecInsp", "TXT_SecInsp", "BO_CardInsp", "Ed_Inspector"},
        {"BO_SecGizmo", "TXT_SecGizmo", "BO_CardGizmo", "Ed_Transformar"},
        {"BO_SecMagnet", "TXT_SecMagnet", "BO_CardIman", "Ed_Iman"},
        {"BO_SecPitch", "TXT_SecPitch", "BO_CardPitch", "Ed_Pitch"},
        {"BO_TitSel", "TXT_TitSel", "BO_CardSel", "Ed_Ayuda"},
        {"BO_TitSeleccion", "TXT_TitSeleccion", "VB_DerSel", "Ed_Seleccion"},
        {"BO_TitGrupos", "TXT_TitGrupos", "VB_DerScr", "Ed_PorScreen"},
        {"BO_TitUsuario", "TXT_TitUsuario", "VB_DerGrp", "Ed_PorGroup"},
    };
}

UUserWidget* BuscarUsuarioDeMundo(UWorld* Mundo, const std::function<bool(const UUserWidget&)>& Elegir)
{
    if (!Mundo) return nullptr;
    for (UUserWidget* Widget : TObjectRange<UUserWidget>())
    {
        // The range covers the live widgets of the whole process, so without the world test a
        // widget of another world could be returned.
        if (Widget->GetWorld() == Mundo && Elegir(*Widget)) return Widget;
    }
    return nullptr;
}

UUserWidget* BuscarMenuDeMundo(UWorld* Mundo)
{
    return BuscarUsuarioDeMundo(Mundo, [](const UUserWidget& Widget) {
        const UClass* Clase = Widget.GetClass();
        return Clase->FindPropertyByName("bCambiosSinGuardar") && !Clase->FindPropertyByName("Ref_Menu");
    });
}

void DispararAccionEntrada(UObject* WorldContextObject, const char* RutaAccion)
{
    UWorld* Mundo = GEngine && WorldContextObject ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    APlayerController* Controlador = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
    ULocalPlayer* Jugador = Controlador ? Controlador->GetLocalPlayer() : nullptr;
    auto* Entrada = Jugador ? Jugador->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>() : nullptr;
    // Loading is synchronous, so the first use of a path can block the game thread for a moment.
    const UInputAction* Accion = RutaAccion ? LoadObject<UInputAction>(nullptr, RutaAccion) : nullptr;
    if (Entrada && Accion) Entrada->InjectInputForAction(Accion, FInputActionValue(true));
}

void EnvolverSeccionesEditor(UUserWidget* Editor)
{
    if (!IsValid(Editor) || !Editor->WidgetTree) return;
    for (const FSeccionEditor& Seccion : SeccionesEditor)
    {
        auto* Cabecera = Cast<UBorder>(Editor->GetWidgetFromName(Seccion.Cabecera));
        if (!Cabecera || !Editor->GetWidgetFromName(Seccion.Contenido)) continue;
        UWidget* Hijo = Cabecera->GetContent();
        if (!Hijo) continue;
        // A row with two or more children counts as done, since the first run leaves exactly two:
        // title and button. A horizontal box with a single child is still wrapped, as a whole,
        // inside the new row.
        if (const auto* Fila = Cast<UHorizontalBox>(Hijo); Fila && Fila->GetChildrenCount() > 1) continue;

        auto* Fila = Editor->WidgetTree->ConstructWidget<UHorizontalBox>();
        auto* Boton = Editor->WidgetTree->ConstructWidget<UStravikBotonPestana>();
        Boton->NombreTitulo = Seccion.Titulo;
        Boton->NombreSuperior = Seccion.Cabecera;
        Boton->Mover = {Seccion.Contenido};
        Boton->Clave = Seccion.Clave;
        // Replacing the border's content takes the old title out of it, which is why Hijo was
        // fetched beforehand; the title then goes into the row, keeping its own settings.
        Cabecera->SetContent(Fila);
        UHorizontalBoxSlot* SlotTitulo = Fila->AddChildToHorizontalBox(Hijo);
        // Fill gives the title all the spare width and so pushes the button, sized to its content,
        // to the right end of the header.
        SlotTitulo->SetSize(FSlateChildSize(ESlateSizeRule::Fill));
        SlotTitulo->SetVerticalAlignment(VAlign_Center);
        UHorizontalBoxSlot* SlotBoton = Fila->AddChildToHorizontalBox(Boton);
        SlotBoton->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
        SlotBoton->SetVerticalAlignment(VAlign_Center);
        SlotBoton->SetPadding(FMargin(4.0f, 0.0f, 0.0f, 0.0f));
    }
}
