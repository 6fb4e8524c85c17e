/*
 * Runs the look as a timed loop. Tick keeps it on while the last Pedir is under a second old, and
 * about every half second AplicarRayosX reads the editor's settings, collects the room's six
 * meshes and places panels and ghosts. OcultarParaJugador then decides, through the player
 * controller's hidden lists, whether the player sees the look or the real room; it has to run
 * after AplicarRayosX because it hides the meshes collected there. The free functions share one
 * cached actor and one on-screen flag across the process.
 */
#include "Cameras/StravikRayosX.h"

#include "Cameras/StravikCamaraRig.h"
#include "Shapes/StravikPantallas.h"

#include "Core/CaseBlind.h"
#include "Engine/ActorIterator.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Object/ObjectIterator.h"
#include "Object/PropertyKinds.h"
#include "Object/PropertyValue.h"
#include "Render/Materials/Material.h"
#include "UMG/UserWidget.h"

#include <algorithm>
#include <array>

IMPLEMENT_CLASS(AStravikRayosX, "/Script/Stravik", CLASS_NotPlaceable)

namespace
{
    TWeakObjectPtr<AStravikRayosX> UltimoRayosX;
    bool bRayosXPantalla = false;

    // The room's meshes on the data manager, in the order of the panels.
    constexpr std::array<const char*, 6> NombresMallas = {"Piso_Recinto", "Techo_Recinto", "Pared_Fondo",
                                                          "Pared_Frente", "Pared_Izquierda", "Pared_Derecha"};
    // These values index NombresMallas, MallasRecinto, Caja and Paneles alike, so a change of
    // order has to be made in all of them together.
    enum EPanel
    {
        Piso,
        Techo,
        Fondo,
        Frente,
        Izquierda,
        Derecha,
    };

    // Reads a component through reflection. A missing property, another property kind, an invalid
    // value and an object of another class all give null, so callers test one result.
    UStaticMeshComponent* MallaEnPropiedad(const UObject* Objeto, FName Nombre)
    {
        const auto* Propiedad = CastField<FObjectPropertyBase>(Objeto->GetClass()->FindPropertyByName(Nombre));
        if (!Propiedad || Propiedad->GetKind() != EPropertyKind::Object) return nullptr;
        UObject* Valor = FObjectProperty::GetObjectPropertyValue(Propiedad->ContainerPtrToValuePtr<void>(const_cast<UObject*>(Objeto)));
        return IsValid(Valor) ? Cast<UStaticMeshComponent>(Valor) : nullptr;
    }

    bool BoolDe(const UObject* Objeto, FName Nombre)
    {
        const FProperty* Propiedad = Objeto->GetClass()->FindPropertyByName(Nombre);
        if (!Propiedad || Propiedad->GetKind() != EPropertyKind::Bool) return true;
        return GetPropertyByName<bool>(Objeto, Nombre).value_or(true);
    }

    double PasoSnapDe(const UObject* Objeto)
    {
        const FProperty* Propiedad = Objeto->GetClass()->FindPropertyByName("PasoSnap");
        if (!Propiedad || (Propiedad->GetKind() != EPropertyKind::Double && Propiedad->GetKind() != EPropertyKind::Float)) return 0.5;
        return GetPropertyByName<double>(Objeto, "PasoSnap").value_or(0.5);
    }

    APlayerController* Jugador(const AActor& Actor)
    {
        UWorld* World = Actor.GetWorld();
        return World ? World->GetFirstPlayerController() : nullptr;
    }
}

AStravikRayosX::AStravikRayosX()
{
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bStartWithTickEnabled = true;
    auto* Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
    Raiz->SetMobility(EComponentMobility::Movable);
    SetRootComponent(Raiz);
    // Starts hidden to agree with bActivo being false, since Tick changes this only when the state
    // flips. A hidden actor still ticks, so it can wake itself for camera 2.
    SetActorHiddenInGame(true);
}

void AStravikRayosX::BindMembers(TClassBuilder<AStravikRayosX>& B)
{
    B.Property<&AStravikRayosX::Caja>("Caja", CPF_Private);
    B.Property<&AStravikRayosX::Fantasmas>("Fantasmas", CPF_Private);
    B.Property<&AStravikRayosX::Grilla>("Grilla", CPF_Private);
    B.Property<&AStravikRayosX::MatCaja>("MatCaja", CPF_Private);
    B.Property<&AStravikRayosX::MatGrilla>("MatGrilla", CPF_Private);
    B.Property<&AStravikRayosX::MatFantasma>("MatFantasma", CPF_Private);
}

void AStravikRayosX::Pedir()
{
    if (const UWorld* World = GetWorld()) UltimoPedido = World->GetTimeSeconds();
}

