/*
 * Drives the four video outputs, each a slot with its settings, picture, capture and sender.
 * Configurar stores the settings first and then prepares the picture before the capture and the
 * sender, since both are handed that picture. The program copy and the actor's tick depend on all
 * slots together, so they are recomputed after a slot changes. From then on Tick walks the slots
 * that are on, captures and sends those that are due, and measures what the senders published.
 */
#include "Video/StravikSalidasRig.h"

#include "Cameras/StravikCamaraRig.h"
#include "Cameras/StravikCamaraTecnico.h"
#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikRayosX.h"
#include "Video/StravikCapturaPrograma.h"
#include "Video/StravikSalidas.h"

#include "Core/App.h"
#include "Core/ConsoleManager.h"
#include "Engine/ActorIterator.h"
#include "Engine/CameraComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Object/ObjectGlobals.h"
#include "Render/RenderingThread.h"
#include "Render/Scene/SceneCaptureComponent2D.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "SpoutSenderComponent.h"
#include "Video/NDIIO/NDIMediaSender.h"

#include <cmath>

IMPLEMENT_CLASS(AStravikSalidasRig, "/Script/Stravik", CLASS_NotPlaceable)

namespace
{
    // Read only in Configurar, and just the value 1 counts. A changed value makes PrepararImagen
    // rebuild the picture, because the gamma is part of its reuse test.
    TAutoConsoleVariable<int32_t> CVarLineal(
        "strv.out.lineal", 0,
        "Capturas de camaras (prueba de color): 0 imagen sRGB, 1 imagen lineal. Se aplica al volver a configurar la salida.");
    // This renderer has neither global illumination nor reflections to switch: kept for the content and the settings.
    TAutoConsoleVariable<int32_t> CVarLumen("strv.out.lumen", 1,
                                            "Capturas de camaras: 1 con iluminacion global y reflejos Lumen como la pantalla (mas fiel, mas "
                                            "costoso), 0 sin Lumen. Se aplica al volver a configurar la salida.");
    // Read on every tick, so unlike the colour switches it acts at once on outputs that are
    // already on.
    TAutoConsoleVariable<int32_t> CVarModo("strv.out.modo", 0, "Salidas (medicion): 0 normal, 1 capturar sin enviar, 2 enviar sin capturar");
    TAutoConsoleVariable<int32_t> CVarNDISRGB("strv.out.ndisrgb", 0,
                                              "NDI (prueba de color): 0 envia la imagen tal cual (color de pantalla), 1 aplica la conversion "
                                              "lineal->sRGB del plugin NDI. Se aplica al volver a configurar la salida.");

    // Sources below this one are cameras, with 0 the technician's view; a negative source is a
    // slot that is off.
    constexpr int32_t FuentePrograma = 8;

    bool EsCamara(const FSTRVSalida& Salida)
    {
        return Salida.Fuente >= 0 && Salida.Fuente < FuentePrograma;
    }

    // Camera 2 is always in X-RAY.
    bool EsRayosX(const FSTRVSalida& Salida)
    {
        return EsCamara(Salida) && (Salida.bRayosX || Salida.Fuente == 2);
    }

    // Whole microseconds keep the due times in exact integer arithmetic: an engine time of 1/60 s
    // becomes 16667.
    int64_t MicrosDelMotor()
    {
        return static_cast<int64_t>(std::llround(FApp::GetCurrentTime() * 1e6));
    }

    // Gives the first X-ray actor of the world or null; it never spawns one, so callers must cope
    // with its absence.
    AStravikRayosX* RayosXExistente(UWorld* World)
    {
        for (TActorIterator<AStravikRayosX> It(World); It; ++It) return *It;
        return nullptr;
    }
}

// The arrays get their four null entries here, so every slot index is valid before anything is
// configured.
AStravikSalidasRig::AStravikSalidasRig()
    : Capturas(NumSalidas, nullptr), Imagenes(NumSalidas, nullptr), Spouts(NumSalidas, nullptr), NDIs(NumSalidas, nullptr)
{
    SetRootComponent(CreateDefaultSubobject<USceneComponent>("Raiz"));
    PrimaryActorTick.bCanEverTick = true;
    // ActualizarTick turns the tick on with the first slot that has a source.
    PrimaryActorTick.bStartWithTickEnabled = false;
    // After every other update: the cameras and the view have moved for this frame.
    PrimaryActorTick.TickGroup = TG_PostUpdateWork;
}

