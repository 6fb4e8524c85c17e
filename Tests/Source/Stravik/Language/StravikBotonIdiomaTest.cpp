/*
 * Tests the language button inside a small menu built in code, with the game's UI harness around
 * it. Clicks go in through the label's text, and the results are read from the global language,
 * the label, Slate's invalidation count and the settings file. The other tests cover a press that
 * comes before any Slate widget exists, and the reflection flags of the click handler.
 */
#include "Language/StravikIdioma.h"

#include "TestFiles/TempDir.h"
#include "UITesting/UITest.h"

#include "Core/ConfigCache.h"

#include <gtest/gtest.h>

namespace
{
    // The content's language menu: the toggle button with the content's own label.
    class UMenuIdiomaDePrueba : public UUserWidget
    {
        DECLARE_CLASS(UMenuIdiomaDePrueba, UUserWidget)
    protected:
        // Builds the tree while CreateWidget runs, so the tests can find the button by name before
        // anything is drawn.
        void NativeOnInitialized() override
        {
            auto* Boton = WidgetTree->ConstructWidget<UStravikBotonIdioma>(nullptr, "BTN_Idioma");
            auto* Etiqueta = WidgetTree->ConstructWidget<UTextBlock>(nullptr, "TXT_Idioma");
            // The namespace and key, not the English words, tie this label to its row in the
            // content table, which gives "ESPAÑOL".
            Etiqueta->SetText(FText::AsLocalizable("STRV", "Menu_BotonIdioma", "ENGLISH"));
            Boton->SetContent(Etiqueta);
            WidgetTree->RootWidget = Boton;
        }
    };

    IMPLEMENT_CLASS(UMenuIdiomaDePrueba, "/Script/Tests", CLASS_None)

    class StravikBotonIdiomaTest : public FUITest
    {
    protected:
        void TearDown() override
        {
            // The language outlives a test, so it goes back to English here, without saving, while
            // the engine is still up.
            FijarIdioma(false, false);
            FUITest::TearDown();
        }
    };
}

TEST_F(StravikBotonIdiomaTest, ClickTogglesTheLanguageAndTheLabelFollows)
{
    FijarIdioma(false, false);
    UMenuIdiomaDePrueba* Menu = CreateWidget<UMenuIdiomaDePrueba>(GetWorld());
    auto* Boton = Cast<UStravikBotonIdioma>(Menu->GetWidgetFromName("BTN_Idioma"));
    ASSERT_NE(Boton, nullptr);
    // Rebuilding the button again does not bind its click twice.
    Boton->TakeWidget();
    // Dropping the Slate widget forces a second build when the menu enters the viewport; a handler
    // added at each build would then count two.
    Boton->ReleaseSlateResources(true);
    Menu->AddToViewport();
    UI().Layout();
    ASSERT_EQ(Boton->OnClicked.GetAllBindings().size(), 1u);

    const uint64_t Invalidaciones = FSlateApplication::Get().GetInvalidationCount();
    ASSERT_TRUE(UI().Click(UI().FindByText("ENGLISH")));
    EXPECT_TRUE(EsEspanol());
    EXPECT_NE(UI().FindByText("ESPAÑOL"), nullptr);
    EXPECT_GT(FSlateApplication::Get().GetInvalidationCount(), Invalidaciones) << "widgets redraw in the new language";
    // The file also holds what the start-up saved (VSync); the language is in its own section.
    EXPECT_NE(FTempDir::Read(GGameUserSettingsIni).find("[Stravik]\nIdioma=es\n"), std::string::npos);

    // Finding the button by its Spanish label works just because the label changed; this second
    // click must bring back both the English label and the saved "en".
    ASSERT_TRUE(UI().Click(UI().FindByText("ESPAÑOL")));
    EXPECT_FALSE(EsEspanol());
    EXPECT_NE(UI().FindByText("ENGLISH"), nullptr);
    EXPECT_NE(FTempDir::Read(GGameUserSettingsIni).find("[Stravik]\nIdioma=en\n"), std::string::npos);
}

TEST_F(StravikBotonIdiomaTest, APressBeforeTheFirstBuildTogglesTheLanguage)
{
    // As a scripted press can come before the menu is drawn.
    FijarIdioma(false, false);
    UMenuIdiomaDePrueba* Menu = CreateWidget<UMenuIdiomaDePrueba>(GetWorld());
    auto* Boton = Cast<UStravikBotonIdioma>(Menu->GetWidgetFromName("BTN_Idioma"));
    ASSERT_NE(Boton, nullptr);
    // No TakeWidget has run on this button, so the handler must already be bound by the time the
    // menu has been created.
    Boton->OnClicked.Broadcast();
    EXPECT_TRUE(EsEspanol());
    // The class default object must stay unbound: the binding belongs to each live button, not to
    // the template that new ones start from.
    EXPECT_EQ(UStravikBotonIdioma::StaticClass()->GetDefaultObject<UStravikBotonIdioma>()->OnClicked.GetAllBindings().size(), 0u);
}

TEST_F(StravikBotonIdiomaTest, ClickHandlerIsReflectedForBindingOnly)
{
    UFunction* AlClic = UStravikBotonIdioma::StaticClass()->FindFunctionByName("AlClic");
    ASSERT_NE(AlClic, nullptr);
    EXPECT_TRUE(AlClic->HasAnyFunctionFlags(FUNC_Protected));
    EXPECT_FALSE(AlClic->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public));
    EXPECT_EQ(UStravikBotonIdioma::StaticClass()->GetSuperClass(), UButton::StaticClass());
}
