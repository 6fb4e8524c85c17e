// The room box from the content's data manager: its size properties, its
// transform and the screens it lists.

#include "Cameras/PantallasDePrueba.h"
#include "Cameras/StravikCajaRecinto.h"

#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"
#include "Object/PropertyValue.h"
#include "Object/RuntimeTypes.h"

#include <gtest/gtest.h>

namespace
{
    class StravikCajaRecinto : public FEngineTest
    {
    protected:
        // Measures the world again on each call, so a test can change the data manager or a screen
        // and simply ask once more.
        FSTRVCajaRecinto Caja() { return CalcularCajaRecinto(GetWorld()); }
    };

    // A data manager of another make: its room length is an integer.
    UClass* DataManagerConLargoEntero()
    {
        // The static local defines the class on the first call and hands the same one back
        // afterwards, so its path is registered once per process.
        static UClass* Clase = [] {
            std::vector<FRuntimeMember> Miembros;
            Miembros.push_back({"Recinto_Ancho", MakePropertyFor<float>()});
            Miembros.push_back({"Recinto_Largo", MakePropertyFor<int32_t>()});
            return DefineRuntimeClass("/Game/Pruebas/BP_DataManagerEntero", "BP_DataManagerEntero_C", AActor::StaticClass(), std::move(Miembros));
        }();
        return Clase;
    }

    // Lengths are centimetres, with width and length halved: the defaults are a room 30 m wide, 20
    // m long and 6 m high. The screen centre and front row have defaults of their own, used when
    // no screen is found.
    void EsperarPorDefecto(const FSTRVCajaRecinto& Caja)
    {
        EXPECT_EQ(Caja.MedioAncho, 1500.0);
        EXPECT_EQ(Caja.MedioLargo, 1000.0);
        EXPECT_EQ(Caja.Alto, 600.0);
        EXPECT_EQ(Caja.CentroPantallas, FVector(0.0, 800.0, 240.0));
        EXPECT_EQ(Caja.Fondo, 900.0);
        EXPECT_EQ(Caja.CentroFrente, FVector(0.0, 900.0, 270.0));
    }
}

TEST_F(StravikCajaRecinto, WithoutScreensOrDataManagerTheDefaultsHold)
{
    const FSTRVCajaRecinto DelContenido = Caja();
    EsperarPorDefecto(DelContenido);
    EXPECT_TRUE(DelContenido.Transform.Equals(FTransform::Identity));

    // The transform follows the data manager even while the sizes stay at their defaults; once the
    // actor is destroyed it falls back to identity.
    GetDataManager()->SetActorLocation(FVector(500.0, 0.0, 0.0));
    EXPECT_EQ(Caja().Transform.GetLocation(), FVector(500.0, 0.0, 0.0));
    GetDataManager()->Destroy();
    const FSTRVCajaRecinto SinDataManager = Caja();
    EsperarPorDefecto(SinDataManager);
    EXPECT_TRUE(SinDataManager.Transform.Equals(FTransform::Identity));
}

TEST_F(StravikCajaRecinto, RoomSizesAreDoubleOrFloatPropertiesAboveHalfAMetre)
{
    struct FCaso
    {
        double Ancho, Largo, Alto;
        double MedioAncho, MedioLargo, AltoCm;
    };
    // Metres in, centimetres out: 12 m of width gives a half width of 600. Exactly 0.5 is refused
    // and falls back to 1500, while 0.51 is taken and gives 25.5. NaN and infinity also fall back,
    // but a finite 1e300 passes, so there is no upper limit.
    const FCaso Casos[] = {
        {12.0, 8.0, 4.0, 600.0, 400.0, 400.0},
        {0.5, 0.51, -3.0, 1500.0, 25.5, 600.0},
        {NAN, INFINITY, 1e300, 1500.0, 1000.0, 1e302},
    };
    for (const FCaso& C : Casos)
    {
        FijarRecinto(GetDataManager(), C.Ancho, C.Largo, C.Alto);
        const FSTRVCajaRecinto R = Caja();
        EXPECT_EQ(R.MedioAncho, C.MedioAncho) << C.Ancho;
        EXPECT_EQ(R.MedioLargo, C.MedioLargo) << C.Largo;
        EXPECT_EQ(R.Alto, C.AltoCm) << C.Alto;
    }

    // An integer room length is not a size: its default holds; a float one is taken.
    GetDataManager()->Destroy();
    // The first data manager is destroyed beforehand, so that the measured one can only be this
    // actor.
    AActor* Otro = GetWorld()->SpawnActor(DataManagerConLargoEntero(), &FTransform::Identity);
    ASSERT_NE(Otro, nullptr);
    SetPropertyByName(Otro, "Recinto_Ancho", 10.0f);
    // Were the integer read, the half length would be 2000; it stays at 1000. This class has no
    // height property either, so the height is the default 600.
    SetPropertyByName(Otro, "Recinto_Largo", 40);
    EXPECT_EQ(Caja().MedioAncho, 500.0);
    EXPECT_EQ(Caja().MedioLargo, 1000.0);
    EXPECT_EQ(Caja().Alto, 600.0);
}

