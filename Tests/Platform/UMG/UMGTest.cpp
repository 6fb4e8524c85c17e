// Widget objects over Slate: named trees, panels and slots, reparenting with
// the slots' settings, click events bound by name, the viewport.

#include "UITesting/UITest.h"

#include "Object/ObjectGlobals.h"
#include "Object/Property.h"

#include <gtest/gtest.h>

namespace
{
    // A content object that counts the clicks bound to it by name.
    class UClickCounter : public UObject
    {
        DECLARE_CLASS(UClickCounter, UObject)
    public:
        // The tests bind to the counter with the string "AlClic", so the name registered here has
        // to stay the same as the one they pass to AddUniqueDynamic.
        static void BindMembers(TClassBuilder<UClickCounter>& B) { B.Function("AlClic", &UClickCounter::AlClic); }
        void AlClic() { ++Clicks; }
        int Clicks = 0;
    };

    // A menu as the content builds one: a column with a title, a save button and a row of three.
    class UTestMenu : public UUserWidget
    {
        DECLARE_CLASS(UTestMenu, UUserWidget)
    protected:
        // Builds the tree that the tests look up by name: VB_Root holds TXT_Title, BTN_Save and
        // HB_Row in that order, and the button holds TXT_Save. Renaming a widget or changing the
        // order breaks lookups and index checks further down.
        void NativeOnInitialized() override
        {
            auto* Column = WidgetTree->ConstructWidget<UVerticalBox>(nullptr, "VB_Root");
            WidgetTree->RootWidget = Column;
            auto* Title = WidgetTree->ConstructWidget<UTextBlock>(nullptr, "TXT_Title");
            Title->SetText(FText::FromString("VENUE"));
            Column->AddChildToVerticalBox(Title);
            auto* Save = WidgetTree->ConstructWidget<UButton>(nullptr, "BTN_Save");
            auto* Label = WidgetTree->ConstructWidget<UTextBlock>(nullptr, "TXT_Save");
            Label->SetText(FText::FromString("SAVE"));
            Save->SetContent(Label);
            // AddChildToVerticalBox returns the new slot, so layout settings are made on the slot
            // and not on the button.
            Column->AddChildToVerticalBox(Save)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
            auto* Row = WidgetTree->ConstructWidget<UHorizontalBox>(nullptr, "HB_Row");
            Column->AddChildToVerticalBox(Row);
            // Each name serves as both the widget's name and its text, and the order gives A, B
            // and C the row indices 0, 1 and 2.
            for (const char* Name : {"A", "B", "C"})
            {
                auto* Cell = WidgetTree->ConstructWidget<UTextBlock>(nullptr, Name);
                Cell->SetText(FText::FromString(Name));
                Row->AddChildToHorizontalBox(Cell);
            }
        }
    };

    IMPLEMENT_CLASS(UClickCounter, "/Script/Tests", CLASS_None)
    IMPLEMENT_CLASS(UTestMenu, "/Script/Tests", CLASS_None)

    class FUMGTest : public FUITest
    {
    protected:
        // The menu comes back outside the viewport. Tests that need Slate widgets call
        // AddToViewport and then Layout before they ask for a cached widget.
        UTestMenu* MakeMenu() { return CreateWidget<UTestMenu>(GetWorld()); }
    };
}

// UTestMenu is registered with CLASS_None and is still expected to carry the flag, so the flag has
// to come down from a base class. Slots and the widget tree are expected to go without it.
TEST(UMGClasses, EveryWidgetClassIsInstancedByDefault)
{
    struct FCase
    {
        UClass* Class;
        bool bInstanced;
    };
    const FCase Cases[] = {
        {UWidget::StaticClass(), true},
        {UButton::StaticClass(), true},
        {UTextBlock::StaticClass(), true},
        {UVerticalBox::StaticClass(), true},
        {UTestMenu::StaticClass(), true},
        {UPanelSlot::StaticClass(), false},
        {UWidgetTree::StaticClass(), false},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Case.Class->HasAnyClassFlags(CLASS_DefaultToInstanced), Case.bInstanced) << Case.Class->GetName();
    }
}

