#pragma once
// FFakeLibraryService: a local stand-in for the online venue library, served
// on 127.0.0.1 (FTestHttpServer) for tests and for scripts/library-demo.
//
//   FFakeLibraryService Service(Catalogue);                 // or FFakeCatalogue::Load(Folder, ...)
//   ASSERT_TRUE(Service.Start());
//   GConfig->SetString("/Script/Stravik.StravikLibreria", "UrlApi", Service.ApiUrl(), GGameIni);
//
// The API is one address, ApiUrl(). A GET names its operation by "accion"
// and its language by "lang" ("es" or "en") in the query; a POST sends a
// JSON object with "accion", "lang" and the identity ("cuenta", "clave") as
// application/json. Every answer is a JSON object with "ok"; a refusal has
// "ok": false and a code under "error" ("lang", "accion", "tipo_contenido",
// "json", "faltan_datos").
//   GET filtros       "tipos": kind code to its name, in catalogue order
//   GET listar        pages of PageSize venues (pag from 1) matching q (in the
//                     name, city, event or production company), pais (the
//                     country's code or name) and tipo (a kind code), ignoring
//                     case and accents: "total" and "venues" (id, nombre,
//                     ciudad, pais, tipo_txt, puestas, descargas, and "ultima"
//                     with "imagen" and "imagen_chica" unless the venue has none)
//   GET buscar_venue  the venues whose name holds q, in the country code pais
//                     (any when empty): "venues" (id, nombre, ciudad, pais)
// POST has no operation of its own yet: a valid request makes or finds the
// account of its identity and is answered "accion". Later library features
// add their operations here.
// Pictures are made from their colour, size and format and served at
// PictureUrl(Name); a picture's Kind can also make it a 404, an HTML page, a
// truncated PNG, a PNG whose header claims 100000 x 100000 pixels, or a
// redirect to a file. WebUrl(Path) serves a small page for the library's
// web and terms addresses.
//
// Test controls: FailNext makes an operation's next answer an error code,
// text that is not JSON, a dropped connection or a late answer;
// HoldPictures keeps picture answers back until released. Every request is
// recorded (FTestHttpServer::FRecord); PicturesInFlight counts the picture
// requests being answered now and MaxPicturesInFlight the most at once.
// Thread-safe: the server answers from its own threads.

#include "HttpServer/TestHttpServer.h"
#include "Math/Color.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A text in both languages.
struct FFakeText
{
    std::string Es;
    std::string En;

    const std::string& In(const std::string& Lang) const { return Lang == "es" ? Es : En; }
};

enum class EFakePicture : uint8_t
{
    Png,
    Jpeg,
    Missing,        // 404
    Html,           // an error page with status 200
    Truncated,      // the first half of its PNG
    HugeHeader,     // a PNG whose header claims 100000 x 100000
    RedirectToFile, // 302 to file:///etc/hostname
};

struct FFakePicture
{
    std::string Name;
    FColor Color = FColor(128, 128, 128);
    int32_t Width = 200;
    int32_t Height = 112;
    EFakePicture Kind = EFakePicture::Jpeg;
};

struct FFakeKind
{
    std::string Code;
    FFakeText Name;
};

struct FFakeCountry
{
    std::string Code;
    FFakeText Name;
};

struct FFakeVenue
{
    int32_t Id = 0;
    std::string Nombre;
    std::string Ciudad;
    // A country code and a kind code of the catalogue.
    std::string Pais;
    std::string Tipo;
    // Of its newest setup.
    std::string Evento;
    std::string Productora;
    int32_t Puestas = 1;
    int32_t Descargas = 0;
    // Picture names of the catalogue, or whole addresses; empty for none.
    std::string Imagen;
    std::string ImagenChica;
    // Without it the venue has no newest setup ("ultima").
    bool bUltima = true;
};

struct FFakeCatalogue
{
    std::vector<FFakeKind> Kinds;
    std::vector<FFakeCountry> Countries;
    std::vector<FFakeVenue> Venues;
    std::vector<FFakePicture> Pictures;

    // "catalogo.json" of the folder (kinds, countries, pictures and venues); false with the reason.
    static bool Load(const std::string& Folder, FFakeCatalogue& Out, std::string& Error);
};

struct FFakeFault
{
    enum class EKind : uint8_t
    {
        ErrorCode,  // {"ok": false, "error": Code}
        NotJson,    // an HTML page, status 200
        Drop,       // the connection closes in the middle of the answer
        Late,       // the normal answer, Seconds later
    };
    EKind Kind = EKind::ErrorCode;
    std::string Code;
    double Seconds = 0.0;

    static FFakeFault Error(std::string Code) { return {EKind::ErrorCode, std::move(Code), 0.0}; }
    static FFakeFault NotJson() { return {EKind::NotJson, {}, 0.0}; }
    static FFakeFault Drop() { return {EKind::Drop, {}, 0.0}; }
    static FFakeFault Late(double Seconds) { return {EKind::Late, {}, Seconds}; }
};

class FFakeLibraryService
{
public:
    static constexpr int32_t PageSize = 12;

    explicit FFakeLibraryService(FFakeCatalogue InCatalogue = {});
    ~FFakeLibraryService();
    FFakeLibraryService(const FFakeLibraryService&) = delete;
    FFakeLibraryService& operator=(const FFakeLibraryService&) = delete;

    // Port 0: a free one.
    bool Start(int Port = 0);
    std::string ApiUrl() const;
    std::string PictureUrl(const std::string& Name) const;
    std::string WebUrl(const std::string& Path) const;

    void FailNext(const std::string& Accion, FFakeFault Fault);
    void HoldPictures(bool bHold);

    std::vector<FTestHttpServer::FRecord> GetRecords() const { return Server.GetRecords(); }
    // The requests of one operation (GET and POST), in arrival order.
    std::vector<FTestHttpServer::FRecord> RecordsOf(const std::string& Accion) const;
    int32_t CountPictureRequests(const std::string& Name) const;
    int32_t PicturesInFlight() const;
    int32_t MaxPicturesInFlight() const;
    size_t AccountCount() const;

private:
    void AnswerGet(const httplib::Request& Request, httplib::Response& Response);
    void AnswerPost(const httplib::Request& Request, httplib::Response& Response);
    void AnswerPicture(const httplib::Request& Request, httplib::Response& Response);
    // The fault waiting for an operation, taken; none when there is none.
    std::optional<FFakeFault> TakeFault(const std::string& Accion);
    // Applies a fault; true when it answered.
    bool Apply(const std::optional<FFakeFault>& Fault, httplib::Response& Response) const;
    const FFakePicture* FindPicture(const std::string& Name) const;
    std::string PictureAddress(const std::string& Reference) const;
    std::vector<uint8_t> PictureBytes(const FFakePicture& Picture);

    FFakeCatalogue Catalogue;
    FTestHttpServer Server;
    mutable std::mutex Mutex;
    std::condition_variable Released;
    bool bHold = false;
    bool bStopping = false;
    int32_t InFlight = 0;
    int32_t MaxInFlight = 0;
    std::map<std::string, std::vector<FFakeFault>> Faults;
    // By identity ("cuenta", "clave").
    std::set<std::pair<std::string, std::string>> Accounts;
    std::map<std::string, std::vector<uint8_t>> PictureCache;
};
