/*
 * Builds the settings page from values read once per call, so the lit options are fixed when the
 * widgets are made and only the FPS readout is polled afterwards. Graphics and frame-rate clicks
 * are passed on to buttons of the content's menu, while VSync goes through AplicarVSync into the
 * game user settings. No click acts directly: each one queues its work for a later tick, so a
 * rebuild of the page never runs inside the click of a button it replaces.
 */
#include "Interface/StravikPanelAjustes.h"

#include "Interface/StravikAjustesUsuario.h"
#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikBotonesContenido.h"
#include "Interface/StravikContadorFps.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikPanelCabecera.h"
#include "Language/StravikIdioma.h"

#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"
#include "UMG/Button.h"
#include "UMG/UserWidget.h"

namespace
{
    // Null while there is no engine or no settings object. Callers pick their own fallback: the
    // page then lights 60 and VSYNC ON, and AplicarVSync skips the apply and save.
    UGameUserSettings* Ajustes()
    {
        return GEngine ? GEngine->GetGameUserSettings() : nullptr;
    }

    // The result is an index that CrearPanelAjustes compares with 0, 1 and 2 for LOW, MEDIUM and
    // HIGH, so the order of the names below must match the order of the options there.
    int32_t NivelGrafico()
    {
        UUserWidget* Menu = MenuDeInterfaz();
        const char* const Botones[] = {"BTN_Calidad_Low", "BTN_Calidad_Medium", "BTN_Calidad_High"};
        for (int32_t Nivel = 0; Nivel < 3; ++Nivel)
        {
            const UButton* Boton = Menu ? Cast<UButton>(Menu->GetWidgetFromName(Botones[Nivel])) : nullptr;
            // The first match wins: reds of 0.2, 0.9 and 0.9 give 1. The comparison is strict, so
            // exactly 0.75 counts as unlit.
            if (Boton && Boton->BackgroundColor.R > 0.75f) return Nivel;
        }
        return 1;
    }

    bool Treinta()
    {
        const UGameUserSettings* Usuario = Ajustes();
        const float Limite = Usuario ? Usuario->GetFrameRateLimit() : 0.0f;
        // The lower bound matters because 0 stands for no limit, which must not light 30. A limit
        // of 30 gives true, while 0, 45 and 60 give false and light the 60 option.
        return Limite > 0.0f && Limite <= 31.0f;
    }

    std::shared_ptr<SWidget> Titulo(const std::string& Texto)
    {
        return SNew(STextBlock).Text(Texto).Font(EstiloUI().FuentePequena).ColorAndOpacity(ColorEtiquetaFila());
    }

    // Filled by position in the braces of CrearPanelAjustes, so the field order is part of its
    // use. Both texts are plain pointers and are given string literals.
    struct FOpcion
    {
        const char* Etiqueta;
        float Relleno;
        bool bEncendida;
        FSTRVAccionClic Accion;
        const char* Ayuda;
    };

    // A null Cabeza leaves the heading out and the options take the whole row, as the graphics
    // levels do.
    std::shared_ptr<SWidget> FilaOpciones(const char* Cabeza, std::initializer_list<FOpcion> Opciones)
    {
        std::shared_ptr<SHorizontalBox> Fila = SNew(SHorizontalBox);
        if (Cabeza) Fila->AddSlot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(2.0f, 0.0f, 8.0f, 0.0f))[Titulo(Cabeza)];
        for (const FOpcion& Opcion : Opciones)
        {
            // Relleno is a share, not a size: with 1.0, 1.2 and 1.0 the middle button gets 1.2 /
            // 3.2 = 37.5% of the width left for the options.
            Fila->AddSlot().FillWidth(Opcion.Relleno).Padding(FMargin(1.0f))
            [
                CrearBotonPanel(Opcion.Etiqueta, Opcion.bEncendida, Opcion.Accion, 0.0f, Opcion.Ayuda)
            ];
        }
        return Fila;
    }

    // The lambda keeps the pointer, not a copy of the name, so Boton must outlive the button that
    // holds the action. A string literal does.
    FSTRVAccionClic Pulsar(const char* Boton)
    {
        return [Boton] { PulsarBotonDiferido(Boton); };
    }

    // The outer lambda runs in the click and the inner one on the next tick. Both carry bActivo by
    // value, so neither depends on the panel still existing.
    FSTRVAccionClic VSync(bool bActivo)
    {
        return [bActivo] { EnSiguienteTick([bActivo] { AplicarVSync(bActivo); }); };
    }

    std::shared_ptr<SWidget> BotonIdioma()
    {
        const FSTRVEstiloUI& Estilo = EstiloUI();
        return SNew(SButton)
            .ButtonStyle(&Estilo.BtnIdioma)
            .HAlign(HAlign_Center)
            .VAlign(VAlign_Center)
            .IsFocusable(false)
            .ToolTipText(Traducir("Switches the interface between Spanish and English"))
            .OnClicked_Lambda([] {
                // EsEspanol is asked when the tick runs, not when the button is clicked, so the
                // switch starts from the language in force at that moment.
                EnSiguienteTick([] { FijarIdioma(!EsEspanol(), true); });
                return FReply::Handled();
            })
        [
            SNew(STextBlock)
                .Text(EsEspanol() ? "ESPA\u00D1OL" : "ENGLISH")
                .Font(Estilo.FuenteBoton)
                .ColorAndOpacity(FSlateColor::UseForeground())
        ];
    }
}

