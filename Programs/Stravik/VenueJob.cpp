#include "VenueJob.h"

#include "Core/CaseBlind.h"
#include "Core/CommandLine.h"
#include "Core/Paths.h"
#include "Curves/StravikCurvas.h"
#include "Formats/Json.h"
#include "Engine/Actor.h"
#include "Frame/StravikUtils.h"
#include "Magnets/StravikIman.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Object/FunctionCall.h"
#include "Shapes/StravikFormas.h"
#include "Shapes/StravikPantallas.h"
#include "Venue/StravikVenueArchivo.h"
#include "Venue/VenueDocumento.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace
{
    // Why Path cannot be read as a file; empty when it can.
    std::string WhyUnreadable(const std::string& Path)
    {
        struct stat Info{};
        if (stat(Path.c_str(), &Info) != 0) return errno == ENOENT ? "the file was not found" : std::strerror(errno);
        if (S_ISDIR(Info.st_mode)) return std::strerror(EISDIR);
        // Non-blocking, so that a FIFO in place of the file cannot hang the check.
        const int File = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (File < 0) return std::strerror(errno);
        close(File);
        return {};
    }

    // Why no file can be written at Path once its missing folders are made; empty when one can.
    std::string WhyUnwritable(const std::string& Path)
    {
        struct stat Info{};
        const bool bExists = stat(Path.c_str(), &Info) == 0;
        if (bExists && S_ISDIR(Info.st_mode)) return std::strerror(EISDIR);
        // Read-only files are never replaced.
        if (bExists && !(Info.st_mode & S_IWUSR)) return std::strerror(EACCES);
        std::string Folder = FPaths::GetPath(Path);
        if (Folder.empty()) Folder = ".";
        std::error_code Made;
        std::filesystem::create_directories(Folder, Made);
        if (Made) return Made.message();
        // The save writes a temporary file beside the target: try one.
        std::string Probe = FPaths::Combine(Folder, ".stravik-save-XXXXXX");
        const int File = mkstemp(Probe.data());
        if (File < 0) return std::strerror(errno);
        close(File);
        unlink(Probe.c_str());
        return {};
    }

    void PrintFailure(const char* What, const std::string& Path, const std::string& Reason)
    {
        std::fprintf(stderr, "Stravik: could not %s %s: %s\n", What, Path.c_str(), Reason.c_str());
    }

    bool Import(const std::string& Preset, std::string& Json)
    {
        if (const std::string Reason = WhyUnreadable(Preset); !Reason.empty())
        {
            PrintFailure("import the Resolume preset", Preset, Reason);
            return false;
        }
        std::string Name;
        int32_t Slices = 0;
        if (!UStravikUtils::LeerXMLResolume(Preset, Json, Name, Slices))
        {
            PrintFailure("import the Resolume preset", Preset, "it is not an Advanced Output preset with a usable slice");
            return false;
        }
        std::printf("Stravik: imported \"%s\" from %s: %d slices\n", Name.c_str(), Preset.c_str(), Slices);
        return true;
    }

    bool Open(const std::string& Venue, std::string& Json)
    {
        if (const std::string Reason = WhyUnreadable(Venue); !Reason.empty())
        {
            PrintFailure("open the venue", Venue, Reason);
            return false;
        }
        if (!LeerVenueArchivo(Venue, Json))
        {
            const bool bPackage = CaseBlind::Equals(FPaths::GetExtension(Venue), "strv");
            PrintFailure("open the venue", Venue, bPackage ? "the package could not be unpacked" : "it is not a venue document (a JSON object)");
            return false;
        }
        const FJsonObjectPtr Document = ParseObject(Json);
        const FJsonArray* SliceList = nullptr;
        if (!Document || !Document->TryGetArrayField("slices", SliceList))
        {
            std::fprintf(stderr, "Stravik: warning: %s has no \"slices\" list: the venue has no screens\n", Venue.c_str());
        }
        std::printf("Stravik: opened %s: %zu slices, %zu scenery models\n", Venue.c_str(), Document ? NombresSlicesDeVenue(*Document).size() : 0,
                    ModelosEscenografia().size());
        return true;
    }

    // The data manager's joints that place their moving screen (all that its cascade reached).
    int JointsApplied(const AActor* DataManager)
    {
        const std::vector<FSTRVUnionIman> Joints = GetPropertyValueByName(DataManager, "Imanes").TryGet<std::vector<FSTRVUnionIman>>().value_or(std::vector<FSTRVUnionIman>());
        FVector Location;
        FRotator Rotation;
        return static_cast<int>(std::count_if(Joints.begin(), Joints.end(), [&](const FSTRVUnionIman& Joint) { return UStravikIman::ImanPose(Joint, Location, Rotation); }));
    }

    // The room's screens of the venue, as the content builds them when a venue opens.
    void BuildScreens(UWorld* World, const std::string& Json)
    {
        TWeakObjectPtr<AActor> Cache;
        AActor* DataManager = DataManagerDelMundo(World, Cache);
        FFunctionCall Build(DataManager, "ConstruirPantallas");
        if (!DataManager || !Build.IsValid() || !Build.Parms().Set("JsonVenue", Json) || !Build.Invoke())
        {
            std::fprintf(stderr, "Stravik: warning: the room has no data manager that builds screens: the venue is not shown\n");
            return;
        }
        const std::vector<AActor*> Screens = PantallasActivas(DataManager);
        int Cut = 0, Flipped = 0, Curved = 0;
        for (const AActor* Screen : Screens)
        {
            const std::string Slice = DatosSliceDePantalla(Screen);
            // The curves subsystem bends these on the next frame.
            if (CurvaDeSlice(Slice).Modo != ESTRVModoCurva::Plana) ++Curved;
            const FSTRVFormaSlice* Shape = BuscarFormaSlice(Slice);
            if (!Shape) continue;
            if (FormaTieneRecorte(*Shape)) ++Cut;
            if (Shape->FlipH || Shape->FlipV) ++Flipped;
        }
        std::printf("Stravik: built %zu screens (%d cut, %d flipped, %d curved), %d joints applied\n", Screens.size(), Cut, Flipped, Curved, JointsApplied(DataManager));
    }

    bool Save(const std::string& SavePath, const std::string& Json)
    {
        if (Json.empty())
        {
            std::fprintf(stderr, "Stravik: --save needs a venue: give --xml or --venue\n");
            return false;
        }
        if (const std::string Reason = WhyUnwritable(SavePath); !Reason.empty())
        {
            PrintFailure("save the venue to", SavePath, Reason);
            return false;
        }
        if (!GuardarVenueArchivo(SavePath, Json))
        {
            PrintFailure("save the venue to", SavePath, "the file could not be written");
            return false;
        }
        std::printf("Stravik: saved the venue to %s\n", SavePath.c_str());
        return true;
    }
}

bool RunVenueJob(UWorld* World)
{
    const std::optional<std::string> Preset = FCommandLine::GetValue("--xml");
    const std::optional<std::string> Venue = FCommandLine::GetValue("--venue");
    const std::optional<std::string> SavePath = FCommandLine::GetValue("--save");
    std::string Json;
    if (Preset && !Import(*Preset, Json)) return false;
    if (Venue && !Open(*Venue, Json)) return false;
    if (!Json.empty()) BuildScreens(World, Json);
    if (SavePath && !Save(*SavePath, Json)) return false;
    return true;
}
