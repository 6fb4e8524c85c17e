/*
 * Checks that collision bodies in a world follow the components that own them, using line traces,
 * sphere sweeps and overlap tests. Actors carry a mesh or a box as their root; a test changes the
 * component, then queries the world again to see whether the body changed with it. The last test
 * follows collision cooking: a cook runs on a worker thread, reports back in a later frame, and
 * reaches a body only when that body is recreated.
 */
#include "Core/ThreadPool.h"
#include "Engine/ShapeComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"

namespace
{
    class AMeshTestActor : public AActor
    {
        DECLARE_CLASS(AMeshTestActor, AActor)
    public:
        AMeshTestActor()
        {
            Mesh = CreateDefaultSubobject<UStaticMeshComponent>("Mesh");
            // As the root, the mesh takes the actor's transform, so moving the actor moves the
            // body.
            SetRootComponent(Mesh);
        }
        UStaticMeshComponent* Mesh = nullptr;
    };
    IMPLEMENT_CLASS(AMeshTestActor, "/Script/EngineTests", CLASS_None)

    class ABoxTestActor : public AActor
    {
        DECLARE_CLASS(ABoxTestActor, AActor)
    public:
        ABoxTestActor()
        {
            Box = CreateDefaultSubobject<UBoxComponent>("Box");
            SetRootComponent(Box);
        }
        UBoxComponent* Box = nullptr;
    };
    IMPLEMENT_CLASS(ABoxTestActor, "/Script/EngineTests", CLASS_None)

    // A square of half size 500 at height 0, facing up.
    UStaticMesh* FloorMesh()
    {
        auto* Mesh = NewObject<UStaticMesh>();
        // Only positions and indices are given: normals, UVs and sections may be left empty.
        FStaticMeshRawData Raw;
        Raw.Positions = {FVector3f(-500, -500, 0), FVector3f(500, -500, 0), FVector3f(500, 500, 0), FVector3f(-500, 500, 0)};
        Raw.Indices = {0, 1, 2, 0, 2, 3};
        std::string Error;
        // The ASSERT macros return without a value, so they cannot be used in a function that
        // returns a pointer.
        EXPECT_TRUE(Mesh->BuildFromRawData(Raw, Error)) << Error;
        return Mesh;
    }

    // Far from the technician's start, and high above the room's floor.
    const FVector Away(5000.0, 5000.0, 5000.0);

    class FWorldCollisionTest : public FEngineTest
    {
    protected:
        AMeshTestActor* SpawnFloor(UStaticMesh* Mesh, const FVector& Location = Away)
        {
            const FTransform Transform(Location);
            auto* Actor = Cast<AMeshTestActor>(GetWorld()->SpawnActor(AMeshTestActor::StaticClass(), &Transform));
            // The mesh arrives after the spawn, so the component has to create its body at this
            // point.
            if (Actor) Actor->Mesh->SetStaticMesh(Mesh);
            return Actor;
        }
        // Traces from 1000 above Away to 1000 below, so a floor at Away is met at distance 1000.
        // bComplex asks for the triangles instead of simple shapes.
        bool TraceDown(FHitResult& Hit, ECollisionChannel Channel = ECC_Visibility, bool bComplex = true) const
        {
            return GetWorld()->LineTraceSingleByChannel(Hit, Away + FVector(0.0, 0.0, 1000.0), Away - FVector(0.0, 0.0, 1000.0), Channel,
                                                        FCollisionQueryParams(FName("Test"), bComplex));
        }
        // Sweeps a sphere of radius 20 on the pawn channel along the same path. It passes no query
        // parameters, so it meets simple shapes unless the body uses its triangles as simple ones.
        bool SweepDown(FHitResult& Hit) const
        {
            return GetWorld()->SweepSingleByChannel(Hit, Away + FVector(0.0, 0.0, 1000.0), Away - FVector(0.0, 0.0, 1000.0), FQuat::Identity,
                                                    ECC_Pawn, FCollisionShape::MakeSphere(20.0));
        }
    };
}

