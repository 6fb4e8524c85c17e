// The Spout SDK stand-in: names, the shared sender registry, pictures
// between instances and processes, and registries left by other processes.

#include "Core/SharedMemory.h"
#include "TestFiles/SharedNamespace.h"
#include "Video/D3D/D3DSharedTexture.h"
#include "Video/Spout/SpoutDX12.h"
#include "Video/Spout/SpoutSenderRegistry.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
    using FRegistryHeader = FSpoutSenderRegistry::FHeader;

    // The tests send small one-value pictures through SDK instances and look at the outcome
    // through other instances, in forked processes and in the registry mapped by hand. Senders
    // meet in one registry in shared memory, where each has an entry with its name and owner,
    // beside a texture for its picture. A refused name or a full registry shows as a failed send.
    // ReleaseSender or the end of the instance gives the entry back; a process that dies leaves it
    // for others to purge. Namespace is a member, so gtest makes a new one for each test before
    // its body runs.
    class SpoutSDKTest : public testing::Test
    {
    protected:
        FSharedNamespace Namespace;

        // The returned pointer owns the instance. Letting it go also gives up the instance's
        // sender, which the tests use to free names and entries.
        static std::unique_ptr<spoutDX> NewSdk() { return std::unique_ptr<spoutDX>(CreateSpoutDX()); }

        static bool Send(spoutDX& Sdk, uint8_t Value, unsigned int Width = 4, unsigned int Height = 2)
        {
            // Four bytes a pixel, all the same value: 4 by 2 makes 32 bytes. The cast comes first
            // so that the product is worked out in size_t.
            const std::vector<uint8_t> Pixels(static_cast<size_t>(Width) * Height * 4, Value);
            return Sdk.SendImage(Pixels.data(), Width, Height, DXGI_FORMAT_B8G8R8A8_UNORM);
        }

        static std::vector<std::string> Senders(spoutDX& Sdk)
        {
            std::vector<std::string> Names;
            // The count is asked for again in every round, so a list that shrinks meanwhile ends
            // the loop early. An index that cannot be read is skipped.
            for (int I = 0; I < Sdk.GetSenderCount(); ++I)
            {
                char Name[256] = {};
                if (Sdk.GetSender(I, Name, 256)) Names.emplace_back(Name);
            }
            return Names;
        }

        // The header lies inside the mapping: it is valid only as long as Memory is, and writes
        // through it change the shared registry itself.
        static FRegistryHeader* Registry(FSharedMemory& Memory) { return static_cast<FRegistryHeader*>(Memory.GetData()); }
    };
}

TEST_F(SpoutSDKTest, NamesAreClaimedOnceIgnoringCase)
{
    struct FCase
    {
        // A std::string, not a C string, so that a case can carry a zero byte within its length.
        std::string Name;
        bool bAccepted;
    };
    const FCase Cases[] = {
        {"Show", true},
        {std::string(255, 'a'), true},
        {std::string(256, 'b'), false},
        {std::string("a\0b", 3), false},
        {"", false},
    };
    for (const FCase& C : Cases)
    {
        auto Sdk = NewSdk();
        Sdk->SetSenderName(C.Name.c_str());
        // SetSenderName takes a C string, so "a\0b" would arrive as the acceptable name "a". Such
        // a case skips the send and counts as refused, in line with IsValidName, which sees all
        // three bytes.
        const bool bWhole = C.Name.find('\0') == std::string::npos;
        EXPECT_EQ(bWhole && Send(*Sdk, 1), C.bAccepted) << C.Name.size() << " bytes";
        EXPECT_EQ(FSpoutSenderRegistry::IsValidName(C.Name), C.bAccepted) << C.Name.size() << " bytes";
    }

    auto First = NewSdk();
    auto Second = NewSdk();
    First->SetSenderName("Sala ?");
    ASSERT_TRUE(Send(*First, 1));
    Second->SetSenderName("SALA ?");
    EXPECT_FALSE(Send(*Second, 2)) << "a live sender's name, letter case aside";
    First->ReleaseSender();
    // The name set before the refusal is still in place, so sending again is enough to claim it.
    EXPECT_TRUE(Send(*Second, 2)) << "free again once released";
}

