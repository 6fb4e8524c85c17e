/*
 * Shows and edits which video source feeds each input channel and which channel each Screen uses.
 * AgregarEntradas registers the click functions and ArmarEntradas builds the rows that call them,
 * then adds the menu to the list Menus. From there Seguir refreshes the listed menus after their
 * world's actor tick, reading the channels from the data manager each time. Clicks only change
 * channels and open or close lists; the labels catch up on the next tick. List rows are widgets of
 * their own, which reach the menu through "Ref_Menu".
 */
#include "Principal/MenuEntradas.h"

#include "Principal/CanalesEntrada.h"
#include "ContentRegistry.h"
#include "WidgetBlueprint.h"

#include "Language/StravikIdioma.h"
#include "Language/StravikTextoTraducido.h"
#include "Shapes/StravikPantallas.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Engine/World.h"
#include "Object/WeakObjectPtr.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Slate/Styling/CoreStyle.h"
#include "UMG/UMG.h"

#include <algorithm>

namespace
{
    constexpr const char* ClaseFuente = "/Game/Kestrune/UI/WBP_ItemFuente.WBP_ItemFuente_C";
    constexpr const char* ClaseScreen = "/Game/Kestrune/UI/WBP_ItemScreen.WBP_ItemScreen_C";
    const FLinearColor FondoBoton(0.20f, 0.22f, 0.28f, 1.0f);
    const FLinearColor Acento(0.0f, 0.75f, 0.95f, 1.0f);
    const FLinearColor Apagado(0.55f, 0.58f, 0.62f, 1.0f);

    // The menus that have the sections, followed every frame.
    std::vector<TWeakObjectPtr<UUserWidget>> Menus;

    std::string Canal(int32_t Numero)
    {
        return Printf("CH %02d", Numero);
    }

    std::string Etiqueta(const FEntrada& Entrada)
    {
        switch (Entrada.Tipo)
        {
        // A Spout entry without a name means whichever sender is active, so it gets a label in
        // place of the name.
        case EFuenteEntrada::Spout: return "SPOUT · " + (Entrada.Nombre.empty() ? Traducir("ACTIVE SENDER") : Entrada.Nombre);
        case EFuenteEntrada::NDI: return "NDI · " + Entrada.Nombre;
        case EFuenteEntrada::Ninguna: break;
        }
        return Traducir("OFF");
    }

    UTextBlock* Texto(FWidgetTreeMaker& Arbol, UPanelWidget* Padre, FName Nombre, const std::string& Contenido, float Tamano = 10.0f)
    {
        auto* Hecho = Arbol.Add<UTextBlock>(Nombre, Padre);
        Hecho->SetText(FText::FromString(Contenido));
        Hecho->SetFont(FCoreStyle::GetDefaultFontStyle("Regular", Tamano));
        return Hecho;
    }

    UButton* Boton(FWidgetTreeMaker& Arbol, UPanelWidget* Padre, FName Nombre, FName AlClic)
    {
        auto* Hecho = Arbol.Add<UButton>(Nombre, Padre);
        Hecho->SetBackgroundColor(FondoBoton);
        // Refrescar and RefrescarScreens find the label by this suffix: "BTN_FuenteCH2" has
        // "BTN_FuenteCH2_Texto". It gets its words from the first refresh.
        Texto(Arbol, Hecho, FName(Nombre.ToString() + "_Texto"), "");
        Hecho->OnClicked.AddUniqueDynamic(&Arbol.Self(), AlClic);
        return Hecho;
    }

    // A row of a column, as tall as it needs.
    void Apilar(UWidget* Widget, FMargin Espacio = FMargin(0.0f))
    {
        // The slot exists only once the widget is in its panel, so this is called after adding; a
        // widget in any other kind of panel is left alone.
        auto* Ranura = Widget ? Cast<UVerticalBoxSlot>(Widget->Slot) : nullptr;
        if (!Ranura) return;
        Ranura->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
        Ranura->SetPadding(Espacio);
    }