void AStravikSalidasRig::BindMembers(TClassBuilder<AStravikSalidasRig>& B)
{
    // Unreal's garbage collector follows object pointers through registered properties, so another
    // array of engine objects needs its own line here.
    B.Property<&AStravikSalidasRig::Capturas>("Capturas", CPF_Private);
    B.Property<&AStravikSalidasRig::Imagenes>("Imagenes", CPF_Private);
    B.Property<&AStravikSalidasRig::Spouts>("Spouts", CPF_Private);
    B.Property<&AStravikSalidasRig::NDIs>("NDIs", CPF_Private);
}

// Stops the slot but keeps its picture, capture and Spout component for reuse; the NDI sender is
// dropped and made anew by PrepararEmisor. Of the settings only the source changes. The caller
// must then recompute the program copy and the tick, which may have depended on this slot.
void AStravikSalidasRig::Detener(int32_t Indice)
{
    if (USpoutSenderComponent* Spout = Spouts[Indice]; Spout && Spout->IsBroadcasting()) Spout->StopBroadcast();
    if (UNDIMediaSender* NDI = NDIs[Indice])
    {
        NDI->Shutdown();
        NDIs[Indice] = nullptr;
    }
    Salidas[Indice].Fuente = -1;
    Fps[Indice] = 0.0f;
    Contabilidad[Indice] = {};
}

// Once the fourth slot has stopped, the recomputation finds no source left: the program copy loses
// its target and the tick goes off.
void AStravikSalidasRig::Apagar()
{
    for (int32_t Indice = 0; Indice < NumSalidas; ++Indice)
    {
        Detener(Indice);
        ActualizarCapturaPrograma();
        ActualizarTick();
    }
}

// Numero is not checked here: it indexes the arrays directly, so it must already be 1..4.
void AStravikSalidasRig::Configurar(int32_t Numero, const FSTRVSalida& Salida)
{
    const int32_t Indice = Numero - 1;
    if (Salida.Fuente < 0)
    {
        // Detener resets only the source; the assignment after it keeps the rest of the new
        // settings for when the slot is turned on again.
        Detener(Indice);
        Salidas[Indice] = Salida;
    }
    else
    {
        // Stored before the preparations, which take their settings from the slot and not from the
        // parameter.
        Salidas[Indice] = Salida;
        Fps[Indice] = 0.0f;
        // Clearing the accounts sets the due time to 0, which makes the slot due on the next tick
        // and starts the rate measurement over.
        Contabilidad[Indice] = {};
        PrepararImagen(Indice, EsCamara(Salida) && CVarLineal.GetValueOnGameThread() == 1);
        if (EsCamara(Salida)) PrepararCaptura(Indice);
        PrepararEmisor(Indice);
    }
    ActualizarCapturaPrograma();
    ActualizarTick();
}

void AStravikSalidasRig::PrepararImagen(int32_t Indice, bool bLineal)
{
    const FSTRVSalida& Salida = Salidas[Indice];
    UTextureRenderTarget2D*& Imagen = Imagenes[Indice];
    // A change of rate, source or sender alone keeps the existing picture. Size and gamma are the
    // values that need a new resource.
    if (Imagen && Imagen->SizeX == Salida.Ancho && Imagen->SizeY == Salida.Alto && Imagen->bForceLinearGamma == bLineal) return;
    if (!Imagen)
    {
        Imagen = NewObject<UTextureRenderTarget2D>(this);
        Imagen->ClearColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
    }
    // The object is initialised again rather than replaced, so pointers to it stay good. Its
    // render resource may change, which is why ActualizarCapturaPrograma has to run afterwards.
    Imagen->InitCustomFormat(Salida.Ancho, Salida.Alto, PF_B8G8R8A8, bLineal);
    Imagen->UpdateResourceImmediate(true);
}

