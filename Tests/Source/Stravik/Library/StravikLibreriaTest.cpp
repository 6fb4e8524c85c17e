// The library's subsystem and overlay: what opening asks of the service,
// rebuilds in another language, closing, the input the overlay keeps from the
// 3D view, its layer and focus, and the content's library buttons.

#include "LibreriaDePrueba.h"

#include "Library/StravikCapaLibreria.h"
#include "Library/StravikListaLibreria.h"

#include "Engine/PlayerController.h"
#include "Render/Textures/Texture.h"
#include "Slate/Widgets/SScrollBox.h"
#include "UMG/UMG.h"

namespace
{
    // The content's main menu: a library button of each action, with the content's own labels.
    class UMenuLibreriaDePrueba : public UUserWidget
    {
        DECLARE_CLASS(UMenuLibreriaDePrueba, UUserWidget)
    protected:
        void NativeOnInitialized() override
        {
            auto* Fila = WidgetTree->ConstructWidget<UHorizontalBox>(nullptr, "Fila");
            for (const int32_t Accion : {0, 1, 2})
            {
                auto* Boton = WidgetTree->ConstructWidget<UStravikBotonLibreria>(nullptr, FName(Printf("BTN_Libreria%d", Accion)));
                auto* Etiqueta = WidgetTree->ConstructWidget<UTextBlock>(nullptr, FName(Printf("TXT_Libreria%d", Accion)));
                Etiqueta->SetText(FText::FromString("label"));
                Boton->Accion = Accion;
                Boton->SetContent(Etiqueta);
                Fila->AddChild(Boton);
            }
            WidgetTree->RootWidget = Fila;
        }
    };

    IMPLEMENT_CLASS(UMenuLibreriaDePrueba, "/Script/Tests", CLASS_None)

    class StravikLibreriaTest : public FLibreriaTest
    {
    protected:
        std::string Etiqueta(const UUserWidget* Menu, int32_t Accion) const
        {
            const auto* Texto = Cast<UTextBlock>(FindWidget(Menu, FName(Printf("TXT_Libreria%d", Accion))));
            return Texto ? Texto->GetText().ToString() : "?";
        }
    };
}

TEST_F(StravikLibreriaTest, OpeningTwiceAsksOnceAndAnotherLanguageAsksAgain)
{
    ASSERT_TRUE(AbrirYCargar());
    EXPECT_TRUE(Libreria()->bAbierta);
    EXPECT_EQ(Libreria()->Venues.size(), 12u);
    AbrirLibreria();
    AdvanceTime(0.5);
    EXPECT_EQ(Servicio.RecordsOf("filtros").size(), 1u);
    EXPECT_EQ(Servicio.RecordsOf("listar").size(), 1u);
    EXPECT_FALSE(Libreria()->bOcupado);

    // A switch only redraws; the next opening reloads kinds and list in Spanish.
    FijarIdioma(true, false);
    EXPECT_EQ(Servicio.RecordsOf("listar").size(), 1u);
    EXPECT_NE(UI().FindByText("BUSCAR"), nullptr);
    ASSERT_TRUE(AbrirYCargar());
    ASSERT_TRUE(Esperar([&] { return Servicio.RecordsOf("listar").size() == 2 && !Libreria()->bOcupado; }));
    EXPECT_EQ(Servicio.RecordsOf("filtros").size(), 2u);
    EXPECT_EQ(Servicio.RecordsOf("listar").back().Query.rfind("lang=es&accion=listar&pag=1", 0), 0u);
    ASSERT_TRUE(Esperar([&] { return Libreria()->Tipos["teatro"] == "Teatro"; }));
}

TEST_F(StravikLibreriaTest, ALanguageSwitchKeepsTheScrollOfTheSameScreenOnly)
{
    ASSERT_TRUE(AbrirYCargar());
    PedirLista(*Libreria(), true);
    ASSERT_TRUE(Esperar([&] { return Libreria()->Venues.size() == 24 && !Libreria()->bOcupado; }));
    UI().Layout();
    ASSERT_GT(Libreria()->Scroll->GetScrollOffsetOfEnd(), 150.0f) << "two pages of cards need scrolling";
    Libreria()->Scroll->SetScrollOffset(150.0f);
    UI().Layout();

    FijarIdioma(true, false);
    UI().Layout();
    EXPECT_NE(UI().FindByText("MÁS"), nullptr);
    EXPECT_FLOAT_EQ(Libreria()->Scroll->GetScrollOffset(), 150.0f);

    Libreria()->Pantalla = EPantallaLibreria::MisVenues;
    Libreria()->Refrescar();
    UI().Layout();
    EXPECT_FLOAT_EQ(Libreria()->Scroll->GetScrollOffset(), 0.0f) << "another screen starts at the top";
    EXPECT_NE(UI().FindByText("STRAVIK · MIS VENUES"), nullptr);
}

