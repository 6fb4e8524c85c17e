// Loading scenery models: one at a time, read by the kit in the background
// (held in the test seam), built over frames, measured, classified, placed
// and shown, their collision prepared; every way a load can end.

#include "InterfazDePrueba.h"

#include "Scenery/StravikCargaModelo.h"
#include "Scenery/StravikColisionModelo.h"
#include "Scenery/StravikEscenografiaMundo.h"
#include "Scenery/StravikModeloAsync.h"
#include "Scenery/StravikTextoModelo.h"

#include "Core/Async.h"
#include "Core/Internationalization.h"
#include "Core/ThreadPool.h"
#include "Engine/Character.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/GameplayStatics.h"
#include "Engine/StaticMeshComponent.h"
#include "GltfRuntime/glTFRuntimeParseTask.h"
#include "GltfRuntime/glTFRuntimeTestSeam.h"
#include "Render/Materials/Material.h"
#include "Render/Textures/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>

namespace
{
    const std::string Fixtures = std::string(STRAVIK_FIXTURES) + "/Gltf/";

    // Works on global state: the model list, the settings and the orphan list outlive a test, so
    // both ends of the fixture empty them. A test adds records, then drives the loader by hand: a
    // tick starts a parse, the seam holds it until it is released, and later ticks build, measure
    // and cook.
    class StravikCargaModelo : public FInterfazTest
    {
    protected:
        void SetUp() override
        {
            FInterfazTest::SetUp();
            ReiniciarEscenografia();
            // After the reset, not before: resetting a model whose parse still runs moves its load
            // record into this list.
            CargasHuerfanas().clear();
            FglTFRuntimeTestSeam::Install(Seam);
        }

        void TearDown() override
        {
            FglTFRuntimeTestSeam::Install(nullptr);
            ReiniciarEscenografia();
            CargasHuerfanas().clear();
            FInterfazTest::TearDown();
        }

        // Only queues the model; loading begins with the next tick, so a test can still set
        // position, turn or cap. The index stays good when more models are added behind it, which
        // a reference into the list might not.
        static size_t Agregar(const std::string& Archivo, float Escala = 1.0f)
        {
            FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
            Modelo.Archivo = Archivo;
            Modelo.Ruta = Fixtures + Archivo;
            Modelo.Escala = Escala;
            return ModelosEscenografia().size() - 1;
        }

        static FSTRVModelo& Modelo(size_t Indice) { return ModelosEscenografia().at(Indice); }
        USTRVEscenografiaMundo& Mundo() const { return *GetWorld()->GetSubsystem<USTRVEscenografiaMundo>(); }

        // Every parse waiting in the seam is read for real, to its end.
        void Leer()
        {
            while (!Seam->GetHeld().empty()) Seam->Release(Seam->GetHeld().front());
            // Releasing a parse only lets it go on in the background; waiting here makes its
            // result ready for the next tick, whatever the speed of the workers.
            FlushAsyncTasks();
        }

        // Frames (reading what waits) until the model is in that state; false when it never gets there.
        bool HastaEstado(size_t Indice, ESTRVEstadoModelo Estado, int32_t Frames = 20)
        {
            // The state is checked before each frame, so a model already there costs no tick and
            // the loop stops on the first frame that ends in the wanted state. For Caja.glb the
            // first tick ends in Leyendo, the second in Creando, the third in Cargado.
            for (int32_t Frame = 0; Frame < Frames && Modelo(Indice).Estado != Estado; ++Frame)
            {
                // Releases whatever the seam holds, other models' parses included; a test that
                // needs a parse kept open must tick by itself.
                Leer();
                Tick(DefaultFrameStep);
            }
            return Modelo(Indice).Estado == Estado;
        }

        // Loaded, with its collision prepared.
        bool Cargar(size_t Indice)
        {
            if (!HastaEstado(Indice, ESTRVEstadoModelo::Cargado)) return false;
            // Being loaded is not the end: cooks and the refresh of components go on for some
            // frames. Flushing before each tick makes the number of frames depend on the refresh
            // batches and not on how fast the pool cooks.
            for (int32_t Frame = 0; Frame < 40 && Modelo(Indice).bPreparandoColision; ++Frame)
            {
                FlushAsyncTasks();
                Tick(DefaultFrameStep);
            }
            return !Modelo(Indice).bPreparandoColision;
        }

