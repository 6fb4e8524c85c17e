/*
 * Turns reflected values into text and carries numbers between kinds of different width by way of
 * a double. The ExportText overrides read the value through the typed accessors of their property
 * class. GetNumericValue and SetNumericValue instead switch on the kind and cast the untyped
 * pointer, so Value must point at a constructed value of exactly that kind, not at its container.
 * For a kind they do not handle, reading gives 0 and writing leaves the value alone, with no error
 * in either case.
 */
#include "Object/Property.h"

#include "Object/Class.h"
#include "Object/PropertyKinds.h"

#include "Math/Saturate.h"

#include <cmath>
#include <cstdio>

const char* PropertyKindName(EPropertyKind Kind)
{
    // Having no default case lets a compiler warn when a newly added kind is missing here; a value
    // outside the enum ends at the empty string.
    switch (Kind)
    {
    case EPropertyKind::Bool: return "Bool";
    case EPropertyKind::Byte: return "Byte";
    case EPropertyKind::Int: return "Int";
    case EPropertyKind::Int64: return "Int64";
    case EPropertyKind::UInt32: return "UInt32";
    case EPropertyKind::UInt64: return "UInt64";
    case EPropertyKind::Float: return "Float";
    case EPropertyKind::Double: return "Double";
    case EPropertyKind::Str: return "Str";
    case EPropertyKind::Name: return "Name";
    case EPropertyKind::Text: return "Text";
    case EPropertyKind::Enum: return "Enum";
    case EPropertyKind::Struct: return "Struct";
    case EPropertyKind::Object: return "Object";
    case EPropertyKind::WeakObject: return "WeakObject";
    case EPropertyKind::SoftObject: return "SoftObject";
    case EPropertyKind::Class: return "Class";
    case EPropertyKind::SoftClass: return "SoftClass";
    case EPropertyKind::Array: return "Array";
    case EPropertyKind::Map: return "Map";
    case EPropertyKind::Set: return "Set";
    case EPropertyKind::Delegate: return "Delegate";
    case EPropertyKind::MulticastDelegate: return "MulticastDelegate";
    }
    return "";
}

// Only the storage facts are fixed here; name, flags and placement stay at their defaults until
// SetIdentity and SetPlacement are called.
FProperty::FProperty(EPropertyKind InKind, int32_t InSize, int32_t InAlignment)
    : Kind(InKind), Size(InSize), Alignment(InAlignment)
{
}

// Suits kinds that hold no object references. A kind that holds some must override this, because
// the collector clears dead references through it.
void FProperty::VisitObjectReferences(void*, const std::function<void(UObject*&)>&) const
{
}

std::string FBoolProperty::ExportText(const void* Value) const
{
    return GetPropertyValue(Value) ? "True" : "False";
}

std::string FByteProperty::ExportText(const void* Value) const
{
    if (const UEnum* Enum = GetEnum()) return Enum->GetNameStringByValue(GetPropertyValue(Value));
    // The byte is promoted to int for std::to_string, so 65 is written as "65" and not as the
    // letter A.
    return std::to_string(GetPropertyValue(Value));
}

std::string FIntProperty::ExportText(const void* Value) const { return std::to_string(GetPropertyValue(Value)); }
std::string FInt64Property::ExportText(const void* Value) const { return std::to_string(GetPropertyValue(Value)); }
std::string FUInt32Property::ExportText(const void* Value) const { return std::to_string(GetPropertyValue(Value)); }
std::string FUInt64Property::ExportText(const void* Value) const { return std::to_string(GetPropertyValue(Value)); }

namespace
{
    std::string FormatReal(double Number)
    {
        // Nine significant digits are enough to tell any two floats apart, so 0.1f prints as
        // 0.100000001; a double is cut to the same nine. The longest results, such as
        // -1.23456789e-308, take 16 characters and fit the buffer easily.
        char Buffer[40];
        std::snprintf(Buffer, sizeof(Buffer), "%.9g", Number);
        return Buffer;
    }

}

std::string FFloatProperty::ExportText(const void* Value) const { return FormatReal(GetPropertyValue(Value)); }
std::string FDoubleProperty::ExportText(const void* Value) const { return FormatReal(GetPropertyValue(Value)); }

// Bool is refused here although GetNumericValue and SetNumericValue both handle it, so a caller
// that wants bools too must test for that kind itself.
bool IsNumericKind(EPropertyKind Kind)
{
    switch (Kind)
    {
    case EPropertyKind::Byte:
    case EPropertyKind::Int:
    case EPropertyKind::Int64:
    case EPropertyKind::UInt32:
    case EPropertyKind::UInt64:
    case EPropertyKind::Float:
    case EPropertyKind::Double:
    case EPropertyKind::Enum:
        return true;
    default:
        return false;
    }
}

double GetNumericValue(const FProperty& Property, const void* Value)
{
    switch (Property.GetKind())
    {
    case EPropertyKind::Bool: return *static_cast<const bool*>(Value) ? 1.0 : 0.0;
    case EPropertyKind::Byte: return *static_cast<const uint8_t*>(Value);
    case EPropertyKind::Int: return *static_cast<const int32_t*>(Value);
    // A double holds integers exactly only up to 2^53, so larger 64-bit values may be rounded:
    // 9007199254740993 reads as 9007199254740992.
    case EPropertyKind::Int64: return static_cast<double>(*static_cast<const int64_t*>(Value));
    case EPropertyKind::UInt32: return *static_cast<const uint32_t*>(Value);
    case EPropertyKind::UInt64: return static_cast<double>(*static_cast<const uint64_t*>(Value));
    case EPropertyKind::Float: return *static_cast<const float*>(Value);
    case EPropertyKind::Double: return *static_cast<const double*>(Value);
    case EPropertyKind::Enum:
        // The downcast is unchecked and relies on every property of kind Enum being an
        // FEnumProperty.
        return static_cast<double>(static_cast<const FEnumProperty&>(Property).GetValue(Value));
    default: return 0.0;
    }
}

void SetNumericValue(const FProperty& Property, void* Value, double Number)
{
    switch (Property.GetKind())
    {
    // NaN compares unequal to 0.0 and would otherwise count as true. So 0.5 gives true, while 0,
    // -0.0 and NaN give false.
    case EPropertyKind::Bool: *static_cast<bool*>(Value) = Number != 0.0 && !std::isnan(Number); break;
    // Casting an out-of-range double straight to an integer type is undefined in C++, so the
    // number is clamped first: for a byte, 300 becomes 255 and -5 becomes 0.
    case EPropertyKind::Byte: *static_cast<uint8_t*>(Value) = Saturate::ToInteger<uint8_t>(Number); break;
    case EPropertyKind::Int: *static_cast<int32_t*>(Value) = Saturate::ToInteger<int32_t>(Number); break;
    case EPropertyKind::Int64: *static_cast<int64_t*>(Value) = Saturate::ToInteger<int64_t>(Number); break;
    case EPropertyKind::UInt32: *static_cast<uint32_t*>(Value) = Saturate::ToInteger<uint32_t>(Number); break;
    case EPropertyKind::UInt64: *static_cast<uint64_t*>(Value) = Saturate::ToInteger<uint64_t>(Number); break;
    case EPropertyKind::Float: *static_cast<float*>(Value) = Saturate::ToFloat(Number); break;
    case EPropertyKind::Double: *static_cast<double*>(Value) = Number; break;
    case EPropertyKind::Enum:
        static_cast<const FEnumProperty&>(Property).SetValue(Value, Saturate::ToInteger<int64_t>(Number));
        break;
    default: break;
    }
}
