/*
 * Sets the actor's loading flags at construction, then only latches the kit's scenes-loaded
 * report.
 */
#include "Scenery/StravikModeloAsync.h"

IMPLEMENT_CLASS(ASTRVModeloAsync, "/Script/Stravik", CLASS_NotPlaceable)

ASTRVModeloAsync::ASTRVModeloAsync()
{
    PrimaryActorTick.bCanEverTick = false;
    bShowWhileLoading = true;
    bAllowLights = false;
}

void ASTRVModeloAsync::ReceiveOnScenesLoaded()
{
    bEscenasCargadas = true;
}
