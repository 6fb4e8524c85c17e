#include "Core/ProcessMutex.h"

#include <cerrno>
#include <cmath>
#include <ctime>

bool FProcessMutex::Init()
{
    pthread_mutexattr_t Attributes;
    if (pthread_mutexattr_init(&Attributes) != 0) return false;
    const bool bSet = pthread_mutexattr_setpshared(&Attributes, PTHREAD_PROCESS_SHARED) == 0 &&
                      pthread_mutexattr_setrobust(&Attributes, PTHREAD_MUTEX_ROBUST) == 0 &&
                      pthread_mutexattr_settype(&Attributes, PTHREAD_MUTEX_ERRORCHECK) == 0;
    const bool bMade = bSet && pthread_mutex_init(&Mutex, &Attributes) == 0;
    pthread_mutexattr_destroy(&Attributes);
    return bMade;
}

FProcessMutex::EResult FProcessMutex::Lock(double TimeoutSeconds)
{
    const double Seconds = std::isfinite(TimeoutSeconds) && TimeoutSeconds > 0.0 ? (TimeoutSeconds < 3600.0 ? TimeoutSeconds : 3600.0) : 0.0;
    timespec Due{};
    clock_gettime(CLOCK_REALTIME, &Due);
    const double Whole = std::floor(Seconds);
    Due.tv_sec += static_cast<time_t>(Whole);
    Due.tv_nsec += static_cast<long>((Seconds - Whole) * 1e9);
    if (Due.tv_nsec >= 1000000000L)
    {
        Due.tv_sec += 1;
        Due.tv_nsec -= 1000000000L;
    }
    const int Result = pthread_mutex_timedlock(&Mutex, &Due);
    if (Result == 0) return EResult::Acquired;
    if (Result == EOWNERDEAD)
    {
        pthread_mutex_consistent(&Mutex);
        return EResult::AcquiredOwnerDied;
    }
    return EResult::Failed;
}

void FProcessMutex::Unlock()
{
    pthread_mutex_unlock(&Mutex);
}