        // Made anew with the fixture for each test, so neither held parses nor a changed
        // MeshesPerFrame reach the next one.
        std::shared_ptr<FglTFRuntimeTestSeam> Seam = std::make_shared<FglTFRuntimeTestSeam>();
    };

    // Both texts must match the toasts letter for letter, as they are looked up by their whole
    // text. The size table also points at these same two strings to say which one it expects.
    const char* Enorme = "The 3D model is huge (over 400 m): it was probably exported in centimeters. Try SCALE 0.01 in SCENERY.";
    const char* Diminuto = "The 3D model is tiny (under 50 cm): check the export units (meters). Adjust SCALE in SCENERY.";
}

// With a box of 1 m the scale is the size in metres: 20.0 is already a Recinto, 19.99 still an
// Objeto, 401 passes the 400 m limit and 0.4 falls below 0.5 m. NaN compares false with any limit,
// so its row pins that it still ends on the small side, with the warning.
TEST_F(StravikCargaModelo, TheSizeDecidesTheTypeAndWarnsOfUnlikelyUnits)
{
    struct FCase
    {
        const char* Archivo;
        float Escala;
        ESTRVTipoModelo Tipo;
        // Null when neither toast may appear.
        const char* Aviso;
    };
    // The box is 1 m on every side; the model without meshes has empty bounds.
    const FCase Cases[] = {
        {"Caja.glb", 20.0f, ESTRVTipoModelo::Recinto, nullptr},
        {"Caja.glb", 19.99f, ESTRVTipoModelo::Objeto, nullptr},
        {"Caja.glb", 401.0f, ESTRVTipoModelo::Recinto, Enorme},
        {"Caja.glb", 0.4f, ESTRVTipoModelo::Objeto, Diminuto},
        {"Caja.glb", NAN, ESTRVTipoModelo::Objeto, Diminuto},
        {"SinMallas.gltf", 1.0f, ESTRVTipoModelo::Objeto, Diminuto},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Archivo << " at scale " << Case.Escala);
        ReiniciarEscenografia();
        // The last toast is gone by now.
        AdvanceTime(3.5);
        const size_t Indice = Agregar(Case.Archivo, Case.Escala);
        ASSERT_TRUE(HastaEstado(Indice, ESTRVEstadoModelo::Cargado));
        EXPECT_EQ(Modelo(Indice).Tipo, Case.Tipo);
        // Compares pointers, not letters: a null Aviso equals neither text, so both toasts must be
        // absent; with Enorme the first must show and the second must not.
        for (const char* Texto : {Enorme, Diminuto}) EXPECT_EQ(UI().FindByText(Texto) != nullptr, Case.Aviso == Texto) << Texto;
    }
}

TEST_F(StravikCargaModelo, BrokenPiecesAreHiddenAndLeftOutOfTheBounds)
{
    const size_t Indice = Agregar("PiezaRota.glb");
    ASSERT_TRUE(Cargar(Indice));
    const FSTRVModelo& Rota = Modelo(Indice);
    EXPECT_EQ(Rota.PiezasOcultas, 2);
    // The good box: glTF -1..1, 0..2, -1..1 metres.
    EXPECT_TRUE(Rota.Tamano.Equals(FVector(2, 2, 2), 1e-4)) << Rota.Tamano.ToString();
    // Tamano is in metres, but the centre and base are centimetres in the model's own space. The
    // good box is centred on its origin and stands on it, so all are 0; a broken piece let into
    // the bounds would shift them.
    EXPECT_NEAR(Rota.CentroX, 0.0, 1e-3);
    EXPECT_NEAR(Rota.BaseZ, 0.0, 1e-3);
    EXPECT_EQ(Rota.Triangulos, 13);
    // Counted again from the components, so that the number in the record is checked against what
    // the actor really hides.
    int32_t Ocultas = 0;
    std::vector<UStaticMeshComponent*> Mallas;
    Rota.Actor->GetComponents(Mallas);
    for (const UStaticMeshComponent* Malla : Mallas)
    {
        if (Malla->IsVisible()) continue;
        ++Ocultas;
        // A hidden piece that kept its collision would be an invisible obstacle.
        EXPECT_FALSE(Malla->IsCollisionEnabled());
    }
    EXPECT_EQ(Ocultas, 2);
    // The leading line break is part of the search: the notice has to stand on a line of its own
    // below the triangle count.
    EXPECT_EQ(TextoEstadoDe(Rota).ToString().find("\n2 broken pieces hidden (invalid geometry from the export)") != std::string::npos, true)
        << TextoEstadoDe(Rota).ToString();
}

