// Named shared memory, the robust process lock and process identity, across real processes.

#include "Core/ProcessIdentity.h"
#include "Core/ProcessMutex.h"
#include "Core/SharedMemory.h"
#include "TestFiles/SharedNamespace.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace
{
    // GoogleTest builds a new fixture for each test. The namespace becomes part of every shared
    // object's name through STRAVIK_SHARED_NAMESPACE.
    class SharedMemoryTest : public testing::Test
    {
    protected:
        FSharedNamespace Namespace;
    };

    // Runs Body in a forked child, which then ends without cleaning up.
    template <class F>
    pid_t Fork(F&& Body)
    {
        // The child inherits the parent's shared mappings at the same addresses, so pointers into
        // them work on both sides. _exit skips destructors and exit handlers, so a lock the child
        // holds stays locked when it ends.
        const pid_t Pid = fork();
        if (Pid == 0)
        {
            Body();
            _exit(0);
        }
        return Pid;
    }

    void Reap(pid_t Pid)
    {
        // Blocks until the child has ended, which the tests also use as proof that it is dead.
        int Status = 0;
        waitpid(Pid, &Status, 0);
    }

    // Lives inside a shared segment, so that both processes use the very same lock and value.
    struct FLockedData
    {
        FProcessMutex Lock;
        int Value;
    };
}

TEST_F(SharedMemoryTest, NamesCarryTheNamespaceAndOnlySafeCharacters)
{
    EXPECT_EQ(SharedObjectName("frames"), "/stravik." + Namespace.GetName() + ".frames");
    // Dots are kept, while slashes and the space each become "_". The three dots in a row are the
    // separator and the two from the name.
    EXPECT_EQ(SharedObjectName("../a b/c"), "/stravik." + Namespace.GetName() + "..._a_b_c");
    // The variable is read anew for each name, so the change takes effect at once.
    setenv("STRAVIK_SHARED_NAMESPACE", "x/y", 1);
    EXPECT_EQ(SharedObjectName("n"), "/stravik.x_y.n");
    unsetenv("STRAVIK_SHARED_NAMESPACE");
    EXPECT_EQ(SharedObjectName("n"), "/stravik.n");
    // Put back so that names match the fixture's namespace again.
    setenv("STRAVIK_SHARED_NAMESPACE", Namespace.GetName().c_str(), 1);
}

TEST_F(SharedMemoryTest, SegmentsAreMadeOnceSeenByOthersAndRemovedByName)
{
    std::unique_ptr<FSharedMemory> Made = FSharedMemory::Create("seg", 4096);
    ASSERT_TRUE(Made);
    EXPECT_FALSE(FSharedMemory::Create("seg", 4096)) << "a taken name is refused";
    // Six bytes: five letters and the null that the string comparison needs.
    std::memcpy(Made->GetData(), "hello", 6);

    std::unique_ptr<FSharedMemory> Seen = FSharedMemory::Open("seg", false);
    ASSERT_TRUE(Seen);
    EXPECT_EQ(Seen->GetSize(), 4096u);
    EXPECT_STREQ(static_cast<const char*>(Seen->GetData()), "hello");

    EXPECT_FALSE(FSharedMemory::Open("missing", false));
    EXPECT_FALSE(FSharedMemory::Create("empty", 0));
    // Only the name goes: new opens fail, while mappings already made keep the memory until they
    // are released.
    EXPECT_TRUE(FSharedMemory::Unlink("seg"));
    EXPECT_FALSE(FSharedMemory::Open("seg", false));
    EXPECT_STREQ(static_cast<const char*>(Seen->GetData()), "hello") << "a mapping outlives the name";
    // Also shows that the refused calls left no segment behind.
    EXPECT_EQ(Namespace.CountSegments(), 0);
}

TEST_F(SharedMemoryTest, OpenOrCreateMakesRepairsOrKeeps)
{
    // Counts how often a segment was made anew, which the returned pointer alone would not show.
    int Inits = 0;
    auto IsValid = [](const void* Data) { return std::memcmp(Data, "GOOD", 4) == 0; };
    auto Init = [&Inits](void* Data) {
        std::memcpy(Data, "GOOD", 4);
        ++Inits;
    };
    {
        auto First = FSharedMemory::OpenOrCreate("reg", 64, IsValid, Init);
        ASSERT_TRUE(First);
        // Byte 10 lies outside the four that Init writes, so it shows whether the old content was
        // kept.
        static_cast<char*>(First->GetData())[10] = 'k';
        auto Again = FSharedMemory::OpenOrCreate("reg", 64, IsValid, Init);
        ASSERT_TRUE(Again);
        EXPECT_EQ(Inits, 1) << "a valid segment is kept";
        EXPECT_EQ(static_cast<char*>(Again->GetData())[10], 'k');
        // Spoils the mark just before both mappings end. The name stays, so the next call finds
        // the segment and has to reject it.
        std::memcpy(First->GetData(), "BAD!", 4);
    }
    auto Repaired = FSharedMemory::OpenOrCreate("reg", 64, IsValid, Init);
    ASSERT_TRUE(Repaired);
    EXPECT_EQ(Inits, 2) << "a rejected segment is made anew";
    // The content is valid now, so only the size, 64 against 128, can cause the new start.
    auto Resized = FSharedMemory::OpenOrCreate("reg", 128, IsValid, Init);
    ASSERT_TRUE(Resized);
    EXPECT_EQ(Inits, 3) << "a segment of another size is made anew";
    EXPECT_EQ(Resized->GetCurrentSize(), 128u);
}

