/*
 * Bends a flat screen mesh into a curved one. PantallaDeCurva reads size, scale, signs and UV fit
 * from the component and its flat mesh. SuperficieCurva plans the curve, traces and anchors a
 * profile, gives each profile segment a frame and fills a mesh description, either as one strip or
 * as quads cut to the given rectangles; MallaDeSuperficieCurva turns that into a static mesh.
 * Profiles are measured with the component's scale applied, and FDoblez converts them to the
 * mesh's local coordinates. UVs come from where a point lay on the flat slice, so bending does not
 * shift the picture.
 */
#include "Curves/StravikMallaCurva.h"

#include "Curves/StravikPlanCurva.h"
#include "Engine/Actor.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshComponent.h"
#include "Math/Saturate.h"
#include "Object/ObjectGlobals.h"

#include <algorithm>
#include <cmath>

namespace
{
    // The flat slice seen along the curve axis: profile values to local coordinates and back.
    struct FDoblez
    {
        int Largo = 0;     // the along axis: 0 x, 1 y
        int Ancho = 1;     // the across axis
        double CentroLargo = 0.0, CentroAncho = 0.0, CentroZ = 0.0;
        double MedioAncho = 0.0;
        double Escala = 1.0, EscalaZ = 1.0;
        double L = 0.0;
        // Each is 1 or -1: Sigma is the local direction of the end where the profile starts, Delta
        // the side that depth goes to, Phi the turn from tangent to normal.
        double Sigma = 1.0, Delta = 1.0, Phi = 1.0;

        // The component's scale is divided out because it is applied again when the mesh is shown.
        // With L 200, Escala 2, Sigma 1 and centre 0, T 0 gives 50, T 100 gives 0, and Longitud
        // takes 50 back to 0.
        double Along(double T) const { return CentroLargo + Sigma * (L / 2.0 - T) / Escala; }
        double Depth(double Y) const { return CentroZ + Delta * Y / EscalaZ; }
        // The surface length of a flat point's along coordinate.
        double Longitud(const FVector2D& Plano) const { return L / 2.0 - Sigma * Escala * (Plano[Largo] - CentroLargo); }

        FVector2D Plano(double A, double Cruz) const
        {
            FVector2D P;
            P[Largo] = A;
            P[Ancho] = Cruz;
            return P;
        }
        FVector Local(double A, double Cruz, double Z) const
        {
            const FVector2D P = Plano(A, Cruz);
            return {P.X, P.Y, Z};
        }
        // A profile direction (along, depth) as a local vector.
        FVector Vector(double A, double Z) const { return Local(A, 0.0, Z); }
    };

    struct FMarco
    {
        FVector3f Tangente;
        FVector3f Normal;
        FVector NormalDoble;
    };

    FMarco MarcoDeTramo(const FDoblez& D, const FVector2D& Direccion)
    {
        double TA = -D.Sigma * Direccion.X / D.Escala, TZ = D.Delta * Direccion.Y / D.EscalaZ;
        const double Largo = std::sqrt(TA * TA + TZ * TZ);
        if (Largo > 1e-12 && std::isfinite(Largo))
        {
            TA /= Largo;
            TZ /= Largo;
        }
        else
        {
            // A segment without length gets the tangent of a flat slice instead of a division by
            // zero.
            TA = -D.Sigma;
            TZ = 0.0;
        }
        const FVector Tangente = D.Vector(TA, TZ);
        // A quarter turn of the tangent. On a flat stretch TA is -Sigma and TZ is 0, so the z part
        // is -Phi * Sigma, which equals the W chosen in SuperficieCurva.
        const FVector Normal = D.Vector(-D.Phi * TZ, D.Phi * TA);
        return {FVector3f(Tangente), FVector3f(Normal), Normal};
    }

    FVector3f Vertice(const FVector& P)
    {
        return FVector3f(Saturate::ToFloat(P.X), Saturate::ToFloat(P.Y), Saturate::ToFloat(P.Z));
    }

    // Triangles face the way their segment's normal does.
    void Triangulo(FMeshDescription& Malla, int32_t Grupo, int32_t A, int32_t B, int32_t C, const FVector& Normal)
    {
        const FVector PA(Malla.VertexPositions[static_cast<size_t>(A)]);
        const FVector Cruz = (FVector(Malla.VertexPositions[static_cast<size_t>(B)]) - PA) ^ (FVector(Malla.VertexPositions[static_cast<size_t>(C)]) - PA);
        // A negative dot product means the corners run the other way round, so B and C are
        // swapped; a triangle without area keeps the order it was given.
        if ((Cruz | Normal) >= 0.0) Malla.CreateTriangle(Grupo, A, B, C);
        else Malla.CreateTriangle(Grupo, A, C, B);
    }

