// The anchor chooser of the 3D editor: its chips over the screens that the
// editor actor "BP_Editor_C" has in "Seleccionadas", inside a panel user
// widget with "ActualizarInspector" and "Ref_Menu", as the content holds it.

#include "Venue/AnclasSlices.h"
#include "Venue/StravikAncla.h"
#include "Venue/StravikSelectorAncla.h"

#include "Language/StravikIdioma.h"

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/PropertyValue.h"
#include "Object/RuntimeTypes.h"
#include "ScreenTesting/ScreenTesting.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"
#include "SlateTesting/SlateTestHarness.h"
#include "UMG/UserWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // Shared by the whole file because the runtime functions capture nothing. It keeps the order
    // of the calls, and SetUp empties it so that one test does not read another's entries.
    std::vector<std::string> Registro;

    void Anotar(const char* Que) { Registro.emplace_back(Que); }

    // The selector whose panel's "ActualizarInspector" rebuilds it in the middle of its click.
    UStravikSelectorAncla* Reconstruir = nullptr;

    // Makes a class called Nombre plus "_C" in a package under Carpeta. Separate folders let
    // several classes with the same name exist side by side, as the BP_Editor variants need.
    UClass* Clase(const std::string& Nombre, UClass* Base, std::vector<FRuntimeMember> Miembros, const std::string& Carpeta = "/Game/Pruebas/")
    {
        return DefineRuntimeClass(Carpeta + Nombre, FName(Nombre + "_C"), Base, std::move(Miembros));
    }

    // The editor actor, its panel and the menu, as the content names them.
    struct FClasesContenido
    {
        // The ordinary editor: "Seleccionadas" is an array of actors and "CalcPivote" takes no
        // parameters.
        UClass* Editor = nullptr;
        UClass* Panel = nullptr;
        UClass* Menu = nullptr;
        // The same names of other kinds: functions with parameters, a text flag.
        UClass* EditorRaro = nullptr;
        // Has "Ref_Menu" like the ordinary panel, but its "ActualizarInspector" takes a number, so
        // it must not be called.
        UClass* PanelRaro = nullptr;
        UClass* MenuRaro = nullptr;
        // Its "Seleccionadas" holds names instead of objects, which has to read as no selection.
        UClass* EditorDeNombres = nullptr;
        // Its "Seleccionadas" may hold objects that are no actors; those have to be left out one
        // by one.
        UClass* EditorDeObjetos = nullptr;
        UClass* PanelQueReconstruye = nullptr;
    };

    // The classes are defined on the first call and shared by the tests after it, so they are not
    // defined twice under the same path.
    const FClasesContenido& Clases()
    {
        static const FClasesContenido Hechas = [] {
            FClasesContenido C;
            auto Miembros = [](auto... Pares) {
                // A braced list would copy its elements; pushing them one at a time lets each
                // member be moved in.
                std::vector<FRuntimeMember> Lista;
                (Lista.push_back(std::move(Pares)), ...);
                return Lista;
            };
            C.Editor = Clase("BP_Editor", AActor::StaticClass(), Miembros(FRuntimeMember{"Seleccionadas", MakePropertyFor<std::vector<AActor*>>()}));
            DefineRuntimeFunction(C.Editor, "CalcPivote", {}, [](UObject*, const FParmsView&) { Anotar("CalcPivote"); });
            C.Panel = Clase("WBP_PanelSelector", UUserWidget::StaticClass(), Miembros(FRuntimeMember{"Ref_Menu", RuntimeObjectType(UObject::StaticClass())}));
            DefineRuntimeFunction(C.Panel, "ActualizarInspector", {}, [](UObject*, const FParmsView&) { Anotar("ActualizarInspector"); });
            C.Menu = Clase("WBP_MenuSelector", UUserWidget::StaticClass(), Miembros(FRuntimeMember{"bCambiosSinGuardar", MakePropertyFor<bool>()}));

            auto ConParametro = [] {
                std::vector<FRuntimeParam> Parametros;
                Parametros.push_back({"Valor", MakePropertyFor<int32_t>()});
                return Parametros;
            };
            // Spelled in lower case on purpose: the selector must find the editor whatever the
            // case of its class name.
            C.EditorRaro = Clase("bp_editor", AActor::StaticClass(), Miembros(FRuntimeMember{"Seleccionadas", MakePropertyFor<std::vector<AActor*>>()}),
                                 "/Game/Pruebas/Raros/");
            DefineRuntimeFunction(C.EditorRaro, "CalcPivote", ConParametro(), [](UObject*, const FParmsView&) { Anotar("CalcPivote con valor"); });
            C.PanelRaro = Clase("WBP_PanelRaro", UUserWidget::StaticClass(), Miembros(FRuntimeMember{"Ref_Menu", RuntimeObjectType(UObject::StaticClass())}));
            DefineRuntimeFunction(C.PanelRaro, "ActualizarInspector", ConParametro(), [](UObject*, const FParmsView&) { Anotar("ActualizarInspector con valor"); });
            C.MenuRaro = Clase("WBP_MenuRaro", UUserWidget::StaticClass(), Miembros(FRuntimeMember{"bCambiosSinGuardar", MakePropertyFor<std::string>()}));
            C.EditorDeNombres = Clase("BP_Editor", AActor::StaticClass(), Miembros(FRuntimeMember{"Seleccionadas", MakePropertyFor<std::vector<FName>>()}),
                                      "/Game/Pruebas/Nombres/");
            C.EditorDeObjetos = Clase("BP_Editor", AActor::StaticClass(), Miembros(FRuntimeMember{"Seleccionadas", MakePropertyFor<std::vector<UObject*>>()}),
                                      "/Game/Pruebas/Objetos/");
            C.PanelQueReconstruye = Clase("WBP_PanelQueReconstruye", UUserWidget::StaticClass(), {});
            // Runs inside the selector's own click, so the chip being clicked loses its widget
            // tree before the click has finished. Reconstruir must point to the selector by then,
            // because it is used without a check.
            DefineRuntimeFunction(C.PanelQueReconstruye, "ActualizarInspector", {}, [](UObject*, const FParmsView&) {
                Anotar("ActualizarInspector");
                Reconstruir->ReleaseSlateResources(true);
                Reconstruir->TakeWidget();
            });
            return C;
        }();
        return Hechas;
    }

    class StravikSelectorAncla : public FEngineTest
    {
    protected:
        // The menu must exist before Montar, which writes it into the panel. The anchors are
        // cleared because they live outside the world and would carry over from an earlier test.
        void SetUp() override
        {
            FEngineTest::SetUp();
            BorrarAnclas();
            Registro.clear();
            Pantallas = SpawnScreens(GetWorld(), {{.Name = "A"}, {.Name = "B"}});
            ASSERT_EQ(Pantallas.size(), 2u);
            Menu = CreateWidgetOfClass(GetWorld()->PersistentLevel, Clases().Menu);
            Editor = GetWorld()->SpawnActor(Clases().Editor);
            Montar(Clases().Panel);
        }
        // The language and the anchors outlast a test, so both are put back. The widgets leave the
        // screen before the base class takes its world down.
        void TearDown() override
        {
            FijarIdioma(false, false);
            UI.SetContent(nullptr);
            BorrarAnclas();
            FEngineTest::TearDown();
        }

        // The selector inside a new panel of that class, on screen.
        void Montar(UClass* ClasePanel)
        {
            Panel = CreateWidgetOfClass(GetWorld()->PersistentLevel, ClasePanel);
            SetPropertyByName<UObject*>(Panel, "Ref_Menu", Menu);
            // The panel is the selector's outer and nothing else links the two, so this is how a
            // click can reach "ActualizarInspector".
            Selector = NewObject<UStravikSelectorAncla>(Panel);
            UI.SetContent(Selector->TakeWidget());
            UI.Layout();
        }

        // Writes the selection straight into the editor's property, then advances a frame: the
        // selector reads it once per frame, so without the tick the chips could still show the old
        // one. Without a second argument it uses the fixture's own editor.
        void Seleccionar(const std::vector<AActor*>& Seleccion, AActor* EnEditor = nullptr)
        {
            SetPropertyByName(EnEditor ? EnEditor : Editor, "Seleccionadas", Seleccion);
            Tick(0.0);
        }

        // Collects the buttons in the order they are found, which is the order of EChip. The
        // shared pointers let a test keep chips after the selector has dropped them.
        std::vector<std::shared_ptr<SButton>> Chips() const
        {
            std::vector<std::shared_ptr<SButton>> Lista;
            for (const auto& Widget : UI.FindAll([](const SWidget& W) { return W.GetTypeAsString() == "SButton"; }))
            {
                Lista.push_back(std::static_pointer_cast<SButton>(Widget));
            }
            return Lista;
        }

        // One character per chip, X row then Z row: 1 lit, 0 dimmed, - disabled (and dimmed).
        std::string Estado() const
        {
            // LEFT and TOP lit reads "100001". The '?' stands for a chip that is lit although
            // disabled; no test expects it, so that state makes a comparison fail.
            std::string Texto;
            for (const auto& Chip : Chips())
            {
                const bool bLit = Chip->GetBorderBackgroundColor().GetSpecifiedColor() == FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
                // A tint that is neither of the two known ones fails here instead of passing as
                // dimmed.
                EXPECT_TRUE(bLit || Chip->GetBorderBackgroundColor().GetSpecifiedColor() == FLinearColor(0.45f, 0.45f, 0.5f, 1.0f));
                Texto += !Chip->IsEnabled() ? (bLit ? '?' : '-') : (bLit ? '1' : '0');
            }
            return Texto;
        }

        void Clic(int32_t Chip)
        {
            // A failed assertion leaves just this helper, not the test that called it; it keeps
            // the next line from indexing past the end.
            ASSERT_LT(Chip, static_cast<int32_t>(Chips().size()));
            Chips()[static_cast<size_t>(Chip)]->SimulateClick();
            // The tick lets the chips show the result before the test reads them.
            Tick(0.0);
        }

        // Splits the stored number, X * 3 + Z, into its two digits. Left and top is 0 * 3 + 2 = 2
        // and reads "02"; right with centre is 2 * 3 + 1 = 7 and reads "21". A slice without an
        // entry reads as an empty text.
        std::string Codigo(const char* Slice) const
        {
            const auto Entrada = AnclasPorSlice().find(Slice);
            return Entrada == AnclasPorSlice().end() ? "" : std::to_string(Entrada->second / 3) + std::to_string(Entrada->second % 3);
        }

        FSlateTestHarness UI;
        std::vector<AActor*> Pantallas;
        UUserWidget* Menu = nullptr;
        UUserWidget* Panel = nullptr;
        AActor* Editor = nullptr;
        UStravikSelectorAncla* Selector = nullptr;
    };

    // Values are positions in Chips() and in the text of Estado(), so their order must follow the
    // rows on screen. The remainder by 3 is the anchor index on the axis: Right is 2, Bottom 3
    // gives 0, Top 5 gives 2.
    enum EChip : int32_t
    {
        Left,
        CenterX,
        Right,
        Bottom,
        CenterZ,
        Top
    };
}

