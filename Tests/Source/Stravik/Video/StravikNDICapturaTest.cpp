// NDI inputs captured once a frame in their own render command: metadata
// first (64 at most a frame), then the frame-sync's video; only receivers
// that capture for themselves, once each, and never one that is gone.

#include "Video/StravikNDICaptura.h"

#include "Object/ObjectGlobals.h"
#include "Render/RenderingThread.h"
#include "RenderTesting/RenderingTest.h"
#include "TestFiles/SharedNamespace.h"
#include "Video/NDI/NDILib.h"
#include "Video/NDIIO/NDIMediaReceiver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
    // Each test makes a receiver, connects a local sender to it and reads Sucesos, the ordered
    // list of what the captures handed over.
    class StravikNDICaptura : public FRenderingTest
    {
    protected:
        FSharedNamespace Namespace;
        NDIlib_send_instance_t Fuente = nullptr;
        std::vector<std::string> Sucesos;
        std::vector<UNDIMediaReceiver*> Receptores;

        void TearDown() override
        {
            // Their handlers write into this fixture.
            for (UNDIMediaReceiver* Receptor : Receptores) Receptor->Shutdown();
            NDIlib_send_destroy(Fuente);
            FRenderingTest::TearDown();
        }

        // A receiver of "Camara" that notes what its captures hand over, and in which command.
        UNDIMediaReceiver* Receptor(ENDIReceiverUsage Uso)
        {
            auto* Receptor = NewObject<UNDIMediaReceiver>();
            Receptor->ConnectionSetting.SourceName = "Camara";
            Receptor->Initialize(Uso);
            Receptores.push_back(Receptor);
            // Both handlers run wherever the capture runs, so the command name they ask for is
            // that of the capture itself.
            Receptor->GetCaptureState()->AddMetadataHandler([this](const std::string& Texto) { Sucesos.push_back(Texto + Comando()); });
            Receptor->GetCaptureState()->AddVideoHandler([this](const NDIlib_video_frame_v2_t&) { Sucesos.push_back("video" + Comando()); });
            return Receptor;
        }
        // Adds nothing inside the expected command, so the lists in the tests stay plain; a
        // capture made elsewhere leaves a suffix that breaks the comparison.
        static std::string Comando()
        {
            return std::string(GetCurrentRenderCommandName()) == "STRV_NDIRecvCapture" ? "" : " outside the command";
        }
        void Conectar(UNDIMediaReceiver* Receptor)
        {
            NDIlib_send_create_t Ajustes;
            Ajustes.p_ndi_name = "Camara";
            Fuente = NDIlib_send_create(&Ajustes);
            ASSERT_TRUE(Fuente);
            // Both ends must see the connection before anything is sent, or the first frames could
            // go out with nobody listening. The wait is at least 2000 * 5 ms = 10 s before it
            // gives up.
            for (int I = 0; I < 2000 && !(Receptor->IsConnected() && NDIlib_send_get_no_connections(Fuente, 0) > 0); ++I) Esperar();
            ASSERT_TRUE(Receptor->IsConnected());
        }
        void Texto(const std::string& Texto)
        {
            NDIlib_metadata_frame_t Cuadro;
            // The length includes the closing zero: "m1" is sent as 3 bytes.
            Cuadro.length = static_cast<int>(Texto.size() + 1);
            Cuadro.p_data = const_cast<char*>(Texto.c_str());
            NDIlib_send_send_metadata(Fuente, &Cuadro);
        }
        void Imagen()
        {
            // 8 x 4 pixels of 4 bytes, 128 in all, with rows of 32. The send call is the
            // synchronous one, so the buffer may go when this method returns.
            std::vector<uint8_t> Pixeles(8 * 4 * 4, 200);
            NDIlib_video_frame_v2_t Cuadro;
            Cuadro.xres = 8;
            Cuadro.yres = 4;
            Cuadro.p_data = Pixeles.data();
            Cuadro.line_stride_in_bytes = 8 * 4;
            NDIlib_send_send_video_v2(Fuente, &Cuadro);
        }
        static void Esperar() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }
        // One engine frame with its capture command run.
        void Cuadro()
        {
            Tick(1.0 / 60.0);
            // The handlers write to Sucesos from the render command; waiting for it here lets the
            // tests read the list straight after a frame.
            FlushRenderingCommands();
        }
        // Sends Cuantos metadata frames and a picture, and waits, capturing no engine frame, until the
        // picture is in (given seconds on a loaded machine): the metadata sent before it then waits in the receiver.
        void Esperando(UNDIMediaReceiver* Receptor, int32_t Cuantos)
        {
            for (int32_t I = 0; I < Cuantos; ++I) Texto(std::to_string(I));
            Imagen();
            for (int I = 0; I < 2000 && Sucesos.empty(); ++I)
            {
                Esperar();
                Receptor->CaptureConnectedVideo();
            }
            // This capture was called directly, hence the suffix. Exactly one entry also proves
            // that no metadata was taken along with the picture.
            ASSERT_EQ(Sucesos, (std::vector<std::string>{"video outside the command"}));
            Sucesos.clear();
        }
        int32_t Metadatos() const
        {
            int32_t N = 0;
            // Everything that does not begin with "video" counts as metadata, so the texts sent
            // must not begin with that word.
            for (const std::string& Suceso : Sucesos) N += Suceso.rfind("video", 0) == 0 ? 0 : 1;
            return N;
        }
    };
}

