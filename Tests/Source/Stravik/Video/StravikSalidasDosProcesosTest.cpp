// The outputs seen from another process: the video probe receives each of
// four outputs (program and camera by Spout, technician and X-ray camera by
// NDI) as the rig's pictures; switched off, it finds none. And the probe's
// numbered NDI frames reach an NDI input here, which survives the probe's
// death and follows it to a new size.

#include "Cameras/PantallasDePrueba.h"
#include "Video/SalidasDePrueba.h"
#include "Video/StravikSalidas.h"

#include "ChildProcess/ChildProcess.h"
#include "Core/FileHelper.h"
#include "Formats/ImageCodec.h"
#include "Object/ObjectGlobals.h"
#include "Render/RenderingThread.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "STRVSpout.h"
#include "Video/NDIIO/NDIMediaReceiver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace
{
    // The view and all the outputs share this size, so a received picture matches its target pixel
    // for pixel.
    constexpr FIntPoint Tamano{320, 180};

    class StravikSalidasDosProcesos : public FSalidasTest
    {
    protected:
        void SetUp() override
        {
            FSalidasTest::SetUp();
            // The module is checked before it is used. A fatal failure in SetUp also keeps the
            // test body from running without the Spout library.
            ASSERT_TRUE(FSTRVSpoutModule::Get() && FSTRVSpoutModule::Get()->LoadSDK({STRAVIK_SPOUT_LIBRARY_DIR}));
            SetViewSize(Tamano);
            ColocarPantallas(GetWorld(), {{FVector(-600.0, 900.0, 300.0), FVector2D(390.0, 312.0), FLinearColor::Red},
                                          {FVector(600.0, 900.0, 300.0), FVector2D(390.0, 312.0), FLinearColor::Blue}});
        }

        // Frames drawn while real time passes, until Done or the time-out.
        template <class F>
        bool Mientras(double Segundos, F&& Hecho)
        {
            // The time-out is measured in real time because other processes are involved, while
            // each turn advances the engine by a fixed 1/60 s. Hecho is asked after each frame, so
            // at least one has been drawn before it can end the wait.
            const auto Inicio = std::chrono::steady_clock::now();
            while (std::chrono::duration<double>(std::chrono::steady_clock::now() - Inicio).count() < Segundos)
            {
                UITick(1.0 / 60.0);
                if (Hecho()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            }
            return false;
        }
        // The probe run to its end while frames go on; its exit code.
        std::optional<int> Sonda(FChildProcess& Sonda, const std::vector<std::string>& Argumentos)
        {
            // No value means that the probe did not start or was still running after 30 s; both
            // fail a comparison with exit code 0.
            if (!Sonda.Start(STRAVIK_VIDEO_PROBE, Argumentos)) return std::nullopt;
            std::optional<int> Codigo;
            // Wait(0.0) only polls. A blocking wait would stop the frames, and the probe would
            // have nothing to receive.
            Mientras(30.0, [&] { return (Codigo = Sonda.Wait(0.0)).has_value(); });
            return Codigo;
        }
        static std::vector<FColor> PNG(const std::string& Ruta)
        {
            std::vector<uint8_t> Bytes;
            FImage Foto;
            std::string Error;
            // A file that cannot be read or decoded gives an empty list, which the caller's size
            // check then reports.
            if (!FFileHelper::LoadFileToArray(Bytes, Ruta) || !DecodeImage(Bytes, FImageLimits{1024, 1024 * 1024}, Foto, Error)) return {};
            std::vector<FColor> Pixels(static_cast<size_t>(Foto.Width) * Foto.Height);
            for (size_t I = 0; I < Pixels.size(); ++I)
            {
                // Four bytes for each pixel, red first: pixel 2 is made from bytes 8 to 11.
                Pixels[I] = FColor(Foto.Pixels[I * 4], Foto.Pixels[I * 4 + 1], Foto.Pixels[I * 4 + 2], Foto.Pixels[I * 4 + 3]);
            }
            return Pixels;
        }
    };
}

TEST_F(StravikSalidasDosProcesos, AProbeReceivesEveryOutputAsTheRigMadeIt)
{
    // Sources are 8 for the program, 0 for the technician and 1 to 7 for the cameras. The fifth
    // argument chooses NDI, so outputs 1 and 2 go by Spout and 3 and 4 by NDI, which the loop
    // below relies on.
    ASSERT_TRUE(Encender(1, 8, Tamano, 30, false));
    ASSERT_TRUE(Encender(2, 1, Tamano, 30, false));
    ASSERT_TRUE(Encender(3, 0, Tamano, 30, true));
    AStravikSalidasRig* Rig = Encender(4, 5, Tamano, 30, true, true);
    ASSERT_TRUE(Rig);
    for (int I = 0; I < 10; ++I) UITick(1.0 / 60.0);

    for (int32_t Numero = 1; Numero <= 4; ++Numero)
    {
        const std::string Nombre = UStravikSalidas::NombreEmisor(Numero);
        const std::string Ruta = PicturePath("Sonda_Salida" + std::to_string(Numero));
        FChildProcess Proceso;
        const bool bNDI = Numero >= 3;
        // The probe gives up after 10 s, well inside the 30 s that Sonda allows, so a missing
        // sender normally ends in an exit code and an error text.
        EXPECT_EQ(Sonda(Proceso, {"receive", bNDI ? "--ndi" : "--spout", Nombre, "--png", Ruta, "--frames", "3", "--timeout", "10"}), 0)
            << Nombre << ": " << Proceso.GetErrorOutput();
        const std::vector<FColor> Recibido = PNG(Ruta);
        // Frames went on after the probe took its picture. The comparison holds because nothing in
        // the scene moves.
        const std::vector<FColor> Hecho = ReadRenderTarget(Rig->GetImagen(Numero)).Pixels;
        ASSERT_EQ(Recibido.size(), Hecho.size()) << Nombre;
        int32_t Distintos = 0;
        for (size_t I = 0; I < Hecho.size(); ++I) Distintos += ColorsNear(Recibido[I], Hecho[I], 2) ? 0 : 1;
        EXPECT_EQ(Distintos, 0) << Nombre;
    }
    // All four rates must lie between 29 and 31 in the same frame; a single output outside that
    // range keeps the wait going.
    EXPECT_TRUE(Mientras(20.0, [&] {
        for (int32_t Numero = 1; Numero <= 4; ++Numero)
        {
            if (std::abs(UStravikSalidas::FpsSalida(GetWorld(), Numero) - 30.0f) > 1.0f) return false;
        }
        return true;
    })) << "every output really sends its 30 frames a second";

    UStravikSalidas::ApagarSalidas(GetWorld());
    // With no option the probe lists Spout senders. Finding nothing still counts as success, so
    // the exit code is 0 and the printed line tells the result.
    for (const char* Mecanismo : {"", "--ndi"})
    {
        FChildProcess Lista;
        std::vector<std::string> Argumentos{"list"};
        if (*Mecanismo) Argumentos.push_back(Mecanismo);
        EXPECT_EQ(Sonda(Lista, Argumentos), 0);
        EXPECT_EQ(Lista.GetOutput(), *Mecanismo ? "no NDI sources\n" : "no Spout senders\n");
    }
}

TEST_F(StravikSalidasDosProcesos, ASpoutNameAnotherProgramHoldsSendsNothing)
{
    FChildProcess Otro;
    ASSERT_TRUE(Otro.Start(STRAVIK_VIDEO_PROBE, {"send", "--spout", "STRV OUT 1", "--fps", "30"}));
    // The other process must already be sending under the name before output 1 is switched on, or
    // the output could claim it first.
    ASSERT_TRUE(Otro.WaitForLine("sending", 30.0)) << Otro.GetErrorOutput();
    ASSERT_TRUE(Encender(1, 8, Tamano, 30, false));
    // 200 frames are over 3 s of engine time, enough for about 100 pictures at 30 FPS if the
    // output were sending.
    for (int I = 0; I < 200; ++I) UITick(1.0 / 60.0);
    EXPECT_EQ(UStravikSalidas::FpsSalida(GetWorld(), 1), 0.0f) << "the other program keeps its name";
    Otro.Kill(SIGTERM);
    Otro.Wait(10.0);
}

TEST_F(StravikSalidasDosProcesos, AnNDIInputFollowsTheProbeThroughItsDeathAndANewSize)
{
    auto* Receptor = NewObject<UNDIMediaReceiver>();
    Receptor->ConnectionSetting.SourceName = "Sonda";
    std::vector<std::string> Metadatos;
    std::vector<uint32_t> Anchos;
    // The handlers are in place before Initialize, so nothing captured goes unrecorded. They write
    // to locals of this test, which is why the receiver is shut down at its end.
    Receptor->GetCaptureState()->AddMetadataHandler([&](const std::string& Texto) { Metadatos.push_back(Texto); });
    Receptor->GetCaptureState()->AddVideoHandler([&](const NDIlib_video_frame_v2_t& Cuadro) { Anchos.push_back(static_cast<uint32_t>(Cuadro.xres)); });
    Receptor->Initialize(ENDIReceiverUsage::Standalone);

    FChildProcess Primera;
    ASSERT_TRUE(Primera.Start(STRAVIK_VIDEO_PROBE, {"send", "--ndi", "Sonda", "--size", "64x36", "--fps", "60"}));
    ASSERT_TRUE(Mientras(30.0, [&] { return Metadatos.size() >= 20 && !Anchos.empty(); })) << Primera.GetErrorOutput();
    // Waits for captures under way, so that no handler appends to the lists while they are read
    // below.
    FlushRenderingCommands();
    uint32_t Anterior = 0;
    bool bEnOrden = true;
    for (const std::string& Texto : Metadatos)
    {
        unsigned Numero = 0;
        // The number must follow the one before: 7, 8, 9 passes, 7, 9 does not, and a text in any
        // other form fails as well.
        const bool bLeido = std::sscanf(Texto.c_str(), "<frame n=\"%u\"/>", &Numero) == 1;
        // The first one may be any: the probe may have begun before the input connected.
        bEnOrden = bEnOrden && bLeido && (Anterior == 0 || Numero == Anterior + 1);
        Anterior = Numero;
    }
    EXPECT_TRUE(bEnOrden) << "numbered frames in order";
    ASSERT_TRUE(Mientras(10.0, [&] { return Receptor->VideoTexture->SizeX == 64; }));

    // SIGKILL gives the sender no chance to close its connection, so the receiver has to notice
    // the loss by itself.
    Primera.Kill(SIGKILL);
    Primera.Wait(10.0);
    ASSERT_TRUE(Mientras(10.0, [&] { return !Receptor->IsConnected(); }));
    // One total covers both lists; as they only grow, an equal total later means that neither got
    // anything.
    const size_t Vistos = Metadatos.size() + Anchos.size();
    for (int I = 0; I < 10; ++I) UITick(1.0 / 60.0);
    EXPECT_EQ(Metadatos.size() + Anchos.size(), Vistos) << "with the source gone the captures do nothing";

    FChildProcess Segunda;
    // The same name with twice the size. The receiver is not touched in between, so reconnecting
    // and resizing are its own doing.
    ASSERT_TRUE(Segunda.Start(STRAVIK_VIDEO_PROBE, {"send", "--ndi", "Sonda", "--size", "128x72", "--fps", "60"}));
    EXPECT_TRUE(Mientras(30.0, [&] { return Receptor->VideoTexture->SizeX == 128 && Receptor->VideoTexture->SizeY == 72; }))
        << "reconnected, the target follows the new size";
    Receptor->Shutdown();
}