// Separates two relations of a widget: its owner, found by walking the outers up to the user
// widget, and its parent, which is the panel holding it. For BTN_Save these are the menu and
// VB_Root.
TEST_F(FUMGTest, WidgetsAreFoundByNameIgnoringCaseAndKnowTheirOwner)
{
    UTestMenu* Menu = MakeMenu();
    ASSERT_NE(Menu, nullptr);
    UWidget* Save = Menu->GetWidgetFromName("btn_save");
    ASSERT_NE(Save, nullptr);
    // The lookup was in lower case, but the widget keeps the spelling it was constructed with.
    EXPECT_EQ(Save->GetName(), "BTN_Save");
    EXPECT_TRUE(Save->IsA<UButton>());
    EXPECT_EQ(Save->GetTypedOuter<UUserWidget>(), Menu);
    EXPECT_EQ(Menu->GetWidgetFromName("NoSuchWidget"), nullptr);
    EXPECT_EQ(Save->GetParent(), Menu->GetWidgetFromName("VB_ROOT"));
    EXPECT_EQ(Menu->GetWorld(), GetWorld());
    // Found through reflection too, as native code finds the content's widgets.
    UFunction* Find = Menu->FindFunction("GetWidgetFromName");
    ASSERT_NE(Find, nullptr);
}

// Edits the row through the widget objects and checks after each layout that the Slate panel has
// followed. The order goes from A B C to C A B, then C B once A leaves, then C B A.
TEST_F(FUMGTest, PanelsKeepOrderAndTheirSlateChildrenFollow)
{
    UTestMenu* Menu = MakeMenu();
    auto* Row = Cast<UHorizontalBox>(Menu->GetWidgetFromName("HB_Row"));
    auto* Column = Cast<UVerticalBox>(Menu->GetWidgetFromName("VB_Root"));
    UWidget* A = Menu->GetWidgetFromName("A");
    UWidget* C = Menu->GetWidgetFromName("C");
    Menu->AddToViewport();
    UI().Layout();
    // Taken once and checked until the end, so the edits have to reach this same Slate panel; a
    // rebuilt one would leave the pointer on stale children.
    const std::shared_ptr<SWidget> SlateRow = Row->GetCachedWidget();
    ASSERT_NE(SlateRow, nullptr);
    EXPECT_EQ(SlateRow->GetChildren()->Num(), 3);

    EXPECT_EQ(Row->GetChildIndex(C), 2);
    // C is already in the row, so inserting it moves it rather than adding a second entry: the
    // count stays at three and A shifts from 0 to 1.
    Row->InsertChildAt(0, C);
    EXPECT_EQ(Row->GetChildIndex(C), 0);
    EXPECT_EQ(Row->GetChildIndex(A), 1);
    // Adding to another panel takes it from this one.
    Column->AddChild(A);
    EXPECT_FALSE(Row->HasChild(A));
    EXPECT_EQ(A->GetParent(), Column);
    // Index 99 lies past the end. The row holds C and B at this point, so A is appended at index
    // 2.
    Row->InsertChildAt(99, A);
    EXPECT_EQ(Row->GetChildIndex(A), 2);
    UI().Layout();
    EXPECT_EQ(SlateRow->GetChildren()->Num(), 3);
    EXPECT_EQ(SlateRow->GetChildren()->GetChildAt(0), C->GetCachedWidget());
    EXPECT_TRUE(Row->RemoveChild(C));
    EXPECT_EQ(C->GetParent(), nullptr);
    // C has no parent any more, so a second removal reports false instead of failing.
    EXPECT_FALSE(Row->RemoveChild(C));
    Row->ClearChildren();
    UI().Layout();
    EXPECT_EQ(SlateRow->GetChildren()->Num(), 0);
    // A content widget holds one child.
    auto* Save = Cast<UButton>(Menu->GetWidgetFromName("BTN_Save"));
    // The menu already put TXT_Save into the button, so adding another child is refused with null
    // and the label stays.
    EXPECT_EQ(Save->AddChild(A), nullptr);
    EXPECT_EQ(Save->GetChildrenCount(), 1);
}

