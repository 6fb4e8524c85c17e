#pragma once
// FPanelCamarasTest: the camera tests (FCamarasTest) with the CAMERAS side
// panel at hand: opened in a window tall enough for all of it, its buttons
// found by their row and clicked through the window's routing, the rebuild
// that follows a click run, and the side panels closed after every test.

#include "Cameras/CamarasDePrueba.h"

#include "Interface/StravikHostPaneles.h"

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Formats/Json.h"
#include "Slate/Widgets/SWindow.h"

#include <gtest/gtest.h>

#include <string>

class FPanelCamarasTest : public FCamarasTest
{
protected:
    void SetUp() override
    {
        FCamarasTest::SetUp();
        UI().GetWindow()->Resize(FVector2D(1280.0, 1600.0));
    }

    void TearDown() override
    {
        for (ESTRVPanelLateral Panel : {ESTRVPanelLateral::Camaras, ESTRVPanelLateral::Rec, ESTRVPanelLateral::Luz})
        {
            if (PanelAbierto(Panel)) AlternarPanel(GetWorld(), Panel);
        }
        TextosDePanel() = {};
        FCamarasTest::TearDown();
    }

    void Abrir()
    {
        AlternarPanel(GetWorld(), ESTRVPanelLateral::Camaras);
        UI().Layout();
    }

    // The frames of a click's deferred work and of the rebuild it asked for.
    void Esperar()
    {
        UITick();
        UITick();
        UI().Layout();
    }

    static bool Dentro(std::shared_ptr<SWidget> Widget, const std::shared_ptr<SWidget>& Raiz)
    {
        for (; Widget; Widget = Widget->GetParentWidget())
        {
            if (Widget == Raiz) return true;
        }
        return false;
    }

    // The row (horizontal box) that holds the text Etiqueta.
    std::shared_ptr<SWidget> Fila(const std::string& Etiqueta)
    {
        return FSlateTestHarness::FindAncestorOfType(UI().FindByText(Etiqueta), "SHorizontalBox");
    }

    // The button showing Texto in the row of Etiqueta (anywhere when Etiqueta is empty).
    std::shared_ptr<SButton> Boton(const std::string& Etiqueta, const std::string& Texto)
    {
        const std::shared_ptr<SWidget> Raiz = Etiqueta.empty() ? nullptr : Fila(Etiqueta);
        if (!Etiqueta.empty() && !Raiz) return nullptr;
        for (const std::shared_ptr<SWidget>& Hallado : UI().FindAll([&Texto](const SWidget& W) {
                 return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText() == Texto;
             }))
        {
            if (Raiz && !Dentro(Hallado, Raiz)) continue;
            if (auto Encontrado = FSlateTestHarness::FindAncestorOfType(Hallado, "SButton")) return std::static_pointer_cast<SButton>(Encontrado);
        }
        return nullptr;
    }

    // Clicks that button and waits for what follows; false when it is not there.
    bool Pulsar(const std::string& Etiqueta, const std::string& Texto)
    {
        const std::shared_ptr<SButton> Hallado = Boton(Etiqueta, Texto);
        if (!Hallado || !UI().Click(Hallado)) return false;
        Esperar();
        return true;
    }
    bool Pulsar(const std::string& Texto) { return Pulsar("", Texto); }

    // A number of the saved "_last.json": Clave of the object Seccion ("" for the top level).
    static double Guardado(const std::string& Seccion, const std::string& Clave)
    {
        const FJsonObjectPtr Raiz = ParseObject(UltimaConfig());
        FJsonObjectPtr Documento = Raiz;
        if (Raiz && !Seccion.empty() && !Raiz->TryGetObjectField(Seccion, Documento)) return -999.0;
        double Valor = -999.0;
        if (Documento) Documento->TryGetNumberField(Clave, Valor);
        return Valor;
    }
};
