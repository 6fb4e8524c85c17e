// The camera rig as the content drives it: switching, stepping views,
// storing and saving them, the automatic program, ticking, the fixed-camera
// pose and the technician's field of view.

#include "Cameras/CamarasDePrueba.h"
#include "Cameras/PantallasDePrueba.h"
#include "Cameras/StravikCamaraTecnico.h"
#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikPoseCamara.h"

#include "Engine/ActorIterator.h"
#include "Engine/CameraComponent.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"
#include "Formats/Json.h"

#include <gtest/gtest.h>

namespace
{
    const char* const Punto = "  \xC2\xB7  ";

    // The toast text the tests expect: Etiqueta(1, "FOH", "MID") is "CAM 1", "FOH" and "MID"
    // joined by Punto, whose spaces are part of the text.
    std::string Etiqueta(int32_t Camara, const char* Camaras, const char* Vista)
    {
        return "CAM " + std::to_string(Camara) + Punto + Camaras + Punto + Vista;
    }

    // Counts the rigs in the world, to show that repeated switching reuses one actor instead of
    // spawning more.
    int32_t Rigs(UWorld* World)
    {
        int32_t Cuantos = 0;
        for (TActorIterator<AStravikCamaraRig> It(World); It; ++It) ++Cuantos;
        return Cuantos;
    }

    // The views the setup file stores for cameras 1..7.
    std::vector<int32_t> VariantesGuardadas(const std::string& Texto)
    {
        // Entry 0 belongs to camera 1. A text that does not parse, or has no such list, gives an
        // empty vector, so check the size before indexing.
        std::vector<int32_t> Variantes;
        const FJsonObjectPtr Documento = ParseObject(Texto);
        const FJsonArray* Lista = nullptr;
        if (!Documento || !Documento->TryGetArrayField("variantes", Lista)) return Variantes;
        for (const FJsonValuePtr& Valor : *Lista) Variantes.push_back(static_cast<int32_t>(Valor->AsNumber()));
        return Variantes;
    }

    class StravikCamaraRig : public FCamarasTest
    {
    };
}

