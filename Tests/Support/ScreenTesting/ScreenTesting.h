#pragma once
// Screens for tests, built as a venue opens them: a venue document made of
// slice records, handed to the content's data manager ("ConstruirPantallas"),
// which spawns one "BP_Pantalla" per record and fills "Pantallas_Activas" and
// "Slices_Runtime".
//
//   const std::vector<AActor*> Screens = SpawnScreens(GetWorld(), {{"A", 1920, 1080}, {"B", 640, 360}});
//   const std::vector<AActor*> Placed = SpawnScreens(GetWorld(), {{.Name = "C", .Location = FVector(0, 500, 200)}});
//
// The screens come back in record order (they replace the world's earlier
// ones); empty when the world has no data manager with the function.
// Records without a location hang on the far wall by their output rectangle.

#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <optional>
#include <string>
#include <vector>

class AActor;
class UWorld;

struct FScreenRecord
{
    std::string Name = {};
    // The output rectangle, pixels.
    double Width = 1920.0;
    double Height = 1080.0;
    double X = 0.0;
    double Y = 0.0;
    std::string Screen = {};
    // Set: the slice is placed ("ubicada") there, with Rotation.
    std::optional<FVector> Location = {};
    FRotator Rotation = FRotator::ZeroRotator;
};

// The venue document of the records; PitchScreens (a JSON object text) becomes its "pitch_Screens".
std::string ScreensVenueText(const std::vector<FScreenRecord>& Records, const std::string& PitchScreens = "");
std::vector<AActor*> SpawnScreens(UWorld* World, const std::vector<FScreenRecord>& Records, const std::string& PitchScreens = "");