TEST_F(StravikCargaModelo, TheFootprintsCentreAtItsBaseLandsOnThePosition)
{
    const size_t Indice = Agregar("Caja.glb", 2.0f);
    // Metres, while the world is in centimetres: (2, 3, 1) has to come out as (200, 300, 100).
    Modelo(Indice).X = 2.0;
    Modelo(Indice).Y = 3.0;
    Modelo(Indice).Z = 1.0;
    Modelo(Indice).Giro = 90.0f;
    ASSERT_TRUE(Cargar(Indice));
    const FSTRVModelo& Caja = Modelo(Indice);
    // In its own space the box's footprint is centred on (-100, 0) with its base at 20 cm.
    EXPECT_NEAR(Caja.CentroX, -100.0, 1e-3);
    EXPECT_NEAR(Caja.CentroY, 0.0, 1e-3);
    EXPECT_NEAR(Caja.BaseZ, 20.0, 1e-3);
    // Sends the foot through the actor's whole transform. The actor's origin is not at the asked
    // position: the base at 20 cm doubles to 40, so the actor stands at height 60 for the foot to
    // reach 100.
    const FVector Pie = Caja.Actor->GetActorTransform().TransformPosition(FVector(Caja.CentroX, Caja.CentroY, Caja.BaseZ));
    EXPECT_TRUE(Pie.Equals(FVector(200, 300, 100), 1e-3)) << Pie.ToString();
    // The doubled box is 200 cm wide, so it reaches 100 to either side of (200, 300) and rises
    // from 100 to 300. A quarter turn leaves a square footprint's bounds unchanged.
    const FBox Limites = Caja.Actor->GetComponentsBoundingBox();
    EXPECT_TRUE(Limites.Min.Equals(FVector(100, 200, 100), 1e-3)) << Limites.Min.ToString();
    EXPECT_TRUE(Limites.Max.Equals(FVector(300, 400, 300), 1e-3)) << Limites.Max.ToString();
    EXPECT_EQ(Caja.Actor->GetActorScale3D(), FVector(2.0));
    EXPECT_FALSE(Caja.Actor->IsHidden());
    EXPECT_FALSE(Caja.bTransformacionPendiente);
}

