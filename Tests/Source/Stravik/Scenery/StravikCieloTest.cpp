// The sky of the day: the keyframes at an hour, the sun and the moon, PLAY,
// and the per-frame update that spawns, shows and drives the sphere and its
// light, on the manual clock.

#include "Scenery/StravikCielo.h"

#include "EscenografiaDePrueba.h"

#include "Core/ConsoleManager.h"
#include "Core/Logging.h"
#include "Engine/CameraComponent.h"
#include "Engine/LightActors.h"
#include "Engine/LightComponent.h"
#include "Engine/PlayerController.h"
#include "Render/Materials/Material.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    // Hours compared round the clock: 23.9999 is next to 0.
    double DistanciaHoras(double A, double B)
    {
        // Adding 36, a day and a half, keeps the fmod argument positive and puts equal hours at
        // 12, which is then taken away. For 23.9999 and 0, 59.9999 leaves 11.9999 and the distance
        // is 0.0001; no two hours are more than 12 apart.
        return std::fabs(std::fmod(A - B + 36.0, 24.0) - 12.0);
    }

    FLinearColor Parametro(const USTRVEscenografiaMundo& Mundo, const char* Nombre)
    {
        const UMaterialInstanceDynamic* Material = Mundo.CieloMaterial.Get();
        return Material ? Material->K2_GetVectorParameterValue(Nombre) : FLinearColor(-1, -1, -1, -1);
    }

    class StravikCielo : public FEscenografiaTest
    {
    protected:
        // Looked up anew at each call, since the sun's actor can be destroyed and spawned again
        // during a test. Null while there is no directional light.
        ULightComponent* Sol() const
        {
            auto* Actor = Cast<ADirectionalLight>(Mundo().SolActor.Get());
            return Actor ? Actor->GetLightComponent() : nullptr;
        }

        static IConsoleVariable* Variable(const char* Nombre) { return IConsoleManager::Get().FindConsoleVariable(Nombre); }
    };
}

TEST(StravikCieloHora, TheSunByDayAndTheMoonByNight)
{
    struct FCase
    {
        float Hora;
        bool bDia;
        // Elevation in degrees; a direction to check where it matters.
        double Elevacion;
        FVector Direccion;
    };
    // A direction has length 1, so the zero vector can't be a real expectation and marks the rows
    // where only the elevation is checked.
    const FVector Ninguna = FVector::ZeroVector;
    // Day runs from 6 to 20. The night rows fit 45 degrees times the sine of the share of the
    // night gone by, held at 8 or more: at 21 a tenth has passed, and 45 x sin(18 degrees) is
    // 13.9058. Midnight is four tenths in, hence the 0.4 pi. Hours outside the day wrap, 25 to 1
    // and -11 to 13.
    const FCase Cases[] = {
        {6.0f, true, 2.0, {-std::cos(2.0 * UE_PI / 180.0), 0.0, std::sin(2.0 * UE_PI / 180.0)}},
        {20.0f, true, 2.0, {std::cos(2.0 * UE_PI / 180.0), 0.0, std::sin(2.0 * UE_PI / 180.0)}},
        {13.0f, true, 62.0, {0.0, 0.4695, 0.8829}},
        {20.01f, false, 8.0, Ninguna},
        {1.0f, false, 45.0, {0.0, -std::cos(UE_PI / 4.0), std::sin(UE_PI / 4.0)}},
        // The moon never goes below 8 degrees.
        {5.99f, false, 8.0, Ninguna},
        {21.0f, false, 13.9058, Ninguna},
        {25.0f, false, 45.0, Ninguna},
        {-11.0f, true, 62.0, Ninguna},
        // Not finite: midnight, never an undefined direction.
        {NAN, false, 45.0 * std::sin(0.4 * UE_PI), Ninguna},
        {INFINITY, false, 45.0 * std::sin(0.4 * UE_PI), Ninguna},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "hour " << Case.Hora);
        // Starts as the wrong answer, so the check passes only if DireccionSol writes the flag.
        bool bDia = !Case.bDia;
        const FVector Direccion = DireccionSol(Case.Hora, bDia);
        EXPECT_EQ(bDia, Case.bDia);
        EXPECT_NEAR(Direccion.Size(), 1.0, 1e-9);
        EXPECT_NEAR(std::asin(Direccion.Z) * 180.0 / UE_PI, Case.Elevacion, 1e-3);
        if (Case.Direccion != Ninguna)
        {
            EXPECT_TRUE(Direccion.Equals(Case.Direccion, 1e-4)) << Direccion.ToString();
        }
    }
}

