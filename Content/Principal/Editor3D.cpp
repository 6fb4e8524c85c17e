/*
 * Registers the editor's widget class, its actor class and the menu's two key actions as content,
 * then opens and closes the editor on a menu's request. DefinirEditor describes both classes and
 * hands over ArmarEditor as the builder of the widget tree. AlternarEditor3D finds the classes by
 * path, so that registration has to come first. Menu, widget and actor reach one another through
 * properties looked up by name, and a filled "Ref_Editor3D" on the menu is what counts as an open
 * editor. CerrarEditor3D takes the links and objects down again, and the key bindings of
 * PrepararEntradasMenu lead to the same two functions.
 */
#include "Principal/Editor3D.h"
#include "Principal/EditorEscenografia.h"

#include "Principal/EditorBotones.h"

#include "AccionesEntrada.h"
#include "ContentRegistry.h"
#include "ModuleCall.h"
#include "Principal/EtiquetasEditor.h"
#include "Principal/InspectorEditor.h"
#include "Principal/EditorControles.h"
#include "WidgetBlueprint.h"

#include "Interface/StravikDiferido.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Resolume/StravikBotonXML.h"

#include "EnhancedInput/EnhancedInputSubsystem.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Object/AssetRegistry.h"
#include "Object/PropertyValue.h"
#include "Slate/Styling/CoreStyle.h"
#include "UMG/UMG.h"

#include <string>

namespace
{
    // Asset names are appended straight to this prefix, so it has to end in a slash. Registration
    // and lookup both use it and would miss each other if only one changed.
    constexpr const char* CarpetaPersonaje = "/Game/Global_Assets/Character/";
    const FLinearColor FondoPanel(0.015f, 0.017f, 0.022f, 0.88f);
    const FLinearColor FondoCabecera(0.05f, 0.1f, 0.25f, 1.0f);
    const FLinearColor FondoTarjeta(0.035f, 0.04f, 0.05f, 1.0f);
    const FLinearColor TextoTarjeta(0.72f, 0.75f, 0.8f, 1.0f);

    // Cabecera, Titulo and Tarjeta are widget names, so they must be unique in the tree, while
    // Texto is what the header shows and Contenido the first line of the card. The start of
    // Tarjeta also picks the card's widget class in ArmarEditor.
    struct FSeccion
    {
        const char* Cabecera;
        const char* Titulo;
        const char* Tarjeta;
        const char* Texto;
        const char* Contenido;
    };

    // The left panel, top to bottom; the last three cards are boxes.
    constexpr FSeccion Secciones[] = {
        {"BO_SecRoom", "TXT_SecRoom", "BO_CardRoom", "v  ROOM", "The room around the screens"},
        {"BO_SecInsp", "TXT_SecInsp", "BO_CardInsp", "v  INSPECTOR", "The selected screen"},
        {"BO_SecGizmo", "TXT_SecGizmo", "BO_CardGizmo", "v  MOVE AND ROTATE", "W move, E rotate"},
        {"BO_SecMagnet", "TXT_SecMagnet", "BO_CardIman", "v  MAGNETS", "Joins screens edge to edge"},
        {"BO_SecPitch", "TXT_SecPitch", "BO_CardPitch", "v  PIXEL PITCH", "Millimetres per pixel"},
        {"BO_TitSel", "TXT_TitSel", "BO_CardSel", "v  HELP", "Click a screen to select it"},
        {"BO_TitSeleccion", "TXT_TitSeleccion", "VB_DerSel", "v  SELECTION", "Nothing selected"},
        {"BO_TitGrupos", "TXT_TitGrupos", "VB_DerScr", "v  BY SCREEN", "Every screen of the venue"},
        {"BO_TitUsuario", "TXT_TitUsuario", "VB_DerGrp", "v  BY GROUP", "The venue's groups"},
    };

    UTextBlock* Texto(FWidgetTreeMaker& Arbol, UPanelWidget* Padre, FName Nombre, const char* Contenido, float Tamano)
    {
        auto* Hecho = Arbol.Add<UTextBlock>(Nombre, Padre);
        Hecho->SetText(FText::FromString(Contenido));
        Hecho->SetFont(FCoreStyle::GetDefaultFontStyle("Regular", Tamano));
        return Hecho;
    }

