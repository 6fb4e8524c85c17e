// The screens of the open venue: the data manager, its screens, a screen's
// mesh component and slice record, read by name; and the content's
// ConstruirPantallas, which builds them from a venue text.

#include "Shapes/StravikPantallas.h"

#include "Content/ContentNames.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyKinds.h"
#include "Object/RuntimeTypes.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"
#include "ScreenTesting/ScreenTesting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    // Otro is a second world beside the harness's own. Tests that need a hand-made data manager,
    // or actors away from the real one, put them there.
    class StravikPantallas : public FEngineTest
    {
    protected:
        void TearDown() override
        {
            // Goes before the base's TearDown, while the harness is still up. Otro stays null in
            // tests that use only the harness's world.
            if (Otro) Otro->DestroyWorld(false);
            FEngineTest::TearDown();
        }

        // A world of its own with a data manager of a class made for the test,
        // whose record has these members after "Nombre_Slice" (a string).
        AActor* DataManagerDePrueba(std::vector<FRuntimeMember> Registro, std::unique_ptr<FProperty> Pantallas = nullptr)
        {
            // The counter outlives a single test, so the struct, class and world names made here
            // (Prueba0, Prueba1, ...) don't repeat within the process.
            static int32_t Clases = 0;
            const std::string Nombre = "Prueba" + std::to_string(Clases++);
            // Put in front, so the name is member 0 and the first value given to Listar is the
            // slice's name. The suffix after "Nombre_Slice" means that a reader looking for the
            // bare name exactly would miss it.
            Registro.insert(Registro.begin(), FRuntimeMember{"Nombre_Slice_1_AB", MakePropertyFor<std::string>()});
            UScriptStruct* Estructura = DefineRuntimeStruct("/Game/Pruebas/" + Nombre, FName("S_" + Nombre), std::move(Registro));
            std::vector<FRuntimeMember> Miembros;
            // A test can pass a property of another type here to get a manager whose screen list
            // can't be read as actors.
            Miembros.push_back({"Pantallas_Activas", Pantallas ? std::move(Pantallas) : RuntimeArrayType(RuntimeObjectType(AActor::StaticClass()))});
            Miembros.push_back({"Slices_Runtime", RuntimeArrayType(RuntimeStructType(Estructura))});
            // The class adds nothing to a plain actor but its name and these two arrays, found by
            // name through reflection.
            UClass* Clase = DefineRuntimeClass("/Game/Pruebas/" + Nombre, FName("bp_datamanager" + Nombre + "_C"), AActor::StaticClass(), std::move(Miembros));
            // From here on Pantalla spawns into this new world, so screens must be made after the
            // manager they belong to.
            Otro = UWorld::CreateWorld(EWorldType::Game, false, FName("Mundo" + Nombre));
            return Otro->SpawnActor(Clase);
        }

        // Needs Otro to be set already, by DataManagerDePrueba or by the test itself.
        AActor* Pantalla() { return Otro->SpawnActor<AActor>(); }

        // Lists the screens and appends one record per entry: the values of its first members.
        static void Listar(AActor* DataManager, const std::vector<AActor*>& Pantallas, const std::vector<std::vector<FPropertyValue>>& Registros)
        {
            auto* ListaPantallas = CastField<FArrayProperty>(DataManager->GetClass()->FindPropertyByName("Pantallas_Activas"));
            // With an array of another type, such as int32, writing actor pointers into its
            // elements would overrun them. The screens are then left out and only the records are
            // added.
            if (ListaPantallas && ListaPantallas->GetInner()->GetKind() == EPropertyKind::Object)
            {
                FScriptArrayHelper Actores(ListaPantallas, ListaPantallas->ContainerPtrToValuePtr<void>(DataManager));
                // Null actors are stored as well, so the tests can leave gaps in the list.
                for (AActor* Actor : Pantallas) *reinterpret_cast<AActor**>(Actores.GetRawPtr(Actores.AddValue())) = Actor;
            }
            auto* ListaSlices = CastField<FArrayProperty>(DataManager->GetClass()->FindPropertyByName("Slices_Runtime"));
            FScriptArrayHelper Lista(ListaSlices, ListaSlices->ContainerPtrToValuePtr<void>(DataManager));
            const UScriptStruct* Estructura = CastField<FStructProperty>(ListaSlices->GetInner())->GetStruct();
            for (const std::vector<FPropertyValue>& Valores : Registros)
            {
                // The address is taken after the element has been added, because growing the array
                // may move its storage.
                std::byte* Registro = Lista.GetRawPtr(Lista.AddValue());
                const std::vector<FProperty*> Miembros = Estructura->GetProperties();
                // Values go to the members by position and stop at the shorter of the two lists. A
                // record given three values for four members keeps the default in the fourth, here
                // an empty string.
                for (size_t K = 0; K < Valores.size() && K < Miembros.size(); ++K) Valores[K].CopyTo(*Miembros[K], Miembros[K]->ContainerPtrToValuePtr<void>(Registro));
            }
        }

        UWorld* Otro = nullptr;
    };
}

