// The program copy: the picture on screen, without the interface, in the
// program output's target; only the first program slot; never a capture's
// view; always opaque; the whole target whatever the slot's size says.

#include "Cameras/PantallasDePrueba.h"
#include "Video/SalidasDePrueba.h"
#include "Video/StravikCapturaPrograma.h"
#include "Video/StravikSalidas.h"

#include "Object/ObjectGlobals.h"
#include "Render/Textures/TextureRenderTarget2D.h"

#include <gtest/gtest.h>

namespace
{
    // Serves as the view size and as the size of both outputs in the first test, so screen and
    // target can be compared index by index without scaling.
    constexpr FIntPoint Vista{320, 180};
    const FColor Rojo(255, 0, 0, 255);

    class StravikCapturaPrograma : public FSalidasTest
    {
    protected:
        void SetUp() override
        {
            FSalidasTest::SetUp();
            SetViewSize(Vista);
            // Pure green and pure yellow are the colours the first test counts in the output, as
            // proof that the scene itself was drawn.
            ColocarPantallas(GetWorld(), {{FVector(-300.0, 900.0, 300.0), FVector2D(390.0, 312.0), FLinearColor(0.0f, 1.0f, 0.0f)},
                                          {FVector(400.0, 900.0, 300.0), FVector2D(390.0, 312.0), FLinearColor(1.0f, 1.0f, 0.0f)}});
        }

        static std::vector<FColor> Pixeles(UTextureRenderTarget2D* Imagen) { return ReadRenderTarget(Imagen).Pixels; }
        // A target already filled with red, so a pixel that no copy reached is still red when it
        // is read back.
        static UTextureRenderTarget2D* ImagenRoja(int32_t Ancho, int32_t Alto)
        {
            auto* Imagen = NewObject<UTextureRenderTarget2D>();
            Imagen->ClearColor = FLinearColor::Red;
            Imagen->InitCustomFormat(Ancho, Alto, PF_B8G8R8A8, false);
            Imagen->UpdateResourceImmediate(true);
            return Imagen;
        }
        static int32_t Contar(const std::vector<FColor>& Pixels, const FColor& Color)
        {
            int32_t N = 0;
            for (const FColor& P : Pixels) N += ColorsNear(P, Color, 4) ? 1 : 0;
            return N;
        }
    };
}

TEST_F(StravikCapturaPrograma, TheProgramOutputIsThePictureOnScreenWithoutTheInterfaceAndOpaque)
{
    // Source 8 is the program, and two outputs take it here. Output 2 is switched on first and has
    // the lower number, and it is the one SalidaPrograma must name; output 3 gets no picture.
    ASSERT_TRUE(Encender(2, 8, Vista, 30, true));
    AStravikSalidasRig* Rig = Encender(3, 8, Vista, 30, true);
    ASSERT_TRUE(Rig);
    EXPECT_EQ(Rig->SalidaPrograma(), 2);
    UITick();
    UITick();
    const FPicture Pantalla = ReadPicture(false);
    const std::vector<FColor> Salida = Pixeles(Rig->GetImagen(2));
    // The loop below indexes both pictures with one counter, so a difference in size has to stop
    // the test here.
    ASSERT_EQ(Salida.size(), Pantalla.Pixels.size());
    int32_t Distintos = 0;
    int32_t Opacos = 0;
    for (size_t I = 0; I < Salida.size(); ++I)
    {
        Distintos += ColorsNear(Salida[I], Pantalla.Pixels[I], 3) ? 0 : 1;
        // Opacity is exact, 255 or not counted, while the colours may differ by the tolerance of
        // 3.
        Opacos += Salida[I].A == 255 ? 1 : 0;
    }
    EXPECT_EQ(Distintos, 0);
    EXPECT_EQ(Opacos, static_cast<int32_t>(Salida.size()));
    // Without this check two equally empty pictures would pass the comparison above.
    EXPECT_GT(Contar(Salida, FColor(0, 255, 0, 255)) + Contar(Salida, FColor(255, 255, 0, 255)), 0) << "the screens are in the picture";
    EXPECT_EQ(Contar(Pixeles(Rig->GetImagen(3)), FColor(0, 0, 0, 255)), Vista.X * Vista.Y) << "the second program slot stays black";
    SavePNG(PicturePath("Salida_Pantalla"), false);
}

