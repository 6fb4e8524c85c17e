/*
 * Boots the engine on a headless graphics device and checks what worlds, materials, lights, text
 * and debug lines become on screen. Most tests spawn actors, draw through a scene capture or the
 * player's view, and read the pixels back. Others stop earlier and look at the gathered scene or
 * at a material's render proxy. A fixture brings the device up before the engine and takes it down
 * after, and supplies the box, the capture and the red material that many tests share.
 */
#include "RenderTestUtil.h"

#include "Engine/Actor.h"
#include "Engine/CameraTypes.h"
#include "Engine/DrawDebugHelpers.h"
#include "Engine/LightComponent.h"
#include "Engine/PlayerController.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/TextRenderComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Math/Rotator.h"

#include <limits>
#include "Core/Clock.h"
#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Formats/ImageCodec.h"
#include "Render/Materials/Material.h"
#include "Render/RHI/RHIGPUFrameTime.h"
#include "Render/Scene/GameViewRenderer.h"
#include "Render/Scene/SceneCaptureComponent2D.h"
#include "Render/Scene/SceneGatherer.h"
#include "Render/Textures/TextureCube.h"
#include "Render/ScreenshotRequest.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Render/Viewport.h"

namespace
{
    // A booted engine with a headless device: worlds, actors and pictures together.
    class FWorldRenderTest : public FEngineTest
    {
    protected:
        // The device has to exist before the engine boots, and TearDown goes the other way round,
        // so the engine can still let go of its GPU resources while there is a device.
        void SetUp() override
        {
            ASSERT_TRUE(FRHI::Init(CreateHeadlessGLContext()));
            FEngineTest::SetUp();
            HideContentRoom();
            Material = NewObject<UMaterial>(nullptr, nullptr, "M_Prueba");
            // Unlit shading keeps the pictures independent of the lights in the world, so tests
            // can expect plain colours.
            Material->ShadingModel = MSM_Unlit;
            Material->AddVectorParameter("Color", FLinearColor(1, 0, 0), EMaterialInput::BaseColor);
            // Later tests look these two parameters up by name and count on their defaults, red
            // and 2.
            Material->AddScalarParameter("Brillo", 2.0f, EMaterialInput::EmissiveStrength);
        }
        void TearDown() override
        {
            FEngineTest::TearDown();
            FRHI::Shutdown();
        }

        // Builds a new mesh on each call from the shared box geometry. Only positions and normals
        // are passed on, and they keep their order because the indices refer to it.
        UStaticMesh* Cube()
        {
            std::vector<FRHIVertex> Vertices;
            std::vector<uint32_t> Indices;
            MakeBoxGeometry(FVector(50.0), Vertices, Indices);
            FStaticMeshRawData Raw;
            for (const FRHIVertex& V : Vertices)
            {
                Raw.Positions.emplace_back(V.Position[0], V.Position[1], V.Position[2]);
                Raw.Normals.emplace_back(V.Normal[0], V.Normal[1], V.Normal[2]);
            }
            Raw.Indices = Indices;
            auto* Mesh = NewObject<UStaticMesh>();
            std::string Error;
            // A failed build is reported, but the mesh is returned all the same.
            EXPECT_TRUE(Mesh->BuildFromRawData(Raw, Error)) << Error;
            return Mesh;
        }

        // The mesh hangs below a plain scene component, so the actor has exactly one static mesh
        // component. It is registered last, when its mesh and material are already set.
        AActor* SpawnBox(const FVector& Location, UMaterialInterface* BoxMaterial)
        {
            AActor* Actor = GetWorld()->SpawnActor(AActor::StaticClass(), &Location);
            auto* Root = NewObject<USceneComponent>(Actor, USceneComponent::StaticClass(), "Raiz");
            Actor->SetRootComponent(Root);
            Root->RegisterComponent();
            // Set again now that a root component is there to carry the location.
            Actor->SetActorLocation(Location);
            auto* Mesh = NewObject<UStaticMeshComponent>(Actor, UStaticMeshComponent::StaticClass(), "StaticMesh");
            Mesh->SetupAttachment(Root);
            Mesh->SetStaticMesh(Cube());
            Mesh->SetMaterial(0, BoxMaterial);
            Mesh->RegisterComponent();
            return Actor;
        }

        // A capture 200 cm behind Target, looking at it along +X.
        USceneCaptureComponent2D* SpawnCapture(const FVector& Target)
        {
            const FVector Location = Target - FVector(200, 0, 0);
            AActor* Actor = GetWorld()->SpawnActor(AActor::StaticClass(), &Location);
            auto* Capture = NewObject<USceneCaptureComponent2D>(Actor, USceneCaptureComponent2D::StaticClass(), "Captura");
            Actor->SetRootComponent(Capture);
            Capture->RegisterComponent();
            Actor->SetActorLocation(Location);
            // With both automatic modes off, a picture is taken only when a test calls
            // CaptureScene.
            Capture->bCaptureEveryFrame = false;
            Capture->bCaptureOnMovement = false;
            auto* Target2D = NewObject<UTextureRenderTarget2D>(Actor);
            Target2D->RenderTargetFormat = RTF_RGBA8_SRGB;
            // Blue marks a target that was never captured. A capture that finds nothing leaves
            // black, so the two cases can be told apart.
            Target2D->ClearColor = FLinearColor(0, 0, 1, 1);
            Target2D->InitAutoFormat(32, 32);
            Capture->TextureTarget = Target2D;
            return Capture;
        }

