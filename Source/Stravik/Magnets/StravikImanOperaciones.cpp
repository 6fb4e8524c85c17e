// UStravikIman: the operations on the content's joint list: applying,
// cascading, finding, setting, inverting, cleaning up, separating and
// joining. None keeps state or touches the unsaved-changes flag; the
// setters store their value before applying, so a joint that cannot be
// placed still keeps it.

#include "Magnets/StravikIman.h"

#include "Engine/Actor.h"
#include "Magnets/StravikImanGeometria.h"

#include <algorithm>
#include <cmath>

namespace
{
    // Compares pointers only, so a destroyed actor still matches its own entry; callers that need
    // a live piece test EsPiezaValida themselves.
    bool Contiene(const std::vector<AActor*>& Lista, const AActor* Pieza)
    {
        return std::find(Lista.begin(), Lista.end(), Pieza) != Lista.end();
    }

    // Lets a search result be passed straight in: the -1 of "not found" is refused, as is any
    // index into an empty list.
    bool IndiceValido(const std::vector<FSTRVUnionIman>& Uniones, int32_t Indice)
    {
        return Indice >= 0 && static_cast<size_t>(Indice) < Uniones.size();
    }

    // Teleported, without a sweep.
    bool Mover(AActor* Pieza, const FVector& Ubicacion, const FQuat& Rotacion)
    {
        return Pieza->SetActorLocationAndRotation(Ubicacion, Rotacion, false, nullptr, ETeleportType::TeleportPhysics);
    }

    // Removes the joints Quitar picks, keeping the order of the rest; how many.
    template <class F>
    int32_t QuitarUniones(std::vector<FSTRVUnionIman>& Uniones, F&& Quitar)
    {
        // remove_if only shifts the kept joints to the front, so the count has to be taken before
        // erase cuts the tail: with 5 joints and 2 picked, Fin stands at 3 and 5 - 3 gives 2.
        const auto Fin = std::remove_if(Uniones.begin(), Uniones.end(), Quitar);
        const auto Quitadas = static_cast<int32_t>(Uniones.end() - Fin);
        Uniones.erase(Fin, Uniones.end());
        return Quitadas;
    }
}

// Solves the pose from the joint alone, moves the moving piece, then carries its block along
// rigidly. The result speaks for the moving piece only: a block member that is skipped or fails to
// move does not change it. When the pose cannot be built nothing moves at all.
bool UStravikIman::ImanAplicar(const FSTRVUnionIman& Union)
{
    FVector Ubicacion;
    FQuat Rotacion;
    if (!ImanPoseCuaternion(Union, Ubicacion, Rotacion)) return false;
    const bool bMovida = Mover(Union.Movil, Ubicacion, Rotacion);
    if (Union.Bloque.empty()) return bMovida;
    // Read back from the actor after the move instead of reusing the solved pose, so the block
    // follows where the piece really ended up.
    const FQuat RotacionMovil = Union.Movil->GetActorQuat();
    const FVector UbicacionMovil = Union.Movil->GetActorLocation();
    // The shorter of the two lists sets the bound, so a member without a stored relative transform
    // stays where it is.
    for (size_t I = 0; I < std::min(Union.Bloque.size(), Union.BloqueRel.size()); ++I)
    {
        AActor* Miembro = Union.Bloque[I];
        // The moving piece and the anchor are skipped even if listed in the block; otherwise the
        // loop would displace the two pieces that define the joint.
        if (!EsPiezaValida(Miembro) || Miembro == Union.Movil || Miembro == Union.Ancla) continue;
        const FTransform& Relativa = Union.BloqueRel[I];
        // The member's own relative rotation applies first, then the moving actor's. With the
        // actor at (100, 0, 0) turned 90 degrees about Z, a member at relative (50, 0, 0) lands at
        // (100, 50, 0). The relative scale is not used.
        Mover(Miembro, UbicacionMovil + RotacionMovil.RotateVector(Relativa.GetTranslation()), RotacionMovil * Relativa.GetRotation());
    }
    return bMovida;
}

