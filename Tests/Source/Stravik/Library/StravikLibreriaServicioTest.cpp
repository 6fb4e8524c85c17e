// The library's transport against the local library service (and a hand
// answered transport where a reply must be shaped exactly): the GET address,
// the POST body, the reply rule, late replies, and where the account may go.

#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikListaLibreria.h"
#include "LibraryService/FakeLibraryService.h"

#include "Core/ConfigCache.h"
#include "Engine/World.h"
#include "Frame/StravikLog.h"
#include "Harness/EngineTest.h"
#include "Http/FakeHttpTransport.h"
#include "Http/HttpModule.h"
#include "HttpServer/TickUntil.h"
#include "Language/StravikIdioma.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
    struct FRespuesta
    {
        int32_t Estado = -1;
        FJsonObjectPtr Objeto;
    };

    class StravikLibreriaServicioTest : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            FijarIdioma(false, false);
            ASSERT_TRUE(Servicio.Start());
            FijarUrl(Servicio.ApiUrl());
        }

        void TearDown() override
        {
            FHttpModule::Get().SetTransport(nullptr);
            FEngineTest::TearDown();
        }

        static void FijarUrl(const std::string& Url) { GConfig->SetString("/Script/Stravik.StravikLibreria", "UrlApi", Url, GGameIni); }
        UStravikLibreria& Libreria() const { return *LibreriaDe(GetWorld()); }

        // A handler that keeps what it got; Respuesta stays empty until then.
        FManejadorLibreria Guardar(std::optional<FRespuesta>& Respuesta)
        {
            return [&Respuesta](UStravikLibreria&, int32_t Estado, const FJsonObjectPtr& Objeto) { Respuesta = FRespuesta{Estado, Objeto}; };
        }

        std::shared_ptr<FFakeHttpTransport> TransportePropio()
        {
            const auto Transporte = std::make_shared<FFakeHttpTransport>();
            FHttpModule::Get().SetTransport(Transporte);
            return Transporte;
        }

        FFakeLibraryService Servicio;
    };
}

TEST_F(StravikLibreriaServicioTest, AGetCarriesTheLanguageFirstAndEveryValueEncoded)
{
    struct FCaso
    {
        const char* Busqueda;
        const char* Codificada;
    };
    const FCaso Casos[] = {
        {"a b&ñ~", "a%20b%26%C3%B1~"},
        {"#1 teatro", "%231%20teatro"},
        {"\xF0\x9F\x8E\xA4", "%F0%9F%8E%A4"},
    };
    for (const FCaso& Caso : Casos)
    {
        Libreria().Busqueda = Caso.Busqueda;
        PedirLista(Libreria(), false);
        ASSERT_TRUE(TickUntil([&] { return !Libreria().bOcupado; })) << Caso.Busqueda;
        EXPECT_EQ(Servicio.RecordsOf("listar").back().Query, std::string("lang=en&accion=listar&pag=1&q=") + Caso.Codificada + "&pais=&tipo=");
    }
    EXPECT_EQ(Servicio.RecordsOf("listar").size(), 3u);
}

