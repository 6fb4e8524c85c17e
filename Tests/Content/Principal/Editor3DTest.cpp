// The content's 3D editor: opened and closed by the main menu's
// "ToggleEditor3D" with its actor, its defaults and sections, the editor's
// actions fired as the interface fires them, ESC, and the side toolbar that
// moves from the menu's panel to the editor's and gives its sections tabs.

#include "Principal/Editor3D.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikBotonPestana.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "InterfazNativa/SinInterfazNativa.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Venue/AnclasSlices.h"
#include "Venue/StravikAncla.h"

#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "Core/StringUtil.h"
#include "Engine/ActorIterator.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyValue.h"
#include "UMG/CanvasPanel.h"
#include "UMG/TextBlock.h"
#include "ScreenTesting/ScreenTesting.h"
#include "UITesting/UITest.h"

#include <gtest/gtest.h>

namespace
{
    // Drives the editor through the menu's own toggle and through input. Editor() and Actor()
    // search the world anew at each call and give null while the editor is closed, so tests can
    // use them to see whether it is open.
    class Editor3D : public FUITest
    {
    protected:
        void SetUp() override
        {
            FUITest::SetUp();
            UITick();
            Menu = BuscarMenuPrincipal();
            ASSERT_NE(Menu, nullptr);
        }
        void TearDown() override
        {
            DestruirBarraLateral();
            // A console variable keeps its value after the test, so the one switched on by the
            // toolbar test is put back to 0 for the tests that follow.
            InterfazNativa(0);
            FUITest::TearDown();
        }

        static void InterfazNativa(int32_t Valor) { IConsoleManager::Get().FindConsoleVariable("strv.Interfaz")->Set(Valor, ECVF_SetByCode); }

        void Alternar()
        {
            // The same call opens and closes, so a test has to keep count of its calls. The layout
            // pass gives the widgets of a newly opened editor their positions before they are
            // clicked or measured.
            FFunctionCall Llamada(Menu, "ToggleEditor3D");
            ASSERT_TRUE(Llamada.IsValid() && Llamada.Invoke());
            UI().Layout();
        }

        UUserWidget* Editor() const { return BuscarUsuarioDeMundo(GetWorld(), [](const UUserWidget& W) { return W.GetClass()->GetPathName() == EditorNames::WidgetClass; }); }

        AActor* Actor() const
        {
            for (AActor* Actor : TActorRange<AActor>(GetWorld()))
            {
                // Compared by class path, so the test needs no C++ type for the content's class.
                if (Actor->GetClass()->GetPathName() == EditorNames::ActorClass) return Actor;
            }
            return nullptr;
        }

        UUserWidget* Menu = nullptr;
    };
}

TEST_F(Editor3D, ToggleEditor3DOpensAndClosesTheEditorAndItsActor)
{
    Alternar();
    UUserWidget* Abierto = Editor();
    ASSERT_NE(Abierto, nullptr);
    EXPECT_TRUE(Abierto->IsInViewport());
    EXPECT_EQ(GetPropertyByName<UObject*>(Abierto, "Ref_Menu"), Menu);
    EXPECT_EQ(GetPropertyByName<bool>(Abierto, "bGrid"), true);
    EXPECT_EQ(GetPropertyByName<bool>(Abierto, "bFantasma"), true);
    // The step is in metres: with SNAP on, a drag moves by multiples of 50 cm.
    EXPECT_EQ(GetPropertyByName<float>(Abierto, "PasoSnap"), 0.5f);
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bEditorAbierto"), true);
    EXPECT_FALSE(FindWidget(Menu, "PNL_Menu")->IsVisible());
    ASSERT_NE(Actor(), nullptr);
    for (const char* Nombre : {"SZ_Izq", "BO_SecRoom", "TXT_SecRoom", "BO_CardRoom", "BO_TitUsuario", "VB_DerGrp"}) EXPECT_NE(FindWidget(Abierto, Nombre), nullptr) << Nombre;
    EXPECT_EQ(BuscarMenuDeMundo(GetWorld()), Menu) << "the editor carries Ref_Menu: never taken for the menu";
    int32_t Clics = 0;
    GetViewport()->OnInputKey().AddLambda([&Clics](const FKey& Tecla, EInputEvent Evento, const FModifierKeysState&) {
        // Presses alone are counted; a click also sends a release, which would make it two.
        if (Tecla == EKeys::LeftMouseButton && Evento == EInputEvent::Pressed) ++Clics;
    });
    UI().ClickAt(FVector2D(800.0, 400.0));
    EXPECT_EQ(Clics, 1) << "a click beside the editor's panels reaches the 3D view";

    // The editor's actions, as the key legends fire them.
    DispararAccionEntrada(GetWorld(), "/Game/Kestrune/Editor/IA_Ed_ModoRotar.IA_Ed_ModoRotar");
    EXPECT_EQ(GetPropertyByName<int32_t>(Actor(), "ModoGizmo"), 1);
    DispararAccionEntrada(GetWorld(), "/Game/Kestrune/Editor/IA_Ed_ModoMover.IA_Ed_ModoMover");
    EXPECT_EQ(GetPropertyByName<int32_t>(Actor(), "ModoGizmo"), 0);
    // An unknown action first, then a known one without a world. The second would set the mode to
    // 1 if it got through, so the 0 below shows that it was dropped.
    DispararAccionEntrada(GetWorld(), "/Game/Kestrune/Editor/IA_Nada.IA_Nada");
    DispararAccionEntrada(nullptr, "/Game/Kestrune/Editor/IA_Ed_ModoRotar.IA_Ed_ModoRotar");
    EXPECT_EQ(GetPropertyByName<int32_t>(Actor(), "ModoGizmo"), 0) << "nothing without a world or an action";

    Alternar();
    UITick();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Actor(), nullptr);
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bEditorAbierto"), false);
    EXPECT_TRUE(FindWidget(Menu, "PNL_Menu")->IsVisible());
}

