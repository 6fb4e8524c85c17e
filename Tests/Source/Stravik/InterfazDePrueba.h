#pragma once
// FInterfazTest: the booted engine with its window (FUITest), in English, with
// the interface's window slots empty before and after every test.

#include "Language/StravikIdioma.h"
#include "Interface/StravikSeccionFlotante.h"
#include "Interface/StravikVentanas.h"

#include "UITesting/UITest.h"

#include <memory>
#include <string>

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
