/*
 * Brings the screens' meshes in line with the curve store, frame by frame. Tick returns early
 * while nothing is curved; otherwise it finds the active screens, forgets dead ones, marks states
 * stale when the refresh count or the store version moved, and runs AplicarCurvaActor on each
 * screen. That method compares a signature of the build inputs with the one of the last build and
 * calls ConstruirMallaCurva just when they differ. SoltarMallasOcultas runs last, once the screens
 * have let go of their old meshes. EstadosPorActor carries what is known from one frame to the
 * next.
 */
#include "Curves/StravikCurvasSubsystem.h"

#include "Curves/StravikCurvas.h"
#include "Curves/StravikMallaCurva.h"
#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "Frame/StravikTipoDeMundo.h"
#include "Math/MathUtility.h"
#include "Math/TypeHash.h"
#include "Render/Materials/Material.h"
#include "Shapes/StravikFormas.h"
#include "Shapes/StravikMascara.h"
#include "Shapes/StravikPantallas.h"
#include "Shapes/StravikRecorte.h"
#include "Venue/AnclasSlices.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_CLASS(UStravikCurvasSubsystem, "/Script/Stravik", CLASS_None)

void UStravikCurvasSubsystem::BindMembers(TClassBuilder<UStravikCurvasSubsystem>& B)
{
    // A property, so the garbage collector sees the array as references to the meshes; Transient
    // keeps them out of saved data.
    B.Property<&UStravikCurvasSubsystem::Mallas>("Mallas", CPF_Transient | CPF_Private);
}

namespace
{
    // A scale in thousandths, halves up: changes below 0.0005 do not count.
    uint32_t HashEscala(double Valor)
    {
        return GetTypeHash(FMath::FloorToInt64(Valor * 1000.0 + 0.5));
    }

    // A value not mixed in here can change without the curved mesh being rebuilt, so a new input
    // of ConstruirMallaCurva belongs in this list too.
    uint32_t FirmaDeCurva(const FSTRVCurvaSlice& Curva, const FSTRVEstadoCurvaActor& Estado, int32_t AnclaH, int32_t AnclaV, const AActor* Pantalla,
                          const UStaticMeshComponent* Componente)
    {
        const FVector Escala = Componente->GetComponentScale();
        uint32_t G = HashCurva(Curva);
        G = HashCombine(G, static_cast<uint32_t>(Estado.OutW));
        G = HashCombine(G, static_cast<uint32_t>(Estado.OutH));
        G = HashCombine(G, static_cast<uint32_t>(AnclaH));
        G = HashCombine(G, static_cast<uint32_t>(AnclaV));
        G = HashCombine(G, SignoEjeY(Pantalla, Componente) == 1 ? 1u : 0u);
        G = HashCombine(G, HashEscala(Escala.X));
        G = HashCombine(G, HashEscala(Escala.Y));
        G = HashCombine(G, HashEscala(Escala.Z));
        G = HashCombine(G, SignoEjeX(Pantalla, Componente) == 1 ? 1u : 0u);
        G = HashCombine(G, SignoProfundidad(Componente) == 1 ? 1u : 0u);
        if (const FSTRVFormaSlice* Forma = BuscarFormaSlice(Estado.NombreSlice); Forma && FormaTieneRecorte(*Forma)) G = HashCombine(G, HashRecorteForma(*Forma));
        // 0 and 1 mean "flat" and "rebuild".
        return G < 2 ? 2u : G;
    }

    void FijarInvertirCara(const UStaticMeshComponent* Componente, bool bCurvada)
    {
        if (auto* Material = Cast<UMaterialInstanceDynamic>(Componente->GetMaterial(0))) Material->SetScalarParameterValue(ParametroInvertirCara, bCurvada ? 1.0f : 0.0f);
    }

    // The flat mesh again, unless the screen shows a cut of it (the shapes subsystem's).
    void MostrarPlana(UStaticMeshComponent* Componente, UStaticMesh* Plana)
    {
        if (MallaOriginalDeRecorte(Componente->GetStaticMesh()) != Plana) Componente->SetStaticMesh(Plana);
    }
}

void UStravikCurvasSubsystem::Deinitialize()
{
    // The screens keep what they show; the meshes go with this subsystem, their outer.
    EstadosPorActor.clear();
    Mallas.clear();
    Super::Deinitialize();
}

bool UStravikCurvasSubsystem::DoesSupportWorldType(EWorldType::Type WorldType) const
{
    return AdmiteTipoDeMundo(WorldType);
}

TStatId UStravikCurvasSubsystem::GetStatId() const
{
    RETURN_QUICK_DECLARE_CYCLE_STAT(UStravikCurvasSubsystem, STATGROUP_Tickables);
}

// The pointer leads into EstadosPorActor and holds until that entry is erased, which Tick may do,
// so do not keep it across frames.
const FSTRVEstadoCurvaActor* UStravikCurvasSubsystem::EstadoDe(const AActor* Pantalla) const
{
    const auto Estado = EstadosPorActor.find(TWeakObjectPtr<AActor>(Pantalla));
    return Estado == EstadosPorActor.end() ? nullptr : &Estado->second;
}

