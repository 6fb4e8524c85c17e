// Foldable and tab sections: the fold remembered per key, a section sent to
// its tab and put back as it was, the saved tab state applied once, the tab
// labels, the editor's section buttons and the floating panel.

#include "BarraDePrueba.h"

#include "Interface/StravikBotonPestana.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "Interface/StravikPestanas.h"
#include "Interface/StravikSeccionFlotante.h"

#include "Object/ObjectIterator.h"
#include "Object/Package.h"

#include <gtest/gtest.h>

namespace
{
    class StravikSeccionesTest : public FBarraTest
    {
    protected:
        static UWidget* W(UUserWidget* Menu, const char* Nombre) { return Menu->GetWidgetFromName(Nombre); }

        static int32_t SlotsVivos()
        {
            int32_t Cuantos = 0;
            for (UPanelSlot* Slot : TObjectRange<UPanelSlot>())
            {
                if (Slot) ++Cuantos;
            }
            return Cuantos;
        }

        // Padding, size and alignments of every slot of the box, in order, with the child's name.
        static std::vector<std::string> Slots(UPanelWidget* Caja)
        {
            std::vector<std::string> Filas;
            for (UPanelSlot* Slot : Caja->Slots)
            {
                const auto* Fila = Cast<UBoxPanelSlot>(Slot);
                Filas.push_back(Slot->Content->GetName() + " " + Fila->Padding.ToString() + " " + std::to_string(int(Fila->Size.SizeRule)) + " " +
                                std::to_string(int(Fila->HorizontalAlignment)) + std::to_string(int(Fila->VerticalAlignment)));
            }
            return Filas;
        }
    };
}

TEST_F(StravikSeccionesTest, TheStoredFoldDecidesHowASectionStarts)
{
    struct FCaso
    {
        const char* Guardado;
        bool bAbierta;
    };
    const FCaso Casos[] = {{nullptr, true}, {"False", false}, {"True", true}, {"0", false}, {"maybe", true}, {"", true}};
    for (const FCaso& Caso : Casos)
    {
        if (Caso.Guardado) GConfig->SetString("Stravik", "Menu_Venue", Caso.Guardado, GGameUserSettingsIni);
        else GConfig->RemoveKey("Stravik", "Menu_Venue", GGameUserSettingsIni);
        UUserWidget* Menu = AbrirMenu();
        UI().Layout();
        const char* Cabecera = Caso.bAbierta ? "v  VENUE" : ">  VENUE";
        EXPECT_NE(UI().FindByText(Cabecera), nullptr) << (Caso.Guardado ? Caso.Guardado : "(none)");
        EXPECT_EQ(W(Menu, "VB_Venue")->GetVisibility(), Caso.bAbierta ? ESlateVisibility::Visible : ESlateVisibility::Collapsed)
            << (Caso.Guardado ? Caso.Guardado : "(none)");
        Menu->RemoveFromParent();
    }
}

