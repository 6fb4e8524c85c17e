// The camera setup document: its exact text, reading it back member by
// member with every number clamped, and the documents that must not harm.

#include "Cameras/CamarasDePrueba.h"
#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikConfigCamaras.h"
#include "Cameras/StravikRayosX.h"

#include "Engine/ActorIterator.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace
{
    class StravikConfigCamaras : public FCamarasTest
    {
    protected:
        AStravikCamaraRig* RigNuevo() { return ObtenerRig(GetWorld(), true); }
    };

    const std::vector<FSTRVPasoCamara> ProgramaPorDefecto = AStravikCamaraRig::ProgramaPorDefecto();

    // Not a single member was taken: the rig as a new one, the program stopped.
    testing::AssertionResult EsComoNuevo(const AStravikCamaraRig& Rig)
    {
        // Compares stored settings only. The camera on air is left out, as reading a document does
        // not change it.
        const AStravikCamaraRig& Nuevo = RigPorDefecto();
        if (Rig.Variantes != Nuevo.Variantes) return testing::AssertionFailure() << "views differ";
        if (Rig.Secuencia != Nuevo.Secuencia) return testing::AssertionFailure() << "program differs";
        if (!(Rig.Movimiento == FSTRVMovimiento())) return testing::AssertionFailure() << "paths differ";
        if (Rig.FovTech != -1.0f || Rig.Fov != Nuevo.Fov) return testing::AssertionFailure() << "fields of view differ";
        if (Rig.bAutoSwitch) return testing::AssertionFailure() << "the program runs";
        return testing::AssertionSuccess();
    }

    // Puts something other than the default into each group that EsComoNuevo looks at, so a reader
    // that forgets to reset one of them is caught.
    void Ensuciar(AStravikCamaraRig& Rig)
    {
        // Indexed by camera number, so entry 0 is the technician's and the 1 belongs to STAGE.
        Rig.Variantes = {0, 0, 0, 0, 0, 1, 0, 0};
        Rig.Secuencia = {{3, 1, 4.0f}};
        Rig.Movimiento.orbRadio = 5.0f;
        Rig.Fov[0] = 80.0f;
        Rig.FovTech = 100.0f;
        Rig.bAutoSwitch = true;
    }
}

TEST_F(StravikConfigCamaras, TheWriterGivesEveryMemberInOrder)
{
    AStravikCamaraRig* Rig = RigNuevo();
    // 0.3f has no exact binary value, so the stored text also settles how a float is spelled, not
    // just the names and order of the members.
    Rig->Movimiento.orbRadio = 0.3f;
    EXPECT_EQ(EscribirConfigCamaras(*Rig), FTempDir::Read(std::string(STRAVIK_FIXTURES) + "/Camaras/RigPorDefectoOrbRadio03.json"));
}

TEST_F(StravikConfigCamaras, ADocumentReadsBackAsItWasWritten)
{
    AStravikCamaraRig* Rig = RigNuevo();
    Rig->Variantes = {0, 0, 2, 3, 1, 1, 0, 2};
    Rig->Secuencia = {{4, 3, 2.5f}, {7, 0, 600.0f}};
    Rig->Movimiento = {12.5f, 3.0f, 90.0f, 2, 1.5f, 2.0f, 2.5f, 40.0f, 12.0f};
    Rig->Fov = {60.0f, 65.5f, -1.0f, 120.0f, 90.0f, -1.0f, 75.0f};
    Rig->FovTech = 100.0f;
    // The X-ray choice and the output rows live outside the rig, yet the writer includes them;
    // they must be set before the text is made.
    FijarRayosXEnPantalla(true);
    SalidasGuardadas()[2] = {-1, -1, 3840, 2160, 60, true, 2, true};
    const std::string Texto = EscribirConfigCamaras(*Rig);

    // Everything is wiped between writing and reading, or the checks would find the old values.
    // The empty document resets the rig, but output rows keep what a document lacks, so this row
    // is cleared by hand.
    FijarRayosXEnPantalla(false);
    SalidasGuardadas()[2] = {};
    ASSERT_TRUE(LeerConfigCamaras(*Rig, "{}"));
    ASSERT_TRUE(LeerConfigCamaras(*Rig, Texto));
    EXPECT_EQ(Rig->Variantes, (std::array<int32_t, 8>{0, 0, 2, 3, 1, 1, 0, 2}));
    EXPECT_EQ(Rig->Secuencia, (std::vector<FSTRVPasoCamara>{{4, 3, 2.5f}, {7, 0, 600.0f}}));
    EXPECT_TRUE(Rig->Movimiento == (FSTRVMovimiento{12.5f, 3.0f, 90.0f, 2, 1.5f, 2.0f, 2.5f, 40.0f, 12.0f}));
    EXPECT_EQ(Rig->Fov, (std::array<float, 7>{60.0f, 65.5f, -1.0f, 120.0f, 90.0f, -1.0f, 75.0f}));
    EXPECT_EQ(Rig->FovTech, 100.0f);
    EXPECT_TRUE(RayosXEnPantalla());
    EXPECT_EQ(SalidasGuardadas()[2], (FSTRVSalida{-1, -1, 3840, 2160, 60, true, 2, true}));
    // Writing once more must give the same text, which also catches a member that changes slightly
    // on the way through.
    EXPECT_EQ(EscribirConfigCamaras(*Rig), Texto);
}

