/*
 * Finds a world's data manager and reads its screens and slice records by property name and kind,
 * without needing its class at compile time. PantallasActivas lists the living screens;
 * DatosSliceDePantalla finds a screen's position in one array and reads the record at the same
 * position in the other. Where the manager or a property is missing, callers get null, nullopt, an
 * empty list or an empty name.
 */
#include "Shapes/StravikPantallas.h"

#include "Core/CaseBlind.h"
#include "Engine/Actor.h"
#include "Engine/ActorIterator.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Math/Saturate.h"
#include "Object/PropertyKinds.h"
#include "Object/PropertyValue.h"

#include <cmath>

namespace
{
    bool EsActorVivo(const AActor* Actor)
    {
        return IsValid(Actor) && !Actor->IsActorBeingDestroyed();
    }

    // The element kind has to match exactly, which is what lets callers read the elements without
    // checking their type again.
    const FArrayProperty* PropiedadArray(const UObject* Objeto, FName Nombre, EPropertyKind Elemento)
    {
        const FArrayProperty* Array = CastField<FArrayProperty>(Objeto->GetClass()->FindPropertyByName(Nombre));
        return Array && Array->GetInner()->GetKind() == Elemento ? Array : nullptr;
    }

    // Works on the object's own array, not on a copy; the code here only reads through the helper,
    // despite the const_cast.
    FScriptArrayHelper Elementos(const FArrayProperty* Array, const UObject* Objeto)
    {
        return FScriptArrayHelper(Array, Array->ContainerPtrToValuePtr<void>(const_cast<UObject*>(Objeto)));
    }

    // A record's number as a whole number of pixels.
    int32_t Pixeles(const FProperty& Miembro, const void* Valor)
    {
        double Numero = 0.0;
        if (!ConvertPropertyValue(Miembro, Valor, PropertyOf<double>(), &Numero)) return 0;
        // Halves go up, so 1079.5 gives 1080; results beyond the int32 range are held at its ends.
        return Saturate::ToInt32(std::floor(Numero + 0.5));
    }
}

AActor* DataManagerDelMundo(UWorld* World, TWeakObjectPtr<AActor>& Cache)
{
    // The cached actor counts only while it is alive and in the world asked for. A search that
    // finds nothing leaves the cache empty, so the next call walks the actors again.
    if (AActor* Actor = Cache.Get(); World && EsActorVivo(Actor) && Actor->GetWorld() == World) return Actor;
    Cache.Reset();
    if (!World) return nullptr;
    for (AActor* Actor : TActorRange<AActor>(World))
    {
        if (CaseBlind::StartsWith(Actor->GetClass()->GetName(), "BP_DataManager"))
        {
            Cache = Actor;
            return Actor;
        }
    }
    return nullptr;
}

// nullopt means no valid manager or no fitting property, while an array without elements gives an
// empty vector. Null elements are kept, so positions match those in the array.
std::optional<std::vector<UObject*>> ElementosPantallasActivas(const AActor* DataManager)
{
    if (!IsValid(DataManager)) return std::nullopt;
    const FArrayProperty* Array = PropiedadArray(DataManager, "Pantallas_Activas", EPropertyKind::Object);
    if (!Array) return std::nullopt;
    const FScriptArrayHelper Lista = Elementos(Array, DataManager);
    std::vector<UObject*> Resultado;
    Resultado.reserve(static_cast<size_t>(Lista.Num()));
    for (int32_t I = 0; I < Lista.Num(); ++I) Resultado.push_back(FObjectProperty::GetObjectPropertyValue(Lista.GetRawPtr(I)));
    return Resultado;
}

std::vector<AActor*> PantallasActivas(const AActor* DataManager)
{
    std::vector<AActor*> Pantallas;
    // value_or returns the vector by value, and the loop keeps it alive after the temporary
    // optional is gone.
    for (UObject* Elemento : ElementosPantallasActivas(DataManager).value_or(std::vector<UObject*>{}))
    {
        AActor* Actor = Cast<AActor>(Elemento);
        // Leaving out null and dying screens shifts the positions, so an index into this list does
        // not fit Slices_Runtime.
        if (EsActorVivo(Actor)) Pantallas.push_back(Actor);
    }
    return Pantallas;
}

UStaticMeshComponent* ComponenteMallaPantalla(const AActor* Pantalla)
{
    if (!EsActorVivo(Pantalla)) return nullptr;
    std::vector<UStaticMeshComponent*> Componentes;
    Pantalla->GetComponents(Componentes);
    for (UStaticMeshComponent* Componente : Componentes)
    {
        if (CaseBlind::Equals(Componente->GetName(), "StaticMesh")) return Componente;
    }
    // Without a component of that name, the first static mesh component found stands for the
    // screen.
    return Componentes.empty() ? nullptr : Componentes.front();
}

std::string DatosSliceDePantalla(const AActor* Pantalla, int32_t* Ancho, int32_t* Alto)
{
    // Cleared before the first return, so the sizes are 0 whenever no value is found.
    if (Ancho) *Ancho = 0;
    if (Alto) *Alto = 0;
    if (!EsActorVivo(Pantalla)) return {};
    static TWeakObjectPtr<AActor> Cache;
    const AActor* DataManager = DataManagerDelMundo(Pantalla->GetWorld(), Cache);
    if (!DataManager) return {};
    const FArrayProperty* Pantallas = PropiedadArray(DataManager, "Pantallas_Activas", EPropertyKind::Object);
    const FArrayProperty* Slices = PropiedadArray(DataManager, "Slices_Runtime", EPropertyKind::Struct);
    if (!Pantallas || !Slices) return {};

    const FScriptArrayHelper ListaPantallas = Elementos(Pantallas, DataManager);
    int32_t Indice = -1;
    // Searches the raw array, gaps included, because screen 3 belongs to record 3; the first match
    // ends the loop.
    for (int32_t I = 0; I < ListaPantallas.Num() && Indice < 0; ++I)
    {
        if (FObjectProperty::GetObjectPropertyValue(ListaPantallas.GetRawPtr(I)) == Pantalla) Indice = I;
    }
    const std::byte* Registro = Elementos(Slices, DataManager).GetRawPtr(Indice);
    if (!Registro) return {};

    std::string Nombre;
    // The cast cannot give null here: PropiedadArray has already checked that the elements are
    // structs.
    const UScriptStruct* Estructura = CastField<FStructProperty>(Slices->GetInner())->GetStruct();
    for (const FProperty* Miembro : Estructura->GetProperties())
    {
        const std::string& Clave = Miembro->GetName();
        const void* Valor = Miembro->ContainerPtrToValuePtr<void>(Registro);
        // Only the start of the name is compared, since members of blueprint structs carry a
        // generated suffix. The kind check is what makes the cast to a string valid; if several
        // members match, the last one wins.
        if (CaseBlind::StartsWith(Clave, "Nombre_Slice") && Miembro->GetKind() == EPropertyKind::Str)
        {
            Nombre = *static_cast<const std::string*>(Valor);
        }
        else if (IsNumericKind(Miembro->GetKind()))
        {
            if (Ancho && CaseBlind::StartsWith(Clave, "Out_W")) *Ancho = Pixeles(*Miembro, Valor);
            else if (Alto && CaseBlind::StartsWith(Clave, "Out_H")) *Alto = Pixeles(*Miembro, Valor);
        }
    }
    return Nombre;
}
