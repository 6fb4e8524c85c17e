/*
 * Gives the editor actor its input, camera, selection and gizmo handling. Key actions and their
 * mapping are registered as content, AgregarControlesEditor defines the handlers on the actor's
 * class, and Empezar binds the actions to them by name when play begins. Presses, releases, wheel
 * and mouse arrive as events, while flying, following a drag and drawing happen each tick in
 * Avanzar. The drag, the undo history and the flying speed live in one shared state that belongs
 * to the current editor actor. Finished changes go to the history, mark the menu as unsaved and
 * refresh the inspector.
 */
#include "Principal/EditorControles.h"

#include "AccionesEntrada.h"
#include "ContentRegistry.h"
#include "Principal/EditorGizmo.h"
#include "Principal/EditorHistorial.h"
#include "Principal/EditorSeleccion.h"

#include "EnhancedInput/EnhancedInputSubsystem.h"
#include "Engine/CameraComponent.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Frame/StravikGizmo.h"
#include "Object/AssetRegistry.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyValue.h"
#include "UMG/UserWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
    constexpr const char* Carpeta = "/Game/Kestrune/Editor/";
    constexpr const char* Contexto = "IMC_Editor";
    // Above the 1 that the menu's mapping gets in Editor3D.cpp, so the editor's keys come first
    // while it is open.
    constexpr int32_t PrioridadContexto = 2;
    // Flying speeds are in centimetres per second; Volar multiplies them by the tick's seconds.
    constexpr double VelocidadInicial = 800.0;
    constexpr double VelocidadMinima = 100.0;
    constexpr double VelocidadMaxima = 10000.0;
    // Each notch of the wheel, up or down.
    constexpr double FactorRueda = 1.25;
    constexpr double FactorRapido = 3.0;
    constexpr float GradosPorPixel = 0.2f;
    // Centimetres the middle button pans per pixel, at the first speed.
    constexpr double PaneoPorPixel = 2.0;

    UInputAction* Accion(const char* Nombre)
    {
        return Content::Accion(Carpeta, Nombre);
    }

    UObject* HacerContexto(UObject* Package, FName Name)
    {
        auto* Mapa = NewObject<UInputMappingContext>(Package, nullptr, Name, RF_Standalone);
        // W and E may also be flying keys, and FijarModo tells the two uses apart by the right
        // button.
        Mapa->MapKey(Accion("IA_Ed_ModoMover"), EKeys::W);
        Mapa->MapKey(Accion("IA_Ed_ModoRotar"), EKeys::E);
        Mapa->MapKey(Accion("IA_Ed_Deshacer"), EKeys::Z);
        Mapa->MapKey(Accion("IA_Ed_Rehacer"), EKeys::Y);
        Content::MapearVuelo(*Mapa, Accion("IA_Ed_Mover"), Accion("IA_Ed_Subir"));
        // Shift has two uses: Volar flies faster with it, and Avanzar passes it on to a drag under
        // way.
        for (const FKey& Tecla : {EKeys::LeftShift, EKeys::RightShift}) Mapa->MapKey(Accion("IA_Ed_Rapido"), Tecla);
        // Control adds to the selection in Pulsar, and it is also the key that TeclaVolver wants
        // together with Z or Y.
        for (const FKey& Tecla : {EKeys::LeftControl, EKeys::RightControl}) Mapa->MapKey(Accion("IA_Ed_Sumar"), Tecla);
        UInputAction* Mirar = Accion("IA_Ed_Mirar");
        Mapa->MapKey(Mirar, EKeys::MouseX);
        // The scale sends the vertical movement to the second axis and nothing to the first, so
        // "IA_Ed_Mirar" reports both mouse directions as one 2D value.
        Mapa->MapKey(Mirar, EKeys::MouseY).Scale = FVector(0.0, 1.0, 0.0);
        Mapa->MapKey(Accion("IA_Ed_Clic"), EKeys::LeftMouseButton);
        Mapa->MapKey(Accion("IA_Ed_Vista"), EKeys::RightMouseButton);
        Mapa->MapKey(Accion("IA_Ed_Paneo"), EKeys::MiddleMouseButton);
        Mapa->MapKey(Accion("IA_Ed_Velocidad"), EKeys::MouseWheelAxis);
        return Mapa;
    }

    void DefinirEntradas()
    {
        for (const char* Nombre : {"IA_Ed_ModoMover", "IA_Ed_ModoRotar", "IA_Ed_Deshacer", "IA_Ed_Rehacer", "IA_Ed_Rapido", "IA_Ed_Sumar", "IA_Ed_Clic", "IA_Ed_Vista", "IA_Ed_Paneo"})
        {
            Content::RegistrarAccion(Carpeta, Nombre);
        }
        // The value type has to suit how the action is read: two axes for GetVector2D in Mirar and
        // Volar, one for GetFloat in Rueda and Volar.
        Content::RegistrarAccion(Carpeta, "IA_Ed_Mover", EInputActionValueType::Axis2D);
        Content::RegistrarAccion(Carpeta, "IA_Ed_Mirar", EInputActionValueType::Axis2D);
        Content::RegistrarAccion(Carpeta, "IA_Ed_Subir", EInputActionValueType::Axis1D);
        Content::RegistrarAccion(Carpeta, "IA_Ed_Velocidad", EInputActionValueType::Axis1D);
        FAssetRegistry::Get().RegisterAsset(std::string(Carpeta) + Contexto, &HacerContexto);
    }

    const FContentRegistrant Registrant("EditorControles", &DefinirEntradas);

    // The drag under way, the finished ones and the flying speed; one editor is open at a time.
    struct FEstado
    {
        // Tells whose state this is. Being weak, it reads as null once that actor is gone and
        // doesn't keep it alive.
        TWeakObjectPtr<const AActor> Editor;
        FArrastreGizmo Arrastre;
        FHistorialEditor Historial;
        double Velocidad = VelocidadInicial;
    };

    FEstado& EstadoDe(const AActor* Editor)
    {
        static FEstado Estado;
        // Another editor actor starts afresh. Reopening the editor spawns a new actor, so undo
        // steps, a drag left over and the changed speed of the last session are all dropped at the
        // first call.
        if (Estado.Editor.Get() != Editor) Estado = FEstado{Editor, {}, {}, VelocidadInicial};
        return Estado;
    }

    FArrastreGizmo& ArrastreDe(const AActor* Editor)
    {
        return EstadoDe(Editor).Arrastre;
    }

    APlayerController* ControladorDe(const AActor* Editor)
    {
        return GEngine && Editor ? GEngine->GetFirstLocalPlayerController(Editor->GetWorld()) : nullptr;
    }

    UEnhancedInputLocalPlayerSubsystem* EntradaDe(const AActor* Editor)
    {
        const APlayerController* Controlador = ControladorDe(Editor);
        ULocalPlayer* Jugador = Controlador ? Controlador->GetLocalPlayer() : nullptr;
        return Jugador ? Jugador->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>() : nullptr;
    }

    // Asks for the action's value at this moment instead of waiting for an event, which lets
    // handlers test held keys. Without an input subsystem every key counts as released.
    bool Pulsada(const AActor* Editor, const char* Nombre)
    {
        const UEnhancedInputLocalPlayerSubsystem* Entrada = EntradaDe(Editor);
        return Entrada && Entrada->GetActionValue(Accion(Nombre)).GetBool();
    }

    std::vector<AActor*> Seleccion(const UObject* Editor)
    {
        std::vector<AActor*> Seleccionadas = GetPropertyByName<std::vector<AActor*>>(Editor, "Seleccionadas").value_or(std::vector<AActor*>{});
        // A selected screen can be destroyed by other code, so dead ones are dropped from this
        // copy. The "Seleccionadas" property itself stays as it was until Seleccionar writes it.
        std::erase_if(Seleccionadas, [](const AActor* Pantalla) { return !IsValid(Pantalla) || Pantalla->IsActorBeingDestroyed(); });
        return Seleccionadas;
    }

    UObject* WidgetDe(const UObject* Editor)
    {
        return GetPropertyByName<UObject*>(Editor, "Ref_Widget").value_or(nullptr);
    }

    // SNAP's step in centimetres, 0 while SNAP is off.
    double PasoCm(const UObject* Editor)
    {
        const UObject* Widget = WidgetDe(Editor);
        if (!Widget || !GetPropertyByName<bool>(Widget, "bSnap").value_or(false)) return 0.0;
        // "PasoSnap" is in metres: 0.5 gives 50 cm. The lower bound turns a step of 0 or less into
        // 1 cm, since a result of 0 would mean that SNAP is off.
        return std::max(static_cast<double>(GetPropertyByName<float>(Widget, "PasoSnap").value_or(0.5f)), 0.01) * 100.0;
    }

    // The way to the menu leads through the widget: "Ref_Widget", then "Ref_Menu". If either link
    // is empty, nothing is marked.
    void MarcarCambios(const UObject* Editor)
    {
        const UObject* Widget = WidgetDe(Editor);
        if (UObject* Menu = Widget ? GetPropertyByName<UObject*>(Widget, "Ref_Menu").value_or(nullptr) : nullptr) SetPropertyByName(Menu, "bCambiosSinGuardar", true);
    }

    // The inspector shows the selection's measuring point and anchors.
    void ActualizarInspector(const UObject* Editor)
    {
        if (UObject* Widget = WidgetDe(Editor)) FFunctionCall(Widget, "ActualizarInspector").Invoke();
    }

    // Origen and Direccion may be used only when this returns true; without a controller they
    // aren't filled at all.
    bool Rayo(const AActor* Editor, FVector& Origen, FVector& Direccion)
    {
        const APlayerController* Controlador = ControladorDe(Editor);
        return Controlador && Controlador->DeprojectMousePositionToWorld(Origen, Direccion);
    }

    FVector Camara(const AActor* Editor)
    {
        const APlayerController* Controlador = ControladorDe(Editor);
        // Falls back to the actor's own place when there is no camera manager. Editor is
        // dereferenced there, so it must not be null.
        return Controlador && Controlador->PlayerCameraManager ? Controlador->PlayerCameraManager->GetCameraLocation() : Editor->GetActorLocation();
    }

    // The content's measuring point of the selection when the editor has one
    // ("CalcPivote" into "Pivote"), else the middle of the screens.
    FVector PivoteDe(AActor* Editor, const std::vector<AActor*>& Seleccionadas)
    {
        FFunctionCall Calculo(Editor, FName("CalcPivote"));
        // The function is called without arguments, so one that expects parameters is passed over.
        // The point is read only after a call that succeeded, as "Pivote" could otherwise be left
        // from before.
        if (Calculo.IsValid() && Calculo.Parms().GetParameters().empty() && Calculo.Invoke())
        {
            if (const std::optional<FVector> Pivote = GetPropertyByName<FVector>(Editor, "Pivote"); Pivote && !Pivote->ContainsNaN()) return *Pivote;
        }
        return PivoteGizmo(Seleccionadas);
    }

    void FijarModo(UObject* Self, int32_t Modo)
    {
        // With the right button held, W and E fly the camera.
        if (!Pulsada(Cast<AActor>(Self), "IA_Ed_Vista")) SetPropertyByName(Self, "ModoGizmo", Modo);
    }

    void Empezar(UObject* Self, const FParmsView&)
    {
        auto* Editor = Cast<AActor>(Self);
        APlayerController* Controlador = ControladorDe(Editor);
        UEnhancedInputLocalPlayerSubsystem* Entrada = EntradaDe(Editor);
        // Leaves the player's view and keys untouched when there is no controller or input
        // subsystem.
        if (!Controlador || !Entrada) return;
        if (APlayerCameraManager* Vista = Controlador->PlayerCameraManager)
        {
            // The actor takes over the current camera's place and rotation before it becomes the
            // view target, so the view doesn't jump when the editor opens.
            Editor->SetActorLocationAndRotation(Vista->GetCameraLocation(), Vista->GetCameraRotation());
        }
        Controlador->SetViewTarget(Editor);
        Entrada->AddMappingContext(LoadObject<UInputMappingContext>(nullptr, Content::RutaAccion(Carpeta, Contexto)), PrioridadContexto);
        // The last argument names a function that AgregarControlesEditor defines on the class; the
        // two spellings have to stay equal.
        Entrada->BindAction(Accion("IA_Ed_ModoMover"), ETriggerEvent::Started, Self, "AlModoMover");
        Entrada->BindAction(Accion("IA_Ed_ModoRotar"), ETriggerEvent::Started, Self, "AlModoRotar");
        Entrada->BindAction(Accion("IA_Ed_Deshacer"), ETriggerEvent::Started, Self, "AlTeclaDeshacer");
        Entrada->BindAction(Accion("IA_Ed_Rehacer"), ETriggerEvent::Started, Self, "AlTeclaRehacer");
        Entrada->BindAction(Accion("IA_Ed_Clic"), ETriggerEvent::Started, Self, "AlPulsar");
        // The same button's release is a separate event, and it is what ends a drag begun by
        // AlPulsar.
        Entrada->BindAction(Accion("IA_Ed_Clic"), ETriggerEvent::Completed, Self, "AlSoltar");
        Entrada->BindAction(Accion("IA_Ed_Mirar"), ETriggerEvent::Triggered, Self, "AlMirar");
        Entrada->BindAction(Accion("IA_Ed_Velocidad"), ETriggerEvent::Triggered, Self, "AlRueda");
    }

    void Terminar(UObject* Self, const FParmsView&)
    {
        if (UEnhancedInputLocalPlayerSubsystem* Entrada = EntradaDe(Cast<AActor>(Self)))
        {
            Entrada->RemoveMappingContext(LoadObject<UInputMappingContext>(nullptr, Content::RutaAccion(Carpeta, Contexto)));
            // The bindings point at this actor, so they have to go when its play ends. The next
            // editor makes its own.
            Entrada->ClearBindingsForObject(Self);
        }
    }

    void Pulsar(UObject* Self, const FParmsView&)
    {
        auto* Editor = Cast<AActor>(Self);
        FVector Origen, Direccion;
        // A click while the right button is held belongs to looking around and neither drags nor
        // selects. Without a ray under the pointer there is nothing to hit.
        if (!Editor || Pulsada(Editor, "IA_Ed_Vista") || !Rayo(Editor, Origen, Direccion)) return;
        std::vector<AActor*> Seleccionadas = Seleccion(Editor);
        const FVector Pivote = PivoteDe(Editor, Seleccionadas);
        const float Escala = EscalaGizmo(Camara(Editor), Pivote);
        const int32_t Modo = GetPropertyByName<int32_t>(Editor, "ModoGizmo").value_or(0);
        // The gizmo has the first claim on a click. Once a drag has begun the selection must stay
        // as it is, even if a screen lies behind the handle.
        if (EmpezarArrastre(ArrastreDe(Editor), Seleccionadas, Pivote, Modo, Origen, Direccion, Escala)) return;
        // Works on the local list, which Seleccionar then writes back to the actor.
        CambiarSeleccion(Seleccionadas, PantallaBajoRayo(Editor->GetWorld(), Origen, Direccion), Pulsada(Editor, "IA_Ed_Sumar"));
        Content::Seleccionar(*Editor, Seleccionadas);
    }

    void Soltar(UObject* Self, const FParmsView&)
    {
        auto* Editor = Cast<AActor>(Self);
        if (!Editor) return;
        FEstado& Estado = EstadoDe(Editor);
        if (Estado.Arrastre.bCambio)
        {
            // Needs the actors and their starting state from the drag, so it must run before the
            // drag is reset below. A click that moved nothing adds no undo step.
            Estado.Historial.Registrar(Estado.Arrastre.Actores, Estado.Arrastre.Iniciales);
            MarcarCambios(Editor);
            ActualizarInspector(Editor);
        }
        // Volver and Avanzar take an Eje of 0 or more for a drag under way, so the drag is cleared
        // at each release, changed or not.
        Estado.Arrastre = FArrastreGizmo();
    }

    // UNDO and REDO wait for a drag under way to end.
    void Volver(UObject* Self, bool bRehacer)
    {
        auto* Editor = Cast<AActor>(Self);
        if (!Editor || ArrastreDe(Editor).Eje >= 0) return;
        FHistorialEditor& Historial = EstadoDe(Editor).Historial;
        // With nothing to undo or redo it stops here, so the venue isn't marked as changed for no
        // reason.
        if (!(bRehacer ? Historial.Rehacer() : Historial.Deshacer())) return;
        MarcarCambios(Editor);
        ActualizarInspector(Editor);
    }

    void TeclaVolver(UObject* Self, bool bRehacer)
    {
        // Z and Y alone do nothing; they count only with Control held. The UNDO and REDO buttons
        // reach Volver without this test.
        if (Pulsada(Cast<AActor>(Self), "IA_Ed_Sumar")) Volver(Self, bRehacer);
    }

    // Right button: the mouse looks around; middle button: it pans the view.
    void Mirar(UObject* Self, const FParmsView& Parms)
    {
        auto* Editor = Cast<AActor>(Self);
        if (!Editor) return;
        // A missing value becomes an empty one, which counts as no movement.
        const FVector2D Movido = Parms.Get<FInputActionValue>("Valor").value_or(FInputActionValue()).GetVector2D();
        if (!Pulsada(Editor, "IA_Ed_Vista"))
        {
            if (!Pulsada(Editor, "IA_Ed_Paneo")) return;
            const FRotationMatrix Ejes(Editor->GetActorRotation());
            // Panning keeps pace with flying: at the initial 800 a pixel moves the view 2 cm, at
            // 1600 it moves 4 cm.
            const double Paso = PaneoPorPixel * EstadoDe(Editor).Velocidad / VelocidadInicial;
            // The signs move the camera against the mouse, so the scene seems to follow the
            // pointer. The axes are the camera's own right and up, not the world's.
            Editor->AddActorWorldOffset((Ejes.GetUnitAxis(EAxis::Y) * -Movido.X + Ejes.GetUnitAxis(EAxis::Z) * -Movido.Y) * Paso);
            return;
        }
        FRotator Rotacion = Editor->GetActorRotation();
        // At 0.2 degrees per pixel, 100 pixels sideways turn the view by 20 degrees.
        Rotacion.Yaw += Movido.X * GradosPorPixel;
        // Stopping at 89 degrees keeps the view from tipping over the vertical, where yaw and roll
        // can no longer be told apart.
        Rotacion.Pitch = std::clamp(Rotacion.Pitch + Movido.Y * GradosPorPixel, -89.0, 89.0);
        // Keeps the horizon level, also when the rotation taken over in Empezar had some roll.
        Rotacion.Roll = 0.0;
        Editor->SetActorRotation(Rotacion);
    }

    void Rueda(UObject* Self, const FParmsView& Parms)
    {
        auto* Editor = Cast<AActor>(Self);
        const double Muescas = Parms.Get<FInputActionValue>("Valor").value_or(FInputActionValue()).GetFloat();
        // A NaN would pass through the clamps and stay in the stored speed, spoiling each later
        // step of flying and panning.
        if (!Editor || !std::isfinite(Muescas)) return;
        double& Velocidad = EstadoDe(Editor).Velocidad;
        // Each notch multiplies, so one up and one down cancel out within the limits: 800 becomes
        // 1000 and then 800 again. Two notches down from 800 give 640. A single event counts for
        // at most ten notches.
        Velocidad = std::clamp(Velocidad * std::pow(FactorRueda, std::clamp(Muescas, -10.0, 10.0)), VelocidadMinima, VelocidadMaxima);
    }

    void Volar(AActor& Editor, float DeltaSeconds)
    {
        const UEnhancedInputLocalPlayerSubsystem* Entrada = EntradaDe(&Editor);
        // The flying keys work only while the right button is held; otherwise W and E choose the
        // gizmo's mode.
        if (!Entrada || !Entrada->GetActionValue(Accion("IA_Ed_Vista")).GetBool()) return;
        const FVector2D Mover = Entrada->GetActionValue(Accion("IA_Ed_Mover")).GetVector2D();
        const double Subir = Entrada->GetActionValue(Accion("IA_Ed_Subir")).GetFloat();
        const FRotator Rumbo = Editor.GetActorRotation();
        // Mover's Y is forward and its X sideways, both turned with the camera, so looking down
        // and flying forward goes down. Subir is added after the rotation and stays vertical in
        // the world.
        const FVector Hacia = Rumbo.RotateVector(FVector(Mover.Y, Mover.X, 0.0)) + FVector(0.0, 0.0, Subir);
        const double Rapidez = EstadoDe(&Editor).Velocidad * (Entrada->GetActionValue(Accion("IA_Ed_Rapido")).GetBool() ? FactorRapido : 1.0);
        // Limiting the length to 1 keeps diagonals from being faster: forward and sideways
        // together have length 1.41 and are cut to 1. At speed 800 with Shift, a tick of 0.01 s
        // moves 24 cm.
        if (!Hacia.IsNearlyZero() && std::isfinite(DeltaSeconds)) Editor.AddActorWorldOffset(Hacia.GetClampedToMaxSize(1.0) * (Rapidez * DeltaSeconds));
    }

    void Avanzar(UObject* Self, const FParmsView& Parms)
    {
        auto* Editor = Cast<AActor>(Self);
        if (!Editor) return;
        Volar(*Editor, Parms.Get<float>("DeltaSeconds").value_or(0.0f));
        const std::vector<AActor*> Seleccionadas = Seleccion(Editor);
        const int32_t Modo = GetPropertyByName<int32_t>(Editor, "ModoGizmo").value_or(0);
        const FVector Ojo = Camara(Editor);
        FArrastreGizmo& Arrastre = ArrastreDe(Editor);
        FVector Origen, Direccion;
        const bool bRayo = Rayo(Editor, Origen, Direccion);
        // The drag is moved on before the pivot and highlight are worked out, so the drawing below
        // shows this tick's state. Without a ray the drag waits where it is.
        if (bRayo) SeguirArrastre(Arrastre, Origen, Direccion, PasoCm(Editor), Pulsada(Editor, "IA_Ed_Rapido"));
        // While a drag goes on the gizmo stays where it started.
        const FVector Pivote = Arrastre.Eje >= 0 ? Arrastre.Pivote : PivoteDe(Editor, Seleccionadas);
        int32_t Resaltado = Arrastre.Eje;
        // The dragged axis stays highlighted even when the pointer leaves it. Only without a drag
        // is the axis under the pointer looked up, and only if something is selected.
        if (Resaltado < 0 && bRayo && !Seleccionadas.empty()) Resaltado = GizmoElegirEje(Origen, Direccion, Pivote, EscalaGizmo(Ojo, Pivote), Modo);
        const APlayerController* Controlador = ControladorDe(Editor);
        const double Campo = Controlador && Controlador->PlayerCameraManager ? Controlador->PlayerCameraManager->GetFOVAngle() : 90.0;
        // At least 1, because the width is a divisor below and a viewport can have no size yet.
        // 1280 stands in when there is no player.
        const double Ancho = Controlador && Controlador->GetLocalPlayer() ? std::max(Controlador->GetLocalPlayer()->GetViewportSize().X, 1) : 1280.0;
        // The last argument is the width one pixel covers at distance 1. Campo * UE_PI / 360 is
        // half the field of view in radians: 90 degrees and 1280 pixels give 2 * 1 / 1280 =
        // 0.0015625, so at 1000 cm a pixel covers about 1.6 cm.
        DibujarEditor(Editor->GetWorld(), Seleccionadas, Pivote, Modo, Resaltado, Ojo, 2.0 * std::tan(Campo * UE_PI / 360.0) / Ancho);
    }
}

