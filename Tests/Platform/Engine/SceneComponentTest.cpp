/*
 * Places actors and scene components in a world and checks how transforms, attachment, visibility,
 * mobility and bounds carry through the tree. SpawnAt() gives actors with a root component and
 * AddChild() hangs more components below it, so a test builds a small tree, changes one node and
 * reads the others back. World values are compared with numbers worked out by hand, mostly within
 * a tolerance because they pass through rotations. The recording actors serve here just as actors
 * with a root; their journal is not read.
 */
#include "EngineTestTypes.h"

#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"

namespace
{
    class FSceneComponentTest : public FEngineTest
    {
    protected:
        AActor* SpawnAt(const FTransform& Transform)
        {
            // Tests need a root to move and attach. A bare AActor spawned by class has none, as
            // ActorsTakeTheirPlaceWithARotatorOrAQuaternion shows at its end.
            return GetWorld()->SpawnActor(ARecordingActor::StaticClass(), &Transform);
        }
    };

    USceneComponent* AddChild(AActor* Owner, USceneComponent* Parent, const char* Name)
    {
        auto* Child = NewObject<USceneComponent>(Owner, USceneComponent::StaticClass(), Name);
        // The new component's own transform is kept as relative to Parent, so tests set the offset
        // they want afterwards. The link is made before registration, so the component enters the
        // world already in its place in the tree.
        Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
        Child->RegisterComponent();
        return Child;
    }
}

TEST_F(FSceneComponentTest, WorldTransformComposesRelativeWithTheParents)
{
    // Parent turned 90 degrees about Z and scaled by 2: a child 10 cm ahead
    // (X) lands 20 cm along world Y from the parent.
    AActor* Parent = SpawnAt(FTransform(FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0)));
    USceneComponent* Child = AddChild(Parent, Parent->GetRootComponent(), "Child");
    Child->SetRelativeLocation(FVector(10.0, 0.0, 0.0));
    EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(100.0, 20.0, 0.0)));
    EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(2.0)));
    EXPECT_TRUE(Child->GetForwardVector().Equals(FVector(0.0, 1.0, 0.0)));

    USceneComponent* Grandchild = AddChild(Parent, Child, "Grandchild");
    // The child stands at (100, 20, 0) with yaw 90 and scale 2. The offset (0, 5, 0) doubles to
    // (0, 10, 0), turns to (-10, 0, 0) and gives (90, 20, 0); the yaws add up to 180 and the
    // scales multiply to 1.
    Grandchild->SetRelativeTransform(FTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 5.0, 0.0), FVector(0.5)));
    EXPECT_TRUE(Grandchild->GetComponentLocation().Equals(FVector(90.0, 20.0, 0.0)));
    EXPECT_NEAR(Grandchild->GetComponentRotation().Yaw, 180.0, 1e-6);
    EXPECT_TRUE(Grandchild->GetComponentScale().Equals(FVector(1.0)));

    // Moving the actor moves the whole subtree.
    Parent->SetActorLocation(FVector(0.0, 0.0, 50.0));
    // The parent went from (100, 0, 0) to (0, 0, 50), so everything below it shifts by (-100, 0,
    // 50).
    EXPECT_TRUE(Grandchild->GetComponentLocation().Equals(FVector(-10.0, 20.0, 50.0)));
    // Setting a world place works back through the parents.
    Grandchild->SetWorldLocation(FVector(0.0, 0.0, 0.0));
    EXPECT_TRUE(Grandchild->GetComponentLocation().Equals(FVector::ZeroVector, 1e-9));
    // The child is now at (0, 20, 50), so the world offset to the origin is (0, -20, -50). Turning
    // it back by 90 degrees gives (-20, 0, -50), and halving for the scale gives (-10, 0, -25).
    EXPECT_TRUE(Grandchild->GetRelativeLocation().Equals(FVector(-10.0, 0.0, -25.0), 1e-9));
}