TEST_F(StravikLibreriaTest, ClosingEmptiesThePicturesAndTheStatusAndKeepsTheRest)
{
    ASSERT_TRUE(AbrirYCargar());
    ASSERT_TRUE(Esperar([&] { return Libreria()->Pinceles.size() == 12; }));
    Libreria()->MostrarError("A status");
    Libreria()->ImagenesFallidas.insert("http://127.0.0.1:1/nada.jpg");
    const std::shared_ptr<SSTRVCapaLibreria> Capa = Libreria()->Capa;
    const TWeakObjectPtr<UTexture2D> Textura(Libreria()->Texturas.begin()->second);
    UI().Layout();

    ASSERT_TRUE(UI().Click(ButtonWithText("CLOSE")));
    UStravikLibreria& Cerrada = *Libreria();
    EXPECT_FALSE(Cerrada.bAbierta);
    EXPECT_FALSE(GetViewport()->HasViewportWidgetContent(Capa));
    EXPECT_EQ(UI().FindByText("STRAVIK · LIBRARY"), nullptr);
    EXPECT_TRUE(Cerrada.Pinceles.empty() && Cerrada.Texturas.empty() && Cerrada.ImagenesPendientes.empty() && Cerrada.ImagenesFallidas.empty());
    EXPECT_TRUE(Cerrada.Estado.empty());
    EXPECT_FALSE(Textura.IsValid()) << "the pictures' textures are released";
    EXPECT_FALSE(Cerrada.Capa || Cerrada.Contenido || Cerrada.CapaVisor || Cerrada.Scroll);
    EXPECT_EQ(Cerrada.Venues.size(), 12u);
    EXPECT_FALSE(Cerrada.Tipos.empty());
    EXPECT_EQ(FSlateApplication::Get().GetKeyboardFocusedWidget(), GetViewport()->GetGameViewportWidget()) << "the game has the keys again";
}

TEST_F(StravikLibreriaTest, EscapeReachesTheGameAndNothingElseDoes)
{
    // The 3D view under the overlay: a layer that counts the clicks it gets.
    int32_t ClicsAlJuego = 0;
    GetViewport()->AddViewportWidgetContent(SNew(SButton).OnClicked_Lambda([&] {
        ++ClicsAlJuego;
        return FReply::Handled();
    }));
    std::vector<FKey> TeclasAlJuego;
    GetViewport()->OnInputKey().AddLambda([&](const FKey& Tecla, EInputEvent Evento, const FModifierKeysState&) {
        if (Evento == EInputEvent::Pressed) TeclasAlJuego.push_back(Tecla);
    });
    UI().Layout();
    ASSERT_TRUE(UI().ClickAt(FVector2D(10, 10)));
    ASSERT_EQ(ClicsAlJuego, 1);

    ASSERT_TRUE(AbrirYCargar());
    UI().Layout();
    EXPECT_TRUE(GetPlayerController()->bShowMouseCursor);
    UI().ClickAt(FVector2D(10, 10));
    UI().MouseDown(FVector2D(10, 10), EKeys::RightMouseButton);
    UI().MouseUp(FVector2D(10, 10), EKeys::RightMouseButton);
    UI().Wheel(FVector2D(10, 10), -1.0f);
    EXPECT_EQ(ClicsAlJuego, 1) << "clicks on the dimmed view stay in the library";

    UI().PressKey(EKeys::A);
    UI().PressKey(EKeys::SpaceBar);
    EXPECT_TRUE(TeclasAlJuego.empty());
    UI().PressKey(EKeys::Escape);
    EXPECT_EQ(TeclasAlJuego, std::vector<FKey>{EKeys::Escape});
}

