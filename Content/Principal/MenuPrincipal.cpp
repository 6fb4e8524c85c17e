/*
 * Defines the widget classes of the main menu and of one row in its venues list at registration,
 * then hooks two world delegates that bring the menu to the main map. When such a world's actors
 * are initialised, the menu is created, given its data manager and venues folder, and queued; a
 * later tick of that world, once it has a viewport, shows it and drops it from the queue. Clicks
 * and calls from the program reach the menu by function name and pass on to the flows, while its
 * state lives in named properties. MostrarListaVenues brings the rows and LOAD VENUE into line
 * with the chosen venue.
 */
#include "Principal/MenuPrincipal.h"

#include "Principal/Editor3D.h"
#include "Principal/MenuAjustes.h"
#include "Principal/MenuActualizacion.h"
#include "Principal/MenuEntradas.h"
#include "Principal/MenuFlujos.h"
#include "Principal/MenuVenue.h"

#include "ContentNames.h"
#include "ContentRegistry.h"
#include "WidgetBlueprint.h"

#include "Frame/StravikVentana.h"
#include "Interface/StravikPlegable.h"
#include "Language/StravikIdioma.h"
#include "Language/StravikTextoTraducido.h"
#include "Resolume/StravikBotonXML.h"
#include "Shapes/StravikPantallas.h"

#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Engine/World.h"
#include "Object/FunctionCall.h"
#include "Slate/Styling/CoreStyle.h"
#include "UMG/UMG.h"

#include <algorithm>

namespace
{
    const FLinearColor FondoPanel(0.012f, 0.014f, 0.018f, 0.94f);
    const FLinearColor FondoBoton(0.20f, 0.22f, 0.28f, 1.0f);
    const FLinearColor FondoLista(0.035f, 0.04f, 0.05f, 1.0f);
    // Marks the chosen row of the venues list; MostrarListaVenues gives the other rows FondoBoton,
    // so the two have to stay easy to tell apart.
    const FLinearColor FondoElegido(0.05f, 0.35f, 0.55f, 1.0f);
    const FLinearColor Acento(0.0f, 0.75f, 0.95f, 1.0f);

    // A row of the menu's column: as tall as it needs, with space around it.
    void Apilar(UWidget* Widget, FMargin Espacio = FMargin(0.0f, 2.0f))
    {
        // The slot exists once the widget has a parent, so this runs after the widget is added. A
        // null widget, or one in another kind of panel, is left as it is.
        auto* Ranura = Widget ? Cast<UVerticalBoxSlot>(Widget->Slot) : nullptr;
        if (!Ranura) return;
        Ranura->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
        Ranura->SetPadding(Espacio);
    }

    // Gives back the text block without touching its slot: inside a button it needs no stacking,
    // while in a column the caller passes it on to Apilar.
    UTextBlock* Texto(FWidgetTreeMaker& Arbol, UPanelWidget* Padre, FName Nombre, FText Contenido, float Tamano = 11.0f)
    {
        auto* Hecho = Arbol.Add<UTextBlock>(Nombre, Padre);
        Hecho->SetText(std::move(Contenido));
        Hecho->SetFont(FCoreStyle::GetDefaultFontStyle("Regular", Tamano));
        return Hecho;
    }

    // The cast is unchecked. It holds because the functions built with it are put into the menu's
    // own widget class, so Self is an instance of that class.
    UUserWidget& Menu(UObject* Self)
    {
        return *static_cast<UUserWidget*>(Self);
    }

    // A call that leaves out "Ruta" reads as an empty path, which the flows take as a button
    // press: they may ask and open a dialog.
    std::string Ruta(const FParmsView& Parms)
    {
        return Parms.Get<std::string>("Ruta").value_or(std::string());
    }

    // A content function of the menu: Cuerpo(menu, parameters).
    FContentFunction Funcion(FName Nombre, std::function<void(UUserWidget&, const FParmsView&)> Cuerpo, std::vector<FRuntimeParam> Parametros = {})
    {
        // The body is moved into the stored function, which outlives this call. On each call Self
        // becomes the menu and the parameters go through untouched, so a body can also write
        // results into them.
        return {Nombre, std::move(Parametros), [Cuerpo = std::move(Cuerpo)](UObject* Self, const FParmsView& Parms) { Cuerpo(Menu(Self), Parms); }};
    }

