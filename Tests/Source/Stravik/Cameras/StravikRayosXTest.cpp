// The X-ray look: its panels on the room's inner faces, the grid step from
// the 3D editor, ghosts of the hidden screens, and when the player sees it.

#include "Cameras/CamarasDePrueba.h"
#include "Cameras/PantallasDePrueba.h"
#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikRayosX.h"
#include "Shapes/StravikPantallas.h"

#include "Content/WidgetBlueprint.h"
#include "Engine/PlayerController.h"
#include "Object/PropertyValue.h"
#include "Render/Materials/Material.h"

#include <gtest/gtest.h>

namespace
{
    class StravikRayosX : public FCamarasTest
    {
    protected:
        AStravikRayosX* Encendido()
        {
            AStravikRayosX* RayosX = ObtenerRayosX(GetWorld());
            RayosX->Pedir();
            Tick(DefaultFrameStep);
            return RayosX;
        }

        UStaticMeshComponent* MallaRecinto(const char* Nombre) const
        {
            return Cast<UStaticMeshComponent>(GetPropertyByName<UObject*>(GetDataManager(), Nombre).value_or(nullptr));
        }

        bool OcultoParaJugador(const AActor* Actor) const
        {
            const auto& Ocultos = GetPlayerController()->HiddenActors;
            return std::find(Ocultos.begin(), Ocultos.end(), Actor) != Ocultos.end();
        }

        int32_t MallasOcultas() const
        {
            int32_t Cuantas = 0;
            for (const char* Nombre : {"Piso_Recinto", "Techo_Recinto", "Pared_Fondo", "Pared_Frente", "Pared_Izquierda", "Pared_Derecha"})
            {
                const TWeakObjectPtr<UPrimitiveComponent> Malla(MallaRecinto(Nombre));
                const auto& Ocultos = GetPlayerController()->HiddenPrimitiveComponents;
                Cuantas += std::find(Ocultos.begin(), Ocultos.end(), Malla) != Ocultos.end();
            }
            return Cuantas;
        }

        // The 3D editor's widget with its grid, ghost and snap settings.
        UUserWidget* Editor(bool bGrid, bool bFantasma, double PasoSnap)
        {
            static UClass* Clase = [] {
                FWidgetBlueprint Plano;
                Plano.Members.push_back({"bGrid", MakePropertyFor<bool>()});
                Plano.Members.push_back({"bFantasma", MakePropertyFor<bool>()});
                Plano.Members.push_back({"PasoSnap", MakePropertyFor<double>()});
                return Content::DefineWidgetBlueprint("/Game/Pruebas/WBP_EditorPrueba", std::move(Plano));
            }();
            UUserWidget* Widget = CreateWidget<UUserWidget>(GetWorld(), Clase);
            SetPropertyByName(Widget, "bGrid", bGrid);
            SetPropertyByName(Widget, "bFantasma", bFantasma);
            SetPropertyByName(Widget, "PasoSnap", PasoSnap);
            return Widget;
        }
    };
}

