// The 3D editor's SCENERY section: the module's scenery panel at the top of
// the left column, reaching the main menu through the editor's "Ref_Menu"
// for its unsaved-changes mark and the menu's save button.

#include "Principal/Editor3D.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Scenery/StravikPanelEscenografia.h"

#include "Object/FunctionCall.h"
#include "UITesting/UITest.h"

#include <gtest/gtest.h>

namespace
{
    // Opens the editor through the menu's own toggle function, finds the editor's widget in the
    // world by class path and looks up the panel inside it. Layout is checked first, then the
    // unsaved-changes flag. That flag is a property of the menu, read and set both there by name
    // and through the panel, so the two routes must end at the same object.
    class EditorEscenografia : public FUITest
    {
    protected:
        void TearDown() override
        {
            // Goes before the base teardown, so the sidebar is destroyed while the fixture's
            // engine is still up.
            DestruirBarraLateral();
            FUITest::TearDown();
        }
    };
}

TEST_F(EditorEscenografia, TheEditorOpensWithTheSceneryPanelLinkedToTheMenu)
{
    UITick();
    UUserWidget* Menu = BuscarMenuPrincipal();
    ASSERT_NE(Menu, nullptr);
    FFunctionCall Alternar(Menu, "ToggleEditor3D");
    ASSERT_TRUE(Alternar.IsValid() && Alternar.Invoke());
    // The positions compared below come from this layout pass.
    UI().Layout();
    UUserWidget* Editor = BuscarUsuarioDeMundo(GetWorld(), [](const UUserWidget& W) { return W.GetClass()->GetPathName() == EditorNames::WidgetClass; });
    ASSERT_NE(Editor, nullptr);
    auto* Panel = Cast<UStravikPanelEscenografia>(FindWidget(Editor, "PNL_Escenografia"));
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(AnfitrionDe(*Panel), Editor);
    EXPECT_NE(UI().FindByText("v  SCENERY"), nullptr);
    const std::shared_ptr<SWidget> Primera = UI().FindByText("v  SCENERY");
    const std::shared_ptr<SWidget> Sala = UI().FindByText("v  ROOM");
    ASSERT_TRUE(Primera && Sala);
    EXPECT_LT(FSlateTestHarness::PositionOf(Primera).Y, FSlateTestHarness::PositionOf(Sala).Y) << "at the top of the column";
    // A panel squeezed to no height would leave ROOM right under its top edge; over 100 units are
    // asked for.
    EXPECT_GT(FSlateTestHarness::PositionOf(Sala).Y, FSlateTestHarness::PositionOf(Panel->GetCachedWidget()).Y + 100.0)
        << "the panel takes its own height";

    // Starts from a known false, so the true read later can only come from the mark.
    FijarBoolContenido(Menu, "bCambiosSinGuardar", false);
    EXPECT_FALSE(HayCambiosSinGuardar(*Panel));
    MarcarCambiosSinGuardar(AnfitrionDe(*Panel));
    EXPECT_TRUE(LeerBoolContenido(Menu, "bCambiosSinGuardar"));
    EXPECT_TRUE(HayCambiosSinGuardar(*Panel));
    EXPECT_NE(Cast<UButton>(ObtenerPropiedadObjeto(Menu, "BTN_ExportarVenue")), nullptr) << "SAVE VENUE presses the menu's save button";
}
