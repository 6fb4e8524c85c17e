// The 3D test console commands: their table, finding a model, importing,
// turning, moving, the test lights, the room, deleting, bad input, the
// world changing under them, and their messages on the screen.

#include "Scenery/StravikPrueba3D.h"

#include "EscenografiaDePrueba.h"
#include "RenderTesting/RenderingTest.h"
#include "TestFiles/TempDir.h"

#include "Core/ConsoleManager.h"
#include "Core/FileHelper.h"
#include "Core/OutputDevice.h"
#include "Engine/ActorIterator.h"
#include "Engine/Engine.h"
#include "Engine/LightActors.h"
#include "Engine/LightComponent.h"
#include "Engine/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Formats/GltfDocument.h"
#include "GltfRuntime/glTFRuntimeAssetActor.h"
#include "Render/Textures/TextureCube.h"
#include "Slate/Fonts/TextLayout.h"
#include "Slate/Styling/CoreStyle.h"
#include "Viewport/SOnScreenDebugMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace
{
    const std::string Fixtures = std::string(STRAVIK_FIXTURES) + "/Gltf/";
    const std::string Uso = "[3D] No encuentro el archivo. Uso: strv.Importar3D old_factory_free";
    // Lejos.glb: 3 x 2 x 3 m, its bounds' centre at (-41.5, -11, -1.5) m in the engine's axes.
    const FVector RaizLejos(4150.0, 1100.0, 300.0);
    // The seconds depend on the machine, so any number with two decimals passes; the rest is
    // fixed. MatchesRegex compares the whole text, so one character after "alto 3.0 m" is already
    // a mismatch, and the bars and brackets need their backslashes.
    const char* EstadisticasLejos = R"(\[3D\] Lejos: [0-9]+\.[0-9][0-9] s \| 2 piezas \| 36 triangulos \| 2 materiales \| 3\.0 x 2\.0 m, alto 3\.0 m)";

    // The commands' state outlives an engine: each test starts without any.
    void OlvidarPruebas()
    {
        // These are weak handles: emptying them forgets the actors without destroying them, which
        // is left to the world they live in.
        ModelosPrueba().clear();
        NombresPrueba().clear();
        LuzTechoPrueba() = nullptr;
        LuzCieloPrueba() = nullptr;
    }

    // Runs a line as if typed at the console. The test fails if the console doesn't accept the
    // line, but not if the command refuses its arguments: that shows in the on-screen messages,
    // which the tests read instead of Salida. World may be null.
    void Ejecutar(const std::string& Linea, UWorld* World)
    {
        FStringOutputDevice Salida;
        EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(Linea.c_str(), Salida, World)) << Linea;
    }

    // A fixture copied into the test-models folder under Nombre; its full path.
    std::string Poner(const std::string& Nombre, const std::string& Fixture)
    {
        // Nombre may hold subfolders, which are created first, and may differ from the fixture in
        // name and extension. An earlier copy is replaced, so a test can put another model under
        // the same name.
        const std::string Ruta = CarpetaModelosPrueba() + Nombre;
        std::filesystem::create_directories(std::filesystem::path(Ruta).parent_path());
        std::filesystem::copy_file(Fixtures + Fixture, Ruta, std::filesystem::copy_options::overwrite_existing);
        return Ruta;
    }

    class StravikPrueba3D : public FEscenografiaTest
    {
    protected:
        void SetUp() override
        {
            FEscenografiaTest::SetUp();
            OlvidarPruebas();
        }

        void TearDown() override
        {
            // The reverse of SetUp: the handles are dropped while the engine still stands, then
            // the base takes it down.
            OlvidarPruebas();
            FEscenografiaTest::TearDown();
        }

        // The member names hide the free function, so the :: is needed: without it this overload
        // would call itself without end.
        void Ejecutar(const std::string& Linea, UWorld* World) { ::Ejecutar(Linea, World); }
        void Ejecutar(const std::string& Linea) { ::Ejecutar(Linea, GetWorld()); }

        // The list comes newest first, and as a copy, so it doesn't follow messages added later.
        static std::vector<FOnScreenDebugMessage> Mensajes() { return GEngine->GetOnScreenDebugMessages().GetMessages(); }
        static std::string Ultimo()
        {
            const std::vector<FOnScreenDebugMessage> Todos = Mensajes();
            // Empty when nothing is on the screen, so a missing message shows up as a failed
            // comparison and not as a read past the end.
            return Todos.empty() ? std::string() : Todos.front().ScreenMessage;
        }

        static void Escribir(const std::string& Ruta, const std::string& Bytes)
        {
            // ASSERT leaves this helper alone, not the test that called it; the test is marked as
            // failed but runs on.
            ASSERT_TRUE(FFileHelper::SaveStringToFile(Bytes, Ruta)) << Ruta;
        }

        // Asks the world instead of the commands' own list, so an actor that was spawned but not
        // recorded is still found.
        static std::vector<AglTFRuntimeAssetActor*> ActoresModelo(UWorld* World)
        {
            std::vector<AglTFRuntimeAssetActor*> Actores;
            for (AglTFRuntimeAssetActor* Actor : TActorRange<AglTFRuntimeAssetActor>(World)) Actores.push_back(Actor);
            return Actores;
        }

        // Gives the new actor, or null if the list didn't grow by exactly one. Argumentos goes to
        // the command untouched, quotes and spaces included; after a null, Ultimo() tells the
        // reason.
        AActor* Importar(const std::string& Argumentos)
        {
            const size_t Antes = ModelosPrueba().size();
            Ejecutar("strv.Importar3D " + Argumentos);
            return ModelosPrueba().size() == Antes + 1 ? ModelosPrueba().back().Get() : nullptr;
        }

        static FBox Limites(const AActor& Actor)
        {
            FVector Origen, Extension;
            // False takes in the components without collision too, so the box covers all that the
            // model shows. Extension is half the size, as BuildAABB expects.
            Actor.GetActorBounds(false, Origen, Extension);
            return FBox::BuildAABB(Origen, Extension);
        }

        static std::vector<UPrimitiveComponent*> PartesRecinto(const AActor* DataManager)
        {
            std::vector<UPrimitiveComponent*> Partes;
            // Parts are matched by their exact component name. A missing or renamed part makes the
            // result shorter than six, which the room's test checks before using it.
            for (const char* Nombre : {"Piso_Recinto", "Techo_Recinto", "Pared_Fondo", "Pared_Frente", "Pared_Izquierda", "Pared_Derecha"})
            {
                std::vector<UPrimitiveComponent*> Todas;
                DataManager->GetComponents(Todas);
                for (UPrimitiveComponent* Parte : Todas)
                {
                    if (Parte->GetName() == Nombre) Partes.push_back(Parte);
                }
            }
            return Partes;
        }
    };

    // The same forgetting of state over the fixture that can draw the screen. It has no Ejecutar
    // of its own, so its tests call the free one and pass the world.
    class StravikPrueba3DEnPantalla : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            OlvidarPruebas();
        }

        void TearDown() override
        {
            OlvidarPruebas();
            FRenderingTest::TearDown();
        }
    };

    // Blue alone parts the two colours, and the low red keeps out white and grey. Values from 90
    // to 150 count as neither, so the blended edges of the letters can't pass for the other
    // colour.
    bool EsCian(const FColor& C) { return C.G > 150 && C.B > 150 && C.R < 90; }
    bool EsVerde(const FColor& C) { return C.G > 150 && C.B < 90 && C.R < 90; }

    // Pixels of each kind in a band of rows, from the left edge to Ancho.
    std::pair<int, int> CianYVerde(const FPicture& Imagen, int Desde, int Hasta, int Ancho)
    {
        // The pair starts at zero. Rows run from Desde up to but without Hasta, and nothing is
        // clamped, so the caller must keep the band inside the picture.
        std::pair<int, int> Cuenta;
        for (int Y = Desde; Y < Hasta; ++Y)
        {
            for (int X = 0; X < Ancho; ++X)
            {
                Cuenta.first += EsCian(Imagen.At(X, Y));
                Cuenta.second += EsVerde(Imagen.At(X, Y));
            }
        }
        return Cuenta;
    }
}

