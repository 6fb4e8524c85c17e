/*
 * Registers the level's actor list and owning world with reflection, both as transient properties.
 */
#include "Engine/Level.h"

#include "Engine/Actor.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(ULevel, "/Script/Engine", CLASS_None)

void ULevel::BindMembers(TClassBuilder<ULevel>& B)
{
    B.Property<&ULevel::Actors>("Actors", CPF_Transient);
    B.Property<&ULevel::OwningWorld>("OwningWorld", CPF_Transient);
}