void AStravikSalidasRig::PrepararCaptura(int32_t Indice)
{
    USceneCaptureComponent2D*& Captura = Capturas[Indice];
    if (!Captura)
    {
        Captura = NewObject<USceneCaptureComponent2D>(this);
        // Only when the slot is due: an output that is off or waiting costs nothing.
        Captura->bCaptureEveryFrame = false;
        Captura->bCaptureOnMovement = false;
        // The final colour after tone mapping, which fits the 8-bit picture it is written to.
        Captura->CaptureSource = SCS_FinalColorLDR;
        Captura->SetupAttachment(GetRootComponent());
        Captura->RegisterComponent();
    }
    // Set on every configuration, also when the component is reused, so the capture always writes
    // to the slot's current picture.
    Captura->TextureTarget = Imagenes[Indice];
}

// Leaves one kind of sender active per slot: the other kind is stopped first, so the same name is
// not published by both. All NDI fields are set before Initialize.
void AStravikSalidasRig::PrepararEmisor(int32_t Indice)
{
    const FSTRVSalida& Salida = Salidas[Indice];
    const std::string Nombre = UStravikSalidas::NombreEmisor(Indice + 1);
    USpoutSenderComponent*& Spout = Spouts[Indice];
    UNDIMediaSender*& NDI = NDIs[Indice];
    if (Salida.bNDI)
    {
        if (Spout && Spout->IsBroadcasting()) Spout->StopBroadcast();
        if (!NDI) NDI = NewObject<UNDIMediaSender>(this);
        NDI->SourceName = Nombre;
        // The rate is given as a fraction: 30 fps is 30 over 1.
        NDI->FrameRateNumerator = Salida.FPS;
        NDI->FrameRateDenominator = 1;
        NDI->bLinearToSRGB = CVarNDISRGB.GetValueOnGameThread() == 1;
        NDI->RenderTarget = Imagenes[Indice];
        NDI->Initialize();
        return;
    }
    if (NDI)
    {
        NDI->Shutdown();
        NDI = nullptr;
    }
    if (!Spout)
    {
        Spout = NewObject<USpoutSenderComponent>(this);
        Spout->bSendOnRequest = true;
        Spout->bOpaqueAlpha = true;
        Spout->RegisterComponent();
    }
    Spout->StartBroadcastFromRenderTarget(Imagenes[Indice], Nombre, Salida.FPS, false);
}

// The lowest slot wins: with slots 2 and 4 both on the program, the result is 2. Requiring a
// picture lets ActualizarCapturaPrograma dereference it without a test of its own.
int32_t AStravikSalidasRig::SalidaPrograma() const
{
    for (int32_t Indice = 0; Indice < NumSalidas; ++Indice)
    {
        if (Salidas[Indice].Fuente == FuentePrograma && Imagenes[Indice]) return Indice + 1;
    }
    return 0;
}

// Camera outputs need the extension too, even without a program output, because Capturar takes the
// view's post-process settings from it. It is created on first need and afterwards only idled,
// until EndPlay releases it.
void AStravikSalidasRig::ActualizarCapturaPrograma()
{
    const int32_t Programa = SalidaPrograma();
    bool bCamaras = false;
    for (const FSTRVSalida& Salida : Salidas) bCamaras = bCamaras || EsCamara(Salida);
    if (Programa == 0 && !bCamaras)
    {
        if (CapturaPrograma)
        {
            CapturaPrograma->FijarPrograma(nullptr, {0, 0});
            CapturaPrograma->FijarCamaras(false);
        }
        return;
    }
    if (!CapturaPrograma) CapturaPrograma = FSceneViewExtensions::NewExtension<FSTRVCapturaPrograma>();
    CapturaPrograma->FijarCamaras(bCamaras);
    if (Programa == 0)
    {
        CapturaPrograma->FijarPrograma(nullptr, {0, 0});
        return;
    }
    const FSTRVSalida& Salida = Salidas[Programa - 1];
    // The extension gets the shared render resource and not the texture object, so it must be
    // handed over again whenever the picture is rebuilt.
    CapturaPrograma->FijarPrograma(Imagenes[Programa - 1]->GetRenderTargetResourceShared(), {Salida.Ancho, Salida.Alto});
}

