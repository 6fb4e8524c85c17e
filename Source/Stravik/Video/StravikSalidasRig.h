#pragma once
// AStravikSalidasRig: the four video outputs of a game world: their slots,
// pictures, captures and senders. The function library (StravikSalidas.h)
// is how everything else reaches it.
//
//   if (AStravikSalidasRig* Rig = ObtenerSalidasRig(Contexto, true)) Rig->Configurar(2, Salida);   // slot 2, clamped
//   Rig->Apagar();                                                                                // all four off
//
// Slot n (1..4) is entry n - 1 of every array. Configurar takes a slot whose
// values were checked and clamped (LimitarSalida): it keeps them, makes the
// slot's 8-bit picture (sRGB; linear for a camera output while
// "strv.out.lineal" is 1), its capture (cameras and the technician view) and
// its Spout or NDI sender named NombreEmisor(n), and recomputes the program
// copy. While a slot is on the rig ticks after everything else of the frame;
// a slot is due every 1 / FPS seconds of the engine clock (never more than
// once a frame, no burst after a hitch): it captures, then sends that
// picture ("strv.out.modo" 1 captures only, 2 sends only). The measured
// rate is the frames the sender really published over the last whole
// second. A sender whose name another program holds stays silent: rate 0.
// At end of play every sender stops, the program copy loses its target and
// the rendering thread is waited for. Game thread.

#include "Video/StravikSalida.h"

#include "Engine/Actor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class FSTRVCapturaPrograma;
class UNDIMediaSender;
class USceneCaptureComponent2D;
class USpoutSenderComponent;
class UTextureRenderTarget2D;

// The run-time state of one output.
struct FSTRVContabilidadSalida
{
    // Microseconds of the engine clock when the slot is next due.
    int64_t ProximaMicros = 0;
    int64_t Capturas = 0;
    int64_t Envios = 0;
    // The whole second the measured rate is counted from; -1 before the first tick.
    int64_t Segundo = -1;
    // The sender's published frames when that second began.
    int64_t PublicadosAlSegundo = 0;
    // Seconds begun since the first tick; the rate is measured from the second on.
    int64_t SegundosCompletos = 0;
};

class AStravikSalidasRig : public AActor
{
    DECLARE_CLASS(AStravikSalidasRig, AActor)

public:
    static constexpr int32_t NumSalidas = 4;

    AStravikSalidasRig();
    static void BindMembers(TClassBuilder<AStravikSalidasRig>& B);
    void Tick(float DeltaSeconds) override;
    void EndPlay(EEndPlayReason::Type EndPlayReason) override;

    // Numero 1..4; Salida already clamped. Off (-1) stops the slot.
    void Configurar(int32_t Numero, const FSTRVSalida& Salida);
    void Apagar();

    const FSTRVSalida& GetSalida(int32_t Numero) const { return Salidas[Numero - 1]; }
    float GetFps(int32_t Numero) const { return Fps[Numero - 1]; }
    const FSTRVContabilidadSalida& GetContabilidad(int32_t Numero) const { return Contabilidad[Numero - 1]; }
    UTextureRenderTarget2D* GetImagen(int32_t Numero) const { return Imagenes[Numero - 1]; }
    USceneCaptureComponent2D* GetCaptura(int32_t Numero) const { return Capturas[Numero - 1]; }
    const std::shared_ptr<FSTRVCapturaPrograma>& GetCapturaPrograma() const { return CapturaPrograma; }
    // The slot whose picture the program copy fills (1..4), 0 for none.
    int32_t SalidaPrograma() const;
    void ActualizarCapturaPrograma();

private:
    void Detener(int32_t Indice);
    void PrepararImagen(int32_t Indice, bool bLineal);
    void PrepararCaptura(int32_t Indice);
    void PrepararEmisor(int32_t Indice);
    void Capturar(int32_t Indice);
    void Enviar(int32_t Indice);
    int64_t Publicados(int32_t Indice) const;
    void Medir(int32_t Indice, int64_t AhoraMicros);
    void ActualizarTick();

    std::array<FSTRVSalida, NumSalidas> Salidas;
    std::array<float, NumSalidas> Fps{};
    std::array<FSTRVContabilidadSalida, NumSalidas> Contabilidad;
    std::vector<USceneCaptureComponent2D*> Capturas;
    std::vector<UTextureRenderTarget2D*> Imagenes;
    std::vector<USpoutSenderComponent*> Spouts;
    std::vector<UNDIMediaSender*> NDIs;
    std::shared_ptr<FSTRVCapturaPrograma> CapturaPrograma;
};

// The first live rig of the context's game world; with bCrear one is
// spawned when there is none. Null without a game world.
AStravikSalidasRig* ObtenerSalidasRig(const UObject* WorldContextObject, bool bCrear);
