#pragma once
// FOnScreenDebugMessages: the engine's on-screen debug messages, short texts
// shown over the game view for a while (UEngine::AddOnScreenDebugMessage
// adds them; the game viewport draws them from the top left).
//
//   Messages.Add(-1, 15.0f, FColor::Cyan, "Saved.", true, FVector2D::UnitVector);
//   Messages.Tick(DeltaSeconds);                  // once a frame: they age and expire
//
// Key -1 adds a new message, above the other keyless ones when bNewerOnTop,
// else below them; a key of 0 or more replaces the message of that key (or
// adds it, after the keyed ones so far). Keyed messages are listed first,
// then the keyless ones. A message lasts TimeToDisplay seconds of Tick (one
// that is not above 0, or not a number, until the next Tick); a text scale
// that is not above 0 or not finite is 1.

#include "Math/Color.h"
#include "Math/Vector2D.h"

#include <cstdint>
#include <string>
#include <vector>

struct FOnScreenDebugMessage
{
    int32_t Key = -1;
    float TimeToDisplay = 0.0f;
    float CurrentTimeDisplayed = 0.0f;
    FColor DisplayColor = FColor::White;
    std::string ScreenMessage;
    FVector2D TextScale = FVector2D::UnitVector;
};

class FOnScreenDebugMessages
{
public:
    void Add(int32_t Key, float TimeToDisplay, FColor DisplayColor, std::string Text, bool bNewerOnTop, FVector2D TextScale);
    void Tick(double DeltaSeconds);
    void Clear();

    // Top to bottom, as they are shown.
    std::vector<FOnScreenDebugMessage> GetMessages() const;

private:
    std::vector<FOnScreenDebugMessage> Keyed;
    std::vector<FOnScreenDebugMessage> Keyless;
};
