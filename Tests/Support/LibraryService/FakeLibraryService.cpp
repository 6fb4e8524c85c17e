#include "LibraryService/FakeLibraryService.h"

#include "Core/CaseBlind.h"
#include "Core/FileHelper.h"
#include "Core/Lex.h"
#include "Core/Paths.h"
#include "Core/Utf8.h"
#include "Core/StringUtil.h"
#include "Formats/ImageCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace
{
    using FJson = nlohmann::ordered_json;

    // Enough workers that a client's own limit on parallel downloads is what shows.
    constexpr size_t Workers = 32;
    // A held picture is let go after this long, so that a forgotten hold cannot hang a test.
    constexpr auto HoldCap = std::chrono::seconds(20);

    // Lower case without accents, for matching typed text.
    std::string Plain(std::string_view Text)
    {
        std::string Out;
        for (const char32_t Code : Utf8::Decode(CaseBlind::Fold(Text)))
        {
            static const std::u32string_view From = U"àáâãäåçèéêëìíîïñòóôõöùúûüýÿ";
            static const std::string_view To = "aaaaaaceeeeiiiinooooouuuuyy";
            const size_t At = From.find(Code);
            if (At != std::u32string_view::npos) Out += To[At];
            else Out += Utf8::Encode(Code);
        }
        return Out;
    }

    bool Holds(std::string_view Text, std::string_view Needle)
    {
        return Plain(Text).find(Plain(Needle)) != std::string::npos;
    }

    void Answer(httplib::Response& Response, const FJson& Body, int Status = 200)
    {
        Response.status = Status;
        Response.set_content(Body.dump(), "application/json");
    }

    void Refuse(httplib::Response& Response, const char* Code, int Status = 200)
    {
        Answer(Response, FJson{{"ok", false}, {"error", Code}}, Status);
    }

    FFakeText TextOf(const FJson& Object)
    {
        return {Object.value("es", std::string()), Object.value("en", std::string())};
    }

    // The kind a catalogue names, Fallback for a name it does not know.
    template <class TKind, size_t N>
    TKind KindNamed(const std::pair<const char*, TKind> (&Kinds)[N], const std::string& Name, TKind Fallback)
    {
        for (const auto& [Text, Kind] : Kinds)
        {
            if (Name == Text) return Kind;
        }
        return Fallback;
    }

    EFakePicture KindOf(const std::string& Name)
    {
        static const std::pair<const char*, EFakePicture> Kinds[] = {
            {"png", EFakePicture::Png},        {"jpeg", EFakePicture::Jpeg},         {"missing", EFakePicture::Missing},
            {"html", EFakePicture::Html},      {"truncated", EFakePicture::Truncated}, {"huge", EFakePicture::HugeHeader},
            {"file", EFakePicture::RedirectToFile},
        };
        return KindNamed(Kinds, Name, EFakePicture::Jpeg);
    }

    EFakeFile FileKindOf(const std::string& Name)
    {
        static const std::pair<const char*, EFakeFile> Kinds[] = {
            {"served", EFakeFile::Served},   {"empty", EFakeFile::Empty},     {"truncated", EFakeFile::Truncated},
            {"damaged", EFakeFile::Damaged}, {"missing", EFakeFile::Missing}, {"cut", EFakeFile::Cut},
            {"sized", EFakeFile::Sized},
        };
        return KindNamed(Kinds, Name, EFakeFile::Served);
    }

    FFakeText TextOrBoth(const FJson& Value)
    {
        if (Value.is_string()) return {Value.get<std::string>(), Value.get<std::string>()};
        return Value.is_object() ? TextOf(Value) : FFakeText{};
    }

    FFakeSetup SetupOf(const FJson& Object)
    {
        FFakeSetup Setup;
        Setup.Id = Object.at("id").get<int32_t>();
        Setup.Anio = Object.value("anio", Setup.Anio);
        Setup.Mes = Object.value("mes", Setup.Mes);
        Setup.Dia = Object.value("dia", Setup.Dia);
        Setup.Pantallas = Object.value("pantallas", Setup.Pantallas);
        Setup.Descargas = Object.value("descargas", Setup.Descargas);
        Setup.Tipo = TextOrBoth(Object.value("tipo", FJson()));
        Setup.Evento = Object.value("evento", "");
        Setup.Productora = Object.value("productora", "");
        Setup.Descripcion = Object.value("descripcion", "");
        Setup.Recinto = Object.value("recinto", "");
        Setup.bEscenografia = Object.value("escenografia", false);
        Setup.Imagen = Object.value("imagen", "");
        Setup.ImagenChica = Object.value("imagen_chica", "");
        Setup.Archivo = Object.value("archivo", "");
        Setup.Xml = Object.value("xml", "");
        Setup.Ext = Object.value("ext", Setup.Ext);
        for (const FJson& Credit : Object.value("autores", FJson::array()))
        {
            Setup.Autores.push_back({Credit.at("nombre").get<std::string>(), Credit.value("rol", ""), Credit.value("slug", ""),
                                     Credit.value("instagram", ""), Credit.value("externo", false)});
        }
        return Setup;
    }

    // The first byte of a stored ZIP's first member, or the middle of anything else.
    size_t DamagedByte(const std::string& Bytes)
    {
        const auto U16 = [&](size_t At) { return static_cast<size_t>(static_cast<uint8_t>(Bytes[At])) | static_cast<size_t>(static_cast<uint8_t>(Bytes[At + 1])) << 8; };
        if (Bytes.size() > 30 && Bytes.compare(0, 4, "PK\x03\x04") == 0)
        {
            const size_t Data = 30 + U16(26) + U16(28);
            if (Data < Bytes.size()) return Data;
        }
        return Bytes.size() / 2;
    }

    // A body of Length bytes served in steps from Source (zeros when null),
    // ending the connection after CutAt bytes.
    void Stream(httplib::Response& Response, std::shared_ptr<const std::string> Source, size_t Length, size_t CutAt)
    {
        Response.set_content_provider(Length, "application/octet-stream", [Source, CutAt](size_t Offset, size_t Left, httplib::DataSink& Sink) {
            if (Offset >= CutAt) return false;
            static const std::string Zeros(256 * 1024, '\0');
            const size_t Step = std::min({Left, CutAt - Offset, Zeros.size()});
            return Sink.write(Source ? Source->data() + Offset : Zeros.data(), Step);
        });
    }

    std::vector<uint8_t> Encoded(const FFakePicture& Picture, bool bJpeg)
    {
        FImage Image{std::max(Picture.Width, 1), std::max(Picture.Height, 1), {}};
        Image.Pixels.reserve(static_cast<size_t>(Image.Width) * static_cast<size_t>(Image.Height) * 4);
        for (int64_t I = 0; I < int64_t(Image.Width) * Image.Height; ++I)
        {
            Image.Pixels.insert(Image.Pixels.end(), {Picture.Color.R, Picture.Color.G, Picture.Color.B, 255});
        }
        std::vector<uint8_t> Bytes;
        std::string Error;
        if (bJpeg) EncodeJPEG(Image, 95, Bytes, Error);
        else EncodePNG(Image, Bytes, Error);
        return Bytes;
    }
}

