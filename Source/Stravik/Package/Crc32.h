#pragma once
// CRC-32 of the ZIP format (and of zlib): reflected polynomial 0xEDB88320,
// initial value all ones, final complement.
//
//   uint32_t Crc = 0;
//   Crc = Crc32(Part1, Size1, Crc);     // running value: 0 to start
//   Crc = Crc32(Part2, Size2, Crc);     // == Crc32 of both parts at once
//   Crc32("123456789", 9, 0) == 0xCBF43926
//
// Thread-safe. Long runs are folded with carry-less multiplication where the
// processor has it, the rest goes byte by byte through a 256-entry table.

#include <cstddef>
#include <cstdint>

uint32_t Crc32(const void* Data, size_t Count, uint32_t Crc);
