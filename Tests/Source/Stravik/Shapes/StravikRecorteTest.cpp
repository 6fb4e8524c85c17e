// Cut geometry: the UV fit, the cut mesh, the boxes of a stored slice, the
// caches (full keys behind the 32-bit hashes) and the registry of sources.

#include "FormasDePrueba.h"

#include "Shapes/StravikFormasSubsystem.h"
#include "Shapes/StravikRecorte.h"
#include "Shapes/StravikRejilla.h"

#include "Engine/BodySetup.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"
#include "Object/ObjectIterator.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    struct FVerticePrueba
    {
        FVector Posicion;
        FVector2D UV;
    };

    // A mesh asset (not made at run time) of the vertices: by default a quad (0, 1, 2), (0, 2, 3).
    UStaticMesh* Malla(const std::vector<FVerticePrueba>& Vertices, std::vector<uint32_t> Indices = {0, 1, 2, 0, 2, 3})
    {
        // A package as the outer makes the mesh count as an asset; the cuts have the subsystem as
        // theirs.
        auto* Mesh = NewObject<UStaticMesh>(CreatePackage("/Game/Pruebas/Mallas"));
        FStaticMeshRawData Raw;
        for (const FVerticePrueba& V : Vertices)
        {
            // Positions are stored in single precision, which is why the tests compare them with a
            // tolerance.
            Raw.Positions.emplace_back(V.Posicion);
            Raw.UV0.push_back(V.UV);
        }
        Raw.Indices = std::move(Indices);
        std::string Error;
        EXPECT_TRUE(Mesh->BuildFromRawData(Raw, Error)) << Error;
        return Mesh;
    }

    // A 200 x 100 quad in XY whose UVs follow u = SU x / 200 + 0.5, v = SV y / 100 + 0.5, wound so its face normal is +Z or -Z.
    UStaticMesh* Cuadro(double SU, double SV, bool bNormalArriba)
    {
        // Z is 7 and not 0, so a cut that ignored the height of its source would be noticed.
        std::vector<FVerticePrueba> V;
        for (const auto& [X, Y] : {std::pair{-100.0, -50.0}, std::pair{100.0, -50.0}, std::pair{100.0, 50.0}, std::pair{-100.0, 50.0}})
        {
            V.push_back({FVector(X, Y, 7.0), FVector2D(SU * X / 200.0 + 0.5, SV * Y / 100.0 + 0.5)});
        }
        // The corners run anticlockwise seen from above, so (0, 1, 2) gives (200, 0) x (200, 100),
        // which points to +Z. Swapping the last two indices of each triangle turns it to -Z.
        return Malla(V, bNormalArriba ? std::vector<uint32_t>{0, 1, 2, 0, 2, 3} : std::vector<uint32_t>{0, 2, 1, 0, 3, 2});
    }

    // A 100 cm square laid out as the engine's plane: u = x / 100 + 0.5, v = 0.5 - y / 100, normal +Z.
    UStaticMesh* PlanoNuevo()
    {
        // v falls as y grows: the corner (-50, -50) has UV (0, 1). That mirrored layout is why
        // cuts of this plane need their triangles wound the other way.
        std::vector<FVerticePrueba> V;
        for (const auto& [X, Y] : {std::pair{-50.0, -50.0}, std::pair{50.0, -50.0}, std::pair{50.0, 50.0}, std::pair{-50.0, 50.0}})
        {
            V.push_back({FVector(X, Y, 0.0), FVector2D(X / 100.0 + 0.5, 0.5 - Y / 100.0)});
        }
        return Malla(V);
    }

    // The cross product of two edges, not normalised, since only its direction matters. A triangle
    // without area gives zero, so the "greater than 0" checks reject those too.
    FVector Normal(const FStaticMeshLODResources& LOD, size_t Triangulo)
    {
        const FVector P0(LOD.Positions[LOD.Indices[Triangulo * 3]]);
        return (FVector(LOD.Positions[LOD.Indices[Triangulo * 3 + 1]]) - P0) ^ (FVector(LOD.Positions[LOD.Indices[Triangulo * 3 + 2]]) - P0);
    }

    // Exact comparison, in order. With both ends given, std::equal also returns false when the
    // lengths differ.
    bool MismasCajas(const std::vector<FBox2D>& A, const std::vector<FBox2D>& B)
    {
        return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const FBox2D& X, const FBox2D& Y) { return X.Min == Y.Min && X.Max == Y.Max; });
    }

    // Counts the valid meshes in the whole process. Taken before and after a call, an unchanged
    // count shows that nothing new was built.
    int32_t MallasVivas()
    {
        int32_t Cuantas = 0;
        for (UStaticMesh* Mesh : TObjectRange<UStaticMesh>()) Cuantas += IsValid(Mesh) ? 1 : 0;
        return Cuantas;
    }

    class StravikRecorte : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            // The stored shapes are kept outside the fixture, so they are cleared before and after
            // each test; otherwise a slice name set in one would be found in the next.
            BorrarFormas();
            Subsistema = GetWorld()->GetSubsystem<UStravikFormasSubsystem>();
            ASSERT_NE(Subsistema, nullptr);
        }
        void TearDown() override
        {
            BorrarFormas();
            FEngineTest::TearDown();
        }

        UStravikFormasSubsystem* Subsistema = nullptr;
        // Built along with the fixture object, before SetUp. The framework makes a new fixture for
        // each test, so each has a plane of its own with no cuts yet.
        UStaticMesh* Plano = PlanoNuevo();
    };
}

