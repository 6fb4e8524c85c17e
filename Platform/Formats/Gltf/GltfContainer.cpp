/*
 * Tests a model's raw bytes and JSON text before tinygltf parses them. SplitGltfContainer proves
 * that the header and chunks of a GLB lie inside the bytes and yields the JSON text, which
 * CheckJsonNesting and CheckImageViews then take as input. The nesting check is a plain character
 * scan without recursion, while the image check streams the text through a SAX handler that keeps
 * a few numbers. The views in FGltfText point into the caller's bytes, so those must outlive it.
 */
#include "Formats/Gltf/GltfContainer.h"

#include "Core/StringUtil.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <limits>

namespace
{
    constexpr uint32_t ChunkJson = 0x4E4F534A;
    constexpr uint32_t ChunkBin = 0x004E4942;

    // Reads little-endian on any host. The caller must have made sure that the four bytes from At
    // lie inside Bytes.
    uint32_t ReadU32(std::span<const uint8_t> Bytes, size_t At)
    {
        return uint32_t(Bytes[At]) | uint32_t(Bytes[At + 1]) << 8 | uint32_t(Bytes[At + 2]) << 16 | uint32_t(Bytes[At + 3]) << 24;
    }

    bool IsGlb(std::span<const uint8_t> Bytes)
    {
        // The size test comes first so that memcmp never reads past a shorter input, which then
        // counts as JSON text.
        return Bytes.size() >= 4 && std::memcmp(Bytes.data(), "glTF", 4) == 0;
    }

    // A number of the JSON: absent, a whole number of 0 or more, or anything else.
    struct FField
    {
        // Presence and usability are kept apart because an absent byteOffset may fall back to 0,
        // while one given as -1, 1.5 or a string must fail.
        bool bPresent = false;
        bool bUsable = false;
        uint64_t Value = 0;

        // Fallback when absent; false when present but no usable number.
        bool Get(uint64_t Fallback, uint64_t& Out) const
        {
            Out = bPresent ? Value : Fallback;
            return !bPresent || bUsable;
        }
    };

    // The few numbers the image check needs (images' views, views' buffers
    // and extents, buffers' lengths), read as the text streams by: nothing of
    // the rest (data URIs, long arrays) is kept.
    class FViewNumbers : public nlohmann::json_sax<nlohmann::json>
    {
    public:
        struct FEntry
        {
            FField BufferView, Buffer, ByteOffset, ByteLength;
        };
        std::vector<FEntry> Images, BufferViews, Buffers;

        bool null() override { return Number(false, 0); }
        bool boolean(bool) override { return Number(false, 0); }
        // A negative number wraps to a huge unsigned one here, but it is marked unusable, so Get
        // reports failure for it.
        bool number_integer(number_integer_t Value) override { return Number(Value >= 0, static_cast<uint64_t>(Value)); }
        bool number_unsigned(number_unsigned_t Value) override { return Number(true, Value); }
        bool number_float(number_float_t, const string_t&) override { return Number(false, 0); }
        bool string(string_t&) override { return Number(false, 0); }
        bool binary(binary_t&) override { return Number(false, 0); }
        bool start_object(std::size_t) override { return Open(); }
        bool start_array(std::size_t) override { return Open(); }
        bool end_object() override { return Close(); }
        bool end_array() override { return Close(); }
        bool key(string_t& Key) override
        {
            // Depth is 1 inside the root object, 2 inside a section's array and 3 inside one of
            // its elements. In {"images":[{"bufferView":2}]} the key "images" comes at depth 1 and
            // "bufferView" at depth 3.
            if (Depth == 1) Section = Key == "images" ? &Images : Key == "bufferViews" ? &BufferViews : Key == "buffers" ? &Buffers : nullptr;
            if (Depth == 3) Field = Key;
            return true;
        }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    private:
        bool Open()
        {
            ++Depth;
            // An element object gets its entry on opening, even if it turns out empty, so that
            // positions in the list match the indices used in the JSON.
            if (Depth == 3 && Section) Section->emplace_back();
            // An array opened at depth 3 has no keys; with Field empty its numbers match no
            // target.
            Field.clear();
            return true;
        }
        bool Close()
        {
            if (Depth == 2) Section = nullptr;
            --Depth;
            Field.clear();
            return true;
        }
        bool Number(bool bUsable, uint64_t Value)
        {
            // Returning true lets the parse go on past values of no interest; false would stop it.
            if (Depth != 3 || !Section || Section->empty()) return true;
            FEntry& Entry = Section->back();
            FField* Target = Field == "bufferView" ? &Entry.BufferView : Field == "buffer" ? &Entry.Buffer
                           : Field == "byteOffset" ? &Entry.ByteOffset : Field == "byteLength" ? &Entry.ByteLength : nullptr;
            if (Target) *Target = FField{true, bUsable, Value};
            return true;
        }

        int32_t Depth = 0;
        std::vector<FEntry>* Section = nullptr;
        std::string Field;
    };
}

