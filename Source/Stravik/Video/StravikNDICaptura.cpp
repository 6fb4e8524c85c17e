/*
 * Ties NDI capture to the engine's frame start. The static registrar listens for receivers
 * starting and stopping; each Standalone receiver gets one OnBeginFrame binding, remembered in a
 * map, which queues CapturarNDI for the rendering thread.
 */
#include "Video/StravikNDICaptura.h"

#include "Core/CoreDelegates.h"
#include "Object/WeakObjectPtr.h"
#include "Render/RenderingThread.h"
#include "Video/NDIIO/NDIMediaReceiver.h"

#include <map>

namespace
{
    // A peer that floods metadata cannot hold up one engine frame.
    constexpr int32_t MaxMetadatosPorCuadro = 64;

    // The pointers serve as lookup keys and are not followed from here. The map is built on first
    // use, so static initialisation order does not matter.
    std::map<const UNDIMediaReceiver*, FDelegateHandle>& Enlaces()
    {
        static std::map<const UNDIMediaReceiver*, FDelegateHandle> Mapa;
        return Mapa;
    }

    void Desprogramar(UNDIMediaReceiver* Receptor)
    {
        const auto Enlace = Enlaces().find(Receptor);
        if (Enlace == Enlaces().end()) return;
        FCoreDelegates::OnBeginFrame.Remove(Enlace->second);
        Enlaces().erase(Enlace);
    }

    void EncolarCaptura(const TWeakObjectPtr<UNDIMediaReceiver>& Debil)
    {
        const UNDIMediaReceiver* Receptor = Debil.Get();
        if (!Receptor || Receptor->HasAnyFlags(RF_BeginDestroyed)) return;
        ENQUEUE_RENDER_COMMAND(STRV_NDIRecvCapture)([Estado = Receptor->GetCaptureState()](FRHICommandListImmediate&) { CapturarNDI(*Estado); });
    }

    void Programar(UNDIMediaReceiver* Receptor, ENDIReceiverUsage Uso)
    {
        // Unbinding first keeps one binding per receiver, and drops the old one when a receiver
        // comes back with another usage.
        Desprogramar(Receptor);
        if (Uso != ENDIReceiverUsage::Standalone) return;
        Enlaces()[Receptor] = FCoreDelegates::OnBeginFrame.AddLambda([Debil = TWeakObjectPtr<UNDIMediaReceiver>(Receptor)] { EncolarCaptura(Debil); });
    }

    struct FRegistroCapturaNDI
    {
        FRegistroCapturaNDI()
        {
            UNDIMediaReceiver::OnReceiverInitialized().AddStatic(&Programar);
            UNDIMediaReceiver::OnReceiverShutdown().AddStatic(&Desprogramar);
        }
    } GRegistroCapturaNDI;
}

void CapturarNDI(FNDIReceiverCaptureState& Estado)
{
    // The call in the condition does the work. With 100 frames waiting, 64 go now and 36 are left
    // for the next command.
    for (int32_t Metadatos = 0; Metadatos < MaxMetadatosPorCuadro && Estado.CaptureConnectedMetadata(); ++Metadatos)
    {
    }
    Estado.CaptureConnectedVideo();
}
