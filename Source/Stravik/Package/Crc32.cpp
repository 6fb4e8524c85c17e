/*
 * Computes a CRC-32 that can be continued over several buffers. Crc32 turns the running value into
 * the internal state, sends the largest multiple of 16 bytes through PorPlegado when the run is
 * long enough and the processor allows it, and finishes the rest in PorBytes. Both routes take and
 * return the same uncomplemented state, which is why they can follow one another within one call.
 */
#include "Package/Crc32.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
    constexpr uint32_t Polinomio = 0xEDB88320u;

    // Built on first use; the language guarantees that a local static is initialised once even
    // when several threads arrive together.
    const std::array<uint32_t, 256>& Tabla()
    {
        static const std::array<uint32_t, 256> Valores = []
        {
            std::array<uint32_t, 256> T{};
            for (uint32_t I = 0; I < 256; ++I)
            {
                uint32_t C = I;
                // The subtraction gives a mask of all ones when the low bit is set and zero
                // otherwise, which replaces a branch. For I = 128 seven steps only shift, leaving
                // 1, and the eighth gives the polynomial itself.
                for (int Bit = 0; Bit < 8; ++Bit) C = (C >> 1) ^ (Polinomio & (0u - (C & 1u)));
                T[I] = C;
            }
            return T;
        }();
        return Valores;
    }

    // State in, state out (no complements).
    uint32_t PorBytes(const uint8_t* Bytes, size_t Count, uint32_t Estado)
    {
        const std::array<uint32_t, 256>& T = Tabla();
        while (Count--) Estado = (Estado >> 8) ^ T[(Estado ^ *Bytes++) & 0xFFu];
        return Estado;
    }

#if defined(__x86_64__)
    // Folding with carry-less multiplication (Gopal et al., "Fast CRC
    // Computation for Generic Polynomials Using PCLMULQDQ", Intel 2009): four
    // 128-bit lanes are folded 64 bytes ahead, then into one lane, then
    // reduced to 32 bits by Barrett's method. The constants are powers of x
    // modulo the polynomial, bit-reflected.
    #define STRV_PCLMUL __attribute__((target("pclmul,sse4.1")))

    // Multiplies the low half of the lane by the low constant and the high half by the high one,
    // then adds the next data by XOR.
    STRV_PCLMUL inline __m128i Plegar(__m128i Carril, __m128i K, __m128i Siguiente)
    {
        const __m128i Bajo = _mm_clmulepi64_si128(Carril, K, 0x00);
        const __m128i Alto = _mm_clmulepi64_si128(Carril, K, 0x11);
        return _mm_xor_si128(_mm_xor_si128(Bajo, Alto), Siguiente);
    }

    STRV_PCLMUL inline __m128i Cargar(const uint8_t* Bytes)
    {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(Bytes));
    }

    // Count is at least 64 and a multiple of 16.
    STRV_PCLMUL uint32_t PorPlegado(const uint8_t* Bytes, size_t Count, uint32_t Estado)
    {
        const __m128i K1K2 = _mm_set_epi64x(0x1C6E41596LL, 0x154442BD4LL);
        const __m128i K3K4 = _mm_set_epi64x(0x0CCAA009ELL, 0x1751997D0LL);
        const __m128i K5 = _mm_set_epi64x(0, 0x163CD6124LL);
        const __m128i MuP = _mm_set_epi64x(0x1F7011641LL, 0x1DB710641LL);
        const __m128i Mascara32 = _mm_set_epi32(0, 0, 0, -1);

        // The incoming state goes into the first four bytes of data, which has the same effect as
        // carrying it through the bytewise loop.
        __m128i X0 = _mm_xor_si128(Cargar(Bytes), _mm_cvtsi32_si128(static_cast<int>(Estado)));
        __m128i X1 = Cargar(Bytes + 16);
        __m128i X2 = Cargar(Bytes + 32);
        __m128i X3 = Cargar(Bytes + 48);
        Bytes += 64;
        Count -= 64;
        for (; Count >= 64; Bytes += 64, Count -= 64)
        {
            X0 = Plegar(X0, K1K2, Cargar(Bytes));
            X1 = Plegar(X1, K1K2, Cargar(Bytes + 16));
            X2 = Plegar(X2, K1K2, Cargar(Bytes + 32));
            X3 = Plegar(X3, K1K2, Cargar(Bytes + 48));
        }
        // The lanes are merged in data order, X0 being the earliest; another order would give a
        // different CRC.
        X0 = Plegar(X0, K3K4, X1);
        X0 = Plegar(X0, K3K4, X2);
        X0 = Plegar(X0, K3K4, X3);
        for (; Count >= 16; Bytes += 16, Count -= 16) X0 = Plegar(X0, K3K4, Cargar(Bytes));

        // 128 bits to 64, then to 32 with 32 zero bits appended.
        X0 = _mm_xor_si128(_mm_srli_si128(X0, 8), _mm_clmulepi64_si128(K3K4, X0, 0x01));
        X0 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(X0, Mascara32), K5, 0x00), _mm_srli_si128(X0, 4));
        // Barrett reduction.
        __m128i T = _mm_clmulepi64_si128(_mm_and_si128(X0, Mascara32), MuP, 0x10);
        T = _mm_clmulepi64_si128(_mm_and_si128(T, Mascara32), MuP, 0x00);
        return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(X0, T), 1));
    }

    bool TienePlegado()
    {
        // The answer is kept after the first call. PorPlegado may run only when it is true, since
        // its instructions are illegal on a processor without them.
        static const bool bTiene = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
        return bTiene;
    }
#endif
}

uint32_t Crc32(const void* Data, size_t Count, uint32_t Crc)
{
    const auto* Bytes = static_cast<const uint8_t*>(Data);
    // Undoes the final complement of the previous call; a starting value of 0 becomes the all-ones
    // state.
    uint32_t Estado = ~Crc;
#if defined(__x86_64__)
    if (Count >= 64 && TienePlegado())
    {
        // Rounds down to a multiple of 16: of 100 bytes, 96 are folded and 4 are left for the
        // table.
        const size_t Plegados = Count & ~size_t(15);
        Estado = PorPlegado(Bytes, Plegados, Estado);
        Bytes += Plegados;
        Count -= Plegados;
    }
#endif
    // With a Count of 0 no byte is read and the two complements cancel, so Crc comes back
    // unchanged.
    return ~PorBytes(Bytes, Count, Estado);
}