// Spreads a movement from anchors to the pieces they carry. The pieces in Movidas count as already
// in place: a joint applies once its anchor has been reached, and everything it moves is then
// reached too. Returns how many joints placed their moving piece.
int32_t UStravikIman::ImanAplicarCascada(const std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Movidas)
{
    const std::vector<AActor*> Iniciales = ImanActoresValidos(Movidas);
    if (Iniciales.empty() || Uniones.empty()) return 0;
    std::unordered_set<const AActor*> Alcanzadas(Iniciales.begin(), Iniciales.end());
    std::vector<bool> Aplicada(Uniones.size(), false);
    // The list need not be sorted from root to tip. With joints {B carries C, A carries B} and A
    // moved, the first pass applies only the second joint, the next pass applies the first, and a
    // third finds nothing and stops.
    int32_t Colocadas = 0;
    // Each joint applies once, so a loop in the list ends too.
    for (size_t Pasada = 0; Pasada <= Uniones.size(); ++Pasada)
    {
        bool bAlguna = false;
        for (size_t I = 0; I < Uniones.size(); ++I)
        {
            const FSTRVUnionIman& Union = Uniones[I];
            if (Aplicada[I] || !EsPiezaValida(Union.Ancla) || !EsPiezaValida(Union.Movil) || !Alcanzadas.count(Union.Ancla)) continue;
            // Marked before applying, so a joint that cannot be placed is not tried again on later
            // passes.
            Aplicada[I] = true;
            bAlguna = true;
            if (ImanAplicar(Union)) ++Colocadas;
            // Reached even when ImanAplicar returned false, so the joints further down the chain
            // are still applied.
            Alcanzadas.insert(Union.Movil);
            for (const AActor* Miembro : Union.Bloque)
            {
                if (EsPiezaValida(Miembro)) Alcanzadas.insert(Miembro);
            }
        }
        if (!bAlguna) break;
    }
    return Colocadas;
}

// Goes from the most specific reading of the selection to the loosest: one piece asks for the
// joint that moves it, two pieces for a joint between them in either direction, and the rest for a
// group joint. The first match in list order wins; -1 when there is none.
int32_t UStravikIman::ImanBuscarActiva(const std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Seleccionadas)
{
    if (Seleccionadas.empty()) return -1;
    const auto Primera = [&](auto&& Cumple) -> int32_t {
        const auto Encontrada = std::find_if(Uniones.begin(), Uniones.end(), Cumple);
        return Encontrada == Uniones.end() ? -1 : static_cast<int32_t>(Encontrada - Uniones.begin());
    };
    if (Seleccionadas.size() == 1)
    {
        const AActor* Pieza = Seleccionadas[0];
        return Pieza ? Primera([&](const FSTRVUnionIman& U) { return UnionMueve(U, Pieza); }) : -1;
    }
    // Two pieces without a direct joint fall through on purpose: they may be a moving piece and
    // its only block member, which the searches below can still find.
    if (Seleccionadas.size() == 2)
    {
        const AActor* A = Seleccionadas[0];
        const AActor* B = Seleccionadas[1];
        const int32_t Par = Primera([&](const FSTRVUnionIman& U) { return (U.Ancla == A && U.Movil == B) || (U.Ancla == B && U.Movil == A); });
        if (Par >= 0) return Par;
    }
    // Every moving piece and the main anchor must be selected, but further selected pieces do not
    // prevent a match.
    const int32_t Grupo = Primera([&](const FSTRVUnionIman& U) {
        return EsUnionDeGrupo(U) && Contiene(Seleccionadas, U.Ancla) && Contiene(Seleccionadas, U.Movil) &&
               std::all_of(U.Bloque.begin(), U.Bloque.end(), [&](const AActor* Miembro) { return Contiene(Seleccionadas, Miembro); });
    });
    return Grupo >= 0 ? Grupo : ImanBuscarParaSeleccion(Uniones, Seleccionadas);
}

