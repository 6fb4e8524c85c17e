/*
 * Runs the overlay's life: where it sits in the viewport, when it is rebuilt and what goes when it
 * closes. AbrirLista sets the screen and calls MostrarCapa, which builds the outer widgets if they
 * are not there and then calls Refrescar to swap the inner content. CerrarCapa drops widgets,
 * messages and downloaded pictures but keeps the venue list, so reopening need not ask for it
 * again. UStravikLibreriaLib and UStravikBotonLibreria are entrances that find the subsystem
 * through LibreriaDe.
 */
#include "Library/StravikLibreria.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikCapaLibreria.h"
#include "Library/StravikCompartirLibreria.h"
#include "Library/StravikListaLibreria.h"
#include "Library/StravikMarcoLibreria.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Render/Textures/Texture.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/SNullWidget.h"
#include "Slate/Widgets/SOverlay.h"
#include "Slate/Widgets/SScrollBox.h"
#include "UMG/TextBlock.h"
#include "Viewport/GameViewportClient.h"

namespace
{
    constexpr int32_t CapaLibreria = 900;
    const FLinearColor ColorFondo(0.0f, 0.0f, 0.02f, 0.82f);

    // Textures die only when marked: the cache's go with it.
    void SoltarTexturas(TCaseBlindMap<UTexture2D*>& Texturas)
    {
        for (const auto& [Url, Textura] : Texturas)
        {
            if (IsValid(Textura)) Textura->MarkAsGarbage();
        }
        Texturas.clear();
    }
}

IMPLEMENT_CLASS(UStravikLibreria, "/Script/Stravik", CLASS_None)

void UStravikLibreria::BindMembers(TClassBuilder<UStravikLibreria>& B)
{
    B.Property<&UStravikLibreria::Texturas>("Texturas", CPF_Transient | CPF_Private);
    // The reflected name differs from the field's: a lookup by name must use TexturaVista.
    B.Property<&UStravikLibreria::FotoTextura>("TexturaVista", CPF_Transient | CPF_Private);
}

void UStravikLibreria::Initialize(FSubsystemCollectionBase& /*Collection*/)
{
    const TWeakObjectPtr<UStravikLibreria> Debil(this);
    // Texts are translated while the content is built, so a language change needs a rebuild. The
    // handle is kept for Deinitialize.
    ManejadorIdioma = AlCambiarIdioma().AddLambda([Debil] {
        if (UStravikLibreria* Viva = Debil.Get()) Viva->Refrescar();
    });
}

void UStravikLibreria::Deinitialize()
{
    AlCambiarIdioma().Remove(ManejadorIdioma);
    FTSTicker::RemoveTicker(FotoTicker);
    SoltarTexturas(Texturas);
    // The share picture is not in Texturas and outlives a closed overlay, so it is released here.
    if (IsValid(FotoTextura)) FotoTextura->MarkAsGarbage();
}

void UStravikLibreria::MostrarCapa()
{
    // An open overlay goes straight to Refrescar, so a second call does not stack another layer.
    if (!bAbierta || !Capa)
    {
        UGameInstance* Instancia = GetGameInstance();
        UWorld* Mundo = Instancia ? Instancia->GetWorld() : nullptr;
        UGameViewportClient* Cliente = Mundo ? Mundo->GetGameViewport() : nullptr;
        if (!IsValid(Cliente)) return;
        Viewport = Cliente;

        const TWeakObjectPtr<UStravikLibreria> Debil(this);
        // Asked through lambdas by the layout, so the panel follows TamanoPanel without a rebuild;
        // 900 x 860 serves only when the library is gone.
        const auto Lado = [Debil](bool bAncho) {
            const UStravikLibreria* Viva = Debil.Get();
            const FVector2D Tamano = Viva ? TamanoPanel(*Viva) : FVector2D(900.0, 860.0);
            return FOptionalSize(static_cast<float>(bAncho ? Tamano.X : Tamano.Y));
        };
        // Kept as a member so that Refrescar can replace what is inside while the layers around it
        // stay.
        Contenido = SNew(SBox);
        // Over the panel, it must let clicks through to it while the viewer is closed.
        CapaVisor = SNew(SBox).Visibility(EVisibility::SelfHitTestInvisible)[SNullWidget::NullWidget];
        Capa = SNew(SSTRVCapaLibreria)
        [
            SNew(SOverlay)
            + SOverlay::Slot()[SNew(SImage).Image(FCoreStyle::Get().GetBrush("WhiteBrush")).ColorAndOpacity(ColorFondo)]
            + SOverlay::Slot().HAlign(HAlign_Center).VAlign(VAlign_Center)
            [
                SNew(SBox)
                    .WidthOverride_Lambda([Lado] { return Lado(true); })
                    .HeightOverride_Lambda([Lado] { return Lado(false); })
                [
                    SNew(SOverlay)
                    + SOverlay::Slot()[Contenido]
                    + SOverlay::Slot()[CapaVisor]
                ]
            ]
        ];
        Cliente->AddViewportWidgetContent(Capa, CapaLibreria);
        // Has to be true before the Refrescar below, which otherwise returns at once.
        bAbierta = true;
        if (APlayerController* Jugador = Instancia->GetFirstLocalPlayerController()) Jugador->bShowMouseCursor = true;
        if (FSlateApplication::IsInitialized()) FSlateApplication::Get().SetKeyboardFocus(Capa);
    }
    Refrescar();
}

