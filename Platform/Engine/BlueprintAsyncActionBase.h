#pragma once
// UBlueprintAsyncActionBase: an asynchronous operation started from
// content. The caller makes it, registers it with the game instance (which
// keeps it until it is done) and calls Activate; the action calls
// SetReadyToDestroy when it has finished, which unregisters it and marks it
// as garbage. Actions still registered at shut-down are dropped. Activate is
// reflected, so content that made an action by name can start it by name.

#include "Engine/BlueprintFunctionLibrary.h"
#include "Object/WeakObjectPtr.h"

class UGameInstance;

class UBlueprintAsyncActionBase : public UObject
{
    DECLARE_CLASS(UBlueprintAsyncActionBase, UObject)

public:
    static void BindMembers(TClassBuilder<UBlueprintAsyncActionBase>& B);

    virtual void Activate() {}
    // Through the world of WorldContextObject; false without a game instance.
    bool RegisterWithGameInstance(const UObject* WorldContextObject);
    bool RegisterWithGameInstance(UGameInstance* GameInstance);
    virtual void SetReadyToDestroy();
    bool IsRegistered() const { return RegisteredWithGameInstance.IsValid(); }

private:
    TWeakObjectPtr<UGameInstance> RegisteredWithGameInstance;
};
