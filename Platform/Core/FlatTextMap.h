#pragma once
// A map from text keys to small values for tables of many short keys that
// are filled once and looked up often (slice keys, names taken). The keys
// are kept back to back in one buffer, the entries in one array in the order
// they were added, and the table itself holds entry numbers: adding a key
// allocates nothing once the map has room, and no lookup chases nodes.
//
//   TFlatTextMap<size_t, CaseBlind::FHash, CaseBlind::FEqual> Claves;
//   const auto [Indice, bNueva] = Claves.FindOrAdd("Pantalla||12", Siguiente);
//   if (const size_t* Encontrado = Claves.Find("PANTALLA||12")) ...
//
// FHash and FEqual take std::string_view and must agree (equal keys hash
// alike), as for std::unordered_map. Keys are never removed.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class V, class FHash, class FEqual>
class TFlatTextMap
{
public:
    // Room for Count keys of about KeyBytes bytes in all, so that filling does not grow.
    void Reserve(size_t Count, size_t KeyBytes = 0)
    {
        Entries_.reserve(Count);
        Keys_.reserve(KeyBytes);
        if (Count * 2 > Slots_.size()) Rehash(std::bit_ceil(Count * 2));
    }

    // The value of Key, added as Value when the key is new; whether it was added.
    std::pair<V&, bool> FindOrAdd(std::string_view Key, V Value)
    {
        if ((Entries_.size() + 1) * 2 > Slots_.size()) Rehash(std::max<size_t>(16, Slots_.size() * 2));
        const size_t Hash = FHash{}(Key);
        const size_t Slot = SlotOf(Key, Hash);
        if (Slots_[Slot] != 0) return {Entries_[Slots_[Slot] - 1].Value, false};
        Entries_.push_back({Hash, Keys_.size(), Key.size(), std::move(Value)});
        Keys_.append(Key);
        Slots_[Slot] = static_cast<uint32_t>(Entries_.size());
        return {Entries_.back().Value, true};
    }

    V* Find(std::string_view Key) { return const_cast<V*>(std::as_const(*this).Find(Key)); }
    const V* Find(std::string_view Key) const
    {
        if (Slots_.empty()) return nullptr;
        const size_t Slot = SlotOf(Key, FHash{}(Key));
        return Slots_[Slot] != 0 ? &Entries_[Slots_[Slot] - 1].Value : nullptr;
    }
    bool Contains(std::string_view Key) const { return Find(Key) != nullptr; }

    size_t Num() const { return Entries_.size(); }
    bool IsEmpty() const { return Entries_.empty(); }

private:
    struct FEntry
    {
        size_t Hash;
        size_t Offset;
        size_t Length;
        V Value;
    };

    std::string_view KeyOf(const FEntry& Entry) const { return std::string_view(Keys_).substr(Entry.Offset, Entry.Length); }

    // The slot that holds Key, or the free one where it would go.
    size_t SlotOf(std::string_view Key, size_t Hash) const
    {
        size_t Slot = Home(Hash);
        for (; Slots_[Slot] != 0; Slot = (Slot + 1) & (Slots_.size() - 1))
        {
            const FEntry& Entry = Entries_[Slots_[Slot] - 1];
            if (Entry.Hash == Hash && FEqual{}(KeyOf(Entry), Key)) break;
        }
        return Slot;
    }

    // The first slot to try: the hash's top bits after a multiply, so that
    // hashes that differ only in their high bits spread too.
    size_t Home(size_t Hash) const { return static_cast<size_t>((uint64_t{Hash} * 0x9E3779B97F4A7C15ull) >> Shift_); }

    // Slots hold an entry's number plus one (0: free), with room for twice the entries.
    void Rehash(size_t Size)
    {
        Slots_.assign(Size, 0);
        Shift_ = 64 - std::countr_zero(Size);
        for (size_t I = 0; I < Entries_.size(); ++I)
        {
            size_t Slot = Home(Entries_[I].Hash);
            while (Slots_[Slot] != 0) Slot = (Slot + 1) & (Size - 1);
            Slots_[Slot] = static_cast<uint32_t>(I + 1);
        }
    }

    std::string Keys_;
    std::vector<FEntry> Entries_;
    std::vector<uint32_t> Slots_;
    int Shift_ = 64;
};
