// Request logic over the fake transport: what is handed to the wire and how
// completions come back, without sockets.

#include "Core/Async.h"
#include "Core/ConfigCache.h"
#include "Core/Logging.h"
#include "Core/Paths.h"
#include "Core/Ticker.h"
#include "Http/FakeHttpTransport.h"
#include "Http/HttpModule.h"

#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    struct FCompletion
    {
        FHttpRequestPtr Request;
        FHttpResponsePtr Response;
        bool bConnected = false;
        bool bOnGameThread = false;
    };

    class HttpRequestTest : public testing::Test
    {
    protected:
        void SetUp() override { FHttpModule::Get().SetTransport(Fake); }
        void TearDown() override
        {
            FHttpModule::Get().SetTransport(nullptr);
            Tick();
        }

        static void Tick() { FTSTicker::GetCoreTicker().Tick(0.0f); }

        // Its completion is recorded in Completions, which outlives requests
        // still in flight when the test ends.
        FHttpRequestPtr MakeRequest(const std::string& URL)
        {
            const FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
            Request->SetURL(URL);
            Request->OnProcessRequestComplete().BindLambda([this](FHttpRequestPtr Req, FHttpResponsePtr Response, bool bConnected) {
                Completions.push_back({Req, Response, bConnected, IsInGameThread()});
            });
            return Request;
        }

        const std::shared_ptr<FFakeHttpTransport> Fake = std::make_shared<FFakeHttpTransport>();
        std::vector<FCompletion> Completions;
    };
}

TEST_F(HttpRequestTest, HandsTheTransportWhatTheRequestHolds)
{
    const FHttpRequestPtr Post = MakeRequest("https://api.example.com/libreria");
    Post->SetVerb("POST");
    Post->SetHeader("Content-Type", "application/json");
    Post->SetHeader("X-Token", "first");
    Post->SetHeader("x-token", "second");
    Post->AppendToHeader("Accept", "application/json");
    Post->AppendToHeader("ACCEPT", "text/plain");
    Post->SetContentAsString(R"({"accion":"perfil"})");
    Post->SetTimeout(30.0f);
    Post->SetMaxResponseSize(4096);
    ASSERT_TRUE(Post->ProcessRequest());
    EXPECT_EQ(Post->GetStatus(), EHttpRequestStatus::Processing);

    const FHttpRequestPtr Get = MakeRequest("https://api.example.com/?accion=listar");
    Get->SetTimeout(-1.0f);
    ASSERT_TRUE(Get->ProcessRequest());

    ASSERT_EQ(Fake->GetPending().size(), 2u);
    const FHttpTransfer& Sent = Fake->GetPending()[0];
    EXPECT_EQ(Sent.Verb, "POST");
    EXPECT_EQ(Sent.URL, "https://api.example.com/libreria");
    const std::vector<std::pair<std::string, std::string>> Headers = {
        {"Content-Type", "application/json"}, {"x-token", "second"}, {"Accept", "application/json, text/plain"}};
    EXPECT_EQ(Sent.Headers, Headers);
    EXPECT_EQ(std::string(Sent.Content.begin(), Sent.Content.end()), R"({"accion":"perfil"})");
    EXPECT_DOUBLE_EQ(Sent.TimeoutSeconds, 30.0);
    EXPECT_EQ(Sent.MaxResponseBytes, 4096);
    EXPECT_TRUE(Sent.BodyFile.empty());

    // Without settings: the module's defaults.
    const FHttpTransfer& Plain = Fake->GetPending()[1];
    EXPECT_EQ(Plain.Verb, "GET");
    EXPECT_TRUE(Plain.Headers.empty());
    EXPECT_TRUE(Plain.Content.empty());
    EXPECT_DOUBLE_EQ(Plain.TimeoutSeconds, 180.0);
    EXPECT_EQ(Plain.MaxResponseBytes, int64_t(256) << 20);
}

