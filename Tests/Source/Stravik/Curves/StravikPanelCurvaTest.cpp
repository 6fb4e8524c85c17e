// The curve panel in a user widget of its own, over screens of a venue and a
// 3D editor of the test's own: what it shows for each mode and plan, what its
// chips and entries store for the selection, and how it reads the editor's
// selection and the content it meets.

#include "CurvasDePrueba.h"
#include "PanelCurvaDePrueba.h"

#include "Core/CoreGlobals.h"
#include "Curves/StravikCurvas.h"
#include "Curves/StravikPanelCurvaSeleccion.h"
#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Language/StravikIdioma.h"
#include "Object/PropertyValue.h"
#include "ScreenTesting/ScreenTesting.h"
#include "Shapes/StravikPantallas.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/SEditableTextBox.h"
#include "Slate/Widgets/STextBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace PanelCurvaDePrueba;

namespace
{
    // Each test opens the panel through Abrir, changes the editor's selection through Elegir and
    // then checks two sides: what the widgets show and what the curve store holds for the slice's
    // name. The panel takes in a new selection during Layout, so the helpers that select or click
    // end with one. Tests that need the moment before that refresh call Seleccionar and
    // ActualizarSeleccion themselves.
    class StravikPanelCurva : public FUITest
    {
    protected:
        // Curves are stored by slice name outside this fixture, and names such as "A" recur from
        // test to test, so the store is emptied before and after each one. The language is set
        // here because the tests find chips, labels and messages by their English text.
        void SetUp() override
        {
            FUITest::SetUp();
            FijarIdioma(false, false);
            BorrarCurvas();
        }

        void TearDown() override
        {
            // Contenedor is still null when a test ends before Abrir has created it.
            if (Contenedor) Contenedor->RemoveFromParent();
            BorrarCurvas();
            FUITest::TearDown();
        }

        // The panel on screen, in a holder with or without a menu, beside screens and an editor.
        void Abrir(const std::vector<FScreenRecord>& Pantallas, EEditor Tipo = EEditor::Normal, bool bConMenu = true)
        {
            Screens = SpawnScreens(GetWorld(), Pantallas);
            ASSERT_EQ(Screens.size(), Pantallas.size());
            Editor = GetWorld()->SpawnActor(ClaseEditor(Tipo));
            ASSERT_NE(Editor, nullptr);
            Contenedor = CreateWidgetOfClass(GetWorld(), ClaseContenedor(bConMenu));
            ASSERT_NE(Contenedor, nullptr);
            if (bConMenu)
            {
                // The menu is a bare object reached through the holder's Ref_Menu property. An
                // edit marks it by setting bCambiosSinGuardar, which Cambiado reads back.
                Menu = NewObject<UObject>(nullptr, ClaseMenu());
                SetPropertyByName<UObject*>(Contenedor, "Ref_Menu", Menu);
            }
            Panel = Cast<UStravikPanelCurva>(Contenedor->GetWidgetFromName("PanelCurva"));
            ASSERT_NE(Panel, nullptr);
            Contenedor->AddToViewport();
            UI().Layout();
        }

        // Writes the selection into the editor, then lays out so that the panel has read it by the
        // time this returns.
        void Elegir(const std::vector<UObject*>& Objetos)
        {
            Seleccionar(Editor, Objetos);
            UI().Layout();
        }

        // The first button that shows Texto (the mode chips come before the segment rows).
        std::shared_ptr<SButton> Chip(const std::string& Texto)
        {
            // The type name is tested before the cast, so only real text blocks are read as
            // STextBlock. The match is on the whole text: "5°" does not find "7.5°". The button is
            // then reached by climbing from the label.
            const std::shared_ptr<STextBlock> Etiqueta =
                UI().Find<STextBlock>([&Texto](const SWidget& W) { return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText() == Texto; });
            return std::static_pointer_cast<SButton>(FSlateTestHarness::FindAncestorOfType(Etiqueta, "SButton"));
        }