void AStravikSalidasRig::ActualizarTick()
{
    bool bEncendida = false;
    for (const FSTRVSalida& Salida : Salidas) bEncendida = bEncendida || Salida.Fuente >= 0;
    SetActorTickEnabled(bEncendida);
}

void AStravikSalidasRig::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    const int64_t Ahora = MicrosDelMotor();
    const int32_t Modo = CVarModo.GetValueOnGameThread();
    for (int32_t Indice = 0; Indice < NumSalidas; ++Indice)
    {
        const FSTRVSalida& Salida = Salidas[Indice];
        if (Salida.Fuente < 0) continue;
        // The look stays on only while asked for within the last second, whatever the output's rate.
        if (EsRayosX(Salida)) PedirRayosX(GetWorld());
        FSTRVContabilidadSalida& Cuenta = Contabilidad[Indice];
        // In whole microseconds: 30 fps gives 33333. The lower bound of 1 keeps the division from
        // meeting a zero rate.
        const int64_t Periodo = 1000000 / std::max(Salida.FPS, 1);
        // The engine's steps are not whole microseconds: a frame a hair early is on time.
        if (Cuenta.ProximaMicros == 0 || Ahora + Periodo / 8 >= Cuenta.ProximaMicros)
        {
            if (Modo != 2) Capturar(Indice);
            if (Modo != 1) Enviar(Indice);
            // Counted from the previous due time and not from now, so small delays do not add up
            // and lower the average rate.
            Cuenta.ProximaMicros = (Cuenta.ProximaMicros == 0 ? Ahora : Cuenta.ProximaMicros) + Periodo;
            // After a hitch the next one is a period away, not a burst of missed ones.
            if (Cuenta.ProximaMicros <= Ahora) Cuenta.ProximaMicros = Ahora + Periodo;
        }
        // Called on every tick, due or not, so that the change of second is noticed as soon as it
        // happens.
        Medir(Indice, Ahora);
    }
}

// The counter rises on every due turn, including those that return early. When no view can be
// found the picture keeps its last content, and Tick still sends it.
void AStravikSalidasRig::Capturar(int32_t Indice)
{
    ++Contabilidad[Indice].Capturas;
    const FSTRVSalida& Salida = Salidas[Indice];
    USceneCaptureComponent2D* Captura = Capturas[Indice];
    UWorld* World = GetWorld();
    // The program's picture is copied from the screen every frame (StravikCapturaPrograma.h).
    if (!EsCamara(Salida) || !Captura || !World) return;

    FTransform Vista;
    float FOV = 90.0f;
    if (Salida.Fuente == 0)
    {
        const UCameraComponent* Camara = CamaraTecnico(World);
        if (!Camara) return;
        Vista = Camara->GetComponentTransform();
        FOV = Camara->FieldOfView;
    }
    else
    {
        // A negative view means the one stored for that camera, looked up on each capture so that
        // a change shows without configuring the output again.
        const int32_t Variante = Salida.Variante >= 0 ? Salida.Variante : UStravikCamaras::VarianteDe(World, Salida.Fuente);
        const AStravikCamaraRig* Rig = ObtenerRig(World, false);
        // Without a camera rig the phase is 0. Vista and FOV are filled by this call, and a false
        // result skips the capture.
        if (!UStravikCamaras::CalcularCamaraFija(World, Salida.Fuente, Variante, Rig ? Rig->FaseDe(Salida.Fuente) : 0.0f, Vista, FOV)) return;
    }
    Captura->SetWorldTransform(Vista);
    Captura->FOVAngle = FOV;
    // Gives the camera the same post-process settings as the program's view. While the extension
    // has none to offer, the capture keeps those it had.
    if (const FPostProcessSettings* Ajustes = CapturaPrograma ? CapturaPrograma->AjustesVista() : nullptr) Captura->PostProcessSettings = *Ajustes;

    // The component is reused, so without this the hidden parts would pile up and those of the
    // other look would stay hidden after a switch.
    Captura->ClearHiddenComponents();
    if (EsRayosX(Salida))
    {
        if (const AStravikRayosX* RayosX = RayosXExistente(World))
        {
            // With the X-ray look the enclosure meshes it lists are left out; otherwise the whole
            // X-ray actor is hidden from this capture.
            for (const auto& Malla : RayosX->GetMallasRecinto()) Captura->HideComponent(Malla.Get());
        }
    }
    else if (AStravikRayosX* RayosX = RayosXExistente(World))
    {
        Captura->HideActorComponents(RayosX);
    }
    Captura->CaptureScene();
}

