#include "Input/Keys.h"
#include "Input/ModifierKeysState.h"

#include <gtest/gtest.h>

TEST(KeysTest, NamesCompareIgnoringCaseAndTellKnownKeys)
{
    EXPECT_EQ(FKey("f11"), EKeys::F11);
    EXPECT_TRUE(EKeys::SpaceBar.IsValid());
    EXPECT_FALSE(FKey("NoSuchKey").IsValid());
    EXPECT_FALSE(EKeys::Invalid.IsValid());
    EXPECT_TRUE(EKeys::LeftControl.IsModifierKey());
    EXPECT_FALSE(EKeys::L.IsModifierKey());
    EXPECT_TRUE(EKeys::RightMouseButton.IsMouseButton());
    EXPECT_FALSE(EKeys::MouseWheelAxis.IsMouseButton());
    EXPECT_EQ(EKeys::SpaceBar.GetDisplayName(), "Space Bar");
}

TEST(KeysTest, CharactersMapToTheKeysThatTypeThem)
{
    const std::pair<char32_t, FKey> Cases[] = {
        {U'l', EKeys::L}, {U'L', EKeys::L}, {U'7', EKeys::Seven}, {U' ', EKeys::SpaceBar}, {U'\n', EKeys::Enter}, {U'ñ', EKeys::Invalid},
    };
    for (const auto& [Character, Key] : Cases) EXPECT_EQ(EKeys::FromCharacter(Character), Key) << static_cast<uint32_t>(Character);
}

TEST(KeysTest, ModifierStateTellsSidesApart)
{
    const FModifierKeysState RightCtrl(false, false, false, true, false, false, false, false);
    EXPECT_TRUE(RightCtrl.IsControlDown());
    EXPECT_TRUE(RightCtrl.IsRightControlDown());
    EXPECT_FALSE(RightCtrl.IsLeftControlDown());
    EXPECT_TRUE(RightCtrl.AnyModifiersDown());
    EXPECT_FALSE(FModifierKeysState().AnyModifiersDown());
}
