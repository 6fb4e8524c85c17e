/*
 * Keeps timed debug messages in two lists, one for keyed and one for keyless messages. Add cleans
 * its input and files the message, Tick ages both lists and drops what has expired, and
 * GetMessages joins copies of them in display order.
 */
#include "Engine/OnScreenDebugMessages.h"

#include <algorithm>
#include <cmath>

void FOnScreenDebugMessages::Add(int32_t Key, float TimeToDisplay, FColor DisplayColor, std::string Text, bool bNewerOnTop, FVector2D TextScale)
{
    FOnScreenDebugMessage Message;
    Message.Key = Key < 0 ? -1 : Key;
    Message.TimeToDisplay = TimeToDisplay > 0.0f ? TimeToDisplay : 0.0f;
    Message.DisplayColor = DisplayColor;
    Message.ScreenMessage = std::move(Text);
    const bool bScaleUsable = std::isfinite(TextScale.X) && std::isfinite(TextScale.Y) && TextScale.X > 0.0 && TextScale.Y > 0.0;
    Message.TextScale = bScaleUsable ? TextScale : FVector2D::UnitVector;
    if (Message.Key >= 0)
    {
        auto Same = std::find_if(Keyed.begin(), Keyed.end(), [Key](const FOnScreenDebugMessage& Old) { return Old.Key == Key; });
        // Replacing the whole message also restarts its age at 0, while it keeps its place in the
        // list.
        if (Same != Keyed.end()) *Same = std::move(Message);
        else Keyed.push_back(std::move(Message));
        return;
    }
    Keyless.insert(bNewerOnTop ? Keyless.begin() : Keyless.end(), std::move(Message));
}

void FOnScreenDebugMessages::Tick(double DeltaSeconds)
{
    // A negative or non-finite delta counts as 0, so ages never run backwards.
    const float Step = std::isfinite(DeltaSeconds) && DeltaSeconds > 0.0 ? static_cast<float>(std::min(DeltaSeconds, 1e6)) : 0.0f;
    for (std::vector<FOnScreenDebugMessage>* List : {&Keyed, &Keyless})
    {
        for (FOnScreenDebugMessage& Message : *List) Message.CurrentTimeDisplayed += Step;
        // A lifetime of 0 ends here even if Step is 0, because 0 < 0 is false.
        std::erase_if(*List, [](const FOnScreenDebugMessage& Message) { return !(Message.CurrentTimeDisplayed < Message.TimeToDisplay); });
    }
}

void FOnScreenDebugMessages::Clear()
{
    Keyed.clear();
    Keyless.clear();
}

std::vector<FOnScreenDebugMessage> FOnScreenDebugMessages::GetMessages() const
{
    std::vector<FOnScreenDebugMessage> All = Keyed;
    All.insert(All.end(), Keyless.begin(), Keyless.end());
    return All;
}
