/*
 * Turns console words into output settings and prints outputs as text. strv.Salida reads the
 * output's current settings, lets LeerComandoSalida change a copy, refuses a second PROGRAM, and
 * only then configures the output and reads it back for printing. Nothing is applied until the
 * whole line has been accepted, so a bad last word leaves the output as it was.
 */
#include "Video/StravikComandosSalidas.h"

#include "Cameras/StravikNombresCamara.h"
#include "Language/StravikIdioma.h"
#include "Video/StravikSalidas.h"
#include "Video/StravikSalidasRig.h"

#include "Core/CaseBlind.h"
#include "Core/ConsoleManager.h"
#include "Core/Lex.h"
#include "Core/OutputDevice.h"
#include "Core/StringUtil.h"
#include "Engine/World.h"

namespace
{
    constexpr const char* Uso = "Usage: strv.Salida N off|pgm|tech|cam C [WxH] [FPS] [spout|ndi] [view V] [xray]  (N 1..4, C 1..7)";

    // Digits only: an empty text, a sign, a space or a decimal point is refused before the parser
    // sees it, so "-1" and "+60" are not numbers here.
    bool Entero(const std::string& Texto, int32_t& Valor)
    {
        return !Texto.empty() && Texto.find_first_not_of("0123456789") == std::string::npos && LexTryParseString(Valor, Texto);
    }

    // "1280x720" (either x in any case).
    bool Tamano(const std::string& Texto, int32_t& Ancho, int32_t& Alto)
    {
        // Splits at the first x, so "1280x720x2" leaves "720x2" for the height and fails. "1280x"
        // fails too, but only after Ancho has been written, so callers must drop the settings when
        // this returns false.
        const size_t X = Texto.find_first_of("xX");
        return X != std::string::npos && Entero(Texto.substr(0, X), Ancho) && Entero(Texto.substr(X + 1), Alto);
    }

    // True when these settings would make a second PROGRAM. The output's own number is skipped, so
    // giving "pgm" again to the output that already has it is accepted.
    bool EsPrograma(int32_t Numero, const FSTRVSalida& Salida, UWorld* World)
    {
        if (Salida.Fuente != 8) return false;
        for (int32_t Otra = 1; Otra <= AStravikSalidasRig::NumSalidas; ++Otra)
        {
            if (Otra != Numero && UStravikSalidas::ObtenerSalida(World, Otra).Fuente == 8) return true;
        }
        return false;
    }

    void Salida(const std::vector<std::string>& Args, UWorld* World, FOutputDevice& Ar)
    {
        int32_t Numero = 0;
        const bool bNumero = !Args.empty() && Entero(Args[0], Numero) && Numero >= 1 && Numero <= AStravikSalidasRig::NumSalidas;
        // Skipping the first argument is valid only because bNumero already proves that there is
        // one.
        const std::optional<FSTRVSalida> Nueva =
            bNumero ? LeerComandoSalida({Args.begin() + 1, Args.end()}, UStravikSalidas::ObtenerSalida(World, Numero)) : std::nullopt;
        if (!Nueva)
        {
            Ar.Log(Uso);
            return;
        }
        if (EsPrograma(Numero, *Nueva, World))
        {
            Ar.Log(Traducir("Only one output can be PROGRAM."));
            return;
        }
        // Number and source are already in range at this point, so a refusal means that no output
        // rig could be had.
        if (!UStravikSalidas::ConfigurarSalida(World, Numero, *Nueva))
        {
            Ar.Log("No game world: the outputs are not available.");
            return;
        }
        // Read back rather than printed from Nueva, because ConfigurarSalida clamps: a request for
        // 500 FPS is passed on as 240.
        Ar.Log(DescribirSalida(Numero, UStravikSalidas::ObtenerSalida(World, Numero)));
    }

    void Salidas(UWorld* World, FOutputDevice& Ar)
    {
        for (int32_t Numero = 1; Numero <= AStravikSalidasRig::NumSalidas; ++Numero)
        {
            const FSTRVSalida S = UStravikSalidas::ObtenerSalida(World, Numero);
            std::string Linea = DescribirSalida(Numero, S);
            if (S.Fuente >= 0) Linea += Printf(", sending %.1f FPS", UStravikSalidas::FpsSalida(World, Numero));
            Ar.Log(Linea);
        }
    }

