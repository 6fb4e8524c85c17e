// The technician's input actions, its mapping context and what they do (EntradasCamara.h).

#include "EntradasCamara.h"

#include "AccionesEntrada.h"
#include "ContentNames.h"
#include "ContentRegistry.h"
#include "ModuleCall.h"
#include "Recinto.h"

#include "EnhancedInput/EnhancedInputSubsystem.h"
#include "Engine/ActorIterator.h"
#include "Engine/Character.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/PlayerController.h"
#include "Engine/ShapeComponent.h"
#include "Engine/World.h"
#include "Object/AssetRegistry.h"
#include "Object/FunctionCall.h"
#include "Object/ObjectGlobals.h"
#include "Core/StringUtil.h"

#include <string>

namespace
{
    constexpr const char* Carpeta = "/Game/Global_Assets/Character/";
    constexpr const char* Contexto = "IMC_Tecnico";
    // Counts the technician view (0) as well as the cameras 1 to 7. The registration, key mapping,
    // binding and function loops all run to it, so the key table in HacerContexto needs at least
    // this many entries.
    constexpr int32_t NumAccionesCamara = 8;
    constexpr double VelocidadNormal = 600.0;
    // Multiplies VelocidadNormal while "IA_Rapido" is held: 600 * 2.5 = 1500.
    constexpr double FactorRapido = 2.5;
    // Degrees the view turns per pixel the mouse moves.
    constexpr float GradosPorPixel = 0.2f;

    std::string RutaDe(const std::string& Nombre)
    {
        return Content::RutaAccion(Carpeta, Nombre);
    }

    UInputAction* Accion(const std::string& Nombre)
    {
        return Content::Accion(Carpeta, Nombre);
    }

    // The one place that builds these names. The handlers' names derive from them too, by dropping
    // the first three characters.
    std::string NombreCamara(int32_t Indice)
    {
        return Printf("IA_Camara%d", Indice);
    }

    void RegistrarAccion(const std::string& Nombre, EInputActionValueType Tipo)
    {
        Content::RegistrarAccion(Carpeta, Nombre, Tipo);
    }

    // Builds the mapping context from the actions that DefinirEntradas registers. They are found
    // by name, so a name changed here must change there as well.
    UObject* HacerContexto(UObject* Package, FName Name)
    {
        auto* Mapa = NewObject<UInputMappingContext>(Package, nullptr, Name, RF_Standalone);
        const FKey Numeros[] = {EKeys::Zero, EKeys::One, EKeys::Two, EKeys::Three, EKeys::Four, EKeys::Five, EKeys::Six, EKeys::Seven};
        // The index is both the action's number and the key's place in the table: I = 3 maps
        // "IA_Camara3" to the Three key.
        for (int32_t I = 0; I < NumAccionesCamara; ++I) Mapa->MapKey(Accion(NombreCamara(I)), Numeros[I]);
        Mapa->MapKey(Accion(NombreCamara(0)), EKeys::T);
        Content::MapearVuelo(*Mapa, Accion("IA_Mover"), Accion("IA_Subir"));
        Mapa->MapKey(Accion("IA_Rapido"), EKeys::LeftShift);
        Mapa->MapKey(Accion("IA_Rapido"), EKeys::RightShift);
        UInputAction* Mirar = Accion("IA_Mirar");
        Mapa->MapKey(Mirar, EKeys::MouseX);
        // The scale puts vertical movement on the action's Y axis, which Mirar turns into pitch;
        // MouseX keeps the default scale and is read from X as yaw.
        Mapa->MapKey(Mirar, EKeys::MouseY).Scale = FVector(0.0, 1.0, 0.0);
        Mapa->MapKey(Accion("IA_Vuelo"), EKeys::F);
        Mapa->MapKey(Accion("IA_VolverAlRecinto"), EKeys::R);
        return Mapa;
    }

    void DefinirEntradas()
    {
        for (int32_t I = 0; I < NumAccionesCamara; ++I) RegistrarAccion(NombreCamara(I), EInputActionValueType::Boolean);
        RegistrarAccion("IA_Vuelo", EInputActionValueType::Boolean);
        RegistrarAccion("IA_VolverAlRecinto", EInputActionValueType::Boolean);
        RegistrarAccion("IA_Rapido", EInputActionValueType::Boolean);
        // The value types go with how the actions are read: Avanzar takes "IA_Mover" as a 2D
        // vector, "IA_Subir" as a float and "IA_Rapido" as a bool, and Mirar reads two axes.
        RegistrarAccion("IA_Mover", EInputActionValueType::Axis2D);
        RegistrarAccion("IA_Mirar", EInputActionValueType::Axis2D);
        RegistrarAccion("IA_Subir", EInputActionValueType::Axis1D);
        FAssetRegistry::Get().RegisterAsset(std::string(Carpeta) + Contexto, &HacerContexto);
    }

