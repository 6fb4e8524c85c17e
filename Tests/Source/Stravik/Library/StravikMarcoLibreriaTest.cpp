// The library's frame: the panel's size from the viewport, the text boxes'
// limits, the button styles' fallbacks, CLOSE during an upload and the status
// line.

#include "LibreriaDePrueba.h"

#include "Core/Utf8.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikMarcoLibreria.h"
#include "Slate/Widgets/SEditableTextBox.h"

namespace
{
    class StravikMarcoLibreriaTest : public FLibreriaTest
    {
    protected:
        // The tint of the text drawn last frame, or none.
        std::optional<FLinearColor> TintaDe(const std::string& Texto)
        {
            for (const FSlateDrawElement& Elemento : UI().DrawElements())
            {
                if (Elemento.Type == ESlateDrawElementType::Text && Elemento.Text == Texto) return Elemento.Tint;
            }
            return std::nullopt;
        }
    };
}

TEST_F(StravikMarcoLibreriaTest, ThePanelFitsTheViewportWithinItsBounds)
{
    EXPECT_EQ(TamanoPanel(*Libreria()), FVector2D(900.0, 860.0)) << "no viewport yet";
    AbrirLibreria();
    struct FCaso
    {
        FVector2D Ventana;
        float Escala;
        FVector2D Panel;
    };
    const FCaso Casos[] = {
        {{1280, 720}, 1.0f, {900, 680}},
        {{1280, 720}, 2.0f, {600, 320}},
        {{800, 600}, 2.0f, {420, 320}},
        {{3840, 2160}, 1.0f, {900, 860}},
        {{300, 200}, 0.1f, {900, 760}},
    };
    for (const FCaso& Caso : Casos)
    {
        UI().GetWindow()->Resize(Caso.Ventana);
        UI().SetDPIScale(Caso.Escala);
        UI().Layout();
        EXPECT_EQ(TamanoPanel(*Libreria()), Caso.Panel) << Caso.Ventana.ToString() << " at " << Caso.Escala;
    }
    UI().GetWindow()->Resize({1280, 720});
    UI().SetDPIScale(1.0f);
    UI().Layout();
    const std::shared_ptr<SWidget> Panel = FSlateTestHarness::FindAncestorOfType(UI().FindByText("STRAVIK · LIBRARY"), "SBorder")->GetParentWidget();
    EXPECT_EQ(FSlateTestHarness::SizeOf(FSlateTestHarness::FindAncestorOfType(Panel, "SBox")), FVector2D(900.0, 680.0));
}

TEST_F(StravikMarcoLibreriaTest, ATextBoxKeepsTheFirstCharactersUpToItsLimit)
{
    ASSERT_TRUE(AbrirYCargar());
    UI().Layout();
    const auto Caja = UI().Find<SEditableTextBox>([](const SWidget& W) { return W.GetTypeAsString() == "SEditableTextBox"; });
    ASSERT_NE(Caja, nullptr);
    ASSERT_TRUE(UI().Click(Caja));
    std::string Pegado;
    for (int I = 0; I < 40; ++I) Pegado += "ñé";
    UI().TypeText(Pegado);
    EXPECT_EQ(Utf8::Decode(Caja->GetText()).size(), 80u) << "the box is not corrected while typing";
    EXPECT_EQ(Utf8::Decode(Libreria()->Busqueda).size(), 60u);
    EXPECT_EQ(Libreria()->Busqueda, Pegado.substr(0, Libreria()->Busqueda.size()));
    EXPECT_TRUE(Utf8::IsValid(Libreria()->Busqueda));
    EXPECT_EQ(Servicio.RecordsOf("listar").size(), 1u) << "typing asks nothing";
}