TEST_F(StravikNDICaptura, MetadataGoesBeforeThatFramesVideoInsideTheCommand)
{
    // The local variable hides the method of the same name, so the call needs this.
    UNDIMediaReceiver* Receptor = this->Receptor(ENDIReceiverUsage::Standalone);
    for (int I = 0; I < 5; ++I) Cuadro();
    EXPECT_TRUE(Sucesos.empty()) << "unconnected: the captures find nothing";

    Conectar(Receptor);
    for (int I = 1; I <= 5; ++I) Texto("m" + std::to_string(I));
    Imagen();
    for (int I = 0; I < 2000 && Sucesos.empty(); ++I)
    {
        Esperar();
        Esperar();
        Cuadro();
    }
    // The picture is already in; the extra frames would lengthen the list if it or a text were
    // handed over again.
    for (int I = 0; I < 3; ++I) Cuadro();
    EXPECT_EQ(Sucesos, (std::vector<std::string>{"m1", "m2", "m3", "m4", "m5", "video"}));
}

TEST_F(StravikNDICaptura, AFloodIsHandedOverSixtyFourAFrame)
{
    UNDIMediaReceiver* Receptor = this->Receptor(ENDIReceiverUsage::Standalone);
    // A second Initialize must not schedule the receiver twice. If it did, one frame could take 2
    // * 64 texts, and all 100 would arrive at once instead of 64.
    Receptor->Initialize(ENDIReceiverUsage::Standalone);
    Conectar(Receptor);
    Esperando(Receptor, 100);
    Cuadro();
    EXPECT_EQ(Metadatos(), 64) << "initialised twice, captured once a frame";
    // The second frame takes the remaining 100 - 64 = 36, and the first and last texts show that
    // the order held across the two frames.
    Cuadro();
    EXPECT_EQ(Metadatos(), 100);
    EXPECT_EQ(Sucesos.front(), "0");
    EXPECT_EQ(Sucesos.back(), "99");
}

TEST_F(StravikNDICaptura, OnlyALiveReceiverThatCapturesForItselfIsScheduled)
{
    UNDIMediaReceiver* Ajeno = Receptor(ENDIReceiverUsage::Managed);
    Conectar(Ajeno);
    // Leaves three texts waiting in the receiver, so the frames that follow have something to take
    // if they wrongly capture it.
    Esperando(Ajeno, 3);
    for (int I = 0; I < 3; ++I) Cuadro();
    EXPECT_EQ(Metadatos(), 0) << "a managed receiver is its owner's to capture";

    // The same receiver and sender as before: only the usage changes, and with it the result.
    Ajeno->Initialize(ENDIReceiverUsage::Standalone);
    Esperando(Ajeno, 3);
    Cuadro();
    EXPECT_EQ(Metadatos(), 3) << "initialised to capture for itself";

    Sucesos.clear();
    // Marked but not shut down, so its handlers are still attached and a capture scheduled by
    // mistake would show up in Sucesos.
    Ajeno->MarkAsGarbage();
    Texto("late");
    // Twenty rounds give the late text at least 100 ms to arrive and twenty frames in which it
    // could be taken.
    for (int I = 0; I < 20; ++I)
    {
        Esperar();
        Cuadro();
    }
    EXPECT_TRUE(Sucesos.empty()) << "a receiver that is gone gets no command";
}
