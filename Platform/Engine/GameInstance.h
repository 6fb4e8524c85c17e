#pragma once
// UGameInstance: what lives for the whole run of the game, across maps: its
// subsystems, its local players, a timer manager ticked by the engine, and
// the asynchronous actions registered with it (kept until they are done,
// dropped at shut-down).

#include "Engine/GameInstanceSubsystem.h"
#include "Engine/TimerManager.h"

#include <memory>
#include <vector>

class APlayerController;
class ULocalPlayer;
class UWorld;
struct FWorldContext;

class UGameInstance : public UObject
{
    DECLARE_CLASS(UGameInstance, UObject)

public:
    UGameInstance();
    ~UGameInstance() override;
    static void BindMembers(TClassBuilder<UGameInstance>& B);

    // Makes the game's world context and initialises the instance.
    void InitializeStandalone();
    virtual void Init();
    virtual void Shutdown();

    UWorld* GetWorld() const override;
    FWorldContext* GetWorldContext() const { return WorldContext; }
    void SetWorldContext(FWorldContext* InWorldContext) { WorldContext = InWorldContext; }
    FTimerManager& GetTimerManager() const { return *TimerManager; }

    ULocalPlayer* CreateInitialPlayer();
    const std::vector<ULocalPlayer*>& GetLocalPlayers() const { return LocalPlayers; }
    ULocalPlayer* GetFirstGamePlayer() const { return LocalPlayers.empty() ? nullptr : LocalPlayers.front(); }
    APlayerController* GetFirstLocalPlayerController(const UWorld* World = nullptr) const;

    UGameInstanceSubsystem* GetSubsystemBase(const UClass* SubsystemClass) const
    {
        return static_cast<UGameInstanceSubsystem*>(Subsystems.GetSubsystemInternal(SubsystemClass));
    }
    template <class T>
    T* GetSubsystem() const { return Subsystems.GetSubsystem<T>(); }
    template <class T>
    std::vector<T*> GetSubsystemArray() const { return Subsystems.GetSubsystemArray<T>(); }

    void RegisterReferencedObject(UObject* Object);
    void UnregisterReferencedObject(UObject* Object);

private:
    FWorldContext* WorldContext = nullptr;
    std::unique_ptr<FTimerManager> TimerManager;
    FObjectSubsystemCollection<UGameInstanceSubsystem> Subsystems;
    std::vector<ULocalPlayer*> LocalPlayers;
    std::vector<UObject*> ReferencedObjects;
};
