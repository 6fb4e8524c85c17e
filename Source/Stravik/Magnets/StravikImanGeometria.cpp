/*
 * Computes where a magnet joint puts its moving piece and, in reverse, which joint best describes
 * two pieces as they stand. ImanMarcoPieza reduces an actor's mesh to a centre, axes and half
 * sizes; ImanMarcoUnion combines two of these with the joint's side, turn, slide and angle into a
 * pivot and a hinge rotation; ImanPoseCuaternion turns that into an actor location and rotation.
 * Detection runs the same path for each side and turn and keeps the pose closest to the real one.
 * The code only reads the actors; moving them is left to callers.
 */
#include "Magnets/StravikImanGeometria.h"

#include "Engine/Actor.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshComponent.h"
#include "Magnets/StravikIman.h"
#include "Math/Matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace
{
    // Centimetres per radian of the angle between two orientations, doubled:
    // a degree of difference weighs as much as two centimetres.
    constexpr double PesoDelAngulo = 114.59155902616465;

    // Into (-180, 180].
    double EnvolverGrados(double Angulo)
    {
        // The remainder keeps the sign of the input and stays within one turn, so a single
        // correction is enough: 270 becomes -90, and -180 becomes 180.
        Angulo = FMath::Fmod(Angulo, 360.0);
        if (Angulo > 180.0) Angulo -= 360.0;
        else if (Angulo <= -180.0) Angulo += 360.0;
        return Angulo;
    }

    // Quarter turns about the mesh's local Z.
    FQuat GiroEnPlano(int32_t Giro)
    {
        // A quaternion holds half the angle, hence 45 degrees per quarter turn: Giro 1 gives a Z
        // and a W of about 0.7071.
        const double Medio = FMath::DegreesToRadians(Giro * 45.0);
        return FQuat(0.0, 0.0, std::sin(Medio), std::cos(Medio));
    }

    // Along Alineacion's flush end, measured along the edge (e: moving, g: anchor half length).
    double DesfaseDeAlineacion(int32_t Alineacion, double e, double g)
    {
        // With e = 50 and g = 100, alignment 0 gives -50, so the moving piece covers -100 to 0
        // along the edge, flush with the anchor's negative end; alignment 2 gives 50 and covers 0
        // to 100. Values out of range are clamped.
        switch (std::clamp(Alineacion, 0, 2))
        {
        case 0: return e - g;
        case 2: return g - e;
        default: return 0.0;
        }
    }

    // The edge's hinge axis (the anchor's local -Y, +Y, +X, -X for sides 0 to 3); none when it vanishes.
    std::optional<FVector> EjeDeBisagra(const FSTRVLadoIman& Lado, const FSTRVMarcoPieza& Ancla)
    {
        // The axis points so that a positive angle folds the moving piece towards the anchor's
        // EjeMenosZ; at 90 degrees its outward direction is exactly that axis.
        const FVector Eje = (Lado.Afuera ^ Ancla.EjeMenosZ).GetSafeNormal(1e-8);
        if (Eje.IsNearlyZero(0.0001)) return std::nullopt;
        return Eje;
    }

    // An odd number of quarter turns exchanges the half sizes as the anchor sees them; the axes
    // and the centre are left as they were.
    FSTRVMarcoPieza Girado(FSTRVMarcoPieza Marco, int32_t Giro)
    {
        if (Giro & 1) std::swap(Marco.MitadX, Marco.MitadY);
        return Marco;
    }

    // The slide along the edge, before the alignment's offset, that brings
    // the moving actor nearest to Ubicacion.
    double DeslizHacia(const FSTRVMarcoUnion& Marco, const AActor* Movil, const FVector& Ubicacion)
    {
        // The mesh centre as it would be with the actor at Ubicacion in its current rotation. The
        // slide is measured between mesh centres, not actor origins, which may lie elsewhere.
        const FVector Centro = Ubicacion + Movil->GetActorQuat().RotateVector(Marco.Movil.CentroLocal);
        const FVector Borde = Marco.Ancla.Centro + Marco.Lado.MitadAnclaAfuera * Marco.Lado.Afuera;
        return std::clamp((Centro - Borde) | Marco.Lado.Borde, -Marco.Limite, Marco.Limite);
    }

    // The alignment nearest to the slide found under the centred one; a slide under 5 cm snaps to 0.
    void ElegirAlineacion(const FSTRVMarcoPieza& Ancla, const FSTRVMarcoPieza& Movil, FSTRVUnionIman& Union)
    {
        const FSTRVLadoIman Lado = ImanLadoMarco(Ancla, Girado(Movil, Union.Giro), Union.Lado);
        const double e = Lado.MitadMovilBorde, g = Lado.MitadAnclaBorde;
        const double Centrado = Union.Desliz;
        // Alignment 0 is the starting choice, and another must beat it by more than 0.01 cm, so
        // equal lengths, where all three coincide, give 0. With e = 50, g = 100 and a centred
        // slide of 48, the remainders are 98, 48 and -2: alignment 2 wins and its -2 snaps to 0.
        int32_t Alineacion = 0;
        double Tomado = Centrado - (e - g);
        if (std::fabs(Centrado) < std::fabs(Tomado) - 0.01)
        {
            Alineacion = 1;
            Tomado = Centrado;
        }
        if (const double AlFinal = Centrado - (g - e); std::fabs(AlFinal) < std::fabs(Tomado) - 0.01)
        {
            Alineacion = 2;
            Tomado = AlFinal;
        }
        Union.Alineacion = Alineacion;
        Union.Desliz = std::fabs(Tomado) >= 5.0 ? static_cast<float>(Tomado) : 0.0f;
    }
}

