#pragma once
// Game-instance and local-player subsystems: one per class for the game
// instance (made in its Init, deinitialised in its Shutdown) and for each
// local player (made when the player is added). A local-player subsystem
// may take the player's keys (InputKey, offered by ULocalPlayer::InputKey).

#include "Engine/Subsystem.h"
#include "Input/InputEvent.h"
#include "Input/Keys.h"

class UGameInstance;
class ULocalPlayer;

class UGameInstanceSubsystem : public USubsystem
{
    DECLARE_CLASS(UGameInstanceSubsystem, USubsystem)

public:
    UGameInstance* GetGameInstance() const;
};

class ULocalPlayerSubsystem : public USubsystem
{
    DECLARE_CLASS(ULocalPlayerSubsystem, USubsystem)

public:
    ULocalPlayer* GetLocalPlayer() const;
    // A key of this player's; true when the subsystem took it.
    virtual bool InputKey(const FKey& /*Key*/, EInputEvent /*Event*/) { return false; }
    // A move of one of this player's axes (MouseX, MouseY); true when the subsystem took it.
    virtual bool InputAxis(const FKey& /*Key*/, float /*Delta*/) { return false; }
};
