/*
 * Binds functions by weak object and name, and looks the function up again at each use, so nothing
 * here keeps the target alive. A single delegate passes a ready frame straight to the function.
 * The multicast form holds a list of single ones and builds a separate frame for each from a list
 * of values.
 */
#include "Object/ScriptDelegate.h"

#include "Object/Class.h"
#include "Object/FunctionCall.h"

#include <algorithm>

void FScriptDelegate::BindUFunction(const UObject* InObject, FName Function)
{
    Object = InObject;
    FunctionName = Function;
}

void FScriptDelegate::Unbind()
{
    Object.Reset();
    FunctionName = NAME_None;
}

UFunction* FScriptDelegate::FindFunction() const
{
    const UObject* Target = Object.Get();
    return Target ? Target->FindFunction(FunctionName) : nullptr;
}

bool FScriptDelegate::IsBound() const
{
    return FindFunction() != nullptr;
}

bool FScriptDelegate::ProcessDelegate(void* Parms) const
{
    // The object can be live and yet lack the function, so both are tested.
    UObject* Target = Object.Get();
    UFunction* Function = FindFunction();
    if (!Target || !Function) return false;
    Target->ProcessEvent(Function, Parms);
    return true;
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& Delegate)
{
    // Duplicates are allowed here, and a binding added twice is called twice.
    InvocationList.push_back(Delegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& Delegate)
{
    if (!Contains(Delegate)) Add(Delegate);
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& Delegate)
{
    // Takes out every equal entry, not just the first.
    std::erase(InvocationList, Delegate);
}

void FMulticastScriptDelegate::RemoveAll(const UObject* Object)
{
    // A dead binding yields null here, so passing null clears the dead and unset bindings.
    std::erase_if(InvocationList, [Object](const FScriptDelegate& D) { return D.GetUObject() == Object; });
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& Delegate) const
{
    return std::find(InvocationList.begin(), InvocationList.end(), Delegate) != InvocationList.end();
}

bool FMulticastScriptDelegate::IsBound() const
{
    return std::any_of(InvocationList.begin(), InvocationList.end(), [](const FScriptDelegate& D) { return D.IsBound(); });
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(const std::vector<FPropertyValue>& Args) const
{
    // A copy: handlers may bind and unbind while we call them.
    const std::vector<FScriptDelegate> Bindings = InvocationList;
    // A binding removed by an earlier handler still runs in this round if its object is alive.
    for (const FScriptDelegate& Binding : Bindings)
    {
        UObject* Target = Binding.GetUObject();
        if (!Target) continue;
        FFunctionCall Call(Target, Binding.GetFunctionName());
        if (!Call.IsValid()) continue;
        std::vector<FProperty*> Params = Call.Parms().GetParameters();
        // The return value takes no argument: a function with two parameters and a return value
        // matches two arguments.
        std::erase_if(Params, [](const FProperty* P) { return P->HasAnyPropertyFlags(CPF_ReturnParm); });
        if (Params.size() != Args.size()) continue;
        bool bTaken = true;
        // Stops at the first value that does not fit, and the function is then not called.
        for (size_t I = 0; I < Args.size() && bTaken; ++I) bTaken = Call.Parms().SetValue(Params[I], Args[I]);
        if (bTaken) Call.Invoke();
    }
}