TEST_F(StravikCargaModelo, TheStatusTextsInBothLanguages)
{
    FSTRVModelo Sala;
    Sala.Archivo = "sala.glb";
    Sala.Escala = 2.0f;
    // Unscaled metres; the text multiplies by Escala, so 15 x 10 x 3 at scale 2 reads 30.0 x 20.0
    // m and 6.0 m high.
    Sala.Tamano = FVector(15, 10, 3);
    Sala.Triangulos = 1234567;
    Sala.SegundosCarga = 2.44;
    struct FCase
    {
        const char* Name;
        // Sets the state and whatever else the case needs on a record that already has Sala's
        // values.
        std::function<void(FSTRVModelo&)> Change;
        const char* Ingles;
        const char* Espanol;
    };
    const FCase Cases[] = {
        {"waiting", [](FSTRVModelo& M) { M.Estado = ESTRVEstadoModelo::EnEspera; }, "LOADING...", "CARGANDO..."},
        {"reading", [](FSTRVModelo& M) { M.Estado = ESTRVEstadoModelo::Leyendo; }, "LOADING...", "CARGANDO..."},
        {"building", [](FSTRVModelo& M) { M.Estado = ESTRVEstadoModelo::Creando; M.MallasListas = 3; M.MallasTotal = 8; }, "LOADING... 3 / 8",
         "CARGANDO... 3 / 8"},
        {"building, no meshes yet", [](FSTRVModelo& M) { M.Estado = ESTRVEstadoModelo::Creando; }, "LOADING...", "CARGANDO..."},
        {"missing", [](FSTRVModelo& M) { M.Estado = ESTRVEstadoModelo::NoEncontrado; },
         "Model not found. Put it in the venue's Escenografia folder.\nsala.glb", "No se encontró el modelo. Ponelo en la carpeta Escenografia del venue.\nsala.glb"},
        {"failed", [](FSTRVModelo& M) { M.Estado = ESTRVEstadoModelo::Fallido; }, "Could not read the model.", "No se pudo leer el modelo."},
        {"loaded", [](FSTRVModelo& M) { M.Estado = ESTRVEstadoModelo::Cargado; },
         "1,234,567 triangles  ·  30.0 x 20.0 m, height: 6.0 m  ·  2.4 s", "1.234.567 triángulos  ·  30.0 x 20.0 m, alto: 6.0 m  ·  2.4 s"},
        {"loaded, one broken piece, textures, collision", [](FSTRVModelo& M) {
             M.Estado = ESTRVEstadoModelo::Cargado;
             M.PiezasOcultas = 1;
             M.NumTexturas = 3;
             // Shown in whole megabytes: 12.4 reads 12 MB, with no advice about heavy textures.
             M.MegasTexturas = 12.4f;
             M.bPreparandoColision = true;
         },
         "1,234,567 triangles  ·  30.0 x 20.0 m, height: 6.0 m  ·  2.4 s\n1 broken piece hidden (invalid geometry from the export)\n3 textures loaded  ·  12 MB\nPreparing collision...",
         "1.234.567 triángulos  ·  30.0 x 20.0 m, alto: 6.0 m  ·  2.4 s\n1 pieza rota oculta (geometría inválida de la exportación)\n3 texturas cargadas  ·  12 MB\nPreparando colisiones..."},
        {"loaded, heavy textures", [](FSTRVModelo& M) {
             M.Estado = ESTRVEstadoModelo::Cargado;
             M.NumTexturas = 40;
             M.MegasTexturas = 1600.0f;
         },
         "1,234,567 triangles  ·  30.0 x 20.0 m, height: 6.0 m  ·  2.4 s\n40 textures loaded  ·  1600 MB\nHeavy textures: if it stutters or runs out of video memory, lower the TEXTURES limit (2K or 1K).",
         "1.234.567 triángulos  ·  30.0 x 20.0 m, alto: 6.0 m  ·  2.4 s\n40 texturas cargadas  ·  1600 MB\nTexturas pesadas: si se traba o se queda sin memoria de video, bajá el límite de TEXTURAS (2K o 1K)."},
    };
    for (const bool bEspanol : {false, true})
    {
        // Language and culture are set together because the expected strings differ in words and
        // in digit grouping, 1,234,567 against 1.234.567. Decimals keep the point in both.
        FijarIdioma(bEspanol, false);
        ASSERT_TRUE(FInternationalization::Get().SetCurrentCulture(bEspanol ? "es-AR" : "en-US"));
        for (const FCase& Case : Cases)
        {
            // A fresh record for each case, so that pieces or textures set by one do not show up
            // in the next.
            FSTRVModelo Modelo;
            Modelo.Archivo = Sala.Archivo;
            Modelo.Escala = Sala.Escala;
            Modelo.Tamano = Sala.Tamano;
            Modelo.Triangulos = Sala.Triangulos;
            Modelo.SegundosCarga = Sala.SegundosCarga;
            Case.Change(Modelo);
            EXPECT_EQ(TextoEstadoDe(Modelo).ToString(), bEspanol ? Case.Espanol : Case.Ingles) << Case.Name;
        }
    }
    // Back to English for the searches below and for the tests that follow, since both settings
    // are global.
    FijarIdioma(false, false);
    ASSERT_TRUE(FInternationalization::Get().SetCurrentCulture("en-US"));
    // With a 2K texture limit the heavy textures are not mentioned; without a selection there is no text.
    FSTRVModelo& Pesado = ModelosEscenografia().emplace_back();
    // Filled by hand, without file or actor. No frame runs in this test, so the loader does not
    // get to act on it.
    Pesado.Estado = ESTRVEstadoModelo::Cargado;
    Pesado.NumTexturas = 40;
    Pesado.MegasTexturas = 1600.0f;
    AjustesEscenografia().TopeTexturas = 2048;
    EXPECT_TRUE(TextoEstadoModelo().IsEmpty());
    // The same record now gets a text, because it is the selected one; the 2K cap alone keeps the
    // advice out until the cap goes up to 4096.
    AjustesEscenografia().ModeloSeleccionado = 0;
    EXPECT_EQ(TextoEstadoModelo().ToString().find("Heavy textures"), std::string::npos);
    AjustesEscenografia().TopeTexturas = 4096;
    EXPECT_NE(TextoEstadoModelo().ToString().find("Heavy textures"), std::string::npos);
}