TEST_F(StravikPrueba3D, TheEightCommandsAreRegisteredWithTheirSpanishHelp)
{
    const std::pair<const char*, const char*> Comandos[] = {
        {"strv.Importar3D", "Prueba: importa un .glb/.gltf"},
        {"strv.Borrar3D", "Prueba: borra lo importado"},
        {"strv.Info3D", "Prueba: resumen de lo importado"},
        {"strv.Girar3D", "Prueba: gira lo importado <grados>"},
        {"strv.Mover3D", "Prueba: mueve lo importado <x> <y> en metros"},
        {"strv.Subir3D", "Prueba: sube/baja lo importado en metros"},
        {"strv.Luz3D", "Prueba: luz <cielo 0.1-1> [techo]"},
        {"strv.Recinto3D", "Prueba: 0 oculta / 1 muestra el recinto"},
    };
    for (const auto& [Nombre, Ayuda] : Comandos)
    {
        IConsoleObject* Objeto = IConsoleManager::Get().FindConsoleObject(Nombre);
        // ASSERT and not EXPECT: the lines below read through this pointer.
        ASSERT_NE(Objeto, nullptr) << Nombre;
        EXPECT_NE(Objeto->AsCommand(), nullptr) << Nombre;
        EXPECT_EQ(Objeto->GetName(), Nombre);
        EXPECT_EQ(Objeto->GetHelp(), Ayuda) << Nombre;
        EXPECT_EQ(Objeto->GetFlags(), ECVF_Default) << Nombre;
    }
}

