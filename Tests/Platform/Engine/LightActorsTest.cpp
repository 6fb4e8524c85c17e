// The light and static mesh actors: each spawned with its component as its
// root, moved and turned with it.

#include "Engine/LightActors.h"
#include "Engine/LightComponent.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"

#include <gtest/gtest.h>

namespace
{
    class FLightActorsTest : public FEngineTest
    {
    };
}

// Runs the same checks on four actor types through a table that pairs each actor with its
// component and the expected class.
TEST_F(FLightActorsTest, EachActorIsItsComponentAsTheRoot)
{
    struct FCase
    {
        const char* Name;
        AActor* Actor;
        USceneComponent* Component;
        UClass* Class;
    };
    auto* Sol = GetWorld()->SpawnActor<ADirectionalLight>();
    auto* Foco = GetWorld()->SpawnActor<APointLight>();
    auto* Cielo = GetWorld()->SpawnActor<ASkyLight>();
    auto* Malla = GetWorld()->SpawnActor<AStaticMeshActor>();
    // Checked before the table is built, because its rows call a getter on each of these pointers.
    ASSERT_TRUE(Sol && Foco && Cielo && Malla);
    const FCase Cases[] = {
        {"directional", Sol, Sol->GetComponent(), UDirectionalLightComponent::StaticClass()},
        {"point", Foco, Foco->GetPointLightComponent(), UPointLightComponent::StaticClass()},
        {"sky", Cielo, Cielo->GetLightComponent(), USkyLightComponent::StaticClass()},
        {"static mesh", Malla, Malla->GetStaticMeshComponent(), UStaticMeshComponent::StaticClass()},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ASSERT_NE(Case.Component, nullptr);
        EXPECT_EQ(Case.Actor->GetRootComponent(), Case.Component);
        // IsA also accepts a subclass, so an actor may use a more derived component and still
        // pass.
        EXPECT_TRUE(Case.Component->IsA(Case.Class));
        EXPECT_TRUE(Case.Component->IsRegistered());
        // The place is set on the actor but read from the component below, so the check fails if
        // the root does not follow.
        Case.Actor->SetActorLocationAndRotation(FVector(100, 200, 300), FRotator(-45, 90, 0));
        EXPECT_TRUE(Case.Component->GetComponentLocation().Equals(FVector(100, 200, 300)));
    }
    // These compare pointers: the general and the specific getter must give the same object, not
    // two alike.
    EXPECT_EQ(Sol->GetLightComponent(), Sol->GetComponent());
    EXPECT_EQ(Foco->GetLightComponent(), Foco->GetPointLightComponent());
    // The name is compared as text, so renaming the component inside the actor breaks this check.
    EXPECT_EQ(Malla->GetStaticMeshComponent()->GetName(), "StaticMeshComponent");
    // A directional light shines along its actor's forward axis.
    EXPECT_TRUE(Sol->GetComponent()->GetForwardVector().Equals(Sol->GetActorForwardVector(), 1e-9));
}
