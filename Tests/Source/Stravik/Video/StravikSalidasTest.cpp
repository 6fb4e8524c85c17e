// The output library's rules without pictures: what the readers give with
// and without a rig, what ConfigurarSalida refuses and clamps, what
// ApagarSalidas stops and keeps, and which world and rig they use.

#include "Cameras/StravikNombresCamara.h"
#include "Video/StravikSalidas.h"
#include "Video/StravikSalidasRig.h"

#include "Engine/ActorIterator.h"
#include "Engine/SceneComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "TestFiles/SharedNamespace.h"
#include "Video/NDI/NDISourceRegistry.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace
{
    class StravikSalidas : public FEngineTest
    {
    protected:
        FSharedNamespace Namespace;

        AStravikSalidasRig* Rig() const { return ObtenerSalidasRig(GetWorld(), false); }
        // Walks the world's actors itself instead of asking the library, so the count does not
        // depend on the look-up that these tests check.
        int32_t NumRigs() const
        {
            int32_t N = 0;
            for (TActorIterator<AStravikSalidasRig> It(GetWorld()); It; ++It) ++N;
            return N;
        }
        // A request that is valid as it stands: source 0, 64x36, over NDI, and the defaults for
        // the rest (30 fps, quality 0, view -1). Tests change one thing in a copy, so a difference
        // in the result comes from that change.
        static FSTRVSalida Tecnico()
        {
            FSTRVSalida Salida;
            Salida.Fuente = 0;
            Salida.Ancho = 64;
            Salida.Alto = 36;
            Salida.bNDI = true;
            return Salida;
        }
    };
}

TEST_F(StravikSalidas, ReadersGiveTheDefaultSlotWithoutARigOrForAnotherNumber)
{
    // The defaults are checked field by field first, because the comparisons below only say that a
    // slot equals this object.
    const FSTRVSalida Defecto;
    EXPECT_EQ(Defecto.Fuente, -1);
    EXPECT_EQ(Defecto.Variante, -1);
    EXPECT_EQ(Defecto.Ancho, 1920);
    EXPECT_EQ(Defecto.Alto, 1080);
    EXPECT_EQ(Defecto.FPS, 30);
    EXPECT_FALSE(Defecto.bNDI);
    EXPECT_EQ(Defecto.Calidad, 0);
    EXPECT_FALSE(Defecto.bRayosX);
    // 1 and 4 are the ends of the valid range, 0 and 5 the first numbers outside it; without a rig
    // they all read alike.
    for (const int32_t Numero : {0, 1, 4, 5})
    {
        EXPECT_EQ(UStravikSalidas::ObtenerSalida(GetWorld(), Numero), Defecto) << "no rig, output " << Numero;
        EXPECT_EQ(UStravikSalidas::FpsSalida(GetWorld(), Numero), 0.0f) << Numero;
    }
    UStravikSalidas::ApagarSalidas(GetWorld());
    EXPECT_EQ(NumRigs(), 0) << "the readers and ApagarSalidas never spawn the rig";

    // From here a rig exists with output 2 alone configured, so the default must now come from the
    // range test (0 and 5) or from an untouched slot (1), no longer from the lack of a rig.
    ASSERT_TRUE(UStravikSalidas::ConfigurarSalida(GetWorld(), 2, Tecnico()));
    for (const int32_t Numero : {0, 5}) EXPECT_EQ(UStravikSalidas::ObtenerSalida(GetWorld(), Numero), Defecto) << Numero;
    EXPECT_EQ(UStravikSalidas::ObtenerSalida(GetWorld(), 1), Defecto);
    EXPECT_EQ(UStravikSalidas::ObtenerSalida(GetWorld(), 2), LimitarSalida(Tecnico()));

    EXPECT_EQ(UStravikSalidas::NombreEmisor(3), "STRV OUT 3");
    EXPECT_EQ(UStravikSalidas::NombreEmisor(0), "STRV OUT 0") << "any number, no range test";
}

