/*
 * Passes pictures from one writer to readers in other processes through a named shared segment
 * with a header and three picture slots. Create lays out the segment and marks its object as the
 * writer; Open maps the same name from the handle and keeps checked copies of the sizes. Write
 * fills the slot after the newest and then publishes its index. Read copies the published slot and
 * accepts it only if its sequence number was even and stayed unchanged.
 */
#include "Video/D3D/D3DSharedTexture.h"

#include "Core/SharedMemory.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <random>

namespace
{
    constexpr int MaxReadAttempts = 8;
    constexpr size_t PictureAlignment = 64;

    // Rounds up to a multiple of 64: 80 gives 143 / 64 = 2, so 128, and 128 stays 128.
    size_t AlignUp(size_t Value)
    {
        return (Value + PictureAlignment - 1) / PictureAlignment * PictureAlignment;
    }
}

std::string FD3DSharedTexture::SegmentName(uint32_t Handle)
{
    char Name[32];
    std::snprintf(Name, sizeof(Name), "d3dshare-%08x", Handle);
    return Name;
}

std::unique_ptr<FD3DSharedTexture> FD3DSharedTexture::Create(UINT Width, UINT Height, DXGI_FORMAT Format)
{
    const UINT Bytes = DXGIBytesPerPixel(Format);
    if (Width < 1 || Height < 1 || Width > MaxSide || Height > MaxSide || Bytes == 0) return nullptr;
    // Widened before multiplying, since 16384 x 16384 x 16 bytes is 2^32 and would wrap to 0 in 32
    // bits.
    const size_t PictureBytes = static_cast<size_t>(Width) * Height * Bytes;
    const size_t Offset = AlignUp(sizeof(FHeader));
    std::random_device Random;
    for (int Attempt = 0; Attempt < 16; ++Attempt)
    {
        const uint32_t Handle = static_cast<uint32_t>(Random());
        if (Handle == 0) continue;
        std::unique_ptr<FSharedMemory> Memory = FSharedMemory::Create(SegmentName(Handle), Offset + 3 * PictureBytes);
        if (!Memory) continue;
        // The value initialisation zeroes Count and Sequence, so every slot starts with an even
        // number.
        auto* Header = new (Memory->GetData()) FHeader();
        Header->Magic = FHeader::ExpectedMagic;
        Header->Version = FHeader::ExpectedVersion;
        Header->Width = Width;
        Header->Height = Height;
        Header->Format = Format;
        Header->RowBytes = Width * Bytes;
        Header->PictureBytes = PictureBytes;
        Header->PicturesOffset = Offset;
        Header->Latest = FHeader::NoPicture;
        std::unique_ptr<FD3DSharedTexture> Texture(new FD3DSharedTexture());
        Texture->Memory = std::move(Memory);
        Texture->Handle = Handle;
        Texture->Desc = {Width, Height, Format};
        Texture->PictureBytes = PictureBytes;
        Texture->PicturesOffset = Offset;
        Texture->bWriter = true;
        return Texture;
    }
    return nullptr;
}

std::unique_ptr<FD3DSharedTexture> FD3DSharedTexture::Open(uint32_t Handle)
{
    if (Handle == 0) return nullptr;
    std::unique_ptr<FSharedMemory> Memory = FSharedMemory::Open(SegmentName(Handle), false);
    if (!Memory || Memory->GetSize() < sizeof(FHeader)) return nullptr;
    const auto* Header = static_cast<const FHeader*>(Memory->GetData());
    // Every field is read once into our own copy: the writer may change them under us.
    const uint32_t Magic = Header->Magic;
    const uint32_t Version = Header->Version;
    const uint32_t Width = Header->Width;
    const uint32_t Height = Header->Height;
    const uint32_t Format = Header->Format;
    const uint32_t RowBytes = Header->RowBytes;
    const uint64_t PictureBytes = Header->PictureBytes;
    const uint64_t Offset = Header->PicturesOffset;
    const UINT Bytes = DXGIBytesPerPixel(Format);
    // The offset is compared with the size before the subtraction, which would otherwise wrap, and
    // a third of what remains must hold one picture. A 1920 x 1080 BGRA picture must state 7680
    // row bytes and 8294400 picture bytes.
    if (Magic != FHeader::ExpectedMagic || Version != FHeader::ExpectedVersion || Width < 1 || Height < 1 || Width > MaxSide || Height > MaxSide ||
        Bytes == 0 || RowBytes != Width * Bytes || PictureBytes != static_cast<uint64_t>(RowBytes) * Height || Offset < sizeof(FHeader) ||
        Offset > Memory->GetSize() || (Memory->GetSize() - Offset) / 3 < PictureBytes)
    {
        return nullptr;
    }
    std::unique_ptr<FD3DSharedTexture> Texture(new FD3DSharedTexture());
    Texture->Memory = std::move(Memory);
    Texture->Handle = Handle;
    Texture->Desc = {Width, Height, static_cast<DXGI_FORMAT>(Format)};
    Texture->PictureBytes = static_cast<size_t>(PictureBytes);
    Texture->PicturesOffset = static_cast<size_t>(Offset);
    return Texture;
}

