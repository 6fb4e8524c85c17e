/*
 * Builds and shows the help window and finds the folder of guides. MostrarVentanaAyuda closes the
 * open window, looks up the topic, joins the body from CuerpoAyuda and the buttons from
 * BotonesAyuda in one frame, and opens it on the world's viewport. One of those buttons leads to
 * AbrirCarpetaGuias, which opens the folder chosen by CarpetaGuiasEn.
 */
#include "Interface/StravikAyuda.h"

#include "Interface/StravikBotones.h"
#include "Interface/StravikEstiloUI.h"
#include "Language/StravikIdioma.h"
#include "Interface/StravikVentanas.h"

#include "Core/CaseBlind.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SScrollBox.h"
#include "Slate/Widgets/STextBlock.h"
#include "UMG/WidgetBlueprintLibrary.h"
#include "Viewport/GameViewportClient.h"

namespace
{
    std::shared_ptr<SWidget> CuerpoAyuda(const FSTRVSeccionAyuda& Tema)
    {
        const FSTRVEstiloUI& Estilo = EstiloUI();
        std::shared_ptr<SVerticalBox> Lista = SNew(SVerticalBox);
        for (size_t Indice = 0; Indice < Tema.Entradas.size(); ++Indice)
        {
            const FSTRVEntradaAyuda& Entrada = Tema.Entradas[Indice];
            // The first heading has no space above it; later ones get 8 units to part them from
            // the text before.
            Lista->AddSlot().AutoHeight().Padding(FMargin(0.0f, Indice == 0 ? 0.0f : 8.0f, 0.0f, 1.0f))
            [
                SNew(STextBlock).Text(Traducir(Entrada.Titulo)).Font(Estilo.FuenteBoton).ColorAndOpacity(FLinearColor(0.62f, 0.74f, 1.0f, 1.0f))
            ];
            Lista->AddSlot().AutoHeight()
            [
                SNew(STextBlock)
                    .Text(Traducir(Entrada.Texto))
                    .Font(Estilo.FuenteTexto)
                    .ColorAndOpacity(FLinearColor(0.78f, 0.84f, 0.95f, 1.0f))
                    .AutoWrapText(true)
            ];
        }
        // A short topic keeps its own height and a longer one scrolls within 460. The 8 units on
        // the right keep the text clear of the scroll bar.
        return SNew(SBox).MaxDesiredHeight(460.0f)
        [
            SNew(SScrollBox).ScrollBarThickness(FVector2D(4.0, 4.0))
            + SScrollBox::Slot().Padding(FMargin(0.0f, 0.0f, 8.0f, 0.0f))[Lista]
        ];
    }

    std::shared_ptr<SWidget> BotonesAyuda(const FSTRVVentanaPropia& Propia)
    {
        return SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(2.0f))
            [
                CrearBotonPanel("GUIDES AND MANUALS", false, [] { AbrirCarpetaGuias(); }, 0.0f,
                                "Opens the folder with the guides (PDF) installed with the program")
            ]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(2.0f))
            [
                CrearBotonCerrarVentana(Propia)
            ];
    }

    // The help is read with the mouse: a hidden cursor comes back, and stays after the window closes.
    void MostrarCursor(UWorld& Mundo)
    {
        APlayerController* Jugador = Mundo.GetFirstPlayerController();
        // With the cursor already shown, the input mode is left as it is too.
        if (!Jugador || Jugador->bShowMouseCursor) return;
        Jugador->bShowMouseCursor = true;
        // Game and interface both receive input, no widget is given the focus and the mouse is not
        // locked to the viewport. The last argument keeps the cursor visible while the mouse is
        // captured.
        UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(Jugador, nullptr, EMouseLockMode::DoNotLock, false);
    }
}

void MostrarVentanaAyuda(UWorld* Mundo, const std::string& Clave)
{
    // This test must come before the general close below, which would leave no open key to
    // compare, and the window would open again instead of closing.
    if (HayVentanaAbierta() && CaseBlind::Equals(VentanaAbierta().ClaveVentana, Clave))
    {
        CerrarVentanaAyuda();
        return;
    }
    CerrarVentanaAyuda();
    const FSTRVSeccionAyuda* Tema = BuscarAyuda(Clave);
    UGameViewportClient* Viewport = IsValid(Mundo) ? Mundo->GetGameViewport() : nullptr;
    if (!Tema || !IsValid(Viewport)) return;

    // The close button is made before the frame that holds it, so it gets a shared holder that is
    // still empty and is filled once the frame exists. The holder is weak because a strong pointer
    // would let the frame keep itself alive through its own button.
    const FSTRVVentanaPropia Propia = std::make_shared<std::weak_ptr<SWidget>>();
    const std::shared_ptr<SWidget> Marco = CrearMarcoVentana(Tema->Titulo, CuerpoAyuda(*Tema), BotonesAyuda(Propia), 530.0f);
    *Propia = Marco;
    AbrirVentana(*Viewport, Marco, Clave);
    MostrarCursor(*Mundo);
}

std::string CarpetaGuiasEn(const std::string& Raiz, const std::string& Proyecto)
{
    const std::string Candidatas[] = {
        FPaths::ConvertRelativePathToFull(FPaths::Combine(Raiz, "Guias")),
        FPaths::ConvertRelativePathToFull(FPaths::Combine(Proyecto, "Distribucion/Guias/Full")),
    };
    for (const std::string& Carpeta : Candidatas)
    {
        if (FPaths::DirectoryExists(Carpeta)) return Carpeta;
    }
    return FPaths::ConvertRelativePathToFull(Raiz);
}

std::string CarpetaGuias()
{
    return CarpetaGuiasEn(FPaths::RootDir(), FPaths::ProjectDir());
}

void AbrirCarpetaGuias()
{
    FPlatformProcess::ExploreFolder(CarpetaGuias());
}
