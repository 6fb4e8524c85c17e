/*
 * Exposes the technician's floor search to content as a function that falls back to the wanted
 * point whenever it cannot answer.
 */
#include "Scenery/StravikEscenografiaLib.h"

#include "Engine/Engine.h"
#include "Engine/GameplayStatics.h"
#include "Engine/World.h"
#include "Scenery/StravikCielo.h"
#include "Scenery/StravikTecnico.h"

IMPLEMENT_CLASS(USTRVEscenografiaLib, "/Script/Stravik", CLASS_None)

void USTRVEscenografiaLib::BindMembers(TClassBuilder<USTRVEscenografiaLib>& B)
{
    // The names listed here follow the order of the C++ parameters.
    B.Function("PuntoDePie", &USTRVEscenografiaLib::PuntoDePie, {"WorldContextObject", "Deseado"});
}

FVector USTRVEscenografiaLib::PuntoDePie(const UObject* WorldContextObject, FVector Deseado)
{
    const UWorld* World = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    if (!World || !HayModeloCargado() || Deseado.ContainsNaN()) return Deseado;
    const ACharacter* Tecnico = UGameplayStatics::GetPlayerCharacter(World, 0);
    FVector Punto;
    // Punto is read only when the search reports success. The player's character may be null here;
    // it supplies the capsule and is also handed to the search.
    return BuscarPisoTecnico(*World, Deseado, CapsulaTecnico(Tecnico), Tecnico, Punto, 1000000000.0) ? Punto : Deseado;
}
