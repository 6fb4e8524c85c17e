// The NDI stand-in's senders (NDILib.h): a loopback listener published in
// the source registry, and one writer thread per receiver that sends its
// queue in order, the newest video frame replacing one not yet sent.

#include "Video/NDI/NDILib.h"
#include "Video/NDI/NDILoopback.h"
#include "Video/NDI/NDISourceRegistry.h"
#include "Video/NDI/NDIWire.h"

#include "Core/CaseBlind.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace
{
    constexpr size_t MaxQueuedMetadata = 1024;
    // A peer that has not named this source within this time is dropped.
    constexpr double HelloSeconds = 2.0;
    // Bounds each wait for a peer, so the acceptor notices bStop and joins ended writers at about
    // this pace.
    constexpr double AcceptCheckSeconds = 0.05;

    // One whole message. Pixels is null for metadata, which is how the queue tells the two kinds
    // apart; for video it is shared, so all connections send from one copy of the picture.
    struct FQueued
    {
        std::vector<uint8_t> Head;
        std::shared_ptr<const std::vector<uint8_t>> Pixels;
    };

    class FHelloSink final : public INDIWireSink
    {
    public:
        explicit FHelloSink(const std::string& InExpected) : Expected(InExpected) {}
        bool OnHello(std::string Name) override
        {
            bMatched = CaseBlind::Ascii::Equals(Name, Expected);
            return bMatched;
        }
        // A reference, so the string given must outlive the sink; Serve passes the sender's own
        // FullName.
        const std::string& Expected;
        bool bMatched = false;
    };

    uint64_t NewToken()
    {
        std::random_device Random;
        // The shift binds tighter than ^: one draw goes to the high 32 bits, another to the low
        // ones, and the clock is mixed in.
        return static_cast<uint64_t>(Random()) << 32 ^ Random() ^ static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }

    // 100 ns units of the system clock, as the SDK stamps frames.
    int64_t Now100ns()
    {
        return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
}

// One receiver's connection, filled by Push on the caller's thread and emptied by Serve on Writer.
// Mutex guards Queue, QueuedMetadata and bReady; bDone is atomic because Reap reads it without
// this Mutex.
struct FNDIConnection
{
    FNDISocket Socket;
    std::thread Writer;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::deque<FQueued> Queue;
    size_t QueuedMetadata = 0;
    bool bReady = false;
    std::atomic<bool> bDone{false};

    void Push(FQueued Item, bool bVideo)
    {
        {
            std::lock_guard Lock(Mutex);
            // Nothing is queued before the hello has matched or after Serve has ended.
            if (!bReady) return;
            if (bVideo)
            {
                // At most one picture waits. The new one goes to the back, behind metadata queued
                // since the old one: V1, M1 and then V2 leave M1, V2. A picture being sent has
                // already left the queue, so it is not cut off.
                std::erase_if(Queue, [](const FQueued& Queued) { return Queued.Pixels != nullptr; });
            }
            else if (++QueuedMetadata > MaxQueuedMetadata)
            {
                // The 1025th waiting metadata item pushes out the oldest, and the count returns to
                // 1024. A waiting picture keeps its place.
                const auto Oldest = std::find_if(Queue.begin(), Queue.end(), [](const FQueued& Queued) { return Queued.Pixels == nullptr; });
                if (Oldest != Queue.end()) Queue.erase(Oldest);
                --QueuedMetadata;
            }
            Queue.push_back(std::move(Item));
        }
        Wake.notify_one();
    }
};

struct NDIlib_send_instance_type
{
    std::string FullName;
    NDIlib_source_t Source;
    uint64_t Token = NewToken();
    int32_t Slot = -1;
    FNDISocket Listener;
    std::atomic<bool> bStop{false};
    std::thread Acceptor;
    std::mutex Mutex;
    std::condition_variable ConnectionsChanged;
    std::vector<std::shared_ptr<FNDIConnection>> Connections;
    int64_t LastTimestamp = 0;

    void Accept();
    void Serve(FNDIConnection& Connection);
    void Push(const FQueued& Item, bool bVideo);
    // Tells get_no_connections that a connection came or went.
    void Announce();
    // Joins the writers that have ended; with bAll, ends and joins every one.
    void Reap(bool bAll);
};

// Runs on the connection's Writer thread from the hello to the end of the connection.
void NDIlib_send_instance_type::Serve(FNDIConnection& Connection)
{
    FNDIWireReader Reader(FNDIWireReader::SenderKinds);
    FHelloSink Hello(FullName);
    const auto HelloBy = std::chrono::steady_clock::now() + std::chrono::duration<double>(HelloSeconds);
    uint8_t Buffer[512];
    while (!Hello.bMatched && !bStop && std::chrono::steady_clock::now() < HelloBy)
    {
        const int64_t Read = Connection.Socket.Receive(Buffer, sizeof(Buffer), 0.1);
        if (Read == FNDISocket::TimedOut) continue;
        // A receiver sends its hello alone: anything more or else ends it.
        if (Read <= 0 || !Reader.Feed(Buffer, static_cast<size_t>(Read), Hello)) break;
    }
    if (Hello.bMatched)
    {
        {
            // Set before Announce, so that a caller woken in NDIlib_send_get_no_connections
            // already counts this connection.
            std::lock_guard Lock(Connection.Mutex);
            Connection.bReady = true;
        }
        Announce();
        while (!bStop)
        {
            std::unique_lock Lock(Connection.Mutex);
            // The time limit lets an idle writer check about every 50 ms whether its receiver is
            // still there.
            Connection.Wake.wait_for(Lock, std::chrono::milliseconds(50), [&] { return bStop || !Connection.Queue.empty(); });
            if (Connection.Queue.empty())
            {
                Lock.unlock();
                // Nothing to send: see whether the receiver is still there.
                const int64_t Read = Connection.Socket.Receive(Buffer, 1, 0.0);
                // A receiver is silent after its hello, so a timeout is the healthy answer; a
                // closed line or a stray byte ends the connection.
                if (Read != FNDISocket::TimedOut) break;
                continue;
            }
            FQueued Item = std::move(Connection.Queue.front());
            Connection.Queue.pop_front();
            if (!Item.Pixels) --Connection.QueuedMetadata;
            // Sending happens without the lock. Otherwise a slow receiver would block Push, and
            // with it the caller and the other connections.
            Lock.unlock();
            if (!Connection.Socket.SendAll(Item.Head.data(), Item.Head.size(), bStop)) break;
            if (Item.Pixels && !Connection.Socket.SendAll(Item.Pixels->data(), Item.Pixels->size(), bStop)) break;
        }
    }
    {
        // Closes the queue to Push and frees what was waiting, while the connection itself may
        // stay listed until the next Reap.
        std::lock_guard Lock(Connection.Mutex);
        Connection.bReady = false;
        Connection.Queue.clear();
    }
    Connection.Socket.Shutdown();
    Connection.bDone = true;
    Announce();
}

// Callers must not hold a connection's Mutex: elsewhere the sender's Mutex is taken first and the
// connection's second, and the reverse order could deadlock.
void NDIlib_send_instance_type::Announce()
{
    // Taken so that a waiter between its test and its wait hears it.
    {
        std::lock_guard Lock(Mutex);
    }
    ConnectionsChanged.notify_all();
}

void NDIlib_send_instance_type::Accept()
{
    while (!bStop)
    {
        FNDISocket Peer = Listener.Accept(AcceptCheckSeconds);
        Reap(false);
        if (!Peer.IsValid()) continue;
        auto Connection = std::make_shared<FNDIConnection>();
        Connection->Socket = std::move(Peer);
        FNDIConnection* Raw = Connection.get();
        {
            std::lock_guard Lock(Mutex);
            Connections.push_back(Connection);
        }
        // The raw pointer stays valid because Connections, and then Reap's own list, hold the
        // connection until its writer is joined. Writer is set before a Reap can look at it, since
        // Reap runs on this thread or after this thread has been joined.
        Raw->Writer = std::thread([this, Raw] { Serve(*Raw); });
    }
}

void NDIlib_send_instance_type::Reap(bool bAll)
{
    // Collected under the lock but joined after it is released: a writer on its way out takes the
    // same Mutex in Announce, so joining under the lock would deadlock.
    std::vector<std::shared_ptr<FNDIConnection>> Ended;
    {
        std::lock_guard Lock(Mutex);
        for (auto It = Connections.begin(); It != Connections.end();)
        {
            if (bAll || (*It)->bDone)
            {
                Ended.push_back(*It);
                It = Connections.erase(It);
            }
            else ++It;
        }
    }
    for (const auto& Connection : Ended)
    {
        Connection->Wake.notify_all();
        Connection->Socket.Shutdown();
        if (Connection->Writer.joinable()) Connection->Writer.join();
    }
}

void NDIlib_send_instance_type::Push(const FQueued& Item, bool bVideo)
{
    std::lock_guard Lock(Mutex);
    // The item is copied for each connection, but the pixels in it are shared.
    for (const auto& Connection : Connections) Connection->Push(Item, bVideo);
}

NDIlib_send_instance_t NDIlib_send_create(const NDIlib_send_create_t* Settings)
{
    if (!Settings || !Settings->p_ndi_name) return nullptr;
    const std::string FullName = FNDISourceRegistry::SourceNameFor(Settings->p_ndi_name);
    if (FullName.empty()) return nullptr;
    auto Sender = std::make_unique<NDIlib_send_instance_type>();
    uint16_t Port = 0;
    Sender->Listener = FNDISocket::Listen(Port);
    if (!Sender->Listener.IsValid()) return nullptr;
    // Published after the listener is open, because the entry needs its port. If the name is
    // refused, the unique_ptr frees the sender.
    Sender->Slot = FNDISourceRegistry::Get().Claim(FullName, Port, Sender->Token);
    if (Sender->Slot < 0) return nullptr;
    Sender->FullName = FullName;
    // Points into the sender's own string, so FullName must not change from here on.
    Sender->Source.p_ndi_name = Sender->FullName.c_str();
    NDIlib_send_instance_type* Raw = Sender.get();
    Sender->Acceptor = std::thread([Raw] { Raw->Accept(); });
    return Sender.release();
}

void NDIlib_send_destroy(NDIlib_send_instance_t Sender)
{
    if (!Sender) return;
    // The name is withdrawn first, so new receivers stop finding it. The acceptor is joined before
    // the last Reap, so that no connection can be added after it.
    FNDISourceRegistry::Get().Release(Sender->Slot, Sender->Token);
    Sender->bStop = true;
    if (Sender->Acceptor.joinable()) Sender->Acceptor.join();
    Sender->Reap(true);
    delete Sender;
}

// The picture is copied before the call returns, so the caller may reuse its buffer at once.
// Frames that do not pass the checks are dropped silently.
void NDIlib_send_send_video_v2(NDIlib_send_instance_t Sender, const NDIlib_video_frame_v2_t* Frame)
{
    if (!Sender || !Frame || !Frame->p_data || Frame->xres < 1 || Frame->yres < 1 || Frame->line_stride_in_bytes < 1) return;
    FNDIWireVideo Video;
    Video.Width = static_cast<uint32_t>(Frame->xres);
    Video.Height = static_cast<uint32_t>(Frame->yres);
    if (!IsValidNDIVideo(Video.Width, Video.Height, static_cast<uint32_t>(Frame->line_stride_in_bytes), Frame->FourCC)) return;
    // Rows go packed: the receiver's stride is 4 x width.
    Video.Stride = Video.Width * 4;
    Video.FourCC = Frame->FourCC;
    Video.RateN = Frame->frame_rate_N;
    Video.RateD = Frame->frame_rate_D;
    auto Pixels = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(Video.Stride) * Video.Height);
    for (uint32_t Row = 0; Row < Video.Height; ++Row)
    {
        // Leaves out the padding at the end of the caller's rows. With width 100 and a stride of
        // 512, row 2 is read at byte 1024 and written at 800, 400 bytes long.
        std::memcpy(Pixels->data() + static_cast<size_t>(Row) * Video.Stride, Frame->p_data + static_cast<size_t>(Row) * Frame->line_stride_in_bytes, Video.Stride);
    }
    {
        std::lock_guard Lock(Sender->Mutex);
        // Keeps timestamps strictly rising even if the system clock stands still or is set back:
        // with the last at 1005 and the clock at 1000, the next is 1006.
        Sender->LastTimestamp = std::max(Now100ns(), Sender->LastTimestamp + 1);
        Video.Timestamp = Sender->LastTimestamp;
    }
    Video.Timecode = Frame->timecode == NDIlib_send_timecode_synthesize ? Video.Timestamp : Frame->timecode;
    Video.Pixels = std::move(Pixels);
    Sender->Push({EncodeVideoHeader(Video), Video.Pixels}, true);
}