TEST_F(StravikSelectorAncla, TheChipsLightTheCommonAnchorAndSetItOnEveryScreen)
{
    // Both start at the top but on opposite sides, so they share an anchor on Z and none on X.
    UStravikAncla::FijarAncla({Pantallas[0]}, 0, 2);
    UStravikAncla::FijarAncla({Pantallas[1]}, 2, 2);
    struct FPaso
    {
        const char* Que;
        std::vector<AActor*> Seleccion;
        int32_t Chip;
        const char* Antes;
        const char* Despues;
        const char* CodigoA;
        const char* CodigoB;
    };
    // Each step starts from the anchors the one before left. A click sets one axis and keeps the
    // other: LEFT turns right/top into left/top. In the last step A is left/top and B
    // centre/centre, so no chip is lit; BOTTOM then makes them "00" and "10", which agree on Z
    // alone.
    const FPaso Pasos[] = {
        {"left/top with right/top, LEFT", Pantallas, Left, "000001", "100001", "02", "02"},
        {"B alone, CENTER on X", {Pantallas[1]}, CenterX, "100001", "010001", "02", "12"},
        {"B alone, CENTER on Z", {Pantallas[1]}, CenterZ, "010001", "010010", "02", ""},
        {"both, BOTTOM", Pantallas, Bottom, "000000", "000100", "00", "10"},
    };
    for (const FPaso& Paso : Pasos)
    {
        Seleccionar(Paso.Seleccion);
        EXPECT_EQ(Estado(), Paso.Antes) << Paso.Que;
        Clic(Paso.Chip);
        EXPECT_EQ(Estado(), Paso.Despues) << Paso.Que << ", after the click";
        EXPECT_EQ(Codigo("A"), Paso.CodigoA) << Paso.Que;
        EXPECT_EQ(Codigo("B"), Paso.CodigoB) << Paso.Que << " (centre/centre has no entry)";
    }
}

