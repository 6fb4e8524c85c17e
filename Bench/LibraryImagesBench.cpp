// The library's pictures, each beside the bare codec work it rests on:
//   40 card JPEGs (200 x 112) made into textures and brushes, against decoding them alone;
//   the share picture made from a 3840 x 2160 screenshot file, against a bare PNG decode plus JPEG encode.
// The ratio of each pair is the cost the library adds.
//   cmake --preset bench && cmake --build --preset bench && build/bench/Bench/LibraryImagesBench

#include "Library/StravikFotoLibreria.h"
#include "Library/StravikImagenesLibreria.h"
#include "Library/StravikLibreria.h"

#include "Core/Clock.h"
#include "Core/FileHelper.h"
#include "Formats/ImageCodec.h"
#include "Object/ObjectGlobals.h"
#include "Render/Textures/Texture.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
    // Both bare decodes share these limits. The 3840 x 2160 picture, the largest made here, passes
    // on any count: 3840 is under 8192, and its 8,294,400 pixels, or 33,177,600 bytes at four a
    // pixel, are under 67,108,864.
    constexpr FImageLimits Limites{8192, int64_t(64) << 20};

    // A gradient, so that the codecs have detail to work on.
    FImage Dibujo(int32_t Ancho, int32_t Alto, int32_t Semilla)
    {
        FImage Imagen{Ancho, Alto, {}};
        // The cast comes first so that the product is worked out in size_t, and one reservation
        // spares the loop from moving tens of megabytes as the vector grows.
        Imagen.Pixels.reserve(static_cast<size_t>(Ancho) * Alto * 4);
        for (int32_t Y = 0; Y < Alto; ++Y)
        {
            for (int32_t X = 0; X < Ancho; ++X)
            {
                // The casts wrap at 256: with Semilla 3, X = 300 gives 303, stored as 47, and Y =
                // 200 gives 400, stored as 144. The third channel is constant within a picture, so
                // Semilla is what makes the 40 cards differ.
                Imagen.Pixels.insert(Imagen.Pixels.end(), {static_cast<uint8_t>(X + Semilla), static_cast<uint8_t>(Y * 2), static_cast<uint8_t>(Semilla * 7), 255});
            }
        }
        return Imagen;
    }

    const std::vector<std::vector<uint8_t>>& Tarjetas()
    {
        // Encoded on the first call and kept for the run, so both card benchmarks read the very
        // same bytes.
        static const std::vector<std::vector<uint8_t>> Jpegs = [] {
            std::vector<std::vector<uint8_t>> Todas(40);
            std::string Error;
            for (int32_t N = 0; N < 40; ++N) EncodeJPEG(Dibujo(200, 112, N), 85, Todas[N], Error);
            return Todas;
        }();
        return Jpegs;
    }

    const std::vector<uint8_t>& Captura()
    {
        static const std::vector<uint8_t> Png = [] {
            std::vector<uint8_t> Bytes;
            std::string Error;
            EncodePNG(Dibujo(3840, 2160, 3), Bytes, Error);
            return Bytes;
        }();
        return Png;
    }

    void BM_TarjetasATexturas(benchmark::State& Estado)
    {
        for (auto _ : Estado)
        {
            for (const std::vector<uint8_t>& Jpeg : Tarjetas())
            {
                UTexture2D* Textura = TexturaDeBytes(Jpeg);
                benchmark::DoNotOptimize(PincelDeTextura(Textura));
                // Marked after the brush has been made from it; the 40 marked textures then wait
                // for the collection below.
                Textura->MarkAsGarbage();
            }
            // Collecting is kept off the clock but done in each pass, so marked textures do not
            // pile up from one pass to the next.
            Estado.PauseTiming();
            CollectGarbage();
            Estado.ResumeTiming();
        }
    }

    void BM_TarjetasSoloDecodificadas(benchmark::State& Estado)
    {
        for (auto _ : Estado)
        {
            for (const std::vector<uint8_t>& Jpeg : Tarjetas())
            {
                FImage Imagen;
                std::string Error;
                benchmark::DoNotOptimize(DecodeImage(Jpeg, Limites, Imagen, Error));
            }
        }
    }

    void BM_FotoDeCaptura(benchmark::State& Estado)
    {
        UStravikLibreria* Libreria = NewObject<UStravikLibreria>();
        Libreria->FotoRuta = (std::filesystem::temp_directory_path() / "stravik-bench-vista.png").string();
        for (auto _ : Estado)
        {
            Estado.PauseTiming();
            // The file is written again before each pass, off the clock, so EsperarFoto starts
            // from a fresh screenshot.
            FFileHelper::SaveArrayToFile(Captura(), Libreria->FotoRuta);
            // Set after the save, so the time spent writing 3840 x 2160 pixels does not count as
            // waiting for the picture.
            Libreria->FotoInicio = FPlatformTime::Seconds();
            Estado.ResumeTiming();
            EsperarFoto(*Libreria);
            Estado.PauseTiming();
            if (Libreria->FotoTextura) Libreria->FotoTextura->MarkAsGarbage();
            // The library lets go of the texture and its brush before the collection, so it keeps
            // no pointer to a collected object and the next pass begins without a picture.
            Libreria->FotoTextura = nullptr;
            Libreria->FotoPincel.reset();
            CollectGarbage();
            Estado.ResumeTiming();
        }
        Libreria->MarkAsGarbage();
    }

    void BM_CapturaSoloCodec(benchmark::State& Estado)
    {
        for (auto _ : Estado)
        {
            FImage Imagen;
            std::string Error;
            // The decoded pixels feed the encoder directly, all in memory, so reading the file is
            // part of what the library's side adds.
            DecodeImage(Captura(), Limites, Imagen, Error);
            std::vector<uint8_t> Jpeg;
            benchmark::DoNotOptimize(EncodeJPEG(Imagen, 85, Jpeg, Error));
        }
    }
}

BENCHMARK(BM_TarjetasATexturas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TarjetasSoloDecodificadas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FotoDeCaptura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapturaSoloCodec)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
