// The SCENERY panel as a user drives it: its sections and styles, IMPORT 3D
// MODEL with and without unsaved changes (scripted dialogs, real files), the
// model list and editor, and the LIBRARY list with its two-click delete.

#include "PanelesDePrueba.h"

#include "Interface/StravikEstiloUI.h"
#include "Scenery/StravikBibliotecaEscenografia.h"
#include "Scenery/StravikEscenografiaSeccion.h"

#include "Slate/Widgets/SBox.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace
{
    namespace fs = std::filesystem;

    // Joined at static initialization from the STRAVIK_FIXTURES macro. It has no trailing slash,
    // because an import test compares it as it stands with the folder that the second dialog opens
    // in.
    const std::string Fixtures = std::string(STRAVIK_FIXTURES) + "/Gltf";

    // Each test opens the panel, presses buttons by their exact label and then reads the shared
    // model list, the settings and the texts on screen. The venue's unsaved flag is set by hand,
    // which lets a test decide when a save "ends". File dialogs take their answers from a queue: a
    // request with nothing enqueued counts as cancelled but is still recorded.
    class StravikPanelEscenografia : public FPanelesTest
    {
    protected:
        // Frames of the interface for Segundos.
        void Esperar(double Segundos)
        {
            // Time passes in steps of 0.05, rounded up to whole steps, so timers in the panel get
            // several chances to fire instead of one long frame. Esperar(0.25) makes five steps,
            // just past a 0.2 s timer.
            for (double Hecho = 0.0; Hecho < Segundos; Hecho += 0.05) UITick(0.05);
            // The last tick may have changed texts or rows. This arranges them, so that lookups,
            // positions and clicks that follow work on current geometry.
            UI().Layout();
        }

        // The width of the box that holds the delete button of a row's text.
        static double AnchoDe(const std::shared_ptr<SWidget>& Texto)
        {
            // The box is measured and not the text, since the text's own width depends on the
            // font, while the row reserves 26 for X and 64 for SURE?.
            return FSlateTestHarness::SizeOf(FSlateTestHarness::FindAncestorOfType(Texto, "SBox")).X;
        }
    };
}

// Walks through the empty panel, folds and unfolds a section, then tears the Slate side down and
// builds it again to check that nothing is lost or piled up.
TEST_F(StravikPanelEscenografia, SectionsFoldAndStylesAreRebuiltWithTheirAssets)
{
    AbrirPanel();
    ASSERT_NE(Panel, nullptr);
    EXPECT_NEAR(FSlateTestHarness::SizeOf(Panel->GetCachedWidget()).X, 250.0, 0.5);
    EXPECT_TRUE(Muestra("v  SCENERY"));
    EXPECT_TRUE(Muestra(">  LIBRARY"));
    EXPECT_TRUE(Muestra("IMPORT 3D MODEL"));
    EXPECT_TRUE(Muestra("No 3D models yet. Import a .glb or .gltf (SketchUp, Blender...)."));
    EXPECT_FALSE(Muestra("CENTER IT")) << "no model editor without a selection";
    EXPECT_FALSE(Muestra("HIDE OUR VENUE (NORMAL VIEW ONLY)"));

    Pulsar("v  SCENERY");
    EXPECT_TRUE(Muestra(">  SCENERY"));
    EXPECT_FALSE(Muestra("IMPORT 3D MODEL"));
    EXPECT_FALSE(SinGuardar()) << "folding marks nothing";
    Pulsar(">  SCENERY");

    // Taken while the panel is built, as the reference for the rebuilds below.
    const size_t Recursos = Panel->Recursos.size();
    EXPECT_GT(Recursos, 0u) << "the content's fonts";
    for (int Vez = 0; Vez < 2; ++Vez)
    {
        // Release comes first and must empty the list; TakeWidget then fills it again. Two rounds
        // are made because assets that were added on top of old ones would show as a growing
        // count.
        Panel->ReleaseSlateResources(true);
        EXPECT_TRUE(Panel->Recursos.empty());
        Panel->TakeWidget();
        EXPECT_EQ(Panel->Recursos.size(), Recursos);
    }
    EXPECT_TRUE(Muestra("v  SCENERY")) << "the section state survives the rebuild";

    // The content's materials are missing here: the fallback boxes, not plain white ones.
    const FButtonStyle& Chip = Panel->Estilos.EstiloChip;
    EXPECT_EQ(Chip.Normal.GetDrawType(), ESlateBrushDrawType::RoundedBox);
    // White is the tint of a brush nobody has set up, so this tells a filled-in fallback from a
    // default one.
    EXPECT_NE(Chip.Normal.TintColor.GetSpecifiedColor(), FLinearColor::White);
    EXPECT_NEAR(Chip.Disabled.TintColor.GetSpecifiedColor().A, 0.4f, 1e-6f);
    EXPECT_EQ(Chip.DisabledForeground.GetSpecifiedColor(), FLinearColor(0.3f, 0.33f, 0.4f, 1.0f));
    EXPECT_EQ(Panel->Estilos.PincelPanel, EstiloUI().FondoPanel);

    FijarIdioma(true, false);
    UI().Layout();
    // No rebuild is asked for after the language change: one layout pass has to be enough for the
    // header to show the translated text.
    EXPECT_FALSE(Muestra("v  SCENERY"));
    EXPECT_TRUE(Muestra("v  " + Traducir("SCENERY")));
}