TEST_F(StravikCajaRecinto, ScreensGiveTheirCentreAndTheFrontRow)
{
    AActor* DataManager = GetDataManager();
    const std::vector<AActor*> Pantallas = ColocarPantallas(GetWorld(), {{FVector(-600, 900, 300)}, {FVector(600, 900, 300)}, {FVector(0, 200, 100)},
                                                                        {FVector(0, 950, 590)}, {FVector(1400, 990, 50)}});
    // Stops the test here on a short list, because the lines below index up to 4.
    ASSERT_EQ(Pantallas.size(), 5u);
    // Left out: a hidden screen, one being destroyed, an object that is no actor, an empty entry.
    Pantallas[3]->SetActorHiddenInGame(true);
    Pantallas[4]->Destroy();
    AgregarAPantallas(DataManager, NewObject<UObject>());
    AgregarAPantallas(DataManager, nullptr);

    std::vector<AActor*> Visibles;
    PantallasVisibles(DataManager, Visibles);
    // The comparison is of whole vectors, so the order of the list counts as well as its members.
    EXPECT_EQ(Visibles, (std::vector<AActor*>{Pantallas[0], Pantallas[1], Pantallas[2]}));

    const FSTRVCajaRecinto R = Caja();
    // The centre is the middle of the extents, not the mean of the screens: Y runs from 200 to 900
    // and gives 550, where the mean would be about 667. Z runs from 100 to 300 and gives 200.
    EXPECT_EQ(R.CentroPantallas, FVector(0.0, 550.0, 200.0));
    // The deepest visible screen sets this; counting the hidden one would give 950 and the
    // destroyed one 990. The front centre then averages the pair at depth 900 and leaves out the
    // screen at 200.
    EXPECT_EQ(R.Fondo, 900.0);
    EXPECT_EQ(R.CentroFrente, FVector(0.0, 900.0, 300.0));
}

TEST_F(StravikCajaRecinto, ScreensAreReadInTheRoomsFrameAndClamped)
{
    AActor* DataManager = GetDataManager();
    AActor* Pantalla = ColocarPantallas(GetWorld(), {{FVector(5000, 3000, 1000)}}).at(0);
    FSTRVCajaRecinto Lejos = Caja();
    // The screen lies outside the default room on all three axes, so each coordinate stops at its
    // limit: half width 1500, half length 1000, height 600.
    EXPECT_EQ(Lejos.CentroPantallas, FVector(1500.0, 1000.0, 600.0));
    EXPECT_EQ(Lejos.Fondo, 1000.0);
    EXPECT_EQ(Lejos.CentroFrente, FVector(1500.0, 3000.0, 600.0)) << "the front centre's depth is not clamped";

    // Turned a quarter to the left and moved: a screen 900 cm ahead of the room's centre.
    DataManager->SetActorLocationAndRotation(FVector(100.0, 100.0, 0.0), FRotator(0.0, 90.0, 0.0));
    // A yaw of 90 degrees turns the room's +Y towards the world's -X, hence the subtraction on X.
    // The check below has a tolerance because the way back goes through rotation arithmetic.
    Pantalla->SetActorLocation(FVector(100.0 - 900.0, 100.0, 300.0));
    const FSTRVCajaRecinto Girada = Caja();
    EXPECT_TRUE(Girada.CentroPantallas.Equals(FVector(0.0, 900.0, 300.0), 1e-9)) << Girada.CentroPantallas.ToString();

    // A room scaled to nothing reads every screen at its centre, never as infinity.
    DataManager->SetActorScale3D(FVector::ZeroVector);
    const FSTRVCajaRecinto Nula = Caja();
    // The height reads 50 and not 0: the screen centre has a lower limit above the floor.
    EXPECT_EQ(Nula.CentroPantallas, FVector(0.0, 0.0, 50.0));
    EXPECT_EQ(Nula.Fondo, 0.0);
}

TEST(StravikAlturaDeVariante, HeightsOfTheFourViews)
{
    FSTRVCajaRecinto Caja;
    Caja.Alto = 800.0;
    // For a room 800 high, view 2 is half the height and view 3 is 60 below the ceiling. Views
    // outside 0..3 get the same 400 as view 2.
    const std::pair<int32_t, double> Casos[] = {{0, 30.0}, {1, 165.0}, {2, 400.0}, {3, 740.0}, {4, 400.0}, {-1, 400.0}};
    for (const auto& [Variante, Altura] : Casos) EXPECT_EQ(AlturaDeVariante(Caja, Variante), Altura) << Variante;
}