    // The module's curve panel under its own header at the foot of the left panel.
    void MontarPanelCurva(FWidgetTreeMaker& Arbol, UPanelWidget* Columna)
    {
        // The class is looked up by its script path, so nothing of that module is included here.
        // The test comes before any widget is added: without the class the left panel has no
        // CURVES header either, rather than an empty section.
        UClass* Panel = FindObject<UClass>(nullptr, "/Script/Stravik.StravikPanelCurva");
        if (!Panel) return;
        auto* Cabecera = Arbol.Add<UBorder>("BO_SecCurva", Columna);
        Cabecera->SetBrushColor(FondoCabecera);
        Texto(Arbol, Cabecera, "TXT_SecCurva", "v  CURVES", 10.0f);
        auto* Tarjeta = Arbol.Add<UVerticalBox>("VB_CardCurva", Columna);
        Arbol.AddWidget(Panel, "STRV_PanelCurva", Tarjeta);
        // Their own heights: the panel grows and shrinks with its mode.
        Cast<UVerticalBoxSlot>(Cabecera->Slot)->SetPadding(FMargin(0.0f, 6.0f, 0.0f, 2.0f));
        Cast<UVerticalBoxSlot>(Cabecera->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
        Cast<UVerticalBoxSlot>(Tarjeta->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
    }

    // The top bar's Resolume XML drop-down and, beside it, the editor's own IMPORT XML that its IMPORT option presses.
    void BotonesXML(FWidgetTreeMaker& Arbol, UPanelWidget* Barra)
    {
        auto* Importar = Arbol.Add<UButton>("BTN_EdImportarXML", Barra);
        // The click is bound by function name on the widget being built, so the name has to match
        // the function that DefinirEditor adds to the class.
        Importar->OnClicked.AddUniqueDynamic(&Arbol.Self(), "AlImportarXML");
        Importar->SetBackgroundColor(FLinearColor(0.20f, 0.22f, 0.28f, 1.0f));
        Texto(Arbol, Importar, "BTN_EdImportarXML_Texto", "IMPORT XML", 10.0f);
        if (auto* Ranura = Cast<UHorizontalBoxSlot>(Importar->Slot))
        {
            Ranura->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
            Ranura->SetPadding(FMargin(8.0f, 4.0f, 0.0f, 4.0f));
        }
        auto* Menu = Cast<UStravikBotonXML>(Arbol.AddWidget(UStravikBotonXML::StaticClass(), "BTN_EdXML", Barra));
        // IMPORT XML is already in the bar at this point, so it stays usable when the drop-down
        // can't be made.
        if (!Menu) return;
        Menu->Accion = 2;
        Menu->SetBackgroundColor(FLinearColor(0.20f, 0.22f, 0.28f, 1.0f));
        Texto(Arbol, Menu, "BTN_EdXML_Texto", "", 10.0f);
        if (auto* Ranura = Cast<UHorizontalBoxSlot>(Menu->Slot))
        {
            Ranura->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
            Ranura->SetPadding(FMargin(8.0f, 4.0f));
        }
    }

    void ArmarEditor(FWidgetTreeMaker& Arbol)
    {
        auto* Raiz = Arbol.Add<UVerticalBox>("Raiz", LienzoDelEditor(Arbol));
        LlenarLienzo(Raiz);
        auto* Barra = Arbol.Add<USizeBox>("SZ_Barra", Raiz);
        Barra->SetHeightOverride(34.0f);
        // Automatic lets the size box's 34 units set the row's height, instead of giving the bar a
        // share of the free space.
        Cast<UVerticalBoxSlot>(Barra->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
        auto* Herramientas = Arbol.Add<UHorizontalBox>("HB_Barra", Barra);
        Herramientas->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
        // A horizontal box lays its children out in the order they are added: first the tool
        // buttons, then IMPORT XML, then the drop-down.
        ArmarBotonesEditor(Arbol, Herramientas);
        BotonesXML(Arbol, Herramientas);
        auto* Fila = Arbol.Add<UHorizontalBox>("HB_Cuerpo", Raiz);
        // Outside its panels the editor leaves the pointer to the 3D view.
        for (UWidget* Marco : {static_cast<UWidget*>(Raiz), static_cast<UWidget*>(Barra), static_cast<UWidget*>(Fila)})
        {
            // SelfHitTestInvisible takes only the frame itself out of hit testing.
            // HitTestInvisible would take out its children too, and the buttons in the bar would
            // stop answering.
            Marco->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
        }
        auto* Izq = Arbol.Add<USizeBox>("SZ_Izq", Fila);
        Izq->SetWidthOverride(260.0f);
        Cast<UHorizontalBoxSlot>(Izq->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
        auto* Fondo = Arbol.Add<UBorder>("BO_Izq", Izq);
        Fondo->SetBrushColor(FondoPanel);
        Fondo->SetPadding(FMargin(10.0f, 8.0f));
        // The inner call runs first, so the scroll box sits in the border and the column in the
        // scroll box. Sections taller than the window can then be scrolled.
        auto* Columna = Arbol.Add<UVerticalBox>("VB_Izq", Arbol.Add<UScrollBox>("SB_Izq", Fondo));
        ArmarSeccionEscenografia(Arbol, Columna);
        for (const FSeccion& Seccion : Secciones)
        {
            auto* Cabecera = Arbol.Add<UBorder>(Seccion.Cabecera, Columna);
            Cabecera->SetBrushColor(FondoCabecera);
            Cast<UVerticalBoxSlot>(Cabecera->Slot)->SetPadding(FMargin(0.0f, 6.0f, 0.0f, 2.0f));
            Texto(Arbol, Cabecera, Seccion.Titulo, Seccion.Texto, 10.0f);
            UPanelWidget* Tarjeta = nullptr;
            // "VB_DerSel" becomes a vertical box placed straight in the column, which can take
            // more rows after its text. "BO_CardRoom" becomes a border with its own colour and
            // padding, and a border holds a single child.
            if (std::string(Seccion.Tarjeta).starts_with("VB_")) Tarjeta = Arbol.Add<UVerticalBox>(Seccion.Tarjeta, Columna);
            else
            {
                auto* Marco = Arbol.Add<UBorder>(Seccion.Tarjeta, Columna);
                Marco->SetBrushColor(FondoTarjeta);
                Marco->SetPadding(FMargin(6.0f, 4.0f));
                Tarjeta = Marco;
            }
            // The text's name comes from the card's: "BO_CardRoom" gives "BO_CardRoom_Texto".
            // Renaming a card therefore renames its text as well.
            UTextBlock* Contenido = Texto(Arbol, Tarjeta, FName(std::string(Seccion.Tarjeta) + "_Texto"), Seccion.Contenido, 9.0f);
            Contenido->SetColorAndOpacity(TextoTarjeta);
            Contenido->SetAutoWrapText(true);
        }
        ArmarInspector(Arbol);
        MontarPanelCurva(Arbol, Columna);
    }

    // Null when the object, its world, the engine or the first player is missing, so callers have
    // to test the result before binding anything.
    UEnhancedInputLocalPlayerSubsystem* EntradaDe(const UObject* Objeto)
    {
        UWorld* Mundo = Objeto ? Objeto->GetWorld() : nullptr;
        ULocalPlayer* Jugador = GEngine && Mundo ? GEngine->GetFirstGamePlayer(Mundo) : nullptr;
        return Jugador ? Jugador->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>() : nullptr;
    }

    // Null when the menu lacks the property, when it is empty and when it holds something other
    // than a user widget. All three count as "no editor open".
    UUserWidget* EditorDe(const UUserWidget& Menu)
    {
        return Cast<UUserWidget>(GetPropertyByName<UObject*>(&Menu, "Ref_Editor3D").value_or(nullptr));
    }

    // Collapsed also gives up the panel's space in the layout, unlike Hidden. A menu without a
    // "PNL_Menu" is left as it is.
    void MostrarPanelMenu(UUserWidget& Menu, bool bMostrar)
    {
        if (UWidget* Panel = Menu.GetWidgetFromName("PNL_Menu")) Panel->SetVisibility(bMostrar ? ESlateVisibility::Visible : ESlateVisibility::Collapsed);
    }

    // The gizmo turns and moves the selection about its measuring point.
    void CalcPivote(UObject* Editor, const FParmsView&)
    {
        // The selection is passed on as a property value, without being unpacked here. If the
        // answer isn't a vector, the zero vector is written, so "Pivote" doesn't keep the point of
        // an earlier selection.
        const FPropertyValue Punto = Content::CallModuleFunction("StravikAncla", "PuntoAncla", {{"Seleccion", GetPropertyValueByName(Editor, "Seleccionadas")}});
        SetPropertyByName(Editor, "Pivote", Punto.TryGet<FVector>().value_or(FVector::ZeroVector));
    }

    void DefinirEditor()
    {
        FWidgetBlueprint Editor;
        Editor.Members.push_back({"Ref_Menu", RuntimeObjectType(UUserWidget::StaticClass())});
        Editor.Members.push_back({"Ref_Actor", RuntimeObjectType(AActor::StaticClass())});
        for (const char* Bandera : {"bGrid", "bFantasma", "bSnap"}) Editor.Members.push_back({Bandera, MakePropertyFor<bool>()});
        Editor.Members.push_back({"PasoSnap", MakePropertyFor<float>()});
        AgregarBotonesEditor(Editor);
        // IMPORT XML of the editor is the menu's, with its unsaved-changes question; on the next
        // tick, since the import closes the editor that holds the clicked button.
        Editor.Functions.push_back({"AlImportarXML", {}, [](UObject* Self, const FParmsView&) {
                                        // The deferred call is given the menu and not the editor,
                                        // so it doesn't depend on the widget that the import takes
                                        // away.
                                        EjecutarEnSiguienteTick(GetPropertyByName<UObject*>(Self, "Ref_Menu").value_or(nullptr),
                                                                [](UObject* Menu) { LlamarFuncionContenido(Menu, "AlImportarXML"); });
                                    }});
        // Only the function's address is stored here; no widget is made while the class is being
        // described.
        Editor.Tree = &ArmarEditor;
        DefinirInspector(Editor);
        // The description is moved away here, so members, functions and the tree have to be added
        // before this line. That includes what AgregarBotonesEditor and DefinirInspector
        // contribute.
        UClass* Clase = Content::DefineWidgetBlueprint("/Game/Kestrune/UI/WBP_Editor3D", std::move(Editor));
        // Defaults are written to the class default object, from which new editors take their
        // starting values. A change made here doesn't reach an editor that already exists.
        if (UObject* Inicial = Clase ? Clase->GetDefaultObject() : nullptr)
        {
            SetPropertyByName(Inicial, "bGrid", true);
            SetPropertyByName(Inicial, "bFantasma", true);
            SetPropertyByName(Inicial, "PasoSnap", 0.5f);
        }

        std::vector<FRuntimeMember> Miembros;
        Miembros.push_back({"Seleccionadas", MakePropertyFor<std::vector<AActor*>>()});
        Miembros.push_back({"ModoGizmo", MakePropertyFor<int32_t>()});
        Miembros.push_back({"Pivote", MakePropertyFor<FVector>()});
        Miembros.push_back({"Ref_Widget", RuntimeObjectType(UUserWidget::StaticClass())});
        UClass* Actor = Content::DefineBlueprintClass("/Game/Kestrune/Editor/BP_Editor", AActor::StaticClass(), std::move(Miembros), &Content::ConstruirEditor);
        Content::AgregarControlesEditor(Actor);
        // Defined without parameters on purpose of its caller: PivoteDe in EditorControles.cpp
        // checks for an empty parameter list and otherwise falls back to the middle of the
        // screens.
        if (Actor) DefineRuntimeFunction(Actor, "CalcPivote", {}, &CalcPivote);

        FAssetRegistry& Registro = FAssetRegistry::Get();
        for (const char* Nombre : {"IA_ToggleMenu", "IA_Editor3D"}) Content::RegistrarAccion(CarpetaPersonaje, Nombre);
        Registro.RegisterAsset(std::string(CarpetaPersonaje) + "IMC_Menu", [](UObject* Paquete, FName Asset) -> UObject* {
            // RF_Standalone marks the mapping as an asset to be kept even while nothing refers to
            // it.
            auto* Mapa = NewObject<UInputMappingContext>(Paquete, nullptr, Asset, RF_Standalone);
            Mapa->MapKey(Content::Accion(CarpetaPersonaje, "IA_ToggleMenu"), EKeys::Escape);
            Mapa->MapKey(Content::Accion(CarpetaPersonaje, "IA_Editor3D"), EKeys::SpaceBar);
            return Mapa;
        });
    }

    // Built during static initialisation, so the registration needs no explicit call from
    // elsewhere in the code.
    const FContentRegistrant Registrant("WBP_Editor3D", &DefinirEditor);
}

// Works as a switch on "Ref_Editor3D": the first call opens, the second closes, and the menu never
// has two editors at once.
void AlternarEditor3D(UUserWidget& Menu)
{
    if (EditorDe(Menu))
    {
        CerrarEditor3D(Menu);
        return;
    }
    UWorld* Mundo = Menu.GetWorld();
    UClass* Clase = FindObject<UClass>(nullptr, EditorNames::WidgetClass);
    UUserWidget* Editor = Mundo && Clase ? CreateWidgetOfClass(Mundo->PersistentLevel, Clase) : nullptr;
    // Nothing on the menu has been changed yet, so a missing world or class leaves its panel
    // showing.
    if (!Editor) return;
    SetPropertyByName<UObject*>(Editor, "Ref_Menu", &Menu);
    AActor* Actor = Mundo->SpawnActor(FindObject<UClass>(nullptr, EditorNames::ActorClass));
    SetPropertyByName<UObject*>(Editor, "Ref_Actor", Actor);
    // BeginPlay may run inside SpawnActor, before this link exists, so the actor's Empezar must
    // not count on having its widget.
    SetPropertyByName<UObject*>(Actor, "Ref_Widget", Editor);
    // The layer number puts the editor above viewport widgets with a lower one.
    Editor->AddToViewport(12);
    // From here on EditorDe finds the editor, and the next toggle closes it instead of opening
    // another.
    SetPropertyByName<UObject*>(&Menu, "Ref_Editor3D", Editor);
    SetPropertyByName(&Menu, "bEditorAbierto", true);
    MostrarPanelMenu(Menu, false);
}

// Does nothing when no editor is open, so closing twice does no harm. It serves the CLOSE button,
// ESC and the toggle alike.
void CerrarEditor3D(UUserWidget& Menu)
{
    UUserWidget* Editor = EditorDe(Menu);
    if (!Editor) return;
    // Gets the editor widget itself, so it has to run before that widget is removed and marked as
    // garbage.
    DetenerEtiquetas(*Editor);
    // Destroying the actor ends its play, and Terminar in EditorControles.cpp then removes the
    // editor's key mapping and bindings.
    if (auto* Actor = Cast<AActor>(GetPropertyByName<UObject*>(Editor, "Ref_Actor").value_or(nullptr))) Actor->Destroy();
    Editor->RemoveFromParent();
    // Weak pointers and IsValid treat the widget as gone from this moment, without waiting for the
    // next garbage collection.
    Editor->MarkAsGarbage();
    SetPropertyByName<UObject*>(&Menu, "Ref_Editor3D", nullptr);
    SetPropertyByName(&Menu, "bEditorAbierto", false);
    MostrarPanelMenu(Menu, true);
}

void PrepararEntradasMenu(UUserWidget& Menu)
{
    UEnhancedInputLocalPlayerSubsystem* Entrada = EntradaDe(&Menu);
    if (!Entrada) return;
    // Priority 1 lies below the 2 of the editor's own mapping, so the editor's keys are considered
    // first while both are active.
    Entrada->AddMappingContext(LoadObject<UInputMappingContext>(nullptr, Content::RutaAccion(CarpetaPersonaje, "IMC_Menu")), 1);
    // The bindings belong to the input subsystem and can outlive the menu. A captured reference
    // would dangle then, whereas the weak pointer just yields null.
    TWeakObjectPtr<UUserWidget> Debil(&Menu);
    // Started fires once per press, so holding ESC doesn't flip the panel again and again.
    Entrada->BindAction(Content::Accion(CarpetaPersonaje, "IA_ToggleMenu"), ETriggerEvent::Started,
                        [Debil](const FInputActionValue&) {
                            UUserWidget* Vivo = Debil.Get();
                            if (!Vivo) return;
                            if (EditorDe(*Vivo))
                            {
                                CerrarEditor3D(*Vivo);
                                // CerrarEditor3D has just shown the menu's panel. Without this
                                // return the lines below would find it visible and hide it with
                                // the same key press.
                                return;
                            }
                            UWidget* Panel = Vivo->GetWidgetFromName("PNL_Menu");
                            MostrarPanelMenu(*Vivo, Panel && !Panel->IsVisible());
                        });
    Entrada->BindAction(Content::Accion(CarpetaPersonaje, "IA_Editor3D"), ETriggerEvent::Started,
                        [Debil](const FInputActionValue&) {
                            if (UUserWidget* Vivo = Debil.Get()) AlternarEditor3D(*Vivo);
                        });
}
