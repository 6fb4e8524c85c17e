// The video inputs: the probe in another process sends a numbered pattern
// by Spout or NDI, "strv.Entrada" gives it to channel 1 and the screens show
// their parts of it while it is connected; the test card otherwise.

#include "Principal/CanalesEntrada.h"
#include "Principal/ComandoEntrada.h"
#include "Principal/MenuPrincipal.h"

#include "Cameras/StravikCamaras.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Content/CartaDePrueba.h"

#include "ChildProcess/ChildProcess.h"
#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "Core/PlatformProcess.h"
#include "Engine/Actor.h"
#include "Engine/CameraTypes.h"
#include "Formats/Json.h"
#include "Object/FunctionCall.h"
#include "Render/Scene/GameViewRenderer.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "RenderTesting/RenderingTest.h"
#include "STRVSpout.h"
#include "UMG/UMG.h"
#include "Video/NDI/NDILib.h"
#include "Support/TestFiles/TempDir.h"
#include "TestFiles/SharedNamespace.h"
#include "TestPattern.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
    // Tests the inputs from the console command down to the pixels on the screens. A command or a
    // click in the menu gives a channel its source, each Screen name is tied to a channel, and the
    // screens draw that channel's picture or fall back to the card. Real senders are used, a child
    // process in one test and an NDI sender inside the test in another, so arrivals and losses are
    // awaited by drawing frames up to a time limit. The channel object belongs to the data manager
    // and is shared by the console, the menu and the tests.
    const std::string Fixtures = STRAVIK_FIXTURES;
    // Has to agree with the "--size 320x180" given to the probe: the expected pattern is built and
    // sampled at this size.
    constexpr int32_t AnchoSonda = 320;
    constexpr int32_t AltoSonda = 180;

    class Entradas : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            // Set before the engine boots, so that it starts with the temporary folder as the
            // user's; TearDown clears it only after the engine has gone down.
            FPlatformProcess::SetUserDir(Temporal / "Documentos");
            FRenderingTest::SetUp();
            // A fatal failure in SetUp skips the test body, so no test runs without the Spout
            // library.
            ASSERT_TRUE(FSTRVSpoutModule::Get() && FSTRVSpoutModule::Get()->LoadSDK({STRAVIK_SPOUT_LIBRARY_DIR}));
            Menu = BuscarMenuPrincipal();
            ASSERT_NE(Menu, nullptr);
        }
        void TearDown() override
        {
            FRenderingTest::TearDown();
            FPlatformProcess::SetUserDir("");
        }

        std::string Consola(const std::string& Linea)
        {
            FStringOutputDevice Salida;
            // Goes through the console's own parsing, quotes included, and returns what the
            // command printed.
            IConsoleManager::Get().ProcessUserConsoleInput(Linea.c_str(), Salida, GetWorld());
            return Salida.GetText();
        }
        UCanalesEntrada* Canales() const { return UCanalesEntrada::DelDataManager(GetDataManager()); }
        bool Importar(const std::string& Preset)
        {
            // Each step runs only if the one before it worked, so false can mean a missing
            // function, a parameter that did not take or a failed call.
            FFunctionCall Llamada(Menu, "ImportarXML");
            // The import opens the 3D editor over the menu; these tests work in the menu.
            return Llamada.IsValid() && Llamada.Parms().Set("Ruta", Preset) && Llamada.Invoke() && FFunctionCall(Menu, "CerrarEditorDesdePanel").Invoke();
        }
        // Clicks a widget of the menu (or of one of its rows) by name, then lets a frame run.
        void Pulsar(FName Nombre, const UUserWidget* Dueno = nullptr)
        {
            // Without an owner the name is looked up in the menu; rows repeat the same widget
            // names, so theirs need the row passed in.
            UWidget* Widget = FindWidget(Dueno ? Dueno : Menu, Nombre);
            ASSERT_NE(Widget, nullptr) << Nombre.ToString();
            // The click needs the widget's place on screen, so layout is brought up to date first.
            UI().Layout();
            ASSERT_TRUE(UI().Click(Widget->GetCachedWidget())) << Nombre.ToString();
            UITick();
        }
        std::string TextoDe(FName Nombre, const UUserWidget* Dueno = nullptr) const
        {
            const auto* Texto = Cast<UTextBlock>(FindWidget(Dueno ? Dueno : Menu, Nombre));
            // A missing widget, or one that is not a text block, gives a text that fails the
            // comparison and shows in its message.
            return Texto ? Texto->GetText().ToString() : "(none)";
        }
        std::vector<UUserWidget*> Filas(FName Lista) const
        {
            std::vector<UUserWidget*> Hechas;
            // A child that is not a user widget comes back as null, which keeps the indexes in
            // step with the panel's children.
            for (UWidget* Fila : Cast<UPanelWidget>(FindWidget(Menu, Lista))->GetAllChildren()) Hechas.push_back(Cast<UUserWidget>(Fila));
            return Hechas;
        }

        // Made before the engine boots, so that every shared name lands in it.
        FSharedNamespace Espacio;
        // A member, so it is still there when TearDown runs.
        FTempDir Temporal;
        UUserWidget* Menu = nullptr;
    };

    // A screen's centre as the front of house sees it, its card hue and the pattern's colour there.
    struct FMuestra
    {
        FIntPoint Pixel;
        FColor Carta;
        FColor Patron;
    };
}

