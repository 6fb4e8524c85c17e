#pragma once
// FBarraTest: the interface tests (FInterfazTest) with a small main menu and
// 3D editor of their own, for the side toolbar, its panels and the sections.
//
// The menu ("bCambiosSinGuardar", no "Ref_Menu") has its left panel
// "PNL_Menu", 300 wide at the left edge, holding two foldable sections:
// "SEC_Venue" (VENUE, key "Venue") over the box "VB_Venue" and its texts
// "TXT_Uno", "TXT_Dos" (the second Hidden), then the text "TXT_Pie"; and
// "SEC_Room" (ROOM, key "Room") over "TXT_Room". The editor ("Ref_Menu")
// has "SZ_Izq", 240 wide at (0, 60), with one section of the editor's kind
// ("BO_SecRoom" holding "TXT_SecRoom" "v  ROOM", then "BO_CardRoom") and a
// header "BO_SecInsp" that is not a border.

#include "InterfazDePrueba.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikPlegable.h"

#include "Content/WidgetBlueprint.h"
#include "Core/ConfigCache.h"
#include "Core/Ticker.h"
#include "Object/RuntimeTypes.h"
#include "UMG/UMG.h"

#include <gtest/gtest.h>

namespace BarraDePrueba
{
    // A menu's left panel "PNL_Menu", 300 wide at the left edge; returns its column "VB_Menu".
    inline UVerticalBox* ArmarPanelMenu(FWidgetTreeMaker& Tree)
    {
        auto* Raiz = Tree.Add<UHorizontalBox>("HB_Raiz");
        auto* Panel = Tree.Add<USizeBox>("PNL_Menu", Raiz);
        Panel->SetWidthOverride(300.0f);
        Cast<UHorizontalBoxSlot>(Panel->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
        return Tree.Add<UVerticalBox>("VB_Menu", Panel);
    }

    inline UClass* DefinirMenu()
    {
        FWidgetBlueprint Menu;
        Menu.Members.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
        Menu.Tree = [](FWidgetTreeMaker& Tree) {
            auto* Columna = ArmarPanelMenu(Tree);
            auto* Venue = Tree.Add<UStravikPlegable>("SEC_Venue", Columna);
            Venue->Ocultar = {"VB_Venue"};
            auto* Caja = Tree.Add<UVerticalBox>("VB_Venue", Columna);
            Tree.Add<UTextBlock>("TXT_Uno", Caja)->SetText(FText::FromString("ONE"));
            auto* Dos = Tree.Add<UTextBlock>("TXT_Dos", Caja);
            Dos->SetText(FText::FromString("TWO"));
            Dos->SetVisibility(ESlateVisibility::Hidden);
            Tree.Add<UTextBlock>("TXT_Pie", Columna)->SetText(FText::FromString("FOOT"));
            auto* Room = Tree.Add<UStravikPlegable>("SEC_Room", Columna);
            Room->Titulo = "ROOM";
            Room->Clave = "Room";
            Room->Ocultar = {"TXT_Room"};
            Tree.Add<UTextBlock>("TXT_Room", Columna)->SetText(FText::FromString("ROOM TEXT"));
        };
        return Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_MenuBarra", std::move(Menu));
    }

    // Content types persist for the process: defined by the first test that asks.
    inline UClass* DefinirMenuSiFalta()
    {
        static UClass* Clase = DefinirMenu();
        return Clase;
    }

    inline UClass* DefinirEditor()
    {
        FWidgetBlueprint Editor;
        Editor.Members.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
        Editor.Members.push_back({"Ref_Menu", RuntimeObjectType(UUserWidget::StaticClass())});
        Editor.Tree = [](FWidgetTreeMaker& Tree) {
            auto* Raiz = Tree.Add<UVerticalBox>("VB_Raiz");
            auto* Arriba = Tree.Add<USizeBox>("SZ_Arriba", Raiz);
            Arriba->SetHeightOverride(60.0f);
            Cast<UVerticalBoxSlot>(Arriba->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
            auto* Fila = Tree.Add<UHorizontalBox>("HB_Fila", Raiz);
            auto* Izq = Tree.Add<USizeBox>("SZ_Izq", Fila);
            Izq->SetWidthOverride(240.0f);
            Cast<UHorizontalBoxSlot>(Izq->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
            auto* Columna = Tree.Add<UVerticalBox>("VB_Izq", Izq);
            auto* Cabecera = Tree.Add<UBorder>("BO_SecRoom", Columna);
            Tree.Add<UTextBlock>("TXT_SecRoom", Cabecera)->SetText(FText::FromString("v  ROOM"));
            auto* Tarjeta = Tree.Add<UBorder>("BO_CardRoom", Columna);
            Tree.Add<UTextBlock>("TXT_CardRoom", Tarjeta)->SetText(FText::FromString("ROOM CARD"));
            auto* NoBorde = Tree.Add<UVerticalBox>("BO_SecInsp", Columna);
            Tree.Add<UTextBlock>("TXT_SecInsp", NoBorde)->SetText(FText::FromString("INSPECTOR"));
            Tree.Add<UBorder>("BO_CardInsp", Columna);
        };
        return Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_EditorBarra", std::move(Editor));
    }
}

class FBarraTest : public FInterfazTest
{
protected:
    void TearDown() override
    {
        for (ESTRVPanelLateral Panel : {ESTRVPanelLateral::Camaras, ESTRVPanelLateral::Rec, ESTRVPanelLateral::Luz})
        {
            if (PanelAbierto(Panel)) AlternarPanel(GetWorld(), Panel);
        }
        DestruirBarraLateral();
        BarraLateral().bMostrada = false;
        BarraLateral().Modo = 0;
        BarraLateral().Deslizamiento = 0.0f;
        FInterfazTest::TearDown();
    }

    static UClass* ClaseMenu() { return BarraDePrueba::DefinirMenuSiFalta(); }
    static UClass* ClaseEditor()
    {
        static UClass* Clase = BarraDePrueba::DefinirEditor();
        return Clase;
    }

    UUserWidget* AbrirMenu()
    {
        UUserWidget* Menu = CreateWidget<UUserWidget>(GetWorld(), ClaseMenu());
        Menu->AddToViewport(10);
        return Menu;
    }
    UUserWidget* AbrirEditor()
    {
        UUserWidget* Editor = CreateWidget<UUserWidget>(GetWorld(), ClaseEditor());
        Editor->AddToViewport(20);
        return Editor;
    }

    // The bar in the game world, the content found and laid out.
    void MostrarBarra()
    {
        MostrarBarraLateral(GetWorld());
        UI().Layout();
    }

    // The button that shows Text, through the real routing.
    bool Pulsar(const std::string& Texto)
    {
        const std::shared_ptr<SButton> Boton = ButtonWithText(Texto);
        return Boton && UI().Click(Boton);
    }

    std::string Ajuste(const char* Clave) const
    {
        std::string Valor;
        if (GConfig) GConfig->GetString("Stravik", Clave, Valor, GGameUserSettingsIni);
        return Valor;
    }
};
