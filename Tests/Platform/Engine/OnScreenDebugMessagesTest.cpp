// The engine's on-screen debug messages: keys, order, expiry, and the log line of each.

#include "Core/Logging.h"
#include "Engine/Engine.h"
#include "Harness/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // Reduces the messages to their texts in list order, so a single comparison checks content and
    // order together.
    std::vector<std::string> Texts(const FOnScreenDebugMessages& Messages)
    {
        std::vector<std::string> Out;
        for (const FOnScreenDebugMessage& Message : Messages.GetMessages()) Out.push_back(Message.ScreenMessage);
        return Out;
    }

    class FOnScreenDebugMessagesEngineTest : public FEngineTest
    {
    };
}

TEST(OnScreenDebugMessages, KeyedOnesReplaceTheirOwnAndKeylessOnesStackNewestOnTopUnlessAsked)
{
    FOnScreenDebugMessages Messages;
    // Key -1 marks a message without a key, so "a" and "b" stand side by side instead of the
    // second replacing the first.
    Messages.Add(-1, 5.0f, FColor::Red, "a", true, FVector2D::UnitVector);
    Messages.Add(-1, 5.0f, FColor::Red, "b", true, FVector2D::UnitVector);
    // False asks for the bottom, so this one ends up under "a" although it is newer.
    Messages.Add(-1, 5.0f, FColor::Red, "below", false, FVector2D::UnitVector);
    Messages.Add(7, 5.0f, FColor::Green, "seven", true, FVector2D::UnitVector);
    Messages.Add(3, 5.0f, FColor::Green, "three", true, FVector2D::UnitVector);
    // Key 7 again: the old text disappears and the new one stands first, above "three", which was
    // added in between. Colour, time and scale are replaced too.
    Messages.Add(7, 9.0f, FColor::Cyan, "seven again", true, FVector2D(2.0, 2.0));
    EXPECT_EQ(Texts(Messages), (std::vector<std::string>{"seven again", "three", "b", "a", "below"}));
    const FOnScreenDebugMessage Seven = Messages.GetMessages()[0];
    EXPECT_EQ(Seven.Key, 7);
    EXPECT_EQ(Seven.DisplayColor, FColor::Cyan);
    EXPECT_FLOAT_EQ(Seven.TimeToDisplay, 9.0f);
    EXPECT_EQ(Seven.TextScale, FVector2D(2.0, 2.0));
    Messages.Clear();
    EXPECT_TRUE(Messages.GetMessages().empty());
}

TEST(OnScreenDebugMessages, EachLastsItsTimeAndOddValuesAreTamed)
{
    struct FCase
    {
        float TimeToDisplay;
        FVector2D Scale;
        // Seconds of ticks the message is still shown after, and the first after which it is gone.
        double StillAfter;
        // Both times count from the start. The first row shows the limit itself: still there at
        // 14.9 seconds, gone when 15.0 is reached.
        double GoneAfter;
        FVector2D ScaleKept;
    };
    // Times of 0, -3 and NaN last no longer than the first real tick. A scale with a zero, NaN or
    // infinite component is replaced whole by the unit scale, even if its other component is fine.
    const FCase Cases[] = {
        {15.0f, FVector2D::UnitVector, 14.9, 15.0, FVector2D::UnitVector},
        {0.5f, FVector2D(1.5, 1.5), 0.4, 0.6, FVector2D(1.5, 1.5)},
        {0.0f, FVector2D(0.0, 1.0), 0.0, 0.01, FVector2D::UnitVector},
        {-3.0f, FVector2D(NAN, 1.0), 0.0, 0.01, FVector2D::UnitVector},
        {NAN, FVector2D(INFINITY, 1.0), 0.0, 0.01, FVector2D::UnitVector},
    };
    for (const FCase& Case : Cases)
    {
        FOnScreenDebugMessages Messages;
        Messages.Add(-1, Case.TimeToDisplay, FColor::White, "m", true, Case.Scale);
        EXPECT_EQ(Messages.GetMessages().at(0).TextScale, Case.ScaleKept) << Case.TimeToDisplay;
        // Split into two ticks so that the age has to add up, as 7.45 + 7.45 for the first row.
        Messages.Tick(Case.StillAfter / 2.0);
        Messages.Tick(Case.StillAfter / 2.0);
        // With 0 here, whether the message outlives a tick of no length is left open.
        if (Case.StillAfter > 0.0)
        {
            EXPECT_EQ(Messages.GetMessages().size(), 1u) << Case.TimeToDisplay;
        }
        Messages.Tick(Case.GoneAfter - Case.StillAfter);
        EXPECT_TRUE(Messages.GetMessages().empty()) << Case.TimeToDisplay;
    }
}

TEST_F(FOnScreenDebugMessagesEngineTest, TheEngineAgesThemWithItsFramesAndLogsEachOne)
{
    std::vector<std::string> Logged;
    // The sink writes to a local by reference, so it has to be removed before the test ends.
    // Taking it out right after the call also keeps log lines of later frames out of the
    // comparison.
    const int Sink = Log::AddSink([&Logged](const FLogCategory&, ELogVerbosity, const std::string& Text) { Logged.push_back(Text); });
    GEngine->AddOnScreenDebugMessage(-1, 2.0f, FColor::Cyan, "[X] hello");
    Log::RemoveSink(Sink);
    EXPECT_EQ(Logged, std::vector<std::string>{"[X] hello"});
    AdvanceTime(1.9);
    EXPECT_EQ(Texts(GEngine->GetOnScreenDebugMessages()), std::vector<std::string>{"[X] hello"});
    // 1.9 + 0.2 passes the 2 seconds asked for.
    AdvanceTime(0.2);
    EXPECT_TRUE(GEngine->GetOnScreenDebugMessages().GetMessages().empty());
}
