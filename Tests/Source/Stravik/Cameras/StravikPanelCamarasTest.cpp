// The CAMERAS panel as the user clicks it: the rows each view shows, the
// camera grid, the field of view and the moving-path steps with their
// limits, the X-RAY toggle, the ORBIT modes, AUTO, one rebuild at a time and
// CLOSE  (C) on the next tick.

#include "Cameras/PanelCamarasDePrueba.h"
#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikCamaraTecnico.h"
#include "Cameras/StravikCajaRecinto.h"
#include "Cameras/StravikPoseCamara.h"
#include "Cameras/StravikRayosX.h"

#include "Core/StringUtil.h"
#include "Engine/CameraComponent.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    // Mostrar goes through UStravikCamaras rather than the grid, so a test can start from any
    // camera and view. It opens CAMERAS if it is closed and then waits, so the rows looked up
    // afterwards belong to the new camera.
    class StravikPanelCamaras : public FPanelCamarasTest
    {
    protected:
        // Shows a camera and its view as the panel's own buttons do, then the panel.
        void Mostrar(int32_t Camara, int32_t Variante)
        {
            UStravikCamaras::MostrarCamara(GetWorld(), Camara, Variante);
            if (!PanelAbierto(ESTRVPanelLateral::Camaras)) Abrir();
            Esperar();
        }
        bool Hay(const std::string& Texto) { return UI().FindByText(Texto) != nullptr; }
    };
}

TEST_F(StravikPanelCamaras, EachViewShowsItsRows)
{
    struct FCaso
    {
        int32_t Camara;
        int32_t Modo;
        std::vector<std::string> Hay;
        std::vector<std::string> NoHay;
    };
    // ORBIT appears once per mode because its rows depend on it: ARC is there for the swing (mode
    // 0) and gone for both loops. For the other cameras the mode stays 0.
    const FCaso Casos[] = {
        {0, 0, {"TECH (T)", "TRAVEL (7)", "SCREEN", "FOV"}, {"VIEW", "SPEED", "DISTANCE", "RADIUS", "END"}},
        {1, 0, {"VIEW", "FLOOR", "EYES", "MID", "HIGH", "FOV"}, {"SPEED", "DISTANCE", "MODE"}},
        {2, 0, {"SPEED", "SLOW", "FAST", "DISTANCE", "HEIGHT", "FOV"}, {"VIEW", "RADIUS", "END"}},
        {6, 0, {"SPEED", "MODE", "SWING", "LOOP CW", "LOOP CCW", "RADIUS", "HEIGHT", "ARC"}, {"DISTANCE", "END"}},
        {6, 1, {"MODE", "RADIUS", "HEIGHT"}, {"ARC"}},
        {6, 2, {"MODE", "RADIUS", "HEIGHT"}, {"ARC"}},
        {7, 0, {"SPEED", "START", "END", "HEIGHT", "FOV"}, {"DISTANCE", "MODE", "ARC"}},
    };
    for (const FCaso& Caso : Casos)
    {
        // Opening comes first because it creates the rig that the next line writes to. The mode is
        // then set before Mostrar, so the rows are built with it.
        Abrir();
        Rig()->Movimiento.orbModo = Caso.Modo;
        Mostrar(Caso.Camara, 1);
        for (const std::string& Texto : Caso.Hay) EXPECT_TRUE(Hay(Texto)) << Caso.Camara << " mode " << Caso.Modo << ": " << Texto;
        for (const std::string& Texto : Caso.NoHay) EXPECT_FALSE(Hay(Texto)) << Caso.Camara << " mode " << Caso.Modo << ": " << Texto;
        EXPECT_TRUE(Hay("AUTO SWITCH  \u00B7  PRESETS"));
        EXPECT_TRUE(Hay("CLOSE  (C)"));
        // Closes the panel again, so the next row starts by opening it afresh.
        AlternarPanel(GetWorld(), ESTRVPanelLateral::Camaras);
    }

    // A pawn that is no technician: the technician view has no FOV row.
    GetPlayerController()->Possess(GetWorld()->SpawnActor<APawn>());
    Mostrar(0, 0);
    EXPECT_TRUE(Hay("SCREEN"));
    EXPECT_FALSE(Hay("FOV"));
}