TEST_F(StravikSeccionesTest, TheHeaderFoldsUnfoldsAndSaves)
{
    UUserWidget* Menu = CreateWidget<UUserWidget>(GetWorld(), ClaseMenu());
    W(Menu, "TXT_Room")->SetVisibility(ESlateVisibility::Hidden);
    Menu->AddToViewport(10);
    UI().Layout();
    EXPECT_EQ(W(Menu, "TXT_Room")->GetVisibility(), ESlateVisibility::SelfHitTestInvisible) << "a Hidden widget is remembered shown";

    ASSERT_TRUE(Pulsar("v  VENUE"));
    EXPECT_EQ(W(Menu, "VB_Venue")->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_FALSE(UI().IsShown(UI().FindByText("ONE")));
    EXPECT_EQ(Ajuste("Menu_Venue"), "False");
    EXPECT_EQ(ButtonWithText(">  VENUE")->GetToolTipText(), "Unfold this section");

    ASSERT_TRUE(Pulsar(">  VENUE"));
    EXPECT_EQ(W(Menu, "VB_Venue")->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_EQ(W(Menu, "TXT_Dos")->GetVisibility(), ESlateVisibility::Hidden) << "only the named widgets fold";
    EXPECT_EQ(Ajuste("Menu_Venue"), "True");

    // Through the content's call by name.
    auto* Room = Cast<UStravikPlegable>(W(Menu, "SEC_Room"));
    UFunction* Alternar = Room->FindFunction("Alternar");
    ASSERT_NE(Alternar, nullptr);
    Room->ProcessEvent(Alternar, nullptr);
    EXPECT_EQ(W(Menu, "TXT_Room")->GetVisibility(), ESlateVisibility::Collapsed);
    Room->ProcessEvent(Alternar, nullptr);
    EXPECT_EQ(W(Menu, "TXT_Room")->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
}

TEST_F(StravikSeccionesTest, ToTheTabAndBackKeepsSlotsOrderVisibilityAndTheFold)
{
    UUserWidget* Menu = AbrirMenu();
    auto* Columna = Cast<UVerticalBox>(W(Menu, "VB_Menu"));
    Cast<UVerticalBoxSlot>(W(Menu, "VB_Venue")->Slot)->SetPadding(FMargin(3, 4, 5, 6));
    Cast<UVerticalBoxSlot>(W(Menu, "TXT_Pie")->Slot)->SetHorizontalAlignment(HAlign_Right);
    Cast<UVerticalBoxSlot>(W(Menu, "SEC_Room")->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
    UI().Layout();
    auto* Venue = Cast<UStravikPlegable>(W(Menu, "SEC_Venue"));
    Venue->Alternar();
    UWidget* Caja = W(Menu, "VB_Venue");
    const std::vector<std::string> Antes = Slots(Columna);
    const int32_t SlotsAntes = SlotsVivos();

    Venue->FijarEnPestana(true);
    EXPECT_TRUE(Venue->bEnPestana);
    EXPECT_EQ(Caja->GetParent(), nullptr);
    EXPECT_EQ(W(Menu, "VB_Venue"), nullptr) << "out of the tree";
    EXPECT_EQ(Venue->Ancla, Venue) << "the header itself stands for the section in its panel";
    EXPECT_EQ(Venue->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_EQ(Ajuste("Pestana_Venue"), "True");
    ASSERT_EQ(SeccionesEnPestana().size(), 1u);
    Venue->FijarEnPestana(true);
    EXPECT_EQ(SeccionesEnPestana().size(), 1u) << "a second move changes nothing";

    Venue->FijarEnPestana(false);
    CollectGarbage();
    EXPECT_FALSE(Venue->bEnPestana);
    EXPECT_EQ(Slots(Columna), Antes);
    EXPECT_EQ(Venue->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_EQ(W(Menu, "VB_Venue")->GetVisibility(), ESlateVisibility::Collapsed) << "a folded section stays folded";
    EXPECT_EQ(Ajuste("Pestana_Venue"), "False");
    EXPECT_EQ(SlotsVivos(), SlotsAntes) << "the slot copies and the slots they replaced are released";
    EXPECT_TRUE(Venue->Movidos.empty() && Venue->Padres.empty() && Venue->SlotsViejos.empty() && !Venue->Ancla);
    RefrescarPestanas();
    EXPECT_TRUE(SeccionesEnPestana().empty());

    Venue->Alternar();
    UI().Layout();
    EXPECT_TRUE(UI().IsShown(UI().FindByText("ONE")));
}

TEST_F(StravikSeccionesTest, PuttingBackGoesAfterTheAnchorOrToTheRecordedIndex)
{
    UUserWidget* Menu = AbrirMenu();
    auto* Columna = Cast<UVerticalBox>(W(Menu, "VB_Menu"));
    auto* Room = Cast<UStravikPlegable>(W(Menu, "SEC_Room"));
    auto* Venue = Cast<UStravikPlegable>(W(Menu, "SEC_Venue"));
    UI().Layout();

    // Meanwhile a widget goes in front of the anchor: the moved text still follows its header.
    Room->FijarEnPestana(true);
    Columna->InsertChildAt(0, W(Menu, "TXT_Pie"));
    Room->FijarEnPestana(false);
    EXPECT_EQ(Columna->GetChildIndex(W(Menu, "TXT_Room")), Columna->GetChildIndex(Room) + 1);

    // An anchor outside the moved widget's panel: the box returns to its index, clamped.
    Venue->Ocultar = {"TXT_Dos"};
    UWidget* Dos = W(Menu, "TXT_Dos");
    Venue->FijarEnPestana(true);
    auto* Caja = Cast<UVerticalBox>(W(Menu, "VB_Venue"));
    Caja->RemoveChild(W(Menu, "TXT_Uno"));
    Venue->FijarEnPestana(false);
    EXPECT_EQ(Caja->GetChildIndex(Dos), 0) << "index 1 clamped to the one child left";
}

TEST_F(StravikSeccionesTest, AStoredTabMovesTheSectionOnceAfterItsFirstBuild)
{
    GConfig->SetBool("Stravik", "Pestana_Room", true, GGameUserSettingsIni);
    GConfig->SetString("Stravik", "Pestana_Venue", "maybe", GGameUserSettingsIni);
    UUserWidget* Menu = AbrirMenu();
    UI().Layout();
    auto* Room = Cast<UStravikPlegable>(W(Menu, "SEC_Room"));
    AdvanceTime(0.25);
    EXPECT_FALSE(Room->bEnPestana);
    AdvanceTime(0.1);
    EXPECT_TRUE(Room->bEnPestana);
    EXPECT_FALSE(Cast<UStravikSeccion>(W(Menu, "SEC_Venue"))->bEnPestana) << "\"maybe\" is not a stored tab";

    Room->FijarEnPestana(false);
    Room->ReleaseSlateResources(true);
    Room->TakeWidget();
    AdvanceTime(0.5);
    EXPECT_FALSE(Room->bEnPestana) << "read once per section";

    // A section whose widgets are not there stays in its panel and leaves its setting.
    GConfig->SetBool("Stravik", "Pestana_Nada", true, GGameUserSettingsIni);
    auto* Suelta = NewObject<UStravikPlegable>(Menu->WidgetTree);
    Suelta->Clave = "Nada";
    Suelta->Ocultar = {"NO_EXISTE"};
    Suelta->TakeWidget();
    AdvanceTime(0.5);
    EXPECT_FALSE(Suelta->bEnPestana);
    EXPECT_EQ(Ajuste("Pestana_Nada"), "True");

    // A section gone before its restore fires does nothing.
    GConfig->SetBool("Stravik", "Pestana_Otra", true, GGameUserSettingsIni);
    auto* Breve = NewObject<UStravikPlegable>(Menu->WidgetTree);
    Breve->Clave = "Otra";
    Breve->TakeWidget();
    Breve->MarkAsGarbage();
    AdvanceTime(0.5);
}

TEST_F(StravikSeccionesTest, TabLabelsTakeTheFirstTwoWholeLetters)
{
    const std::pair<const char*, const char*> Casos[] = {
        {"3D editor", "DE"}, {"Room", "RO"}, {"\xC3\xA9ter", "\xC3\xA9T"}, {"12 - 3", ""}, {"", ""}, {"x", "X"}, {"\xC3\xB1u\xC3\xB1", "\xC3\xB1U"},
    };
    for (const auto& [Texto, Etiqueta] : Casos) EXPECT_EQ(EtiquetaPestana(Texto), Etiqueta) << Texto;
}

TEST_F(StravikSeccionesTest, TheEditorsSectionsGetTheirTabButtonOnce)
{
    UUserWidget* Editor = AbrirEditor();
    EnvolverSeccionesEditor(Editor);
    EnvolverSeccionesEditor(Editor);
    EnvolverSeccionesEditor(nullptr);
    auto* Fila = Cast<UHorizontalBox>(Cast<UBorder>(Editor->GetWidgetFromName("BO_SecRoom"))->GetContent());
    ASSERT_NE(Fila, nullptr);
    ASSERT_EQ(Fila->GetChildrenCount(), 2);
    EXPECT_EQ(Fila->GetChildAt(0), Editor->GetWidgetFromName("TXT_SecRoom"));
    auto* Boton = Cast<UStravikBotonPestana>(Fila->GetChildAt(1));
    ASSERT_NE(Boton, nullptr);
    EXPECT_EQ(Cast<UHorizontalBoxSlot>(Boton->Slot)->Padding, FMargin(4, 0, 0, 0));
    EXPECT_EQ(Boton->ClavePestana(), "Pestana_Ed_Recinto");
    EXPECT_EQ(Boton->TextoSeccion(), "ROOM") << "the fold arrow of the header is not part of the label";
    int32_t Botones = 0;
    Editor->WidgetTree->ForEachWidget([&Botones](UWidget* Widget) { Botones += Widget->IsA<UStravikBotonPestana>() ? 1 : 0; });
    EXPECT_EQ(Botones, 1) << "the header that is not a border gets none";

    UI().Layout();
    UWidget* Tarjeta = Editor->GetWidgetFromName("BO_CardRoom");
    ASSERT_TRUE(Pulsar(">>"));
    EXPECT_TRUE(Boton->bEnPestana);
    EXPECT_EQ(Editor->GetWidgetFromName("BO_SecRoom")->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_EQ(Tarjeta->GetParent(), nullptr);
    Boton->FijarEnPestana(false);
    EXPECT_EQ(Editor->GetWidgetFromName("BO_SecRoom")->GetVisibility(), ESlateVisibility::Visible);

    // Labels of the tab button: the title text, else the key, trimmed, without the arrow.
    auto* Suelto = NewObject<UStravikBotonPestana>(Editor->WidgetTree);
    Suelto->Clave = "  > Llave ";
    EXPECT_EQ(Suelto->TextoSeccion(), "Llave");
    Suelto->NombreTitulo = "TXT_SecRoom";
    Cast<UTextBlock>(Editor->GetWidgetFromName("TXT_SecRoom"))->SetText(FText::FromString("  V Room"));
    EXPECT_EQ(Suelto->TextoSeccion(), "Room");
}

TEST_F(StravikSeccionesTest, TheFloatingPanelTogglesIsReplacedAndSlidesWithTheBox)
{
    UUserWidget* Menu = AbrirMenu();
    MostrarBarra();
    auto* Venue = Cast<UStravikPlegable>(W(Menu, "SEC_Venue"));
    auto* Room = Cast<UStravikPlegable>(W(Menu, "SEC_Room"));
    Venue->FijarEnPestana(true);
    Room->FijarEnPestana(true);
    UI().Layout();
    ASSERT_NE(UI().FindByText("VE"), nullptr);
    ASSERT_NE(UI().FindByText("RO"), nullptr);
    EXPECT_EQ(ButtonWithText("VE")->GetToolTipText(), "VENUE  \u00B7  section in a tab");

    ASSERT_TRUE(Pulsar("VE"));
    UI().Layout();
    ASSERT_EQ(SeccionFlotante().Seccion.Get(), Venue);
    EXPECT_TRUE(UI().IsShown(UI().FindByText("ONE"))) << "the moved box shows in the panel";
    const FSTRVBarraLateral& Barra = BarraLateral();
    EXPECT_NEAR(FSlateTestHarness::PositionOf(SeccionFlotante().Panel->GetChildren()->GetChildAt(0)).X, Barra.AnclaX + 30.0, 0.5) << "s = 0";

    ASSERT_TRUE(Pulsar("RO"));
    EXPECT_EQ(SeccionFlotante().Seccion.Get(), Room) << "another section's tab replaces the panel";
    ASSERT_TRUE(Pulsar("RO"));
    EXPECT_EQ(SeccionFlotante().Panel, nullptr) << "its own tab closes it";

    ASSERT_TRUE(Pulsar("VE"));
    PulsarListaPaneles();
    AdvanceTime(0.3);
    UI().Layout();
    EXPECT_NEAR(FSlateTestHarness::PositionOf(SeccionFlotante().Panel->GetChildren()->GetChildAt(0)).X, Barra.AnclaX + AnchoPanelBarra() + 30.0, 0.5)
        << "s = 1";
    EXPECT_NEAR(FSlateTestHarness::PositionOf(SeccionFlotante().Panel->GetChildren()->GetChildAt(0)).Y, Barra.AnclaY + 12.0, 0.5);

    ASSERT_TRUE(Pulsar("<<"));
    EXPECT_FALSE(Venue->bEnPestana);
    EXPECT_EQ(SeccionFlotante().Panel, nullptr);
    UI().Layout();
    EXPECT_EQ(UI().FindByText("VE"), nullptr) << "its tab is gone";
    EXPECT_NE(UI().FindByText("RO"), nullptr);
}