TEST_F(SpoutSDKTest, SixtyFourSendersFitAndTheLatestIsActive)
{
    std::vector<std::unique_ptr<spoutDX>> Sdks;
    // Each instance holds one entry and stays in Sdks, so none is freed during the loop. The last
    // one is S63.
    for (int I = 0; I < FSpoutSenderRegistry::Capacity; ++I)
    {
        Sdks.push_back(NewSdk());
        Sdks.back()->SetSenderName(("S" + std::to_string(I)).c_str());
        ASSERT_TRUE(Send(*Sdks.back(), 1)) << I;
    }
    auto Extra = NewSdk();
    Extra->SetSenderName("Extra");
    EXPECT_FALSE(Send(*Extra, 1)) << "a full registry";
    char Active[256] = {};
    ASSERT_TRUE(Extra->GetActiveSender(Active));
    EXPECT_STREQ(Active, "S63");
    EXPECT_EQ(Senders(*Extra).front(), "S0");
    // Destroying the newest sender frees its entry, and the active name falls back to the one that
    // came before it, S62.
    Sdks.back().reset();
    ASSERT_TRUE(Extra->GetActiveSender(Active));
    EXPECT_STREQ(Active, "S62");
    // One freed entry is enough: the send that failed above now succeeds and makes Extra the
    // active sender.
    EXPECT_TRUE(Send(*Extra, 1));
    ASSERT_TRUE(Extra->GetActiveSender(Active));
    EXPECT_STREQ(Active, "Extra");
}

TEST_F(SpoutSDKTest, PicturesReachReceiversAndANewSizeGivesANewHandle)
{
    auto Sender = NewSdk();
    auto Receiver = NewSdk();
    Sender->SetSenderName("Show");
    ASSERT_TRUE(Send(*Sender, 3));
    unsigned int Width = 0;
    unsigned int Height = 0;
    HANDLE First = nullptr;
    DWORD Format = 0;
    // Looked up in small letters although the sender is "Show": finding a sender ignores letter
    // case, as claiming a name does.
    ASSERT_TRUE(Receiver->GetSenderInfo("show", Width, Height, First, Format));
    EXPECT_EQ(Width, 4u);
    EXPECT_EQ(Height, 2u);
    // The number of DXGI_FORMAT_B8G8R8A8_UNORM, the format Send passes.
    EXPECT_EQ(Format, 87u);
    EXPECT_NE(First, nullptr);

    Receiver->GetFrameCount().EnableFrameCount("Show");
    // The picture sent before counting was enabled still counts as new, once.
    EXPECT_TRUE(Receiver->GetFrameCount().GetNewFrame());
    EXPECT_FALSE(Receiver->GetFrameCount().GetNewFrame()) << "nothing new since";
    ASSERT_TRUE(Send(*Sender, 4));
    EXPECT_TRUE(Receiver->GetFrameCount().GetNewFrame());

    Receiver->SetReceiverName("Show");
    std::vector<unsigned char> Pixels;
    DXGI_FORMAT PictureFormat = DXGI_FORMAT_UNKNOWN;
    ASSERT_TRUE(Receiver->ReceiveImage(Pixels, Width, Height, PictureFormat));
    // 4 * 2 * 4 = 32 bytes holding 4: the receiver gets the latest picture, not the first one.
    EXPECT_EQ(Pixels, std::vector<unsigned char>(32, 4));

    ASSERT_TRUE(Send(*Sender, 5, 8, 4));
    HANDLE Second = nullptr;
    ASSERT_TRUE(Receiver->GetSenderInfo("Show", Width, Height, Second, Format));
    EXPECT_EQ(Width, 8u);
    EXPECT_NE(Second, First);
    // The handle's value is the number the texture is opened by. The pointer has to go through
    // uintptr_t before it can be narrowed to 32 bits.
    EXPECT_FALSE(FD3DSharedTexture::Open(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(First)))) << "the old texture is gone";
    // The receiver follows the change of size without being set up again, and its vector grows
    // from 32 to 128 bytes.
    ASSERT_TRUE(Receiver->ReceiveImage(Pixels, Width, Height, PictureFormat));
    EXPECT_EQ(Pixels.size(), 8u * 4 * 4);

    Receiver->SetReceiverName("");
    EXPECT_STREQ(Receiver->GetSenderName(), "Show") << "an empty receiver name follows the active sender";
    Sender->ReleaseSender();
    EXPECT_FALSE(Receiver->GetSenderInfo("Show", Width, Height, Second, Format));
    EXPECT_STREQ(Receiver->GetSenderName(), "");
}