TEST_F(StravikPrueba3D, AModelIsFoundByItsPathOrByItsNameInTheTestModelsFolder)
{
    FTempDir Otra;
    const std::string ConEspacios = Otra.Write("mi modelo.glb", "x");
    const std::string Carpeta = CarpetaModelosPrueba();
    // The names overlap to show the order of choice: the exact name wins over "solo.glb", then
    // .glb over .gltf ("pe"), then .gltf over the folder's scene.gltf ("cu"), which is left for
    // "fa".
    for (const char* Archivo : {"solo", "solo.glb", "pe.glb", "pe.gltf", "pe/scene.gltf", "cu.gltf", "cu/scene.gltf", "fa/scene.gltf", "con espacio.gltf"})
    {
        Poner(Archivo, "Caja.glb");
    }
    // This file has to exist: the last two cases name it without its extension, so their empty
    // result comes from the rule about the folder and not from a missing file.
    Otra.Write("fuera.glb", "x");
    // Text as typed and the path expected for it. Quotes and blanks around a path are dropped, an
    // empty result means not found, and a lone quote counts as nothing typed. Files holding just
    // "x" resolve too, so finding a model says nothing about whether it can be read.
    const std::pair<std::string, std::string> Casos[] = {
        {ConEspacios, ConEspacios},
        {"\"" + ConEspacios + "\"", ConEspacios},
        {"  \"" + ConEspacios + "\"\t", ConEspacios},
        {"solo", Carpeta + "solo"},
        {"pe", Carpeta + "pe.glb"},
        {"cu", Carpeta + "cu.gltf"},
        {"fa", Carpeta + "fa/scene.gltf"},
        {"con espacio", Carpeta + "con espacio.gltf"},
        {"\"con espacio\"", Carpeta + "con espacio.gltf"},
        {"pe/scene.gltf", Carpeta + "pe/scene.gltf"},
        {"nada", ""},
        {"", ""},
        {"\"", ""},
        {"\"\"", ""},
        // A name never leaves the folder.
        {"../../" + std::filesystem::relative(Otra / "fuera", Carpeta).string(), ""},
        {Otra / "fuera", ""},
    };
    for (const auto& [Texto, Ruta] : Casos) EXPECT_EQ(ResolverRutaModelo(Texto), Ruta) << Texto;

    // Typed at the console: quoted, or with spaces and no quotes (the words joined by single spaces).
    Poner("con espacio.glb", "Lejos.glb");
    // The .glb put there just above now wins over "con espacio.gltf", so the two short forms reach
    // the same file as the full path.
    for (const std::string& Argumentos : std::vector<std::string>{"con espacio", "\"con espacio\"", "\"" + Carpeta + "con espacio.glb\""})
    {
        AActor* Modelo = Importar(Argumentos);
        ASSERT_NE(Modelo, nullptr) << Argumentos << ": " << Ultimo();
        // The three imports live side by side under one name, so names are looked up by actor and
        // needn't be unique.
        EXPECT_EQ(NombresPrueba()[Modelo], "con espacio") << Argumentos;
    }
}

TEST_F(StravikPrueba3D, AnImportedModelStandsCentredOnTheFloorWithItsStatistics)
{
    AActor* Modelo = Importar(Poner("Lejos.glb", "Lejos.glb"));
    ASSERT_NE(Modelo, nullptr) << Ultimo();
    const FBox Caja = Limites(*Modelo);
    EXPECT_NEAR(Caja.GetCenter().X, 0.0, 1e-3);
    EXPECT_NEAR(Caja.GetCenter().Y, 0.0, 1e-3);
    EXPECT_NEAR(Caja.Min.Z, 0.0, 1e-3);
    // The root ends up far from the model. The bounds' centre lies at (-4150, -1100) cm from it,
    // so centring puts it at (4150, 1100); the lowest point is 1.5 m below a centre at -1.5 m, so
    // the root rises 300 cm to set it on the floor.
    EXPECT_TRUE(Modelo->GetActorLocation().Equals(RaizLejos, 1e-3)) << Modelo->GetActorLocation().ToString();
    EXPECT_TRUE(Modelo->GetActorRotation().IsNearlyZero());
    ASSERT_EQ(Mensajes().size(), 1u);
    const FOnScreenDebugMessage Aviso = Mensajes()[0];
    EXPECT_THAT(Aviso.ScreenMessage, testing::MatchesRegex(EstadisticasLejos));
    EXPECT_EQ(Aviso.DisplayColor, FColor::Green);
    // Key -1 means that the message replaces no other, so reports pile up; the tests that count
    // several messages rest on this.
    EXPECT_EQ(Aviso.Key, -1);
    EXPECT_FLOAT_EQ(Aviso.TimeToDisplay, 15.0f);
    EXPECT_EQ(Aviso.TextScale, FVector2D::UnitVector);
    // Its meshes collide with their own triangles.
    auto* Actor = Cast<AglTFRuntimeAssetActor>(Modelo);
    ASSERT_NE(Actor, nullptr);
    EXPECT_EQ(Actor->StaticMeshConfig.CollisionComplexity, CTF_UseComplexAsSimple);
    // A test model is no scenery.
    EXPECT_TRUE(ModelosEscenografia().empty());

    // Named after the file, or after the folder of a "scene.gltf" (less what follows its last dot).
    Poner("sub/Caja.bin", "Caja.bin");
    // Caja.gltf keeps its buffer and image in files of their own, so each folder needs copies next
    // to it before the import.
    Poner("sub/Caja.png", "Caja.png");
    Poner("obra.v2/Caja.bin", "Caja.bin");
    Poner("obra.v2/Caja.png", "Caja.png");
    // The ending "scene.gltf" is matched in any case and needn't be the whole file name:
    // "myscene.gltf" takes its folder's name as well. "obra.v2" loses ".v2" and becomes "obra".
    const std::pair<std::string, std::string> Nombres[] = {
        {Poner("sub/scene.gltf", "Caja.gltf"), "sub"},
        {Poner("obra.v2/SCENE.GLTF", "Caja.gltf"), "obra"},
        {Poner("obra.v2/myscene.gltf", "Caja.gltf"), "obra"},
        {Poner("sub/Caja.gltf", "Caja.gltf"), "Caja"},
        {std::string(STRAVIK_SOURCE_DIR) + "/Samples/Modelos/old_factory_free/scene.gltf", "old_factory_free"},
    };
    for (const auto& [Ruta, Nombre] : Nombres)
    {
        // Quoted, as the source folder's path may hold spaces.
        AActor* Otro = Importar("\"" + Ruta + "\"");
        ASSERT_NE(Otro, nullptr) << Ruta << ": " << Ultimo();
        EXPECT_EQ(NombresPrueba()[Otro], Nombre) << Ruta;
        EXPECT_TRUE(Ultimo().starts_with("[3D] " + Nombre + ": ")) << Ultimo();
    }
    // The sample the usage message names.
    EXPECT_THAT(Ultimo(), testing::MatchesRegex(R"(\[3D\] old_factory_free: [0-9]+\.[0-9][0-9] s \| 9 piezas \| 108 triangulos \| 4 materiales \| 24\.0 x 16\.0 m, alto 6\.1 m)"));

    // strv.Info3D: every model again, in import order, with 0 seconds; newest on top.
    GEngine->ClearOnScreenDebugMessages();
    Ejecutar("strv.Info3D");
    const std::vector<FOnScreenDebugMessage> Resumen = Mensajes();
    // Lejos and the five models of the table above. Lejos was imported first, so its line is the
    // last in a list that has the newest on top.
    ASSERT_EQ(Resumen.size(), 6u);
    EXPECT_THAT(Resumen.back().ScreenMessage, testing::MatchesRegex(EstadisticasLejos));
    EXPECT_TRUE(Resumen.back().ScreenMessage.starts_with("[3D] Lejos: 0.00 s |"));
    EXPECT_TRUE(Resumen.front().ScreenMessage.starts_with("[3D] old_factory_free: 0.00 s |"));
}

