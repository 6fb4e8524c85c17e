#pragma once
// FNDISocket: the TCP sockets of the NDI stand-in, on 127.0.0.1 only.
//
//   uint16_t Port = 0;
//   FNDISocket Listener = FNDISocket::Listen(Port);        // the sender
//   FNDISocket Peer = FNDISocket::Connect(Port, 1.0);       // the receiver
//   Peer.SendAll(Bytes.data(), Bytes.size(), bStop);        // false: broken, or bStop set
//
// Every call waits at most its timeout (sends look at the stop flag every
// 50 ms), so a peer that stops reading or never answers cannot hang a
// thread. Writing to a closed peer fails instead of raising SIGPIPE. A
// socket closes when it goes; Shutdown from another thread ends its waits.

#include <atomic>
#include <cstddef>
#include <cstdint>

class FNDISocket
{
public:
    FNDISocket() = default;
    ~FNDISocket() { Close(); }
    FNDISocket(FNDISocket&& Other) noexcept : Fd(Other.Fd) { Other.Fd = -1; }
    FNDISocket& operator=(FNDISocket&& Other) noexcept;
    FNDISocket(const FNDISocket&) = delete;
    FNDISocket& operator=(const FNDISocket&) = delete;

    // A listener on a port the system picks (OutPort); invalid on failure.
    static FNDISocket Listen(uint16_t& OutPort);
    static FNDISocket Connect(uint16_t Port, double TimeoutSeconds);

    bool IsValid() const { return Fd >= 0; }
    // A peer that connected within the timeout; invalid otherwise.
    FNDISocket Accept(double TimeoutSeconds);
    bool SendAll(const void* Data, size_t Size, const std::atomic<bool>& bStop);
    enum : int64_t
    {
        Ended = 0,
        Broken = -1,
        TimedOut = -2,
    };
    // Bytes read (1..Size), or Ended, Broken or TimedOut.
    int64_t Receive(void* Data, size_t Size, double TimeoutSeconds);
    void Shutdown();
    void Close();

private:
    explicit FNDISocket(int InFd) : Fd(InFd) {}
    bool WaitFor(short Events, double TimeoutSeconds) const;
    int Fd = -1;
};
