// Deferred clicks: once, on the next tick of the core ticker, and only while
// their context object lives.

#include "Cameras/StravikCamaras.h"
#include "Interface/StravikDiferido.h"

#include "Core/Ticker.h"
#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

TEST(StravikDiferido, RunsOnceOnTheNextTick)
{
    int Runs = 0;
    EnSiguienteTick([&Runs] {
        ++Runs;
        // Deferred from deferred work: the tick after.
        EnSiguienteTick([&Runs] { Runs += 10; });
    });
    EXPECT_EQ(Runs, 0);
    FTSTicker::GetCoreTicker().Tick(0.0f);
    EXPECT_EQ(Runs, 1);
    FTSTicker::GetCoreTicker().Tick(0.0f);
    EXPECT_EQ(Runs, 11);
    FTSTicker::GetCoreTicker().Tick(0.0f);
    EXPECT_EQ(Runs, 11);
}

TEST(StravikDiferido, NothingHappensWhenTheContextObjectIsGone)
{
    UObject* Live = NewObject<UStravikBotonInfo>();
    UObject* Gone = NewObject<UStravikBotonInfo>();
    std::vector<UObject*> Seen;
    const auto Record = [&Seen](UObject* Context) { Seen.push_back(Context); };
    EjecutarEnSiguienteTick(Gone, Record);
    EjecutarEnSiguienteTick(Live, Record);
    EjecutarEnSiguienteTick(nullptr, Record);
    Gone->MarkAsGarbage();
    FTSTicker::GetCoreTicker().Tick(0.0f);
    EXPECT_EQ(Seen, std::vector<UObject*>{Live});
    Live->MarkAsGarbage();
    CollectGarbage();
}
