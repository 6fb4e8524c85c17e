#pragma once
// FFakeHttpTransport: a transport that tests answer by hand, without sockets.
//
//   const auto Fake = std::make_shared<FFakeHttpTransport>();
//   FHttpModule::Get().SetTransport(Fake);
//   Request->ProcessRequest();
//   Fake->Respond(Fake->GetPending().at(0).Id, 200, R"({"ok":true})");
//   FTSTicker::GetCoreTicker().Tick(0.0f);           // the completion runs here
//
// Answers reach the module at its next tick, in the order they were given;
// the body of a transfer that streams to a file is written there when it is
// answered.
// A responder, when set, answers each transfer as it starts (or leaves it
// pending by returning nothing), for tests that talk to a whole service.

#include "Http/HttpTransport.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FFakeHttpTransport : public IHttpTransport
{
public:
    using FResponder = std::function<std::optional<FHttpTransferResult>(const FHttpTransfer& Transfer)>;

    void Start(FHttpTransfer Transfer) override;
    void Cancel(uint64_t Id) override;
    std::vector<FHttpTransferResult> Poll() override;

    void SetResponder(FResponder InResponder) { Responder = std::move(InResponder); }

    // An answer with a status, a body and "Name: Value" headers.
    static FHttpTransferResult MakeResponse(int32_t Code, std::string_view Body, std::vector<std::string> Headers = {});

    // False when no transfer with that id is pending.
    bool Respond(uint64_t Id, int32_t Code, std::string_view Body, std::vector<std::string> Headers = {});
    bool Fail(uint64_t Id, EHttpFailureReason Reason);

    // Started and not yet answered or cancelled, oldest first.
    const std::vector<FHttpTransfer>& GetPending() const { return Pending; }
    // Every transfer started, oldest first.
    const std::vector<FHttpTransfer>& GetStarted() const { return Started; }
    const std::vector<uint64_t>& GetCancelled() const { return Cancelled; }

private:
    bool Answer(uint64_t Id, FHttpTransferResult Result);

    FResponder Responder;
    std::vector<FHttpTransfer> Pending;
    std::vector<FHttpTransfer> Started;
    std::vector<uint64_t> Cancelled;
    std::vector<FHttpTransferResult> Answered;
};
