// The interface style set: named styles from materials or their fallback
// colours, the standard styles' fallbacks and the fonts derived from others.

#include "Interface/StravikEstiloUI.h"

#include "Engine/MaterialInterface.h"
#include "Object/AssetRegistry.h"
#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
    // A concrete material class that adds nothing to UMaterialInterface. The registered test
    // assets need some object to create, and the tests look only at which object a brush holds.
    class UMaterialDePrueba : public UMaterialInterface
    {
        DECLARE_CLASS(UMaterialDePrueba, UMaterialInterface)
    };
    IMPLEMENT_CLASS(UMaterialDePrueba, "/Script/Tests", CLASS_None)

    void ExpectRoundedBox(const FSlateBrush& Brush, const FLinearColor& Fill, const char* What)
    {
        // Several brushes go through this helper, so a failure reported inside it would not tell
        // which one is wrong. The trace adds the caller's name for it.
        SCOPED_TRACE(What);
        EXPECT_EQ(Brush.DrawAs, ESlateBrushDrawType::RoundedBox);
        // No resource object means the brush draws plain colour. This is what tells the fallback
        // from a brush with a material.
        EXPECT_EQ(Brush.GetResourceObject(), nullptr);
        // Compared with a tolerance because hovered and pressed tints come from float products,
        // which need not match a literal to the last bit.
        EXPECT_TRUE(Brush.TintColor.GetSpecifiedColor().Equals(Fill, 1e-6f)) << Brush.TintColor.GetSpecifiedColor().ToString();
        EXPECT_EQ(Brush.OutlineSettings.CornerRadii, FVector4(3.0, 3.0, 3.0, 3.0));
        EXPECT_EQ(Brush.OutlineSettings.RoundingType, ESlateBrushRoundingType::FixedRadius);
        EXPECT_EQ(Brush.OutlineSettings.Width, 0.0f);
    }

    // Registers a factory for Path and loads the asset at once, so the caller holds the very
    // object a brush should point to. Whoever calls this must unregister the path afterwards.
    UObject* RegisterMaterial(const std::string& Path)
    {
        FAssetRegistry::Get().RegisterAsset(Path, [](UObject* Package, FName Name) -> UObject* {
            return NewObject<UMaterialDePrueba>(Package, nullptr, Name);
        });
        return LoadObject<UObject>(nullptr, Path);
    }
}

TEST(StravikEstiloUI, NamedStylesWithoutMaterialsAreRoundedBoxesOfTheirTint)
{
    // Holds a pointer to a member of FSTRVEstiloUI, so that one loop can check six different style
    // fields of the same set.
    struct FCase
    {
        const FButtonStyle FSTRVEstiloUI::*Style;
        const char* Name;
        FLinearColor Tint;
    };
    const FCase Cases[] = {
        {&FSTRVEstiloUI::BtnNDI, "BtnNDI", FLinearColor(0.02f, 0.06f, 0.3f, 1.0f)},
        {&FSTRVEstiloUI::BtnSpout, "BtnSpout", FLinearColor(0.1f, 0.04f, 0.3f, 1.0f)},
        {&FSTRVEstiloUI::BtnPeligro, "BtnPeligro", FLinearColor(0.35f, 0.02f, 0.06f, 1.0f)},
        {&FSTRVEstiloUI::BtnAviso, "BtnAviso", FLinearColor(0.3f, 0.18f, 0.02f, 1.0f)},
        {&FSTRVEstiloUI::BtnUpdate, "BtnUpdate", FLinearColor(0.03f, 0.25f, 0.06f, 1.0f)},
        {&FSTRVEstiloUI::BtnIdioma, "BtnIdioma", FLinearColor(0.3f, 0.1f, 0.02f, 1.0f)},
    };
    const FSTRVEstiloUI& Set = EstiloUI();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FButtonStyle& Style = Set.*Case.Style;
        ExpectRoundedBox(Style.Normal, Case.Tint, "normal");
        // Alpha too: the painter clamps what goes over 1.
        ExpectRoundedBox(Style.Hovered, Case.Tint * 1.4f, "hovered");
        // The states brighten by factors of the normal tint. BtnNDI's blue of 0.3 becomes 0.42
        // hovered and 0.54 pressed, while its alpha of 1 becomes 1.4 and 1.8.
        ExpectRoundedBox(Style.Pressed, Case.Tint * 1.8f, "pressed");
        EXPECT_EQ(Style.NormalForeground.GetSpecifiedColor(), FLinearColor(0.62f, 0.69f, 0.82f, 1.0f));
        EXPECT_EQ(Style.HoveredForeground.GetSpecifiedColor(), FLinearColor::White);
        EXPECT_EQ(Style.PressedForeground.GetSpecifiedColor(), FLinearColor::White);
        EXPECT_EQ(Style.NormalPadding, FMargin(8.0f, 3.0f));
        // Pressed and normal padding are equal, so the label does not shift when the button goes
        // down.
        EXPECT_EQ(Style.PressedPadding, FMargin(8.0f, 3.0f));
        // The disabled brush is not styled: it stays what a default FButtonStyle has.
        EXPECT_EQ(Style.Disabled, FButtonStyle().Disabled);
    }
}

