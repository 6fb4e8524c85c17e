/*
 * Reaches game content by name through reflection: it finds the main menu widget, reads and sets
 * properties, and calls functions. Propiedad looks a property up and checks its kind before a
 * value is touched, so a renamed or retyped property ends in null or false. The remembered menu
 * widget is the only state kept between calls.
 */
#include "Resolume/StravikAccesoContenido.h"

#include "Shapes/StravikPantallas.h"

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Object/FunctionCall.h"
#include "Object/ObjectIterator.h"
#include "Object/PropertyKinds.h"
#include "UMG/UserWidget.h"

namespace
{
    bool EnMundoDeJuego(const UUserWidget* Widget)
    {
        const UWorld* Mundo = Widget->GetWorld();
        return Mundo && Mundo->IsGameWorld();
    }

    // Recognises the menu by two functions on its class, not by the class name. Templates are
    // ruled out first, since they share the class but are not live widgets.
    bool EsMenuPrincipal(const UUserWidget* Widget)
    {
        if (Widget->IsTemplate() || !IsValid(Widget) || Widget->HasAnyFlags(RF_BeginDestroyed) || !EnMundoDeJuego(Widget)) return false;
        const UClass* Clase = Widget->GetClass();
        return Clase->FindFunctionByName("CargarVenue_DesdeRuta") && Clase->FindFunctionByName("GuardarVenue_Ahora");
    }

    // The property of that name and kind on the object's class.
    template <class TProperty>
    TProperty* Propiedad(const UObject* Objeto, FName Nombre)
    {
        return Objeto ? CastField<TProperty>(Objeto->GetClass()->FindPropertyByName(Nombre)) : nullptr;
    }

    bool EsEntrada(const FProperty* Parametro)
    {
        return !Parametro->HasAnyPropertyFlags(CPF_OutParm | CPF_ReturnParm);
    }
}

UUserWidget* BuscarMenuPrincipal()
{
    static TWeakObjectPtr<UUserWidget> Cache;
    // The weak pointer does not keep the widget alive. The world is tested again on each call, and
    // a widget no longer in a game world starts a new search.
    if (UUserWidget* Guardado = Cache.Get(); Guardado && EnMundoDeJuego(Guardado)) return Guardado;
    Cache.Reset();
    for (UUserWidget* Widget : TObjectRange<UUserWidget>())
    {
        if (!EsMenuPrincipal(Widget)) continue;
        Cache = Widget;
        return Widget;
    }
    return nullptr;
}

UObject* ObtenerPropiedadObjeto(const UObject* Objeto, FName Nombre)
{
    const FObjectProperty* Referencia = Propiedad<FObjectProperty>(Objeto, Nombre);
    return Referencia ? FObjectProperty::GetObjectPropertyValue(Referencia->ContainerPtrToValuePtr<void>(Objeto)) : nullptr;
}

std::vector<AActor*> ObtenerPantallasActivas(const UObject* DataManager)
{
    std::vector<AActor*> Pantallas;
    const std::optional<std::vector<UObject*>> Elementos = ElementosPantallasActivas(Cast<AActor>(DataManager));
    if (!Elementos) return Pantallas;
    // Elements that are no actor stay in the list as null, so positions match the source and
    // callers must expect null entries.
    for (UObject* Elemento : *Elementos) Pantallas.push_back(Cast<AActor>(Elemento));
    return Pantallas;
}

bool LlamarFuncionContenido(UObject* Objeto, FName Funcion, const std::optional<std::string>& Texto, const std::vector<UObject*>& Candidatos)
{
    if (!Objeto) return false;
    FFunctionCall Llamada(Objeto, Objeto->GetClass()->FindFunctionByName(Funcion));
    if (!Llamada.IsValid()) return false;
    // Without a text this starts as done and string parameters keep their initial value. With one,
    // only the first string input receives it.
    bool bTextoPuesto = !Texto;
    for (FProperty* Parametro : Llamada.Parms().GetParameters())
    {
        if (!EsEntrada(Parametro)) continue;
        if (!bTextoPuesto && Parametro->GetKind() == EPropertyKind::Str)
        {
            Llamada.Parms().SetValue(Parametro, FPropertyValue::From(*Texto));
            bTextoPuesto = true;
        }
        const auto* Referencia = CastField<FObjectProperty>(Parametro);
        const UClass* Clase = Referencia ? Referencia->GetPropertyClass() : nullptr;
        if (!Clase) continue;
        // The first fitting candidate wins, so their order matters, and one object can fill
        // several parameters. If none fits, the parameter is left as it was.
        for (UObject* Candidato : Candidatos)
        {
            if (!IsValid(Candidato) || !Candidato->IsA(Clase)) continue;
            Referencia->SetObjectPropertyValue(Llamada.Parms().GetParameterPtr(Referencia), Candidato);
            break;
        }
    }
    // Runs even when the text or a candidate found no parameter; true means only that the function
    // was called.
    Llamada.Invoke();
    return true;
}

bool LeerBoolContenido(const UObject* Objeto, FName Nombre)
{
    const FBoolProperty* Bandera = Propiedad<FBoolProperty>(Objeto, Nombre);
    // A missing property and a stored false give the same answer.
    return Bandera && *Bandera->ContainerPtrToValuePtr<bool>(Objeto);
}

bool FijarBoolContenido(UObject* Objeto, FName Nombre, bool bValor)
{
    const FBoolProperty* Bandera = Propiedad<FBoolProperty>(Objeto, Nombre);
    if (!Bandera) return false;
    *Bandera->ContainerPtrToValuePtr<bool>(Objeto) = bValor;
    return true;
}

bool FijarTextoContenido(UObject* Objeto, FName Nombre, const std::string& Texto)
{
    const FStrProperty* Campo = Propiedad<FStrProperty>(Objeto, Nombre);
    if (!Campo) return false;
    *Campo->ContainerPtrToValuePtr<std::string>(Objeto) = Texto;
    return true;
}