// Follows one file from the dialog to a loaded model, then a cancelled dialog, then a copy that
// fails. The unsaved flag is off before each click here, so no question comes between the button
// and the dialog.
TEST_F(StravikPanelEscenografia, ImportWithoutUnsavedChangesCopiesIntoTheLibraryAndLoads)
{
    AbrirPanel();
    // The answer has to be queued before the click, because the dialog is asked for and answered
    // within it.
    Dialogos->Enqueue({Fixtures + "/Caja.glb"});
    Pulsar("IMPORT 3D MODEL");
    ASSERT_EQ(Dialogos->GetRequests().size(), 1u);
    const FFileDialogRequest& Primera = Dialogos->GetRequests()[0];
    EXPECT_EQ(Primera.Title, "Select a 3D model");
    EXPECT_EQ(Primera.DefaultPath, FPlatformProcess::UserDir());
    ASSERT_EQ(Primera.Filters.size(), 1u);
    EXPECT_EQ(Primera.Filters[0].Pattern, "*.glb;*.gltf");
    // The entry is in the list right after the click, before its file has been read; the loaded
    // state is checked further down.
    ASSERT_EQ(ModelosEscenografia().size(), 1u);
    EXPECT_EQ(ModelosEscenografia()[0].Archivo, "Caja.glb");
    // The model refers to the copy in the library and not to the file that was picked, so the
    // venue does not depend on the place it was imported from.
    EXPECT_EQ(ModelosEscenografia()[0].Ruta, CarpetaBibliotecaEscenografia() + "/Caja.glb");
    EXPECT_TRUE(fs::exists(Libreria() + "/Caja.glb"));
    // The file is read on a worker: however busy the machine, it is done before the frames go on.
    FlushAsyncTasks();
    // The flush finishes the reading, but the state still changes in the frames that follow, so
    // some have to run before it is checked.
    Esperar(0.5);
    EXPECT_EQ(ModelosEscenografia()[0].Estado, ESTRVEstadoModelo::Cargado) << "loaded from the library";
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, 0);
    EXPECT_TRUE(SinGuardar());

    // The next dialog opens where the first file was; a cancelled one adds nothing.
    FijarSinGuardar(false);
    // Nothing is queued for this request, which makes it the cancelled one.
    Pulsar("IMPORT 3D MODEL");
    ASSERT_EQ(Dialogos->GetRequests().size(), 2u);
    EXPECT_EQ(Dialogos->GetRequests()[1].DefaultPath, Fixtures);
    EXPECT_EQ(ModelosEscenografia().size(), 1u);
    EXPECT_FALSE(SinGuardar());

    // A model the library cannot take: the status line says so, in red.
    ASSERT_EQ(mkfifo((Temporal / "tubo.glb").c_str(), 0600), 0);
    // A FIFO exists and carries an accepted extension, but it is not a regular file. The import
    // therefore passes the dialog and ends in the copy error, without adding an entry.
    Dialogos->Enqueue({Temporal / "tubo.glb"});
    Pulsar("IMPORT 3D MODEL");
    EXPECT_EQ(Panel->MensajeEstado, "Could not copy the model into the library.");
    EXPECT_TRUE(Panel->bMensajeError);
    EXPECT_TRUE(Muestra("Could not copy the model into the library."));
    EXPECT_EQ(ModelosEscenografia().size(), 1u);
    // The queue is empty again, so this dialog is cancelled: the message goes away because of the
    // click itself, not because an import succeeded.
    Pulsar("IMPORT 3D MODEL");
    EXPECT_FALSE(Muestra("Could not copy the model into the library.")) << "the next click clears it";
}