TEST_F(StravikRecorte, TheFitFindsTheUVLayoutOrKeepsTheDefault)
{
    // All four corners share one UV: the fit has an exact answer, with slopes of 0, but it can't
    // be inverted to place anything.
    const FVerticePrueba Constantes[] = {{{0, 0, 0}, {0.5, 0.5}}, {{1, 0, 0}, {0.5, 0.5}}, {{1, 1, 0}, {0.5, 0.5}}, {{0, 1, 0}, {0.5, 0.5}}};
    // The quad stands at y = 3 throughout, so how the UVs depend on y can't be worked out.
    const FVerticePrueba Vertical[] = {{{0, 3, 0}, {0, 0}}, {{1, 3, 0}, {1, 0}}, {{1, 3, 1}, {1, 1}}, {{0, 3, 1}, {0, 1}}};
    struct FCaso
    {
        const char* Caso;
        UStaticMesh* Mesh;
        bool bValido;
        // The layout fitted is u = AU x + BU y + CU and v = AV x + BV y + CV, in mesh units.
        double AU, BU, CU, AV, BV, CV;
    };
    // For Cuadro(-1, 1) the slopes are -1 / 200 = -0.005 and 1 / 100 = 0.01. Where no fit is
    // possible the default stays: 0.01 for both slopes and 0.5 for both offsets. Constant UVs are
    // the exception: they are marked invalid but keep the fitted zeros.
    const FCaso Casos[] = {
        {"the engine plane", LoadObject<UStaticMesh>(nullptr, EngineResources::Plane), true, 0.01, 0, 0.5, 0, -0.01, 0.5},
        {"a quad", Cuadro(-1, 1, true), true, -0.005, 0, 0.5, 0, 0.01, 0.5},
        {"constant UVs", Malla({std::begin(Constantes), std::end(Constantes)}), false, 0, 0, 0.5, 0, 0, 0.5},
        {"an upright plane", Malla({std::begin(Vertical), std::end(Vertical)}), false, 0.01, 0, 0.5, 0, 0.01, 0.5},
        {"two vertices", Malla({{{0, 0, 0}, {0, 0}}, {{1, 1, 0}, {1, 1}}}, {0, 1, 1}), false, 0.01, 0, 0.5, 0, 0.01, 0.5},
        {"not built", NewObject<UStaticMesh>(), false, 0.01, 0, 0.5, 0, 0.01, 0.5},
        {"no mesh", nullptr, false, 0.01, 0, 0.5, 0, 0.01, 0.5},
    };
    for (const FCaso& Caso : Casos)
    {
        const FSTRVAjusteUV A = AjusteUVDeMalla(Caso.Mesh);
        EXPECT_EQ(A.bValido, Caso.bValido) << Caso.Caso;
        const double Obtenidos[] = {A.AU, A.BU, A.CU, A.AV, A.BV, A.CV};
        const double Esperados[] = {Caso.AU, Caso.BU, Caso.CU, Caso.AV, Caso.BV, Caso.CV};
        for (int K = 0; K < 6; ++K) EXPECT_NEAR(Obtenidos[K], Esperados[K], 1e-9) << Caso.Caso << ", coefficient " << K;
    }
}

