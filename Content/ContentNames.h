#pragma once
// The content names the stand-in content defines, for the code and tests
// that reach them.

namespace ContentNames
{
    // The venue's live data: "Pantallas_Activas" (screen actors) and
    // "Slices_Runtime" (one slice record per screen, in the same order).
    inline constexpr const char* DataManagerClass = "/Game/Kestrune/Blueprints/BP_DataManager.BP_DataManager_C";
    inline constexpr const char* SliceRecordStruct = "/Game/Kestrune/Data/S_SliceRuntime.S_SliceRuntime";
    // One screen per slice, built by the data manager's "ConstruirPantallas" (Pantalla.cpp).
    inline constexpr const char* ScreenClass = "/Game/Kestrune/Blueprints/BP_Pantalla.BP_Pantalla_C";
    inline constexpr const char* ScreenMaterial = "/Game/Kestrune/Materials/M_Pantalla.M_Pantalla";
    // The pawn the user walks or flies as, with its camera "Camara".
    inline constexpr const char* TechnicianClass = "/Game/Kestrune/Blueprints/BP_Tecnico.BP_Tecnico_C";
    inline constexpr const char* GameModeClass = "/Game/Kestrune/Blueprints/BP_GameMode.BP_GameMode_C";
    // The room's floor (asset path; its class is "BP_Suelo_C").
    inline constexpr const char* FloorAsset = "/Game/Kestrune/Blueprints/BP_Suelo";
    inline constexpr const char* FloorClass = "/Game/Kestrune/Blueprints/BP_Suelo.BP_Suelo_C";
    // The map the program opens: the room with the data manager and the technician's start.
    inline constexpr const char* MainMap = "/Game/Kestrune/Maps/Recinto";
}
