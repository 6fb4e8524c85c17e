#pragma once
// Game-instance and local-player subsystems: one per class for the game
// instance (made in its Init, deinitialised in its Shutdown) and for each
// local player (made when the player is added).

#include "Engine/Subsystem.h"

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
};
