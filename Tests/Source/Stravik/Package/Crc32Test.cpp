/*
 * Checks Crc32 against known values and against a slow bitwise reference, over many lengths, start
 * offsets and two-part splits.
 */
#include "Package/Crc32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace
{
    // Bit by bit, straight from the polynomial.
    uint32_t CrcPorBits(const uint8_t* Bytes, size_t Count)
    {
        // Starting from all ones and inverting at the end makes leading zero bytes count. With no
        // bytes the two cancel out and the result is 0.
        uint32_t C = 0xFFFFFFFFu;
        for (size_t I = 0; I < Count; ++I)
        {
            C ^= Bytes[I];
            // The mask is all ones when the low bit is set and zero otherwise, so the polynomial
            // goes in without a branch: C = 1 becomes 0xEDB88320, C = 2 becomes 1.
            for (int Bit = 0; Bit < 8; ++Bit) C = (C >> 1) ^ (0xEDB88320u & (0u - (C & 1u)));
        }
        return ~C;
    }
}

TEST(Crc32, CheckValues)
{
    const struct
    {
        std::string_view Texto;
        uint32_t Crc;
    } Casos[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const auto& Caso : Casos)
    {
        EXPECT_EQ(Crc32(Caso.Texto.data(), Caso.Texto.size(), 0), Caso.Crc) << Caso.Texto;
    }
}

TEST(Crc32, AnyLengthAlignmentAndSplitMatchesTheBitwiseDefinition)
{
    std::mt19937 Azar(7);
    std::vector<uint8_t> Bytes(5000);
    for (uint8_t& Byte : Bytes) Byte = static_cast<uint8_t>(Azar());
    // Around the folded blocks' sizes (16 and 64 bytes) and well past them.
    for (size_t Largo : {1u, 15u, 16u, 17u, 63u, 64u, 65u, 79u, 80u, 127u, 128u, 129u, 1000u, 4097u})
    {
        for (size_t Inicio : {0u, 1u, 3u, 8u})
        {
            const uint8_t* Datos = Bytes.data() + Inicio;
            const uint32_t Esperado = CrcPorBits(Datos, Largo);
            EXPECT_EQ(Crc32(Datos, Largo, 0), Esperado) << Largo << " from " << Inicio;
            // A running value carries over any split.
            const size_t Corte = Largo / 3;
            // With Largo = 1, Corte is 0, so an empty first part must give back the value it was
            // passed.
            EXPECT_EQ(Crc32(Datos + Corte, Largo - Corte, Crc32(Datos, Corte, 0)), Esperado) << Largo << " split at " << Corte;
        }
    }
}
