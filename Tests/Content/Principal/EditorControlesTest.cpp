// The 3D editor's actor with the mouse and keys, as a user works it in the
// window: clicks select screens (Ctrl adds and removes, through a wall and
// from behind), W and E switch the gizmo, the right button flies the
// editor's camera, SPACE closes and opens the editor, a drag on an arrow
// moves the selection, by whole steps with SNAP, and Ctrl+Z / Ctrl+Y or the
// top bar's UNDO and REDO take a finished drag back and forth.

#include "EditorDePrueba.h"

#include "Interface/StravikBotonesContenido.h"

#include "Engine/LocalPlayer.h"
#include "Engine/Pawn.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/StaticMeshComponent.h"
#include "Render/EngineResources.h"
#include "UITesting/UITest.h"

#include <functional>

namespace
{
    // Editor is the editor's actor, which is also its camera; the panels are reached through
    // WidgetDelEditor. Positions are given in the world and turned into pixels by Pixel, so a
    // pixel worked out earlier is stale once the camera or the screen has moved.
    class EditorControles : public TEditorDePrueba<FUITest>
    {
    protected:
        // A point of a screen 60 cm under its middle: clear of the gizmo over a selected one.
        FVector2D Bajo(const AActor* Pantalla) const { return Pixel(Pantalla->GetActorLocation() - FVector(0, 0, 60)); }

        void Clic(const FVector2D& En, bool bCtrl)
        {
            FSlateApplication& App = UI().App();
            // Ctrl is sent as real key events around the click, so that it counts as held while
            // the button goes down and up. The frame at the end lets the selection settle before
            // it is read.
            if (bCtrl) App.OnKeyDown(EKeys::LeftControl, 0, false);
            UI().ClickAt(En);
            if (bCtrl) App.OnKeyUp(EKeys::LeftControl, 0, false);
            UITick();
        }

        // Drags the X arrow of the gizmo over the selected screen Pantalla by Cm along X.
        void ArrastrarFlechaX(const AActor* Pantalla, double Cm)
        {
            const FVector Pivote = Pantalla->GetActorLocation();
            // The gizmo keeps its size on the screen, so its handle lies further out the further
            // away the camera is: 52 cm from the pivot at a distance of 600, 104 cm at 1200.
            const FVector Asa = Pivote + FVector(52.0 * FVector::Dist(Editor->GetActorLocation(), Pivote) / 600.0, 0, 0);
            UI().MouseDown(Pixel(Asa));
            // The move is sent between press and release, so the editor sees a drag and not a
            // click on the arrow. The distance starts at the handle, not at the pivot, so it
            // equals the way the pointer goes.
            UI().MoveMouse(Pixel(Asa + FVector(Cm, 0, 0)));
            UI().MouseUp(Pixel(Asa + FVector(Cm, 0, 0)));
        }

        UUserWidget* WidgetDelEditor() const { return Cast<UUserWidget>(GetPropertyByName<UObject*>(Editor, "Ref_Widget").value_or(nullptr)); }
    };
}

