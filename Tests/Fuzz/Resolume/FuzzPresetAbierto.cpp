// Resolume's preferences as another program could leave them: the input is
// Arena's "AdvancedOutput.xml". The preset LIVE takes is one file of the
// product's "Presets/Advanced Output" folder (a name with a separator, "..",
// or a drive form never leaves it), and only one that is there.

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Resolume/StravikLive.h"
#include "Support/FuzzBoot.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const std::string Carpeta = [] {
        const std::string Documentos = FPaths::Combine(FuzzRoot(), "Documentos");
        FPlatformProcess::SetUserDir(Documentos);
        const std::string Presets = FPaths::Combine(Documentos, "Resolume Arena", "Presets", "Advanced Output");
        FUZZ_CHECK(FFileHelper::SaveStringToFile("<XmlState/>", FPaths::Combine(Presets, "Sala.xml")), "no preset to find");
        // Beside the presets folder: a name reaching it is one that left the folder.
        FUZZ_CHECK(FFileHelper::SaveStringToFile("<XmlState/>", FPaths::Combine(Documentos, "Resolume Arena", "Presets", "Fuera.xml")), "no file outside");
        return FPaths::ConvertRelativePathToFull(Presets);
    }();
    const std::string Preferencias = FPaths::Combine(FuzzRoot(), "Documentos", "Resolume Arena", "Preferences", "AdvancedOutput.xml");
    FUZZ_CHECK(FFileHelper::SaveStringToFile(FuzzText(Data, Size), Preferencias), "the preferences could not be written");
    const std::string Preset = PresetAbiertoEnResolume();
    if (Preset.empty()) return 0;
    FUZZ_CHECK(FPaths::GetPath(Preset) == Carpeta && FPaths::GetCleanFilename(Preset) == "Sala.xml", "the open preset is not the file in the presets folder");
    return 0;
}
