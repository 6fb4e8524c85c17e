/*
 * Builds basic meshes, textures and a default material in code. A static object hands the asset
 * registry one maker function per path, and each maker creates its object with the package and
 * name it is given. The mesh makers fill an FStaticMeshRawData and pass it to BuildMesh, which
 * turns it into a UStaticMesh or logs the reason. A maker that fails returns null.
 */
#include "Render/EngineResources.h"

#include "Core/Logging.h"
#include "Engine/StaticMesh.h"
#include "Object/AssetRegistry.h"
#include "Render/Materials/Material.h"
#include "Render/Renderer/SkyGradient.h"
#include "Render/Textures/Texture.h"
#include "Render/Textures/TextureCube.h"

#include <cmath>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogEngineResources, Log, All);

namespace
{
    UStaticMesh* BuildMesh(UObject* Package, FName Name, const FStaticMeshRawData& Raw)
    {
        auto* Mesh = NewObject<UStaticMesh>(Package, nullptr, Name, RF_Standalone);
        std::string Error;
        if (!Mesh || !Mesh->BuildFromRawData(Raw, Error))
        {
            UE_LOG(LogEngineResources, Error, "Basic shape %s: %s", Name.ToString().c_str(), Error.c_str());
            return nullptr;
        }
        return Mesh;
    }