TEST_F(HttpRequestTest, AnsweredBodiesOfStreamingRequestsGoToTheirFile)
{
    FTempDir Folder;
    const std::string Kept = Folder.Write("kept.bin", "old");
    const FHttpRequestPtr Answered = MakeRequest("https://files.example.com/a");
    Answered->SetResponseBodyFile(Folder / "sub/a.bin");
    const FHttpRequestPtr Failed = MakeRequest("https://files.example.com/b");
    Failed->SetResponseBodyFile(Kept);
    ASSERT_TRUE(Answered->ProcessRequest());
    ASSERT_TRUE(Failed->ProcessRequest());
    EXPECT_EQ(Fake->GetPending()[0].BodyFile, Folder / "sub/a.bin");
    Fake->Respond(Fake->GetPending()[0].Id, 200, "body");
    Fake->Fail(Fake->GetPending()[0].Id, EHttpFailureReason::ConnectionError);
    Tick();
    ASSERT_EQ(Completions.size(), 2u);
    ASSERT_TRUE(Completions[0].Response);
    EXPECT_TRUE(Completions[0].Response->GetContent().empty());
    EXPECT_EQ(FTempDir::Read(Folder / "sub/a.bin"), "body");
    EXPECT_EQ(FTempDir::Read(Kept), "old");
}

TEST_F(HttpRequestTest, CompletesOnceDuringTickOnTheGameThread)
{
    const FHttpRequestPtr Request = MakeRequest("http://127.0.0.1:1/version.json");
    ASSERT_TRUE(Request->ProcessRequest());
    ASSERT_TRUE(Fake->Respond(Fake->GetPending().at(0).Id, 404, "not here", {"Content-Type: text/plain", "X-Empty:"}));
    EXPECT_TRUE(Completions.empty());

    Tick();
    Tick();
    ASSERT_EQ(Completions.size(), 1u);
    const FCompletion& Done = Completions[0];
    EXPECT_TRUE(Done.bOnGameThread);
    EXPECT_EQ(Done.Request, Request);
    // Any status code is an answer: connected.
    EXPECT_TRUE(Done.bConnected);
    ASSERT_TRUE(Done.Response);
    EXPECT_EQ(Done.Response, Request->GetResponse());
    EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Succeeded);
    EXPECT_EQ(Request->GetFailureReason(), EHttpFailureReason::None);
    EXPECT_EQ(Done.Response->GetResponseCode(), 404);
    EXPECT_EQ(Done.Response->GetURL(), "http://127.0.0.1:1/version.json");
    EXPECT_EQ(Done.Response->GetContentType(), "text/plain");
    EXPECT_EQ(Done.Response->GetHeader("content-TYPE"), "text/plain");
    EXPECT_EQ(Done.Response->GetHeader("X-Missing"), "");
    EXPECT_EQ(Done.Response->GetAllHeaders().size(), 2u);
    EXPECT_EQ(Done.Response->GetContentAsString(), "not here");
    EXPECT_EQ(Done.Response->GetContent().size(), 8u);
}

TEST_F(HttpRequestTest, FailuresComeWithoutAResponse)
{
    for (const EHttpFailureReason Reason :
         {EHttpFailureReason::ConnectionError, EHttpFailureReason::TimedOut, EHttpFailureReason::ResponseTooLarge, EHttpFailureReason::Other})
    {
        Completions.clear();
        const FHttpRequestPtr Request = MakeRequest("https://example.com/");
        ASSERT_TRUE(Request->ProcessRequest());
        ASSERT_TRUE(Fake->Fail(Fake->GetPending().at(0).Id, Reason));
        Tick();
        ASSERT_EQ(Completions.size(), 1u) << LexToString(Reason);
        EXPECT_FALSE(Completions[0].bConnected);
        EXPECT_FALSE(Completions[0].Response);
        EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
        EXPECT_EQ(Request->GetFailureReason(), Reason);
    }
}

TEST_F(HttpRequestTest, RefusesAddressesOtherThanHttpAndHttps)
{
    const char* const Addresses[] = {
        "file:///etc/passwd", "ftp://example.com/file", "gopher://example.com/", "javascript:alert(1)",
        "", "example.com/version.json", "https://", "https://exa mple.com/", "https:example.com",
    };
    for (const char* Address : Addresses)
    {
        Completions.clear();
        const FHttpRequestPtr Request = MakeRequest(Address);
        EXPECT_FALSE(Request->ProcessRequest()) << Address;
        EXPECT_TRUE(Completions.empty()) << Address;
        Tick();
        ASSERT_EQ(Completions.size(), 1u) << Address;
        EXPECT_FALSE(Completions[0].bConnected);
        EXPECT_FALSE(Completions[0].Response);
        EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
    }
    EXPECT_TRUE(Fake->GetStarted().empty());
}