    // A flow the program calls with a path: "Ruta" in, "bHecho" out.
    FContentFunction FlujoConRuta(FName Nombre, bool (*Flujo)(UUserWidget&, const std::string&))
    {
        // The names "Ruta" and "bHecho" are the contract with callers, who set and read parameters
        // by name. The flow runs to its end before its result is stored, so "bHecho" is there once
        // the call returns.
        std::vector<FRuntimeParam> Parametros;
        Parametros.push_back({"Ruta", MakePropertyFor<std::string>()});
        Parametros.push_back({"bHecho", MakePropertyFor<bool>(), CPF_OutParm});
        return Funcion(Nombre, [Flujo](UUserWidget& Self, const FParmsView& Parms) { Parms.Set("bHecho", Flujo(Self, Ruta(Parms))); }, std::move(Parametros));
    }

    // A button whose label is one of the content's texts, its click bound to the menu's function.
    UButton* Boton(FWidgetTreeMaker& Arbol, UPanelWidget* Padre, FName Nombre, const char* Clave, const char* Etiqueta, FName AlClic,
                   UClass* Clase = UButton::StaticClass(), const char* Espacio = "")
    {
        // Clase has to be UButton or a class derived from it, as the cast does not check.
        // Subclasses come in this way to bring their own behaviour, as the language button does.
        auto* Hecho = static_cast<UButton*>(Arbol.AddWidget(Clase, Nombre, Padre));
        Hecho->SetBackgroundColor(FondoBoton);
        // The label's name comes from the button's: "BTN_Salir" gets "BTN_Salir_Texto".
        Texto(Arbol, Hecho, FName(Nombre.ToString() + "_Texto"), FText::AsLocalizable(Espacio, Clave, Etiqueta));
        // The click is bound by function name on the widget being built, so AlClic has to match a
        // function of the menu's class letter for letter. NAME_None leaves the click unbound for a
        // button class that handles it itself.
        if (!AlClic.IsNone()) Hecho->OnClicked.AddUniqueDynamic(&Arbol.Self(), AlClic);
        Apilar(Hecho);
        return Hecho;
    }

    // The text block starts empty and gets its words from MostrarTraducido, unlike the button
    // labels, which carry a localizable text with a key.
    void Titulo(FWidgetTreeMaker& Arbol, UPanelWidget* Padre, FName Nombre, const char* Ingles, float Tamano)
    {
        UTextBlock* Hecho = Texto(Arbol, Padre, Nombre, FText::GetEmpty(), Tamano);
        MostrarTraducido(*Hecho, Ingles);
        Hecho->SetColorAndOpacity(Acento);
        Apilar(Hecho, FMargin(0.0f, 6.0f, 0.0f, 3.0f));
    }

    // A section of the menu: its fold header "SEC_<Clave>", then the box
    // "VB_<Clave>" of its rows, which folds and goes to a tab as one.
    UVerticalBox* Seccion(FWidgetTreeMaker& Arbol, UVerticalBox* Columna, const char* Titulo, const std::string& Clave)
    {
        // The header is added before the box so that it stands above it. With Clave "Venue" the
        // two are "SEC_Venue" and "VB_Venue".
        auto* Cabecera = Arbol.Add<UStravikPlegable>(FName("SEC_" + Clave), Columna);
        Cabecera->Titulo = Titulo;
        Cabecera->Clave = Clave;
        // The header refers to its box by name, and the box is made just below; both names have to
        // be built from the same Clave or the header would fold nothing.
        Cabecera->Ocultar = {FName("VB_" + Clave)};
        Apilar(Cabecera, FMargin(0.0f, 6.0f, 0.0f, 3.0f));
        auto* Caja = Arbol.Add<UVerticalBox>(FName("VB_" + Clave), Columna);
        Apilar(Caja, FMargin(0.0f));
        return Caja;
    }

