// The Resolume XML buttons of the content: label, tint and tooltip by
// action, LIVE state and language; the drop-down of the 3D editor's top bar.

#include "Resolume/ActualizacionDePrueba.h"

#include "Interface/StravikEstiloUI.h"
#include "Resolume/StravikBotonXML.h"

#include "UMG/TextBlock.h"
#include "UMG/WidgetTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
    class StravikBotonXMLTest : public FActualizacionTest
    {
    protected:
        // A white button of the menu's tree with a text block for its label.
        UStravikBotonXML* Boton(int32_t Accion, const FLinearColor& Color = FLinearColor::White)
        {
            // The counter makes the names unique within the menu's tree, as one test builds many
            // buttons; the label below shares the number.
            auto* Hecho = Menu->WidgetTree->ConstructWidget<UStravikBotonXML>(nullptr, FName("BTN_Prueba" + std::to_string(++Cuenta)));
            Hecho->Accion = Accion;
            Hecho->SetBackgroundColor(Color);
            Hecho->SetContent(Menu->WidgetTree->ConstructWidget<UTextBlock>(nullptr, FName("TXT_Prueba" + std::to_string(Cuenta))));
            // Builds the Slate widget. The button follows changes of LIVE, language and origin
            // while it has one, so without this call the tests would see a button that never
            // updates.
            Hecho->TakeWidget();
            return Hecho;
        }

        static std::string Etiqueta(const UStravikBotonXML* B) { return Cast<UTextBlock>(B->GetContent())->GetText().ToString(); }
        static std::string Ayuda(const UStravikBotonXML* B) { return B->ToolTipText.ToString(); }

        // An empty XmlState is enough here: the file has to exist for LIVE, but these tests need
        // no slices from it.
        void EncenderLive() { ActivarLive(Temporal.Write("Vivo.xml", "<XmlState/>")); }

        UStravikBotonXML* BotonDelEditor()
        {
            // ToggleEditor3D would close an editor that is already open, so it is called just when
            // the flag says closed.
            if (!LeerBoolContenido(Menu, "bEditorAbierto")) LlamarFuncionContenido(Menu, "ToggleEditor3D");
            Cuadros(2);
            auto* Editor = Cast<UUserWidget>(ObtenerPropiedadObjeto(Menu, "Ref_Editor3D"));
            return Editor ? Cast<UStravikBotonXML>(Editor->GetWidgetFromName("BTN_EdXML")) : nullptr;
        }

        // An option of the open drop-down (the main menu has an IMPORT of its own).
        void Elegir(const std::string& Opcion)
        {
            // Searches all the texts with that label and clicks the first one that sits in the
            // drop-down; if none does, the test fails by name instead of clicking the menu's own
            // button.
            for (const std::shared_ptr<SWidget>& Texto : UI().FindAll([&](const SWidget& W) {
                     const auto* Bloque = dynamic_cast<const STextBlock*>(&W);
                     return Bloque && Bloque->GetText() == Opcion;
                 }))
            {
                if (!FSlateTestHarness::FindAncestorOfType(Texto, "SDPIScaler")) continue;
                ASSERT_TRUE(UI().Click(Texto)) << Opcion;
                Cuadros(2);
                return;
            }
            FAIL() << "no option " << Opcion;
        }

        int Cuenta = 0;
    };

    // The tint as it looks on a white button, where it shows unscaled; the first channel goes
    // above 1 on purpose of brightening the brush.
    const FLinearColor Tintado(1.6f, 0.4f, 0.56f, 1.0f);
}

