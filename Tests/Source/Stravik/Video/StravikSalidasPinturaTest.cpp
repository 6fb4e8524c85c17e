// What camera and technician outputs show: the camera's pose as a direct
// capture sees it, the X-ray look in place of the room, and the picture's
// gamma as the settings choose.

#include "Cameras/PantallasDePrueba.h"
#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikRayosX.h"
#include "Video/SalidasDePrueba.h"
#include "Video/StravikSalidas.h"

#include "Core/ConsoleManager.h"
#include "Engine/ActorIterator.h"
#include "Engine/World.h"
#include "Object/ObjectGlobals.h"
#include "Render/Scene/SceneCaptureComponent2D.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Video/NDI/NDILib.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
    // Used for the view, the outputs and the direct capture, so their pictures can be compared
    // pixel by pixel.
    constexpr FIntPoint Tamano{320, 180};

    class StravikSalidasPintura : public FSalidasTest
    {
    protected:
        void SetUp() override
        {
            FSalidasTest::SetUp();
            SetViewSize(Tamano);
            ColocarPantallas(GetWorld(), {{FVector(-600.0, 900.0, 300.0), FVector2D(390.0, 312.0), FLinearColor::Red},
                                          {FVector(0.0, 950.0, 350.0), FVector2D(390.0, 312.0), FLinearColor::Green},
                                          {FVector(600.0, 900.0, 300.0), FVector2D(390.0, 312.0), FLinearColor::Blue}});
        }
        void TearDown() override
        {
            // Console variables outlive a test, so both are put back to 0 here, or the last test's
            // values would reach whatever runs next.
            for (const char* Nombre : {"strv.out.lineal", "strv.out.ndisrgb"}) IConsoleManager::Get().FindConsoleVariable(Nombre)->Set(0, ECVF_SetByCode);
            FSalidasTest::TearDown();
        }

        // Hides the base method and fixes size, NDI and 60 FPS, a rate that matches the 1/60 s
        // steps the tests draw.
        AStravikSalidasRig* Encender(int32_t Numero, int32_t Fuente, bool bRayosX = false)
        {
            return FSalidasTest::Encender(Numero, Fuente, Tamano, 60, true, bRayosX);
        }
        // Frames enough for the X-ray look to come on and the captures to be drawn.
        void Ver()
        {
            for (int I = 0; I < 4; ++I) UITick(1.0 / 60.0);
        }
        static std::vector<FColor> Pixeles(UTextureRenderTarget2D* Imagen) { return ReadRenderTarget(Imagen).Pixels; }
        // The picture of camera 1 from the pose CalcularCamaraFija gives, the X-ray look left out.
        std::vector<FColor> CapturaDirecta(int32_t Camara)
        {
            FTransform Vista;
            float FOV = 0.0f;
            // Asks for the variant the camera has at this moment, so the pose is the one currently
            // chosen for it.
            EXPECT_TRUE(UStravikCamaras::CalcularCamaraFija(GetWorld(), Camara, UStravikCamaras::VarianteDe(GetWorld(), Camara), 0.0f, Vista, FOV));
            AActor* Soporte = GetWorld()->SpawnActor(AActor::StaticClass());
            auto* Captura = NewObject<USceneCaptureComponent2D>(Soporte);
            Captura->RegisterComponent();
            auto* Imagen = NewObject<UTextureRenderTarget2D>();
            Imagen->InitCustomFormat(Tamano.X, Tamano.Y, PF_B8G8R8A8, false);
            Imagen->UpdateResourceImmediate(true);
            Captura->TextureTarget = Imagen;
            // With both automatic triggers off, the only picture is the one CaptureScene takes
            // below, after the pose, the field of view and the hidden actors are set.
            Captura->bCaptureEveryFrame = false;
            Captura->bCaptureOnMovement = false;
            Captura->CaptureSource = SCS_FinalColorLDR;
            Captura->FOVAngle = FOV;
            Captura->SetWorldTransform(Vista);
            // The X-ray actors are hidden from this capture only, so it shows the room even for a
            // camera whose output has the X-ray look.
            for (TActorIterator<AStravikRayosX> It(GetWorld()); It; ++It) Captura->HideActorComponents(*It);
            Captura->CaptureScene();
            return Pixeles(Imagen);
        }
        static int32_t Distintos(const std::vector<FColor>& A, const std::vector<FColor>& B)
        {
            // Pictures of different size give -1, which is neither the 0 of a match nor more than
            // any threshold used for a difference.
            if (A.size() != B.size()) return -1;
            int32_t N = 0;
            for (size_t I = 0; I < A.size(); ++I) N += ColorsNear(A[I], B[I], 3) ? 0 : 1;
            return N;
        }
        void Guardar(UTextureRenderTarget2D* Imagen, const std::string& Nombre) const { SavePicture(ReadRenderTarget(Imagen), PicturePath(Nombre)); }
    };
}

