/*
 * Checks how culture names are normalised, how default language and locale are derived from the
 * environment, and how a culture change is announced. Environment variables and the current
 * culture are shared by the whole process, so the tests save them first and restore them
 * afterwards.
 */
#include "Core/Internationalization.h"
#include "Core/PlatformMisc.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace
{
    // Sets the locale variables for one case and puts the old ones back.
    class FLocaleEnvironment
    {
    public:
        FLocaleEnvironment()
        {
            for (size_t I = 0; I < std::size(Names); ++I)
            {
                const char* Value = std::getenv(Names[I]);
                // An unset variable is stored as nullopt, distinct from one set to an empty
                // string, so the destructor can restore either state exactly.
                Saved[I] = Value ? std::optional<std::string>(Value) : std::nullopt;
            }
        }
        ~FLocaleEnvironment()
        {
            for (size_t I = 0; I < std::size(Names); ++I) Set(Names[I], Saved[I] ? Saved[I]->c_str() : nullptr);
        }
        void SetAll(const char* Language, const char* All, const char* Messages, const char* Lang)
        {
            Set("LANGUAGE", Language);
            Set("LC_ALL", All);
            Set("LC_MESSAGES", Messages);
            Set("LANG", Lang);
        }

    private:
        static void Set(const char* Name, const char* Value)
        {
            // A null value removes the variable; an empty string sets it to empty. The cases below
            // use both.
            if (Value) setenv(Name, Value, 1);
            else unsetenv(Name);
        }
        // Names and Saved are matched by index, so a new variable also needs a larger Saved array.
        static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        std::optional<std::string> Saved[4];
    };
}

TEST(Internationalization, CanonicalizesCultureNames)
{
    struct Case { const char* Name; std::optional<const char*> Culture; };
    const Case Cases[] = {
        {"es_AR.UTF-8@euro", "es-AR"},
        {"es-ar", "es-AR"},
        {"EN_us", "en-US"},
        {"es_419", "es-419"},
        {"zh_hant_TW", "zh-Hant-TW"},
        {"de", "de"},
        {"C", "en"},
        {"C.UTF-8", "en"},
        {"POSIX", "en"},
        {"", std::nullopt},
        {"e", std::nullopt},
        {"123", std::nullopt},
        {"es_ARGENTINA", std::nullopt},
        {"es__AR", std::nullopt},
        {"../../etc", std::nullopt},
    };
    for (const Case& C : Cases)
    {
        const std::optional<std::string> Culture = FInternationalization::CanonicalizeCultureName(C.Name);
        // Rejected names have no culture; "none" stands in for that on both sides of the
        // comparison.
        EXPECT_EQ(Culture.value_or("none"), C.Culture.value_or("none")) << C.Name;
    }
}

TEST(Internationalization, DefaultsComeFromTheEnvironment)
{
    struct Case { const char* Language; const char* All; const char* Messages; const char* Lang; const char* DefaultLanguage; const char* DefaultLocale; };
    const Case Cases[] = {
        {"es_MX:en", "en_US.UTF-8", nullptr, nullptr, "es-MX", "en-US"},
        {":fr", nullptr, nullptr, "es_AR.UTF-8", "fr", "es-AR"},
        {nullptr, nullptr, "es_ES.UTF-8", "en_GB.UTF-8", "es-ES", "es-ES"},
        {nullptr, nullptr, nullptr, "es_AR.UTF-8@euro", "es-AR", "es-AR"},
        {nullptr, "C", nullptr, "es_AR.UTF-8", "en", "en"},
        {"", "", "", "POSIX", "en", "en"},
        {"bogus!", "???", nullptr, "de_DE", "de-DE", "de-DE"},
        {nullptr, nullptr, nullptr, nullptr, "en", "en"},
    };
    FLocaleEnvironment Environment;
    for (const Case& C : Cases)
    {
        Environment.SetAll(C.Language, C.All, C.Messages, C.Lang);
        EXPECT_EQ(FPlatformMisc::GetDefaultLanguage(), C.DefaultLanguage) << C.DefaultLanguage;
        EXPECT_EQ(FPlatformMisc::GetDefaultLocale(), C.DefaultLocale) << C.DefaultLocale;
    }
}

TEST(Internationalization, SetsTheCultureAndAnnouncesChanges)
{
    FInternationalization& I18N = FInternationalization::Get();
    const std::string Original = I18N.GetCurrentCulture();
    int Changes = 0;
    const FDelegateHandle Id = I18N.OnCultureChanged().AddLambda([&] { ++Changes; });

    ASSERT_TRUE(I18N.SetCurrentCulture("es_AR.UTF-8"));
    EXPECT_EQ(I18N.GetCurrentCulture(), "es-AR");
    EXPECT_EQ(I18N.GetCurrentLanguage(), "es");
    // The baseline is taken here because the original culture may already have been es-AR, in
    // which case the first call announces nothing.
    const int AfterFirst = Changes;
    EXPECT_TRUE(I18N.SetCurrentCulture("es-AR"));
    EXPECT_EQ(Changes, AfterFirst) << "the same culture is no change";
    EXPECT_FALSE(I18N.SetCurrentCulture("not a culture"));
    EXPECT_EQ(I18N.GetCurrentCulture(), "es-AR");
    EXPECT_TRUE(I18N.SetCurrentCulture("en-US"));
    EXPECT_EQ(Changes, AfterFirst + 1);

    // The handler refers to the local Changes, so it must be removed before the test ends.
    // Removing it ahead of the restore also keeps the final count unchanged.
    I18N.OnCultureChanged().Remove(Id);
    I18N.SetCurrentCulture(Original);
    EXPECT_EQ(Changes, AfterFirst + 1);
}