void NDIlib_send_send_metadata(NDIlib_send_instance_t Sender, const NDIlib_metadata_frame_t* Metadata)
{
    if (!Sender || !Metadata || !Metadata->p_data || Metadata->length < 1 || static_cast<uint32_t>(Metadata->length) > NDIWire::MaxMetadataBytes) return;
    // Searches no further than the given length. With length 10 and a NUL at index 4, the text is
    // 4 bytes and goes out as 5. Text without a NUL, or empty text, is dropped.
    const void* End = std::memchr(Metadata->p_data, 0, static_cast<size_t>(Metadata->length));
    if (!End || End == Metadata->p_data) return;
    const std::string Text(Metadata->p_data, static_cast<size_t>(static_cast<const char*>(End) - Metadata->p_data));
    const int64_t Timecode = Metadata->timecode == NDIlib_send_timecode_synthesize ? Now100ns() : Metadata->timecode;
    Sender->Push({EncodeMetadata(Timecode, Text), nullptr}, false);
}

int NDIlib_send_get_no_connections(NDIlib_send_instance_t Sender, uint32_t TimeoutMs)
{
    if (!Sender) return 0;
    std::unique_lock Lock(Sender->Mutex);
    const auto Count = [Sender] {
        return static_cast<int>(std::count_if(Sender->Connections.begin(), Sender->Connections.end(), [](const auto& Connection) {
            std::lock_guard Ready(Connection->Mutex);
            return Connection->bReady;
        }));
    };
    // Returns as soon as one receiver has passed its hello. A timeout of 0 gives the present
    // count.
    Sender->ConnectionsChanged.wait_for(Lock, std::chrono::milliseconds(TimeoutMs), [&] { return Count() > 0; });
    return Count();
}

const NDIlib_source_t* NDIlib_send_get_source_name(NDIlib_send_instance_t Sender)
{
    // The pointer belongs to the sender and is valid until NDIlib_send_destroy.
    return Sender ? &Sender->Source : nullptr;
}
