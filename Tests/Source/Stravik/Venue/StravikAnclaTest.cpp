// Measuring anchors of screen actors in a running world with the content's
// data manager.

#include "Venue/AnclasSlices.h"
#include "Venue/StravikAncla.h"
#include "Shapes/StravikPantallas.h"

#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyValue.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{
    class StravikAncla : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            BorrarAnclas();
        }

        // A screen as the content builds it: a root and the mesh "StaticMesh"
        // of the given width and height in its X-Z plane, thin along Y.
        AActor* Pantalla(const FVector& Ubicacion, double Ancho = 400.0, double Alto = 200.0, const FRotator& Rotacion = FRotator::ZeroRotator)
        {
            AActor* Actor = GetWorld()->SpawnActor<AActor>();
            auto* Raiz = NewObject<USceneComponent>(Actor, USceneComponent::StaticClass(), "Raiz");
            Actor->SetRootComponent(Raiz);
            Raiz->RegisterComponent();
            auto* Mesh = NewObject<UStaticMesh>();
            FStaticMeshRawData Raw;
            const float X = static_cast<float>(Ancho / 2.0), Z = static_cast<float>(Alto / 2.0);
            Raw.Positions = {FVector3f(-X, -1.0f, -Z), FVector3f(X, -1.0f, -Z), FVector3f(X, 1.0f, Z), FVector3f(-X, 1.0f, Z)};
            Raw.Indices = {0, 1, 2, 0, 2, 3};
            std::string Error;
            EXPECT_TRUE(Mesh->BuildFromRawData(Raw, Error)) << Error;
            auto* Malla = NewObject<UStaticMeshComponent>(Actor, UStaticMeshComponent::StaticClass(), "StaticMesh");
            Malla->SetupAttachment(Raiz);
            Malla->SetStaticMesh(Mesh);
            Malla->RegisterComponent();
            Actor->SetActorLocationAndRotation(Ubicacion, Rotacion);
            return Actor;
        }

        // An actor with a root and static mesh components in this order, each
        // named, with a box mesh of those half extents (none for a zero vector).
        AActor* ConMallas(std::initializer_list<std::pair<const char*, FVector>> Mallas)
        {
            AActor* Actor = GetWorld()->SpawnActor<AActor>();
            auto* Raiz = NewObject<USceneComponent>(Actor, USceneComponent::StaticClass(), "Raiz");
            Actor->SetRootComponent(Raiz);
            Raiz->RegisterComponent();
            for (const auto& [Nombre, Mitad] : Mallas)
            {
                auto* Componente = NewObject<UStaticMeshComponent>(Actor, UStaticMeshComponent::StaticClass(), Nombre);
                Componente->SetupAttachment(Raiz);
                if (!Mitad.IsZero())
                {
                    auto* Mesh = NewObject<UStaticMesh>();
                    FStaticMeshRawData Raw;
                    Raw.Positions = {FVector3f(-Mitad), FVector3f(Mitad), FVector3f(FVector(Mitad.X, -Mitad.Y, -Mitad.Z))};
                    Raw.Indices = {0, 1, 2};
                    std::string Error;
                    EXPECT_TRUE(Mesh->BuildFromRawData(Raw, Error)) << Error;
                    Componente->SetStaticMesh(Mesh);
                }
                Componente->RegisterComponent();
            }
            return Actor;
        }

        // Fills the data manager as the content does when a venue opens.
        void AbrirVenue(const std::vector<std::pair<AActor*, std::string>>& Pantallas)
        {
            AActor* DataManager = GetDataManager();
            ASSERT_NE(DataManager, nullptr);
            auto* ListaPantallas = CastField<FArrayProperty>(DataManager->GetClass()->FindPropertyByName("Pantallas_Activas"));
            auto* ListaSlices = CastField<FArrayProperty>(DataManager->GetClass()->FindPropertyByName("Slices_Runtime"));
            ASSERT_TRUE(ListaPantallas && ListaSlices);
            FScriptArrayHelper Actores(ListaPantallas, ListaPantallas->ContainerPtrToValuePtr<void>(DataManager));
            FScriptArrayHelper Registros(ListaSlices, ListaSlices->ContainerPtrToValuePtr<void>(DataManager));
            const UScriptStruct* Registro = CastField<FStructProperty>(ListaSlices->GetInner())->GetStruct();
            for (const auto& [Actor, Nombre] : Pantallas)
            {
                *reinterpret_cast<AActor**>(Actores.GetRawPtr(Actores.AddValue())) = Actor;
                *FindPropertyByPrefix(Registro, "Nombre_Slice")->ContainerPtrToValuePtr<std::string>(Registros.GetRawPtr(Registros.AddValue())) = Nombre;
            }
        }
    };

    bool Cerca(const FVector& A, const FVector& B) { return A.Equals(B, 1e-6); }
}

