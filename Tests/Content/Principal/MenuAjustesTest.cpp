// The main menu's graphics row: each button applies and saves its level or
// frame-rate limit and marks the current choice with a red background,
// which is what the SETTINGS panel reads back.

#include "Principal/MenuPrincipal.h"

#include "Interface/StravikBotonesContenido.h"
#include "Resolume/StravikAccesoContenido.h"

#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "UITesting/UITest.h"

#include <gtest/gtest.h>

namespace
{
    class MenuAjustes : public FUITest
    {
    protected:
        // A failed ASSERT in SetUp keeps gtest from running the test body, so Menu is never null
        // there.
        void SetUp() override
        {
            FUITest::SetUp();
            UITick();
            Menu = BuscarMenuPrincipal();
            ASSERT_NE(Menu, nullptr);
        }

        // Boton has to name a UButton of the menu, since the cast result is used directly.
        float Rojo(const char* Boton) const { return Cast<UButton>(FindWidget(Menu, Boton))->BackgroundColor.R; }

        UUserWidget* Menu = nullptr;
    };
}

TEST_F(MenuAjustes, EachButtonAppliesSavesAndMarksItsChoice)
{
    UGameUserSettings* Ajustes = GEngine->GetGameUserSettings();
    struct FCaso
    {
        const char* Boton;
        const char* Marcado;
        const char* Otro;
    };
    // The order matters: the last row of each kind, Low and 60, leaves the level 0 and the limit
    // 60 checked after the loop. BTN_FPS_60 also checks that the mark set by the row before has
    // left BTN_FPS_30.
    const FCaso Casos[] = {
        {"BTN_Calidad_High", "BTN_Calidad_High", "BTN_Calidad_Low"},
        {"BTN_Calidad_Low", "BTN_Calidad_Low", "BTN_Calidad_Medium"},
        {"BTN_FPS_30", "BTN_FPS_30", "BTN_FPS_60"},
        {"BTN_FPS_60", "BTN_FPS_60", "BTN_FPS_30"},
    };
    for (const FCaso& Caso : Casos)
    {
        ASSERT_TRUE(PulsarBotonDe(Menu, Caso.Boton)) << Caso.Boton;
        EXPECT_GT(Rojo(Caso.Marcado), 0.75f) << Caso.Boton;
        EXPECT_LE(Rojo(Caso.Otro), 0.5f) << Caso.Boton;
    }
    EXPECT_EQ(Ajustes->GetOverallScalabilityLevel(), 0);
    EXPECT_EQ(Ajustes->GetFrameRateLimit(), 60.0f);
    // Overwrites the limit in memory, so the 60 read after LoadSettings can only come from what
    // the button saved.
    Ajustes->SetFrameRateLimit(0.0f);
    Ajustes->LoadSettings(true);
    EXPECT_EQ(Ajustes->GetFrameRateLimit(), 60.0f) << "saved";
}
