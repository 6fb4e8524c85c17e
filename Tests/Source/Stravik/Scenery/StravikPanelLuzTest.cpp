// The SCENERY LIGHT panel and its day/night half: what shows where, the
// ranges typed values are held to, the RESETs, the marks of unsaved changes,
// the hour texts and steps, PLAY and the side panel host that shows it.

#include "PanelesDePrueba.h"

#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikPanelLuzLateral.h"
#include "Scenery/StravikEscenografiaMundo.h"
#include "Scenery/StravikPanelDiaNoche.h"
#include "Scenery/StravikPanelLuz.h"

#include "Engine/World.h"
#include "Slate/Widgets/SSlider.h"
#include "Slate/Widgets/SSpinBox.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    // Tests work on the shared settings and read them back after each action. The panel comes from
    // the world's subsystem through AbrirLuz, or is built directly where the embedded form is
    // needed. Models are made by hand, without any file, so a test can choose whether the controls
    // and the light fields are available.
    class StravikPanelLuz : public FPanelesTest
    {
    protected:
        void TearDown() override
        {
            // The widget leaves the viewport before the base class tears down. Caja is null in
            // tests that put nothing on screen, such as the one for the hour texts.
            if (Caja) GetViewport()->RemoveViewportWidgetContent(Caja);
            FPanelesTest::TearDown();
        }

        // The subsystem's panel, with the stand-in menu as its outer, in a 302-wide box.
        UStravikPanelLuz* AbrirLuz()
        {
            Menu = CreateWidget<UUserWidget>(GetWorld(), PanelesDePrueba::ClaseMenu());
            Luz = ObtenerPanelLuz(GetWorld()->GetSubsystem<USTRVEscenografiaMundo>(), Menu);
            // The outer box is aligned to the top left so that the inner one keeps its 302 width;
            // without it the viewport would stretch the panel over its whole area.
            Caja = SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SNew(SBox).WidthOverride(302.0f)[Luz->TakeWidget()]];
            GetViewport()->AddViewportWidgetContent(Caja, 30);
            UI().Layout();
            return Luz;
        }

        // Adds a venue model that counts as loaded: state and actor are set by hand. With bLuces
        // it also gets one light, which is what enables MODEL LIGHTS and the colour fields. The
        // reference holds until another model is added.
        FSTRVModelo& ConModelo(bool bLuces)
        {
            FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
            Modelo.Archivo = "sala.glb";
            Modelo.Tipo = ESTRVTipoModelo::Recinto;
            Modelo.Estado = ESTRVEstadoModelo::Cargado;
            Modelo.Actor = GetWorld()->SpawnActor<AActor>();
            if (bLuces) Modelo.Luces.emplace_back();
            return Modelo;
        }

        // The number fields in paint order: AMBIENT, MODEL LIGHTS, R, G, B, SUN / MOON.
        std::vector<std::shared_ptr<SSpinBox<float>>> Campos()
        {
            std::vector<std::shared_ptr<SSpinBox<float>>> Hallados;
            for (const std::shared_ptr<SWidget>& W : UI().FindAll([](const SWidget& W) { return W.GetTypeAsString() == "SSpinBox<float>"; }))
            {
                // The static cast relies on the type name tested just above; a widget of another
                // type must not reach it.
                Hallados.push_back(std::static_pointer_cast<SSpinBox<float>>(W));
            }
            return Hallados;
        }

        // Enters a value as a user does: the click gives the field focus, the text is typed and
        // Enter commits it. The settings are checked after the commit, when parsing and clamping
        // have taken place.
        void Escribir(const std::shared_ptr<SWidget>& Campo, const std::string& Texto)
        {
            UI().Click(Campo);
            UI().TypeText(Texto);
            UI().PressKey(EKeys::Enter);
            UI().Layout();
        }

        // Not owned by the test: the subsystem keeps the panel in its PanelLuz property.
        UStravikPanelLuz* Luz = nullptr;
        std::shared_ptr<SWidget> Caja;
    };
}