void UStravikCurvasSubsystem::Tick(float)
{
    // An empty store is not enough to stop: a screen with a nonzero Firma still has to be taken
    // back to its flat mesh first.
    if (CurvasPorSlice().empty() && std::none_of(EstadosPorActor.begin(), EstadosPorActor.end(), [](const auto& Par) { return Par.second.Firma != 0; }))
    {
        if (!EstadosPorActor.empty()) EstadosPorActor.clear();
        return;
    }
    AActor* Manager = DataManagerDelMundo(GetWorld(), DataManager);
    if (!Manager) return;
    const std::vector<AActor*> Pantallas = PantallasActivas(Manager);

    std::erase_if(EstadosPorActor, [](const auto& Par) { return !Par.first.IsValid(); });
    if (RefrescoCurvas() != UltimoRefresco)
    {
        UltimoRefresco = RefrescoCurvas();
        for (auto& [Actor, Estado] : EstadosPorActor)
        {
            // Flat screens stay at 0, because 1 would make them look curved to the idle check and
            // to AplicarCurvaActor.
            if (Estado.Firma != 0) Estado.Firma = 1;
            Estado.NombreSlice.clear();
        }
    }
    if (VersionCurvas() != UltimaVersion)
    {
        for (auto& [Actor, Estado] : EstadosPorActor) Estado.NombreSlice.clear();
    }
    for (AActor* Pantalla : Pantallas) AplicarCurvaActor(Pantalla);
    SoltarMallasOcultas();
    UltimaVersion = VersionCurvas();
}

void UStravikCurvasSubsystem::AplicarCurvaActor(AActor* Pantalla)
{
    FSTRVEstadoCurvaActor& Estado = EstadosPorActor[TWeakObjectPtr<AActor>(Pantalla)];
    UStaticMeshComponent* Componente = Estado.Componente.Get();
    if (!Componente)
    {
        // First visit, or the component is gone: start over from what the screen shows now. A cut
        // is traced back to its original, so that curves are built from the whole flat mesh and
        // not from a piece of it.
        Componente = ComponenteMallaPantalla(Pantalla);
        if (!Componente) return;
        Estado.Componente = Componente;
        Estado.MallaPlana = MallaOriginalDeRecorte(Componente->GetStaticMesh());
        Estado.Firma = 0;
    }
    // A flat screen follows mesh changes made by the content.
    if (Estado.Firma == 0)
    {
        UStaticMesh* Actual = MallaOriginalDeRecorte(Componente->GetStaticMesh());
        if (Actual != Estado.MallaPlana.Get()) Estado.MallaPlana = Actual;
    }
    if (Estado.NombreSlice.empty())
    {
        Estado.NombreSlice = DatosSliceDePantalla(Pantalla, &Estado.OutW, &Estado.OutH);
        if (Estado.NombreSlice.empty()) return;
    }
    const FSTRVCurvaSlice Curva = CurvaDeSlice(Estado.NombreSlice);
    UStaticMesh* Plana = Estado.MallaPlana.Get();
    if (!Plana) return;

    if (Curva.Modo == ESTRVModoCurva::Plana)
    {
        if (Estado.Firma == 0) return;
        MostrarPlana(Componente, Plana);
        FijarInvertirCara(Componente, false);
        Estado.Firma = 0;
        return;
    }
    int32_t AnclaH = 1, AnclaV = 1;
    AnclaDeSlice(Estado.NombreSlice, AnclaH, AnclaV);
    // A flat screen may have next to no z scale, but depth is divided by it and SuperficieCurva
    // refuses 0.0001 or less. It is set before the signature is taken, or the changed scale would
    // trigger a second build on the next frame.
    if (std::fabs(Componente->GetComponentScale().Z) < 0.01)
    {
        const FVector Relativa = Componente->GetRelativeScale3D();
        Componente->SetRelativeScale3D(FVector(Relativa.X, Relativa.Y, 1.0));
    }
    const uint32_t Firma = FirmaDeCurva(Curva, Estado, AnclaH, AnclaV, Pantalla, Componente);
    if (Firma == Estado.Firma) return;

    const bool bVertical = Curva.bEjeVertical;
    // The pixel count and anchor follow the bent axis: a 1920 x 1080 slice passes 1080 and AnclaV
    // when vertical, 1920 and AnclaH otherwise.
    UStaticMesh* Curvada =
        ConstruirMallaCurva(this, Componente, Plana, Curva, bVertical ? Estado.OutH : Estado.OutW, bVertical ? AnclaV : AnclaH, Estado.NombreSlice);
    if (Curvada)
    {
        Componente->SetStaticMesh(Curvada);
        Mallas.push_back(Curvada);
    }
    else
    {
        MostrarPlana(Componente, Plana);
    }
    FijarInvertirCara(Componente, Curvada != nullptr);
    // Stored after a failed build as well; being at least 2, it also tells the flat branch that
    // there is something to undo.
    Estado.Firma = Firma;
}

void UStravikCurvasSubsystem::SoltarMallasOcultas()
{
    // Runs from the back, so the element moved into a gap has already been checked: with three
    // meshes and index 1 hidden, index 2 moves to 1 and the loop goes on at 0.
    for (size_t I = Mallas.size(); I-- > 0;)
    {
        UStaticMesh* Malla = Mallas[I];
        const bool bMostrada = IsValid(Malla) && std::any_of(EstadosPorActor.begin(), EstadosPorActor.end(), [Malla](const auto& Par) {
                                   const UStaticMeshComponent* Componente = Par.second.Componente.Get();
                                   return Componente && Componente->GetStaticMesh() == Malla;
                               });
        if (bMostrada) continue;
        // Released now: minutes of angle edits would otherwise pile up meshes.
        if (IsValid(Malla)) Malla->MarkAsGarbage();
        Mallas[I] = Mallas.back();
        Mallas.pop_back();
    }
}