// Tries each action with LIVE off and on, in both languages. The button exists before LIVE and the
// language are changed, so what is checked is that a living button refreshes, not just how it
// starts.
TEST_F(StravikBotonXMLTest, LabelTintAndTooltipFollowTheActionLiveAndTheLanguage)
{
    const std::string Actualizar =
        "Read this venue's Resolume XML again and apply its corrections (mapping, size, rotation, names, new or removed slices) without losing positions, "
        "rotations, curves or groups.";
    // Action 7 stands for any unknown value and must behave like 0. Action 0 shows no tint even
    // with LIVE on.
    const struct
    {
        int32_t Accion;
        bool bLive;
        const char* Etiqueta;
        bool bTinte;
        std::string Ayuda;
    } Casos[] = {
        {0, false, "UPDATE VENUE", false, Actualizar},
        {0, true, "UPDATE VENUE", false, Actualizar},
        {7, true, "UPDATE VENUE", false, Actualizar},
        {1, false, "LIVE", false,
         "LIVE uses the Advanced Output preset Resolume has open: it updates this venue (or creates one) and then again every time you press Save and Close "
         "in Resolume."},
        {1, true, "LIVE", true, "LIVE is on: every time Resolume saves the Advanced Output, the venue is updated. Click to turn it off."},
        {2, false, "XML  v", false, "Resolume XML: import a new venue, update this one, or turn LIVE on."},
        {2, true, "XML  v", true, "Resolume XML: import a new venue, update this one, or turn LIVE off (it is on)."},
    };
    for (const bool bEspanol : {false, true})
    {
        for (const auto& Caso : Casos)
        {
            SCOPED_TRACE(std::to_string(Caso.Accion) + (Caso.bLive ? " live" : "") + (bEspanol ? " es" : " en"));
            FijarIdioma(false, false);
            // An earlier case that stopped halfway could have left LIVE on, so each one starts
            // from off.
            if (LiveActivo()) AlternarLive();
            UStravikBotonXML* B = Boton(Caso.Accion);
            if (Caso.bLive) EncenderLive();
            FijarIdioma(bEspanol, false);
            // The label of action 2 is expected unchanged in both languages, while the others go
            // through Traducir.
            EXPECT_EQ(Etiqueta(B), Caso.Accion == 2 ? std::string("XML  v") : Traducir(Caso.Etiqueta));
            EXPECT_EQ(Ayuda(B), Traducir(Caso.Ayuda));
            EXPECT_EQ(B->BackgroundColor, Caso.bTinte ? Tintado : FLinearColor::White);
            if (LiveActivo()) AlternarLive();
            // An exact comparison: the saved colour comes back, not one computed by undoing the
            // tint.
            EXPECT_EQ(B->BackgroundColor, FLinearColor::White) << "restored exactly";
        }
    }
}

TEST_F(StravikBotonXMLTest, TheTintRestoresTheButtonsOwnColourAndTheXmlLineFollowsTheOrigin)
{
    const FLinearColor Propio(0.3f, 0.6f, 0.9f, 0.8f);
    UStravikBotonXML* Live = Boton(1, Propio);
    EncenderLive();
    // The result is half of the white button's tint with full opacity: 1.6, 0.4 and 0.56 become
    // 0.8, 0.2 and 0.28. Multiplying channel by channel would have given 0.48, 0.24 and 0.504.
    EXPECT_TRUE(Live->BackgroundColor.Equals(FLinearColor(0.8f, 0.2f, 0.28f, 1.0f), 1e-6f));
    AlternarLive();
    EXPECT_EQ(Live->BackgroundColor, Propio);
    // A second round, because saving the colour at the wrong moment would show up here: the button
    // would return to the tinted value.
    EncenderLive();
    AlternarLive();
    EXPECT_EQ(Live->BackgroundColor, Propio) << "a tinted colour is never taken for the button's own";

    UStravikBotonXML* Actualizar = Boton(0);
    FijarXmlOrigenActual("/presets/Gira.xml");
    // The line carries the file name without its folder, added after the normal tooltip text.
    EXPECT_TRUE(Ayuda(Actualizar).ends_with("groups.\nXML: Gira.xml"));
    FijarXmlOrigenActual("");
    EXPECT_TRUE(Ayuda(Actualizar).ends_with("groups."));

    // Releasing the Slate widget ends the listening, so the new origin below must leave the
    // tooltip as it was.
    Actualizar->ReleaseSlateResources(true);
    FijarXmlOrigenActual("/presets/Gira.xml");
    EXPECT_TRUE(Ayuda(Actualizar).ends_with("groups.")) << "no longer listening without its Slate widget";
}

TEST_F(StravikBotonXMLTest, TheMainMenuHasUpdateAndLiveBesideImport)
{
    auto* Actualizar = Cast<UStravikBotonXML>(Menu->GetWidgetFromName("BTN_ActualizarXML"));
    auto* Live = Cast<UStravikBotonXML>(Menu->GetWidgetFromName("BTN_LiveXML"));
    ASSERT_TRUE(Actualizar && Live);
    EXPECT_EQ(Actualizar->Accion, 0);
    EXPECT_EQ(Live->Accion, 1);
    EXPECT_NE(UI().FindByText("UPDATE VENUE"), nullptr);
    EXPECT_NE(UI().FindByText("LIVE"), nullptr);
    // No venue has been imported, so the click reaches the update and comes back with its notice;
    // that proves the button is wired without needing a preset.
    Responder("UPDATE VENUE");
    ASSERT_FALSE(Avisos.empty());
    EXPECT_EQ(Avisos.back(), "UPDATE FROM XML|Open a venue first (IMPORT XML or LOAD VENUE).");
}

