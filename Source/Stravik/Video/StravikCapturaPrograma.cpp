/*
 * Two atomic flags steer this view extension: one lets the tone-mapping pass call Copiar, the
 * other lets SetupView keep the main view's settings. FijarPrograma swaps the target and its size
 * together under the lock, and Copiar takes both as a pair before it adds its passes. The scene
 * colour is returned unchanged on each path, so the passes after it see the same picture.
 */
#include "Video/StravikCapturaPrograma.h"

#include "Render/Textures/TextureResource.h"

void FSTRVCapturaPrograma::FijarPrograma(std::shared_ptr<FTextureRenderTargetResource> NuevoDestino, FIntPoint NuevoTamano)
{
    FScopeLock Lock(&Cerrojo);
    Destino = std::move(NuevoDestino);
    Tamano = NuevoTamano;
    // Only the target decides the flag; a size below 1 is caught later, in Copiar.
    bCopiar = Destino != nullptr;
}

void FSTRVCapturaPrograma::FijarCamaras(bool bNuevo)
{
    // Turning this off leaves bAjustesTomados set, so AjustesVista goes on giving the last
    // settings taken.
    bCamaras.exchange(bNuevo);
}

bool FSTRVCapturaPrograma::EsVistaPrincipal(const FSceneView& View)
{
    return View.bIsGameView && !View.bIsSceneCapture && !View.bIsReflectionCapture && !View.bIsPlanarReflection;
}

void FSTRVCapturaPrograma::SetupView(FSceneViewFamily& /*InViewFamily*/, FSceneView& InView)
{
    if (!bCamaras || !EsVistaPrincipal(InView)) return;
    AjustesDeVista = InView.FinalPostProcessSettings;
    // The kept copy carries no blendables, whatever the view had.
    AjustesDeVista.WeightedBlendables.Array.clear();
    bAjustesTomados = true;
}

void FSTRVCapturaPrograma::SubscribeToPostProcessingPass(EPostProcessingPass Pass, const FSceneView& InView,
                                                         FAfterPassCallbackDelegateArray& InOutPassCallbacks, bool bIsPassEnabled)
{
    if (!bCopiar || Pass != EPostProcessingPass::Tonemap || !bIsPassEnabled || !EsVistaPrincipal(InView)) return;
    InOutPassCallbacks.push_back(
        [this](FRDGBuilder& GraphBuilder, const FSceneView&, const FPostProcessMaterialInputs& Inputs) { return Copiar(GraphBuilder, Inputs); });
}

bool FSTRVCapturaPrograma::IsActiveThisFrame(const FSceneViewExtensionContext& /*Context*/) const
{
    return bCopiar || bCamaras;
}

FScreenPassTexture FSTRVCapturaPrograma::Copiar(FRDGBuilder& GraphBuilder, const FPostProcessMaterialInputs& Inputs)
{
    // The local reference keeps the target alive after the lock is released, even if FijarPrograma
    // replaces it meanwhile.
    std::shared_ptr<FTextureRenderTargetResource> Objetivo;
    FIntPoint Pedido;
    {
        FScopeLock Lock(&Cerrojo);
        Objetivo = Destino;
        Pedido = Tamano;
    }
    const FScreenPassTexture Escena = Inputs.GetInput(EPostProcessMaterialInput::SceneColor);
    const FRHIRenderTargetRef& RenderTarget = Objetivo ? Objetivo->GetRenderTargetRHI() : nullptr;
    if (!RenderTarget || Pedido.X < 1 || Pedido.Y < 1 || !Escena.IsValid()) return Escena;

    FRDGTextureRef Programa = GraphBuilder.FindExternalTexture(RenderTarget.get());
    // A target already known to this graph is reused; it is registered only when the lookup finds
    // none.
    if (!Programa) Programa = GraphBuilder.RegisterExternalTexture(RenderTarget, "STRVPrograma");
    AddClearRenderTargetPass(GraphBuilder, Programa, FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
    // The target's own extent: a target smaller than the slot's size is still filled whole.
    AddCopyTexturePass(GraphBuilder, {Escena.Texture, Escena.ViewRect, Programa, FIntRect(FIntPoint(0, 0), Programa->GetSizeXY()), CW_RGB, TF_Bilinear, TA_Clamp},
                       "STRVCopiaPrograma");
    return Escena;
}
