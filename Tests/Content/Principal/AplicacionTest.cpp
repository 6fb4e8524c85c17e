// The application end to end, headless: a preset imported, saved, loaded,
// saved again, exported and opened in another venues folder, and the stage
// as the front-of-house camera sees it.

#include "Principal/MenuPrincipal.h"

#include "Content/CartaDePrueba.h"
#include "Cameras/StravikCamaras.h"
#include "Interface/StravikVentanas.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Shapes/StravikPantallas.h"

#include "Core/PlatformProcess.h"
#include "Engine/Actor.h"
#include "Engine/CameraTypes.h"
#include "Formats/Json.h"
#include "Object/FunctionCall.h"
#include "Render/Scene/GameViewRenderer.h"
#include "RenderTesting/RenderingTest.h"
#include "Support/TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{
    const std::string Fixtures = STRAVIK_FIXTURES;
    const std::string Samples = std::string(STRAVIK_SOURCE_DIR) + "/Samples";

    // Runs the menu's flows with the user folder moved to a temporary directory. Notices are
    // collected in Avisos as "title|text", so a test can compare the whole list and catch an
    // unexpected one as well as a missing one.
    class Aplicacion : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            // Set before the base set-up, so that whatever starts there and asks for the user
            // folder gets the temporary one.
            FPlatformProcess::SetUserDir(Temporal / "Documentos");
            FRenderingTest::SetUp();
            // The lambda holds this fixture, so its handle is kept for TearDown to take it off
            // again.
            Aviso = AlMostrarAviso().AddLambda([this](const std::string& Titulo, const std::string& Texto) { Avisos.push_back(Titulo + "|" + Texto); });
            Menu = BuscarMenuPrincipal();
            ASSERT_NE(Menu, nullptr);
        }
        void TearDown() override
        {
            // The notice delegate outlives the test. A handler left on it would write into a
            // fixture that no longer exists.
            AlMostrarAviso().Remove(Aviso);
            // The scenery is reached through free functions, not through the fixture, so its
            // models would otherwise still be there for the next test.
            ReiniciarEscenografia();
            FRenderingTest::TearDown();
            FPlatformProcess::SetUserDir("");
        }

        // A flow of the menu as the program runs it, the path standing for the dialog.
        bool Flujo(FName Nombre, const std::string& Ruta)
        {
            // The chain stops at the first failure. An unknown function, a missing "Ruta"
            // parameter, a failed call and a missing or false "bHecho" all come back as false, so
            // one ASSERT_TRUE covers them.
            FFunctionCall Llamada(Menu, Nombre);
            return Llamada.IsValid() && Llamada.Parms().Set("Ruta", Ruta) && Llamada.Invoke() && Llamada.Parms().Get<bool>("bHecho").value_or(false);
        }
        static std::string Condensado(const std::string& Ruta)
        {
            // Parsing and writing again drops differences of layout, so two files compare by
            // content. A file that does not parse gives a text with its own path, so two broken
            // files at different paths do not pass as equal.
            const FJsonObjectPtr Documento = ParseObject(FTempDir::Read(Ruta));
            return Documento ? ToCondensedString(*Documento) : std::string("not a document: ") + Ruta;
        }

        FTempDir Temporal;
        std::vector<std::string> Avisos;
        FDelegateHandle Aviso;
        UUserWidget* Menu = nullptr;
    };
}