// Each of the three slots gets a different setting (padding, size rule, alignment), so the rebuilt
// row has several kinds of property to restore. Positions before and after are compared as well as
// two of the fields.
TEST_F(FUMGTest, ReparentedChildrenGetTheirSlotSettingsBackByReflection)
{
    UTestMenu* Menu = MakeMenu();
    auto* Row = Cast<UHorizontalBox>(Menu->GetWidgetFromName("HB_Row"));
    Cast<UHorizontalBoxSlot>(Row->GetChildAt(0)->Slot)->SetPadding(FMargin(4, 0, 4, 0));
    Cast<UHorizontalBoxSlot>(Row->GetChildAt(1)->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
    Cast<UHorizontalBoxSlot>(Row->GetChildAt(2)->Slot)->SetVerticalAlignment(VAlign_Bottom);
    Menu->AddToViewport();
    UI().Layout();
    std::vector<FVector2D> Before;
    for (UWidget* Child : Row->GetAllChildren()) Before.push_back(FSlateTestHarness::PositionOf(Child->GetCachedWidget()));

    // Take the middle child out, then rebuild the row as a section putting it back does.
    UWidget* Moved = Row->GetChildAt(1);
    std::vector<UPanelSlot*> Copies;
    // The copies have to be made while the children are still in the row, because the slots added
    // later start without these settings. The transient package as outer keeps the copies apart
    // from the row.
    for (UPanelSlot* Slot : Row->Slots) Copies.push_back(DuplicateObject(Slot, GetTransientPackage()));
    // Held as a separate list, since the row is emptied before the loop adds the children back in
    // their old order.
    std::vector<UWidget*> Children = Row->GetAllChildren();
    Row->RemoveChild(Moved);
    Row->ClearChildren();
    for (size_t I = 0; I < Children.size(); ++I)
    {
        UPanelSlot* New = Row->AddChild(Children[I]);
        // The loop below walks the properties of the new slot's class and applies them to the copy
        // too, which is only valid when both objects have the same class.
        ASSERT_EQ(New->GetClass(), Copies[I]->GetClass());
        for (FProperty* Property : New->GetClass()->GetProperties())
        {
            // AddChild has already linked the new slot to its panel and its child. Copying these
            // two would replace those links with the ones held by the duplicate.
            if (Property->GetFName() == FName("Parent") || Property->GetFName() == FName("Content")) continue;
            Property->CopyValue(Property->ContainerPtrToValuePtr<void>(New), Property->ContainerPtrToValuePtr<void>(Copies[I]));
        }
        // CopyValue writes the fields directly and bypasses the setters, so the values have to be
        // pushed to the Slate slot here.
        New->SynchronizeProperties();
    }
    UI().Layout();
    auto* MiddleSlot = Cast<UHorizontalBoxSlot>(Row->GetChildAt(1)->Slot);
    EXPECT_EQ(MiddleSlot->Size.SizeRule, ESlateSizeRule::Automatic);
    EXPECT_EQ(Cast<UHorizontalBoxSlot>(Row->GetChildAt(0)->Slot)->Padding, FMargin(4, 0, 4, 0));
    for (size_t I = 0; I < Children.size(); ++I)
    {
        EXPECT_EQ(FSlateTestHarness::PositionOf(Children[I]->GetCachedWidget()), Before[I]) << I;
    }
}

// Binding the same object and name twice must leave one entry, so a single click raises the count
// to 1 and not 2.
TEST_F(FUMGTest, OnClickedBoundByNameBroadcastsOncePerClick)
{
    UTestMenu* Menu = MakeMenu();
    auto* Save = Cast<UButton>(Menu->GetWidgetFromName("BTN_Save"));
    auto* Counter = NewObject<UClickCounter>(GetTransientPackage());
    Save->OnClicked.AddUniqueDynamic(Counter, "AlClic");
    Save->OnClicked.AddUniqueDynamic(Counter, "AlClic");
    Menu->AddToViewport();
    UI().Layout();
    EXPECT_TRUE(UI().Click(UI().FindByText("SAVE")));
    EXPECT_EQ(Counter->Clicks, 1);
    // As the side panel presses a content button: broadcast from code.
    Save->OnClicked.Broadcast();
    // Broadcasting reaches the bound function without any Slate input, taking the count from 1 to
    // 2.
    EXPECT_EQ(Counter->Clicks, 2);
    Save->SetIsEnabled(false);
    // The tick comes between disabling and clicking so that the click meets the updated Slate
    // button. What counts is that the total stays at 2.
    UI().Tick();
    UI().Click(UI().FindByText("SAVE"));
    EXPECT_EQ(Counter->Clicks, 2);
}

// The higher menu is added first, so it can only end up on top through its order of 62 against 50,
// not through being added last.
TEST_F(FUMGTest, UserWidgetsStackOnTheViewportByZOrder)
{
    UTestMenu* Low = MakeMenu();
    UTestMenu* High = MakeMenu();
    auto* LowCounter = NewObject<UClickCounter>(GetTransientPackage());
    auto* HighCounter = NewObject<UClickCounter>(GetTransientPackage());
    Cast<UButton>(Low->GetWidgetFromName("BTN_Save"))->OnClicked.AddUniqueDynamic(LowCounter, "AlClic");
    Cast<UButton>(High->GetWidgetFromName("BTN_Save"))->OnClicked.AddUniqueDynamic(HighCounter, "AlClic");
    High->AddToViewport(62);
    Low->AddToViewport(50);
    EXPECT_TRUE(Low->IsInViewport());
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), 2);
    UI().Layout();
    // Both menus are built alike, so this point lies over both save buttons. It is kept and used
    // again after the upper menu is gone, when the same click has to reach the lower one.
    const FVector2D Button = FSlateTestHarness::CenterOf(Low->GetWidgetFromName("BTN_Save")->GetCachedWidget());
    UI().ClickAt(Button);
    EXPECT_EQ(HighCounter->Clicks, 1);
    EXPECT_EQ(LowCounter->Clicks, 0);
    High->RemoveFromParent();
    EXPECT_FALSE(High->IsInViewport());
    UI().Layout();
    UI().ClickAt(Button);
    EXPECT_EQ(LowCounter->Clicks, 1);
}