    int32_t NuevoVertice(FMeshDescription& Malla, const FVector3f& Posicion, const FVector2D& UV, const FMarco& Marco)
    {
        // Vertices and instances are created in pairs on a mesh nothing else fills, so their ids
        // run in step. Triangulo relies on that when it uses an instance id to look up a position.
        const int32_t Instancia = Malla.CreateVertexInstance(Malla.CreateVertex(Posicion));
        FMeshVertexInstance& Datos = Malla.VertexInstances[static_cast<size_t>(Instancia)];
        Datos.UV0 = UV;
        Datos.Normal = Marco.Normal;
        Datos.Tangent = Marco.Tangente;
        Datos.BinormalSign = 1.0f;
        return Instancia;
    }

    // Everything the two surfaces share: the anchored profile and its frames.
    struct FPerfil
    {
        FSTRVTrazoCurva Trazo;
        // One per segment.
        std::vector<FMarco> Marcos;

        size_t Puntos() const { return Trazo.Puntos.size(); }
        // There is one frame less than points, so the last point borrows the frame of the segment
        // before it.
        const FMarco& MarcoDePunto(size_t J) const { return Marcos[std::min(J, Marcos.size() - 1)]; }
        // The first segment that ends at or past surface length T, else the last.
        size_t TramoDe(double T) const
        {
            const auto Fin = std::lower_bound(Trazo.Longitudes.begin() + 1, Trazo.Longitudes.end(), T);
            return Fin == Trazo.Longitudes.end() ? Marcos.size() - 1 : static_cast<size_t>(Fin - Trazo.Longitudes.begin()) - 1;
        }
    };

    // Both edges of every profile point, as the whole surface has them.
    FBox CajaEntera(const FDoblez& D, const FPerfil& Perfil)
    {
        FBox Caja;
        for (const FVector2D& P : Perfil.Trazo.Puntos)
        {
            for (const double Borde : {D.CentroAncho - D.MedioAncho, D.CentroAncho + D.MedioAncho}) Caja += FVector(Vertice(D.Local(D.Along(P.X), Borde, D.Depth(P.Y))));
        }
        return Caja;
    }

    void SuperficieEntera(const FDoblez& D, const FPerfil& Perfil, const FSTRVAjusteUV& Ajuste, FSTRVSuperficieCurva& Superficie)
    {
        FMeshDescription& Malla = Superficie.Malla;
        const int32_t Grupo = Malla.CreatePolygonGroup("Pantalla");
        const size_t M = Perfil.Puntos();
        Malla.VertexPositions.reserve(2 * M);
        Malla.VertexInstances.reserve(2 * M);
        Malla.Triangles.reserve(2 * (M - 1));
        for (size_t J = 0; J < M; ++J)
        {
            const FVector2D& P = Perfil.Trazo.Puntos[J];
            for (const double Borde : {D.CentroAncho - D.MedioAncho, D.CentroAncho + D.MedioAncho})
            {
                // The UV uses the surface length, the position below the bent profile: the same
                // pixel stays on the same spot of the surface.
                const FVector2D Plano = D.Plano(D.Along(Perfil.Trazo.Longitudes[J]), Borde);
                NuevoVertice(Malla, Vertice(D.Local(D.Along(P.X), Borde, D.Depth(P.Y))), Ajuste.UVDe(Plano.X, Plano.Y), Perfil.MarcoDePunto(J));
            }
        }
        for (size_t I = 0; I + 1 < M; ++I)
        {
            const int32_t A = static_cast<int32_t>(2 * I), B = A + 1, A1 = A + 2, B1 = A + 3;
            Triangulo(Malla, Grupo, A, B, B1, Perfil.Marcos[I].NormalDoble);
            Triangulo(Malla, Grupo, A, B1, A1, Perfil.Marcos[I].NormalDoble);
        }
    }

