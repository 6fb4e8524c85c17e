/*
 * Keeps the panel's copy of the editor's selection current and writes edits back to the selected
 * slices. A refresh finds the editor actor, reads its object array by reflection, resolves each
 * screen to a slice name and plans the first slice from its flat length and pixel count. The frame
 * stamp ties both halves together: a refresh sets it, and an edit invalidates it before reading
 * and again after storing.
 */
#include "Curves/StravikPanelCurvaSeleccion.h"

#include "Venue/StravikEditorContenido.h"

#include "Core/CaseBlind.h"
#include "Core/CoreGlobals.h"
#include "Curves/StravikCurvasSubsystem.h"
#include "Curves/StravikPanelCurva.h"
#include "Curves/StravikPlanCurva.h"
#include "Engine/Actor.h"
#include "Engine/ActorIterator.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyKinds.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Shapes/StravikPantallas.h"
#include "Shapes/StravikRecorte.h"
#include "UMG/UserWidget.h"

#include <cmath>
#include <limits>
#include <string>

namespace
{
    constexpr const char* ClaseEditor = "BP_Editor_C";

    bool Vivo(const AActor* Actor)
    {
        return IsValid(Actor) && !Actor->IsActorBeingDestroyed();
    }

    // The weak pointer kept in the panel spares a walk over all actors at each refresh. While the
    // world has no editor, the walk is repeated every time.
    AActor* EditorDelMundo(UWorld* Mundo, TWeakObjectPtr<AActor>& Editor)
    {
        AActor* Guardado = Editor.Get();
        if (Vivo(Guardado) && Guardado->GetWorld() == Mundo) return Guardado;
        Editor.Reset();
        for (AActor* Actor : TActorRange<AActor>(Mundo))
        {
            if (!CaseBlind::Ascii::Equals(Actor->GetClass()->GetName(), ClaseEditor)) continue;
            Editor = Actor;
            return Actor;
        }
        return nullptr;
    }

    // The elements of the editor's "Seleccionadas", or nothing when it is no array of object references.
    std::vector<UObject*> Seleccionadas(const AActor& Editor)
    {
        const auto* Lista = CastField<FArrayProperty>(Editor.GetClass()->FindPropertyByName("Seleccionadas"));
        if (!Lista || !CastField<FObjectProperty>(Lista->GetInner())) return {};
        const FScriptArrayHelper Arreglo(Lista, const_cast<void*>(Lista->ContainerPtrToValuePtr<void>(&Editor)));
        std::vector<UObject*> Elementos;
        for (int32_t I = 0; I < Arreglo.Num(); ++I) Elementos.push_back(FObjectProperty::GetObjectPropertyValue(Arreglo.GetRawPtr(I)));
        return Elementos;
    }

    // The component may be showing a curved mesh, so the flat one recorded in the actor's curve
    // state comes first, then whatever MallaOriginalDeRecorte returns for the current mesh.
    UStaticMesh* MallaPlanaDe(const AActor& Pantalla, UStaticMeshComponent& Componente)
    {
        UWorld* Mundo = Pantalla.GetWorld();
        const auto* Curvas = Mundo ? Mundo->GetSubsystem<UStravikCurvasSubsystem>() : nullptr;
        const FSTRVEstadoCurvaActor* Estado = Curvas ? Curvas->EstadoDe(&Pantalla) : nullptr;
        if (UStaticMesh* Plana = Estado ? Estado->MallaPlana.Get() : nullptr) return Plana;
        return MallaOriginalDeRecorte(Componente.GetStaticMesh());
    }

    void RecalcularPivote(AActor* Editor)
    {
        if (!Vivo(Editor)) return;
        UFunction* Funcion = Editor->GetClass()->FindFunctionByName("CalcPivote");
        if (!Funcion || Funcion->NumParms() != 0) return;
        FFunctionCall(Editor, Funcion).Invoke();
    }
}