int32_t UStravikIman::ImanBuscarMovil(const std::vector<FSTRVUnionIman>& Uniones, AActor* Movil)
{
    if (!EsPiezaValida(Movil)) return -1;
    for (size_t I = 0; I < Uniones.size(); ++I)
    {
        if (Uniones[I].Movil == Movil) return static_cast<int32_t>(I);
    }
    return -1;
}

// Matches a selection that is exactly the moving side of a joint, its anchor left out. With moving
// piece M and block {P, Q}, selecting P, Q and M in any order matches; M and P alone do not,
// because the sizes differ. A joint without a block matches its moving piece selected alone.
int32_t UStravikIman::ImanBuscarParaSeleccion(const std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Seleccionadas)
{
    for (size_t I = 0; I < Uniones.size(); ++I)
    {
        const FSTRVUnionIman& U = Uniones[I];
        if (U.Bloque.size() + 1 != Seleccionadas.size() || !Contiene(Seleccionadas, U.Movil)) continue;
        if (std::all_of(U.Bloque.begin(), U.Bloque.end(), [&](const AActor* Miembro) { return Contiene(Seleccionadas, Miembro); })) return static_cast<int32_t>(I);
    }
    return -1;
}

// Turns a free drag into a slide: the piece's present location is reduced to its offset along the
// edge, and applying the joint then puts the piece back on the edge at that offset. The location
// must be read before ImanAplicar, which overwrites it.
bool UStravikIman::ImanDeslizarSegunMovil(std::vector<FSTRVUnionIman>& Uniones, int32_t Indice)
{
    if (!IndiceValido(Uniones, Indice)) return false;
    FSTRVUnionIman& Union = Uniones[static_cast<size_t>(Indice)];
    if (!EsPiezaValida(Union.Movil)) return false;
    Union.Desliz = ImanDeslizDesdeUbicacion(Union, Union.Movil->GetActorLocation());
    return ImanAplicar(Union);
}

bool UStravikIman::ImanFijarAngulo(std::vector<FSTRVUnionIman>& Uniones, int32_t Indice, float Angulo)
{
    if (!IndiceValido(Uniones, Indice) || !std::isfinite(Angulo)) return false;
    // Fmod keeps the sign and leaves a value between -360 and 360, so a single correction is
    // enough to reach the stored range, above -180 and up to 180: 270 becomes -90, -190 becomes
    // 170, and -180 is stored as 180.
    double Reducido = FMath::Fmod(Angulo, 360.0);
    if (Reducido > 180.0) Reducido -= 360.0;
    else if (Reducido <= -180.0) Reducido += 360.0;
    FSTRVUnionIman& Union = Uniones[static_cast<size_t>(Indice)];
    Union.Angulo = static_cast<float>(Reducido);
    return ImanAplicar(Union);
}

bool UStravikIman::ImanFijarGiro(std::vector<FSTRVUnionIman>& Uniones, int32_t Indice, int32_t Giro)
{
    if (!IndiceValido(Uniones, Indice)) return false;
    FSTRVUnionIman& Union = Uniones[static_cast<size_t>(Indice)];
    // Wraps quarter turns in both directions, so callers can add or subtract one without checking:
    // 5 becomes 1 and -1 becomes 3.
    Union.Giro = Giro & 3;
    return ImanAplicar(Union);
}

bool UStravikIman::ImanFijarLado(std::vector<FSTRVUnionIman>& Uniones, int32_t Indice, int32_t Lado, int32_t Alineacion)
{
    if (!IndiceValido(Uniones, Indice)) return false;
    FSTRVUnionIman& Union = Uniones[static_cast<size_t>(Indice)];
    // The slide was measured along the previous edge and alignment, so it restarts at zero with
    // the new ones.
    Union.Desliz = 0.0f;
    Union.Lado = std::clamp(Lado, 0, 3);
    Union.Alineacion = std::clamp(Alineacion, 0, 2);
    return ImanAplicar(Union);
}

