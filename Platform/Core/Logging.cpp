#include "Core/Logging.h"

#include "Core/StringUtil.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

DEFINE_LOG_CATEGORY(LogCore);

namespace
{
    struct FSinks
    {
        std::mutex Mutex;
        std::vector<std::pair<int, FLogSink>> Sinks;
        int NextId = 1;
        bool bEcho = true;
    };

    FSinks& Sinks()
    {
        static FSinks Instance;
        return Instance;
    }
}

namespace Log
{
    const char* VerbosityName(ELogVerbosity Verbosity)
    {
        switch (Verbosity)
        {
        case ELogVerbosity::Fatal: return "Fatal";
        case ELogVerbosity::Error: return "Error";
        case ELogVerbosity::Warning: return "Warning";
        case ELogVerbosity::Display: return "Display";
        case ELogVerbosity::Log: return "Log";
        case ELogVerbosity::Verbose: return "Verbose";
        case ELogVerbosity::VeryVerbose: return "VeryVerbose";
        default: return "";
        }
    }

    void Write(const FLogCategory& Category, ELogVerbosity Verbosity, const char* Format, ...)
    {
        va_list Args;
        va_start(Args, Format);
        char Stack[512];
        va_list Copy;
        va_copy(Copy, Args);
        const int Length = std::vsnprintf(Stack, sizeof(Stack), Format, Copy);
        va_end(Copy);
        std::string Message;
        if (Length >= static_cast<int>(sizeof(Stack)))
        {
            Message.resize(static_cast<size_t>(Length));
            std::vsnprintf(Message.data(), Message.size() + 1, Format, Args);
        }
        else if (Length > 0)
        {
            Message.assign(Stack, static_cast<size_t>(Length));
        }
        va_end(Args);

        FSinks& S = Sinks();
        std::vector<FLogSink> Targets;
        bool bEcho;
        {
            std::lock_guard Lock(S.Mutex);
            for (auto& [Id, Sink] : S.Sinks) Targets.push_back(Sink);
            bEcho = S.bEcho;
        }
        if (bEcho)
        {
            std::fprintf(stderr, "%s: %s: %s\n", Category.Name, VerbosityName(Verbosity), Message.c_str());
        }
        for (const FLogSink& Sink : Targets) Sink(Category, Verbosity, Message);
        if (Verbosity == ELogVerbosity::Fatal) std::abort();
    }

    int AddSink(FLogSink Sink)
    {
        FSinks& S = Sinks();
        std::lock_guard Lock(S.Mutex);
        S.Sinks.emplace_back(S.NextId, std::move(Sink));
        return S.NextId++;
    }

    void RemoveSink(int Id)
    {
        FSinks& S = Sinks();
        std::lock_guard Lock(S.Mutex);
        std::erase_if(S.Sinks, [Id](const auto& Entry) { return Entry.first == Id; });
    }

    void SetEchoToStderr(bool bEcho)
    {
        FSinks& S = Sinks();
        std::lock_guard Lock(S.Mutex);
        S.bEcho = bEcho;
    }
}