TEST_F(StravikPrueba3D, WhatCannotBeReadEndsInRedAndLoadsNothing)
{
    const std::string Carpeta = CarpetaModelosPrueba();
    std::filesystem::create_directories(Carpeta + "carpeta.glb");
    // Opening a pipe that has no writer would wait forever, so this case also shows that the
    // command gives up without hanging.
    ASSERT_EQ(mkfifo((Carpeta + "tubo.glb").c_str(), 0600), 0);
    const std::string Vacio = Carpeta + "vacio.glb";
    Escribir(Vacio, "");
    const std::string Cerrado = Poner("cerrado.glb", "Caja.glb");
    chmod(Cerrado.c_str(), 0);
    const std::string Enorme = Carpeta + "enorme.glb";
    Escribir(Enorme, "");
    // One byte over the limit. Growing the file by its size spares the test from building that
    // much data in memory.
    std::filesystem::resize_file(Enorme, FGltfParseLimits().MaxFileBytes + 1);
    // One of each kind the kit refuses.
    const std::string Glb = FTempDir::Read(Fixtures + "Caja.glb");
    // Parses the fixture anew on each call, so every broken file differs from the good one by its
    // own change alone.
    const auto Cambiado = [](const std::function<void(nlohmann::json&)>& Cambio) {
        nlohmann::json Json = nlohmann::json::parse(FTempDir::Read(Fixtures + "Caja.gltf"));
        Cambio(Json);
        return Json.dump();
    };
    std::string OtraMagia = Glb, Version1 = Glb;
    // A .glb opens with four bytes of magic and then its version as a little-endian number: byte 3
    // spoils the magic, byte 4 turns version 2 into 1.
    OtraMagia[3] = 'X';
    Version1[4] = 1;
    // With the buffer and image in place, the changed .gltf files are refused for their change and
    // not for a missing file. It also means that "../Caja.bin" exists when seen from "dentro": it
    // is refused for leaving the model's folder.
    Poner("Caja.bin", "Caja.bin");
    Poner("Caja.png", "Caja.png");
    // "hondo" is well-formed JSON, but its 100000 nested brackets would exhaust the stack of a
    // parser that recurses without a limit. "largo" claims 4000000000 bytes that its buffer file
    // doesn't have. In "ciclo" nodes 1 and 2 are each other's child, so a plain walk down the tree
    // would not end.
    const std::pair<std::string, std::string> Rotos[] = {
        {"cortado.glb", Glb.substr(0, Glb.size() / 2)},
        {"magia.glb", OtraMagia},
        {"version.glb", Version1},
        {"hondo.gltf", R"({"asset":{"version":"2.0"},"extras":)" + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"largo.gltf", Cambiado([](nlohmann::json& J) { J["buffers"][0]["byteLength"] = 4000000000u; })},
        {"dentro/afuera.gltf", Cambiado([](nlohmann::json& J) { J["buffers"][0]["uri"] = "../Caja.bin"; })},
        {"indice.gltf", Cambiado([](nlohmann::json& J) { J["accessors"][0]["count"] = 3; })},
        {"ciclo.gltf", Cambiado([](nlohmann::json& J) { J["nodes"] = {{{"mesh", 0}}, {{"children", {2}}}, {{"children", {1}}}}; })},
        {"draco.gltf", Cambiado([](nlohmann::json& J) { J["extensionsRequired"] = {"KHR_draco_mesh_compression"}; })},
    };

    struct FCaso
    {
        std::string Argumentos;
        std::string Mensaje;
        // Root reads anything: an unreadable file is one only for others.
        bool bSoloSinRoot = false;
    };
    // Two outcomes: a file that was found but can't be read is reported with its resolved path
    // ("tubo" becomes ".../tubo.glb"), while text that leads to no file gets the usage line.
    std::vector<FCaso> Casos = {
        {"tubo", "[3D] No se pudo leer el archivo: " + Carpeta + "tubo.glb"},
        {"/dev/null", "[3D] No se pudo leer el archivo: /dev/null"},
        {"carpeta", "[3D] No se pudo leer el archivo: " + Carpeta + "carpeta.glb"},
        {"vacio", "[3D] No se pudo leer el archivo: " + Vacio},
        {"cerrado", "[3D] No se pudo leer el archivo: " + Cerrado, true},
        {"enorme", "[3D] No se pudo leer el archivo: " + Enorme},
        {"", Uso},
        {"\"", Uso},
        {"nada de nada", Uso},
    };
    for (const auto& [Archivo, Bytes] : Rotos)
    {
        Escribir(Carpeta + Archivo, Bytes);
        Casos.push_back({Archivo, "[3D] No se pudo leer el archivo: " + Carpeta + Archivo});
    }
    for (const FCaso& Caso : Casos)
    {
        if (Caso.bSoloSinRoot && geteuid() == 0) continue;
        // Cleared per case, so that the count below means exactly one message for this command.
        GEngine->ClearOnScreenDebugMessages();
        Ejecutar("strv.Importar3D " + Caso.Argumentos);
        ASSERT_EQ(Mensajes().size(), 1u) << Caso.Argumentos;
        EXPECT_EQ(Mensajes()[0].ScreenMessage, Caso.Mensaje) << Caso.Argumentos;
        EXPECT_EQ(Mensajes()[0].DisplayColor, FColor::Red) << Caso.Argumentos;
        EXPECT_TRUE(ModelosPrueba().empty()) << Caso.Argumentos;
        // The list alone could be empty while a half-loaded actor stays in the world, so both are
        // checked. Nothing is deleted between cases, so a leftover would also fail the ones after
        // it.
        EXPECT_TRUE(ActoresModelo(GetWorld()).empty()) << Caso.Argumentos;
    }
}

