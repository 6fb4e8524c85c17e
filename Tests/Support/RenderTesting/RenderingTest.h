#pragma once
// FRenderingTest: a booted engine with the interface up (FUITest), drawn as
// the program draws it: a headless OpenGL device (EGL, no display), a
// viewport of the window's size, and after every interface frame (UITick,
// so every frame UI() runs) the frame's picture: the world's automatic scene
// captures, the player's view, the interface over it. The viewport is the
// game viewport client's (UGameViewportClient::Viewport), as in the program.
//
//   class FMenuPictureTest : public FRenderingTest {};
//   TEST_F(FMenuPictureTest, Shows) { SetViewSize({320, 180}); Menu->AddToViewport(); UI().Layout();
//                                     EXPECT_EQ(ReadPicture().At(10, 10), FColor(...)); SavePNG(Path); }
//
// Pictures are of the last frame drawn (empty before the first), top row
// first, with the interface or the 3D view alone. PicturePath names a PNG
// to keep: in the folder STRAVIK_TEST_PICTURES names (to open them after a
// run), else in the test's temporary folder. The engine's own frames (Tick,
// AdvanceTime) draw nothing. A machine without headless OpenGL 3.3 fails the
// set-up.

#include "UITesting/UITest.h"

#include "Math/Color.h"
#include "Math/IntPoint.h"

#include <memory>
#include <string>
#include <vector>

class FViewport;
class UTextureRenderTarget2D;

struct FPicture
{
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<FColor> Pixels;

    bool IsEmpty() const { return Pixels.empty(); }
    // Transparent black outside the picture.
    FColor At(int32_t X, int32_t Y) const;
};

// Red, green and blue each within Tolerance (alpha ignored): a rendered colour against the one meant.
bool ColorsNear(const FColor& A, const FColor& B, int32_t Tolerance = 8);
// A render target's pixels as 8-bit colours (after the rendering thread); empty without one.
FPicture ReadRenderTarget(UTextureRenderTarget2D* Target);
// A picture as a PNG file; false when it is empty or could not be written.
bool SavePicture(const FPicture& Picture, const std::string& Path);

class FRenderingTest : public FUITest
{
protected:
    FRenderingTest();
    ~FRenderingTest() override;
    void SetUp() override;
    void TearDown() override;
    // One interface frame, then its picture.
    void UITick(double Seconds = DefaultFrameStep) override;

    // The window and the viewport take this size (pixels, clamped to 1..16384 a side) from the next frame.
    void SetViewSize(FIntPoint Size);
    FIntPoint GetViewSize() const;
    int32_t GetFramesDrawn() const { return FramesDrawn; }

    FPicture ReadPicture(bool bWithUI = true) const;
    // The last frame as a PNG file; false when there is none or it could not be written.
    bool SavePNG(const std::string& Path, bool bWithUI = true) const;
    // "<folder>/<Name>.png" (see above).
    std::string PicturePath(const std::string& Name) const;

private:
    std::unique_ptr<FViewport> Viewport;
    int32_t FramesDrawn = 0;
};
