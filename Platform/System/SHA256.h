#pragma once
// FSHA256: SHA-256 digests of bytes and of files (OpenSSL).
//
//   if (const auto Digest = FSHA256::HashBuffer(Bytes.data(), Bytes.size())) Text = FSHA256::ToHex(*Digest);
//   const auto OfFile = FSHA256::HashFile(Path);    // read in pieces, never whole
//
// Nothing comes back when the digest cannot be made (the file cannot be read,
// the library fails).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct FSHA256
{
    using FDigest = std::array<uint8_t, 32>;

    static std::optional<FDigest> HashBuffer(const void* Data, size_t Size);
    static std::optional<FDigest> HashFile(std::string_view Path);
    // 64 lower-case hexadecimal digits, two per byte.
    static std::string ToHex(const FDigest& Digest);
};