TEST_F(StravikPantallas, TheDataManagerIsLookedForAgainInAnotherWorldOrOnceItIsGone)
{
    // One cache goes through the calls below, so each starts from what the last one left. The
    // order of the calls is part of the test.
    TWeakObjectPtr<AActor> Cache;
    AActor* Propio = GetDataManager();
    ASSERT_NE(Propio, nullptr);
    EXPECT_EQ(DataManagerDelMundo(GetWorld(), Cache), Propio);
    EXPECT_EQ(Cache.Get(), Propio);
    Otro = UWorld::CreateWorld(EWorldType::Game, false, "Otro");
    // The cached manager is alive but belongs to another world, so it must not be returned. The
    // cache must be emptied too, and not left pointing to it.
    EXPECT_EQ(DataManagerDelMundo(Otro, Cache), nullptr);
    EXPECT_EQ(Cache.Get(), nullptr);
    AActor* DelOtro = Otro->SpawnActor(Propio->GetClass());
    ASSERT_NE(DelOtro, nullptr);
    EXPECT_EQ(DataManagerDelMundo(Otro, Cache), DelOtro);
    // The way back: the cache now holds the other world's manager, and the first one has to be
    // found again.
    EXPECT_EQ(DataManagerDelMundo(GetWorld(), Cache), Propio);
    EXPECT_EQ(DataManagerDelMundo(nullptr, Cache), nullptr);

    Propio->Destroy();
    EXPECT_EQ(DataManagerDelMundo(GetWorld(), Cache), nullptr);
    // The class is still read through the destroyed actor, which works because no garbage
    // collection runs in between.
    AActor* Nuevo = GetWorld()->SpawnActor(Propio->GetClass());
    ASSERT_NE(Nuevo, nullptr);
    EXPECT_EQ(DataManagerDelMundo(GetWorld(), Cache), Nuevo);
}

TEST_F(StravikPantallas, TheScreensAreTheLiveActorsListedInOrder)
{
    AActor* DataManager = DataManagerDePrueba({});
    AActor* A = Pantalla();
    AActor* B = Pantalla();
    AActor* Ida = Pantalla();
    // A list with a gap, an actor about to be destroyed and a screen listed twice.
    Listar(DataManager, {B, nullptr, A, Ida, B}, {});
    Ida->Destroy();
    // The null and the destroyed actor are dropped; the order and the repeated B stay.
    EXPECT_EQ(PantallasActivas(DataManager), (std::vector<AActor*>{B, A, B}));
    // The raw list keeps its gaps, so an index in it still matches the index in the list of slice
    // records. The filtered list above has lost that match: A is at 2 here and at 1 there.
    const std::optional<std::vector<UObject*>> Elementos = ElementosPantallasActivas(DataManager);
    ASSERT_TRUE(Elementos.has_value());
    EXPECT_EQ(Elementos->size(), 5u) << "every element as it is";
    EXPECT_EQ((*Elementos)[1], nullptr);
    EXPECT_TRUE(PantallasActivas(nullptr).empty());

    // An array of another type, or no array: nothing.
    AActor* Roto = DataManagerDePrueba({}, MakePropertyFor<std::vector<int32_t>>());
    // No value means that the array can't be read, which differs from an array that is empty.
    // PantallasActivas turns both into an empty list.
    EXPECT_FALSE(ElementosPantallasActivas(Roto).has_value());
    EXPECT_TRUE(PantallasActivas(Roto).empty());
    // A plain actor has no such property at all.
    EXPECT_FALSE(ElementosPantallasActivas(Pantalla()).has_value());
}

