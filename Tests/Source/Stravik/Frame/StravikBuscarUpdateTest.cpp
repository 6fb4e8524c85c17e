// The update check against a local version-file server, and its allow list.

#include "Core/ConfigCache.h"
#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Core/Ticker.h"
#include "Engine/PlayerController.h"
#include "Harness/EngineTest.h"
#include "Http/CurlHttpTransport.h"
#include "Http/FakeHttpTransport.h"
#include "Http/HttpModule.h"
#include "HttpServer/TestHttpServer.h"
#include "HttpServer/TickUntil.h"
#include "Object/ObjectGlobals.h"
#include "Frame/StravikBuscarUpdate.h"
#include "Language/StravikIdioma.h"
#include "Frame/StravikProducto.h"
#include "StravikTestTypes.h"

#include <gtest/gtest.h>

#include <mutex>

namespace
{
    // Lies under the one address prefix that SetUp allows, so a case that serves it can fail only
    // for some other reason.
    constexpr const char* DescargaBuena = "https://kestrune.com/stravik/descargas/stravik-9.0.zip";

    // Carries the check's https requests to the local plain-http server over
    // libcurl, so everything but TLS is the real exchange.
    class FTransporteLocal : public IHttpTransport
    {
    public:
        void Start(FHttpTransfer Transfer) override
        {
            constexpr std::string_view Seguro = "https://127.0.0.1:";
            if (Transfer.URL.starts_with(Seguro)) Transfer.URL = "http://127.0.0.1:" + Transfer.URL.substr(Seguro.size());
            Curl.Start(std::move(Transfer));
        }
        void Cancel(uint64_t Id) override { Curl.Cancel(Id); }
        std::vector<FHttpTransferResult> Poll() override { return Curl.Poll(); }

    private:
        FCurlHttpTransport Curl;
    };

    class FStravikBuscarUpdateTest : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            // The handler runs on a server thread while the test thread calls Servir, hence the
            // lock. It reads the members at each request, so one registration serves every case of
            // a test.
            Servidor.Get("/version.json", [this](const httplib::Request&, httplib::Response& Respuesta) {
                const std::lock_guard Lock(Mutex);
                Respuesta.status = Estado;
                Respuesta.set_content(Cuerpo, "application/json");
            });
            ASSERT_TRUE(Servidor.Start());
            FHttpModule::Get().SetTransport(std::make_shared<FTransporteLocal>());
            // The installed version that served ones are compared with; the query sends it as
            // "0.1.0".
            GConfig->SetString("/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", "0.1.0.0", GGameIni);
            GConfig->SetString(SeccionProducto, "UrlVersion", UrlSegura("/version.json"), GGameIni);
            GConfig->SetArray(SeccionProducto, "UrlDescargaPermitida", {"https://kestrune.com/stravik/descargas/"}, GGameIni);
        }

        void TearDown() override
        {
            FHttpModule::Get().SetTransport(nullptr);
            // The handler captures this and uses Mutex, Estado and Cuerpo, which are destroyed
            // before Servidor because they are declared after it. Stopping here keeps a request
            // from reaching them once they are gone.
            Servidor.Stop();
            FEngineTest::TearDown();
        }

        std::string UrlSegura(std::string_view Ruta) const { return "https://127.0.0.1:" + std::to_string(Servidor.GetPort()) + std::string(Ruta); }

        // Changes status and body under one lock, so that a request can't get the status of one
        // case with the body of another.
        void Servir(int InEstado, std::string InCuerpo)
        {
            const std::lock_guard Lock(Mutex);
            Estado = InEstado;
            Cuerpo = std::move(InCuerpo);
        }

        // Runs one check to its single event.
        UOyenteActualizacion::FOido Comprobar()
        {
            UStravikBuscarUpdate* Accion = UStravikBuscarUpdate::BuscarActualizacion(GetPlayerController());
            EXPECT_TRUE(Accion->IsRegistered()) << "kept alive by the game instance";
            UOyenteActualizacion* Oyente = NewObject<UOyenteActualizacion>();
            // All three outcomes go to one listener, so an unexpected one is recorded rather than
            // missed. They are bound before Activate so that an event raised inside it would be
            // heard too. The handlers are found by name, so the strings must match the listener's
            // functions.
            Accion->Disponible.AddUniqueDynamic(Oyente, "AlDisponible");
            Accion->SinNovedades.AddUniqueDynamic(Oyente, "AlSinNovedades");
            Accion->Fallo.AddUniqueDynamic(Oyente, "AlFallo");
            Accion->Activate();
            EXPECT_TRUE(TickUntil([Oyente] { return !Oyente->Oidos.empty(); })) << "no event";
            // TickUntil stops at the first event; these extra ticks give a second one the chance
            // to arrive before the count is checked.
            for (int I = 0; I < 3; ++I) FTSTicker::GetCoreTicker().Tick(0.0f);
            EXPECT_EQ(Oyente->Oidos.size(), 1u) << "exactly one event";
            EXPECT_TRUE(Accion->IsGarbage()) << "ready to destroy after its event";
            // The expectations above don't stop the function, so an empty list must not reach
            // front(). The default value then makes the caller's comparisons fail instead.
            return Oyente->Oidos.empty() ? UOyenteActualizacion::FOido{} : Oyente->Oidos.front();
        }

        static std::string Archivo(std::string_view Version, std::string_view Descarga, std::string_view Notas = R"("notes": ["uno"])")
        {
            return "{\"version\": \"" + std::string(Version) + "\", " + std::string(Notas) + ", \"" + ClaveDescarga + "\": \"" + std::string(Descarga) + "\"}";
        }

        FTestHttpServer Servidor;
        std::mutex Mutex;
        int Estado = 200;
        std::string Cuerpo;
    };
}

