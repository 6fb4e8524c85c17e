#include "Core/OutputDevice.h"

#include "Core/StringUtil.h"

DEFINE_LOG_CATEGORY(LogConsoleResponse);

std::string FStringOutputDevice::GetText() const
{
    return StringUtil::Join(Lines, "\n");
}

void FLogOutputDevice::Log(const std::string& Text)
{
    UE_LOG(LogConsoleResponse, Display, "%s", Text.c_str());
}
