// The NDI stand-in's wire reader: what a well-formed peer sends arrives
// whole however it is split, and every broken rule stops the reader before
// anything of that message reaches the sink or much memory is taken.

#include "Video/NDI/NDILib.h"
#include "Video/NDI/NDIWire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
    // Keeps what the reader hands over, one list per kind. Returning true tells the reader to go
    // on.
    struct FSeen final : INDIWireSink
    {
        std::vector<std::string> Hellos;
        std::vector<FNDIWireVideo> Videos;
        std::vector<FNDIWireMetadata> Metadata;
        bool OnHello(std::string Name) override
        {
            Hellos.push_back(std::move(Name));
            return true;
        }
        bool OnVideo(FNDIWireVideo&& Video) override
        {
            Videos.push_back(std::move(Video));
            return true;
        }
        bool OnMetadata(FNDIWireMetadata&& Frame) override
        {
            Metadata.push_back(std::move(Frame));
            return true;
        }
        // Covers all three kinds, so a zero means that nothing at all got through.
        size_t Count() const { return Hellos.size() + Videos.size() + Metadata.size(); }
    };

    // Checks nothing, so the tests can use it for headers that break the rules too. The rate and
    // the two times are fixed values for the tests to find again.
    FNDIWireVideo Video(uint32_t Width, uint32_t Height, uint32_t Stride, uint32_t FourCC = NDIlib_FourCC_video_type_BGRA)
    {
        FNDIWireVideo Frame;
        Frame.Width = Width;
        Frame.Height = Height;
        Frame.Stride = Stride;
        Frame.FourCC = FourCC;
        Frame.RateN = 60;
        Frame.RateD = 1;
        Frame.Timecode = 11;
        Frame.Timestamp = 22;
        return Frame;
    }

    // Rows are packed, so a picture of 3 x 2 carries 3 x 4 x 2 = 24 bytes behind its header.
    std::vector<uint8_t> WholeVideo(uint32_t Width, uint32_t Height, uint8_t Fill)
    {
        std::vector<uint8_t> Bytes = EncodeVideoHeader(Video(Width, Height, Width * 4));
        Bytes.insert(Bytes.end(), static_cast<size_t>(Width) * Height * 4, Fill);
        return Bytes;
    }

    // A metadata message with its length field and text bytes exactly as given.
    std::vector<uint8_t> RawMetadata(uint32_t Length, const std::vector<uint8_t>& Text)
    {
        // An empty text is encoded as a 4-byte length and a single NUL. Those 5 bytes are cut off,
        // then 4 are put back to take the given length, which need not agree with the text that
        // follows.
        std::vector<uint8_t> Bytes = EncodeMetadata(5, "");
        Bytes.resize(Bytes.size() - 5);
        Bytes.resize(Bytes.size() + 4);
        std::memcpy(Bytes.data() + Bytes.size() - 4, &Length, 4);
        Bytes.insert(Bytes.end(), Text.begin(), Text.end());
        return Bytes;
    }

    // A video header whose payload-length field is replaced.
    std::vector<uint8_t> VideoWithPayloadField(uint64_t Payload)
    {
        // The payload length is the last 8 bytes of the header. For this picture of 2 rows x 16
        // bytes the right value would be 32.
        std::vector<uint8_t> Bytes = EncodeVideoHeader(Video(4, 2, 16));
        std::memcpy(Bytes.data() + Bytes.size() - 8, &Payload, 8);
        return Bytes;
    }
}

