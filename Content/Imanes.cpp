// The data manager's "ImanesRecibir" (one text parameter "Texto"): replaces
// the open venue's magnet joints ("Imanes", an array of the module's
// "STRVUnionIman") with those of a joints text, read over "Pantallas_Activas"
// and their slice names ("Nombre_Slice" of "Slices_Runtime", same index) by
// the module's ImanDeserializar, then places them with ImanAplicarCascada,
// starting from the screens that no joint moves. The empty text leaves no
// joints. A data manager without the array is left alone.

#include "ContentNames.h"
#include "ContentRegistry.h"
#include "ModuleCall.h"

#include "Core/Logging.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyKinds.h"

#include <unordered_set>

DEFINE_LOG_CATEGORY_STATIC(LogImanes, Log, All);

namespace
{
    // The screens as listed, dead or null ones included, so that indices match the records.
    std::vector<AActor*> Pantallas(const AActor* DataManager)
    {
        std::vector<AActor*> Lista;
        const FPropertyValue Elementos = GetPropertyValueByName(DataManager, "Pantallas_Activas");
        for (int32_t I = 0; I < Elementos.Num(); ++I) Lista.push_back(Cast<AActor>(Elementos.GetElement(I).TryGet<UObject*>().value_or(nullptr)));
        return Lista;
    }

    std::vector<std::string> NombresDeSlices(const AActor* DataManager)
    {
        std::vector<std::string> Nombres;
        const FPropertyValue Registros = GetPropertyValueByName(DataManager, "Slices_Runtime");
        for (int32_t I = 0; I < Registros.Num(); ++I)
        {
            Nombres.push_back(Registros.GetElement(I).GetMemberByPrefix("Nombre_Slice").TryGet<std::string>().value_or(""));
        }
        return Nombres;
    }

    // The screens that no joint moves: its moving piece and its block are moved.
    std::vector<AActor*> Quietas(const std::vector<AActor*>& Todas, const FPropertyValue& Uniones)
    {
        std::unordered_set<const UObject*> Movidas;
        const auto Pieza = [](const FPropertyValue& Valor) { return Valor.TryGet<UObject*>().value_or(nullptr); };
        for (int32_t I = 0; I < Uniones.Num(); ++I)
        {
            const FPropertyValue Union = Uniones.GetElement(I);
            Movidas.insert(Pieza(Union.GetMember("Movil")));
            const FPropertyValue Bloque = Union.GetMember("Bloque");
            for (int32_t K = 0; K < Bloque.Num(); ++K) Movidas.insert(Pieza(Bloque.GetElement(K)));
        }
        std::vector<AActor*> Lista;
        for (AActor* Pantalla : Todas)
        {
            if (Pantalla && !Movidas.count(Pantalla)) Lista.push_back(Pantalla);
        }
        return Lista;
    }

    void ImanesRecibir(UObject* Self, const FParmsView& Parms)
    {
        auto* DataManager = Cast<AActor>(Self);
        const auto* Propiedad = DataManager ? CastField<FArrayProperty>(DataManager->GetClass()->FindPropertyByName("Imanes")) : nullptr;
        if (!Propiedad) return;
        const std::vector<AActor*> Todas = Pantallas(DataManager);
        const FPropertyValue Leidas = Content::CallModuleFunction("StravikIman", "ImanDeserializar",
                                                                  {{"Texto", FPropertyValue::From(Parms.Get<std::string>("Texto").value_or(""))},
                                                                   {"Pantallas", FPropertyValue::From(Todas)},
                                                                   {"Nombres", FPropertyValue::From(NombresDeSlices(DataManager))}});
        void* Uniones = Propiedad->ContainerPtrToValuePtr<void>(DataManager);
        FScriptArrayHelper(Propiedad, Uniones).EmptyValues();
        if (Leidas.IsEmpty() || !Leidas.CopyTo(*Propiedad, Uniones))
        {
            UE_LOG(LogImanes, Warning, "ImanesRecibir: the joints could not be read; the venue has none");
            return;
        }
        const FPropertyValue Guardadas = GetPropertyValueByName(DataManager, "Imanes");
        Content::CallModuleFunction("StravikIman", "ImanAplicarCascada",
                                    {{"Uniones", Guardadas}, {"Movidas", FPropertyValue::From(Quietas(Todas, Guardadas))}});
    }

    void DefineImanesRecibir()
    {
        UClass* DataManager = FindObject<UClass>(nullptr, ContentNames::DataManagerClass);
        if (!DataManager) return;
        std::vector<FRuntimeParam> Params;
        Params.push_back({"Texto", MakePropertyFor<std::string>()});
        DefineRuntimeFunction(DataManager, "ImanesRecibir", std::move(Params), &ImanesRecibir);
    }

    // Recorded at start, defined after every definition recorded then, the data manager's too.
    const FContentRegistrant Registrant("Imanes", [] { FContentRegistry::Add("ImanesRecibir", &DefineImanesRecibir); });
}
