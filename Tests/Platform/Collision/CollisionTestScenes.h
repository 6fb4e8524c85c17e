#pragma once
// Small scenes for the collision tests: meshes made of quads, simple
// shapes, and stand-in actor and component pointers (the scene never follows
// them).

#include "Collision/CollisionScene.h"
#include "Math/Math.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline AActor* TestActor(int Index)
{
    static char Slots[16];
    return reinterpret_cast<AActor*>(&Slots[Index]);
}

inline UPrimitiveComponent* TestComponent(int Index)
{
    static char Slots[16];
    return reinterpret_cast<UPrimitiveComponent*>(&Slots[Index]);
}

struct FMeshBuilder
{
    std::vector<FVector3f> Vertices;
    std::vector<uint32_t> Indices;

    // A quad A B C D, front toward (B - A) ^ (D - A).
    FMeshBuilder& Quad(const FVector& A, const FVector& B, const FVector& C, const FVector& D)
    {
        const uint32_t First = static_cast<uint32_t>(Vertices.size());
        for (const FVector& P : {A, B, C, D}) Vertices.emplace_back(P);
        for (uint32_t I : {0u, 1u, 2u, 0u, 2u, 3u}) Indices.push_back(First + I);
        return *this;
    }
    // A horizontal square of half size Half at height Z, facing up.
    FMeshBuilder& Floor(double Z, double Half, const FVector& Center = FVector::ZeroVector)
    {
        return Quad(Center + FVector(-Half, -Half, Z), Center + FVector(Half, -Half, Z), Center + FVector(Half, Half, Z),
                    Center + FVector(-Half, Half, Z));
    }
    // A ramp from the origin rising Rise over Run along +X, Width each side of
    // the X axis, facing up: its normal's Z is Run / sqrt(Run^2 + Rise^2).
    FMeshBuilder& Ramp(double Run, double Rise, double Width)
    {
        return Quad({0.0, -Width, 0.0}, {Run, -Width, Rise}, {Run, Width, Rise}, {0.0, Width, 0.0});
    }

    std::shared_ptr<FCollisionGeometry> Geometry(ECollisionTraceFlag Flag = CTF_UseComplexAsSimple,
                                                 bool bDoubleSided = true) const
    {
        auto Result = std::make_shared<FCollisionGeometry>();
        Result->TriMesh = std::make_shared<FTriangleMesh>(Vertices, Indices);
        Result->CollisionTraceFlag = Flag;
        Result->bDoubleSidedGeometry = bDoubleSided;
        return Result;
    }
};

inline std::shared_ptr<FCollisionGeometry> BoxGeometry(const FVector& Center, const FVector& HalfExtent)
{
    auto Result = std::make_shared<FCollisionGeometry>();
    FKBoxElem Box;
    Box.Center = Center;
    Box.X = 2.0 * HalfExtent.X;
    Box.Y = 2.0 * HalfExtent.Y;
    Box.Z = 2.0 * HalfExtent.Z;
    Result->AggGeom.BoxElems.push_back(Box);
    return Result;
}

inline FBodyCollisionSettings BlockAll(ECollisionChannel ObjectType = ECC_WorldStatic)
{
    FBodyCollisionSettings Settings;
    Settings.ObjectType = ObjectType;
    return Settings;
}

inline ::testing::AssertionResult NearVector(const FVector& Actual, const FVector& Expected, double Tolerance)
{
    if (Actual.Equals(Expected, Tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << Actual.X << ", " << Actual.Y << ", " << Actual.Z << ") is not ("
                                         << Expected.X << ", " << Expected.Y << ", " << Expected.Z << ")";
}