        void Pulsar(const std::string& Texto)
        {
            const std::shared_ptr<SButton> Boton = Chip(Texto);
            ASSERT_NE(Boton, nullptr) << Texto;
            // The click goes straight to the button, without the mouse. The layout after it lets
            // the rows and chip colours follow the edit before the test looks at them.
            Boton->SimulateClick();
            UI().Layout();
        }

        // "1" for each shown row of the panel's root, "0" for each collapsed one.
        std::string FilasVisibles() const
        {
            // Character N stands for child N of the root, so adding, removing or moving a row in
            // the panel shifts the patterns the tests compare with, and also the index 15 used by
            // the segments test.
            const std::shared_ptr<SWidget> Raiz = Panel->GetCachedWidget();
            std::string Filas;
            for (int32_t I = 0; I < Raiz->GetChildren()->Num(); ++I) Filas += Raiz->GetChildren()->GetChildAt(I)->GetVisibility().IsVisible() ? '1' : '0';
            return Filas;
        }

        // A menu without the property reads as unchanged.
        bool Cambiado() const { return GetPropertyByName<bool>(Menu, "bCambiosSinGuardar").value_or(false); }

        std::vector<AActor*> Screens;
        AActor* Editor = nullptr;
        UUserWidget* Contenedor = nullptr;
        UObject* Menu = nullptr;
        UStravikPanelCurva* Panel = nullptr;
    };
}