// Covers the ways out of the question: save and wait, save and cancel, and a save button that
// cannot be pressed. Dialog requests are counted across all three, so the expected totals build
// up.
TEST_F(StravikPanelEscenografia, UnsavedChangesAskFirstAndTheSaveReleasesTheImport)
{
    const std::string Preguntar = "The screens have unsaved changes. We recommend saving the venue before loading a 3D model.";
    const std::string Guardando = "Saving the venue... the model loads as soon as it's saved.";
    AbrirPanel();
    FijarSinGuardar(true);
    Dialogos->Enqueue({Fixtures + "/Caja.glb"});
    Pulsar("IMPORT 3D MODEL");
    EXPECT_TRUE(Dialogos->GetRequests().empty()) << "no dialog while asking";
    EXPECT_TRUE(Muestra(Preguntar));

    Pulsar("SAVE VENUE");
    // SAVE VENUE presses the venue's own save button once. That does not clear the unsaved flag
    // here; the test clears it later to play the part of a finished save.
    EXPECT_EQ(PanelesDePrueba::Guardados(), 1);
    EXPECT_TRUE(Muestra(Guardando));
    // Twice the 0.5 s within which the panel notices a cleared flag, so an import that did not
    // wait would have opened its dialog by now.
    Esperar(1.0);
    EXPECT_TRUE(Dialogos->GetRequests().empty()) << "the save has not finished";
    FijarSinGuardar(false);
    Esperar(0.55);
    EXPECT_EQ(Dialogos->GetRequests().size(), 1u) << "within 0.5 s of the flag clearing";
    EXPECT_FALSE(Muestra(Guardando));
    // The file queued at the start was still there, since no dialog had used it up; the released
    // import takes it.
    EXPECT_EQ(ModelosEscenografia().size(), 1u);

    // CANCEL while waiting: nothing opens when the save ends later.
    FijarSinGuardar(true);
    Pulsar("IMPORT 3D MODEL");
    Pulsar("SAVE VENUE");
    Pulsar("CANCEL");
    EXPECT_FALSE(Muestra(Guardando));
    FijarSinGuardar(false);
    Esperar(1.0);
    EXPECT_EQ(Dialogos->GetRequests().size(), 1u);

    // A disabled save button acts as LOAD ANYWAY.
    FijarSinGuardar(true);
    BotonGuardar()->SetIsEnabled(false);
    Pulsar("IMPORT 3D MODEL");
    Pulsar("SAVE VENUE");
    // The dialog opens at once although the flag is still set. It has no queued answer, so no
    // model is added.
    EXPECT_EQ(Dialogos->GetRequests().size(), 2u);
    // The two presses are those of the first and the cancelled round; this round adds none.
    EXPECT_EQ(PanelesDePrueba::Guardados(), 2) << "not pressed again";
}

// One action can wait at a time: a newer one takes the place of the older, and a waiting one must
// not outlive its panel.
TEST_F(StravikPanelEscenografia, AddingFromTheLibraryReplacesAWaitingImport)
{
    // Four bytes are enough for the file to be listed and added. It is not a readable model, so
    // the test looks at the entry and not at its state.
    Temporal.Write("Docs/Stravik/Escenografia/Sala.glb", "glTF");
    AbrirPanel();
    Pulsar(">  LIBRARY");
    FijarSinGuardar(true);
    Pulsar("IMPORT 3D MODEL");
    // The import is still waiting for an answer here. This click puts the library model in its
    // place, so LOAD ANYWAY adds Sala and opens no dialog.
    Pulsar("+  Sala");
    Pulsar("LOAD ANYWAY");
    EXPECT_TRUE(Dialogos->GetRequests().empty()) << "the import was dropped";
    ASSERT_EQ(ModelosEscenografia().size(), 1u);
    EXPECT_EQ(ModelosEscenografia()[0].Archivo, "Sala.glb");
    EXPECT_FALSE(Panel->bPreguntaGuardar);

    // A panel destroyed while its action waits: the action never runs.
    Pulsar("+  Sala");
    EXPECT_TRUE(Panel->bPreguntaGuardar);
    // Taking the editor off the viewport, marking it and collecting makes the panel go away for
    // real. Panel and Editor must not be used after this.
    Editor->RemoveFromParent();
    Editor->MarkAsGarbage();
    CollectGarbage();
    FijarSinGuardar(false);
    Esperar(1.0);
    // The one entry is the Sala added before; a second would mean that the waiting action ran
    // without its panel.
    EXPECT_EQ(ModelosEscenografia().size(), 1u);
}