TEST_F(FSceneComponentTest, AttachmentRulesKeepRelativeKeepWorldOrSnap)
{
    const FTransform ParentPlace(FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0));
    const FTransform ChildPlace(FRotator(0.0, 0.0, 0.0), FVector(0.0, 40.0, 0.0), FVector(1.0));
    struct FCase
    {
        const char* What;
        FAttachmentTransformRules Rules;
        FVector WorldLocation;
        double WorldYaw;
        FVector WorldScale;
    };
    // For the first row, (0, 40, 0) doubles to (0, 80, 0), turns to (-80, 0, 0) and is added to
    // the parent's (100, 0, 0), giving (20, 0, 0). Both snapping rows take the parent's place and
    // yaw and differ in scale alone.
    const FCase Cases[] = {
        // The old world place is taken as relative to the parent.
        {"keep relative", FAttachmentTransformRules::KeepRelativeTransform, FVector(20.0, 0.0, 0.0), 90.0, FVector(2.0)},
        {"keep world", FAttachmentTransformRules::KeepWorldTransform, FVector(0.0, 40.0, 0.0), 0.0, FVector(1.0)},
        {"snap with scale", FAttachmentTransformRules::SnapToTargetIncludingScale, FVector(100.0, 0.0, 0.0), 90.0, FVector(2.0)},
        {"snap keeping world scale", FAttachmentTransformRules::SnapToTargetNotIncludingScale, FVector(100.0, 0.0, 0.0), 90.0, FVector(1.0)},
    };
    AActor* Parent = SpawnAt(ParentPlace);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        // A fresh child for each rule, so none starts from where the last one left it.
        AActor* Child = SpawnAt(ChildPlace);
        ASSERT_TRUE(Child->AttachToActor(Parent, Case.Rules));
        EXPECT_EQ(Child->GetAttachParentActor(), Parent);
        EXPECT_TRUE(Child->GetActorLocation().Equals(Case.WorldLocation, 1e-6)) << Child->GetActorLocation().ToString();
        EXPECT_NEAR(Child->GetActorRotation().Yaw, Case.WorldYaw, 1e-6);
        EXPECT_TRUE(Child->GetActorScale3D().Equals(Case.WorldScale, 1e-9));

        // Detaching keeps the world place.
        const FVector Before = Child->GetActorLocation();
        Child->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
        EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
        EXPECT_TRUE(Child->GetActorLocation().Equals(Before, 1e-6));
    }
}