TEST_F(StravikRecorte, AFreedOrRebuiltMeshIsFittedAgain)
{
    UStaticMesh* Mesh = Cuadro(1, 1, true);
    EXPECT_NEAR(AjusteUVDeMalla(Mesh).AU, 0.005, 1e-12);

    // Rebuilt in place with mirrored UVs.
    FStaticMeshRawData Raw = *Cuadro(-1, 1, true)->GetLODResources(0);
    std::string Error;
    // The mesh object and its address stay the same and only its contents change, so a fit
    // remembered by pointer alone would still answer 0.005.
    ASSERT_TRUE(Mesh->BuildFromRawData(Raw, Error)) << Error;
    EXPECT_NEAR(AjusteUVDeMalla(Mesh).AU, -0.005, 1e-12);

    // Freed: a new mesh, maybe at the same address, has its own fit.
    Mesh->MarkAsGarbage();
    CollectGarbage();
    UStaticMesh* Otra = Cuadro(1, -1, true);
    EXPECT_NEAR(AjusteUVDeMalla(Otra).BV, -0.01, 1e-12);
    EXPECT_NEAR(AjusteUVDeMalla(Otra).AU, 0.005, 1e-12);
}

TEST_F(StravikRecorte, TheCutMeshHasOneQuadPerRectangleInTheSourcePlane)
{
    auto* Material = NewObject<UMaterial>();
    // A named slot with its own material, to check below that the cut takes both over.
    Plano->SetStaticMaterials({{Material, "Pantalla", "Pantalla"}});
    const FSTRVFormaSlice Forma = FormaConHuecoCentrado();
    UStaticMesh* Corte = MallaRecortada(Subsistema, Plano, Forma);
    ASSERT_NE(Corte, nullptr);

    // The expected boxes come from the same grid functions, so the cut is compared quad by quad,
    // in the same order. What is tested is the step from boxes to vertices.
    const FRejilla Visible = RejillaVisible(Forma, 1024, 576);
    const std::vector<FBox2D> Cajas = CajasDeRectangulos(Visible, RectangulosDeRejilla(Visible));
    // A centred hole leaves four rectangles around it: four corners each make 16 vertices, and two
    // triangles each make 24 indices.
    ASSERT_EQ(Cajas.size(), 4u);
    const FStaticMeshLODResources& LOD = *Corte->GetLODResources(0);
    ASSERT_EQ(LOD.Positions.size(), 16u);
    ASSERT_EQ(LOD.Indices.size(), 24u);
    for (size_t K = 0; K < 4; ++K)
    {
        const FBox2D& Caja = Cajas[K];
        // The order of the corners is fixed: smallest u and v first, then along u, then along v,
        // then back. The index triples below depend on it.
        const FVector2D Esquinas[4] = {{Caja.Min.X, Caja.Min.Y}, {Caja.Max.X, Caja.Min.Y}, {Caja.Max.X, Caja.Max.Y}, {Caja.Min.X, Caja.Max.Y}};
        for (size_t C = 0; C < 4; ++C)
        {
            const size_t V = K * 4 + C;
            // The plane: x = 100 (u - 0.5), y = -100 (v - 0.5), at its middle z.
            EXPECT_NEAR(LOD.Positions[V].X, 100.0 * (Esquinas[C].X - 0.5), 1e-3) << V;
            EXPECT_NEAR(LOD.Positions[V].Y, -100.0 * (Esquinas[C].Y - 0.5), 1e-3) << V;
            EXPECT_EQ(LOD.Positions[V].Z, 0.0f) << V;
            // The UVs must equal the corners exactly; only the positions, worked out from the fit
            // and stored in single precision, have a tolerance.
            EXPECT_EQ(LOD.UV0[V], Esquinas[C]) << V;
            EXPECT_EQ(LOD.Normals[V], FVector3f(0, 0, 1)) << V;
            EXPECT_EQ(LOD.Tangents[V], FVector3f(1, 0, 0)) << V;
        }
        // The plane's winding is reversed: (0, 2, 1), (0, 3, 2).
        const uint32_t B = static_cast<uint32_t>(K * 4);
        const std::vector<uint32_t> Triangulos(LOD.Indices.begin() + static_cast<long>(K * 6), LOD.Indices.begin() + static_cast<long>(K * 6 + 6));
        // For the second quad, B is 4 and the triples are (4, 6, 5) and (4, 7, 6).
        EXPECT_EQ(Triangulos, (std::vector<uint32_t>{B, B + 2, B + 1, B, B + 3, B + 2})) << K;
    }
    for (size_t T = 0; T < 8; ++T) EXPECT_GT(Normal(LOD, T).Z, 0.0) << "triangle " << T << " faces the source's way";

    // Only the beginning of the name is checked.
    EXPECT_EQ(Corte->GetName().rfind("STRV_Recorte_", 0), 0u) << Corte->GetName();
    EXPECT_EQ(Corte->GetOuter(), Subsistema);
    EXPECT_TRUE(EsMallaTransitoria(Corte));
    EXPECT_FALSE(EsMallaTransitoria(Plano));
    ASSERT_EQ(Corte->GetStaticMaterials().size(), 1u);
    EXPECT_EQ(Corte->GetStaticMaterials()[0].MaterialSlotName, FName("Pantalla"));
    EXPECT_EQ(Corte->GetMaterial(0), Material);
    ASSERT_NE(Corte->GetBodySetup(), nullptr);
    // Collision uses the cut's own triangles, from both sides, so a trace goes through the hole
    // and hits what is left. A simple box would close the hole again.
    EXPECT_TRUE(Corte->GetBodySetup()->bDoubleSidedGeometry);
    EXPECT_EQ(Corte->GetBodySetup()->CollisionTraceFlag, CTF_UseComplexAsSimple);
    EXPECT_TRUE(Corte->GetBodySetup()->HasCreatedPhysicsMeshes());
    // The hole doesn't touch the border, so the cut still reaches all four edges and its bounds
    // match the source's.
    const FBox Fuente = Plano->GetBoundingBox(), Recortada = Corte->GetBoundingBox();
    EXPECT_TRUE(Recortada.Min.Equals(Fuente.Min, 1e-4) && Recortada.Max.Equals(Fuente.Max, 1e-4)) << Recortada.ToString();
    // Leads from a cut back to its source. A mesh that isn't a cut is its own original, so callers
    // needn't know which kind they hold.
    EXPECT_EQ(MallaOriginalDeRecorte(Corte), Plano);
    EXPECT_EQ(MallaOriginalDeRecorte(Plano), Plano);
    EXPECT_EQ(MallaOriginalDeRecorte(nullptr), nullptr);
}

