/*
 * Turns hello, video and metadata messages into bytes and back. A message is a magic number and a
 * kind, then fixed fields, then a body whose length the fields give. The reader accepts bytes in
 * pieces of any size: Feed gathers the fixed part, BeginBody checks it, and Finish hands the
 * complete message to the sink and starts over. A bad message or a refusal by the sink ends the
 * reading for good.
 */
#include "Video/NDI/NDIWire.h"

#include "Video/NDI/NDILib.h"

#include <algorithm>
#include <cstring>

namespace
{
    // Pictures start with room for this much and grow as their bytes arrive.
    constexpr size_t FirstBodyBytes = size_t{4} << 20;
    // Six 32-bit and three 64-bit fields, 48 bytes. This must agree with what EncodeVideoHeader
    // writes and BeginBody takes.
    constexpr size_t VideoFieldBytes = 6 * 4 + 3 * 8;
    constexpr size_t MetadataFieldBytes = 8 + 4;

    // Writes the value in the machine's own byte order, and Take reads it the same way.
    template <class T>
    void Put(std::vector<uint8_t>& Out, T Value)
    {
        const size_t At = Out.size();
        Out.resize(At + sizeof(T));
        std::memcpy(Out.data() + At, &Value, sizeof(T));
    }

    // Copies because the fields may be unaligned. It checks no bounds, so the caller must have
    // gathered enough bytes.
    template <class T>
    T Take(const uint8_t*& From)
    {
        T Value;
        std::memcpy(&Value, From, sizeof(T));
        From += sizeof(T);
        return Value;
    }

    void PutStart(std::vector<uint8_t>& Out, NDIWire::EKind Kind)
    {
        Put<uint32_t>(Out, NDIWire::Magic);
        Put<uint32_t>(Out, Kind);
    }
}

bool IsValidNDIVideo(uint32_t Width, uint32_t Height, uint32_t Stride, uint32_t FourCC)
{
    if (Width < 1 || Width > NDIWire::MaxSide || Height < 1 || Height > NDIWire::MaxSide) return false;
    // Width is already bounded here, before it is multiplied.
    if (Stride < Width * 4 || Stride > NDIWire::MaxSide * 4) return false;
    return FourCC == NDIlib_FourCC_video_type_BGRA || FourCC == NDIlib_FourCC_video_type_BGRX;
}

std::vector<uint8_t> EncodeHello(const std::string& Name)
{
    std::vector<uint8_t> Out;
    PutStart(Out, NDIWire::Hello);
    Put<uint32_t>(Out, static_cast<uint32_t>(Name.size()));
    Out.insert(Out.end(), Name.begin(), Name.end());
    return Out;
}

// Leaves out the pixels, which the sender sends straight after from their shared buffer.
std::vector<uint8_t> EncodeVideoHeader(const FNDIWireVideo& Video)
{
    std::vector<uint8_t> Out;
    PutStart(Out, NDIWire::Video);
    Put<uint32_t>(Out, Video.Width);
    Put<uint32_t>(Out, Video.Height);
    Put<uint32_t>(Out, Video.Stride);
    Put<uint32_t>(Out, Video.FourCC);
    Put<int32_t>(Out, Video.RateN);
    Put<int32_t>(Out, Video.RateD);
    Put<int64_t>(Out, Video.Timecode);
    Put<int64_t>(Out, Video.Timestamp);
    Put<uint64_t>(Out, static_cast<uint64_t>(Video.Stride) * Video.Height);
    return Out;
}

std::vector<uint8_t> EncodeMetadata(int64_t Timecode, const std::string& Text)
{
    std::vector<uint8_t> Out;
    PutStart(Out, NDIWire::Metadata);
    Put<int64_t>(Out, Timecode);
    // Counts the closing NUL: "abc" is announced as 4 bytes.
    Put<uint32_t>(Out, static_cast<uint32_t>(Text.size() + 1));
    Out.insert(Out.end(), Text.begin(), Text.end());
    Out.push_back(0);
    return Out;
}

bool FNDIWireReader::Fail(const char* Reason)
{
    Error = Reason;
    // Swapping with an empty vector gives the memory back, where clear() would keep it.
    std::vector<uint8_t>().swap(Fixed);
    std::vector<uint8_t>().swap(Body);
    Video.Pixels.reset();
    return false;
}

size_t FNDIWireReader::FieldBytes(uint32_t InKind)
{
    switch (InKind)
    {
    case NDIWire::Hello: return 4;
    case NDIWire::Video: return VideoFieldBytes;
    case NDIWire::Metadata: return MetadataFieldBytes;
    // 0 marks an unknown kind, which Feed rejects.
    default: return 0;
    }
}

