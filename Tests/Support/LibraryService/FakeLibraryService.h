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
// "json", "faltan_datos", "no_existe").
//   GET filtros       "tipos": kind code to its name, in catalogue order
//   GET listar        pages of PageSize venues (pag from 1) matching q (in the
//                     name, city, event or production company), pais (the
//                     country's code or name) and tipo (a kind code), ignoring
//                     case and accents: "total" and "venues" (id, nombre,
//                     ciudad, pais, tipo_txt, puestas, descargas, and "ultima"
//                     with "imagen" and "imagen_chica" unless the venue has none)
//   GET buscar_venue  the venues whose name holds q, in the country code pais
//                     (any when empty): "venues" (id, nombre, ciudad, pais)
//   GET venue         the venue id: "venue" (id, nombre, ciudad, pais,
//                     tipo_txt) and "puestas", its setups (below) followed by
//                     its Extra elements as they are
//   GET autor         the author slug: "autor" (nombre, slug, contacto,
//                     "links" of txt and url) and "puestas", every setup of
//                     the catalogue that credits that slug
//   GET paises        "paises": [code, name] of every country in the language,
//                     then the catalogue's ExtraCountries as they are
//   GET ciudades      the cities of the country code pais whose folded name
//                     starts with the folded q, at most max (24 unless a
//                     number from 1 to 300): "ciudades"
//   POST perfil, perfil_guardar, subir_inicio, subir_parte, subir_fin,
//                     pedir_espacio: the sharing desk (FakeShareDesk.h)
//   POST contactar    a message ("mensaje") to the author "slug": refused with
//                     "no_existe" (no such author), "es_uno_mismo" (the
//                     author's page is the caller's own, SetAuthorAccount),
//                     "no_contactable", "mensaje_corto" (under 10 characters
//                     once trimmed) or "demasiados_mensajes" (past 5 a day, or
//                     1 an hour to the same author), else kept (Messages)
// A setup is id, anio, mes, dia, n_pantallas, descargas, tam (its file's
// size as served), tipo_puesta_txt, evento, productora, descripcion,
// recinto, imagen, imagen_chica, bajar and bajar_xml (FileUrl of its files;
// bajar_xml empty without one), ext, escenografia, "autores" (nombre, and
// rol, slug and instagram only when not empty, externo) and "venue" (id,
// nombre, ciudad, pais). Any other valid POST makes or finds the account of
// its identity and is answered "accion".
// Pictures are made from their colour, size and format and served at
// PictureUrl(Name); a picture's Kind can also make it a 404, an HTML page, a
// truncated PNG, a PNG whose header claims 100000 x 100000 pixels, or a
// redirect to a file. Files (venue packages, venue documents, Resolume XMLs)
// are served at FileUrl(Name); a package is made when the service starts,
// by the package writer it was given (the program's EmpaquetarVenue), from a
// venue document and its scenery folder. A file's Kind can make its answer empty, truncated, damaged, a
// 404, cut off in the middle or a body of Size bytes. WebUrl(Path) serves a
// small page for the library's web and terms addresses.
//
// Test controls: FailNext makes an operation's next answer an error code,
// text that is not JSON, a dropped connection or a late answer;
// HoldPictures and HoldFiles keep those answers back until released. Every
// request is recorded (FTestHttpServer::FRecord); PicturesInFlight counts
// the picture requests being answered now and MaxPicturesInFlight the most at
// once, FilesInFlight the file requests.
// Thread-safe: the server answers from its own threads.

#include "HttpServer/TestHttpServer.h"
#include "LibraryService/FakeShareDesk.h"
#include "Math/Color.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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

// A person credited in a setup.
struct FFakeCredit
{
    std::string Nombre;
    std::string Rol;
    std::string Slug;
    std::string Instagram;
    bool bExterno = false;
};

struct FFakeSetup
{
    int32_t Id = 0;
    int32_t Anio = 2024;
    int32_t Mes = 1;
    int32_t Dia = 0;
    int32_t Pantallas = 1;
    int32_t Descargas = 0;
    FFakeText Tipo;
    std::string Evento;
    std::string Productora;
    std::string Descripcion;
    std::string Recinto;
    bool bEscenografia = false;
    // Picture names of the catalogue, or whole addresses; empty for none.
    std::string Imagen;
    std::string ImagenChica;
    // File names of the catalogue: the venue file and its Resolume XML (empty: none).
    std::string Archivo;
    std::string Xml;
    std::string Ext = "strv";
    std::vector<FFakeCredit> Autores;
};

// An author page.
struct FFakeAuthor
{
    std::string Slug;
    std::string Nombre;
    // Takes messages.
    bool bContacto = true;
    // Label and address.
    std::vector<std::pair<std::string, std::string>> Links;
};

enum class EFakeFile : uint8_t
{
    Served,
    Empty,      // 200 with no body
    Truncated,  // its first half, as a whole answer
    Damaged,    // one byte of the first stored member flipped: a package fails its CRC
    Missing,    // 404
    Cut,        // announces its length and closes after half
    Sized,      // Size zero bytes, whatever it holds
};

struct FFakeFile
{
    std::string Name;
    // What it serves: a package of the venue document at Package (with its
    // scenery folder), made when the service starts; else the bytes of the
    // file at Path; else Bytes.
    std::string Package;
    std::string Path;
    std::string Bytes;
    EFakeFile Kind = EFakeFile::Served;
    int64_t Size = 0;
};

