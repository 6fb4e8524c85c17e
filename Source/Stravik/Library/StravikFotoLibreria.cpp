/*
 * Turns a screenshot into the share picture and records the chosen XML path. Control runs from
 * TomarFoto, which requests the screenshot, to EmpezarEsperaFoto, whose ticker calls EsperarFoto
 * until that returns false. The path, start time, ticker handle and result are kept in
 * UStravikLibreria, so a later poll needs no other context. RecorteFoto holds the crop geometry
 * apart and touches no state.
 */
#include "Library/StravikFotoLibreria.h"

#include "Library/StravikImagenesLibreria.h"
#include "Library/StravikLibreria.h"

#include "Resolume/StravikElegirXML.h"
#include "Venue/StravikVenueArchivo.h"

#include "Core/Clock.h"
#include "Core/FileHelper.h"
#include "Formats/ImageUtils.h"
#include "Formats/ImageWrapper.h"
#include "Math/Saturate.h"
#include "Core/Paths.h"
#include "Render/ScreenshotRequest.h"
#include "Render/Textures/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
    constexpr double EsperaMaxima = 10.0;
    constexpr FImageLimits LimitesCaptura{8192, int64_t(64) << 20};

    // R(Lado * Factor + 0.5) halved, remainder dropped: in single precision, ties to even.
    int32_t Mitad(int32_t Lado, float Factor)
    {
        // Half of 1.125 is 9/16 and half of 3.5555556 is 16/9, so callers pass doubled ratios. For
        // 1920 and 1.125 the sum is 2160.5, which rounds to 2160 and gives 1080.
        return Saturate::ToInt32(std::nearbyint(static_cast<float>(Lado) * Factor + 0.5f)) / 2;
    }
}

// Takes the full width first and switches to the full height when the image is too wide. 1920 x
// 1200 keeps 1920 x 1080 from row 60. 3440 x 1440 would need 1935 rows, so it keeps 2560 x 1440
// from column 440 and ends as 1920 x 1080.
FSTRVRecorteFoto RecorteFoto(int32_t Ancho, int32_t Alto)
{
    FSTRVRecorteFoto Recorte;
    Recorte.Ancho = Ancho;
    Recorte.Alto = Mitad(Ancho, 1.125f);
    if (Alto < Recorte.Alto)
    {
        Recorte.Alto = Alto;
        Recorte.Ancho = Mitad(Alto, 3.5555556f);
    }
    Recorte.Columna = (Ancho - Recorte.Ancho) / 2;
    Recorte.Fila = (Alto - Recorte.Alto) / 2;
    Recorte.AnchoFinal = std::min(Recorte.Ancho, 1920);
    Recorte.AltoFinal = Mitad(Recorte.AnchoFinal, 1.125f);
    return Recorte;
}

void TomarFoto(UStravikLibreria& Libreria)
{
    const std::string Ruta = FPaths::Combine(FPaths::ProjectSavedDir(), "Libreria/vista.png");
    IFileManager::Get().MakeDirectory(FPaths::GetPath(Ruta), true);
    // A file left by an earlier shot would satisfy the first poll and be taken for the new
    // picture.
    IFileManager::Get().Delete(Ruta);
    FScreenshotRequest::RequestScreenshot(Ruta, false, false);
    EmpezarEsperaFoto(Libreria, Ruta);
}

void RepetirFoto(UStravikLibreria& Libreria)
{
    Libreria.FotoPincel.reset();
    Libreria.FotoJpg.clear();
    Libreria.Refrescar();
    TomarFoto(Libreria);
}

void AlElegirXML(UStravikLibreria& Libreria)
{
    const std::string Ruta = ElegirXMLResolume(CarpetaXMLResolume());
    if (Ruta.empty()) return;
    Libreria.RutaXML = Ruta;
    Libreria.Refrescar();
}

