/*
 * Samples a slice's shape on a grid, turns the kept cells into boxes in slice coordinates, and can
 * lay those boxes out as quads in the plane of a source mesh. Placing them takes a linear map from
 * plane to texture coordinates, fitted to the source's vertices and then run backwards. Box lists,
 * fits and the link from cut to source live in function-local statics, while finished cut meshes
 * go to the subsystem's cache. None of the statics is locked, so callers must stay on one thread.
 */
#include "Shapes/StravikRecorte.h"

#include "Engine/MeshDescription.h"
#include "Engine/StaticMesh.h"
#include "Math/Saturate.h"
#include "Math/TypeHash.h"
#include "Object/ObjectGlobals.h"
#include "Shapes/StravikFormasSubsystem.h"
#include "Shapes/StravikRejilla.h"

#include <cmath>
#include <unordered_map>

namespace
{
    // Shapes whose boxes are kept at once; on a miss beyond it the cache starts over.
    constexpr size_t ShapesEnCacheDeCajas = 64;

    struct FCajasGuardadas
    {
        // The map is keyed by the hash alone, so the full key is kept here to tell colliding
        // shapes apart.
        FClaveCorte Clave;
        std::vector<FBox2D> Cajas;
    };

    struct FAjusteGuardado
    {
        // Render revision the fit was made from; once the mesh reports another one, the fit is
        // stale.
        uint32_t Revision = 0;
        FSTRVAjusteUV Ajuste;
    };

    std::unordered_map<uint32_t, FCajasGuardadas>& CacheDeCajas()
    {
        static std::unordered_map<uint32_t, FCajasGuardadas> Cache;
        return Cache;
    }

    // Weak keys do not keep a mesh alive just because its fit is stored.
    std::unordered_map<FWeakObjectPtr, FAjusteGuardado>& CacheDeAjustes()
    {
        static std::unordered_map<FWeakObjectPtr, FAjusteGuardado> Cache;
        return Cache;
    }

    // Cut mesh -> the mesh it was cut from.
    std::unordered_map<FWeakObjectPtr, FWeakObjectPtr>& RecortesPorMalla()
    {
        static std::unordered_map<FWeakObjectPtr, FWeakObjectPtr> Registro;
        return Registro;
    }

    // Comes back empty when no cell is kept or the shape needs too many rectangles; callers treat
    // both as nothing to cut.
    std::vector<FBox2D> CajasDeForma(const FSTRVFormaSlice& Forma)
    {
        const FIntPoint Tamano = TamanoRejilla(Forma);
        const FRejilla Visible = RejillaVisible(Forma, Tamano.X, Tamano.Y);
        return CajasDeRectangulos(Visible, RectangulosDeRejilla(Visible));
    }