        // Works only with the 32 x 32 target SpawnCapture makes. A failed read or another size
        // gives transparent instead of an index beyond the buffer.
        static FColor Centre(USceneCaptureComponent2D* Capture)
        {
            std::vector<FColor> Pixels;
            Capture->TextureTarget->GameThread_GetRenderTargetResource()->ReadPixels(Pixels);
            return Pixels.size() == 32 * 32 ? PixelAt(Pixels, 32, 16, 16) : FColor::Transparent;
        }

        UMaterial* Material = nullptr;
    };
}

TEST_F(FWorldRenderTest, ASceneCaptureFillsItsTargetAndADynamicMaterialChangesThePicture)
{
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, GetWorld());
    ASSERT_NE(Instance, nullptr);
    // The box wears the instance and not the base material, so a later parameter change can show
    // in the picture.
    SpawnBox(FVector(1000, 0, 0), Instance);
    USceneCaptureComponent2D* Capture = SpawnCapture(FVector(1000, 0, 0));

    // Before any capture the target holds its clear colour.
    EXPECT_TRUE(ColorNear(Centre(Capture), FColor(0, 0, 255, 255)));
    Capture->CaptureScene();
    EXPECT_EQ(Capture->GetCaptureCount(), 1);
    EXPECT_TRUE(ColorNear(Centre(Capture), FColor(255, 0, 0, 255)));

    // The parameter was added as "Color", and the lower-case name still finds it: names ignore
    // case.
    Instance->SetVectorParameterValue("color", FLinearColor(0, 1, 0));
    // The target holds its old picture until it is captured again.
    Capture->CaptureScene();
    EXPECT_TRUE(ColorNear(Centre(Capture), FColor(0, 255, 0, 255)));

    // Values the instance does not override come from the material; unknown names read 0.
    EXPECT_EQ(Instance->K2_GetScalarParameterValue("Brillo"), 2.0f);
    EXPECT_EQ(Instance->K2_GetScalarParameterValue("NoExiste"), 0.0f);
    EXPECT_EQ(Instance->GetBaseMaterial(), Material);
    std::vector<FMaterialParameterInfo> Infos;
    std::vector<FGuid> Ids;
    Instance->GetAllVectorParameterInfo(Infos, Ids);
    // The list names the parameters the base material declares, under their original spelling.
    ASSERT_EQ(Infos.size(), 1u);
    EXPECT_EQ(Infos[0].Name, FName("Color"));
    // With the override gone, the red of the base material shows through again.
    Instance->ClearParameterValues();
    EXPECT_EQ(Instance->K2_GetVectorParameterValue("Color"), FLinearColor(1, 0, 0));
}

// Both captures stand in the same place and look the same way, so only the hidden list can make
// their pictures differ.
TEST_F(FWorldRenderTest, AHiddenActorIsAbsentFromOneViewAndPresentInAnother)
{
    AActor* Box = SpawnBox(FVector(1000, 0, 0), Material);
    USceneCaptureComponent2D* Sees = SpawnCapture(FVector(1000, 0, 0));
    USceneCaptureComponent2D* Hides = SpawnCapture(FVector(1000, 0, 0));
    Hides->HideActorComponents(Box);
    Sees->CaptureScene();
    Hides->CaptureScene();
    EXPECT_TRUE(ColorNear(Centre(Sees), FColor(255, 0, 0, 255)));
    // Black and not the blue of the fresh target: the capture ran and found nothing there.
    EXPECT_TRUE(ColorNear(Centre(Hides), FColor(0, 0, 0, 255)));

    // Show-only lists draw nothing else.
    USceneCaptureComponent2D* Only = SpawnCapture(FVector(1000, 0, 0));
    Only->PrimitiveRenderMode = ESceneCapturePrimitiveRenderMode::PRM_UseShowOnlyList;
    // The list names the actor of another capture, which has no mesh, so the box is not on it and
    // stays out of the picture.
    Only->ShowOnlyActorComponents(Sees->GetOwner());
    Only->CaptureScene();
    EXPECT_TRUE(ColorNear(Centre(Only), FColor(0, 0, 0, 255)));
}

