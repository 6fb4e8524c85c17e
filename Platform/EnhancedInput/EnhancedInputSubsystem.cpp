/*
 * Turns key events, axis movement and values injected by code into calls on the handlers bound to
 * input actions. A key goes through MappedActions, which walks the contexts from high to low
 * priority and lists the actions reached with their summed scales; Fire then runs the bindings
 * that match action and event. GetActionValue uses no events: it repeats the MappedActions walk
 * for the held keys, so polling and events agree on which contexts a key reaches. Bindings,
 * contexts and held keys live until Deinitialize empties them.
 */
#include "EnhancedInput/EnhancedInputSubsystem.h"

#include "Core/Logging.h"
#include "Object/FunctionCall.h"

#include <algorithm>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogEnhancedInput, Log, All);

IMPLEMENT_CLASS(UEnhancedInputLocalPlayerSubsystem, "/Script/EnhancedInput", CLASS_None)

void UEnhancedInputLocalPlayerSubsystem::InjectInputForAction(const UInputAction* Action, FInputActionValue RawValue,
                                                              const std::vector<UObject*>&, const std::vector<UObject*>&)
{
    if (!IsValid(Action)) return;
    // Both events carry RawValue as given, without fitting it to the action's ValueType. No key is
    // recorded as held, so GetActionValue does not see an injected value.
    Fire(Action, ETriggerEvent::Started, RawValue);
    Fire(Action, ETriggerEvent::Triggered, RawValue);
}

uint32_t UEnhancedInputLocalPlayerSubsystem::BindAction(const UInputAction* Action, ETriggerEvent Event, UObject* Object, FName FunctionName)
{
    if (!IsValid(Action) || !IsValid(Object) || FunctionName.IsNone()) return 0;
    FBinding Binding;
    // Handles count up from 1, which leaves 0 to mean that nothing was bound.
    Binding.Handle = NextHandle++;
    Binding.Action = Action;
    Binding.Event = Event;
    Binding.Object = Object;
    Binding.FunctionName = FunctionName;
    Binding.bHasObject = true;
    Bindings.push_back(std::move(Binding));
    return Bindings.back().Handle;
}

uint32_t UEnhancedInputLocalPlayerSubsystem::BindAction(const UInputAction* Action, ETriggerEvent Event, FNativeHandler Handler)
{
    if (!IsValid(Action) || !Handler) return 0;
    FBinding Binding;
    Binding.Handle = NextHandle++;
    Binding.Action = Action;
    Binding.Event = Event;
    Binding.Native = std::move(Handler);
    Bindings.push_back(std::move(Binding));
    return Bindings.back().Handle;
}

void UEnhancedInputLocalPlayerSubsystem::RemoveBinding(uint32_t Handle)
{
    std::erase_if(Bindings, [Handle](const FBinding& B) { return B.Handle == Handle; });
}

void UEnhancedInputLocalPlayerSubsystem::ClearBindingsForObject(const UObject* Object)
{
    // Get() gives null for a native binding as well as for an object that is gone. The bHasObject
    // test keeps native bindings in the list even when Object is null.
    std::erase_if(Bindings, [Object](const FBinding& B) { return B.bHasObject && B.Object.Get() == Object; });
}

int32_t UEnhancedInputLocalPlayerSubsystem::GetNumBindings(const UInputAction* Action) const
{
    return static_cast<int32_t>(std::count_if(Bindings.begin(), Bindings.end(), [Action](const FBinding& B) { return B.Action == Action; }));
}

void UEnhancedInputLocalPlayerSubsystem::Fire(const UInputAction* Action, ETriggerEvent Event, const FInputActionValue& Value)
{
    // Handlers may bind and unbind while they run: work on a copy.
    const std::vector<FBinding> Current = Bindings;
    // A binding removed by an earlier handler still runs in this pass, and one added by a handler
    // waits for the next Fire.
    for (const FBinding& Binding : Current)
    {
        if (Binding.Action != Action || Binding.Event != Event) continue;
        if (Binding.Native)
        {
            Binding.Native(Value);
            continue;
        }
        FFunctionCall Call(Binding.Object.Get(), Binding.FunctionName);
        if (!Call.IsValid()) continue;
        const std::vector<FProperty*> Parameters = Call.Parms().GetParameters();
        // A function without parameters skips this test and goes on to Invoke. With one parameter,
        // Set must accept the value, or the call is dropped with a warning; with two or more it is
        // dropped silently below.
        if (Parameters.size() == 1 && !Call.Parms().Set(Parameters[0]->GetFName(), Value))
        {
            UE_LOG(LogEnhancedInput, Warning, "%s takes a parameter an input action cannot give", Binding.FunctionName.ToString().c_str());
            continue;
        }
        if (Parameters.size() > 1) continue;
        Call.Invoke();
    }
}