TEST_F(StravikSalidasPintura, ACameraOutputIsWhatTheCamerasPoseSees)
{
    AStravikSalidasRig* Rig = Encender(1, 1);
    Ver();
    const std::vector<FColor> Salida = Pixeles(Rig->GetImagen(1));
    Guardar(Rig->GetImagen(1), "Salida_Camara1");
    EXPECT_EQ(Distintos(Salida, CapturaDirecta(1)), 0);
    // Counting the red of the left screen rules out a match between two empty pictures.
    int32_t Rojos = 0;
    for (const FColor& P : Salida) Rojos += ColorsNear(P, FColor(255, 0, 0, 255), 4) ? 1 : 0;
    EXPECT_GT(Rojos, 0) << "the screens are in it";
}

TEST_F(StravikSalidasPintura, XRayShowsTheLookInPlaceOfTheRoom)
{
    // Outputs 1 and 2 show the same camera and differ only in the X-ray flag. Output 3 shows
    // camera 2 without the flag and must have the look all the same.
    AStravikSalidasRig* Rig = Encender(1, 1);
    Encender(2, 1, true);
    Encender(3, 2);
    Ver();
    Guardar(Rig->GetImagen(1), "Salida_SinRayosX");
    Guardar(Rig->GetImagen(2), "Salida_RayosX");
    Guardar(Rig->GetImagen(3), "Salida_Camara2");
    const std::vector<FColor> Normal = Pixeles(Rig->GetImagen(1));
    const std::vector<FColor> RayosX = Pixeles(Rig->GetImagen(2));
    // More than a quarter of the picture, 14400 of 57600 pixels, has to differ, so a change at a
    // few edges is not enough.
    EXPECT_GT(Distintos(Normal, RayosX), Tamano.X * Tamano.Y / 4) << "the walls look different";
    EXPECT_GT(Distintos(Pixeles(Rig->GetImagen(3)), CapturaDirecta(2)), Tamano.X * Tamano.Y / 4) << "camera 2 is always in X-ray";
}

TEST_F(StravikSalidasPintura, ALinearPictureGoesOutAsStoredOrEncodedBySetting)
{
    // Output 2 is configured before strv.out.lineal is set and keeps its sRGB target; output 1 is
    // configured after it and becomes linear. The order gives one slot of each kind with the same
    // view.
    AStravikSalidasRig* Rig = Encender(2, 1);
    IConsoleManager::Get().FindConsoleVariable("strv.out.lineal")->Set(1, ECVF_SetByCode);
    struct FCaso
    {
        int32_t NDISRGB;
        // The slot whose stored bytes the receiver must get: the linear one as it is, or the sRGB one.
        int32_t Como;
    };
    // With strv.out.ndisrgb at 0 the receiver must get the linear bytes of slot 1 as stored; with
    // 1, the same picture encoded, which is what slot 2 stores.
    for (const FCaso Caso : {FCaso{0, 1}, FCaso{1, 2}})
    {
        IConsoleManager::Get().FindConsoleVariable("strv.out.ndisrgb")->Set(Caso.NDISRGB, ECVF_SetByCode);
        // Configured anew in each pass, after the setting has changed.
        Encender(1, 1);
        ASSERT_TRUE(Rig->GetImagen(1)->bForceLinearGamma) << "a camera output while strv.out.lineal is 1";
        ASSERT_FALSE(Rig->GetImagen(2)->bForceLinearGamma) << "configured before";
        NDIlib_recv_create_v3_t Ajustes;
        Ajustes.source_to_connect_to.p_ndi_name = "STRV OUT 1";
        NDIlib_recv_instance_t Receptor = NDIlib_recv_create_v3(&Ajustes);
        std::vector<FColor> Recibido;
        // Frames are drawn between the tries because the output sends only while the engine runs;
        // each try then waits up to 5 ms for a picture.
        for (int Intento = 0; Intento < 2000 && Recibido.empty(); ++Intento)
        {
            UITick(1.0 / 60.0);
            NDIlib_video_frame_v2_t Cuadro;
            if (NDIlib_recv_capture_v3(Receptor, &Cuadro, nullptr, nullptr, 5) != NDIlib_frame_type_video) continue;
            if (Cuadro.xres == Tamano.X && Cuadro.yres == Tamano.Y)
            {
                Recibido.resize(static_cast<size_t>(Tamano.X) * Tamano.Y);
                // The 57600 * 4 = 230400 bytes are taken as they came, with no conversion, and
                // before the frame is given back to the library.
                std::memcpy(Recibido.data(), Cuadro.p_data, Recibido.size() * 4);
            }
            NDIlib_recv_free_video_v2(Receptor, &Cuadro);
        }
        // The next pass makes its own receiver, so no picture queued under the old setting can
        // reach it.
        NDIlib_recv_destroy(Receptor);
        ASSERT_FALSE(Recibido.empty()) << Caso.NDISRGB;
        const std::vector<FColor> Esperado = Pixeles(Rig->GetImagen(Caso.Como));
        // Fewer than 1 in 100 pixels, 576 of them, may be off.
        EXPECT_LT(Distintos(Recibido, Esperado), Tamano.X * Tamano.Y / 100) << "strv.out.ndisrgb " << Caso.NDISRGB;
        // Shows that the two slots really store different bytes; otherwise the check above would
        // pass whichever one was sent.
        EXPECT_GT(Distintos(Pixeles(Rig->GetImagen(1)), Pixeles(Rig->GetImagen(2))), Tamano.X * Tamano.Y / 4) << "the walls store other bytes";
    }
}
