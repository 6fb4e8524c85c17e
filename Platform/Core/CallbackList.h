#pragma once
// TCallbackList: a small thread-safe list of callbacks with ids, behind the
// culture-changed and text-revision events.
//
//   const int Id = List.Add([] { ... });
//   List.Broadcast();
//   List.Remove(Id);
//
// Broadcast calls a snapshot of the list taken under the lock, so a callback
// may add or remove callbacks; one removed during a broadcast may still run
// in that broadcast.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

template <class... Args>
class TCallbackList
{
public:
    using FCallback = std::function<void(Args...)>;

    int Add(FCallback Callback)
    {
        std::lock_guard Lock(Mutex);
        Callbacks.emplace_back(NextId, std::move(Callback));
        return NextId++;
    }

    void Remove(int Id)
    {
        std::lock_guard Lock(Mutex);
        std::erase_if(Callbacks, [Id](const auto& Entry) { return Entry.first == Id; });
    }

    void Broadcast(Args... Arguments) const
    {
        std::vector<std::pair<int, FCallback>> Snapshot;
        {
            std::lock_guard Lock(Mutex);
            Snapshot = Callbacks;
        }
        for (const auto& Entry : Snapshot) Entry.second(Arguments...);
    }

private:
    mutable std::mutex Mutex;
    std::vector<std::pair<int, FCallback>> Callbacks;
    int NextId = 1;
};