TEST_F(FWorldRenderTest, AMeshOutlivingItsDeviceIsDrawnByTheNextOne)
{
    AActor* Box = SpawnBox(FVector(1000, 0, 0), Material);
    USceneCaptureComponent2D* First = SpawnCapture(FVector(1000, 0, 0));
    First->CaptureScene();
    EXPECT_TRUE(ColorNear(Centre(First), FColor(255, 0, 0, 255)));

    // The world, the box and its mesh live on while the device beneath them is replaced.
    FRHI::Shutdown();
    ASSERT_TRUE(FRHI::Init(CreateHeadlessGLContext()));
    // A new capture brings a target made on the new device, since the first one's target was made
    // on the old.
    USceneCaptureComponent2D* Second = SpawnCapture(FVector(1000, 0, 0));
    Second->CaptureScene();
    EXPECT_TRUE(ColorNear(Centre(Second), FColor(255, 0, 0, 255))) << "the mesh's copy is made again for the new device";
    Box->Destroy();
}

TEST_F(FWorldRenderTest, ThePlayersViewLeavesOutItsHiddenActorsButCapturesDoNot)
{
    FMinimalViewInfo View;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), View));
    // The unit X axis of the view's rotation is its line of sight, so this point lies 300 cm in
    // front of the camera.
    const FVector Ahead = View.Location + FRotationMatrix(View.Rotation).GetUnitAxis(EAxis::X) * 300.0;
    AActor* Box = SpawnBox(Ahead, Material);
    // The box faces the camera whatever its rotation: turn it to the camera's.
    Box->SetActorRotation(View.Rotation);

    FViewport Viewport({48, 32});
    // Draws one frame and waits for the rendering to finish before reading, or the pixels could be
    // those of an earlier frame. (24, 16) is the middle of the 48 x 32 viewport.
    auto PlayerCentre = [&] {
        FGameViewRenderer::DrawFrame(GetWorld(), Viewport);
        FlushRenderingCommands();
        std::vector<FColor> Pixels;
        Viewport.ReadPixels(Pixels, false);
        return Pixels.size() == 48 * 32 ? PixelAt(Pixels, 48, 24, 16) : FColor::Transparent;
    };
    EXPECT_TRUE(ColorNear(PlayerCentre(), FColor(255, 0, 0, 255)));
    // The list belongs to the player's controller. The box itself stays visible in the world.
    GetPlayerController()->HiddenActors.push_back(Box);
    EXPECT_TRUE(ColorNear(PlayerCentre(), FColor(0, 0, 0, 255)));

    // A capture does not use the player's hidden lists: it still sees the box.
    USceneCaptureComponent2D* Capture = SpawnCapture(Ahead);
    // SpawnCapture looks along +X, so the capture is moved 200 cm back along the player's line of
    // sight and turned to match it.
    Capture->GetOwner()->SetActorLocation(Ahead - FRotationMatrix(View.Rotation).GetUnitAxis(EAxis::X) * 200.0);
    Capture->GetOwner()->SetActorRotation(View.Rotation);
    Capture->CaptureScene();
    EXPECT_TRUE(ColorNear(Centre(Capture), FColor(255, 0, 0, 255)));
}

// The box fills the middle of the view with red and the interface covers everything with green, so
// the centre pixel of a written file tells whether the interface was included.
TEST_F(FWorldRenderTest, AScreenshotRequestIsWrittenByTheNextFrameWithOrWithoutTheInterface)
{
    FMinimalViewInfo View;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), View));
    SpawnBox(View.Location + FRotationMatrix(View.Rotation).GetUnitAxis(EAxis::X) * 300.0, Material)->SetActorRotation(View.Rotation);
    FViewport Viewport({48, 32});
    // The interface of these frames: all green.
    const FUIPaintFunction Green = [](FRHICommandListImmediate& RHICmdList, const FRHIRenderTarget& Target) {
        // The clear covers the whole target and leaves nothing of the scene below the interface.
        RHICmdList.SetRenderTarget(&Target);
        RHICmdList.Clear(FLinearColor(0, 1, 0, 1));
    };
    // Gives transparent for a file that is missing, cannot be decoded or has another width, so
    // such a case ends as a colour mismatch and not as a crash.
    const auto Centre = [](const std::string& Path) {
        std::vector<uint8_t> Bytes;
        FImage Picture;
        std::string Error;
        if (!FFileHelper::LoadFileToArray(Bytes, Path) || !DecodeImage(Bytes, {4096, 1 << 24}, Picture, Error) || Picture.Width != 48) return FColor::Transparent;
        // Row 16, column 24, four bytes a pixel: (768 + 24) x 4 = 3168.
        const size_t At = (16 * 48 + 24) * 4;
        return FColor(Picture.Pixels[At], Picture.Pixels[At + 1], Picture.Pixels[At + 2], Picture.Pixels[At + 3]);
    };
    const std::string Folder = FPaths::Combine(GetRootDir(), "Shots");

    struct FCase
    {
        const char* Asked;
        bool bShowUI;
        bool bSuffix;
        const char* Written;
        FColor Centre;
    };
    // A name without extension gets ".png". With the suffix on, a five-digit number goes before
    // the extension, and asking twice for the same name gives 00000 and then 00001. The last two
    // cases therefore have to run in this order.
    const FCase Cases[] = {
        {"view.png", false, false, "view.png", FColor(255, 0, 0, 255)},
        {"all.png", true, false, "all.png", FColor(0, 255, 0, 255)},
        {"bare", false, false, "bare.png", FColor(255, 0, 0, 255)},
        {"shot.png", false, true, "shot00000.png", FColor(255, 0, 0, 255)},
        {"shot.png", false, true, "shot00001.png", FColor(255, 0, 0, 255)},
    };
    for (const FCase& Case : Cases)
    {
        FScreenshotRequest::RequestScreenshot(FPaths::Combine(Folder, Case.Asked), Case.bShowUI, Case.bSuffix);
        EXPECT_TRUE(FScreenshotRequest::IsScreenshotRequested());
        // The green interface is passed in each case, also where the file must not show it.
        FGameViewRenderer::DrawFrame(GetWorld(), Viewport, Green);
        // The file is looked at only after the rendering work of the frame is done.
        FlushRenderingCommands();
        EXPECT_FALSE(FScreenshotRequest::IsScreenshotRequested()) << Case.Asked;
        EXPECT_TRUE(ColorNear(Centre(FPaths::Combine(Folder, Case.Written)), Case.Centre)) << Case.Written;
    }

    // A later request replaces one not taken yet; frames after it write nothing more.
    FScreenshotRequest::RequestScreenshot(FPaths::Combine(Folder, "first.png"), false, false);
    FScreenshotRequest::RequestScreenshot(FPaths::Combine(Folder, "second.png"), false, false);
    FGameViewRenderer::DrawFrame(GetWorld(), Viewport);
    // The second frame has no request left to serve.
    FGameViewRenderer::DrawFrame(GetWorld(), Viewport);
    FlushRenderingCommands();
    EXPECT_FALSE(IFileManager::Get().FileExists(FPaths::Combine(Folder, "first.png")));
    EXPECT_TRUE(IFileManager::Get().FileExists(FPaths::Combine(Folder, "second.png")));
    // With the file deleted, one more frame would bring it back if the request were still alive.
    ASSERT_TRUE(IFileManager::Get().Delete(FPaths::Combine(Folder, "second.png")));
    FGameViewRenderer::DrawFrame(GetWorld(), Viewport);
    FlushRenderingCommands();
    EXPECT_FALSE(IFileManager::Get().FileExists(FPaths::Combine(Folder, "second.png")));
}