    // A piece of a line: as wide as it needs, or taking what is left.
    void Alinear(UWidget* Widget, ESlateSizeRule::Type Regla, FMargin Espacio = FMargin(0.0f))
    {
        auto* Ranura = Widget ? Cast<UHorizontalBoxSlot>(Widget->Slot) : nullptr;
        if (!Ranura) return;
        Ranura->SetSize(FSlateChildSize(Regla));
        Ranura->SetPadding(Espacio);
    }

    void Titulo(FWidgetTreeMaker& Arbol, UVerticalBox* Columna, FName Nombre, const char* Contenido)
    {
        UTextBlock* Hecho = Texto(Arbol, Columna, Nombre, "", 11.0f);
        MostrarTraducido(*Hecho, Contenido);
        Hecho->SetColorAndOpacity(Acento);
        Apilar(Hecho, FMargin(0.0f, 6.0f, 0.0f, 3.0f));
    }

    void Rotular(UWidget* Widget, const std::string& Contenido)
    {
        if (auto* Rotulo = Cast<UTextBlock>(Widget)) Rotulo->SetText(FText::FromString(Contenido));
    }

    // Null stands for no channels to work on; callers check for it and do nothing.
    UCanalesEntrada* CanalesDe(const UObject& Widget)
    {
        return UCanalesEntrada::DelDataManager(Cast<AActor>(GetPropertyByName<UObject*>(&Widget, "Ref_DataManager").value_or(nullptr)));
    }

    UUserWidget* MenuDe(const UObject* Item)
    {
        return Cast<UUserWidget>(GetPropertyByName<UObject*>(Item, "Ref_Menu").value_or(nullptr));
    }

    // A row of a list, made for the menu with its members.
    UUserWidget* Fila(UUserWidget& Menu, const char* Clase)
    {
        UUserWidget* Item = CreateWidgetOfClass(&Menu, FindObject<UClass>(nullptr, Clase));
        // The row's click functions get only the row itself, and this member is how MenuDe leads
        // them back to the menu.
        if (Item) SetPropertyByName<UObject*>(Item, "Ref_Menu", &Menu);
        return Item;
    }

    // Toggles the list: a press on an open list empties and collapses it, a press on a closed one
    // fills it anew, so the sources offered are those found at that moment. ElegirFuente relies on
    // the toggle to close the list after a choice.
    void AbrirLista(UUserWidget& Menu, int32_t Numero)
    {
        auto* Lista = Cast<UVerticalBox>(Menu.GetWidgetFromName(FName(Printf("LST_FuentesCH%d", Numero))));
        UCanalesEntrada* Canales = CanalesDe(Menu);
        if (!Lista || !Canales) return;
        const bool bAbierta = Lista->GetVisibility() == ESlateVisibility::Visible;
        Lista->ClearChildren();
        Lista->SetVisibility(bAbierta ? ESlateVisibility::Collapsed : ESlateVisibility::Visible);
        if (bAbierta) return;
        // OFF and the active sender come first, and are offered even when no sender or source is
        // found.
        std::vector<FEntrada> Fuentes = {{}, {EFuenteEntrada::Spout, ""}};
        for (std::string& Nombre : Canales->FuentesSpout()) Fuentes.push_back({EFuenteEntrada::Spout, std::move(Nombre)});
        for (std::string& Nombre : Canales->FuentesNDI()) Fuentes.push_back({EFuenteEntrada::NDI, std::move(Nombre)});
        for (const FEntrada& Fuente : Fuentes)
        {
            UUserWidget* Item = Fila(Menu, ClaseFuente);
            if (!Item) continue;
            // The row carries the whole choice in its members, so ElegirFuente needs no index into
            // a list that may have changed since.
            SetPropertyByName(Item, "Canal", Numero);
            SetPropertyByName(Item, "Tipo", static_cast<int32_t>(Fuente.Tipo));
            SetPropertyByName(Item, "Nombre_Fuente", Fuente.Nombre);
            Rotular(Item->GetWidgetFromName("TXT_Fuente"), Etiqueta(Fuente));
            Lista->AddChild(Item);
            Apilar(Item, FMargin(0.0f, 1.0f));
        }
    }

