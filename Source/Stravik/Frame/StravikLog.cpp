/*
 * Defines the log category that the header declares for its includers.
 */
#include "Frame/StravikLog.h"

DEFINE_LOG_CATEGORY(LogStravik);