TEST_F(StravikSelectorAncla, AClickRefreshesTheInspectorThenThePivotAndMarksTheVenueChanged)
{
    Seleccionar({Pantallas[0]});
    Clic(Left);
    // The order is part of the check: the inspector first, the pivot second.
    EXPECT_EQ(Registro, (std::vector<std::string>{"ActualizarInspector", "CalcPivote"}));
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bCambiosSinGuardar"), true);

    // Nothing selected: all six dimmed and disabled, and a click changes nothing.
    Registro.clear();
    // Put back to false so that a wrong write by the clicks below can be seen.
    SetPropertyByName(Menu, "bCambiosSinGuardar", false);
    Seleccionar({});
    EXPECT_EQ(Estado(), "------");
    // Called directly as well as through a chip, since a disabled button could hide a missing
    // check inside the function itself.
    Selector->ElegirAnclaSelector(2, 2);
    Clic(Top);
    EXPECT_TRUE(Registro.empty());
    EXPECT_EQ(GetPropertyByName<bool>(Menu, "bCambiosSinGuardar"), false);
    // Still the result of the first click: left on X, with Z at the centre it had by default.
    EXPECT_EQ(Codigo("A"), "01");
}

TEST_F(StravikSelectorAncla, MissingOrOddContentSkipsItsStepAndTheAnchorsAreSetAllTheSame)
{
    UUserWidget* MenuRaro = CreateWidgetOfClass(GetWorld()->PersistentLevel, Clases().MenuRaro);
    UUserWidget* MenuMuerto = CreateWidgetOfClass(GetWorld()->PersistentLevel, Clases().Menu);
    // The object stays in memory but counts as dead, so "Ref_Menu" points to something that must
    // not be written to.
    MenuMuerto->MarkAsGarbage();
    struct FCaso
    {
        const char* Que;
        UClass* Panel;
        UObject* RefMenu;
        bool bEditorRaro;
        std::vector<std::string> Llamadas;
    };
    // A function is called just when it exists and takes no parameters. The plain user widget has
    // no "ActualizarInspector", so the pivot alone runs. In the last three cases both calls still
    // happen, although there is no usable flag to set.
    const FCaso Casos[] = {
        {"functions with parameters", Clases().PanelRaro, nullptr, true, {}},
        {"no Ref_Menu", UUserWidget::StaticClass(), nullptr, false, {"CalcPivote"}},
        {"Ref_Menu empty", Clases().Panel, nullptr, false, {"ActualizarInspector", "CalcPivote"}},
        {"Ref_Menu dead", Clases().Panel, MenuMuerto, false, {"ActualizarInspector", "CalcPivote"}},
        {"bCambiosSinGuardar a text", Clases().Panel, MenuRaro, false, {"ActualizarInspector", "CalcPivote"}},
    };
    for (const FCaso& Caso : Casos)
    {
        BorrarAnclas();
        Registro.clear();
        Montar(Caso.Panel);
        // Replaces the ordinary menu that Montar has just written. The plain user widget has no
        // such property, so it is passed over.
        if (Caso.Panel != UUserWidget::StaticClass()) SetPropertyByName<UObject*>(Panel, "Ref_Menu", Caso.RefMenu);
        AActor* Raro = nullptr;
        if (Caso.bEditorRaro)
        {
            // The ordinary editor has to go first; as long as it exists, the odd one does not
            // count.
            Editor->Destroy();
            Raro = GetWorld()->SpawnActor(Clases().EditorRaro);
        }
        // Raro is null in the other cases, which sends the selection to the fixture's editor.
        Seleccionar({Pantallas[0]}, Raro);
        Clic(Right);
        // Anchors were cleared at the start of the case, so RIGHT gives 2 on X and leaves Z at its
        // default 1.
        EXPECT_EQ(Codigo("A"), "21") << Caso.Que;
        EXPECT_EQ(Registro, Caso.Llamadas) << Caso.Que;
        // A flag of the wrong type keeps its empty text; the change mark must not be forced into
        // it.
        EXPECT_EQ(GetPropertyByName<std::string>(MenuRaro, "bCambiosSinGuardar"), "") << Caso.Que;
        if (Raro)
        {
            Raro->Destroy();
            // The next case expects an ordinary editor in the world again.
            Editor = GetWorld()->SpawnActor(Clases().Editor);
        }
    }
}

