/*
 * Builds mesh and light components from a glTF asset while the actor is constructed. It claims the
 * asset, walks its nodes to create components, loads each mesh into the component waiting for it,
 * then drops the build data. The builder exists only between the claim and the final step, so
 * meshes have to be filled in that window. The claim also decides whether the asset is retired
 * along with the actor.
 */
#include "GltfRuntime/glTFRuntimeAssetActor.h"

#include "Core/StringUtil.h"
#include "Engine/LightComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "GltfRuntime/glTFRuntimeAsset.h"
#include "Math/Rotator.h"

#include <cmath>

IMPLEMENT_CLASS(AglTFRuntimeAssetActor, "/Script/glTFRuntime", CLASS_None)

namespace
{
    constexpr float DegreesPerRadian = 57.2957795f;

    // A matrix that gives a NaN transform falls back to identity, which puts the component at the
    // model's root.
    FTransform ToTransform(const FMatrix& Matrix)
    {
        FTransform Transform(Matrix);
        return Transform.ContainsNaN() ? FTransform::Identity : Transform;
    }
}

AglTFRuntimeAssetActor::AglTFRuntimeAssetActor()
{
    RootComponent = CreateDefaultSubobject<USceneComponent>("Root");
}

void AglTFRuntimeAssetActor::BindMembers(TClassBuilder<AglTFRuntimeAssetActor>& B)
{
    B.Property<&AglTFRuntimeAssetActor::Asset>("Asset", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&AglTFRuntimeAssetActor::StaticMeshConfig>("StaticMeshConfig", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&AglTFRuntimeAssetActor::bAllowLights>("bAllowLights", CPF_Edit | CPF_BlueprintVisible);
}

void AglTFRuntimeAssetActor::OnConstruction(const FTransform& Transform)
{
    Super::OnConstruction(Transform);
    StartBuild();
}

void AglTFRuntimeAssetActor::StartBuild()
{
    for (const FPendingMesh& Pending : CreateComponents()) FillMesh(Pending);
    FinishBuild();
}

void AglTFRuntimeAssetActor::Destroyed()
{
    // Only a claimed asset goes with the actor; one that another actor claimed first is left
    // alone.
    if (bClaimedAsset && IsValid(Asset)) Asset->MarkAsGarbage();
    Super::Destroyed();
}

std::vector<AglTFRuntimeAssetActor::FPendingMesh> AglTFRuntimeAssetActor::CreateComponents()
{
    std::vector<FPendingMesh> Pending;
    // Claim changes the asset, so it runs last and only on a valid one. An actor that loses the
    // claim gets no builder and no components.
    bClaimedAsset = IsValid(Asset) && Asset->Claim();
    if (!bClaimedAsset) return Pending;
    Builder = std::make_unique<FglTFRuntimeBuilder>(Asset, this, StaticMeshConfig);
    const FGltfDocument& Document = *Asset->GetDocument();
    Asset->ForEachSceneNode([&](int32_t NodeIndex, const FMatrix& ToRoot) {
        ReceiveOnNodeProcessed(NodeIndex);
        const FGltfNode& Node = Document.Nodes[static_cast<size_t>(NodeIndex)];
        // A negative index means no mesh and has to be ruled out before it is used as a subscript.
        if (Node.Mesh >= 0 && Document.Meshes[static_cast<size_t>(Node.Mesh)].bHasTriangles)
        {
            auto* Component = NewObject<UStaticMeshComponent>(this, nullptr, FName(Printf("Mesh_%d", NodeIndex)));
            Component->SetupAttachment(RootComponent);
            Component->SetRelativeTransform(ToTransform(ToRoot));
            Pending.push_back({Component, Node.Mesh});
            // The component still has no mesh when this event fires; FillMesh sets it later.
            ReceiveOnStaticMeshComponentCreated(Component, NodeIndex);
        }
        if (Node.Light >= 0 && bAllowLights)
        {
            if (ULightComponent* Light = CreateLight(NodeIndex, ToRoot)) ReceiveOnLightComponentCreated(Light, NodeIndex);
        }
    });
    return Pending;
}

ULightComponent* AglTFRuntimeAssetActor::CreateLight(int32_t NodeIndex, const FMatrix& ToRoot)
{
    const FGltfDocument& Document = *Asset->GetDocument();
    const FGltfLight& Source = Document.Lights[static_cast<size_t>(Document.Nodes[static_cast<size_t>(NodeIndex)].Light)];
    const FName Name(Printf("Light_%d", NodeIndex));
    ULightComponent* Light = nullptr;
    if (Source.Type == EGltfLightType::Directional)
    {
        Light = NewObject<UDirectionalLightComponent>(this, nullptr, Name);
    }
    else
    {
        UPointLightComponent* Local = Source.Type == EGltfLightType::Spot ? NewObject<USpotLightComponent>(this, nullptr, Name)
                                                                          : NewObject<UPointLightComponent>(this, nullptr, Name);
        Local->SetIntensityUnits(ELightUnits::Candelas);
        // A range of zero or less keeps the component's own default radius.
        if (Source.Range > 0.0f) Local->SetAttenuationRadius(Source.Range);
        if (auto* Spot = Cast<USpotLightComponent>(Local))
        {
            // Radians become degrees: 0.7853982 gives 45.
            Spot->SetOuterConeAngle(Source.OuterConeAngle * DegreesPerRadian);
            Spot->SetInnerConeAngle(Source.InnerConeAngle * DegreesPerRadian);
        }
        Light = Local;
    }
    Light->SetIntensity(Source.Intensity);
    Light->SetLightColor(Source.Color);
    // A glTF light shines down its node's -Z, the node's engine +Y; an engine light shines along its X.
    FTransform Placement = FTransform(FRotator(0.0, 90.0, 0.0)) * ToTransform(ToRoot);
    // A node scaled by 2 still gives a light of scale 1; only its place and direction count.
    Placement.SetScale3D(FVector::OneVector);
    Light->SetupAttachment(RootComponent);
    Light->SetRelativeTransform(Placement);
    return Light;
}

int64_t AglTFRuntimeAssetActor::FillMesh(const FPendingMesh& Pending)
{
    UStaticMeshComponent* Component = Pending.Component.Get();
    // The component may be gone by now, and Builder is null before a claim and after FinishBuild.
    // The result is 0 whenever no mesh was set.
    if (!Component || !Builder) return 0;
    UStaticMesh* Mesh = Builder->LoadStaticMesh(Pending.Mesh);
    if (!Mesh) return 0;
    Component->SetStaticMesh(Mesh);
    return Mesh->GetLODResources(0)->GetNumTriangles();
}

void AglTFRuntimeAssetActor::FinishBuild()
{
    if (bClaimedAsset && IsValid(Asset)) Asset->ReleaseBuildData();
    Builder.reset();
    // Sent last, and also when no asset was claimed, so a handler can't take it as proof of a
    // loaded model.
    ReceiveOnScenesLoaded();
}