TEST_F(EditorControles, ClicksSelectScreensAndCtrlAddsOrRemoves)
{
    AActor* A = Pantallas[0];
    AActor* B = Pantallas[1];
    const FVector2D Vacio = Pixel(FVector(0, 0, 150));
    struct FPaso
    {
        const char* Caso;
        FVector2D En;
        bool bCtrl;
        std::vector<AActor*> Esperada;
    };
    // The steps build on each other: each starts with the selection the one before it left, so
    // their order matters.
    const FPaso Pasos[] = {
        {"a click selects A", Bajo(A), false, {A}},
        {"Ctrl + click adds B", Bajo(B), true, {A, B}},
        {"Ctrl + click on A takes it out", Bajo(A), true, {B}},
        {"Ctrl + click on nothing keeps the selection", Vacio, true, {B}},
        {"a plain click selects A alone", Bajo(A), false, {A}},
        {"a click on empty space clears", Vacio, false, {}},
    };
    for (const FPaso& Paso : Pasos)
    {
        Clic(Paso.En, Paso.bCtrl);
        EXPECT_EQ(Seleccion(), Paso.Esperada) << Paso.Caso;
    }

    // A wall in front of B does not stop the click.
    auto* Pared = GetWorld()->SpawnActor<AStaticMeshActor>();
    Pared->GetStaticMeshComponent()->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, EngineResources::Cube));
    Pared->SetActorLocation(FVector(-150, -300, 150));
    // The engine's cube measures 100 cm a side, so this is a wall 3 m wide, 20 cm thick and 3 m
    // high, standing on the camera's side of B.
    Pared->SetActorScale3D(FVector(3, 0.2, 3));
    UITick();
    Clic(Bajo(B), false);
    EXPECT_EQ(Seleccion(), std::vector<AActor*>{B}) << "through the wall";

    // From behind the screens, A shows on the right.
    Editor->SetActorLocationAndRotation(FVector(0, 600, 150), FRotator(0, -90, 0));
    UITick();
    UITick();
    // Confirms that the camera really looks from the other side before the click is tried. Bajo is
    // worked out anew here, as the pixels used above belong to the old view.
    EXPECT_GT(Bajo(A).X, Bajo(B).X);
    Clic(Bajo(A), false);
    EXPECT_EQ(Seleccion(), std::vector<AActor*>{A}) << "from behind";
}