TEST_F(StravikConfigCamaras, MembersAreClampedOneByOne)
{
    struct FCaso
    {
        const char* Documento;
        std::function<void(const AStravikCamaraRig&)> Esperado;
    };
    const FCaso Casos[] = {
        {R"({"fov": [45, 130, 0, -5]})", [](const AStravikCamaraRig& R) {
             // Positive values are held to 60..120, so 45 becomes 60 and 130 becomes 120. Zero and
             // negatives become -1, and so do the cameras the short list does not reach.
             EXPECT_EQ(R.Fov, (std::array<float, 7>{60.0f, 120.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f}));
         }},
        {R"({"fov": [30, 0, 200, -5, 1e300, 1e-50, "90"]})", [](const AStravikCamaraRig& R) {
             // 1e-50 is above zero as a double but vanishes in a float, so it reads as -1 and not
             // as 60. The quoted "90" is no number and is -1 too.
             EXPECT_EQ(R.Fov, (std::array<float, 7>{60.0f, -1.0f, 120.0f, -1.0f, 120.0f, -1.0f, -1.0f}));
         }},
        {R"({"fovTech": 1e300})", [](const AStravikCamaraRig& R) { EXPECT_EQ(R.FovTech, 120.0f); }},
        {R"({"fovTech": true})", [](const AStravikCamaraRig& R) { EXPECT_EQ(R.FovTech, -1.0f); }},
        // Nine entries: the last two are ignored; 3 for STAGE (two views) is its last; fractions truncate.
        {R"({"variantes": [3, 3, 3, 3, 3, 3, 3, 9, 9]})", [](const AStravikCamaraRig& R) {
             // The document's first entry goes to index 1; index 0 stays 0. A 3 is kept by the
             // cameras with four views and becomes 2 for X-RAY and TRAVEL.
             EXPECT_EQ(R.Variantes, (std::array<int32_t, 8>{0, 3, 2, 3, 3, 1, 2, 2}));
         }},
        {R"({"variantes": [1.9, -1e300, null, 7]})", [](const AStravikCamaraRig& R) {
             // 1.9 truncates to 1 and -1e300 stops at 0. The null leaves camera 3 at its default 2
             // instead of counting as zero, and the cameras past the end of the list keep their
             // defaults.
             EXPECT_EQ(R.Variantes, (std::array<int32_t, 8>{0, 1, 0, 2, 3, 0, 1, 1}));
         }},
        {R"({"secuencia": [{"camara": 9}]})", [](const AStravikCamaraRig& R) { EXPECT_EQ(R.Secuencia, ProgramaPorDefecto); }},
        {R"({"secuencia": [{"camara": 2, "variante": 5, "segundos": 0.1}]})", [](const AStravikCamaraRig& R) {
             // View 5 becomes 2, the last one of X-RAY, and 0.1 s is raised to 1.
             EXPECT_EQ(R.Secuencia, (std::vector<FSTRVPasoCamara>{{2, 2, 1.0f}}));
         }},
        {R"({"secuencia": [{"camara": 5, "variante": 1e300, "segundos": 900}, {"camara": 4294967297}, {"camara": "3"},
                           {"camara": 1, "segundos": 1e300}, 7, {"camara": 6.9, "variante": -1e300}]})",
         [](const AStravikCamaraRig& R) {
             // 4294967297 is 2^32 + 1 and would turn into camera 1 if cut to 32 bits; the step is
             // dropped instead, like the quoted camera and the bare 7. In the last step 6.9
             // truncates to 6, and the missing seconds give 1.
             EXPECT_EQ(R.Secuencia, (std::vector<FSTRVPasoCamara>{{5, 1, 600.0f}, {1, 0, 600.0f}, {6, 0, 1.0f}}));
         }},
        {R"({"movimiento": {"orbModo": 7, "orbRadio": 1e300, "orbArco": "x", "xrDist": -1e300, "travFin": 0.25}})",
         [](const AStravikCamaraRig& R) {
             EXPECT_EQ(R.Movimiento.orbModo, 2);
             // 1e300 does not fit in a float and becomes the largest finite one, not infinity, so
             // the paths worked out from it start from a finite number. The text given for orbArco
             // leaves its default of 140.
             EXPECT_EQ(R.Movimiento.orbRadio, FLT_MAX);
             EXPECT_EQ(R.Movimiento.orbArco, 140.0f);
             EXPECT_EQ(R.Movimiento.xrDist, -FLT_MAX);
             EXPECT_EQ(R.Movimiento.travFin, 0.25f);
         }},
        {R"({"movimiento": {"orbModo": -3.5}})", [](const AStravikCamaraRig& R) { EXPECT_EQ(R.Movimiento.orbModo, 0); }},
    };
    AStravikCamaraRig* Rig = RigNuevo();
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Documento);
        // Dirtied again for each case, so a default in the results comes from this read and not
        // from the one before.
        Ensuciar(*Rig);
        EXPECT_TRUE(LeerConfigCamaras(*Rig, Caso.Documento));
        EXPECT_FALSE(Rig->bAutoSwitch);
        Caso.Esperado(*Rig);
    }
}

