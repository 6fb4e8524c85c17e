#pragma once
// Input actions and key mappings, the enhanced-input way.
//
// An input action is an asset (found by its path, "/Game/Global_Assets/
// Character/IA_Camara1.IA_Camara1") whose value is a bool, a float, a 2D or
// a 3D axis. A mapping context maps keys to actions. FInputActionValue
// carries a value of any of the four kinds.

#include "Input/Keys.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Object/MathStructs.h"
#include "Object/Reflection.h"

#include <vector>

enum class EInputActionValueType : uint8_t
{
    Boolean,
    Axis1D,
    Axis2D,
    Axis3D,
};
DECLARE_ENUM(EInputActionValueType)

// When a binding runs: Started on the first press, Triggered while the action fires, Completed on release.
enum class ETriggerEvent : uint8_t
{
    None,
    Triggered,
    Started,
    Ongoing,
    Canceled,
    Completed,
};
DECLARE_ENUM(ETriggerEvent)

struct FInputActionValue
{
    DECLARE_STRUCT(FInputActionValue)
    static void BindMembers(TStructBuilder<FInputActionValue>& B);

    FInputActionValue() = default;
    explicit FInputActionValue(bool bValue) : ValueType(EInputActionValueType::Boolean), Value(bValue ? 1.0 : 0.0, 0.0, 0.0) {}
    explicit FInputActionValue(float InValue) : ValueType(EInputActionValueType::Axis1D), Value(InValue, 0.0, 0.0) {}
    explicit FInputActionValue(const FVector2D& InValue) : ValueType(EInputActionValueType::Axis2D), Value(InValue.X, InValue.Y, 0.0) {}
    explicit FInputActionValue(const FVector& InValue) : ValueType(EInputActionValueType::Axis3D), Value(InValue) {}
    // The value as an action of that type holds it (the axes it lacks are zero).
    FInputActionValue(EInputActionValueType InValueType, const FVector& InValue);

    bool GetBool() const { return !Value.IsNearlyZero(); }
    float GetFloat() const { return static_cast<float>(Value.X); }
    FVector2D GetVector2D() const { return FVector2D(Value.X, Value.Y); }
    const FVector& GetVector() const { return Value; }
    EInputActionValueType GetValueType() const { return ValueType; }
    bool operator==(const FInputActionValue&) const = default;

    EInputActionValueType ValueType = EInputActionValueType::Boolean;
    FVector Value = FVector::ZeroVector;
};

class UInputAction : public UObject
{
    DECLARE_CLASS(UInputAction, UObject)

public:
    static void BindMembers(TClassBuilder<UInputAction>& B);

    EInputActionValueType ValueType = EInputActionValueType::Boolean;
    // Mapped keys that fire this action are not passed to lower mapping contexts.
    bool bConsumeInput = true;
};

struct FEnhancedActionKeyMapping
{
    const UInputAction* Action = nullptr;
    FKey Key;
    // What the engine's negate and swizzle modifiers make of the held key:
    // its share of the action's value on each axis (X alone by default, so
    // D gives (1, 0), A with (-1, 0, 0) gives (-1, 0), W with (0, 1, 0) gives (0, 1)).
    FVector Scale = FVector(1.0, 0.0, 0.0);
};

class UInputMappingContext : public UObject
{
    DECLARE_CLASS(UInputMappingContext, UObject)

public:
    std::vector<FEnhancedActionKeyMapping> Mappings;

    FEnhancedActionKeyMapping& MapKey(const UInputAction* Action, FKey Key);
    void UnmapKey(const UInputAction* Action, FKey Key);
};
