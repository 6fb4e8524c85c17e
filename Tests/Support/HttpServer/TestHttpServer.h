#pragma once
// FTestHttpServer: an HTTP server on 127.0.0.1 for integration tests, on a
// free port picked when it starts, answering from its own threads.
//
//   FTestHttpServer Server;
//   Server.Get("/version.json", [](const httplib::Request&, httplib::Response& Response) {
//       Response.set_content(R"({"version":"1.2"})", "application/json");
//   });
//   ASSERT_TRUE(Server.Start());
//   Request->SetURL(Server.Url("/version.json?e=1"));
//
// Routes are added before Start; other paths answer 404. Every request that
// reaches the server is recorded before it is answered, in arrival order;
// its body once a route has read it.
// The Https scheme serves TLS with a fresh self-signed certificate, which a
// client that verifies certificates refuses.

#include <httplib.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class FTestHttpServer
{
public:
    struct FRecord
    {
        std::string Method;
        std::string Path;     // without the query
        std::string Query;    // as sent, after "?"
        httplib::Headers Headers;
        std::string Body;

        // The first value of a header (names ignore case); empty when absent.
        std::string GetHeader(const std::string& Name) const;
    };

    using FHandler = std::function<void(const httplib::Request& Request, httplib::Response& Response)>;

    enum class EScheme
    {
        Http,
        Https,
    };

    explicit FTestHttpServer(EScheme InScheme = EScheme::Http);
    ~FTestHttpServer();
    FTestHttpServer(const FTestHttpServer&) = delete;
    FTestHttpServer& operator=(const FTestHttpServer&) = delete;

    void Get(const std::string& Pattern, FHandler Handler);
    void Post(const std::string& Pattern, FHandler Handler);
    // Requests answered at once (the server's worker threads); before Start.
    void SetThreadCount(size_t Count);

    // Binds the port (0: a free one) and serves; false when that failed.
    bool Start(int RequestedPort = 0);
    // Waits for requests being answered; also done by the destructor.
    void Stop();

    int GetPort() const { return Port; }
    // "http://127.0.0.1:<port>" followed by PathAndQuery.
    std::string Url(std::string_view PathAndQuery) const;
    std::vector<FRecord> GetRecords() const;

    // A port on 127.0.0.1 where nothing listens (bound, then released).
    static int FindClosedPort();

private:
    EScheme Scheme;
    std::unique_ptr<httplib::Server> Server;
    std::thread Thread;
    int Port = -1;
    mutable std::mutex Mutex;
    std::vector<FRecord> Records;
    // Requests being answered, by their record.
    std::map<const httplib::Request*, size_t> BodyPending;
};