TEST_F(Entradas, TheCommandReadsItsWordsStrictly)
{
    struct FCaso
    {
        std::vector<std::string> Palabras;
        // Empty when the words must be refused.
        std::optional<std::string> Descrita;
    };
    // The source's word is read in any case, and the words after "spout" are joined with spaces
    // into one name. Spout may go without a name and then means the active sender; NDI needs one,
    // and "off" takes nothing after it.
    const FCaso Casos[] = {
        {{"spout"}, "CH 01: SPOUT (the active sender)"},
        {{"SPOUT", "Sala", "Ñ"}, "CH 01: SPOUT \"Sala Ñ\""},
        {{"ndi", "HOST (STRV OUT 2)"}, "CH 01: NDI \"HOST (STRV OUT 2)\""},
        {{"Off"}, "CH 01: OFF"},
        {{"ndi"}, std::nullopt},
        {{"off", "now"}, std::nullopt},
        {{"hdmi", "1"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const FCaso& Caso : Casos)
    {
        const std::optional<FEntrada> Leida = LeerComandoEntrada(Caso.Palabras);
        // Stops the test on a mismatch, so the expected text below is only read where there is
        // one.
        ASSERT_EQ(Leida.has_value(), Caso.Descrita.has_value()) << testing::PrintToString(Caso.Palabras);
        if (Leida)
        {
            EXPECT_EQ(DescribirEntrada(1, *Leida), *Caso.Descrita);
        }
    }
    EXPECT_EQ(Consola("strv.Entrada hdmi"), "Usage: strv.Entrada spout [NAME] | ndi NAME | off");
    EXPECT_EQ(Consola("strv.Entrada ndi \"STRV OUT 2\""), "CH 01: NDI \"STRV OUT 2\"");
    EXPECT_EQ(Consola("strv.Entrada off"), "CH 01: OFF");
}

TEST_F(Entradas, ChannelsAndTheScreensChoicesRefuseWhatIsNotThere)
{
    UCanalesEntrada* C = Canales();
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C, Canales()) << "one per data manager";
    // Channels count from 1, so 0 and 5 fall just outside the four there are.
    EXPECT_FALSE(C->FijarEntrada(0, {EFuenteEntrada::Spout, ""}));
    EXPECT_FALSE(C->FijarEntrada(5, {EFuenteEntrada::Spout, ""}));
    EXPECT_FALSE(C->FijarEntrada(2, {EFuenteEntrada::NDI, ""}));
    // The refused NDI entry, which had no name, left the channel as it was.
    EXPECT_EQ(C->GetEntrada(2).Tipo, EFuenteEntrada::Ninguna);
    // Choosing a source only records the choice: it succeeds with no such sender about, and there
    // is simply no picture yet.
    EXPECT_TRUE(C->FijarEntrada(2, {EFuenteEntrada::NDI, "Nadie"}));
    EXPECT_EQ(C->ImagenConectada(2), nullptr) << "no such source";

    // A Screen nobody has assigned is on channel 1. Names match in any case, and the refused 5
    // leaves the earlier 3 in place.
    EXPECT_EQ(C->CanalDeScreen("Frente"), 1);
    EXPECT_TRUE(C->FijarCanalDeScreen("Frente", 3));
    EXPECT_FALSE(C->FijarCanalDeScreen("Frente", 5));
    EXPECT_EQ(C->CanalDeScreen("FRENTE"), 3);
    EXPECT_EQ(C->CanalDeScreen("Lateral"), 1);
}

TEST_F(Entradas, TheScreensShowTheProbesPatternWhileItIsConnectedAndTheCardOtherwise)
{
    SetViewSize({960, 540});
    ASSERT_TRUE(Importar(Fixtures + "/Resolume/Aplicacion.xml"));
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    // Lets the camera change and the import settle before the view is read; the sample pixels are
    // worked out from that view once and used for every picture after.
    for (int I = 0; I < 4; ++I) UITick();
    FMinimalViewInfo Vista;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vista));

    // A missing property turns into an empty text, which gives no object and stops the test at the
    // check below.
    const FJsonObjectPtr Venue = ParseObject(GetPropertyByName<std::string>(Menu, "Venue_JSON_Actual").value_or(""));
    ASSERT_NE(Venue, nullptr);
    const Content::FComposicion Composicion = Content::ComposicionDeVenue(*Venue);
    // The pattern made here need not be the frame the probe is sending at that moment, since only
    // red and green are compared.
    const std::vector<FColor> Patron = TestPatternToBGRA8(MakeTestPattern(AnchoSonda, AltoSonda, 87, 1), AnchoSonda, AltoSonda, 87);
    const std::vector<AActor*> Pantallas = ObtenerPantallasActivas(GetDataManager());
    ASSERT_EQ(Pantallas.size(), 4u);
    std::vector<FMuestra> Muestras;
    // One index picks both the screen and the composition's part, so the first three of each must
    // be in the same order.
    for (int32_t I = 0; I < 3; ++I)
    {
        FVector2D En;
        ASSERT_TRUE(Vista.ProjectWorldToScreen(Pantallas[I]->GetActorLocation(), GetViewSize(), En));
        // The middle of the slice's part of the composition, in the pattern.
        const FLinearColor Parte = Content::RectanguloDeParte(Composicion, Composicion.Partes[I]);
        // Parte carries a rectangle in a colour: R and G are its corner, B and A its size, as
        // fractions of the composition. A corner at 0.5 with a width of 0.25 would give (0.5 +
        // 0.125) * 320, column 200.
        const auto X = static_cast<size_t>((Parte.R + Parte.B / 2.0f) * AnchoSonda);
        const auto Y = static_cast<size_t>((Parte.G + Parte.A / 2.0f) * AltoSonda);
        Muestras.push_back({FIntPoint(static_cast<int32_t>(En.X), static_cast<int32_t>(En.Y)), Content::TonoDeParte(I).ToFColor(true),
                            Patron[Y * AnchoSonda + X]});
    }
    // Every part shows the pattern's red and green there (its blue counts the frames), or every part its card hue.
    const auto TodasMuestran = [&](bool bPatron) {
        // Read once per call, so the samples are judged on the same frame.
        const FPicture Imagen = ReadPicture(false);
        return std::all_of(Muestras.begin(), Muestras.end(), [&](const FMuestra& M) {
            const FColor Visto = Imagen.At(M.Pixel.X, M.Pixel.Y);
            if (!bPatron) return ColorsNear(Visto, M.Carta, 12);
            return std::abs(Visto.R - M.Patron.R) <= 12 && std::abs(Visto.G - M.Patron.G) <= 12;
        });
    };

    struct FCaso
    {
        const char* Nombre;
        std::vector<std::string> Sonda;
        const char* Comando;
        const char* Respuesta;
    };
    // The Spout case names no sender and relies on the probe being the active one. The NDI case
    // gives only the sender's own name, though NDI announces sources as "HOST (Sonda)".
    const FCaso Casos[] = {
        {"spout", {"send", "--spout", "Sonda", "--size", "320x180"}, "strv.Entrada spout", "CH 01: SPOUT (the active sender)"},
        {"ndi", {"send", "--ndi", "Sonda", "--size", "320x180"}, "strv.Entrada ndi Sonda", "CH 01: NDI \"Sonda\""},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Nombre);
        // Also shows that the case before left nothing on the screens.
        ASSERT_TRUE(TodasMuestran(false)) << "the card before";
        FChildProcess Sonda;
        ASSERT_TRUE(Sonda.Start(STRAVIK_VIDEO_PROBE, Caso.Sonda));
        // The command waits for the probe to say it is sending, so the time allowed below is not
        // spent on its start.
        ASSERT_TRUE(Sonda.WaitForLine("sending", 30.0)) << Sonda.GetErrorOutput();
        EXPECT_EQ(Consola(Caso.Comando), Caso.Respuesta);
        ASSERT_TRUE(DrawUntil(30.0, [&] { return TodasMuestran(true); })) << "the pattern on the screens";
        SavePNG(PicturePath(std::string("Entradas_") + Caso.Nombre), false);
        // The wait above has just seen the pattern, so there is a picture to ask for its size.
        EXPECT_EQ(Canales()->ImagenConectada(1)->SizeX, AnchoSonda) << "the picture takes the sender's size";

        // Its screen on another channel, which has no source: the card.
        Canales()->FijarCanalDeScreen("Frente", 2);
        // The source stays connected to channel 1 meanwhile; only the Screen's channel changes,
        // and the way back is written in lower case to show that the name still matches.
        EXPECT_TRUE(DrawUntil(5.0, [&] { return TodasMuestran(false); }));
        Canales()->FijarCanalDeScreen("frente", 1);
        EXPECT_TRUE(DrawUntil(5.0, [&] { return TodasMuestran(true); }));

        // The sender dies: the card comes back.
        Sonda.Kill(SIGKILL);
        // Killed outright, the probe cannot announce that it is leaving, so the loss has to be
        // noticed on the receiving side.
        ASSERT_TRUE(Sonda.Wait(10.0));
        EXPECT_TRUE(DrawUntil(10.0, [&] { return TodasMuestran(false); })) << "the card once the sender is gone";
        // Frees channel 1 for the next case, which starts by expecting the card.
        EXPECT_EQ(Consola("strv.Entrada off"), "CH 01: OFF");
    }
}