TEST_F(StravikRecorte, TrianglesFaceTheSourceNormalWhateverItsUVLayout)
{
    // A quad whose v grows with y while its normal points down, and one whose u falls as x grows, normal up.
    struct FCaso
    {
        const char* Caso;
        UStaticMesh* Mesh;
        bool bInvertido;
    };
    // The winding is reversed when the handedness of the UVs and the normal disagree. With SU * SV
    // = 1 the quad is wound for +Z, so normal up needs no change and normal down does; with SU *
    // SV = -1 it is the other way round.
    const FCaso Casos[] = {
        {"v grows with y, normal down", Cuadro(1, 1, false), true},
        {"u falls as x grows, normal up", Cuadro(-1, 1, true), true},
        {"u and v grow, normal up", Cuadro(1, 1, true), false},
        {"u falls, normal down", Cuadro(-1, 1, false), false},
    };
    for (const FCaso& Caso : Casos)
    {
        UStaticMesh* Corte = MallaRecortada(Subsistema, Caso.Mesh, FormaConHuecoCentrado());
        ASSERT_NE(Corte, nullptr) << Caso.Caso;
        const FStaticMeshLODResources& LOD = *Corte->GetLODResources(0);
        // The first triangle is (0, 2, 1) when reversed and (0, 1, 2) when not, so its second
        // index tells them apart.
        EXPECT_EQ(LOD.Indices[1] == 2, Caso.bInvertido) << Caso.Caso;
        FVector3f Cara, Vertice;
        ASSERT_TRUE(NormalDeMalla(Caso.Mesh, Cara, Vertice));
        // The dot product with the source's face normal: above 0 means that both face the same
        // way, whether that is up or down.
        for (size_t T = 0; T < LOD.Indices.size() / 3; ++T) EXPECT_GT(Normal(LOD, T) | FVector(Cara), 0.0) << Caso.Caso << ", triangle " << T;
        EXPECT_FLOAT_EQ(LOD.Positions[0].Z, 7.0f) << Caso.Caso << ": the source box's middle";
    }
}