TEST_F(StravikCargaModelo, ParsesThatFailOrNeverEndAndBuildsThatStall)
{
    // A file that does not parse.
    size_t Indice = Agregar("Caja.glb");
    Tick(DefaultFrameStep);
    ASSERT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Leyendo);
    // Ends the parse with no asset, which is how a failed read reaches the loader; the next tick
    // turns it into Fallido.
    Seam->Finish(Seam->GetHeld().at(0), nullptr, "scripted");
    Tick(DefaultFrameStep);
    EXPECT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Fallido);
    // The parse is over, so the record can go at once and needs no place among the orphans.
    EXPECT_EQ(Modelo(Indice).Carga, nullptr);
    EXPECT_EQ(TextoEstadoDe(Modelo(Indice)).ToString(), "Could not read the model.");

    // A model without meshes is done in the tick its actor is spawned.
    ReiniciarEscenografia();
    Indice = Agregar("SinMallas.gltf");
    Tick(DefaultFrameStep);
    Leer();
    // Spawning finds no mesh to wait for, so the model goes from Leyendo to Cargado without ending
    // a frame in Creando.
    Tick(DefaultFrameStep);
    EXPECT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Cargado);
    EXPECT_EQ(Modelo(Indice).MallasTotal, 0);

    // A build that stops for more than 120 s: the actor goes.
    ReiniciarEscenografia();
    // No mesh gets finished any more, which holds the build in Creando at 0 / 1.
    Seam->MeshesPerFrame = 0;
    Indice = Agregar("Caja.glb");
    ASSERT_TRUE(HastaEstado(Indice, ESTRVEstadoModelo::Creando));
    // Weak, so that it can tell afterwards whether the actor was destroyed, whatever the record
    // still points to.
    const TWeakObjectPtr<AActor> Actor = Modelo(Indice).Actor;
    EXPECT_EQ(TextoEstadoDe(Modelo(Indice)).ToString(), "LOADING... 0 / 1");
    // 119 s is still inside the limit; the 2 s that follow make 121 and pass it.
    AdvanceTime(119.0, 1.0);
    EXPECT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Creando);
    AdvanceTime(2.0, 1.0);
    EXPECT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Fallido);
    EXPECT_FALSE(Actor.IsValid());
    Seam->MeshesPerFrame = -1;

    // A parse still running after 300 s: given up, its record an orphan, and the next model loads.
    ReiniciarEscenografia();
    Indice = Agregar("Caja.glb");
    const size_t Siguiente = Agregar("Emisivo.glb");
    Tick(DefaultFrameStep);
    ASSERT_EQ(Seam->GetHeld().size(), 1u);
    // Kept by the test because the seam will soon hold the next model's parse too, and only this
    // one is to be finished later.
    const std::shared_ptr<FglTFRuntimeParseTask> Colgada = Seam->GetHeld().at(0);
    AdvanceTime(299.0, 1.0);
    EXPECT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Leyendo);
    // A hanging parse blocks the queue until its limit: 299 s is not enough, 301 s is.
    EXPECT_EQ(Modelo(Siguiente).Estado, ESTRVEstadoModelo::EnEspera);
    AdvanceTime(2.0, 1.0);
    EXPECT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Fallido);
    // Giving up does not stop the parse, so its record has to outlive the model's interest in it.
    EXPECT_EQ(CargasHuerfanas().size(), 1u);
    Tick(DefaultFrameStep);
    EXPECT_EQ(Modelo(Siguiente).Estado, ESTRVEstadoModelo::Leyendo);
    Seam->Finish(Colgada, nullptr, "at last");
    Tick(DefaultFrameStep);
    // The orphans are swept by a tick once their parse has ended, even if it ended with an error.
    EXPECT_TRUE(CargasHuerfanas().empty());
}

