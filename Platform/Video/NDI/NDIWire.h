#pragma once
// The NDI stand-in's wire format between a receiver and a sender on one
// machine, and its checked reader.
//
//   Socket.SendAll(EncodeHello("BOX (STRV OUT 1)"));            // receiver -> sender, once
//   Socket.SendAll(EncodeVideoHeader(Video)); Socket.SendAll(*Video.Pixels);   // sender -> receiver
//   FNDIWireReader Reader(FNDIWireReader::ReceiverKinds);
//   if (!Reader.Feed(Bytes, Count, Sink)) ... close: Reader.GetError() says why
//
// Every message starts with the magic "NDIW" and its kind. A hello carries
// the source name (1..255 bytes); video the size (1..16384 a side), the
// stride (4 x width up to 4 x 16384), BGRA or BGRX, the rate, timecode,
// timestamp and exactly stride x height bytes of pixels; metadata the
// timecode and 1 byte to 1 MiB of text ending in its only NUL. What the peer
// sends is outside input: the reader keeps nothing but the message being
// read, grows a picture only as its bytes arrive, and stops at the first
// broken rule (a kind the side does not take included); after that every
// Feed fails. A sink that refuses a message (a full queue) stops it too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NDIWire
{
    inline constexpr uint32_t Magic = 0x5749444e; // "NDIW"
    inline constexpr uint32_t MaxSide = 16384;
    inline constexpr uint32_t MaxMetadataBytes = 1u << 20;
    inline constexpr size_t MaxNameBytes = 255;

    enum EKind : uint32_t
    {
        Hello = 1,
        Video = 2,
        Metadata = 3,
    };
}

struct FNDIWireVideo
{
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t Stride = 0;
    uint32_t FourCC = 0;
    int32_t RateN = 0;
    int32_t RateD = 0;
    int64_t Timecode = 0;
    int64_t Timestamp = 0;
    std::shared_ptr<const std::vector<uint8_t>> Pixels;
};

struct FNDIWireMetadata
{
    int64_t Timecode = 0;
    // Without its NUL.
    std::string Text;
};

class INDIWireSink
{
public:
    virtual ~INDIWireSink() = default;
    // False refuses the message (the reader fails).
    virtual bool OnHello(std::string /*Name*/) { return false; }
    virtual bool OnVideo(FNDIWireVideo&& /*Video*/) { return false; }
    virtual bool OnMetadata(FNDIWireMetadata&& /*Metadata*/) { return false; }
};

// The checks a frame of pixels passes before it is sent or taken.
bool IsValidNDIVideo(uint32_t Width, uint32_t Height, uint32_t Stride, uint32_t FourCC);

std::vector<uint8_t> EncodeHello(const std::string& Name);
// The message up to its pixels; the Stride x Height pixel bytes follow.
std::vector<uint8_t> EncodeVideoHeader(const FNDIWireVideo& Video);
// Text without NUL; the NUL is added.
std::vector<uint8_t> EncodeMetadata(int64_t Timecode, const std::string& Text);

class FNDIWireReader
{
public:
    // The kinds a sender takes (hello) and a receiver takes (video and metadata).
    static constexpr uint32_t SenderKinds = 1u << NDIWire::Hello;
    static constexpr uint32_t ReceiverKinds = 1u << NDIWire::Video | 1u << NDIWire::Metadata;

    explicit FNDIWireReader(uint32_t InAllowedKinds) : AllowedKinds(InAllowedKinds) {}

    bool Feed(const uint8_t* Data, size_t Size, INDIWireSink& Sink);
    bool HasFailed() const { return !Error.empty(); }
    const std::string& GetError() const { return Error; }
    // Bytes held for the message being read (what the reader has allocated for it).
    size_t GetHeldBytes() const { return Fixed.size() + Body.capacity(); }

private:
    enum class EStage
    {
        Start,
        Fields,
        Body,
    };
    bool Fail(const char* Reason);
    // Bytes of the fixed fields after the magic and kind.
    static size_t FieldBytes(uint32_t Kind);
    bool BeginBody();
    bool Finish(INDIWireSink& Sink);

    uint32_t AllowedKinds;
    EStage Stage = EStage::Start;
    uint32_t Kind = 0;
    std::vector<uint8_t> Fixed;
    size_t FixedWanted = 8;
    std::vector<uint8_t> Body;
    size_t BodyWanted = 0;
    FNDIWireVideo Video;
    int64_t MetadataTimecode = 0;
    std::string Error;
};
