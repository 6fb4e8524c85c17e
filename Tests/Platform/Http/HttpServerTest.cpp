// Requests over libcurl against a local server on 127.0.0.1.

#include "Core/Async.h"
#include "Core/Ticker.h"
#include "Http/HttpModule.h"
#include "HttpServer/TestHttpServer.h"
#include "HttpServer/TickUntil.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{
    struct FOutcome
    {
        bool bDone = false;
        bool bConnected = false;
        bool bOnGameThread = false;
        bool bDuringTick = false;
        FHttpResponsePtr Response;
    };

    bool bTicking = false;

    // Sends the request and drives the loop until it completes.
    FOutcome Send(const FHttpRequestPtr& Request)
    {
        FOutcome Outcome;
        Request->OnProcessRequestComplete().BindLambda([&Outcome](FHttpRequestPtr, FHttpResponsePtr Response, bool bConnected) {
            Outcome = {true, bConnected, IsInGameThread(), bTicking, Response};
        });
        Request->ProcessRequest();
        bTicking = true;
        const bool bFinished = TickUntil([&Outcome] { return Outcome.bDone; });
        bTicking = false;
        EXPECT_TRUE(bFinished) << "no completion for " << Request->GetURL();
        return Outcome;
    }

    FHttpRequestPtr MakeRequest(const std::string& Verb, const std::string& URL)
    {
        const FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
        Request->SetVerb(Verb);
        Request->SetURL(URL);
        Request->SetTimeout(10.0f);
        return Request;
    }

    class HttpServerTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            Server.Get("/echo", [](const httplib::Request& Request, httplib::Response& Response) {
                Response.set_header("X-Seen-Query", Request.get_param_value("q"));
                Response.set_content(R"({"ok":true})", "application/json");
            });
            Server.Post("/echo", [](const httplib::Request& Request, httplib::Response& Response) {
                Response.set_content(Request.body, Request.get_header_value("Content-Type").c_str());
            });
            Server.Get("/page", [](const httplib::Request&, httplib::Response& Response) {
                Response.set_content("<html>maintenance</html>", "text/html");
            });
            Server.Get("/slow", [](const httplib::Request&, httplib::Response& Response) {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                Response.set_content("late", "text/plain");
            });
            Server.Get("/big", [](const httplib::Request&, httplib::Response& Response) {
                Response.set_content(std::string(64 * 1024, 'x'), "application/octet-stream");
            });
            Server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& Response) {
                Response.set_chunked_content_provider("application/octet-stream", [](size_t Offset, httplib::DataSink& Sink) {
                    if (Offset >= 64 * 1024) Sink.done();
                    else Sink.write(std::string(4096, 'y').data(), 4096);
                    return true;
                });
            });
            Server.Get("/gone", [](const httplib::Request&, httplib::Response& Response) {
                Response.status = 404;
                Response.set_content("gone", "text/plain");
            });
            // Promises 64 KiB and closes after half.
            Server.Get("/cut", [](const httplib::Request&, httplib::Response& Response) {
                Response.set_content_provider(64 * 1024, "application/octet-stream", [](size_t Offset, size_t, httplib::DataSink& Sink) {
                    if (Offset >= 32 * 1024) return false;
                    Sink.write(std::string(4096, 'z').data(), 4096);
                    return true;
                });
            });
            Server.Get("/to-file", [](const httplib::Request&, httplib::Response& Response) {
                Response.set_redirect("file:///etc/passwd");
            });
            Server.Get("/moved", [](const httplib::Request&, httplib::Response& Response) {
                Response.set_redirect("/page");
            });
            ASSERT_TRUE(Server.Start());
        }

        FTestHttpServer Server;
    };
}

TEST_F(HttpServerTest, GetArrivesWithItsQueryAndHeadersAsSent)
{
    const FHttpRequestPtr Request = MakeRequest("GET", Server.Url("/echo?e=stravik&v=1.2.0&q=a%20b%26%C3%B1~"));
    Request->SetHeader("Cache-Control", "no-cache");
    Request->AppendToHeader("Accept", "application/json");
    Request->AppendToHeader("Accept", "text/plain");
    const FOutcome Outcome = Send(Request);

    ASSERT_TRUE(Outcome.bConnected);
    EXPECT_EQ(Outcome.Response->GetResponseCode(), 200);
    EXPECT_EQ(Outcome.Response->GetContentAsString(), R"({"ok":true})");
    EXPECT_EQ(Outcome.Response->GetContentType(), "application/json");
    EXPECT_EQ(Outcome.Response->GetHeader("x-seen-query"), "a b&ñ~");

    const std::vector<FTestHttpServer::FRecord> Records = Server.GetRecords();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Method, "GET");
    EXPECT_EQ(Records[0].Path, "/echo");
    EXPECT_EQ(Records[0].Query, "e=stravik&v=1.2.0&q=a%20b%26%C3%B1~");
    EXPECT_EQ(Records[0].GetHeader("Cache-Control"), "no-cache");
    EXPECT_EQ(Records[0].GetHeader("Accept"), "application/json, text/plain");
    EXPECT_TRUE(Records[0].Body.empty());
}