double LongitudCurvaPantalla(const AActor* Pantalla, bool bEjeVertical)
{
    UStaticMeshComponent* Componente = ComponenteMallaPantalla(Pantalla);
    if (!Componente) return 0.0;
    const UStaticMesh* Plana = MallaPlanaDe(*Pantalla, *Componente);
    if (!IsValid(Plana) || !Plana->GetBoundingBox().bIsValid) return 0.0;
    const int32_t Eje = bEjeVertical ? 1 : 0;
    // GetExtent is half the box, hence the factor 2: a half size of 50 cm at scale 1.5 gives 150
    // cm. The absolute value keeps a mirrored screen's length positive.
    return 2.0 * Plana->GetBoundingBox().GetExtent()[Eje] * std::fabs(Componente->GetComponentScale()[Eje]);
}

void ActualizarSeleccion(UStravikPanelCurva& Panel)
{
    if (Panel.UltimoFrame == GFrameCounter) return;
    // Stamped before the work, so a refresh that ends early without a world or editor also counts
    // for this frame.
    Panel.UltimoFrame = GFrameCounter;
    Panel.Seleccion.clear();
    Panel.Ajustes = FSTRVCurvaSlice();
    Panel.SeleccionMezclada = false;
    Panel.Plan = FSTRVPlanCurva();
    Panel.LongitudCm = 0.0;

    UWorld* Mundo = Panel.GetWorld();
    AActor* Editor = Mundo ? EditorDelMundo(Mundo, Panel.Editor) : nullptr;
    if (!Editor) return;
    for (UObject* Elemento : Seleccionadas(*Editor))
    {
        auto* Pantalla = Cast<AActor>(Elemento);
        if (!Vivo(Pantalla)) continue;
        int32_t Ancho = 0, Alto = 0;
        const std::string Nombre = DatosSliceDePantalla(Pantalla, &Ancho, &Alto);
        if (Nombre.empty()) continue;
        Panel.Seleccion.emplace_back(Pantalla);
        const FSTRVCurvaSlice Curva = CurvaDeSlice(Nombre);
        if (Panel.Seleccion.size() == 1)
        {
            Panel.Ajustes = Curva;
            Panel.LongitudCm = LongitudCurvaPantalla(Pantalla, Curva.bEjeVertical);
            Panel.Plan = PlanYPerfilCurva(Curva, Panel.LongitudCm, Curva.bEjeVertical ? Alto : Ancho);
        }
        else if (HashCurva(Panel.Ajustes) != HashCurva(Curva) || Panel.Ajustes.Modo != Curva.Modo)
        {
            // The mode is compared besides the hash, so slices with equal hashes but different
            // modes still count as mixed.
            Panel.SeleccionMezclada = true;
        }
    }
}

void AplicarASeleccion(UStravikPanelCurva& Panel, const std::function<void(FSTRVCurvaSlice&)>& Edicion)
{
    // Forces a new read even if this frame already had one, so the edit starts from the settings
    // stored now.
    Panel.UltimoFrame = std::numeric_limits<uint64_t>::max();
    ActualizarSeleccion(Panel);
    std::vector<AActor*> Pantallas;
    for (const TWeakObjectPtr<AActor>& Debil : Panel.Seleccion)
    {
        if (AActor* Pantalla = Debil.Get()) Pantallas.push_back(Pantalla);
    }
    if (Pantallas.empty()) return;

    // The other slices receive this whole record, not just the changed field: if the first is
    // curved and the second has cabinets, changing the axis leaves both curved on the new axis.
    FSTRVCurvaSlice Copia = Panel.Ajustes;
    Edicion(Copia);
    for (AActor* Pantalla : Pantallas)
    {
        const std::string Nombre = DatosSliceDePantalla(Pantalla);
        if (!Nombre.empty()) FijarCurvaSlice(Nombre, Copia);
    }
    // The refresh above stamped this frame; without a second reset, controls read later in it
    // would show the settings from before the edit.
    Panel.UltimoFrame = std::numeric_limits<uint64_t>::max();
    MarcarCambiosSinGuardar(Panel.GetTypedOuter<UUserWidget>());
    RecalcularPivote(Panel.Editor.Get());
}
