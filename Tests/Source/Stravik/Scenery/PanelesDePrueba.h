/*
 * Defines two small widget classes once per process and puts new widgets of them on the viewport
 * for a test, joined through Ref_Menu. A click on the export button reaches a process-wide counter
 * through a handler bound by name. SetUp points the user folder and the file dialogs at test
 * doubles, and TearDown takes them away again. AbrirPanel has to run before anything that reads
 * Menu, Editor or Panel, which are null until then.
 */
#pragma once
// FPanelesTest: the scenery panels inside a stand-in for the content: a main
// menu ("bCambiosSinGuardar", a "BTN_ExportarVenue" button whose click
// counts in Guardados) and an editor widget ("Ref_Menu", and the scenery
// panel "PNL_Escenografia"), with the user's Documents in a temporary
// folder, scripted file dialogs and the scenery reset around every test.
//
//   class StravikPanelEscenografia : public FPanelesTest {};
//   TEST_F(StravikPanelEscenografia, ...) { AbrirPanel(); UI().Click(ButtonWithText("IMPORT 3D MODEL")); }

#include "InterfazDePrueba.h"
#include "TestFiles/TempDir.h"

#include "Content/WidgetBlueprint.h"
#include "Core/PlatformProcess.h"
#include "Object/PropertyValue.h"
#include "Object/RuntimeTypes.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikImportarModelo.h"
#include "Scenery/StravikPanelEscenografia.h"
#include "System/ScriptedDialogBackend.h"
#include "UMG/UMG.h"

#include <gtest/gtest.h>

namespace PanelesDePrueba
{
    // The count lives in a function static because the menu's handler has no access to the
    // fixture. It outlasts a test, so SetUp sets it to zero.
    inline int32_t& Guardados()
    {
        static int32_t Veces = 0;
        return Veces;
    }

    inline UClass* ClaseMenu()
    {
        // The class is defined on the first call and reused afterwards, so its fixed content path
        // is registered once however many tests open the panel.
        static UClass* Clase = [] {
            FWidgetBlueprint Menu;
            Menu.Members.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
            Menu.Members.push_back({"BTN_ExportarVenue", RuntimeObjectType(UButton::StaticClass())});
            Menu.Functions.push_back({"AlGuardarVenue", {}, [](UObject*, const FParmsView&) { ++Guardados(); }});
            Menu.Tree = [](FWidgetTreeMaker& Arbol) {
                auto* Raiz = Arbol.Add<UVerticalBox>("VB_Menu");
                // Bound by name: the text must equal that of the function added above, or a click
                // would not reach the counter.
                Arbol.Add<UButton>("BTN_ExportarVenue", Raiz)->OnClicked.AddUniqueDynamic(&Arbol.Self(), "AlGuardarVenue");
            };
            return Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_MenuEscenografia", std::move(Menu));
        }();
        return Clase;
    }

    inline UClass* ClaseEditor()
    {
        static UClass* Clase = [] {
            FWidgetBlueprint Editor;
            Editor.Members.push_back({"Ref_Menu", RuntimeObjectType(UUserWidget::StaticClass())});
            Editor.Tree = [](FWidgetTreeMaker& Arbol) {
                auto* Fila = Arbol.Add<UHorizontalBox>("HB_Raiz");
                auto* Columna = Arbol.Add<UVerticalBox>("VB_Izq", Fila);
                Cast<UHorizontalBoxSlot>(Columna->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
                auto* Hecho = Arbol.Add<UStravikPanelEscenografia>("PNL_Escenografia", Columna);
                Cast<UVerticalBoxSlot>(Hecho->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
            };
            return Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_EditorEscenografia", std::move(Editor));
        }();
        return Clase;
    }
}

class FPanelesTest : public FInterfazTest
{
protected:
    void SetUp() override
    {
        // Comes before the base SetUp, so that whatever starts there already sees the temporary
        // Documents folder.
        FPlatformProcess::SetUserDir(Temporal / "Docs");
        FInterfazTest::SetUp();
        ReiniciarEscenografia();
        CarpetaUltimoModelo().clear();
        PanelesDePrueba::Guardados() = 0;
        FDesktopPlatform::Get().SetBackend(Dialogos);
        UI().MoveMouse(FVector2D(1.0, 1.0));
    }
    void TearDown() override
    {
        // The platform object is shared by the whole process, so the scripted dialogs must not
        // stay in it after the test.
        FDesktopPlatform::Get().SetBackend(nullptr);
        ReiniciarEscenografia();
        FInterfazTest::TearDown();
        FPlatformProcess::SetUserDir("");
    }

    // The menu and the editor with its panel, on the viewport.
    UStravikPanelEscenografia* AbrirPanel()
    {
        Menu = CreateWidget<UUserWidget>(GetWorld(), PanelesDePrueba::ClaseMenu());
        Editor = CreateWidget<UUserWidget>(GetWorld(), PanelesDePrueba::ClaseEditor());
        // The reference is filled in before the editor goes on the viewport, so the panel can
        // reach the menu from its first moment there.
        SetPropertyByName<UObject*>(Editor, "Ref_Menu", Menu);
        Editor->AddToViewport(20);
        Panel = Cast<UStravikPanelEscenografia>(FindWidget(Editor, "PNL_Escenografia"));
        // Gives the widgets their place and size, which the lookups and clicks that follow depend
        // on.
        UI().Layout();
        return Panel;
    }

    // The text shows now (found and on screen).
    bool Muestra(const std::string& Texto)
    {
        const std::shared_ptr<SWidget> Hallado = UI().FindByText(Texto);
        return Hallado && UI().IsShown(Hallado);
    }

    void Pulsar(const std::string& Texto)
    {
        const std::shared_ptr<SButton> Boton = ButtonWithText(Texto);
        // A missing button ends Pulsar only; the test that called it goes on with the failure
        // recorded.
        ASSERT_NE(Boton, nullptr) << Texto;
        UI().Click(Boton);
        UI().Layout();
    }

    // A property that cannot be read counts as false, so a test expecting false would not notice a
    // wrong name.
    bool SinGuardar() const { return GetPropertyByName<bool>(Menu, "bCambiosSinGuardar").value_or(false); }
    void FijarSinGuardar(bool bValor) { SetPropertyByName(Menu, "bCambiosSinGuardar", bValor); }
    UButton* BotonGuardar() const { return Cast<UButton>(FindWidget(Menu, "BTN_ExportarVenue")); }

    std::string Libreria() const { return Temporal / "Docs/Stravik/Escenografia"; }

    FTempDir Temporal;
    std::shared_ptr<FScriptedDialogBackend> Dialogos = std::make_shared<FScriptedDialogBackend>();
    UUserWidget* Menu = nullptr;
    UUserWidget* Editor = nullptr;
    UStravikPanelEscenografia* Panel = nullptr;
};