    // Fits u and v separately over the same vertices, so one 3 x 3 matrix serves both and only the
    // right-hand sides differ. For a square with corners at x, y = +-50 and u running from 0 to 1
    // along x, XX = 10000, XU = 100, SU = 2 and N = 4, which gives AU = 0.01, BU = 0 and CU = 0.5.
    // Malla must not be null.
    FSTRVAjusteUV Ajustar(const UStaticMesh* Malla)
    {
        FSTRVAjusteUV Ajuste;
        const FStaticMeshLODResources* LOD = Malla->GetLODResources(0);
        // Three unknowns need at least three points, and the two arrays are read with the same
        // index below.
        if (!LOD || LOD->Positions.size() <= 2 || LOD->UV0.size() != LOD->Positions.size()) return Ajuste;

        double XX = 0, XY = 0, YY = 0, SX = 0, SY = 0, XU = 0, YU = 0, SU = 0, XV = 0, YV = 0, SV = 0;
        const double N = static_cast<double>(LOD->Positions.size());
        for (size_t I = 0; I < LOD->Positions.size(); ++I)
        {
            const double X = LOD->Positions[I].X, Y = LOD->Positions[I].Y;
            const double U = LOD->UV0[I].X, V = LOD->UV0[I].Y;
            XX += X * X;
            XY += X * Y;
            YY += Y * Y;
            SX += X;
            SY += Y;
            XU += X * U;
            YU += Y * U;
            SU += U;
            XV += X * V;
            YV += Y * V;
            SV += V;
        }
        // The normal equations' matrix [[XX, XY, SX], [XY, YY, SY], [SX, SY, N]], symmetric, by its cofactors.
        const double C00 = YY * N - SY * SY, C01 = SY * SX - XY * N, C02 = XY * SY - YY * SX;
        const double C11 = XX * N - SX * SX, C12 = XY * SX - XX * SY, C22 = XX * YY - XY * XY;
        const double Det = XX * C00 + XY * C01 + SX * C02;
        // Vertices on one line leave the plane undetermined: with every Y at 0, C00, C01 and C02
        // are all 0 and so is Det. The finite test also stops NaN or infinite positions.
        if (!std::isfinite(Det) || std::fabs(Det) <= 1e-6) return Ajuste;
        const auto Resolver = [&](double A, double B, double C, double& OutA, double& OutB, double& OutC) {
            OutA = (C00 * A + C01 * B + C02 * C) / Det;
            OutB = (C01 * A + C11 * B + C12 * C) / Det;
            OutC = (C02 * A + C12 * B + C22 * C) / Det;
        };
        Resolver(XU, YU, SU, Ajuste.AU, Ajuste.BU, Ajuste.CU);
        Resolver(XV, YV, SV, Ajuste.AV, Ajuste.BV, Ajuste.CV);
        // The same determinant PuntoDe divides by. It is 0 when the layout collapses to a line,
        // for instance when V is constant. CU and CV do not enter it, so they are tested on their
        // own.
        const double Lineal = Ajuste.AU * Ajuste.BV - Ajuste.BU * Ajuste.AV;
        const bool bFinito = std::isfinite(Ajuste.CU) && std::isfinite(Ajuste.CV) && std::isfinite(Lineal);
        Ajuste.bValido = bFinito && std::fabs(Lineal) > 1e-12;
        return Ajuste;
    }

    // Prefers the face normal and falls back to the vertex normal when the first triangle has no
    // area, then to +Z when that is too short or not finite.
    FVector3f NormalDeCorte(const UStaticMesh* Fuente)
    {
        FVector3f Cara, Vertice;
        const FVector3f Elegida = NormalDeMalla(Fuente, Cara, Vertice) ? Cara : Vertice;
        const FVector N = FVector(Elegida);
        const double Longitud2 = N.SizeSquared();
        const FVector Unidad = Longitud2 >= 1e-8 && std::isfinite(Longitud2) ? N / std::sqrt(Longitud2) : FVector(0, 0, 1);
        const bool bAlguna = std::fabs(Unidad.X) > 1e-4 || std::fabs(Unidad.Y) > 1e-4 || std::fabs(Unidad.Z) > 1e-4;
        return FVector3f(bAlguna ? Unidad : FVector(0, 0, 1));
    }

    // Positions are worked out in double and narrowed to float only here.
    FVector3f Vertice(const FVector2D& P, double Z)
    {
        return FVector3f(Saturate::ToFloat(P.X), Saturate::ToFloat(P.Y), Saturate::ToFloat(Z));
    }
}

bool RectangulosDeRecorte(std::string_view NombreSlice, std::vector<FBox2D>& Cajas)
{
    // Emptied before any early return, so a false result never leaves the caller with another
    // slice's boxes.
    Cajas.clear();
    const FSTRVFormaSlice* Forma = BuscarFormaSlice(NombreSlice);
    if (!Forma || !FormaTieneRecorte(*Forma)) return false;

    auto& Cache = CacheDeCajas();
    const uint32_t Hash = HashRecorteForma(*Forma);
    if (const auto Entrada = Cache.find(Hash); Entrada != Cache.end())
    {
        if (Entrada->second.Clave.Coincide(*Forma))
        {
            Cajas = Entrada->second.Cajas;
            // An empty list is cached like any other, so a shape that keeps nothing is not sampled
            // again on each call.
            return !Cajas.empty();
        }
        // Another shape with the same hash: worked out on its own, not cached.
        Cajas = CajasDeForma(*Forma);
        return !Cajas.empty();
    }
    // Tested before the insert: with 64 entries the 65th still goes in, and the next miss clears
    // them all. It must come before Nueva is taken, since clearing would leave that reference
    // dangling.
    if (Cache.size() > ShapesEnCacheDeCajas) Cache.clear();
    FCajasGuardadas& Nueva = Cache[Hash];
    Nueva.Clave = FClaveCorte(*Forma);
    Nueva.Cajas = CajasDeForma(*Forma);
    Cajas = Nueva.Cajas;
    return !Cajas.empty();
}

