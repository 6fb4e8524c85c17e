#pragma once
// Logging by category and verbosity, printf-style:
//   DECLARE_LOG_CATEGORY_EXTERN(LogStravik, Log, All);   in a header
//   DEFINE_LOG_CATEGORY(LogStravik);                     in one source
//   UE_LOG(LogStravik, Warning, "Could not read %s", Path.c_str());
// Messages go to every sink (stderr by default); Fatal aborts after logging.
// Never log secrets or request bodies.

#include <functional>
#include <string>

enum class ELogVerbosity : unsigned char
{
    NoLogging,
    Fatal,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
};

struct FLogCategory
{
    const char* Name;
    ELogVerbosity Verbosity;
};

using FLogSink = std::function<void(const FLogCategory&, ELogVerbosity, const std::string&)>;

namespace Log
{
    void Write(const FLogCategory& Category, ELogVerbosity Verbosity, const char* Format, ...)
        __attribute__((format(printf, 3, 4)));

    // Adds a sink; returns its id for RemoveSink.
    int AddSink(FLogSink Sink);
    void RemoveSink(int Id);
    // Whether messages also go to stderr (on by default).
    void SetEchoToStderr(bool bEcho);
    const char* VerbosityName(ELogVerbosity Verbosity);
}

#define DECLARE_LOG_CATEGORY_EXTERN(Name, Default, Compiled) extern FLogCategory Name
#define DEFINE_LOG_CATEGORY(Name) FLogCategory Name{#Name, ELogVerbosity::Log}
#define DEFINE_LOG_CATEGORY_STATIC(Name, Default, Compiled) static FLogCategory Name{#Name, ELogVerbosity::Default}

#define UE_LOG(CategoryName, VerbosityName, Format, ...)                                                  \
    do                                                                                                   \
    {                                                                                                    \
        if (ELogVerbosity::VerbosityName <= (CategoryName).Verbosity)                                   \
            ::Log::Write((CategoryName), ELogVerbosity::VerbosityName, Format __VA_OPT__(, ) __VA_ARGS__); \
    } while (0)

DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