TEST_F(EditorControles, KeysSwitchTheGizmoAndTheRightButtonFliesTheCamera)
{
    FSlateApplication& App = UI().App();
    UI().PressKey(EKeys::E);
    EXPECT_EQ(GetPropertyByName<int32_t>(Editor, "ModoGizmo"), 1);
    UI().PressKey(EKeys::W);
    EXPECT_EQ(GetPropertyByName<int32_t>(Editor, "ModoGizmo"), 0);

    // The technician's place and the camera's are kept apart, because the same keys move one or
    // the other depending on who has them.
    const FVector Tecnico = GetPawn()->GetActorLocation();
    const FVector Inicio = Editor->GetActorLocation();
    // W alone, without the right button, moves nothing.
    App.OnKeyDown(EKeys::W, 0, false);
    AdvanceTime(0.5);
    App.OnKeyUp(EKeys::W, 0, false);
    // Nothing may move at all, so this compares exactly, without a margin.
    EXPECT_EQ(Editor->GetActorLocation(), Inicio);

    const FVector2D Medio(640, 360);
    UI().MoveMouse(Medio);
    // W and E switch the gizmo when pressed alone and fly the camera while this button is held, so
    // it stays down through the next steps.
    UI().MouseDown(Medio, EKeys::RightMouseButton);
    App.OnKeyDown(EKeys::W, 0, false);
    AdvanceTime(0.5);
    App.OnKeyUp(EKeys::W, 0, false);
    EXPECT_NEAR(Editor->GetActorLocation().Y - Inicio.Y, 400.0, 15.0) << "half a second forward at 8 m/s";
    App.OnKeyDown(EKeys::LeftShift, 0, false);
    App.OnKeyDown(EKeys::E, 0, false);
    AdvanceTime(0.5);
    App.OnKeyUp(EKeys::E, 0, false);
    App.OnKeyUp(EKeys::LeftShift, 0, false);
    // Half a second at 800 cm/s times three makes 1200. The flight forward was level, so the
    // height can still be measured from the start.
    EXPECT_NEAR(Editor->GetActorLocation().Z - Inicio.Z, 1200.0, 40.0) << "E goes up, Shift three times faster";
    EXPECT_EQ(GetPropertyByName<int32_t>(Editor, "ModoGizmo"), 0) << "E while flying is no mode switch";
    const double Rumbo = Editor->GetActorRotation().Yaw;
    // The flight has the button down since before, so this is a turn: 50 pixels give 10 degrees,
    // 0.2 for each pixel.
    App.OnMouseMove(Medio + FVector2D(50, 0));
    UITick();
    EXPECT_NEAR(Editor->GetActorRotation().Yaw, Rumbo + 10.0, 0.01) << "the mouse looks around while the button is held";
    UI().MouseUp(Medio + FVector2D(50, 0), EKeys::RightMouseButton);

    // The wheel speeds the flight up, a quarter each notch; the middle button pans.
    UI().Wheel(Medio, 2.0f);
    const FVector Antes = Editor->GetActorLocation();
    UI().MouseDown(Medio + FVector2D(50, 0), EKeys::RightMouseButton);
    App.OnKeyDown(EKeys::D, 0, false);
    AdvanceTime(0.5);
    App.OnKeyUp(EKeys::D, 0, false);
    UI().MouseUp(Medio + FVector2D(50, 0), EKeys::RightMouseButton);
    // Two notches make 400 into 625 cm. The camera has turned by 10 degrees, so its way sideways
    // is no longer along one axis and the distance is measured instead.
    EXPECT_NEAR(FVector::Dist(Editor->GetActorLocation(), Antes), 400.0 * 1.25 * 1.25, 15.0);
    const FVector Paneo = Editor->GetActorLocation();
    UI().MouseDown(Medio, EKeys::MiddleMouseButton);
    App.OnMouseMove(Medio + FVector2D(0, 10));
    UI().MouseUp(Medio + FVector2D(0, 10), EKeys::MiddleMouseButton);
    // Panning uses the wheel's speed factor too: 10 pixels at 2 cm, times 1.5625, raise the camera
    // by 31.25 cm.
    EXPECT_NEAR(Editor->GetActorLocation().Z - Paneo.Z, 10.0 * 2.0 * 1.25 * 1.25, 0.5) << "the view follows the mouse down: the camera goes up";
    EXPECT_NEAR(Editor->GetActorRotation().Yaw, Rumbo + 10.0, 0.01) << "panning turns nothing";
    EXPECT_EQ(GetPawn()->GetActorLocation(), Tecnico) << "the technician stays while the editor has the keys";
    EXPECT_EQ(GetPlayerController()->GetViewTarget(), Editor);

    // SPACE closes the editor and gives the view back; SPACE again opens it.
    UI().PressKey(EKeys::SpaceBar);
    UITick();
    EXPECT_EQ(EditorActor(), nullptr);
    // Closing must hand the view back to the technician, or the player would be left looking
    // through an actor that is gone.
    EXPECT_EQ(GetPlayerController()->GetViewTarget(), GetPawn());
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bEditorAbierto"), false);
    // The editor's keys went with it: W walks the technician again.
    App.OnKeyDown(EKeys::W, 0, false);
    AdvanceTime(0.5);
    App.OnKeyUp(EKeys::W, 0, false);
    // Just a lower limit, since what matters is that the technician walks again, not how fast.
    EXPECT_GT(FVector::Dist(GetPawn()->GetActorLocation(), Tecnico), 50.0);
    UI().PressKey(EKeys::SpaceBar);
    EXPECT_NE(EditorActor(), nullptr);
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bEditorAbierto"), true);
}

TEST_F(EditorControles, DraggingAnArrowMovesTheSelectionByWholeStepsWithSnap)
{
    AActor* A = Pantallas[0];
    const FVector Pivote = A->GetActorLocation();
    UUserWidget* Widget = WidgetDelEditor();
    ASSERT_NE(Widget, nullptr);
    // Cleared first, so that the check at the end shows that the drags themselves marked the venue
    // as changed.
    SetPropertyByName(Menu, "bCambiosSinGuardar", false);
    struct FCaso
    {
        const char* Caso;
        bool bSnap;
        double Arrastre;
        double Esperado;
        double Margen;
    };
    // SNAP rounds to the nearest step: 130 cm are 2.6 steps of 50 and become 3, while 20 cm are
    // 0.4 and become 0. Snapped results must be exact; the free drag gets 2 cm because the pointer
    // works in pixels.
    const FCaso Casos[] = {
        {"free, the pointer's way", false, 130.0, 130.0, 2.0},
        {"SNAP by 0.5 m: 130 cm make 150", true, 130.0, 150.0, 0.0},
        {"SNAP by 0.5 m: 20 cm make nothing", true, 20.0, 0.0, 0.0},
    };
    for (const FCaso& Caso : Casos)
    {
        // Put back before the click, because both the pixel clicked and the handle dragged are
        // worked out from where the screen stands.
        A->SetActorLocation(Pivote);
        Clic(Bajo(A), false);
        ASSERT_EQ(Seleccion(), std::vector<AActor*>{A});
        // The switch belongs to the editor's widget, while the drag is done on its actor, so this
        // also shows that the actor follows the widget.
        SetPropertyByName(Widget, "bSnap", Caso.bSnap);
        ArrastrarFlechaX(A, Caso.Arrastre);
        EXPECT_NEAR(A->GetActorLocation().X - Pivote.X, Caso.Esperado, Caso.Margen) << Caso.Caso;
        EXPECT_NEAR(A->GetActorLocation().Y, Pivote.Y, 0.01) << Caso.Caso;
        EXPECT_EQ(Seleccion(), std::vector<AActor*>{A}) << Caso.Caso << ": a drag keeps the selection";
    }
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bCambiosSinGuardar"), true);
}

