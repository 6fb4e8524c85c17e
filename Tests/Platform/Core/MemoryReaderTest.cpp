/*
 * Reads a small byte array through FMemoryReader to pin down where its valid range ends and how an
 * error, once raised, affects later reads.
 */
#include "Core/MemoryReader.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

TEST(MemoryReader, ReadsSeeksAndFailsPastTheEnd)
{
    const std::vector<uint8_t> Bytes = {1, 2, 3, 4, 5};
    FMemoryReader Reader(Bytes);
    EXPECT_TRUE(Reader.IsLoading());
    EXPECT_EQ(Reader.TotalSize(), 5);

    std::array<uint8_t, 2> Two{};
    // Two of the five bytes remain from position 3, so the read ends exactly at the end, which is
    // no error.
    Reader.Seek(3);
    Reader.Serialize(Two.data(), 2);
    EXPECT_EQ(Two, (std::array<uint8_t, 2>{4, 5}));
    EXPECT_TRUE(Reader.AtEnd());
    EXPECT_TRUE(Reader.Close());

    // One byte too many: zeros, the error flag, and nothing read afterwards.
    Reader.Seek(4);
    Reader.Serialize(Two.data(), 2);
    EXPECT_EQ(Two, (std::array<uint8_t, 2>{0, 0}));
    EXPECT_TRUE(Reader.IsError());
    // Position 0 holds a 1, yet the read gives 0: seeking back does not lift the error.
    Reader.Seek(0);
    Reader.Serialize(Two.data(), 1);
    EXPECT_EQ(Two[0], 0);
    EXPECT_FALSE(Reader.Close());
}

TEST(MemoryReader, RefusesSeeksOutsideTheBytes)
{
    const std::vector<uint8_t> Bytes = {7, 8};
    // With two bytes the valid positions are 0 to 2, so -1 and 3 lie just outside.
    for (const int64_t Position : {int64_t{-1}, int64_t{3}})
    {
        FMemoryReader Reader(Bytes);
        Reader.Seek(Position);
        EXPECT_TRUE(Reader.IsError()) << Position;
        EXPECT_EQ(Reader.Tell(), 0) << Position;
    }
    FMemoryReader AtEnd(Bytes);
    AtEnd.Seek(2);
    EXPECT_FALSE(AtEnd.IsError());
}
