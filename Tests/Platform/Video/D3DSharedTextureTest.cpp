// Shared textures between processes: whole pictures for readers, and segments
// of other processes read as outside input.

#include "Core/SharedMemory.h"
#include "TestFiles/SharedNamespace.h"
#include "Video/D3D/D3DSharedTexture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <vector>

namespace
{
    using FHeader = FD3DSharedTexture::FHeader;

    class D3DSharedTextureTest : public testing::Test
    {
    protected:
        FSharedNamespace Namespace;

        // A segment under a handle of our choosing, as another process might leave it.
        std::unique_ptr<FSharedMemory> Forge(uint32_t Handle, size_t Bytes, const std::function<void(FHeader&)>& Change)
        {
            // The name is derived from the handle in the same way Open's callers rely on, so a
            // test can open the forged segment by its number. The caller keeps the returned memory
            // for as long as it needs the segment.
            std::unique_ptr<FSharedMemory> Memory = FSharedMemory::Create(FD3DSharedTexture::SegmentName(Handle), Bytes);
            if (!Memory) return nullptr;
            auto* Header = new (Memory->GetData()) FHeader();
            // These values describe a valid 4 by 2 picture at 4 bytes a pixel: rows of 16 bytes,
            // pictures of 32. Three pictures from offset 128 end at 128 + 3 * 32 = 224, so a
            // mapping of 256 bytes holds them.
            Header->Magic = FHeader::ExpectedMagic;
            Header->Version = FHeader::ExpectedVersion;
            Header->Width = 4;
            Header->Height = 2;
            Header->Format = DXGI_FORMAT_B8G8R8A8_UNORM;
            Header->RowBytes = 16;
            Header->PictureBytes = 32;
            Header->PicturesOffset = 128;
            Header->Latest = 0;
            // Runs last, so a case overrides only the fields it names and the rest of the header
            // stays valid.
            Change(*Header);
            return Memory;
        }
    };

    // One value throughout makes a picture mixed from two writes show up in a plain comparison.
    std::vector<uint8_t> Filled(size_t Bytes, uint8_t Value)
    {
        return std::vector<uint8_t>(Bytes, Value);
    }
}

// Follows a writer and a reader of the same handle from before the first write until after the
// writer has gone.
TEST_F(D3DSharedTextureTest, ReadersTakeTheNewestWholePicture)
{
    std::unique_ptr<FD3DSharedTexture> Writer = FD3DSharedTexture::Create(4, 2, DXGI_FORMAT_B8G8R8A8_UNORM);
    ASSERT_TRUE(Writer);
    EXPECT_NE(Writer->GetHandle(), 0u);
    std::unique_ptr<FD3DSharedTexture> Reader = FD3DSharedTexture::Open(Writer->GetHandle());
    ASSERT_TRUE(Reader);
    EXPECT_EQ(Reader->GetDesc().Width, 4u);
    EXPECT_EQ(Reader->GetDesc().Format, DXGI_FORMAT_B8G8R8A8_UNORM);
    std::vector<uint8_t> Seen(32);
    EXPECT_FALSE(Reader->Read(Seen.data())) << "nothing written yet";
    // Five writes are more than the three buffers, so buffers are reused and the reader still has
    // to find the last picture, filled with 5.
    for (uint8_t Frame = 1; Frame <= 5; ++Frame) ASSERT_TRUE(Writer->Write(Filled(32, Frame).data()));
    ASSERT_TRUE(Reader->Read(Seen.data()));
    EXPECT_EQ(Seen, Filled(32, 5));
    EXPECT_EQ(Reader->GetPictureCount(), 5u);
    EXPECT_FALSE(Reader->Write(Filled(32, 9).data())) << "an opened texture is read-only";

    // Saved first, because the writer is destroyed before the handle is tried again.
    const uint32_t Handle = Writer->GetHandle();
    Writer.reset();
    EXPECT_FALSE(FD3DSharedTexture::Open(Handle)) << "the writer removed the name";
    ASSERT_TRUE(Reader->Read(Seen.data())) << "the reader keeps its mapping";
}

TEST_F(D3DSharedTextureTest, SizesAndFormatsOutsideTheLimitsAreRefused)
{
    EXPECT_FALSE(FD3DSharedTexture::Create(0, 2, DXGI_FORMAT_B8G8R8A8_UNORM));
    // One above 16384, the largest side of a 2D texture in Direct3D 11.
    EXPECT_FALSE(FD3DSharedTexture::Create(16385, 2, DXGI_FORMAT_B8G8R8A8_UNORM));
    EXPECT_FALSE(FD3DSharedTexture::Create(4, 2, static_cast<DXGI_FORMAT>(45)));
    EXPECT_FALSE(FD3DSharedTexture::Open(0));
    EXPECT_FALSE(FD3DSharedTexture::Open(0x1234abcd)) << "a handle no segment has";
}

