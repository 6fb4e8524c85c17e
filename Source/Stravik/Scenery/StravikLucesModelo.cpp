/*
 * Collects, from the meshes of a model's actor, the dynamic materials that glow, with their
 * emissive parameters as they stand at that moment. AplicarLucesModelo later multiplies these
 * values, so they must be read before it has written to the materials, or the scaled values would
 * become the new base.
 */
#include "Scenery/StravikLucesModelo.h"

#include "Core/CaseBlind.h"
#include "Engine/Actor.h"
#include "Engine/PrimitiveComponent.h"
#include "Render/Materials/Material.h"
#include "Scenery/StravikEscenografiaEstado.h"

#include <unordered_set>

namespace
{
    constexpr std::string_view Emisivo = "emissive";

    template <class T>
    void LeerEmisivos(const UMaterialInstanceDynamic& Material, const std::vector<FMaterialParameterInfo>& Parametros,
                      bool (UMaterialInterface::*Leer)(const FMaterialParameterInfo&, T&) const, std::vector<std::pair<FName, T>>& Salida)
    {
        for (const FMaterialParameterInfo& Parametro : Parametros)
        {
            T Valor{};
            // Any parameter with "emissive" somewhere in its name matches, whatever its case; one
            // whose value can't be read is left out.
            if (CaseBlind::Contains(Parametro.Name.ToString(), Emisivo) && (Material.*Leer)(Parametro, Valor)) Salida.emplace_back(Parametro.Name, Valor);
        }
    }

    bool Brilla(const FSTRVLuzModelo& Luz)
    {
        for (const auto& [Nombre, Color] : Luz.Vectores)
        {
            // Only colours decide: a material with emissive scalars but a black emissive colour,
            // or none, is not recorded.
            if (Color.R + Color.G + Color.B > 0.001f) return true;
        }
        return false;
    }
}

void CrearLucesModelo(FSTRVModelo& Modelo)
{
    // Cleared first, so a second call replaces the entries and a record without an actor ends with
    // none.
    Modelo.Luces.clear();
    const AActor* Actor = Modelo.Actor.Get();
    if (!Actor) return;
    std::vector<UMeshComponent*> Mallas;
    Actor->GetComponents(Mallas);
    std::unordered_set<const UMaterialInterface*> Vistos;
    for (const UMeshComponent* Malla : Mallas)
    {
        for (int32_t Ranura = 0; Ranura < Malla->GetNumMaterials(); ++Ranura)
        {
            auto* Material = Cast<UMaterialInstanceDynamic>(Malla->GetMaterial(Ranura));
            // A material shared by several slots or meshes is recorded once; other kinds of
            // material are skipped, as their parameters can't be set at run time.
            if (!Material || !Vistos.insert(Material).second) continue;
            FSTRVLuzModelo Luz;
            Luz.Material = Material;
            std::vector<FMaterialParameterInfo> Parametros;
            std::vector<FGuid> Ids;
            Material->GetAllScalarParameterInfo(Parametros, Ids);
            LeerEmisivos<float>(*Material, Parametros, &UMaterialInterface::GetScalarParameterValue, Luz.Escalares);
            Material->GetAllVectorParameterInfo(Parametros, Ids);
            LeerEmisivos<FLinearColor>(*Material, Parametros, &UMaterialInterface::GetVectorParameterValue, Luz.Vectores);
            if (Brilla(Luz)) Modelo.Luces.push_back(std::move(Luz));
        }
    }
}
