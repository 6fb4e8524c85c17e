// The SCENERY panel's model operations on the scenery state: names shown,
// the rotation and scale steps, the transform fields, DUPLICATE and DELETE,
// the size warning, the texture cap and the list's signature.

#include "EscenografiaDePrueba.h"

#include "Language/StravikIdioma.h"
#include "Scenery/StravikCamposModelo.h"
#include "Scenery/StravikListaModelos.h"
#include "Scenery/StravikPanelEscenografia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
    class StravikListaModelos : public FEscenografiaTest
    {
    protected:
        // Selects a model by its place in the list. The index comes from pointer arithmetic, so
        // Modelo must be an element of ModelosEscenografia() and not a copy of one: the third
        // element gives 2.
        FSTRVModelo& Elegir(FSTRVModelo& Modelo)
        {
            AjustesEscenografia().ModeloSeleccionado = static_cast<int32_t>(&Modelo - ModelosEscenografia().data());
            return Modelo;
        }
    };
}

TEST_F(StravikListaModelos, DisplayNames)
{
    // A .gltf takes the name of its folder when it has one, since its own is often just "scene":
    // "Stage/scene.gltf" gives "Stage", a bare "scene.gltf" gives "scene". A .glb keeps its file
    // name. Extensions match in any case, and the dot in "carpeta.v2" belongs to the folder, so
    // "modelo" stays whole.
    const struct
    {
        const char* Archivo;
        const char* Visible;
    } Casos[] = {
        {"Stage/scene.gltf", "Stage"}, {"scene.gltf", "scene"}, {"props/Truss.GLB", "Truss"}, {"Sala.glb", "Sala"},
        {"a/b/Feria/x.GLTF", "Feria"}, {"sin_extension", "sin_extension"}, {"carpeta.v2/modelo", "modelo"},
    };
    for (const auto& Caso : Casos) EXPECT_EQ(NombreVisibleModelo(Caso.Archivo), Caso.Visible) << Caso.Archivo;
}

TEST_F(StravikListaModelos, RotationAndScaleSteps)
{
    // Rotation wraps into the range above -180 up to and including 180: 170 + 90 = 260 becomes
    // -100, -180 - 90 = -270 becomes 90, and 90 + 90 stays at 180 instead of turning into -180.
    const struct
    {
        float Giro;
        float Paso;
        float Esperado;
    } Giros[] = {{170.0f, 90.0f, -100.0f}, {-180.0f, -90.0f, 90.0f}, {90.0f, 90.0f, 180.0f}, {0.0f, -90.0f, -90.0f}, {-100.0f, -90.0f, 170.0f}};
    FSTRVModelo& Modelo = Elegir(CargarModelo());
    for (const auto& Caso : Giros)
    {
        Modelo.Giro = Caso.Giro;
        // Cleared for each case, so that the flag checked below can only have been raised by this
        // call.
        Modelo.bTransformacionPendiente = false;
        GirarSeleccionado(Caso.Paso);
        EXPECT_FLOAT_EQ(Modelo.Giro, Caso.Esperado) << Caso.Giro << " by " << Caso.Paso;
        EXPECT_TRUE(Modelo.bTransformacionPendiente);
    }
    // The scale steps stop at 0.05 and 1000: 0.2 - 0.25 would be negative and gives 0.05, 999.9 +
    // 0.25 = 1000.15 gives 1000. The typed field in the next test goes lower, down to 0.001.
    const struct
    {
        float Escala;
        float Paso;
        float Esperada;
    } Escalas[] = {{0.2f, -0.25f, 0.05f}, {999.9f, 0.25f, 1000.0f}, {1.0f, 0.25f, 1.25f}, {0.05f, -0.25f, 0.05f}};
    for (const auto& Caso : Escalas)
    {
        Modelo.Escala = Caso.Escala;
        EscalarSeleccionado(Caso.Paso);
        EXPECT_FLOAT_EQ(Modelo.Escala, Caso.Esperada) << Caso.Escala << " by " << Caso.Paso;
    }
}

TEST_F(StravikListaModelos, TransformFieldsStoreWrappedClampedAndFiniteValues)
{
    const float Inf = std::numeric_limits<float>::infinity();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // Field 3 wraps like the rotation steps (270 - 360 = -90, -540 + 720 = 180) and field 4 clamps
    // to 0.001..1000. NaN and infinity are refused, and so is the largest float in fields 0 and 1,
    // although it is finite. Leido is what the field reads afterwards.
    const struct
    {
        int32_t Campo;
        float Valor;
        bool bGuarda;
        float Leido;
    } Casos[] = {
        {3, 270.0f, true, -90.0f}, {3, -540.0f, true, 180.0f}, {4, 0.0f, true, 0.001f}, {4, 5000.0f, true, 1000.0f}, {0, 12.5f, true, 12.5f},
        {2, -3.0f, true, -3.0f}, {1, NaN, false, 0.0f}, {4, Inf, false, 1.0f}, {3, -Inf, false, 0.0f},
        {0, std::numeric_limits<float>::max(), false, 0.0f}, {1, -std::numeric_limits<float>::max(), false, 0.0f},
    };
    EXPECT_FLOAT_EQ(ValorCampoModelo(4), 1.0f) << "no selection: scale 1";
    EXPECT_FLOAT_EQ(ValorCampoModelo(0), 0.0f);
    EXPECT_FALSE(FijarCampoModelo(0, 5.0f)) << "no selection: nothing stored";
    for (const auto& Caso : Casos)
    {
        // A fresh model for each case: after a refused value the field must still read its
        // default, 1 for the scale and 0 for the others.
        ReiniciarEscenografia();
        FSTRVModelo& Modelo = Elegir(CargarModelo());
        Modelo.bTransformacionPendiente = false;
        EXPECT_EQ(FijarCampoModelo(Caso.Campo, Caso.Valor), Caso.bGuarda) << Caso.Campo << " " << Caso.Valor;
        EXPECT_FLOAT_EQ(ValorCampoModelo(Caso.Campo), Caso.Leido) << Caso.Campo << " " << Caso.Valor;
        EXPECT_EQ(Modelo.bTransformacionPendiente, Caso.bGuarda);
    }
}