TEST_F(FStravikBuscarUpdateTest, AnswersNewerOrNothingNewWithTheFilesValues)
{
    struct FCaso
    {
        const char* Version;
        const char* Evento;
    };
    // The project is at 0.1.0.0. "0.1.1" is newer by its third number; "v0.1" is equal, since the
    // leading v is ignored and absent numbers count as zero.
    const FCaso Casos[] = {{"9.0", "Disponible"}, {"0.1.1", "Disponible"}, {"v0.1", "SinNovedades"}, {"0.1.0.0", "SinNovedades"}, {"0.0.9", "SinNovedades"}};
    for (const FCaso& C : Casos)
    {
        Servir(200, Archivo(C.Version, DescargaBuena));
        const UOyenteActualizacion::FOido Oido = Comprobar();
        EXPECT_EQ(Oido.Evento, C.Evento) << C.Version;
        // The version comes back as the file writes it, so "v0.1" keeps its v, and it is filled in
        // even when there is nothing new.
        EXPECT_EQ(Oido.Version, C.Version);
        EXPECT_EQ(Oido.Notas, "- uno");
        EXPECT_EQ(Oido.UrlDescarga, DescargaBuena);
    }
}

TEST_F(FStravikBuscarUpdateTest, EachFailureHasItsReason)
{
    struct FCaso
    {
        const char* Caso;
        int Estado;
        std::string Cuerpo;
        const char* Motivo;
    };
    // Each case differs from a good answer in the thing it names. The 404 carries a valid body, so
    // only its status can make it fail. In the last two the allowed host name is at the start of
    // the address, but the real host is the one ending in evil.example, so comparing the text up
    // to the host name alone would admit them.
    const FCaso Casos[] = {
        {"not found", 404, Archivo("9.0", DescargaBuena), "no connection"},
        {"server error", 500, "", "no connection"},
        {"not JSON", 200, "<html>maintenance</html>", "invalid version file"},
        {"not an object", 200, "[\"9.0\"]", "invalid version file"},
        {"no version", 200, R"({"notes": "x", "download_url": "https://kestrune.com/stravik/descargas/a.zip"})", "invalid version file"},
        {"empty version", 200, Archivo("", DescargaBuena), "invalid version file"},
        {"no download address", 200, R"({"version": "9.0"})", "invalid version file"},
        {"http download", 200, Archivo("9.0", "http://kestrune.com/stravik/descargas/a.zip"), "invalid version file"},
        {"look-alike host", 200, Archivo("9.0", "https://kestrune.com.evil.example/stravik/descargas/a.zip"), "invalid version file"},
        {"user info", 200, Archivo("9.0", "https://kestrune.com@evil.example/stravik/descargas/a.zip"), "invalid version file"},
    };
    for (const FCaso& C : Casos)
    {
        Servir(C.Estado, C.Cuerpo);
        const UOyenteActualizacion::FOido Oido = Comprobar();
        EXPECT_EQ(Oido.Evento, "Fallo") << C.Caso;
        // A failure hands its reason over in Notas; version and address must stay empty even where
        // the file held usable ones.
        EXPECT_EQ(Oido.Notas, C.Motivo) << C.Caso;
        EXPECT_EQ(Oido.Version, "") << C.Caso;
        EXPECT_EQ(Oido.UrlDescarga, "") << C.Caso;
    }

    // With no listener on the port the connection itself fails, and the reason is the same as for
    // an error status.
    GConfig->SetString(SeccionProducto, "UrlVersion", "https://127.0.0.1:" + std::to_string(FTestHttpServer::FindClosedPort()) + "/version.json", GGameIni);
    EXPECT_EQ(Comprobar().Notas, "no connection") << "nothing listening";

    // An empty allow list admits no download address at all.
    GConfig->SetString(SeccionProducto, "UrlVersion", UrlSegura("/version.json"), GGameIni);
    // The served file is one that passes with the usual list, and the working address has been put
    // back first, so only the emptied list can cause this failure.
    GConfig->SetArray(SeccionProducto, "UrlDescargaPermitida", {}, GGameIni);
    Servir(200, Archivo("9.0", DescargaBuena));
    EXPECT_EQ(Comprobar().Notas, "invalid version file");
}

TEST_F(FStravikBuscarUpdateTest, UnusableAddressFailsWithoutARequest)
{
    const std::string Puerto = std::to_string(Servidor.GetPort());
    // Plain http is refused in either letter case, and a pair of quotes with nothing between them
    // counts as empty. The two http addresses point at the running server, so a request sent by
    // mistake would show up in its records.
    for (const std::string& Direccion : {std::string(""), "http://127.0.0.1:" + Puerto + "/version.json", "HTTP://127.0.0.1:" + Puerto + "/version.json",
                                         std::string("\"\""), std::string("version:")})
    {
        GConfig->SetString(SeccionProducto, "UrlVersion", Direccion, GGameIni);
        const UOyenteActualizacion::FOido Oido = Comprobar();
        EXPECT_EQ(Oido.Evento, "Fallo") << Direccion;
        EXPECT_EQ(Oido.Notas, "not configured") << Direccion;
    }
    // A missing key must behave like an empty one.
    GConfig->RemoveKey(SeccionProducto, "UrlVersion", GGameIni);
    EXPECT_EQ(Comprobar().Notas, "not configured");
    EXPECT_TRUE(Servidor.GetRecords().empty());
}

TEST_F(FStravikBuscarUpdateTest, QueryCarriesBuildVersionAndInstallation)
{
    Servir(200, Archivo("0.1", DescargaBuena));
    // A bare host and path in quotes is an https address.
    GConfig->SetString(SeccionProducto, "UrlVersion", "  \"127.0.0.1:" + std::to_string(Servidor.GetPort()) + "/version.json\"  ", GGameIni);
    ASSERT_EQ(Comprobar().Evento, "SinNovedades");

    std::string Id;
    // No identifier is set by the test: the first check creates it, as 32 lowercase hexadecimal
    // digits.
    ASSERT_TRUE(GConfig->GetString("Stravik", "IdInstalacion", Id, GGameUserSettingsIni));
    EXPECT_EQ(Id.size(), 32u);
    EXPECT_EQ(Id.find_first_not_of("0123456789abcdef"), std::string::npos) << Id;
    std::string Guardado;
    // Reads the file on disk rather than GConfig, which would show the value even if it had never
    // been written out.
    ASSERT_TRUE(FFileHelper::LoadFileToString(Guardado, FPaths::Combine(FPaths::GeneratedConfigDir(), "Linux/GameUserSettings.ini")));
    EXPECT_NE(Guardado.find("IdInstalacion=" + Id), std::string::npos) << "saved at once";

    // This address already has a query, so the check's own parameters must follow it with "&"
    // instead of starting a second "?".
    GConfig->SetString(SeccionProducto, "UrlVersion", UrlSegura("/version.json?canal=beta"), GGameIni);
    ASSERT_EQ(Comprobar().Evento, "SinNovedades");

    const std::vector<FTestHttpServer::FRecord> Registros = Servidor.GetRecords();
    ASSERT_EQ(Registros.size(), 2u);
    EXPECT_EQ(Registros[0].Query, "e=stravik-linux&v=0.1.0&i=" + Id);
    EXPECT_EQ(Registros[0].Method, "GET");
    EXPECT_EQ(Registros[0].GetHeader("Cache-Control"), "no-cache");
    EXPECT_EQ(Registros[1].Query, "canal=beta&e=stravik-linux&v=0.1.0&i=" + Id) << "the same identifier again";
}

TEST_F(FStravikBuscarUpdateTest, ShortInstallationIdIsReplacedAndValuesAreEncoded)
{
    Servir(200, Archivo("0.1", DescargaBuena));
    struct FCaso
    {
        const char* Guardado;
        const char* Enviado;    // empty: a new identifier
    };
    // The limit is 16 characters: the first value has 15 and is replaced, the second has exactly
    // 16 and is kept. The third is stored as it is and percent-encoded only in the query, byte by
    // byte in UTF-8, so the accented letter becomes %C3%A1. Unencoded, its "&" and "=" would read
    // as another parameter.
    const FCaso Casos[] = {
        {"abcdefghijklmno", ""},
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        {"id con espacios&m\xC3\xA1s=1", "id%20con%20espacios%26m%C3%A1s%3D1"},
    };
    for (const FCaso& C : Casos)
    {
        GConfig->SetString("Stravik", "IdInstalacion", C.Guardado, GGameUserSettingsIni);
        ASSERT_EQ(Comprobar().Evento, "SinNovedades");
        std::string Id;
        GConfig->GetString("Stravik", "IdInstalacion", Id, GGameUserSettingsIni);
        // Records pile up over the cases, so the last one belongs to the check just run.
        const std::string Consulta = Servidor.GetRecords().back().Query;
        if (*C.Enviado)
        {
            EXPECT_EQ(Id, C.Guardado);
            EXPECT_EQ(Consulta, std::string("e=stravik-linux&v=0.1.0&i=") + C.Enviado);
        }
        else
        {
            EXPECT_EQ(Id.size(), 32u) << C.Guardado;
            EXPECT_EQ(Consulta, "e=stravik-linux&v=0.1.0&i=" + Id);
        }
    }
}

TEST_F(FStravikBuscarUpdateTest, NotesFollowTheInterfaceLanguage)
{
    struct FCaso
    {
        const char* Idioma;
        const char* Notas;
        const char* Esperadas;
    };
    // English takes "notes_en" only when it is a list with entries; an empty list or a plain text
    // falls back to "notes". List entries become "- " lines joined by line breaks, with numbers
    // and booleans written as text and objects and null dropped. A plain text in "notes" is used
    // without a dash, and absent notes give an empty text without spoiling the update.
    const FCaso Casos[] = {
        {"es", R"("notes": ["Nuevo", "Arreglos"], "notes_en": ["New"])", "- Nuevo\n- Arreglos"},
        {"en", R"("notes": ["Nuevo", "Arreglos"], "notes_en": ["New", "Fixes"])", "- New\n- Fixes"},
        {"en", R"("notes": ["Nuevo"], "notes_en": [])", "- Nuevo"},
        {"en", R"("notes": "Texto plano", "notes_en": "plain")", "Texto plano"},
        {"es", R"("notes": ["a", {"b": 1}, 3, null, true])", "- a\n- 3\n- true"},
        {"es", R"("other": 1)", ""},
    };
    for (const FCaso& C : Casos)
    {
        FijarIdioma(std::string_view(C.Idioma) == "es", false);
        Servir(200, Archivo("9.0", DescargaBuena, C.Notas));
        const UOyenteActualizacion::FOido Oido = Comprobar();
        EXPECT_EQ(Oido.Evento, "Disponible") << C.Notas;
        EXPECT_EQ(Oido.Notas, C.Esperadas) << C.Idioma << " " << C.Notas;
    }
}

TEST_F(FStravikBuscarUpdateTest, TimeOutFailsAndALateReplyToAGoneCheckRaisesNothing)
{
    // This transport answers only when told to, so the test decides when a request times out or
    // gets its reply.
    const auto Falso = std::make_shared<FFakeHttpTransport>();
    FHttpModule::Get().SetTransport(Falso);

    UStravikBuscarUpdate* Accion = UStravikBuscarUpdate::BuscarActualizacion(GetPlayerController());
    UOyenteActualizacion* Oyente = NewObject<UOyenteActualizacion>();
    Accion->Fallo.AddUniqueDynamic(Oyente, "AlFallo");
    Accion->Activate();
    ASSERT_EQ(Falso->GetPending().size(), 1u);
    EXPECT_EQ(Falso->GetPending()[0].TimeoutSeconds, 10.0);
    Falso->Fail(Falso->GetPending()[0].Id, EHttpFailureReason::TimedOut);
    FTSTicker::GetCoreTicker().Tick(0.0f);
    ASSERT_EQ(Oyente->Oidos.size(), 1u);
    EXPECT_EQ(Oyente->Oidos[0].Notas, "no connection");

    UStravikBuscarUpdate* Ida = UStravikBuscarUpdate::BuscarActualizacion(GetPlayerController());
    UOyenteActualizacion* Tarde = NewObject<UOyenteActualizacion>();
    Ida->SinNovedades.AddUniqueDynamic(Tarde, "AlSinNovedades");
    Ida->Fallo.AddUniqueDynamic(Tarde, "AlFallo");
    Ida->Activate();
    ASSERT_EQ(Falso->GetPending().size(), 1u);
    // The check is collected while its request is still pending, so the reply below arrives for an
    // object that no longer exists.
    Ida->MarkAsGarbage();
    CollectGarbage();
    // Version 0.1 would raise SinNovedades, which Tarde is bound to, so an empty list shows that
    // the reply was dropped and not merely unheard.
    Falso->Respond(Falso->GetPending()[0].Id, 200, Archivo("0.1", DescargaBuena));
    FTSTicker::GetCoreTicker().Tick(0.0f);
    EXPECT_TRUE(Tarde->Oidos.empty());
}

TEST(StravikDescargaPermitida, OnlyUnderAnAllowedHostAndPath)
{
    // The entry without a scheme counts as https, quotes are stripped, the empty entry admits
    // nothing, and the http entry doesn't admit even the https address on its host.
    const std::vector<std::string> Permitidas = {"https://kestrune.com/stravik/descargas/", "\"mirror.example.org/files\"", "", "http://plano.example/"};
    struct FCaso
    {
        const char* Url;
        bool bPermitida;
    };
    // Scheme and host ignore letter case, and port 443 equals no port while 8443 doesn't. A path
    // must match up to a whole segment: "/files" admits "/files" and "/files/a/b.zip" but not
    // "/filesa.zip". Steps up with "..", plain or percent-encoded, are refused, as is any user
    // name before the host.
    const FCaso Casos[] = {
        {"https://kestrune.com/stravik/descargas/stravik-1.3.zip", true},
        {"HTTPS://KESTRUNE.COM/stravik/descargas/a.zip", true},
        {"https://kestrune.com:443/stravik/descargas/a.zip?sig=1#x", true},
        {"https://kestrune.com/stravik/descargas/", true},
        {"https://mirror.example.org/files", true},
        {"https://mirror.example.org/files/a/b.zip", true},
        {"https://mirror.example.org/files-falsos/a.zip", false},
        {"https://mirror.example.org/filesa.zip", false},
        {"http://kestrune.com/stravik/descargas/a.zip", false},
        {"https://kestrune.com.evil.example/stravik/descargas/a.zip", false},
        {"https://evilkestrune.com/stravik/descargas/a.zip", false},
        {"https://kestrune.com@evil.example/stravik/descargas/a.zip", false},
        {"https://user:pw@kestrune.com/stravik/descargas/a.zip", false},
        {"https://kestrune.com:8443/stravik/descargas/a.zip", false},
        {"https://kestrune.com/stravik/descargas/../privado/a.zip", false},
        {"https://kestrune.com/stravik/descargas/%2E%2e/privado/a.zip", false},
        {"https://kestrune.com/stravik/otros/a.zip", false},
        {"https://plano.example/a.zip", false},
        {"kestrune.com/stravik/descargas/a.zip", false},
        {"", false},
    };
    for (const FCaso& C : Casos) EXPECT_EQ(DescargaPermitida(C.Url, Permitidas), C.bPermitida) << C.Url;
    EXPECT_FALSE(DescargaPermitida("https://kestrune.com/stravik/descargas/a.zip", {}));
}