// Choosing a camera that is not on air shows its stored view. Choosing the one on air moves to its
// next view, wraps after the last and saves the setup.
TEST_F(StravikCamaraRig, TheSameKeyAgainStepsTheViewAndSavesIt)
{
    // The rig is made on demand: it must be absent before the first real camera is chosen, or the
    // next check would prove nothing.
    ASSERT_EQ(Rig(), nullptr);
    UStravikCamaras::IrACamaraFija(GetWorld(), 0);
    EXPECT_EQ(Rig(), nullptr) << "the technician view makes no rig";

    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    AStravikCamaraRig* Camaras = Rig();
    ASSERT_NE(Camaras, nullptr);
    EXPECT_EQ(Camaras->CamaraActual, 1);
    // FOH starts from view 2, MID; the steps below count on from it.
    EXPECT_EQ(Camaras->VarianteActual, 2);
    EXPECT_EQ(GetPlayerController()->GetViewTarget(), Camaras);
    EXPECT_TRUE(GetPlayerController()->IsMoveInputIgnored());
    EXPECT_TRUE(GetPlayerController()->IsLookInputIgnored());
    EXPECT_TRUE(MuestraToast(Etiqueta(1, "FOH", "MID")));
    EXPECT_FALSE(Camaras->IsActorTickEnabled()) << "a camera that stands still does not tick";
    EXPECT_EQ(UltimaConfig(), "") << "showing a camera changes no setting";

    struct FPaso
    {
        int32_t Camara;
        const char* Nombre;
        const char* Vista;
        int32_t Guardada;
    };
    // FOH is already on air at view 2, so its rows go 3, 0, 1. The first RIGHT row comes from
    // another camera and shows the stored 2 without stepping; four more presses lead round to 2
    // again. ORBIT has three views and wraps from 2 to 0.
    const FPaso Pasos[] = {
        {1, "FOH", "HIGH", 3}, {1, "FOH", "FLOOR", 0}, {1, "FOH", "EYES", 1},
        {4, "RIGHT", "MID", 2}, {4, "RIGHT", "HIGH", 3}, {4, "RIGHT", "FLOOR", 0}, {4, "RIGHT", "EYES", 1}, {4, "RIGHT", "MID", 2},
        {6, "ORBIT", "MEDIUM", 1}, {6, "ORBIT", "FAST", 2}, {6, "ORBIT", "SLOW", 0},
    };
    for (const FPaso& Paso : Pasos)
    {
        SCOPED_TRACE(Etiqueta(Paso.Camara, Paso.Nombre, Paso.Vista));
        UStravikCamaras::IrACamaraFija(GetWorld(), Paso.Camara);
        EXPECT_EQ(Camaras->CamaraActual, Paso.Camara);
        EXPECT_EQ(UStravikCamaras::VarianteDe(GetWorld(), Paso.Camara), Paso.Guardada);
        EXPECT_TRUE(MuestraToast(Etiqueta(Paso.Camara, Paso.Nombre, Paso.Vista)));
        // On the first row of a newly chosen camera this may still be the text saved by an earlier
        // step; it lists all seven cameras, so the value is there either way.
        const std::vector<int32_t> Guardadas = VariantesGuardadas(UltimaConfig());
        ASSERT_EQ(Guardadas.size(), 7u);
        // The saved list starts at camera 1, so RIGHT, camera 4, is entry 3.
        EXPECT_EQ(Guardadas[Paso.Camara - 1], Paso.Guardada);
    }
    EXPECT_TRUE(Camaras->IsActorTickEnabled()) << "ORBIT moves";

    // Camera 0 hands the view back to the pawn and gives back the movement and look input taken
    // when the rig went on air.
    UStravikCamaras::IrACamaraFija(GetWorld(), 0);
    EXPECT_EQ(Camaras->CamaraActual, 0);
    EXPECT_EQ(GetPlayerController()->GetViewTarget(), GetPawn());
    EXPECT_FALSE(GetPlayerController()->IsMoveInputIgnored());
    EXPECT_FALSE(GetPlayerController()->IsLookInputIgnored());
    EXPECT_TRUE(MuestraToast("TECH VIEW"));
    EXPECT_FALSE(Camaras->IsActorTickEnabled());
    // The whole walk through cameras 1, 4, 6 and 0 ran on the rig made at the start.
    EXPECT_EQ(Rigs(GetWorld()), 1);
}

TEST_F(StravikCamaraRig, ShowingACameraStoresItsViewBroughtIntoRange)
{
    // STAGE has two views, so a request for 9 becomes 1 and -3 becomes 0.
    const std::pair<int32_t, int32_t> Casos[] = {{9, 1}, {-3, 0}, {1, 1}};
    for (const auto& [Pedida, Guardada] : Casos)
    {
        UStravikCamaras::MostrarCamara(GetWorld(), 5, Pedida);
        EXPECT_EQ(UStravikCamaras::VarianteDe(GetWorld(), 5), Guardada) << Pedida;
        EXPECT_EQ(Rig()->VarianteActual, Guardada) << Pedida;
        // MostrarCamara saves at once, unlike the first IrACamaraFija of a camera; the number
        // written is the clamped one, not the one asked for.
        EXPECT_EQ(VariantesGuardadas(UltimaConfig())[4], Guardada) << Pedida;
    }
    EXPECT_TRUE(MuestraToast(Etiqueta(5, "STAGE", "SCREENS")));
    // Numbers out of range store nothing and show the technician.
    UStravikCamaras::MostrarCamara(GetWorld(), 8, 2);
    EXPECT_EQ(Rig()->CamaraActual, 0);
    EXPECT_EQ(UStravikCamaras::VarianteDe(GetWorld(), 8), 0);
}

