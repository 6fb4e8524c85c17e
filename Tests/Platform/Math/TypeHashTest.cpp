/*
 * Pins the exact values of HashCombine and GetTypeHash, so that a change to either shows up as a
 * failure. HashCombine is held against literal results and against ReferenceHashCombine, a slower
 * spelling of the same mix. The GetTypeHash checks cover numbers, text, names, pointers and use as
 * a hash set's hasher.
 */
#include "Math/Math.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace
{
    // Jenkins' 96-bit mix written as its nine rounds: in round k the words
    // rotate roles, the first loses the other two and takes in a shifted copy
    // of the last (negative shifts go right).
    uint32_t ReferenceHashCombine(uint32_t A, uint32_t C)
    {
        uint32_t W[3] = {A, 0x9E3779B9u, C};
        const int Shifts[9] = {-13, 8, -13, -12, 16, -5, -3, 10, -15};
        for (int K = 0; K < 9; ++K)
        {
            // X must be a reference, since the round writes its word back; Y and Z are only read.
            // Round 0 changes W[0], round 1 W[1], round 2 W[2], and then the cycle repeats.
            uint32_t& X = W[K % 3];
            const uint32_t Y = W[(K + 1) % 3];
            const uint32_t Z = W[(K + 2) % 3];
            X -= Y;
            X -= Z;
            X ^= Shifts[K] < 0 ? (Z >> -Shifts[K]) : (Z << Shifts[K]);
        }
        // The ninth round has K = 8 and 8 % 3 = 2, so this is the word written last.
        return W[2];
    }
}

TEST(TypeHash, HashCombineIsTheJenkinsMix)
{
    const struct
    {
        uint32_t A, C, Expected;
    } Cases[] = {
        {0u, 0u, 0x0A94D6D4u},
        {1u, 2u, 0x8DE5D176u},
        {2u, 1u, 0xF6B4DA1Cu},
        {0xFFFFFFFFu, 0x12345678u, 0x5FFA59F5u},
        {1920u, 1080u, 0xDB4115C6u},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(HashCombine(Case.A, Case.C), Case.Expected) << Case.A << ", " << Case.C;
        EXPECT_EQ(HashCombine(Case.A, Case.C), ReferenceHashCombine(Case.A, Case.C));
    }
    uint32_t Seed = 1;
    // The multiplication wraps in 32 bits, which spreads the seeds over the whole range.
    for (int I = 0; I < 1000; ++I, Seed = Seed * 2654435761u + 13u)
    {
        EXPECT_EQ(HashCombine(Seed, ~Seed * 3), ReferenceHashCombine(Seed, ~Seed * 3));
    }
    // A chain as change signatures build it.
    EXPECT_EQ(HashCombine(HashCombine(1, 0), HashCombine(1920, 1080)), 0x83AACC85u);
}

TEST(TypeHash, IntegersFloatsTextAndNames)
{
    EXPECT_EQ(GetTypeHash(int32_t{-1}), 0xFFFFFFFFu);
    EXPECT_EQ(GetTypeHash(uint32_t{12345}), 12345u);
    EXPECT_EQ(GetTypeHash(true), 1u);
    // 64 bits: low + 23 * high, in uint32 arithmetic.
    EXPECT_EQ(GetTypeHash(int64_t{0x0000000500000007}), 7u + 23u * 5u);
    EXPECT_EQ(GetTypeHash(uint64_t{1} << 32), 23u);
    // Both halves are 0xFFFFFFFF, that is -1, so the sum is -1 - 23 = -24 modulo 2^32.
    EXPECT_EQ(GetTypeHash(int64_t{-1}), 0xFFFFFFE8u);
    EXPECT_EQ(GetTypeHash(int64_t{42}), 42u);

    EXPECT_EQ(GetTypeHash(1.0f), 0x3F800000u);
    // The low half of 1.0 is zero and the high half is 0x3FF00000; 23 times that, cut to 32 bits,
    // is 0xBE900000.
    EXPECT_EQ(GetTypeHash(1.0), 0xBE900000u);
    // The two zeros compare equal but differ in their sign bit, so hashing the raw bits would
    // break the rule that equal keys hash alike.
    EXPECT_EQ(GetTypeHash(-0.0), GetTypeHash(0.0));
    EXPECT_EQ(GetTypeHash(-0.0f), GetTypeHash(0.0f));

    // Text hashes without regard to case, accented letters included.
    EXPECT_EQ(GetTypeHash(std::string("Pantalla_Ñandú")), GetTypeHash("PANTALLA_ÑANDÚ"));
    EXPECT_EQ(GetTypeHash(FName("Slice1")), GetTypeHash(std::string_view("SLICE1")));
    EXPECT_NE(GetTypeHash("Slice1"), GetTypeHash("Slice2"));

    int Value = 0;
    EXPECT_EQ(GetTypeHash(&Value), GetTypeHash(&Value));

    std::unordered_set<FIntPoint, FTypeHash> Cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(Cells.size(), 2u);
    EXPECT_EQ(GetTypeHash(FIntPoint(1920, 1080)), HashCombine(1920, 1080));
}