TEST_F(StravikConfigCamaras, OutputRowsKeepWhatTheDocumentLacksAndStayInRange)
{
    AStravikCamaraRig* Rig = RigNuevo();
    // The view and the X-ray flag are the exception to keeping: neither document row names them,
    // and they come back as -1 and false. Source, size and frame rate stay as they were.
    SalidasGuardadas()[0].Variante = 3;
    SalidasGuardadas()[1].bRayosX = true;
    ASSERT_TRUE(LeerConfigCamaras(*Rig, R"({"salidas": [{"fuente": 2, "ndi": true}, {"alto": 720}]})"));
    EXPECT_EQ(SalidasGuardadas()[0], (FSTRVSalida{2, -1, 1920, 1080, 30, true, 0, false}));
    EXPECT_EQ(SalidasGuardadas()[1], (FSTRVSalida{1, -1, 1920, 720, 30, false, 0, false}));
    EXPECT_EQ(SalidasGuardadas()[2].Fuente, 6);
    EXPECT_EQ(SalidasGuardadas()[3].Fuente, 4);

    struct FCaso
    {
        const char* Fila;
        FSTRVSalida Esperada;
    };
    // The rows show the limits: source -1..8, width and height 16..7680, frames per second 1..240,
    // quality 0..2. Fractions truncate, so 59.9 gives 59. Values of the wrong kind do not count:
    // "3" keeps source 8, and the number 1 does not switch the X-ray flag on.
    const FCaso Casos[] = {
        // A saved "no source" stays no source.
        {R"({"fuente": -1})", {-1, -1, 1920, 1080, 30, false, 0, false}},
        {R"({"fuente": -7, "ancho": 1, "alto": 1e300, "fps": 0, "calidad": 9})", {-1, -1, 16, 7680, 1, false, 2, false}},
        {R"({"fuente": 1e300, "ancho": 8000, "alto": -5, "fps": 1000, "calidad": -2, "rayosx": true})", {8, -1, 7680, 16, 240, false, 0, true}},
        {R"({"fuente": "3", "ndi": "yes", "rayosx": 1, "fps": 59.9})", {8, -1, 1920, 1080, 59, false, 0, false}},
    };
    for (const FCaso& Caso : Casos)
    {
        // Source 8 shows whether a bad value leaves the old one; view 2 and the X-ray flag show
        // that both are reset when absent.
        SalidasGuardadas()[0] = {8, 2, 1920, 1080, 30, false, 0, true};
        ASSERT_TRUE(LeerConfigCamaras(*Rig, std::string(R"({"salidas": [)") + Caso.Fila + "]}"));
        EXPECT_EQ(SalidasGuardadas()[0], Caso.Esperada) << Caso.Fila;
    }
    // An entry that is no object leaves its row.
    SalidasGuardadas()[1].Ancho = 640;
    // The 5 stands in second place and still uses up that place, so the row after it is not
    // shifted. The list also has a fifth entry, and the read still succeeds.
    ASSERT_TRUE(LeerConfigCamaras(*Rig, R"({"salidas": [{}, 5, {}, {}, {"fuente": 0}]})"));
    EXPECT_EQ(SalidasGuardadas()[1].Ancho, 640);
}