void AStravikRayosX::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    UWorld* World = GetWorld();
    if (!World) return;
    const AStravikCamaraRig* Rig = ObtenerRig(World, false);
    const bool bEnPantalla = bRayosXPantalla || (Rig && Rig->CamaraActual == 2);
    if (bEnPantalla) Pedir();

    const double Ahora = World->GetTimeSeconds();
    // A request made at 10.0 s keeps the look on at 10.9 s and lets it go at 11.0 s.
    const bool bEncendido = Ahora - UltimoPedido < 1.0;
    if (bEncendido != bActivo)
    {
        bActivo = bEncendido;
        SetActorHiddenInGame(!bEncendido);
        // Backdating the last pass makes the half-second test below succeed at once, so the panels
        // are placed in the same tick that shows them.
        UltimaAplicacion = -100.0;
    }
    if (bActivo && Ahora - UltimaAplicacion > 0.5)
    {
        AplicarRayosX();
        UltimaAplicacion = Ahora;
    }
    OcultarParaJugador(bActivo && bEnPantalla);
}

void AStravikRayosX::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    // The controller can outlive this actor. Without this clean-up the room meshes would stay
    // hidden from the player after the look is gone.
    if (APlayerController* Controlador = Jugador(*this))
    {
        std::erase(Controlador->HiddenActors, this);
        for (const auto& Componente : ComponentesOcultos) std::erase(Controlador->HiddenPrimitiveComponents, Componente);
    }
    ComponentesOcultos.clear();
    if (UltimoRayosX.Get() == this) UltimoRayosX.Reset();
    Super::EndPlay(EndPlayReason);
}

// Makes a bare component for panels and ghosts alike; the callers set mesh, material and
// transform. One made with NewObject is not drawn until registered, which comes last, once it is
// configured and attached.
UStaticMeshComponent* AStravikRayosX::CrearPanelCaja()
{
    auto* Panel = NewObject<UStaticMeshComponent>(this);
    Panel->SetMobility(EComponentMobility::Movable);
    Panel->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    Panel->SetCastShadow(false);
    Panel->SetGenerateOverlapEvents(false);
    Panel->SetupAttachment(GetRootComponent());
    Panel->RegisterComponent();
    return Panel;
}

void AStravikRayosX::LeerAjustesEditor(bool& bGrilla, bool& bFantasmas, double& Paso)
{
    UWorld* World = GetWorld();
    const double Ahora = World->GetTimeSeconds();
    // Walking over every widget is costly, so it happens at most once in 3 s and only while the
    // weak pointer is dead. The first search is not delayed, because the stored time starts at
    // -100.
    if (!WidgetEditor.IsValid() && Ahora - UltimaBusquedaWidget > 3.0)
    {
        UltimaBusquedaWidget = Ahora;
        for (UUserWidget* Widget : TObjectRange<UUserWidget>(UUserWidget::StaticClass(), RF_ClassDefaultObject | RF_ArchetypeObject))
        {
            if (Widget->GetWorld() == World && CaseBlind::StartsWith(Widget->GetClass()->GetName(), "WBP_Editor"))
            {
                WidgetEditor = Widget;
                break;
            }
        }
    }
    const UUserWidget* Editor = WidgetEditor.Get();
    bGrilla = !Editor || BoolDe(Editor, "bGrid");
    bFantasmas = !Editor || BoolDe(Editor, "bFantasma");
    // The lower limit keeps the grid step above zero: a snap of 0 gives 0.05 m, sent to the
    // material as 5.
    Paso = std::max(Editor ? PasoSnapDe(Editor) : 0.5, 0.05);
}

// Refills the list on each pass. It stops at the first missing mesh and leaves the list short, so
// ColocarPaneles, which reads all six entries unchecked, may run only after true.
bool AStravikRayosX::RecogerMallasRecinto(AActor& Manager)
{
    MallasRecinto.clear();
    for (const char* Nombre : NombresMallas)
    {
        UStaticMeshComponent* Malla = MallaEnPropiedad(&Manager, Nombre);
        if (!Malla) return false;
        MallasRecinto.push_back(Malla);
    }
    return true;
}