bool FFakeCatalogue::Load(const std::string& Folder, FFakeCatalogue& Out, std::string& Error)
{
    const std::string Path = FPaths::Combine(Folder, "catalogo.json");
    std::string Text;
    if (!FFileHelper::LoadFileToString(Text, Path))
    {
        Error = Path + ": the file could not be read";
        return false;
    }
    const FJson Root = FJson::parse(Text, nullptr, false);
    if (!Root.is_object())
    {
        Error = Path + ": not a JSON object";
        return false;
    }
    FFakeCatalogue Catalogue;
    try
    {
        for (const FJson& Kind : Root.value("tipos", FJson::array())) Catalogue.Kinds.push_back({Kind.at("codigo").get<std::string>(), TextOf(Kind)});
        for (const FJson& Country : Root.value("paises", FJson::array()))
        {
            Catalogue.Countries.push_back({Country.at("codigo").get<std::string>(), TextOf(Country)});
            const std::vector<std::string> Cities = Country.value("ciudades", std::vector<std::string>());
            if (!Cities.empty()) Catalogue.Cities[Catalogue.Countries.back().Code] = Cities;
        }
        for (const FJson& Picture : Root.value("imagenes", FJson::array()))
        {
            const FJson Color = Picture.at("color");
            Catalogue.Pictures.push_back({Picture.at("nombre").get<std::string>(),
                                          FColor(Color.at(0).get<uint8_t>(), Color.at(1).get<uint8_t>(), Color.at(2).get<uint8_t>()),
                                          Picture.value("ancho", 200), Picture.value("alto", 112), KindOf(Picture.value("formato", "jpeg"))});
        }
        for (const FJson& Venue : Root.value("venues", FJson::array()))
        {
            FFakeVenue Entry;
            Entry.Id = Venue.at("id").get<int32_t>();
            Entry.Nombre = Venue.value("nombre", "");
            Entry.Ciudad = Venue.value("ciudad", "");
            Entry.Pais = Venue.value("pais", "");
            Entry.Tipo = Venue.value("tipo", "");
            Entry.Evento = Venue.value("evento", "");
            Entry.Productora = Venue.value("productora", "");
            Entry.Puestas = Venue.value("puestas", 1);
            Entry.Descargas = Venue.value("descargas", 0);
            Entry.Imagen = Venue.value("imagen", "");
            Entry.ImagenChica = Venue.value("imagen_chica", "");
            Entry.bUltima = Venue.value("ultima", true);
            for (const FJson& Setup : Venue.value("armados", FJson::array())) Entry.Setups.push_back(SetupOf(Setup));
            Catalogue.Venues.push_back(std::move(Entry));
        }
        for (const FJson& Author : Root.value("autores", FJson::array()))
        {
            FFakeAuthor Entry{Author.at("slug").get<std::string>(), Author.at("nombre").get<std::string>(), Author.value("contacto", true), {}};
            for (const FJson& Link : Author.value("links", FJson::array())) Entry.Links.emplace_back(Link.at("txt").get<std::string>(), Link.at("url").get<std::string>());
            Catalogue.Authors.push_back(std::move(Entry));
        }
        for (const FJson& Setup : Root.value("mis_puestas", FJson::array()))
        {
            FFakeStoredSetup Entry;
            Entry.Manifest = {{"venue", {{"nombre", Setup.at("venue")}, {"ciudad", Setup.at("ciudad")}}},
                              {"puesta", Setup.at("puesta")},
                              {"roles", Setup.value("roles", FJson::array({"pantallas"}))},
                              {"coautores", FJson::array()}};
            Entry.Estado = Setup.value("estado", "pendiente");
            Entry.Motivo = Setup.value("motivo", "");
            Entry.Descargas = Setup.value("descargas", 0);
            Catalogue.DemoSetups.push_back(std::move(Entry));
        }
        for (const FJson& File : Root.value("archivos", FJson::array()))
        {
            FFakeFile Entry;
            Entry.Name = File.at("nombre").get<std::string>();
            if (File.contains("paquete")) Entry.Package = FPaths::Combine(Folder, File.at("paquete").get<std::string>());
            if (File.contains("archivo")) Entry.Path = FPaths::Combine(Folder, File.at("archivo").get<std::string>());
            Entry.Kind = FileKindOf(File.value("formato", "served"));
            Entry.Size = File.value("tamano", int64_t(0));
            Catalogue.Files.push_back(std::move(Entry));
        }
    }
    catch (const FJson::exception& Failure)
    {
        Error = Path + ": " + Failure.what();
        return false;
    }
    Out = std::move(Catalogue);
    return true;
}