    // Beside IMPORT XML: UPDATE VENUE and LIVE, the module's Resolume XML buttons.
    void FilaXML(FWidgetTreeMaker& Arbol, UPanelWidget* Columna)
    {
        // The row is a child of the VENUE box, so it folds together with the rest of that section.
        auto* Fila = Arbol.Add<UHorizontalBox>("HB_ResolumeXML", Columna);
        Apilar(Fila);
        for (const auto& [Nombre, Accion] : {std::pair{"BTN_ActualizarXML", 0}, std::pair{"BTN_LiveXML", 1}})
        {
            auto* Hecho = Cast<UStravikBotonXML>(Arbol.AddWidget(UStravikBotonXML::StaticClass(), Nombre, Fila));
            if (!Hecho) continue;
            // Accion is what tells the two buttons apart, since they share one class: 0 for
            // BTN_ActualizarXML and 1 for BTN_LiveXML. No click is bound and the label is created
            // empty here, in contrast to Boton.
            Hecho->Accion = Accion;
            Hecho->SetBackgroundColor(FondoBoton);
            Texto(Arbol, Hecho, FName(std::string(Nombre) + "_Texto"), FText::GetEmpty());
            if (auto* Ranura = Cast<UHorizontalBoxSlot>(Hecho->Slot))
            {
                // Both buttons fill, so they share the width equally. The left one has 2 units of
                // padding on its right and the right one 2 on its left, which makes a gap of 4
                // between them and keeps the outer edges flush with the other rows.
                Ranura->SetSize(FSlateChildSize(ESlateSizeRule::Fill));
                Ranura->SetPadding(FMargin(Accion == 0 ? 0.0f : 2.0f, 0.0f, Accion == 0 ? 2.0f : 0.0f, 0.0f));
            }
        }
    }

