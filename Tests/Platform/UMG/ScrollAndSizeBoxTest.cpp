// Scroll boxes and size boxes of UMG over their Slate widgets: overrides and
// limits, slots, the offset before and after the Slate box exists, the bar's
// visibility, the user's scrolling heard by name, and the thumb in the picture.

#include "RenderTesting/RenderingTest.h"
#include "UITesting/UITest.h"

#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
    class UScrollListener : public UObject
    {
        DECLARE_CLASS(UScrollListener, UObject)
    public:
        static void BindMembers(TClassBuilder<UScrollListener>& B) { B.Function("AlDesplazar", &UScrollListener::AlDesplazar, {"Desplazamiento"}); }
        void AlDesplazar(float Desplazamiento) { Offsets.push_back(Desplazamiento); }
        std::vector<float> Offsets;
    };
    IMPLEMENT_CLASS(UScrollListener, "/Script/Tests", CLASS_None)

    class FScrollAndSizeBoxTest : public FUITest
    {
    protected:
        // A size box of exactly Width x Height: what a row of a list wants.
        static USizeBox* Block(float Width, float Height)
        {
            auto* Box = NewObject<USizeBox>(GetTransientPackage());
            Box->SetWidthOverride(Width);
            Box->SetHeightOverride(Height);
            return Box;
        }

        static FVector2D DesiredSizeOf(UWidget* Widget)
        {
            Widget->TakeWidget();
            Widget->ForceLayoutPrepass();
            return Widget->GetDesiredSize();
        }
    };
}

TEST_F(FScrollAndSizeBoxTest, SizeBoxOverridesAndLimitsTheContentsSize)
{
    struct FCase
    {
        const char* Name;
        std::function<void(USizeBox&)> Set;
        FVector2D Expected;
    };
    const FCase Cases[] = {
        {"nothing set: the content's size", [](USizeBox&) {}, {50, 20}},
        {"width override", [](USizeBox& B) { B.SetWidthOverride(80); }, {80, 20}},
        {"height override below the content", [](USizeBox& B) { B.SetHeightOverride(5); }, {50, 5}},
        {"minimum width raises", [](USizeBox& B) { B.SetMinDesiredWidth(70); }, {70, 20}},
        {"minimum width below the content", [](USizeBox& B) { B.SetMinDesiredWidth(30); }, {50, 20}},
        {"maximum height lowers", [](USizeBox& B) { B.SetMaxDesiredHeight(10); }, {50, 10}},
        {"an override wins over the limits", [](USizeBox& B) { B.SetMaxDesiredWidth(10); B.SetWidthOverride(60); }, {60, 20}},
        {"cleared override", [](USizeBox& B) { B.SetWidthOverride(80); B.ClearWidthOverride(); }, {50, 20}},
        {"cleared limit", [](USizeBox& B) { B.SetMaxDesiredHeight(10); B.ClearMaxDesiredHeight(); }, {50, 20}},
        {"non-finite and negative sizes are ignored",
         [](USizeBox& B) { B.SetWidthOverride(NAN); B.SetHeightOverride(INFINITY); B.SetMinDesiredWidth(-5); }, {50, 20}},
        {"the slot's padding", [](USizeBox& B) { Cast<UContentSlot>(B.GetContentSlot())->SetPadding(FMargin(5)); }, {60, 30}},
    };
    for (const FCase& Case : Cases)
    {
        auto* Box = NewObject<USizeBox>(GetTransientPackage());
        UPanelSlot* Slot = Box->AddChild(Block(50, 20));
        ASSERT_NE(Cast<USizeBoxSlot>(Slot), nullptr);
        // Settings made before and after the Slate box exists land the same.
        USizeBox* Late = NewObject<USizeBox>(GetTransientPackage());
        Late->AddChild(Block(50, 20));
        Case.Set(*Box);
        Late->TakeWidget();
        Case.Set(*Late);
        EXPECT_EQ(DesiredSizeOf(Box), Case.Expected) << Case.Name;
        EXPECT_EQ(DesiredSizeOf(Late), Case.Expected) << Case.Name << " (set on the live box)";
    }
    // The second child of a size box is refused.
    auto* Box = NewObject<USizeBox>(GetTransientPackage());
    Box->AddChild(Block(1, 1));
    EXPECT_EQ(Box->AddChild(Block(2, 2)), nullptr);
}