TEST_F(StravikRayosX, PanelsLieOnTheRoomsInnerFaces)
{
    GetDataManager()->SetActorLocation(FVector(100.0, 0.0, 0.0));
    AStravikRayosX* RayosX = Encendido();
    ASSERT_TRUE(RayosX->EstaActivo());
    ASSERT_EQ(RayosX->GetCaja().size(), 6u);
    // The default room: floor top 0, ceiling 600, back wall 2 cm behind 1000, front -1000, left +1500, right -1500.
    const FTransform Esperados[] = {
        FTransform(FQuat::Identity, FVector(100, 1, -1), FVector(30.04, 20.06, 0.02)),
        FTransform(FQuat::Identity, FVector(100, 1, 601), FVector(30.04, 20.06, 0.02)),
        FTransform(FQuat::Identity, FVector(100, 1003, 300), FVector(30.04, 0.02, 6.04)),
        FTransform(FQuat::Identity, FVector(100, -1001, 300), FVector(30.04, 0.02, 6.04)),
        FTransform(FQuat::Identity, FVector(1601, 1, 300), FVector(0.02, 20.06, 6.04)),
        FTransform(FQuat::Identity, FVector(-1401, 1, 300), FVector(0.02, 20.06, 6.04)),
    };
    for (size_t I = 0; I < 6; ++I)
    {
        const UStaticMeshComponent* Panel = RayosX->GetCaja()[I];
        EXPECT_TRUE(Panel->GetComponentTransform().Equals(Esperados[I], 1e-6)) << I << ": " << Panel->GetComponentTransform().ToString();
        EXPECT_EQ(Panel->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
        EXPECT_EQ(Panel->GetStaticMesh(), MallaRecinto("Piso_Recinto")->GetStaticMesh());
    }
    // Without the editor's widget the floor has the grid at the 0.5 m step, from the back wall.
    UMaterialInstanceDynamic* Grilla = RayosX->GetGrilla();
    ASSERT_NE(Grilla, nullptr);
    EXPECT_EQ(RayosX->GetCaja()[0]->GetMaterial(0), Grilla);
    EXPECT_EQ(Grilla->K2_GetScalarParameterValue("Paso"), 50.0f);
    EXPECT_EQ(Grilla->K2_GetScalarParameterValue("OffY"), 1002.0f);
    EXPECT_EQ(RayosX->GetCaja()[1]->GetMaterial(0)->GetName(), "M_RecintoEditor");
    // The room's own look is not the editor's.
    EXPECT_EQ(MallaRecinto("Piso_Recinto")->GetMaterial(0)->GetName().find("RecintoEditor"), std::string::npos);
}

TEST_F(StravikRayosX, TheEditorsSettingsChooseTheGridAndTheGhosts)
{
    ColocarPantallas(GetWorld(), {{FVector(0, 900, 300)}}).at(0)->SetActorHiddenInGame(true);
    UUserWidget* Ajustes = Editor(true, true, 0.01);
    AStravikRayosX* RayosX = Encendido();
    EXPECT_EQ(RayosX->GetGrilla()->K2_GetScalarParameterValue("Paso"), 5.0f) << "the step is at least 5 cm";
    ASSERT_EQ(RayosX->GetFantasmas().size(), 1u);
    EXPECT_TRUE(RayosX->GetFantasmas()[0]->IsVisible());

    // Grid and ghosts off in the editor: half a second later, the plain box and no ghost.
    SetPropertyByName(Ajustes, "bGrid", false);
    SetPropertyByName(Ajustes, "bFantasma", false);
    for (int I = 0; I < 40; ++I)
    {
        RayosX->Pedir();
        Tick(DefaultFrameStep);
    }
    EXPECT_EQ(RayosX->GetCaja()[0]->GetMaterial(0)->GetName(), "M_RecintoEditor");
    EXPECT_FALSE(RayosX->GetFantasmas()[0]->IsVisible());
}

TEST_F(StravikRayosX, HiddenScreensHaveGhosts)
{
    const std::vector<AActor*> Pantallas = ColocarPantallas(GetWorld(), {{FVector(-600, 900, 300)}, {FVector(0, 900, 300)}, {FVector(600, 900, 300)},
                                                                        {FVector(0, 500, 300)}});
    for (int I = 0; I < 3; ++I) Pantallas[I]->SetActorHiddenInGame(true);
    AStravikRayosX* RayosX = Encendido();
    ASSERT_EQ(RayosX->GetFantasmas().size(), 3u);
    for (int I = 0; I < 3; ++I)
    {
        const UStaticMeshComponent* Fantasma = RayosX->GetFantasmas()[I];
        const UStaticMeshComponent* Malla = ComponenteMallaPantalla(Pantallas[I]);
        EXPECT_TRUE(Fantasma->IsVisible()) << I;
        EXPECT_EQ(Fantasma->GetStaticMesh(), Malla->GetStaticMesh());
        EXPECT_TRUE(Fantasma->GetComponentTransform().Equals(Malla->GetComponentTransform()));
        EXPECT_EQ(Fantasma->GetMaterial(0)->GetName(), "MI_FantasmaEditor");
    }

    // One shows again: at the next application (half a second on) the third ghost goes.
    Pantallas[0]->SetActorHiddenInGame(false);
    for (int I = 0; I < 40; ++I)
    {
        RayosX->Pedir();
        Tick(DefaultFrameStep);
    }
    ASSERT_EQ(RayosX->GetFantasmas().size(), 3u);
    EXPECT_TRUE(RayosX->GetFantasmas()[0]->IsVisible());
    EXPECT_TRUE(RayosX->GetFantasmas()[1]->IsVisible());
    EXPECT_FALSE(RayosX->GetFantasmas()[2]->IsVisible());
    EXPECT_TRUE(RayosX->GetFantasmas()[0]->GetComponentTransform().Equals(ComponenteMallaPantalla(Pantallas[1])->GetComponentTransform()));
}

TEST_F(StravikRayosX, AMissingRoomMeshLeavesThePanelsWhereTheyWere)
{
    AStravikRayosX* RayosX = Encendido();
    const FTransform Antes = RayosX->GetCaja()[2]->GetComponentTransform();
    SetPropertyByName(GetDataManager(), "Pared_Derecha", static_cast<UObject*>(nullptr));
    GetDataManager()->SetActorLocation(FVector(500.0, 0.0, 0.0));
    for (int I = 0; I < 40; ++I)
    {
        RayosX->Pedir();
        Tick(DefaultFrameStep);
    }
    EXPECT_TRUE(RayosX->GetCaja()[2]->GetComponentTransform().Equals(Antes));
}

TEST_F(StravikRayosX, ThePlayerSeesTheLookOnlyForXRayOnScreen)
{
    // Asked for by something else (an output): on, but kept from the player's view.
    AStravikRayosX* RayosX = Encendido();
    EXPECT_TRUE(RayosX->EstaActivo());
    EXPECT_FALSE(RayosX->IsHidden());
    EXPECT_TRUE(OcultoParaJugador(RayosX));
    EXPECT_EQ(MallasOcultas(), 0);
    AdvanceTime(0.95);
    EXPECT_TRUE(RayosX->EstaActivo());
    AdvanceTime(0.05);
    EXPECT_FALSE(RayosX->EstaActivo()) << "off a second after the last request";
    EXPECT_TRUE(RayosX->IsHidden());

    // Camera 2 on air: from the next frame the player sees the box in place of the room.
    UStravikCamaras::IrACamaraFija(GetWorld(), 2);
    EXPECT_EQ(ObtenerRayosX(GetWorld()), RayosX);
    Tick(DefaultFrameStep);
    EXPECT_TRUE(RayosX->EstaActivo());
    EXPECT_FALSE(OcultoParaJugador(RayosX));
    EXPECT_EQ(MallasOcultas(), 6);
    AdvanceTime(5.0);
    EXPECT_TRUE(RayosX->EstaActivo()) << "renewed every frame while camera 2 is on air";

    // Another camera: the room comes back at once, the look goes a second later.
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    Tick(DefaultFrameStep);
    EXPECT_TRUE(OcultoParaJugador(RayosX));
    EXPECT_EQ(MallasOcultas(), 0);
    AdvanceTime(1.1);
    EXPECT_FALSE(RayosX->EstaActivo());

    // The X-ray-on-screen choice shows it with any camera.
    FijarRayosXEnPantalla(true);
    Tick(DefaultFrameStep);
    Tick(DefaultFrameStep);
    EXPECT_TRUE(RayosX->EstaActivo());
    EXPECT_FALSE(OcultoParaJugador(RayosX));
    EXPECT_EQ(MallasOcultas(), 6);

    // Gone, it leaves nothing in the player's lists.
    RayosX->Destroy();
    EXPECT_FALSE(OcultoParaJugador(RayosX));
    EXPECT_EQ(MallasOcultas(), 0);
}