    // Builds the tree from top to bottom: the order of the calls is the order on screen. Widgets
    // that other code looks up by name must keep the names given here.
    void ArmarMenu(FWidgetTreeMaker& Arbol)
    {
        auto* Raiz = Arbol.Add<UCanvasPanel>("Raiz");
        auto* Panel = Arbol.Add<UBorder>("PNL_Menu", Raiz);
        Panel->SetBrushColor(FondoPanel);
        if (auto* Ranura = Cast<UCanvasPanelSlot>(Panel->Slot))
        {
            Ranura->SetPosition(FVector2D(16.0, 16.0));
            // The panel takes the size of its content, so it shrinks and grows as sections fold
            // and unfold.
            Ranura->SetAutoSize(true);
        }
        auto* Columna = Arbol.Add<UVerticalBox>("Columna", Panel);
        Panel->SetPadding(FMargin(14.0f, 10.0f));
        Titulo(Arbol, Columna, "TXT_Titulo", "MAIN MENU", 14.0f);
        UVerticalBox* Venue = Seccion(Arbol, Columna, "VENUE", "Venue");
        Boton(Arbol, Venue, "BTN_ImportarXML", "7384A3F06719D91BD21C29D62B324669", "IMPORT XML (Create New Venue)", "AlImportarXML");
        FilaXML(Arbol, Venue);
        Boton(Arbol, Venue, "BTN_ImportarVenue", "7C603718EE88F5BC825597C1795E9B97", "IMPORT VENUE", "AlImportarVenue");
        // The fixed height keeps a long list scrolling inside its frame instead of pushing the
        // rest of the menu down.
        auto* Marco = Arbol.Add<USizeBox>("CajaLista", Venue);
        Marco->SetHeightOverride(150.0f);
        Marco->SetWidthOverride(280.0f);
        Apilar(Marco);
        // A well of its own shows where the saved venues go, also while there are none.
        auto* Pozo = Arbol.Add<UBorder>("BO_Venues", Marco);
        Pozo->SetBrushColor(FondoLista);
        // MostrarListaVenues reads this box through the menu's property "LST_Venues", declared in
        // DefinirMenu, so a new name has to be given in both places.
        Arbol.Add<UScrollBox>("LST_Venues", Pozo);
        // Starts disabled because no venue is chosen yet; MostrarListaVenues enables it when
        // "Venue_Elegido" holds a name.
        Boton(Arbol, Venue, "BTN_CargarVenue", "9EEDB6015D48184993AA0F3000C6EBBF", "LOAD VENUE", "AlCargarVenue")->SetIsEnabled(false);
        auto* Nombre = Arbol.Add<UEditableTextBox>("TXT_VenueName", Venue);
        Nombre->SetHintText(FText::AsLocalizable("", "A9B644FEBF6D46A07673030625BAFEE7", "Venue Name"));
        Apilar(Nombre, FMargin(0.0f, 6.0f, 0.0f, 3.0f));
        // Mind the names: "BTN_ExportarVenue" is the SAVE button and runs GuardarVenue, while
        // EXPORT is "BTN_ExportarPaquete" and runs ExportarVenue.
        Boton(Arbol, Venue, "BTN_ExportarVenue", "67D4CD8F95506BDE87660B2C7CD29AD8", "SAVE VENUE", "AlGuardarVenue");
        Boton(Arbol, Venue, "BTN_ExportarPaquete", "STRV_BTN_EXPORTARPAQ", "EXPORT VENUE", "AlExportarVenue");
        Boton(Arbol, Venue, "BTN_AbrirCarpeta", "4E65C32F4AF766B60ED77F9DA1EFDD50", "OPEN VENUES FOLDER", "AbrirCarpetaVenues");
        // Seccion first adds the header and the empty box, and the rows are then filled in by the
        // module that owns them; GRAPHICS works the same way.
        ArmarEntradas(Arbol, Seccion(Arbol, Columna, "VIDEO INPUTS", "Entradas"));
        ArmarAjustes(Arbol, Seccion(Arbol, Columna, "GRAPHICS", "Graficos"));
        Boton(Arbol, Columna, "BTN_Editor3D", "AF6FF85C0116F0C24ABD99AAF67AABB6", "OPEN 3D EDITOR", "ToggleEditor3D");
        Boton(Arbol, Columna, "BTN_Update", "1A92012BC7E1FC01F9DF3156BF6CC4A7", "UPDATE", "AlPulsarUpdate");
        Apilar(Texto(Arbol, Columna, "TXT_AcercaDe", FText::GetEmpty(), 9.0f), FMargin(10.0f, 0.0f, 0.0f, 4.0f));
        Boton(Arbol, Columna, "BTN_Idioma", "Menu_BotonIdioma", "ENGLISH", NAME_None, UStravikBotonIdioma::StaticClass(), "STRV");
        // QUIT is bound to the same function that MostrarMenus registers for the closing of the
        // window, so both ways out ask the same question.
        Boton(Arbol, Columna, "BTN_Salir", "2CAFE75F31C19787167C951A4E72A454", "QUIT", "PreguntarAntesDeSalir");
    }

    // A row carries its venue's name and a reference to the menu that made it. Both are set by
    // MostrarListaVenues after creation, as the row's own tree leaves its label empty.
    void DefinirItem()
    {
        FWidgetBlueprint Item;
        Item.Members.push_back({"Nombre_Venue", MakePropertyFor<std::string>()});
        Item.Members.push_back({"Ref_Menu", RuntimeObjectType(UUserWidget::StaticClass())});
        Item.Functions.push_back({"AlElegir", {}, [](UObject* Self, const FParmsView&) {
                                      // A row without a menu ignores the click.
                                      auto* Dueno = Cast<UUserWidget>(GetPropertyByName<UObject*>(Self, "Ref_Menu").value_or(nullptr));
                                      if (!Dueno) return;
                                      // The choice is stored in the menu before the refresh,
                                      // because the refresh marks the row whose name equals
                                      // "Venue_Elegido".
                                      SetPropertyByName(Dueno, "Venue_Elegido", GetPropertyByName<std::string>(Self, "Nombre_Venue").value_or(""));
                                      ActualizarListaVenues(*Dueno);
                                  }});
        Item.Tree = [](FWidgetTreeMaker& Arbol) {
            auto* Fila = Arbol.Add<UButton>("BTN_Item");
            Fila->OnClicked.AddUniqueDynamic(&Arbol.Self(), "AlElegir");
            Texto(Arbol, Fila, "TXT_Nombre", FText::GetEmpty());
        };
        Content::DefineWidgetBlueprint("/Game/Kestrune/UI/WBP_ItemVenue", std::move(Item));
    }

