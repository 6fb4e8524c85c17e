/*
 * Turns slice records into a venue document and has the world's data manager build the screens
 * from it. SpawnScreens finds that actor by class name, calls its function by name with the text
 * from ScreensVenueText, then reads the spawned actors back from a property. The names used here
 * must therefore match the content's.
 */
#include "ScreenTesting/ScreenTesting.h"

#include "Core/CaseBlind.h"
#include "Engine/Actor.h"
#include "Engine/ActorIterator.h"
#include "Formats/Json.h"
#include "Object/FunctionCall.h"

#include <memory>

namespace
{
    FJsonValuePtr Number(double Value) { return std::make_shared<FJsonValueNumber>(Value); }

    AActor* FindDataManager(UWorld* World)
    {
        for (AActor* Actor : TActorRange<AActor>(World))
        {
            // A prefix match, ignoring case, so a class name with a suffix such as
            // "BP_DataManager_C" is found too; the first match wins.
            if (CaseBlind::StartsWith(Actor->GetClass()->GetName(), "BP_DataManager")) return Actor;
        }
        return nullptr;
    }
}

std::string ScreensVenueText(const std::vector<FScreenRecord>& Records, const std::string& PitchScreens)
{
    FJsonArray Slices;
    for (const FScreenRecord& Record : Records)
    {
        auto Slice = std::make_shared<FJsonObject>();
        Slice->SetStringField("screen", Record.Screen);
        Slice->SetField("out_W", Number(Record.Width));
        Slice->SetField("out_H", Number(Record.Height));
        Slice->SetField("out_X", Number(Record.X));
        Slice->SetField("out_Y", Number(Record.Y));
        Slice->SetField("rot_P", Number(Record.Rotation.Pitch));
        Slice->SetField("rot_Y", Number(Record.Rotation.Yaw));
        Slice->SetField("rot_R", Number(Record.Rotation.Roll));
        Slice->SetStringField("nombre_Slice", Record.Name);
        // Written for every record, while "ubicacion_UE" appears only with a location. The
        // rotation above is written either way.
        Slice->SetBoolField("ubicada", Record.Location.has_value());
        if (Record.Location)
        {
            auto Location = std::make_shared<FJsonObject>();
            Location->SetField("x", Number(Record.Location->X));
            Location->SetField("y", Number(Record.Location->Y));
            Location->SetField("z", Number(Record.Location->Z));
            Slice->SetObjectField("ubicacion_UE", Location);
        }
        Slices.push_back(std::make_shared<FJsonValueObject>(Slice));
    }
    FJsonObject Venue;
    Venue.SetArrayField("slices", std::move(Slices));
    // Text that does not parse as an object leaves the field out and the rest of the document
    // stands.
    if (const FJsonObjectPtr Pitches = ParseObject(PitchScreens)) Venue.SetObjectField("pitch_Screens", Pitches);
    std::string Text;
    FJsonSerializer::Serialize(Venue, Text, EJsonStyle::Condensed);
    return Text;
}

std::vector<AActor*> SpawnScreens(UWorld* World, const std::vector<FScreenRecord>& Records, const std::string& PitchScreens)
{
    std::vector<AActor*> Screens;
    AActor* DataManager = World ? FindDataManager(World) : nullptr;
    if (!DataManager) return Screens;
    FFunctionCall Build(DataManager, "ConstruirPantallas");
    // Runs left to right: the parameter has to be set before the call, and a step that fails
    // returns the empty list.
    if (!Build.IsValid() || !Build.Parms().Set("JsonVenue", ScreensVenueText(Records, PitchScreens)) || !Build.Invoke()) return Screens;
    const FPropertyValue Listed = GetPropertyValueByName(DataManager, "Pantallas_Activas");
    for (int32_t Index = 0; Index < Listed.Num(); ++Index)
    {
        // An entry that is not an actor is kept as null, so later screens keep their index;
        // callers must expect null elements.
        Screens.push_back(Cast<AActor>(Listed.GetElement(Index).TryGet<UObject*>().value_or(nullptr)));
    }
    return Screens;
}