// The scale is the button's divided by the window's, held between 0.25 and 8: 3 / 2 gives 1.5, 20
// / 1 stops at 8 and 0.2 / 1 rises to 0.25. A window scale of 0 gives the upper limit, while a NaN
// or infinite button scale, or a NaN window scale, falls back to 1.
TEST_F(StravikBotonXMLTest, TheDropDownScale)
{
    const float Nan = std::numeric_limits<float>::quiet_NaN();
    const float Inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float Boton, Ventana, Esperado;
    } Casos[] = {{3.0f, 2.0f, 1.5f}, {20.0f, 1.0f, 8.0f}, {0.2f, 1.0f, 0.25f}, {1.0f, 0.0f, 8.0f}, {Nan, 1.0f, 1.0f}, {Inf, 1.0f, 1.0f}, {1.0f, Nan, 1.0f}};
    for (const auto& Caso : Casos) EXPECT_FLOAT_EQ(EscalaMenuXML(Caso.Boton, Caso.Ventana), Caso.Esperado) << Caso.Boton << " / " << Caso.Ventana;
}

// Opens the drop-down twice, with LIVE off and then on, and uses one option each time. The accent
// has to be absent the first time and present the second.
TEST_F(StravikBotonXMLTest, TheEditorsDropDownOffersImportUpdateAndLive)
{
    UStravikBotonXML* Menu3D = BotonDelEditor();
    ASSERT_NE(Menu3D, nullptr);
    EXPECT_EQ(Menu3D->Accion, 2);
    Responder("XML  v");
    for (const char* Opcion : {"IMPORT (new venue)", "UPDATE VENUE", "LIVE: OFF"})
    {
        ASSERT_NE(ButtonWithText(Opcion), nullptr) << Opcion;
        EXPECT_NE(ButtonWithText(Opcion)->GetButtonStyle()->Normal, EstiloUI().BtnPeligro.Normal) << Opcion;
    }
    // Under the button's lower-left corner.
    const FVector2D Abajo = FSlateTestHarness::PositionOf(Menu3D->GetCachedWidget()) + FVector2D(0.0, FSlateTestHarness::SizeOf(Menu3D->GetCachedWidget()).Y);
    // Found through its LIVE option, whose text appears nowhere else, since the menu's own button
    // reads just LIVE.
    const std::shared_ptr<SWidget> Lista = FSlateTestHarness::FindAncestorOfType(UI().FindByText("LIVE: OFF"), "SDPIScaler");
    ASSERT_NE(Lista, nullptr);
    EXPECT_NEAR(FSlateTestHarness::PositionOf(Lista).X, Abajo.X, 1.0);
    EXPECT_NEAR(FSlateTestHarness::PositionOf(Lista).Y, Abajo.Y + 2.0, 1.0);

    // IMPORT presses the editor's own IMPORT XML: the menu's import asks for a preset.
    Elegir("IMPORT (new venue)");
    Cuadros(2);
    // One request shows that the option reached the import; no answer was queued because the
    // outcome does not matter here.
    ASSERT_EQ(Dialogos->GetRequests().size(), 1u);

    EncenderLive();
    // Fetched again, which also reopens the editor if the import closed it.
    Menu3D = BotonDelEditor();
    Responder("XML  v");
    ASSERT_NE(ButtonWithText("LIVE: ON"), nullptr);
    EXPECT_EQ(ButtonWithText("LIVE: ON")->GetButtonStyle()->Normal, EstiloUI().BtnPeligro.Normal) << "accented while LIVE is on";
    Elegir("LIVE: ON");
    EXPECT_FALSE(LiveActivo());
}

// The options outlive the button that opened them: it is marked as garbage while the list is still
// on screen. Choosing LIVE must then neither switch it on nor raise a dialog or a notice.
TEST_F(StravikBotonXMLTest, AButtonGoneWhileItsDropDownIsOpenDoesNothing)
{
    UStravikBotonXML* Menu3D = BotonDelEditor();
    ASSERT_NE(Menu3D, nullptr);
    Responder("XML  v");
    ASSERT_NE(ButtonWithText("LIVE: OFF"), nullptr);
    Menu3D->MarkAsGarbage();
    Elegir("LIVE: OFF");
    EXPECT_FALSE(LiveActivo());
    EXPECT_TRUE(Dialogos->GetRequests().empty());
    EXPECT_TRUE(Avisos.empty());
}