FSTRVAjusteUV AjusteUVDeMalla(const UStaticMesh* Malla)
{
    if (!IsValid(Malla)) return {};
    auto& Cache = CacheDeAjustes();
    const FWeakObjectPtr Clave(Malla);
    // Both the mesh and its revision must match; a rebuilt mesh falls through and is fitted again.
    if (const auto Entrada = Cache.find(Clave); Entrada != Cache.end() && Entrada->second.Revision == Malla->GetRenderRevision())
    {
        return Entrada->second.Ajuste;
    }
    // Meshes that have gone leave their entries here; they go with the next fit.
    std::erase_if(Cache, [](const auto& Entrada) { return !Entrada.first.IsValid(); });
    const FSTRVAjusteUV Ajuste = Ajustar(Malla);
    // Has to overwrite: a plain insert would keep the entry of the old revision, and every later
    // call would fit the mesh anew. Fits that are not valid are stored too.
    Cache.insert_or_assign(Clave, FAjusteGuardado{Malla->GetRenderRevision(), Ajuste});
    return Ajuste;
}

bool NormalDeMalla(const UStaticMesh* Malla, FVector3f& NormalCara, FVector3f& NormalVertice)
{
    // Set first, so every early return hands back usable normals.
    NormalCara = NormalVertice = FVector3f(0.0f, 0.0f, 1.0f);
    const FStaticMeshLODResources* LOD = IsValid(Malla) ? Malla->GetLODResources(0) : nullptr;
    if (!LOD || LOD->Indices.size() <= 2) return false;
    const uint32_t I0 = LOD->Indices[0], I1 = LOD->Indices[1], I2 = LOD->Indices[2];
    const size_t Vertices = LOD->Positions.size();
    if (I0 >= Vertices || I1 >= Vertices || I2 >= Vertices) return false;
    const FVector P0(LOD->Positions[I0]);
    // The cross product's length is twice the triangle's area, so two perpendicular sides of 100
    // give 10000; callers that need a unit vector must normalise it.
    NormalCara = FVector3f((FVector(LOD->Positions[I1]) - P0) ^ (FVector(LOD->Positions[I2]) - P0));
    NormalVertice = I0 < LOD->Normals.size() ? LOD->Normals[I0] : NormalCara;
    return std::fabs(NormalCara.X) > 1e-4f || std::fabs(NormalCara.Y) > 1e-4f || std::fabs(NormalCara.Z) > 1e-4f;
}

UStaticMesh* MallaRecortada(UStravikFormasSubsystem* Subsistema, UStaticMesh* Fuente, const FSTRVFormaSlice& Forma)
{
    if (!Subsistema || !IsValid(Fuente)) return nullptr;
    const uint32_t Revision = Fuente->GetRenderRevision();
    // The revision is part of the hash and of the key, so a cut made before the source was rebuilt
    // is no longer found.
    const uint32_t Hash = HashCombine(HashCombine(HashRecorteForma(Forma), GetTypeHash(Fuente)), Revision);
    const FWeakObjectPtr DeFuente(Fuente);
    const auto Coincide = [&](const FClaveMallaRecortada& Clave) {
        return Clave.Fuente == DeFuente && Clave.Revision == Revision && Clave.Corte.Coincide(Forma);
    };
    TCacheFormas<UStaticMesh, FClaveMallaRecortada>& Cache = Subsistema->CacheRecortes();
    // An empty optional means never tried; one that holds null is a remembered failure and is
    // returned as such.
    if (const std::optional<UStaticMesh*> Hecha = Cache.Buscar(Hash, Coincide)) return *Hecha;

    UStaticMesh* Corte = nullptr;
    const FSTRVAjusteUV Ajuste = AjusteUVDeMalla(Fuente);
    // The shape is sampled only once the source has proved usable, which spares the grid work
    // otherwise.
    if (Ajuste.bValido && Fuente->GetBoundingBox().bIsValid) Corte = ConstruirMallaRecortada(Subsistema, Fuente, Ajuste, CajasDeForma(Forma));
    Cache.Guardar(Hash, FClaveMallaRecortada{DeFuente, Revision, FClaveCorte(Forma)}, Corte);
    return Corte;
}