// Follows changes to Slate by two routes: setters on a live widget, and a write through reflection
// that needs an explicit synchronise.
TEST_F(FUMGTest, PropertiesReachTheSlateWidgets)
{
    UTestMenu* Menu = MakeMenu();
    auto* Title = Cast<UTextBlock>(Menu->GetWidgetFromName("TXT_Title"));
    Menu->AddToViewport();
    UI().Layout();
    Title->SetText(FText::FromString("RECINTO"));
    UI().Tick();
    EXPECT_NE(UI().FindByText("RECINTO"), nullptr);
    Title->SetVisibility(ESlateVisibility::Collapsed);
    UI().Tick();
    EXPECT_EQ(Title->GetCachedWidget()->GetVisibility(), EVisibility::Collapsed);
    EXPECT_FALSE(UI().IsShown(Title->GetCachedWidget()));
    // Reflected writes are seen once synchronised.
    FProperty* Visibility = Title->GetClass()->FindPropertyByName("visibility");
    ASSERT_NE(Visibility, nullptr);
    *Visibility->ContainerPtrToValuePtr<ESlateVisibility>(Title) = ESlateVisibility::Hidden;
    // The write above did not go through SetVisibility, so Slate would still show the earlier
    // Collapsed until this call.
    Title->SynchronizeProperties();
    EXPECT_EQ(Title->GetCachedWidget()->GetVisibility(), EVisibility::Hidden);
}

