/*
 * Carries out the command line's venue options on the room's main menu: import or open a venue,
 * update it, report the screens, save and export. Most stages call one of the menu's flows by
 * name, with a path where its dialog would give one. They share no document object: the menu holds
 * the venue, and OpenVenue parses it again whenever a stage needs it. The first stage to fail
 * stops those after it. Results go to stdout, failures and notices to stderr.
 */
#include "VenueJob.h"

#include "Core/CaseBlind.h"
#include "Core/CommandLine.h"
#include "Core/Paths.h"
#include "Curves/StravikCurvas.h"
#include "Formats/Json.h"
#include "Engine/Actor.h"
#include "Magnets/StravikIman.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Object/FunctionCall.h"
#include "Shapes/StravikFormas.h"
#include "Shapes/StravikPantallas.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Resolume/StravikActualizarXML.h"
#include "Resolume/StravikDiferenciasXML.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Core/FileHelper.h"
#include "UMG/UserWidget.h"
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
        // Opening a directory read-only succeeds on POSIX systems, so it has to be refused
        // separately.
        if (S_ISDIR(Info.st_mode)) return std::strerror(EISDIR);
        // Non-blocking, so that a FIFO in place of the file cannot hang the check.
        const int File = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (File < 0) return std::strerror(errno);
        // The descriptor served only to test permission, which stat alone does not settle.
        close(File);
        return {};
    }

    // Why no file can be written at Path once its missing folders are made; empty when one can.
    std::string WhyUnwritable(const std::string& Path)
    {
        // A failed stat is not an error here: the target may not exist yet.
        struct stat Info{};
        const bool bExists = stat(Path.c_str(), &Info) == 0;
        if (bExists && S_ISDIR(Info.st_mode)) return std::strerror(EISDIR);
        // Read-only files are never replaced.
        if (bExists && !(Info.st_mode & S_IWUSR)) return std::strerror(EACCES);
        // A bare file name such as "venue.json" has no folder part and means the current
        // directory.
        std::string Folder = FPaths::GetPath(Path);
        if (Folder.empty()) Folder = ".";
        std::error_code Made;
        std::filesystem::create_directories(Folder, Made);
        // Folders that already exist are no error. Those made here stay, even if the save fails
        // later.
        if (Made) return Made.message();
        // The save writes a temporary file beside the target: try one.
        std::string Probe = FPaths::Combine(Folder, ".stravik-save-XXXXXX");
        // mkstemp replaces the X's inside Probe with the name it chose, so the unlink below
        // removes the very file that was created.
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

    // Runs one of the main menu's flows with a path in place of its dialog; whether it did its job.
    bool RunFlow(UUserWidget* Menu, FName Flow, const std::string& Path)
    {
        FFunctionCall Call(Menu, Flow);
        // An unknown flow, a flow that does not take "Ruta" and a call that fails all count as the
        // job not done, and so does a missing "bHecho" result below.
        if (!Call.IsValid() || !Call.Parms().Set("Ruta", Path) || !Call.Invoke()) return false;
        return Call.Parms().Get<bool>("bHecho").value_or(false);
    }

    // The venue document the menu holds now.
    FJsonObjectPtr OpenVenue(const UUserWidget* Menu)
    {
        // Parsed afresh on each call, so the caller sees what the last flow left behind. Update
        // and Save take null to mean that no venue is open.
        return ParseObject(GetPropertyByName<std::string>(Menu, "Venue_JSON_Actual").value_or(""));
    }

    // The flow answers only yes or no. Checking the file first gives a missing or unreadable one
    // its own reason, so a failure after that is put down to its content.
    bool Import(UUserWidget* Menu, const std::string& Preset)
    {
        if (const std::string Reason = WhyUnreadable(Preset); !Reason.empty())
        {
            PrintFailure("import the Resolume preset", Preset, Reason);
            return false;
        }
        if (!RunFlow(Menu, "ImportarXML", Preset))
        {
            PrintFailure("import the Resolume preset", Preset, "it is not an Advanced Output preset with a usable slice");
            return false;
        }
        const FJsonObjectPtr Document = OpenVenue(Menu);
        std::printf("Stravik: imported \"%s\" from %s: %zu slices\n", Document ? Document->GetStringField("venueName").c_str() : "", Preset.c_str(),
                    Document ? NombresSlicesDeVenue(*Document).size() : 0);
        return true;
    }

    // Why a file that reads is no venue the menu opens.
    std::string WhyNoVenue(const std::string& Venue)
    {
        // Compared without regard to case, so "Show.STRV" is a package too. A package is not
        // looked into any further for a reason.
        if (CaseBlind::Equals(FPaths::GetExtension(Venue), "strv")) return "the package could not be unpacked";
        std::string Text;
        // The file is read again only to explain a failure that has already happened. When it
        // cannot be loaded or parsed, Document is null, Defect stays empty, and the message says
        // it is no JSON object.
        const FJsonObjectPtr Document = FFileHelper::LoadFileToString(Text, Venue) ? ParseObject(Text) : nullptr;
        const std::string Defect = Document ? DefectoDeVenue(*Document) : std::string();
        return Defect.empty() ? "it is not a venue document (a JSON object)" : "it is not a venue document: " + Defect;
    }

    // Follows the same steps as Import, but asks WhyNoVenue for the reason when the flow refuses
    // the file.
    bool Open(UUserWidget* Menu, const std::string& Venue)
    {
        if (const std::string Reason = WhyUnreadable(Venue); !Reason.empty())
        {
            PrintFailure("open the venue", Venue, Reason);
            return false;
        }
        if (!RunFlow(Menu, "ImportarVenue", Venue))
        {
            PrintFailure("open the venue", Venue, WhyNoVenue(Venue));
            return false;
        }
        const FJsonObjectPtr Document = OpenVenue(Menu);
        const FJsonArray* SliceList = nullptr;
        // A venue without the list still counts as opened: this only warns, and the later stages
        // run.
        if (!Document || !Document->TryGetArrayField("slices", SliceList))
        {
            std::fprintf(stderr, "Stravik: warning: %s has no \"slices\" list: the venue has no screens\n", Venue.c_str());
        }
        std::printf("Stravik: opened %s: %zu slices, %zu scenery models\n", Venue.c_str(), Document ? NombresSlicesDeVenue(*Document).size() : 0,
                    ModelosEscenografia().size());
        return true;
    }

    bool Update(UUserWidget* Menu, const std::string& Preset)
    {
        // An update merges into what is already open, so there has to be a venue before the preset
        // is looked at.
        if (!OpenVenue(Menu))
        {
            std::fprintf(stderr, "Stravik: --update-xml needs a venue: give --xml or --venue\n");
            return false;
        }
        if (const std::string Reason = WhyUnreadable(Preset); !Reason.empty())
        {
            PrintFailure("update the venue from", Preset, Reason);
            return false;
        }
        FResultadoActualizacionXML Result;
        std::string Error;
        // Works in two steps without a menu flow: this one compares the preset with the open venue
        // and fills Result, and AplicarActualizacionXML then puts Result into effect.
        if (!FusionarXMLConVenue(FPaths::ConvertRelativePathToFull(Preset), Result, Error))
        {
            PrintFailure("update the venue from", Preset, Error);
            return false;
        }
        // Finding no differences is a success, so a following --save or --export still runs.
        if (Result.Diferencias() == 0)
        {
            std::printf("Stravik: %s\n", Traducir("No changes: the venue already matches this XML.").c_str());
            return true;
        }
        // The content's notice tells why when it does not take the venue.
        if (!AplicarActualizacionXML(Result)) return false;
        std::printf("Stravik: %s\n", TextoToastActualizacion(Result).c_str());
        return true;
    }

    // The data manager's joints that place their moving screen (all that its cascade reached).
    int JointsApplied(const AActor* DataManager)
    {
        // A property that is missing or of another type gives an empty list, and so a count of 0.
        const std::vector<FSTRVUnionIman> Joints = GetPropertyValueByName(DataManager, "Imanes").TryGet<std::vector<FSTRVUnionIman>>().value_or(std::vector<FSTRVUnionIman>());
        FVector Location;
        FRotator Rotation;
        // Only ImanPose's answer is counted. Location and Rotation are there because the call
        // needs somewhere to write, and their values are dropped.
        return static_cast<int>(std::count_if(Joints.begin(), Joints.end(), [&](const FSTRVUnionIman& Joint) { return UStravikIman::ImanPose(Joint, Location, Rotation); }));
    }

    // What the menu built in the room: the screens, as a line.
    void ReportScreens(const UUserWidget* Menu)
    {
        // The report never changes the job's outcome: without a data manager it warns and returns,
        // and saving still goes ahead.
        const AActor* DataManager = Cast<AActor>(ObtenerPropiedadObjeto(Menu, "Ref_DataManager"));
        if (!DataManager)
        {
            std::fprintf(stderr, "Stravik: warning: the room has no data manager that builds screens: the venue is not shown\n");
            return;
        }
        const std::vector<AActor*> Screens = PantallasActivas(DataManager);
        // The counts overlap and need not add up to the number of screens: one hidden, curved
        // screen flipped both ways adds 1 to Disabled, 1 to Curved and 1 to Flipped.
        int Cut = 0, Flipped = 0, Curved = 0, Disabled = 0;
        for (const AActor* Screen : Screens)
        {
            // The menu hides the screens of disabled slices.
            if (Screen->IsHidden()) ++Disabled;
            const std::string Slice = DatosSliceDePantalla(Screen);
            // The curves subsystem bends these on the next frame.
            if (CurvaDeSlice(Slice).Modo != ESTRVModoCurva::Plana) ++Curved;
            const FSTRVFormaSlice* Shape = BuscarFormaSlice(Slice);
            // A slice with no shape entry counts as neither cut nor flipped. Its curve and hidden
            // state were counted above, so this skip must stay below them.
            if (!Shape) continue;
            if (FormaTieneRecorte(*Shape)) ++Cut;
            if (Shape->FlipH || Shape->FlipV) ++Flipped;
        }
        std::printf("Stravik: built %zu screens (%d cut, %d flipped, %d curved, %d disabled), %d joints applied\n", Screens.size(), Cut, Flipped, Curved,
                    Disabled, JointsApplied(DataManager));
    }

    bool Save(UUserWidget* Menu, const std::string& SavePath)
    {
        // Comes before WhyUnwritable, which creates folders, so that a save with no venue leaves
        // nothing on disk.
        if (!OpenVenue(Menu))
        {
            std::fprintf(stderr, "Stravik: --save needs a venue: give --xml or --venue\n");
            return false;
        }
        if (const std::string Reason = WhyUnwritable(SavePath); !Reason.empty())
        {
            PrintFailure("save the venue to", SavePath, Reason);
            return false;
        }
        // The path was just found writable, and the flow gives no reason of its own, so the
        // message can only be a general one.
        if (!RunFlow(Menu, "GuardarVenue", FPaths::ConvertRelativePathToFull(SavePath)))
        {
            PrintFailure("save the venue to", SavePath, "the file could not be written");
            return false;
        }
        std::printf("Stravik: saved the venue to %s\n", SavePath.c_str());
        return true;
    }

    // Prints nothing itself on failure: the notice reaches stderr through PrintNotice, which
    // RunVenueJob keeps subscribed while the stages run.
    bool Export(UUserWidget* Menu, const std::string& Package)
    {
        // The flow tells why in a notice.
        if (!RunFlow(Menu, "ExportarVenue", FPaths::ConvertRelativePathToFull(Package))) return false;
        std::printf("Stravik: exported the venue to %s\n", Package.c_str());
        return true;
    }

    // The menu's notices, which nobody sees without a window, go to stderr on one line each.
    void PrintNotice(const std::string& Title, const std::string& Text)
    {
        std::string Line = Text;
        // Line feeds become spaces to keep words apart, while carriage returns vanish, so a
        // Windows line ending leaves one space and not two.
        std::replace(Line.begin(), Line.end(), '\n', ' ');
        std::erase(Line, '\r');
        std::fprintf(stderr, "Stravik: %s: %s\n", Title.c_str(), Line.c_str());
    }
}

