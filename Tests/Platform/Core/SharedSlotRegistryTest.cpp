// The shared slot registry's own rules, on a small table of its own: the
// claim order over reused places, what goes with purged places, and a lock
// that a live peer keeps.

#include "Core/SharedMemory.h"
#include "Core/SharedSlotRegistry.h"
#include "TestFiles/SharedNamespace.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
    // The four 32-bit fields fill 16 bytes, so the 64-bit ones that follow are aligned without
    // padding.
    struct FTestEntry
    {
        uint32_t InUse;
        uint32_t Value;
        int32_t OwnerPid;
        uint32_t Reserved;
        uint64_t OwnerStart;
        uint64_t OwnerToken;
        uint64_t Order;
        // Holds 15 characters and the closing null.
        char Name[16];
    };
    using FSlots = TSharedSlotRegistry<FTestEntry, 4>;
    // Used by the registry and by the tests that open the same segment to reach its raw entries.
    constexpr const char* SegmentName = "slot-test";

    // The Purged hook captures nothing, so it needs a global to report to.
    std::vector<uint32_t> GPurgedValues;

    class SharedSlotRegistryTest : public testing::Test
    {
    protected:
        // Declared before Slots, so it is set up first and outlasts the registry.
        FSharedNamespace Namespace;
        FSlots Slots{{.SegmentName = SegmentName,
                      .Magic = 0x54534c53,
                      .IsWhole = [](const FTestEntry& Entry) { return Entry.Value != 0; },
                      .Purged = [](const FTestEntry& Entry) { GPurgedValues.push_back(Entry.Value); }}};

        void SetUp() override { GPurgedValues.clear(); }

        // Returns the place taken, or -1 on failure.
        int32_t Claim(const char* Name, uint32_t Value, uint64_t Token = 1)
        {
            return Slots.Claim(Name, Token, [Value](FTestEntry& Entry) { Entry.Value = Value; });
        }

        std::vector<std::string> Names()
        {
            std::vector<std::string> Out;
            Slots.ForEach([&](const FTestEntry& Entry) { Out.emplace_back(Entry.Name); });
            return Out;
        }

        static FSlots::FHeader* HeaderOf(FSharedMemory& Memory) { return static_cast<FSlots::FHeader*>(Memory.GetData()); }
    };

    // Gives the child's exit code, or -1 if it did not exit by itself, for instance when a signal
    // ended it.
    int WaitFor(pid_t Child)
    {
        int Status = 0;
        waitpid(Child, &Status, 0);
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }
}

TEST_F(SharedSlotRegistryTest, AReusedPlaceIsListedInClaimOrder)
{
    const int32_t First = Claim("First", 1);
    ASSERT_EQ(First, 0);
    ASSERT_EQ(Claim("Second", 2), 1);
    const uint64_t Next = Slots.GetNextOrder();
    // Place 0 becomes free while "Second" keeps place 1. "Third" then takes place 0 with a later
    // order number, which is why it is listed last.
    Slots.Release(First, 1);
    EXPECT_EQ(Slots.GetNextOrder(), Next) << "a release leaves the order";
    EXPECT_EQ(Claim("Third", 3), First) << "the first free place";
    EXPECT_EQ(Names(), (std::vector<std::string>{"Second", "Third"})) << "listed in the order claimed, not by place";
    // The place was claimed with token 1, so a change under token 2 is refused even within the
    // same process.
    EXPECT_FALSE(Slots.ChangeOwn(First, 2, [](FTestEntry& Entry) { Entry.Value = 9; })) << "another token";
    EXPECT_GE(Claim(std::string(15, 'n').c_str(), 4), 0) << "as long as the entry holds";
    EXPECT_EQ(Claim(std::string(16, 'n').c_str(), 5), -1) << "longer";
}

