/*
 * Holds the table of built-in collision profiles and looks them up by name. The table is built on
 * the first lookup and stays constant afterwards, so the pointers handed out remain valid until
 * static objects are destroyed at exit.
 */
#include "Engine/CollisionTypes.h"

#include <vector>

// These pairs repeat the values of an enum declared in the collision area, so a change there has
// to be made here too.
IMPLEMENT_ENUM(ECollisionTraceFlag, "/Script/Engine",
               {{"CTF_UseDefault", 0}, {"CTF_UseSimpleAndComplex", 1}, {"CTF_UseSimpleAsComplex", 2}, {"CTF_UseComplexAsSimple", 3}})

const FName FCollisionProfile::CustomCollisionProfileName("Custom");

namespace
{
    // The blanket response goes in first and the exceptions after it; the other way round, the
    // blanket would overwrite them. "Spectator" thus ignores every channel, then has
    // ECC_WorldStatic set back to block.
    FCollisionProfile Make(const char* Name, ECollisionEnabled::Type Enabled, ECollisionChannel ObjectType, ECollisionResponse All,
                           std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> Exceptions = {})
    {
        FCollisionProfile Profile;
        Profile.Name = Name;
        Profile.CollisionEnabled = Enabled;
        Profile.ObjectType = ObjectType;
        Profile.Responses.SetAllChannels(All);
        for (const auto& [Channel, Response] : Exceptions) Profile.Responses.SetResponse(Channel, Response);
        return Profile;
    }

    // Being a local static, the table does not depend on the order in which files initialise their
    // globals.
    const std::vector<FCollisionProfile>& Profiles()
    {
        using namespace ECollisionEnabled;
        static const std::vector<FCollisionProfile> All = {
            Make("NoCollision", NoCollision, ECC_WorldStatic, ECR_Ignore),
            Make("BlockAll", QueryAndPhysics, ECC_WorldStatic, ECR_Block),
            Make("OverlapAll", QueryOnly, ECC_WorldStatic, ECR_Overlap),
            Make("BlockAllDynamic", QueryAndPhysics, ECC_WorldDynamic, ECR_Block),
            Make("OverlapAllDynamic", QueryOnly, ECC_WorldDynamic, ECR_Overlap),
            Make("IgnoreOnlyPawn", QueryOnly, ECC_WorldDynamic, ECR_Block, {{ECC_Pawn, ECR_Ignore}}),
            Make("OverlapOnlyPawn", QueryOnly, ECC_WorldDynamic, ECR_Ignore, {{ECC_Pawn, ECR_Overlap}}),
            Make("Pawn", QueryAndPhysics, ECC_Pawn, ECR_Block, {{ECC_Visibility, ECR_Ignore}}),
            Make("Spectator", QueryOnly, ECC_Pawn, ECR_Ignore, {{ECC_WorldStatic, ECR_Block}}),
            Make("CharacterMesh", QueryOnly, ECC_Pawn, ECR_Block, {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}}),
            Make("PhysicsActor", QueryAndPhysics, ECC_PhysicsBody, ECR_Block),
            Make("InvisibleWall", QueryAndPhysics, ECC_WorldStatic, ECR_Block, {{ECC_Visibility, ECR_Ignore}}),
            Make("InvisibleWallDynamic", QueryAndPhysics, ECC_WorldDynamic, ECR_Block, {{ECC_Visibility, ECR_Ignore}}),
            Make("Trigger", QueryOnly, ECC_WorldDynamic, ECR_Overlap, {{ECC_Visibility, ECR_Ignore}, {ECC_Camera, ECR_Ignore}}),
            Make("UI", QueryOnly, ECC_WorldDynamic, ECR_Overlap, {{ECC_Visibility, ECR_Block}}),
        };
        return All;
    }
}

const FCollisionProfile* FCollisionProfile::Find(FName ProfileName)
{
    // Names are compared in table order and the first match wins, so a duplicate entry further
    // down would never be found. "Custom" has no entry, so looking it up gives null.
    for (const FCollisionProfile& Profile : Profiles())
    {
        if (Profile.Name == ProfileName) return &Profile;
    }
    return nullptr;
}