TEST_F(StravikCargaModelo, AnUnloadDuringTheParseKeepsItsRecordUntilTheParseEnds)
{
    const size_t Indice = Agregar("Caja.glb");
    Tick(DefaultFrameStep);
    ASSERT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Leyendo);
    // Weak, or the test itself would keep the record alive and the last check could not pass.
    const std::weak_ptr<FSTRVCargaModelo> Registro = Modelo(Indice).Carga;
    ReiniciarEscenografia();
    ASSERT_EQ(CargasHuerfanas().size(), 1u);
    AdvanceTime(1.0);
    EXPECT_EQ(CargasHuerfanas().size(), 1u) << "kept while the parse runs";
    Leer();
    Tick(DefaultFrameStep);
    EXPECT_TRUE(CargasHuerfanas().empty());
    // The orphan list was the last owner: nothing else holds on to the record after the parse.
    EXPECT_TRUE(Registro.expired());
}

TEST_F(StravikCargaModelo, OneModelLoadsAtATime)
{
    const size_t Primero = Agregar("Caja.glb");
    const size_t Segundo = Agregar("Emisivo.glb");
    Tick(DefaultFrameStep);
    EXPECT_EQ(Modelo(Primero).Estado, ESTRVEstadoModelo::Leyendo);
    EXPECT_EQ(Modelo(Segundo).Estado, ESTRVEstadoModelo::EnEspera);
    // The second model is not merely marked as waiting: its parse has not been started.
    EXPECT_EQ(Seam->GetHeld().size(), 1u);
    ASSERT_TRUE(HastaEstado(Primero, ESTRVEstadoModelo::Cargado));
    // The frame that finishes one model does not start the next; that takes one more tick.
    EXPECT_EQ(Modelo(Segundo).Estado, ESTRVEstadoModelo::EnEspera);
    Tick(DefaultFrameStep);
    EXPECT_EQ(Modelo(Segundo).Estado, ESTRVEstadoModelo::Leyendo);
    ASSERT_TRUE(Cargar(Segundo));
    EXPECT_EQ(Mundo().ActoresModelo.size(), 2u);
}

TEST_F(StravikCargaModelo, ActorsDestroyedFromOutsideReloadAndAResetDestroysTheUnnamedOnes)
{
    const size_t Indice = Agregar("Caja.glb");
    ASSERT_TRUE(Cargar(Indice));
    // While another model is read, the one whose actor went waits its turn.
    const size_t Otro = Agregar("Emisivo.glb");
    Tick(DefaultFrameStep);
    ASSERT_EQ(Modelo(Otro).Estado, ESTRVEstadoModelo::Leyendo);
    // Destroyed while Otro is being read, so the reading place is taken and the waiting state can
    // be seen. Otro must then finish first before this model can load again.
    Modelo(Indice).Actor->Destroy();
    Tick(DefaultFrameStep);
    EXPECT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::EnEspera);
    ASSERT_TRUE(Cargar(Otro));
    ASSERT_TRUE(Cargar(Indice));

    // Records taken out of the list leave their actors; the next reset's tick destroys them.
    const TWeakObjectPtr<AActor> Suelto = Modelo(Indice).Actor;
    // Clears the list without unloading, so no record names the actor any more, though the world
    // still knows it. An ordinary tick leaves it alone; only a reset followed by a tick removes
    // it.
    ModelosEscenografia().clear();
    Tick(DefaultFrameStep);
    EXPECT_TRUE(Suelto.IsValid());
    ReiniciarEscenografia();
    Tick(DefaultFrameStep);
    EXPECT_FALSE(Suelto.IsValid());
    EXPECT_TRUE(Mundo().ActoresModelo.empty());
}