// First asks the panel's four visibility functions without building any widget, then builds the
// embedded form once to check its folding.
TEST_F(StravikPanelLuz, WhatShowsInTheSidePanelEmbeddedAndOutsideAGame)
{
    struct FCaso
    {
        bool bLateral;
        bool bJuego;
        bool bModelo;
        bool bPanel, bMensaje, bCabecera, bControles;
    };
    // The rows follow from a few rules. The panel is hidden only when embedded in a game without a
    // model. The message needs side panel, game and no model. The header belongs to the embedded
    // form. The controls show always in the designer; in a game they need a model, and the
    // embedded form starts folded, as in the fourth row.
    const FCaso Casos[] = {
        {true, true, false, true, true, false, false},   {true, true, true, true, false, false, true},
        {false, true, false, false, false, true, false}, {false, true, true, true, false, true, false},
        {true, false, false, true, false, false, true},  {false, false, false, true, false, true, true},
    };
    UUserWidget* EnJuego = CreateWidget<UUserWidget>(GetWorld(), PanelesDePrueba::ClaseMenu());
    for (const FCaso& Caso : Casos)
    {
        // Clears the model that an earlier case may have added, so each case starts from none.
        ReiniciarEscenografia();
        if (Caso.bModelo) ConModelo(false);
        // The outer decides between game and designer: a widget created in the world stands for
        // the game, the transient package for the designer.
        UStravikPanelLuz* Panel = NewObject<UStravikPanelLuz>(Caso.bJuego ? static_cast<UObject*>(EnJuego) : GetTransientPackage());
        Panel->bEnPanelLateral = Caso.bLateral;
        const std::string Que = std::string(Caso.bLateral ? "side panel" : "embedded") + (Caso.bJuego ? ", game" : ", designer") + (Caso.bModelo ? ", model" : "");
        EXPECT_EQ(Panel->MostrarPanel(), Caso.bPanel) << Que;
        EXPECT_EQ(Panel->MostrarMensaje(), Caso.bMensaje) << Que;
        EXPECT_EQ(Panel->MostrarCabecera(), Caso.bCabecera) << Que;
        EXPECT_EQ(Panel->MostrarControles(), Caso.bControles) << Que;
    }

    // Embedded with a model: folded until its header is clicked, which marks nothing.
    ConModelo(false);
    UStravikPanelLuz* Propio = NewObject<UStravikPanelLuz>(EnJuego);
    Caja = SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SNew(SBox).WidthOverride(302.0f)[Propio->TakeWidget()]];
    GetViewport()->AddViewportWidgetContent(Caja, 30);
    UI().Layout();
    EXPECT_TRUE(Muestra(">  SCENERY LIGHT"));
    EXPECT_FALSE(Muestra("AMBIENT"));
    Pulsar(">  SCENERY LIGHT");
    EXPECT_TRUE(Muestra("v  SCENERY LIGHT"));
    EXPECT_TRUE(Muestra("AMBIENT"));
    // The flag is read by name from EnJuego, this panel's outer. The default of true makes the
    // check fail if the property is not found, instead of passing by accident.
    EXPECT_FALSE(GetPropertyByName<bool>(EnJuego, "bCambiosSinGuardar").value_or(true));
}