TEST_F(StravikListaModelos, DuplicateAppendsALoadingCopyOneMetreOn)
{
    FSTRVModelo& Fuente = Elegir(CargarModelo(ESTRVTipoModelo::Recinto));
    Fuente.Ruta = "/x/sala.glb";
    Fuente.X = 2.0;
    Fuente.Y = 3.0;
    Fuente.Z = 0.5;
    Fuente.Giro = 45.0f;
    Fuente.Escala = 2.0f;
    // A second model after the source makes the copy's place visible: it goes to the end, index 2,
    // not next to the source at 1. Adding to the list may move its elements, so Fuente is not used
    // from here on.
    CargarModelo();
    DuplicarModelo(0);
    ASSERT_EQ(ModelosEscenografia().size(), 3u);
    const FSTRVModelo& Copia = ModelosEscenografia().back();
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, 2);
    EXPECT_EQ(Copia.Archivo, "sala.glb");
    EXPECT_EQ(Copia.Ruta, "/x/sala.glb");
    // One metre along X and Y (2 to 3, 3 to 4) keeps the copy from lying exactly over its source;
    // the height stays.
    EXPECT_DOUBLE_EQ(Copia.X, 3.0);
    EXPECT_DOUBLE_EQ(Copia.Y, 4.0);
    EXPECT_DOUBLE_EQ(Copia.Z, 0.5);
    EXPECT_FLOAT_EQ(Copia.Giro, 45.0f);
    EXPECT_FLOAT_EQ(Copia.Escala, 2.0f);
    EXPECT_EQ(Copia.Tipo, ESTRVTipoModelo::Recinto);
    // The copy takes over the file and the transform but not the loaded state or the actor: it
    // waits for a load of its own.
    EXPECT_EQ(Copia.Estado, ESTRVEstadoModelo::EnEspera);
    EXPECT_FALSE(Copia.Actor.IsValid());

    DuplicarModelo(1);
    EXPECT_EQ(ModelosEscenografia().back().Estado, ESTRVEstadoModelo::NoEncontrado) << "a model without a file stays missing";
    // Indices past the end or below zero are ignored, so the count stays at the three models plus
    // the copy made just above.
    DuplicarModelo(9);
    DuplicarModelo(-1);
    EXPECT_EQ(ModelosEscenografia().size(), 4u);
}

TEST_F(StravikListaModelos, DeleteUnloadsAndMovesTheSelection)
{
    for (int I = 0; I < 3; ++I) CargarModelo();
    // Taken before the deletion, because the record that holds the actor is removed with it.
    AActor* Ultimo = ModelosEscenografia().back().Actor.Get();
    // The selection keeps its index while a model is there, else moves to the new last one: 2 of
    // three gives 1, 0 of two stays 0, and 0 of one gives -1. With -1 a further delete does
    // nothing.
    AjustesEscenografia().ModeloSeleccionado = 2;
    BorrarSeleccionado();
    EXPECT_EQ(ModelosEscenografia().size(), 2u);
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, 1) << "the new last one";
    EXPECT_TRUE(!IsValid(Ultimo) || Ultimo->IsActorBeingDestroyed());
    AjustesEscenografia().ModeloSeleccionado = 0;
    BorrarSeleccionado();
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, 0) << "the one now at its place";
    BorrarSeleccionado();
    EXPECT_TRUE(ModelosEscenografia().empty());
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, -1);
    BorrarSeleccionado();
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, -1);
}