    void ElegirFuente(UObject* Item, const FParmsView&)
    {
        UUserWidget* Menu = MenuDe(Item);
        UCanalesEntrada* Canales = Menu ? CanalesDe(*Menu) : nullptr;
        if (!Canales) return;
        const int32_t Numero = GetPropertyByName<int32_t>(Item, "Canal").value_or(0);
        // Kept within 0 to 2 before it becomes an EFuenteEntrada: a stored 7 would be read as 2.
        const auto Tipo = static_cast<EFuenteEntrada>(std::clamp(GetPropertyByName<int32_t>(Item, "Tipo").value_or(0), 0, 2));
        Canales->FijarEntrada(Numero, {Tipo, GetPropertyByName<std::string>(Item, "Nombre_Fuente").value_or("")});
        // The list is open, since the click came from one of its rows, so this closes it. It comes
        // last because it takes Item out of the list.
        AbrirLista(*Menu, Numero);
    }

    void CambiarCanal(UObject* Item, const FParmsView&)
    {
        UUserWidget* Menu = MenuDe(Item);
        UCanalesEntrada* Canales = Menu ? CanalesDe(*Menu) : nullptr;
        if (!Canales) return;
        const std::string Screen = GetPropertyByName<std::string>(Item, "Screen").value_or("");
        // Steps on and wraps: with four channels, 1 % 4 + 1 is 2 and 4 % 4 + 1 is 1.
        Canales->FijarCanalDeScreen(Screen, Canales->CanalDeScreen(Screen) % UCanalesEntrada::NumCanales + 1);
    }

    // The Resolume Screens of the open venue, in the order of their first slice.
    std::vector<std::string> ScreensDe(const UUserWidget& Menu)
    {
        std::vector<std::string> Screens;
        for (const AActor* Pantalla : PantallasActivas(Cast<AActor>(GetPropertyByName<UObject*>(&Menu, "Ref_DataManager").value_or(nullptr))))
        {
            const std::string Screen = GetPropertyValueByName(Pantalla, "Screen_Padre").TryGet<std::string>().value_or("");
            // Names differing only in case are one Screen, and the first spelling met is the one
            // kept.
            if (std::none_of(Screens.begin(), Screens.end(), [&](const std::string& Ya) { return CaseBlind::Equals(Ya, Screen); })) Screens.push_back(Screen);
        }
        return Screens;
    }

    void RefrescarScreens(UUserWidget& Menu, UCanalesEntrada& Canales)
    {
        auto* Lista = Cast<UVerticalBox>(Menu.GetWidgetFromName("LST_Screens"));
        if (!Lista) return;
        const std::vector<std::string> Screens = ScreensDe(Menu);
        std::vector<UWidget*> Filas = Lista->GetAllChildren();
        // Rows are rebuilt only when the names or their order change. Rebuilding on each tick
        // would replace a button between its press and its release, and the click would be lost.
        // The comparison is exact, so "Left" turning into "LEFT" does rebuild.
        const bool bMismas = std::equal(Filas.begin(), Filas.end(), Screens.begin(), Screens.end(), [](const UWidget* F, const std::string& S) {
            return GetPropertyByName<std::string>(F, "Screen").value_or("") == S;
        });
        if (!bMismas)
        {
            Lista->ClearChildren();
            for (const std::string& Screen : Screens)
            {
                UUserWidget* Item = Fila(Menu, ClaseScreen);
                if (!Item) continue;
                SetPropertyByName(Item, "Screen", Screen);
                Rotular(Item->GetWidgetFromName("TXT_Screen"), Screen.empty() ? "-" : Screen);
                Lista->AddChild(Item);
                Apilar(Item, FMargin(0.0f, 1.0f));
            }
            // The pointers taken before ClearChildren are of the old rows, so the list is read
            // again.
            Filas = Lista->GetAllChildren();
        }
        // The channel labels are written on each refresh, rebuilt or not; this is how a press in
        // CambiarCanal becomes visible.
        for (UWidget* Item : Filas)
        {
            Rotular(Cast<UUserWidget>(Item)->GetWidgetFromName("BTN_Canal_Texto"),
                    Canal(Canales.CanalDeScreen(GetPropertyByName<std::string>(Item, "Screen").value_or(""))));
        }
        if (UWidget* Vacio = Menu.GetWidgetFromName("TXT_SinScreens"))
        {
            Vacio->SetVisibility(Screens.empty() ? ESlateVisibility::Visible : ESlateVisibility::Collapsed);
        }
    }