// Typed text goes through parsing, clamping and the unsaved mark; the checks look at the stored
// setting and not only at what the field displays.
TEST_F(StravikPanelLuz, TypedValuesAreHeldToTheirRangesAndMarkUnsavedChanges)
{
    AbrirLuz();
    EXPECT_TRUE(Muestra("Load a 3D model in SCENERY (3D editor, SPACE) to adjust its light and the day / night."));
    EXPECT_FALSE(Muestra("AMBIENT"));
    ConModelo(false);
    UI().Layout();
    EXPECT_TRUE(Muestra("AMBIENT")) << "the controls appear without a rebuild";
    std::vector<std::shared_ptr<SSpinBox<float>>> Numeros = Campos();
    // Later lines use fixed indices into this list, so the count has to be right before any field
    // is touched.
    ASSERT_EQ(Numeros.size(), 6u);
    EXPECT_FALSE(Numeros[1]->IsEnabled()) << "MODEL LIGHTS without model lights";
    EXPECT_FALSE(Numeros[2]->IsEnabled()) << "R";
    EXPECT_TRUE(Numeros[0]->IsEnabled());

    Escribir(Numeros[0], "2");
    EXPECT_FLOAT_EQ(AjustesEscenografia().LuzAmbiente, 1.0f);
    EXPECT_TRUE(SinGuardar());
    FijarSinGuardar(false);
    // A value inside the range and away from both ends, so a garbage text that was read as 0 or
    // clamped to 1 would be noticed.
    AjustesEscenografia().LuzAmbiente = 0.5f;
    // The C library's float parsing accepts "nan" and "0x10", so these two check that the field is
    // stricter than that.
    for (const char* Basura : {"abc", "nan", "--1", "0x10"})
    {
        Escribir(Numeros[0], Basura);
        EXPECT_FLOAT_EQ(AjustesEscenografia().LuzAmbiente, 0.5f) << Basura;
        EXPECT_FALSE(SinGuardar()) << Basura << ": garbage changes and marks nothing";
    }
    Escribir(Numeros[0], "1e999");
    EXPECT_FLOAT_EQ(AjustesEscenografia().LuzAmbiente, 1.0f) << "too big for a number: the top of the range";

    ReiniciarEscenografia();
    // This time the model has a light, so the fields that were disabled before can be typed into.
    ConModelo(true);
    UI().Layout();
    Numeros = Campos();
    ASSERT_TRUE(Numeros[1]->IsEnabled());
    const struct
    {
        size_t Campo;
        const char* Texto;
        // A pointer to member lets one loop check different settings: each case names the field to
        // type into and the setting it must change.
        float FSTRVAjustesEscenografia::*Ajuste;
        float Esperado;
    } Casos[] = {
        {1, "12", &FSTRVAjustesEscenografia::BrilloLuces, 10.0f},
        {1, "-3", &FSTRVAjustesEscenografia::BrilloLuces, 0.0f},
        {5, "25", &FSTRVAjustesEscenografia::FuerzaSol, 20.0f},
    };
    for (const auto& Caso : Casos)
    {
        Escribir(Numeros[Caso.Campo], Caso.Texto);
        // Caso.Ajuste is evaluated before the .* operator, so this reads the setting that the case
        // names.
        EXPECT_FLOAT_EQ(AjustesEscenografia().*Caso.Ajuste, Caso.Esperado) << Caso.Texto;
    }
    // The colour fields show 0 to 255 but store 0 to 1: 300 is held to 255 and stored as 1.0.
    Escribir(Numeros[2], "300");
    EXPECT_FLOAT_EQ(AjustesEscenografia().ColorLuces.R, 1.0f);
    EXPECT_EQ(Numeros[2]->FormatValue(Numeros[2]->GetValue()), "255");
    Escribir(Numeros[3], "-5");
    EXPECT_FLOAT_EQ(AjustesEscenografia().ColorLuces.G, 0.0f);
    Escribir(Numeros[4], "128");
    // The division is plain, with no gamma curve: 128 is stored as about 0.502.
    EXPECT_NEAR(AjustesEscenografia().ColorLuces.B, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(AjustesEscenografia().ColorLuces.A, 1.0f);

    // Values set elsewhere show at once.
    AjustesEscenografia().LuzAmbiente = 0.25f;
    UI().Layout();
    EXPECT_EQ(Numeros[0]->FormatValue(Numeros[0]->GetValue()), "0.250");

    // RESET on each row; MODEL LIGHTS' also whitens the colour.
    const std::vector<std::shared_ptr<SWidget>> Reinicios = UI().FindAll([](const SWidget& W) {
        const auto* Texto = dynamic_cast<const STextBlock*>(&W);
        return Texto && Texto->GetText() == "RESET";
    });
    // One each for AMBIENT, MODEL LIGHTS and SUN / MOON, used below in that order.
    ASSERT_EQ(Reinicios.size(), 3u);
    FijarSinGuardar(false);
    UI().Click(Reinicios[0]);
    EXPECT_FLOAT_EQ(AjustesEscenografia().LuzAmbiente, 0.03f);
    EXPECT_TRUE(SinGuardar());
    UI().Click(Reinicios[1]);
    EXPECT_FLOAT_EQ(AjustesEscenografia().BrilloLuces, 1.0f);
    EXPECT_EQ(AjustesEscenografia().ColorLuces, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
    AjustesEscenografia().FuerzaSol = 7.0f;
    UI().Click(Reinicios[2]);
    EXPECT_FLOAT_EQ(AjustesEscenografia().FuerzaSol, 2.0f);
}

// Works on the functions behind the panel and the shared settings alone; no widget is built.
TEST_F(StravikPanelLuz, HourTextsAndSteps)
{
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // Hours are rounded to the nearest minute and wrapped into one day. 23.999 is 1439.94 minutes,
    // which rounds to 1440 and wraps to 00:00, while 23.99 is 1439.4 and stays at 23:59. A
    // negative hour counts back from midnight, and NaN gives 00:00 instead of garbage.
    const struct
    {
        float Hora;
        const char* Texto;
    } Horas[] = {{18.5f, "18:30"}, {23.999f, "00:00"}, {NaN, "00:00"}, {0.0f, "00:00"}, {23.99f, "23:59"}, {-1.0f, "23:00"}, {24.0f, "00:00"}, {7.25f, "07:15"}};
    for (const auto& Caso : Horas) EXPECT_EQ(TextoHora(Caso.Hora), Caso.Texto) << Caso.Hora;

    FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    Ajustes.HoraFin = 23.5f;
    // Index 1 is the end and 0 the start. 23.5 plus 0.5 makes 24, which wraps to 0; the step back
    // from 0 below wraps to 23.5 in the same way.
    MoverLimiteHora(1, 0.5f);
    EXPECT_FLOAT_EQ(Ajustes.HoraFin, 0.0f);
    EXPECT_FLOAT_EQ(Ajustes.HoraActual, 0.0f) << "the hour follows while PLAY is off";
    Ajustes.HoraInicio = 0.0f;
    MoverLimiteHora(0, -0.5f);
    EXPECT_FLOAT_EQ(Ajustes.HoraInicio, 23.5f);

    ReproducirDiaNoche();
    EXPECT_TRUE(Ajustes.bReproduciendo);
    // PLAY begins at the start hour, not at the hour that was showing.
    EXPECT_FLOAT_EQ(Ajustes.HoraActual, 23.5f);
    // Moved away from both bounds, so an hour that followed the next step would be seen.
    Ajustes.HoraActual = 1.0f;
    MoverLimiteHora(0, -0.5f);
    EXPECT_FLOAT_EQ(Ajustes.HoraInicio, 23.0f);
    EXPECT_FLOAT_EQ(Ajustes.HoraActual, 1.0f) << "during PLAY only the bound changes";
    VolverAlInicio();
    EXPECT_FALSE(Ajustes.bReproduciendo);
    // Going back stops PLAY and uses the bound as it is now, 23.0, and not the 23.5 that PLAY
    // began with.
    EXPECT_FLOAT_EQ(Ajustes.HoraActual, 23.0f);

    // ON / OFF remembers the strength it turned off; after a 0 typed in, the last one remembered.
    Ajustes.FuerzaSol = 5.0f;
    AlternarSol();
    EXPECT_FLOAT_EQ(Ajustes.FuerzaSol, 0.0f);
    AlternarSol();
    EXPECT_FLOAT_EQ(Ajustes.FuerzaSol, 5.0f);
    Ajustes.FuerzaSol = 0.0f;
    // The strength is already 0, so this turns the light on. The typed 0 was not remembered, and
    // the 5 from before comes back.
    AlternarSol();
    EXPECT_FLOAT_EQ(Ajustes.FuerzaSol, 5.0f);
}

// Separates what counts as a change of the venue from mere playback: dragging the hour, moving a
// bound and switching the sun do, while PLAY and TO START do not.
TEST_F(StravikPanelLuz, TheSliderStopsPlayAtItsEndAndPlayMarksNothing)
{
    ConModelo(false);
    AbrirLuz();
    Pulsar("PLAY 10 s");
    EXPECT_TRUE(AjustesEscenografia().bReproduciendo);
    EXPECT_FALSE(SinGuardar()) << "PLAY marks nothing";
    const std::shared_ptr<SWidget> Deslizador = UI().FindByType("SSlider");
    ASSERT_NE(Deslizador, nullptr);
    const FVector2D Inicio = FSlateTestHarness::PositionOf(Deslizador);
    const FVector2D Tamano = FSlateTestHarness::SizeOf(Deslizador);
    // Half a unit inside the right edge: the click still lands on the slider but asks for its very
    // end.
    UI().ClickAt(FVector2D(Inicio.X + Tamano.X - 0.5, Inicio.Y + Tamano.Y / 2.0));
    UI().Layout();
    EXPECT_FALSE(AjustesEscenografia().bReproduciendo);
    // The slider ends at 23.99 and not at 24, which would wrap and read 00:00.
    EXPECT_FLOAT_EQ(AjustesEscenografia().HoraActual, 23.99f);
    EXPECT_TRUE(Muestra("23:59"));
    EXPECT_TRUE(SinGuardar());
    // Cleared so that TO START is judged alone; the slider had set it.
    FijarSinGuardar(false);
    Pulsar("TO START");
    EXPECT_FLOAT_EQ(AjustesEscenografia().HoraActual, AjustesEscenografia().HoraInicio);
    EXPECT_FALSE(SinGuardar());
    Pulsar("+30");
    EXPECT_TRUE(SinGuardar());
    Pulsar("ON / OFF");
    EXPECT_FLOAT_EQ(AjustesEscenografia().FuerzaSol, 0.0f);
}

// The side panel host and the subsystem must share one panel, so that it keeps its state however
// often the host is built.
TEST_F(StravikPanelLuz, TheHostShowsTheSamePanelInItsWorld)
{
    Menu = CreateWidget<UUserWidget>(GetWorld(), PanelesDePrueba::ClaseMenu());
    const std::shared_ptr<SWidget> Primero = ConstruirPanelLuzLateral(GetWorld());
    USTRVEscenografiaMundo* Escenografia = GetWorld()->GetSubsystem<USTRVEscenografiaMundo>();
    // No outer is given because the host has already created the panel; this call only fetches it.
    UStravikPanelLuz* Panel = ObtenerPanelLuz(Escenografia, nullptr);
    ASSERT_NE(Panel, nullptr);
    EXPECT_TRUE(Panel->bEnPanelLateral);
    ConstruirPanelLuzLateral(GetWorld());
    EXPECT_EQ(ObtenerPanelLuz(Escenografia, nullptr), Panel) << "reused";
    EXPECT_EQ(GetPropertyByName<UObject*>(Escenografia, "PanelLuz"), Panel);

    // Without a world: the title and the close button only.
    Caja = SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[ConstruirPanelLuzLateral(nullptr)];
    GetViewport()->AddViewportWidgetContent(Caja, 30);
    UI().Layout();
    EXPECT_TRUE(Muestra("SCENERY LIGHT"));
    EXPECT_TRUE(Muestra("CLOSE  (L)"));
    EXPECT_FALSE(Muestra("Load a 3D model in SCENERY (3D editor, SPACE) to adjust its light and the day / night."));
    EXPECT_NE(Primero, nullptr);
}