TEST_F(StravikCamaraRig, ReadersNeverMakeTheRig)
{
    EXPECT_EQ(UStravikCamaras::CamaraActual(GetWorld()), 0);
    EXPECT_FALSE(UStravikCamaras::AutoSwitchActivo(GetWorld()));
    // With no rig to ask, the answers are the defaults: view 2 for FOH, 0 for the technician and a
    // program of five steps.
    EXPECT_EQ(UStravikCamaras::VarianteDe(GetWorld(), 1), 2);
    EXPECT_EQ(UStravikCamaras::VarianteDe(GetWorld(), 0), 0);
    EXPECT_EQ(UStravikCamaras::ObtenerSecuencia(GetWorld()).size(), 5u);
    UStravikCamaras::DetenerAutoSwitch(GetWorld());
    EXPECT_FALSE(UStravikCamaras::ExportarConfigCamaras(GetWorld()).empty());
    FTransform Vista;
    float Fov = 0.0f;
    EXPECT_TRUE(UStravikCamaras::CalcularCamaraFija(GetWorld(), 3, 1, 0.0f, Vista, Fov));
    // Checked after all the calls above, including the stop and the export, so a single one that
    // spawns a rig fails the test.
    EXPECT_EQ(Rig(), nullptr);
}

TEST_F(StravikCamaraRig, TheProgramSwitchesByTimeAndStopsWhenTheUserChooses)
{
    // Cameras 0 and 8 are dropped: nothing is left and nothing plays.
    UStravikCamaras::DefinirSecuencia(GetWorld(), {{0, 0, 5.0f}, {8, 1, 5.0f}});
    EXPECT_TRUE(UStravikCamaras::ObtenerSecuencia(GetWorld()).empty());
    // Starting an empty program is no error; it just leaves the program off.
    UStravikCamaras::IniciarAutoSwitch(GetWorld());
    EXPECT_FALSE(UStravikCamaras::AutoSwitchActivo(GetWorld()));

    // One step of FOH, 2 s: shown again every 2 s, without a toast.
    UStravikCamaras::DefinirSecuencia(GetWorld(), {{1, 7, 0.5f}});
    const std::vector<FSTRVPasoCamara> Programa = UStravikCamaras::ObtenerSecuencia(GetWorld());
    ASSERT_EQ(Programa.size(), 1u);
    // FOH's last view is 3, so the requested 7 becomes 3, and half a second is raised to the
    // minimum of 1.
    EXPECT_EQ(Programa[0], (FSTRVPasoCamara{1, 3, 1.0f})) << "views and seconds are clamped";
    UStravikCamaras::DefinirSecuencia(GetWorld(), {{1, 1, 2.0f}});
    UStravikCamaras::IniciarAutoSwitch(GetWorld());
    AStravikCamaraRig* Camaras = Rig();
    ASSERT_TRUE(UStravikCamaras::AutoSwitchActivo(GetWorld()));
    EXPECT_EQ(Camaras->CamaraActual, 1);
    EXPECT_EQ(Camaras->VarianteActual, 1);
    EXPECT_TRUE(Camaras->IsActorTickEnabled());
    EXPECT_FALSE(MuestraToast(Etiqueta(1, "FOH", "EYES")));
    const FVector FOH = Camaras->GetActorLocation();
    // Moving the rig away by hand leaves a mark: only showing the step again can put it back.
    // After 1.9 s the mark is still there; at 2.1 s the 2 s step has come round and the rig is at
    // the FOH position.
    Camaras->SetActorLocation(FVector(1.0, 2.0, 3.0));
    AdvanceTime(1.9);
    EXPECT_EQ(Camaras->GetActorLocation(), FVector(1.0, 2.0, 3.0));
    AdvanceTime(0.2);
    EXPECT_EQ(Camaras->GetActorLocation(), FOH) << "the step was shown again";
    EXPECT_FALSE(MuestraToast(Etiqueta(1, "FOH", "EYES")));

    // A camera chosen while the program plays stops it without stepping the view.
    UStravikCamaras::DefinirSecuencia(GetWorld(), {{6, 1, 30.0f}});
    UStravikCamaras::IniciarAutoSwitch(GetWorld());
    EXPECT_EQ(Camaras->CamaraActual, 6);
    // ORBIT is already on air, so without the program this key would step to view 2. While the
    // program plays, the key only stops it: the view stays 1 and the toast now appears.
    UStravikCamaras::IrACamaraFija(GetWorld(), 6);
    EXPECT_FALSE(UStravikCamaras::AutoSwitchActivo(GetWorld()));
    EXPECT_EQ(Camaras->VarianteActual, 1);
    EXPECT_TRUE(MuestraToast(Etiqueta(6, "ORBIT", "MEDIUM")));
}