void AStravikRayosX::ColocarPaneles(AActor& Manager, bool bGrilla, double Paso)
{
    while (Caja.size() < NombresMallas.size()) Caja.push_back(CrearPanelCaja());
    std::array<const UStaticMeshComponent*, 6> Mallas{};
    for (size_t I = 0; I < Mallas.size(); ++I) Mallas[I] = MallasRecinto[I].Get();

    // The inner faces of the room, from the engine cube's 100 cm.
    const auto Cara = [&](EPanel Panel, int Eje, double Signo) {
        // The cube reaches 50 cm from its centre at scale 1, and Signo picks the side facing the
        // room. A floor at Z -10 with Z scale 0.2 has its upper face at -10 + 0.2 * 50 = 0.
        const FVector Lugar = Mallas[Panel]->GetRelativeLocation();
        const FVector Escala = Mallas[Panel]->GetRelativeScale3D();
        return Lugar[Eje] + Signo * Escala[Eje] * 50.0;
    };
    // Relative positions are combined and rotation is ignored, so the six meshes have to share one
    // parent space and be aligned with its axes. Fondo and Izquierda lie on the higher Y and X
    // sides.
    const double F = Cara(Piso, 2, 1.0);
    const double C = Cara(Techo, 2, -1.0);
    const double B = Cara(Fondo, 1, -1.0);
    const double N = Cara(Frente, 1, 1.0);
    const double L = Cara(Izquierda, 0, -1.0);
    const double R = Cara(Derecha, 0, 1.0);
    const FVector Centro((L + R) * 0.5, (B + N) * 0.5, (F + C) * 0.5);
    // With L = 500 and R = -500 the scale is 10.04, a panel 1004 cm wide. The extra 2 cm per side
    // equals the panel thickness, so neighbours meet at the corners.
    const double SX = (L - R) * 0.01 + 0.04;
    const double SY = (B - N) * 0.01 + 0.04;
    const double SZ = (C - F) * 0.01 + 0.04;
    // Each panel lies flush on its face, 2 cm thick, 2 cm past the span on every side.
    const std::array<FTransform, 6> Paneles = {
        FTransform(FQuat::Identity, FVector(Centro.X, Centro.Y, F - 1.0), FVector(SX, SY, 0.02)),
        FTransform(FQuat::Identity, FVector(Centro.X, Centro.Y, C + 1.0), FVector(SX, SY, 0.02)),
        FTransform(FQuat::Identity, FVector(Centro.X, B + 1.0, Centro.Z), FVector(SX, 0.02, SZ)),
        FTransform(FQuat::Identity, FVector(Centro.X, N - 1.0, Centro.Z), FVector(SX, 0.02, SZ)),
        FTransform(FQuat::Identity, FVector(L + 1.0, Centro.Y, Centro.Z), FVector(0.02, SY, SZ)),
        FTransform(FQuat::Identity, FVector(R - 1.0, Centro.Y, Centro.Z), FVector(0.02, SY, SZ)),
    };

    const USceneComponent* RaizManager = Manager.GetRootComponent();
    for (size_t I = 0; I < Paneles.size(); ++I)
    {
        UStaticMeshComponent* Panel = Caja[I];
        if (Panel->GetStaticMesh() != Mallas[I]->GetStaticMesh()) Panel->SetStaticMesh(Mallas[I]->GetStaticMesh());
        const USceneComponent* Padre = Mallas[I]->GetAttachParent() ? Mallas[I]->GetAttachParent() : RaizManager;
        // The left transform applies first, taking the panel from the room mesh's parent space to
        // world space.
        Panel->SetWorldTransform(Paneles[I] * (Padre ? Padre->GetComponentTransform() : FTransform::Identity));
        UMaterialInterface* Material = MatCaja;
        if (I == Piso && bGrilla && MatGrilla)
        {
            if (!Grilla) Grilla = UMaterialInstanceDynamic::Create(MatGrilla, this);
            // The instance is kept and only its parameters change; a step of 0.5 m is sent as 50.
            Grilla->SetScalarParameterValue("Paso", static_cast<float>(Paso * 100.0));
            const double Y = RaizManager ? RaizManager->GetComponentLocation().Y : 0.0;
            Grilla->SetScalarParameterValue("OffY", static_cast<float>(Y + B));
            Material = Grilla;
        }
        if (Panel->GetMaterial(0) != Material) Panel->SetMaterial(0, Material);
    }
}

void AStravikRayosX::ColocarFantasmas(AActor& Manager, bool bFantasmas)
{
    // Ghosts form a pool that grows but does not shrink. If three screens are hidden on one pass
    // and one on the next, Usados ends at 1 and the last loop hides entries 1 and 2; with ghosts
    // off it hides them all.
    size_t Usados = 0;
    if (bFantasmas && MatFantasma)
    {
        for (AActor* Pantalla : PantallasActivas(&Manager))
        {
            if (!Pantalla->IsHidden()) continue;
            UStaticMeshComponent* Malla = ComponenteMallaPantalla(Pantalla);
            if (!Malla || !Malla->GetStaticMesh()) continue;
            if (Usados == Fantasmas.size()) Fantasmas.push_back(CrearPanelCaja());
            UStaticMeshComponent* Fantasma = Fantasmas[Usados++];
            Fantasma->SetStaticMesh(Malla->GetStaticMesh());
            Fantasma->SetWorldTransform(Malla->GetComponentTransform());
            for (int32_t Elemento = 0; Elemento < Fantasma->GetNumMaterials(); ++Elemento) Fantasma->SetMaterial(Elemento, MatFantasma);
            Fantasma->SetVisibility(true, true);
        }
    }
    for (size_t I = Usados; I < Fantasmas.size(); ++I)
    {
        if (Fantasmas[I]->IsVisible()) Fantasmas[I]->SetVisibility(false, true);
    }
}