    // U and V are half edges: (50, 0, 0) and (0, 50, 0) give a 100 x 100 square. Their order picks
    // the visible side, since the normal is U ^ V; swapping them turns the quad over, winding
    // included.
    void AddQuad(FStaticMeshRawData& Raw, const FVector& Centre, const FVector& U, const FVector& V)
    {
        const FVector Normal = (U ^ V).GetSafeNormal();
        // Offsets the indices past the vertices already there, so that several quads can share one
        // Raw.
        const uint32_t Base = static_cast<uint32_t>(Raw.Positions.size());
        const double Corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& C : Corners)
        {
            Raw.Positions.emplace_back(Centre + U * C[0] + V * C[1]);
            Raw.Normals.emplace_back(Normal);
            // The texture's V runs against the V axis: corner (-1, -1) gets (0, 1) and corner (1,
            // 1) gets (1, 0).
            Raw.UV0.emplace_back(C[0] * 0.5 + 0.5, 0.5 - C[1] * 0.5);
        }
        for (uint32_t I : {0u, 1u, 2u, 0u, 2u, 3u}) Raw.Indices.push_back(Base + I);
    }

    UObject* MakeCube(UObject* Package, FName Name)
    {
        FStaticMeshRawData Raw;
        const FVector Axes[3] = {{50, 0, 0}, {0, 50, 0}, {0, 0, 50}};
        for (int A = 0; A < 3; ++A)
        {
            // The cyclic order makes U ^ V point along N: for A = 0, Y ^ Z is +X. The opposite
            // face swaps the two to face -N.
            const FVector& N = Axes[A];
            const FVector& U = Axes[(A + 1) % 3];
            const FVector& V = Axes[(A + 2) % 3];
            AddQuad(Raw, N, U, V);
            AddQuad(Raw, -N, V, U);
        }
        UStaticMesh* Cube = BuildMesh(Package, Name, Raw);
        // As the engine's cube: its simple collision is its box (walking and other simple queries meet it).
        if (Cube && Cube->GetBodySetup())
        {
            FKBoxElem Box;
            Box.X = Box.Y = Box.Z = 100.0;
            Cube->GetBodySetup()->AggGeom.BoxElems.push_back(Box);
        }
        return Cube;
    }

    UObject* MakePlane(UObject* Package, FName Name)
    {
        FStaticMeshRawData Raw;
        AddQuad(Raw, FVector::ZeroVector, FVector(50, 0, 0), FVector(0, 50, 0));
        return BuildMesh(Package, Name, Raw);
    }

    UObject* MakeSphere(UObject* Package, FName Name)
    {
        constexpr int Slices = 32;
        constexpr int Stacks = 16;
        FStaticMeshRawData Raw;
        // Both loops include their end value, giving 17 x 33 = 561 vertices. Slice 32 repeats the
        // position of slice 0 with U = 1 instead of 0; without it the last column would run the
        // texture backwards.
        for (int Stack = 0; Stack <= Stacks; ++Stack)
        {
            const double Polar = UE_PI * Stack / Stacks;
            for (int Slice = 0; Slice <= Slices; ++Slice)
            {
                const double Azimuth = UE_TWO_PI * Slice / Slices;
                const FVector N(std::sin(Polar) * std::cos(Azimuth), std::sin(Polar) * std::sin(Azimuth), std::cos(Polar));
                Raw.Positions.emplace_back(N * 50.0);
                Raw.Normals.emplace_back(N);
                Raw.UV0.emplace_back(static_cast<double>(Slice) / Slices, static_cast<double>(Stack) / Stacks);
            }
        }
        for (int Stack = 0; Stack < Stacks; ++Stack)
        {
            for (int Slice = 0; Slice < Slices; ++Slice)
            {
                // A ring holds Slices + 1 vertices, so B lies one ring below A: stack 1, slice 2
                // gives A = 35, B = 68 and the triangles 35, 68, 36 and 36, 68, 69, wound
                // outwards.
                const uint32_t A = static_cast<uint32_t>(Stack * (Slices + 1) + Slice);
                const uint32_t B = A + Slices + 1;
                for (uint32_t I : {A, B, A + 1, A + 1, B, B + 1}) Raw.Indices.push_back(I);
            }
        }
        return BuildMesh(Package, Name, Raw);
    }

    UObject* MakeWhiteTexture(UObject* Package, FName Name)
    {
        UTexture2D* Texture = UTexture2D::CreateTransient(4, 4, PF_B8G8R8A8, Name, Package);
        if (!Texture) return nullptr;
        std::memset(Texture->GetPlatformData()->Mips[0].BulkData.Lock(LOCK_READ_WRITE), 0xff, 4 * 4 * 4);
        Texture->GetPlatformData()->Mips[0].BulkData.Unlock();
        Texture->SetFlags(RF_Standalone);
        Texture->UpdateResource();
        return Texture;
    }

    UObject* MakeDaylightCubemap(UObject* Package, FName Name)
    {
        UTextureCube* Cube = UTextureCube::CreateTransient(16, Name, Package);
        if (!Cube) return nullptr;
        const FSkyGradient Day{FLinearColor(0.2f, 0.4f, 0.85f), FLinearColor(0.75f, 0.8f, 0.88f), FLinearColor(0.12f, 0.11f, 0.1f)};
        // The lambda refers to Day on the stack, so it must not be called after this function
        // returns.
        Cube->Fill([&](const FVector& Direction) { return Day.Evaluate(Direction); });
        Cube->SetFlags(RF_Standalone);
        return Cube;
    }

    UObject* MakeDefaultMaterial(UObject* Package, FName Name)
    {
        return NewObject<UMaterial>(Package, nullptr, Name, RF_Standalone);
    }

    struct FRegisterEngineResources
    {
        FRegisterEngineResources()
        {
            // Only function pointers are handed over here. The paths are compile-time constants,
            // so they are ready whatever the order of static initialisers.
            FAssetRegistry& Registry = FAssetRegistry::Get();
            Registry.RegisterAsset(EngineResources::WhiteSquareTexture, &MakeWhiteTexture);
            Registry.RegisterAsset(EngineResources::DefaultMaterial, &MakeDefaultMaterial);
            Registry.RegisterAsset(EngineResources::Cube, &MakeCube);
            Registry.RegisterAsset(EngineResources::Plane, &MakePlane);
            Registry.RegisterAsset(EngineResources::Sphere, &MakeSphere);
            Registry.RegisterAsset(EngineResources::DaylightAmbientCubemap, &MakeDaylightCubemap);
        }
    };
    const FRegisterEngineResources GRegisterEngineResources;
}
