// Widget blueprints of the content: a small menu defined once, with its
// variables, its functions called and bound by name and its named tree, made
// anew for every widget of the class, and a subclass adding to its parent's tree.

#include "Content/WidgetBlueprint.h"

#include "Object/ObjectGlobals.h"
#include "Object/PropertyValue.h"
#include "UITesting/UITest.h"

#include <gtest/gtest.h>

namespace
{
    // The class path is the asset's path, then its name again with "_C" after the dot. Both
    // constants have to change together, or the lookup by path finds nothing.
    constexpr const char* MenuPath = "/Game/Tests/UI/WBP_Ejemplo";
    constexpr const char* MenuClass = "/Game/Tests/UI/WBP_Ejemplo.WBP_Ejemplo_C";

    // A title, a save button that clears the unsaved-changes flag and counts
    // the saves, and a short list that scrolls.
    UClass* DefineMenu()
    {
        // This is a description: the tree function runs later, once for each widget created, while
        // members and functions belong to the class.
        FWidgetBlueprint Menu;
        Menu.Members.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
        Menu.Members.push_back({"Guardados", MakePropertyFor<int32_t>()});
        Menu.Functions.push_back({"AlGuardar", {}, [](UObject* Self, const FParmsView&) {
                                      SetPropertyByName(Self, "bCambiosSinGuardar", false);
                                      // Reads the counter and writes it back plus one; value_or(0)
                                      // starts from zero if the property can't be read.
                                      SetPropertyByName(Self, "Guardados", GetPropertyByName<int32_t>(Self, "Guardados").value_or(0) + 1);
                                  }});
        FContentFunction Rename{"Titular", {}, [](UObject* Self, const FParmsView& Parms) {
                                    // The function is shared by all the widgets of the class, so
                                    // it finds the title through Self and by name instead of
                                    // capturing a pointer to one widget.
                                    auto* Title = Cast<UTextBlock>(Cast<UUserWidget>(Self)->GetWidgetFromName("TXT_Titulo"));
                                    // A call that leaves Texto out clears the title.
                                    Title->SetText(FText::FromString(Parms.Get<std::string>("Texto").value_or("")));
                                }};
        // The parameter's name and type have to match what the body asks for, "Texto" as a string;
        // otherwise the body falls back to the empty text.
        Rename.Params.push_back({"Texto", MakePropertyFor<std::string>()});
        Menu.Functions.push_back(std::move(Rename));
        Menu.Tree = [](FWidgetTreeMaker& Tree) {
            // Added without a parent, the panel becomes the root of the tree.
            auto* Panel = Tree.Add<UVerticalBox>("PNL_Menu");
            Tree.Add<UTextBlock>("TXT_Titulo", Panel)->SetText(FText::FromString("VENUE"));
            auto* Save = Tree.Add<UButton>("BTN_Guardar", Panel);
            Tree.Add<UTextBlock>("TXT_Guardar", Save)->SetText(FText::FromString("SAVE"));
            // Save already holds TXT_Guardar, so the second child is refused: Add returns null,
            // and the name can't be found later in the widget either.
            EXPECT_EQ(Tree.Add<UTextBlock>("TXT_Sobra", Save), nullptr) << "a button holds one child";
            // Binds by function name to the widget being built, so a button calls AlGuardar on its
            // own menu and not on another of the same class.
            Save->OnClicked.AddUniqueDynamic(&Tree.Self(), "AlGuardar");
            auto* Size = Tree.Add<USizeBox>("SZ_Lista", Panel);
            // Five rows of text need more than 40 units, so the limit is what makes the list
            // scroll.
            Size->SetMaxDesiredHeight(40.0f);
            // An automatic slot takes the height the box asks for, which the limit above caps; a
            // slot that fills would follow the panel's free space instead.
            Cast<UVerticalBoxSlot>(Size->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
            auto* List = Tree.Add<UScrollBox>("SB_Lista", Size);
            // The text of a row is also its widget name, so the texts must differ from one
            // another.
            for (const char* Row : {"UNO", "DOS", "TRES", "CUATRO", "CINCO"}) Tree.Add<UTextBlock>(Row, List)->SetText(FText::FromString(Row));
        };
        return Content::DefineWidgetBlueprint(MenuPath, std::move(Menu));
    }

    // The same menu with one more button in its panel.
    UClass* DefineMenuWithExtra(UClass* Parent)
    {
        FWidgetBlueprint Extra;
        Extra.Parent = Parent;
        Extra.Members.push_back({"Ref_Menu", RuntimeObjectType(UUserWidget::StaticClass())});
        Extra.Tree = [](FWidgetTreeMaker& Tree) {
            // The parent's tree is already built when this runs, which is why PNL_Menu can be
            // found by name and take the button as its last child.
            Tree.Add<UButton>("BTN_Extra", Cast<UPanelWidget>(Tree.Self().GetWidgetFromName("PNL_Menu")));
        };
        return Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_EjemploExtra", std::move(Extra));
    }

    class FWidgetBlueprintTest : public FUITest
    {
    protected:
        // Content types persist for the process: defined by the first test that asks.
        static UClass* Menu()
        {
            // The static is set on the first call and reused after it, so the path is defined once
            // whatever the order of the tests.
            static UClass* Class = DefineMenu();
            return Class;
        }
        static UClass* MenuWithExtra()
        {
            // Calling Menu() here makes sure that the parent class exists before the subclass,
            // even if this is the first test to run.
            static UClass* Class = DefineMenuWithExtra(Menu());
            return Class;
        }
    };
}

TEST_F(FWidgetBlueprintTest, TheClassIsFoundByItsContentPathAndEachWidgetGetsItsOwnTree)
{
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(FindObject<UClass>(nullptr, MenuClass), Menu());
    EXPECT_TRUE(Menu()->IsChildOf(UUserWidget::StaticClass()));
    EXPECT_TRUE(Menu()->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
    EXPECT_NE(Menu()->FindPropertyByName("bCambiosSinGuardar"), nullptr);
    EXPECT_NE(Menu()->FindFunctionByName("AlGuardar"), nullptr);

    UUserWidget* First = CreateWidget<UUserWidget>(GetWorld(), Menu());
    UUserWidget* Second = CreateWidget<UUserWidget>(GetWorld(), Menu());
    ASSERT_TRUE(First && Second);
    // Written in lower case on purpose: widget names are found whatever their case, and this must
    // be the same button as BTN_Guardar.
    UWidget* Save = First->GetWidgetFromName("btn_guardar");
    ASSERT_NE(Cast<UButton>(Save), nullptr);
    EXPECT_EQ(Save->GetTypedOuter<UUserWidget>(), First);
    // The same name in two widgets gives two objects, so the tree is not shared between them.
    EXPECT_NE(Second->GetWidgetFromName("BTN_Guardar"), Save);
    EXPECT_EQ(First->WidgetTree->RootWidget, First->GetWidgetFromName("PNL_Menu"));
    EXPECT_EQ(First->GetWidgetFromName("TXT_Sobra"), nullptr);
    EXPECT_EQ(Cast<UPanelWidget>(First->GetWidgetFromName("SB_Lista"))->GetChildrenCount(), 5);
}

TEST_F(FWidgetBlueprintTest, FunctionsRunByNameAndFromTheButtonsBoundToThem)
{
    UUserWidget* Widget = CreateWidget<UUserWidget>(GetWorld(), Menu());
    ASSERT_NE(Widget, nullptr);
    Widget->AddToViewport(10);
    // The layout gives the widgets their place on screen, which the click on SAVE needs.
    UI().Layout();
    // The flag is set first, so that finding it false after the click proves that AlGuardar ran.
    ASSERT_TRUE(SetPropertyByName(Widget, "bCambiosSinGuardar", true));

    EXPECT_TRUE(UI().Click(UI().FindByText("SAVE")));
    EXPECT_EQ(GetPropertyByName<bool>(Widget, "bCambiosSinGuardar"), false);
    EXPECT_EQ(GetPropertyByName<int32_t>(Widget, "Guardados"), 1);

    // Functions are found by name in any case too: "titular" calls Titular. Its parameters are
    // filled in before Invoke.
    FFunctionCall Rename(Widget, "titular");
    ASSERT_TRUE(Rename.IsValid());
    ASSERT_TRUE(Rename.Parms().Set("Texto", std::string("RECINTO")));
    EXPECT_TRUE(Rename.Invoke());
    // Runs a frame so that the new title reaches the screen before it is looked up there.
    UI().Tick();
    EXPECT_NE(UI().FindByText("RECINTO"), nullptr);
    // The list is held to 40 units by its size box, and scrolls.
    EXPECT_DOUBLE_EQ(FSlateTestHarness::SizeOf(Widget->GetWidgetFromName("SZ_Lista")->GetCachedWidget()).Y, 40.0);
    // An end offset above zero means that the rows are taller than the space they are given.
    EXPECT_GT(Cast<UScrollBox>(Widget->GetWidgetFromName("SB_Lista"))->GetScrollOffsetOfEnd(), 0.0f);
}

TEST_F(FWidgetBlueprintTest, ASubclassBuildsAfterItsParentAndOnlyUserWidgetsAreWidgetBlueprints)
{
    ASSERT_NE(MenuWithExtra(), nullptr);
    UUserWidget* Widget = CreateWidget<UUserWidget>(GetWorld(), MenuWithExtra());
    ASSERT_NE(Widget, nullptr);
    const auto* Panel = Cast<UPanelWidget>(Widget->GetWidgetFromName("PNL_Menu"));
    ASSERT_NE(Panel, nullptr);
    // The subclass's button comes last because its tree is built after its parent's.
    EXPECT_EQ(Panel->GetChildAt(Panel->GetChildrenCount() - 1), Widget->GetWidgetFromName("BTN_Extra"));
    EXPECT_NE(MenuWithExtra()->FindFunctionByName("AlGuardar"), nullptr) << "functions are inherited";
    // The parent's widgets do not carry the subclass's.
    EXPECT_EQ(CreateWidget<UUserWidget>(GetWorld(), Menu())->GetWidgetFromName("BTN_Extra"), nullptr);

    FWidgetBlueprint NotAWidget;
    // An actor class can't be the parent of a widget, so the definition is refused with a null
    // class.
    NotAWidget.Parent = AActor::StaticClass();
    EXPECT_EQ(Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_Actor", std::move(NotAWidget)), nullptr);
}

TEST_F(FWidgetBlueprintTest, AMemberNamedLikeAWidgetOfItsClassHoldsThatWidget)
{
    FWidgetBlueprint Blueprint;
    // A member takes the widget of the same name when that widget fits the member's type: here a
    // button for a button.
    Blueprint.Members.push_back({"BTN_Guardar", RuntimeObjectType(UButton::StaticClass())});
    // The declared type may be wider than the widget's: a UWidget member holds the editable text
    // box.
    Blueprint.Members.push_back({"TXT_Nombre", RuntimeObjectType(UWidget::StaticClass())});
    // A text block is no button: the member stays empty.
    Blueprint.Members.push_back({"TXT_Titulo", RuntimeObjectType(UButton::StaticClass())});
    Blueprint.Tree = [](FWidgetTreeMaker& Tree) {
        auto* Panel = Tree.Add<UVerticalBox>("PNL_Menu");
        Tree.Add<UButton>("BTN_Guardar", Panel);
        Tree.Add<UEditableTextBox>("TXT_Nombre", Panel);
        Tree.Add<UTextBlock>("TXT_Titulo", Panel);
    };
    // The description is moved into the call, so Blueprint is not used again after it.
    UClass* Class = Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_Variables", std::move(Blueprint));
    ASSERT_NE(Class, nullptr);
    UUserWidget* Widget = CreateWidget<UUserWidget>(GetWorld(), Class);
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(GetPropertyByName<UObject*>(Widget, "BTN_Guardar"), Widget->GetWidgetFromName("BTN_Guardar"));
    EXPECT_EQ(GetPropertyByName<UObject*>(Widget, "TXT_Nombre"), Widget->GetWidgetFromName("TXT_Nombre"));
    // The name matches but the type does not, so the member stays null while the text block itself
    // is still in the tree.
    EXPECT_EQ(GetPropertyByName<UObject*>(Widget, "TXT_Titulo"), nullptr);
    // Each widget holds its own.
    UUserWidget* Other = CreateWidget<UUserWidget>(GetWorld(), Class);
    EXPECT_EQ(GetPropertyByName<UObject*>(Other, "BTN_Guardar"), Other->GetWidgetFromName("BTN_Guardar"));
}