    void Refrescar(UUserWidget& Menu)
    {
        UCanalesEntrada* Canales = CanalesDe(Menu);
        if (!Canales) return;
        for (int32_t Numero = 1; Numero <= UCanalesEntrada::NumCanales; ++Numero)
        {
            const FEntrada Entrada = Canales->GetEntrada(Numero);
            Rotular(Menu.GetWidgetFromName(FName(Printf("BTN_FuenteCH%d_Texto", Numero))), Etiqueta(Entrada));
            const UTextureRenderTarget2D* Imagen = Canales->ImagenConectada(Numero);
            std::string Estado;
            // The picture decides first: 1920 by 1080 gives "1920 x 1080". A source without one
            // gives NO SIGNAL, and a channel that is off leaves the state blank.
            if (Imagen) Estado = Printf("%d x %d", Imagen->SizeX, Imagen->SizeY);
            else if (Entrada.Tipo != EFuenteEntrada::Ninguna) Estado = Traducir("NO SIGNAL");
            Rotular(Menu.GetWidgetFromName(FName(Printf("TXT_EstadoCH%d", Numero))), Estado);
        }
        RefrescarScreens(Menu, *Canales);
    }

    void Seguir(UWorld* World, ELevelTick, float)
    {
        // Destroyed menus are dropped first, so the loop below can use each pointer without
        // testing it.
        std::erase_if(Menus, [](const TWeakObjectPtr<UUserWidget>& Menu) { return !Menu.Get(); });
        for (const TWeakObjectPtr<UUserWidget>& Menu : Menus)
        {
            // The tick comes once for each world; a menu is refreshed only on its own world's.
            if (Menu->GetWorld() == World) Refrescar(*Menu.Get());
        }
    }

    // Defines the two row classes. Each path plus its "_C" class name has to match ClaseFuente or
    // ClaseScreen, or the lookup in Fila would not find the class. The members are what the list
    // builders write and the click functions read back, by the same names.
    void DefinirFilas()
    {
        FWidgetBlueprint Fuente;
        Fuente.Members.push_back({"Canal", MakePropertyFor<int32_t>()});
        Fuente.Members.push_back({"Tipo", MakePropertyFor<int32_t>()});
        Fuente.Members.push_back({"Nombre_Fuente", MakePropertyFor<std::string>()});
        Fuente.Members.push_back({"Ref_Menu", RuntimeObjectType(UUserWidget::StaticClass())});
        Fuente.Functions.push_back({"AlElegir", {}, &ElegirFuente});
        Fuente.Tree = [](FWidgetTreeMaker& Arbol) {
            auto* Boton = Arbol.Add<UButton>("BTN_Item");
            Boton->SetBackgroundColor(FondoBoton);
            Boton->OnClicked.AddUniqueDynamic(&Arbol.Self(), "AlElegir");
            Texto(Arbol, Boton, "TXT_Fuente", "");
        };
        Content::DefineWidgetBlueprint("/Game/Kestrune/UI/WBP_ItemFuente", std::move(Fuente));

        FWidgetBlueprint Screen;
        Screen.Members.push_back({"Screen", MakePropertyFor<std::string>()});
        Screen.Members.push_back({"Ref_Menu", RuntimeObjectType(UUserWidget::StaticClass())});
        Screen.Functions.push_back({"AlCambiarCanal", {}, &CambiarCanal});
        Screen.Tree = [](FWidgetTreeMaker& Arbol) {
            auto* Linea = Arbol.Add<UHorizontalBox>("Fila");
            Alinear(Texto(Arbol, Linea, "TXT_Screen", ""), ESlateSizeRule::Fill);
            Alinear(Boton(Arbol, Linea, "BTN_Canal", "AlCambiarCanal"), ESlateSizeRule::Automatic);
        };
        Content::DefineWidgetBlueprint("/Game/Kestrune/UI/WBP_ItemScreen", std::move(Screen));
    }

