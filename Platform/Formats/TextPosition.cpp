/*
 * Scans the text before an offset for line feeds to place it.
 */
#include "Formats/TextPosition.h"

#include <algorithm>

FTextPosition TextPositionAt(std::string_view Text, size_t Offset)
{
    Offset = std::min(Offset, Text.size());
    const std::string_view Before = Text.substr(0, Offset);
    FTextPosition Position;
    Position.Line = 1 + static_cast<size_t>(std::count(Before.begin(), Before.end(), '\n'));
    const size_t LastBreak = Before.rfind('\n');
    // With a line feed at 2, offset 4 gives column 1 + 4 - 3 = 2.
    Position.Column = 1 + Offset - (LastBreak == std::string_view::npos ? 0 : LastBreak + 1);
    return Position;
}