bool SplitGltfContainer(std::span<const uint8_t> Bytes, FGltfText& Out, std::string& Error)
{
    // tinygltf counts lengths in 32 bits.
    if (Bytes.size() > std::numeric_limits<uint32_t>::max())
    {
        Error = "the model is larger than 4 GiB";
        return false;
    }
    if (!IsGlb(Bytes))
    {
        Out.Json = std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
        Out.bBinary = false;
        Out.Whole = Bytes;
        return true;
    }
    // The 12-byte header and the 8 bytes before the JSON data make 20, so the four reads below, up
    // to offset 16, stay inside.
    if (Bytes.size() < 20)
    {
        Error = Printf("the GLB container is cut short (%zu bytes)", Bytes.size());
        return false;
    }
    const uint32_t Version = ReadU32(Bytes, 4);
    if (Version != 2)
    {
        Error = Printf("the GLB container is version %u; only version 2 is read", Version);
        return false;
    }
    const uint64_t Length = ReadU32(Bytes, 8);
    if (Length > Bytes.size())
    {
        Error = Printf("the GLB container says %llu bytes but holds %zu", static_cast<unsigned long long>(Length), Bytes.size());
        return false;
    }
    const uint64_t JsonLength = ReadU32(Bytes, 12);
    // Summed in 64 bits: a JsonLength close to 4 GiB would wrap in 32 and slip under Length.
    const uint64_t JsonEnd = 20 + JsonLength;
    if (JsonLength == 0 || JsonEnd > Length || ReadU32(Bytes, 16) != ChunkJson)
    {
        Error = "the GLB container's JSON chunk is missing or runs past its end";
        return false;
    }
    // The binary chunk is optional; when there, its header and data must fit
    // where tinygltf reads them, right after the JSON.
    const uint64_t BinStart = JsonEnd;
    if (BinStart < Length)
    {
        // The first test must come first, as it proves that the chunk's 8-byte header is there to
        // be read. With Length 100 and BinStart 80, the data may take at most 12 bytes.
        if (BinStart + 8 > Length || BinStart + 8 + uint64_t(ReadU32(Bytes, BinStart)) > Length || ReadU32(Bytes, BinStart + 4) != ChunkBin)
        {
            Error = "the GLB container's binary chunk runs past its end";
            return false;
        }
    }
    Out.Json = std::string_view(reinterpret_cast<const char*>(Bytes.data()) + 20, static_cast<size_t>(JsonLength));
    Out.bBinary = true;
    // Bytes after the length the header states are left out.
    Out.Whole = Bytes.first(static_cast<size_t>(Length));
    return true;
}

bool CheckJsonNesting(std::string_view Json, int32_t MaxDepth, std::string& Error)
{
    int32_t Depth = 0;
    bool bInString = false;
    for (size_t I = 0; I < Json.size(); ++I)
    {
        const char C = Json[I];
        if (bInString)
        {
            // Skips the escaped character, so that \" does not end the string. Brackets inside
            // strings are not counted.
            if (C == '\\') ++I;
            else if (C == '"') bInString = false;
            continue;
        }
        if (C == '"') bInString = true;
        else if (C == '[' || C == '{')
        {
            // The limit itself is allowed: with MaxDepth 2, [[]] passes and a third opening
            // bracket fails.
            if (++Depth > MaxDepth)
            {
                Error = Printf("the JSON nests deeper than %d levels", MaxDepth);
                return false;
            }
        }
        else if ((C == ']' || C == '}') && Depth > 0) --Depth;
    }
    return true;
}

bool CheckImageViews(std::string_view Json, std::string& Error)
{
    FViewNumbers Numbers;
    if (!nlohmann::json::sax_parse(Json.begin(), Json.end(), &Numbers)) return true;
    for (size_t Index = 0; Index < Numbers.Images.size(); ++Index)
    {
        const FViewNumbers::FEntry& Image = Numbers.Images[Index];
        if (!Image.BufferView.bPresent) continue;
        uint64_t View = 0, Buffer = 0, Offset = 0, Length = 0, BufferLength = 0;
        // Get must run before the comparison, since it fills View. Each later step relies on the
        // one before it, so a bad index is never used to reach an entry.
        const bool bView = Image.BufferView.Get(0, View) && View < Numbers.BufferViews.size();
        const FViewNumbers::FEntry* ViewEntry = bView ? &Numbers.BufferViews[static_cast<size_t>(View)] : nullptr;
        const bool bBuffer = ViewEntry && ViewEntry->Buffer.bPresent && ViewEntry->Buffer.Get(0, Buffer) && Buffer < Numbers.Buffers.size();
        // Offset is compared first so that the subtraction cannot wrap, and no sum of two huge
        // numbers is needed. In a buffer of 100 bytes, offset 90 with length 10 fits and length 11
        // does not. An absent offset or length counts as 0.
        const bool bFits = bBuffer && ViewEntry->ByteOffset.Get(0, Offset) && ViewEntry->ByteLength.Get(0, Length) &&
                           Numbers.Buffers[static_cast<size_t>(Buffer)].ByteLength.Get(0, BufferLength) && Offset <= BufferLength &&
                           Length <= BufferLength - Offset;
        if (!bFits)
        {
            Error = Printf("image %zu names a buffer view outside its buffer", Index);
            return false;
        }
    }
    return true;
}