TEST_F(StravikPrueba3D, TurningMovesTheModelsAsOneGroupAboutItsCentre)
{
    AActor* Uno = Importar(Poner("Lejos.glb", "Lejos.glb"));
    AActor* Otro = Importar("Lejos");
    ASSERT_TRUE(Uno && Otro);
    // Both imports land on the same spot; this sets their centres 10 m apart.
    Otro->AddActorWorldOffset(FVector(1000.0, 0.0, 0.0));
    const double Distancia = FVector::Dist(Uno->GetActorLocation(), Otro->GetActorLocation());
    GEngine->ClearOnScreenDebugMessages();

    // No number means 90 degrees. The boxes span X from -150 to 150 and from 850 to 1150, so the
    // pivot is at X 500; the first centre's offset (-500, 0) turns into (0, -500) and the second's
    // (500, 0) into (0, 500).
    Ejecutar("strv.Girar3D");
    // The pivot is the middle of both boxes: 5 m along X from the first one's centre, which the turn sends to -Y.
    EXPECT_TRUE(Limites(*Uno).GetCenter().Equals(FVector(500.0, -500.0, 150.0), 1e-2)) << Limites(*Uno).GetCenter().ToString();
    EXPECT_TRUE(Limites(*Otro).GetCenter().Equals(FVector(500.0, 500.0, 150.0), 1e-2)) << Limites(*Otro).GetCenter().ToString();
    // An unchanged distance between the roots shows one rigid turn; turning each model about its
    // own centre would change where they stand to each other.
    EXPECT_NEAR(FVector::Dist(Uno->GetActorLocation(), Otro->GetActorLocation()), Distancia, 1e-6);
    EXPECT_NEAR(Uno->GetActorRotation().Yaw, 90.0, 1e-6);
    EXPECT_DOUBLE_EQ(Uno->GetActorLocation().Z, RaizLejos.Z);

    Ejecutar("strv.Girar3D 30");
    Ejecutar("strv.Girar3D 15 y mas");
    // One message per model and command, newest first. The total adds up the turns: 90, then 90 +
    // 30 = 120, then 120 + 15 = 135; the words after 15 are ignored.
    const std::vector<std::string> Esperados = {
        "[3D] Modelo girado 15 grados (total 135).", "[3D] Modelo girado 15 grados (total 135).",
        "[3D] Modelo girado 30 grados (total 120).", "[3D] Modelo girado 30 grados (total 120).",
        "[3D] Modelo girado 90 grados (total 90).",  "[3D] Modelo girado 90 grados (total 90).",
    };
    std::vector<std::string> Vistos;
    for (const FOnScreenDebugMessage& Aviso : Mensajes())
    {
        Vistos.push_back(Aviso.ScreenMessage);
        EXPECT_EQ(Aviso.DisplayColor, FColor::Cyan);
    }
    EXPECT_EQ(Vistos, Esperados);
    EXPECT_NEAR(FVector::Dist(Uno->GetActorLocation(), Otro->GetActorLocation()), Distancia, 1e-6);
}

