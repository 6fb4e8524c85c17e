/*
 * Finds a subsystem's owner by casting its outer, so each getter returns null when the outer is of
 * another class.
 */
#include "Engine/GameInstanceSubsystem.h"

#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"

IMPLEMENT_CLASS(UGameInstanceSubsystem, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(ULocalPlayerSubsystem, "/Script/Engine", CLASS_Abstract)

UGameInstance* UGameInstanceSubsystem::GetGameInstance() const
{
    return Cast<UGameInstance>(GetOuter());
}

ULocalPlayer* ULocalPlayerSubsystem::GetLocalPlayer() const
{
    return Cast<ULocalPlayer>(GetOuter());
}