TEST_F(FSceneComponentTest, ActorsTakeTheirPlaceWithARotatorOrAQuaternion)
{
    // Turned about an axis that no rotator component lines up with.
    const FQuat Turn = FQuat(FVector(1.0, 2.0, 3.0).GetSafeNormal(), 1.1);
    const FVector Place(30.0, -20.0, 10.0);
    AActor* Parent = SpawnAt(FTransform(FRotator(10.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0)));
    // The attached round is the harder one: a world place then has to be worked back through a
    // parent that is itself turned and scaled.
    for (const bool bAttached : {false, true})
    {
        SCOPED_TRACE(bAttached ? "attached" : "free");
        AActor* ByQuat = SpawnAt(FTransform(FVector(5.0, 5.0, 5.0)));
        // Starts elsewhere than ByQuat, so their equal transforms at the end must come from the
        // calls under test.
        AActor* ByRotator = SpawnAt(FTransform::Identity);
        USceneComponent* Child = AddChild(ByQuat, ByQuat->GetRootComponent(), "Child");
        Child->SetRelativeLocation(FVector(10.0, 0.0, 0.0));
        if (bAttached)
        {
            // Keeping the world transform leaves the actor at scale 1 under a parent of scale 2.
            // The child check below relies on it, as its offset of 10 is expected unscaled.
            ASSERT_TRUE(ByQuat->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
            ASSERT_TRUE(ByRotator->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
        }
        ASSERT_TRUE(ByQuat->SetActorLocationAndRotation(Place, Turn, false, nullptr, ETeleportType::TeleportPhysics));
        // The same turn given as a rotator; the conversion must not move the result by more than
        // the tolerance.
        ASSERT_TRUE(ByRotator->SetActorLocationAndRotation(Place, Turn.Rotator()));
        EXPECT_TRUE(ByQuat->GetActorLocation().Equals(Place, 1e-9)) << ByQuat->GetActorLocation().ToString();
        EXPECT_TRUE(ByQuat->GetActorQuat().Equals(Turn, 1e-9));
        EXPECT_TRUE(ByQuat->GetActorTransform().Equals(ByRotator->GetActorTransform(), 1e-9));
        // The actor's components move with it.
        EXPECT_TRUE(Child->GetComponentLocation().Equals(Place + Turn.RotateVector(FVector(10.0, 0.0, 0.0)), 1e-9));
    }
    // Without a root there is nothing to move.
    AActor* Empty = GetWorld()->SpawnActor(AActor::StaticClass(), &FTransform::Identity);
    ASSERT_NE(Empty, nullptr);
    // The actor exists, but its place is that of its root, so the call reports failure.
    EXPECT_FALSE(Empty->SetActorLocationAndRotation(Place, Turn));
}

TEST_F(FSceneComponentTest, AttachedActorsAndCyclesAndDestroyedParents)
{
    AActor* Parent = SpawnAt(FTransform(FVector(10.0, 0.0, 0.0)));
    AActor* Child = SpawnAt(FTransform(FVector(0.0, 10.0, 0.0)));
    AActor* Grandchild = SpawnAt(FTransform::Identity);
    ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
    ASSERT_TRUE(Grandchild->AttachToActor(Child, FAttachmentTransformRules::KeepWorldTransform));
    std::vector<AActor*> Attached;
    // The last argument asks for the whole subtree, which is why Grandchild is listed although it
    // hangs from Child.
    Parent->GetAttachedActors(Attached, true, true);
    EXPECT_EQ(Attached, (std::vector<AActor*>{Child, Grandchild}));

    // Grandchild already hangs below Parent through Child, so this link would close a loop. The
    // next check tries the shortest loop, a component attached to itself.
    EXPECT_FALSE(Parent->AttachToActor(Grandchild, FAttachmentTransformRules::KeepWorldTransform)) << "a cycle is refused";
    EXPECT_FALSE(Parent->GetRootComponent()->AttachToComponent(Parent->GetRootComponent(), FAttachmentTransformRules::KeepWorldTransform));

    // A destroyed parent leaves its children where they were.
    Parent->SetActorLocation(FVector(50.0, 0.0, 0.0));
    // Read after the parent's move, which took the child along by 40 to (40, 10, 0). This is the
    // place to keep, not the one it was spawned at.
    const FVector ChildPlace = Child->GetActorLocation();
    Parent->Destroy();
    EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
    EXPECT_TRUE(Child->GetActorLocation().Equals(ChildPlace, 1e-9));
    // Just the link to the destroyed actor is cut; links further down stay.
    EXPECT_EQ(Grandchild->GetAttachParentActor(), Child);
}

TEST_F(FSceneComponentTest, VisibilityAndHiddenInGamePropagateWhenAsked)
{
    AActor* Actor = SpawnAt(FTransform::Identity);
    USceneComponent* Root = Actor->GetRootComponent();
    USceneComponent* Child = AddChild(Actor, Root, "Child");
    USceneComponent* Grandchild = AddChild(Actor, Child, "Grandchild");

    // Without the second argument a component's own flag alone changes, so the child still counts
    // as visible under an invisible root.
    Root->SetVisibility(false);
    EXPECT_FALSE(Root->IsVisible());
    EXPECT_TRUE(Child->IsVisible());
    Root->SetVisibility(false, true);
    EXPECT_FALSE(Grandchild->IsVisible());
    // The grandchild's own flag was cleared by the call on the root, so showing its parent does
    // not bring it back.
    Child->SetVisibility(true);
    EXPECT_TRUE(Child->IsVisible());
    EXPECT_FALSE(Grandchild->IsVisible());
    Root->SetVisibility(true, true);
    EXPECT_TRUE(Grandchild->IsVisible());

    Root->SetHiddenInGame(true, true);
    EXPECT_FALSE(Grandchild->IsVisible());
    // Being hidden in game is kept apart from the visible flag. IsVisible() needs both to agree,
    // so clearing the hidden flag below is enough to show the component again.
    EXPECT_TRUE(Grandchild->GetVisibleFlag());
    Root->SetHiddenInGame(false, true);
    EXPECT_TRUE(Grandchild->IsVisible());

    Actor->SetActorHiddenInGame(true);
    EXPECT_TRUE(Actor->IsHidden());
}

TEST_F(FSceneComponentTest, StaticComponentsRefuseToMoveOnceInPlay)
{
    AActor* Actor = SpawnAt(FTransform(FVector(1.0, 2.0, 3.0)));
    // Set after spawning, so the actor already has its place and is in play when the move is
    // tried.
    Actor->GetRootComponent()->SetMobility(EComponentMobility::Static);
    EXPECT_FALSE(Actor->SetActorLocation(FVector(9.0, 9.0, 9.0)));
    EXPECT_EQ(Actor->GetActorLocation(), FVector(1.0, 2.0, 3.0));
    // The same move succeeds once mobility is changed back, so mobility was what stopped it.
    Actor->GetRootComponent()->SetMobility(EComponentMobility::Movable);
    EXPECT_TRUE(Actor->SetActorLocation(FVector(9.0, 9.0, 9.0)));
    EXPECT_EQ(Actor->GetActorLocation(), FVector(9.0, 9.0, 9.0));
    // Not finite: refused, the place stays.
    Actor->SetActorLocation(FVector(std::nan(""), 0.0, 0.0));
    EXPECT_EQ(Actor->GetActorLocation(), FVector(9.0, 9.0, 9.0));
}

TEST_F(FSceneComponentTest, ActorBoundsCoverItsRegisteredMeshes)
{
    auto* Mesh = NewObject<UStaticMesh>();
    FStaticMeshRawData Raw;
    // These corners span a box centred on (0, 0, 100) with half sizes (50, 10, 100).
    Raw.Positions = {FVector3f(-50.0f, -10.0f, 0.0f), FVector3f(50.0f, -10.0f, 0.0f), FVector3f(50.0f, 10.0f, 200.0f)};
    Raw.Indices = {0, 1, 2};
    std::string Error;
    ASSERT_TRUE(Mesh->BuildFromRawData(Raw, Error)) << Error;

    AActor* Actor = SpawnAt(FTransform(FRotator::ZeroRotator, FVector(0.0, 0.0, 100.0), FVector(2.0)));
    FVector Origin, Extent;
    // The actor has just its root so far, which adds nothing to the bounds.
    Actor->GetActorBounds(false, Origin, Extent);
    EXPECT_EQ(Extent, FVector::ZeroVector) << "no primitive, no bounds";

    auto* Screen = NewObject<UStaticMeshComponent>(Actor, UStaticMeshComponent::StaticClass(), "StaticMesh");
    // Attached before registration, so the mesh component takes on the actor's place and scale.
    Screen->SetupAttachment(Actor->GetRootComponent());
    Screen->SetStaticMesh(Mesh);
    Screen->RegisterComponent();
    Actor->GetActorBounds(false, Origin, Extent);
    // The centre is at 100 + 2 * 100 = 300 up, and the scale of 2 doubles the half sizes to (100,
    // 20, 200).
    EXPECT_TRUE(Origin.Equals(FVector(0.0, 0.0, 300.0), 1e-6));
    EXPECT_TRUE(Extent.Equals(FVector(100.0, 20.0, 200.0), 1e-6));
    Screen->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    // True leaves out components without collision, and the one mesh has just lost its own.
    Actor->GetActorBounds(true, Origin, Extent);
    EXPECT_EQ(Extent, FVector::ZeroVector) << "only colliding components were asked for";
}
