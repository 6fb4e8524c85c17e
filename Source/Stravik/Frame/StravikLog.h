#pragma once
// The application module's log category.

#include "Core/Logging.h"

DECLARE_LOG_CATEGORY_EXTERN(LogStravik, Log, All);
