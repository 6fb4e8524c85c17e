/*
 * Feeds bytes to OpenSSL's EVP digest interface, from one buffer or from a file read piece by
 * piece. Both routes take a context from Begin, update it and hand it to Finish; a failed OpenSSL
 * call gives an empty result, not a partial digest.
 */
#include "System/SHA256.h"

#include "Core/FileManager.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace
{
    struct FContextDeleter
    {
        void operator()(EVP_MD_CTX* Context) const { EVP_MD_CTX_free(Context); }
    };
    using FContext = std::unique_ptr<EVP_MD_CTX, FContextDeleter>;

    FContext Begin()
    {
        FContext Context(EVP_MD_CTX_new());
        // A context that cannot be initialised is freed here, so callers only test whether the
        // pointer is set.
        if (Context && EVP_DigestInit_ex(Context.get(), EVP_sha256(), nullptr) != 1) Context.reset();
        return Context;
    }

    std::optional<FSHA256::FDigest> Finish(EVP_MD_CTX* Context)
    {
        FSHA256::FDigest Digest{};
        unsigned int Length = 0;
        if (EVP_DigestFinal_ex(Context, Digest.data(), &Length) != 1 || Length != Digest.size()) return std::nullopt;
        return Digest;
    }
}

std::optional<FSHA256::FDigest> FSHA256::HashBuffer(const void* Data, size_t Size)
{
    const FContext Context = Begin();
    // Zero bytes skip the update, so Data may then be null; the result is the digest of empty
    // input.
    if (!Context || (Size > 0 && EVP_DigestUpdate(Context.get(), Data, Size) != 1)) return std::nullopt;
    return Finish(Context.get());
}

std::optional<FSHA256::FDigest> FSHA256::HashFile(std::string_view Path)
{
    const std::unique_ptr<FArchive> Reader = IFileManager::Get().CreateFileReader(Path);
    const FContext Context = Begin();
    if (!Reader || !Context) return std::nullopt;

    constexpr int64_t PieceBytes = int64_t(1) << 20;
    std::vector<uint8_t> Piece(PieceBytes);
    const int64_t Total = Reader->TotalSize();
    for (int64_t Done = 0; Done < Total;)
    {
        // The last piece may be shorter: 2.5 MiB is read as 1, 1 and 0.5 MiB.
        const int64_t Length = Total - Done < PieceBytes ? Total - Done : PieceBytes;
        Reader->Serialize(Piece.data(), Length);
        // The reader's error is tested first, so a piece that failed to read is not hashed.
        if (Reader->IsError() || EVP_DigestUpdate(Context.get(), Piece.data(), static_cast<size_t>(Length)) != 1)
        {
            return std::nullopt;
        }
        Done += Length;
    }
    if (!Reader->Close()) return std::nullopt;
    return Finish(Context.get());
}

std::string FSHA256::ToHex(const FDigest& Digest)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Text;
    Text.reserve(Digest.size() * 2);
    for (const uint8_t Byte : Digest)
    {
        // High half first: 0xA7 becomes "a7".
        Text += Hex[Byte >> 4];
        Text += Hex[Byte & 0x0F];
    }
    return Text;
}