TEST_F(StravikPanelCamaras, TheGridShowsTheCameraOnAirAndSwitchesWithoutSaving)
{
    Abrir();
    ASSERT_NE(Rig(), nullptr) << "opening the panel makes the rig";
    ASSERT_TRUE(Pulsar("ORBIT (6)"));
    EXPECT_EQ(Rig()->CamaraActual, 6);
    // Still empty after opening the panel and switching camera, so neither of the two writes the
    // settings.
    EXPECT_EQ(UltimaConfig(), "") << "choosing a camera changes no setting";
    ASSERT_TRUE(Pulsar("ORBIT (6)"));
    EXPECT_EQ(Rig()->VarianteActual, 1) << "the panel's grid does not step the view";

    UStravikCamaras::DefinirSecuencia(GetWorld(), {{1, 1, 8.0f}, {3, 0, 8.0f}});
    UStravikCamaras::IniciarAutoSwitch(GetWorld());
    Esperar();
    // Camera 4 is not in the program {1, 3}, so finding it on air below can only come from this
    // button.
    ASSERT_TRUE(Pulsar("RIGHT (4)"));
    EXPECT_FALSE(UStravikCamaras::AutoSwitchActivo(GetWorld())) << "a camera button stops the program";
    EXPECT_EQ(Rig()->CamaraActual, 4);
    ASSERT_TRUE(Pulsar("TECH (T)"));
    EXPECT_EQ(Rig()->CamaraActual, 0);
    // TECH has no pose of its own on the rig: the player's view goes back to the pawn.
    EXPECT_EQ(GetPlayerController()->GetViewTarget(), GetPawn());

    // The view buttons store the view, save it and switch.
    Mostrar(3, 0);
    ASSERT_TRUE(Pulsar("VIEW", "HIGH"));
    EXPECT_EQ(Rig()->VarianteActual, 3);
    EXPECT_NE(UltimaConfig(), "");
}

TEST_F(StravikPanelCamaras, FieldOfViewStepsByFiveWithinItsRange)
{
    struct FCaso
    {
        float Guardado;
        float Lente;
        const char* Boton;
        float Espera;
    };
    // A saved value of -1 means automatic, and the step then starts from the lens: 90 becomes 95
    // or 85. Results fall on multiples of five, so 93 gives 100 and not 98. At 120 and 60 the step
    // changes nothing, and AUTO stores -1 again.
    const FCaso Casos[] = {
        {-1.0f, 90.0f, "+", 95.0f}, {-1.0f, 90.0f, "\u2212", 85.0f}, {-1.0f, 93.0f, "+", 100.0f},
        {120.0f, 90.0f, "+", 120.0f}, {60.0f, 90.0f, "\u2212", 60.0f}, {75.0f, 90.0f, "AUTO", -1.0f},
    };
    Mostrar(1, 1);
    for (const FCaso& Caso : Casos)
    {
        // Slot 0 belongs to camera 1, the one on air. Both values are written past the panel, so
        // it has to be refreshed before its readout can be checked.
        Rig()->Fov[0] = Caso.Guardado;
        Rig()->GetCameraComponent()->FieldOfView = Caso.Lente;
        RefrescarPanelCamaras();
        Esperar();
        // Rounds halves up and, like the panel, shows the saved value when there is one and the
        // lens otherwise.
        const std::string Mostrado = Printf("%d", static_cast<int32_t>(std::floor((Caso.Guardado > 0.0f ? Caso.Guardado : Caso.Lente) + 0.5f)));
        EXPECT_TRUE(Hay(Mostrado)) << Mostrado;
        ASSERT_TRUE(Pulsar("FOV", Caso.Boton)) << Caso.Boton;
        EXPECT_EQ(Rig()->Fov[0], Caso.Espera) << Caso.Guardado << " / " << Caso.Lente << " " << Caso.Boton;
        const FJsonObjectPtr Documento = ParseObject(UltimaConfig());
        const FJsonArray* Fov = nullptr;
        // Has to hold before the next line dereferences Fov, which stays null if the saved
        // settings have no such array.
        ASSERT_TRUE(Documento && Documento->TryGetArrayField("fov", Fov) && !Fov->empty());
        EXPECT_EQ((*Fov)[0]->AsNumber(), Caso.Espera) << "saved";
        // Automatic puts the lens back to 90, the value it had at the start of the row.
        EXPECT_EQ(Rig()->GetCameraComponent()->FieldOfView, Caso.Espera > 0.0f ? Caso.Espera : 90.0f) << "applied to the camera on air";
    }

    // The technician view sets the technician camera's own.
    Mostrar(0, 0);
    UCameraComponent* Tecnico = CamaraTecnico(GetWorld());
    ASSERT_NE(Tecnico, nullptr);
    ASSERT_TRUE(Pulsar("FOV", "+"));
    // The technician's value is kept in FovTech, apart from the Fov slots of the numbered cameras.
    EXPECT_EQ(Rig()->FovTech, 95.0f);
    EXPECT_EQ(Tecnico->FieldOfView, 95.0f);
    ASSERT_TRUE(Pulsar("FOV", "AUTO"));
    EXPECT_EQ(Tecnico->FieldOfView, 90.0f) << "back to its first";
}