TEST_F(StravikPantallas, TheMeshComponentIsTheOneNamedStaticMeshElseTheFirst)
{
    Otro = UWorld::CreateWorld(EWorldType::Game, false, "Componentes");
    // Creates the components in the order given, which is the order that "the first" refers to
    // below.
    const auto Con = [this](std::initializer_list<const char*> Nombres) {
        AActor* Actor = Otro->SpawnActor<AActor>();
        for (const char* Nombre : Nombres) NewObject<UStaticMeshComponent>(Actor, UStaticMeshComponent::StaticClass(), Nombre)->RegisterComponent();
        return Actor;
    };
    // The named component comes second and in lower case, so it must win over the first one, and
    // the comparison must ignore case.
    AActor* Nombrada = Con({"Otra", "staticmesh"});
    EXPECT_EQ(ComponenteMallaPantalla(Nombrada)->GetName(), "staticmesh");
    EXPECT_EQ(ComponenteMallaPantalla(Con({"Primera", "Segunda"}))->GetName(), "Primera");
    EXPECT_EQ(ComponenteMallaPantalla(Con({})), nullptr);
    EXPECT_EQ(ComponenteMallaPantalla(nullptr), nullptr);
    // The component was found on this same actor above; once the actor is destroyed it must no
    // longer be returned.
    Nombrada->Destroy();
    EXPECT_EQ(ComponenteMallaPantalla(Nombrada), nullptr);
}

TEST_F(StravikPantallas, TheSliceRecordAtTheScreensFirstIndex)
{
    std::vector<FRuntimeMember> Miembros;
    // The width is a double and the height a float, so both kinds must be read. The members carry
    // suffixes, and a second member also begins with the slice's name in lower case, to settle
    // which one counts.
    Miembros.push_back({"Out_Width_2_CD", MakePropertyFor<double>()});
    Miembros.push_back({"Out_H_3_EF", MakePropertyFor<float>()});
    Miembros.push_back({"nombre_slice_copia", MakePropertyFor<std::string>()});
    AActor* DataManager = DataManagerDePrueba(std::move(Miembros));
    AActor* A = Pantalla();
    AActor* B = Pantalla();
    AActor* C = Pantalla();
    AActor* Fuera = Pantalla();
    AActor* SinRegistro = Pantalla();
    // The values are wrapped in the exact type of the member they go to: string, double or float.
    const auto T = [](const char* Texto) { return FPropertyValue::From(std::string(Texto)); };
    const auto D = [](double Valor) { return FPropertyValue::From(Valor); };
    const auto F = [](float Valor) { return FPropertyValue::From(Valor); };
    // Screens and records pair up by index. A is at 0 and 2, and the record at 0 counts, so "otra
    // a" is never returned. C at 3 takes the last record; SinRegistro at 4 has none. C's record
    // leaves out its fourth value, so that name is empty.
    Listar(DataManager, {A, B, A, C, SinRegistro},
           {{T("a"), D(1919.5), F(1080.49f), T("A")}, {T("b"), D(NAN), F(-3e12f), T("B")}, {T("otra a"), D(1), F(1), T("X")}, {T("c"), D(INFINITY), F(2.5f)}});
    struct FCaso
    {
        const char* Caso;
        AActor* Pantalla;
        std::string Nombre;
        int32_t W, H;
    };
    // Traced by value: 1919.5 rounds to 1920, 1080.49 to 1080 and 2.5 to 3. The height -3e12 lies
    // below the 32-bit range and stops at INT32_MIN, as infinity stops at INT32_MAX.
    const FCaso Casos[] = {
        {"halves round up; a later name wins", A, "A", 1920, 1080},
        {"NaN is 0, sizes saturate", B, "B", 0, INT32_MIN},
        {"infinity saturates; an empty later name wins", C, "", INT32_MAX, 3},
        {"not listed", Fuera, "", 0, 0},
        {"listed past the records", SinRegistro, "", 0, 0},
        {"no screen", nullptr, "", 0, 0},
    };
    for (const FCaso& Caso : Casos)
    {
        // Starting at -1 shows that the sizes are written as 0 even when there is no record, and
        // not just left alone.
        int32_t W = -1, H = -1;
        EXPECT_EQ(DatosSliceDePantalla(Caso.Pantalla, &W, &H), Caso.Nombre) << Caso.Caso;
        EXPECT_EQ(W, Caso.W) << Caso.Caso;
        EXPECT_EQ(H, Caso.H) << Caso.Caso;
    }
    EXPECT_EQ(DatosSliceDePantalla(A), "A") << "without the sizes";

    // A data manager whose screens are not an array of actors has no records.
    AActor* Roto = DataManagerDePrueba({}, MakePropertyFor<std::vector<int32_t>>());
    AActor* Sola = Pantalla();
    // Listar adds the record but can't list the screen, so a record exists at index 0 with no
    // screen to lead to it.
    Listar(Roto, {Sola}, {{T("d")}});
    EXPECT_EQ(DatosSliceDePantalla(Sola), "");
    // A is still in its manager's array; being destroyed is enough to lose its record.
    A->Destroy();
    EXPECT_EQ(DatosSliceDePantalla(A), "");
}