// Treats each box corner as a texture coordinate and asks the inverted fit where in the source's
// plane it lies. Every check comes before NewObject, so refused input creates no object.
UStaticMesh* ConstruirMallaRecortada(UObject* Outer, UStaticMesh* Fuente, const FSTRVAjusteUV& Ajuste, const std::vector<FBox2D>& Cajas)
{
    if (!IsValid(Fuente) || !Ajuste.bValido || Cajas.empty()) return nullptr;
    const FBox CajaFuente = Fuente->GetBoundingBox();
    if (!CajaFuente.bIsValid) return nullptr;
    // The fit covers only x and y, so the height comes from the middle of the source's bounds,
    // which is the plane itself for a flat mesh.
    const double Z = (CajaFuente.Min.Z + CajaFuente.Max.Z) / 2.0;

    const FVector3f Normal = NormalDeCorte(Fuente);
    const FVector2D Origen = Ajuste.PuntoDe(0.0, 0.0);
    const FVector2D EjeU = Ajuste.PuntoDe(1.0, 0.0) - Origen;
    // Only the turning sense of EjeU towards Diagonal matters. With the default map they are (100,
    // 0) and (100, 100), whose cross product is 10000; with a normal of +Z the order is kept,
    // while a mirrored layout gives a negative product and flips it.
    const FVector2D Diagonal = Ajuste.PuntoDe(1.0, 1.0) - Origen;
    const double LongitudU2 = EjeU.SizeSquared();
    // The tangent follows growing U; it stays zero when that direction has no usable length.
    const FVector3f Tangente = LongitudU2 >= 1e-8 && std::isfinite(LongitudU2)
                                   ? FVector3f(Saturate::ToFloat(EjeU.X / std::sqrt(LongitudU2)), Saturate::ToFloat(EjeU.Y / std::sqrt(LongitudU2)), 0.0f)
                                   : FVector3f(0.0f, 0.0f, 0.0f);
    // Triangles face the way the source's normal does.
    const bool bInvertido = (EjeU.X * Diagonal.Y - EjeU.Y * Diagonal.X) * Normal.Z < 0.0;

    FMeshDescription Descripcion;
    const int32_t Grupo = Descripcion.CreatePolygonGroup("Pantalla");
    FBox CajaCorte;
    for (const FBox2D& Caja : Cajas)
    {
        // The corners go round the box, so 0 and 2 are opposite and both triangles share that
        // diagonal.
        const FVector2D Esquinas[4] = {{Caja.Min.X, Caja.Min.Y}, {Caja.Max.X, Caja.Min.Y}, {Caja.Max.X, Caja.Max.Y}, {Caja.Min.X, Caja.Max.Y}};
        int32_t Instancias[4];
        for (int32_t K = 0; K < 4; ++K)
        {
            const FVector3f Posicion = Vertice(Ajuste.PuntoDe(Esquinas[K].X, Esquinas[K].Y), Z);
            // Grown from the rounded float positions, since the bounds extensions below are
            // measured against it.
            CajaCorte += FVector(Posicion);
            Instancias[K] = Descripcion.CreateVertexInstance(Descripcion.CreateVertex(Posicion));
            FMeshVertexInstance& Instancia = Descripcion.VertexInstances[static_cast<size_t>(Instancias[K])];
            // The slice coordinate is the UV itself, so a cut keeping only u from 0 to 0.5 shows
            // the left half of the picture in place, not stretched.
            Instancia.UV0 = Esquinas[K];
            Instancia.Normal = Normal;
            Instancia.Tangent = Tangente;
            Instancia.BinormalSign = 1.0f;
        }
        if (bInvertido)
        {
            // Swapping the last two corners of each triangle reverses its winding and keeps the
            // same diagonal.
            Descripcion.CreateTriangle(Grupo, Instancias[0], Instancias[2], Instancias[1]);
            Descripcion.CreateTriangle(Grupo, Instancias[0], Instancias[3], Instancias[2]);
        }
        else
        {
            Descripcion.CreateTriangle(Grupo, Instancias[0], Instancias[1], Instancias[2]);
            Descripcion.CreateTriangle(Grupo, Instancias[0], Instancias[2], Instancias[3]);
        }
    }

    auto* Corte = NewObject<UStaticMesh>(Outer, nullptr, MakeUniqueObjectName(Outer, UStaticMesh::StaticClass(), "STRV_Recorte"), RF_Transient);
    if (!Corte) return nullptr;
    Corte->SetStaticMaterials({{Fuente->GetMaterial(0), "Pantalla", "Pantalla"}});
    // Set before the build so that the triangle data stays readable on the CPU, which collision
    // from triangles needs.
    Corte->bAllowCPUAccess = true;
    Corte->CreateBodySetup();
    Corte->GetBodySetup()->bDoubleSidedGeometry = true;
    // No simple collision shapes are added, so simple queries have to use the triangles as well.
    Corte->GetBodySetup()->CollisionTraceFlag = CTF_UseComplexAsSimple;
    std::string Error;
    if (!Corte->BuildFromMeshDescriptions({&Descripcion}, Error))
    {
        // The half-made mesh is given up for collection and never reaches the registry.
        Corte->MarkAsGarbage();
        return nullptr;
    }
    // Must follow the build, because the collision is made from the built triangles.
    Corte->GetBodySetup()->CreatePhysicsMeshes();
    // The cut keeps the bounds of the whole screen.
    Corte->SetPositiveBoundsExtension(CajaFuente.Max - CajaCorte.Max);
    // Each side grows by what the cut lost there. For a source from -50 to 50 and a cut from 0 to
    // 25 along X, the extensions are 25 on the positive side and 50 on the negative.
    Corte->SetNegativeBoundsExtension(CajaCorte.Min - CajaFuente.Min);
    Corte->CalculateExtendedBounds();
    RegistrarRecorte(Corte, Fuente);
    return Corte;
}