TEST_F(StravikRecorte, CutsAreSharedPerShapeAndSourceAndFailuresRemembered)
{
    const FSTRVFormaSlice Forma = FormaConHuecoCentrado();
    UStaticMesh* Corte = MallaRecortada(Subsistema, Plano, Forma);
    ASSERT_NE(Corte, nullptr);
    EXPECT_EQ(MallaRecortada(Subsistema, Plano, Forma), Corte);
    UStaticMesh* Otra = PlanoNuevo();
    // A second plane with identical geometry still gets a cut of its own: cuts belong to the
    // source object, not to its contents.
    UStaticMesh* DeOtra = MallaRecortada(Subsistema, Otra, Forma);
    EXPECT_NE(DeOtra, nullptr);
    EXPECT_NE(DeOtra, Corte);

    // Nothing kept: no cut, and asking again builds nothing.
    const FSTRVFormaSlice Fuera = FormaDePrueba(RectanguloDePrueba(1.5, 1.5, 2, 2));
    EXPECT_EQ(MallaRecortada(Subsistema, Plano, Fuera), nullptr);
    // Counted after the first failure, so only the repeated request is measured. A failure that
    // wasn't remembered could build a mesh again.
    const int32_t Antes = MallasVivas();
    EXPECT_EQ(MallaRecortada(Subsistema, Plano, Fuera), nullptr);
    EXPECT_EQ(MallasVivas(), Antes);

    // A rebuilt source is cut again.
    FStaticMeshRawData Raw = *Otra->GetLODResources(0);
    std::string Error;
    // The contents are the same as before; being rebuilt is enough to drop the old cut.
    ASSERT_TRUE(Otra->BuildFromRawData(Raw, Error));
    EXPECT_NE(MallaRecortada(Subsistema, Otra, Forma), DeOtra);

    // Sources that can never be cut.
    const FVerticePrueba Constantes[] = {{{0, 0, 0}, {0.5, 0.5}}, {{1, 0, 0}, {0.5, 0.5}}, {{1, 1, 0}, {0.5, 0.5}}, {{0, 1, 0}, {0.5, 0.5}}};
    EXPECT_EQ(MallaRecortada(Subsistema, Malla({std::begin(Constantes), std::end(Constantes)}), Forma), nullptr);
    EXPECT_EQ(MallaRecortada(Subsistema, NewObject<UStaticMesh>(), Forma), nullptr);
    EXPECT_EQ(MallaRecortada(Subsistema, nullptr, Forma), nullptr);
    EXPECT_EQ(MallaRecortada(nullptr, Plano, Forma), nullptr);

    // More rectangles than a cut may have: slanted slits 4 cells apart, a cell further right each row,
    // so that every row's runs start rectangles of their own.
    FSTRVFormaSlice Rendijas = FormaDePrueba({});
    // 400 slits. At K = -144 the slit starts 576 cells left of the picture and, moving one cell
    // per row, reaches its left edge at the bottom row. That keeps the lower left corner covered
    // as well.
    for (int K = -144; K < 256; ++K)
    {
        // In units of the picture: a step of 4 cells, a width of 2 cells, and a shift of 576 cells
        // over the 576 rows, one cell for each row.
        const double X = K * 4.0 / 1024.0, W = 2.0 / 1024.0, D = 576.0 / 1024.0;
        Rendijas.Mascaras.push_back({{{X, 0}, {X + W, 0}, {X + W + D, 1}, {X + D, 1}}, true, true});
    }
    // Makes sure that the limit really is exceeded, so that the null below comes from it. Some 256
    // runs in each of 576 rows can't be merged with the row above.
    ASSERT_GT(RectangulosDeRejilla(RejillaVisible(Rendijas, 1024, 576)).size(), static_cast<size_t>(MaximoRectangulos));
    EXPECT_EQ(MallaRecortada(Subsistema, Plano, Rendijas), nullptr);
}