TEST_F(StravikLibreriaServicioTest, APostIsCondensedWithTheLanguageLastAndNeverLogsTheAccount)
{
    FijarIdioma(true, false);
    std::vector<std::string> Registro;
    const int Sumidero = Log::AddSink([&](const FLogCategory&, ELogVerbosity, const std::string& Linea) { Registro.push_back(Linea); });
    const FJsonObjectPtr Cuerpo = ParseObject(R"({"lang": "xx", "accion": "sin_operacion", "nota": "a b"})");
    AgregarIdentidad(*Cuerpo);
    std::optional<FRespuesta> Respuesta;
    PedirPost(Libreria(), Cuerpo, Guardar(Respuesta));
    ASSERT_TRUE(TickUntil([&] { return Respuesta.has_value(); }));
    Log::RemoveSink(Sumidero);

    const FSTRVIdentidad Identidad = IdentidadLibreria();
    const std::vector<FTestHttpServer::FRecord> Enviadas = Servicio.RecordsOf("sin_operacion");
    ASSERT_EQ(Enviadas.size(), 1u);
    EXPECT_EQ(Enviadas[0].Method, "POST");
    EXPECT_EQ(Enviadas[0].Query, "");
    EXPECT_EQ(Enviadas[0].GetHeader("Content-Type"), "application/json");
    EXPECT_EQ(Enviadas[0].Body, R"({"accion":"sin_operacion","nota":"a b","cuenta":")" + Identidad.Cuenta + R"(","clave":")" + Identidad.Clave + R"(","lang":"es"})");
    EXPECT_EQ(Servicio.AccountCount(), 1u);
    EXPECT_EQ(Respuesta->Estado, 200);
    ASSERT_TRUE(Respuesta->Objeto);
    EXPECT_EQ(Respuesta->Objeto->GetStringField("error"), "accion");
    for (const std::string& Linea : Registro)
    {
        EXPECT_EQ(Linea.find(Identidad.Clave), std::string::npos) << Linea;
        EXPECT_EQ(Linea.find(Identidad.Cuenta), std::string::npos) << Linea;
    }
}

TEST_F(StravikLibreriaServicioTest, TheHandlerGetsTheStatusAndAnObjectOrNull)
{
    // From the service: a page that is not JSON, a dropped connection; then nothing listening.
    std::optional<FRespuesta> Respuesta;
    Servicio.FailNext("filtros", FFakeFault::NotJson());
    PedirGet(Libreria(), "accion=filtros", Guardar(Respuesta));
    ASSERT_TRUE(TickUntil([&] { return Respuesta.has_value(); }));
    EXPECT_EQ(Respuesta->Estado, 200);
    EXPECT_EQ(Respuesta->Objeto, nullptr);

    Respuesta.reset();
    Servicio.FailNext("filtros", FFakeFault::Drop());
    PedirGet(Libreria(), "accion=filtros", Guardar(Respuesta));
    ASSERT_TRUE(TickUntil([&] { return Respuesta.has_value(); }));
    EXPECT_EQ(Respuesta->Estado, 0);
    EXPECT_EQ(Respuesta->Objeto, nullptr);

    Respuesta.reset();
    FijarUrl("http://127.0.0.1:" + std::to_string(FTestHttpServer::FindClosedPort()) + "/api");
    PedirGet(Libreria(), "accion=filtros", Guardar(Respuesta));
    ASSERT_TRUE(TickUntil([&] { return Respuesta.has_value(); }));
    EXPECT_EQ(Respuesta->Estado, 0);
    EXPECT_EQ(Respuesta->Objeto, nullptr);

    // Bodies shaped by hand.
    struct FCaso
    {
        const char* Que;
        int32_t Estado;
        std::string Cuerpo;
        bool bObjeto;
    };
    const std::string Hondo = "{\"a\":" + std::string(520, '[') + std::string(520, ']') + "}";
    const FCaso Casos[] = {
        {"an object", 200, R"({"ok":true})", true},
        {"an error status keeps its object", 500, R"({"ok":false,"error":"sin_espacio"})", true},
        {"an array", 200, "[1,2]", false},
        {"empty", 200, "", false},
        {"nested too deep", 200, Hondo, false},
        {"broken UTF-8", 200, "{\"a\":\"\xC3\"}", false},
    };
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    for (const FCaso& Caso : Casos)
    {
        Respuesta.reset();
        Transporte->SetResponder([&](const FHttpTransfer&) { return FFakeHttpTransport::MakeResponse(Caso.Estado, Caso.Cuerpo); });
        PedirGet(Libreria(), "accion=filtros", Guardar(Respuesta));
        ASSERT_TRUE(TickUntil([&] { return Respuesta.has_value(); })) << Caso.Que;
        EXPECT_EQ(Respuesta->Estado, Caso.Estado) << Caso.Que;
        EXPECT_EQ(Respuesta->Objeto != nullptr, Caso.bObjeto) << Caso.Que;
    }
    // What the transfers were given: time-outs and the reply cap.
    const FHttpTransfer& Get = Transporte->GetStarted().back();
    EXPECT_EQ(Get.TimeoutSeconds, 20.0);
    EXPECT_EQ(Get.MaxResponseBytes, int64_t(8) << 20);
}

