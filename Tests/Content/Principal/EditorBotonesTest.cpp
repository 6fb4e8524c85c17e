// The 3D editor's tool buttons: the left panel hidden and shown, GRID and
// SNAP inverted, UNDO and REDO with nothing to undo harmless, the presses of
// FIT counted, and CLOSE closing the editor as the menu's toggle does.

#include "Principal/Editor3D.h"

#include "Interface/StravikBotonesContenido.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "Resolume/StravikAccesoContenido.h"

#include "UITesting/UITest.h"

#include <gtest/gtest.h>

namespace
{
    class EditorBotones : public FUITest
    {
    protected:
        void SetUp() override
        {
            FUITest::SetUp();
            UITick();
            Menu = BuscarMenuPrincipal();
            ASSERT_NE(Menu, nullptr);
            ASSERT_TRUE(LlamarFuncionContenido(Menu, "ToggleEditor3D"));
            UI().Layout();
            Editor = Cast<UUserWidget>(GetPropertyByName<UObject*>(Menu, "Ref_Editor3D").value_or(nullptr));
            ASSERT_NE(Editor, nullptr);
        }

        UUserWidget* Menu = nullptr;
        UUserWidget* Editor = nullptr;
    };
}

TEST_F(EditorBotones, TheToolButtonsDoWhatTheirNamesSay)
{
    ASSERT_TRUE(PulsarBotonDe(Editor, "BTN_TogglePanel"));
    EXPECT_FALSE(FindWidget(Editor, "SZ_Izq")->IsVisible());
    ASSERT_TRUE(PulsarBotonDe(Editor, "BTN_TogglePanel"));
    EXPECT_TRUE(FindWidget(Editor, "SZ_Izq")->IsVisible());

    ASSERT_TRUE(PulsarBotonDe(Editor, "BTN_Grid"));
    EXPECT_EQ(GetPropertyByName<bool>(Editor, "bGrid"), false);
    ASSERT_TRUE(PulsarBotonDe(Editor, "BTN_Snap"));
    EXPECT_EQ(GetPropertyByName<bool>(Editor, "bSnap"), true);

    for (const char* Boton : {"BTN_Deshacer", "BTN_Deshacer", "BTN_Rehacer", "BTN_Encuadrar"}) ASSERT_TRUE(PulsarBotonDe(Editor, Boton)) << Boton;
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bCambiosSinGuardar"), false) << "nothing was undone";
    EXPECT_EQ(GetPropertyByName<int32_t>(Editor, "NumEncuadrar"), 1);

    ASSERT_TRUE(PulsarBotonDe(Editor, "BTN_Cerrar"));
    EXPECT_EQ(GetPropertyByName<UObject*>(Menu, "Ref_Editor3D"), nullptr);
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bEditorAbierto"), false);
}