// An alignment of 0.5, 0.5 puts the label's centre, not its corner, on the slot position, which is
// why the checks compare centres with 300, 200 and then 100, 50.
TEST_F(FUMGTest, CanvasSlotsPlaceLabels)
{
    auto* Canvas = NewObject<UCanvasPanel>(GetTransientPackage());
    auto* Label = NewObject<UTextBlock>(GetTransientPackage());
    Label->SetText(FText::FromString("Slice 1"));
    UCanvasPanelSlot* Slot = Canvas->AddChildToCanvas(Label);
    // With auto size the slot takes the label's desired size, as the size check below expects.
    Slot->SetAutoSize(true);
    Slot->SetAlignment(FVector2D(0.5, 0.5));
    Slot->SetPosition(FVector2D(300, 200));
    GetViewport()->AddViewportWidgetContent(Canvas->TakeWidget(), 5);
    UI().Layout();
    const std::shared_ptr<SWidget> Text = Label->GetCachedWidget();
    EXPECT_EQ(FSlateTestHarness::CenterOf(Text), FVector2D(300, 200));
    EXPECT_EQ(FSlateTestHarness::SizeOf(Text), Text->GetDesiredSize());
    Slot->SetPosition(FVector2D(100, 50));
    UI().Tick();
    EXPECT_EQ(FSlateTestHarness::CenterOf(Text), FVector2D(100, 50));
}

TEST_F(FUMGTest, ABordersPaddingHoldsWhetherSetBeforeOrAfterItsContent)
{
    const struct
    {
        const char* Caso;
        bool bAntes;
        FMargin Padding;
    } Casos[] = {{"the default", true, FMargin(4, 2)}, {"set before the content", true, FMargin(10, 8)}, {"set after the content", false, FMargin(10, 8)}};
    for (const auto& Caso : Casos)
    {
        auto* Border = NewObject<UBorder>(GetTransientPackage());
        auto* Label = NewObject<UTextBlock>(GetTransientPackage());
        Label->SetText(FText::FromString("ROOM"));
        // The default row calls SetPadding in neither place, so its 4, 2 has to come from the
        // border itself.
        if (Caso.bAntes && Caso.Padding != FMargin(4, 2)) Border->SetPadding(Caso.Padding);
        Border->SetContent(Label);
        if (!Caso.bAntes) Border->SetPadding(Caso.Padding);
        auto* Canvas = NewObject<UCanvasPanel>(GetTransientPackage());
        Canvas->AddChildToCanvas(Border)->SetPosition(FVector2D(100, 100));
        GetViewport()->AddViewportWidgetContent(Canvas->TakeWidget(), 5);
        UI().Layout();
        // The border sits at 100, 100, so the label is expected at 104, 102 with the default
        // padding and at 110, 108 with the other, whichever call came first.
        EXPECT_EQ(FSlateTestHarness::PositionOf(Label->GetCachedWidget()), FVector2D(100 + Caso.Padding.Left, 100 + Caso.Padding.Top)) << Caso.Caso;
        // Taken out on each pass so that the next case is laid out without the previous border in
        // the viewport.
        GetViewport()->RemoveViewportWidgetContent(Canvas->GetCachedWidget());
    }
}

// The shared pointers and the viewport keep the Slate widgets alive while the picture and button
// objects are collected. Layout and input then run on widgets whose objects are gone.
TEST_F(FUMGTest, SlateWidgetsOutlivingTheirObjectsStaySafe)
{
    auto* Picture = NewObject<UImage>(GetTransientPackage());
    auto* Button = NewObject<UButton>(GetTransientPackage());
    auto* Counter = NewObject<UClickCounter>(GetTransientPackage());
    Button->OnClicked.AddUniqueDynamic(Counter, "AlClic");
    Picture->SetDesiredSizeOverride(FVector2D(40, 40));
    const std::shared_ptr<SWidget> Image = Picture->TakeWidget();
    const std::shared_ptr<SWidget> Slate = Button->TakeWidget();
    // The button has no content, so the 50 by 20 box gives it an area that a click can hit.
    GetViewport()->AddViewportWidgetContent(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[Image]
                                            + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SNew(SBox).WidthOverride(50).HeightOverride(20)[Slate]]);
    UI().Layout();
    Picture->MarkAsGarbage();
    Button->MarkAsGarbage();
    CollectGarbage();
    UI().Layout();
    UI().Click(Slate);
    EXPECT_EQ(Counter->Clicks, 0);
}
