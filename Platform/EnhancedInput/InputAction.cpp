/*
 * Registers the input types for reflection, fits vectors to an action's value type and edits the
 * key mappings of a context.
 */
#include "EnhancedInput/InputAction.h"

#include <algorithm>

// These numbers must follow the order of the enumerators in the header, which are numbered from 0
// by position.
IMPLEMENT_ENUM(EInputActionValueType, "/Script/EnhancedInput", {{"Boolean", 0}, {"Axis1D", 1}, {"Axis2D", 2}, {"Axis3D", 3}})
IMPLEMENT_ENUM(ETriggerEvent, "/Script/EnhancedInput",
               {{"None", 0}, {"Triggered", 1}, {"Started", 2}, {"Ongoing", 3}, {"Canceled", 4}, {"Completed", 5}})
IMPLEMENT_STRUCT(FInputActionValue, "/Script/EnhancedInput")
IMPLEMENT_CLASS(UInputAction, "/Script/EnhancedInput", CLASS_None)
IMPLEMENT_CLASS(UInputMappingContext, "/Script/EnhancedInput", CLASS_None)

void FInputActionValue::BindMembers(TStructBuilder<FInputActionValue>& B)
{
    B.Property<&FInputActionValue::ValueType>("ValueType");
    B.Property<&FInputActionValue::Value>("Value");
}

FInputActionValue::FInputActionValue(EInputActionValueType InValueType, const FVector& InValue) : ValueType(InValueType)
{
    // Axes the type lacks are zeroed, so operator== never sees leftovers. (0, 0.5, 0) becomes 1 as
    // Boolean but 0 as Axis1D.
    switch (InValueType)
    {
    case EInputActionValueType::Boolean: Value = FVector(InValue.IsNearlyZero() ? 0.0 : 1.0, 0.0, 0.0); break;
    case EInputActionValueType::Axis1D: Value = FVector(InValue.X, 0.0, 0.0); break;
    case EInputActionValueType::Axis2D: Value = FVector(InValue.X, InValue.Y, 0.0); break;
    case EInputActionValueType::Axis3D: Value = InValue; break;
    }
}

void UInputAction::BindMembers(TClassBuilder<UInputAction>& B)
{
    B.Property<&UInputAction::ValueType>("ValueType", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UInputAction::bConsumeInput>("bConsumeInput", CPF_Edit | CPF_BlueprintVisible);
}

FEnhancedActionKeyMapping& UInputMappingContext::MapKey(const UInputAction* Action, FKey Key)
{
    Mappings.push_back({Action, Key});
    // The caller can set Scale through this reference, but only until Mappings changes again,
    // since a growing vector may move its elements.
    return Mappings.back();
}

void UInputMappingContext::UnmapKey(const UInputAction* Action, FKey Key)
{
    // Removes every mapping of this pair, duplicates included.
    std::erase_if(Mappings, [&](const FEnhancedActionKeyMapping& M) { return M.Action == Action && M.Key == Key; });
}