// Counts the requests made to the sender. The measured rate does not use this number, since a
// request need not become a published frame.
void AStravikSalidasRig::Enviar(int32_t Indice)
{
    ++Contabilidad[Indice].Envios;
    if (Salidas[Indice].bNDI)
    {
        if (UNDIMediaSender* NDI = NDIs[Indice]) NDI->SendFrame();
    }
    else if (USpoutSenderComponent* Spout = Spouts[Indice])
    {
        Spout->SendFrame();
    }
}

// A running total from the sender in use, 0 without one. Medir works with differences, so a total
// that carries on from an earlier configuration does no harm.
int64_t AStravikSalidasRig::Publicados(int32_t Indice) const
{
    if (Salidas[Indice].bNDI) return NDIs[Indice] ? static_cast<int64_t>(NDIs[Indice]->GetFramesSent()) : 0;
    return Spouts[Indice] ? static_cast<int64_t>(Spouts[Indice]->GetFramesSent()) : 0;
}

// Acts once per change of whole second. A slot first measured at 10.4 s records second 10; at 11
// it only takes a new baseline, say 18 frames; at 12 with 48 frames the rate is (48 - 18) / 1 =
// 30. If a hitch skips a second, the difference is divided by 2.
void AStravikSalidasRig::Medir(int32_t Indice, int64_t AhoraMicros)
{
    FSTRVContabilidadSalida& Cuenta = Contabilidad[Indice];
    const int64_t Segundo = AhoraMicros / 1000000;
    if (Cuenta.Segundo == Segundo) return;
    const int64_t Hechos = Publicados(Indice);
    // Only whole seconds count: the one the slot was switched on in is not.
    if (Cuenta.Segundo >= 0 && Cuenta.SegundosCompletos > 0)
    {
        Fps[Indice] = static_cast<float>(static_cast<double>(Hechos - Cuenta.PublicadosAlSegundo) / static_cast<double>(Segundo - Cuenta.Segundo));
    }
    if (Cuenta.Segundo >= 0) ++Cuenta.SegundosCompletos;
    Cuenta.Segundo = Segundo;
    Cuenta.PublicadosAlSegundo = Hechos;
}

void AStravikSalidasRig::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    for (int32_t Indice = 0; Indice < NumSalidas; ++Indice)
    {
        if (USpoutSenderComponent* Spout = Spouts[Indice]; Spout && Spout->IsBroadcasting()) Spout->StopBroadcast();
        if (UNDIMediaSender* NDI = NDIs[Indice])
        {
            NDI->Shutdown();
            NDIs[Indice] = nullptr;
        }
    }
    if (CapturaPrograma)
    {
        // The target goes first so that no new copy is aimed at it; only then is it worth waiting
        // for the queued ones and releasing the extension.
        CapturaPrograma->FijarPrograma(nullptr, {0, 0});
        // No copy may still be queued against the extension when it goes.
        FlushRenderingCommands();
        CapturaPrograma.reset();
    }
    Super::EndPlay(EndPlayReason);
}

AStravikSalidasRig* ObtenerSalidasRig(const UObject* WorldContextObject, bool bCrear)
{
    UWorld* World = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    // Editor and preview worlds get no rig, whatever bCrear says.
    if (!World || !World->IsGameWorld()) return nullptr;
    for (TActorIterator<AStravikSalidasRig> It(World); It; ++It) return *It;
    if (!bCrear) return nullptr;
    FActorSpawnParameters Parametros;
    // The rig has no place of its own in the scene, so geometry around the origin must not keep it
    // from spawning.
    Parametros.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    return World->SpawnActor<AStravikSalidasRig>(AStravikSalidasRig::StaticClass(), FTransform::Identity, Parametros);
}