TEST_F(StravikCargaModelo, TheTextureCapReachesModelsLoadedAfterIt)
{
    // Set before the model is added: the cap goes into the actor's image settings when it loads.
    AjustesEscenografia().TopeTexturas = 1024;
    const size_t Indice = Agregar("Compartida.glb");
    ASSERT_TRUE(Cargar(Indice));
    const FSTRVModelo& Compartida = Modelo(Indice);
    // The model's actor: it never ticks, shows its meshes as they come (the loader hides the whole
    // actor until it is placed), makes none of the model's lights, and leaves the cook for later.
    const auto* Actor = Cast<ASTRVModeloAsync>(Compartida.Actor.Get());
    ASSERT_NE(Actor, nullptr);
    EXPECT_FALSE(Actor->PrimaryActorTick.bCanEverTick);
    EXPECT_TRUE(Actor->bShowWhileLoading);
    EXPECT_FALSE(Actor->bAllowLights);
    EXPECT_TRUE(Actor->bEscenasCargadas);
    const FglTFRuntimeStaticMeshConfig& Config = Actor->StaticMeshConfig;
    // The load builds no collision, which would slow it down. The triangles themselves will serve
    // as collision, and CPU access keeps them readable for the later cook.
    EXPECT_FALSE(Config.bBuildComplexCollision);
    EXPECT_EQ(Config.CollisionComplexity, CTF_UseComplexAsSimple);
    EXPECT_TRUE(Config.bAllowCPUAccess);
    EXPECT_TRUE(Config.MaterialsConfig.bGeneratesMipMaps);
    EXPECT_EQ(Config.MaterialsConfig.ImagesConfig.MaxWidth, 1024);
    EXPECT_EQ(Config.MaterialsConfig.ImagesConfig.MaxHeight, 1024);
    EXPECT_EQ(Compartida.NumTexturas, 1);
    // 1024 x 1024 RGBA and its eleven mips below: 4 MiB and a third.
    EXPECT_NEAR(Compartida.MegasTexturas, 4.0f * 4.0f / 3.0f, 0.01f);
    std::vector<UStaticMeshComponent*> Mallas;
    Compartida.Actor->GetComponents(Mallas);
    const auto* Material = Cast<UMaterialInstanceDynamic>(Mallas.at(0)->GetMaterial(0));
    const auto* Textura = Cast<UTexture2D>(Material->K2_GetTextureParameterValue("baseColorTexture"));
    ASSERT_NE(Textura, nullptr);
    EXPECT_EQ(Textura->GetSizeX(), 1024);
    // Raising the cap does not touch a model already loaded; its texture stays at 1024.
    AjustesEscenografia().TopeTexturas = 2048;
    AdvanceTime(0.5);
    EXPECT_EQ(Textura->GetSizeX(), 1024);
}

TEST_F(StravikCargaModelo, CollisionIsPreparedWithTheTechnicianHeldStill)
{
    ACharacter* Tecnico = UGameplayStatics::GetPlayerCharacter(GetWorld(), 0);
    ASSERT_NE(Tecnico, nullptr);
    UCharacterMovementComponent* Movimiento = Tecnico->GetCharacterMovement();
    // Flying and not the usual walking, so the end of the test can tell that the former mode was
    // restored and not just a default one set.
    Movimiento->SetMovementMode(MOVE_Flying);
    // Twenty components share one mesh: one cook, then 16 and 4 refreshed on two ticks.
    const size_t Indice = Agregar("Veinte.glb");
    ASSERT_TRUE(HastaEstado(Indice, ESTRVEstadoModelo::Cargado));
    // The same tick started the one cook.
    ASSERT_TRUE(Modelo(Indice).bPreparandoColision);
    EXPECT_TRUE(Modelo(Indice).Carga->CuerposPorCocinar.empty());
    // Bodies are gathered once per mesh, components one by one: 20 components give 1 cook but 20
    // refreshes.
    EXPECT_EQ(Modelo(Indice).Carga->CuerposEnCocina.size(), 1u);
    EXPECT_EQ(Modelo(Indice).Carga->ComponentesPorRefrescar.size(), 20u);
    EXPECT_EQ(Modelo(Indice).Carga->CocinasPendientes, 1);
    EXPECT_NE(TextoEstadoDe(Modelo(Indice)).ToString().find("Preparing collision..."), std::string::npos);
    FlushAsyncTasks();
    // The count falls when the cook completes, without a tick; refreshing the components does wait
    // for one.
    EXPECT_EQ(Modelo(Indice).Carga->CocinasPendientes, 0);
    Tick(DefaultFrameStep);
    EXPECT_EQ(Movimiento->MovementMode, MOVE_None);
    // 20 less the first 16 leaves 4, and the technician stays held until those are done too.
    EXPECT_EQ(Modelo(Indice).Carga->ComponentesPorRefrescar.size(), 4u);
    Tick(DefaultFrameStep);
    EXPECT_EQ(Movimiento->MovementMode, MOVE_Flying);
    EXPECT_FALSE(Modelo(Indice).bPreparandoColision);
    EXPECT_EQ(Modelo(Indice).Carga, nullptr);

    // Now the model's triangles block the technician's channel, and nothing else.
    FHitResult Golpe;
    EXPECT_TRUE(GetWorld()->LineTraceSingleByChannel(Golpe, FVector(25, 0, 200), FVector(25, 0, -200), ECC_Pawn));
    // Something else in the room may be hit along this line, so only a hit on the model's own
    // actor fails the check.
    EXPECT_FALSE(GetWorld()->LineTraceSingleByChannel(Golpe, FVector(25, -1000, 25), FVector(25, 1000, 25), ECC_Visibility) &&
                 Golpe.GetActor() == Modelo(Indice).Actor.Get());
}

