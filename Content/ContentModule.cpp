// The content module: defines the content when the engine starts and offers
// its map.

#include "ContentNames.h"
#include "ContentRegistry.h"
#include "Recinto.h"

#include "Core/ModuleManager.h"
#include "Engine/GameMaps.h"
#include "Engine/GameModeBase.h"
#include "Engine/World.h"
#include "Object/ObjectGlobals.h"

namespace
{
    // The room: its floor and the data manager (with the room's meshes) at
    // the origin, and the technician's start at the room's standing point on
    // the audience side (-Y), facing the screens (+Y).
    void PopulateRecinto(UWorld& World)
    {
        const FTransform FloorBelowOrigin(FVector(0.0, 0.0, -10.0));
        World.SpawnActor(FindObject<UClass>(nullptr, ContentNames::FloorClass), &FloorBelowOrigin);
        FActorSpawnParameters Parameters;
        Parameters.Name = "BP_DataManager";
        AActor* DataManager = World.SpawnActor(FindObject<UClass>(nullptr, ContentNames::DataManagerClass), &FTransform::Identity, Parameters);
        const FTransform Start = Content::PuntoDePieRecinto(DataManager);
        World.SpawnActor<APlayerStart>(APlayerStart::StaticClass(), Start.GetLocation() + FVector(0.0, 0.0, 100.0), Start.Rotator());
    }

    class FStravikContentModule : public IModuleInterface
    {
    public:
        void StartupModule() override
        {
            FContentRegistry::DefineAll();
            FGameMapDefinition Map;
            Map.Path = ContentNames::MainMap;
            Map.GameModeClass = FindObject<UClass>(nullptr, ContentNames::GameModeClass);
            Map.Populate = &PopulateRecinto;
            FGameMaps::Register(std::move(Map));
        }

        void ShutdownModule() override { FGameMaps::Unregister(ContentNames::MainMap); }
    };
}

IMPLEMENT_MODULE(FStravikContentModule, StravikContent);