TEST(StravikEstiloUI, AStateWhoseMaterialLoadsDrawsIt)
{
    // The path is built from the style's name plus a suffix for the state, _N for normal and _P
    // for pressed. Both must be registered before CrearEstiloBoton runs. The hovered material is
    // left out on purpose, so that one style mixes loaded and fallback brushes.
    UObject* Normal = RegisterMaterial("/Game/Kestrune/UI/MI_UI_BtnPrueba_N.MI_UI_BtnPrueba_N");
    UObject* Pressed = RegisterMaterial("/Game/Kestrune/UI/MI_UI_BtnPrueba_P.MI_UI_BtnPrueba_P");
    ASSERT_NE(Normal, nullptr);
    ASSERT_NE(Pressed, nullptr);
    const FLinearColor Tint(0.2f, 0.1f, 0.4f, 0.5f);
    const FButtonStyle Style = CrearEstiloBoton("BtnPrueba", Tint);
    // The tint must not reach a brush that has its material: it stays white, although the style
    // was made with a violet tint at half alpha.
    for (const auto& [Brush, Material] : {std::pair(&Style.Normal, Normal), std::pair(&Style.Pressed, Pressed)})
    {
        EXPECT_EQ(Brush->DrawAs, ESlateBrushDrawType::Image);
        EXPECT_EQ(Brush->GetResourceObject(), Material);
        EXPECT_EQ(Brush->GetImageSize(), FVector2D(32.0, 32.0));
        EXPECT_EQ(Brush->TintColor.GetSpecifiedColor(), FLinearColor::White);
    }
    // Each state falls back by itself. The tint times 1.4 gives 0.2 to 0.28, 0.1 to 0.14, 0.4 to
    // 0.56 and alpha 0.5 to 0.7.
    ExpectRoundedBox(Style.Hovered, FLinearColor(0.28f, 0.14f, 0.56f, 0.7f), "hovered without its material");
    // The registry outlives the test, so the two paths are taken out again for tests that run
    // later in the same process.
    FAssetRegistry::Get().UnregisterAsset("/Game/Kestrune/UI/MI_UI_BtnPrueba_N.MI_UI_BtnPrueba_N");
    FAssetRegistry::Get().UnregisterAsset("/Game/Kestrune/UI/MI_UI_BtnPrueba_P.MI_UI_BtnPrueba_P");
}