TEST_F(StravikCamaraRig, MovingCamerasFollowTheirPathFromTheBoxOfTheSwitch)
{
    UStravikCamaras::MostrarCamara(GetWorld(), 2, 1);
    AStravikCamaraRig* Camaras = Rig();
    AdvanceTime(1.0);
    // The angle starts at 0 and gains 8 degrees in one second.
    EXPECT_NEAR(Camaras->AnguloRayosX, 8.0, 1e-3);
    const FSTRVCajaRecinto Caja = CalcularCajaRecinto(GetWorld());
    // The expected pose is worked out from the rig's own angle, cast to float, so this checks that
    // the actor sits where its phase says, whatever rounding the time steps brought.
    const FSTRVPose Pose = CalcularPoseCamara(Caja, 2, 1, static_cast<float>(Camaras->AnguloRayosX), CalcularTrayectorias(Caja, Camaras->Movimiento), 0);
    EXPECT_TRUE(Camaras->GetActorLocation().Equals(Pose.Ubicacion, 1e-3));
    EXPECT_EQ(Camaras->GetCameraComponent()->FieldOfView, 65.0f);

    // A screen moved while the camera runs: it keeps the box of the switch.
    AActor* Pantalla = ColocarPantallas(GetWorld(), {{FVector(900, 900, 300)}}).at(0);
    UStravikCamaras::MostrarCamara(GetWorld(), 7, 2);
    const FVector Frente = Camaras->CajaRecinto->CentroFrente;
    EXPECT_EQ(Frente, FVector(900, 900, 300));
    Pantalla->SetActorLocation(FVector(-900, 500, 300));
    AdvanceTime(0.5);
    EXPECT_EQ(Camaras->CajaRecinto->CentroFrente, Frente);
    // The phase has advanced by half a second's worth, about 0.314, although the box stayed as it
    // was.
    EXPECT_NEAR(Camaras->FaseTravel, 0.5 * 0.6283185482025146, 1e-6);

    // Phases are kept across switches.
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    UStravikCamaras::IrACamaraFija(GetWorld(), 2);
    EXPECT_NEAR(Camaras->AnguloRayosX, 8.0, 1e-3);
}