    bool SuperficieCortada(const FDoblez& D, const FPerfil& Perfil, const FSTRVAjusteUV& Ajuste, const std::vector<FBox2D>& Cajas, bool bVertical,
                           FSTRVSuperficieCurva& Superficie)
    {
        // The cut works back from UV to flat points, which a fit with a determinant near zero
        // cannot do.
        if (std::fabs(Ajuste.AU * Ajuste.BV - Ajuste.BU * Ajuste.AV) < 1e-12) return false;
        const size_t M = Perfil.Puntos();
        const std::vector<double>& S = Perfil.Trazo.Longitudes;
        std::vector<double> Cortes;
        Cortes.reserve(M);
        for (size_t J = 1; J + 1 < M; ++J)
        {
            const FVector2D Plano = D.Plano(D.Along(S[J]), D.CentroAncho);
            Cortes.push_back(Ajuste.UVDe(Plano.X, Plano.Y)[bVertical ? 1 : 0]);
        }
        // UV may fall as the surface length grows, and the searches below need ascending values.
        std::sort(Cortes.begin(), Cortes.end());

        FMeshDescription& Malla = Superficie.Malla;
        const int32_t Grupo = Malla.CreatePolygonGroup("Pantalla");
        const size_t Previstos = std::min(Cajas.size() * M, static_cast<size_t>(MaxQuadsCurva));
        Malla.VertexPositions.reserve(4 * Previstos);
        Malla.VertexInstances.reserve(4 * Previstos);
        Malla.Triangles.reserve(2 * Previstos);
        FBox CajaQuads;
        std::vector<double> Bordes;
        for (const FBox2D& Caja : Cajas)
        {
            const double B = bVertical ? Caja.Min.Y : Caja.Min.X, E = bVertical ? Caja.Max.Y : Caja.Max.X;
            Bordes.assign(1, B);
            // Takes the cuts strictly inside the box; the 1e-9 margin avoids slivers at its
            // borders. Cuts 0.25, 0.5, 0.75 and a box from 0.3 to 0.75 give the borders 0.3, 0.5,
            // 0.75, so two quads.
            const auto Desde = std::upper_bound(Cortes.begin(), Cortes.end(), B + 1e-9);
            const auto Hasta = std::lower_bound(Desde, Cortes.end(), E - 1e-9);
            Bordes.insert(Bordes.end(), Desde, Hasta);
            Bordes.push_back(E);
            // Quads counts over all the boxes, so the limit holds for the whole surface and pieces
            // past it are left out.
            for (size_t K = 0; K + 1 < Bordes.size() && Superficie.Quads < MaxQuadsCurva; ++K, ++Superficie.Quads)
            {
                const double U0 = bVertical ? Caja.Min.X : Bordes[K], U1 = bVertical ? Caja.Max.X : Bordes[K + 1];
                const double V0 = bVertical ? Bordes[K] : Caja.Min.Y, V1 = bVertical ? Bordes[K + 1] : Caja.Max.Y;
                const FVector2D Esquinas[4] = {{U0, V0}, {U1, V0}, {U1, V1}, {U0, V1}};
                // The middle decides the segment: corners can sit exactly on a joint, where
                // rounding could pick the neighbour.
                const size_t I = Perfil.TramoDe(D.Longitud(Ajuste.PuntoDe((U0 + U1) / 2.0, (V0 + V1) / 2.0)));
                const FMarco& Marco = Perfil.Marcos[I];
                const FVector2D& P0 = Perfil.Trazo.Puntos[I];
                const FVector2D Paso = Perfil.Trazo.Puntos[I + 1] - P0;
                int32_t Vertices[4];
                for (int C = 0; C < 4; ++C)
                {
                    const FVector2D Plano = Ajuste.PuntoDe(Esquinas[C].X, Esquinas[C].Y);
                    // The part of the segment covered: from 10 to 20, length 12.5 gives 0.25. The
                    // 0.0001 guards a segment without length, and the clamp keeps corners just
                    // past a joint on this segment.
                    const double F = std::clamp((D.Longitud(Plano) - S[I]) / std::max(S[I + 1] - S[I], 0.0001), 0.0, 1.0);
                    const FVector2D Q = P0 + Paso * F;
                    const FVector3f Posicion = Vertice(D.Local(D.Along(Q.X), Plano[D.Ancho], D.Depth(Q.Y)));
                    CajaQuads += FVector(Posicion);
                    // Each quad owns its four vertices, so neighbours on different segments keep
                    // separate normals.
                    Vertices[C] = NuevoVertice(Malla, Posicion, Esquinas[C], Marco);
                }
                Triangulo(Malla, Grupo, Vertices[0], Vertices[1], Vertices[2], Marco.NormalDoble);
                Triangulo(Malla, Grupo, Vertices[0], Vertices[2], Vertices[3], Marco.NormalDoble);
            }
        }
        // Every box gives a quad, so there is one. A cut screen keeps the bounds of the whole curved slice.
        const FBox Entera = CajaEntera(D, Perfil);
        // A whole box reaching 100 with quads reaching 60 gives 40 here; a negative difference
        // counts as 0.
        Superficie.ExtensionPositiva = (Entera.Max - CajaQuads.Max).ComponentMax(FVector::ZeroVector);
        Superficie.ExtensionNegativa = (CajaQuads.Min - Entera.Min).ComponentMax(FVector::ZeroVector);
        return true;
    }