TEST_F(SharedSlotRegistryTest, PurgedPlacesTakeTheirOwnDataWithThem)
{
    const pid_t Child = fork();
    // The child leaves without releasing its place, so the entry's owner is dead. Its exit code
    // tells the parent whether the claim worked.
    if (Child == 0) _exit(Claim("Orphan", 7) >= 0 ? 0 : 1);
    ASSERT_EQ(WaitFor(Child), 0);
    ASSERT_GE(Claim("Mine", 1), 0);

    // The entries are written straight into the segment, past the registry's own checks.
    std::unique_ptr<FSharedMemory> Memory = FSharedMemory::Open(SegmentName, true);
    ASSERT_TRUE(Memory);
    FSlots::FHeader* Header = HeaderOf(*Memory);
    // Both owned by this live process: only what is in them can make them go.
    const auto Plant = [&](int Index, uint32_t InUse, uint32_t Value) {
        FTestEntry& Entry = Header->Entries[Index];
        std::memset(static_cast<void*>(&Entry), 0, sizeof(Entry));
        std::strcpy(Entry.Name, "Planted");
        Entry.Value = Value;
        Entry.OwnerPid = FProcessIdentity::Current().Pid;
        Entry.OwnerStart = FProcessIdentity::Current().StartTime;
        Entry.InUse = InUse;
    };
    // Marked in use, but a value of 0 fails IsWhole, so it is purged and reported.
    Plant(2, 1, 0);
    // 77 is not the mark of a used place, so the entry is cleared without a report and its 8 must
    // not appear.
    Plant(3, 77, 8);

    // Listing the names is also what clears the planted entries, so the checks below depend on
    // this call.
    EXPECT_EQ(Names(), std::vector<std::string>{"Mine"});
    EXPECT_EQ(GPurgedValues, (std::vector<uint32_t>{7, 0})) << "the dead owner's and the refused one's, not the one never marked in use";
    for (int Index : {2, 3}) EXPECT_EQ(Header->Entries[Index].InUse, 0u) << Index;
}

TEST_F(SharedSlotRegistryTest, ALockALivePeerKeepsMakesEveryCallFailAndChangeNothing)
{
    const int32_t Slot = Claim("Kept", 1);
    ASSERT_GE(Slot, 0);
    std::unique_ptr<FSharedMemory> Memory = FSharedMemory::Open(SegmentName, true);
    ASSERT_TRUE(Memory);
    // Opened before the fork, so the child works on the same lock.
    FSlots::FHeader* Header = HeaderOf(*Memory);
    // Ready tells the parent that the lock is taken, and Go tells the child to release it.
    int Ready[2];
    int Go[2];
    ASSERT_EQ(pipe(Ready), 0);
    ASSERT_EQ(pipe(Go), 0);
    const pid_t Holder = fork();
    if (Holder == 0)
    {
        if (Header->Lock.Lock(1.0) == FProcessMutex::EResult::Failed) _exit(1);
        char Byte = 1;
        (void)!write(Ready[1], &Byte, 1);
        (void)!read(Go[0], &Byte, 1);
        Header->Lock.Unlock();
        _exit(0);
    }
    char Byte = 0;
    ASSERT_EQ(read(Ready[0], &Byte, 1), 1);

    // Every call has its own sign of failure: -1 for a claim, false for a change or a walk, 0 for
    // the order. Release returns nothing, so its effect is checked once the lock is free.
    EXPECT_EQ(Claim("Other", 2), -1);
    EXPECT_FALSE(Slots.ChangeOwn(Slot, 1, [](FTestEntry& Entry) { Entry.Value = 5; }));
    Slots.Release(Slot, 1);
    EXPECT_FALSE(Slots.ForEach([](const FTestEntry&) {}));
    EXPECT_EQ(Slots.GetNextOrder(), 0u);

    (void)!write(Go[1], &Byte, 1);
    // The child exits only after unlocking, so the lock is free from here on.
    EXPECT_EQ(WaitFor(Holder), 0);
    for (int Fd : {Ready[0], Ready[1], Go[0], Go[1]}) close(Fd);
    EXPECT_EQ(Names(), std::vector<std::string>{"Kept"}) << "the release never happened";
    // Still the first value: the refused change did not write its 5.
    EXPECT_EQ(Header->Entries[Slot].Value, 1u);
    EXPECT_GE(Claim("Other", 2), 0) << "free to go on once let go";
}