    const FContentRegistrant Registrant("EntradasCamara", &DefinirEntradas);

    // Finds the input subsystem through the first player of the technician's world, not through
    // the technician's own controller. Gives null without a technician, world, engine or player,
    // so callers must check.
    UEnhancedInputLocalPlayerSubsystem* EntradaDe(const AActor* Tecnico)
    {
        const UWorld* World = Tecnico ? Tecnico->GetWorld() : nullptr;
        ULocalPlayer* Jugador = GEngine && World ? GEngine->GetFirstGamePlayer(World) : nullptr;
        return Jugador ? Jugador->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>() : nullptr;
    }

    // The application's camera switch, reached by name as the content reaches native code.
    void IrACamara(UObject* Tecnico, int32_t Indice)
    {
        UClass* Camaras = FindObject<UClass>(nullptr, "/Script/Stravik.StravikCamaras");
        // A missing class or function leaves the call without a function. The parameters are set
        // only on a valid call, and it is invoked only if both were accepted; otherwise the key
        // press does nothing.
        FFunctionCall Llamada(nullptr, Camaras ? Camaras->FindFunctionByName("IrACamaraFija") : nullptr);
        if (Llamada.IsValid() && Llamada.Parms().Set("WorldContextObject", Tecnico) && Llamada.Parms().Set("Indice", Indice)) Llamada.Invoke();
    }

    // Runs as "ReceiveBeginPlay". Adds the mapping context and binds the actions that fire
    // handlers. "IA_Mover", "IA_Subir" and "IA_Rapido" are not bound, because Avanzar reads their
    // values on each tick.
    void EmpezarJuego(UObject* Self, const FParmsView&)
    {
        UEnhancedInputLocalPlayerSubsystem* Entrada = EntradaDe(Cast<AActor>(Self));
        if (!Entrada) return;
        Entrada->AddMappingContext(LoadObject<UInputMappingContext>(nullptr, RutaDe(Contexto)));
        // substr(3) drops "IA_", so "IA_Camara3" binds to "AlCamara3". AgregarMandosTecnico must
        // build the same name for the function it defines.
        for (int32_t I = 0; I < NumAccionesCamara; ++I) Entrada->BindAction(Accion(NombreCamara(I)), ETriggerEvent::Started, Self, FName("Al" + NombreCamara(I).substr(3)));
        Entrada->BindAction(Accion("IA_Mirar"), ETriggerEvent::Triggered, Self, "AlMirar");
        Entrada->BindAction(Accion("IA_Vuelo"), ETriggerEvent::Started, Self, "AlVuelo");
        Entrada->BindAction(Accion("IA_VolverAlRecinto"), ETriggerEvent::Started, Self, "AlVolverAlRecinto");
    }

    // Runs as "ReceiveTick": sets the speed from the Shift action, then turns the held movement
    // keys into movement input. Does nothing until both a local player and a movement component
    // exist.
    void Avanzar(UObject* Self, const FParmsView&)
    {
        auto* Tecnico = Cast<ACharacter>(Self);
        const UEnhancedInputLocalPlayerSubsystem* Entrada = EntradaDe(Tecnico);
        UCharacterMovementComponent* Movimiento = Tecnico ? Tecnico->GetCharacterMovement() : nullptr;
        if (!Entrada || !Movimiento) return;
        const double Velocidad = VelocidadNormal * (Entrada->GetActionValue(Accion("IA_Rapido")).GetBool() ? FactorRapido : 1.0);
        // Walking and flying get the same limit, so switching modes does not change the speed.
        Movimiento->MaxWalkSpeed = Velocidad;
        Movimiento->MaxFlySpeed = Velocidad;
        // Flying stops when the keys are let go, as walking does.
        Movimiento->BrakingDecelerationFlying = Movimiento->BrakingDecelerationWalking;
        // Only the yaw is kept, so looking up or down neither tilts nor slows the movement, even
        // in flight. At yaw 90, forward (1, 0, 0) becomes (0, 1, 0).
        const FRotator Rumbo(0.0, Tecnico->GetControlRotation().Yaw, 0.0);
        const FVector2D Mover = Entrada->GetActionValue(Accion("IA_Mover")).GetVector2D();
        // The action's Y is forward and its X is to the right, the reverse of the world axes they
        // are applied to.
        Tecnico->AddMovementInput(Rumbo.RotateVector(FVector(1.0, 0.0, 0.0)), static_cast<float>(Mover.Y));
        Tecnico->AddMovementInput(Rumbo.RotateVector(FVector(0.0, 1.0, 0.0)), static_cast<float>(Mover.X));
        if (Movimiento->IsFlying()) Tecnico->AddMovementInput(FVector(0.0, 0.0, 1.0), Entrada->GetActionValue(Accion("IA_Subir")).GetFloat());
    }

