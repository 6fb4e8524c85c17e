#pragma once
// Iterating the actors of a world by class, in spawn order, skipping actors
// that are being destroyed (also ones destroyed during the iteration).
// Actors spawned during the iteration are not visited.
//
//   for (TActorIterator<AStravikCamaraRig> It(World); It; ++It) { AStravikCamaraRig* Rig = *It; ... }
//   for (AActor* Actor : TActorRange<AActor>(World)) ...

#include "Engine/World.h"

#include <vector>

template <class T>
class TActorIterator
{
public:
    explicit TActorIterator(const UWorld* World, UClass* Class = T::StaticClass())
    {
        if (World && World->PersistentLevel && Class)
        {
            for (AActor* Actor : World->PersistentLevel->Actors)
            {
                if (IsValid(Actor) && Actor->IsA(Class)) Actors.push_back(Actor);
            }
        }
        Skip();
    }

    explicit operator bool() const { return Index < Actors.size(); }
    T* operator*() const { return static_cast<T*>(Actors[Index]); }
    T* operator->() const { return static_cast<T*>(Actors[Index]); }
    TActorIterator& operator++()
    {
        ++Index;
        Skip();
        return *this;
    }

private:
    void Skip()
    {
        while (Index < Actors.size() && (!IsValid(Actors[Index]) || Actors[Index]->IsActorBeingDestroyed())) ++Index;
    }

    std::vector<AActor*> Actors;
    size_t Index = 0;
};

template <class T>
class TActorRange
{
public:
    explicit TActorRange(const UWorld* World, UClass* Class = T::StaticClass()) : First(World, Class) {}

    class FIterator
    {
    public:
        explicit FIterator(TActorIterator<T>* InIt) : It(InIt) {}
        T* operator*() const { return **It; }
        FIterator& operator++()
        {
            ++*It;
            return *this;
        }
        bool operator!=(const FIterator&) const { return It && static_cast<bool>(*It); }

    private:
        TActorIterator<T>* It;
    };

    FIterator begin() { return FIterator(&First); }
    FIterator end() { return FIterator(nullptr); }

private:
    TActorIterator<T> First;
};