    FQuat GiroDeRaiz(const AActor* Actor)
    {
        const USceneComponent* Raiz = Actor ? Actor->GetRootComponent() : nullptr;
        return Raiz ? Raiz->GetComponentQuat() : FQuat::Identity;
    }

    // The component's axis seen from the actor's root, so turning the whole actor does not change
    // the signs taken from it.
    FVector EjeEnRaiz(const AActor* Actor, const USceneComponent* Componente, const FVector& Eje)
    {
        return GiroDeRaiz(Actor).UnrotateVector(Componente->GetComponentQuat().RotateVector(Eje));
    }
}

int32_t SignoEjeX(const AActor* Actor, const USceneComponent* Componente)
{
    return !Componente || EjeEnRaiz(Actor, Componente, FVector(1, 0, 0)).X >= 0.0 ? 1 : -1;
}

int32_t SignoEjeY(const AActor* Actor, const USceneComponent* Componente)
{
    return !Componente || EjeEnRaiz(Actor, Componente, FVector(0, 1, 0)).Z >= 0.0 ? 1 : -1;
}

int32_t SignoProfundidad(const USceneComponent* Componente)
{
    if (!Componente) return 1;
    const FVector N = Componente->GetComponentQuat().RotateVector(FVector(0, 0, 1));
    const FVector P = Componente->GetComponentLocation();
    // Positive when local z points towards the vertical line through the world origin: at (500, 0,
    // 0) with N (-1, 0, 0) the sum is 500, so the sign is 1.
    return -(P.X * N.X + P.Y * N.Y) >= 0.0 ? 1 : -1;
}

FSTRVPantallaCurva PantallaDeCurva(const UStaticMeshComponent* Componente, const UStaticMesh* Plana)
{
    FSTRVPantallaCurva Pantalla;
    if (!Componente || !IsValid(Plana)) return Pantalla;
    Pantalla.Caja = Plana->GetBoundingBox();
    Pantalla.Escala = Componente->GetComponentScale().GetAbs();
    Pantalla.SignoX = SignoEjeX(Componente->GetOwner(), Componente);
    Pantalla.SignoY = SignoEjeY(Componente->GetOwner(), Componente);
    Pantalla.SignoZ = SignoProfundidad(Componente);
    Pantalla.Ajuste = AjusteUVDeMalla(Plana);
    FVector3f Cara, Vertice;
    // Its z is the doubled signed area of the first triangle in local x, y.
    if (NormalDeMalla(Plana, Cara, Vertice)) Pantalla.Orientacion = Cara.Z > 0.0001f ? 1 : (Cara.Z < -0.0001f ? -1 : 0);
    return Pantalla;
}

