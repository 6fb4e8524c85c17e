/*
 * Counts the ticks of a core ticker and, once half a second or more has passed, turns the count
 * into a text and a level kept in one shared state. IniciarContadorFps has to run first: until
 * then the getters return "-- FPS" and level 0. LeerFps works from its arguments alone, so it
 * gives a reading without the ticker.
 */
#include "Interface/StravikContadorFps.h"

#include "Language/StravikIdioma.h"

#include "Core/CaseBlind.h"
#include "Core/Clock.h"
#include "Core/StringUtil.h"
#include "Core/Ticker.h"
#include "Engine/Engine.h"
#include "Math/MathUtility.h"
#include "Render/RHI/RHIGPUFrameTime.h"

#include <algorithm>

namespace
{
    struct FContador
    {
        bool bIniciado = false;
        int32_t Cuadros = 0;
        double UltimaVez = 0.0;
        FText Texto = FText::FromString("-- FPS");
        int32_t Nivel = 0;
    };

    FContador& Contador()
    {
        static FContador Estado;
        return Estado;
    }

    float LimiteDeCuadros()
    {
        const float Limite = GEngine ? GEngine->GetMaxTickRate() : 0.0f;
        return Limite > 0.0f ? Limite : 60.0f;
    }

    void ActualizarContadorFps()
    {
        FContador& Estado = Contador();
        const double Ahora = FPlatformTime::Seconds();
        const double MsGPU = RHIGetGPUFrameCycles() * FPlatformTime::GetSecondsPerCycle64() * 1000.0;
        // The measured span is passed, not a nominal 0.5 s, so a late tick does not inflate the
        // rate: 31 frames in 0.52 s give 59.6, shown as 60.
        const FLecturaFps Lectura = LeerFps(Estado.Cuadros, Ahora - Estado.UltimaVez, MsGPU, LimiteDeCuadros());
        Estado.UltimaVez = Ahora;
        Estado.Cuadros = 0;
        if (!CaseBlind::Equals(Lectura.Texto, Estado.Texto.ToString())) Estado.Texto = FText::FromString(Lectura.Texto);
        Estado.Nivel = Lectura.Nivel;
    }
}

FLecturaFps LeerFps(int32_t Cuadros, double Segundos, double MilisegundosGPU, float Limite)
{
    const int32_t Fps = Segundos > 0.0 ? FMath::RoundToInt(Cuadros / Segundos) : 0;
    FLecturaFps Lectura;
    Lectura.Texto = Printf("%d FPS", Fps);
    if (MilisegundosGPU > 0.05 && MilisegundosGPU < 1000.0) Lectura.Texto += Printf("  \xC2\xB7  GPU %.1f ms", MilisegundosGPU);
    const float Cuadrosf = static_cast<float>(Fps);
    // For a limit of 60 the bounds are 54 and min(36, 25) = 25, so 40 FPS is level 1. For 30 they
    // are 27 and 18, so 20 FPS is still level 1 and 15 is level 2.
    Lectura.Nivel = Cuadrosf >= 0.9f * Limite ? 0 : Cuadrosf >= std::min(0.6f * Limite, 25.0f) ? 1 : 2;
    return Lectura;
}

void IniciarContadorFps()
{
    FContador& Estado = Contador();
    if (Estado.bIniciado) return;
    Estado.bIniciado = true;
    Estado.Cuadros = 0;
    // Starts the first span now; from the initial 0 the first reading would divide by the whole
    // clock value.
    Estado.UltimaVez = FPlatformTime::Seconds();
    FTSTicker::GetCoreTicker().AddTicker("ContadorFps", 0.0f, [](float) {
        FContador& Actual = Contador();
        ++Actual.Cuadros;
        if (FPlatformTime::Seconds() - Actual.UltimaVez >= 0.5) ActualizarContadorFps();
        return true;
    });
}

const FText& TextoFps()
{
    return Contador().Texto;
}

int32_t NivelFps()
{
    return Contador().Nivel;
}

FSlateColor ColorFps()
{
    static const FLinearColor Colores[] = {FLinearColor(0.35f, 0.95f, 0.55f, 1.0f), FLinearColor(1.0f, 0.82f, 0.30f, 1.0f),
                                           FLinearColor(1.0f, 0.38f, 0.38f, 1.0f)};
    return FSlateColor(Colores[std::clamp(Contador().Nivel, 0, 2)]);
}

std::string AyudaFps()
{
    return Traducir("FPS: frames per second Stravik is drawing right now (the 30 / 60 buttons set the limit). GPU: time the graphics card "
                    "takes per frame. Green: it reaches the limit. Yellow or red: it is running slow; try MEDIUM or LOW quality, 30 FPS, "
                    "or close other programs that use the graphics card.");
}