TEST_F(StravikPantallas, ConstruirPantallasBuildsOneScreenPerSliceRecord)
{
    // A first venue, there only to be replaced by the next one.
    const std::vector<AActor*> Viejas = SpawnScreens(GetWorld(), {{.Name = "vieja"}});
    ASSERT_EQ(Viejas.size(), 1u);
    // The last argument gives 5 mm per pixel for "LED". C asks for "led" and comes out at the same
    // pitch, so the lookup ignores case; B names no screen and gets 3.9 mm. C also has a location
    // and a rotation of its own, which take it out of the wall layout.
    const std::vector<AActor*> Pantallas = SpawnScreens(GetWorld(),
                                                        {{.Name = "A", .Width = 1920, .Height = 1080, .Screen = "LED"},
                                                         {.Name = "B", .Width = 959.5, .Height = 540, .X = 1920, .Y = 540},
                                                         {.Name = "C", .Width = 1000.4, .Height = 0.2, .Screen = "led", .Location = FVector(100, 200, 300),
                                                          .Rotation = FRotator(10, 20, 30)}},
                                                        R"({"LED": 5})");
    ASSERT_EQ(Pantallas.size(), 3u);
    EXPECT_FALSE(IsValid(Viejas[0])) << "the screens are replaced";
    EXPECT_EQ(PantallasActivas(GetDataManager()), Pantallas);

    struct FEsperada
    {
        std::string Nombre;
        int32_t W, H;
        std::string Screen;
        FVector Ubicacion;
        FVector Tamano;
    };
    // A: 5 mm, 960 x 540 cm; B: 3.9 mm, 960 x 540 px from (1920, 540) px of its own screen,
    // whose block stands a metre right of A's. Across the wall they span 0 .. 1434.4 cm,
    // centred at 717.2; the lowest edge (A's, 540 cm) on the floor.
    const FEsperada Esperadas[] = {
        {"A", 1920, 1080, "LED", {717.2 - 480.0, 998.0, 540.0 - 270.0}, {960.0, 540.0, 0.0}},
        {"B", 960, 540, "", {717.2 - (1060.0 + 187.2), 998.0, 540.0 - (210.6 + 105.3)}, {374.4, 210.6, 0.0}},
        {"C", 1000, 1, "led", {100.0, 200.0, 300.0}, {500.0, 0.5, 0.0}},
    };
    for (size_t K = 0; K < 3; ++K)
    {
        const FEsperada& E = Esperadas[K];
        AActor* P = Pantallas[K];
        int32_t W = 0, H = 0;
        // Reads the records through the same lookup as the test above, so a screen listed out of
        // step with its record would show up as a wrong name.
        EXPECT_EQ(DatosSliceDePantalla(P, &W, &H), E.Nombre);
        EXPECT_EQ(W, E.W) << E.Nombre;
        EXPECT_EQ(H, E.H) << E.Nombre;
        EXPECT_EQ(GetPropertyByName<std::string>(P, "Screen_Padre"), E.Screen) << E.Nombre;
        EXPECT_TRUE(P->GetActorLocation().Equals(E.Ubicacion, 1e-3)) << E.Nombre << ": " << P->GetActorLocation().ToString();
        const UStaticMeshComponent* Malla = ComponenteMallaPantalla(P);
        ASSERT_NE(Malla, nullptr);
        EXPECT_EQ(Malla->GetName(), "StaticMesh");
        const FBox Caja = Malla->GetStaticMesh()->GetBoundingBox();
        // Measured along the mesh's own axes, before any rotation, so C's turned screen can be
        // compared in the same way. The plane is flat, hence the 0 in Z.
        const FVector Tamano = (Caja.Max - Caja.Min) * Malla->GetRelativeScale3D();
        EXPECT_TRUE(Tamano.Equals(E.Tamano, 1e-3)) << E.Nombre << ": " << Tamano.ToString();
    }
    EXPECT_TRUE(Pantallas[2]->GetActorRotation().Equals(FRotator(10, 20, 30), 1e-6)) << Pantallas[2]->GetActorRotation().ToString();

    // A text that is not a venue changes nothing.
    FFunctionCall Construir(GetDataManager(), "ConstruirPantallas");
    // The text is valid JSON but an array and no object. The call itself must still succeed, and
    // the existing screens must survive it.
    ASSERT_TRUE(Construir.Parms().Set("JsonVenue", std::string("[1, 2]")) && Construir.Invoke());
    EXPECT_EQ(PantallasActivas(GetDataManager()), Pantallas);
    // A venue without slices has no screens.
    EXPECT_TRUE(SpawnScreens(GetWorld(), {}).empty());
    EXPECT_FALSE(IsValid(Pantallas[0]));
}

