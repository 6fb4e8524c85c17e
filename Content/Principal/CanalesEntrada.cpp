/*
 * Feeds live video inputs to the venue's screens. FijarEntrada starts a receiver on a channel;
 * each tick then asks ImagenConectada once per channel and hands every active screen the picture,
 * or null, of the channel chosen for its screen name. Channels count from 1 in the public methods,
 * but from 0 in the Canales array and in ReceptorSpout. Receivers are made on first need and kept
 * when a channel stops, so a later source reuses them.
 */
#include "Principal/CanalesEntrada.h"

#include "CartaDePrueba.h"

#include "Shapes/StravikPantallas.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Engine/Actor.h"
#include "Object/ObjectGlobals.h"
#include "Object/PropertyValue.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "SpoutReceiverComponent.h"
#include "Video/NDIIO/NDIMediaReceiver.h"

#include <algorithm>

IMPLEMENT_CLASS(UCanalesEntrada, "/Script/StravikContent", CLASS_None)

namespace
{
    constexpr const char* NombreComponente = "CanalesEntrada";

    // Guards the step from channel number to index: 1 to 4 pass and become 0 to 3, while 0 and 5
    // fail.
    bool Valido(int32_t Canal)
    {
        return Canal >= 1 && Canal <= UCanalesEntrada::NumCanales;
    }
}

UCanalesEntrada::UCanalesEntrada()
{
    // Without this the engine would not call TickComponent, and no screen would get its picture.
    PrimaryComponentTick.bCanEverTick = true;
}

UCanalesEntrada::~UCanalesEntrada()
{
    // Null unless FuentesNDI has run, as only that creates the finder.
    if (Buscador) NDIlib_find_destroy(Buscador);
}

UCanalesEntrada* UCanalesEntrada::DelDataManager(AActor* DataManager)
{
    if (!IsValid(DataManager)) return nullptr;
    std::vector<UCanalesEntrada*> Hechos;
    // Looked up by type before making one, so repeated calls share one component and its channel
    // choices.
    DataManager->GetComponents(Hechos);
    if (!Hechos.empty()) return Hechos.front();
    auto* Canales = NewObject<UCanalesEntrada>(DataManager, UCanalesEntrada::StaticClass(), NombreComponente);
    Canales->RegisterComponent();
    return Canales;
}

bool UCanalesEntrada::FijarEntrada(int32_t Canal, const FEntrada& Entrada)
{
    // Checked before anything stops, so a refused request leaves the running source alone.
    if (!Valido(Canal) || (Entrada.Tipo == EFuenteEntrada::NDI && Entrada.Nombre.empty())) return false;
    FCanal& Actual = Canales[Canal - 1];
    // Must come before the new entry is stored, because Detener clears Entrada. With Ninguna
    // nothing starts afterwards: the channel is simply off, and the result is still true.
    Detener(Actual);
    Actual.Entrada = Entrada;
    if (Entrada.Tipo == EFuenteEntrada::Spout)
    {
        USpoutReceiverComponent* Receptor = ReceptorSpout(Canal - 1);
        Receptor->SpoutSenderName = Entrada.Nombre;
        Receptor->StartReceiving();
    }
    else if (Entrada.Tipo == EFuenteEntrada::NDI)
    {
        // The receiver made for an earlier NDI source is used again, with a new name and a fresh
        // Initialize after the Shutdown in Detener.
        if (!Actual.NDI) Actual.NDI = NewObject<UNDIMediaReceiver>(this, UNDIMediaReceiver::StaticClass(), FName(Printf("NDI_CH%d", Canal)));
        Actual.NDI->ConnectionSetting.SourceName = Entrada.Nombre;
        Actual.NDI->Initialize(ENDIReceiverUsage::Standalone);
    }
    return true;
}

FEntrada UCanalesEntrada::GetEntrada(int32_t Canal) const
{
    return Valido(Canal) ? Canales[Canal - 1].Entrada : FEntrada();
}

UTextureRenderTarget2D* UCanalesEntrada::ImagenConectada(int32_t Canal) const
{
    if (!Valido(Canal)) return nullptr;
    const FCanal& Actual = Canales[Canal - 1];
    switch (Actual.Entrada.Tipo)
    {
    case EFuenteEntrada::Spout: return Actual.Spout && Actual.Spout->IsConnected() ? Actual.Spout->OutputRenderTarget : nullptr;
    case EFuenteEntrada::NDI:
        // Being connected is not enough here: until a frame gives a width above 0, the channel
        // counts as having no picture.
        return Actual.NDI && Actual.NDI->IsConnected() && Actual.NDI->GetCaptureState()->GetFrameSize().X > 0 ? Actual.NDI->VideoTexture : nullptr;
    case EFuenteEntrada::Ninguna: return nullptr;
    }
    return nullptr;
}

std::vector<std::string> UCanalesEntrada::FuentesSpout()
{
    // Any receiver lists the system's senders: CH 01's is made to ask.
    return ReceptorSpout(0)->GetAvailableSenders();
}