TEST_F(SharedMemoryTest, ALockLeftByADeadHolderIsTakenAndReported)
{
    auto Memory = FSharedMemory::Create("lock", sizeof(FLockedData));
    ASSERT_TRUE(Memory);
    // The lock is built and initialised once, before the fork, so the child finds it ready.
    auto* Data = new (Memory->GetData()) FLockedData();
    ASSERT_TRUE(Data->Lock.Init());

    // The child ends while still holding the lock.
    const pid_t Holder = Fork([Data] {
        Data->Lock.Lock(1.0);
        Data->Value = 7;
    });
    // Without this wait the parent could meet a holder that is still alive.
    Reap(Holder);
    {
        // The first to take the lock after the death gets it together with the report. The 7 shows
        // that what the dead process wrote is still there.
        FProcessMutex::FScope Lock(Data->Lock, 1.0);
        ASSERT_TRUE(Lock.IsHeld());
        EXPECT_TRUE(Lock.OwnerDied());
        EXPECT_EQ(Data->Value, 7);
    }
    FProcessMutex::FScope Again(Data->Lock, 1.0);
    EXPECT_TRUE(Again.IsHeld());
    EXPECT_FALSE(Again.OwnerDied()) << "consistent again after the repair";
}

TEST_F(SharedMemoryTest, ALiveHolderMakesOthersGiveUpAfterTheirTimeout)
{
    auto Memory = FSharedMemory::Create("busy", sizeof(FLockedData));
    ASSERT_TRUE(Memory);
    auto* Data = new (Memory->GetData()) FLockedData();
    ASSERT_TRUE(Data->Lock.Init());
    // The child writes to this pipe once it has the lock, so the attempt below is sure to find it
    // taken.
    int Ready[2];
    ASSERT_EQ(pipe(Ready), 0);
    // The two seconds of sleep outlast both the 0.2 second timeout and the 1.5 second limit
    // checked below, so the lock cannot come free in between.
    const pid_t Holder = Fork([Data, &Ready] {
        Data->Lock.Lock(1.0);
        const char Byte = 1;
        (void)!write(Ready[1], &Byte, 1);
        usleep(2000000);
    });
    char Byte = 0;
    ASSERT_EQ(read(Ready[0], &Byte, 1), 1);
    const auto Start = std::chrono::steady_clock::now();
    FProcessMutex::FScope Lock(Data->Lock, 0.2);
    const double Waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    EXPECT_FALSE(Lock.IsHeld());
    // The lower bound leaves some slack under 0.2 s, and the upper one allows for a slow machine.
    EXPECT_GE(Waited, 0.15);
    EXPECT_LT(Waited, 1.5);
    // Saves waiting for the rest of the sleep.
    kill(Holder, SIGKILL);
    Reap(Holder);
    close(Ready[0]);
    close(Ready[1]);
}

TEST(ProcessIdentityTest, AliveOnlyWhileTheSameProcessRuns)
{
    // A process id can be given out again, so the identity pairs it with the start time, and both
    // must match.
    const FProcessIdentity Me = FProcessIdentity::Current();
    EXPECT_EQ(Me.Pid, getpid());
    EXPECT_TRUE(Me.IsAlive());
    EXPECT_FALSE((FProcessIdentity{Me.Pid, Me.StartTime + 1}).IsAlive()) << "another process that got the same id";
    // Zero and negative ids name process groups in calls such as kill, so they must not pass for a
    // live process.
    EXPECT_FALSE((FProcessIdentity{0, Me.StartTime}).IsAlive());
    EXPECT_FALSE((FProcessIdentity{-5, 1}).IsAlive());

    int Ready[2];
    ASSERT_EQ(pipe(Ready), 0);
    const pid_t Child = fork();
    if (Child == 0)
    {
        // The child has to close its own copy of the write end, or its read would never see the
        // end of the pipe.
        close(Ready[1]);
        char Byte;
        (void)!read(Ready[0], &Byte, 1);
        _exit(0);
    }
    const FProcessIdentity Other = FProcessIdentity::Of(Child);
    EXPECT_TRUE(Other.IsAlive());
    // This ends the child's read and lets it exit. The loop then waits at most 200 times 5 ms, one
    // second.
    close(Ready[1]);
    // Ended but not reaped yet: not alive either.
    for (int I = 0; I < 200 && Other.IsAlive(); ++I) usleep(5000);
    // Until waitpid the ended child still has its entry in the process table, so checking that the
    // id exists would not be enough.
    EXPECT_FALSE(Other.IsAlive());
    int Status = 0;
    waitpid(Child, &Status, 0);
    EXPECT_FALSE(Other.IsAlive());
    EXPECT_FALSE(FProcessIdentity::Of(Child).IsAlive());
    close(Ready[0]);
}