    // Declares the variables and functions by which the menu is reached from outside, then hands
    // over the tree builder. Callers look these names up at run time, so a renamed one is not
    // caught when compiling.
    void DefinirMenu()
    {
        FWidgetBlueprint Menu;
        for (const char* Bandera : {"bCambiosSinGuardar", "bEditorAbierto"}) Menu.Members.push_back({Bandera, MakePropertyFor<bool>()});
        for (const char* Texto : {"Grupos_JSON_Actual", "Ruta_Carpeta_Venues", "Venue_JSON_Actual", "Ruta_Venue_Actual", "Venue_Elegido"})
        {
            Menu.Members.push_back({Texto, MakePropertyFor<std::string>()});
        }
        Menu.Members.push_back({"Ref_DataManager", RuntimeObjectType(AActor::StaticClass())});
        // These four have the names of widgets built in ArmarMenu, and their types match the
        // widgets made there.
        Menu.Members.push_back({"TXT_VenueName", RuntimeObjectType(UEditableTextBox::StaticClass())});
        Menu.Members.push_back({"LST_Venues", RuntimeObjectType(UScrollBox::StaticClass())});
        Menu.Members.push_back({"BTN_CargarVenue", RuntimeObjectType(UButton::StaticClass())});
        Menu.Members.push_back({"BTN_ExportarVenue", RuntimeObjectType(UButton::StaticClass())});
        Menu.Members.push_back({"Ref_Editor3D", RuntimeObjectType(UUserWidget::StaticClass())});

        // The same parameters as FlujoConRuta makes, so a caller handles this load like any other
        // flow with a path.
        std::vector<FRuntimeParam> Carga;
        Carga.push_back({"Ruta", MakePropertyFor<std::string>()});
        Carga.push_back({"bHecho", MakePropertyFor<bool>(), CPF_OutParm});
        Menu.Functions.push_back(Funcion("CargarVenue_DesdeRuta",
                                         [](UUserWidget& Self, const FParmsView& Parms) { Parms.Set("bHecho", CargarVenue_DesdeRuta(Self, Ruta(Parms))); },
                                         std::move(Carga)));
        // There is no result here: a text that does not parse as a JSON object leaves the menu
        // unchanged and the caller is not told.
        std::vector<FRuntimeParam> Proceso;
        Proceso.push_back({"JsonVenue", MakePropertyFor<std::string>()});
        Menu.Functions.push_back(Funcion("ProcesarVenueJSON",
                                         [](UUserWidget& Self, const FParmsView& Parms) {
                                             ProcesarVenueJSON(Self, Parms.Get<std::string>("JsonVenue").value_or(""));
                                         },
                                         std::move(Proceso)));
        Menu.Functions.push_back(Funcion("GuardarVenue_Ahora", [](UUserWidget& Self, const FParmsView&) { GuardarVenue_Ahora(Self); }));
        // These four are for the program: "Ruta" set to "Samples/Escenario.xml" runs ImportarXML
        // on that preset, and "bHecho" tells how it went.
        Menu.Functions.push_back(FlujoConRuta("ImportarXML", &ImportarXML));
        Menu.Functions.push_back(FlujoConRuta("ImportarVenue", &ImportarVenue));
        Menu.Functions.push_back(FlujoConRuta("GuardarVenue", &GuardarVenue));
        Menu.Functions.push_back(FlujoConRuta("ExportarVenue", &ExportarVenue));
        // The "Al..." functions are the click targets. They take no parameters, as a click
        // supplies none, and those with a path flow behind them pass it an empty path.
        Menu.Functions.push_back(Funcion("AlImportarXML", [](UUserWidget& Self, const FParmsView&) { ImportarXML(Self, ""); }));
        Menu.Functions.push_back(Funcion("AlImportarVenue", [](UUserWidget& Self, const FParmsView&) { ImportarVenue(Self, ""); }));
        Menu.Functions.push_back(Funcion("AlCargarVenue", [](UUserWidget& Self, const FParmsView&) { CargarVenueElegido(Self); }));
        Menu.Functions.push_back(Funcion("AlGuardarVenue", [](UUserWidget& Self, const FParmsView&) { GuardarVenue(Self, ""); }));
        Menu.Functions.push_back(Funcion("AlExportarVenue", [](UUserWidget& Self, const FParmsView&) { ExportarVenue(Self, ""); }));
        Menu.Functions.push_back(Funcion("AbrirCarpetaVenues", [](UUserWidget& Self, const FParmsView&) { AbrirCarpetaVenues(Self); }));
        Menu.Functions.push_back(Funcion("ActualizarListaVenues", [](UUserWidget& Self, const FParmsView&) { ActualizarListaVenues(Self); }));
        Menu.Functions.push_back(Funcion("PreguntarAntesDeSalir", [](UUserWidget& Self, const FParmsView&) { PreguntarAntesDeSalir(Self); }));
        Menu.Functions.push_back(Funcion("ToggleEditor3D", [](UUserWidget& Self, const FParmsView&) { AlternarEditor3D(Self); }));
        Menu.Functions.push_back(Funcion("CerrarEditorDesdePanel", [](UUserWidget& Self, const FParmsView&) { CerrarEditor3D(Self); }));
        // Other modules add their members and functions to the same definition, which has to
        // happen before it is moved into DefineWidgetBlueprint below.
        AgregarActualizacion(Menu);
        AgregarEntradas(Menu);
        AgregarAjustes(Menu);
        Menu.Tree = &ArmarMenu;
        Content::DefineWidgetBlueprint("/Game/Kestrune/UI/WBP_MenuPrincipal", std::move(Menu));
    }