FFakeLibraryService::FFakeLibraryService(FFakeCatalogue InCatalogue, FPackageWriter InPackageWriter)
    : Catalogue(std::move(InCatalogue)), PackageWriter(std::move(InPackageWriter))
{
    for (const FFakeStoredSetup& Setup : Catalogue.DemoSetups) Desk.StoreSetup(Setup);
    Server.SetThreadCount(Workers);
    Server.Get("/api", [this](const httplib::Request& Request, httplib::Response& Response) { AnswerGet(Request, Response); });
    Server.Post("/api", [this](const httplib::Request& Request, httplib::Response& Response) { AnswerPost(Request, Response); });
    Server.Get("/img/(.+)", [this](const httplib::Request& Request, httplib::Response& Response) { AnswerPicture(Request, Response); });
    Server.Get("/files/(.+)", [this](const httplib::Request& Request, httplib::Response& Response) { AnswerFile(Request, Response); });
    Server.Get("/web/(.*)", [](const httplib::Request& Request, httplib::Response& Response) {
        Response.set_content("<!doctype html><meta charset=\"utf-8\"><title>Stravik venue library</title><h1>Stravik venue library</h1><p>" +
                                 Request.matches[1].str() + " (local stand-in)</p>",
                             "text/html; charset=utf-8");
    });
}

FFakeLibraryService::~FFakeLibraryService()
{
    {
        const std::lock_guard Lock(Mutex);
        bStopping = true;
    }
    Released.notify_all();
    Desk.Stop();
    Server.Stop();
}

bool FFakeLibraryService::Start(int Port)
{
    return MakeFiles() && Server.Start(Port);
}

