/*
 * Defines the shared 64-bit tick counter, which starts at zero.
 */
#include "Core/CoreGlobals.h"

uint64_t GFrameCounter = 0;
