#include "HttpServer/TestHttpServer.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
    // A server for 127.0.0.1 with a certificate signed by its own key.
    std::unique_ptr<httplib::Server> MakeTlsServer()
    {
        EVP_PKEY* Key = EVP_EC_gen("P-256");
        X509* Certificate = X509_new();
        std::unique_ptr<httplib::Server> Server;
        if (Key && Certificate)
        {
            // Versions count from 0, so 2 means X.509 v3.
            X509_set_version(Certificate, 2);
            ASN1_INTEGER_set(X509_get_serialNumber(Certificate), 1);
            // Valid from an hour ago until a day ahead, so it holds at once even if clocks differ
            // a little.
            X509_gmtime_adj(X509_getm_notBefore(Certificate), -3600);
            X509_gmtime_adj(X509_getm_notAfter(Certificate), 86400);
            X509_set_pubkey(Certificate, Key);
            X509_NAME* Name = X509_get_subject_name(Certificate);
            X509_NAME_add_entry_by_txt(Name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
            // Issuer and subject are the same name, as a self-signed certificate needs. Name
            // belongs to the certificate and is not freed here.
            X509_set_issuer_name(Certificate, Name);
            if (X509_sign(Certificate, Key, EVP_sha256()) > 0)
            {
                // The server's context takes its own references.
                auto Tls = std::make_unique<httplib::SSLServer>(Certificate, Key);
                if (Tls->is_valid()) Server = std::move(Tls);
            }
        }
        // Both calls accept null, so this also covers a key or certificate that could not be made.
        X509_free(Certificate);
        EVP_PKEY_free(Key);
        return Server;
    }
}

// A header that is missing and one that is empty both give an empty string.
std::string FTestHttpServer::FRecord::GetHeader(const std::string& Name) const
{
    const auto It = Headers.find(Name);
    return It == Headers.end() ? std::string() : It->second;
}

FTestHttpServer::FTestHttpServer(EScheme InScheme)
    : Scheme(InScheme), Server(InScheme == EScheme::Https ? MakeTlsServer() : std::make_unique<httplib::Server>())
{
    if (!Server) return;
    // One request per connection: a kept-alive connection would hold Stop up.
    Server->set_keep_alive_max_count(1);
    // Runs before a handler is chosen and returns Unhandled, so routing goes on as usual and
    // requests that no handler matches are recorded too.
    Server->set_pre_routing_handler([this](const httplib::Request& Request, httplib::Response&) {
        FRecord Record;
        Record.Method = Request.method;
        Record.Path = Request.path;
        // Taken from the raw target, undecoded: "/a?x=1" gives "x=1", and without a '?' the query
        // stays empty.
        const size_t Question = Request.target.find('?');
        if (Question != std::string::npos) Record.Query = Request.target.substr(Question + 1);
        Record.Headers = Request.headers;
        const std::lock_guard Lock(Mutex);
        // A body is read after this point: the post-routing handler adds it.
        BodyPending[&Request] = Records.size();
        Records.push_back(std::move(Record));
        return httplib::Server::HandlerResponse::Unhandled;
    });
    Server->set_post_routing_handler([this](const httplib::Request& Request, httplib::Response&) {
        const std::lock_guard Lock(Mutex);
        const auto Pending = BodyPending.find(&Request);
        if (Pending == BodyPending.end()) return;
        // An index, not a pointer, leads to the record, because Records may have grown and moved
        // since.
        Records[Pending->second].Body = Request.body;
        // The key is the request's address, which a later request may have again, so it must not
        // stay.
        BodyPending.erase(Pending);
    });
}

FTestHttpServer::~FTestHttpServer()
{
    Stop();
}

void FTestHttpServer::Get(const std::string& Pattern, FHandler Handler)
{
    if (Server) Server->Get(Pattern, std::move(Handler));
}

void FTestHttpServer::Post(const std::string& Pattern, FHandler Handler)
{
    if (Server) Server->Post(Pattern, std::move(Handler));
}

void FTestHttpServer::SetThreadCount(size_t Count)
{
    // The server calls this when it begins to listen, so the count must be set before Start. A
    // count of 0 is ignored.
    if (Server && Count > 0) Server->new_task_queue = [Count] { return new httplib::ThreadPool(Count); };
}

bool FTestHttpServer::Start(int RequestedPort)
{
    if (!Server || Thread.joinable()) return false;
    // A positive port is taken as asked or not at all; otherwise the system picks a free one.
    if (RequestedPort > 0) Port = Server->bind_to_port("127.0.0.1", RequestedPort) ? RequestedPort : -1;
    else Port = Server->bind_to_any_port("127.0.0.1");
    if (Port <= 0) return false;
    Thread = std::thread([this] { Server->listen_after_bind(); });
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The server ignores a stop that comes before it runs, and the join in Stop would then wait
    // for ever, so Start returns true only once it is running.
    while (!Server->is_running())
    {
        if (std::chrono::steady_clock::now() > Deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void FTestHttpServer::Stop()
{
    // Makes a second call harmless, such as the destructor's after a test stopped the server
    // itself.
    if (!Thread.joinable()) return;
    Server->stop();
    Thread.join();
}

// The port is known only after Start, and PathAndQuery must bring its own leading "/".
std::string FTestHttpServer::Url(std::string_view PathAndQuery) const
{
    const char* Prefix = Scheme == EScheme::Https ? "https" : "http";
    return std::string(Prefix) + "://127.0.0.1:" + std::to_string(Port) + std::string(PathAndQuery);
}

std::vector<FTestHttpServer::FRecord> FTestHttpServer::GetRecords() const
{
    const std::lock_guard Lock(Mutex);
    return Records;
}

// Binds to port 0, for which the system picks a free port, and reads the number back. The socket
// never listens, so a connection to the port is refused. Once it is closed nothing reserves the
// number, so use it soon. Returns -1 on failure.
int FTestHttpServer::FindClosedPort()
{
    const int Socket = socket(AF_INET, SOCK_STREAM, 0);
    if (Socket < 0) return -1;
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Length = sizeof(Address);
    int Port = -1;
    if (bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0 &&
        getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length) == 0)
    {
        Port = ntohs(Address.sin_port);
    }
    close(Socket);
    return Port;
}