TEST_F(StravikSelectorAncla, OddSelectionsAndEditorsNeverCrash)
{
    // Left and bottom, which reads "100100", is easy to tell from the "010010" of a screen without
    // an entry.
    UStravikAncla::FijarAncla({Pantallas[0]}, 0, 0);
    AActor* Destruida = GetWorld()->SpawnActor<AActor>();
    // The pointer is kept after the actor is destroyed, as a selection that has not been refreshed
    // would do.
    Destruida->Destroy();
    std::vector<AActor*> Mil(1000, nullptr);
    for (AActor*& Actor : Mil) Actor = GetWorld()->SpawnActor<AActor>();
    Mil[0] = Pantallas[0];

    // Lit: the screens' common anchor; the unnamed screens count as centre/centre.
    EXPECT_EQ((Seleccionar({nullptr, Pantallas[0], Destruida, Pantallas[0]}), Estado()), "100100") << "nulls, a destroyed actor, a repeat";
    // With just a destroyed actor and a null, nothing usable is left, which equals an empty
    // selection. The comma runs Seleccionar first and reads the chips after it.
    EXPECT_EQ((Seleccionar({Destruida, nullptr}), Estado()), "------");
    EXPECT_EQ((Seleccionar(Mil), Estado()), "000000") << "a thousand screens, mixed";
    // Another world's actor is a screen without a slice name; another world's editor does not count.
    UWorld* Otro = UWorld::CreateWorld(EWorldType::Game, false);
    AActor* Ajeno = Otro->SpawnActor<AActor>();
    // The foreign actor counts as centre/centre and the first screen is left/bottom, so neither
    // axis agrees.
    EXPECT_EQ((Seleccionar({Pantallas[0], Ajeno}), Estado()), "000000");
    AActor* EditorAjeno = Otro->SpawnActor(Clases().Editor);
    SetPropertyByName(EditorAjeno, "Seleccionadas", std::vector<AActor*>{Pantallas[0]});
    // Had the foreign editor counted, its selection would have given "100100".
    EXPECT_EQ((Seleccionar({Ajeno}), Estado()), "010010");
    Otro->DestroyWorld(false);

    // A second editor does not count; without the first, the one spelled in another case does.
    AActor* Segundo = GetWorld()->SpawnActor(Clases().EditorRaro);
    // Also replaces the actor of the destroyed world in the list before the next tick reads it.
    Seleccionar({Pantallas[0]});
    SetPropertyByName(Segundo, "Seleccionadas", std::vector<AActor*>{Pantallas[1]});
    // The second editor selects B, which has no entry and would read "010010"; the first editor's
    // A shows instead.
    EXPECT_EQ((Tick(0.0), Estado()), "100100");
    Editor->Destroy();
    EXPECT_EQ((Tick(0.0), Estado()), "010010") << "bp_editor_c";
    Segundo->Destroy();
    EXPECT_EQ((Tick(0.0), Estado()), "------") << "no editor";
    AActor* DeObjetos = GetWorld()->SpawnActor(Clases().EditorDeObjetos);
    // The menu stands on both sides of the screen, so skipping it must neither end the reading nor
    // shift it.
    SetPropertyByName(DeObjetos, "Seleccionadas", std::vector<UObject*>{Menu, Pantallas[0], Menu});
    EXPECT_EQ((Tick(0.0), Estado()), "100100") << "objects that are no actors are left out";
    SetPropertyByName(DeObjetos, "Seleccionadas", std::vector<UObject*>{Menu});
    EXPECT_EQ((Tick(0.0), Estado()), "------") << "no actor";
    DeObjetos->Destroy();
    AActor* DeNombres = GetWorld()->SpawnActor(Clases().EditorDeNombres);
    SetPropertyByName(DeNombres, "Seleccionadas", std::vector<FName>{"A"});
    EXPECT_EQ((Tick(0.0), Estado()), "------") << "an array of names";
    // With no readable selection the call must leave both the anchors and the record untouched.
    Selector->ElegirAnclaSelector(2, 2);
    EXPECT_TRUE(Registro.empty());
    EXPECT_EQ(Codigo("A"), "00");
}

