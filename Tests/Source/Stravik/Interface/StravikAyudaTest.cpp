// The help window: topics by key ignoring case, toggling, replacing other
// windows, the mouse cursor, the guides folder and the content's entries.

#include "InterfazDePrueba.h"

#include "Interface/StravikAyuda.h"
#include "Interface/StravikBotones.h"
#include "Cameras/StravikCamaras.h"
#include "Language/StravikTraducciones.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Engine/PlayerController.h"
#include "Object/FunctionCall.h"
#include "Object/ObjectGlobals.h"
#include "System/ProcessLauncher.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace
{
    class StravikAyudaTest : public FInterfazTest
    {
    protected:
        void TearDown() override
        {
            // The hook is shared by the whole process and may capture a test's local variables.
            // Clearing it here also covers tests that stop early at an ASSERT.
            FProcessLauncher::SetLaunchHook({});
            FInterfazTest::TearDown();
        }
    };
}

// The open window's key decides what a call does: the same key, compared without case, closes it,
// and a different one replaces it.
TEST_F(StravikAyudaTest, SameKeyInAnyCaseClosesWhatItOpened)
{
    MostrarVentanaAyuda(GetWorld(), "camaras");
    UI().Layout();
    EXPECT_EQ(OpenKey(), "camaras");
    EXPECT_NE(UI().FindByText("CAMERAS  (C)"), nullptr);
    EXPECT_NE(UI().FindByText("AUTO SWITCH"), nullptr);

    // Only the case differs from the open key, so this call closes the window and opens nothing.
    MostrarVentanaAyuda(GetWorld(), "CAMARAS");
    UI().Layout();
    EXPECT_FALSE(HayVentanaAbierta());
    EXPECT_EQ(UI().FindByText("CAMERAS  (C)"), nullptr);

    MostrarVentanaAyuda(GetWorld(), "Luz");
    EXPECT_EQ(OpenKey(), "Luz") << "the key as the caller gave it";
    MostrarVentanaAyuda(GetWorld(), "luz");
    EXPECT_FALSE(HayVentanaAbierta());
}

// Notices and help topics share a single window, and a notice has the key "aviso". Opening one
// therefore removes the other, whichever came first.
TEST_F(StravikAyudaTest, AnotherKeyOrANoticeReplacesTheWindowInOneCall)
{
    MostrarAviso("NOTICE", "Text");
    MostrarVentanaAyuda(GetWorld(), "camaras");
    EXPECT_EQ(OpenKey(), "camaras");
    MostrarVentanaAyuda(GetWorld(), "ajustes");
    UI().Layout();
    EXPECT_EQ(OpenKey(), "ajustes");
    EXPECT_NE(UI().FindByText("SETTINGS"), nullptr);
    EXPECT_EQ(UI().FindByText("CAMERAS  (C)"), nullptr);
    MostrarAviso("NOTICE", "Text");
    EXPECT_EQ(OpenKey(), "aviso");
    // One widget after four openings: the replaced windows were removed from the viewport, not
    // covered by the new one.
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), 1);
}

TEST_F(StravikAyudaTest, AKeyWithoutTopicOrAWorldWithoutViewportClosesAndShowsNothing)
{
    // Taken before anything opens. Comparing with it at the end shows that no closed window left a
    // layer behind.
    const int32_t Layers = GetViewport()->GetNumViewportWidgets();
    for (const char* Key : {"missing", ""})
    {
        // A notice is opened before each attempt so there is something to close. Without it, a
        // call that did nothing at all would pass too.
        MostrarAviso("NOTICE", "Text");
        MostrarVentanaAyuda(GetWorld(), Key);
        EXPECT_FALSE(HayVentanaAbierta()) << Key;
    }
    MostrarAviso("NOTICE", "Text");
    // The key is valid here, so the null world alone is what prevents the topic from opening.
    MostrarVentanaAyuda(nullptr, "camaras");
    EXPECT_FALSE(HayVentanaAbierta());
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Layers);
}

TEST_F(StravikAyudaTest, OpeningShowsTheMouseCursorAndClosingLeavesIt)
{
    APlayerController* Player = GetPlayerController();
    ASSERT_NE(Player, nullptr);
    // Starts hidden, so the cursor seen afterwards can only come from opening the window.
    Player->bShowMouseCursor = false;
    MostrarVentanaAyuda(GetWorld(), "editor");
    EXPECT_TRUE(Player->bShowMouseCursor);
    // Input goes to both the game and the interface, with the mouse neither locked to the viewport
    // nor hidden while captured, so the window can be clicked.
    EXPECT_EQ(GetViewport()->GetInputMode(), EInputMode::GameAndUI);
    EXPECT_EQ(GetViewport()->GetMouseLockMode(), EMouseLockMode::DoNotLock);
    EXPECT_FALSE(GetViewport()->GetHideCursorDuringCapture());
    CerrarVentanaAyuda();
    EXPECT_TRUE(Player->bShowMouseCursor);
}