bool FFakeLibraryService::MakeFiles()
{
    for (const FFakeFile& File : Catalogue.Files)
    {
        std::string Bytes = File.Bytes;
        if (!File.Package.empty())
        {
            const std::string Made = (std::filesystem::temp_directory_path() / ("stravik-fake-" + std::to_string(getpid()) + "-" + File.Name)).string();
            const bool bMade = PackageWriter && PackageWriter(File.Package, Made) && FFileHelper::LoadFileToString(Bytes, Made);
            std::filesystem::remove(Made);
            if (!bMade) return false;
        }
        else if (!File.Path.empty() && !FFileHelper::LoadFileToString(Bytes, File.Path))
        {
            return false;
        }
        if (File.Kind == EFakeFile::Truncated) Bytes.resize(Bytes.size() / 2);
        if (File.Kind == EFakeFile::Damaged && !Bytes.empty()) Bytes[DamagedByte(Bytes)] ^= 0x5A;
        FileBytes[File.Name] = std::make_shared<const std::string>(std::move(Bytes));
    }
    return true;
}

std::string FFakeLibraryService::ApiUrl() const
{
    return Server.Url("/api");
}

std::string FFakeLibraryService::PictureUrl(const std::string& Name) const
{
    return Server.Url("/img/" + Name);
}

std::string FFakeLibraryService::WebUrl(const std::string& Path) const
{
    return Server.Url("/web/" + Path);
}

std::string FFakeLibraryService::FileUrl(const std::string& Name) const
{
    return Server.Url("/files/" + Name);
}

void FFakeLibraryService::FailNext(const std::string& Accion, FFakeFault Fault)
{
    const std::lock_guard Lock(Mutex);
    Faults[Accion].push_back(std::move(Fault));
}

void FFakeLibraryService::HoldPictures(bool bInHold)
{
    {
        const std::lock_guard Lock(Mutex);
        bHold = bInHold;
    }
    Released.notify_all();
}

void FFakeLibraryService::HoldFiles(bool bInHold)
{
    {
        const std::lock_guard Lock(Mutex);
        bHoldFiles = bInHold;
    }
    Released.notify_all();
}

void FFakeLibraryService::SetAuthorAccount(const std::string& Slug, const std::string& Cuenta)
{
    const std::lock_guard Lock(Mutex);
    AuthorAccounts[Slug] = Cuenta;
}

int32_t FFakeLibraryService::FilesInFlight() const
{
    const std::lock_guard Lock(Mutex);
    return FilesBusy;
}

std::vector<FFakeMessage> FFakeLibraryService::Messages() const
{
    const std::lock_guard Lock(Mutex);
    std::vector<FFakeMessage> Out;
    for (const FSent& Entry : Sent) Out.push_back(Entry.Message);
    return Out;
}

std::vector<FTestHttpServer::FRecord> FFakeLibraryService::RecordsOf(const std::string& Accion) const
{
    std::vector<FTestHttpServer::FRecord> Found;
    for (const FTestHttpServer::FRecord& Record : Server.GetRecords())
    {
        if (Record.Path != "/api") continue;
        httplib::Params Query;
        httplib::detail::parse_query_text(Record.Query, Query);
        const auto InQuery = Query.find("accion");
        const FJson Body = FJson::parse(Record.Body, nullptr, false);
        const bool bGet = InQuery != Query.end() && InQuery->second == Accion;
        const bool bPost = Body.is_object() && Body.value("accion", FJson()) == Accion;
        if (bGet || bPost) Found.push_back(Record);
    }
    return Found;
}

int32_t FFakeLibraryService::CountPictureRequests(const std::string& Name) const
{
    const std::vector<FTestHttpServer::FRecord> Records = Server.GetRecords();
    return static_cast<int32_t>(std::count_if(Records.begin(), Records.end(), [&](const auto& Record) { return Record.Path == "/img/" + Name; }));
}

int32_t FFakeLibraryService::PicturesInFlight() const
{
    const std::lock_guard Lock(Mutex);
    return InFlight;
}

int32_t FFakeLibraryService::MaxPicturesInFlight() const
{
    const std::lock_guard Lock(Mutex);
    return MaxInFlight;
}

size_t FFakeLibraryService::AccountCount() const
{
    const std::lock_guard Lock(Mutex);
    return Accounts.size();
}

std::optional<FFakeFault> FFakeLibraryService::TakeFault(const std::string& Accion)
{
    const std::lock_guard Lock(Mutex);
    const auto Waiting = Faults.find(Accion);
    if (Waiting == Faults.end() || Waiting->second.empty()) return std::nullopt;
    FFakeFault Fault = Waiting->second.front();
    Waiting->second.erase(Waiting->second.begin());
    return Fault;
}