TEST_F(StravikSelectorAncla, ASelectorRebuiltDuringItsOwnClickFinishesIt)
{
    Montar(Clases().PanelQueReconstruye);
    // Set after Montar, which makes a new selector, and before the click that runs the rebuild.
    Reconstruir = Selector;
    Seleccionar({Pantallas[0]});
    Clic(Top);
    // "CalcPivote" comes after the rebuild, so its entry proves the click went on to its end.
    EXPECT_EQ(Registro, (std::vector<std::string>{"ActualizarInspector", "CalcPivote"}));
    EXPECT_EQ(Codigo("A"), "12");
    // The tree built during the click was never put on screen; the harness still holds the old
    // one.
    UI.SetContent(Selector->TakeWidget());
    UI.Layout();
    EXPECT_EQ(Estado(), "010001") << "the new chips read the new anchor";
    // The selector belongs to this test, so the pointer must not stay behind for a later one.
    Reconstruir = nullptr;
}

TEST_F(StravikSelectorAncla, TheSelectionIsReadOncePerFrameAndAgainAfterAClick)
{
    Seleccionar({Pantallas[0]});
    EXPECT_EQ(Estado(), "010010");
    // Written without Seleccionar, because its tick would start a new frame and spoil the check.
    SetPropertyByName(Editor, "Seleccionadas", std::vector<AActor*>{});
    // This ticks the Slate harness and not the engine, so the widgets update within the same
    // frame.
    UI.Tick();
    EXPECT_EQ(Estado(), "010010") << "the same frame: not read again";
    // The selection is already empty, so the call must read it afresh and change no anchor. Acting
    // on the old one would have moved the first screen to the left, and the last check would read
    // "100010".
    Selector->ElegirAnclaSelector(0, -1);
    EXPECT_EQ(Estado(), "------") << "a click reads it again";
    SetPropertyByName(Editor, "Seleccionadas", std::vector<AActor*>{Pantallas[0]});
    EXPECT_EQ((Tick(0.0), Estado()), "010010") << "the next frame";
}