bool FNDIWireReader::BeginBody()
{
    // Skips the magic and the kind, which Feed has already checked.
    const uint8_t* At = Fixed.data() + 8;
    if (Kind == NDIWire::Hello)
    {
        BodyWanted = Take<uint32_t>(At);
        if (BodyWanted < 1 || BodyWanted > NDIWire::MaxNameBytes) return Fail("hello name length out of range");
    }
    else if (Kind == NDIWire::Video)
    {
        Video = {};
        Video.Width = Take<uint32_t>(At);
        Video.Height = Take<uint32_t>(At);
        Video.Stride = Take<uint32_t>(At);
        Video.FourCC = Take<uint32_t>(At);
        Video.RateN = Take<int32_t>(At);
        Video.RateD = Take<int32_t>(At);
        Video.Timecode = Take<int64_t>(At);
        Video.Timestamp = Take<int64_t>(At);
        const uint64_t Payload = Take<uint64_t>(At);
        if (!IsValidNDIVideo(Video.Width, Video.Height, Video.Stride, Video.FourCC)) return Fail("video size, stride or format out of range");
        // Multiplied in 64 bits so that the product cannot wrap and match a false length.
        if (Payload != static_cast<uint64_t>(Video.Stride) * Video.Height) return Fail("video payload length differs from stride x height");
        BodyWanted = static_cast<size_t>(Payload);
    }
    else
    {
        MetadataTimecode = Take<int64_t>(At);
        BodyWanted = Take<uint32_t>(At);
        // At least one byte, since Finish looks at the last byte of the body.
        if (BodyWanted < 1 || BodyWanted > NDIWire::MaxMetadataBytes) return Fail("metadata length out of range");
    }
    Body.clear();
    Body.reserve(std::min(BodyWanted, FirstBodyBytes));
    Stage = EStage::Body;
    return true;
}

bool FNDIWireReader::Finish(INDIWireSink& Sink)
{
    bool bTaken = false;
    if (Kind == NDIWire::Hello)
    {
        std::string Name(Body.begin(), Body.end());
        if (Name.find('\0') != std::string::npos) return Fail("hello name holds a NUL");
        bTaken = Sink.OnHello(std::move(Name));
    }
    else if (Kind == NDIWire::Video)
    {
        // The body is moved, not copied, into the shared picture.
        Video.Pixels = std::make_shared<const std::vector<uint8_t>>(std::move(Body));
        bTaken = Sink.OnVideo(std::move(Video));
        Video = {};
    }
    else
    {
        // The last byte must be the first NUL. A body of just one NUL passes and gives empty text.
        if (Body.back() != 0 || std::memchr(Body.data(), 0, Body.size() - 1) != nullptr) return Fail("metadata not terminated by its only NUL");
        bTaken = Sink.OnMetadata({MetadataTimecode, std::string(reinterpret_cast<const char*>(Body.data()), Body.size() - 1)});
    }
    if (!bTaken) return Fail("message refused");
    // Back to the first stage; Feed goes on with any bytes of the next message left in the same
    // buffer.
    Stage = EStage::Start;
    Fixed.clear();
    FixedWanted = 8;
    std::vector<uint8_t>().swap(Body);
    return true;
}

bool FNDIWireReader::Feed(const uint8_t* Data, size_t Size, INDIWireSink& Sink)
{
    if (HasFailed()) return false;
    while (Size > 0)
    {
        if (Stage == EStage::Body)
        {
            const size_t Count = std::min(Size, BodyWanted - Body.size());
            // Doubles the room but not beyond the announced size: a 10 MiB picture goes from 4 to
            // 8 to 10 MiB.
            if (Body.size() + Count > Body.capacity()) Body.reserve(std::min(BodyWanted, Body.capacity() * 2));
            Body.insert(Body.end(), Data, Data + Count);
            Data += Count;
            Size -= Count;
            if (Body.size() == BodyWanted && !Finish(Sink)) return false;
            continue;
        }
        const size_t Count = std::min(Size, FixedWanted - Fixed.size());
        Fixed.insert(Fixed.end(), Data, Data + Count);
        Data += Count;
        Size -= Count;
        // The rest comes with a later call; what was gathered is kept.
        if (Fixed.size() < FixedWanted) break;
        if (Stage == EStage::Start)
        {
            const uint8_t* At = Fixed.data();
            if (Take<uint32_t>(At) != NDIWire::Magic) return Fail("bad magic");
            Kind = Take<uint32_t>(At);
            // The test against 31 comes first because shifting a 32-bit value by 32 or more is
            // undefined.
            if (Kind > 31 || (AllowedKinds & (1u << Kind)) == 0 || FieldBytes(Kind) == 0) return Fail("unexpected message kind");
            // The first 8 bytes stay in Fixed, so a video header is complete at 56 bytes and a
            // metadata one at 20.
            FixedWanted = 8 + FieldBytes(Kind);
            Stage = EStage::Fields;
        }
        else if (!BeginBody())
        {
            return false;
        }
    }
    return true;
}
