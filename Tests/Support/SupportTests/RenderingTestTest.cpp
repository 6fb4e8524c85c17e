// The rendering fixture: every interface frame draws the game view with the
// interface over it at the view's size, and the picture reads back and saves.

#include "RenderTesting/RenderingTest.h"

#include "Engine/CameraTypes.h"
#include "Engine/StaticMeshComponent.h"
#include "Math/Rotator.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"
#include "Render/Scene/GameViewRenderer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
    class FRenderingFixtureTest : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            // The base fixture is set up before the room is hidden; the tests then expect black
            // wherever neither cube nor interface is drawn.
            FRenderingTest::SetUp();
            HideContentRoom();
        }

        // An unlit green cube 3 m ahead of the player's eye.
        AActor* SpawnCubeAhead()
        {
            FMinimalViewInfo View;
            EXPECT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), View));
            // The X axis is forward and units are centimetres: an eye at (0, 0, 100) without
            // rotation puts the cube at (300, 0, 100).
            const FVector Ahead = View.Location + FRotationMatrix(View.Rotation).GetUnitAxis(EAxis::X) * 300.0;
            AActor* Cube = GetWorld()->SpawnActor(AActor::StaticClass(), &Ahead);
            auto* Mesh = NewObject<UStaticMeshComponent>(Cube, UStaticMeshComponent::StaticClass(), "Cubo");
            Cube->SetRootComponent(Mesh);
            Mesh->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, EngineResources::Cube));
            auto* Green = NewObject<UMaterial>(Cube);
            // Unlit, so the pixels come out as exact green whatever the lights, and the tests can
            // compare them for equality.
            Green->ShadingModel = MSM_Unlit;
            Green->AddVectorParameter("Color", FLinearColor(0, 1, 0), EMaterialInput::BaseColor);
            Mesh->SetMaterial(0, Green);
            // Registered once mesh and material are set, so the component enters the scene
            // complete.
            Mesh->RegisterComponent();
            // Placed again now that Mesh is the root that carries the transform; taking the view's
            // rotation turns a face squarely to the eye.
            Cube->SetActorLocationAndRotation(Ahead, View.Rotation);
            return Cube;
        }
    };

    bool IsPNG(const std::string& Path)
    {
        std::ifstream File(Path, std::ios::binary);
        char Magic[4] = {};
        File.read(Magic, 4);
        // A missing file or one under four bytes fails the read, which makes File false.
        return File && Magic[0] == '\x89' && Magic[1] == 'P' && Magic[2] == 'N' && Magic[3] == 'G';
    }
}

TEST_F(FRenderingFixtureTest, EachInterfaceFrameDrawsTheViewWithTheInterfaceOverIt)
{
    EXPECT_TRUE(ReadPicture().IsEmpty()) << "nothing is drawn before the first frame";
    SetViewSize({160, 90});
    // A red tab at the top right: where it lands shows the layout had the new size.
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Right).VAlign(VAlign_Top)
                                            [
                                                SNew(SBorder).BorderImage(FCoreStyle::Get().GetBrush("WhiteBrush"))
                                                    .BorderBackgroundColor(FLinearColor(1, 0, 0)).Padding(0)
                                                [
                                                    SNew(SBox).WidthOverride(40).HeightOverride(20)
                                                ]
                                            ]);
    AActor* Cube = SpawnCubeAhead();
    // Counted relative to now, so frames drawn during setup do not matter.
    const int32_t Before = GetFramesDrawn();
    UI().Tick();
    EXPECT_EQ(GetFramesDrawn(), Before + 1);

    const FPicture Frame = ReadPicture();
    ASSERT_EQ(Frame.Width, 160);
    ASSERT_EQ(Frame.Height, 90);
    // The 40x20 tab at the top right of 160x90 covers x 120 to 159 and y 0 to 19. Two points lie
    // inside it, the next two just left of it and just below it.
    EXPECT_EQ(Frame.At(150, 5), FColor(255, 0, 0, 255));
    EXPECT_EQ(Frame.At(121, 18), FColor(255, 0, 0, 255));
    EXPECT_NE(Frame.At(118, 5), FColor(255, 0, 0, 255));
    EXPECT_NE(Frame.At(150, 22), FColor(255, 0, 0, 255));
    EXPECT_EQ(Frame.At(160, 0), FColor::Transparent) << "outside the picture";
    // The middle of the 160x90 picture, where something straight ahead of the eye lands.
    EXPECT_EQ(Frame.At(80, 45), FColor(0, 255, 0, 255)) << "the cube ahead, under the interface";
    // The 3D view alone has no tab.
    const FPicture View = ReadPicture(false);
    // The same point that was red with the interface is black without it.
    EXPECT_EQ(View.At(150, 5), FColor(0, 0, 0, 255));
    EXPECT_EQ(View.At(80, 45), FColor(0, 255, 0, 255));

    const std::string Path = PicturePath("RenderingFixture");
    EXPECT_TRUE(SavePNG(Path));
    // Looks at the file itself, not only at what SavePNG reported.
    EXPECT_TRUE(IsPNG(Path));

    // The next frame shows the world as it is then.
    Cube->Destroy();
    // The picture is that of the last frame drawn, so the cube's removal needs another tick to
    // show.
    UI().Tick();
    EXPECT_EQ(ReadPicture().At(80, 45), FColor(0, 0, 0, 255));
}