struct FFakeMessage
{
    std::string Cuenta;
    std::string Slug;
    std::string Mensaje;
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
    std::vector<FFakeSetup> Setups;
    // JSON texts added to "puestas" after the setups, as they are (numbers, mistyped setups).
    std::vector<std::string> Extra;
};

struct FFakeCatalogue
{
    std::vector<FFakeKind> Kinds;
    std::vector<FFakeCountry> Countries;
    std::vector<FFakeVenue> Venues;
    std::vector<FFakePicture> Pictures;
    std::vector<FFakeAuthor> Authors;
    std::vector<FFakeFile> Files;
    // City names by country code, in the service's order.
    std::map<std::string, std::vector<std::string>> Cities;
    // JSON texts added to "paises" after the countries, as they are (short or mistyped elements).
    std::vector<std::string> ExtraCountries;
    // Setups every account finds in MY VENUES (the demo's).
    std::vector<FFakeStoredSetup> DemoSetups;

    // "catalogo.json" of the folder (kinds, countries with their "ciudades", pictures, venues with
    // their setups, authors and files, whose paths are taken from the
    // folder, and "mis_puestas": the demo setups, each with "venue",
    // "ciudad", "puesta", "roles", "estado", "motivo", "descargas"); false with the reason.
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

    // Writes the package of a venue document to a file; false when it cannot.
    using FPackageWriter = std::function<bool(const std::string& VenueDocument, const std::string& Package)>;

    explicit FFakeLibraryService(FFakeCatalogue InCatalogue = {}, FPackageWriter InPackageWriter = {});
    ~FFakeLibraryService();
    FFakeLibraryService(const FFakeLibraryService&) = delete;
    FFakeLibraryService& operator=(const FFakeLibraryService&) = delete;

    // Port 0: a free one. False when it cannot listen or a file cannot be made.
    bool Start(int Port = 0);
    std::string ApiUrl() const;
    std::string PictureUrl(const std::string& Name) const;
    std::string WebUrl(const std::string& Path) const;
    std::string FileUrl(const std::string& Name) const;

    void FailNext(const std::string& Accion, FFakeFault Fault);
    void HoldPictures(bool bHold);
    void HoldFiles(bool bHold);
    // The author page Slug is the account Cuenta's own.
    void SetAuthorAccount(const std::string& Slug, const std::string& Cuenta);

    // The accounts and the sharing desk (FakeShareDesk.h) with its controls.
    FFakeShareDesk& Share() { return Desk; }

    std::vector<FTestHttpServer::FRecord> GetRecords() const { return Server.GetRecords(); }
    // The requests of one operation (GET and POST), in arrival order.
    std::vector<FTestHttpServer::FRecord> RecordsOf(const std::string& Accion) const;
    int32_t CountPictureRequests(const std::string& Name) const;
    int32_t PicturesInFlight() const;
    int32_t MaxPicturesInFlight() const;
    int32_t FilesInFlight() const;
    size_t AccountCount() const;
    std::vector<FFakeMessage> Messages() const;

private:
    void AnswerGet(const httplib::Request& Request, httplib::Response& Response);
    void AnswerPost(const httplib::Request& Request, httplib::Response& Response);
    void AnswerPicture(const httplib::Request& Request, httplib::Response& Response);
    void AnswerFile(const httplib::Request& Request, httplib::Response& Response);
    void AnswerContact(const std::string& Cuenta, const std::string& Slug, const std::string& Mensaje, httplib::Response& Response);
    bool MakeFiles();
    nlohmann::ordered_json SetupJson(const FFakeVenue& Venue, const FFakeSetup& Setup, const std::string& Lang) const;
    const FFakeVenue* FindVenue(int32_t Id) const;
    const FFakeAuthor* FindAuthor(const std::string& Slug) const;
    int64_t FileSize(const std::string& Name) const;
    // The fault waiting for an operation, taken; none when there is none.
    std::optional<FFakeFault> TakeFault(const std::string& Accion);
    // Applies a fault; true when it answered.
    bool Apply(const std::optional<FFakeFault>& Fault, httplib::Response& Response) const;
    const FFakePicture* FindPicture(const std::string& Name) const;
    std::string PictureAddress(const std::string& Reference) const;
    std::vector<uint8_t> PictureBytes(const FFakePicture& Picture);

    FFakeCatalogue Catalogue;
    FPackageWriter PackageWriter;
    FFakeShareDesk Desk;
    FTestHttpServer Server;
    mutable std::mutex Mutex;
    std::condition_variable Released;
    bool bHold = false;
    bool bHoldFiles = false;
    int32_t FilesBusy = 0;
    bool bStopping = false;
    int32_t InFlight = 0;
    int32_t MaxInFlight = 0;
    std::map<std::string, std::vector<FFakeFault>> Faults;
    // By identity ("cuenta", "clave").
    std::set<std::pair<std::string, std::string>> Accounts;
    std::map<std::string, std::vector<uint8_t>> PictureCache;
    // The files' bytes, made by Start and never changed after.
    std::map<std::string, std::shared_ptr<const std::string>> FileBytes;
    std::map<std::string, std::string> AuthorAccounts;
    struct FSent
    {
        FFakeMessage Message;
        std::chrono::steady_clock::time_point When;
    };
    std::vector<FSent> Sent;
};