    const FContentRegistrant Registrant("WBP_MenuEntradas", [] {
        DefinirFilas();
        // One handler serves the menus in Menus, so building a menu only adds it to the list and
        // binds no tick of its own.
        FWorldDelegates::OnWorldPostActorTick.AddStatic(&Seguir);
    });
}

void AgregarEntradas(FWidgetBlueprint& Menu)
{
    for (int32_t Numero = 1; Numero <= UCanalesEntrada::NumCanales; ++Numero)
    {
        // Numero is captured by value, giving each channel its own function; ArmarEntradas binds
        // the same "AlAbrirFuentesCH%d" names.
        Menu.Functions.push_back({FName(Printf("AlAbrirFuentesCH%d", Numero)), {}, [Numero](UObject* Self, const FParmsView&) {
                                      AbrirLista(*static_cast<UUserWidget*>(Self), Numero);
                                  }});
    }
}

void ArmarEntradas(FWidgetTreeMaker& Arbol, UVerticalBox* Columna)
{
    UUserWidget& Menu = Arbol.Self();
    for (int32_t Numero = 1; Numero <= UCanalesEntrada::NumCanales; ++Numero)
    {
        auto* Linea = Arbol.Add<UHorizontalBox>(FName(Printf("FILA_CH%d", Numero)), Columna);
        Apilar(Linea, FMargin(0.0f, 2.0f));
        UTextBlock* Nombre = Texto(Arbol, Linea, FName(Printf("TXT_CH%d", Numero)), Canal(Numero));
        Nombre->SetColorAndOpacity(Apagado);
        Alinear(Nombre, ESlateSizeRule::Automatic);
        Alinear(Boton(Arbol, Linea, FName(Printf("BTN_FuenteCH%d", Numero)), FName(Printf("AlAbrirFuentesCH%d", Numero))), ESlateSizeRule::Fill,
                FMargin(8.0f, 0.0f));
        UTextBlock* Estado = Texto(Arbol, Linea, FName(Printf("TXT_EstadoCH%d", Numero)), "", 9.0f);
        Estado->SetColorAndOpacity(Apagado);
        Alinear(Estado, ESlateSizeRule::Automatic);
        // The list goes in the column below its line, not inside it, so opening it pushes the
        // later channels down.
        auto* Lista = Arbol.Add<UVerticalBox>(FName(Printf("LST_FuentesCH%d", Numero)), Columna);
        Apilar(Lista, FMargin(48.0f, 0.0f, 0.0f, 2.0f));
        // AbrirLista reads this visibility as its open or closed state, so the first press opens.
        Lista->SetVisibility(ESlateVisibility::Collapsed);
    }
    Titulo(Arbol, Columna, "TXT_SeccionScreen", "SCREEN");
    UTextBlock* Vacio = Texto(Arbol, Columna, "TXT_SinScreens", "", 9.0f);
    // RefrescarScreens only switches this line's visibility, so its words are set once here.
    MostrarTraducido(*Vacio, "Open a venue first (IMPORT XML or LOAD VENUE).");
    Vacio->SetColorAndOpacity(Apagado);
    Apilar(Vacio);
    Apilar(Arbol.Add<UVerticalBox>("LST_Screens", Columna), FMargin(0.0f, 2.0f));
    // Menus holds weak pointers, so being listed doesn't keep the menu alive.
    Menus.push_back(&Menu);
}
