#pragma once
// FOutputDevice: where a command writes what it has to say.
//
//   Ar.Log(Printf("%d models", Count));
//
// FStringOutputDevice keeps the lines for the caller (tests, scripted runs);
// FLogOutputDevice sends them to the log under LogConsoleResponse.

#include "Core/Logging.h"

#include <string>
#include <vector>

DECLARE_LOG_CATEGORY_EXTERN(LogConsoleResponse, Log, All);

class FOutputDevice
{
public:
    virtual ~FOutputDevice() = default;
    virtual void Log(const std::string& Text) = 0;
};

class FStringOutputDevice : public FOutputDevice
{
public:
    void Log(const std::string& Text) override { Lines.push_back(Text); }
    const std::vector<std::string>& GetLines() const { return Lines; }
    // The lines joined with new lines.
    std::string GetText() const;

private:
    std::vector<std::string> Lines;
};

class FLogOutputDevice : public FOutputDevice
{
public:
    void Log(const std::string& Text) override;
};
