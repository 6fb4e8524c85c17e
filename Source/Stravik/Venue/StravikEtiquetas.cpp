#include "Venue/StravikEtiquetas.h"

#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikTeclas.h"

#include "Engine/Actor.h"
#include "Engine/PlayerController.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Fonts/FontMeasure.h"
#include "UMG/CanvasPanel.h"
#include "UMG/TextBlock.h"
#include "Viewport/SlateBlueprintLibrary.h"

#include <algorithm>
#include <cmath>
#include <optional>

IMPLEMENT_CLASS(UStravikEtiquetas, "/Script/Stravik", CLASS_None)

void UStravikEtiquetas::BindMembers(TClassBuilder<UStravikEtiquetas>& B)
{
    B.Function("EscribiendoTexto", &UStravikEtiquetas::EscribiendoTexto, {}, FUNC_BlueprintPure);
    B.Function("EtiquetasBorrar", &UStravikEtiquetas::EtiquetasBorrar, {"Lienzo"});
    B.Function("EtiquetasConstruir", &UStravikEtiquetas::EtiquetasConstruir, {"Lienzo", "Nombres"});
    B.Function("EtiquetasPosicionar", &UStravikEtiquetas::EtiquetasPosicionar, {"Lienzo", "Jugador", "Pantallas"});
    B.Function("MedirTextoMasLargo", &UStravikEtiquetas::MedirTextoMasLargo, {"Textos", "Fuente", "Tamano", "Espaciado"});
}

namespace
{
    constexpr const char* FuenteEtiqueta = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-SemiBold_Font.SairaSemiCondensed-SemiBold_Font";

    // The font asset in its "Default" typeface; none when it does not load.
    std::optional<FSlateFontInfo> FuenteDefault(std::string_view Ruta, float Tamano, int32_t Espaciado)
    {
        std::optional<FSlateFontInfo> Fuente = FuenteDeRecurso(Ruta, Tamano, Espaciado);
        if (Fuente) Fuente->TypefaceFontName = FName("Default");
        return Fuente;
    }

    // Where a screen's label goes: the centre of its components' box, projected; none when it has no place.
    std::optional<FVector2D> PosicionEtiqueta(AActor* Pantalla, APlayerController* Jugador)
    {
        if (!IsValid(Pantalla) || Pantalla->IsHidden()) return std::nullopt;
        const FBox Caja = Pantalla->GetComponentsBoundingBox(true, false);
        // An empty box has a zero centre: the label would stand at the world's origin.
        if (!Caja.bIsValid) return std::nullopt;
        FVector2D Posicion;
        if (!UWidgetLayoutLibrary::ProjectWorldLocationToWidgetPosition(Jugador, (Caja.Min + Caja.Max) / 2.0, Posicion, false)) return std::nullopt;
        return Posicion;
    }
}

bool UStravikEtiquetas::EscribiendoTexto()
{
    return ::EscribiendoTexto();
}

void UStravikEtiquetas::EtiquetasBorrar(UCanvasPanel* Lienzo)
{
    if (IsValid(Lienzo)) Lienzo->ClearChildren();
}

void UStravikEtiquetas::EtiquetasConstruir(UCanvasPanel* Lienzo, const std::vector<std::string>& Nombres)
{
    if (!IsValid(Lienzo)) return;
    Lienzo->ClearChildren();
    const std::optional<FSlateFontInfo> Cargada = FuenteDefault(FuenteEtiqueta, 8.0f, 40);
    for (const std::string& Nombre : Nombres)
    {
        auto* Etiqueta = NewObject<UTextBlock>(Lienzo);
        Etiqueta->SetText(FText::FromString(Nombre));
        FSlateFontInfo Fuente = Etiqueta->Font;
        if (Cargada)
        {
            Fuente.FontObject = Cargada->FontObject;
            Fuente.TypefaceFontName = Cargada->TypefaceFontName;
        }
        Fuente.OutlineSettings.OutlineSize = 1;
        Fuente.OutlineSettings.OutlineColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.85f);
        Fuente.Size = 8.0f;
        Fuente.LetterSpacing = 40;
        Etiqueta->SetFont(Fuente);
        Etiqueta->SetColorAndOpacity(FLinearColor(0.86f, 0.94f, 1.0f, 1.0f));
        Etiqueta->SetShadowOffset(FVector2D(1.0, 1.0));
        Etiqueta->SetShadowColorAndOpacity(FLinearColor(0.0f, 0.0f, 0.0f, 0.6f));
        Etiqueta->SetVisibility(ESlateVisibility::Collapsed);
        UCanvasPanelSlot* Hueco = Lienzo->AddChildToCanvas(Etiqueta);
        Hueco->SetAnchors(FAnchors(0.0f));
        Hueco->SetAlignment(FVector2D(0.5, 0.5));
        Hueco->SetAutoSize(true);
        Hueco->SetPosition(FVector2D::ZeroVector);
    }
}

void UStravikEtiquetas::EtiquetasPosicionar(UCanvasPanel* Lienzo, APlayerController* Jugador, const std::vector<AActor*>& Pantallas)
{
    if (!IsValid(Lienzo) || !IsValid(Jugador)) return;
    for (int32_t Indice = 0; Indice < Lienzo->GetChildrenCount(); ++Indice)
    {
        UWidget* Etiqueta = Lienzo->GetChildAt(Indice);
        if (!Etiqueta) continue;
        AActor* Pantalla = Indice < static_cast<int32_t>(Pantallas.size()) ? Pantallas[static_cast<size_t>(Indice)] : nullptr;
        const std::optional<FVector2D> Posicion = PosicionEtiqueta(Pantalla, Jugador);
        ESlateVisibility Visibilidad = ESlateVisibility::Collapsed;
        if (Posicion)
        {
            auto* Hueco = Cast<UCanvasPanelSlot>(Etiqueta->Slot);
            const FVector2D Actual = Hueco ? Hueco->GetPosition() : FVector2D::ZeroVector;
            if (Hueco && (std::abs(Actual.X - Posicion->X) > 0.5 || std::abs(Actual.Y - Posicion->Y) > 0.5)) Hueco->SetPosition(*Posicion);
            Visibilidad = ESlateVisibility::HitTestInvisible;
        }
        if (Etiqueta->GetVisibility() != Visibilidad) Etiqueta->SetVisibility(Visibilidad);
    }
}

float UStravikEtiquetas::MedirTextoMasLargo(const std::vector<std::string>& Textos, std::string Fuente, int32_t Tamano, int32_t Espaciado)
{
    if (Textos.empty() || Tamano <= 0 || !FSlateApplication::IsInitialized()) return 0.0f;
    const std::optional<FSlateFontInfo> Info = FuenteDefault(Fuente, static_cast<float>(Tamano), Espaciado);
    if (!Info) return 0.0f;
    float Ancho = 0.0f;
    for (const std::string& Texto : Textos) Ancho = std::max(Ancho, static_cast<float>(FSlateFontMeasure::Get().Measure(Texto, *Info, 1.0f).X));
    return Ancho;
}
