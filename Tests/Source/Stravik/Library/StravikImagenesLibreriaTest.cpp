// The library's pictures: at most 13 downloads at once, failures remembered
// until the overlay reopens, bad pictures of every kind refused, and the share
// picture's key never downloading.

#include "LibreriaDePrueba.h"

#include "Library/StravikImagenesLibreria.h"
#include "Library/StravikListaLibreria.h"

#include "Formats/ImageCodec.h"
#include "Harness/EngineTest.h"
#include "Render/Textures/Texture.h"
#include "Slate/Styling/SlateBrush.h"

#include <algorithm>
#include <cctype>

namespace
{
    // Forty venues; venue 1's picture is the one a case makes bad.
    FFakeCatalogue CatalogoConMalas()
    {
        FFakeCatalogue Catalogo = CatalogoDePrueba(40);
        for (const auto& [Nombre, Tipo] : std::vector<std::pair<std::string, EFakePicture>>{{"falta.jpg", EFakePicture::Missing},
                                                                                             {"pagina.jpg", EFakePicture::Html},
                                                                                             {"cortada.png", EFakePicture::Truncated},
                                                                                             {"enorme.png", EFakePicture::HugeHeader},
                                                                                             {"archivo.jpg", EFakePicture::RedirectToFile}})
        {
            // The bad pictures share one colour and size and differ in their kind, so the kind is
            // what makes a case fail.
            Catalogo.Pictures.push_back({Nombre, FColor(255, 0, 0), 64, 36, Tipo});
        }
        return Catalogo;
    }

    // The base fixture serves this catalogue, and Url gives a picture's full address. That same
    // string is the key under which the tests look a picture up in ImagenesFallidas and Texturas.
    class StravikImagenesLibreriaTest : public FLibreriaTest
    {
    protected:
        StravikImagenesLibreriaTest() : FLibreriaTest(CatalogoConMalas()) {}

        std::string Url(const std::string& Nombre) const { return Servicio.PictureUrl(Nombre); }
    };
}

