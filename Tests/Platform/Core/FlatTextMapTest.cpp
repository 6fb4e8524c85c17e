#include "Core/CaseBlind.h"
#include "Core/FlatTextMap.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    // Every key lands on one home slot: only probing tells them apart.
    struct FSameHash
    {
        size_t operator()(std::string_view) const { return 7; }
    };
    struct FSameText
    {
        bool operator()(std::string_view A, std::string_view B) const { return A == B; }
    };
}

TEST(FlatTextMap, AddsOnceFindsAndKeepsValuesWritable)
{
    TCaseBlindFlatMap<int> Map;
    EXPECT_EQ(Map.Find("a"), nullptr);
    EXPECT_TRUE(Map.IsEmpty());

    const auto [Valor, bNueva] = Map.FindOrAdd("Pantalla||12", 1);
    EXPECT_TRUE(bNueva);
    EXPECT_EQ(Valor, 1);
    // The same key in another case is the same entry, its value unchanged.
    const auto [Otra, bOtraNueva] = Map.FindOrAdd("PANTALLA||12", 2);
    EXPECT_FALSE(bOtraNueva);
    EXPECT_EQ(Otra, 1);
    Otra = 5;
    ASSERT_NE(Map.Find("pantalla||12"), nullptr);
    EXPECT_EQ(*Map.Find("pantalla||12"), 5);
    EXPECT_FALSE(Map.Contains("Pantalla||1"));
    EXPECT_TRUE(Map.FindOrAdd("", 3).second);
    EXPECT_EQ(Map.Num(), 2u);
}

TEST(FlatTextMap, EveryKeyStaysFoundWhileTheTableGrows)
{
    // From empty and from a small reservation, through many growths; with a
    // real hash and with one that sends every key to the same slot.
    TCaseBlindFlatMap<size_t> Grande;
    TFlatTextMap<size_t, FSameHash, FSameText> Chocan;
    Grande.Reserve(3, 8);
    for (size_t I = 0; I < 5000; ++I)
    {
        const std::string Clave = "Slice " + std::to_string(I);
        EXPECT_TRUE(Grande.FindOrAdd(Clave, I).second);
        if (I < 300)
        {
            EXPECT_TRUE(Chocan.FindOrAdd(Clave, I).second);
        }
    }
    for (size_t I = 0; I < 5000; ++I)
    {
        const std::string Clave = "SLICE " + std::to_string(I);
        const size_t* Valor = Grande.Find(Clave);
        ASSERT_NE(Valor, nullptr) << Clave;
        EXPECT_EQ(*Valor, I);
        if (I < 300)
        {
            const size_t* Chocado = Chocan.Find("Slice " + std::to_string(I));
            ASSERT_NE(Chocado, nullptr);
            EXPECT_EQ(*Chocado, I);
        }
    }
    EXPECT_EQ(Grande.Num(), 5000u);
    EXPECT_EQ(Chocan.Num(), 300u);
    EXPECT_EQ(Chocan.Find("SLICE 1"), nullptr);
    EXPECT_EQ(Grande.Find("Slice 5000"), nullptr);
}
