/*
 * Turns the words of a console command into a source for channel 1 and answers with the channel's
 * resulting state. The words are parsed before the world is touched, so bad ones never disturb a
 * running source.
 */
#include "Principal/ComandoEntrada.h"

#include "Shapes/StravikPantallas.h"

#include "Core/CaseBlind.h"
#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "Core/StringUtil.h"

namespace
{
    constexpr const char* Uso = "Usage: strv.Entrada spout [NAME] | ndi NAME | off";

    void Entrada(const std::vector<std::string>& Args, UWorld* World, FOutputDevice& Ar)
    {
        const std::optional<FEntrada> Nueva = LeerComandoEntrada(Args);
        if (!Nueva)
        {
            Ar.Log(Uso);
            return;
        }
        TWeakObjectPtr<AActor> Cache;
        UCanalesEntrada* Canales = UCanalesEntrada::DelDataManager(DataManagerDelMundo(World, Cache));
        // Only a missing component gets here in practice: channel 1 is in range, and the parser
        // has already turned away NDI without a name.
        if (!Canales || !Canales->FijarEntrada(1, *Nueva))
        {
            Ar.Log("No venue room: the video inputs are not available.");
            return;
        }
        Ar.Log(DescribirEntrada(1, Canales->GetEntrada(1)));
    }

    FAutoConsoleCommand CmdEntrada("strv.Entrada", "Elige la entrada de video del canal 1: strv.Entrada spout [NOMBRE] | ndi NOMBRE | off",
                                   FConsoleCommandWithWorldArgsAndOutputDeviceDelegate::CreateStatic(&Entrada));
}

std::optional<FEntrada> LeerComandoEntrada(const std::vector<std::string>& Args)
{
    if (Args.empty()) return std::nullopt;
    FEntrada Entrada;
    // The space goes before each word but the first: ndi STRV OUT 2 gives the name "STRV OUT 2".
    for (size_t I = 1; I < Args.size(); ++I) Entrada.Nombre += (I > 1 ? " " : "") + Args[I];
    // An ndi without a name falls through to the last test and is refused there, as is off with
    // extra words.
    if (CaseBlind::Equals(Args[0], "spout")) Entrada.Tipo = EFuenteEntrada::Spout;
    else if (CaseBlind::Equals(Args[0], "ndi") && !Entrada.Nombre.empty()) Entrada.Tipo = EFuenteEntrada::NDI;
    else if (!CaseBlind::Equals(Args[0], "off") || Args.size() > 1) return std::nullopt;
    return Entrada;
}

std::string DescribirEntrada(int32_t Canal, const FEntrada& Entrada)
{
    // Padded to two digits, so channel 1 reads "CH 01: ".
    const std::string Nombre = Printf("CH %02d: ", Canal);
    switch (Entrada.Tipo)
    {
    case EFuenteEntrada::Spout: return Nombre + (Entrada.Nombre.empty() ? "SPOUT (the active sender)" : "SPOUT \"" + Entrada.Nombre + "\"");
    case EFuenteEntrada::NDI: return Nombre + "NDI \"" + Entrada.Nombre + "\"";
    case EFuenteEntrada::Ninguna: break;
    }
    return Nombre + "OFF";
}