TEST_F(StravikSelectorAncla, StyleFontsTextsAndResources)
{
    const std::vector<std::shared_ptr<SButton>> Botones = Chips();
    // Stops before the first chip is used if the buttons are not there.
    ASSERT_EQ(Botones.size(), 6u);
    const FButtonStyle& Estilo = *Botones[0]->GetButtonStyle();
    EXPECT_EQ(Estilo.NormalForeground.GetSpecifiedColor(), FLinearColor(0.49f, 0.56f, 0.71f, 1.0f));
    EXPECT_EQ(Estilo.HoveredForeground.GetSpecifiedColor(), FLinearColor(0.9f, 0.86f, 1.0f, 1.0f));
    EXPECT_EQ(Estilo.PressedForeground.GetSpecifiedColor(), FLinearColor(0.9f, 0.98f, 1.0f, 1.0f));
    EXPECT_EQ(Estilo.DisabledForeground.GetSpecifiedColor(), FLinearColor(0.3f, 0.33f, 0.4f, 1.0f));
    EXPECT_EQ(Estilo.NormalPadding, FMargin(2.0f, 3.0f, 2.0f, 3.0f));
    // The same as the normal padding, so the text does not shift while the chip is pressed.
    EXPECT_EQ(Estilo.PressedPadding, FMargin(2.0f, 3.0f, 2.0f, 3.0f));
    EXPECT_EQ(Estilo.Disabled.TintColor.GetSpecifiedColor(), FLinearColor(1.0f, 1.0f, 1.0f, 0.4f));
    EXPECT_EQ(Estilo.Normal.GetResourceObject(), nullptr) << "the chip materials are not in the content";
    // Clicking a chip therefore takes no keyboard focus from the editor.
    EXPECT_FALSE(Botones[0]->SupportsKeyboardFocus());
    EXPECT_GE(FSlateTestHarness::SizeOf(Botones[0]).Y, 22.0);

    struct FTexto
    {
        const char* Ingles;
        const char* Espanol;
        const char* Fuente;
        int32_t Espaciado;
    };
    // A null Spanish text, as the two headings have, is left out of the check after the language
    // switch.
    const FTexto Textos[] = {
        {"MEASURE X FROM", nullptr, "Medium", 80}, {"MEASURE Z FROM", nullptr, "Medium", 80}, {"LEFT", "IZQ", "SemiBold", 20},
        {"RIGHT", "DER", "SemiBold", 20},          {"CENTER", "CENTRO", "SemiBold", 20},      {"TOP", "ARRIBA", "SemiBold", 20},
    };
    for (const FTexto& Texto : Textos)
    {
        // Casting a null pointer gives null, so the next line also catches a text that was not
        // found.
        const auto Bloque = std::static_pointer_cast<STextBlock>(UI.FindByText(Texto.Ingles));
        ASSERT_NE(Bloque, nullptr) << Texto.Ingles;
        const FSlateFontInfo Fuente = Bloque->GetFont();
        EXPECT_NE(Fuente.FontObject, nullptr) << Texto.Ingles;
        // The weight is recognised by the name of the font asset, because the typeface name is
        // "Default" for both.
        EXPECT_NE(Fuente.FontObject->GetName().find(Texto.Fuente), std::string::npos) << Texto.Ingles;
        EXPECT_EQ(Fuente.TypefaceFontName, FName("Default")) << Texto.Ingles;
        EXPECT_EQ(Fuente.Size, 8.0f) << Texto.Ingles;
        EXPECT_EQ(Fuente.LetterSpacing, Texto.Espaciado) << Texto.Ingles;
    }
    EXPECT_EQ(std::static_pointer_cast<STextBlock>(UI.FindByText("MEASURE X FROM"))->GetColorAndOpacity().GetSpecifiedColor(),
              FLinearColor(0.55f, 0.62f, 0.78f, 1.0f));

    // A language switch shows on the next paint, with the same widgets.
    FijarIdioma(true, false);
    UI.Tick();
    for (const FTexto& Texto : Textos)
    {
        if (Texto.Espanol)
        {
            EXPECT_NE(UI.FindByText(Texto.Espanol), nullptr) << Texto.Espanol;
        }
    }
    // Compares the shared pointers themselves, so equal looking but newly made buttons would fail.
    EXPECT_EQ(Chips(), Botones) << "no rebuild";

    const FPropertyValue Recursos = GetPropertyValueByName(Selector, "Recursos");
    ASSERT_EQ(Recursos.Num(), 2) << "the two fonts; the chip materials do not load";
    Selector->ReleaseSlateResources(true);
    // Releasing the widgets must empty the list too, or the selector would go on holding the
    // fonts.
    EXPECT_EQ(GetPropertyValueByName(Selector, "Recursos").Num(), 0);
}

TEST_F(StravikSelectorAncla, ChipsOutlivingTheirSelectorDoNothing)
{
    Seleccionar({Pantallas[0]});
    // These pointers keep the chips alive once the selector has let go of them.
    const std::vector<std::shared_ptr<SButton>> Botones = Chips();
    Selector->ReleaseSlateResources(true);
    Selector->MarkAsGarbage();
    // A new frame, so that the chips ask again for their state now that the selector is gone.
    Tick(0.0);
    EXPECT_FALSE(Botones[Left]->IsEnabled());
    // Goes through the harness rather than SimulateClick, so the event takes the path of a real
    // mouse click on a disabled button.
    UI.Click(Botones[Left]);
    // Without a selector the chips fall back to the default anchor, centre/centre.
    EXPECT_EQ(Botones[CenterX]->GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)) << "CENTER counts as lit";
    EXPECT_TRUE(AnclasPorSlice().empty());
    EXPECT_TRUE(Registro.empty());
}
