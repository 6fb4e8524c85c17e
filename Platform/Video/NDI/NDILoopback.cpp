/*
 * Moves bytes over loopback TCP with non-blocking sockets, so that waiting happens in poll, inside
 * WaitFor. Listen and Accept make one end of a connection and Connect the other; SendAll and
 * Receive try the transfer first and wait only when the system says it would block. Each object
 * owns at most one descriptor, with -1 meaning none, and failures come back as an invalid socket
 * or a result value.
 */
#include "Video/NDI/NDILoopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

namespace
{
    constexpr double StopCheckSeconds = 0.05;

    sockaddr_in Loopback(uint16_t Port)
    {
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_port = htons(Port);
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return Address;
    }

    int NewSocket()
    {
        const int Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (Fd < 0) return -1;
        const int On = 1;
        setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &On, sizeof(On));
        return Fd;
    }

    // Rounds up so that a short wait does not become a poll that returns at once: 0.0004 s gives 1
    // ms. NaN and infinity give 0, and the one-hour cap keeps the conversion within int.
    int Milliseconds(double Seconds)
    {
        if (!std::isfinite(Seconds) || Seconds <= 0.0) return 0;
        return Seconds > 3600.0 ? 3600 * 1000 : static_cast<int>(std::ceil(Seconds * 1000.0));
    }
}

FNDISocket& FNDISocket::operator=(FNDISocket&& Other) noexcept
{
    if (this != &Other)
    {
        Close();
        Fd = Other.Fd;
        Other.Fd = -1;
    }
    return *this;
}

FNDISocket FNDISocket::Listen(uint16_t& OutPort)
{
    OutPort = 0;
    FNDISocket Listener(NewSocket());
    if (!Listener.IsValid()) return {};
    sockaddr_in Address = Loopback(0);
    socklen_t Length = sizeof(Address);
    // Binding to port 0 lets the system choose, and getsockname then writes the chosen port back
    // into Address.
    if (bind(Listener.Fd, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0 || listen(Listener.Fd, 16) != 0 ||
        getsockname(Listener.Fd, reinterpret_cast<sockaddr*>(&Address), &Length) != 0)
    {
        return {};
    }
    OutPort = ntohs(Address.sin_port);
    return Listener;
}

FNDISocket FNDISocket::Connect(uint16_t Port, double TimeoutSeconds)
{
    FNDISocket Peer(NewSocket());
    if (!Peer.IsValid() || Port == 0) return {};
    const sockaddr_in Address = Loopback(Port);
    if (connect(Peer.Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)) == 0) return Peer;
    if (errno != EINPROGRESS || !Peer.WaitFor(POLLOUT, TimeoutSeconds)) return {};
    int Error = 0;
    socklen_t Length = sizeof(Error);
    // Being writable only means the attempt has finished; SO_ERROR tells whether it succeeded.
    if (getsockopt(Peer.Fd, SOL_SOCKET, SO_ERROR, &Error, &Length) != 0 || Error != 0) return {};
    return Peer;
}

bool FNDISocket::WaitFor(short Events, double TimeoutSeconds) const
{
    pollfd Entry{Fd, Events, 0};
    int Result = 0;
    do Result = poll(&Entry, 1, Milliseconds(TimeoutSeconds));
    while (Result < 0 && errno == EINTR);
    // Hang-up and error count as ready, so the caller goes on to the socket call that reports
    // them.
    return Result > 0 && (Entry.revents & (Events | POLLHUP | POLLERR)) != 0;
}

FNDISocket FNDISocket::Accept(double TimeoutSeconds)
{
    if (!IsValid() || !WaitFor(POLLIN, TimeoutSeconds)) return {};
    // Linux does not pass the listener's non-blocking flag on to accepted sockets, so it is
    // requested here.
    const int Peer = accept4(Fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (Peer < 0) return {};
    const int On = 1;
    setsockopt(Peer, IPPROTO_TCP, TCP_NODELAY, &On, sizeof(On));
    return FNDISocket(Peer);
}

bool FNDISocket::SendAll(const void* Data, size_t Size, const std::atomic<bool>& bStop)
{
    const auto* Bytes = static_cast<const uint8_t*>(Data);
    while (Size > 0)
    {
        // Checked before each send, so false can come after part of the data has already gone out.
        if (!IsValid() || bStop) return false;
        const ssize_t Sent = send(Fd, Bytes, Size, MSG_NOSIGNAL);
        if (Sent > 0)
        {
            Bytes += Sent;
            Size -= static_cast<size_t>(Sent);
            continue;
        }
        if (Sent < 0 && errno == EINTR) continue;
        if (Sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        {
            WaitFor(POLLOUT, StopCheckSeconds);
            continue;
        }
        return false;
    }
    return true;
}

int64_t FNDISocket::Receive(void* Data, size_t Size, double TimeoutSeconds)
{
    // With Size 0, recv could return 0 and be mistaken for Ended.
    if (!IsValid() || Size == 0) return Broken;
    for (;;)
    {
        const ssize_t Read = recv(Fd, Data, Size, 0);
        if (Read > 0) return Read;
        if (Read == 0) return Ended;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return Broken;
        if (!WaitFor(POLLIN, TimeoutSeconds)) return TimedOut;
    }
}

void FNDISocket::Shutdown()
{
    // Fd stays open and unchanged, so its number cannot be reused while another thread is still
    // waiting on it.
    if (IsValid()) shutdown(Fd, SHUT_RDWR);
}

void FNDISocket::Close()
{
    if (IsValid()) close(Fd);
    Fd = -1;
}