TEST(StravikEstiloUI, WithoutTheContentsMaterialsEveryBrushIsItsFallback)
{
    // A set of its own instead of the shared one from EstiloUI(), so the test sees exactly what
    // one call of ConstruirEstiloUI does to a default set.
    FSTRVEstiloUI Set;
    ConstruirEstiloUI(Set);
    EXPECT_TRUE(Set.Construido);
    ExpectRoundedBox(Set.Btn.Normal, FLinearColor(0.05f, 0.08f, 0.18f, 1.0f), "Btn normal");
    // Btn does not follow the 1.4 and 1.8 factors of the named styles: 0.05 times 1.4 would be
    // 0.07, but the red here is 0.12. Each state has a fallback colour of its own.
    ExpectRoundedBox(Set.Btn.Hovered, FLinearColor(0.12f, 0.16f, 0.35f, 1.0f), "Btn hovered");
    ExpectRoundedBox(Set.Btn.Pressed, FLinearColor(0.2f, 0.25f, 0.5f, 1.0f), "Btn pressed");
    ExpectRoundedBox(Set.BtnPri.Normal, FLinearColor(0.05f, 0.12f, 0.22f, 1.0f), "BtnPri normal");
    ExpectRoundedBox(Set.FondoSeccion, FLinearColor(0.08f, 0.12f, 0.3f, 1.0f), "section");
    ExpectRoundedBox(Set.FondoLista, FLinearColor(0.01f, 0.015f, 0.04f, 0.85f), "list");
    ExpectRoundedBox(Set.FondoTitulo, FLinearColor(0.05f, 0.1f, 0.25f, 1.0f), "title");
    EXPECT_EQ(Set.BtnPri.NormalPadding, FMargin(0.0f));
    EXPECT_EQ(Set.BtnCompacto.NormalPadding, FMargin(1.0f));
    EXPECT_EQ(Set.BtnCompacto.PressedPadding, FMargin(1.0f));
    EXPECT_EQ(Set.BtnBarra.PressedPadding, FMargin(5.0f, 3.0f, 5.0f, 3.0f));
    // The bar button shares Btn's look and differs from it in padding.
    EXPECT_EQ(Set.BtnBarra.Normal, Set.Btn.Normal);
    EXPECT_EQ(Set.IconoAjustes.GetResourceObject(), nullptr);
    // Even without its image the icon keeps its size of 16 by 16, so a layout that uses it does
    // not collapse.
    EXPECT_EQ(Set.IconoAjustes.GetImageSize(), FVector2D(16.0, 16.0));

    // The constructor's panel and key-cap boxes stay.
    for (const FSlateBrush* Box : {&Set.FondoPanel, &Set.FondoCajaTexto})
    {
        EXPECT_EQ(Box->DrawAs, ESlateBrushDrawType::RoundedBox);
        EXPECT_EQ(Box->OutlineSettings.Width, 1.0f);
        EXPECT_FALSE(Box->OutlineSettings.bUseBrushTransparency);
    }
    EXPECT_EQ(Set.FondoPanel.TintColor.GetSpecifiedColor(), FLinearColor(0.012f, 0.018f, 0.05f, 0.92f));
    EXPECT_EQ(Set.FondoPanel.OutlineSettings.CornerRadii, FVector4(6.0, 6.0, 6.0, 6.0));
    EXPECT_EQ(Set.FondoPanel.OutlineSettings.Color.GetSpecifiedColor(), FLinearColor(0.35f, 0.5f, 1.0f, 0.45f));
    // Focus does not change the text box's background: the focused brush equals the shared key-cap
    // box.
    EXPECT_EQ(Set.CajaTexto.BackgroundImageFocused, Set.FondoCajaTexto);
    EXPECT_EQ(Set.CajaTexto.Padding, FMargin(6.0f, 3.0f));
    EXPECT_EQ(Set.CajaTexto.TextStyle.Font, Set.FuentePequena);
}

TEST(StravikEstiloUI, DerivedFontsTakeTheirOwnSizeAndSpacing)
{
    const FSTRVEstiloUI& Set = EstiloUI();
    // Both calls must give the same address, since the set is built once and shared by reference.
    EXPECT_EQ(&EstiloUI(), &Set);
    EXPECT_EQ(Set.FuenteBoton.Size, 8.0f);
    EXPECT_EQ(Set.FuenteBoton.LetterSpacing, 60);
    EXPECT_EQ(Set.FuenteInfo.Size, 11.0f);
    EXPECT_EQ(Set.FuenteInfo.LetterSpacing, 0);
    // FuenteInfo has the same font object as FuenteBoton but not its numbers: size 11 against 8
    // and spacing 0 against 60. A copy that forgot to reset the spacing would show 60 here.
    EXPECT_EQ(Set.FuenteInfo.FontObject, Set.FuenteBoton.FontObject);
    EXPECT_EQ(Set.FuenteCabecera.LetterSpacing, 150);
    EXPECT_EQ(Set.FuenteTitulo.LetterSpacing, 100);
    EXPECT_EQ(Set.FuenteTitulo.OutlineSettings.OutlineSize, 1);
    EXPECT_EQ(Set.FuenteTitulo.OutlineSettings.OutlineColor, FLinearColor(0.37f, 0.83f, 1.0f, 0.25f));
    EXPECT_EQ(Set.FuenteNegrita.Size, 10.0f);
    EXPECT_EQ(Set.FuenteNegrita.TypefaceFontName, FName("Bold"));
}