TEST_F(Entradas, TheMenuChoosesEachChannelsSourceAndEachScreensChannel)
{
    SetViewSize({1280, 720});
    UITick();
    EXPECT_EQ(FindWidget(Menu, "TXT_SinScreens")->GetVisibility(), ESlateVisibility::Visible) << "no venue yet";
    ASSERT_TRUE(Importar(Fixtures + "/Resolume/Aplicacion.xml"));
    UITick();
    EXPECT_EQ(FindWidget(Menu, "TXT_SinScreens")->GetVisibility(), ESlateVisibility::Collapsed);
    std::vector<std::string> Screens;
    for (UUserWidget* Fila : Filas("LST_Screens")) Screens.push_back(TextoDe("TXT_Screen", Fila) + " " + TextoDe("BTN_Canal_Texto", Fila));
    // One row for each Screen name and not for each screen: this same venue has four screens.
    EXPECT_EQ(Screens, (std::vector<std::string>{"Frente CH 01", "Lateral CH 01"}));
    EXPECT_EQ(TextoDe("BTN_FuenteCH2_Texto"), "OFF");

    NDIlib_send_create_t Ajustes;
    Ajustes.p_ndi_name = "Sala";
    NDIlib_send_instance_t Emisor = NDIlib_send_create(&Ajustes);
    ASSERT_NE(Emisor, nullptr);
    // Read back and not written out, because NDI puts the machine's name in front of "Sala".
    const std::string Fuente = NDIlib_send_get_source_name(Emisor)->p_ndi_name;
    // 32 rows of 64 * 4 = 256 bytes, the stride given below.
    std::vector<uint8_t> Pixeles(64 * 32 * 4, 200);
    const auto Enviar = [&] {
        NDIlib_video_frame_v2_t Cuadro;
        Cuadro.xres = 64;
        Cuadro.yres = 32;
        Cuadro.p_data = Pixeles.data();
        Cuadro.line_stride_in_bytes = 64 * 4;
        NDIlib_send_send_video_v2(Emisor, &Cuadro);
    };

    // The sender already exists when the list opens, so it can be among the options.
    Pulsar("BTN_FuenteCH2");
    ASSERT_EQ(FindWidget(Menu, "LST_FuentesCH2")->GetVisibility(), ESlateVisibility::Visible);
    std::vector<std::string> Opciones;
    for (UUserWidget* Fila : Filas("LST_FuentesCH2")) Opciones.push_back(TextoDe("TXT_Fuente", Fila));
    // An exact comparison: any further source in view would fail it. It also fixes the NDI source
    // as the last row, the one pressed next.
    EXPECT_EQ(Opciones, (std::vector<std::string>{"OFF", "SPOUT · ACTIVE SENDER", "NDI · " + Fuente}));
    Pulsar("BTN_Item", Filas("LST_FuentesCH2").back());
    EXPECT_EQ(FindWidget(Menu, "LST_FuentesCH2")->GetVisibility(), ESlateVisibility::Collapsed) << "chosen, the list closes";
    EXPECT_EQ(Canales()->GetEntrada(2).Tipo, EFuenteEntrada::NDI);
    EXPECT_EQ(Canales()->GetEntrada(2).Nombre, Fuente);
    EXPECT_EQ(TextoDe("BTN_FuenteCH2_Texto"), "NDI · " + Fuente);

    // One press moves the Screen on by one channel, from 1 to 2, where the NDI source was just
    // put.
    Pulsar("BTN_Canal", Filas("LST_Screens").front());
    EXPECT_EQ(Canales()->CanalDeScreen("Frente"), 2);
    EXPECT_EQ(TextoDe("BTN_Canal_Texto", Filas("LST_Screens").front()), "CH 02");
    // Sends a frame on every try, because the receiver may not be connected yet when the first
    // ones go out.
    EXPECT_TRUE(DrawUntil(20.0, [&] {
        Enviar();
        return TextoDe("TXT_EstadoCH2") == "64 x 32";
    })) << TextoDe("TXT_EstadoCH2");
    UITick();
    const FPicture Imagen = ReadPicture(true);
    SavePNG(PicturePath("Entradas_Menu"));
    // Frente's screens show the source's grey; the rows stand where layout put them, on the panel.
    FMinimalViewInfo Vista;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vista));
    FVector2D En;
    ASSERT_TRUE(Vista.ProjectWorldToScreen(ObtenerPantallasActivas(GetDataManager()).front()->GetActorLocation(), GetViewSize(), En));
    const FColor Visto = Imagen.At(static_cast<int32_t>(En.X), static_cast<int32_t>(En.Y));
    EXPECT_TRUE(ColorsNear(Visto, FColor(200, 200, 200), 12)) << Visto.ToString();
    const std::shared_ptr<SWidget> Boton = FindWidget(Menu, "BTN_FuenteCH2")->GetCachedWidget();
    const std::shared_ptr<SWidget> Panel = FindWidget(Menu, "PNL_Menu")->GetCachedWidget();
    const FVector2D Esquina = FSlateTestHarness::PositionOf(Boton);
    // The button's left edge leaves room for the channel's label, and its right edge must stay
    // inside the panel.
    EXPECT_GT(Esquina.X, FSlateTestHarness::PositionOf(Panel).X + 40.0) << "after its CH 02";
    EXPECT_LT(Esquina.X + FSlateTestHarness::SizeOf(Boton).X, FSlateTestHarness::PositionOf(Panel).X + FSlateTestHarness::SizeOf(Panel).X);
    // Two pixels at about the same height, one just inside the panel's left edge and one just
    // inside the button's corner. If they matched, the button would not be drawn where layout says
    // it is.
    const FColor Fondo = Imagen.At(static_cast<int32_t>(FSlateTestHarness::PositionOf(Panel).X) + 5, static_cast<int32_t>(Esquina.Y + 4.0));
    const FColor EnBoton = Imagen.At(static_cast<int32_t>(Esquina.X) + 3, static_cast<int32_t>(Esquina.Y + 3.0));
    EXPECT_FALSE(ColorsNear(EnBoton, Fondo, 4)) << "the button's ground on the panel's";

    NDIlib_send_destroy(Emisor);
    EXPECT_TRUE(DrawUntil(10.0, [&] { return TextoDe("TXT_EstadoCH2") == "NO SIGNAL"; })) << TextoDe("TXT_EstadoCH2");
    // From CH 02 three presses go to 3, 4 and round to 1. The rows are fetched again for each
    // press.
    for (int I = 0; I < 3; ++I) Pulsar("BTN_Canal", Filas("LST_Screens").front());
    EXPECT_EQ(Canales()->CanalDeScreen("Frente"), 1) << "CH 04 steps back to CH 01";
}