TEST_F(Aplicacion, AVenueSurvivesSavingLoadingAndTravellingWithItsModel)
{
    const std::string Venues = GetPropertyByName<std::string>(Menu, "Ruta_Carpeta_Venues").value_or("");
    ASSERT_TRUE(Flujo("ImportarVenue", Samples + "/Escenario3D.json"));
    ASSERT_EQ(ModelosEscenografia().size(), 1u);
    const std::string Primero = Venues + "/Escenario3D.json";
    ASSERT_TRUE(Flujo("GuardarVenue", Primero));
    // Opening the file just written makes the second save come from what was read back. Anything
    // lost in writing or in reading then shows as a difference between Primero and Segundo.
    ASSERT_TRUE(Flujo("ImportarVenue", Primero));
    const std::string Segundo = Temporal / "Otra/Escenario3D.json";
    ASSERT_TRUE(Flujo("GuardarVenue", Segundo));
    EXPECT_EQ(Condensado(Segundo), Condensado(Primero)) << "saved again, unchanged";
    EXPECT_TRUE(std::filesystem::is_regular_file(Venues + "/Escenografia/Escenario3D/sala.glb"));

    // The last save went to the other folder, so the first file is opened again and the package is
    // made from the venue in the venues folder.
    ASSERT_TRUE(Flujo("ImportarVenue", Primero));
    const std::string Paquete = Temporal / "Envio/Escenario3D.strv";
    std::filesystem::create_directories(Temporal / "Envio");
    ASSERT_TRUE(Flujo("ExportarVenue", Paquete));

    // Another PC: another venues folder.
    const std::string OtrosVenues = Temporal / "OtraPC/Venues";
    // With the folder changed and the scenery emptied, the model counted below can come only from
    // opening the package.
    SetPropertyByName(Menu, "Ruta_Carpeta_Venues", OtrosVenues);
    ReiniciarEscenografia();
    ASSERT_TRUE(Flujo("ImportarVenue", Paquete));
    // Equal content also means that the saved document carries nothing that depends on the venues
    // folder it lies in.
    EXPECT_EQ(Condensado(OtrosVenues + "/Escenario3D.json"), Condensado(Primero));
    EXPECT_TRUE(std::filesystem::is_regular_file(OtrosVenues + "/Escenografia/Escenario3D/sala.glb")) << "the model travels";
    ASSERT_EQ(ModelosEscenografia().size(), 1u);
    // The model is known by its bare file name, without a folder, which is what lets it move
    // between PCs.
    EXPECT_EQ(ModelosEscenografia()[0].Archivo, "sala.glb");
    EXPECT_FALSE(LeerBoolContenido(Menu, "bCambiosSinGuardar"));
    // The whole list is compared: the export gave this one notice, and the saves and imports
    // before and after it gave none.
    EXPECT_EQ(Avisos, std::vector<std::string>{"EXPORT VENUE|Done. Send this file: it has the venue and its 3D models. On the other PC, open it with "
                                               "IMPORT VENUE.\nEscenario3D.strv"});
}

TEST_F(Aplicacion, FromTheFrontOfHouseEachScreenShowsItsPartAndTheDisabledOneIsNotThere)
{
    SetViewSize({480, 270});
    ASSERT_TRUE(Flujo("ImportarXML", Fixtures + "/Resolume/Aplicacion.xml"));
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    for (int I = 0; I < 4; ++I) UITick();
    FMinimalViewInfo Vista;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vista));
    // Read without the interface, so that no panel or label covers a screen.
    const FPicture Imagen = ReadPicture(false);
    SavePNG(PicturePath("Aplicacion_FOH"), false);

    // Goes from a world position to the picture's pixel through the same view the picture was
    // taken from. It uses EXPECT because ASSERT cannot be used in a lambda that returns a value.
    const auto ColorEn = [&](const FVector& Lugar) {
        FVector2D En;
        EXPECT_TRUE(Vista.ProjectWorldToScreen(Lugar, GetViewSize(), En));
        return Imagen.At(static_cast<int32_t>(En.X), static_cast<int32_t>(En.Y));
    };
    const std::vector<AActor*> Pantallas = ObtenerPantallasActivas(GetDataManager());
    // The switched-off slice is counted too, as the fourth. The loops below index up to 3, so the
    // test must stop here if the count differs.
    ASSERT_EQ(Pantallas.size(), 4u);
    const FJsonObjectPtr Venue = ParseObject(GetPropertyByName<std::string>(Menu, "Venue_JSON_Actual").value_or(""));
    ASSERT_NE(Venue, nullptr);
    const Content::FComposicion Composicion = Content::ComposicionDeVenue(*Venue);
    for (int32_t I = 0; I < 3; ++I)
    {
        // Screens and venue parts come in the same order, so one index serves for the screen, its
        // name and its tone.
        EXPECT_EQ(DatosSliceDePantalla(Pantallas[I]), Composicion.Partes[I].Nombre);
        const FColor Visto = ColorEn(Pantallas[I]->GetActorLocation());
        EXPECT_TRUE(ColorsNear(Visto, Content::TonoDeParte(I).ToFColor(true), 12)) << I << ": " << Visto.ToString();
    }
    // The disabled slice's place and a point of the far wall further right, away from every screen, show the room alone.
    AActor* Deshabilitada = Pantallas[3];
    EXPECT_TRUE(Deshabilitada->IsHidden());
    const FVector Lugar = Deshabilitada->GetActorLocation();
    // Same depth and height as the slice, so the two samples differ just by their place along the
    // wall.
    const FColor Pared = ColorEn(FVector(Lugar.X - 400.0, Lugar.Y, Lugar.Z));
    const FColor Hueco = ColorEn(Lugar);
    EXPECT_TRUE(ColorsNear(Hueco, Pared, 24)) << Hueco.ToString() << " against the wall " << Pared.ToString();
    // Matching the wall is not enough if a tone were close to it, so the place must also differ
    // from the four tones, its own included. As the check is negated, the wider margin of 30 makes
    // it stricter.
    for (int32_t I = 0; I < 4; ++I) EXPECT_FALSE(ColorsNear(Hueco, Content::TonoDeParte(I).ToFColor(true), 30)) << I;
}