TEST_F(FWorldCollisionTest, BodiesFollowTheirComponents)
{
    AMeshTestActor* Floor = SpawnFloor(FloorMesh());
    ASSERT_NE(Floor, nullptr);
    EXPECT_TRUE(Floor->Mesh->IsPhysicsStateCreated());
    FHitResult Hit;
    ASSERT_TRUE(TraceDown(Hit));
    EXPECT_EQ(Hit.GetActor(), Floor);
    EXPECT_EQ(Hit.GetComponent(), Floor->Mesh);
    EXPECT_NEAR(Hit.ImpactPoint.Z, Away.Z, 1e-4);
    EXPECT_NEAR(Hit.Distance, 1000.0f, 1e-2f);
    // A mesh without simple shapes answers only complex traces by default.
    EXPECT_FALSE(TraceDown(Hit, ECC_Visibility, false));
    EXPECT_FALSE(SweepDown(Hit));

    // Moving the actor has to move the existing body, without recreating anything by hand.
    Floor->SetActorLocation(Away + FVector(0.0, 0.0, 200.0));
    ASSERT_TRUE(TraceDown(Hit));
    EXPECT_NEAR(Hit.ImpactPoint.Z, Away.Z + 200.0, 1e-4);

    struct FCase
    {
        const char* What;
        std::function<void(UStaticMeshComponent&)> Change;
        bool bVisibility, bCamera;
    };
    // The cases run in order on one component and each starts from the state the previous one
    // left, so reordering changes the results. BlockAll, for example, must also undo the
    // visibility response ignored two cases earlier, and "no mesh" comes last because it removes
    // the body.
    const FCase Cases[] = {
        {"no collision", [](UStaticMeshComponent& C) { C.SetCollisionEnabled(ECollisionEnabled::NoCollision); }, false, false},
        {"query only", [](UStaticMeshComponent& C) { C.SetCollisionEnabled(ECollisionEnabled::QueryOnly); }, true, true},
        {"physics only", [](UStaticMeshComponent& C) { C.SetCollisionEnabled(ECollisionEnabled::PhysicsOnly); }, false, false},
        {"query and physics", [](UStaticMeshComponent& C) { C.SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics); }, true, true},
        {"ignores visibility", [](UStaticMeshComponent& C) { C.SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore); }, false, true},
        {"profile NoCollision", [](UStaticMeshComponent& C) { C.SetCollisionProfileName("NoCollision"); }, false, false},
        {"profile BlockAll", [](UStaticMeshComponent& C) { C.SetCollisionProfileName("BlockAll"); }, true, true},
        {"actor collision off", [](UStaticMeshComponent& C) { C.GetOwner()->SetActorEnableCollision(false); }, false, false},
        {"actor collision on", [](UStaticMeshComponent& C) { C.GetOwner()->SetActorEnableCollision(true); }, true, true},
        {"no mesh", [](UStaticMeshComponent& C) { C.SetStaticMesh(nullptr); }, false, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        Case.Change(*Floor->Mesh);
        EXPECT_EQ(TraceDown(Hit, ECC_Visibility), Case.bVisibility);
        EXPECT_EQ(TraceDown(Hit, ECC_Camera), Case.bCamera);
    }

    Floor->Mesh->SetStaticMesh(FloorMesh());
    // Shows that the new mesh brought the body back; otherwise the miss after Destroy would prove
    // nothing.
    ASSERT_TRUE(TraceDown(Hit));
    Floor->Destroy();
    CollectGarbage();
    EXPECT_FALSE(TraceDown(Hit));
    // Hit still held the floor from the previous trace, so a miss must also reset the result.
    EXPECT_EQ(Hit.GetActor(), nullptr);
}

TEST_F(FWorldCollisionTest, ShapesAnswerSweepsAndOverlaps)
{
    const FTransform Transform(Away);
    auto* Actor = Cast<ABoxTestActor>(GetWorld()->SpawnActor(ABoxTestActor::StaticClass(), &Transform));
    ASSERT_NE(Actor, nullptr);
    Actor->Box->SetBoxExtent(FVector(100.0, 100.0, 50.0));
    FHitResult Hit;
    ASSERT_TRUE(SweepDown(Hit));
    EXPECT_EQ(Hit.GetComponent(), Actor->Box);
    // Location is the sphere's centre at contact: the box's top at 50 plus the radius of 20.
    EXPECT_NEAR(Hit.Location.Z, Away.Z + 70.0, 1e-3);
    EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector::UpVector, 1e-9));

    // Resizing a live box must update its body: the top is now at 150, so the sphere stops at 170.
    Actor->Box->SetBoxExtent(FVector(100.0, 100.0, 150.0));
    ASSERT_TRUE(SweepDown(Hit));
    EXPECT_NEAR(Hit.Location.Z, Away.Z + 170.0, 1e-3);
    // Scale multiplies the extent, 150 by 2, which puts the top at 300 and the sphere's centre at
    // 320.
    Actor->SetActorScale3D(FVector(1.0, 1.0, 2.0));
    ASSERT_TRUE(SweepDown(Hit));
    EXPECT_NEAR(Hit.Location.Z, Away.Z + 320.0, 1e-3);
    EXPECT_TRUE(Actor->Box->GetScaledBoxExtent().Equals(FVector(100.0, 100.0, 300.0)));

    // Radius 34 and half height 88: centred at 350 the capsule reaches down to 262, below the
    // box's top at 300; centred at 400 it ends at 312 and clears it.
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(34.0, 88.0);
    EXPECT_TRUE(GetWorld()->OverlapBlockingTestByChannel(Away + FVector(0.0, 0.0, 350.0), FQuat::Identity, ECC_Pawn, Capsule));
    EXPECT_FALSE(GetWorld()->OverlapBlockingTestByChannel(Away + FVector(0.0, 0.0, 400.0), FQuat::Identity, ECC_Pawn, Capsule));
    FCollisionQueryParams Params;
    Params.AddIgnoredActor(Actor);
    // The same spot that overlapped above is free once the box's actor is ignored.
    EXPECT_FALSE(GetWorld()->OverlapBlockingTestByChannel(Away + FVector(0.0, 0.0, 350.0), FQuat::Identity, ECC_Pawn, Capsule, Params));

    // Multi traces by object type list the box's entry.
    std::vector<FHitResult> Hits;
    ASSERT_TRUE(GetWorld()->LineTraceMultiByObjectType(Hits, Away + FVector(0.0, 0.0, 1000.0), Away - FVector(0.0, 0.0, 1000.0),
                                                       FCollisionObjectQueryParams(ECC_WorldDynamic)));
    // The line runs right through the box, yet gives one entry, and an object type query reports
    // it as not blocking.
    ASSERT_EQ(Hits.size(), 1u);
    EXPECT_EQ(Hits[0].GetActor(), Actor);
    EXPECT_FALSE(Hits[0].bBlockingHit);
}