TEST_F(SpoutSDKTest, SendersOfADeadProcessArePurgedWithTheirTextures)
{
    const pid_t Child = fork();
    if (Child == 0)
    {
        std::unique_ptr<spoutDX> Sdk(CreateSpoutDX());
        Sdk->SetSenderName("Gone");
        // _exit runs no destructors, so the entry and the texture stay behind as after a crash,
        // and the child's copy of Namespace cleans nothing up. The exit code carries the result of
        // the send to the parent.
        _exit(Send(*Sdk, 1) ? 0 : 1);
    }
    int Status = 0;
    // Waiting also reaps the child. Until then its process id would still exist, and the owner
    // could pass for alive.
    waitpid(Child, &Status, 0);
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    EXPECT_EQ(Namespace.CountSegments(), 2) << "the registry and the dead sender's texture";
    auto Sdk = NewSdk();
    // Making an instance and listing the senders is enough to purge: two segments before, one
    // after.
    EXPECT_TRUE(Senders(*Sdk).empty());
    EXPECT_EQ(Namespace.CountSegments(), 1) << "the texture went with its sender";
    Sdk->SetSenderName("Gone");
    EXPECT_TRUE(Send(*Sdk, 1)) << "the name is free";
}

TEST_F(SpoutSDKTest, BrokenEntriesAndALockLeftHeldAreSurvived)
{
    auto Sdk = NewSdk();
    Sdk->SetSenderName("Good");
    ASSERT_TRUE(Send(*Sdk, 1));
    // A mapping of the test's own, opened for writing, through which the entries are damaged
    // behind the SDK's back.
    std::unique_ptr<FSharedMemory> Memory = FSharedMemory::Open(FSpoutSenderRegistry::SegmentName, true);
    ASSERT_TRUE(Memory);
    FRegistryHeader* Header = Registry(*Memory);

    // An entry with an unterminated name, one with a strange in-use value, both "owned" by us.
    FSpoutSenderRegistry::FEntry& Unterminated = Header->Entries[10];
    std::memset(static_cast<void*>(&Unterminated), 0, sizeof(Unterminated));
    // Fills the name to its last byte, leaving no terminator; a plain string read would run on
    // past the field.
    std::memset(Unterminated.Name, 'x', sizeof(Unterminated.Name));
    Unterminated.InUse = 1;
    // The owner is alive, so the entry cannot be dropped as a dead process's; only its name gives
    // it away.
    Unterminated.OwnerPid = getpid();
    FSpoutSenderRegistry::FEntry& Strange = Header->Entries[11];
    std::memset(static_cast<void*>(&Strange), 0, sizeof(Strange));
    std::strcpy(Strange.Name, "Strange");
    Strange.InUse = 77;
    EXPECT_EQ(Senders(*Sdk), std::vector<std::string>{"Good"});
    // Listing does not just pass over the broken entries, it clears them, so their places can be
    // used again.
    EXPECT_EQ(Header->Entries[10].InUse, 0u);
    EXPECT_EQ(Header->Entries[11].InUse, 0u);

    // A process that dies holding the lock.
    const pid_t Child = fork();
    if (Child == 0)
    {
        Header->Lock.Lock(1.0);
        // Leaves without unlocking. Listing and sending below must both get past a lock whose
        // holder no longer exists.
        _exit(0);
    }
    int Status = 0;
    waitpid(Child, &Status, 0);
    EXPECT_EQ(Senders(*Sdk), std::vector<std::string>{"Good"});
    EXPECT_TRUE(Send(*Sdk, 2));

    // Another layout (a count over the capacity) is made anew.
    Header->EntryCount = 1000;
    // Header points into this mapping and must not be used from here on.
    Memory.reset();
    Sdk->ReleaseSender();
    auto Fresh = NewSdk();
    EXPECT_TRUE(Senders(*Fresh).empty());
    // Mapped again to see the registry Fresh made, not the one damaged above.
    Memory = FSharedMemory::Open(FSpoutSenderRegistry::SegmentName, true);
    ASSERT_TRUE(Memory);
    EXPECT_EQ(Registry(*Memory)->EntryCount, static_cast<uint32_t>(FSpoutSenderRegistry::Capacity));
}