TEST_F(StravikCamaraRig, AFixedPoseLeavesTheViewAlone)
{
    // Both outputs start away from the expected values, so the first refused index shows that they
    // are written, to identity and 70, even when the call returns false.
    FTransform Vista(FVector(5.0));
    float Fov = 0.0f;
    for (const int32_t Indice : {0, 8, -1})
    {
        EXPECT_FALSE(UStravikCamaras::CalcularCamaraFija(GetWorld(), Indice, 0, 0.0f, Vista, Fov)) << Indice;
        EXPECT_TRUE(Vista.Equals(FTransform::Identity)) << Indice;
        EXPECT_EQ(Fov, 70.0f) << Indice;
    }
    EXPECT_FALSE(UStravikCamaras::CalcularCamaraFija(nullptr, 1, 0, 0.0f, Vista, Fov));

    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    // Fov has no entry for the technician, so index 1 is camera 2. Variantes, by contrast, is
    // indexed by the camera number itself.
    Rig()->Fov[1] = 100.0f;
    ASSERT_TRUE(UStravikCamaras::CalcularCamaraFija(GetWorld(), 2, 0, 0.0f, Vista, Fov));
    EXPECT_EQ(Fov, 65.0f) << "the stored X-RAY field of view is not applied";

    // STAGE with view 7 is its last view, SCREENS.
    const FSTRVCajaRecinto Caja = CalcularCajaRecinto(GetWorld());
    ASSERT_TRUE(UStravikCamaras::CalcularCamaraFija(GetWorld(), 5, 7, 0.0f, Vista, Fov));
    // View 1 is asked for here and 7 above: equal positions show that the view was clamped to
    // STAGE's last.
    const FSTRVPose Pantallas = CalcularPoseCamara(Caja, 5, 1, 0.0f, CalcularTrayectorias(Caja, FSTRVMovimiento()), 0);
    EXPECT_TRUE(Vista.GetLocation().Equals(Pantallas.Ubicacion, 1e-9));
    EXPECT_EQ(Fov, 90.0f);
    EXPECT_EQ(Rig()->CamaraActual, 1) << "the camera on air is untouched";

    // With the venue turned a quarter, the X-RAY circle turns with it.
    GetDataManager()->SetActorRotation(FRotator(0.0, 90.0, 0.0));
    FTransform Girada;
    ASSERT_TRUE(UStravikCamaras::CalcularCamaraFija(GetWorld(), 2, 1, 0.0f, Girada, Fov));
    const FSTRVTrayectorias Caminos = CalcularTrayectorias(Caja, FSTRVMovimiento());
    // In the room's frame this camera stands at -Y, behind the centre; a yaw of 90 degrees carries
    // that point to the world's +X, so the distance shows up as X and Y is 0.
    EXPECT_TRUE(Girada.GetLocation().Equals(FVector(Caminos.DistRayosX, 0.0, Caminos.AlturaRayosX), 1e-6)) << Girada.GetLocation().ToString();
}

TEST_F(StravikCamaraRig, TheTechniciansFieldOfViewFollowsTheRig)
{
    UCameraComponent* Camara = CamaraTecnico(GetWorld());
    ASSERT_NE(Camara, nullptr);
    EXPECT_EQ(Camara->FieldOfView, 90.0f);
    UStravikCamaras::ImportarConfigCamaras(GetWorld(), R"({"fovTech": 110})");
    EXPECT_EQ(Camara->FieldOfView, 110.0f);
    // -1 stands for no value of its own: the camera gets back the 90 it had before the import of
    // 110.
    UStravikCamaras::ImportarConfigCamaras(GetWorld(), R"({"fovTech": -1})");
    EXPECT_EQ(Camara->FieldOfView, 90.0f) << "back to the camera's own";
    Rig()->FovTech = 75.0f;
    // A value written straight into the rig is carried to the technician's camera by this call.
    AplicarFovTecnico(GetWorld());
    EXPECT_EQ(Camara->FieldOfView, 75.0f);

    // A pawn that is no technician has no technician camera: nothing changes.
    APawn* Otro = GetWorld()->SpawnActor<APawn>();
    GetPlayerController()->Possess(Otro);
    EXPECT_EQ(CamaraTecnico(GetWorld()), nullptr);
    AplicarFovTecnico(GetWorld());
    // Camara still points at the first pawn's camera, which must keep the 75 it was given before
    // the change of pawn.
    EXPECT_EQ(Camara->FieldOfView, 75.0f);
    UStravikCamaras::IrACamaraFija(GetWorld(), 3);
    UStravikCamaras::IrACamaraFija(GetWorld(), 0);
    // Leaving camera 3 returns the view to the pawn possessed now, not to the one the test began
    // with.
    EXPECT_EQ(GetPlayerController()->GetViewTarget(), Otro);
}