TEST_F(FWorldRenderTest, EachFrameOfTheGameViewIsTimedOnTheGPU)
{
    // Zero stands for no result yet, and the loop below waits on that.
    EXPECT_EQ(RHIGetGPUFrameCycles(), 0u) << "a new device has timed no frame";
    SpawnBox(FVector(1000, 0, 0), Material);
    FViewport Viewport({64, 48});
    // Results come back a frame or more later, without waiting for them.
    for (int Frame = 0; Frame < 20 && RHIGetGPUFrameCycles() == 0; ++Frame)
    {
        // Goes on until a first timing arrives, for 20 frames at most, so a device that never
        // reports one ends in a failed check and not in an endless loop.
        FGameViewRenderer::DrawFrame(GetWorld(), Viewport);
        FlushRenderingCommands();
    }
    // Cycles times seconds per cycle gives seconds, and 1000 turns them into milliseconds.
    const double Milliseconds = RHIGetGPUFrameCycles() * FPlatformTime::GetSecondsPerCycle64() * 1000.0;
    EXPECT_GT(Milliseconds, 0.0);
    // The bounds are wide on purpose of portability: they catch a missing result or a wrong unit,
    // not a slow machine.
    EXPECT_LT(Milliseconds, 10000.0);
}

TEST_F(FWorldRenderTest, TheContentsMaterialsLoadByPathWithTheParametersTheCodeSets)
{
    struct FCase
    {
        const char* Path;
        std::vector<const char*> Scalars;
        std::vector<const char*> Vectors;
    };
    // Each path comes with the parameter names it has to offer. Empty lists mean that loading the
    // material is the whole check.
    const FCase Cases[] = {
        {"/Game/Kestrune/Editor/M_RecintoEditor.M_RecintoEditor", {}, {}},
        {"/Game/Kestrune/Editor/M_RecintoEditorGrid.M_RecintoEditorGrid", {"Paso", "OffY"}, {}},
        {"/Game/Kestrune/Editor/MI_FantasmaEditor.MI_FantasmaEditor", {}, {}},
        {"/Game/Kestrune/Escenografia/M_STRV_Cielo.M_STRV_Cielo", {}, {"Cenit", "Horizonte", "Suelo", "SolDir", "SolColor"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Path);
        UMaterialInterface* Loaded = LoadObject<UMaterialInterface>(nullptr, Case.Path);
        ASSERT_NE(Loaded, nullptr);
        // A second load of the same path gives back the same object.
        EXPECT_EQ(LoadObject<UMaterialInterface>(nullptr, Case.Path), Loaded);
        // The new instance overrides nothing, so a parameter found through it comes from the
        // loaded material.
        UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Loaded, GetWorld());
        for (const char* Name : Case.Scalars)
        {
            float Value = -1.0f;
            // The return value is the check: it tells whether the name is known. The value itself
            // is not looked at.
            EXPECT_TRUE(Instance->GetScalarParameterValue(FMaterialParameterInfo(Name), Value)) << Name;
        }
        for (const char* Name : Case.Vectors)
        {
            FLinearColor Value;
            EXPECT_TRUE(Instance->GetVectorParameterValue(FMaterialParameterInfo(Name), Value)) << Name;
        }
    }
    EXPECT_NE(LoadObject<UStaticMesh>(nullptr, "/Game/Kestrune/Escenografia/SM_STRV_CieloEsfera.SM_STRV_CieloEsfera"), nullptr);
    EXPECT_NE(LoadObject<UTexture2D>(nullptr, "/Engine/EngineResources/WhiteSquareTexture.WhiteSquareTexture"), nullptr);
}