TEST_F(StravikImagenesLibreriaTest, FortyCardsNeverFetchMoreThanThirteenAtOnce)
{
    // Replies are held before the overlay opens; otherwise quick downloads could finish and the
    // number in flight would not settle at the limit.
    Servicio.HoldPictures(true);
    ASSERT_TRUE(AbrirYCargar());
    // Opening loads the first page and the loop asks for three more, which together make the 40
    // venues. Each page must have arrived before the next is asked for, hence the wait on
    // bOcupado.
    for (int32_t Pagina = 2; Pagina <= 4; ++Pagina)
    {
        PedirLista(*Libreria(), true);
        ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    }
    ASSERT_EQ(Libreria()->Venues.size(), 40u);
    ASSERT_TRUE(Esperar([&] { return Servicio.PicturesInFlight() == 13; }));
    // More frames paint every card again; nothing more is asked while 13 are out.
    for (int I = 0; I < 20; ++I) UITick();
    EXPECT_EQ(Servicio.PicturesInFlight(), 13);
    // The library's own list of pending pictures must agree with what the service sees in flight.
    EXPECT_EQ(Libreria()->ImagenesPendientes.size(), 13u);

    Servicio.HoldPictures(false);
    // Once replies flow, finished downloads make room for the 27 pictures still waiting until the
    // 40 brushes exist.
    ASSERT_TRUE(Esperar([&] { return Libreria()->Pinceles.size() == 40; }));
    // The peak covers the whole run, so it also catches a burst while the queue empties, which the
    // earlier check could not see.
    EXPECT_EQ(Servicio.MaxPicturesInFlight(), 13);
    for (int32_t N = 1; N <= 40; ++N) EXPECT_EQ(Servicio.CountPictureRequests(Printf("v%d.jpg", N)), 1) << N;
    std::string Mayusculas = Url("v7.jpg");
    // toupper is undefined for a negative char, so the letter is taken as unsigned char.
    std::transform(Mayusculas.begin(), Mayusculas.end(), Mayusculas.begin(), [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
    // The whole address is in capitals, host and extension included, and the brush must come back
    // at once from the pictures already loaded.
    const FSlateBrush* Pincel = ImagenRemota(*Libreria(), Mayusculas);
    ASSERT_NE(Pincel, nullptr) << "addresses compare ignoring case";
    const auto* Textura = Cast<UTexture2D>(Pincel->GetResourceObject());
    ASSERT_NE(Textura, nullptr);
    EXPECT_EQ(Pincel->GetImageSize(), FVector2D(200.0, 112.0));
    // Still 40: the address in capitals did not add a second entry for the same picture.
    EXPECT_EQ(Libreria()->Texturas.size(), 40u);
}

TEST_F(StravikImagenesLibreriaTest, ABadPictureFailsOnceUntilTheOverlayReopens)
{
    AbrirLibreria();
    for (const char* Nombre : {"falta.jpg", "pagina.jpg", "cortada.png", "enorme.png", "archivo.jpg", "no-existe.jpg"})
    {
        SCOPED_TRACE(Nombre);
        // The first call returns null because the download has merely begun; the failure shows up
        // later in ImagenesFallidas.
        EXPECT_EQ(ImagenRemota(*Libreria(), Url(Nombre)), nullptr);
        ASSERT_TRUE(Esperar([&] { return Libreria()->ImagenesFallidas.contains(Url(Nombre)); }));
        // These calls and the frame after them are the chances for a second request; the count of
        // 1 below shows that the remembered failure stops it.
        for (int I = 0; I < 5; ++I) EXPECT_EQ(ImagenRemota(*Libreria(), Url(Nombre)), nullptr);
        UITick();
        EXPECT_EQ(Servicio.CountPictureRequests(Nombre), 1) << "not asked again while open";
        EXPECT_FALSE(Libreria()->Texturas.contains(Url(Nombre)));
    }

    // An address of another scheme from the service is never fetched.
    for (const char* Ajena : {"file:///etc/hostname", "ftp://127.0.0.1/v1.jpg", "javascript:alert(1)"})
    {
        EXPECT_EQ(ImagenRemota(*Libreria(), Ajena), nullptr);
        // Refused schemes end up in the same set of failures as broken downloads, so they too are
        // not tried again.
        ASSERT_TRUE(Esperar([&] { return Libreria()->ImagenesFallidas.contains(Ajena); })) << Ajena;
    }

    // The redirect to a local file is refused by the HTTP layer itself, not merely answered oddly.
    std::optional<bool> bConectado;
    // This request goes straight to the HTTP module, past ImagenRemota, so the result does not
    // depend on the library's own checks.
    const FHttpRequestPtr Peticion = FHttpModule::Get().CreateRequest();
    Peticion->SetURL(Url("archivo.jpg"));
    // The optional stays empty until the callback runs, which tells a request that is still out
    // from one that failed.
    Peticion->OnProcessRequestComplete().BindLambda([&](FHttpRequestPtr, FHttpResponsePtr, bool bOk) { bConectado = bOk; });
    Peticion->ProcessRequest();
    ASSERT_TRUE(Esperar([&] { return bConectado.has_value(); }));
    EXPECT_FALSE(*bConectado);

    // Closing forgets the failures. The total of 2 below is one request from the loop above and
    // one after reopening.
    Libreria()->CerrarCapa();
    AbrirLibreria();
    ImagenRemota(*Libreria(), Url("falta.jpg"));
    ASSERT_TRUE(Esperar([&] { return Libreria()->ImagenesFallidas.contains(Url("falta.jpg")); }));
    EXPECT_EQ(Servicio.CountPictureRequests("falta.jpg"), 2) << "a new chance after reopening";
}

TEST_F(StravikImagenesLibreriaTest, RepliesAfterClosingAreDroppedAndTheShareKeyNeverDownloads)
{
    Servicio.HoldPictures(true);
    AbrirLibreria();
    ImagenRemota(*Libreria(), Url("v1.jpg"));
    // Waiting until the service has the request makes sure that closing happens with a download
    // really in flight.
    ASSERT_TRUE(Esperar([&] { return Servicio.CountPictureRequests("v1.jpg") == 1; }));
    Libreria()->CerrarCapa();
    Servicio.HoldPictures(false);
    ASSERT_TRUE(Esperar([&] { return Servicio.PicturesInFlight() == 0; }));
    // The service is done with the reply, but the client may not have handled it yet; these frames
    // give a late callback the time to do harm.
    for (int I = 0; I < 10; ++I) UITick();
    EXPECT_TRUE(Libreria()->Pinceles.empty() && Libreria()->Texturas.empty());

    AbrirLibreria();
    // The key stands for the share picture, so it gives null until FotoPincel is set and then that
    // very brush.
    EXPECT_EQ(PincelDeImagen(*Libreria(), "#captura"), nullptr);
    Libreria()->FotoPincel = std::make_shared<FSlateBrush>();
    EXPECT_EQ(PincelDeImagen(*Libreria(), "#captura"), Libreria()->FotoPincel.get());
    EXPECT_EQ(ImagenRemota(*Libreria(), ""), nullptr);
    for (int I = 0; I < 5; ++I) UITick();
    EXPECT_FALSE(Libreria()->ImagenesPendientes.contains("#captura"));
    // The service's own record is searched too, which would catch a request that left no trace in
    // the library.
    for (const FTestHttpServer::FRecord& Registro : Servicio.GetRecords()) EXPECT_EQ(Registro.Path.find("captura"), std::string::npos);
}

// Decoding bytes needs the engine but no library service, so this fixture stands apart from the
// one above.
class StravikTexturaDeBytes : public FEngineTest
{
};

TEST_F(StravikTexturaDeBytes, ReadsPngAndJpegWithinTheCaps)
{
    // Makes an encoded picture of the given size with every byte at 200. The check inside is an
    // EXPECT because the lambda returns a value.
    const auto Imagen = [](int32_t Ancho, int32_t Alto, bool bJpeg) {
        FImage Dibujo{Ancho, Alto, std::vector<uint8_t>(static_cast<size_t>(Ancho) * Alto * 4, 200)};
        std::vector<uint8_t> Bytes;
        std::string Error;
        EXPECT_TRUE(bJpeg ? EncodeJPEG(Dibujo, 90, Bytes, Error) : EncodePNG(Dibujo, Bytes, Error));
        return Bytes;
    };
    UTexture2D* Png = TexturaDeBytes(Imagen(8, 4, false));
    ASSERT_NE(Png, nullptr);
    EXPECT_EQ(Png->GetSizeX(), 8);
    EXPECT_EQ(Png->GetPixelFormat(), PF_B8G8R8A8);
    EXPECT_NE(TexturaDeBytes(Imagen(3, 3, true)), nullptr);
    EXPECT_EQ(TexturaDeBytes({}), nullptr);
    EXPECT_EQ(TexturaDeBytes({1, 2, 3}), nullptr);
    // 8193 and 8192 lie on the two sides of the limit, and a height of 1 keeps the pixels down to
    // about 32 KB.
    EXPECT_EQ(TexturaDeBytes(Imagen(8193, 1, false)), nullptr) << "8192 a side at most";
    EXPECT_NE(TexturaDeBytes(Imagen(8192, 1, false)), nullptr);
    // A null texture gives a null brush, so the result of a failed decode can be passed straight
    // on.
    EXPECT_EQ(PincelDeTextura(nullptr), nullptr);
    const std::shared_ptr<FSlateBrush> Pincel = PincelDeTextura(Png);
    EXPECT_EQ(Pincel->GetImageSize(), FVector2D(8.0, 4.0));
    EXPECT_EQ(Pincel->GetResourceObject(), Png);
}

TEST_F(StravikImagenesLibreriaTest, APictureIsOneGetOfTwentySecondsAndAtMost16MiB)
{
    // The transport is put in place before the overlay opens, so the request waits in GetPending,
    // where its fields can be read.
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    AbrirLibreria();
    ImagenRemota(*Libreria(), "https://example.com/a.jpg");
    // back() on an empty list is undefined, so the test stops here if nothing was asked.
    ASSERT_FALSE(Transporte->GetPending().empty());
    const FHttpTransfer& Imagen = Transporte->GetPending().back();
    EXPECT_EQ(Imagen.URL, "https://example.com/a.jpg");
    EXPECT_EQ(Imagen.Verb, "GET");
    EXPECT_EQ(Imagen.TimeoutSeconds, 20.0);
    // 16 << 20 is 16,777,216 bytes.
    EXPECT_EQ(Imagen.MaxResponseBytes, int64_t(16) << 20);
    EXPECT_TRUE(Imagen.Headers.empty());

    // A reply over the cap fails like no reply.
    Transporte->Fail(Imagen.Id, EHttpFailureReason::ResponseTooLarge);
    UITick();
    EXPECT_TRUE(Libreria()->ImagenesFallidas.contains("https://example.com/a.jpg"));
}