TEST_F(StravikPanelCamaras, PathStepsStartFromTheAutomaticValueAndKeepTheirLimits)
{
    Mostrar(2, 1);
    const FSTRVTrayectorias Auto = CalcularTrayectorias(CalcularCajaRecinto(GetWorld()), FSTRVMovimiento());
    // Paths are resolved in centimetres, while the panel and the saved settings use metres. The
    // trailing A in the readout marks an automatic value.
    const float Distancia = static_cast<float>(Auto.DistRayosX / 100.0);
    EXPECT_TRUE(Hay(Printf("%.1f m A", Distancia)));
    ASSERT_TRUE(Pulsar("DISTANCE", "+"));
    // The stored setting was automatic, so the step of 1 m starts from the resolved distance and
    // not from the -1 that stands for automatic.
    EXPECT_NEAR(Rig()->Movimiento.xrDist, Distancia + 1.0f, 1e-4);
    EXPECT_NEAR(Guardado("movimiento", "xrDist"), Distancia + 1.0, 1e-4);
    EXPECT_TRUE(Hay(Printf("%.1f m", Distancia + 1.0f))) << "no longer automatic";
    const float Minima = static_cast<float>(Auto.DistMinRayosX / 100.0);
    // Starting exactly on the limit, a step down would land 1 m below it and is held there.
    Rig()->Movimiento.xrDist = Minima;
    ASSERT_TRUE(Pulsar("DISTANCE", "\u2212"));
    EXPECT_NEAR(Rig()->Movimiento.xrDist, Minima, 1e-4) << "the least distance holds";

    // TRAVEL's automatic height shows 2.6 m; "+" stores 3.1.
    Mostrar(7, 1);
    EXPECT_TRUE(Hay("2.6 m A"));
    ASSERT_TRUE(Pulsar("HEIGHT", "+"));
    EXPECT_FLOAT_EQ(Rig()->Movimiento.travAltura, 3.1f);
    EXPECT_TRUE(Hay("3.1 m"));

    // ARC moves by 10 within [30, 160].
    Mostrar(6, 1);
    Rig()->Movimiento.orbArco = 155.0f;
    // 155 + 10 would be 165, so the upper limit of 160 takes over.
    ASSERT_TRUE(Pulsar("ARC", "+"));
    EXPECT_FLOAT_EQ(Rig()->Movimiento.orbArco, 160.0f);
    EXPECT_TRUE(Hay("160\u00B0"));
}

TEST_F(StravikPanelCamaras, TheXRayToggleFlipsAndSavesExceptOnTheXRayCamera)
{
    Mostrar(2, 1);
    ASSERT_TRUE(Pulsar("SCREEN", "X-RAY"));
    EXPECT_FALSE(RayosXEnPantalla()) << "camera 2 is always in X-RAY";
    Mostrar(1, 1);
    ASSERT_TRUE(Pulsar("SCREEN", "X-RAY"));
    EXPECT_TRUE(RayosXEnPantalla());
    // Searches the raw JSON text, so the match depends on the writer putting one space after the
    // colon.
    EXPECT_NE(UltimaConfig().find("\"rayosX\": true"), std::string::npos);
    ASSERT_TRUE(Pulsar("SCREEN", "X-RAY"));
    EXPECT_FALSE(RayosXEnPantalla());
}