TEST_F(StravikPrueba3D, MovingAndRaisingSayWhereEachModelIs)
{
    AActor* Modelo = Importar(Poner("Lejos.glb", "Lejos.glb"));
    ASSERT_NE(Modelo, nullptr);
    GEngine->ClearOnScreenDebugMessages();
    Ejecutar("strv.Mover3D 2 -1");
    EXPECT_TRUE(Modelo->GetActorLocation().Equals(RaizLejos + FVector(200.0, -100.0, 0.0), 1e-6));
    // The position is the root's, not that of the visible middle: 4150 + 200 = 4350 cm gives 43.50
    // m, and 1100 - 100 = 1000 cm gives 10.00 m.
    EXPECT_EQ(Ultimo(), "[3D] Modelo movido. Posicion: X 43.50  Y 10.00  Z 3.00 m.");
    Ejecutar("strv.Subir3D 0.5");
    EXPECT_EQ(Ultimo(), "[3D] Modelo movido 0.50 m. Su base esta ahora en Z = 3.50 m.");
    EXPECT_NEAR(Limites(*Modelo).Min.Z, 50.0, 1e-3);
}

TEST_F(StravikPrueba3D, NumbersAreReadFromTheirLeadingCharactersAndAMoveBeyondTheFiniteDoesNothing)
{
    AActor* Modelo = Importar(Poner("Lejos.glb", "Lejos.glb"));
    ASSERT_NE(Modelo, nullptr);
    struct FCaso
    {
        const char* Linea;
        FVector Movimiento;
        bool bInforma;
    };
    // Reading stops at the first character that doesn't fit: "0x10" is 0, "1.5m" is 1.5 and "2e1"
    // is 20 m, or 2000 cm. "nan", "inf" and a missing distance count as 0 and are still reported.
    // 1e308 is a finite number, but in centimetres it exceeds what a double holds, so nothing
    // moves and no message appears.
    const FCaso Casos[] = {
        {"strv.Mover3D nan inf", FVector::ZeroVector, true},
        {"strv.Mover3D 0x10 -inf", FVector::ZeroVector, true},
        {"strv.Mover3D 1.5m 2e1 7", FVector(150.0, 2000.0, 0.0), true},
        {"strv.Mover3D", FVector::ZeroVector, true},
        {"strv.Mover3D 1e308", FVector::ZeroVector, false},
        {"strv.Mover3D 0 -1e308", FVector::ZeroVector, false},
        {"strv.Subir3D nan", FVector::ZeroVector, true},
        {"strv.Subir3D .5x", FVector(0.0, 0.0, 50.0), true},
        {"strv.Subir3D 1e308", FVector::ZeroVector, false},
        {"strv.Girar3D nan", FVector::ZeroVector, true},
    };
    for (const FCaso& Caso : Casos)
    {
        // Taken anew for each case, because the moves add up on the same model.
        const FVector Antes = Modelo->GetActorLocation();
        const FRotator Giro = Modelo->GetActorRotation();
        GEngine->ClearOnScreenDebugMessages();
        Ejecutar(Caso.Linea);
        EXPECT_TRUE(Modelo->GetActorLocation().Equals(Antes + Caso.Movimiento, 1e-6)) << Caso.Linea << ": " << Modelo->GetActorLocation().ToString();
        EXPECT_TRUE(Modelo->GetActorRotation().Equals(Giro, 1e-9)) << Caso.Linea;
        EXPECT_EQ(Mensajes().size(), Caso.bInforma ? 1u : 0u) << Caso.Linea;
    }
    // "nan" is a turn of 0, unlike a missing number, which turns by 90.
    EXPECT_EQ(Ultimo(), "[3D] Modelo girado 0 grados (total 0).");

    // A light beyond what a light can hold changes nothing either.
    Ejecutar("strv.Luz3D 0.5 1");
    const AActor* Techo = LuzTechoPrueba().Get();
    ASSERT_NE(Techo, nullptr);
    // 1e308 doesn't fit in a float. 1e36 does by itself, but at 500 candelas per unit it becomes
    // 5e38, above the float limit of about 3.4e38.
    for (const char* Linea : {"strv.Luz3D 1e308", "strv.Luz3D 1 1e36", "strv.Luz3D 0 -1e308"})
    {
        GEngine->ClearOnScreenDebugMessages();
        Ejecutar(Linea);
        // The same actor as before: an accepted call would have destroyed it and put another in
        // its place.
        EXPECT_EQ(LuzTechoPrueba().Get(), Techo) << Linea;
        EXPECT_TRUE(Mensajes().empty()) << Linea;
    }
}

