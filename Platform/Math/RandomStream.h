#pragma once
// FRandomStream: a small seeded generator whose sequence depends only on its
// seed (the engine's linear congruential stream), for reproducible layouts and
// tests. Fractions are the top 23 bits of the state, in [0, 1).

#include <cstdint>

class FRandomStream
{
public:
    FRandomStream() = default;
    explicit FRandomStream(int32_t InSeed) { Initialize(InSeed); }

    void Initialize(int32_t InSeed)
    {
        InitialSeed = InSeed;
        Seed = static_cast<uint32_t>(InSeed);
    }
    // Back to the start of the sequence.
    void Reset() { Seed = static_cast<uint32_t>(InitialSeed); }
    int32_t GetInitialSeed() const { return InitialSeed; }
    int32_t GetCurrentSeed() const { return static_cast<int32_t>(Seed); }

    // [0, 1).
    double GetFraction() const
    {
        MutateSeed();
        return static_cast<double>(Seed >> 9) / static_cast<double>(1u << 23);
    }
    double FRand() const { return GetFraction(); }
    uint32_t GetUnsignedInt() const
    {
        MutateSeed();
        return Seed;
    }
    // 0 .. A-1; 0 when A <= 0.
    int32_t RandHelper(int32_t A) const { return A > 0 ? static_cast<int32_t>(GetFraction() * A) : 0; }
    // Min .. Max inclusive; Min when Max < Min.
    int32_t RandRange(int32_t Min, int32_t Max) const
    {
        const int64_t Range = int64_t{Max} - Min + 1;
        if (Range <= 0) return Min;
        return static_cast<int32_t>(Min + static_cast<int64_t>(GetFraction() * static_cast<double>(Range)));
    }
    double FRandRange(double Min, double Max) const { return Min + (Max - Min) * GetFraction(); }

private:
    void MutateSeed() const { Seed = Seed * 196314165u + 907633515u; }

    int32_t InitialSeed = 0;
    // Drawing is not a visible change of the stream, as in the engine.
    mutable uint32_t Seed = 0;
};
