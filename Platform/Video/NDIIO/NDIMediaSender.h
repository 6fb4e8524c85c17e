#pragma once
// UNDIMediaSender: the NDI IO plug-in's sender: publishes a render target
// as an NDI source, one frame per SendFrame.
//
//   Sender->RenderTarget = Target;  Sender->SourceName = "STRV OUT 3";
//   if (Sender->Initialize()) Sender->SendFrame();      // each time a frame is due
//   Sender->Shutdown();                                  // the source goes, the target is let go
//
// SendFrame queues "NDISendFrame": on the rendering thread the target is
// copied into one of three read-backs and the newest read-back the GPU has
// finished is sent (older finished ones are dropped); nothing waits for the
// GPU, and with three copies in flight the frame is dropped. Targets of
// 8-bit BGRA or RGBA are sent as BGRA; other formats send nothing. With
// bLinearToSRGB a target that stores linear values is encoded to sRGB on the
// way out (a 0.5 grey goes as 188); otherwise, and for sRGB targets, the
// stored bytes go as they are. GetFramesSent counts the frames handed to
// the NDI runtime. Initialize fails (false, nothing kept) when the name is
// refused; shutting down (also at destruction) waits for the rendering
// thread, ends the source and forgets the target.

#include "Object/Reflection.h"

#include <cstdint>
#include <memory>
#include <string>

class UTextureRenderTarget2D;
struct FNDISenderRenderState;

class UNDIMediaSender : public UObject
{
    DECLARE_CLASS(UNDIMediaSender, UObject)

public:
    UNDIMediaSender();
    static void BindMembers(TClassBuilder<UNDIMediaSender>& B);

    UTextureRenderTarget2D* RenderTarget = nullptr;
    std::string SourceName = "Unreal Engine Output";
    int32_t FrameRateNumerator = 60;
    int32_t FrameRateDenominator = 1;
    bool bLinearToSRGB = false;

    // A new source under SourceName (a running one ends first); false when refused.
    bool Initialize();
    void Shutdown();
    bool IsInitialized() const;
    void SendFrame();
    uint64_t GetFramesSent() const;

    void BeginDestroy() override;

private:
    std::shared_ptr<FNDISenderRenderState> RenderState;
};