TEST_F(StravikRecorte, TheRegistryForgetsMeshesThatHaveGone)
{
    UStaticMesh* Fuente = PlanoNuevo();
    UStaticMesh* Corte = MallaRecortada(Subsistema, Fuente, FormaConHuecoCentrado());
    ASSERT_NE(Corte, nullptr);
    // Only the source goes; the cut must stay alive, as it is asked about below.
    Fuente->MarkAsGarbage();
    CollectGarbage();
    EXPECT_EQ(MallaOriginalDeRecorte(Corte), Corte) << "the source has gone";
    // A registration with a null on either side is ignored: the cut still has no source
    // afterwards.
    RegistrarRecorte(nullptr, Plano);
    RegistrarRecorte(Corte, nullptr);
    EXPECT_EQ(MallaOriginalDeRecorte(Corte), Corte);
    // The same cut can be registered again, now with a source that is alive.
    RegistrarRecorte(Corte, Plano);
    EXPECT_EQ(MallaOriginalDeRecorte(Corte), Plano);
    // No collection runs this time: a source merely marked as garbage already counts as gone.
    Plano->MarkAsGarbage();
    EXPECT_EQ(MallaOriginalDeRecorte(Corte), Corte);
}

TEST_F(StravikRecorte, TheBoxesOfAStoredSlice)
{
    // Starts with a box in it, so the empty list below shows that a failed call clears its output.
    std::vector<FBox2D> Cajas = {FBox2D(FVector2D(0, 0), FVector2D(1, 1))};
    EXPECT_FALSE(RectangulosDeRecorte("nadie", Cajas));
    EXPECT_TRUE(Cajas.empty());

    // No outline and a hole without area: such a slice has a stored shape and yet nothing to cut.
    FSTRVFormaSlice Corta = FormaDePrueba({}, {{{{0, 0}, {1, 1}}, true, true}});
    Corta.FlipH = true;
    FijarFormaSlice("dos puntos", Corta);
    EXPECT_FALSE(RectangulosDeRecorte("dos puntos", Cajas)) << "a hole of two points cuts nothing";

    FijarFormaSlice("entera", FormaDePrueba(RectanguloDePrueba(0, 0, 1, 1)));
    // Stored in lower case and asked for in upper case, so slice names ignore case. An outline
    // around the whole picture still counts as a cut, with one box that covers everything.
    ASSERT_TRUE(RectangulosDeRecorte("ENTERA", Cajas));
    ASSERT_EQ(Cajas.size(), 1u);
    EXPECT_EQ(Cajas[0].Min, FVector2D(0, 0));
    EXPECT_EQ(Cajas[0].Max, FVector2D(1, 1));

    FijarFormaSlice("fuera", FormaDePrueba(RectanguloDePrueba(-2, -2, -1, -1)));
    // False stands both for "nothing to cut" and for "nothing left", as here. The box left over
    // from the previous call must be gone.
    EXPECT_FALSE(RectangulosDeRecorte("fuera", Cajas));
    EXPECT_TRUE(Cajas.empty());

    FijarFormaSlice("hueco", FormaConHuecoCentrado());
    ASSERT_TRUE(RectangulosDeRecorte("hueco", Cajas));
    EXPECT_EQ(Cajas.size(), 4u);
    // A second vector for the repeated request, so that its boxes can't be leftovers from the
    // first.
    std::vector<FBox2D> Otra;
    ASSERT_TRUE(RectangulosDeRecorte("hueco", Otra));
    EXPECT_TRUE(MismasCajas(Cajas, Otra));
}

