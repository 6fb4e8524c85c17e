// The NDI source registry: claims, lookups by full and short name, sources
// of dead processes, entries another process left garbled, and segments of
// another layout.

#include "Core/ProcessIdentity.h"
#include "Core/SharedMemory.h"
#include "TestFiles/SharedNamespace.h"
#include "Video/NDI/NDISourceRegistry.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace
{
    using FHeader = FNDISourceRegistry::FHeader;

    // The tests work on the process-wide registry, whose entries live in shared memory. Some go
    // through its methods alone, others write to the segment or claim from a child process to play
    // the part of a second process.
    class NDISourceRegistryTest : public testing::Test
    {
    protected:
        // Members are made in the order they are declared, so the namespace stands before the
        // registry is first asked for.
        FSharedNamespace Namespace;
        FNDISourceRegistry& Registry = FNDISourceRegistry::Get();

        std::vector<std::string> Names()
        {
            std::vector<std::string> Out;
            for (const FNDISource& Source : Registry.GetSources()) Out.push_back(Source.Name);
            return Out;
        }
    };
}

TEST_F(NDISourceRegistryTest, ClaimsAreUniqueIgnoringCaseAndFoundByEitherName)
{
    struct FCase
    {
        std::string Name;
        uint16_t Port;
        bool bAccepted;
    };
    // The rows share one registry and build on each other: the second is refused only because the
    // first holds the name. 255 bytes is the longest name taken. The last name needs its explicit
    // length, or the string would end at the NUL and be a plain "A".
    const FCase Cases[] = {
        {"BOX (STRV OUT 1)", 4000, true},
        {"box (strv out 1)", 4001, false},
        {"BOX (STRV OUT 2)", 4002, true},
        {"", 4003, false},
        {"BOX (No port)", 0, false},
        {std::string(255, 'n'), 4004, true},
        {std::string(256, 'n'), 4005, false},
        {std::string("A\0B", 3), 4006, false},
    };
    for (const FCase& Case : Cases)
    {
        // A claim gives the slot's index, 0 included, or a negative number when refused.
        EXPECT_EQ(Registry.Claim(Case.Name, Case.Port, 1) >= 0, Case.bAccepted) << Case.Name.substr(0, 20) << " " << Case.Port;
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"BOX (STRV OUT 1)", "BOX (STRV OUT 2)", std::string(255, 'n')})) << "in the order they came";

    EXPECT_EQ(Registry.Find("box (strv out 2)")->Port, 4002) << "the full name";
    EXPECT_EQ(Registry.Find("strv out 1")->Port, 4000) << "NAME alone";
    // The short name must match everything between the parentheses: a part of it finds nothing,
    // nor does the name with its parentheses.
    EXPECT_FALSE(Registry.Find("OUT 1"));
    EXPECT_FALSE(Registry.Find("(STRV OUT 1)"));
    EXPECT_FALSE(Registry.Find(""));

    // The generation rises with a claim, so a reader can tell that the list has changed.
    const uint64_t Before = Registry.GetGeneration();
    const int32_t Slot = Registry.Claim("BOX (Third)", 4010, 7);
    EXPECT_GT(Registry.GetGeneration(), Before);
    Registry.Release(Slot, 8);
    EXPECT_TRUE(Registry.Find("Third")) << "only its owner's token releases it";
    Registry.Release(Slot, 7);
    EXPECT_FALSE(Registry.Find("Third"));
}

TEST_F(NDISourceRegistryTest, SixtyFourFitThenClaimsAreRefused)
{
    // The names differ while port and token are the same throughout, so only the names have to be
    // unique.
    for (int I = 0; I < FNDISourceRegistry::Capacity; ++I) ASSERT_GE(Registry.Claim("S" + std::to_string(I), 5000, 1), 0);
    EXPECT_LT(Registry.Claim("One more", 5000, 1), 0);
}

TEST_F(NDISourceRegistryTest, SourcesOfADeadProcessArePurged)
{
    const pid_t Child = fork();
    // The child reports through its exit code and leaves by _exit, so it runs neither the
    // fixture's clean-up nor the rest of the tests.
    if (Child == 0) _exit(FNDISourceRegistry::Get().Claim("BOX (STRV OUT 1)", 4000, 1) >= 0 ? 0 : 1);
    int Status = 0;
    // Reaping the child matters: until then its pid would still exist as a zombie.
    waitpid(Child, &Status, 0);
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    EXPECT_TRUE(Names().empty());
    EXPECT_GE(Registry.Claim("BOX (STRV OUT 1)", 4001, 1), 0) << "the name is free again";
}

TEST_F(NDISourceRegistryTest, GarbledEntriesAndAnotherLayoutAreSurvived)
{
    ASSERT_GE(Registry.Claim("BOX (Good)", 4000, 1), 0);
    // Opens the registry's own segment a second time, to write into it behind the registry's back.
    std::unique_ptr<FSharedMemory> Memory = FSharedMemory::Open(FNDISourceRegistry::SegmentName, true);
    ASSERT_TRUE(Memory);
    auto* Header = static_cast<FHeader*>(Memory->GetData());
    // Fills the slot with an entry that is valid in full, then lets Change break one thing, so
    // each removal has a single cause.
    const auto Garble = [&](int Index, auto Change) {
        FNDISourceRegistry::FEntry& Entry = Header->Entries[Index];
        std::memset(static_cast<void*>(&Entry), 0, sizeof(Entry));
        std::strcpy(Entry.Name, "BOX (Garbled)");
        Entry.InUse = 1;
        Entry.Port = 4100;
        // A live owner (this process): only the garbling can make it go.
        Entry.OwnerPid = FProcessIdentity::Current().Pid;
        Entry.OwnerStart = FProcessIdentity::Current().StartTime;
        // Above the order of the real claim, so the surviving entry is listed after "BOX (Good)".
        Entry.Order = 100 + static_cast<uint64_t>(Index);
        Change(Entry);
    };
    // Fills the whole field, leaving no NUL to end the name.
    Garble(10, [](auto& Entry) { std::memset(Entry.Name, 'x', sizeof(Entry.Name)); });
    Garble(11, [](auto& Entry) { Entry.InUse = 77; });
    // More than the 65535 a port can be.
    Garble(12, [](auto& Entry) { Entry.Port = 70000; });
    Garble(13, [](auto& Entry) { Entry.Name[0] = '\0'; });
    // Left whole as the control: it shows that the others go because of their garbling.
    Garble(14, [](auto&) {});
    EXPECT_EQ(Names(), (std::vector<std::string>{"BOX (Good)", "BOX (Garbled)"})) << "the one whole entry stays";
    // Reading the list also cleared the bad slots in shared memory, so they can be claimed again.
    for (int Index : {10, 11, 12, 13}) EXPECT_EQ(Header->Entries[Index].InUse, 0u) << Index;

    Header->EntryBytes = 3;
    // Header points into this mapping and must not be used after this.
    Memory.reset();
    EXPECT_TRUE(Names().empty()) << "another layout is made anew";
    EXPECT_GE(Registry.Claim("BOX (Good)", 4000, 1), 0);
}