TEST_F(FWorldCollisionTest, BodySetupsCookOnALaterTickAndBodiesTakeItWhenRecreated)
{
    UStaticMesh* Mesh = FloorMesh();
    UBodySetup* Setup = Mesh->GetBodySetup();
    ASSERT_NE(Setup, nullptr);
    // Set before the component receives the mesh, because the body is made at that moment.
    Setup->bNeverNeedsCookedCollisionData = true;
    AMeshTestActor* Floor = SpawnFloor(Mesh);
    FHitResult Hit;
    EXPECT_FALSE(TraceDown(Hit)); // no triangles were cooked

    Setup->bNeverNeedsCookedCollisionData = false;
    // Lets simple queries use the triangles, which the sphere sweep further down depends on.
    Setup->CollisionTraceFlag = CTF_UseComplexAsSimple;
    Setup->bDoubleSidedGeometry = true;
    // Collects each callback's result in order. The lambdas hold it by reference, so no callback
    // may still be waiting when the test returns.
    std::vector<bool> Finished;
    Setup->CreatePhysicsMeshesAsync(FOnAsyncPhysicsCookFinished::CreateLambda([&Finished](bool bSuccess) { Finished.push_back(bSuccess); }));
    EXPECT_TRUE(Setup->IsAsyncCookPending());
    // Even once the worker is done, the cook finishes only in a frame.
    GetGlobalThreadPool().WaitUntilIdle();
    EXPECT_TRUE(Finished.empty());
    Tick(DefaultFrameStep);
    ASSERT_EQ(Finished, std::vector<bool>{true});
    EXPECT_FALSE(Setup->IsAsyncCookPending());
    EXPECT_TRUE(Setup->HasCreatedPhysicsMeshes());

    // The body keeps what it was made with until it is remade.
    EXPECT_FALSE(TraceDown(Hit));
    // Remaking the body is what picks up the new triangles and the double-sided setting.
    Floor->Mesh->RecreatePhysicsState();
    EXPECT_TRUE(TraceDown(Hit));
    EXPECT_TRUE(SweepDown(Hit)); // complex as simple
    // Double-sided: met from below too.
    EXPECT_TRUE(GetWorld()->LineTraceSingleByChannel(Hit, Away - FVector(0.0, 0.0, 100.0), Away + FVector(0.0, 0.0, 100.0), ECC_Visibility,
                                                     FCollisionQueryParams(NAME_None, true)));

    // An aborted cook changes nothing and says so later.
    Setup->bDoubleSidedGeometry = false;
    Setup->CreatePhysicsMeshesAsync(FOnAsyncPhysicsCookFinished::CreateLambda([&Finished](bool bSuccess) { Finished.push_back(bSuccess); }));
    Setup->AbortPhysicsMeshAsyncCreation();
    EXPECT_FALSE(Setup->IsAsyncCookPending());
    // The abort ends the pending state at once, but its callback, with false, waits for the flush
    // below.
    EXPECT_EQ(Finished.size(), 1u);
    FlushAsyncTasks();
    EXPECT_EQ(Finished, (std::vector<bool>{true, false}));
    Floor->Mesh->RecreatePhysicsState();
    // A hit from below, even on a remade body, shows that the setup still holds the earlier
    // double-sided triangles.
    EXPECT_TRUE(GetWorld()->LineTraceSingleByChannel(Hit, Away - FVector(0.0, 0.0, 100.0), Away + FVector(0.0, 0.0, 100.0), ECC_Visibility,
                                                     FCollisionQueryParams(NAME_None, true)));

    // A setup collected while its cook runs: the cook's end finds nothing.
    Setup->CreatePhysicsMeshesAsync(FOnAsyncPhysicsCookFinished::CreateLambda([&Finished](bool bSuccess) { Finished.push_back(bSuccess); }));
    Floor->Destroy();
    Mesh->MarkAsGarbage();
    CollectGarbage();
    FlushAsyncTasks();
    // Still the two earlier results: for a collected setup the callback is dropped, not called
    // with false.
    EXPECT_EQ(Finished.size(), 2u);
}