    // The menu of each world of the content's map, until it is in that world's view.
    struct FMenuDeMundo
    {
        // Weak pointers, so a waiting entry keeps neither the world nor the menu alive;
        // MostrarMenus drops an entry when either is gone.
        TWeakObjectPtr<UWorld> Mundo;
        TWeakObjectPtr<UUserWidget> Menu;
    };
    // Filled by CrearMenu and emptied by MostrarMenus.
    std::vector<FMenuDeMundo> MenusSinMostrar;

    // Runs for every world whose actors are initialised, so it first turns away the ones that are
    // no game world or whose package is not the main map.
    void CrearMenu(const FWorldDelegates::FActorsInitializedParams& Datos)
    {
        UWorld* Mundo = Datos.World;
        if (!Mundo || !Mundo->IsGameWorld() || !Mundo->GetOutermost() || Mundo->GetOutermost()->GetName() != ContentNames::MainMap) return;
        UClass* Clase = FindObject<UClass>(nullptr, MenuNames::MenuClass);
        // Inside the world's level, so that it goes with the world.
        UUserWidget* Menu = Clase ? CreateWidgetOfClass(Mundo->PersistentLevel, Clase) : nullptr;
        if (!Menu) return;
        // DataManagerDelMundo wants a cache to work with; this one lasts for the single lookup,
        // and the menu keeps the result in "Ref_DataManager".
        TWeakObjectPtr<AActor> Cache;
        SetPropertyByName<UObject*>(Menu, "Ref_DataManager", DataManagerDelMundo(Mundo, Cache));
        // Set before the list is filled for the first time, since the list shows what is in the
        // venues folder.
        SetPropertyByName(Menu, "Ruta_Carpeta_Venues", FPaths::Combine(FPlatformProcess::UserDir(), "Stravik/Venues"));
        ActualizarListaVenues(*Menu);
        IniciarBusquedaActualizacion(*Menu);
        // The menu is not shown yet because the world may have no viewport at this point.
        MenusSinMostrar.push_back({Mundo, Menu});
    }