TEST_F(StravikSalidas, ConfigurationsAreRefusedOrClamped)
{
    // One request and its outcome. Cambiar edits the valid request before it is sent; Esperado
    // edits what should be read back, which starts from the same valid request when it is accepted
    // and from the slot's earlier content when it is refused.
    struct FCaso
    {
        const char* Que;
        int32_t Numero;
        std::function<void(FSTRVSalida&)> Cambiar;
        bool bAceptada;
        std::function<void(FSTRVSalida&)> Esperado;
    };
    const auto Nada = [](FSTRVSalida&) {};
    // Views count from 0, so the last one is the number of views less one; asking for view 99 must
    // end there.
    const int32_t UltimaVista = NumVariantes(1) - 1;
    // The rows share one world and run in order. The refused ones come first, so the slots they
    // must leave alone still hold the defaults; each accepted row then replaces the whole slot,
    // and nothing of the row before may show through.
    const FCaso Casos[] = {
        {"output 0", 0, Nada, false, Nada},
        {"output 5", 5, Nada, false, Nada},
        {"output -1", -1, Nada, false, Nada},
        {"output 2147483647", INT_MAX, Nada, false, Nada},
        {"source -2", 1, [](FSTRVSalida& S) { S.Fuente = -2; }, false, Nada},
        {"source 9", 1, [](FSTRVSalida& S) { S.Fuente = 9; }, false, Nada},
        {"width 0", 1, [](FSTRVSalida& S) { S.Ancho = 0; }, true, [](FSTRVSalida& S) { S.Ancho = 16; }},
        {"width 100000", 1, [](FSTRVSalida& S) { S.Ancho = 100000; }, true, [](FSTRVSalida& S) { S.Ancho = 7680; }},
        {"height -5", 3, [](FSTRVSalida& S) { S.Alto = -5; }, true, [](FSTRVSalida& S) { S.Alto = 16; }},
        {"0 fps", 1, [](FSTRVSalida& S) { S.FPS = 0; }, true, [](FSTRVSalida& S) { S.FPS = 1; }},
        {"10000 fps", 4, [](FSTRVSalida& S) { S.FPS = 10000; }, true, [](FSTRVSalida& S) { S.FPS = 240; }},
        {"quality 7", 1, [](FSTRVSalida& S) { S.Calidad = 7; }, true, [](FSTRVSalida& S) { S.Calidad = 2; }},
        {"camera 1, view 99", 2, [](FSTRVSalida& S) { S.Fuente = 1; S.Variante = 99; }, true,
         [&](FSTRVSalida& S) { S.Fuente = 1; S.Variante = UltimaVista; }},
        {"camera 1, view -7: its stored one", 2, [](FSTRVSalida& S) { S.Fuente = 1; S.Variante = -7; }, true,
         [](FSTRVSalida& S) { S.Fuente = 1; S.Variante = -1; }},
        {"off", 1, [](FSTRVSalida& S) { S.Fuente = -1; }, true, [](FSTRVSalida& S) { S.Fuente = -1; }},
    };
    for (const FCaso& Caso : Casos)
    {
        FSTRVSalida Pedida = Tecnico();
        Caso.Cambiar(Pedida);
        // Read before the request, since a refusal must leave exactly this behind. For a number
        // outside 1 to 4 it is the default slot both times.
        const FSTRVSalida Antes = UStravikSalidas::ObtenerSalida(GetWorld(), Caso.Numero);
        EXPECT_EQ(UStravikSalidas::ConfigurarSalida(GetWorld(), Caso.Numero, Pedida), Caso.bAceptada) << Caso.Que;
        // For "width 100000" the expected slot is the valid request with its width set to 7680:
        // the height stays 36, so one clamped field does not touch the others or keep the
        // picture's proportions.
        FSTRVSalida Esperada = Caso.bAceptada ? Tecnico() : Antes;
        Caso.Esperado(Esperada);
        EXPECT_EQ(UStravikSalidas::ObtenerSalida(GetWorld(), Caso.Numero), Esperada) << Caso.Que;
    }
    // The accepted rows went to outputs 1, 2, 3 and 4, and one rig serves them all.
    EXPECT_EQ(NumRigs(), 1);
}

TEST_F(StravikSalidas, OnlyAGameWorldGetsARigAndTheFirstLiveOneIsUsed)
{
    EXPECT_FALSE(UStravikSalidas::ConfigurarSalida(nullptr, 1, Tecnico())) << "no context";
    // The fixture does not know this world, so the test destroys it itself once both checks are
    // done.
    UWorld* Editor = UWorld::CreateWorld(EWorldType::Editor, false);
    EXPECT_FALSE(UStravikSalidas::ConfigurarSalida(Editor, 1, Tecnico())) << "an editor world";
    // Passing true makes no difference in an editor world: the answer is still null.
    EXPECT_EQ(ObtenerSalidasRig(Editor, true), nullptr);
    Editor->DestroyWorld(false);
    EXPECT_EQ(NumRigs(), 0);

    // Spawned directly, because going through the library would find the first rig and never make
    // a second. The order matters: the one spawned first must take the configuration, while the
    // other's slot keeps source -1.
    auto* Primero = GetWorld()->SpawnActor<AStravikSalidasRig>(AStravikSalidasRig::StaticClass(), FTransform::Identity);
    auto* Segundo = GetWorld()->SpawnActor<AStravikSalidasRig>(AStravikSalidasRig::StaticClass(), FTransform::Identity);
    ASSERT_TRUE(UStravikSalidas::ConfigurarSalida(GetWorld(), 1, Tecnico()));
    EXPECT_EQ(Primero->GetSalida(1).Fuente, 0);
    EXPECT_EQ(Segundo->GetSalida(1).Fuente, -1);
    // No tick runs between Destroy and the look-up, so the first rig has to be passed over at once
    // and not from the next frame on.
    Primero->Destroy();
    EXPECT_EQ(Rig(), Segundo) << "a rig being destroyed is skipped";
}

