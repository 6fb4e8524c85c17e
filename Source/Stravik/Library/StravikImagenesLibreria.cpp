/*
 * Keeps a picture cache that painting fills: a widget asks for its brush, ImagenRemota starts a
 * download if needed, and AlRecibirImagen stores the result for a later paint to find. An address
 * moves through sets and maps held in UStravikLibreria: pending while in flight, then either
 * failed or present in Texturas and Pinceles. TexturaDeBytes and PincelDeTextura do the decoding
 * and wrapping, and need no library.
 */
#include "Library/StravikImagenesLibreria.h"

#include "Library/StravikLibreria.h"
#include "Library/StravikMarcoLibreria.h"
#include "Library/StravikVisorLibreria.h"

#include "Formats/ImageWrapper.h"
#include "Http/HttpModule.h"
#include "Render/Textures/Texture.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/SOverlay.h"

#include <cstring>

namespace
{
    constexpr size_t MaximoPendientes = 12;
    constexpr int64_t TopeImagen = int64_t(16) << 20;
    // 8192 x 8192 is 67108864 pixels, exactly 64 << 20, so the largest square meets both limits at
    // once.
    constexpr FImageLimits LimitesImagen{8192, int64_t(64) << 20};
    const FLinearColor ColorHueco(0.02f, 0.03f, 0.07f, 1.0f);

    void AlRecibirImagen(UStravikLibreria& Libreria, const std::string& Url, const FHttpResponsePtr& Respuesta, bool bConectado)
    {
        // Removed whatever the outcome, since the entry takes up one of the download places.
        Libreria.ImagenesPendientes.erase(Url);
        UTexture2D* Textura = bConectado && Respuesta && Respuesta->GetResponseCode() == 200 ? TexturaDeBytes(Respuesta->GetContent()) : nullptr;
        if (!Textura)
        {
            Libreria.ImagenesFallidas.insert(Url);
            return;
        }
        // A new address gets a null entry here. One can be present already when the overlay was
        // closed and reopened during a download: both requests then end here, and the second
        // picture replaces the first.
        UTexture2D*& Guardada = Libreria.Texturas[Url];
        if (IsValid(Guardada)) Guardada->MarkAsGarbage();
        Guardada = Textura;
        Libreria.Pinceles[Url] = PincelDeTextura(Textura);
    }
}

const FSlateBrush* ImagenRemota(UStravikLibreria& Libreria, const std::string& Url)
{
    if (Url.empty()) return nullptr;
    if (const auto Pincel = Libreria.Pinceles.find(Url); Pincel != Libreria.Pinceles.end()) return Pincel->second.get();
    if (Libreria.ImagenesPendientes.contains(Url) || Libreria.ImagenesFallidas.contains(Url)) return nullptr;
    // Tested before the insertion: with 12 in flight one more may start, with 13 none.
    if (Libreria.ImagenesPendientes.size() > MaximoPendientes) return nullptr;

    // Marked before the request starts, so the paints that follow do not start it again.
    Libreria.ImagenesPendientes.insert(Url);
    const FHttpRequestPtr Peticion = FHttpModule::Get().CreateRequest();
    Peticion->SetVerb("GET");
    Peticion->SetURL(Url);
    Peticion->SetTimeout(20.0f);
    Peticion->SetMaxResponseSize(TopeImagen);
    const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
    // Url is captured by value because the caller's string may be gone when the reply comes.
    Peticion->OnProcessRequestComplete().BindLambda([Debil, Url](FHttpRequestPtr, FHttpResponsePtr Respuesta, bool bConectado) {
        UStravikLibreria* Viva = Debil.Get();
        if (Viva && Viva->bAbierta) AlRecibirImagen(*Viva, Url, Respuesta, bConectado);
    });
    Peticion->ProcessRequest();
    return nullptr;
}

const FSlateBrush* PincelDeImagen(UStravikLibreria& Libreria, const std::string& Clave)
{
    if (EsClaveCaptura(Clave)) return Libreria.FotoPincel.get();
    return ImagenRemota(Libreria, Clave);
}

std::shared_ptr<SWidget> CrearImagenRemota(UStravikLibreria& Libreria, const std::string& Url, float Ancho, float Alto, const std::string& UrlGrande)
{
    ImagenRemota(Libreria, Url);
    const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
    // Looked up anew at each call and through a weak pointer, so the picture appears without a
    // rebuild and the widget may outlive the library.
    const auto Pincel = [Debil, Url]() -> const FSlateBrush* {
        UStravikLibreria* Viva = Debil.Get();
        return Viva ? ImagenRemota(*Viva, Url) : nullptr;
    };
    const std::shared_ptr<SWidget> Caja = SNew(SBox).WidthOverride(Ancho).HeightOverride(Alto)
    [
        SNew(SOverlay)
        + SOverlay::Slot()[SNew(SImage).Image(FCoreStyle::Get().GetBrush("WhiteBrush")).ColorAndOpacity(ColorHueco)]
        + SOverlay::Slot()
        [
            SNew(SImage)
                .Image_Lambda([Pincel] { return Pincel() ? Pincel() : FCoreStyle::Get().GetBrush("NoBorder"); })
                .Visibility_Lambda([Pincel] { return Pincel() ? EVisibility::HitTestInvisible : EVisibility::Collapsed; })
        ]
    ];
    if (UrlGrande.empty()) return Caja;
    return ImagenClicable(Caja, ConLibreria(Libreria, [UrlGrande](UStravikLibreria& L) { AbrirVisor(L, UrlGrande); }));
}

UTexture2D* TexturaDeBytes(const std::vector<uint8_t>& Bytes)
{
    if (Bytes.empty()) return nullptr;
    IImageWrapperModule& Modulo = FModuleManager::LoadModuleChecked<IImageWrapperModule>("ImageWrapper");
    const int64_t Tamano = static_cast<int64_t>(Bytes.size());
    const std::shared_ptr<IImageWrapper> Lector = Modulo.CreateImageWrapper(Modulo.DetectImageFormat(Bytes.data(), Tamano));
    if (!Lector) return nullptr;
    // Must come before SetCompressed, so that the caps already hold when the data is read.
    Lector->SetDecodeLimits(LimitesImagen);
    std::vector<uint8_t> Pixeles;
    if (!Lector->SetCompressed(Bytes.data(), Tamano) || !Lector->GetRaw(ERGBFormat::BGRA, 8, Pixeles)) return nullptr;
    UTexture2D* Textura = UTexture2D::CreateTransient(Lector->GetWidth(), Lector->GetHeight(), PF_B8G8R8A8);
    if (!Textura) return nullptr;
    FByteBulkData& Datos = Textura->GetPlatformData()->Mips[0].BulkData;
    // 8-bit BGRA takes width x height x 4 bytes, which is the size of the first mip in this pixel
    // format, so one copy fills it.
    std::memcpy(Datos.Lock(LOCK_READ_WRITE), Pixeles.data(), Pixeles.size());
    Datos.Unlock();
    // Needed after the write: it sends the new pixels to the renderer.
    Textura->UpdateResource();
    return Textura;
}

std::shared_ptr<FSlateBrush> PincelDeTextura(UTexture2D* Textura)
{
    if (!Textura) return nullptr;
    return std::make_shared<FSlateImageBrush>(Textura, FVector2D(Textura->GetSizeX(), Textura->GetSizeY()));
}