void AStravikRayosX::AplicarRayosX()
{
    if (!GetWorld()) return;
    AActor* Manager = DataManagerDelMundo(GetWorld(), DataManager);
    if (!Manager) return;
    // MatCaja answers for all three materials: while it is null each pass tries the loads again,
    // and once it is set none is repeated.
    if (!MatCaja)
    {
        MatCaja = LoadObject<UMaterialInterface>(nullptr, "/Game/Kestrune/Editor/M_RecintoEditor.M_RecintoEditor");
        MatGrilla = LoadObject<UMaterialInterface>(nullptr, "/Game/Kestrune/Editor/M_RecintoEditorGrid.M_RecintoEditorGrid");
        MatFantasma = LoadObject<UMaterialInterface>(nullptr, "/Game/Kestrune/Editor/MI_FantasmaEditor.MI_FantasmaEditor");
    }
    bool bGrilla = true;
    bool bFantasmas = true;
    double Paso = 0.5;
    LeerAjustesEditor(bGrilla, bFantasmas, Paso);
    if (!RecogerMallasRecinto(*Manager)) return;
    ColocarPaneles(*Manager, bGrilla, Paso);
    ColocarFantasmas(*Manager, bFantasmas);
    // The meshes may be other components than on the last pass, so the hidden list is rebuilt even
    // if the player's view keeps the same state.
    bPendiente = true;
}

void AStravikRayosX::OcultarParaJugador(bool bOcultar)
{
    APlayerController* Controlador = Jugador(*this);
    // Without a controller nothing is recorded, so the next tick tries again. bPendiente starts
    // true, which puts the actor in HiddenActors on the first call although both flags are still
    // false.
    if (!Controlador || (!bPendiente && bOcultar == bOcultaParaJugador)) return;
    bPendiente = false;
    bOcultaParaJugador = bOcultar;
    auto& Ocultos = Controlador->HiddenActors;
    if (!bOcultar && std::find(Ocultos.begin(), Ocultos.end(), this) == Ocultos.end()) Ocultos.push_back(this);
    if (bOcultar) std::erase(Ocultos, this);
    // Earlier entries go first, so a mesh that was replaced or should show again does not linger
    // in the player's list.
    for (const auto& Componente : ComponentesOcultos) std::erase(Controlador->HiddenPrimitiveComponents, Componente);
    ComponentesOcultos.clear();
    if (!bOcultar) return;
    for (const auto& Malla : MallasRecinto)
    {
        UStaticMeshComponent* Componente = Malla.Get();
        if (!Componente) continue;
        const TWeakObjectPtr<UPrimitiveComponent> Debil(Componente);
        auto& Lista = Controlador->HiddenPrimitiveComponents;
        if (std::find(Lista.begin(), Lista.end(), Debil) == Lista.end()) Lista.push_back(Debil);
        ComponentesOcultos.push_back(Debil);
    }
}

AStravikRayosX* ObtenerRayosX(UWorld* World)
{
    if (!World || !World->IsGameWorld()) return nullptr;
    // The cache serves only a live actor of this same world. Otherwise the world is searched
    // before spawning, which avoids a second actor.
    if (AStravikRayosX* Actor = UltimoRayosX.Get(); Actor && !Actor->IsActorBeingDestroyed() && Actor->GetWorld() == World) return Actor;
    AStravikRayosX* Encontrado = nullptr;
    for (TActorIterator<AStravikRayosX> It(World); It; ++It)
    {
        Encontrado = *It;
        break;
    }
    if (!Encontrado) Encontrado = World->SpawnActor<AStravikRayosX>(AStravikRayosX::StaticClass(), FTransform::Identity);
    UltimoRayosX = Encontrado;
    return Encontrado;
}

void PedirRayosX(UWorld* World)
{
    if (AStravikRayosX* Actor = ObtenerRayosX(World)) Actor->Pedir();
}

bool RayosXEnPantalla()
{
    return bRayosXPantalla;
}

void FijarRayosXEnPantalla(bool bActivo)
{
    bRayosXPantalla = bActivo;
}