// Marco is written only on success, so a false result leaves the caller's value untouched.
bool ImanMarcoPieza(const AActor* Pieza, FSTRVMarcoPieza& Marco)
{
    if (!EsPiezaValida(Pieza)) return false;
    const auto* Componente = Pieza->FindComponentByClass<UStaticMeshComponent>();
    const UStaticMesh* Malla = Componente ? Componente->GetStaticMesh() : nullptr;
    if (!Malla) return false;
    const FBox Caja = Malla->GetBoundingBox();
    if (!Caja.bIsValid) return false;

    const FTransform& Mundo = Componente->GetComponentTransform();
    const FQuat Rotacion = Mundo.GetRotation();
    const FVector Escala = Mundo.GetScale3D();
    const FQuat RotacionActor = Pieza->GetActorQuat();
    FSTRVMarcoPieza Nuevo;
    // The box centre is scaled with its sign, so a mirrored or off-centre mesh still gets its true
    // world centre, while the half sizes below use absolute scales.
    Nuevo.Centro = Rotacion.RotateVector(Caja.GetCenter() * Escala) + Mundo.GetLocation();
    Nuevo.EjeX = Rotacion.RotateVector(FVector::XAxisVector);
    Nuevo.EjeMenosY = -Rotacion.RotateVector(FVector::YAxisVector);
    Nuevo.EjeMenosZ = -Rotacion.RotateVector(FVector::ZAxisVector);
    Nuevo.RotacionMundo = Rotacion;
    // The mesh's rotation and centre relative to the actor. They let a pose computed for the mesh
    // be converted back to the actor when the component is turned or offset inside it.
    Nuevo.RotacionMalla = RotacionActor.Inverse() * Rotacion;
    Nuevo.CentroLocal = RotacionActor.UnrotateVector(Nuevo.Centro - Pieza->GetActorLocation());
    Nuevo.MitadX = Caja.GetExtent().X * std::fabs(Escala.X);
    Nuevo.MitadY = Caja.GetExtent().Y * std::fabs(Escala.Y);
    // Written as a negated test so that NaN sizes are rejected along with pieces that are too
    // thin.
    if (!(Nuevo.MitadX > 0.0001 && Nuevo.MitadY > 0.0001)) return false;
    Marco = Nuevo;
    return true;
}