TEST_F(StravikRecorte, ShapesWhoseHashesCollideGetTheirOwnBoxesAndMeshes)
{
    // The cuts have a hash function of their own, other than the one used for the mask textures,
    // so the pair must be made to collide under this one.
    const auto [A, B] = FormasQueColisionan(&HashRecorteForma);
    ASSERT_EQ(HashRecorteForma(A), HashRecorteForma(B));
    // Without this, two equal shapes would also pass the check on the hashes.
    ASSERT_FALSE(A == B);
    FijarFormaSlice("A", A);
    FijarFormaSlice("B", B);
    std::vector<FBox2D> CajasA, CajasB;
    ASSERT_TRUE(RectangulosDeRecorte("A", CajasA));
    ASSERT_TRUE(RectangulosDeRecorte("B", CajasB));
    EXPECT_FALSE(MismasCajas(CajasA, CajasB));
    // B is asked for again once both are cached: going by the hash alone could return A's boxes.
    std::vector<FBox2D> OtraVezB;
    ASSERT_TRUE(RectangulosDeRecorte("B", OtraVezB));
    EXPECT_TRUE(MismasCajas(CajasB, OtraVezB));

    UStaticMesh* CorteA = MallaRecortada(Subsistema, Plano, A);
    UStaticMesh* CorteB = MallaRecortada(Subsistema, Plano, B);
    ASSERT_TRUE(CorteA && CorteB);
    EXPECT_NE(CorteA, CorteB);
    // Two different mesh objects could still hold the same geometry, so the vertices are compared
    // as well.
    EXPECT_NE(CorteA->GetLODResources(0)->Positions, CorteB->GetLODResources(0)->Positions);
    // Each is found again, the colliding one too, without a new build.
    const int32_t Antes = MallasVivas();
    EXPECT_EQ(MallaRecortada(Subsistema, Plano, A), CorteA);
    EXPECT_EQ(MallaRecortada(Subsistema, Plano, B), CorteB);
    EXPECT_EQ(MallasVivas(), Antes);
}

TEST_F(StravikRecorte, HostileShapesCutWithoutNumbersThatAreNot)
{
    const double Infinito = INFINITY, NoNumero = NAN;
    FSTRVFormaSlice Enorme = FormaDePrueba({});
    // A star of 100000 points whose radius alternates between 0.45 and 0.3. Around the centre 0.5
    // it stays within 0.05 .. 0.95, so it is hard only by its number of points.
    for (int K = 0; K < 100000; ++K)
    {
        const double Angulo = K * 2.0 * 3.14159265358979 / 100000.0;
        const double Radio = K % 2 ? 0.45 : 0.3;
        Enorme.Contorno.push_back({0.5 + Radio * std::cos(Angulo), 0.5 + Radio * std::sin(Angulo)});
    }
    FSTRVFormaSlice Cientos = FormaDePrueba({});
    // 300 square holes in 20 columns and 15 rows. They are 0.02 wide and at least 0.05 apart, so
    // none overlap.
    for (int K = 0; K < 300; ++K)
    {
        const double X = (K % 20) / 20.0, Y = (K / 20) / 15.0;
        Cientos.Mascaras.push_back({RectanguloDePrueba(X, Y, X + 0.02, Y + 0.02), true, true});
    }
    // After the two large shapes come coordinates far out of range, infinite ones, and NaN in both
    // the outline and a hole.
    const FSTRVFormaSlice Casos[] = {
        Enorme,
        Cientos,
        FormaDePrueba({{-1e300, -1e300}, {1e300, 0.5}, {0.5, 1e300}}),
        FormaDePrueba({{0.1, 0.1}, {Infinito, 0.5}, {0.9, 0.9}, {0.5, -Infinito}}),
        FormaDePrueba({{0.1, 0.1}, {NoNumero, 0.5}, {0.9, 0.9}, {0.1, NoNumero}}, {{{{NoNumero, NoNumero}, {0.5, 0.5}, {0.6, 0.2}}, true, true}}),
    };
    for (size_t K = 0; K < std::size(Casos); ++K)
    {
        UStaticMesh* Corte = MallaRecortada(Subsistema, Plano, Casos[K]);
        // A hostile shape may end up with no cut; what it must not give is a mesh with broken
        // numbers.
        if (!Corte) continue;
        const FStaticMeshLODResources& LOD = *Corte->GetLODResources(0);
        for (size_t V = 0; V < LOD.Positions.size(); ++V)
        {
            // An assertion, so that the test ends at the first bad vertex and doesn't report
            // thousands.
            ASSERT_TRUE(std::isfinite(LOD.Positions[V].X) && std::isfinite(LOD.Positions[V].Y) && std::isfinite(LOD.Positions[V].Z)) << K;
            ASSERT_TRUE(std::isfinite(LOD.UV0[V].X) && std::isfinite(LOD.UV0[V].Y)) << K;
        }
    }
    // The loop accepts null, so these two checks make sure that the large but well-formed shapes
    // really are cut.
    EXPECT_NE(MallaRecortada(Subsistema, Plano, Enorme), nullptr);
    EXPECT_NE(MallaRecortada(Subsistema, Plano, Cientos), nullptr);
}
