#pragma once
// FScreenshotRequest: a PNG of the next frame the game view draws, asked for
// from anywhere on the game thread, in a window or headless.
//
//   FScreenshotRequest::RequestScreenshot(FPaths::Combine(FPaths::ProjectSavedDir(), "shot.png"), false, false);
//   // the next FGameViewRenderer::DrawFrame writes the 3D view alone there
//
// The next drawn frame takes the request (a later request replaces one not
// taken yet) and writes the picture once the frame is drawn: the 3D view
// alone, or with the interface painted over it when bShowUI. The file is
// written beside its name and renamed over it, so a reader never sees half a
// picture; a name without an extension gets ".png". bAddFilenameSuffix puts
// the first five-digit number not yet taken before the extension
// ("shot00000.png", "shot00001.png", ...), chosen when asked. A picture that
// cannot be written is logged and leaves any old file as it was.

#include <optional>
#include <string>

struct FScreenshotRequest
{
    struct FRequest
    {
        std::string Filename;
        bool bShowUI = false;
    };

    static void RequestScreenshot(const std::string& Filename, bool bShowUI, bool bAddFilenameSuffix);
    static bool IsScreenshotRequested();
    // The waiting request, taken: the drawing of a frame calls it once.
    static std::optional<FRequest> Take();
};