// Movil must already have passed through Girado, since its half sizes are read as they lie against
// the anchor's axes. Sides 0 and 1 face along X and their edge runs along EjeMenosY; sides 2 and 3
// face along Y and their edge runs along EjeX.
FSTRVLadoIman ImanLadoMarco(const FSTRVMarcoPieza& Ancla, const FSTRVMarcoPieza& Movil, int32_t Lado)
{
    FSTRVLadoIman Marco;
    const int32_t L = std::clamp(Lado, 0, 3);
    const bool bAlongX = L <= 1;
    Marco.Afuera = L == 0 ? -Ancla.EjeX : L == 1 ? Ancla.EjeX : L == 2 ? Ancla.EjeMenosY : -Ancla.EjeMenosY;
    Marco.Borde = bAlongX ? Ancla.EjeMenosY : Ancla.EjeX;
    Marco.MitadAnclaAfuera = bAlongX ? Ancla.MitadX : Ancla.MitadY;
    Marco.MitadAnclaBorde = bAlongX ? Ancla.MitadY : Ancla.MitadX;
    Marco.MitadMovilAfuera = bAlongX ? Movil.MitadX : Movil.MitadY;
    Marco.MitadMovilBorde = bAlongX ? Movil.MitadY : Movil.MitadX;
    return Marco;
}

bool ImanMarcoUnion(const FSTRVUnionIman& Union, FSTRVMarcoUnion& Marco)
{
    // A value that is not finite would reach the pieces' transforms.
    if (!std::isfinite(Union.Angulo) || !std::isfinite(Union.Desliz)) return false;
    if (!EsPiezaValida(Union.Ancla) || !EsPiezaValida(Union.Movil) || Union.Ancla == Union.Movil) return false;
    FSTRVMarcoUnion Nuevo;
    if (!ImanMarcoPieza(Union.Ancla, Nuevo.Ancla) || !ImanMarcoPieza(Union.Movil, Nuevo.Movil)) return false;
    // Must come before ImanLadoMarco, which would otherwise pick the half sizes of the unturned
    // piece.
    Nuevo.Movil = Girado(Nuevo.Movil, Union.Giro);
    Nuevo.Lado = ImanLadoMarco(Nuevo.Ancla, Nuevo.Movil, Union.Lado);
    const double e = Nuevo.Lado.MitadMovilBorde, g = Nuevo.Lado.MitadAnclaBorde;
    Nuevo.Desfase = DesfaseDeAlineacion(Union.Alineacion, e, g);
    // The pieces share at least 1 cm of edge.
    Nuevo.Limite = std::max(e + g - 1.0, 0.0);
    // The limit applies to slide and alignment offset together. With e = 50 and g = 100 it is 149:
    // the moving piece then covers 99 to 199 and still touches the anchor's last centimetre.
    const double Desliz = std::clamp(Union.Desliz + Nuevo.Desfase, -Nuevo.Limite, Nuevo.Limite);
    Nuevo.Pivote = Nuevo.Ancla.Centro + Nuevo.Lado.MitadAnclaAfuera * Nuevo.Lado.Afuera + Desliz * Nuevo.Lado.Borde;
    const std::optional<FVector> Eje = EjeDeBisagra(Nuevo.Lado, Nuevo.Ancla);
    if (!Eje) return false;
    Nuevo.EjeBisagra = *Eje;
    const double Medio = FMath::DegreesToRadians(Union.Angulo * 0.5);
    const FVector Parte = *Eje * std::sin(Medio);
    Nuevo.Bisagra = FQuat(Parte.X, Parte.Y, Parte.Z, std::cos(Medio));
    Marco = Nuevo;
    return true;
}

bool ImanPoseCuaternion(const FSTRVUnionIman& Union, FVector& Ubicacion, FQuat& Rotacion)
{
    FSTRVMarcoUnion Marco;
    if (!ImanMarcoUnion(Union, Marco)) return false;
    // The anchor's orientation turned in its plane, then folded about the edge.
    const FQuat RotacionMalla = Marco.Bisagra * Marco.Ancla.RotacionMundo * GiroEnPlano(Union.Giro);
    // The mesh rotation is the actor's rotation times the mesh's relative one, so multiplying by
    // the inverse of the latter leaves the actor's.
    Rotacion = (RotacionMalla * Marco.Movil.RotacionMalla.Inverse()).GetNormalized();
    // Beyond the edge by the moving piece's own half size, folded.
    const FVector CentroMalla = Marco.Pivote + Marco.Bisagra.RotateVector(Marco.Lado.MitadMovilAfuera * Marco.Lado.Afuera);
    Ubicacion = CentroMalla - Rotacion.RotateVector(Marco.Movil.CentroLocal);
    return true;
}