TEST_F(HttpRequestTest, CancelEndsARequestInFlightAsCancelled)
{
    const FHttpRequestPtr Idle = MakeRequest("https://example.com/idle");
    Idle->CancelRequest();

    const FHttpRequestPtr Request = MakeRequest("https://example.com/slow");
    ASSERT_TRUE(Request->ProcessRequest());
    const uint64_t Id = Fake->GetPending().at(0).Id;
    Request->CancelRequest();
    Request->CancelRequest();
    EXPECT_EQ(Fake->GetCancelled(), std::vector<uint64_t>{Id});
    // The answer that would have come is gone.
    EXPECT_FALSE(Fake->Respond(Id, 200, "late"));

    Tick();
    Tick();
    ASSERT_EQ(Completions.size(), 1u);
    EXPECT_EQ(Completions[0].Request, Request);
    EXPECT_FALSE(Completions[0].bConnected);
    EXPECT_EQ(Request->GetFailureReason(), EHttpFailureReason::Cancelled);
    EXPECT_EQ(Idle->GetStatus(), EHttpRequestStatus::NotStarted);
}

TEST_F(HttpRequestTest, InFlightRequestKeepsItsSettingsAndRefusesBrokenHeaders)
{
    const FHttpRequestPtr Request = MakeRequest("https://example.com/a");
    // Values that would end a line early or smuggle in another header.
    Request->SetHeader("X-Name", "ok\r\nHost: evil.com");
    Request->SetHeader("X-Bad:Name", "value");
    Request->SetHeader("", "value");
    Request->SetHeader("X-Null", std::string("a\0b", 3));
    Request->SetVerb("GET /x HTTP/1.1");
    Request->SetVerb("");
    ASSERT_TRUE(Request->ProcessRequest());

    Request->SetURL("https://evil.com/");
    Request->SetVerb("DELETE");
    Request->SetHeader("X-Late", "1");
    Request->SetContentAsString("late");
    EXPECT_FALSE(Request->ProcessRequest());

    ASSERT_EQ(Fake->GetStarted().size(), 1u);
    const FHttpTransfer& Sent = Fake->GetStarted()[0];
    EXPECT_EQ(Sent.URL, "https://example.com/a");
    EXPECT_EQ(Sent.Verb, "GET");
    EXPECT_TRUE(Sent.Headers.empty());
    EXPECT_EQ(Request->GetURL(), "https://example.com/a");
    EXPECT_TRUE(Request->GetContent().empty());
}

TEST_F(HttpRequestTest, ModuleKeepsARequestAliveUntilItCompletes)
{
    int Calls = 0;
    auto Owner = std::make_shared<int>(0);
    int OwnerCalls = 0;
    {
        const FHttpRequestPtr Dropped = FHttpModule::Get().CreateRequest();
        Dropped->SetURL("https://example.com/dropped");
        Dropped->OnProcessRequestComplete().BindLambda([&Calls](FHttpRequestPtr Request, FHttpResponsePtr, bool) {
            EXPECT_EQ(Request->GetURL(), "https://example.com/dropped");
            ++Calls;
        });
        ASSERT_TRUE(Dropped->ProcessRequest());

        // A handler whose owner is gone by then does not run.
        const FHttpRequestPtr Orphan = FHttpModule::Get().CreateRequest();
        Orphan->SetURL("https://example.com/orphan");
        Orphan->OnProcessRequestComplete().BindSPLambda(Owner, [&OwnerCalls](FHttpRequestPtr, FHttpResponsePtr, bool) { ++OwnerCalls; });
        ASSERT_TRUE(Orphan->ProcessRequest());
    }
    Owner.reset();
    ASSERT_EQ(Fake->GetPending().size(), 2u);
    Fake->Respond(Fake->GetPending()[1].Id, 200, "{}");
    Fake->Respond(Fake->GetPending()[0].Id, 200, "{}");
    Tick();
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(OwnerCalls, 0);
}

