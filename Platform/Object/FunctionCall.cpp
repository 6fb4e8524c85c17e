#include "Object/FunctionCall.h"

#include "Core/Logging.h"

#include <new>

DEFINE_LOG_CATEGORY_STATIC(LogFunctionCall, Log, All);

std::vector<FProperty*> FParmsView::GetParameters() const
{
    return Function ? Function->GetParameters() : std::vector<FProperty*>{};
}

FProperty* FParmsView::FindParameter(FName Name) const
{
    for (FProperty* Parameter : GetParameters())
    {
        if (Parameter->GetFName() == Name) return Parameter;
    }
    return nullptr;
}

void* FParmsView::GetParameterPtr(const FProperty* Parameter) const
{
    return Parameter && Parms ? Parameter->ContainerPtrToValuePtr<void>(Parms) : nullptr;
}

bool FParmsView::SetValue(const FProperty* Parameter, const FPropertyValue& Value) const
{
    void* Slot = GetParameterPtr(Parameter);
    return Slot && Value.CopyTo(*Parameter, Slot);
}

FPropertyValue FParmsView::GetValue(const FProperty* Parameter) const
{
    void* Slot = GetParameterPtr(Parameter);
    return Slot ? FPropertyValue(Parameter, Slot) : FPropertyValue();
}

FFunctionCall::FFunctionCall(UObject* InTarget, UFunction* InFunction) : Target(InTarget), bHadTarget(InTarget != nullptr), Function(InFunction)
{
    if (!Function) return;
    Frame = static_cast<std::byte*>(::operator new(static_cast<size_t>(std::max(Function->GetParmsSize(), 1)),
                                                   std::align_val_t(alignof(std::max_align_t))));
    Function->InitializeFrame(Frame);
}

FFunctionCall::FFunctionCall(UObject* InTarget, FName FunctionName)
    : FFunctionCall(InTarget, ::IsValid(InTarget) ? InTarget->FindFunction(FunctionName) : nullptr)
{
}

FFunctionCall::~FFunctionCall()
{
    if (!Frame) return;
    Function->DestroyFrame(Frame);
    ::operator delete(Frame, std::align_val_t(alignof(std::max_align_t)));
}

bool FFunctionCall::Invoke()
{
    if (!Function || !Function->HasBody()) return false;
    UObject* Context = Target.Get();
    if (Function->HasAnyFunctionFlags(FUNC_Static))
    {
        // Static functions need no object.
        Function->Invoke(Context, Frame);
        return true;
    }
    if (!Context)
    {
        if (bHadTarget) UE_LOG(LogFunctionCall, Warning, "%s was not called: its object is gone", Function->GetName().c_str());
        return false;
    }
    else if (const auto* Owner = Cast<UClass>(Function->GetOuter()); Owner && !Context->IsA(Owner))
    {
        return false;
    }
    Context->ProcessEvent(Function, Frame);
    return true;
}