TEST_F(StravikPantallas, AScreenIsThePlaneReadFromTheAudienceWithADynamicScreenMaterial)
{
    const std::vector<AActor*> Pantallas = SpawnScreens(GetWorld(), {{.Name = "A", .Width = 200, .Height = 100, .Location = FVector(0, 0, 500)}});
    ASSERT_EQ(Pantallas.size(), 1u);
    AActor* P = Pantallas[0];
    // FindObject only looks among loaded objects; spawning the screen has already loaded its
    // class.
    EXPECT_EQ(P->GetClass(), FindObject<UClass>(nullptr, ContentNames::ScreenClass));
    ASSERT_NE(P->GetRootComponent(), nullptr);
    EXPECT_EQ(P->GetRootComponent()->GetName(), "Raiz");
    const UStaticMeshComponent* Malla = ComponenteMallaPantalla(P);
    ASSERT_NE(Malla, nullptr);
    EXPECT_EQ(Malla->GetStaticMesh(), LoadObject<UStaticMesh>(nullptr, EngineResources::Plane));
    // The picture's left (u 0) on +X, its top (v 0) up: the plane's +X runs to -X, its +Y up.
    const FTransform Mundo = Malla->GetComponentTransform();
    // TransformVector applies the scale too, which differs between the two axes of a 200 x 100
    // screen, so the results are normalised before the directions are compared.
    const FVector U = Mundo.TransformVector(FVector(1, 0, 0)), Arriba = Mundo.TransformVector(FVector(0, 1, 0));
    EXPECT_TRUE(U.GetSafeNormal().Equals(FVector(-1, 0, 0), 1e-9)) << U.ToString();
    EXPECT_TRUE(Arriba.GetSafeNormal().Equals(FVector(0, 0, 1), 1e-9)) << Arriba.ToString();

    // The cast gives null for a plain material, on which parameters couldn't be set per screen.
    auto* Material = Cast<UMaterialInstanceDynamic>(Malla->GetMaterial(0));
    ASSERT_NE(Material, nullptr);
    const UMaterial* Base = Material->GetBaseMaterial();
    EXPECT_EQ(Base->ShadingModel, MSM_Unlit);
    EXPECT_EQ(Base->BlendMode, BLEND_Masked);
    // Checks that each parameter name is wired to its own input of the material: a misspelt name
    // or a swapped pair would show up here.
    EXPECT_EQ(Base->GetParameterInput("Textura"), EMaterialInput::BaseTexture);
    EXPECT_EQ(Base->GetParameterInput("FlipH"), EMaterialInput::FlipU);
    EXPECT_EQ(Base->GetParameterInput("FlipV"), EMaterialInput::FlipV);
    EXPECT_EQ(Base->GetParameterInput("Mascara"), EMaterialInput::MaskTexture);
    FMaterialParameterInfo InvertirCara;
    InvertirCara.Name = "InvertirCara";
    // Starts at a value that isn't expected, so the 0 below must have come from the material.
    float Valor = -1.0f;
    EXPECT_TRUE(Material->GetScalarParameterValue(InvertirCara, Valor));
    EXPECT_EQ(Valor, 0.0f);
}
