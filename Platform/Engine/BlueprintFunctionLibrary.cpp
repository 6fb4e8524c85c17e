/*
 * Lets a game instance hold an asynchronous action from registration until SetReadyToDestroy,
 * while the action keeps only a weak pointer back.
 */
#include "Engine/BlueprintAsyncActionBase.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(UBlueprintFunctionLibrary, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(UBlueprintAsyncActionBase, "/Script/Engine", CLASS_None)

void UBlueprintAsyncActionBase::BindMembers(TClassBuilder<UBlueprintAsyncActionBase>& B)
{
    B.Function("Activate", &UBlueprintAsyncActionBase::Activate);
}

bool UBlueprintAsyncActionBase::RegisterWithGameInstance(const UObject* WorldContextObject)
{
    const UWorld* World = IsValid(WorldContextObject) ? WorldContextObject->GetWorld() : nullptr;
    return RegisterWithGameInstance(World ? World->GetGameInstance() : nullptr);
}

bool UBlueprintAsyncActionBase::RegisterWithGameInstance(UGameInstance* GameInstance)
{
    if (!IsValid(GameInstance)) return false;
    // Moving to another instance first leaves the old one, so the action is not held by both.
    if (UGameInstance* Old = RegisteredWithGameInstance.Get(); Old && Old != GameInstance) Old->UnregisterReferencedObject(this);
    GameInstance->RegisterReferencedObject(this);
    RegisteredWithGameInstance = GameInstance;
    return true;
}

void UBlueprintAsyncActionBase::SetReadyToDestroy()
{
    // If the game instance has already gone, the weak pointer reads null and only the reset and
    // garbage mark remain.
    if (UGameInstance* GameInstance = RegisteredWithGameInstance.Get()) GameInstance->UnregisterReferencedObject(this);
    RegisteredWithGameInstance.Reset();
    MarkAsGarbage();
}