TEST_F(StravikLibreriaTest, TheOverlayLiesAtLayer900WithTheKeyboard)
{
    // Layers just under and just over the library's.
    const std::shared_ptr<SWidget> Debajo = SNew(SBox);
    const std::shared_ptr<SWidget> Encima = SNew(SBox);
    GetViewport()->AddViewportWidgetContent(Debajo, 899);
    GetViewport()->AddViewportWidgetContent(Encima, 901);
    AbrirLibreria();
    UI().Layout();
    std::vector<std::shared_ptr<SWidget>> Capas;
    for (const std::shared_ptr<SWidget>& Widget : UI().FindAll([](const SWidget&) { return true; }))
    {
        if (Widget == Debajo || Widget == Encima || Widget == Libreria()->Capa) Capas.push_back(Widget);
    }
    EXPECT_EQ(Capas, (std::vector<std::shared_ptr<SWidget>>{Debajo, Libreria()->Capa, Encima})) << "paint order";

    const std::shared_ptr<SWidget> Foco = FSlateApplication::Get().GetKeyboardFocusedWidget();
    ASSERT_NE(Foco, nullptr);
    EXPECT_NE(FSlateTestHarness::FindAncestorOfType(Foco, "SSTRVCapaLibreria"), nullptr);
}

TEST_F(StravikLibreriaTest, TheButtonsOpenTheLibraryOrTheShareEntryAndFollowTheLanguage)
{
    UMenuLibreriaDePrueba* Menu = CreateWidget<UMenuLibreriaDePrueba>(GetWorld());
    auto* Boton = Cast<UStravikBotonLibreria>(FindWidget(Menu, "BTN_Libreria0"));
    ASSERT_NE(Boton, nullptr);
    // Rebuilding binds the click once.
    Boton->TakeWidget();
    Boton->ReleaseSlateResources(true);
    Menu->AddToViewport();
    UI().Layout();
    EXPECT_EQ(Boton->OnClicked.GetAllBindings().size(), 1u);

    struct FCaso
    {
        int32_t Accion;
        const char* Ingles;
        const char* Espanol;
    };
    const FCaso Casos[] = {{0, "VENUE LIBRARY", "LIBRERÍA DE VENUES"}, {1, "SHARE THIS VENUE", "COMPARTIR ESTE VENUE"}, {2, "VENUE LIBRARY", "LIBRERÍA DE VENUES"}};
    for (const FCaso& Caso : Casos) EXPECT_EQ(Etiqueta(Menu, Caso.Accion), Caso.Ingles) << Caso.Accion;
    FijarIdioma(true, false);
    for (const FCaso& Caso : Casos) EXPECT_EQ(Etiqueta(Menu, Caso.Accion), Caso.Espanol) << Caso.Accion;
    FijarIdioma(false, false);

    // SHARE THIS VENUE with no saved venue: the notice, and no library.
    std::vector<std::string> Avisos;
    const FDelegateHandle Escucha = AlMostrarAviso().AddLambda([&](const std::string& Titulo, const std::string&) { Avisos.push_back(Titulo); });
    ASSERT_TRUE(UI().Click(UI().FindByText("SHARE THIS VENUE")));
    AlMostrarAviso().Remove(Escucha);
    EXPECT_EQ(Avisos, std::vector<std::string>{"SHARE THIS VENUE"});
    EXPECT_FALSE(Libreria()->bAbierta);
    CerrarVentanaAyuda();

    ASSERT_TRUE(UI().Click(FSlateTestHarness::FindAncestorOfType(UI().FindByText("VENUE LIBRARY"), "SButton")));
    EXPECT_TRUE(Libreria()->bAbierta);
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Lista);
}

TEST_F(StravikLibreriaTest, RepliesStillLandAfterClosingAndSharingAsksForASavedVenue)
{
    // Requests are not cancelled: a late page fills the list of the closed library.
    Servicio.FailNext("listar", FFakeFault::Late(0.3));
    AbrirLibreria();
    Libreria()->CerrarCapa();
    ASSERT_TRUE(Esperar([&] { return Libreria()->Venues.size() == 12; }));
    EXPECT_FALSE(Libreria()->bOcupado);
    EXPECT_FALSE(Libreria()->bAbierta);

    // From the open list the notice would lie under the overlay: the status line says it.
    std::vector<std::string> Avisos;
    const FDelegateHandle Escucha = AlMostrarAviso().AddLambda([&](const std::string& Titulo, const std::string&) { Avisos.push_back(Titulo); });
    ASSERT_TRUE(AbrirYCargar());
    UI().Layout();
    Libreria()->Scroll->ScrollToEnd();
    UI().Layout();
    ASSERT_TRUE(UI().Click(ButtonWithText("SHARE THIS VENUE")));
    AlMostrarAviso().Remove(Escucha);
    EXPECT_TRUE(Avisos.empty());
    EXPECT_EQ(Libreria()->Estado, "Save the venue first (SAVE VENUE): what is shared is the saved venue.");
    EXPECT_TRUE(Libreria()->bEstadoError);
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Lista);
}