TEST_F(StravikMarcoLibreriaTest, ButtonsWithoutTheirMaterialsFallBackToTintedBoxes)
{
    const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
    struct FCaso
    {
        const char* Nombre;
        const FButtonStyle& Boton;
        FLinearColor Base;
        FLinearColor Texto;
        FMargin Margen;
    };
    const FCaso Casos[] = {
        {"Btn", Estilo.BotonBtn, {0.05f, 0.08f, 0.18f, 1}, {0.49f, 0.56f, 0.71f, 1}, {10, 4, 10, 4}},
        {"BtnUpdate", Estilo.BotonUpdate, {0.03f, 0.25f, 0.06f, 1}, {0.62f, 0.69f, 0.82f, 1}, {10, 4, 10, 4}},
        {"Chip", Estilo.BotonChip, {0.05f, 0.08f, 0.18f, 1}, {0.49f, 0.56f, 0.71f, 1}, {6, 3, 6, 3}},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Nombre);
        EXPECT_EQ(Caso.Boton.Normal.DrawAs, ESlateBrushDrawType::RoundedBox);
        EXPECT_TRUE(Caso.Boton.Normal.TintColor.GetSpecifiedColor().Equals(Caso.Base));
        EXPECT_TRUE(Caso.Boton.Hovered.TintColor.GetSpecifiedColor().Equals(Caso.Base * 1.4f));
        EXPECT_TRUE(Caso.Boton.Pressed.TintColor.GetSpecifiedColor().Equals(Caso.Base * 1.8f));
        EXPECT_EQ(Caso.Boton.Disabled, Caso.Boton.Normal);
        EXPECT_TRUE(Caso.Boton.NormalForeground.GetSpecifiedColor().Equals(Caso.Texto));
        EXPECT_TRUE(Caso.Boton.HoveredForeground.GetSpecifiedColor().Equals(FLinearColor::White));
        EXPECT_TRUE(Caso.Boton.PressedForeground.GetSpecifiedColor().Equals(FLinearColor::White));
        EXPECT_TRUE(Caso.Boton.DisabledForeground.GetSpecifiedColor().Equals(Caso.Texto * 0.5f));
        EXPECT_EQ(Caso.Boton.NormalPadding, Caso.Margen);
        EXPECT_EQ(Caso.Boton.PressedPadding, Caso.Margen);
    }
    EXPECT_TRUE(Estilo.FondoPanel.TintColor.GetSpecifiedColor().Equals(FLinearColor(0.012f, 0.018f, 0.05f, 0.96f)));
}

TEST_F(StravikMarcoLibreriaTest, CloseIsDisabledOnlyDuringAnUploadAndTheStatusLineHasItsColour)
{
    // The first page must be in: its reply would otherwise clear bOcupado in the middle of the cases.
    ASSERT_TRUE(AbrirYCargar());
    UStravikLibreria& L = *Libreria();
    struct FCaso
    {
        EPantallaLibreria Pantalla;
        bool bOcupado;
        bool bCerrar;
    };
    const FCaso Casos[] = {
        {EPantallaLibreria::Lista, true, true},
        {EPantallaLibreria::Subiendo, false, true},
        {EPantallaLibreria::Subiendo, true, false},
        {EPantallaLibreria::Subido, true, true},
    };
    for (const FCaso& Caso : Casos)
    {
        L.Pantalla = Caso.Pantalla;
        L.bOcupado = Caso.bOcupado;
        L.Refrescar();
        UI().Layout();
        ASSERT_NE(ButtonWithText("CLOSE"), nullptr);
        EXPECT_EQ(ButtonWithText("CLOSE")->IsEnabled(), Caso.bCerrar) << static_cast<int>(Caso.Pantalla) << " " << Caso.bOcupado;
    }
    EXPECT_NE(UI().FindByText("STRAVIK · SHARE THIS VENUE"), nullptr);

    L.Pantalla = EPantallaLibreria::Lista;
    L.bOcupado = false;
    L.MostrarError("Something failed.");
    UI().Layout();
    EXPECT_EQ(TintaDe("Something failed."), ColorError);
    L.Estado = "All done.";
    L.bEstadoError = false;
    L.Refrescar();
    UI().Layout();
    EXPECT_EQ(TintaDe("All done."), ColorOk);
    L.Estado.clear();
    L.Refrescar();
    UI().Layout();
    EXPECT_FALSE(TintaDe("All done."));
}