TEST_F(Editor3D, EscapeLeavesTheEditorOrShowsAndHidesTheMenusPanel)
{
    Alternar();
    // With the editor open, ESC closes it and the menu's panel returns. With it closed, the same
    // key hides the panel, and the menu's own input action brings it back.
    UI().PressKey(EKeys::Escape);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(FindWidget(Menu, "PNL_Menu")->IsVisible());
    UI().PressKey(EKeys::Escape);
    EXPECT_FALSE(FindWidget(Menu, "PNL_Menu")->IsVisible());
    DispararAccionEntrada(GetWorld(), "/Game/Global_Assets/Character/IA_ToggleMenu.IA_ToggleMenu");
    EXPECT_TRUE(FindWidget(Menu, "PNL_Menu")->IsVisible());
}

TEST_F(Editor3D, TheToolbarStandsBesideTheMenuThenTheEditorWhoseSectionsGetTabs)
{
    InterfazNativa(1);
    AdvanceTime(0.2);
    UI().Layout();
    // Held by reference, so the later checks see the toolbar's current state without asking for it
    // again.
    const FSTRVBarraLateral& Barra = BarraLateral();
    ASSERT_TRUE(Barra.bDisponible);
    UWidget* Panel = FindWidget(Menu, "PNL_Menu");
    // The toolbar is anchored at the panel's right edge: its left position plus its width.
    EXPECT_NEAR(Barra.AnclaX, FSlateTestHarness::PositionOf(Panel->GetCachedWidget()).X + FSlateTestHarness::SizeOf(Panel->GetCachedWidget()).X, 0.5);

    Alternar();
    // The toolbar gets 1.1 seconds to move over to the editor and the sections to get their tabs,
    // against 0.2 for its first appearance. Checking at once could still find it beside the menu.
    AdvanceTime(1.1);
    UI().Layout();
    ASSERT_TRUE(Barra.bEditorVisible);
    EXPECT_NEAR(Barra.AnclaX, 260.0, 0.5);
    EXPECT_NEAR(Barra.AnclaY, 34.0 + 34.0, 0.5) << "the editor's panel under its top bar, the bar 34 lower";
    int32_t Botones = 0;
    // Adds one for each tab button in the editor's own widget tree, so the toolbar's other widgets
    // do not count.
    Editor()->WidgetTree->ForEachWidget([&Botones](UWidget* Widget) { Botones += Widget->IsA<UStravikBotonPestana>() ? 1 : 0; });
    EXPECT_EQ(Botones, 9);

    Alternar();
    AdvanceTime(1.1);
    EXPECT_FALSE(Barra.bEditorVisible);
    EXPECT_TRUE(Barra.bDisponible);
}

TEST_F(Editor3D, CalcPivotePutsThePivotOnTheSelectionsMeasuringPoint)
{
    Alternar();
    BorrarAnclas();
    const std::vector<AActor*> Pantallas = SpawnScreens(GetWorld(), {{.Name = "A", .Location = FVector(1000, 0, 300)}, {.Name = "B", .Location = FVector(0, 0, 300)}});
    ASSERT_EQ(Pantallas.size(), 2u);
    // The anchor must lie off the centre. With a centred one the measuring point would equal the
    // actor's location, and a pivot that ignored anchors would pass as well.
    UStravikAncla::FijarAncla(Pantallas, 2, 2);
    // One screen, several, and none: the empty selection must give a pivot too, the same one
    // PuntoAncla gives for it.
    const std::vector<std::vector<AActor*>> Selecciones = {{Pantallas[0]}, Pantallas, {}};
    for (const std::vector<AActor*>& Seleccion : Selecciones)
    {
        SetPropertyByName(Actor(), "Seleccionadas", Seleccion);
        ASSERT_TRUE(FFunctionCall(Actor(), "CalcPivote").Invoke());
        EXPECT_EQ(GetPropertyByName<FVector>(Actor(), "Pivote"), UStravikAncla::PuntoAncla(Seleccion)) << Seleccion.size() << " selected";
    }
    // Guards the comparison above by showing that the anchor really made a difference.
    EXPECT_NE(UStravikAncla::PuntoAncla({Pantallas[0]}), Pantallas[0]->GetActorLocation()) << "the anchor moved the point off the centre";
    BorrarAnclas();
}

