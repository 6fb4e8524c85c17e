/*
 * Moves whole files between memory and disk through the archives that IFileManager hands out.
 * Loads go through LoadFile, which opens a reader, checks the size limit and reads into storage
 * that the caller's callback provides; text loads then pass the bytes to BufferToString, which
 * picks a decoding by the leading byte-order mark. Saves go through SaveBytes, whose answer is
 * that of the writer's Close, since that is where a replacement takes effect.
 */
#include "Core/FileHelper.h"

#include "Core/Utf8.h"

namespace
{
    // UTF-16 units after the byte-order mark; a lone surrogate becomes U+FFFD
    // and an odd last byte is dropped.
    std::string Utf16ToUtf8(const uint8_t* Data, size_t Size, bool bBigEndian)
    {
        // Combines two bytes into one unit, so I + 1 must be inside the data; both callers check
        // their bounds first.
        const auto Unit = [&](size_t I) -> char16_t
        {
            return bBigEndian ? char16_t(Data[I] << 8 | Data[I + 1]) : char16_t(Data[I + 1] << 8 | Data[I]);
        };
        std::string Out;
        Out.reserve(Size);
        for (size_t I = 0; I + 1 < Size; I += 2)
        {
            const char16_t U = Unit(I);
            if (U >= 0xD800 && U <= 0xDBFF && I + 3 < Size)
            {
                const char16_t Low = Unit(I + 2);
                if (Low >= 0xDC00 && Low <= 0xDFFF)
                {
                    // A high and a low surrogate carry ten bits each above 0x10000. D83D DE00
                    // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of two skips
                    // the low half, which would otherwise be decoded again.
                    Utf8::Append(Out, 0x10000 + ((char32_t(U) - 0xD800) << 10) + (Low - 0xDC00));
                    I += 2;
                    continue;
                }
            }
            Utf8::Append(Out, char32_t(U));
        }
        return Out;
    }

    bool SaveBytes(const void* Data, size_t Size, std::string_view Filename, uint32_t WriteFlags)
    {
        std::unique_ptr<FArchive> Writer = IFileManager::Get().CreateFileWriter(Filename, WriteFlags);
        if (!Writer) return false;
        // The cast is sound because the writer's Serialize just copies out of Data. Its failures
        // are remembered by the archive and surface in Close.
        Writer->Serialize(const_cast<void*>(Data), static_cast<int64_t>(Size));
        return Writer->Close();
    }
}

namespace
{
    // Reads the file into the room Make(Size) gives; false leaves the caller's result as it was.
    template <class FMake>
    bool LoadFile(std::string_view Filename, int64_t MaxBytes, FMake&& Make)
    {
        std::unique_ptr<FArchive> Reader = IFileManager::Get().CreateFileReader(Filename);
        if (!Reader) return false;
        const int64_t Size = Reader->TotalSize();
        // Checked before Make allocates. A limit of 0 admits just empty files; a negative one
        // turns the check off.
        if (MaxBytes >= 0 && Size > MaxBytes) return false;
        Reader->Serialize(Make(static_cast<size_t>(Size)), Size);
        return Reader->Close();
    }
}

bool FFileHelper::LoadFileToArray(std::vector<uint8_t>& Result, std::string_view Filename, int64_t MaxBytes)
{
    // Filled locally and moved over at the end, so a read that fails halfway leaves Result
    // untouched.
    std::vector<uint8_t> Bytes;
    if (!LoadFile(Filename, MaxBytes, [&](size_t Size) {
            Bytes.resize(Size);
            return Bytes.data();
        }))
    {
        return false;
    }
    Result = std::move(Bytes);
    return true;
}

bool FFileHelper::LoadFileToBuffer(std::unique_ptr<uint8_t[]>& Result, size_t& Size, std::string_view Filename, int64_t MaxBytes)
{
    std::unique_ptr<uint8_t[]> Bytes;
    size_t Read = 0;
    if (!LoadFile(Filename, MaxBytes, [&](size_t Count) {
            // Skips the zero fill that vector::resize does, which is wasted work when the file
            // overwrites the bytes anyway.
            Bytes = std::make_unique_for_overwrite<uint8_t[]>(Count);
            Read = Count;
            return Bytes.get();
        }))
    {
        return false;
    }
    Result = std::move(Bytes);
    Size = Read;
    return true;
}

bool FFileHelper::LoadFileToString(std::string& Result, std::string_view Filename, int64_t MaxBytes)
{
    std::vector<uint8_t> Bytes;
    if (!LoadFileToArray(Bytes, Filename, MaxBytes)) return false;
    Result = BufferToString(Bytes.data(), Bytes.size());
    return true;
}

std::string FFileHelper::BufferToString(const uint8_t* Data, size_t Size)
{
    // The size tests come first so that short buffers are not read past their end. The mark itself
    // is left out of the result.
    if (Size >= 2 && Data[0] == 0xFF && Data[1] == 0xFE) return Utf16ToUtf8(Data + 2, Size - 2, false);
    if (Size >= 2 && Data[0] == 0xFE && Data[1] == 0xFF) return Utf16ToUtf8(Data + 2, Size - 2, true);
    if (Size >= 3 && Data[0] == 0xEF && Data[1] == 0xBB && Data[2] == 0xBF) return std::string(reinterpret_cast<const char*>(Data) + 3, Size - 3);
    return std::string(reinterpret_cast<const char*>(Data), Size);
}

bool FFileHelper::SaveStringToFile(std::string_view Text, std::string_view Filename, uint32_t WriteFlags)
{
    return SaveBytes(Text.data(), Text.size(), Filename, WriteFlags);
}

bool FFileHelper::SaveArrayToFile(const std::vector<uint8_t>& Bytes, std::string_view Filename, uint32_t WriteFlags)
{
    return SaveBytes(Bytes.data(), Bytes.size(), Filename, WriteFlags);
}