TEST_F(StravikCargaModelo, CooksThatAreLostOrNeverEndStillLetTheModelFinish)
{
    struct FCase
    {
        const char* Name;
        bool bCollect;
    };
    for (const FCase& Case : {FCase{"a body setup collected mid-cook", true}, FCase{"a cook that never ends", false}})
    {
        SCOPED_TRACE(Case.Name);
        ReiniciarEscenografia();
        const size_t Indice = Agregar("Caja.glb");
        // Stops one tick short of Cargado, because that tick starts the cook and the pool has to
        // be blocked before it.
        ASSERT_TRUE(HastaEstado(Indice, ESTRVEstadoModelo::Creando));
        // Every worker of the pool is kept busy, so the cook the next tick starts cannot run until the end.
        std::promise<void> Suelta;
        // Shared, so each job waits on its own copy and a single set_value lets them all go.
        const std::shared_future<void> Espera = Suelta.get_future().share();
        for (int32_t I = 0; I < GetGlobalThreadPool().GetNumThreads(); ++I) GetGlobalThreadPool().AddQueuedWork([Espera] { Espera.wait(); });
        // A plain tick and not a helper: the helpers flush the async work, and these jobs cannot
        // end until Suelta is set.
        Tick(DefaultFrameStep);
        ASSERT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Cargado);
        ASSERT_EQ(Modelo(Indice).Carga->CuerposEnCocina.size(), 1u);
        UBodySetup* Cuerpo = Modelo(Indice).Carga->CuerposEnCocina[0].Get();
        ASSERT_TRUE(Cuerpo && Cuerpo->IsAsyncCookPending());
        if (Case.bCollect)
        {
            // Collected for real, so the record's reference to it goes empty while the cook is
            // pending. Cuerpo must not be used after this.
            Cuerpo->MarkAsGarbage();
            CollectGarbage();
            Tick(DefaultFrameStep);
        }
        else
        {
            // 59 s still counts as preparing; 61 s is past the limit, and the model finishes
            // without its cook.
            AdvanceTime(59.0, 1.0);
            EXPECT_TRUE(Modelo(Indice).bPreparandoColision);
            AdvanceTime(2.0, 1.0);
        }
        EXPECT_FALSE(Modelo(Indice).bPreparandoColision);
        EXPECT_EQ(Modelo(Indice).Carga, nullptr);
        // Before the flush, which would otherwise wait for jobs that wait for this. The late cook
        // then completes with its record already gone, and the tick has to cope with that.
        Suelta.set_value();
        FlushAsyncTasks();
        Tick(DefaultFrameStep);
    }
}

TEST_F(StravikCargaModelo, ACookEndingAfterTheUnloadChangesNothing)
{
    const size_t Indice = Agregar("Caja.glb");
    ASSERT_TRUE(HastaEstado(Indice, ESTRVEstadoModelo::Cargado));
    ASSERT_EQ(Modelo(Indice).Carga->CocinasPendientes, 1);
    const std::weak_ptr<FSTRVCargaModelo> Registro = Modelo(Indice).Carga;
    DescargarModelo(Modelo(Indice));
    // Unlike a running parse, a running cook does not keep the record: it goes with the unload.
    EXPECT_TRUE(Registro.expired());
    EXPECT_FALSE(Modelo(Indice).bPreparandoColision);
    FlushAsyncTasks();
    Tick(DefaultFrameStep);
    EXPECT_EQ(Modelo(Indice).Carga, nullptr);
    // The unload leaves Estado as it was, and neither the late cook nor the tick changes it or
    // queues the model again.
    EXPECT_EQ(Modelo(Indice).Estado, ESTRVEstadoModelo::Cargado);
}