void EmpezarEsperaFoto(UStravikLibreria& Libreria, const std::string& Ruta)
{
    FTSTicker::RemoveTicker(Libreria.FotoTicker);
    Libreria.FotoRuta = Ruta;
    Libreria.FotoInicio = FPlatformTime::Seconds();
    const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
    Libreria.FotoTicker = FTSTicker::GetCoreTicker().AddTicker("LibreriaFoto", 0.2f, [Debil](float) {
        UStravikLibreria* Viva = Debil.Get();
        return Viva && EsperarFoto(*Viva);
    });
}

bool EsperarFoto(UStravikLibreria& Libreria)
{
    if (FPlatformTime::Seconds() - Libreria.FotoInicio > EsperaMaxima) return false;
    std::vector<uint8_t> Archivo;
    if (IFileManager::Get().FileSize(Libreria.FotoRuta) <= 0 || !FFileHelper::LoadFileToArray(Archivo, Libreria.FotoRuta)) return true;

    IImageWrapperModule& Modulo = FModuleManager::LoadModuleChecked<IImageWrapperModule>("ImageWrapper");
    const std::shared_ptr<IImageWrapper> Png = Modulo.CreateImageWrapper(EImageFormat::PNG);
    Png->SetDecodeLimits(LimitesCaptura);
    std::vector<uint8_t> Bgra;
    // A half-written PNG fails here and is tried again at the next tick. The limits are set first,
    // so that they apply to this decode.
    if (!Png->SetCompressed(Archivo.data(), static_cast<int64_t>(Archivo.size())) || !Png->GetRaw(ERGBFormat::BGRA, 8, Bgra)) return true;
    const int32_t W = Png->GetWidth();
    const int32_t H = Png->GetHeight();
    if (W == 0 || H == 0 || Bgra.size() < static_cast<size_t>(W) * static_cast<size_t>(H) * 4) return true;

    const FSTRVRecorteFoto Recorte = RecorteFoto(W, H);
    std::vector<FColor> Recortado(static_cast<size_t>(Recorte.Ancho) * static_cast<size_t>(Recorte.Alto));
    for (int32_t Y = 0; Y < Recorte.Alto; ++Y)
    {
        // Byte offset of the row's first kept pixel: for 3440 x 1440, row 0 starts at (0 * 3440 +
        // 440) * 4 = 1760. Rows can be copied whole because FColor is four bytes in BGRA order,
        // like the decoded data.
        const size_t Desde = (static_cast<size_t>(Recorte.Fila + Y) * static_cast<size_t>(W) + static_cast<size_t>(Recorte.Columna)) * 4;
        std::memcpy(&Recortado[static_cast<size_t>(Y) * static_cast<size_t>(Recorte.Ancho)], &Bgra[Desde], static_cast<size_t>(Recorte.Ancho) * 4);
    }
    std::vector<FColor> Final;
    FImageUtils::ImageResize(Recorte.Ancho, Recorte.Alto, Recortado, Recorte.AnchoFinal, Recorte.AltoFinal, Final, false, true);
    for (FColor& Pixel : Final) Pixel.A = 255;

    const std::shared_ptr<IImageWrapper> Jpeg = Modulo.CreateImageWrapper(EImageFormat::JPEG);
    const int64_t Bytes = static_cast<int64_t>(Final.size() * sizeof(FColor));
    std::vector<uint8_t> Comprimido;
    if (Jpeg->SetRaw(Final.data(), Bytes, Recorte.AnchoFinal, Recorte.AltoFinal, ERGBFormat::BGRA, 8)) Comprimido = Jpeg->GetCompressed(85);
    if (Comprimido.empty()) return false;

    // Reached only with a finished JPEG, so a failed encode leaves the earlier picture in place.
    // The old texture is marked before its pointer is overwritten, and the preview is decoded from
    // the same bytes that are kept in FotoJpg.
    Libreria.FotoJpg = std::move(Comprimido);
    if (IsValid(Libreria.FotoTextura)) Libreria.FotoTextura->MarkAsGarbage();
    Libreria.FotoTextura = TexturaDeBytes(Libreria.FotoJpg);
    Libreria.FotoPincel = PincelDeTextura(Libreria.FotoTextura);
    IFileManager::Get().Delete(Libreria.FotoRuta);
    Libreria.Refrescar();
    return false;
}