void FD3DSharedTexture::Unlink(uint32_t Handle)
{
    if (Handle != 0) FSharedMemory::Unlink(SegmentName(Handle));
}

FD3DSharedTexture::~FD3DSharedTexture()
{
    // Runs before Memory is destroyed, and only for the writer, so a reader that closes leaves the
    // name for others to open.
    if (bWriter) Unlink(Handle);
}

FD3DSharedTexture::FHeader* FD3DSharedTexture::Header() const
{
    return static_cast<FHeader*>(Memory->GetData());
}

const uint8_t* FD3DSharedTexture::Picture(UINT Index) const
{
    // Uses the object's own copies, not the header's fields, so a later change to the header
    // cannot move the pointer. Index must be below 3.
    return static_cast<const uint8_t*>(Memory->GetData()) + PicturesOffset + Index * PictureBytes;
}

uint64_t FD3DSharedTexture::GetPictureCount() const
{
    return Header()->Count.load(std::memory_order_acquire);
}

bool FD3DSharedTexture::Write(const void* Pixels)
{
    if (!bWriter || !Pixels) return false;
    FHeader* H = Header();
    const uint32_t Latest = H->Latest.load(std::memory_order_relaxed);
    // The next after the newest: a reader of the newest has a whole picture's time before it is overwritten.
    const uint32_t Next = Latest >= 3 ? 0 : (Latest + 1) % 3;
    std::atomic<uint64_t>& Sequence = H->Sequence[Next];
    // Setting the low bit handles an even number and one left odd: 4 becomes 5 and ends at 6,
    // while 5 stays 5 and also ends at 6.
    const uint64_t Start = Sequence.load(std::memory_order_relaxed) | 1;
    Sequence.store(Start, std::memory_order_relaxed);
    // Keeps the odd mark ahead of the pixel copy, so a reader that picks up new pixels also finds
    // the sequence changed.
    std::atomic_thread_fence(std::memory_order_release);
    std::memcpy(const_cast<uint8_t*>(Picture(Next)), Pixels, PictureBytes);
    Sequence.store(Start + 1, std::memory_order_release);
    H->Latest.store(Next, std::memory_order_release);
    H->Count.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

bool FD3DSharedTexture::Read(void* Pixels) const
{
    if (!Pixels) return false;
    // A writer that shrank the segment after we mapped it must not make us read past its end.
    if (!bWriter && Memory->GetCurrentSize() < PicturesOffset + 3 * PictureBytes) return false;
    const FHeader* H = Header();
    for (int Attempt = 0; Attempt < MaxReadAttempts; ++Attempt)
    {
        const uint32_t Latest = H->Latest.load(std::memory_order_acquire);
        // Covers NoPicture and any other index that would reach outside Sequence.
        if (Latest >= 3) return false;
        const uint64_t Before = H->Sequence[Latest].load(std::memory_order_acquire);
        if (Before & 1) continue;
        std::memcpy(Pixels, Picture(Latest), PictureBytes);
        std::atomic_thread_fence(std::memory_order_acquire);
        // A changed number means the copy may mix two pictures, so the next try loads Latest
        // again. When Read gives up, Pixels can still hold such a mix.
        if (H->Sequence[Latest].load(std::memory_order_relaxed) == Before) return true;
    }
    return false;
}