    // Right turns right, up looks up (ignored while a placed camera is on air).
    void Mirar(UObject* Self, const FParmsView& Parms)
    {
        auto* Tecnico = Cast<APawn>(Self);
        // A missing "Valor" counts as no movement. With 0.2 degrees per pixel, a drag of 50 pixels
        // turns the view 10 degrees.
        const FVector2D Movido = Parms.Get<FInputActionValue>("Valor").value_or(FInputActionValue()).GetVector2D();
        if (!Tecnico) return;
        Tecnico->AddControllerYawInput(static_cast<float>(Movido.X) * GradosPorPixel);
        Tecnico->AddControllerPitchInput(static_cast<float>(Movido.Y) * GradosPorPixel);
    }

    void AlternarVuelo(UObject* Self, const FParmsView&)
    {
        auto* Tecnico = Cast<ACharacter>(Self);
        UCharacterMovementComponent* Movimiento = Tecnico ? Tecnico->GetCharacterMovement() : nullptr;
        // Leaving flight goes to falling rather than walking, since the technician may be in
        // mid-air and has to come down to a floor first.
        if (Movimiento) Movimiento->SetMovementMode(Movimiento->IsFlying() ? MOVE_Falling : MOVE_Flying);
    }

    // Takes the room's standing point, raises it to where the capsule's centre belongs, lets the
    // module adjust it, then moves the technician there, turns the view and resets the movement.
    void VolverAlRecinto(UObject* Self, const FParmsView&)
    {
        auto* Tecnico = Cast<ACharacter>(Self);
        if (!Tecnico) return;
        UClass* Manager = FindObject<UClass>(nullptr, ContentNames::DataManagerClass);
        // Stops at the first data manager in the world; without one, PuntoDePieRecinto is given
        // null.
        TActorIterator<AActor> DataManager(Tecnico->GetWorld(), Manager);
        const FTransform Punto = Content::PuntoDePieRecinto(DataManager ? *DataManager : nullptr);
        // The actor's location is the capsule's centre, so it must stand half a height above the
        // floor. The 2 added below leaves a small gap: with the fallback of 88, the centre goes 90
        // above the point.
        const double Medio = Tecnico->GetCapsuleComponent() ? Tecnico->GetCapsuleComponent()->GetScaledCapsuleHalfHeight() : 88.0;
        // On the floors of a loaded 3D model when it has one there.
        const FVector Inicio = Punto.GetLocation() + FVector(0.0, 0.0, Medio + 2.0);
        // When the call gives no vector, the raised standing point itself is used.
        const FVector Pie = Content::CallModuleFunction("STRVEscenografiaLib", "PuntoDePie", {{"WorldContextObject", FPropertyValue::From<UObject*>(Tecnico)},
                                                                                              {"Deseado", FPropertyValue::From(Inicio)}})
                                .TryGet<FVector>()
                                .value_or(Inicio);
        // No sweep, so walls and screens on the way do not stop the move.
        Tecnico->SetActorLocation(Pie, false, nullptr, ETeleportType::ResetPhysics);
        if (AController* Controlador = Tecnico->GetController()) Controlador->SetControlRotation(Punto.Rotator());
        if (UCharacterMovementComponent* Movimiento = Tecnico->GetCharacterMovement())
        {
            // Drops the speed left from before the jump, which would otherwise carry the
            // technician off the point. Walking is then set even if it was flying.
            Movimiento->StopMovementImmediately();
            Movimiento->SetMovementMode(MOVE_Walking);
        }
    }
}

// Defines on the class the functions that EmpezarJuego binds by name, along with the begin-play
// and tick events. A null class is left alone.
void Content::AgregarMandosTecnico(UClass* TecnicoClass)
{
    if (!TecnicoClass) return;
    DefineRuntimeFunction(TecnicoClass, "ReceiveBeginPlay", {}, &EmpezarJuego);
    std::vector<FRuntimeParam> Tiempo;
    Tiempo.push_back({"DeltaSeconds", MakePropertyFor<float>()});
    DefineRuntimeFunction(TecnicoClass, "ReceiveTick", std::move(Tiempo), &Avanzar);
    for (int32_t I = 0; I < NumAccionesCamara; ++I)
    {
        // The index is captured by value, so each function keeps its own camera number after the
        // loop ends.
        DefineRuntimeFunction(TecnicoClass, FName("Al" + NombreCamara(I).substr(3)), {}, [I](UObject* Self, const FParmsView&) { IrACamara(Self, I); });
    }
    std::vector<FRuntimeParam> Valor;
    // Mirar reads the parameter by this name; under another name it would see no movement.
    Valor.push_back({"Valor", MakePropertyFor<FInputActionValue>()});
    DefineRuntimeFunction(TecnicoClass, "AlMirar", std::move(Valor), &Mirar);
    DefineRuntimeFunction(TecnicoClass, "AlVuelo", {}, &AlternarVuelo);
    DefineRuntimeFunction(TecnicoClass, "AlVolverAlRecinto", {}, &VolverAlRecinto);
}
