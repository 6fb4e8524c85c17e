/*
 * Tests that a text block given to MostrarTraducido keeps following the language. Two blocks are
 * registered, one gets a second text and the other is collected, with a language change after each
 * step to see who still reacts.
 */
#include "Language/StravikIdioma.h"
#include "Language/StravikTextoTraducido.h"

#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "UITesting/UITest.h"
#include "UMG/TextBlock.h"

#include <gtest/gtest.h>

namespace
{
    class StravikTextoTraducido : public FUITest
    {
    protected:
        void TearDown() override
        {
            // Returns the shared language to English before the UI fixture goes away.
            FijarIdioma(false, false);
            FUITest::TearDown();
        }
    };
}

TEST_F(StravikTextoTraducido, ABlockFollowsEveryChangeOfLanguageWithItsLatestTextAndGoneBlocksAreForgotten)
{
    FijarIdioma(false, false);
    UTextBlock* Titulo = NewObject<UTextBlock>(GetTransientPackage());
    UTextBlock* Ido = NewObject<UTextBlock>(GetTransientPackage());
    MostrarTraducido(*Titulo, "MAIN MENU");
    MostrarTraducido(*Ido, "SCREEN");
    EXPECT_EQ(Titulo->GetText().ToString(), "MAIN MENU");

    FijarIdioma(true, false);
    EXPECT_EQ(Titulo->GetText().ToString(), "MENÚ PRINCIPAL");
    EXPECT_EQ(Ido->GetText().ToString(), TextoEnEspanol("SCREEN"));

    // Given again, the block shows its new text from then on; a collected one is no trouble.
    MostrarTraducido(*Titulo, "CLOSE");
    // The language is Spanish at this point, so the new text must appear translated at once,
    // without waiting for a change.
    EXPECT_EQ(Titulo->GetText().ToString(), TextoEnEspanol("CLOSE"));
    Ido->MarkAsGarbage();
    CollectGarbage();
    // This change reaches the registered blocks after the collection, so a block still remembered
    // by plain address would be touched here. It also shows that "CLOSE" replaced "MAIN MENU"
    // instead of being added beside it.
    FijarIdioma(false, false);
    EXPECT_EQ(Titulo->GetText().ToString(), "CLOSE");
}
