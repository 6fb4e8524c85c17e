#include "Venue/StravikEditorContenido.h"

#include "Resolume/StravikAccesoContenido.h"

#include "Core/CaseBlind.h"
#include "Engine/ActorIterator.h"
#include "Engine/World.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyKinds.h"

namespace
{
    bool EsActorVivo(const AActor* Actor)
    {
        return IsValid(Actor) && !Actor->IsActorBeingDestroyed();
    }
}

AActor* BuscarEditorContenido(UWorld* Mundo, TWeakObjectPtr<AActor>& Recordado)
{
    if (!Mundo) return nullptr;
    AActor* Editor = Recordado.Get();
    if (EsActorVivo(Editor) && Editor->GetWorld() == Mundo) return Editor;
    Recordado.Reset();
    for (AActor* Actor : TActorRange<AActor>(Mundo))
    {
        if (EsActorVivo(Actor) && CaseBlind::Ascii::Equals(Actor->GetClass()->GetName(), "BP_Editor_C"))
        {
            Recordado = Actor;
            return Actor;
        }
    }
    return nullptr;
}

std::vector<AActor*> SeleccionadasDeEditor(AActor* Editor)
{
    std::vector<AActor*> Seleccion;
    const auto* Arreglo = Editor ? CastField<FArrayProperty>(Editor->GetClass()->FindPropertyByName("Seleccionadas")) : nullptr;
    const auto* Elemento = Arreglo ? CastField<FObjectProperty>(Arreglo->GetInner()) : nullptr;
    if (!Elemento) return Seleccion;
    const FScriptArrayHelper Valores(Arreglo, Arreglo->ContainerPtrToValuePtr<void>(Editor));
    for (int32_t Indice = 0; Indice < Valores.Num(); ++Indice)
    {
        auto* Actor = Cast<AActor>(FObjectProperty::GetObjectPropertyValue(Valores.GetRawPtr(Indice)));
        if (EsActorVivo(Actor)) Seleccion.push_back(Actor);
    }
    return Seleccion;
}

bool LlamarSinParametros(UObject* Objeto, FName Funcion)
{
    UFunction* Encontrada = IsValid(Objeto) ? Objeto->FindFunction(Funcion) : nullptr;
    if (!Encontrada || Encontrada->NumParms() != 0) return false;
    FFunctionCall Llamada(Objeto, Encontrada);
    return Llamada.Invoke();
}

void MarcarCambiosSinGuardar(UObject* Contenedor)
{
    if (!IsValid(Contenedor)) return;
    FijarBoolContenido(Contenedor, "bCambiosSinGuardar", true);
    UObject* Menu = ObtenerPropiedadObjeto(Contenedor, "Ref_Menu");
    if (IsValid(Menu)) FijarBoolContenido(Menu, "bCambiosSinGuardar", true);
}