TEST_F(StravikPanelCamaras, OrbitModesStartTheLoopWhereTheSwingStoodAndKeepItsPhase)
{
    Mostrar(6, 1);
    Rig()->FaseVaiven = 0.7;
    Rig()->Movimiento.orbArco = 100.0f;
    ASSERT_TRUE(Pulsar("MODE", "LOOP CW"));
    EXPECT_EQ(Rig()->Movimiento.orbModo, 1);
    // Read back instead of assuming 0.7, because the swing runs on for the frames around the
    // click.
    const double Fase = Rig()->FaseVaiven;
    EXPECT_NEAR(Fase, 0.7, 0.01);
    // The swing stands at sin(phase) times half the arc: for phase 0.7 and an arc of 100 that is
    // about 32.2 degrees. Adding 360 before fmod keeps a negative swing inside one turn. The loop
    // starts from this angle, so the picture does not jump.
    EXPECT_NEAR(Rig()->AnguloOrbita, std::fmod(std::sin(Fase) * 50.0 + 360.0, 360.0), 0.5) << "within a frame of turning";
    AdvanceTime(1.0);
    UI().Layout();
    ASSERT_TRUE(Pulsar("MODE", "SWING"));
    EXPECT_EQ(Rig()->Movimiento.orbModo, 0);
    EXPECT_NEAR(Rig()->FaseVaiven, Fase, 0.02) << "a second of loop left the swing phase alone (a few frames of swing since)";
    EXPECT_EQ(Guardado("movimiento", "orbModo"), 0.0);
}

TEST_F(StravikPanelCamaras, AutoPutsEachCamerasPathsBack)
{
    // The first four values belong to ORBIT, the next three to TRAVEL and the last two to X-RAY.
    // None equals its automatic value, so each reset is visible.
    const FSTRVMovimiento Puesto{4.0f, 3.0f, 60.0f, 1, 2.0f, 3.0f, 4.0f, 40.0f, 20.0f};
    struct FCaso
    {
        int32_t Camara;
        FSTRVMovimiento Espera;
    };
    // AUTO resets just the group of the camera on air. Most automatic values are -1, but ORBIT's
    // arc goes back to 140 and its mode to 0.
    const FCaso Casos[] = {
        {2, {4.0f, 3.0f, 60.0f, 1, 2.0f, 3.0f, 4.0f, -1.0f, -1.0f}},
        {6, {-1.0f, -1.0f, 140.0f, 0, 2.0f, 3.0f, 4.0f, 40.0f, 20.0f}},
        {7, {4.0f, 3.0f, 60.0f, 1, -1.0f, -1.0f, -1.0f, 40.0f, 20.0f}},
    };
    for (const FCaso& Caso : Casos)
    {
        Mostrar(Caso.Camara, 1);
        Rig()->Movimiento = Puesto;
        RefrescarPanelCamaras();
        Esperar();
        // Looked up by tooltip because the FOV row has an AUTO button too.
        const auto Auto = UI().Find<SButton>(
            [](const SWidget& W) { return W.GetTypeAsString() == "SButton" && W.GetToolTipText() == "Back to the automatic path for this room"; });
        ASSERT_TRUE(Auto && UI().Click(Auto)) << Caso.Camara;
        Esperar();
        EXPECT_TRUE(Rig()->Movimiento == Caso.Espera) << "camera " << Caso.Camara;
        // The radius belongs to ORBIT but is checked for all three cameras: it must be saved as 4
        // after AUTO on cameras 2 and 7, and as -1 after AUTO on camera 6.
        EXPECT_EQ(Guardado("movimiento", "orbRadio"), Caso.Espera.orbRadio) << Caso.Camara;
    }
}

TEST_F(StravikPanelCamaras, OneRebuildAtATimeOnTheNextTickAndCloseOnTheNextTick)
{
    Abrir();
    // Holding this pointer keeps the old widget alive, so a rebuilt one cannot get the same
    // address and pass for it.
    const std::shared_ptr<SWidget> Antes = UI().FindByText("CAMERAS");
    RefrescarPanelCamaras();
    RefrescarPanelCamaras();
    EXPECT_EQ(UI().FindByText("CAMERAS"), Antes) << "not inside the call";
    UITick();
    const std::shared_ptr<SWidget> Despues = UI().FindByText("CAMERAS");
    EXPECT_NE(Despues, Antes) << "on the next tick";
    // Two requests were made before the first tick. If each had queued its own rebuild, this
    // second tick could replace the widget again.
    UITick();
    EXPECT_EQ(UI().FindByText("CAMERAS"), Despues) << "once";

    const std::shared_ptr<SButton> Cerrar = Boton("", "CLOSE  (C)");
    ASSERT_NE(Cerrar, nullptr);
    // LUZ is toggled before the click, so the close that waits for the next tick runs with LUZ
    // open and must leave it open.
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Luz);
    UI().Layout();
    ASSERT_TRUE(UI().Click(Cerrar));
    UITick();
    EXPECT_FALSE(PanelAbierto(ESTRVPanelLateral::Camaras));
    EXPECT_TRUE(PanelAbierto(ESTRVPanelLateral::Luz)) << "CLOSE  (C) closes CAMERAS only";
}