// Builds the joint with the roles exchanged and hands it back in Nueva; the list is not changed
// and no piece moves. The new joint is detected from where the pieces stand now, not computed from
// the old one's edge and angles. Nueva is meaningful only when the result is true, since a failed
// pair detection still writes the default joint into it.
bool UStravikIman::ImanInvertir(const std::vector<FSTRVUnionIman>& Uniones, int32_t Indice, FSTRVUnionIman& Nueva)
{
    if (!IndiceValido(Uniones, Indice)) return false;
    const FSTRVUnionIman& Union = Uniones[static_cast<size_t>(Indice)];
    if (!EsPiezaValida(Union.Ancla) || !EsPiezaValida(Union.Movil)) return false;
    // The whole anchor group becomes the moving side; an empty GrupoAncla means that the anchor
    // stands alone.
    const std::vector<AActor*> NuevoMovil = Union.GrupoAncla.empty() ? std::vector<AActor*>{Union.Ancla} : Union.GrupoAncla;
    const FUnionesQueMueven QueMueven(Uniones);
    for (const AActor* Pieza : NuevoMovil)
    {
        const int32_t Mueve = QueMueven.Indice(Pieza);
        // A piece may be moved by one joint only. If another joint already moves a piece of the
        // former anchor side, inverting would give it two; the joint being inverted is exempt.
        if (Mueve >= 0 && Mueve != Indice) return false;
    }
    if (!Union.Bloque.empty() || NuevoMovil.size() > 1)
    {
        // The moving piece goes first, followed by its block.
        std::vector<AActor*> NuevaAncla{Union.Movil};
        NuevaAncla.insert(NuevaAncla.end(), Union.Bloque.begin(), Union.Bloque.end());
        if (!ImanAutoDetectarGrupos(NuevaAncla, NuevoMovil, Nueva)) return false;
        // The names follow their pieces, so they cross over with the roles.
        Nueva.NombreAncla = Union.NombreMovil;
        Nueva.NombreMovil = Union.NombreAncla;
        return true;
    }
    return ImanDetectarPar(Union.Movil, Union.Ancla, Nueva) >= 0.0;
}

// Drops joints that lost their anchor or moving piece, and trims dead members from the groups of
// those that remain. The result counts the dropped joints only, so 0 does not mean that nothing
// was trimmed.
int32_t UStravikIman::ImanLimpiarInvalidas(std::vector<FSTRVUnionIman>& Uniones)
{
    const int32_t Quitadas = QuitarUniones(Uniones, [](const FSTRVUnionIman& U) { return !EsPiezaValida(U.Ancla) || !EsPiezaValida(U.Movil); });
    for (FSTRVUnionIman& Union : Uniones)
    {
        // From the end, so that the indices still to visit stay paired with BloqueRel.
        for (size_t I = Union.Bloque.size(); I-- > 0;)
        {
            if (EsPiezaValida(Union.Bloque[I])) continue;
            Union.Bloque.erase(Union.Bloque.begin() + static_cast<std::ptrdiff_t>(I));
            // Both lists are matched by position, so they must lose the same entry: with {P, dead,
            // Q}, erasing index 1 in both keeps Q beside its own transform.
            if (I < Union.BloqueRel.size()) Union.BloqueRel.erase(Union.BloqueRel.begin() + static_cast<std::ptrdiff_t>(I));
        }
        std::erase_if(Union.GrupoAncla, [](const AActor* Miembro) { return !EsPiezaValida(Miembro); });
    }
    return Quitadas;
}