std::optional<FSTRVSuperficieCurva> SuperficieCurva(const FSTRVPantallaCurva& Pantalla, const FSTRVCurvaSlice& CurvaDada, int32_t Px, int32_t Ancla,
                                                    const std::vector<FBox2D>& Cajas)
{
    const FSTRVCurvaSlice Curva = SanearCurva(CurvaDada);
    if (!Pantalla.Caja.bIsValid) return std::nullopt;
    FDoblez D;
    D.Largo = Curva.bEjeVertical ? 1 : 0;
    D.Ancho = 1 - D.Largo;
    const FVector Centro = Pantalla.Caja.GetCenter(), Medio = Pantalla.Caja.GetExtent();
    const double MedioLargo = Medio[D.Largo];
    D.MedioAncho = Medio[D.Ancho];
    D.Escala = Pantalla.Escala[D.Largo];
    D.EscalaZ = Pantalla.Escala.Z;
    // NaN fails these too.
    if (!(MedioLargo > 0.0001 && D.MedioAncho > 0.0001 && D.Escala > 0.0001 && D.EscalaZ > 0.0001)) return std::nullopt;
    D.CentroLargo = Centro[D.Largo];
    D.CentroAncho = Centro[D.Ancho];
    D.CentroZ = Centro.Z;
    D.L = 2.0 * MedioLargo * D.Escala;

    std::vector<FSTRVPiezaCurva> Piezas;
    FSTRVPlanCurva Plan;
    FPerfil Perfil;
    // The plan has to come first, since it fills the pieces the profile is traced from; either
    // failure means no curved surface.
    if (!PlanificarCurva(Curva, D.L, Px, Piezas, Plan) || !TrazarPerfilCurva(Piezas, Perfil.Trazo)) return std::nullopt;
    AnclarPerfil(Perfil.Trazo, D.L, Ancla);

    // Puts the profile's start at the root's +x side for a horizontal curve and at the low end of
    // the root's z axis for a vertical one, whichever way the local axis points.
    D.Sigma = Curva.bEjeVertical ? -Pantalla.SignoY : Pantalla.SignoX;
    D.Delta = Pantalla.SignoZ;
    // The flat mesh's own winding wins; without one the normal is derived from the depth and along
    // signs, which makes Phi equal to Delta.
    const double W = Pantalla.Orientacion != 0 ? Pantalla.Orientacion : -D.Delta * D.Sigma;
    D.Phi = -W * D.Sigma;
    const std::vector<FVector2D>& Puntos = Perfil.Trazo.Puntos;
    Perfil.Marcos.reserve(Puntos.size() - 1);
    for (size_t I = 0; I + 1 < Puntos.size(); ++I) Perfil.Marcos.push_back(MarcoDeTramo(D, Puntos[I + 1] - Puntos[I]));

    FSTRVSuperficieCurva Superficie;
    if (Cajas.empty()) SuperficieEntera(D, Perfil, Pantalla.Ajuste, Superficie);
    else if (!SuperficieCortada(D, Perfil, Pantalla.Ajuste, Cajas, Curva.bEjeVertical, Superficie)) return std::nullopt;
    return Superficie;
}

UStaticMesh* MallaDeSuperficieCurva(UObject* Dueno, const FSTRVSuperficieCurva& Superficie, UMaterialInterface* Material)
{
    auto* Malla = NewObject<UStaticMesh>(Dueno, nullptr, MakeUniqueObjectName(Dueno, UStaticMesh::StaticClass(), "STRV_Curva"), RF_Transient);
    if (!Malla) return nullptr;
    // The slot name must equal the polygon group name given to the surfaces, or the triangles
    // would not find this material.
    Malla->SetStaticMaterials({{Material, "Pantalla", "Pantalla"}});
    Malla->bAllowCPUAccess = true;
    Malla->CreateBodySetup();
    // Picked from the audience and from behind, like the flat screen's cut.
    Malla->GetBodySetup()->bDoubleSidedGeometry = true;
    // Traces test the triangles themselves, so a hit lands on the bent surface and not on a simple
    // shape around it.
    Malla->GetBodySetup()->CollisionTraceFlag = CTF_UseComplexAsSimple;
    std::string Error;
    if (!Malla->BuildFromMeshDescriptions({&Superficie.Malla}, Error))
    {
        Malla->MarkAsGarbage();
        return nullptr;
    }
    Malla->GetBodySetup()->CreatePhysicsMeshes();
    // Both extensions have to be set before CalculateExtendedBounds, which works them into the
    // bounds.
    Malla->SetPositiveBoundsExtension(Superficie.ExtensionPositiva);
    Malla->SetNegativeBoundsExtension(Superficie.ExtensionNegativa);
    Malla->CalculateExtendedBounds();
    return Malla;
}

UStaticMesh* ConstruirMallaCurva(UObject* Dueno, const UStaticMeshComponent* Componente, UStaticMesh* Plana, const FSTRVCurvaSlice& Curva, int32_t Px,
                                 int32_t Ancla, std::string_view NombreSlice)
{
    if (!Componente || !IsValid(Plana)) return nullptr;
    std::vector<FBox2D> Cajas;
    RectangulosDeRecorte(NombreSlice, Cajas);
    const std::optional<FSTRVSuperficieCurva> Superficie = SuperficieCurva(PantallaDeCurva(Componente, Plana), Curva, Px, Ancla, Cajas);
    return Superficie ? MallaDeSuperficieCurva(Dueno, *Superficie, Plana->GetMaterial(0)) : nullptr;
}
