#pragma once
// The data manager's four video-input channels, CH 01 to CH 04: each
// receives a Spout sender (USpoutReceiverComponent) or an NDI source
// (UNDIMediaReceiver, captured every frame by the module's schedule) into a
// picture of its own. Each Resolume Screen of the open venue shows one
// channel, CH 01 unless another is chosen: while that channel is connected
// its slices show their parts of the channel's picture (the composition),
// otherwise the data manager's picture (the test card, CartaDePrueba.h).
//
//   UCanalesEntrada* Canales = UCanalesEntrada::DelDataManager(DataManager);   // made on first use
//   Canales->FijarEntrada(1, {EFuenteEntrada::Spout, ""});                     // the active sender
//   Canales->FijarCanalDeScreen("Screen 2", 3);
//
// A new source takes a channel's place at once (the old one stops). A Spout
// channel with an empty name follows the system's active sender; an NDI
// channel needs a source name. A channel outside 1..4, or NDI without a
// name, is refused: false, nothing changes. The screens' channels are kept
// by screen name (letter case ignored) across venue loads, for this run.

#include "Engine/ActorComponent.h"
#include "Video/NDI/NDILib.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class AActor;
class UNDIMediaReceiver;
class USpoutReceiverComponent;
class UTextureRenderTarget2D;

enum class EFuenteEntrada : uint8_t
{
    Ninguna,
    Spout,
    NDI,
};

struct FEntrada
{
    EFuenteEntrada Tipo = EFuenteEntrada::Ninguna;
    // Spout: the sender, empty for the active one. NDI: the source ("HOST (NAME)" or NAME).
    std::string Nombre;
};

class UCanalesEntrada : public UActorComponent
{
    DECLARE_CLASS(UCanalesEntrada, UActorComponent)

public:
    static constexpr int32_t NumCanales = 4;

    UCanalesEntrada();
    ~UCanalesEntrada() override;

    // The data manager's channels, made and registered the first time; null without a data manager.
    static UCanalesEntrada* DelDataManager(AActor* DataManager);

    bool FijarEntrada(int32_t Canal, const FEntrada& Entrada);
    // Ninguna for a channel outside 1..4.
    FEntrada GetEntrada(int32_t Canal) const;
    // The channel's picture while its source is connected and has sent a frame, else null.
    UTextureRenderTarget2D* ImagenConectada(int32_t Canal) const;

    // The sources present now, by name.
    std::vector<std::string> FuentesSpout();
    std::vector<std::string> FuentesNDI();

    int32_t CanalDeScreen(const std::string& Screen) const;
    bool FijarCanalDeScreen(const std::string& Screen, int32_t Canal);

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
    void EndPlay(EEndPlayReason::Type Reason) override;

private:
    struct FCanal
    {
        FEntrada Entrada;
        USpoutReceiverComponent* Spout = nullptr;
        UNDIMediaReceiver* NDI = nullptr;
        UTextureRenderTarget2D* ImagenSpout = nullptr;
    };

    void Detener(FCanal& Canal);
    USpoutReceiverComponent* ReceptorSpout(int32_t Indice);

    FCanal Canales[NumCanales];
    std::vector<std::pair<std::string, int32_t>> CanalesScreens;
    NDIlib_find_instance_t Buscador = nullptr;
};