void UStravikLibreria::Refrescar()
{
    if (!bAbierta || !Contenido) return;
    // The offset carries over only within one screen: 340 on the list stays 340 after a refresh,
    // while a change of screen starts at 0. It is read before the rebuild and applied after it.
    const float Desplazamiento = Scroll && Pantalla == PantallaConstruida ? Scroll->GetScrollOffset() : 0.0f;
    PantallaConstruida = Pantalla;
    ScrollGuardado = Desplazamiento;
    Contenido->SetContent(ConstruirMarco(*this));
    if (Scroll && ScrollGuardado > 0.0f) Scroll->SetScrollOffset(ScrollGuardado);
}

void UStravikLibreria::CerrarCapa()
{
    if (Capa)
    {
        if (UGameViewportClient* Cliente = Viewport.Get()) Cliente->RemoveViewportWidgetContent(Capa);
    }
    Capa.reset();
    Contenido.reset();
    CapaVisor.reset();
    Scroll.reset();
    ScrollGuardado = 0.0f;
    // From here on Refrescar does nothing and image replies are dropped.
    bAbierta = false;
    VisorUrl.clear();
    VisorUrlCargada.clear();
    Estado.clear();
    Pinceles.clear();
    SoltarTexturas(Texturas);
    ImagenesPendientes.clear();
    // Forgetting the failed addresses gives them another try at the next opening.
    ImagenesFallidas.clear();
    // Hands the keyboard back to the game, since MostrarCapa took it.
    if (FSlateApplication::IsInitialized()) FSlateApplication::Get().SetAllUserFocusToGameViewport();
}

void UStravikLibreria::AbrirLista()
{
    Pantalla = EPantallaLibreria::Lista;
    // Cleared first so that MostrarCapa does not draw an old message.
    Estado.clear();
    MostrarCapa();
    const std::string Idioma = CodigoIdioma();
    // Lists fetched under "es" are asked for again once the code is "en", even when they are not
    // empty.
    const bool bOtroIdioma = Idioma != IdiomaFiltros;
    IdiomaFiltros = Idioma;
    if (Tipos.empty() || bOtroIdioma) PedirFiltros(*this);
    if (Venues.empty() || bOtroIdioma) PedirLista(*this, false);
}

void UStravikLibreria::MostrarError(const std::string& Mensaje)
{
    Estado = Mensaje;
    bEstadoError = true;
    Refrescar();
}

// A null at any link, from the engine to the game instance, gives null, and the callers here test
// for it.
UStravikLibreria* LibreriaDe(const UObject* WorldContextObject)
{
    UWorld* Mundo = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    UGameInstance* Instancia = Mundo ? Mundo->GetGameInstance() : nullptr;
    return Instancia ? Instancia->GetSubsystem<UStravikLibreria>() : nullptr;
}

std::string CodigoIdioma()
{
    return EsEspanol() ? "es" : "en";
}

IMPLEMENT_CLASS(UStravikLibreriaLib, "/Script/Stravik", CLASS_None)

void UStravikLibreriaLib::BindMembers(TClassBuilder<UStravikLibreriaLib>& B)
{
    B.Function("AbrirLibreria", &UStravikLibreriaLib::AbrirLibreria, {"WorldContextObject"});
    B.Function("CompartirVenue", &UStravikLibreriaLib::CompartirVenue, {"WorldContextObject"});
}

void UStravikLibreriaLib::AbrirLibreria(const UObject* WorldContextObject)
{
    if (UStravikLibreria* Libreria = LibreriaDe(WorldContextObject)) Libreria->AbrirLista();
}

void UStravikLibreriaLib::CompartirVenue(const UObject* WorldContextObject)
{
    if (UStravikLibreria* Libreria = LibreriaDe(WorldContextObject)) AbrirCompartir(*Libreria);
}

IMPLEMENT_CLASS(UStravikBotonLibreria, "/Script/Stravik", CLASS_None)

void UStravikBotonLibreria::BindMembers(TClassBuilder<UStravikBotonLibreria>& B)
{
    B.Property<&UStravikBotonLibreria::Accion>("Accion", CPF_Edit);
    B.Function("AlClic", &UStravikBotonLibreria::AlClic, {}, FUNC_Protected);
}

void UStravikBotonLibreria::AlClic()
{
    UStravikLibreria* Libreria = LibreriaDe(this);
    if (!Libreria) return;
    // 1 opens the share form and other values open the list; ActualizarEtiqueta uses the same
    // test, so label and action agree.
    if (Accion == 1) AbrirCompartir(*Libreria);
    else Libreria->AbrirLista();
}

std::shared_ptr<SWidget> UStravikBotonLibreria::RebuildWidget()
{
    // This can run again for the same button. Adding uniquely keeps one click from calling AlClic
    // twice, and the handle test below does the same for the language event.
    OnClicked.AddUniqueDynamic(this, "AlClic");
    if (!ManejadorIdioma.IsValid())
    {
        const TWeakObjectPtr<UStravikBotonLibreria> Debil(this);
        ManejadorIdioma = AlCambiarIdioma().AddLambda([Debil] {
            if (UStravikBotonLibreria* Vivo = Debil.Get()) Vivo->ActualizarEtiqueta();
        });
    }
    std::shared_ptr<SWidget> Boton = Super::RebuildWidget();
    ActualizarEtiqueta();
    return Boton;
}

void UStravikBotonLibreria::ActualizarEtiqueta()
{
    // Content that is not a text block is left as it is.
    if (auto* Etiqueta = Cast<UTextBlock>(GetContent())) Etiqueta->SetText(FText::FromString(Traducir(Accion == 1 ? "SHARE THIS VENUE" : "VENUE LIBRARY")));
}

void UStravikBotonLibreria::ReleaseSlateResources(bool bReleaseChildren)
{
    AlCambiarIdioma().Remove(ManejadorIdioma);
    // An invalid handle lets the next RebuildWidget register again.
    ManejadorIdioma.Reset();
    Super::ReleaseSlateResources(bReleaseChildren);
}
