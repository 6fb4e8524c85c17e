/*
 * Exercises localisable texts against the one shared localisation manager, plus comparison rules
 * and number formatting. A localisable text has a namespace, key and source string, and a resource
 * handed to the manager decides what existing and new ones show. Manager and culture are global
 * state, so the fixture saves the culture at construction and resets both after each test.
 */
#include "Core/Internationalization.h"
#include "Core/Text.h"

#include <climits>
#include <gtest/gtest.h>

namespace
{
    // Leaves the localisation manager and the culture as they were.
    class TextTest : public testing::Test
    {
    protected:
        void TearDown() override
        {
            // An empty resource drops the entries a test installed, so later tests see source
            // strings again.
            FTextLocalizationManager::Get().UpdateFromLocalizationResource({});
            FInternationalization::Get().SetCurrentCulture(Culture);
        }
        std::string Culture = FInternationalization::Get().GetCurrentCulture();
    };
}

TEST_F(TextTest, LiveTextsFollowTheOverrideResource)
{
    const FText Import = FText::AsLocalizable("", "IMPORT_KEY", "IMPORT XML (Create New Venue)");
    // Copied before a translation exists, to show that a copy follows later updates too.
    const FText Copy = Import;
    const FText Language = FText::AsLocalizable("STRV", "Menu_Idioma", "LANGUAGE");
    const FText Stale = FText::AsLocalizable("", "STALE_KEY", "NEW SOURCE");
    const FText Plain = FText::FromString("LANGUAGE");
    EXPECT_EQ(Import.ToString(), "IMPORT XML (Create New Venue)");

    FTextLocalizationManager& Manager = FTextLocalizationManager::Get();
    const uint32_t Revision = Manager.GetTextRevision();
    int Changes = 0;
    const FDelegateHandle Id = Manager.OnTextRevisionChanged().AddLambda([&] { ++Changes; });

    FTextLocalizationResource Spanish;
    Spanish.AddEntry("", "IMPORT_KEY", "IMPORT XML (Create New Venue)", "IMPORTAR (venue nuevo)");
    Spanish.AddEntry("STRV", "Menu_Idioma", "LANGUAGE", "IDIOMA");
    // The key matches, but the source is OLD SOURCE while the live text has NEW SOURCE, so this
    // translation is ignored.
    Spanish.AddEntry("", "STALE_KEY", "OLD SOURCE", "TRADUCCIÓN VIEJA");
    Manager.UpdateFromLocalizationResource(Spanish);

    EXPECT_EQ(Import.ToString(), "IMPORTAR (venue nuevo)");
    EXPECT_EQ(Copy.ToString(), "IMPORTAR (venue nuevo)");
    EXPECT_EQ(Language.ToString(), "IDIOMA");
    EXPECT_EQ(Stale.ToString(), "NEW SOURCE") << "an entry for another source is not shown";
    EXPECT_EQ(Plain.ToString(), "LANGUAGE") << "texts from strings are not localised";
    EXPECT_EQ(FText::AsLocalizable("STRV", "Menu_Idioma", "LANGUAGE").ToString(), "IDIOMA") << "new texts too";
    EXPECT_EQ(FText::AsLocalizable("strv", "Menu_Idioma", "LANGUAGE").ToString(), "LANGUAGE") << "namespaces are exact";
    EXPECT_EQ(Language.GetSourceString(), "LANGUAGE");
    EXPECT_EQ(Language.GetNamespace(), "STRV");
    EXPECT_EQ(Language.GetKey(), "Menu_Idioma");
    // A whole resource counts as one revision and one notification; here three entries move the
    // count by 1.
    EXPECT_EQ(Manager.GetTextRevision(), Revision + 1);
    EXPECT_EQ(Changes, 1);

    FTextLocalizationResource English;
    English.AddEntry("", "IMPORT_KEY", "IMPORT XML (Create New Venue)", "IMPORT (new venue)");
    // The new resource replaces the Spanish one rather than merging with it, so Language loses
    // IDIOMA.
    Manager.UpdateFromLocalizationResource(English);
    EXPECT_EQ(Import.ToString(), "IMPORT (new venue)");
    EXPECT_EQ(Language.ToString(), "LANGUAGE") << "back to its source without an entry";
    EXPECT_EQ(Changes, 2);
    // TearDown updates the manager once more, and by then the local Changes that the lambda refers
    // to is gone.
    Manager.OnTextRevisionChanged().Remove(Id);
}

TEST_F(TextTest, ComparesAndKeepsPriorities)
{
    EXPECT_TRUE(FText::GetEmpty().IsEmpty());
    EXPECT_TRUE(FText().EqualTo(FText::FromString("")));
    EXPECT_TRUE(FText::FromString("Venue").EqualTo(FText::AsCultureInvariant("Venue")));
    EXPECT_TRUE(FText::FromString("VENUE").EqualToCaseIgnored(FText::FromString("venue")));
    EXPECT_FALSE(FText::FromString("Venue").EqualTo(FText::FromString("venue")));
    EXPECT_TRUE(FText::AsCultureInvariant("x").IsCultureInvariant());
    EXPECT_TRUE(FText::AsLocalizable("N", "K", "S").IdenticalTo(FText::AsLocalizable("N", "K", "S")));
    // Identity needs more than equal characters: two separate FromString texts differ, while equal
    // namespace, key and source match.
    EXPECT_FALSE(FText::FromString("S").IdenticalTo(FText::FromString("S")));

    FTextLocalizationResource Resource;
    Resource.AddEntry("N", "K", "S", "first", 0);
    Resource.AddEntry("N", "K", "S", "later, same priority", 0);
    // The smaller number wins: 5 cannot displace 0, while an equal priority overwrites the earlier
    // entry.
    Resource.AddEntry("N", "K", "S", "lower precedence", 5);
    ASSERT_TRUE(Resource.FindEntry("N", "K"));
    EXPECT_EQ(Resource.FindEntry("N", "K")->LocalizedString, "later, same priority");
    EXPECT_EQ(Resource.FindEntry("N", "missing"), nullptr);
}

TEST_F(TextTest, NumbersUseTheCulturesDigitGrouping)
{
    struct Case { const char* Culture; int64_t Value; const char* Text; };
    // Grouping differs within one language: es-ES leaves 1234 alone and groups 12345, while es-AR
    // already groups 1234. INT64_MIN has no positive int64_t counterpart, so formatting it by
    // plain negation would overflow.
    const Case Cases[] = {
        {"en-US", 1234567, "1,234,567"},
        {"en-US", 999, "999"},
        {"en-US", -1234, "-1,234"},
        {"es-AR", 1234567, "1.234.567"},
        {"es-AR", 1234, "1.234"},
        {"es-ES", 1234, "1234"},
        {"es-ES", 12345, "12.345"},
        {"es-MX", 12345, "12,345"},
        {"en-US", INT64_MIN, "-9,223,372,036,854,775,808"},
        {"en-US", 0, "0"},
    };
    for (const Case& C : Cases)
    {
        ASSERT_TRUE(FInternationalization::Get().SetCurrentCulture(C.Culture));
        EXPECT_EQ(FText::AsNumber(C.Value).ToString(), C.Text) << C.Culture << " " << C.Value;
    }
}
