// CRC-32 throughput of the package code beside zlib's, on 64 MiB.
//   cmake --preset bench && cmake --build --preset bench && build/bench/Bench/Crc32Bench

#include "Package/Crc32.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace
{
    // Filled once, on the first call, and shared, so both benchmarks read the same bytes and the
    // filling stays outside their loops.
    const std::vector<uint8_t>& Datos()
    {
        static const std::vector<uint8_t> Bytes = [] {
            std::vector<uint8_t> B(64u << 20);
            std::mt19937_64 Azar(1);
            for (uint8_t& Byte : B) Byte = static_cast<uint8_t>(Azar());
            return B;
        }();
        return Bytes;
    }

    void BM_Crc32Propio(benchmark::State& Estado)
    {
        const std::vector<uint8_t>& B = Datos();
        // One iteration is a checksum of the whole buffer, started from 0 as in the zlib case.
        for (auto _ : Estado) benchmark::DoNotOptimize(Crc32(B.data(), B.size(), 0));
        // Turns the time into bytes per second: iterations times the 67,108,864 bytes of the
        // buffer.
        Estado.SetBytesProcessed(static_cast<int64_t>(Estado.iterations()) * static_cast<int64_t>(B.size()));
    }

    void BM_Crc32Zlib(benchmark::State& Estado)
    {
        const std::vector<uint8_t>& B = Datos();
        // zlib takes a 32-bit length; 64 MiB fits, but a buffer of 4 GiB or more would be cut by
        // this cast.
        for (auto _ : Estado) benchmark::DoNotOptimize(crc32(0, B.data(), static_cast<uInt>(B.size())));
        Estado.SetBytesProcessed(static_cast<int64_t>(Estado.iterations()) * static_cast<int64_t>(B.size()));
    }
}

BENCHMARK(BM_Crc32Propio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crc32Zlib)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
