/*
 * Finds the screen a ray meets and applies the click to the selection list. PantallaBajoRayo
 * traces the same segment in both directions and keeps the hit nearest to the origin that belongs
 * to an active screen; CambiarSeleccion then replaces the list or toggles that one screen in it.
 */
#include "Principal/EditorSeleccion.h"

#include "Shapes/StravikPantallas.h"

#include "Engine/World.h"

#include <algorithm>

namespace
{
    constexpr double Alcance = 1000000.0;
}

AActor* PantallaBajoRayo(UWorld* World, const FVector& Origen, const FVector& Direccion)
{
    const FVector Unidad = Direccion.GetSafeNormal();
    if (!World || Unidad.IsZero() || Origen.ContainsNaN()) return nullptr;
    static TWeakObjectPtr<AActor> Manager;
    const std::vector<AActor*> Pantallas = PantallasActivas(DataManagerDelMundo(World, Manager));
    if (Pantallas.empty()) return nullptr;
    // Every body by object type: the walls in front do not stop the ray.
    FCollisionObjectQueryParams Tipos;
    for (ECollisionChannel Tipo : {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody}) Tipos.AddObjectTypesToQuery(Tipo);
    FCollisionQueryParams Consulta;
    // Traces against the meshes' triangles rather than their simplified collision shapes.
    Consulta.bTraceComplex = true;
    const FVector Fin = Origen + Unidad * Alcance;
    AActor* Cercana = nullptr;
    double Distancia = Alcance;
    // A screen's plane meets rays on its front only: the way back finds the screens seen from behind.
    for (const auto& [Desde, Hasta] : {std::pair{Origen, Fin}, std::pair{Fin, Origen}})
    {
        std::vector<FHitResult> Golpes;
        World->LineTraceMultiByObjectType(Golpes, Desde, Hasta, Tipos, Consulta);
        for (const FHitResult& Golpe : Golpes)
        {
            AActor* Actor = Golpe.GetActor();
            // Measured from Origen in both passes, because a hit's own distance on the way back
            // counts from Fin: a screen 300 cm away would read 999700.
            const double Aqui = FVector::Dist(Origen, Golpe.Location);
            if (Aqui < Distancia && Actor && std::find(Pantallas.begin(), Pantallas.end(), Actor) != Pantallas.end())
            {
                Cercana = Actor;
                Distancia = Aqui;
            }
        }
    }
    return Cercana;
}

void CambiarSeleccion(std::vector<AActor*>& Seleccionadas, AActor* Tocada, bool bSumar)
{
    if (!bSumar)
    {
        Seleccionadas.clear();
        if (Tocada) Seleccionadas.push_back(Tocada);
        return;
    }
    // Only the adding click gets here, and without a screen it must not touch the list.
    if (!Tocada) return;
    const auto Hallada = std::find(Seleccionadas.begin(), Seleccionadas.end(), Tocada);
    if (Hallada != Seleccionadas.end()) Seleccionadas.erase(Hallada);
    else Seleccionadas.push_back(Tocada);
}
