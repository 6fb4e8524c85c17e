/*
 * Lays out and paints a widget on the calling thread, then queues a command that draws the result
 * into the target. The command works from a copied element list and a shared render target
 * resource, so it does not touch the widget or the target object.
 */
#include "Render/Slate/WidgetRenderer.h"

#include "Core/Clock.h"
#include "Object/ObjectGlobals.h"
#include "Render/RHI/RHI.h"
#include "Render/RenderingThread.h"
#include "Render/Slate/SlateRHIRenderer.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Slate/Widgets/SWidget.h"

#include <algorithm>
#include <cmath>

bool FWidgetRenderer::DrawWidget(UTextureRenderTarget2D* Target, const std::shared_ptr<SWidget>& Widget, const FVector2D& DrawSize, float DeltaTime) const
{
    // Writing the size tests as !(x > 0) also turns away NaN, which x <= 0 would let through.
    if (!IsValid(Target) || !Widget || !(DrawSize.X > 0.0) || !(DrawSize.Y > 0.0) || !FRHI::IsInitialized()) return false;
    if (!Target->GameThread_GetRenderTargetResource()) Target->UpdateResource();
    std::shared_ptr<FTextureRenderTargetResource> Resource = Target->GetRenderTargetResourceShared();
    if (!Resource) return false;

    // Width alone sets the scale: a 1920-pixel target with a DrawSize.X of 960 gives 2 pixels per
    // unit.
    const float Scale = static_cast<float>(Target->SizeX / DrawSize.X);
    const FGeometry Root = FGeometry::MakeRoot(DrawSize, Scale);
    // The prepass works out the desired sizes that Paint arranges children by, so it has to come
    // first and use the same scale.
    Widget->SlatePrepass(Scale);
    FSlateWindowElementList Elements;
    const FPaintArgs Args(nullptr, FPlatformTime::Seconds(), DeltaTime);
    Widget->Paint(Args, Root, Root.GetLayoutBoundingRect(), Elements, 0, FWidgetStyle(), true);

    auto List = std::make_shared<FSlatePaintList>(FSlatePaintList::FromElements(Elements));
    // bClearTarget is copied because the FWidgetRenderer may be a temporary that is gone when the
    // command runs.
    ENQUEUE_RENDER_COMMAND(DrawWidget)([Resource, List, bClear = bClearTarget](FRHICommandListImmediate& RHICmdList) {
        const FRHIRenderTargetRef& RenderTarget = Resource->GetRenderTargetRHI();
        if (!RenderTarget) return;
        RHICmdList.SetRenderTarget(RenderTarget.get());
        // Clearing is done here since the Slate painter draws over what is there and returns early
        // for an empty list.
        if (bClear) RHICmdList.Clear(FLinearColor::Transparent);
        FSlateRHIRenderer::Get().Paint(RHICmdList, *RenderTarget, *List);
    });
    // True means the painting was queued, not that it has finished.
    return true;
}

UTextureRenderTarget2D* FWidgetRenderer::CreateTargetFor(const FVector2D& DrawSize, UObject* Outer)
{
    auto* Target = NewObject<UTextureRenderTarget2D>(Outer);
    Target->RenderTargetFormat = RTF_RGBA8_SRGB;
    Target->ClearColor = FLinearColor::Transparent;
    // Not-finite sizes become 1 before lround sees them. 0.2 gives 1, 1919.6 gives 1920 and 20000
    // gives 16384.
    const auto Side = [](double Units) { return std::isfinite(Units) ? static_cast<int32_t>(std::lround(std::clamp(Units, 1.0, 16384.0))) : 1; };
    Target->InitAutoFormat(Side(DrawSize.X), Side(DrawSize.Y));
    return Target;
}
