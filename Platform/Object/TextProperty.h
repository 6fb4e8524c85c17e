#pragma once
// Reflection of FText: FTextProperty describes text members and parameters,
// so MakePropertyFor<FText>() works wherever this header is included. Texts
// convert to and from strings and names through their display string.

#include "Core/Text.h"
#include "Object/PropertyTypes.h"

class FTextProperty : public FProperty
{
public:
    FTextProperty() : FProperty(EPropertyKind::Text, sizeof(FText), alignof(FText)) {}

    void InitializeValue(void* Dest) const override { new (Dest) FText(); }
    void DestroyValue(void* Dest) const override { static_cast<FText*>(Dest)->~FText(); }
    void CopyValue(void* Dest, const void* Src) const override { *static_cast<FText*>(Dest) = *static_cast<const FText*>(Src); }
    // Copies of one text, or texts of one identity showing the same string.
    bool Identical(const void* A, const void* B) const override;
    std::string ExportText(const void* Value) const override { return static_cast<const FText*>(Value)->ToString(); }
    // The string becomes a text that is not localised.
    bool ImportText(void* Value, const std::string& Text) const override
    {
        *static_cast<FText*>(Value) = FText::FromString(Text);
        return true;
    }
    std::string GetCPPType() const override { return "FText"; }
};

template <>
struct TPropertyFactory<FText>
{
    static std::unique_ptr<FProperty> Make() { return std::make_unique<FTextProperty>(); }
};