// The sky sphere seen from inside shows the gradient: zenith colour overhead, horizon colour ahead.
TEST_F(FWorldRenderTest, TheSkyMaterialShadesBySightDirection)
{
    // A material that fails to load would show up in the check of Sky just below.
    UMaterialInstanceDynamic* Sky = UMaterialInstanceDynamic::Create(
        LoadObject<UMaterialInterface>(nullptr, "/Game/Kestrune/Escenografia/M_STRV_Cielo.M_STRV_Cielo"), GetWorld());
    ASSERT_NE(Sky, nullptr);
    Sky->SetVectorParameterValue("Cenit", FLinearColor(0, 0, 1));
    Sky->SetVectorParameterValue("Horizonte", FLinearColor(1, 0, 0));
    // A black sun adds nothing, so only the gradient colours the picture.
    Sky->SetVectorParameterValue("SolColor", FLinearColor(0, 0, 0));
    // The box serves as a carrier: its single mesh component gets the sphere below and keeps the
    // sky material.
    AActor* Sphere = SpawnBox(FVector(5000, 0, 0), Sky);
    std::vector<UStaticMeshComponent*> Meshes;
    Sphere->GetComponents(Meshes);
    Meshes[0]->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, "/Engine/BasicShapes/Sphere.Sphere"));
    Sphere->SetActorScale3D(FVector(100.0));

    // SpawnCapture stands 200 cm before the point it is given, so 5200 puts the camera at 5000,
    // the very centre of the sphere.
    USceneCaptureComponent2D* Capture = SpawnCapture(FVector(5200, 0, 0));
    // The centre pixel looks half a pixel below the horizon: mostly horizon, a little ground.
    Capture->CaptureScene();
    const FColor Ahead = Centre(Capture);
    // The ground colour was left at the material's own value, and a little of it mixes in here, so
    // the bounds are loose.
    EXPECT_GT(Ahead.R, 200);
    EXPECT_LT(Ahead.B, 80);
    // A pitch of 89 degrees looks almost straight up, so the zenith colour has to dominate.
    Capture->GetOwner()->SetActorRotation(FRotator(89.0, 0.0, 0.0));
    Capture->CaptureScene();
    const FColor Up = Centre(Capture);
    EXPECT_GT(Up.B, 240);
    EXPECT_LT(Up.R, 40);
}

// The chain is Top, Middle, Material. A lookup takes the nearest value set along it and falls
// through to the base material.
TEST_F(FWorldRenderTest, InstancesReadThroughTheirParentsAndSurviveALoopInTheChain)
{
    auto* Middle = NewObject<UMaterialInstanceConstant>();
    Middle->Parent = Material;
    Middle->SetScalarParameterValueEditorOnly("Brillo", 5.0f);
    UMaterialInstanceDynamic* Top = UMaterialInstanceDynamic::Create(Middle, nullptr);
    // 5 from Middle hides the 2 of the base material.
    EXPECT_EQ(Top->K2_GetScalarParameterValue("Brillo"), 5.0f);
    // Neither instance sets this one, so it comes from the base material.
    EXPECT_EQ(Top->K2_GetVectorParameterValue("Color"), FLinearColor(1, 0, 0));
    EXPECT_EQ(Top->GetBaseMaterial(), Material);

    // A chain that loops has no base material and reads nothing, without running away.
    auto* Loop = NewObject<UMaterialInstanceConstant>();
    Loop->Parent = Top;
    // Closes the ring: Top leads to Middle, Middle to Loop, and Loop back to Top. Material is no
    // longer reached from any of them.
    Middle->Parent = Loop;
    EXPECT_EQ(Top->GetBaseMaterial(), nullptr);
    EXPECT_EQ(Top->K2_GetScalarParameterValue("Color"), 0.0f);
}