// Each case spoils one aspect of an otherwise valid header. Where a size changes, the dependent
// fields are kept consistent: 100000 pixels give rows of 400000 bytes and pictures of 800000, so a
// mismatch between them cannot be the reason for the refusal. The 200 byte case leaves the header
// alone and cuts the mapping below the 224 bytes needed.
TEST_F(D3DSharedTextureTest, ForgedHeadersAreRefused)
{
    struct FCase
    {
        const char* What;
        size_t Bytes;
        std::function<void(FHeader&)> Change;
    };
    const FCase Cases[] = {
        {"magic", 256, [](FHeader& H) { H.Magic = 1; }},
        {"version", 256, [](FHeader& H) { H.Version = 2; }},
        {"zero width", 256, [](FHeader& H) { H.Width = 0; }},
        {"100000 pixels wide", 256, [](FHeader& H) { H.Width = 100000; H.RowBytes = 400000; H.PictureBytes = 800000; }},
        {"unknown format", 256, [](FHeader& H) { H.Format = 45; }},
        {"row bytes", 256, [](FHeader& H) { H.RowBytes = 8; }},
        {"picture bytes", 256, [](FHeader& H) { H.PictureBytes = 64; }},
        {"pictures beyond the mapping", 200, [](FHeader&) {}},
        {"offset inside the header", 256, [](FHeader& H) { H.PicturesOffset = 8; }},
        {"offset beyond the mapping", 256, [](FHeader& H) { H.PicturesOffset = 1u << 30; }},
        {"huge picture", 256, [](FHeader& H) { H.Width = 16384; H.Height = 16384; H.RowBytes = 65536; H.PictureBytes = 65536ull * 16384; }},
    };
    uint32_t Handle = 0x51000000;
    for (const FCase& C : Cases)
    {
        // A new handle for each case gives it a segment name of its own.
        ++Handle;
        std::unique_ptr<FSharedMemory> Forged = Forge(Handle, C.Bytes, C.Change);
        ASSERT_TRUE(Forged) << C.What;
        EXPECT_FALSE(FD3DSharedTexture::Open(Handle)) << C.What;
    }
    // The control case: without it, the refusals above could come from a mistake in Forge.
    std::unique_ptr<FSharedMemory> Good = Forge(++Handle, 256, [](FHeader&) {});
    EXPECT_TRUE(FD3DSharedTexture::Open(Handle)) << "the same header unchanged opens";
}

// Drives the reader by editing the header behind its back. An odd sequence number marks a buffer
// being written, and Latest selects the buffer to read.
TEST_F(D3DSharedTextureTest, APictureInTheMiddleOfAWriteIsNeverTaken)
{
    const uint32_t Handle = 0x52000001;
    std::unique_ptr<FSharedMemory> Forged = Forge(Handle, 256, [](FHeader&) {});
    ASSERT_TRUE(Forged);
    auto* Header = static_cast<FHeader*>(Forged->GetData());
    // The same offset as PicturesOffset in Forge. Buffer 0 starts there and buffer 1 follows 32
    // bytes later, filled with 7 and 8 to tell them apart.
    uint8_t* Pictures = static_cast<uint8_t*>(Forged->GetData()) + 128;
    std::memset(Pictures, 7, 32);
    std::memset(Pictures + 32, 8, 32);
    std::unique_ptr<FD3DSharedTexture> Reader = FD3DSharedTexture::Open(Handle);
    ASSERT_TRUE(Reader);
    std::vector<uint8_t> Seen(32);

    // A writer killed while writing the next picture: its odd buffer is skipped.
    Header->Sequence[1] = 5;
    // Latest is still 0, so the odd number on buffer 1 does not matter and the 7s are returned.
    ASSERT_TRUE(Reader->Read(Seen.data()));
    EXPECT_EQ(Seen, Filled(32, 7));

    // The newest one odd (no writer of ours does it): no picture rather than a torn one.
    Header->Latest = 1;
    EXPECT_FALSE(Reader->Read(Seen.data()));
    Header->Latest = 7;
    EXPECT_FALSE(Reader->Read(Seen.data())) << "an index beyond the three";

    // A segment shrunk under the reader.
    Header->Latest = 0;
    // Latest is back on the intact buffer 0, so the size is the only reason left to refuse.
    // Cutting the segment to 100 bytes puts its end before the pictures at 128, though the reader
    // mapped it at 256.
    const int Fd = shm_open(SharedObjectName(FD3DSharedTexture::SegmentName(Handle)).c_str(), O_RDWR, 0);
    ASSERT_GE(Fd, 0);
    ASSERT_EQ(ftruncate(Fd, 100), 0);
    close(Fd);
    EXPECT_FALSE(Reader->Read(Seen.data()));
}
