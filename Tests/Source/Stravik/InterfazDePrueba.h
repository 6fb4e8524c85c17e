#pragma once
// FInterfazTest: the booted engine with its window (FUITest), in English, with
// the interface's window slots empty before and after every test.

#include "Language/StravikIdioma.h"
#include "Interface/StravikSeccionFlotante.h"
#include "InterfazNativa/SinInterfazNativa.h"
#include "Interface/StravikVentanas.h"

#include "UITesting/UITest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The tints of the brushes and texts of the last paint that start inside Widget, in paint order.
inline std::vector<FLinearColor> TintesDibujados(const FSlateTestHarness& UI, const std::shared_ptr<SWidget>& Widget)
{
    const FVector2D Inicio = FSlateTestHarness::PositionOf(Widget);
    const FVector2D Fin = Inicio + FSlateTestHarness::SizeOf(Widget);
    std::vector<FLinearColor> Tintes;
    for (const FSlateDrawElement& Elemento : UI.DrawElements())
    {
        const bool bDentro = Elemento.Position.X >= Inicio.X && Elemento.Position.Y >= Inicio.Y && Elemento.Position.X < Fin.X && Elemento.Position.Y < Fin.Y;
        const bool bPintura = Elemento.Type == ESlateDrawElementType::Box || Elemento.Type == ESlateDrawElementType::Text;
        if (bDentro && bPintura) Tintes.push_back(Elemento.Tint);
    }
    return Tintes;
}

// Tenue is Pleno at half brightness: the same elements, colour halved, opacity kept.
inline testing::AssertionResult AMitadDeBrillo(const std::vector<FLinearColor>& Tenue, const std::vector<FLinearColor>& Pleno)
{
    if (Pleno.empty() || Tenue.size() != Pleno.size()) return testing::AssertionFailure() << Tenue.size() << " elements against " << Pleno.size();
    for (size_t I = 0; I < Pleno.size(); ++I)
    {
        const FLinearColor Mitad(Pleno[I].R * 0.5f, Pleno[I].G * 0.5f, Pleno[I].B * 0.5f, Pleno[I].A);
        if (!Tenue[I].Equals(Mitad, 1e-6f)) return testing::AssertionFailure() << "element " << I << ": " << Tenue[I].ToString() << " is not " << Mitad.ToString();
    }
    return testing::AssertionSuccess();
}

class FInterfazTest : public FUITest
{
protected:
    void SetUp() override
    {
        FUITest::SetUp();
        FijarIdioma(false, false);
        CerrarVentanaAyuda();
        CerrarSeccionFlotante();
    }

    void TearDown() override
    {
        // Deferred work runs now, while what it captured still lives.
        UITick();
        CerrarVentanaAyuda();
        CerrarSeccionFlotante();
        FijarIdioma(false, false);
        FUITest::TearDown();
    }

    // The button that shows Text, or null.
    std::shared_ptr<SButton> ButtonWithText(const std::string& Text)
    {
        return std::static_pointer_cast<SButton>(FSlateTestHarness::FindAncestorOfType(UI().FindByText(Text), "SButton"));
    }

    // The key of the open window, empty when none is open.
    static std::string OpenKey() { return HayVentanaAbierta() ? VentanaAbierta().ClaveVentana : std::string(); }
};