// Entries are written straight into the shared list, so the panel has to pick them up with its
// timer. That is why the waits last 0.25 s.
TEST_F(StravikPanelEscenografia, ModelListAndEditor)
{
    AbrirPanel();
    // The reference is filled in completely before the next emplace_back, which may move the
    // entries; later steps go through the index again.
    FSTRVModelo& Sala = ModelosEscenografia().emplace_back();
    // A file called scene.gltf is listed by its folder, here "Feria", whereas "props/Truss.GLB" is
    // listed by its own name without folder or extension.
    Sala.Archivo = "Feria/scene.gltf";
    Sala.Estado = ESTRVEstadoModelo::Cargado;
    Sala.Tipo = ESTRVTipoModelo::Recinto;
    Sala.Actor = GetWorld()->SpawnActor<AActor>();
    FSTRVModelo& Falta = ModelosEscenografia().emplace_back();
    Falta.Archivo = "props/Truss.GLB";
    Falta.Estado = ESTRVEstadoModelo::NoEncontrado;
    Esperar(0.25);
    EXPECT_TRUE(Muestra("Feria"));
    EXPECT_TRUE(Muestra("Truss  \u00B7  MISSING"));
    EXPECT_TRUE(Muestra("HIDE OUR VENUE (NORMAL VIEW ONLY)"));
    EXPECT_TRUE(Muestra("TEXTURES (MAX SIZE)"));
    EXPECT_FALSE(Muestra("CENTER IT"));

    // Selecting marks nothing; a move does not rebuild the list.
    Pulsar("Truss  \u00B7  MISSING");
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, 1);
    EXPECT_FALSE(SinGuardar());
    Esperar(0.25);
    EXPECT_TRUE(Muestra("CENTER IT"));
    ModelosEscenografia()[1].X = 4.0;
    // Compared by identity: a rebuilt list would hold a new text widget. Keeping this pointer also
    // keeps the old widget alive, so its address cannot be reused.
    const std::shared_ptr<SWidget> Antes = UI().FindByText("Feria");
    Esperar(0.25);
    EXPECT_EQ(UI().FindByText("Feria"), Antes);

    // The editor acts on the selected entry, index 1, which is why the checks look at Truss.
    Pulsar("+90");
    EXPECT_FLOAT_EQ(ModelosEscenografia()[1].Giro, 90.0f);
    EXPECT_TRUE(SinGuardar());
    Pulsar("CENTER IT");
    EXPECT_DOUBLE_EQ(ModelosEscenografia()[1].X, 0.0);

    // A state change shows within 0.2 s; the language too.
    ModelosEscenografia()[0].Estado = ESTRVEstadoModelo::NoEncontrado;
    Esperar(0.25);
    EXPECT_TRUE(Muestra("Feria  \u00B7  MISSING"));
    FijarIdioma(true, false);
    Esperar(0.25);
    EXPECT_TRUE(Muestra("Truss  \u00B7  " + Traducir("MISSING")));
    // Back to English, since the presses below look for the English labels.
    FijarIdioma(false, false);
    Esperar(0.25);

    Pulsar("1K");
    EXPECT_EQ(AjustesEscenografia().TopeTexturas, 1024);
    Pulsar("DELETE");
    EXPECT_EQ(ModelosEscenografia().size(), 1u);
    // Truss at index 1 is gone, and the selection moves to the remaining entry instead of pointing
    // past the end of the list.
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, 0);
    // Turns the last venue model into an object; with no venue left in the list, the option to
    // hide ours has no reason to show.
    Pulsar("OBJECT");
    Esperar(0.25);
    EXPECT_FALSE(Muestra("HIDE OUR VENUE (NORMAL VIEW ONLY)")) << "only objects";
    Pulsar("DELETE");
    Esperar(0.25);
    EXPECT_FALSE(Muestra("CENTER IT"));
    EXPECT_FALSE(Muestra("TEXTURES (MAX SIZE)"));
}

