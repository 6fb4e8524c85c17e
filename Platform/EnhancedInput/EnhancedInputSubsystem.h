#pragma once
// UEnhancedInputLocalPlayerSubsystem: the local player's input actions.
//
//   auto* Input = Player->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>();
//   Input->BindAction(CameraAction, ETriggerEvent::Triggered, Controller, "IrACamara1");
//   Input->InjectInputForAction(CameraAction, FInputActionValue(true));   // runs the bindings now
//
// Bindings run an object's reflected function by name (with no parameter,
// or one FInputActionValue) or a native callable; bindings whose object is
// gone are skipped. Injected values fire Started and then Triggered. Keys
// reach actions through mapping contexts (higher priority first; an action
// that consumes its key stops lower contexts): a press fires Started and
// Triggered, a repeat Triggered, a release Completed with a false value.
// The keys no widget takes come here from the game viewport through the
// local player (ULocalPlayer::InputKey). GetActionValue is an action's
// value now, for code that polls each frame (walking): the sum of the
// mapping scales of its keys held down, in every live context that a press
// of the key would reach (not below a context whose mapping consumes it), as
// the action's value type (a Boolean is on while any of its keys is held).

#include "EnhancedInput/InputAction.h"
#include "Engine/GameInstanceSubsystem.h"
#include "Object/WeakObjectPtr.h"

#include <functional>
#include <set>
#include <vector>

class UEnhancedInputLocalPlayerSubsystem : public ULocalPlayerSubsystem
{
    DECLARE_CLASS(UEnhancedInputLocalPlayerSubsystem, ULocalPlayerSubsystem)

public:
    using FNativeHandler = std::function<void(const FInputActionValue&)>;

    void InjectInputForAction(const UInputAction* Action, FInputActionValue RawValue, const std::vector<UObject*>& Modifiers = {},
                              const std::vector<UObject*>& Triggers = {});

    // Returns a handle for RemoveBinding (0 when nothing was bound).
    uint32_t BindAction(const UInputAction* Action, ETriggerEvent Event, UObject* Object, FName FunctionName);
    uint32_t BindAction(const UInputAction* Action, ETriggerEvent Event, FNativeHandler Handler);
    void RemoveBinding(uint32_t Handle);
    void ClearBindingsForObject(const UObject* Object);
    int32_t GetNumBindings(const UInputAction* Action) const;

    void AddMappingContext(const UInputMappingContext* Context, int32_t Priority = 0);
    void RemoveMappingContext(const UInputMappingContext* Context);
    void ClearAllMappings() { Contexts.clear(); }
    bool HasMappingContext(const UInputMappingContext* Context) const;

    // A key of the player's; true when a mapped action took it.
    bool InputKey(const FKey& Key, EInputEvent Event) override;
    bool InputAxis(const FKey& Key, float Delta) override;
    FInputActionValue GetActionValue(const UInputAction* Action) const;

    void Deinitialize() override;

private:
    struct FBinding
    {
        uint32_t Handle = 0;
        const UInputAction* Action = nullptr;
        ETriggerEvent Event = ETriggerEvent::Triggered;
        TWeakObjectPtr<UObject> Object;
        FName FunctionName;
        FNativeHandler Native;
        bool bHasObject = false;
    };
    struct FContextEntry
    {
        TWeakObjectPtr<const UInputMappingContext> Context;
        int32_t Priority = 0;
    };

    void Fire(const UInputAction* Action, ETriggerEvent Event, const FInputActionValue& Value);
    // The actions Key fires, each with the sum of its mappings' scales, by context priority.
    std::vector<std::pair<const UInputAction*, FVector>> MappedActions(const FKey& Key) const;

    std::vector<FBinding> Bindings;
    std::vector<FContextEntry> Contexts;
    std::set<FKey> HeldKeys;
    uint32_t NextHandle = 1;
};