TEST(NDIWireTest, MessagesArriveWholeHoweverTheyAreSplit)
{
    std::vector<uint8_t> Stream = EncodeMetadata(7, "<frame n=\"1\"/>");
    const std::vector<uint8_t> Picture = WholeVideo(3, 2, 0x5a);
    Stream.insert(Stream.end(), Picture.begin(), Picture.end());
    const std::vector<uint8_t> Again = EncodeMetadata(8, "second");
    Stream.insert(Stream.end(), Again.begin(), Again.end());

    // Single bytes split each field, pieces of 7 cut across field and message borders, and the
    // whole stream puts three messages into one call.
    for (size_t Piece : {size_t{1}, size_t{7}, Stream.size()})
    {
        // Each round needs a fresh reader, since a reader carries half-read messages over from one
        // call to the next.
        FNDIWireReader Reader(FNDIWireReader::ReceiverKinds);
        FSeen Seen;
        for (size_t At = 0; At < Stream.size(); At += Piece)
        {
            // The last piece may be shorter than the others, so its size is capped at what is
            // left.
            ASSERT_TRUE(Reader.Feed(Stream.data() + At, std::min(Piece, Stream.size() - At), Seen)) << Reader.GetError();
        }
        ASSERT_EQ(Seen.Metadata.size(), 2u) << "pieces of " << Piece;
        EXPECT_EQ(Seen.Metadata[0].Text, "<frame n=\"1\"/>");
        EXPECT_EQ(Seen.Metadata[0].Timecode, 7);
        EXPECT_EQ(Seen.Metadata[1].Text, "second");
        ASSERT_EQ(Seen.Videos.size(), 1u);
        const FNDIWireVideo& Frame = Seen.Videos[0];
        EXPECT_EQ(Frame.Width, 3u);
        EXPECT_EQ(Frame.Height, 2u);
        EXPECT_EQ(Frame.Stride, 12u);
        EXPECT_EQ(Frame.RateN, 60);
        EXPECT_EQ(Frame.Timecode, 11);
        EXPECT_EQ(Frame.Timestamp, 22);
        ASSERT_EQ(Frame.Pixels->size(), 24u);
        // The last of the 24 bytes, which shows that the picture was filled to its end.
        EXPECT_EQ((*Frame.Pixels)[23], 0x5a);
    }

    // Which kinds are allowed depends on the side: a sender takes the hello that a receiver
    // refuses.
    FNDIWireReader Sender(FNDIWireReader::SenderKinds);
    FSeen Seen;
    const std::vector<uint8_t> Hello = EncodeHello("BOX (STRV OUT 1)");
    ASSERT_TRUE(Sender.Feed(Hello.data(), Hello.size(), Seen));
    ASSERT_EQ(Seen.Hellos.size(), 1u);
    EXPECT_EQ(Seen.Hellos[0], "BOX (STRV OUT 1)");
}

