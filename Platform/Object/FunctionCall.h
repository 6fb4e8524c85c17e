#pragma once
// Calling reflected functions by name.
//
// FParmsView reads and writes the parameters of one frame by name;
// FFunctionCall owns a frame and runs the function on a target:
//
//   FFunctionCall Call(Menu, "CargarVenue_DesdeRuta");
//   if (Call.IsValid() && Call.Parms().Set("Ruta", Path) && Call.Invoke()) ...
//   bool Ok = Call.Parms().GetReturn<bool>().value_or(false);
//
// Parameters start at their default values; outputs are read after Invoke.

#include "Object/PropertyValue.h"

#include <optional>

class FParmsView
{
public:
    FParmsView(const UFunction* InFunction, void* InParms) : Function(InFunction), Parms(InParms) {}

    const UFunction* GetFunction() const { return Function; }
    // Parameters in order (the return value last); case-blind by name.
    std::vector<FProperty*> GetParameters() const;
    FProperty* FindParameter(FName Name) const;
    void* GetParameterPtr(const FProperty* Parameter) const;

    bool SetValue(const FProperty* Parameter, const FPropertyValue& Value) const;
    bool SetValue(FName Parameter, const FPropertyValue& Value) const { return SetValue(FindParameter(Parameter), Value); }
    template <class T>
    bool Set(FName Parameter, const T& Value) const { return SetValue(Parameter, FPropertyValue::From(Value)); }

    FPropertyValue GetValue(const FProperty* Parameter) const;
    template <class T>
    std::optional<T> Get(FName Parameter) const { return GetValue(FindParameter(Parameter)).template TryGet<T>(); }
    template <class T>
    std::optional<T> GetReturn() const { return GetValue(Function->GetReturnProperty()).template TryGet<T>(); }

private:
    const UFunction* Function;
    void* Parms;
};

class FFunctionCall
{
public:
    FFunctionCall(UObject* Target, UFunction* Function);
    // Finds the function on the target's class (case-blind).
    FFunctionCall(UObject* Target, FName FunctionName);
    ~FFunctionCall();
    FFunctionCall(const FFunctionCall&) = delete;
    FFunctionCall& operator=(const FFunctionCall&) = delete;

    bool IsValid() const { return Function != nullptr; }
    UFunction* GetFunction() const { return Function; }
    FParmsView Parms() const { return FParmsView(Function, Frame); }

    // Runs the function: member functions on a live target of their class,
    // static ones on their class's default object. False when it cannot run.
    bool Invoke();

private:
    FWeakObjectPtr Target;
    bool bHadTarget = false;
    UFunction* Function = nullptr;
    std::byte* Frame = nullptr;
};