void UEnhancedInputLocalPlayerSubsystem::AddMappingContext(const UInputMappingContext* Context, int32_t Priority)
{
    // Adding a context that is already there changes nothing, so it keeps its old priority; remove
    // it first to give it another.
    if (!IsValid(Context) || HasMappingContext(Context)) return;
    Contexts.push_back({Context, Priority});
    // The sort is stable, so equal priorities keep the order they were added in: A at 0, B at 1, C
    // at 0 gives B, A, C.
    std::stable_sort(Contexts.begin(), Contexts.end(), [](const FContextEntry& A, const FContextEntry& B) { return A.Priority > B.Priority; });
}

void UEnhancedInputLocalPlayerSubsystem::RemoveMappingContext(const UInputMappingContext* Context)
{
    std::erase_if(Contexts, [Context](const FContextEntry& E) { return E.Context.Get() == Context; });
}

bool UEnhancedInputLocalPlayerSubsystem::HasMappingContext(const UInputMappingContext* Context) const
{
    return std::any_of(Contexts.begin(), Contexts.end(), [Context](const FContextEntry& E) { return E.Context.Get() == Context; });
}

std::vector<std::pair<const UInputAction*, FVector>> UEnhancedInputLocalPlayerSubsystem::MappedActions(const FKey& Key) const
{
    std::vector<std::pair<const UInputAction*, FVector>> Fired;
    for (const FContextEntry& Entry : Contexts)
    {
        const UInputMappingContext* Context = Entry.Context.Get();
        if (!IsValid(Context)) continue;
        bool bConsumed = false;
        for (const FEnhancedActionKeyMapping& Mapping : Context->Mappings)
        {
            if (Mapping.Key != Key || !IsValid(Mapping.Action)) continue;
            // An action mapped twice to one key gets one entry with the scales added, so its
            // handlers run once per event: (1, 0, 0) and (0, 1, 0) give (1, 1, 0).
            const auto Found = std::find_if(Fired.begin(), Fired.end(), [&](const auto& F) { return F.first == Mapping.Action; });
            if (Found != Fired.end()) Found->second += Mapping.Scale;
            else Fired.emplace_back(Mapping.Action, Mapping.Scale);
            bConsumed |= Mapping.Action->bConsumeInput;
        }
        // Tested only after the whole context is read: a consuming action hides the key from lower
        // contexts, not from the other mappings beside it.
        if (bConsumed) break;
    }
    return Fired;
}

bool UEnhancedInputLocalPlayerSubsystem::InputKey(const FKey& Key, EInputEvent Event)
{
    // HeldKeys changes before any handler runs, so a handler that calls GetActionValue already
    // counts a key just pressed and no longer counts one just released.
    if (Event == EInputEvent::Pressed) HeldKeys.insert(Key);
    if (Event == EInputEvent::Released) HeldKeys.erase(Key);
    const auto Fired = MappedActions(Key);
    for (const auto& [Action, Scale] : Fired)
    {
        if (Event == EInputEvent::Released) Fire(Action, ETriggerEvent::Completed, FInputActionValue(false));
        else
        {
            if (Event == EInputEvent::Pressed) Fire(Action, ETriggerEvent::Started, FInputActionValue(true));
            Fire(Action, ETriggerEvent::Triggered, FInputActionValue(true));
        }
    }
    return !Fired.empty();
}

bool UEnhancedInputLocalPlayerSubsystem::InputAxis(const FKey& Key, float Delta)
{
    const auto Fired = MappedActions(Key);
    // The action's type decides which axes survive. A Delta of 0.5 with scale (0, 1, 0) gives (0,
    // 0.5) for an Axis2D action but 0 for an Axis1D one, which keeps X alone.
    for (const auto& [Action, Scale] : Fired) Fire(Action, ETriggerEvent::Triggered, FInputActionValue(Action->ValueType, Scale * Delta));
    return !Fired.empty();
}

FInputActionValue UEnhancedInputLocalPlayerSubsystem::GetActionValue(const UInputAction* Action) const
{
    if (!IsValid(Action)) return FInputActionValue();
    FVector Sum = FVector::ZeroVector;
    // A held key counts only where a press of it would fire: a higher context that consumes it hides it from lower ones.
    for (const FKey& Key : HeldKeys)
    {
        for (const auto& [Fired, Scale] : MappedActions(Key))
        {
            // Opposite keys cancel: scales (1, 0, 0) and (-1, 0, 0) held together add up to zero.
            if (Fired == Action) Sum += Scale;
        }
    }
    return FInputActionValue(Action->ValueType, Sum);
}

void UEnhancedInputLocalPlayerSubsystem::Deinitialize()
{
    Bindings.clear();
    Contexts.clear();
    HeldKeys.clear();
}
