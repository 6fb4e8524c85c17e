#pragma once
// Placing a child along one axis of the space a parent gives it.
//
// Fill: the child takes the space less its padding. Otherwise it takes its
// desired size (never more than the space less padding) and stands at the
// start, the centre or the end, inside the padding.

#include "Math/Margin.h"
#include "Slate/Types/SlateEnums.h"

#include <algorithm>

struct FAlignmentArrangeResult
{
    double Offset = 0.0;
    double Size = 0.0;
};

enum class EAlignAlong : uint8_t
{
    Fill,
    Start,
    Center,
    End,
};

inline EAlignAlong AlignAlong(EHorizontalAlignment Align)
{
    switch (Align)
    {
    case HAlign_Left: return EAlignAlong::Start;
    case HAlign_Center: return EAlignAlong::Center;
    case HAlign_Right: return EAlignAlong::End;
    default: return EAlignAlong::Fill;
    }
}
inline EAlignAlong AlignAlong(EVerticalAlignment Align)
{
    switch (Align)
    {
    case VAlign_Top: return EAlignAlong::Start;
    case VAlign_Center: return EAlignAlong::Center;
    case VAlign_Bottom: return EAlignAlong::End;
    default: return EAlignAlong::Fill;
    }
}

inline FAlignmentArrangeResult AlignChild(EAlignAlong Align, double AllottedSize, double ChildDesiredSize, double PadStart, double PadEnd)
{
    const double Available = std::max(0.0, AllottedSize - PadStart - PadEnd);
    if (Align == EAlignAlong::Fill) return {PadStart, Available};
    const double Size = std::min(ChildDesiredSize, Available);
    switch (Align)
    {
    case EAlignAlong::Start: return {PadStart, Size};
    case EAlignAlong::Center: return {PadStart + (Available - Size) * 0.5f, Size};
    default: return {AllottedSize - PadEnd - Size, Size};
    }
}

// Both axes at once: the child's offset and size inside AllottedSize.
inline void AlignChildBoth(EHorizontalAlignment H, EVerticalAlignment V, const FVector2D& AllottedSize, const FVector2D& ChildDesired,
                           const FMargin& Padding, FVector2D& OutOffset, FVector2D& OutSize)
{
    const FAlignmentArrangeResult X = AlignChild(AlignAlong(H), AllottedSize.X, ChildDesired.X, Padding.Left, Padding.Right);
    const FAlignmentArrangeResult Y = AlignChild(AlignAlong(V), AllottedSize.Y, ChildDesired.Y, Padding.Top, Padding.Bottom);
    OutOffset = FVector2D(X.Offset, Y.Offset);
    OutSize = FVector2D(X.Size, Y.Size);
}
