/*
 * Checks FSHA256 against published SHA-256 digests, first over buffers in memory and then over
 * files. The file test compares its result with that of the buffer function, so it leans on the
 * known vectors of the first test.
 */
#include "System/SHA256.h"

#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    // A failed hash becomes a text that equals no digest, so it shows up in the comparison instead
    // of needing a check of its own.
    std::string HexOf(std::string_view Bytes)
    {
        const auto Digest = FSHA256::HashBuffer(Bytes.data(), Bytes.size());
        return Digest ? FSHA256::ToHex(*Digest) : std::string("(failed)");
    }
}

TEST(SHA256, KnownVectors)
{
    // The 56-byte message leaves no room in its 64-byte block for the padding and length, which
    // forces a second block. The last input gives its length because it starts with a zero byte.
    const struct
    {
        std::string Input;
        const char* Digest;
    } Cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string("\0\xff", 2), "06eb7d6a69ee19e5fbdf749018d3d2abfa04bcbd1365db312eb86dc7169389b8"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(HexOf(Case.Input), Case.Digest) << Case.Input.size() << " bytes";
    }
}

TEST(SHA256, FileIsHashedInPiecesLikeItsBytes)
{
    FTempDir Temp;
    // Several MiB, not a whole number of read pieces.
    std::string Bytes(5 * 1024 * 1024 + 3, '\0');
    // The product alone repeats every 256 bytes; the shifted index changes every 4096, so
    // neighbouring blocks differ and a piece read twice or skipped is likely to show.
    for (size_t Index = 0; Index < Bytes.size(); ++Index) Bytes[Index] = static_cast<char>((Index * 31) ^ (Index >> 12));
    const std::string Path = Temp.Write("venue.strv", Bytes);
    const std::string Million = Temp.Write("a.txt", std::string(1000000, 'a'));

    const auto OfFile = FSHA256::HashFile(Path);
    ASSERT_TRUE(OfFile);
    EXPECT_EQ(FSHA256::ToHex(*OfFile), HexOf(Bytes));
    const auto OfMillion = FSHA256::HashFile(Million);
    ASSERT_TRUE(OfMillion);
    EXPECT_EQ(FSHA256::ToHex(*OfMillion), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");

    EXPECT_FALSE(FSHA256::HashFile(Temp / "missing.strv"));
    // A folder gives no digest, just like a missing file.
    EXPECT_FALSE(FSHA256::HashFile(Temp.Path()));
}