// The stages run in a fixed order, whatever the order of the options: import or open, update,
// report, save, export. True means that every stage asked for succeeded.
bool RunVenueJob()
{
    const std::optional<std::string> Preset = FCommandLine::GetValue("--xml");
    const std::optional<std::string> Venue = FCommandLine::GetValue("--venue");
    const std::optional<std::string> UpdatePreset = FCommandLine::GetValue("--update-xml");
    const std::optional<std::string> SavePath = FCommandLine::GetValue("--save");
    const std::optional<std::string> ExportPath = FCommandLine::GetValue("--export");
    // With no venue option there is nothing to do, which is a success. Returning before the menu
    // is looked up lets a room without one pass.
    if (!Preset && !Venue && !UpdatePreset && !SavePath && !ExportPath) return true;
    if (Preset && Venue)
    {
        std::fprintf(stderr, "Stravik: give --xml or --venue, not both\n");
        return false;
    }
    UUserWidget* Menu = BuscarMenuPrincipal();
    if (!Menu)
    {
        std::fprintf(stderr, "Stravik: the room has no main menu: the venue job cannot run\n");
        return false;
    }
    // Subscribed before the first flow so that no notice is missed. No return lies between here
    // and the Remove below, so the subscription ends with the job.
    const FDelegateHandle Notices = AlMostrarAviso().AddStatic(&PrintNotice);
    // Each stage runs only while this is still true, so a failed import or update is never saved
    // or exported.
    bool bDone = true;
    if (Preset) bDone = Import(Menu, *Preset);
    if (bDone && Venue) bDone = Open(Menu, *Venue);
    if (bDone && UpdatePreset) bDone = Update(Menu, *UpdatePreset);
    // Placed after the update so that the counts describe the updated venue. An update on its own,
    // without --xml or --venue, prints no screen report.
    if (bDone && (Preset || Venue)) ReportScreens(Menu);
    if (bDone && SavePath) bDone = Save(Menu, *SavePath);
    if (bDone && ExportPath) bDone = Export(Menu, *ExportPath);
    AlMostrarAviso().Remove(Notices);
    // The jobs that follow (the camera's) see the room, not the 3D editor.
    if (LeerBoolContenido(Menu, "bEditorAbierto")) LlamarFuncionContenido(Menu, "CerrarEditorDesdePanel");
    return bDone;
}
