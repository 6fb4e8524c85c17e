#include "VenueJob.h"

#include "Core/CommandLine.h"
#include "Formats/Json.h"
#include "Frame/StravikUtils.h"
#include "Venue/StravikVenueArchivo.h"
#include "Venue/VenueDocumento.h"

#include <cstdio>
#include <optional>

namespace
{
    size_t CountSlices(const std::string& Json)
    {
        const FJsonObjectPtr Document = ParseObject(Json);
        return Document ? NombresSlicesDeVenue(*Document).size() : 0;
    }
}

bool RunVenueJob()
{
    const std::optional<std::string> Preset = FCommandLine::GetValue("--xml");
    const std::optional<std::string> Venue = FCommandLine::GetValue("--venue");
    const std::optional<std::string> SavePath = FCommandLine::GetValue("--save");
    std::string Json;
    if (Preset)
    {
        std::string Name;
        int32_t Slices = 0;
        if (!UStravikUtils::LeerXMLResolume(*Preset, Json, Name, Slices))
        {
            std::fprintf(stderr, "Stravik: could not import the Resolume preset %s\n", Preset->c_str());
            return false;
        }
        std::printf("Stravik: imported \"%s\" from %s: %d slices\n", Name.c_str(), Preset->c_str(), Slices);
    }
    if (Venue)
    {
        if (!LeerVenueArchivo(*Venue, Json))
        {
            std::fprintf(stderr, "Stravik: could not open the venue %s\n", Venue->c_str());
            return false;
        }
        std::printf("Stravik: opened %s: %zu slices\n", Venue->c_str(), CountSlices(Json));
    }
    if (SavePath)
    {
        if (Json.empty())
        {
            std::fprintf(stderr, "Stravik: --save needs a venue: give --xml or --venue\n");
            return false;
        }
        if (!GuardarVenueArchivo(*SavePath, Json))
        {
            std::fprintf(stderr, "Stravik: could not save the venue to %s\n", SavePath->c_str());
            return false;
        }
        std::printf("Stravik: saved the venue to %s\n", SavePath->c_str());
    }
    return true;
}