TEST_F(StravikAncla, SliceNamesComeFromTheDataManager)
{
    AActor* A = Pantalla(FVector(0, 0, 0));
    AActor* B = Pantalla(FVector(0, 0, 0));
    AActor* Fuera = Pantalla(FVector(0, 0, 0));
    AbrirVenue({{A, "Izquierda"}, {B, "Derecha"}});
    EXPECT_EQ(DatosSliceDePantalla(A), "Izquierda");
    EXPECT_EQ(DatosSliceDePantalla(B), "Derecha");
    EXPECT_EQ(DatosSliceDePantalla(Fuera), "");
    EXPECT_EQ(DatosSliceDePantalla(nullptr), "");

    // A screen without a slice name keeps centre/centre and cannot be given another.
    UStravikAncla::FijarAncla({Fuera}, 0, 0);
    EXPECT_TRUE(AnclasPorSlice().empty());
    B->Destroy();
    EXPECT_EQ(DatosSliceDePantalla(B), "");
}

TEST_F(StravikAncla, SettingAndReadingTheAnchorsOfASelection)
{
    AActor* A = Pantalla(FVector(0, 0, 0));
    AActor* B = Pantalla(FVector(0, 0, 0));
    AbrirVenue({{A, "A"}, {B, "B"}});
    int32_t H = 0, V = 0;
    UStravikAncla::AnclaDeSeleccion({}, H, V);
    EXPECT_EQ(H * 10 + V, -11);

    UStravikAncla::FijarAncla({A}, 0, 0);
    UStravikAncla::FijarAncla({A}, -1, 2);
    EXPECT_EQ(AnclasPorSlice().at("A"), 2);
    UStravikAncla::FijarAncla({A, B, nullptr}, 7, -1);
    UStravikAncla::AnclaDeSeleccion({A}, H, V);
    EXPECT_EQ(H * 10 + V, 22);
    UStravikAncla::AnclaDeSeleccion({B}, H, V);
    EXPECT_EQ(H * 10 + V, 21);
    // Left/bottom and left/top: H agrees, V is mixed.
    UStravikAncla::FijarAncla({A}, 0, 0);
    UStravikAncla::FijarAncla({B}, 0, 2);
    UStravikAncla::AnclaDeSeleccion({A, B}, H, V);
    EXPECT_EQ(H, 0);
    EXPECT_EQ(V, -1);
    // Centre/centre removes the entry.
    UStravikAncla::FijarAncla({A, B}, 1, 1);
    EXPECT_TRUE(AnclasPorSlice().empty());
}

TEST_F(StravikAncla, AnchorPointsOfOneAndSeveralScreens)
{
    AActor* A = Pantalla(FVector(1000, 0, 300));
    AActor* B = Pantalla(FVector(0, 0, 300));
    AActor* C = Pantalla(FVector(1000, 0, 500));
    AbrirVenue({{A, "A"}, {B, "B"}, {C, "C"}});
    EXPECT_TRUE(Cerca(UStravikAncla::PuntoAncla({A}), FVector(1000, 0, 300)));
    EXPECT_TRUE(Cerca(UStravikAncla::PuntoAncla({}), FVector::ZeroVector));

    // Right/top of a screen 400 wide and 200 high; left is its local +X side.
    UStravikAncla::FijarAncla({A}, 2, 2);
    EXPECT_TRUE(Cerca(UStravikAncla::PuntoAncla({A}), FVector(800, 0, 400)));
    const EjesPantalla Ejes = EjesDePantalla(A);
    EXPECT_TRUE(Cerca(Ejes.EjeH, FVector(200, 0, 0)));
    EXPECT_TRUE(Cerca(Ejes.EjeV, FVector(0, 0, 100)));

    // Two screens, common anchor left/centre: the largest corner X, the mean Y and Z.
    UStravikAncla::FijarAncla({A, B}, 0, 1);
    EXPECT_TRUE(Cerca(UStravikAncla::PuntoAncla({A, B}), FVector(1200, 0, 300)));
    // Mixed on both axes: the mean of the locations.
    UStravikAncla::FijarAncla({C}, 2, 0);
    EXPECT_TRUE(Cerca(UStravikAncla::PuntoAncla({B, C}), FVector(500, 0, 400)));
    // Bottom on both: the lowest corner.
    UStravikAncla::FijarAncla({B}, 2, 0);
    EXPECT_TRUE(Cerca(UStravikAncla::PuntoAncla({B, C}), FVector(-200, 0, 200)));
}