TEST_F(EditorControles, AFinishedDragIsUndoneAndRedoneByCtrlZYAndTheTopBar)
{
    AActor* A = Pantallas[0];
    const FVector Pivote = A->GetActorLocation();
    UUserWidget* Widget = WidgetDelEditor();
    ASSERT_NE(Widget, nullptr);
    Clic(Bajo(A), false);
    ArrastrarFlechaX(A, 100);
    // Taken from the screen itself and not reckoned as 100 cm, since a free drag lands close to
    // that but not exactly on it. REDO has to return to this very place.
    const FVector Movida = A->GetActorLocation();
    // Makes sure that the two places lie clearly apart; otherwise the steps below could not tell
    // undone from redone.
    ASSERT_GT(Movida.X - Pivote.X, 90.0);
    // The drag has already set this flag. Cleared here, it can be true at the end only through
    // undoing or redoing.
    SetPropertyByName(Menu, "bCambiosSinGuardar", false);

    FSlateApplication& App = UI().App();
    const auto Teclas = [&](const FKey& Tecla, bool bCtrl) {
        if (bCtrl) App.OnKeyDown(EKeys::LeftControl, 0, false);
        UI().PressKey(Tecla);
        if (bCtrl) App.OnKeyUp(EKeys::LeftControl, 0, false);
        UITick();
    };
    struct FPaso
    {
        const char* Accion;
        std::function<void()> Hacer;
        FVector Esperado;
    };
    // The history holds the one drag, and the keys and the buttons share it. Ctrl+Z and UNDO each
    // take it back, so the second UNDO finds nothing, and it must leave the drag there for REDO.
    const FPaso Pasos[] = {
        {"Z alone does nothing", [&] { Teclas(EKeys::Z, false); }, Movida},
        {"Ctrl+Z puts the screen back", [&] { Teclas(EKeys::Z, true); }, Pivote},
        {"Ctrl+Y moves it again", [&] { Teclas(EKeys::Y, true); }, Movida},
        {"UNDO puts it back", [&] { ASSERT_TRUE(PulsarBotonDe(Widget, "BTN_Deshacer")); }, Pivote},
        {"UNDO with nothing left does nothing", [&] { ASSERT_TRUE(PulsarBotonDe(Widget, "BTN_Deshacer")); }, Pivote},
        {"REDO moves it again", [&] { ASSERT_TRUE(PulsarBotonDe(Widget, "BTN_Rehacer")); }, Movida},
    };
    for (const FPaso& Paso : Pasos)
    {
        Paso.Hacer();
        EXPECT_TRUE(A->GetActorLocation().Equals(Paso.Esperado, 0.01)) << Paso.Accion << ": " << A->GetActorLocation().ToString();
    }
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bCambiosSinGuardar"), true) << "an undone drag is a change to save";
    // Undoing and redoing move the screen but must not touch the selection.
    EXPECT_EQ(Seleccion(), std::vector<AActor*>{A});
}