TEST_F(HttpServerTest, PostCarriesJsonAndRawBytesIntact)
{
    std::vector<uint8_t> Bytes(1536 * 1024);
    for (size_t Index = 0; Index < Bytes.size(); ++Index) Bytes[Index] = static_cast<uint8_t>(Index * 7 + Index / 251);
    const struct
    {
        const char* ContentType;
        std::vector<uint8_t> Body;
    } Cases[] = {
        {"application/json", [] { const std::string J = R"({"accion":"subir_inicio","lang":"es","nombre":"Ñandú"})"; return std::vector<uint8_t>(J.begin(), J.end()); }()},
        // Past curl's threshold for waiting on "100 Continue", with NUL and high bytes.
        {"application/octet-stream", Bytes},
    };
    for (const auto& Case : Cases)
    {
        const FHttpRequestPtr Request = MakeRequest("POST", Server.Url("/echo?accion=subir_parte&desde=0"));
        Request->SetHeader("Content-Type", Case.ContentType);
        Request->SetContent(Case.Body);
        const FOutcome Outcome = Send(Request);
        ASSERT_TRUE(Outcome.bConnected) << Case.ContentType;
        EXPECT_EQ(Outcome.Response->GetResponseCode(), 200);
        EXPECT_EQ(Outcome.Response->GetContent(), Case.Body) << Case.ContentType;
        EXPECT_EQ(Outcome.Response->GetContentType(), Case.ContentType);
    }
    const std::vector<FTestHttpServer::FRecord> Records = Server.GetRecords();
    ASSERT_EQ(Records.size(), 2u);
    EXPECT_EQ(Records[1].Method, "POST");
    EXPECT_EQ(Records[1].Query, "accion=subir_parte&desde=0");
    EXPECT_EQ(Records[1].GetHeader("Content-Length"), std::to_string(Bytes.size()));
    EXPECT_EQ(Records[1].GetHeader("Expect"), "");
    // The record keeps the body as it arrived.
    EXPECT_EQ(Records[0].Body, std::string(Cases[0].Body.begin(), Cases[0].Body.end()));
    EXPECT_EQ(Records[1].Body.size(), Bytes.size());
}

TEST_F(HttpServerTest, AnswersAreToldApartFromNoAnswer)
{
    const int ClosedPort = FTestHttpServer::FindClosedPort();
    ASSERT_GT(ClosedPort, 0);
    const struct
    {
        std::string URL;
        bool bConnected;
        int Code;
        const char* Body;
        EHttpFailureReason Reason;
    } Cases[] = {
        {Server.Url("/missing"), true, 404, nullptr, EHttpFailureReason::None},
        {Server.Url("/page"), true, 200, "<html>maintenance</html>", EHttpFailureReason::None},
        {Server.Url("/moved"), true, 200, "<html>maintenance</html>", EHttpFailureReason::None},
        {"http://127.0.0.1:" + std::to_string(ClosedPort) + "/version.json", false, 0, nullptr, EHttpFailureReason::ConnectionError},
        // A redirect may not lead out of http and https.
        {Server.Url("/to-file"), false, 0, nullptr, EHttpFailureReason::Other},
    };
    for (const auto& Case : Cases)
    {
        const FHttpRequestPtr Request = MakeRequest("GET", Case.URL);
        const FOutcome Outcome = Send(Request);
        EXPECT_EQ(Outcome.bConnected, Case.bConnected) << Case.URL;
        EXPECT_EQ(Request->GetFailureReason(), Case.Reason) << Case.URL;
        ASSERT_EQ(bool(Outcome.Response), Case.bConnected) << Case.URL;
        if (!Outcome.Response) continue;
        EXPECT_EQ(Outcome.Response->GetResponseCode(), Case.Code) << Case.URL;
        if (Case.Body)
        {
            EXPECT_EQ(Outcome.Response->GetContentAsString(), Case.Body) << Case.URL;
        }
    }
}

TEST_F(HttpServerTest, TimeOutEndsASlowRequest)
{
    const FHttpRequestPtr Request = MakeRequest("GET", Server.Url("/slow"));
    Request->SetTimeout(0.2f);
    const FOutcome Outcome = Send(Request);
    EXPECT_FALSE(Outcome.bConnected);
    EXPECT_FALSE(Outcome.Response);
    EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
    EXPECT_EQ(Request->GetFailureReason(), EHttpFailureReason::TimedOut);
}

TEST_F(HttpServerTest, CompletionRunsOnTheGameThreadDuringTick)
{
    const FHttpRequestPtr Request = MakeRequest("GET", Server.Url("/page"));
    const FOutcome Outcome = Send(Request);
    ASSERT_TRUE(Outcome.bDone);
    EXPECT_TRUE(Outcome.bOnGameThread);
    EXPECT_TRUE(Outcome.bDuringTick);
}

