#pragma once
// A magnet joint between two screen pieces (FSTRVUnionIman, reflected as
// "STRVUnionIman"), which pieces a joint list moves, the anchor chain, and
// the joints' text form that the venue keeps under "imanes".
//
//   const std::string Texto = UStravikIman::ImanSerializar(Uniones, Pantallas, Nombres);
//   std::vector<FSTRVUnionIman> Leidas = UStravikIman::ImanDeserializar(Texto, Pantallas, Nombres);
//
// Text form: records joined by ";", fields by "|". A simple record has 7
// fields "Ancla|Movil|Lado|Alineacion|Angulo|Desliz|Giro" (angle and slide
// with 3 decimals); a group record adds "|Bloque|Poses|GrupoAncla|
// NombreAncla|NombreMovil": names joined by ",", poses (x,y,z and the
// quaternion x,y,z,w of each BloqueRel) joined by "/". Every name is escaped
// (ImanTexto::EscaparNombre), so any text survives. The reader drops, one by one
// and silently, records of another field count (6 fields read with Giro 0),
// names that match no piece, dead pieces, malformed poses and joints that
// would move a piece twice or close a loop; numbers that are not numbers, or
// do not give a finite float, read as 0. The venue's other readers (the
// update from Resolume renames pieces in fields 0, 1, 7 and 9) use the
// record, field, list and escape functions below, so that the rules live here.
//
// A piece is valid when it is not null and not being destroyed; every user
// checks. Game thread.

#include "Math/Transform.h"
#include "Object/MathStructs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class AActor;

struct FSTRVUnionIman
{
    DECLARE_STRUCT(FSTRVUnionIman)
    static void BindMembers(TStructBuilder<FSTRVUnionIman>& B);

    // Never moved by this joint.
    AActor* Ancla = nullptr;
    AActor* Movil = nullptr;
    // The anchor's edge: 0 its local -X, 1 +X, 2 -Y, 3 +Y.
    int32_t Lado = 1;
    // Along the edge: 0 flush at its start, 1 centred, 2 flush at its end.
    int32_t Alineacion = 1;
    // Hinge angle, degrees; positive folds towards the anchor's local -Z.
    float Angulo = 0.0f;
    // Centimetres along the edge, added to the alignment's offset.
    float Desliz = 0.0f;
    // Quarter turns of the moving piece in its plane.
    int32_t Giro = 0;
    // Pieces carried rigidly with Movil, each with its transform relative to
    // Movil's actor (same index; scale unused).
    std::vector<AActor*> Bloque;
    std::vector<FTransform> BloqueRel;
    // The anchor-side group when the joint was made between groups.
    std::vector<AActor*> GrupoAncla;
    std::string NombreAncla;
    std::string NombreMovil;

    bool operator==(const FSTRVUnionIman&) const = default;
};

bool EsPiezaValida(const AActor* Pieza);
// The valid pieces of the list, each once, in first-seen order.
std::vector<AActor*> ImanActoresValidos(const std::vector<AActor*>& Piezas);

// A group joint was made between two groups: its Bloque or GrupoAncla holds pieces.
bool EsUnionDeGrupo(const FSTRVUnionIman& Union);

// Whether the joint moves the piece: its Movil or a Bloque member.
bool UnionMueve(const FSTRVUnionIman& Union, const AActor* Pieza);

// Which joint moves each piece: the first in array order, as a scan of the
// list would find it. Kept up to date while joints are appended.
class FUnionesQueMueven
{
public:
    FUnionesQueMueven() = default;
    explicit FUnionesQueMueven(const std::vector<FSTRVUnionIman>& Uniones);
    void Agregar(const FSTRVUnionIman& Union, int32_t Indice);
    // -1 when no joint moves the piece.
    int32_t Indice(const AActor* Pieza) const;

private:
    std::unordered_map<const AActor*, int32_t> Primera;
};

// Whether the anchor chain of Pieza (the piece, the anchor of the joint that
// moves it, that one's anchor, ...) reaches a piece of Conjunto. The walk
// ends at a piece no joint moves, a null anchor, or after as many steps as
// there are joints plus one, so loops end it too.
bool ImanCadenaAlcanza(const std::vector<FSTRVUnionIman>& Uniones, const FUnionesQueMueven& QueMueven, const AActor* Pieza,
                       const std::unordered_set<const AActor*>& Conjunto);
bool ImanCadenaAlcanza(const std::vector<FSTRVUnionIman>& Uniones, const AActor* Pieza, const std::unordered_set<const AActor*>& Conjunto);

// The text form's pieces.
namespace ImanTexto
{
    inline constexpr size_t CampoAncla = 0;
    inline constexpr size_t CampoMovil = 1;
    inline constexpr size_t CampoBloque = 7;
    inline constexpr size_t CampoPoses = 8;
    inline constexpr size_t CampoGrupoAncla = 9;
    inline constexpr size_t CampoNombreAncla = 10;
    inline constexpr size_t CampoNombreMovil = 11;
    inline constexpr size_t CamposSimple = 7;
    inline constexpr size_t CamposGrupo = 12;

    // The records, empty ones dropped.
    std::vector<std::string> Registros(std::string_view Texto);
    std::string UnirRegistros(const std::vector<std::string>& Registros);
    // The fields of a record, empty ones kept.
    std::vector<std::string> Campos(std::string_view Registro);
    std::string UnirCampos(const std::vector<std::string>& Campos);
    // The escaped names of a list field (Bloque, GrupoAncla), empty ones dropped.
    std::vector<std::string> Lista(std::string_view Campo);
    std::string UnirLista(const std::vector<std::string>& Nombres);

    // "%" as "%25" first, then "|" "%7C", ";" "%3B", "," "%2C", "/" "%2F".
    std::string EscaparNombre(std::string_view Nombre);
    // The reverse, codes in either letter case, "%25" last.
    std::string DesescaparNombre(std::string_view Escrito);
}
