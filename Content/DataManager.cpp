// The data manager: the actor of the content that holds the open venue's
// screens, their slice records, the joints between them, the room (Recinto.h)
// and the picture on the screens (CartaDePrueba.h).

#include "CartaDePrueba.h"
#include "ContentNames.h"
#include "ContentRegistry.h"
#include "Recinto.h"

#include "Engine/SceneComponent.h"

namespace
{
    void DefineDataManager()
    {
        std::vector<FRuntimeMember> SliceMembers;
        SliceMembers.push_back({Content::UserStructMemberName("Nombre_Slice", 2, "0A1B2C3D4E5F60718293A4B5C6D7E8F9"), MakePropertyFor<std::string>()});
        SliceMembers.push_back({Content::UserStructMemberName("Out_W", 5, "1F2E3D4C5B6A79880796A5B4C3D2E1F0"), MakePropertyFor<int32_t>()});
        SliceMembers.push_back({Content::UserStructMemberName("Out_H", 6, "2A3B4C5D6E7F8091A2B3C4D5E6F70819"), MakePropertyFor<int32_t>()});
        UScriptStruct* Slice = Content::DefineUserStruct("/Game/Kestrune/Data/S_SliceRuntime", std::move(SliceMembers));

        std::vector<FRuntimeMember> Members;
        Members.push_back({"Pantallas_Activas", RuntimeArrayType(RuntimeObjectType(AActor::StaticClass()))});
        Members.push_back({"Slices_Runtime", RuntimeArrayType(RuntimeStructType(Slice))});
        // The open venue's magnet joints (Imanes.cpp), when the module defines them.
        if (UScriptStruct* Union = FindObject<UScriptStruct>(nullptr, "/Script/Stravik.STRVUnionIman"))
        {
            Members.push_back({"Imanes", RuntimeArrayType(RuntimeStructType(Union))});
        }
        Content::AgregarMiembrosRecinto(Members);
        Content::AgregarMiembrosImagen(Members);
        UClass* Clase = Content::DefineBlueprintClass("/Game/Kestrune/Blueprints/BP_DataManager", AActor::StaticClass(), std::move(Members), [](AActor& Actor) {
            Actor.SetRootComponent(NewObject<USceneComponent>(&Actor, USceneComponent::StaticClass(), "DefaultSceneRoot"));
            Content::ConstruirRecinto(Actor);
        });
        Content::IniciarValoresRecinto(Clase);
    }

    const FContentRegistrant Registrant("BP_DataManager", &DefineDataManager);
}