    // Runs at the start of each world's tick. The predicate both shows a menu and answers whether
    // its entry is finished with, so a menu is added to the view once; with nothing waiting it
    // does no work.
    void MostrarMenus(UWorld* Mundo, ELevelTick, float)
    {
        std::erase_if(MenusSinMostrar, [Mundo](const FMenuDeMundo& Pendiente) {
            UUserWidget* Menu = Pendiente.Menu.Get();
            if (!Menu || !Pendiente.Mundo.Get()) return true;
            // Another world's tick, or a world still without a viewport, keeps the entry for a
            // later frame.
            if (Pendiente.Mundo.Get() != Mundo || !Mundo->GetGameViewport()) return false;
            // The inputs and the close guard are prepared after the menu is in the view, and in
            // this same step, because the entry is erased right after.
            Menu->AddToViewport(10);
            PrepararEntradasMenu(*Menu);
            UStravikVentana::ActivarAvisoCierre(Menu, "PreguntarAntesDeSalir");
            return true;
        });
    }

    // The classes are defined before the delegates are hooked, so CrearMenu can find the menu
    // class by its path when the first world arrives.
    const FContentRegistrant Registrant("WBP_MenuPrincipal", [] {
        DefinirItem();
        DefinirMenu();
        FWorldDelegates::OnWorldInitializedActors.AddStatic(&CrearMenu);
        FWorldDelegates::OnWorldTickStart.AddStatic(&MostrarMenus);
    });
}

// Works in two steps: the rows are rebuilt if the names differ, then every row is coloured. A
// click on another venue of the same list therefore changes colours and nothing else.
void MostrarListaVenues(UUserWidget& Menu, const std::vector<std::string>& Nombres)
{
    auto* Lista = Cast<UScrollBox>(GetPropertyByName<UObject*>(&Menu, "LST_Venues").value_or(nullptr));
    UClass* ClaseItem = FindObject<UClass>(nullptr, MenuNames::ItemClass);
    const std::string Elegido = GetPropertyByName<std::string>(&Menu, "Venue_Elegido").value_or("");
    // Done before the early return below, so the button follows the choice even when the list or
    // the row class cannot be found.
    if (auto* Cargar = Cast<UButton>(GetPropertyByName<UObject*>(&Menu, "BTN_CargarVenue").value_or(nullptr))) Cargar->SetIsEnabled(!Elegido.empty());
    if (!Lista || !ClaseItem) return;
    std::vector<UUserWidget*> Items;
    for (UWidget* Hijo : Lista->GetAllChildren())
    {
        if (auto* Item = Cast<UUserWidget>(Hijo)) Items.push_back(Item);
    }
    const auto NombreDe = [](const UUserWidget* Item) { return GetPropertyByName<std::string>(Item, "Nombre_Venue").value_or(""); };
    // The same list (a choice was made from it, maybe by one of its own rows) keeps its rows.
    const bool bMismaLista = std::equal(Items.begin(), Items.end(), Nombres.begin(), Nombres.end(),
                                        [&](const UUserWidget* Item, const std::string& Nombre) { return NombreDe(Item) == Nombre; });
    // The comparison covers length and order too: rows A, B against names A, B, C count as
    // different. Rebuilding on each click would remove the very row whose click is still being
    // handled.
    if (!bMismaLista)
    {
        Lista->ClearChildren();
        // The old pointers belong to rows that have just left the list, so they are dropped before
        // the new ones are gathered for colouring.
        Items.clear();
        for (const std::string& Nombre : Nombres)
        {
            UUserWidget* Item = CreateWidgetOfClass(&Menu, ClaseItem);
            if (!Item) continue;
            SetPropertyByName(Item, "Nombre_Venue", Nombre);
            // Without this reference the row's click would find no menu and do nothing.
            SetPropertyByName<UObject*>(Item, "Ref_Menu", &Menu);
            // A venue's name is the user's own text, so it is shown as it stands and not
            // translated.
            if (auto* Texto = Cast<UTextBlock>(Item->GetWidgetFromName("TXT_Nombre"))) Texto->SetText(FText::AsCultureInvariant(Nombre));
            Lista->AddChild(Item);
            Items.push_back(Item);
        }
    }
    // With nothing chosen "Venue_Elegido" is empty and matches no named row, so the rows get the
    // plain colour.
    for (UUserWidget* Item : Items)
    {
        if (auto* Fila = Cast<UButton>(Item->GetWidgetFromName("BTN_Item"))) Fila->SetBackgroundColor(NombreDe(Item) == Elegido ? FondoElegido : FondoBoton);
    }
}