TEST_F(StravikAyudaTest, GuidesButtonOpensTheFolderAtOnceAndTheWindowStays)
{
    std::vector<std::vector<std::string>> Launches;
    // Records the command line and reports success, so no file browser is started while the test
    // runs.
    FProcessLauncher::SetLaunchHook([&Launches](const std::vector<std::string>& Arguments) {
        Launches.push_back(Arguments);
        return true;
    });
    MostrarVentanaAyuda(GetWorld(), "menu");
    UI().Layout();
    const std::shared_ptr<SButton> Guides = ButtonWithText("GUIDES AND MANUALS");
    ASSERT_NE(Guides, nullptr);
    EXPECT_EQ(Guides->GetToolTipText(), "Opens the folder with the guides (PDF) installed with the program");
    Guides->SimulateClick();
    // Checked before any tick: this button acts inside the click, unlike the "i" button, which
    // waits for the next tick. ASSERT also protects the Launches[0] below.
    ASSERT_EQ(Launches.size(), 1u);
    std::string Expected = CarpetaGuias();
    // Drops a trailing slash, which would otherwise make the comparison of the strings fail for
    // the same folder.
    FPaths::NormalizeDirectoryName(Expected);
    EXPECT_EQ(Launches[0], (std::vector<std::string>{"xdg-open", Expected}));
    // A tick passes before looking again, so a close deferred to the next tick would be noticed.
    UITick();
    EXPECT_EQ(OpenKey(), "menu");
}

TEST_F(StravikAyudaTest, GuidesButtonIsDrawnDimmed)
{
    // Keeps the pointer in the corner, away from the buttons, so hovering cannot change the
    // colours being compared.
    UI().MoveMouse(FVector2D(1.0, 1.0));
    MostrarVentanaAyuda(GetWorld(), "menu");
    UI().Layout();
    // Taken while the help window is open, since its button is gone once the window closes.
    // Closing it first also leaves just one button with this text for the second search.
    const std::vector<FLinearColor> Dimmed = TintesDibujados(UI(), ButtonWithText("GUIDES AND MANUALS"));
    // The same button lit, alone over the view.
    CerrarVentanaAyuda();
    GetViewport()->AddViewportWidgetContent(
        SNew(SBox).HAlign(HAlign_Center).VAlign(VAlign_Center)[CrearBotonPanel("GUIDES AND MANUALS", true, {}, 0.0f, "")]);
    UI().Layout();
    // Compares the drawn colours of both buttons, so the dimming is checked as the user sees it
    // and not through a property of the widget.
    EXPECT_TRUE(AMitadDeBrillo(Dimmed, TintesDibujados(UI(), ButtonWithText("GUIDES AND MANUALS"))));
}

// The click is handled at once but only schedules the opening: the window is absent right after it
// and present after one tick.
TEST_F(StravikAyudaTest, InfoButtonOpensItsTopicOnTheNextTick)
{
    const std::shared_ptr<SWidget> Info = CrearBotonInfo("luz");
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[Info]);
    UI().Layout();
    const std::shared_ptr<SButton> Button = ButtonWithText("i");
    ASSERT_NE(Button, nullptr);
    EXPECT_TRUE(Button->SimulateClick().IsEventHandled());
    EXPECT_FALSE(HayVentanaAbierta());
    UITick();
    EXPECT_EQ(OpenKey(), "luz");
    UI().Layout();
    EXPECT_NE(UI().FindByText("SCENERY LIGHT  (L)"), nullptr);
}

TEST_F(StravikAyudaTest, ContentCallsAbrirAyudaByName)
{
    // Looked up by path, the way content refers to it. Renaming the class or moving it to another
    // module would break this lookup.
    UClass* Library = FindObject<UClass>(nullptr, "/Script/Stravik.StravikCamaras");
    ASSERT_EQ(Library, UStravikCamaras::StaticClass());
    for (int Call = 0; Call < 2; ++Call)
    {
        // Built afresh in each round. The function and its parameters are found by name while
        // running, so a renamed parameter makes Set fail here and does not show up as a build
        // error.
        FFunctionCall AbrirAyuda(Library->GetDefaultObject(), "AbrirAyuda");
        ASSERT_TRUE(AbrirAyuda.IsValid());
        ASSERT_TRUE(AbrirAyuda.Parms().Set<UObject*>("WorldContextObject", GetPlayerController()));
        ASSERT_TRUE(AbrirAyuda.Parms().Set<std::string>("Tema", "Luz"));
        ASSERT_TRUE(AbrirAyuda.Invoke());
        UI().Layout();
        if (Call == 0) EXPECT_NE(UI().FindByText("SCENERY LIGHT  (L)"), nullptr);
        else EXPECT_FALSE(HayVentanaAbierta()) << "the second call closes it";
    }
    // Without a context object the game world with a viewport is used.
    FFunctionCall WithoutContext(Library->GetDefaultObject(), "AbrirAyuda");
    WithoutContext.Parms().Set<std::string>("Tema", "menu");
    ASSERT_TRUE(WithoutContext.Invoke());
    // The loop ended with the window closed, so this opening comes from the call without a
    // context.
    EXPECT_EQ(OpenKey(), "menu");
}