TEST_F(StravikPanelCurva, StartsWithTheDefaultsAndWithoutASelectionOnlyTheModesShowDisabled)
{
    // This panel is never put in a widget tree, so the checks see its values as constructed,
    // before any selection is read.
    const UStravikPanelCurva* Nuevo = NewObject<UStravikPanelCurva>();
    EXPECT_EQ(Nuevo->Ajustes, FSTRVCurvaSlice());
    EXPECT_EQ(Nuevo->Ajustes.PiezaPx, 192);
    // The highest frame number means that no frame has been read yet, so the next
    // ActualizarSeleccion cannot take the selection for one already read.
    EXPECT_EQ(Nuevo->UltimoFrame, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(Nuevo->Plan.IndiceTramo, -1);
    EXPECT_FALSE(Nuevo->Plan.bValido);

    Abrir({{"A", 1920, 1080}});
    // Only rows 0, 1, 2, 14 and 22 show. A selected flat slice gives this same pattern in the next
    // test; what tells the two apart is that the chips are disabled here.
    EXPECT_EQ(FilasVisibles(), "11100000000000100000001");
    for (const char* Modo : {"FLAT", "CABINETS", "CURVED", "SEGMENTS"})
    {
        ASSERT_NE(Chip(Modo), nullptr) << Modo;
        EXPECT_FALSE(Chip(Modo)->IsEnabled()) << Modo;
    }
    // White marks the chosen chip and grey the others. The same pair of colours is checked for the
    // setting chips further down.
    EXPECT_EQ(Chip("FLAT")->GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor(1, 1, 1, 1)) << "the defaults are flat";
    EXPECT_EQ(Chip("CABINETS")->GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor(0.45f, 0.45f, 0.5f, 1.0f));

    // A disabled chip's click stores nothing.
    Pulsar("CABINETS");
    EXPECT_TRUE(CurvasPorSlice().empty());
}

TEST_F(StravikPanelCurva, EachModeAndPlanShowsItsRows)
{
    struct FCaso
    {
        const char* Caso;
        FSTRVCurvaSlice Curva;
        int32_t Ancho;
        const char* Filas;
    };
    // Rows 16, 17 and 20 show only for a curve that can be built; row 21 shows instead when the
    // cabinets do not fit or the angle is zero. For example, 1920 / 192 gives 10 whole cabinets,
    // while 1900 / 192 leaves 172 px over after 9. Flat shows none of these four.
    const FCaso Casos[] = {
        {"flat", FSTRVCurvaSlice(), 1920, "11100000000000100000001"},
        {"cabinets", CurvaCabinets(), 1920, "11111111111000101111101"},
        {"cabinets that do not fit", CurvaCabinets(), 1900, "11111111111000100011011"},
        {"curved", CurvaCurvada(30.0f), 1920, "11111000000110101111101"},
        {"curved by no angle", CurvaCurvada(0.0f), 1920, "11111000000110100011011"},
        {"segments", CurvaTramos({TramoArco(0)}), 1920, "11111000000001111100101"},
        {"segments by no angle", CurvaTramos({TramoArco(0, 0.0f)}), 1920, "11111000000001110000011"},
        {"segments with cabinets", CurvaTramos({TramoCabinets(0)}), 1920, "11111111100001111100101"},
        {"segments with cabinets that do not fit", CurvaTramos({TramoCabinets(0)}), 1900, "11111111100001110000011"},
    };
    // One screen per width, so a case picks its pixels by choosing the slice: A for 1920, B for
    // 1900.
    Abrir({{"A", 1920, 1080}, {"B", 1900, 1080}});
    for (const FCaso& Caso : Casos)
    {
        // Stored before selecting, because the layout in Elegir is what makes the panel read the
        // curve and choose its rows.
        FijarCurvaSlice(Caso.Ancho == 1920 ? "A" : "B", Caso.Curva);
        Elegir({Screens[Caso.Ancho == 1920 ? 0 : 1]});
        EXPECT_EQ(FilasVisibles(), Caso.Filas) << Caso.Caso;
    }
}

TEST_F(StravikPanelCurva, ChipsShowTheSettingsAndEditTheSelection)
{
    Abrir({{"A", 1920, 1080}});
    Elegir({Screens[0]});
    // Both counters are read before the click and compared by difference, so calls and edits made
    // earlier, including those of other tests, do not matter.
    const int Pivotes = LlamadasPivote();
    const int32_t Version = VersionCurvas();
    EXPECT_TRUE(Chip("FLAT")->IsEnabled());
    Pulsar("CABINETS");
    // Only the mode was clicked, so equality with CurvaCabinets() also shows that the other
    // settings kept their defaults.
    EXPECT_EQ(CurvaDeSlice("A"), CurvaCabinets());
    EXPECT_EQ(VersionCurvas(), Version + 1);
    EXPECT_TRUE(Cambiado());
    EXPECT_EQ(LlamadasPivote(), Pivotes + 1);

    struct FCaso
    {
        const char* Chip;
        std::function<bool(const FSTRVCurvaSlice&)> Guardado;
        const char* Elegido;
        const char* Otro;
    };
    // The cases build on each other: each click edits the curve left by the one before. HORIZONTAL
    // comes last and undoes VERTICAL, while MODULE stays on for the label check after the loop.
    // With the vertical axis 1080 px do not divide by 192, yet the edits are still stored. The
    // bytes C2 B0 are the degree sign in UTF-8.
    const FCaso Casos[] = {
        {"VERTICAL", [](const FSTRVCurvaSlice& C) { return C.bEjeVertical; }, "VERTICAL", "HORIZONTAL"},
        {"MODULE", [](const FSTRVCurvaSlice& C) { return C.bPiezaModulo; }, "MODULE", "CABINET"},
        {"OUTWARD", [](const FSTRVCurvaSlice& C) { return !C.bHaciaAdentro; }, "OUTWARD", "INWARD"},
        {"7.5\xC2\xB0", [](const FSTRVCurvaSlice& C) { return C.AnguloUnion == 7.5f; }, "7.5\xC2\xB0", "5\xC2\xB0"},
        {"HORIZONTAL", [](const FSTRVCurvaSlice& C) { return !C.bEjeVertical; }, "HORIZONTAL", "VERTICAL"},
    };
    for (const FCaso& Caso : Casos)
    {
        Pulsar(Caso.Chip);
        EXPECT_TRUE(Caso.Guardado(CurvaDeSlice("A"))) << Caso.Chip;
        EXPECT_EQ(Chip(Caso.Elegido)->GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor(1, 1, 1, 1)) << Caso.Chip;
        EXPECT_EQ(Chip(Caso.Otro)->GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor(0.45f, 0.45f, 0.5f, 1.0f)) << Caso.Chip;
    }
    // Relies on the MODULE case above: the piece's name changes the entry's label.
    EXPECT_NE(UI().FindByText("MODULE WIDTH (px)"), nullptr);
    EXPECT_EQ(UI().FindByText("CABINET WIDTH (px)"), nullptr);
}

TEST_F(StravikPanelCurva, EntriesShowTheStoredValuesAndDropWhatCannotBeUsed)
{
    Abrir({{"A", 1920, 1080}});
    FijarCurvaSlice("A", CurvaCabinets());
    Elegir({Screens[0]});
    // Finds an entry by the text it shows now, so each lookup below depends on the value the
    // previous entry left. Widths show as whole numbers and angles with one decimal.
    const auto Campo = [this](const std::string& Texto) {
        return std::static_pointer_cast<SEditableTextBox>(FSlateTestHarness::FindAncestorOfType(UI().FindByText(Texto), "SEditableTextBox"));
    };
    ASSERT_NE(Campo("192"), nullptr);
    ASSERT_NE(Campo("5.0"), nullptr);

    // Typed and confirmed with Enter, as the user does.
    const auto Escribir = [this](const std::shared_ptr<SEditableTextBox>& Caja, const std::string& Texto) {
        UI().Click(Caja);
        // Selecting the old text makes the typing replace it; otherwise "96px" would be mixed into
        // "192".
        Caja->GetEditableText()->SelectAllText();
        UI().TypeText(Texto);
        UI().PressKey(EKeys::Enter);
        UI().Layout();
    };
    Escribir(Campo("192"), "abc");
    EXPECT_EQ(CurvaDeSlice("A").PiezaPx, 192);
    EXPECT_FALSE(Cambiado()) << "a dropped entry stores nothing";
    // Finding "192" again shows that the entry went back to the stored value after "abc". A number
    // followed by letters is accepted, so "96px" stores 96.
    Escribir(Campo("192"), "96px");
    EXPECT_EQ(CurvaDeSlice("A").PiezaPx, 96);
    EXPECT_NE(UI().FindByText("96"), nullptr);
    // A comma counts as the decimal sign: "2,5" stores 2.5 and is shown back with a point.
    Escribir(Campo("5.0"), "2,5");
    EXPECT_FLOAT_EQ(CurvaDeSlice("A").AnguloUnion, 2.5f);
    EXPECT_NE(UI().FindByText("2.5"), nullptr);
    // Leading spaces are skipped and the sign is dropped, so "  -3" ends as 3.
    Escribir(Campo("2.5"), "  -3");
    EXPECT_FLOAT_EQ(CurvaDeSlice("A").AnguloUnion, 3.0f) << "the store takes the angle's size";
}

TEST_F(StravikPanelCurva, SegmentRowsFollowTheSegmentsAndTheirPlan)
{
    Abrir({{"A", 1920, 1080}});
    FijarCurvaSlice("A", CurvaCabinets());
    Elegir({Screens[0]});
    Pulsar("SEGMENTS");
    ASSERT_EQ(CurvaDeSlice("A").Tramos.size(), 1u);
    EXPECT_EQ(CurvaDeSlice("A").Tramos[0].Tipo, ESTRVTipoTramo::Cabinets);
    // The chip's own box, then the box of 22 around it.
    const auto CajaQuitar = [this] { return FSlateTestHarness::FindAncestorOfType(FSlateTestHarness::FindAncestorOfType(Chip("X"), "SBox")->GetParentWidget(), "SBox"); };
    ASSERT_NE(CajaQuitar(), nullptr);
    EXPECT_EQ(CajaQuitar()->GetVisibility(), EVisibility::Hidden) << "one segment: X hidden, its space kept";
    EXPECT_EQ(CajaQuitar()->GetDesiredSize().X, 22.0);

    // The whole slice in the one segment: its entry shows the planned pixels and their metres.
    EXPECT_FALSE(UI().FindAll([](const SWidget& W) {
                         return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText().ends_with(" m");
                     }).empty());
    EXPECT_NE(UI().FindByText("1920"), nullptr);

    Pulsar("+ ADD SEGMENT");
    ASSERT_EQ(CurvaDeSlice("A").Tramos.size(), 2u);
    // Adding a segment splits the 1920 px of the only one in two, which leaves 960 for the first.
    EXPECT_EQ(CurvaDeSlice("A").Tramos[0].Px, 960);
    EXPECT_EQ(CajaQuitar()->GetVisibility(), EVisibility::Visible);
    for (int I = 2; I < 8; ++I) Pulsar("+ ADD SEGMENT");
    EXPECT_EQ(CurvaDeSlice("A").Tramos.size(), 8u);
    // Row 15 is shown in the segments cases of EachModeAndPlanShowsItsRows, where there is a
    // single segment; at eight it collapses.
    EXPECT_EQ(FilasVisibles()[15], '0') << "no ninth segment";

    // A mode change keeps them.
    Pulsar("FLAT");
    Pulsar("SEGMENTS");
    EXPECT_EQ(CurvaDeSlice("A").Tramos.size(), 8u);
}

TEST_F(StravikPanelCurva, TheFirstSliceIsShownAndTheOthersOnlyTellWhetherTheSelectionIsMixed)
{
    Abrir({{"Curva", 1920, 1080}, {"Plana", 1920, 1080}, {"Modulo", 1920, 1080}});
    FijarCurvaSlice("Curva", CurvaCabinets());
    FSTRVCurvaSlice Modulo = CurvaCabinets();
    // Differs from "Curva" in this flag alone, which changes what the piece is called and not the
    // shape, so the two must not count as mixed.
    Modulo.bPiezaModulo = true;
    FijarCurvaSlice("Modulo", Modulo);

    struct FCaso
    {
        const char* Caso;
        std::vector<int> Elegidas;
        ESTRVModoCurva Modo;
        bool bMezclada;
    };
    const FCaso Casos[] = {
        {"curved, then flat", {0, 1}, ESTRVModoCurva::Cabinets, true},
        {"flat, then curved", {1, 0}, ESTRVModoCurva::Plana, true},
        {"differing only in the piece's name", {0, 2}, ESTRVModoCurva::Cabinets, false},
    };
    for (const FCaso& Caso : Casos)
    {
        std::vector<UObject*> Objetos;
        for (int I : Caso.Elegidas) Objetos.push_back(Screens[I]);
        Elegir(Objetos);
        EXPECT_EQ(Panel->Seleccion.size(), Objetos.size()) << Caso.Caso;
        EXPECT_EQ(Panel->Ajustes.Modo, Caso.Modo) << Caso.Caso;
        EXPECT_EQ(Panel->SeleccionMezclada, Caso.bMezclada) << Caso.Caso;
    }
    Elegir({Screens[0], Screens[1]});
    EXPECT_NE(UI().FindByText("The selected slices have different curves."), nullptr);

    // An edit of a mixed selection makes every slice the first one's, edited.
    Elegir({Screens[1], Screens[0]});
    const int32_t Version = VersionCurvas();
    Pulsar("CABINETS");
    // "Curva" already held this same curve, and storing it again still counts as a step.
    EXPECT_EQ(VersionCurvas(), Version + 2) << "one step per selected slice";
    EXPECT_EQ(CurvaDeSlice("Plana"), CurvaCabinets());
    EXPECT_EQ(CurvaDeSlice("Curva"), CurvaCabinets());
}

TEST_F(StravikPanelCurva, TheAxisChoosesThePixelsAndTheScaleAndTheLengthIsTheFlatMeshs)
{
    Abrir({{"A", 1920, 1080}, {"a", 1920, 1080}});
    UStaticMeshComponent* Componente = ComponenteMallaPantalla(Screens[0]);
    ASSERT_NE(Componente, nullptr);
    // Scale and mesh are taken while the screen is still flat, to compare with once it is bent.
    const FVector Escala = Componente->GetComponentScale();
    UStaticMesh* const Plana = Componente->GetStaticMesh();
    FijarCurvaSlice("A", CurvaCabinets(192, 5.0f, false));
    Elegir({Screens[0]});
    EXPECT_EQ(Panel->Plan.Px, 1920);
    EXPECT_NEAR(Panel->LongitudCm, 100.0 * std::fabs(Escala.X), 1e-6) << "the content's plane is 100 units a side";

    // The vertical axis curves the height: the pixels become 1080, which 108 divides into 10
    // pieces, and the length follows the Y scale instead of X.
    FijarCurvaSlice("A", CurvaCabinets(108, 5.0f, true));
    Elegir({Screens[0]});
    EXPECT_EQ(Panel->Plan.Px, 1080);
    EXPECT_NEAR(Panel->LongitudCm, 100.0 * std::fabs(Escala.Y), 1e-6);
    EXPECT_TRUE(Panel->Plan.bValido);

    // Once the screen shows its curved mesh, the length is still the flat one's.
    ASSERT_NE(Componente->GetStaticMesh(), Plana) << "the curves subsystem bent the screen";
    // Forces a new read; within a frame already read, ActualizarSeleccion would keep the old
    // length and the check would prove nothing.
    Panel->UltimoFrame = std::numeric_limits<uint64_t>::max();
    ActualizarSeleccion(*Panel);
    EXPECT_NEAR(Panel->LongitudCm, 100.0 * std::fabs(Escala.Y), 1e-6);
    EXPECT_NEAR(LongitudCurvaPantalla(Screens[0], false), 100.0 * std::fabs(Escala.X), 1e-6);

    // Names that differ only in case share one entry.
    Elegir({Screens[0], Screens[1]});
    Pulsar("FLAT");
    EXPECT_EQ(CurvasPorSlice().size(), 1u);
}

TEST_F(StravikPanelCurva, TheSelectionIsReadOncePerFrameAndAgainAfterAnEdit)
{
    Abrir({{"A", 1920, 1080}, {"B", 1920, 1080}});
    // Seleccionar is used here instead of Elegir because a layout would make the panel read the
    // selection before the test does.
    Seleccionar(Editor, {Screens[0]});
    Panel->UltimoFrame = std::numeric_limits<uint64_t>::max();
    ActualizarSeleccion(*Panel);
    EXPECT_EQ(Panel->UltimoFrame, GFrameCounter);
    ASSERT_EQ(Panel->Seleccion.size(), 1u);

    Seleccionar(Editor, {Screens[0], Screens[1]});
    ActualizarSeleccion(*Panel);
    EXPECT_EQ(Panel->Seleccion.size(), 1u) << "the same frame";
    // The panel still lists only A at this point. That B gets the curve shows the edit works on
    // the editor's current selection and not on the list kept for the frame.
    AplicarASeleccion(*Panel, [](FSTRVCurvaSlice& C) { C.Modo = ESTRVModoCurva::Curvada; });
    EXPECT_EQ(CurvaDeSlice("B").Modo, ESTRVModoCurva::Curvada) << "an edit reads the selection afresh";
    // The edit leaves the frame mark at its highest value, so the next call reads again even
    // within the same frame and finds both slices.
    EXPECT_EQ(Panel->UltimoFrame, std::numeric_limits<uint64_t>::max());
    ActualizarSeleccion(*Panel);
    EXPECT_EQ(Panel->Seleccion.size(), 2u);
    EXPECT_EQ(Panel->Ajustes.Modo, ESTRVModoCurva::Curvada);
}

TEST_F(StravikPanelCurva, OddSelectionsAndContentAreSkippedSilently)
{
    Abrir({{"A", 1920, 1080}, {"Z", 1920, 1080}});
    AActor* Modelo = GetWorld()->SpawnActor<AActor>();
    AActor* Muriendo = Screens[1];
    Muriendo->Destroy();
    UObject* NoActor = NewObject<UObject>(nullptr, ClaseMenu());
    // Four things that are not usable screens: an object that is no actor, a null, an actor that
    // is not a screen, and a screen already destroyed.
    Elegir({NoActor, nullptr, Modelo, Muriendo});
    EXPECT_TRUE(Panel->Seleccion.empty());
    EXPECT_FALSE(Chip("FLAT")->IsEnabled());
    // Called directly because the chips are disabled without a selection, so a click would not
    // reach the edit.
    AplicarASeleccion(*Panel, [](FSTRVCurvaSlice& C) { C.Modo = ESTRVModoCurva::Cabinets; });
    EXPECT_TRUE(CurvasPorSlice().empty());
    EXPECT_FALSE(Cambiado());
}

TEST_F(StravikPanelCurva, APivotWithParametersIsNeverCalled)
{
    // This editor's pivot function takes a parameter. The edit must still be stored, with the call
    // count unchanged.
    Abrir({{"A", 1920, 1080}}, EEditor::PivoteConParametro);
    Elegir({Screens[0]});
    const int Pivotes = LlamadasPivote();
    Pulsar("CURVED");
    EXPECT_EQ(CurvaDeSlice("A").Modo, ESTRVModoCurva::Curvada);
    EXPECT_EQ(LlamadasPivote(), Pivotes);
}

TEST_F(StravikPanelCurva, ASelectionOfNumbersOrAHolderWithoutMenuChangeNothingElse)
{
    Abrir({{"A", 1920, 1080}}, EEditor::SeleccionDeNumeros, false);
    // The property has the expected name but holds integers instead of objects. The panel keeps
    // the editor as its own and treats the selection as empty.
    SetPropertyByName(Editor, "Seleccionadas", std::vector<int32_t>{1, 2});
    UI().Layout();
    EXPECT_TRUE(Panel->Seleccion.empty());
    EXPECT_EQ(Panel->Editor.Get(), Editor);

    // A usable editor appears: its selection is stored, with no menu to mark.
    AActor* Otro = GetWorld()->SpawnActor(ClaseEditor(EEditor::Normal));
    // The panel holds on to the editor it found, so that one has to go before Otro is taken up.
    // The selection is then set on Otro directly, since Elegir writes to Editor.
    Editor->Destroy();
    Seleccionar(Otro, {Screens[0]});
    UI().Layout();
    ASSERT_EQ(Panel->Seleccion.size(), 1u);
    Pulsar("CABINETS");
    EXPECT_EQ(CurvaDeSlice("A").Modo, ESTRVModoCurva::Cabinets);
}

TEST_F(StravikPanelCurva, AnEditorOfAnotherWorldIsNotThePanels)
{
    Abrir({{"A", 1920, 1080}});
    // With the panel's own editor gone, the only live one belongs to the other world, so anything
    // the panel found could only come from there.
    Editor->Destroy();
    UWorld* Otro = UWorld::CreateWorld(EWorldType::Game, false, "OtroMundo");
    AActor* Ajeno = Otro->SpawnActor(ClaseEditor(EEditor::Normal));
    ASSERT_NE(Ajeno, nullptr);
    Seleccionar(Ajeno, {Screens[0]});

    // Neither found in the panel's world nor kept when it was the one found last.
    Panel->Editor = Ajeno;
    Panel->UltimoFrame = std::numeric_limits<uint64_t>::max();
    ActualizarSeleccion(*Panel);
    EXPECT_FALSE(Panel->Editor.IsValid());
    EXPECT_TRUE(Panel->Seleccion.empty());
    const int Pivotes = LlamadasPivote();
    // With no editor of its own world, an edit stores nothing and calls no pivot, although the
    // foreign editor has A selected.
    AplicarASeleccion(*Panel, [](FSTRVCurvaSlice& C) { C.Modo = ESTRVModoCurva::Cabinets; });
    EXPECT_TRUE(CurvasPorSlice().empty());
    EXPECT_EQ(LlamadasPivote(), Pivotes);
    Otro->DestroyWorld(false);
}