TEST_F(Aplicacion, TheMenuPanelIsDrawnAtTheLeftOverTheStage)
{
    SetViewSize({1280, 720});
    ASSERT_TRUE(Flujo("ImportarXML", Fixtures + "/Resolume/Aplicacion.xml"));
    // The import opens the 3D editor over the menu; leaving it shows the menu again.
    ASSERT_TRUE(FFunctionCall(Menu, "CerrarEditorDesdePanel").Invoke());
    for (int I = 0; I < 3; ++I) UITick();
    const FPicture Imagen = ReadPicture(true);
    SavePNG(PicturePath("Aplicacion_Menu"));
    // The cached Slate widget carries the position and size of the last layout, which are used
    // below directly as pixels of the picture.
    const std::shared_ptr<SWidget> Panel = Menu->GetWidgetFromName("PNL_Menu")->GetCachedWidget();
    const FVector2D Esquina = FSlateTestHarness::PositionOf(Panel);
    const FVector2D Tamano = FSlateTestHarness::SizeOf(Panel);
    EXPECT_NEAR(Esquina.X, 16.0, 0.5);
    EXPECT_GT(Tamano.Y, 300.0);
    // The panel's dark ground between its edge and its buttons.
    const FColor Fondo = Imagen.At(static_cast<int32_t>(Esquina.X) + 5, static_cast<int32_t>(Esquina.Y + Tamano.Y / 2));
    // Taking the largest channel makes this a test of darkness whatever the hue. The room further
    // right must pass the same limit of 60 from the other side.
    EXPECT_LT(std::max({Fondo.R, Fondo.G, Fondo.B}), 60) << Fondo.ToString();
    // A button stands out of the panel by its ground, inside the panel's margin.
    const std::shared_ptr<SWidget> Boton = Menu->GetWidgetFromName("BTN_ExportarVenue")->GetCachedWidget();
    EXPECT_GE(FSlateTestHarness::PositionOf(Boton).X, Esquina.X + 10.0);
    const FVector2D EnBoton = FSlateTestHarness::PositionOf(Boton) + FVector2D(3.0, 3.0);
    // The margin is just 4 because the button's ground may be close to the panel's; a small
    // difference is enough to tell them apart.
    EXPECT_FALSE(ColorsNear(Imagen.At(static_cast<int32_t>(EnBoton.X), static_cast<int32_t>(EnBoton.Y)), Fondo, 4));
    // Right of the panel: the room.
    const FColor Sala = Imagen.At(static_cast<int32_t>(Esquina.X + Tamano.X) + 40, 60);
    EXPECT_GT(std::max({Sala.R, Sala.G, Sala.B}), 60) << Sala.ToString();
}
