#pragma once
// Line and column (both from 1, columns in bytes) of a byte offset in a text,
// for the messages of the JSON and XML readers.

#include <cstddef>
#include <string_view>

struct FTextPosition
{
    size_t Line = 1;
    size_t Column = 1;
};

FTextPosition TextPositionAt(std::string_view Text, size_t Offset);