// A piece can anchor several joints but be moved by just one, so only Movil is checked for an
// existing joint. If A already carries B, A may also carry C, but C may not carry B.
bool UStravikIman::ImanPuedeUnir(const std::vector<FSTRVUnionIman>& Uniones, AActor* Ancla, AActor* Movil)
{
    if (!EsPiezaValida(Ancla) || !EsPiezaValida(Movil) || Ancla == Movil) return false;
    const FUnionesQueMueven QueMueven(Uniones);
    return QueMueven.Indice(Movil) < 0 && !ImanCadenaAlcanza(Uniones, QueMueven, Ancla, {Movil});
}

// A piece takes the whole joint with it whatever its role, even as one member of a block or anchor
// group; the joint is not shrunk to the remaining pieces.
int32_t UStravikIman::ImanSeparar(std::vector<FSTRVUnionIman>& Uniones, AActor* Pantalla)
{
    if (!EsPiezaValida(Pantalla)) return 0;
    return QuitarUniones(Uniones, [&](const FSTRVUnionIman& U) {
        return U.Ancla == Pantalla || U.Movil == Pantalla || Contiene(U.Bloque, Pantalla) || Contiene(U.GrupoAncla, Pantalla);
    });
}

// Adds one joint for the selection and returns its index, or -1 with the list unchanged. When the
// two groups account for the selection, A anchors and B moves; otherwise the selection must be two
// pieces, the first as anchor. A refused group joint returns at once and does not fall back to the
// pair.
int32_t UStravikIman::ImanUnirSeleccion(std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Seleccionadas, const std::vector<AActor*>& GrupoA,
                                        const std::vector<AActor*>& GrupoB, std::string NombreA, std::string NombreB)
{
    const std::vector<AActor*> Seleccion = ImanActoresValidos(Seleccionadas);
    const std::vector<AActor*> A = ImanActoresValidos(GrupoA);
    const std::vector<AActor*> B = ImanActoresValidos(GrupoB);
    // Runs only after every check has passed. It applies the stored copy, and the joint stays in
    // the list even if the piece could not be placed.
    const auto Agregar = [&](FSTRVUnionIman Union) {
        Uniones.push_back(std::move(Union));
        ImanAplicar(Uniones.back());
        return static_cast<int32_t>(Uniones.size() - 1);
    };

    // Without repeated entries, equal sizes plus full coverage mean that the groups are disjoint
    // and hold nothing else. For a selection {P, Q, R}, A = {P, Q} with B = {Q, R} fails, because
    // 2 + 2 is not 3.
    const bool bGrupos = !A.empty() && !B.empty() && A.size() + B.size() == Seleccion.size() &&
                         std::all_of(Seleccion.begin(), Seleccion.end(), [&](const AActor* Pieza) { return Contiene(A, Pieza) || Contiene(B, Pieza); });
    if (bGrupos)
    {
        const FUnionesQueMueven QueMueven(Uniones);
        const std::unordered_set<const AActor*> Moviles(B.begin(), B.end());
        for (const AActor* Pieza : B)
        {
            if (QueMueven.Indice(Pieza) >= 0) return -1;
        }
        for (const AActor* Pieza : A)
        {
            // Each anchor piece is tested against the full moving side, so a chain from any of
            // them to any piece of B refuses the joint.
            if (ImanCadenaAlcanza(Uniones, QueMueven, Pieza, Moviles)) return -1;
        }
        FSTRVUnionIman Union;
        if (!ImanAutoDetectarGrupos(A, B, Union)) return -1;
        // The given names are stored only if at least one side has several pieces.
        if (!Union.Bloque.empty() || Union.GrupoAncla.size() > 1)
        {
            Union.NombreAncla = std::move(NombreA);
            Union.NombreMovil = std::move(NombreB);
        }
        return Agregar(std::move(Union));
    }

    FSTRVUnionIman Union;
    // The order matters: the size test protects both element reads, and detection runs only for a
    // pair that may be joined.
    if (Seleccion.size() != 2 || !ImanPuedeUnir(Uniones, Seleccion[0], Seleccion[1]) || ImanDetectarPar(Seleccion[0], Seleccion[1], Union) < 0.0) return -1;
    return Agregar(std::move(Union));
}
