/*
 * Covers two ways to compare text without regard to case: the CaseBlind functions, which decode
 * UTF-8 and fold letters such as Ñ and Ł, and CaseBlind::Ascii, which folds A to Z alone and
 * compares other bytes as they are. Tables of pairs run through equality, ordering and hashing
 * together, because a map keyed on these functions breaks if they disagree. The map types built on
 * them and FName are then checked to ignore case in lookups while keeping a spelling to show.
 */
#include "Core/CaseBlind.h"
#include "Core/Name.h"

#include <gtest/gtest.h>

TEST(CaseBlind, FoldsAsciiAndLatinLetters)
{
    struct Case { const char* A; const char* B; bool Equal; };
    const Case Cases[] = {
        {"Pantalla_1", "PANTALLA_1", true},
        {"Ñandú", "ñANDÚ", true},
        {"Łódź", "łÓDŹ", true},
        {"abc", "abd", false},
        {"abc", "ab", false},
        {"", "", true},
        {"\xff", "\xfe", false},   // invalid bytes stay distinct
        {"×", "÷", false},         // not a letter pair
        {"\xc1\x81", "a", false},  // an overlong "A" is no letter
        {"\xf4\x90\x82\x80", "\x80", false},  // beyond U+10FFFF: four invalid bytes
        {"Pantalla Ñandú", "PANTALLA ñANDÚ", true},  // an ASCII start, then letters to decode
        {"Slice \xc3\x91", "SLICE \xc3\xb2", false},  // "Ñ" against "ò"
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(CaseBlind::Equals(C.A, C.B), C.Equal) << C.A << " vs " << C.B;
        EXPECT_EQ(CaseBlind::Compare(C.A, C.B) == 0, C.Equal) << C.A << " vs " << C.B;
        // Hashes are compared for equal pairs only, since two different texts may share a hash.
        if (C.Equal)
        {
            EXPECT_EQ(CaseBlind::Hash(C.A), CaseBlind::Hash(C.B)) << C.A;
        }
    }
}

TEST(CaseBlind, AsciiFoldsOnlyAToZ)
{
    struct Case { const char* A; const char* B; int Order; };
    const Case Cases[] = {
        {"OutputRect", "outputrect", 0},
        {"Pantalla_1", "PANTALLA_1", 0},
        {"Ñandú", "ÑANDÚ", 1},   // "ú" (C3 BA) against "Ú" (C3 9A): bytes as they are
        {"ñ", "Ñ", 1},
        {"", "", 0},
        {"a", "", 1},
        {"ab", "abc", -1},
        {"[", "a", -1},          // "[" sits between "Z" and "a": folded, it comes first
        {"_", "A", -1},
    };
    for (const Case& C : Cases)
    {
        // The exact values -1, 0 and 1 are expected, not just a sign, so the swapped call below
        // can be checked as -Order.
        EXPECT_EQ(CaseBlind::Ascii::Compare(C.A, C.B), C.Order) << C.A << " vs " << C.B;
        EXPECT_EQ(CaseBlind::Ascii::Compare(C.B, C.A), -C.Order) << C.B << " vs " << C.A;
        EXPECT_EQ(CaseBlind::Ascii::Equals(C.A, C.B), C.Order == 0) << C.A << " vs " << C.B;
        if (C.Order == 0)
        {
            EXPECT_EQ(CaseBlind::Ascii::Hash(C.A), CaseBlind::Ascii::Hash(C.B)) << C.A;
        }
    }

    // The two "Slice A" spellings share one entry, so 2 replaces 1. The Ñ spellings differ in
    // bytes that are not folded here and stay apart, which makes 3 entries out of 4 writes.
    TAsciiCaseBlindHashMap<int> Map;
    Map["Slice A"] = 1;
    Map["SLICE a"] = 2;
    Map["Ñandú"] = 3;
    Map["ÑANDÚ"] = 4;
    EXPECT_EQ(Map.size(), 3u);
    EXPECT_EQ(Map.at("slice A"), 2);
    EXPECT_EQ(Map.at("Ñandú"), 3);
}

TEST(CaseBlind, SearchesAndOrders)
{
    EXPECT_TRUE(CaseBlind::StartsWith("Nombre_Slice_12_AB34", "nombre_slice"));
    EXPECT_FALSE(CaseBlind::StartsWith("Nom", "nombre"));
    EXPECT_TRUE(CaseBlind::EndsWith("modelo.GLB", ".glb"));
    // The result is an offset into the text: "BP_" takes 0 to 2, so the match starts at 3.
    EXPECT_EQ(CaseBlind::Find("BP_Tecnico_C", "TECNICO"), 3u);
    EXPECT_EQ(CaseBlind::Find("abc", "x"), std::string_view::npos);
    EXPECT_LT(CaseBlind::Compare("apple", "BANANA"), 0);
    // Long shared beginnings, and a character split where they end.
    EXPECT_LT(CaseBlind::Compare("Pantalla 0 || Slice 12345", "PANTALLA 0 || SLICE 12346"), 0);
    // "ú" (C3 BA) and "Ú" (C3 9A) share their lead byte. A comparison that skips equal bytes stops
    // inside the character and has to decode it from its start, or the two would count as
    // different.
    EXPECT_EQ(CaseBlind::Compare("Pantalla 0 || Slice Ñandú", "PANTALLA 0 || SLICE ÑANDÚ"), 0);
    EXPECT_LT(CaseBlind::Compare("abcdefg\xC3\xB1", "abcdefg\xC3"), 0) << "ñ against a lone lead byte, which sorts above every character";
    EXPECT_GT(CaseBlind::Compare("abcdefgh\xC3\xB1", "abcdefgh\xC3\xB0"), 0);

    TCaseBlindMap<int> Map;
    Map["Slice A"] = 1;
    Map["SLICE a"] = 2;
    EXPECT_EQ(Map.size(), 1u);
    // The key keeps the spelling of the first insert: the second write finds that entry and
    // replaces only its value.
    EXPECT_EQ(Map.begin()->first, "Slice A");
    EXPECT_EQ(Map.begin()->second, 2);
}

TEST(Name, IgnoresCaseAndKeepsSpelling)
{
    const FName Name("Pantallas_Activas");
    EXPECT_EQ(Name, FName("pantallas_activas"));
    EXPECT_EQ(Name.ToString(), "Pantallas_Activas");
    EXPECT_TRUE(FName("none").IsNone());
    EXPECT_TRUE(FName().IsNone());
    // The hash has to follow equality, or equal names would be missed in unordered containers.
    EXPECT_EQ(std::hash<FName>{}(FName("ab")), std::hash<FName>{}(FName("AB")));
}