TEST_F(FScrollAndSizeBoxTest, ScrollBoxScrollsItsChildrenAndTellsTheUserScrolling)
{
    // Ten rows of 30 in a view of at most 100: the end is at 200.
    auto* View = NewObject<USizeBox>(GetTransientPackage());
    View->SetMaxDesiredHeight(100);
    View->SetWidthOverride(200);
    auto* List = NewObject<UScrollBox>(GetTransientPackage());
    View->AddChild(List);
    std::vector<USizeBox*> Rows;
    for (int I = 0; I < 10; ++I)
    {
        Rows.push_back(Block(50, 30));
        ASSERT_NE(Cast<UScrollBoxSlot>(List->AddChild(Rows.back())), nullptr);
    }
    Cast<UScrollBoxSlot>(Rows[2]->Slot)->SetHorizontalAlignment(HAlign_Right);
    Cast<UScrollBoxSlot>(Rows[2]->Slot)->SetPadding(FMargin(0, 0, 10, 0));
    auto* Listener = NewObject<UScrollListener>(GetTransientPackage());
    List->OnUserScrolled.AddUniqueDynamic(Listener, "AlDesplazar");
    // Asked before the Slate box exists: the list opens at its end.
    List->ScrollToEnd();
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[View->TakeWidget()]);
    UI().Layout();
    EXPECT_FLOAT_EQ(List->GetScrollOffsetOfEnd(), 200.0f);
    EXPECT_FLOAT_EQ(List->GetScrollOffset(), 200.0f);
    EXPECT_EQ(FSlateTestHarness::SizeOf(View->GetCachedWidget()), FVector2D(200, 100));

    List->SetScrollOffset(50);
    UI().Tick();
    // The third row starts at 60 - 50, right-aligned beside the bar (9) and its padding (10).
    EXPECT_EQ(FSlateTestHarness::PositionOf(Rows[2]->GetCachedWidget()), FVector2D(200 - 9 - 10 - 50, 10));
    EXPECT_TRUE(Listener->Offsets.empty()) << "code's scrolling is not the user's";
    EXPECT_TRUE(UI().Wheel(FSlateTestHarness::CenterOf(View->GetCachedWidget()), -1.0f));
    EXPECT_EQ(Listener->Offsets, (std::vector<float>{50.0f + SScrollBox::GetWheelScrollAmount()}));

    const auto ScrollBox = std::static_pointer_cast<SScrollBox>(List->GetCachedWidget());
    List->SetScrollBarVisibility(ESlateVisibility::Collapsed);
    UI().Tick();
    EXPECT_FALSE(ScrollBox->IsScrollBarVisible());
    EXPECT_DOUBLE_EQ(FSlateTestHarness::PositionOf(Rows[2]->GetCachedWidget()).X, 200 - 10 - 50) << "no room kept for a hidden bar";
    List->SetScrollBarVisibility(ESlateVisibility::Visible);
    List->ClearChildren();
    List->AddChild(Block(50, 30));
    UI().Layout();
    EXPECT_FALSE(ScrollBox->IsScrollBarVisible()) << "content that fits shows no bar";
    EXPECT_FLOAT_EQ(List->GetScrollOffset(), 0.0f);
    List->SetAlwaysShowScrollbar(true);
    List->SetScrollbarThickness(FVector2D(3, 3));
    UI().Tick();
    EXPECT_TRUE(ScrollBox->IsScrollBarVisible());
    EXPECT_DOUBLE_EQ(DesiredSizeOf(List).X, 53.0);

    // Along the other axis the rows stand side by side.
    List->SetOrientation(Orient_Horizontal);
    List->AddChild(Block(50, 30));
    EXPECT_DOUBLE_EQ(DesiredSizeOf(List).X, 100.0);
}

namespace
{
    class FScrollBoxPictureTest : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            HideContentRoom();
        }
    };
}

TEST_F(FScrollBoxPictureTest, TheThumbIsDrawnWhereTheOffsetPutsItAndShowsWhenItIsDragged)
{
    SetViewSize({200, 150});
    // Ten rows of 50 in a view of 100: the thumb is a fifth of the track.
    auto* View = NewObject<USizeBox>(GetTransientPackage());
    View->SetWidthOverride(100);
    View->SetHeightOverride(100);
    auto* List = NewObject<UScrollBox>(GetTransientPackage());
    View->AddChild(List);
    for (int I = 0; I < 10; ++I)
    {
        auto* Row = NewObject<USizeBox>(GetTransientPackage());
        Row->SetHeightOverride(50);
        List->AddChild(Row);
    }
    List->SetScrollOffset(200);
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[View->TakeWidget()]);
    UI().Layout();
    ASSERT_FLOAT_EQ(List->GetScrollOffset(), 200.0f);

    // Halfway through the range, the 20-unit thumb stands at 40..60 of the 9-unit bar on the right.
    const FColor Black(0, 0, 0, 255);
    FPicture Picture = ReadPicture();
    const FColor Thumb = Picture.At(95, 50);
    EXPECT_NE(Thumb, Black);
    EXPECT_EQ(Picture.At(95, 43), Thumb);
    EXPECT_EQ(Picture.At(95, 57), Thumb);
    EXPECT_EQ(Picture.At(95, 35), Black);
    EXPECT_EQ(Picture.At(95, 65), Black);
    EXPECT_EQ(Picture.At(85, 50), Black) << "left of the bar";
    EXPECT_EQ(Picture.At(105, 50), Black) << "right of the box";
    SavePNG(PicturePath("ScrollBoxThumb"));

    UI().MouseDown({95, 50});
    EXPECT_NE(ReadPicture().At(95, 50), Thumb) << "a held thumb looks pressed";
    UI().MoveMouse({95, 70});
    Picture = ReadPicture();
    EXPECT_EQ(Picture.At(95, 45), Black);
    EXPECT_NE(Picture.At(95, 70), Black) << "the thumb follows the pointer";
    UI().MouseUp({95, 70});
    EXPECT_EQ(ReadPicture().At(95, 70), Thumb);
}