TEST_F(StravikConfigCamaras, BadDocumentsResetTheRigAndHarmNothing)
{
    // 600 arrays nested in one another, which must be refused without exhausting the call stack.
    std::string Profundo(600, '[');
    Profundo += std::string(600, ']');
    // Some of these are valid JSON but no object, one is cut off in the middle, and the last has
    // more text after a complete object.
    const std::string Casos[] = {"", "not json", "[1, 2]", "\"text\"", "{\"variantes\": [1", Profundo, "{} {}"};
    AStravikCamaraRig* Rig = RigNuevo();
    for (const std::string& Texto : Casos)
    {
        SCOPED_TRACE(Texto.substr(0, 20));
        Ensuciar(*Rig);
        FijarRayosXEnPantalla(true);
        SalidasGuardadas()[3].Fuente = 0;
        EXPECT_FALSE(LeerConfigCamaras(*Rig, Texto));
        // Refusing the text does not leave the rig alone: it is reset as by an empty document,
        // while the state outside it is kept.
        EXPECT_TRUE(EsComoNuevo(*Rig));
        EXPECT_TRUE(RayosXEnPantalla()) << "a text that is no document keeps the X-ray choice";
        EXPECT_EQ(SalidasGuardadas()[3].Fuente, 0) << "and the output rows";
    }

    // Members of the wrong kind read as absent; a byte-order mark is no harm.
    Ensuciar(*Rig);
    EXPECT_TRUE(LeerConfigCamaras(*Rig, R"({"variantes": 5, "fov": {}, "secuencia": "x", "movimiento": [], "salidas": {}, "rayosX": "true"})"));
    EXPECT_TRUE(EsComoNuevo(*Rig));
    // The loop left the choice on. This text is a document, so a "rayosX" that is no boolean reads
    // as absent and turns it off, unlike the refused texts above.
    EXPECT_FALSE(RayosXEnPantalla());
    // The last escape ends at the brace because that is no hexadecimal digit; a digit or a letter
    // from a to f in its place would be taken into the escape.
    EXPECT_TRUE(LeerConfigCamaras(*Rig, "\xEF\xBB\xBF{\"fovTech\": 70}"));
    EXPECT_EQ(Rig->FovTech, 70.0f);
}

TEST_F(StravikConfigCamaras, TheXRayChoiceBringsTheXRayActor)
{
    AStravikCamaraRig* Rig = RigNuevo();
    ASSERT_TRUE(LeerConfigCamaras(*Rig, R"({"rayosX": true})"));
    EXPECT_TRUE(RayosXEnPantalla());
    // The iterator converts to true when it stands on an actor, so this asks for at least one in
    // the world.
    TActorIterator<AStravikRayosX> RayosX(GetWorld());
    EXPECT_TRUE(static_cast<bool>(RayosX));
    ASSERT_TRUE(LeerConfigCamaras(*Rig, R"({})"));
    EXPECT_FALSE(RayosXEnPantalla());
}

TEST_F(StravikConfigCamaras, ReadingSetsTickingAndKeepsTheViewOnAir)
{
    UStravikCamaras::MostrarCamara(GetWorld(), 6, 2);
    AStravikCamaraRig* Rig = ObtenerRig(GetWorld(), false);
    const FVector Donde = Rig->GetActorLocation();
    // Turned off by hand, so that ticking afterwards can only come from the read.
    Rig->SetActorTickEnabled(false);
    ASSERT_TRUE(LeerConfigCamaras(*Rig, R"({"variantes": [0, 0, 0, 0, 0, 0, 0]})"));
    EXPECT_TRUE(Rig->IsActorTickEnabled()) << "ORBIT is on air";
    EXPECT_EQ(Rig->CamaraActual, 6);
    // The document stores view 0 for ORBIT, but the view on air stays 2: stored views and the one
    // being shown are separate.
    EXPECT_EQ(Rig->VarianteActual, 2);
    EXPECT_EQ(Rig->GetActorLocation(), Donde);
}