bool AplicarVSync(bool bActivo)
{
    if (UGameUserSettings* Usuario = Ajustes())
    {
        // The setter only changes the stored value. The apply call hands it to the engine without
        // touching resolution or window mode, and the save writes it to the config file.
        Usuario->SetVSyncEnabled(bActivo);
        Usuario->ApplyNonResolutionSettings();
        Usuario->SaveSettings();
    }
    // Written as true for OFF as well as ON: it records that a choice was made, while the choice
    // itself stays in the game user settings.
    GuardarAjusteBool("VSyncElegido", true);
    // The lit state of ON and OFF is a plain bool taken at build time, so the light moves from one
    // to the other only through this rebuild.
    if (BarraLateral().Modo == 1) RefrescarBarra();
    return false;
}

std::shared_ptr<SWidget> CrearPanelAjustes()
{
    // The current choices are read once, before any row is made, so the buttons of a row agree: 30
    // gets bTreinta and 60 its negation, which leaves exactly one lit.
    const int32_t Nivel = NivelGrafico();
    const bool bTreinta = Treinta();
    const UGameUserSettings* Usuario = Ajustes();
    const bool bVSync = !Usuario || Usuario->IsVSyncEnabled();

    std::shared_ptr<SVerticalBox> Caja = SNew(SVerticalBox);
    Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))[CrearCabeceraPanel("SETTINGS", "ajustes")];
    IniciarContadorFps();
    Caja->AddSlot().AutoHeight().Padding(FMargin(2.0f, 0.0f, 0.0f, 4.0f))
    [
        SNew(SHorizontalBox)
        + SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center)[Titulo(Traducir("GRAPHICS"))]
        + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(6.0f, 0.0f, 0.0f, 0.0f))
        [
            SNew(STextBlock)
                .Text_Lambda([] { return TextoFps().ToString(); })
                .ColorAndOpacity_Lambda([] { return ColorFps(); })
                .Font(EstiloUI().FuentePequena)
                .ToolTipText(AyudaFps())
        ]
    ];
    Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
    [
        FilaOpciones(nullptr, {{"LOW", 1.0f, Nivel == 0, Pulsar("BTN_Calidad_Low"), "Simple lighting: the lightest for the graphics card"},
                               {"MEDIUM", 1.2f, Nivel == 1, Pulsar("BTN_Calidad_Medium"), "Medium lighting"},
                               {"HIGH", 1.0f, Nivel == 2, Pulsar("BTN_Calidad_High"), "Full lighting and reflections"}})
    ];
    Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
    [
        FilaOpciones("FPS", {{"30", 1.0f, bTreinta, Pulsar("BTN_FPS_30"), "30 FPS: frees the graphics card for Resolume on the same PC"},
                             {"60", 1.0f, !bTreinta, Pulsar("BTN_FPS_60"), "60 FPS: the smoothest movement"}})
    ];
    Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
    [
        FilaOpciones("VSYNC", {{"ON", 1.0f, bVSync, VSync(true), "VSYNC ON: smooth image with no tearing when the camera moves"},
                               {"OFF", 1.0f, !bVSync, VSync(false), "VSYNC OFF: a little less delay, but the image can tear when the camera moves"}})
    ];
    Caja->AddSlot().AutoHeight().Padding(FMargin(2.0f, 0.0f, 0.0f, 4.0f))[Titulo(Traducir("LANGUAGE"))];
    Caja->AddSlot().AutoHeight()[BotonIdioma()];
    return SNew(SBorder).BorderImage(&EstiloUI().FondoPanel).Padding(FMargin(12.0f, 10.0f, 12.0f, 12.0f))[Caja];
}
