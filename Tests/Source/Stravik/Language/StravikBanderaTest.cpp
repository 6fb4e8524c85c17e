/*
 * Tests the flag widget from both ends. One test drives the reflected object: it writes the width
 * by property name, synchronizes, and reads the size the Slate widget asks for. The other hosts a
 * bare Slate widget in a 400 x 300 window and moves the mouse and the clock. It then reads back
 * the custom-vertex batches, whose layers tell whether the sun lies in front of the cloth or
 * behind it.
 */
#include "Language/StravikBandera.h"

#include "SlateTesting/SlateTestHarness.h"

#include "Object/ObjectGlobals.h"
#include "Object/PropertyValue.h"
#include "Slate/Styling/CoreStyle.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    // Returns addresses of the harness's elements, not copies, so the list is gathered anew for
    // each check instead of being kept across an Advance.
    std::vector<const FSlateDrawElement*> Lotes(const FSlateTestHarness& UI)
    {
        std::vector<const FSlateDrawElement*> Resultado;
        for (const FSlateDrawElement& Elemento : UI.DrawElements())
        {
            if (Elemento.Type == ESlateDrawElementType::CustomVerts) Resultado.push_back(&Elemento);
        }
        return Resultado;
    }
}

TEST(StravikBandera, TheContentsWidthIsKeptAboveTwenty)
{
    FSlateTestHarness UI({400.0, 300.0});
    UClass* Clase = FindObject<UClass>(nullptr, "/Script/Stravik.StravikBandera");
    ASSERT_EQ(Clase, UStravikBandera::StaticClass());
    EXPECT_EQ(Clase->GetSuperClass(), UWidget::StaticClass());
    FProperty* Propiedad = Clase->FindPropertyByName("AnchoBandera");
    ASSERT_NE(Propiedad, nullptr);
    EXPECT_TRUE(Propiedad->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));

    UStravikBandera* Bandera = NewObject<UStravikBandera>();
    EXPECT_EQ(GetPropertyByName<float>(Bandera, "AnchoBandera"), 54.0f);
    const auto Widget = std::static_pointer_cast<SSTRVBandera>(Bandera->TakeWidget());

    const std::pair<float, float> Casos[] = {
        {54.0f, 54.0f},
        {80.0f, 80.0f},
        {19.5f, 20.0f},
        {-5.0f, 20.0f},
        {std::numeric_limits<float>::quiet_NaN(), 20.0f},
        {std::numeric_limits<float>::infinity(), 20.0f},
    };
    for (const auto& [Pedido, Ancho] : Casos)
    {
        ASSERT_TRUE(SetPropertyByName(Bandera, "AnchoBandera", Pedido));
        // Writing the property by name does not reach the Slate widget; this call hands the value
        // over. A request of 19.5 arrives as 20, so the desired size becomes 42 x 27.
        Bandera->SynchronizeProperties();
        EXPECT_EQ(Widget->GetAncho(), Ancho) << Pedido;
        Widget->SlatePrepass();
        EXPECT_NEAR(Widget->GetDesiredSize().X, 2.1 * Ancho, 1e-4) << Pedido;
        EXPECT_NEAR(Widget->GetDesiredSize().Y, 1.35 * Ancho, 1e-4) << Pedido;
    }

    Bandera->ReleaseSlateResources(true);
    // Widget still holds the old Slate object here, so a new one cannot reuse its address and the
    // comparison means something.
    EXPECT_NE(Bandera->TakeWidget(), Widget) << "a new Slate widget after release";
}

TEST(StravikBandera, PaintsClothAndSunAndPutsTheSunBehindWhileHovered)
{
    FSlateTestHarness UI({400.0, 300.0});
    std::shared_ptr<SSTRVBandera> Bandera;
    UI.SetContent(SAssignNew(Bandera, SSTRVBandera));
    UI.Layout();

    auto Revisar = [&](bool bSolDetras, const char* Cuando) {
        const std::vector<const FSlateDrawElement*> Dibujados = Lotes(UI);
        ASSERT_EQ(Dibujados.size(), 2u) << Cuando;
        const FSlateDrawElement& Tela = *Dibujados[0];
        const FSlateDrawElement& Sol = *Dibujados[1];
        EXPECT_EQ(Tela.Vertices.size(), 276u) << Cuando;
        EXPECT_FALSE(Sol.Vertices.empty()) << Cuando;
        // The cloth comes first in the list in both states; the layer number alone puts the sun
        // behind.
        EXPECT_EQ(Sol.Layer < Tela.Layer, bSolDetras) << Cuando;
        EXPECT_EQ(std::abs(Sol.Layer - Tela.Layer), 1) << Cuando;
        for (const FSlateDrawElement* Lote : Dibujados)
        {
            EXPECT_EQ(Lote->Brush.GetResourceName(), FCoreStyle::Get().GetBrush("WhiteBrush")->GetResourceName());
            for (const FSlateVertex& Vertice : Lote->Vertices)
            {
                EXPECT_EQ(std::vector<float>(Vertice.TexCoords, Vertice.TexCoords + 4), (std::vector<float>{0.5f, 0.5f, 1.0f, 1.0f}));
            }
        }
        // The flag sits in the middle of the widget, in window coordinates.
        const FVector2D Esquina = FSlateTestHarness::PositionOf(Bandera) + FVector2D((400.0 - 54.0) / 2.0, (300.0 - 54.0 * 0.6428572) / 2.0);
        // For a width of 54 the corner is 173 to the right and about 132.64 down from the widget's
        // origin. The first cloth vertex lies on the pole edge, which the wind does not move, so
        // it can be compared at any moment.
        EXPECT_NEAR(Tela.Vertices.front().Position.X, Esquina.X, 1e-3) << Cuando;
        EXPECT_NEAR(Tela.Vertices.front().Position.Y, Esquina.Y, 1e-3) << Cuando;
    };
    Revisar(false, "at rest");

    UI.Hover(Bandera);
    UI.Advance(1.0);
    Revisar(true, "rising behind the flag");
    UI.MoveMouse({1000.0, 1000.0});
    // The clock now stands at 3.0 s since the hover, before the sun sets at 3.4 s, although the
    // pointer has left the window. The next 2.0 s bring it to 5.0, past the end at 4.9.
    UI.Advance(2.0);
    Revisar(true, "shining, the mouse gone");
    UI.Advance(2.0);
    Revisar(false, "over after 4.9 s");

    // The next visit starts the animation again.
    UI.Hover(Bandera);
    // Had the clock gone on from the first visit it would read 7.0 s and the sun would be in
    // front; behind the cloth means it restarted.
    UI.Advance(2.0);
    Revisar(true, "second visit");
}