TEST_F(StravikAncla, CentreFromAnchorAndTheDisplacementOfAResize)
{
    AActor* A = Pantalla(FVector(1000, 0, 300));
    AActor* Girada = Pantalla(FVector(0, 0, 0), 400, 200, FRotator(0, 90, 0));
    AbrirVenue({{A, "A"}, {Girada, "G"}});
    EXPECT_TRUE(Cerca(UStravikAncla::CentroDesdeAncla(A, FVector(800, 0, 400), FRotator::ZeroRotator), FVector(800, 0, 400)));
    UStravikAncla::FijarAncla({A}, 2, 2);
    EXPECT_TRUE(Cerca(UStravikAncla::CentroDesdeAncla(A, FVector(800, 0, 400), A->GetActorRotation()), FVector(1000, 0, 300)));
    // Under a new rotation the anchor's offset turns with the screen: a quarter
    // about Z takes the right edge (-X) to -Y, so the centre lies toward +Y.
    EXPECT_TRUE(Cerca(UStravikAncla::CentroDesdeAncla(A, FVector(0, 0, 0), FRotator(0, 90, 0)), FVector(0, 200, -100)));
    EXPECT_TRUE(Cerca(UStravikAncla::CentroDesdeAncla(nullptr, FVector(1, 2, 3), FRotator::ZeroRotator), FVector(1, 2, 3)));

    // A screen turned with its actor keeps its axes in its own frame.
    const EjesPantalla Ejes = EjesDePantalla(Girada);
    EXPECT_TRUE(Cerca(Ejes.EjeH, FVector(0, 200, 0)));
    EXPECT_TRUE(Cerca(Ejes.EjeV, FVector(0, 0, 100)));

    // Left anchored, width doubled: the centre moves by half the old width toward -X.
    UStravikAncla::FijarAncla({A}, 0, 1);
    EXPECT_TRUE(Cerca(DesplazamientoAncla(A, 2.0, 1.0), FVector(-200, 0, 0)));
    UStravikAncla::FijarAncla({A}, 1, 1);
    EXPECT_TRUE(Cerca(DesplazamientoAncla(A, 2.0, 3.0), FVector::ZeroVector));
    EXPECT_TRUE(Cerca(DesplazamientoAncla(nullptr, 2.0, 3.0), FVector::ZeroVector));
}

TEST_F(StravikAncla, ScreenAxesComeFromTheChosenMeshAndItsTieRules)
{
    const FVector Pantalla(200, 1, 100);
    const FVector Cubo(50, 50, 50);
    const struct
    {
        const char* Caso;
        AActor* Actor;
        FVector EjeH;
        FVector EjeV;
    } Casos[] = {
        {"the one named StaticMesh, in any case", ConMallas({{"Marco", Cubo}, {"staticmesh", Pantalla}}), {200, 0, 0}, {0, 0, 100}},
        {"else the first that has a mesh", ConMallas({{"StaticMesh", FVector::ZeroVector}, {"A", Pantalla}, {"B", Cubo}}), {200, 0, 0}, {0, 0, 100}},
        {"no mesh at all", ConMallas({{"StaticMesh", FVector::ZeroVector}}), FVector::ZeroVector, FVector::ZeroVector},
        // Equal lengths: X stays the depth, so Y and Z remain, and Z is upright.
        {"a cube", ConMallas({{"StaticMesh", Cubo}}), {0, 50, 0}, {0, 0, 50}},
        // Lying flat neither axis rises: the first after the depth (X) is vertical.
        {"lying flat", ConMallas({{"StaticMesh", FVector(200, 100, 1)}}), {0, 100, 0}, {200, 0, 0}},
    };
    for (const auto& Caso : Casos)
    {
        const EjesPantalla Ejes = EjesDePantalla(Caso.Actor);
        EXPECT_TRUE(Cerca(Ejes.EjeH, Caso.EjeH)) << Caso.Caso << ": " << Ejes.EjeH.ToString();
        EXPECT_TRUE(Cerca(Ejes.EjeV, Caso.EjeV)) << Caso.Caso << ": " << Ejes.EjeV.ToString();
    }
}

TEST_F(StravikAncla, TheContentCallsTheFunctionsByName)
{
    AActor* A = Pantalla(FVector(1000, 0, 300));
    AbrirVenue({{A, "A"}});
    UClass* Clase = FindObject<UClass>(nullptr, "/Script/Stravik.StravikAncla");
    ASSERT_NE(Clase, nullptr);
    {
        FFunctionCall Call(nullptr, Clase->FindFunctionByName("FijarAncla"));
        ASSERT_TRUE(Call.IsValid());
        EXPECT_FALSE(Call.GetFunction()->HasAnyFunctionFlags(FUNC_BlueprintPure));
        ASSERT_TRUE(Call.Parms().Set("Seleccion", std::vector<AActor*>{A}));
        ASSERT_TRUE(Call.Parms().Set("H", 2) && Call.Parms().Set("V", 2));
        ASSERT_TRUE(Call.Invoke());
    }
    FFunctionCall Punto(nullptr, Clase->FindFunctionByName("PuntoAncla"));
    ASSERT_TRUE(Punto.IsValid());
    EXPECT_TRUE(Punto.GetFunction()->HasAnyFunctionFlags(FUNC_BlueprintPure));
    ASSERT_TRUE(Punto.Parms().Set("Seleccion", std::vector<AActor*>{A}));
    ASSERT_TRUE(Punto.Invoke());
    EXPECT_TRUE(Cerca(Punto.Parms().GetReturn<FVector>().value_or(FVector::ZeroVector), FVector(800, 0, 400)));
    for (const char* Pura : {"AnclaDeSeleccion", "CentroDesdeAncla"})
    {
        UFunction* Funcion = Clase->FindFunctionByName(Pura);
        ASSERT_NE(Funcion, nullptr) << Pura;
        EXPECT_TRUE(Funcion->HasAnyFunctionFlags(FUNC_BlueprintPure)) << Pura;
        EXPECT_TRUE(Funcion->HasAnyFunctionFlags(FUNC_Static)) << Pura;
    }
}