// Returns the score of the best candidate in centimetres, 0 being a perfect match, or -1 when
// there is none. Union is reset first, so after a failure it holds just the two actors and
// defaults.
double ImanDetectarPar(AActor* Ancla, AActor* Movil, FSTRVUnionIman& Union)
{
    FSTRVUnionIman Base;
    Base.Ancla = Ancla;
    Base.Movil = Movil;
    Union = Base;
    FSTRVMarcoPieza A, M;
    if (!EsPiezaValida(Ancla) || !EsPiezaValida(Movil) || Ancla == Movil || !ImanMarcoPieza(Ancla, A) || !ImanMarcoPieza(Movil, M)) return -1.0;

    const FVector Donde = Movil->GetActorLocation();
    double Mejor = std::numeric_limits<double>::infinity();
    for (int32_t Lado = 0; Lado < 4; ++Lado)
    {
        const std::optional<FVector> Eje = EjeDeBisagra(ImanLadoMarco(A, M, Lado), A);
        if (!Eje) continue;
        for (int32_t Giro = 0; Giro < 4; ++Giro)
        {
            FSTRVUnionIman Candidata = Base;
            Candidata.Lado = Lado;
            Candidata.Giro = Giro;
            // From the flat turned orientation to the moving mesh's own: the fold.
            const FQuat Pliegue = M.RotacionMundo * (A.RotacionMundo * GiroEnPlano(Giro)).Inverse();
            const double Angulo = EnvolverGrados(FMath::RadiansToDegrees(Pliegue.GetTwistAngle(*Eje)));
            const double Recto = std::floor(Angulo / 90.0 + 0.5) * 90.0;
            // Angles within a degree of a right angle snap to it, and others round to a tenth:
            // 89.4 becomes 90 and 88.76 becomes 88.8. The second wrap is needed because -179.6
            // snaps to -180, which must be stored as 180.
            Candidata.Angulo = static_cast<float>(EnvolverGrados(std::fabs(Angulo - Recto) < 1.0 ? Recto : std::floor(Angulo * 10.0 + 0.5) * 0.1));
            // Needs the side and turn set above, since the edge, its limit and the alignment
            // offset depend on them.
            Candidata.Desliz = UStravikIman::ImanDeslizDesdeUbicacion(Candidata, Donde);

            FVector Ubicacion;
            FQuat Rotacion;
            if (!ImanPoseCuaternion(Candidata, Ubicacion, Rotacion)) continue;
            const double Coseno = M.RotacionMundo | (Rotacion * M.RotacionMalla);
            // Distance plus weighted angle: 3 cm and 1.5 degrees off score 6. The squared cosine
            // makes a quaternion and its negative, which are the same rotation, score alike.
            const double Puntaje = FVector::Dist(Donde, Ubicacion) + FMath::Acos(std::clamp(2.0 * Coseno * Coseno - 1.0, -1.0, 1.0)) * PesoDelAngulo;
            // The strict comparison keeps the earlier side and turn on a tie, and a NaN score can
            // never win.
            if (Puntaje < Mejor)
            {
                Union = Candidata;
                Mejor = Puntaje;
            }
        }
    }
    if (!(Mejor < std::numeric_limits<double>::infinity())) return -1.0;
    // Done only for the winner and after scoring, so the returned score does not include the snap
    // of a small slide to 0.
    ElegirAlineacion(A, M, Union);
    return Mejor;
}

// The result keeps one entry per member of Bloque, in the same order. A member that is not valid
// keeps a default transform so that later indices still match.
std::vector<FTransform> ImanCalcularBloqueRel(const AActor* Movil, const std::vector<AActor*>& Bloque)
{
    std::vector<FTransform> Relativas(Bloque.size());
    if (!EsPiezaValida(Movil)) return Relativas;
    const FQuat Rotacion = Movil->GetActorQuat();
    const FVector Ubicacion = Movil->GetActorLocation();
    for (size_t I = 0; I < Bloque.size(); ++I)
    {
        if (!EsPiezaValida(Bloque[I])) continue;
        Relativas[I] = FTransform(Rotacion.Inverse() * Bloque[I]->GetActorQuat(), Rotacion.UnrotateVector(Bloque[I]->GetActorLocation() - Ubicacion));
    }
    return Relativas;
}