    FAutoConsoleCommand CmdSalida("strv.Salida", "Configura una salida de video: strv.Salida N off|pgm|tech|cam C [WxH] [FPS] [spout|ndi] [view V] [xray]",
                                  FConsoleCommandWithWorldArgsAndOutputDeviceDelegate::CreateStatic(&Salida));
    FAutoConsoleCommand CmdSalidas("strv.Salidas", "Lista las cuatro salidas de video con los cuadros por segundo que envian",
                                   FConsoleCommandWithWorldArgsAndOutputDeviceDelegate::CreateLambda(
                                       [](const std::vector<std::string>&, UWorld* World, FOutputDevice& Ar) { Salidas(World, Ar); }));
}

std::optional<FSTRVSalida> LeerComandoSalida(const std::vector<std::string>& Args, const FSTRVSalida& Actual)
{
    if (Args.empty()) return std::nullopt;
    // All edits go to this copy, so values half written by a failed parse are lost with it.
    FSTRVSalida Salida = Actual;
    // View and X-ray start afresh with each command; the other fields keep their current values
    // unless a word changes them.
    Salida.Variante = -1;
    Salida.bRayosX = false;
    // Index of the first option: 1 after a one-word source, 2 after "cam C". For "cam 1 1280x720
    // 60 ndi" the loop starts at "1280x720", then sets FPS to 60 and picks NDI.
    size_t Siguiente = 1;
    const std::string& Fuente = Args[0];
    if (CaseBlind::Equals(Fuente, "off")) Salida.Fuente = -1;
    else if (CaseBlind::Equals(Fuente, "pgm")) Salida.Fuente = 8;
    else if (CaseBlind::Equals(Fuente, "tech")) Salida.Fuente = 0;
    else if (CaseBlind::Equals(Fuente, "cam") && Args.size() > 1 && Entero(Args[1], Salida.Fuente) && Salida.Fuente >= 1 && Salida.Fuente <= 7) Siguiente = 2;
    else return std::nullopt;

    for (size_t I = Siguiente; I < Args.size(); ++I)
    {
        const std::string& Palabra = Args[I];
        if (CaseBlind::Equals(Palabra, "spout")) Salida.bNDI = false;
        else if (CaseBlind::Equals(Palabra, "ndi")) Salida.bNDI = true;
        else if (CaseBlind::Equals(Palabra, "xray")) Salida.bRayosX = true;
        else if (CaseBlind::Equals(Palabra, "view") && I + 1 < Args.size() && Entero(Args[I + 1], Salida.Variante)) ++I;
        else if (!Tamano(Palabra, Salida.Ancho, Salida.Alto) && !Entero(Palabra, Salida.FPS)) return std::nullopt;
    }
    return Salida;
}

std::string DescribirSalida(int32_t Numero, const FSTRVSalida& Salida)
{
    std::string Texto = Printf("OUT %d: ", Numero);
    if (Salida.Fuente < 0) return Texto + "OFF";
    if (Salida.Fuente == 8) Texto += "PROGRAM";
    else if (Salida.Fuente == 0) Texto += "TECH VIEW";
    else Texto += Printf("CAM %d %s", Salida.Fuente, NombreCamara(Salida.Fuente).c_str());
    // A variant is named only for cameras 1 to 7, and X-ray is left out for PROGRAM, even if the
    // settings hold a value.
    if (Salida.Variante >= 0 && Salida.Fuente >= 1 && Salida.Fuente <= 7) Texto += " " + NombreVariante(Salida.Fuente, Salida.Variante);
    if (Salida.bRayosX && Salida.Fuente != 8) Texto += " X-RAY";
    return Texto + Printf(" %d x %d at %d FPS, %s \"%s\"", Salida.Ancho, Salida.Alto, Salida.FPS, Salida.bNDI ? "NDI" : "SPOUT",
                          UStravikSalidas::NombreEmisor(Numero).c_str());
}