// Changes of selection should go through here, since writing the property alone would leave the
// inspector showing the earlier screens. The property is set first because the refresh comes after
// it.
void Content::Seleccionar(AActor& Editor, const std::vector<AActor*>& Pantallas)
{
    SetPropertyByName(&Editor, "Seleccionadas", Pantallas);
    ActualizarInspector(&Editor);
}

void Content::ConstruirEditor(AActor& Editor)
{
    auto* Raiz = NewObject<USceneComponent>(&Editor, USceneComponent::StaticClass(), "Raiz");
    Editor.SetRootComponent(Raiz);
    auto* Vista = NewObject<UCameraComponent>(&Editor, UCameraComponent::StaticClass(), "Camara");
    // Attached to the root, the camera follows each move and turn of the actor, which is how Mirar
    // and Volar steer the view.
    Vista->SetupAttachment(Raiz);
    // Without ticking, "ReceiveTick" wouldn't come, and with it flying, drags and the gizmo's
    // drawing would stop.
    Editor.PrimaryActorTick.bCanEverTick = true;
}

void Content::AgregarControlesEditor(UClass* EditorClass)
{
    if (!EditorClass) return;
    // The three Receive names are the engine's own event names for blueprint actors, so they can't
    // be changed freely.
    DefineRuntimeFunction(EditorClass, "ReceiveBeginPlay", {}, &Empezar);
    DefineRuntimeFunction(EditorClass, "ReceiveEndPlay", {}, &Terminar);
    std::vector<FRuntimeParam> Tiempo;
    // Avanzar reads the parameter by this name and takes 0 seconds if it isn't found, which would
    // stop the flying.
    Tiempo.push_back({"DeltaSeconds", MakePropertyFor<float>()});
    DefineRuntimeFunction(EditorClass, "ReceiveTick", std::move(Tiempo), &Avanzar);
    DefineRuntimeFunction(EditorClass, "AlModoMover", {}, [](UObject* Self, const FParmsView&) { FijarModo(Self, 0); });
    DefineRuntimeFunction(EditorClass, "AlModoRotar", {}, [](UObject* Self, const FParmsView&) { FijarModo(Self, 1); });
    // The tool buttons in EditorBotones.cpp call "Deshacer" and "Rehacer" by these names, without
    // Control. The AlTecla versions below are for the keyboard.
    DefineRuntimeFunction(EditorClass, "Deshacer", {}, [](UObject* Self, const FParmsView&) { Volver(Self, false); });
    DefineRuntimeFunction(EditorClass, "Rehacer", {}, [](UObject* Self, const FParmsView&) { Volver(Self, true); });
    DefineRuntimeFunction(EditorClass, "AlTeclaDeshacer", {}, [](UObject* Self, const FParmsView&) { TeclaVolver(Self, false); });
    DefineRuntimeFunction(EditorClass, "AlTeclaRehacer", {}, [](UObject* Self, const FParmsView&) { TeclaVolver(Self, true); });
    DefineRuntimeFunction(EditorClass, "AlPulsar", {}, &Pulsar);
    DefineRuntimeFunction(EditorClass, "AlSoltar", {}, &Soltar);
    // Returns a new list for each function. The handlers defined with it receive the action's
    // value, which Mirar and Rueda read by the name "Valor".
    const auto ConValor = [] {
        std::vector<FRuntimeParam> Valor;
        Valor.push_back({"Valor", MakePropertyFor<FInputActionValue>()});
        return Valor;
    };
    DefineRuntimeFunction(EditorClass, "AlMirar", ConValor(), &Mirar);
    DefineRuntimeFunction(EditorClass, "AlRueda", ConValor(), &Rueda);
}