TEST(StravikCieloHora, TheKeyframesAtTheirHoursAndASmoothstepBetween)
{
    const auto& Claves = ClavesCielo();
    ASSERT_EQ(Claves.size(), 11u);
    for (const FSTRVClaveCielo& Clave : Claves)
    {
        // Row 10 stands at 24, which the sampling wraps to 0, so this also holds the first and
        // last rows to the same values; otherwise the sky would jump at midnight.
        const FSTRVClaveCielo Muestra = MuestrearCielo(Clave.Hora);
        EXPECT_TRUE(MismoColor(Muestra.Cenit, Clave.Cenit, 1e-7f)) << Clave.Hora;
        EXPECT_TRUE(MismoColor(Muestra.Horizonte, Clave.Horizonte, 1e-7f)) << Clave.Hora;
        EXPECT_TRUE(MismoColor(Muestra.ColorSol, Clave.ColorSol, 1e-7f)) << Clave.Hora;
        EXPECT_NEAR(Muestra.IntensidadSol, Clave.IntensidadSol, 1e-7f) << Clave.Hora;
        EXPECT_NEAR(Muestra.Ambiente, Clave.Ambiente, 1e-7f) << Clave.Hora;
    }
    struct FCase
    {
        const char* Name;
        float Hora;
        // The row before and after, and the smoothstep's weight of the second.
        size_t Desde;
        // The weight is t x t x (3 - 2t). 13.375 is a quarter of the way from 12 to 17.5, so
        // 0.0625 x 2.5 = 0.15625. The 0 in the -1 row is not used, as the loop works that weight
        // out itself.
        float Peso;
        float HoraMuestra;
    };
    const FCase Cases[] = {
        {"a quarter from 12 to 17.5", 13.375f, 4, 0.15625f, 13.375f},
        {"halfway from 6 to 7.5", 6.75f, 2, 0.5f, 6.75f},
        {"24 is midnight", 24.0f, 0, 0.0f, 0.0f},
        {"-1 is 23", -1.0f, 9, 0.0f, 23.0f},
        {"not a number is midnight", NAN, 0, 0.0f, 0.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FSTRVClaveCielo Muestra = MuestrearCielo(Case.Hora);
        const FSTRVClaveCielo& A = Claves[Case.Desde];
        const FSTRVClaveCielo& B = Claves[Case.Desde + 1];
        // -1 lies between 22.5 and 24: its weight is the smoothstep of one third.
        const float S = Case.Hora == -1.0f ? (1.0f / 3.0f) * (1.0f / 3.0f) * (3.0f - 2.0f / 3.0f) : Case.Peso;
        EXPECT_FLOAT_EQ(Muestra.Hora, Case.HoraMuestra);
        EXPECT_TRUE(MismoColor(Muestra.Cenit, A.Cenit + (B.Cenit - A.Cenit) * S));
        EXPECT_TRUE(MismoColor(Muestra.ColorSol, A.ColorSol + (B.ColorSol - A.ColorSol) * S));
        EXPECT_NEAR(Muestra.IntensidadSol, A.IntensidadSol + (B.IntensidadSol - A.IntensidadSol) * S, 1e-6);
        EXPECT_NEAR(Muestra.Ambiente, A.Ambiente + (B.Ambiente - A.Ambiente) * S, 1e-6);
    }
}

// The sun's light is 0 at 20, where the direction passes to the moon. The moon then brightens over
// an hour and fades over the hour before 6, so 20.5 and 5.5 both give half of 0.08. An hour that
// is not a number counts as midnight, with the full moon.
TEST(StravikCieloHora, TheSunsLightByDayAndTheMoonFadingAtNight)
{
    struct FCase
    {
        float Hora;
        float Intensidad;
    };
    // At strength 2: the keyframe's intensity by day; 2 x 0.04 at full moon.
    const FCase Cases[] = {
        {12.0f, 2.0f}, {7.5f, 1.4f}, {19.0f, 0.3f}, {20.0f, 0.0f}, {20.5f, 0.08f * 0.5f}, {21.0f, 0.08f}, {1.0f, 0.08f},
        {5.0f, 0.08f}, {5.5f, 0.08f * 0.5f}, {5.999f, 0.0f}, {NAN, 0.08f},
    };
    for (const FCase& Case : Cases) EXPECT_NEAR(IntensidadLuzCielo(Case.Hora, 2.0f), Case.Intensidad, 1e-4) << Case.Hora;
    EXPECT_EQ(IntensidadLuzCielo(12.0f, 0.0f), 0.0f);
    EXPECT_EQ(IntensidadLuzCielo(1.0f, 0.0f), 0.0f);
}

TEST_F(StravikCielo, PlayRunsTheEventInTenSecondsThroughMidnight)
{
    struct FCase
    {
        float Inicio;
        float Fin;
        // The hour halfway, and at the end.
        float Mitad;
        float Final;
    };
    // The first row crosses midnight, so halfway is 0 and not 12, the plain average of 23 and 1.
    // The last has no span: the hour stands still, yet the run still takes its ten seconds.
    const FCase Cases[] = {{23.0f, 1.0f, 0.0f, 1.0f}, {18.0f, 23.0f, 20.5f, 23.0f}, {18.0f, 18.0f, 18.0f, 18.0f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Inicio << " to " << Case.Fin);
        FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
        Ajustes.HoraInicio = Case.Inicio;
        Ajustes.HoraFin = Case.Fin;
        Ajustes.ProgresoReproduccion = 0.0f;
        Ajustes.bReproduciendo = true;
        AdvanceTime(5.0);
        // 0.002 of the run is 0.02 seconds, room for the clock's frame steps. Over the longest
        // span, five hours, it makes 0.01 h, inside the 0.02 allowed for the hour.
        EXPECT_NEAR(Ajustes.ProgresoReproduccion, 0.5f, 0.002f);
        EXPECT_LT(DistanciaHoras(Ajustes.HoraActual, Case.Mitad), 0.02);
        EXPECT_TRUE(Ajustes.bReproduciendo);
        // After 9.9 seconds it still plays; after 10.1 it has stopped, with the progress held at
        // exactly 1 rather than running on to 1.01.
        AdvanceTime(4.9);
        EXPECT_TRUE(Ajustes.bReproduciendo);
        AdvanceTime(0.2);
        EXPECT_FALSE(Ajustes.bReproduciendo);
        EXPECT_EQ(Ajustes.ProgresoReproduccion, 1.0f);
        EXPECT_LT(DistanciaHoras(Ajustes.HoraActual, Case.Final), 1e-4);
    }
}

TEST_F(StravikCielo, WithoutAModelTheSkyIsSpawnedHiddenAndNothingIsWritten)
{
    Tick(DefaultFrameStep);
    USTRVEscenografiaMundo& Cielo = Mundo();
    AActor* Esfera = Cielo.CieloActor.Get();
    ASSERT_NE(Esfera, nullptr);
    ASSERT_NE(Sol(), nullptr);
    EXPECT_TRUE(Esfera->IsHidden());
    EXPECT_EQ(Esfera->GetActorScale3D(), FVector(20000.0));
    EXPECT_FALSE(Sol()->GetVisibleFlag());
    EXPECT_FALSE(Esfera->GetActorEnableCollision());

    // The hour slides, but nothing shows it: no colour, no light, the factors stay as they were.
    const FLinearColor Antes = Parametro(Cielo, "Cenit");
    // Each frame moves the hour by 0.1, a hundred times the step that makes a shown sky write
    // again, so it is the missing model that holds the writes back.
    for (int Frame = 0; Frame < 10; ++Frame)
    {
        AjustesEscenografia().HoraActual = 8.0f + 0.1f * Frame;
        Tick(DefaultFrameStep);
    }
    // Still the starting mark: -100 is far from every hour of the day, so the first real hour
    // counts as a change.
    EXPECT_EQ(Cielo.UltimaHoraCielo, -100.0f);
    EXPECT_EQ(Parametro(Cielo, "Cenit"), Antes);
    EXPECT_FALSE(Cielo.bLumenAcelerado);
    EXPECT_EQ(Variable(VariableLuzDirecta)->GetInt(), 32);
    EXPECT_EQ(Variable(VariableRadiosidad)->GetInt(), 64);
    EXPECT_EQ(Cielo.CieloActor.Get(), Esfera) << "spawned once";
}

TEST_F(StravikCielo, ALoadedModelShowsTheSkyWrittenOnceAndAgainOnlyOnAChange)
{
    AjustesEscenografia().HoraActual = 12.0f;
    Tick(DefaultFrameStep);
    AActor* Modelo = CargarModelo().Actor.Get();
    Tick(DefaultFrameStep);
    USTRVEscenografiaMundo& Cielo = Mundo();
    ASSERT_TRUE(Cielo.CieloActor.IsValid());
    EXPECT_FALSE(Cielo.CieloActor->IsHidden());
    ASSERT_NE(Sol(), nullptr);
    EXPECT_TRUE(Sol()->GetVisibleFlag());
    const FSTRVClaveCielo& Mediodia = ClavesCielo()[4];
    EXPECT_TRUE(MismoColor(Parametro(Cielo, "Cenit"), Mediodia.Cenit));
    EXPECT_TRUE(MismoColor(Parametro(Cielo, "Horizonte"), Mediodia.Horizonte));
    EXPECT_TRUE(MismoColor(Parametro(Cielo, "Suelo"), Mediodia.Horizonte * 0.12f));
    EXPECT_TRUE(MismoColor(Parametro(Cielo, "SolColor"), Mediodia.ColorSol * 1.0f));
    bool bDia = false;
    const FVector HaciaElSol = DireccionSol(12.0f, bDia);
    EXPECT_TRUE(MismoColor(Parametro(Cielo, "SolDir"), FLinearColor(float(HaciaElSol.X), float(HaciaElSol.Y), float(HaciaElSol.Z), 0.0f)));
    EXPECT_NEAR(Sol()->Intensity, 2.0f, 1e-6f);
    // It shines from the sun down onto the venue.
    EXPECT_TRUE(Cielo.SolActor->GetActorForwardVector().Equals(-HaciaElSol, 1e-4)) << Cielo.SolActor->GetActorForwardVector().ToString();

    // Written again only after 0.001 h or a change of strength.
    UMaterialInstanceDynamic* Material = Cielo.CieloMaterial.Get();
    // Painted over the material before each frame; if it survives, the frame wrote nothing.
    const FLinearColor Marca(9, 9, 9, 9);
    struct FCase
    {
        const char* Name;
        float Hora;
        float Fuerza;
        bool bEscribe;
    };
    const FCase Cases[] = {
        {"the same hour", 12.0f, 2.0f, false},
        {"half a step on", 12.0005f, 2.0f, false},
        {"a step on", 12.0011f, 2.0f, true},
        {"another strength", 12.0011f, 3.0f, true},
    };
    // The rows build on each other. The skipped 12.0005 must not become the reference: 12.0011 is
    // 0.0011 from the written 12 but only 0.0006 from the hour seen last, so a slow slide still
    // gets through.
    for (const FCase& Case : Cases)
    {
        Material->SetVectorParameterValue("Cenit", Marca);
        AjustesEscenografia().HoraActual = Case.Hora;
        AjustesEscenografia().FuerzaSol = Case.Fuerza;
        Tick(DefaultFrameStep);
        EXPECT_EQ(Parametro(Cielo, "Cenit") != Marca, Case.bEscribe) << Case.Name;
    }

    // The model gone, the sky hides again; destroyed, sphere and sun come back on the next frame.
    Modelo->Destroy();
    Tick(DefaultFrameStep);
    EXPECT_TRUE(Cielo.CieloActor->IsHidden());
    EXPECT_FALSE(Sol()->GetVisibleFlag());
    Cielo.CieloActor->Destroy();
    Cielo.SolActor->Destroy();
    Tick(DefaultFrameStep);
    EXPECT_TRUE(Cielo.CieloActor.IsValid());
    EXPECT_TRUE(Cielo.SolActor.IsValid());
    EXPECT_TRUE(Cielo.CieloActor->IsHidden());
}

TEST_F(StravikCielo, WithoutSunAndMoonTheSkyIsADimmedMidnightThatStillFollowsTheHour)
{
    CargarModelo();
    AjustesEscenografia().FuerzaSol = 0.0f;
    const FSTRVClaveCielo& Medianoche = ClavesCielo()[0];
    for (const float Hora : {12.0f, 22.0f, 6.5f})
    {
        SCOPED_TRACE(testing::Message() << "hour " << Hora);
        AjustesEscenografia().HoraActual = Hora;
        Tick(DefaultFrameStep);
        const USTRVEscenografiaMundo& Cielo = Mundo();
        EXPECT_TRUE(MismoColor(Parametro(Cielo, "Cenit"), Medianoche.Cenit * 0.3f));
        EXPECT_TRUE(MismoColor(Parametro(Cielo, "Horizonte"), Medianoche.Horizonte * 0.3f));
        // The ground takes a tenth of the dimmed horizon here, 0.3 x 0.1 = 0.03, and not the 0.12
        // of a lit sky, which would give 0.036.
        EXPECT_TRUE(MismoColor(Parametro(Cielo, "Suelo"), Medianoche.Horizonte * 0.03f));
        EXPECT_EQ(Parametro(Cielo, "SolColor"), FLinearColor(0, 0, 0, 1));
        bool bDia = false;
        const FVector HaciaElSol = DireccionSol(Hora, bDia);
        EXPECT_TRUE(MismoColor(Parametro(Cielo, "SolDir"), FLinearColor(float(HaciaElSol.X), float(HaciaElSol.Y), float(HaciaElSol.Z), 0.0f)));
        ASSERT_NE(Sol(), nullptr);
        EXPECT_EQ(Sol()->Intensity, 0.0f);
    }
}

TEST_F(StravikCielo, TheSphereFollowsTheCameraBeyondAMetreButNeverInHeight)
{
    CargarModelo();
    auto* Camara = GetWorld()->SpawnActor<ACameraActor>();
    GetPlayerController()->SetViewTarget(Camara);
    struct FCase
    {
        FVector Ojo;
        FVector Esfera;
    };
    // Distances are taken in plan, in centimetres, from where the row before left the sphere. (70,
    // 70) is 99 from the origin and moves nothing, (80, 70) is 106 and does; (150, 70) is then
    // only 70 away, however high the camera.
    const FCase Cases[] = {
        {{0, 0, 170}, {0, 0, 0}},          {{70, 70, 900}, {0, 0, 0}},      {{80, 70, 900}, {80, 70, 0}},
        {{150, 70, 5000}, {80, 70, 0}},    {{-500, 2000, -300}, {-500, 2000, 0}},
    };
    Camara->SetActorLocation(Cases[0].Ojo);
    Tick(DefaultFrameStep);
    Mundo().CieloActor->SetActorLocation(FVector::ZeroVector);
    for (const FCase& Case : Cases)
    {
        Camara->SetActorLocation(Case.Ojo);
        // Two frames, so the result does not hang on whether the camera's view or the sky updates
        // first within one.
        Tick(DefaultFrameStep);
        Tick(DefaultFrameStep);
        EXPECT_TRUE(Mundo().CieloActor->GetActorLocation().Equals(Case.Esfera, 1e-6)) << Case.Ojo.ToString() << ": "
                                                                                        << Mundo().CieloActor->GetActorLocation().ToString();
    }
}

TEST_F(StravikCielo, SlidingTheHourLowersTheLightingFactorsUntilOneAndAHalfSecondsAfter)
{
    CargarModelo();
    AjustesEscenografia().HoraActual = 12.0f;
    // The model's first frame is a change too: let it settle.
    AdvanceTime(2.0);
    IConsoleVariable* Directa = Variable(VariableLuzDirecta);
    IConsoleVariable* Radiosidad = Variable(VariableRadiosidad);
    ASSERT_EQ(Directa->GetInt(), 32);
    // 20 instead of the usual 32 shows that the sky puts back the value it found, not a constant.
    // It must save it only when the lowering starts, or the 4 would be saved over the 20 during
    // the next 30 frames.
    ASSERT_TRUE(Directa->Set(20, ECVF_SetByCode));
    for (int Frame = 0; Frame < 30; ++Frame)
    {
        // 0.01 h a frame is ten times the step that counts as a change, so each frame restarts the
        // wait.
        AjustesEscenografia().HoraActual = 12.0f + 0.01f * float(Frame + 1);
        Tick(DefaultFrameStep);
        EXPECT_EQ(Directa->GetInt(), 4) << Frame;
        EXPECT_EQ(Radiosidad->GetInt(), 8) << Frame;
    }
    // 1.45 seconds after the last change the factors are still low; after 1.55 they are back.
    AdvanceTime(1.45);
    EXPECT_EQ(Directa->GetInt(), 4);
    AdvanceTime(0.1);
    EXPECT_EQ(Directa->GetInt(), 20);
    EXPECT_EQ(Radiosidad->GetInt(), 64);
    EXPECT_FALSE(Mundo().bLumenAcelerado);
    // Console variables outlive the test, and others expect to start from 32.
    Directa->Set(32, ECVF_SetByCode);
}

TEST_F(StravikCielo, MissingSkyContentEndsTheFrameWithOneWarningAndIsTriedAgain)
{
    constexpr const char* Material = "/Game/Kestrune/Escenografia/M_STRV_Cielo";
    QuitarContenido(Material);
    std::vector<std::string> Avisos;
    // The sink writes into a local vector by reference, so it has to be removed before the test
    // ends.
    const int Sumidero = Log::AddSink([&](const FLogCategory&, ELogVerbosity Nivel, const std::string& Linea) {
        if (Nivel == ELogVerbosity::Warning && Linea.find("Scenery sky") != std::string::npos) Avisos.push_back(Linea);
    });
    CargarModelo();
    AdvanceTime(0.1);
    Log::RemoveSink(Sumidero);
    // Nothing after the sphere: no sun either.
    EXPECT_FALSE(Mundo().CieloActor.IsValid());
    EXPECT_FALSE(Mundo().SolActor.IsValid());
    ASSERT_EQ(Avisos.size(), 1u);
    EXPECT_NE(Avisos[0].find("the sky material is missing"), std::string::npos) << Avisos[0];

    // The content comes back: the next frame has its sky.
    FAssetRegistry::Get().RegisterAsset(Material, [](UObject* Paquete, FName Nombre) -> UObject* { return NewObject<UMaterial>(Paquete, nullptr, Nombre); });
    Tick(DefaultFrameStep);
    EXPECT_TRUE(Mundo().CieloActor.IsValid());
    EXPECT_TRUE(Mundo().SolActor.IsValid());
    EXPECT_FALSE(Mundo().CieloActor->IsHidden());
}