TEST_F(Editor3D, StrvEditorOpensTheEditorSelectsBySliceNameAndTheInspectorFollows)
{
    BorrarAnclas();
    const std::vector<AActor*> Pantallas = SpawnScreens(GetWorld(), {{.Name = "Uno", .Location = FVector(250, 0, 300)}, {.Name = "Dos", .Location = FVector(0, 0, 300)}});
    ASSERT_EQ(Pantallas.size(), 2u);
    FStringOutputDevice Salida;
    // The editor is still closed here, and the name is typed in lower case although the slice is
    // "Dos". The command has to open the editor and match without regard to case; its answer
    // repeats the name as typed.
    ASSERT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput("strv.Editor dos", Salida, GetWorld()));
    EXPECT_EQ(Salida.GetText(), "3D editor: selected dos");
    ASSERT_NE(Actor(), nullptr) << "it opened the editor";
    EXPECT_EQ(GetPropertyByName<std::vector<AActor*>>(Actor(), "Seleccionadas"), std::vector<AActor*>{Pantallas[1]});
    const auto* X = Cast<UTextBlock>(FindWidget(Editor(), "TXT_PosX"));
    ASSERT_NE(X, nullptr);
    // Positions are in centimetres and shown in metres, so a point at 250 reads "X  2.50 m". No
    // frame is ticked after the command, so the text must be up to date when it returns.
    EXPECT_EQ(X->GetText().ToString(), "X  " + Printf("%.2f m", UStravikAncla::PuntoAncla({Pantallas[1]}).X / 100.0));
}

TEST_F(Editor3D, TheLabelsSwitchShowsTheSliceNamesWhileTheEditorIsOpen)
{
    SpawnScreens(GetWorld(), {{.Name = "Uno"}, {.Name = "Dos"}});
    Alternar();
    auto* Lienzo = Cast<UCanvasPanel>(FindWidget(Editor(), "CV_Etiquetas"));
    ASSERT_NE(Lienzo, nullptr);
    EXPECT_EQ(GetPropertyByName<bool>(Editor(), "bEtiquetas"), false);
    // Reads the labels in the canvas's child order, which the checks below expect to be the order
    // in which the screens were made.
    const auto Nombres = [Lienzo] {
        std::vector<std::string> Lista;
        for (UWidget* Hijo : Lienzo->GetAllChildren()) Lista.push_back(Cast<UTextBlock>(Hijo)->GetText().ToString());
        return Lista;
    };
    // The layout comes first because the click goes to the button's position; the frame afterwards
    // lets the labels be built or removed before they are read.
    auto Pulsar = [this] {
        UI().Layout();
        ASSERT_TRUE(UI().Click(FindWidget(Editor(), "BTN_Etiquetas")->GetCachedWidget()));
        UITick();
    };

    Pulsar();
    EXPECT_EQ(GetPropertyByName<bool>(Editor(), "bEtiquetas"), true);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Uno", "Dos"}));
    // A new build of the venue gives new labels.
    SpawnScreens(GetWorld(), {{.Name = "Tres"}});
    UITick();
    // Just the new name: the labels of the screens that were replaced must go, not stay beside it.
    EXPECT_EQ(Nombres(), std::vector<std::string>{"Tres"});
    // This visibility draws the label but lets the mouse through, so a click on a name still
    // reaches the 3D view.
    EXPECT_EQ(Lienzo->GetChildAt(0)->GetVisibility(), ESlateVisibility::HitTestInvisible) << "placed over its screen";

    Pulsar();
    EXPECT_TRUE(Nombres().empty()) << "switched off";
    Pulsar();
    EXPECT_EQ(Nombres(), std::vector<std::string>{"Tres"});
    // Kept before closing, because Editor() finds nothing afterwards.
    UUserWidget* Cerrado = Editor();
    Alternar();
    // Checked before the next frame: closing the editor must empty the canvas itself, not leave it
    // to a later update.
    EXPECT_EQ(Lienzo->GetChildrenCount(), 0) << "the editor closed";
    UITick();
    EXPECT_EQ(Cerrado->IsInViewport(), false);
}
