/*
 * Holds at most one pending screenshot request in a mutex-guarded optional. RequestScreenshot
 * settles the final file name and stores it, IsScreenshotRequested peeks, and Take hands it over
 * and empties the slot.
 */
#include "Render/ScreenshotRequest.h"

#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"

#include <mutex>

namespace
{
    std::mutex& Guard()
    {
        static std::mutex Mutex;
        return Mutex;
    }

    // Callers must hold Guard() for as long as they use the returned reference.
    std::optional<FScreenshotRequest::FRequest>& Waiting()
    {
        static std::optional<FScreenshotRequest::FRequest> Request;
        return Request;
    }
}

void FScreenshotRequest::RequestScreenshot(const std::string& Filename, bool bShowUI, bool bAddFilenameSuffix)
{
    std::string Extension = FPaths::GetExtension(Filename);
    std::string Base = Extension.empty() ? Filename : Filename.substr(0, Filename.size() - Extension.size() - 1);
    if (Extension.empty()) Extension = "png";
    std::string Name = Base + "." + Extension;
    // Without the suffix flag the loop never runs and "shot" stays "shot.png". The disk is
    // searched before the lock is taken.
    for (int32_t Number = 0; bAddFilenameSuffix && Number <= 99999; ++Number)
    {
        Name = Printf("%s%05d.%s", Base.c_str(), Number, Extension.c_str());
        if (!IFileManager::Get().FileExists(Name)) break;
    }
    const std::lock_guard Lock(Guard());
    Waiting() = FRequest{std::move(Name), bShowUI};
}

bool FScreenshotRequest::IsScreenshotRequested()
{
    const std::lock_guard Lock(Guard());
    return Waiting().has_value();
}

std::optional<FScreenshotRequest::FRequest> FScreenshotRequest::Take()
{
    const std::lock_guard Lock(Guard());
    std::optional<FRequest> Request = std::move(Waiting());
    // A moved-from optional still holds a value, so without the reset the request would still
    // count as waiting.
    Waiting().reset();
    return Request;
}
