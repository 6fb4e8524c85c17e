#pragma once
// FSTRVCapturaPrograma: the view extension that copies the main game view's
// picture, right after tone mapping, into the program output's render
// target, and keeps the main view's post-processing settings for the camera
// outputs' captures. The output rig owns it (StravikSalidasRig.h).
//
//   Captura->FijarPrograma(Imagen->GetRenderTargetResourceShared(), {Ancho, Alto});   // game thread
//   Captura->FijarCamaras(true);      // a camera output is on: keep the view settings
//
// The copy clears the whole target to opaque black and draws the view's
// picture over all of it, colour only (alpha stays 1); nothing is copied
// without a target or with a size below 1 a side. Only game views that are
// neither scene captures nor reflections are copied or give their settings.
// The target is held by shared reference, set and read under the lock, so a
// target that goes away on the game thread is never drawn into half freed.
// The screen keeps its picture.

#include "Math/IntPoint.h"
#include "Render/Renderer/SceneViewExtension.h"
#include "Core/Synchronization.h"

#include <atomic>
#include <memory>

class FTextureRenderTargetResource;

class FSTRVCapturaPrograma : public FSceneViewExtensionBase
{
public:
    // Game thread. A null target or a size below 1 turns the copy off.
    void FijarPrograma(std::shared_ptr<FTextureRenderTargetResource> Destino, FIntPoint Tamano);
    void FijarCamaras(bool bCamaras);
    bool Copiando() const { return bCopiar; }
    // The main view's last settings (game thread); null before the first.
    const FPostProcessSettings* AjustesVista() const { return bAjustesTomados ? &AjustesDeVista : nullptr; }

    void SetupView(FSceneViewFamily& InViewFamily, FSceneView& InView) override;
    void SubscribeToPostProcessingPass(EPostProcessingPass Pass, const FSceneView& InView, FAfterPassCallbackDelegateArray& InOutPassCallbacks,
                                       bool bIsPassEnabled) override;
    bool IsActiveThisFrame(const FSceneViewExtensionContext& Context) const override;

private:
    static bool EsVistaPrincipal(const FSceneView& View);
    FScreenPassTexture Copiar(FRDGBuilder& GraphBuilder, const FPostProcessMaterialInputs& Inputs);

    mutable FCriticalSection Cerrojo;
    std::shared_ptr<FTextureRenderTargetResource> Destino;
    FIntPoint Tamano{0, 0};
    std::atomic<bool> bCopiar{false};
    std::atomic<bool> bCamaras{false};
    FPostProcessSettings AjustesDeVista;
    bool bAjustesTomados = false;
};
