/*
 * Gives each test its own OpenGL device and a viewport lent to the game viewport client, then
 * draws a picture after every interface frame. Set-up goes device, engine, viewport, and tear-down
 * runs in reverse. UITick draws and counts the frames; ReadPicture copies the last one back
 * through the rendering thread.
 */
#include "RenderTesting/RenderingTest.h"

#include "Core/Paths.h"
#include "Render/ImageWriter.h"
#include "Render/RHI/RHI.h"
#include "Render/RenderingThread.h"
#include "Render/Scene/GameViewRenderer.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Render/Viewport.h"

#include <cstdlib>

FColor FPicture::At(int32_t X, int32_t Y) const
{
    // Tested before the casts below, which would turn a negative coordinate into a huge index.
    // Rows follow one another: in a picture 320 wide, (10, 2) is pixel 2 * 320 + 10 = 650.
    if (X < 0 || Y < 0 || X >= Width || Y >= Height) return FColor::Transparent;
    return Pixels[static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X)];
}

bool ColorsNear(const FColor& A, const FColor& B, int32_t Tolerance)
{
    return std::abs(A.R - B.R) <= Tolerance && std::abs(A.G - B.G) <= Tolerance && std::abs(A.B - B.B) <= Tolerance;
}

FRenderingTest::FRenderingTest() = default;
FRenderingTest::~FRenderingTest() = default;

void FRenderingTest::SetUp()
{
    // The device comes first: the content makes render resources as the engine boots.
    ASSERT_TRUE(FRHI::Init(CreateHeadlessGLContext())) << "no headless OpenGL 3.3 core";
    FUITest::SetUp();
    // A fatal assertion in the base set-up only leaves that function, so it has to be checked here
    // before the viewport client is used.
    if (HasFatalFailure()) return;
    FVector2D Size;
    GetViewport()->GetViewportSize(Size);
    Viewport = std::make_unique<FViewport>(FIntPoint(static_cast<int32_t>(Size.X), static_cast<int32_t>(Size.Y)));
    // The client gets a plain pointer while this fixture keeps ownership, so TearDown clears it
    // before destroying the viewport.
    GetViewport()->Viewport = Viewport.get();
}

void FRenderingTest::TearDown()
{
    // Commands still queued may refer to the viewport, so they finish before it goes.
    FlushRenderingCommands();
    if (GetViewport()) GetViewport()->Viewport = nullptr;
    Viewport.reset();
    FUITest::TearDown();
    FRHI::Shutdown();
}

void FRenderingTest::UITick(double Seconds)
{
    FUITest::UITick(Seconds);
    // The viewport is made last in SetUp; a frame run before that is neither drawn nor counted.
    if (!Viewport) return;
    const std::shared_ptr<SWindow> Window = GetViewport()->GetWindow();
    FGameViewRenderer::DrawFrame(GetWorld(), *Viewport, Window ? FGameViewRenderer::PaintWindow(*Window) : nullptr);
    ++FramesDrawn;
}

void FRenderingTest::SetViewSize(FIntPoint Size)
{
    if (!Viewport) return;
    Viewport->Resize(Size);
    // The window takes the size the viewport settled on, not the one asked for, so both stay equal
    // after clamping.
    const FIntPoint Clamped = Viewport->GetSizeXY();
    if (const std::shared_ptr<SWindow> Window = GetViewport()->GetWindow()) Window->Resize(FVector2D(Clamped.X, Clamped.Y));
}

FIntPoint FRenderingTest::GetViewSize() const
{
    return Viewport ? Viewport->GetSizeXY() : FIntPoint(0, 0);
}

FPicture ReadRenderTarget(UTextureRenderTarget2D* Target)
{
    FPicture Picture;
    FTextureRenderTargetResource* Resource = Target ? Target->GameThread_GetRenderTargetResource() : nullptr;
    if (!Resource || !Resource->ReadPixels(Picture.Pixels)) return {};
    Picture.Width = Target->SizeX;
    Picture.Height = Target->SizeY;
    return Picture;
}

bool SavePicture(const FPicture& Picture, const std::string& Path)
{
    return !Picture.IsEmpty() && FImageWriter::SavePNG(Path, Picture.Width, Picture.Height, Picture.Pixels);
}

FPicture FRenderingTest::ReadPicture(bool bWithUI) const
{
    FPicture Picture;
    if (!Viewport) return Picture;
    // The command writes to the local Picture by reference, so the flush below must come before
    // the return.
    ENQUEUE_RENDER_COMMAND(ReadTestPicture)([this, bWithUI, &Picture](FRHICommandListImmediate&) {
        const FRHIRenderTargetRef& Target = bWithUI ? Viewport->GetFrameTarget() : Viewport->GetSceneTarget();
        if (!Target || !Target->ReadPixels(Picture.Pixels)) return;
        Picture.Width = Target->GetWidth();
        Picture.Height = Target->GetHeight();
    });
    FlushRenderingCommands();
    return Picture;
}

bool FRenderingTest::SavePNG(const std::string& Path, bool bWithUI) const
{
    return Viewport && FramesDrawn > 0 && Viewport->SaveScreenshot(Path, bWithUI);
}

std::string FRenderingTest::PicturePath(const std::string& Name) const
{
    // A variable set to nothing counts as unset.
    const char* Kept = std::getenv("STRAVIK_TEST_PICTURES");
    return FPaths::Combine(Kept && *Kept ? std::string(Kept) : GetRootDir(), Name + ".png");
}
