// A venue's joints as the content opens it: ConstruirPantallas hands its
// "imanes" to the data manager's ImanesRecibir, which keeps them and places
// the joined screens; and the folded screens as the audience sees them.

#include "Magnets/StravikIman.h"
#include "Magnets/StravikImanGeometria.h"

#include "Engine/Actor.h"
#include "Engine/CameraTypes.h"
#include "Engine/World.h"
#include "Formats/Json.h"
#include "Harness/EngineTest.h"
#include "Object/FunctionCall.h"
#include "Object/ObjectGlobals.h"
#include "PiezasDePrueba.h"
#include "Render/Scene/GameViewRenderer.h"
#include "RenderTesting/RenderingTest.h"
#include "ScreenTesting/ScreenTesting.h"
#include "Shapes/StravikPantallas.h"

#include <gtest/gtest.h>

namespace
{
    // The records' venue with its joints text, opened as the content opens a venue.
    std::vector<AActor*> AbrirVenue(UWorld* World, const std::vector<FScreenRecord>& Registros, const std::string& Imanes)
    {
        const FJsonObjectPtr Venue = ParseObject(ScreensVenueText(Registros, R"({"LED":5})"));
        Venue->SetStringField("imanes", Imanes);
        std::string Texto;
        FJsonSerializer::Serialize(*Venue, Texto, EJsonStyle::Condensed);
        TWeakObjectPtr<AActor> Cache;
        AActor* DataManager = DataManagerDelMundo(World, Cache);
        FFunctionCall Construir(DataManager, "ConstruirPantallas");
        EXPECT_TRUE(Construir.IsValid() && Construir.Parms().Set("JsonVenue", Texto) && Construir.Invoke());
        return PantallasActivas(DataManager);
    }

    std::vector<FSTRVUnionIman> UnionesDelVenue(const AActor* DataManager)
    {
        return GetPropertyValueByName(DataManager, "Imanes").TryGet<std::vector<FSTRVUnionIman>>().value_or(std::vector<FSTRVUnionIman>());
    }

    // A 2 m by 1.5 m screen, a 1 m wing on its right and a skirt below the wing, 6 m ahead of the origin.
    std::vector<FScreenRecord> Escenario(const FVector& Delante)
    {
        return {{.Name = "Centro", .Width = 400, .Height = 300, .Screen = "LED", .Location = Delante},
                {.Name = "Ala", .Width = 200, .Height = 300, .Screen = "LED"},
                {.Name = "Faldon", .Width = 200, .Height = 150, .Screen = "LED"}};
    }

    class StravikImanesVenue : public FEngineTest
    {
    };

    class StravikImanesPintura : public FRenderingTest
    {
    };

    bool Blanco(const FColor& Color) { return Color.R > 240 && Color.G > 240 && Color.B > 240; }
}

TEST_F(StravikImanesVenue, OpeningAVenueKeepsItsJointsAndPlacesTheJoinedScreens)
{
    // Listed before the joint it hangs from: placed in the cascade's second pass.
    const std::vector<AActor*> P = AbrirVenue(GetWorld(), Escenario(FVector(0, 600, 200)), "ala|Faldon|2|1|0|0|0;Centro|Ala|1|1|60|0|0;Centro|Nadie|0|1|0|0|0");
    ASSERT_EQ(P.size(), 3u);
    const std::vector<FSTRVUnionIman> Uniones = UnionesDelVenue(GetDataManager());
    ASSERT_EQ(Uniones.size(), 2u);
    EXPECT_EQ(Uniones[0].Ancla, P[1]);
    EXPECT_EQ(Uniones[0].Movil, P[2]);
    EXPECT_EQ(Uniones[1].Ancla, P[0]);
    EXPECT_EQ(Uniones[1].Angulo, 60.0f);
    EXPECT_TRUE(DondeLaPone(Uniones[1]));
    EXPECT_TRUE(DondeLaPone(Uniones[0]));
    EXPECT_EQ(P[0]->GetActorLocation(), FVector(0, 600, 200));
    // What the venue keeps, written again.
    EXPECT_EQ(UStravikIman::ImanSerializar(Uniones, P, {"Centro", "Ala", "Faldon"}), "Ala|Faldon|2|1|0.000|0.000|0;Centro|Ala|1|1|60.000|0.000|0");

    // The collector clears the kept joints' references to a screen that is gone.
    P[2]->Destroy();
    CollectGarbage();
    std::vector<FSTRVUnionIman> Quedan = UnionesDelVenue(GetDataManager());
    ASSERT_EQ(Quedan.size(), 2u);
    EXPECT_EQ(Quedan[0].Movil, nullptr);
    EXPECT_EQ(UStravikIman::ImanLimpiarInvalidas(Quedan), 1);

    // Another venue without joints, and the empty text, leave none.
    AbrirVenue(GetWorld(), Escenario(FVector(0, 600, 200)), "");
    EXPECT_TRUE(UnionesDelVenue(GetDataManager()).empty());
    AbrirVenue(GetWorld(), Escenario(FVector(0, 600, 200)), "Centro|Ala|1|1|60|0|0");
    FFunctionCall Recibir(GetDataManager(), "ImanesRecibir");
    ASSERT_TRUE(Recibir.IsValid() && Recibir.Parms().Set("Texto", std::string()) && Recibir.Invoke());
    EXPECT_TRUE(UnionesDelVenue(GetDataManager()).empty());
}

TEST_F(StravikImanesPintura, AFoldedWingStandsOutTowardsTheAudience)
{
    SetViewSize({320, 180});
    UITick();
    FMinimalViewInfo Vista;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vista));
    const std::vector<AActor*> P = AbrirVenue(GetWorld(), Escenario(Vista.Location + FVector(0, 600, 0)), "Centro|Ala|1|1|60|0|0;Ala|Faldon|2|1|0|0|0");
    ASSERT_EQ(P.size(), 3u);
    UITick();
    const FPicture Foto = ReadPicture(false);
    EXPECT_TRUE(SavePNG(PicturePath("StravikImanes"), false));

    const auto Color = [&](const FVector& Punto) {
        FVector2D En;
        EXPECT_TRUE(Vista.ProjectWorldToScreen(Punto, GetViewSize(), En));
        return Foto.At(static_cast<int32_t>(En.X), static_cast<int32_t>(En.Y));
    };
    const auto Centro = [](const AActor* Pieza) {
        FSTRVMarcoPieza Marco;
        EXPECT_TRUE(ImanMarcoPieza(Pieza, Marco));
        return Marco.Centro;
    };
    // The wing on the audience's right (-X), folded 60 degrees towards it (-Y), the skirt below the wing.
    const FVector Ala = Centro(P[1]);
    EXPECT_NEAR(Ala.Y, P[0]->GetActorLocation().Y - 50.0 * std::sin(FMath::DegreesToRadians(60.0)), 1e-6);
    EXPECT_TRUE(Blanco(Color(Centro(P[0])))) << Color(Centro(P[0])).ToString();
    EXPECT_TRUE(Blanco(Color(Ala))) << Color(Ala).ToString();
    EXPECT_TRUE(Blanco(Color(Centro(P[2])))) << Color(Centro(P[2])).ToString();
    // Where the wing's far half would lie unfolded, and under the centre screen, there is nothing.
    const FVector Plana = P[0]->GetActorLocation() + FVector(-180.0, 0.0, 0.0);
    EXPECT_FALSE(Blanco(Color(Plana))) << Color(Plana).ToString();
    EXPECT_FALSE(Blanco(Color(P[0]->GetActorLocation() + FVector(0.0, 0.0, -100.0))));
}