TEST_F(FWorldRenderTest, TextRenderComponentsDrawTheirTextWhereTheyStand)
{
    const FVector Where(1000, 0, 0);
    AActor* Sign = GetWorld()->SpawnActor(AActor::StaticClass(), &Where);
    auto* Text = NewObject<UTextRenderComponent>(Sign, UTextRenderComponent::StaticClass(), "Texto");
    // The text component is the actor's root, so moving the actor moves the text.
    Sign->SetRootComponent(Text);
    Text->SetText(FText::FromString("HI"));
    Text->SetTextRenderColor(FColor(255, 0, 0));
    Text->SetWorldSize(200.0f);
    // Centred both ways on the point the capture looks at, the two letters fall to the left and
    // the right of column 16.
    Text->SetHorizontalAlignment(EHTA_Center);
    Text->SetVerticalAlignment(EVRTA_TextCenter);
    Text->RegisterComponent();
    Sign->SetActorLocation(Where);

    USceneCaptureComponent2D* Capture = SpawnCapture(Where);
    Capture->CaptureScene();
    std::vector<FColor> Pixels;
    ASSERT_TRUE(Capture->TextureTarget->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
    // Holds Pixels by reference, so it reads the new picture once Pixels has been filled again
    // further down. The far edges are excluded.
    auto RedIn = [&](int X0, int Y0, int X1, int Y1) {
        int Count = 0;
        for (int Y = Y0; Y < Y1; ++Y)
        {
            for (int X = X0; X < X1; ++X) Count += PixelAt(Pixels, 32, X, Y).R > 100;
        }
        return Count;
    };
    // A 200 cm em seen from 200 cm fills half the height: the middle rows,
    // both letters, nothing at the edges.
    EXPECT_GT(RedIn(4, 8, 16, 24), 6);
    EXPECT_GT(RedIn(16, 8, 28, 24), 6);
    // The top four rows and, below, the bottom four stay free of text.
    EXPECT_EQ(RedIn(0, 0, 32, 4), 0);
    EXPECT_EQ(RedIn(0, 28, 32, 32), 0);

    // Hidden from the capture, it is gone.
    Capture->HideComponent(Text);
    // The hidden list takes effect with the next capture. The old picture would still show the
    // letters.
    Capture->CaptureScene();
    ASSERT_TRUE(Capture->TextureTarget->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
    // The background has no red, so a single red pixel anywhere would be left-over text.
    EXPECT_EQ(RedIn(0, 0, 32, 32), 0);
}

// Looks at the gathered scene data directly, without drawing anything.
TEST_F(FWorldRenderTest, LocalLightsReachTheRendererInCandelasWithTheirCone)
{
    const FVector Location(0, 0, 300);
    AActor* Actor = GetWorld()->SpawnActor(AActor::StaticClass(), &Location);
    auto* Spot = NewObject<USpotLightComponent>(Actor, USpotLightComponent::StaticClass(), "Foco");
    Actor->SetRootComponent(Spot);
    Spot->RegisterComponent();
    // A pitch of -90 degrees turns the component's forward axis straight down, which is the (0, 0,
    // -1) expected below.
    Actor->SetActorLocationAndRotation(Location, FRotator(-90, 0, 0));
    Spot->SetIntensityUnits(ELightUnits::Candelas);
    // The intensity is pi so that the gathered colour comes out as 1: the gatherer hands it on
    // divided by pi.
    Spot->SetIntensity(3.14159265f);
    Spot->SetLightColor(FLinearColor(1, 1, 1));
    Spot->SetInnerConeAngle(10.0f);
    Spot->SetOuterConeAngle(20.0f);

    const FGatheredScene Scene = FSceneGatherer::Gather(GetWorld());
    // Spot lights travel in the same list as point lights, told apart by their direction and cone.
    ASSERT_EQ(Scene.Lights.PointLights.size(), 1u);
    const FPointLightData& Light = Scene.Lights.PointLights[0];
    EXPECT_NEAR(Light.Color.G, 1.0f, 1e-3f);
    EXPECT_TRUE(Light.SpotDirection.Equals(FVector(0, 0, -1), 1e-6)) << Light.SpotDirection.ToString();
    // The cone is kept as the cosine of its outer angle: 20 degrees gives about 0.94.
    EXPECT_NEAR(Light.CosOuterCone, std::cos(20.0 * 3.14159265 / 180.0), 1e-5);
}

namespace
{
    // Both alphas are set to 1 first, so only the colours are compared, to within 0.001.
    testing::AssertionResult SameLight(const FLinearColor& Light, const FLinearColor& Expected)
    {
        if (Light.CopyWithNewOpacity(1.0f).Equals(Expected.CopyWithNewOpacity(1.0f), 1e-3f)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << Light.ToString() << " is not " << Expected.ToString();
    }
}

TEST_F(FWorldRenderTest, UpToFourDirectionalLightsAndTheSkyLightsCubeMapReachTheRenderer)
{
    // The room's own lights would count too.
    GetDataManager()->Destroy();
    std::vector<UDirectionalLightComponent*> Suns;
    // The intensities are multiples of pi, so the lights gather as 1 to 6 and each can be
    // recognised by its brightness.
    for (int I = 0; I < 6; ++I)
    {
        AActor* Actor = GetWorld()->SpawnActor<AActor>();
        auto* Sun = NewObject<UDirectionalLightComponent>(Actor, UDirectionalLightComponent::StaticClass(), "Sol");
        Actor->SetRootComponent(Sun);
        Sun->RegisterComponent();
        Sun->SetIntensity(3.14159265f * static_cast<float>(I + 1));
        Actor->SetActorRotation(FRotator(-90, 0, 0));
        Suns.push_back(Sun);
    }
    // Its own visibility off, the second gives no light and takes no place.
    Suns[1]->SetVisibility(false);
    AActor* Sky = GetWorld()->SpawnActor<AActor>();
    auto* SkyLight = NewObject<USkyLightComponent>(Sky, USkyLightComponent::StaticClass(), "Cielo");
    Sky->SetRootComponent(SkyLight);
    SkyLight->RegisterComponent();
    SkyLight->SetIntensity(2.0f);
    SkyLight->SetLightColor(FLinearColor(1, 1, 1));
    UTextureCube* Cube = UTextureCube::CreateTransient(4);
    // Blue above and red below in pure channels, so each face's mean shows how much of either half
    // went into it.
    Cube->Fill([](const FVector& Direction) { return Direction.Z >= 0.0 ? FLinearColor(0, 0, 1) : FLinearColor(1, 0, 0); });
    SkyLight->SetCubemap(Cube);

    struct FCase
    {
        const char* Name;
        ESkyLightSourceType Source;
        bool bLowerHemisphereIsBlack;
        FLinearColor Side;
        FLinearColor Down;
    };
    // Intensity 2 doubles the means. A side face is half blue and half red, so it gives (1, 0, 1),
    // and with the lower half black only (0, 0, 1). The captured scene uses no cube map, so the
    // black ground has no effect on it.
    const FCase Cases[] = {
        {"captured scene: flat", SLS_CapturedScene, true, {2, 2, 2}, {2, 2, 2}},
        {"the cube map", SLS_SpecifiedCubemap, false, {1, 0, 1}, {2, 0, 0}},
        {"the cube map over a black ground", SLS_SpecifiedCubemap, true, {0, 0, 1}, {0, 0, 0}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        SkyLight->SourceType = Case.Source;
        SkyLight->SetLowerHemisphereIsBlack(Case.bLowerHemisphereIsBlack);
        const FGatheredScene Scene = FSceneGatherer::Gather(GetWorld());
        // Six lights less the hidden one leave five, and the gatherer takes the first four.
        ASSERT_EQ(Scene.Lights.DirectionalLights.size(), 4u);
        // Light 2 is hidden, and light 6 comes too late for the four places.
        const float Expected[] = {1, 3, 4, 5};
        for (size_t I = 0; I < 4; ++I)
        {
            EXPECT_NEAR(Scene.Lights.DirectionalLights[I].Color.G, Expected[I], 1e-4f) << I;
            // The lights shine straight down, so the gathered direction points towards the light
            // and not along its rays.
            EXPECT_TRUE(Scene.Lights.DirectionalLights[I].Direction.Equals(FVector(0, 0, 1), 1e-6)) << I;
        }
        const FAmbientCube& Ambient = Scene.Lights.SkyLight;
        EXPECT_TRUE(SameLight(Ambient.Faces[CubeFace_PosZ], Case.Source == SLS_CapturedScene ? FLinearColor(2, 2, 2) : FLinearColor(0, 0, 2)));
        for (ECubeFace Face : {CubeFace_PosX, CubeFace_NegX, CubeFace_PosY, CubeFace_NegY}) EXPECT_TRUE(SameLight(Ambient.Faces[Face], Case.Side));
        EXPECT_TRUE(SameLight(Ambient.Faces[CubeFace_NegZ], Case.Down));
    }

    // A cube map that is collected leaves the light flat.
    Cube->MarkAsGarbage();
    // The sky light does not keep the cube map alive once it is marked as garbage.
    CollectGarbage();
    const FGatheredScene Scene = FSceneGatherer::Gather(GetWorld());
    // The source type is still the cube map, with the lower half black, from the last case.
    // Without a cube the light falls back to flat on the lower face as well.
    EXPECT_TRUE(SameLight(Scene.Lights.SkyLight.Faces[CubeFace_NegZ], FLinearColor(2, 2, 2)));
}

TEST_F(FWorldRenderTest, TheMaskClipIsAMaterialInput)
{
    auto* Masked = NewObject<UMaterial>(nullptr, nullptr, "M_Recorte");
    Masked->BlendMode = BLEND_Masked;
    // The parameter is tied to the clip input by the last argument and not by its name.
    Masked->AddScalarParameter("alphaCutoff", 0.5f, EMaterialInput::OpacityMaskClip);
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Masked, nullptr);
    EXPECT_FLOAT_EQ(MakeMaterialRenderProxy(Instance).Values.OpacityMaskClip, 0.5f);
    // A proxy holds the values of the moment it is made, so each check makes a new one after the
    // change.
    Instance->SetScalarParameterValue("alphaCutoff", 0.8f);
    EXPECT_FLOAT_EQ(MakeMaterialRenderProxy(Instance).Values.OpacityMaskClip, 0.8f);
    // A material without the parameter keeps its own clip value.
    EXPECT_FLOAT_EQ(MakeMaterialRenderProxy(Material).Values.OpacityMaskClip, Material->OpacityMaskClipValue);
}

TEST_F(FWorldRenderTest, TheTextureRectangleIsAMaterialInputThatRefusesNonFiniteValues)
{
    auto* Screen = NewObject<UMaterial>(nullptr, nullptr, "M_Parte");
    // The default (0, 0, 1, 1) stands for the whole texture.
    Screen->AddVectorParameter("Parte", FLinearColor(0.0f, 0.0f, 1.0f, 1.0f), EMaterialInput::BaseTextureRect);
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Screen, nullptr);
    Instance->SetVectorParameterValue("Parte", FLinearColor(0.25f, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(MakeMaterialRenderProxy(Instance).Values.BaseTextureRect, FLinearColor(0.25f, 0.5f, 0.5f, 0.25f));
    Instance->SetVectorParameterValue("Parte", FLinearColor(0.25f, std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.25f));
    // One NaN discards the rectangle as a whole: the three finite values are not kept, and the
    // full texture comes back.
    EXPECT_EQ(MakeMaterialRenderProxy(Instance).Values.BaseTextureRect, FLinearColor(0.0f, 0.0f, 1.0f, 1.0f));
    // Without the parameter the whole texture shows.
    EXPECT_EQ(MakeMaterialRenderProxy(Material).Values.BaseTextureRect, FLinearColor(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(FWorldRenderTest, LinesShowInTheFrameTheyAreDrawnForegroundOnesOverSurfaces)
{
    FMinimalViewInfo View;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), View));
    const FRotationMatrix Axes(View.Rotation);
    const FVector Forward = Axes.GetUnitAxis(EAxis::X), Right = Axes.GetUnitAxis(EAxis::Y), Up = Axes.GetUnitAxis(EAxis::Z);
    const FVector Ahead = View.Location + Forward * 300.0;
    SpawnBox(Ahead, Material)->SetActorRotation(View.Rotation);

    FViewport Viewport({48, 32});
    // Draws, waits for the rendering to finish and returns the whole picture, so several pixels
    // can be checked from one frame.
    auto Frame = [&] {
        FGameViewRenderer::DrawFrame(GetWorld(), Viewport);
        FlushRenderingCommands();
        std::vector<FColor> Pixels;
        Viewport.ReadPixels(Pixels, false);
        return Pixels;
    };
    // Behind the box, across the middle of the view: a world line is hidden by it, a foreground one is not.
    const FVector Behind = Ahead + Forward * 200.0;
    DrawDebugLine(GetWorld(), Behind - Right * 400.0, Behind + Right * 400.0, FColor(0, 255, 0), SDPG_World, 60.0f);
    std::vector<FColor> Pixels = Frame();
    ASSERT_EQ(Pixels.size(), 48u * 32u);
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, 48, 24, 16), FColor(255, 0, 0, 255))) << "the box covers the world line";
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, 48, 8, 16), FColor(0, 255, 0, 255))) << "beside the box the line shows";

    // The same place and thickness as the green line. Only the colour and the depth group differ,
    // so the group alone puts it over the box.
    DrawDebugLine(GetWorld(), Behind - Right * 400.0, Behind + Right * 400.0, FColor(0, 0, 255), SDPG_Foreground, 60.0f);
    // A line without thickness is about a pixel wide at any distance: a column near the left edge.
    DrawDebugLine(GetWorld(), Ahead - Right * 200.0 - Up * 400.0, Ahead - Right * 200.0 + Up * 400.0, FColor::White);
    // A line with a NaN end point must not disturb the others, which the checks below still have
    // to find in the same frame.
    DrawDebugLine(GetWorld(), FVector(std::numeric_limits<double>::quiet_NaN()), Ahead, FColor::White, SDPG_Foreground, 30.0f);
    Pixels = Frame();
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, 48, 24, 16), FColor(0, 0, 255, 255))) << "the foreground line over the box";
    FVector2D Column;
    // Projects a point of the upright line to learn the column where it should appear.
    ASSERT_TRUE(View.ProjectWorldToScreen(Ahead - Right * 200.0, FIntPoint(48, 32), Column));
    int32_t Lit = 0;
    // Green and blue together pick out white alone: the box is red, and the thick lines have just
    // one of the two.
    for (int32_t X = 0; X < 48; ++X) Lit += PixelAt(Pixels, 48, X, 4).G > 100 && PixelAt(Pixels, 48, X, 4).B > 100;
    EXPECT_GE(Lit, 1);
    EXPECT_LE(Lit, 2) << "a thin line";
    // The red channel completes the white, in the very column the projection gave.
    EXPECT_GT(PixelAt(Pixels, 48, static_cast<int32_t>(Column.X), 4).R, 100);

    // The next tick empties the batchers.
    Tick(1.0 / 60.0);
    Pixels = Frame();
    // The box shows again, so the foreground line over it is gone.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, 48, 24, 16), FColor(255, 0, 0, 255)));
    // Black beside the box: the world line is gone as well, and only the background is left.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, 48, 8, 16), FColor(0, 0, 0, 255)));
}