void RegistrarRecorte(UStaticMesh* Corte, UStaticMesh* Fuente)
{
    if (!IsValid(Corte) || !IsValid(Fuente)) return;
    auto& Registro = RecortesPorMalla();
    // A pair is useless once either mesh is gone, so dead pairs are swept at each registration and
    // the map cannot grow without end.
    std::erase_if(Registro, [](const auto& Entrada) { return !Entrada.first.IsValid() || !Entrada.second.IsValid(); });
    Registro.insert_or_assign(FWeakObjectPtr(Corte), FWeakObjectPtr(Fuente));
}

// Goes back one step only: for a cut made from another cut it gives that other cut.
UStaticMesh* MallaOriginalDeRecorte(UStaticMesh* Malla)
{
    if (!Malla) return nullptr;
    const auto& Registro = RecortesPorMalla();
    if (const auto Entrada = Registro.find(FWeakObjectPtr(Malla)); Entrada != Registro.end())
    {
        // The source may have died since the last sweep; the cut is then returned as its own
        // original.
        if (auto* Fuente = Cast<UStaticMesh>(Entrada->second.Get())) return Fuente;
    }
    return Malla;
}

bool EsMallaTransitoria(const UStaticMesh* Malla)
{
    return Malla && (Malla->HasAnyFlags(RF_Transient) || Malla->GetOutermost() == GetTransientPackage());
}
