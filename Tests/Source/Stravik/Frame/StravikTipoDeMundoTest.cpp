/*
 * Checks AdmiteTipoDeMundo, a plain function that needs no engine, against a table of world types:
 * Game and PIE are accepted, while None, the editor, preview, RPC and inactive types are refused.
 */
#include "Frame/StravikTipoDeMundo.h"

#include <gtest/gtest.h>

TEST(StravikTipoDeMundo, OnlyGameAndPlayInEditorWorlds)
{
    struct FCase
    {
        EWorldType::Type Tipo;
        bool bAdmite;
    };
    const FCase Cases[] = {
        {EWorldType::None, false},
        {EWorldType::Game, true},
        {EWorldType::Editor, false},
        {EWorldType::PIE, true},
        {EWorldType::EditorPreview, false},
        {EWorldType::GamePreview, false},
        {EWorldType::GameRPC, false},
        {EWorldType::Inactive, false},
    };
    for (const FCase& Case : Cases) EXPECT_EQ(AdmiteTipoDeMundo(Case.Tipo), Case.bAdmite) << static_cast<int>(Case.Tipo);
}