TEST_F(StravikListaModelos, SizeWarnings)
{
    // What counts is the size after scaling: 2 m at scale 10 is 20 m and passes, while 100 m at
    // scale 2 is 200 m and is too big. Objects get no warning, nor does a model that is still
    // being read.
    const struct
    {
        ESTRVTipoModelo Tipo;
        ESTRVEstadoModelo Estado;
        double Largo;
        float Escala;
        const char* Aviso;
    } Casos[] = {
        {ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Cargado, 200.0, 1.0f, "Very big for a venue: it may be in another unit. Lower the SCALE."},
        {ESTRVTipoModelo::Objeto, ESTRVEstadoModelo::Cargado, 200.0, 1.0f, ""},
        {ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Cargado, 2.0, 1.0f, "Very small for a venue: it may be in another unit. Raise the SCALE."},
        {ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Cargado, 2.0, 10.0f, ""},
        {ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Cargado, 100.0, 2.0f, "Very big for a venue: it may be in another unit. Lower the SCALE."},
        {ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Leyendo, 200.0, 1.0f, ""},
        {ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Cargado, 30.0, 1.0f, ""},
    };
    EXPECT_EQ(AvisoTamano(), "") << "nothing selected";
    for (const auto& Caso : Casos)
    {
        ReiniciarEscenografia();
        FSTRVModelo& Modelo = Elegir(CargarModelo(Caso.Tipo, Caso.Estado));
        // Largo is the longest side, laid along Y: 200 gives a box of 100 x 200 x 50 m.
        Modelo.Tamano = FVector(Caso.Largo / 2.0, Caso.Largo, Caso.Largo / 4.0);
        Modelo.Escala = Caso.Escala;
        EXPECT_EQ(AvisoTamano(), Caso.Aviso) << Caso.Largo << " m at " << Caso.Escala;
    }
}

TEST_F(StravikListaModelos, TextureCapReloadsOnlyOnAChange)
{
    FSTRVModelo& Cargado = CargarModelo();
    // Kept apart from the record, whose own handle is expected to be empty after the reload.
    AActor* Actor = Cargado.Actor.Get();
    CargarModelo(ESTRVTipoModelo::Objeto, ESTRVEstadoModelo::NoEncontrado);
    EXPECT_FALSE(FijarTopeTexturas(0)) << "the cap in force";
    EXPECT_EQ(ModelosEscenografia()[0].Estado, ESTRVEstadoModelo::Cargado);
    // A new cap sends the loaded model back to waiting and takes its actor away. The model whose
    // file was not found has nothing to load again and keeps its state.
    EXPECT_TRUE(FijarTopeTexturas(2048));
    EXPECT_EQ(AjustesEscenografia().TopeTexturas, 2048);
    EXPECT_EQ(ModelosEscenografia()[0].Estado, ESTRVEstadoModelo::EnEspera);
    EXPECT_FALSE(ModelosEscenografia()[0].Actor.IsValid());
    EXPECT_TRUE(!IsValid(Actor) || Actor->IsActorBeingDestroyed());
    EXPECT_EQ(ModelosEscenografia()[1].Estado, ESTRVEstadoModelo::NoEncontrado);
}

TEST_F(StravikListaModelos, SignatureFollowsStatesNamesAndLanguageNotMoves)
{
    FSTRVModelo& Modelo = CargarModelo(ESTRVTipoModelo::Objeto, ESTRVEstadoModelo::Leyendo);
    const uint32_t Antes = FirmaListaModelos();
    Modelo.X = 5.0;
    Modelo.Giro = 30.0f;
    Modelo.Tipo = ESTRVTipoModelo::Recinto;
    EXPECT_EQ(FirmaListaModelos(), Antes) << "moves and types do not rebuild the list";
    // Meshes finished while the model is still being read are part of the signature, so the list
    // can show progress. From here each change is compared with the signature taken just before
    // it.
    Modelo.MallasListas = 3;
    EXPECT_NE(FirmaListaModelos(), Antes);
    const uint32_t Progreso = FirmaListaModelos();
    Modelo.Archivo = "otra.glb";
    EXPECT_NE(FirmaListaModelos(), Progreso);
    const uint32_t Nombre = FirmaListaModelos();
    FijarIdioma(true, false);
    EXPECT_NE(FirmaListaModelos(), Nombre);
    // The language goes back first, so that against Nombre the selection is the one thing that
    // differs.
    FijarIdioma(false, false);
    AjustesEscenografia().ModeloSeleccionado = 0;
    EXPECT_NE(FirmaListaModelos(), Nombre);
}

TEST_F(StravikListaModelos, EverySignatureBuildsOnceTheTopOneAndZeroIncluded)
{
    // Having built nothing is a state of its own, not a reserved number: with no signature yet,
    // both 0 and 0xFFFFFFFF ask for a build, and the same values ask for none once they are
    // stored.
    const struct
    {
        std::optional<uint32_t> Construida;
        uint32_t Nueva;
        bool bConstruir;
    } Casos[] = {
        {std::nullopt, 0xFFFFFFFFu, true}, {0xFFFFFFFFu, 0xFFFFFFFFu, false}, {std::nullopt, 0u, true},
        {0u, 0u, false},                   {0xFFFFFFFEu, 0xFFFFFFFFu, true},  {0xFFFFFFFFu, 0u, true},
    };
    for (const auto& Caso : Casos)
    {
        // A copy, because FirmaNueva stores the new signature in its first argument and the cases
        // are const.
        std::optional<uint32_t> Construida = Caso.Construida;
        EXPECT_EQ(FirmaNueva(Construida, Caso.Nueva), Caso.bConstruir) << Caso.Nueva;
        EXPECT_EQ(Construida, Caso.Nueva);
    }
}