TEST_F(StravikPrueba3D, EachLightCallReplacesBothTestLights)
{
    // Without arguments the sky gets 0.3 and there is no ceiling light.
    Ejecutar("strv.Luz3D");
    auto* Cielo = Cast<ASkyLight>(LuzCieloPrueba().Get());
    ASSERT_NE(Cielo, nullptr);
    EXPECT_EQ(LuzTechoPrueba().Get(), nullptr);
    const USkyLightComponent* Luz = Cielo->GetLightComponent();
    EXPECT_FLOAT_EQ(Luz->Intensity, 0.3f);
    EXPECT_TRUE(MismoColor(Luz->GetLightColor(), FLinearColor(0.8f, 0.85f, 1.0f, 1.0f), 0.005f));
    EXPECT_EQ(Luz->SourceType, SLS_SpecifiedCubemap);
    ASSERT_TRUE(Luz->Cubemap.IsValid());
    EXPECT_EQ(Luz->Cubemap->GetPathName(), "/Engine/MapTemplates/Sky/DaylightAmbientCubemap.DaylightAmbientCubemap");
    EXPECT_EQ(Luz->GetRecaptureCount(), 1);
    EXPECT_FALSE(Luz->bLowerHemisphereIsBlack);
    EXPECT_FALSE(Luz->CastShadows);
    EXPECT_TRUE(Luz->IsMovable());
    EXPECT_TRUE(Cielo->GetActorLocation().Equals(FVector(0.0, 0.0, 300.0)));
    EXPECT_EQ(Ultimo(), "[3D] Luz de prueba: cielo 0.30, techo 0.0.");

    Ejecutar("strv.Luz3D 0");
    // The handle is checked through the old pointer as well, to show that the actor was destroyed
    // and not merely forgotten.
    EXPECT_FALSE(IsValid(Cielo));
    EXPECT_EQ(LuzCieloPrueba().Get(), nullptr);
    EXPECT_EQ(Ultimo(), "[3D] Luz de prueba apagada.");

    // A strength of 0 creates no light at all, rather than a dark one. The ceiling's 2 becomes
    // 1000 candelas, 500 per unit.
    Ejecutar("strv.Luz3D 0 2");
    EXPECT_EQ(LuzCieloPrueba().Get(), nullptr);
    auto* Techo = Cast<APointLight>(LuzTechoPrueba().Get());
    ASSERT_NE(Techo, nullptr);
    const UPointLightComponent* Foco = Techo->GetPointLightComponent();
    // With no model alive the lights are placed as if around something 600 cm high: the ceiling
    // light at four fifths, 480, and the sky light at half, 300.
    EXPECT_TRUE(Techo->GetActorLocation().Equals(FVector(0.0, 0.0, 480.0)));
    EXPECT_EQ(Foco->IntensityUnits, ELightUnits::Candelas);
    EXPECT_FLOAT_EQ(Foco->Intensity, 1000.0f);
    EXPECT_NEAR(Foco->AttenuationRadius, 2741.3, 0.1);
    EXPECT_FLOAT_EQ(Foco->SourceRadius, 200.0f);
    EXPECT_FALSE(Foco->CastShadows);
    EXPECT_TRUE(Foco->IsMovable());
    EXPECT_EQ(Ultimo(), "[3D] Luz de prueba: cielo 0.00, techo 2.0.");

    // Around the models when some live: the ceiling light at four fifths of their height.
    ASSERT_NE(Importar(Poner("Lejos.glb", "Lejos.glb")), nullptr);
    // Lejos is 300 cm high and stands on the floor, so the ceiling light goes to 0.8 x 300 = 240
    // and the sky light to the middle, 150.
    Ejecutar("strv.Luz3D 0.5 1");
    EXPECT_FALSE(IsValid(Techo));
    ASSERT_TRUE(LuzTechoPrueba().IsValid() && LuzCieloPrueba().IsValid());
    EXPECT_TRUE(LuzTechoPrueba()->GetActorLocation().Equals(FVector(0.0, 0.0, 240.0), 1e-3)) << LuzTechoPrueba()->GetActorLocation().ToString();
    EXPECT_TRUE(LuzCieloPrueba()->GetActorLocation().Equals(FVector(0.0, 0.0, 150.0), 1e-3));
    // One and a half times half the diagonal of the 300 x 200 x 300 box: 469.0 / 2 x 1.5 = 351.8
    // cm.
    EXPECT_NEAR(Cast<APointLight>(LuzTechoPrueba().Get())->GetPointLightComponent()->AttenuationRadius, 1.5 * std::sqrt(300.0 * 300.0 + 200.0 * 200.0 + 300.0 * 300.0) / 2.0,
                0.01);
    EXPECT_EQ(Ultimo(), "[3D] Luz de prueba: cielo 0.50, techo 1.0.");
}

TEST_F(StravikPrueba3D, TheRoomHidesAndShowsItsSixParts)
{
    const std::vector<UPrimitiveComponent*> Partes = PartesRecinto(GetDataManager());
    ASSERT_EQ(Partes.size(), 6u);
    struct FCaso
    {
        const char* Linea;
        bool bVisible;
    };
    // Without an argument the room is shown, and only the first number counts, so "0 1" hides. The
    // cases alternate, so each one has to change what the one before it left.
    const FCaso Casos[] = {{"strv.Recinto3D 0", false}, {"strv.Recinto3D", true}, {"strv.Recinto3D 0 1", false}, {"strv.Recinto3D 1", true}};
    for (const FCaso& Caso : Casos)
    {
        Ejecutar(Caso.Linea);
        EXPECT_EQ(Ultimo(), Caso.bVisible ? "[3D] Recinto visible (6 partes)." : "[3D] Recinto oculto (6 partes).") << Caso.Linea;
        for (const UPrimitiveComponent* Parte : Partes)
        {
            EXPECT_EQ(Parte->IsVisible(), Caso.bVisible) << Caso.Linea << " " << Parte->GetName();
            // Hiding also takes the collision away, so that nothing is stopped or hit by a wall
            // that can't be seen; showing must bring it back.
            EXPECT_EQ(Parte->GetCollisionEnabled(), Caso.bVisible ? ECollisionEnabled::QueryAndPhysics : ECollisionEnabled::NoCollision) << Caso.Linea;
        }
    }
}

TEST_F(StravikPrueba3D, DeletingTakesTheModelsAndLeavesTheLights)
{
    Poner("Lejos.glb", "Lejos.glb");
    ASSERT_TRUE(Importar("Lejos") && Importar("Lejos"));
    Ejecutar("strv.Luz3D 0.5 1");
    Ejecutar("strv.Borrar3D");
    EXPECT_EQ(Ultimo(), "[3D] Borrados 2 modelos.");
    EXPECT_TRUE(ModelosPrueba().empty());
    EXPECT_TRUE(NombresPrueba().empty());
    EXPECT_TRUE(ActoresModelo(GetWorld()).empty());
    EXPECT_TRUE(LuzTechoPrueba().IsValid());
    EXPECT_TRUE(LuzCieloPrueba().IsValid());
}