TEST(NDIWireTest, EveryBrokenRuleStopsTheReader)
{
    std::vector<uint8_t> BadMagic = WholeVideo(2, 2, 0);
    BadMagic[0] ^= 0xff;
    std::vector<uint8_t> UnknownKind = WholeVideo(2, 2, 0);
    // The kind is the byte at index 4, right behind the magic.
    UnknownKind[4] = 9;
    std::vector<uint8_t> Truncated = WholeVideo(4, 4, 1);
    // One byte short of complete, with nothing wrong in what did come.
    Truncated.resize(Truncated.size() - 1);
    const std::vector<uint8_t> OverMiB(NDIWire::MaxMetadataBytes + 1, 'a');

    struct FCase
    {
        const char* What;
        std::vector<uint8_t> Bytes;
        // The defaults suit most rows, which then need only a name and their bytes.
        uint32_t Kinds = FNDIWireReader::ReceiverKinds;
        // A cut-off message is not an error: it just never arrives.
        bool bFails = true;
    };
    // Many rows are a header without its pixels, because a bad header has to be refused before any
    // payload comes. Limits are tested right at their edge: a stride of 15 where 16 is needed, or
    // a payload of 31 and 33 where 2 x 16 = 32 is right.
    const FCase Cases[] = {
        {"bad magic", BadMagic},
        {"unknown kind", UnknownKind},
        {"a hello to a receiver", EncodeHello("BOX (A)")},
        {"video to a sender", WholeVideo(2, 2, 0), FNDIWireReader::SenderKinds},
        {"width 0", EncodeVideoHeader(Video(0, 2, 0))},
        {"height 0", EncodeVideoHeader(Video(2, 0, 8))},
        {"width over 16384", EncodeVideoHeader(Video(16385, 2, 16385 * 4))},
        {"height over 16384", EncodeVideoHeader(Video(2, 16385, 8))},
        {"stride below width x 4", EncodeVideoHeader(Video(4, 2, 15))},
        {"stride over the cap", EncodeVideoHeader(Video(4, 2, 16384 * 4 + 4))},
        {"a format other than BGRA/BGRX", EncodeVideoHeader(Video(4, 2, 16, NDIlib_FourCC('U', 'Y', 'V', 'Y')))},
        {"payload shorter than stride x height", VideoWithPayloadField(31)},
        {"payload longer than stride x height", VideoWithPayloadField(33)},
        {"payload length of 2^64 - 1", VideoWithPayloadField(~uint64_t{0})},
        {"metadata of length 0", RawMetadata(0, {})},
        {"metadata over 1 MiB", RawMetadata(NDIWire::MaxMetadataBytes + 1, OverMiB)},
        {"metadata not terminated", RawMetadata(3, {'a', 'b', 'c'})},
        {"metadata with a NUL inside", RawMetadata(4, {'a', 0, 'c', 0})},
        {"a hello name of 256 bytes", EncodeHello(std::string(256, 'n')), FNDIWireReader::SenderKinds},
        {"a hello name with a NUL", EncodeHello(std::string("a\0b", 3)), FNDIWireReader::SenderKinds},
        {"a truncated frame", Truncated, FNDIWireReader::ReceiverKinds, false},
    };
    for (const FCase& Case : Cases)
    {
        FNDIWireReader Reader(Case.Kinds);
        FSeen Seen;
        const bool bTaken = Reader.Feed(Case.Bytes.data(), Case.Bytes.size(), Seen);
        EXPECT_EQ(bTaken, !Case.bFails) << Case.What;
        EXPECT_EQ(Seen.Count(), 0u) << Case.What << ": nothing of it reaches the sink";
        // The truncated frame leaves here: the reader accepted the bytes and is still waiting for
        // the last one, so the checks for a failure don't apply.
        if (!Case.bFails) continue;
        EXPECT_FALSE(Reader.GetError().empty()) << Case.What;
        EXPECT_EQ(Reader.GetHeldBytes(), 0u) << Case.What << ": nothing is kept after the failure";
        // A perfectly good message, so only the earlier failure can be the reason it is refused.
        const std::vector<uint8_t> Good = EncodeMetadata(1, "after");
        EXPECT_FALSE(Reader.Feed(Good.data(), Good.size(), Seen)) << Case.What << ": a failed reader stays failed";
        EXPECT_EQ(Seen.Count(), 0u) << Case.What;
    }
}

TEST(NDIWireTest, APictureGrowsOnlyAsItsBytesArrive)
{
    // The largest picture the rules allow, of which only a few bytes come.
    std::vector<uint8_t> Bytes = EncodeVideoHeader(Video(16384, 16384, 16384 * 4));
    // The header declares 16384 x 16384 x 4 bytes, exactly 1 GiB, and 1000 bytes of it follow.
    Bytes.resize(Bytes.size() + 1000, 7);
    FNDIWireReader Reader(FNDIWireReader::ReceiverKinds);
    FSeen Seen;
    // The size is within the rules, so the reader must accept it and wait; the point is what it
    // sets aside meanwhile.
    ASSERT_TRUE(Reader.Feed(Bytes.data(), Bytes.size(), Seen));
    EXPECT_EQ(Seen.Count(), 0u);
    // The bound is 4 MiB for the picture and 1 KiB on top. A reader that reserved the declared
    // size up front would be over it by far.
    EXPECT_LE(Reader.GetHeldBytes(), (size_t{4} << 20) + 1024) << "a gigabyte declared, a few megabytes at most taken";
}

TEST(NDIWireTest, ASinkThatRefusesStopsTheReader)
{
    // Overrides only the metadata call, the one kind this test sends.
    struct FFull final : INDIWireSink
    {
        bool OnMetadata(FNDIWireMetadata&&) override { return false; }
    } Full;
    FNDIWireReader Reader(FNDIWireReader::ReceiverKinds);
    const std::vector<uint8_t> Bytes = EncodeMetadata(1, "x");
    // The message itself is well formed, so the sink's refusal is the only thing that can stop the
    // reader.
    EXPECT_FALSE(Reader.Feed(Bytes.data(), Bytes.size(), Full));
    // A refusal counts as a failure of the reader, just like a broken rule.
    EXPECT_TRUE(Reader.HasFailed());
}