TEST_F(StravikSalidas, SwitchingOffStopsEverySlotAndKeepsItsOtherSettings)
{
    // Spawned by hand so that its state before any configuration can be seen: no tick and no
    // picture. The local name hides the fixture's Rig() for the rest of the test.
    auto* Rig = GetWorld()->SpawnActor<AStravikSalidasRig>(AStravikSalidasRig::StaticClass(), FTransform::Identity);
    ASSERT_TRUE(Rig);
    EXPECT_FALSE(Rig->IsActorTickEnabled());
    EXPECT_EQ(Rig->GetRootComponent()->GetName(), "Raiz");
    UStravikSalidas::ApagarSalidas(GetWorld());
    EXPECT_FALSE(Rig->IsActorTickEnabled()) << "never started";
    EXPECT_EQ(Rig->GetImagen(1), nullptr) << "the constructor makes no picture";

    // 50 fps differs from the default 30, so a slot that was reset instead of switched off would
    // show in the comparison below.
    FSTRVSalida Camara = Tecnico();
    Camara.Fuente = 3;
    Camara.FPS = 50;
    ASSERT_TRUE(UStravikSalidas::ConfigurarSalida(GetWorld(), 4, Camara));
    EXPECT_TRUE(Rig->IsActorTickEnabled());
    EXPECT_TRUE(Rig->GetImagen(4));
    // The second pass switches off what is off already and must find the same state.
    for (int Vez = 0; Vez < 2; ++Vez)
    {
        UStravikSalidas::ApagarSalidas(GetWorld());
        // The slot holds the limited form of the request, so the expectation goes through
        // LimitarSalida too; then only the source changes, to -1, and 64x36, 50 fps and NDI
        // remain.
        FSTRVSalida Esperada = LimitarSalida(Camara);
        Esperada.Fuente = -1;
        EXPECT_EQ(UStravikSalidas::ObtenerSalida(GetWorld(), 4), Esperada) << "sizes and rate kept, time " << Vez;
        EXPECT_EQ(UStravikSalidas::FpsSalida(GetWorld(), 4), 0.0f);
        EXPECT_EQ(Rig->GetContabilidad(4).Segundo, -1);
        // Output 4 was the only one on, so the rig has nothing left to tick for.
        EXPECT_FALSE(Rig->IsActorTickEnabled());
        EXPECT_TRUE(Rig->GetImagen(4)) << "the picture stays";
    }
}

TEST_F(StravikSalidas, TheRigsEndStopsItsSenders)
{
    ASSERT_TRUE(UStravikSalidas::ConfigurarSalida(GetWorld(), 1, Tecnico()));
    ASSERT_TRUE(UStravikSalidas::ConfigurarSalida(GetWorld(), 3, Tecnico()));
    EXPECT_TRUE(FNDISourceRegistry::Get().Find("STRV OUT 1"));
    // Output 3 is configured again while it is on, with the transport as the only change; the
    // sender of the old transport must not outlive that.
    FSTRVSalida Spout = Tecnico();
    Spout.bNDI = false;
    ASSERT_TRUE(UStravikSalidas::ConfigurarSalida(GetWorld(), 3, Spout));
    EXPECT_FALSE(FNDISourceRegistry::Get().Find("STRV OUT 3")) << "switching to Spout ends the NDI source";
    UStravikSalidas::ApagarSalidas(GetWorld());
    EXPECT_FALSE(FNDISourceRegistry::Get().Find("STRV OUT 1"));

    // An output is started again after everything was switched off, so that a live sender exists
    // when the rig is destroyed. The registry is asked straight after Destroy, with no tick in
    // between that could do the clean-up.
    ASSERT_TRUE(UStravikSalidas::ConfigurarSalida(GetWorld(), 2, Tecnico()));
    EXPECT_TRUE(FNDISourceRegistry::Get().Find("STRV OUT 2"));
    Rig()->Destroy();
    EXPECT_FALSE(FNDISourceRegistry::Get().Find("STRV OUT 2")) << "the rig's end";
}