std::vector<std::string> UCanalesEntrada::FuentesNDI()
{
    // The finder discovers sources in the background, so the first call may list few or none.
    // Keeping it lets later calls see what has turned up since.
    if (!Buscador) Buscador = NDIlib_find_create_v2();
    uint32_t Cuantas = 0;
    const NDIlib_source_t* Fuentes = NDIlib_find_get_current_sources(Buscador, &Cuantas);
    std::vector<std::string> Nombres;
    for (uint32_t I = 0; Fuentes && I < Cuantas; ++I) Nombres.emplace_back(Fuentes[I].p_ndi_name ? Fuentes[I].p_ndi_name : "");
    return Nombres;
}

int32_t UCanalesEntrada::CanalDeScreen(const std::string& Screen) const
{
    const auto Elegido = std::find_if(CanalesScreens.begin(), CanalesScreens.end(), [&](const auto& Par) { return CaseBlind::Equals(Par.first, Screen); });
    return Elegido == CanalesScreens.end() ? 1 : Elegido->second;
}

bool UCanalesEntrada::FijarCanalDeScreen(const std::string& Screen, int32_t Canal)
{
    if (!Valido(Canal)) return false;
    // Matching without case keeps one entry per screen: "Screen 2" set to 3 and then "SCREEN 2"
    // set to 4 leaves a single entry, on channel 4.
    const auto Elegido = std::find_if(CanalesScreens.begin(), CanalesScreens.end(), [&](const auto& Par) { return CaseBlind::Equals(Par.first, Screen); });
    if (Elegido == CanalesScreens.end()) CanalesScreens.emplace_back(Screen, Canal);
    else Elegido->second = Canal;
    return true;
}

void UCanalesEntrada::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    UActorComponent::TickComponent(DeltaTime, TickType, ThisTickFunction);
    const AActor* DataManager = GetOwner();
    if (!DataManager) return;
    UTextureRenderTarget2D* Imagenes[NumCanales];
    bool bValoresSRGB[NumCanales];
    for (int32_t Canal = 1; Canal <= NumCanales; ++Canal)
    {
        UTextureRenderTarget2D* Imagen = ImagenConectada(Canal);
        Imagenes[Canal - 1] = Imagen;
        // Eight-bit video kept raw (a Spout sender's BGRA or RGBA) still holds sRGB values.
        bValoresSRGB[Canal - 1] = Imagen && !Imagen->IsSRGB() && (Imagen->GetFormat() == PF_B8G8R8A8 || Imagen->GetFormat() == PF_R8G8B8A8);
    }
    for (AActor* Pantalla : PantallasActivas(DataManager))
    {
        // The result is 1 by default or a number FijarCanalDeScreen has checked, so Canal - 1
        // stays inside both arrays. A screen without a name to read is looked up as the empty
        // string.
        const int32_t Canal = CanalDeScreen(GetPropertyValueByName(Pantalla, "Screen_Padre").TryGet<std::string>().value_or(""));
        Content::PonerImagenEnPantalla(*DataManager, Pantalla, Imagenes[Canal - 1], bValoresSRGB[Canal - 1]);
    }
}

void UCanalesEntrada::EndPlay(EEndPlayReason::Type Reason)
{
    for (FCanal& Canal : Canales) Detener(Canal);
    UActorComponent::EndPlay(Reason);
}

void UCanalesEntrada::Detener(FCanal& Canal)
{
    if (Canal.Spout && Canal.Spout->IsReceiving()) Canal.Spout->StopReceiving();
    if (Canal.NDI) Canal.NDI->Shutdown();
    // Back to Ninguna, so ImagenConectada gives null for this channel even though its receiver
    // objects still exist.
    Canal.Entrada = FEntrada();
}

USpoutReceiverComponent* UCanalesEntrada::ReceptorSpout(int32_t Indice)
{
    FCanal& Canal = Canales[Indice];
    if (Canal.Spout) return Canal.Spout;
    Canal.ImagenSpout = NewObject<UTextureRenderTarget2D>(this, UTextureRenderTarget2D::StaticClass(), FName(Printf("Imagen_CH%d", Indice + 1)));
    Canal.ImagenSpout->ClearColor = FLinearColor::Black;
    Canal.ImagenSpout->InitCustomFormat(2, 2, PF_B8G8R8A8, true);
    Canal.ImagenSpout->UpdateResourceImmediate(true);
    Canal.Spout = NewObject<USpoutReceiverComponent>(GetOwner(), USpoutReceiverComponent::StaticClass(), FName(Printf("Spout_CH%d", Indice + 1)));
    Canal.Spout->OutputRenderTarget = Canal.ImagenSpout;
    // Registered only once its output target is set, so the component never goes live without a
    // picture to write to.
    Canal.Spout->RegisterComponent();
    return Canal.Spout;
}