TEST_F(StravikLibreriaServicioTest, AReplyAfterTheGameInstanceEndedRunsNothing)
{
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    bool bLlamado = false;
    PedirGet(Libreria(), "accion=filtros", [&](UStravikLibreria&, int32_t, const FJsonObjectPtr&) { bLlamado = true; });
    ASSERT_EQ(Transporte->GetPending().size(), 1u);
    const uint64_t Id = Transporte->GetPending()[0].Id;
    RestartEngine();
    ASSERT_TRUE(Transporte->Respond(Id, 200, R"({"ok":true})"));
    FTSTicker::GetCoreTicker().Tick(0.0f);
    FTSTicker::GetCoreTicker().Tick(0.0f);
    EXPECT_FALSE(bLlamado);
}

TEST_F(StravikLibreriaServicioTest, TheAccountTravelsOnlyOverHttpsOrToThisComputer)
{
    struct FCaso
    {
        const char* Url;
        bool bPuede;
    };
    const FCaso Casos[] = {
        {"https://library.example/api", true},      {"http://127.0.0.1:8080/api", true},   {"http://127.45.6.7/api", true},
        {"http://localhost:9000/api", true},        {"http://[::1]:9000/api", true},       {"http://example.com/api", false},
        {"http://127.0.0.1.example.com/api", false}, {"http://128.0.0.1/api", false},       {"http://localhost.example.com/", false},
        {"http://127.0.0.256/api", false},          {"ftp://127.0.0.1/api", false},        {"", false},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(PuedeLlevarIdentidad(Caso.Url), Caso.bPuede) << Caso.Url;

    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    Transporte->SetResponder([](const FHttpTransfer&) { return FFakeHttpTransport::MakeResponse(200, R"({"ok":true})"); });
    for (const char* Url : {"http://example.com/api", "https://library.example/api"})
    {
        SCOPED_TRACE(Url);
        FijarUrl(Url);
        const bool bSeguro = PuedeLlevarIdentidad(Url);
        const size_t Antes = Transporte->GetStarted().size();
        std::vector<std::string> Avisos;
        const int Sumidero = Log::AddSink([&](const FLogCategory&, ELogVerbosity Nivel, const std::string& Linea) {
            if (Nivel <= ELogVerbosity::Warning) Avisos.push_back(Linea);
        });
        const FJsonObjectPtr Cuerpo = ParseObject(R"({"accion":"perfil"})");
        AgregarIdentidad(*Cuerpo);
        std::optional<FRespuesta> Respuesta;
        PedirPost(Libreria(), Cuerpo, Guardar(Respuesta));
        EXPECT_FALSE(Respuesta.has_value()) << "never inside the call";
        ASSERT_TRUE(TickUntil([&] { return Respuesta.has_value(); }));
        Log::RemoveSink(Sumidero);

        EXPECT_EQ(Transporte->GetStarted().size(), Antes + (bSeguro ? 1u : 0u));
        EXPECT_EQ(Respuesta->Estado, bSeguro ? 200 : 0);
        EXPECT_EQ(Respuesta->Objeto != nullptr, bSeguro);
        ASSERT_EQ(Avisos.size(), bSeguro ? 0u : 1u);
        if (!bSeguro)
        {
            EXPECT_EQ(Avisos[0].find("example"), std::string::npos) << Avisos[0];
            EXPECT_EQ(Avisos[0].find("perfil"), std::string::npos) << Avisos[0];
        }
        else
        {
            const FHttpTransfer& Post = Transporte->GetStarted().back();
            EXPECT_EQ(Post.TimeoutSeconds, 30.0);
            EXPECT_EQ(Post.MaxResponseBytes, int64_t(8) << 20);
        }
    }
}