TEST_F(StravikCapturaPrograma, TheWholeTargetIsFilledAndNothingWithoutASize)
{
    auto Captura = FSceneViewExtensions::NewExtension<FSTRVCapturaPrograma>();
    struct FCaso
    {
        const char* Que;
        FIntPoint Tamano;
        bool bCopia;
    };
    // The slot's size only decides whether there is a copy, not how much of the target it covers:
    // 1920 x 1080 must still fill all of a 64 x 36 target, while a zero in either dimension must
    // leave it alone.
    const FCaso Casos[] = {
        {"a 64 x 36 target in a 1920 x 1080 slot", {1920, 1080}, true},
        {"width 0", {0, 36}, false},
        {"height 0", {64, 0}, false},
    };
    for (const FCaso& Caso : Casos)
    {
        // Each case gets a fresh red target, so a copy made for an earlier case cannot be mistaken
        // for this one's.
        UTextureRenderTarget2D* Imagen = ImagenRoja(64, 36);
        Captura->FijarPrograma(Imagen->GetRenderTargetResourceShared(), Caso.Tamano);
        UITick();
        const std::vector<FColor> Pixels = Pixeles(Imagen);
        // A full copy leaves 0 red pixels; no copy leaves all 64 * 36 = 2304. A partly filled
        // target fails both.
        EXPECT_EQ(Contar(Pixels, Rojo), Caso.bCopia ? 0 : 64 * 36) << Caso.Que;
    }
    // The size is valid here, so it is the null target alone that stops the copying.
    Captura->FijarPrograma(nullptr, {64, 36});
    EXPECT_FALSE(Captura->Copiando());
}

TEST_F(StravikCapturaPrograma, OffOrForACaptureTheExtensionAddsNothing)
{
    ASSERT_TRUE(Encender(1, 8, {64, 36}, 30, true));
    AStravikSalidasRig* Rig = Encender(4, 1, {64, 36}, 30, true);
    ASSERT_TRUE(Rig);
    const std::shared_ptr<FSTRVCapturaPrograma> Captura = Rig->GetCapturaPrograma();
    ASSERT_TRUE(Captura);

    FSceneViewFamily Familia;
    FSceneView& DeCaptura = Familia.AddView();
    DeCaptura.bIsGameView = false;
    DeCaptura.bIsSceneCapture = true;
    DeCaptura.FinalPostProcessSettings.bOverride_AutoExposureBias = true;
    FSceneView& Principal = Familia.AddView();
    Principal.FinalPostProcessSettings.AutoExposureBias = 0.5f;
    // Any object will do as the blendable. It is there to be missing from the settings read back
    // further down, while the exposure of 0.5 must survive.
    Principal.FinalPostProcessSettings.WeightedBlendables.Array.push_back({1.0f, Rig});

    // One array collects the callbacks of all the calls below, so being empty after a refused call
    // shows that nothing was added so far.
    FAfterPassCallbackDelegateArray Llamadas;
    Captura->SubscribeToPostProcessingPass(EPostProcessingPass::Tonemap, DeCaptura, Llamadas, true);
    EXPECT_TRUE(Llamadas.empty()) << "a capture's view is never copied";
    // Two refusals for the main view: an enabled pass that is not tone mapping, then tone mapping
    // while it is disabled.
    Captura->SubscribeToPostProcessingPass(EPostProcessingPass::FXAA, Principal, Llamadas, true);
    Captura->SubscribeToPostProcessingPass(EPostProcessingPass::Tonemap, Principal, Llamadas, false);
    EXPECT_TRUE(Llamadas.empty()) << "only after an enabled tone-mapping pass";
    Captura->SubscribeToPostProcessingPass(EPostProcessingPass::Tonemap, Principal, Llamadas, true);
    EXPECT_EQ(Llamadas.size(), 1u);

    // The capture's view goes first, while no settings have been taken yet; after the main view a
    // non-null result would not tell whose they were.
    Captura->SetupView(Familia, DeCaptura);
    EXPECT_EQ(Captura->AjustesVista(), nullptr) << "a capture's view gives no settings";
    Captura->SetupView(Familia, Principal);
    ASSERT_TRUE(Captura->AjustesVista());
    EXPECT_EQ(Captura->AjustesVista()->AutoExposureBias, 0.5f);
    EXPECT_TRUE(Captura->AjustesVista()->WeightedBlendables.Array.empty()) << "without the post-process materials";

    UStravikSalidas::ApagarSalidas(GetWorld());
    EXPECT_EQ(Rig->GetCapturaPrograma(), Captura) << "kept, only switched off";
    const auto Registradas = FSceneViewExtensions::GetAll();
    EXPECT_NE(std::find(Registradas.begin(), Registradas.end(), Captura), Registradas.end()) << "still registered";
    EXPECT_FALSE(Captura->IsActiveThisFrame({GetWorld()}));
    // The callback accepted earlier is still in the array and would hide the result of the next
    // call.
    Llamadas.clear();
    Captura->SubscribeToPostProcessingPass(EPostProcessingPass::Tonemap, Principal, Llamadas, true);
    EXPECT_TRUE(Llamadas.empty());

    // The local shared pointer still holds the extension, so the null below means that the rig
    // dropped its own reference.
    Rig->Destroy();
    EXPECT_EQ(Rig->GetCapturaPrograma(), nullptr) << "the rig's end lets it go";
}
