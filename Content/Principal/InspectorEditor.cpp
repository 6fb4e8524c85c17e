/*
 * Builds the inspector card of the 3D editor widget and keeps its three coordinate rows up to
 * date. DefinirInspector registers the refresh function on the blueprint, and ArmarInspector wraps
 * the card's existing text in a vertical box with the rows below it. The refresh later finds those
 * rows by the names in Campos, so the names are what links the two halves.
 */
#include "Principal/InspectorEditor.h"

#include "ModuleCall.h"
#include "Principal/EtiquetasEditor.h"
#include "WidgetBlueprint.h"

#include "Core/StringUtil.h"
#include "Engine/Actor.h"
#include "Object/PropertyValue.h"
#include "Slate/Styling/CoreStyle.h"
#include "UMG/UMG.h"

namespace
{
    constexpr const char* ClaseSelector = "/Script/Stravik.StravikSelectorAncla";
    constexpr const char* Campos[3] = {"TXT_PosX", "TXT_PosY", "TXT_PosZ"};
    // Campos, Ejes and the components of the point share one index: 0 is "TXT_PosX", "X" and
    // Punto[0].
    constexpr const char* Ejes[3] = {"X", "Y", "Z"};
    const FLinearColor FondoTarjeta(0.03f, 0.035f, 0.045f, 1.0f);

    void ActualizarInspector(UObject* Self, const FParmsView&)
    {
        auto* Editor = Cast<UUserWidget>(Self);
        if (!Editor) return;
        const FPropertyValue Seleccion = GetPropertyValueByName(GetPropertyByName<UObject*>(Editor, "Ref_Actor").value_or(nullptr), "Seleccionadas");
        bool bAlguna = false;
        // One living actor is enough; entries that are destroyed or not actors don't count, so a
        // selection holding only those shows "-".
        for (int32_t I = 0; I < Seleccion.Num(); ++I) bAlguna |= IsValid(Cast<AActor>(Seleccion.GetElement(I).TryGet<UObject*>().value_or(nullptr)));
        const FVector Punto = bAlguna ? Content::CallModuleFunction("StravikAncla", "PuntoAncla", {{"Seleccion", Seleccion}}).TryGet<FVector>().value_or(FVector::ZeroVector)
                                      : FVector::ZeroVector;
        for (int32_t Eje = 0; Eje < 3; ++Eje)
        {
            auto* Campo = Cast<UTextBlock>(Editor->GetWidgetFromName(Campos[Eje]));
            if (!Campo) continue;
            // The point is in centimetres: 1250.0 / 100.0 gives "12.50 m".
            const std::string Valor = bAlguna ? Printf("%.2f m", Punto[Eje] / 100.0) : std::string("-");
            Campo->SetText(FText::FromString(std::string(Ejes[Eje]) + "  " + Valor));
        }
    }
}

void DefinirInspector(FWidgetBlueprint& Editor)
{
    Editor.Functions.push_back({"ActualizarInspector", {}, &ActualizarInspector});
    DefinirEtiquetas(Editor);
}

void ArmarInspector(FWidgetTreeMaker& Arbol)
{
    auto* Tarjeta = Cast<UBorder>(Arbol.Self().GetWidgetFromName("BO_CardInsp"));
    UWidget* Texto = Tarjeta ? Tarjeta->GetContent() : nullptr;
    if (!Texto) return;
    // A border holds one child, so Texto leaves the card before the box goes in and is then put
    // back as the box's first row.
    Tarjeta->ClearChildren();
    Tarjeta->SetBrushColor(FondoTarjeta);
    Tarjeta->SetPadding(FMargin(6.0f, 4.0f));
    auto* Caja = Arbol.Add<UVerticalBox>("VB_Insp", Tarjeta);
    Caja->AddChild(Texto);
    for (int32_t Eje = 0; Eje < 3; ++Eje)
    {
        auto* Fila = Arbol.Add<UTextBlock>(Campos[Eje], Caja);
        Fila->SetFont(FCoreStyle::GetDefaultFontStyle("Regular", 9.0f));
        Fila->SetText(FText::FromString(std::string(Ejes[Eje]) + "  -"));
    }
    if (UClass* Selector = FindObject<UClass>(nullptr, ClaseSelector)) Arbol.AddWidget(Selector, "SEL_Ancla", Caja);
    ArmarSwitchEtiquetas(Arbol, Caja);
    // Each row as tall as it needs, and the card as tall as its rows.
    for (UWidget* Fila : Caja->GetAllChildren()) Cast<UVerticalBoxSlot>(Fila->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
    if (auto* Hueco = Cast<UVerticalBoxSlot>(Tarjeta->Slot)) Hueco->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
}
