#pragma once
// Dynamic delegates: bindings to reflected functions by object and function
// name, as the content binds button clicks ("OnClicked" -> "AlClic").
// A binding whose object died is skipped and does not count as bound.

#include "Core/Name.h"
#include "Object/WeakObjectPtr.h"

#include <string>
#include <vector>

class FPropertyValue;
class UFunction;
class UObject;

class FScriptDelegate
{
public:
    FScriptDelegate() = default;
    FScriptDelegate(const UObject* Object, FName Function) { BindUFunction(Object, Function); }

    void BindUFunction(const UObject* Object, FName Function);
    void Unbind();
    // The object lives and has a function of that name.
    bool IsBound() const;
    UObject* GetUObject() const { return Object.Get(); }
    FName GetFunctionName() const { return FunctionName; }
    UFunction* FindFunction() const;

    // Runs the function with a frame laid out for it; false when not bound.
    bool ProcessDelegate(void* Parms) const;

    friend bool operator==(const FScriptDelegate& A, const FScriptDelegate& B)
    {
        return A.Object == B.Object && A.FunctionName == B.FunctionName;
    }

private:
    FWeakObjectPtr Object;
    FName FunctionName;
};

class FMulticastScriptDelegate
{
public:
    void Add(const FScriptDelegate& Delegate);
    // Adds unless the same object and function are already bound.
    void AddUnique(const FScriptDelegate& Delegate);
    void AddUniqueDynamic(const UObject* Object, FName Function) { AddUnique(FScriptDelegate(Object, Function)); }
    void Remove(const FScriptDelegate& Delegate);
    void Remove(const UObject* Object, FName Function) { Remove(FScriptDelegate(Object, Function)); }
    void RemoveAll(const UObject* Object);
    bool Contains(const FScriptDelegate& Delegate) const;
    bool Contains(const UObject* Object, FName Function) const { return Contains(FScriptDelegate(Object, Function)); }
    void Clear() { InvocationList.clear(); }
    bool IsBound() const;
    const std::vector<FScriptDelegate>& GetAllBindings() const { return InvocationList; }

    // Calls every live binding with the same arguments, in the order of the bound
    // functions' parameters (converted where needed). Bindings added during the
    // call do not run in it; a function whose parameters do not take the
    // arguments is skipped.
    void ProcessMulticastDelegate(const std::vector<FPropertyValue>& Args) const;

    friend bool operator==(const FMulticastScriptDelegate& A, const FMulticastScriptDelegate& B)
    {
        return A.InvocationList == B.InvocationList;
    }

private:
    std::vector<FScriptDelegate> InvocationList;
};