TEST_F(HttpRequestTest, HandlersMayStartRequestsFromTheirCompletion)
{
    // Answers every transfer at once with its number, like a small service.
    int Served = 0;
    Fake->SetResponder([&Served](const FHttpTransfer&) {
        return std::optional(FFakeHttpTransport::MakeResponse(200, std::to_string(++Served)));
    });
    std::vector<std::string> Bodies;
    const FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
    Request->SetURL("https://example.com/part");
    Request->OnProcessRequestComplete().BindLambda([&Bodies](FHttpRequestPtr Same, FHttpResponsePtr Response, bool) {
        Bodies.push_back(Response->GetContentAsString());
        // The next part goes out from this completion, as an upload does.
        if (Bodies.size() < 3)
        {
            EXPECT_TRUE(Same->ProcessRequest());
        }
    });
    ASSERT_TRUE(Request->ProcessRequest());
    for (int Frame = 0; Frame < 5; ++Frame) Tick();
    EXPECT_EQ(Bodies, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Fake->GetStarted().size(), 3u);
}

TEST_F(HttpRequestTest, ChangingTheTransportCancelsRequestsInFlight)
{
    const FHttpRequestPtr Request = MakeRequest("https://example.com/");
    ASSERT_TRUE(Request->ProcessRequest());
    FHttpModule::Get().SetTransport(std::make_shared<FFakeHttpTransport>());
    EXPECT_EQ(Fake->GetCancelled().size(), 1u);
    Tick();
    ASSERT_EQ(Completions.size(), 1u);
    EXPECT_EQ(Request->GetFailureReason(), EHttpFailureReason::Cancelled);
}

TEST_F(HttpRequestTest, DefaultsComeFromTheEngineSettings)
{
    FTempDir Temp;
    FPaths::SetProjectDir(Temp / "Project");
    FPaths::SetSavedDir(Temp / "Saved");
    Temp.Write("Saved/Config/Linux/Engine.ini", "[HTTP]\nHttpTimeout=12.5\nMaxResponseBytes=1000\n");
    FConfigCacheIni::InitializeConfigSystem();
    ASSERT_TRUE(GConfig);

    ASSERT_TRUE(MakeRequest("https://example.com/")->ProcessRequest());
    // A value that is not a positive number keeps the default.
    GConfig->SetString("HTTP", "MaxResponseBytes", "-5", GEngineIni);
    ASSERT_TRUE(MakeRequest("https://example.com/")->ProcessRequest());

    FConfigCacheIni::ShutdownConfigSystem();
    FPaths::SetProjectDir("");
    FPaths::SetSavedDir("");
    ASSERT_EQ(Fake->GetPending().size(), 2u);
    EXPECT_DOUBLE_EQ(Fake->GetPending()[0].TimeoutSeconds, 12.5);
    EXPECT_EQ(Fake->GetPending()[0].MaxResponseBytes, 1000);
    EXPECT_DOUBLE_EQ(Fake->GetPending()[1].TimeoutSeconds, 12.5);
    EXPECT_EQ(Fake->GetPending()[1].MaxResponseBytes, int64_t(256) << 20);
}

TEST_F(HttpRequestTest, LogsNeitherSecretsNorBodies)
{
    std::vector<std::string> Messages;
    const int Sink = Log::AddSink([&Messages](const FLogCategory&, ELogVerbosity, const std::string& Message) { Messages.push_back(Message); });

    const FHttpRequestPtr Request = MakeRequest("https://ana:PASSWORD@example.com/subir?t=TOKEN#FRAGMENT");
    Request->SetVerb("POST");
    Request->SetHeader("Authorization", "Bearer HEADER");
    Request->SetHeader("X-Broken", "HEADER\r\nX: y");
    Request->SetContentAsString("BODY");
    ASSERT_TRUE(Request->ProcessRequest());
    Fake->Fail(Fake->GetPending().at(0).Id, EHttpFailureReason::ConnectionError);
    EXPECT_FALSE(MakeRequest("file:///home/ana/PATH?TOKEN")->ProcessRequest());
    Tick();
    Log::RemoveSink(Sink);

    ASSERT_FALSE(Messages.empty());
    bool bNamedTheHost = false;
    for (const std::string& Message : Messages)
    {
        for (const char* Secret : {"PASSWORD", "TOKEN", "FRAGMENT", "HEADER", "BODY", "PATH"})
        {
            EXPECT_EQ(Message.find(Secret), std::string::npos) << Message;
        }
        bNamedTheHost = bNamedTheHost || Message.find("https://example.com/subir") != std::string::npos;
    }
    EXPECT_TRUE(bNamedTheHost);
}
