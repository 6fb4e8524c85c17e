#pragma once
// FFileHelper: whole files to and from memory.
//
//   std::string Text;
//   if (FFileHelper::LoadFileToString(Text, Path)) ...
//   FFileHelper::SaveStringToFile(Json, Path);     // UTF-8 without BOM
//
// Loading accepts any byte-order mark: UTF-8 (dropped), UTF-16 LE or BE
// (converted to UTF-8); text without one is taken as UTF-8 bytes. MaxBytes
// (when not negative) refuses a larger file, so an outside file cannot fill
// memory.
// Saving writes a temporary file beside the target and renames it over the
// target, making missing folders: on failure the old file stays as it was
// and no temporary file remains. Flags are EFileWrite values.

#include "Core/FileManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FFileHelper
{
    static bool LoadFileToString(std::string& Result, std::string_view Filename, int64_t MaxBytes = -1);
    static bool LoadFileToArray(std::vector<uint8_t>& Result, std::string_view Filename, int64_t MaxBytes = -1);
    // The bytes in a buffer that is not cleared before the file fills it,
    // for large files read whole once; Size tells how many.
    static bool LoadFileToBuffer(std::unique_ptr<uint8_t[]>& Result, size_t& Size, std::string_view Filename, int64_t MaxBytes = -1);
    static bool SaveStringToFile(std::string_view Text, std::string_view Filename, uint32_t WriteFlags = FILEWRITE_None);
    static bool SaveArrayToFile(const std::vector<uint8_t>& Bytes, std::string_view Filename, uint32_t WriteFlags = FILEWRITE_None);

    // Text of a loaded buffer by the rules above.
    static std::string BufferToString(const uint8_t* Data, size_t Size);
};
