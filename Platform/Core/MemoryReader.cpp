#include "Core/MemoryReader.h"

#include <cstring>

void FMemoryReader::Serialize(void* Data, int64_t Length)
{
    if (Length <= 0) return;
    if (IsError() || Length > TotalSize() - Position)
    {
        std::memset(Data, 0, static_cast<size_t>(Length));
        SetError();
        return;
    }
    std::memcpy(Data, Bytes.data() + Position, static_cast<size_t>(Length));
    Position += Length;
}

void FMemoryReader::Seek(int64_t NewPosition)
{
    if (NewPosition < 0 || NewPosition > TotalSize()) SetError();
    else Position = NewPosition;
}
