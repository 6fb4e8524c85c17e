#pragma once
// ULocalPlayer: the person at this machine. It joins each map through the
// game mode (SpawnPlayActor), holds its player controller and its
// local-player subsystems, and knows the size of the viewport it looks
// through (set by the interface area; 1280 x 720 until then) and where the
// mouse was last seen over it (pixels from its top-left corner; none until
// the mouse came over the game's view). The keys and axis moves the game
// viewport hands it go to its subsystems (InputKey, InputAxis).

#include "Engine/GameInstanceSubsystem.h"
#include "Math/IntPoint.h"
#include "Math/Vector2D.h"

#include <optional>

class APlayerController;
class UGameInstance;
class UWorld;

class ULocalPlayer : public UObject
{
    DECLARE_CLASS(ULocalPlayer, UObject)

public:
    static void BindMembers(TClassBuilder<ULocalPlayer>& B);

    APlayerController* PlayerController = nullptr;

    UGameInstance* GetGameInstance() const;
    UWorld* GetWorld() const override;
    // A player controller (and a pawn) for this player in World, from its game mode.
    bool SpawnPlayActor(UWorld* World);

    void PlayerAdded();
    void PlayerRemoved();

    // A key from this player's viewport, offered to the subsystems in the
    // order they were made until one takes it; true when one did.
    bool InputKey(const FKey& Key, EInputEvent Event);
    // A move of an axis key (MouseX, MouseY) by Delta, offered the same way.
    bool InputAxis(const FKey& Key, float Delta);

    FIntPoint GetViewportSize() const { return ViewportSize; }
    void SetViewportSize(FIntPoint InSize) { ViewportSize = InSize; }
    const std::optional<FVector2D>& GetMousePosition() const { return MousePosition; }
    void SetMousePosition(const std::optional<FVector2D>& InPosition) { MousePosition = InPosition; }

    template <class T>
    T* GetSubsystem() const { return Subsystems.GetSubsystem<T>(); }

private:
    FObjectSubsystemCollection<ULocalPlayerSubsystem> Subsystems;
    FIntPoint ViewportSize{1280, 720};
    std::optional<FVector2D> MousePosition;
};