// Rows are told apart by paint order and height, because their delete buttons all read the same.
TEST_F(StravikPanelEscenografia, LibraryListsArmsDeletesAndRescans)
{
    AbrirPanel();
    Pulsar(">  LIBRARY");
    EXPECT_TRUE(Muestra("The library is empty. What you import is kept here to reuse in any venue."));
    // Written while the section is already open and in an order other than the listed one, so the
    // rows can come only from the periodic rescan and its sorting.
    for (const char* Nombre : {"b.glb", "A.glb", "c/scene.gltf"}) Temporal.Write(std::string("Docs/Stravik/Escenografia/") + Nombre, "glTF");
    Esperar(2.5);
    const std::shared_ptr<SWidget> A = UI().FindByText("+  A");
    const std::shared_ptr<SWidget> B = UI().FindByText("+  b");
    const std::shared_ptr<SWidget> C = UI().FindByText("+  c");
    ASSERT_TRUE(A && B && C) << "listed within 2.5 s";
    EXPECT_LT(FSlateTestHarness::PositionOf(A).Y, FSlateTestHarness::PositionOf(B).Y);
    EXPECT_LT(FSlateTestHarness::PositionOf(B).Y, FSlateTestHarness::PositionOf(C).Y);

    const std::vector<std::shared_ptr<SWidget>> Equis = UI().FindAll([](const SWidget& W) {
        const auto* Texto = dynamic_cast<const STextBlock*>(&W);
        return Texto && Texto->GetText() == "X";
    });
    ASSERT_EQ(Equis.size(), 3u);
    EXPECT_NEAR(AnchoDe(Equis[0]), 26.0, 0.5);
    UI().Click(Equis[0]);
    UI().Layout();
    std::shared_ptr<SWidget> Seguro = UI().FindByText("SURE?");
    ASSERT_NE(Seguro, nullptr);
    EXPECT_NEAR(AnchoDe(Seguro), 64.0, 0.5);
    // The label sits 4 below the top of the name in its row, which ties SURE? to row A.
    EXPECT_NEAR(FSlateTestHarness::PositionOf(Seguro).Y, FSlateTestHarness::PositionOf(UI().FindByText("+  A")).Y, 4.0);

    // Arming another row moves SURE? there.
    UI().Click(UI().FindAll([](const SWidget& W) {
        // Row A's button reads SURE? by now, so the first remaining X belongs to b.
        const auto* Texto = dynamic_cast<const STextBlock*>(&W);
        return Texto && Texto->GetText() == "X";
    })[0]);
    UI().Layout();
    Seguro = UI().FindByText("SURE?");
    ASSERT_NE(Seguro, nullptr);
    EXPECT_NEAR(FSlateTestHarness::PositionOf(Seguro).Y, FSlateTestHarness::PositionOf(UI().FindByText("+  b")).Y, 4.0);
    UI().Click(Seguro);
    UI().Layout();
    EXPECT_FALSE(Muestra("+  b"));
    EXPECT_FALSE(fs::exists(Libreria() + "/b.glb"));

    // In use by the venue: refused, said in red, and kept.
    AgregarModeloDeLibreria("c/scene.gltf");
    Esperar(0.25);
    // The first click arms and the second confirms. The button is looked up again each time, since
    // its label changes in between; back() picks the last row, c.
    for (int Clic = 0; Clic < 2; ++Clic)
    {
        UI().Click(UI().FindAll([](const SWidget& W) {
            const auto* Texto = dynamic_cast<const STextBlock*>(&W);
            return Texto && (Texto->GetText() == "X" || Texto->GetText() == "SURE?");
        }).back());
        UI().Layout();
    }
    EXPECT_TRUE(Muestra("This venue is still using it: save the venue first."));
    EXPECT_TRUE(Panel->bMensajeError);
    EXPECT_TRUE(fs::exists(Libreria() + "/c/scene.gltf"));
    EXPECT_FALSE(SinGuardar()) << "the library itself is no venue change";
}