bool UStravikIman::ImanPose(const FSTRVUnionIman& Union, FVector& Ubicacion, FRotator& Rotacion)
{
    FQuat Cuaternion;
    if (ImanPoseCuaternion(Union, Ubicacion, Cuaternion))
    {
        Rotacion = Cuaternion.Rotator();
        return true;
    }
    // With no valid moving piece either, the outputs are zero, so they are set on both paths.
    const bool bMovil = EsPiezaValida(Union.Movil);
    Ubicacion = bMovil ? Union.Movil->GetActorLocation() : FVector::ZeroVector;
    Rotacion = bMovil ? Union.Movil->GetActorRotation() : FRotator::ZeroRotator;
    return false;
}

bool UStravikIman::ImanMarcoBisagra(const FSTRVUnionIman& Union, FVector& Pivote, FRotator& Rotacion)
{
    FSTRVMarcoUnion Marco;
    if (ImanMarcoUnion(Union, Marco))
    {
        Pivote = Marco.Pivote;
        Rotacion = FRotationMatrix::MakeFromXZ(Marco.EjeBisagra, Marco.Bisagra.RotateVector(Marco.Ancla.EjeMenosZ)).Rotator();
        return true;
    }
    Pivote = EsPiezaValida(Union.Movil) ? Union.Movil->GetActorLocation() : FVector::ZeroVector;
    Rotacion = FRotator::ZeroRotator;
    return false;
}

float UStravikIman::ImanDeslizDesdeUbicacion(const FSTRVUnionIman& Union, FVector UbicacionDeseada)
{
    FSTRVMarcoUnion Marco;
    if (UbicacionDeseada.ContainsNaN() || !ImanMarcoUnion(Union, Marco)) return Union.Desliz;
    // ImanMarcoUnion adds the alignment offset again, so it is taken off here. With an offset of
    // -50, a measured slide of 30 is returned as 80, and 80 - 50 puts the piece back at 30.
    return static_cast<float>(DeslizHacia(Marco, Union.Movil, UbicacionDeseada) - Marco.Desfase);
}

bool UStravikIman::ImanAutoDetectar(AActor* Ancla, AActor* Movil, FSTRVUnionIman& Union)
{
    return ImanDetectarPar(Ancla, Movil, Union) >= 0.0;
}

bool UStravikIman::ImanAutoDetectarGrupos(const std::vector<AActor*>& GrupoAncla, const std::vector<AActor*>& GrupoMovil, FSTRVUnionIman& Union)
{
    Union = FSTRVUnionIman();
    const std::vector<AActor*> Anclas = ImanActoresValidos(GrupoAncla);
    const std::vector<AActor*> Moviles = ImanActoresValidos(GrupoMovil);
    if (Anclas.empty() || Moviles.empty()) return false;
    for (const AActor* Pieza : Anclas)
    {
        // A piece in both groups would have to move relative to itself, so the groups must not
        // overlap.
        if (std::find(Moviles.begin(), Moviles.end(), Pieza) != Moviles.end()) return false;
    }

    FSTRVUnionIman Elegida;
    double Mejor = std::numeric_limits<double>::infinity();
    for (AActor* Ancla : Anclas)
    {
        for (AActor* Movil : Moviles)
        {
            FSTRVUnionIman Candidata;
            const double Puntaje = ImanDetectarPar(Ancla, Movil, Candidata);
            if (Puntaje >= 0.0 && Puntaje < Mejor)
            {
                Elegida = std::move(Candidata);
                Mejor = Puntaje;
            }
        }
    }
    if (!(Mejor < std::numeric_limits<double>::infinity())) return false;
    // A plain pair leaves Bloque, BloqueRel and GrupoAncla empty; with more pieces, the block's
    // offsets are taken from where the pieces stand now, before any joint is applied.
    if (Anclas.size() > 1 || Moviles.size() > 1)
    {
        for (AActor* Pieza : Moviles)
        {
            if (Pieza != Elegida.Movil) Elegida.Bloque.push_back(Pieza);
        }
        Elegida.GrupoAncla = Anclas;
        Elegida.BloqueRel = ImanCalcularBloqueRel(Elegida.Movil, Elegida.Bloque);
    }
    Union = std::move(Elegida);
    return true;
}