TEST_F(HttpServerTest, AnswerOverTheSizeCapFailsCleanly)
{
    for (const char* Path : {"/big", "/big-chunked"})
    {
        const FHttpRequestPtr Request = MakeRequest("GET", Server.Url(Path));
        Request->SetMaxResponseSize(16 * 1024);
        const FOutcome Outcome = Send(Request);
        EXPECT_FALSE(Outcome.bConnected) << Path;
        EXPECT_FALSE(Outcome.Response) << Path;
        EXPECT_EQ(Request->GetFailureReason(), EHttpFailureReason::ResponseTooLarge) << Path;

        // The same answer under a roomier cap arrives whole.
        const FHttpRequestPtr Roomy = MakeRequest("GET", Server.Url(Path));
        Roomy->SetMaxResponseSize(128 * 1024);
        const FOutcome Whole = Send(Roomy);
        ASSERT_TRUE(Whole.bConnected) << Path;
        EXPECT_EQ(Whole.Response->GetContent().size(), 64u * 1024) << Path;
    }
}

TEST_F(HttpServerTest, AStreamedBodyReplacesItsFileOnlyWhenItArrivedWhole)
{
    FTempDir Folder;
    const std::string Target = Folder.Write("body.bin", "old");
    const auto Entries = [&] {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Folder.Path())) Names.push_back(Entry.path().filename().string());
        return Names;
    };
    const struct
    {
        const char* Path;
        int64_t Cap;
        float Timeout;
        bool bConnected;
        // What the file holds afterwards.
        std::string Content;
    } Cases[] = {
        {"/big-chunked", 16 * 1024, 10.0f, false, "old"},
        {"/cut", 0, 10.0f, false, "old"},
        {"/slow", 0, 0.2f, false, "old"},
        {"/gone", 0, 10.0f, true, "gone"},
        {"/big", 128 * 1024, 10.0f, true, std::string(64 * 1024, 'x')},
        {"/big-chunked", 128 * 1024, 10.0f, true, std::string(64 * 1024, 'y')},
    };
    for (const auto& Case : Cases)
    {
        const FHttpRequestPtr Request = MakeRequest("GET", Server.Url(Case.Path));
        Request->SetResponseBodyFile(Target);
        Request->SetMaxResponseSize(Case.Cap);
        Request->SetTimeout(Case.Timeout);
        const FOutcome Outcome = Send(Request);
        EXPECT_EQ(Outcome.bConnected, Case.bConnected) << Case.Path;
        if (Outcome.Response)
        {
            EXPECT_TRUE(Outcome.Response->GetContent().empty()) << Case.Path << ": the body went to the file";
        }
        EXPECT_EQ(FTempDir::Read(Target), Case.Content) << Case.Path;
        EXPECT_EQ(Entries(), std::vector<std::string>{"body.bin"}) << Case.Path << ": no temporary file stays";
    }

    // A target that cannot be written fails before anything is sent.
    const size_t Sent = Server.GetRecords().size();
    const FHttpRequestPtr Request = MakeRequest("GET", Server.Url("/page"));
    Request->SetResponseBodyFile("/proc/stravik-no-such-folder/body.bin");
    EXPECT_FALSE(Send(Request).bConnected);
    EXPECT_EQ(Request->GetFailureReason(), EHttpFailureReason::Other);
    EXPECT_EQ(Server.GetRecords().size(), Sent);
}

TEST_F(HttpServerTest, RefusedSchemesNeverReachTheWire)
{
    for (const std::string& URL : {std::string("file:///etc/passwd"), "ftp://127.0.0.1:" + std::to_string(Server.GetPort()) + "/echo"})
    {
        const FHttpRequestPtr Request = MakeRequest("GET", URL);
        const FOutcome Outcome = Send(Request);
        EXPECT_FALSE(Outcome.bConnected) << URL;
        EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed) << URL;
    }
    EXPECT_TRUE(Server.GetRecords().empty());
}

TEST(HttpTls, UntrustedCertificateIsRefused)
{
    FTestHttpServer Server(FTestHttpServer::EScheme::Https);
    Server.Get("/version.json", [](const httplib::Request&, httplib::Response& Response) {
        Response.set_content(R"({"version":"9.9"})", "application/json");
    });
    ASSERT_TRUE(Server.Start());
    const FHttpRequestPtr Request = MakeRequest("GET", Server.Url("/version.json"));
    const FOutcome Outcome = Send(Request);
    EXPECT_FALSE(Outcome.bConnected);
    EXPECT_FALSE(Outcome.Response);
    EXPECT_EQ(Request->GetFailureReason(), EHttpFailureReason::ConnectionError);
    EXPECT_TRUE(Server.GetRecords().empty());
}