bool FFakeLibraryService::Apply(const std::optional<FFakeFault>& Fault, httplib::Response& Response) const
{
    if (!Fault) return false;
    switch (Fault->Kind)
    {
    case FFakeFault::EKind::ErrorCode:
        Refuse(Response, Fault->Code.c_str());
        return true;
    case FFakeFault::EKind::NotJson:
        Response.set_content("<html><body>Service unavailable</body></html>", "text/html");
        return true;
    case FFakeFault::EKind::Drop:
        // Promises a body it never sends: the client sees the connection close mid-answer.
        Response.set_content_provider(64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
        return true;
    case FFakeFault::EKind::Late:
        std::this_thread::sleep_for(std::chrono::duration<double>(Fault->Seconds));
        return false;
    }
    return false;
}

void FFakeLibraryService::AnswerGet(const httplib::Request& Request, httplib::Response& Response)
{
    const std::string Lang = Request.get_param_value("lang");
    const std::string Accion = Request.get_param_value("accion");
    if (Apply(TakeFault(Accion), Response)) return;
    if (Lang != "es" && Lang != "en") return Refuse(Response, "lang");

    const auto CountryName = [&](const std::string& Code) {
        for (const FFakeCountry& Country : Catalogue.Countries)
        {
            if (CaseBlind::Equals(Country.Code, Code)) return Country.Name.In(Lang);
        }
        return Code;
    };
    if (Accion == "filtros")
    {
        FJson Kinds = FJson::object();
        for (const FFakeKind& Kind : Catalogue.Kinds) Kinds[Kind.Code] = Kind.Name.In(Lang);
        return Answer(Response, FJson{{"ok", true}, {"tipos", Kinds}});
    }
    if (Accion == "listar")
    {
        const std::string Q = Request.get_param_value("q");
        const std::string Pais = Request.get_param_value("pais");
        const std::string Tipo = Request.get_param_value("tipo");
        int32_t Page = 1;
        if (!LexTryParseString(Page, Request.get_param_value("pag")) || Page < 1) Page = 1;
        std::vector<const FFakeVenue*> Matching;
        for (const FFakeVenue& Venue : Catalogue.Venues)
        {
            const bool bText = Q.empty() || Holds(Venue.Nombre, Q) || Holds(Venue.Ciudad, Q) || Holds(Venue.Evento, Q) || Holds(Venue.Productora, Q);
            const bool bCountry = Pais.empty() || CaseBlind::Equals(Venue.Pais, Pais) || Holds(CountryName(Venue.Pais), Pais);
            const bool bKind = Tipo.empty() || CaseBlind::Equals(Venue.Tipo, Tipo);
            if (bText && bCountry && bKind) Matching.push_back(&Venue);
        }
        FJson Venues = FJson::array();
        const size_t First = static_cast<size_t>(Page - 1) * PageSize;
        for (size_t I = First; I < Matching.size() && I < First + PageSize; ++I)
        {
            const FFakeVenue& Venue = *Matching[I];
            std::string KindName = Venue.Tipo;
            for (const FFakeKind& Kind : Catalogue.Kinds)
            {
                if (CaseBlind::Equals(Kind.Code, Venue.Tipo)) KindName = Kind.Name.In(Lang);
            }
            FJson Entry = {{"id", Venue.Id},           {"nombre", Venue.Nombre},       {"ciudad", Venue.Ciudad},
                           {"pais", CountryName(Venue.Pais)}, {"tipo_txt", KindName}, {"puestas", Venue.Puestas},
                           {"descargas", Venue.Descargas}};
            if (Venue.bUltima)
            {
                Entry["ultima"] = {{"imagen", PictureAddress(Venue.Imagen)}, {"imagen_chica", PictureAddress(Venue.ImagenChica)}};
            }
            Venues.push_back(std::move(Entry));
        }
        return Answer(Response, FJson{{"ok", true}, {"total", Matching.size()}, {"venues", Venues}});
    }
    if (Accion == "paises")
    {
        FJson Countries = FJson::array();
        for (const FFakeCountry& Country : Catalogue.Countries) Countries.push_back({Country.Code, Country.Name.In(Lang)});
        for (const std::string& Extra : Catalogue.ExtraCountries) Countries.push_back(FJson::parse(Extra, nullptr, false));
        return Answer(Response, FJson{{"ok", true}, {"paises", Countries}});
    }
    if (Accion == "ciudades")
    {
        int32_t Max = 24;
        if (!LexTryParseString(Max, Request.get_param_value("max")) || Max < 1 || Max > 300) Max = 24;
        const std::string Q = Plain(Request.get_param_value("q"));
        FJson Cities = FJson::array();
        for (const auto& [Code, Names] : Catalogue.Cities)
        {
            if (!CaseBlind::Equals(Code, Request.get_param_value("pais"))) continue;
            for (const std::string& Name : Names)
            {
                if (Plain(Name).starts_with(Q) && static_cast<int32_t>(Cities.size()) < Max) Cities.push_back(Name);
            }
        }
        return Answer(Response, FJson{{"ok", true}, {"ciudades", Cities}});
    }
    if (Accion == "buscar_venue")
    {
        const std::string Q = Request.get_param_value("q");
        const std::string Pais = Request.get_param_value("pais");
        FJson Venues = FJson::array();
        for (const FFakeVenue& Venue : Catalogue.Venues)
        {
            if (!Holds(Venue.Nombre, Q) || (!Pais.empty() && !CaseBlind::Equals(Venue.Pais, Pais))) continue;
            Venues.push_back({{"id", Venue.Id}, {"nombre", Venue.Nombre}, {"ciudad", Venue.Ciudad}, {"pais", CountryName(Venue.Pais)}});
        }
        return Answer(Response, FJson{{"ok", true}, {"venues", Venues}});
    }
    if (Accion == "venue")
    {
        int32_t Id = 0;
        const FFakeVenue* Venue = LexTryParseString(Id, Request.get_param_value("id")) ? FindVenue(Id) : nullptr;
        if (!Venue) return Refuse(Response, "no_existe");
        std::string KindName = Venue->Tipo;
        for (const FFakeKind& Kind : Catalogue.Kinds)
        {
            if (CaseBlind::Equals(Kind.Code, Venue->Tipo)) KindName = Kind.Name.In(Lang);
        }
        FJson Setups = FJson::array();
        for (const FFakeSetup& Setup : Venue->Setups) Setups.push_back(SetupJson(*Venue, Setup, Lang));
        for (const std::string& Extra : Venue->Extra) Setups.push_back(FJson::parse(Extra, nullptr, false));
        const FJson Detail = {{"id", Venue->Id}, {"nombre", Venue->Nombre}, {"ciudad", Venue->Ciudad}, {"pais", CountryName(Venue->Pais)}, {"tipo_txt", KindName}};
        return Answer(Response, FJson{{"ok", true}, {"venue", Detail}, {"puestas", Setups}});
    }
    if (Accion == "autor")
    {
        const FFakeAuthor* Author = FindAuthor(Request.get_param_value("slug"));
        if (!Author) return Refuse(Response, "no_existe");
        FJson Links = FJson::array();
        for (const auto& [Text, Url] : Author->Links) Links.push_back({{"txt", Text}, {"url", Url}});
        FJson Setups = FJson::array();
        for (const FFakeVenue& Venue : Catalogue.Venues)
        {
            for (const FFakeSetup& Setup : Venue.Setups)
            {
                const bool bCredited = std::any_of(Setup.Autores.begin(), Setup.Autores.end(), [&](const FFakeCredit& Credit) { return Credit.Slug == Author->Slug; });
                if (bCredited) Setups.push_back(SetupJson(Venue, Setup, Lang));
            }
        }
        const FJson Detail = {{"nombre", Author->Nombre}, {"slug", Author->Slug}, {"contacto", Author->bContacto}, {"links", Links}};
        return Answer(Response, FJson{{"ok", true}, {"autor", Detail}, {"puestas", Setups}});
    }
    Refuse(Response, "accion");
}

nlohmann::ordered_json FFakeLibraryService::SetupJson(const FFakeVenue& Venue, const FFakeSetup& Setup, const std::string& Lang) const
{
    std::string CountryName = Venue.Pais;
    for (const FFakeCountry& Country : Catalogue.Countries)
    {
        if (CaseBlind::Equals(Country.Code, Venue.Pais)) CountryName = Country.Name.In(Lang);
    }
    FJson Credits = FJson::array();
    for (const FFakeCredit& Credit : Setup.Autores)
    {
        FJson Entry = {{"nombre", Credit.Nombre}};
        if (!Credit.Rol.empty()) Entry["rol"] = Credit.Rol;
        if (!Credit.Slug.empty()) Entry["slug"] = Credit.Slug;
        if (!Credit.Instagram.empty()) Entry["instagram"] = Credit.Instagram;
        Entry["externo"] = Credit.bExterno;
        Credits.push_back(std::move(Entry));
    }
    return FJson{{"id", Setup.Id},
                 {"anio", Setup.Anio},
                 {"mes", Setup.Mes},
                 {"dia", Setup.Dia},
                 {"n_pantallas", Setup.Pantallas},
                 {"descargas", Setup.Descargas},
                 {"tam", FileSize(Setup.Archivo)},
                 {"tipo_puesta_txt", Setup.Tipo.In(Lang)},
                 {"evento", Setup.Evento},
                 {"productora", Setup.Productora},
                 {"descripcion", Setup.Descripcion},
                 {"recinto", Setup.Recinto},
                 {"imagen", PictureAddress(Setup.Imagen)},
                 {"imagen_chica", PictureAddress(Setup.ImagenChica)},
                 {"bajar", Setup.Archivo.empty() ? std::string() : FileUrl(Setup.Archivo)},
                 {"bajar_xml", Setup.Xml.empty() ? std::string() : FileUrl(Setup.Xml)},
                 {"ext", Setup.Ext},
                 {"escenografia", Setup.bEscenografia},
                 {"autores", Credits},
                 {"venue", {{"id", Venue.Id}, {"nombre", Venue.Nombre}, {"ciudad", Venue.Ciudad}, {"pais", CountryName}}}};
}

const FFakeVenue* FFakeLibraryService::FindVenue(int32_t Id) const
{
    for (const FFakeVenue& Venue : Catalogue.Venues)
    {
        if (Venue.Id == Id) return &Venue;
    }
    return nullptr;
}

const FFakeAuthor* FFakeLibraryService::FindAuthor(const std::string& Slug) const
{
    for (const FFakeAuthor& Author : Catalogue.Authors)
    {
        if (Author.Slug == Slug) return &Author;
    }
    return nullptr;
}

int64_t FFakeLibraryService::FileSize(const std::string& Name) const
{
    for (const FFakeFile& File : Catalogue.Files)
    {
        if (File.Name != Name) continue;
        if (File.Kind == EFakeFile::Sized) return File.Size;
        const auto Bytes = FileBytes.find(Name);
        return Bytes != FileBytes.end() ? static_cast<int64_t>(Bytes->second->size()) : 0;
    }
    return 0;
}

void FFakeLibraryService::AnswerPost(const httplib::Request& Request, httplib::Response& Response)
{
    // Parts carry raw bytes; the token in the query stands for the account.
    if (Request.get_param_value("accion") == "subir_parte")
    {
        if (!Apply(TakeFault("subir_parte"), Response)) Desk.AnswerPart(Request, Response);
        return;
    }
    if (!CaseBlind::StartsWith(Request.get_header_value("Content-Type"), "application/json")) return Refuse(Response, "tipo_contenido", 415);
    const FJson Body = FJson::parse(Request.body, nullptr, false);
    if (!Body.is_object()) return Refuse(Response, "json", 400);
    const auto Text = [&](const char* Key) {
        const auto Field = Body.find(Key);
        return Field != Body.end() && Field->is_string() ? Field->get<std::string>() : std::string();
    };
    const std::string Accion = Text("accion");
    if (Apply(TakeFault(Accion), Response)) return;
    const std::string Lang = Text("lang");
    if (Accion.empty() || (Lang != "es" && Lang != "en") || Text("cuenta").empty() || Text("clave").empty()) return Refuse(Response, "faltan_datos");
    {
        const std::lock_guard Lock(Mutex);
        Accounts.insert({Text("cuenta"), Text("clave")});
    }
    if (Desk.AnswerPost(Accion, Body, Response)) return;
    if (Accion == "contactar") return AnswerContact(Text("cuenta"), Text("slug"), Text("mensaje"), Response);
    Refuse(Response, "accion");
}

void FFakeLibraryService::AnswerContact(const std::string& Cuenta, const std::string& Slug, const std::string& Mensaje, httplib::Response& Response)
{
    const FFakeAuthor* Author = FindAuthor(Slug);
    if (!Author) return Refuse(Response, "no_existe");
    const std::lock_guard Lock(Mutex);
    const auto Owner = AuthorAccounts.find(Slug);
    if (Owner != AuthorAccounts.end() && Owner->second == Cuenta) return Refuse(Response, "es_uno_mismo");
    if (!Author->bContacto) return Refuse(Response, "no_contactable");
    if (Utf8::Decode(StringUtil::Trim(Mensaje)).size() < 10) return Refuse(Response, "mensaje_corto");
    const auto Now = std::chrono::steady_clock::now();
    size_t Today = 0;
    bool bThisHour = false;
    for (const FSent& Entry : Sent)
    {
        if (Entry.Message.Cuenta != Cuenta) continue;
        if (Now - Entry.When < std::chrono::hours(24)) ++Today;
        bThisHour = bThisHour || (Entry.Message.Slug == Slug && Now - Entry.When < std::chrono::hours(1));
    }
    if (Today >= 5 || bThisHour) return Refuse(Response, "demasiados_mensajes");
    Sent.push_back({{Cuenta, Slug, Mensaje}, Now});
    Answer(Response, FJson{{"ok", true}});
}

void FFakeLibraryService::AnswerPicture(const httplib::Request& Request, httplib::Response& Response)
{
    std::unique_lock Lock(Mutex);
    MaxInFlight = std::max(MaxInFlight, ++InFlight);
    Released.wait_for(Lock, HoldCap, [this] { return !bHold || bStopping; });
    Lock.unlock();

    const FFakePicture* Picture = FindPicture(Request.matches[1].str());
    if (!Picture || Picture->Kind == EFakePicture::Missing)
    {
        Response.status = 404;
        Response.set_content("not found", "text/plain");
    }
    else if (Picture->Kind == EFakePicture::Html)
    {
        Response.set_content("<html><body>Not a picture</body></html>", "text/html");
    }
    else if (Picture->Kind == EFakePicture::RedirectToFile)
    {
        Response.set_redirect("file:///etc/hostname");
    }
    else
    {
        const std::vector<uint8_t> Bytes = PictureBytes(*Picture);
        Response.set_content(std::string(Bytes.begin(), Bytes.end()), Picture->Kind == EFakePicture::Jpeg ? "image/jpeg" : "image/png");
    }

    Lock.lock();
    --InFlight;
}

void FFakeLibraryService::AnswerFile(const httplib::Request& Request, httplib::Response& Response)
{
    std::unique_lock Lock(Mutex);
    ++FilesBusy;
    Released.wait_for(Lock, HoldCap, [this] { return !bHoldFiles || bStopping; });
    --FilesBusy;
    Lock.unlock();

    const std::string Name = Request.matches[1].str();
    const auto Found = std::find_if(Catalogue.Files.begin(), Catalogue.Files.end(), [&](const FFakeFile& File) { return File.Name == Name; });
    if (Found == Catalogue.Files.end() || Found->Kind == EFakeFile::Missing)
    {
        Response.status = 404;
        Response.set_content("not found", "text/plain");
        return;
    }
    const std::shared_ptr<const std::string> Bytes = FileBytes.at(Name);
    switch (Found->Kind)
    {
    case EFakeFile::Empty: Response.set_content("", "application/octet-stream"); return;
    case EFakeFile::Sized: return Stream(Response, nullptr, static_cast<size_t>(Found->Size), static_cast<size_t>(Found->Size));
    case EFakeFile::Cut: return Stream(Response, Bytes, Bytes->size(), Bytes->size() / 2);
    default: return Stream(Response, Bytes, Bytes->size(), Bytes->size());
    }
}

const FFakePicture* FFakeLibraryService::FindPicture(const std::string& Name) const
{
    for (const FFakePicture& Picture : Catalogue.Pictures)
    {
        if (Picture.Name == Name) return &Picture;
    }
    return nullptr;
}

std::string FFakeLibraryService::PictureAddress(const std::string& Reference) const
{
    if (Reference.empty() || Reference.find("://") != std::string::npos) return Reference;
    return PictureUrl(Reference);
}

std::vector<uint8_t> FFakeLibraryService::PictureBytes(const FFakePicture& Picture)
{
    {
        const std::lock_guard Lock(Mutex);
        if (const auto Cached = PictureCache.find(Picture.Name); Cached != PictureCache.end()) return Cached->second;
    }
    std::vector<uint8_t> Bytes = Encoded(Picture, Picture.Kind == EFakePicture::Jpeg);
    if (Picture.Kind == EFakePicture::Truncated) Bytes.resize(Bytes.size() / 2);
    if (Picture.Kind == EFakePicture::HugeHeader && Bytes.size() > 24)
    {
        // The header chunk's width and height (big-endian, after the signature, length and "IHDR").
        for (const size_t At : {size_t(16), size_t(20)})
        {
            constexpr uint32_t Side = 100000;
            Bytes[At] = 0;
            Bytes[At + 1] = static_cast<uint8_t>(Side >> 16);
            Bytes[At + 2] = static_cast<uint8_t>(Side >> 8);
            Bytes[At + 3] = static_cast<uint8_t>(Side);
        }
    }
    const std::lock_guard Lock(Mutex);
    return PictureCache.emplace(Picture.Name, std::move(Bytes)).first->second;
}