TEST_F(StravikPrueba3D, OnceTheWorldChangesNoModelLivesAndWorldCommandsNeedOne)
{
    ASSERT_NE(Importar(Poner("Lejos.glb", "Lejos.glb")), nullptr);
    // The world and its actors go, but the commands' list stays: its one entry remains with a
    // handle that no longer leads to an actor.
    RestartEngine();
    EXPECT_EQ(ModelosPrueba().size(), 1u) << "kept, but gone";
    for (const char* Linea : {"strv.Girar3D 30", "strv.Mover3D 1 1", "strv.Subir3D 1", "strv.Info3D"})
    {
        // GetWorld() is asked on each call, so these run in the new world. With no model alive
        // there is nothing to report, hence no message.
        Ejecutar(Linea);
        EXPECT_TRUE(Mensajes().empty()) << Linea;
    }
    Ejecutar("strv.Luz3D 0 1");
    ASSERT_TRUE(LuzTechoPrueba().IsValid());
    // The height used when there are no models: the dead entry adds nothing to the box.
    EXPECT_TRUE(LuzTechoPrueba()->GetActorLocation().Equals(FVector(0.0, 0.0, 480.0)));
    Ejecutar("strv.Borrar3D");
    // Dead entries don't count as deleted, yet they leave the list, which is empty at the end of
    // the test.
    EXPECT_EQ(Ultimo(), "[3D] Borrados 0 modelos.");

    // Without a world the commands that need one do nothing.
    GEngine->ClearOnScreenDebugMessages();
    for (const char* Linea : {"strv.Importar3D Lejos", "strv.Luz3D 0", "strv.Recinto3D 0"}) Ejecutar(Linea, nullptr);
    EXPECT_TRUE(Mensajes().empty());
    // "strv.Luz3D 0" would have turned this light off had it run, so its survival shows that the
    // command stopped before touching anything.
    EXPECT_TRUE(LuzTechoPrueba().IsValid());
    EXPECT_TRUE(ModelosPrueba().empty());
}

TEST_F(StravikPrueba3DEnPantalla, TheReportsShowAtTheTopLeftNewestOnTop)
{
    SetViewSize({640, 240});
    HideContentRoom();
    // Only the messages over the 3D view: no layer of the interface.
    GetViewport()->RemoveAllViewportWidgets();
    Poner("Lejos.glb", "Lejos.glb");
    Ejecutar("strv.Importar3D Lejos", GetWorld());
    Ejecutar("strv.Girar3D 45", GetWorld());
    // The interface has to go through a tick with the new messages before the picture is read.
    UITick();
    const FPicture Imagen = ReadPicture();
    ASSERT_FALSE(Imagen.IsEmpty());
    EXPECT_TRUE(SavePNG(PicturePath("Prueba3DMensajes")));

    const FSlateFontInfo Fuente = FCoreStyle::GetDefaultFontStyle("Regular", SOnScreenDebugMessages::FontSize);
    // The bands are measured with the font and size of the message widget instead of fixed pixels,
    // so they follow a change of either.
    const int Alto = static_cast<int>(LayoutText("[3D]", Fuente, 0.0f).LineHeight);
    const int Arriba = static_cast<int>(SOnScreenDebugMessages::Margin);
    // Message 1 is the older one, the statistics, and the longer of the two, so its width covers
    // both lines; 2 pixels are added for rounding.
    const int Ancho = Arriba + static_cast<int>(LayoutText(GEngine->GetOnScreenDebugMessages().GetMessages()[1].ScreenMessage, Fuente, 0.0f).Size.X) + 2;
    // With a height near zero the bands would hold no pixels, and the checks that expect zero
    // would pass without testing anything.
    ASSERT_GT(Alto, 6);
    // The turn's cyan line on top, the green statistics under it, nothing above or below them.
    const auto [CianArriba, VerdeArriba] = CianYVerde(Imagen, Arriba, Arriba + Alto, Ancho);
    const auto [CianAbajo, VerdeAbajo] = CianYVerde(Imagen, Arriba + Alto, Arriba + 2 * Alto, Ancho);
    EXPECT_GT(CianArriba, 40);
    EXPECT_EQ(VerdeArriba, 0);
    EXPECT_GT(VerdeAbajo, 40);
    EXPECT_EQ(CianAbajo, 0);
    const auto [CianFuera, VerdeFuera] = CianYVerde(Imagen, 0, Arriba, Imagen.Width);
    // Starts 2 pixels below the second line, which leaves room for letters that reach slightly
    // past their measured height.
    const auto [CianDebajo, VerdeDebajo] = CianYVerde(Imagen, Arriba + 2 * Alto + 2, Imagen.Height, Imagen.Width);
    // Counts can't be negative, so a sum of 0 means that each of the four is 0.
    EXPECT_EQ(CianFuera + VerdeFuera + CianDebajo + VerdeDebajo, 0);
    // The lines start at the margin.
    const auto [CianMargen, VerdeMargen] = CianYVerde(Imagen, Arriba, Arriba + 2 * Alto, Arriba - 1);
    EXPECT_EQ(CianMargen + VerdeMargen, 0);
}
