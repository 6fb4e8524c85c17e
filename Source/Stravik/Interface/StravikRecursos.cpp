/*
 * Loads an asset and ties its lifetime to a widget by appending it to an array found through
 * reflection, so the widget's class needs no common base for this.
 */
#include "Interface/StravikRecursos.h"

#include "Frame/StravikLog.h"
#include "Interface/StravikEstiloUI.h"
#include "Object/PropertyKinds.h"
#include "UMG/Widget.h"

UObject* CargarRecurso(UWidget* Widget, std::string_view Ruta)
{
    UObject* Recurso = CargarRecursoUI(Ruta);
    if (!Recurso) return nullptr;
    // Each step passes null on, so a missing widget, a property of another kind or an array of
    // non-objects all end at the warning.
    const FArrayProperty* Recursos = Widget ? CastField<FArrayProperty>(Widget->GetClass()->FindPropertyByName("Recursos")) : nullptr;
    const FObjectProperty* Elemento = Recursos ? CastField<FObjectProperty>(Recursos->GetInner()) : nullptr;
    if (Elemento)
    {
        const FScriptArrayHelper Arreglo(Recursos, Recursos->ContainerPtrToValuePtr<void>(Widget));
        const int32_t Indice = Arreglo.AddValue();
        if (Elemento->SetObjectPropertyValue(Arreglo.GetRawPtr(Indice), Recurso)) return Recurso;
        // The slot was added before the type check, so a refused object must take it away again or
        // an empty entry would remain.
        Arreglo.RemoveValues(Indice);
    }
    UE_LOG(LogStravik, Warning, "%s has no Recursos array that takes %s; the asset is not kept", Widget ? Widget->GetName().c_str() : "(no widget)",
           Recurso->GetPathName().c_str());
    return Recurso;
}
