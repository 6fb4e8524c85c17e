#pragma once
// EAxis: names the X, Y and Z axes of a frame (None for no axis).

#include <cstdint>

enum class EAxis : uint8_t
{
    None,
    X,
    Y,
    Z,
};