TEST_F(StravikAyudaTest, ContentHelpButtonOpensItsTopic)
{
    UClass* ButtonClass = FindObject<UClass>(nullptr, "/Script/Stravik.StravikBotonInfo");
    ASSERT_EQ(ButtonClass, UStravikBotonInfo::StaticClass());
    UStravikBotonInfo* Button = NewObject<UStravikBotonInfo>(GetWorld());
    // A button placed in content without setting the property opens "menu".
    EXPECT_EQ(Button->Tema, "menu");
    const FProperty* Tema = ButtonClass->FindPropertyByName("Tema");
    ASSERT_NE(Tema, nullptr);
    // Both flags are needed: one lets the topic be edited on the placed widget, the other lets
    // blueprints reach it.
    EXPECT_TRUE(Tema->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
    // Set before TakeWidget builds the Slate button, so the button is created with this topic and
    // not the default.
    Button->Tema = "recout";
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[Button->TakeWidget()]);
    UI().Layout();
    ASSERT_TRUE(UI().Click(UI().FindByText("i")));
    EXPECT_EQ(OpenKey(), "recout");
}

TEST(StravikAyudaTemas, EveryTopicIsFoundIgnoringCaseAndIsTranslated)
{
    const char* const Keys[] = {"menu", "ajustes", "editor", "camaras", "recout", "luz", "escenografia"};
    // ASSERT because the loop below indexes the topics by position and would read past the end of
    // a shorter list.
    ASSERT_EQ(TemasAyuda().size(), std::size(Keys));
    for (size_t Index = 0; Index < std::size(Keys); ++Index)
    {
        EXPECT_EQ(TemasAyuda()[Index].Clave, Keys[Index]);
        // Compares addresses, so the search must return the entry in the shared list and not a
        // copy. It also means that no earlier topic matches the same key.
        EXPECT_EQ(BuscarAyuda(CaseBlind::Fold(Keys[Index])), &TemasAyuda()[Index]);
    }
    EXPECT_EQ(BuscarAyuda("ESCENOGRAFIA"), &TemasAyuda()[6]);
    EXPECT_EQ(BuscarAyuda("LuZ")->Titulo, "SCENERY LIGHT  (L)");
    EXPECT_EQ(BuscarAyuda(""), nullptr);
    // Case is ignored but blanks are not: "luz " with a trailing blank finds nothing.
    EXPECT_EQ(BuscarAyuda("luz "), nullptr);

    // Titles, headings and texts are keys exactly as written: case and blanks count.
    std::set<std::string_view> Table;
    // The set holds views, not copies, so the text of the translation table has to stay in place
    // while the topics are checked.
    for (const FSTRVFilaTraduccion& Row : TablaTraducciones()) Table.insert(Row.Ingles);
    for (const FSTRVSeccionAyuda& Topic : TemasAyuda())
    {
        // A title, heading or text that differs from the table by one character would have no
        // translation, so each message names the exact string to correct.
        EXPECT_TRUE(Table.count(Topic.Titulo)) << Topic.Titulo;
        for (const FSTRVEntradaAyuda& Entry : Topic.Entradas)
        {
            EXPECT_TRUE(Table.count(Entry.Titulo)) << Topic.Clave << ": " << Entry.Titulo;
            EXPECT_TRUE(Table.count(Entry.Texto)) << Topic.Clave << ": " << Entry.Texto;
        }
    }
}

// The folders are created from the least to the most preferred, so each step shows that the new
// one wins over those already there.
TEST(StravikAyudaTemas, GuidesFolderBesideTheProgramComesFirst)
{
    FTempDir Temp;
    const std::string Root = FPaths::Combine(Temp.Path(), "App");
    const std::string Project = FPaths::Combine(Temp.Path(), "Project");
    IFileManager& Files = IFileManager::Get();
    Files.MakeDirectory(Root, true);
    // With no guides folder in either place, the result is the program's own folder as a full
    // path, so the button still has something to open.
    EXPECT_EQ(CarpetaGuiasEn(Root, Project), FPaths::ConvertRelativePathToFull(Root)) << "neither: the program's folder";
    Files.MakeDirectory(FPaths::Combine(Project, "Distribucion/Guias/Full"), true);
    EXPECT_EQ(CarpetaGuiasEn(Root, Project), FPaths::Combine(Project, "Distribucion/Guias/Full"));
    Files.MakeDirectory(FPaths::Combine(Root, "Guias"), true);
    // Both guides folders exist by now, so this checks the preference and not just that the folder
    // is found.
    EXPECT_EQ(CarpetaGuiasEn(Root, Project), FPaths::Combine(Root, "Guias"));
}
