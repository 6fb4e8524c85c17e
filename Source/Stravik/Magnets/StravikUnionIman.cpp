/*
 * Turns a list of magnet joints into one line of text and back, and answers which joint moves a
 * given piece. Writing goes from pieces to names through a pointer index; reading goes from names
 * to pieces and builds the accepted list one joint at a time, testing each candidate against the
 * joints accepted before it. Both directions share the separators and escapes of ImanTexto, so a
 * change to one side has to be matched in the other. The reader relies on FUnionesQueMueven, which
 * maps a moved piece to its first joint, and on the anchor chain walk that detects loops.
 */
#include "Magnets/StravikUnionIman.h"

#include "Core/CaseBlind.h"
#include "Core/Lex.h"
#include "Core/StringUtil.h"
#include "Engine/Actor.h"
#include "Magnets/StravikIman.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

IMPLEMENT_STRUCT(FSTRVUnionIman, "/Script/Stravik")

void FSTRVUnionIman::BindMembers(TStructBuilder<FSTRVUnionIman>& B)
{
    // The strings are the names the members are reflected under, so renaming a C++ member does not
    // require a change to its string.
    B.Property<&FSTRVUnionIman::Ancla>("Ancla");
    B.Property<&FSTRVUnionIman::Movil>("Movil");
    B.Property<&FSTRVUnionIman::Lado>("Lado");
    B.Property<&FSTRVUnionIman::Alineacion>("Alineacion");
    B.Property<&FSTRVUnionIman::Angulo>("Angulo");
    B.Property<&FSTRVUnionIman::Desliz>("Desliz");
    B.Property<&FSTRVUnionIman::Giro>("Giro");
    B.Property<&FSTRVUnionIman::Bloque>("Bloque");
    B.Property<&FSTRVUnionIman::BloqueRel>("BloqueRel");
    B.Property<&FSTRVUnionIman::GrupoAncla>("GrupoAncla");
    B.Property<&FSTRVUnionIman::NombreAncla>("NombreAncla");
    B.Property<&FSTRVUnionIman::NombreMovil>("NombreMovil");
}

bool EsPiezaValida(const AActor* Pieza)
{
    return IsValid(Pieza) && !Pieza->IsActorBeingDestroyed();
}

std::vector<AActor*> ImanActoresValidos(const std::vector<AActor*>& Piezas)
{
    std::vector<AActor*> Validas;
    std::unordered_set<const AActor*> Vistas;
    for (AActor* Pieza : Piezas)
    {
        // The validity test comes first, so an invalid piece is not entered in Vistas; insert
        // reports false for a repeated piece, which keeps the first position.
        if (EsPiezaValida(Pieza) && Vistas.insert(Pieza).second) Validas.push_back(Pieza);
    }
    return Validas;
}

bool EsUnionDeGrupo(const FSTRVUnionIman& Union)
{
    // The names are not looked at: a joint that has NombreAncla or NombreMovil but both lists
    // empty counts as simple, and ImanSerializar then writes it without those names.
    return !Union.Bloque.empty() || !Union.GrupoAncla.empty();
}

bool UnionMueve(const FSTRVUnionIman& Union, const AActor* Pieza)
{
    return Union.Movil == Pieza || std::find(Union.Bloque.begin(), Union.Bloque.end(), Pieza) != Union.Bloque.end();
}

FUnionesQueMueven::FUnionesQueMueven(const std::vector<FSTRVUnionIman>& Uniones)
{
    // Ascending order matters, because the first joint entered for a piece is the one that stays.
    for (size_t I = 0; I < Uniones.size(); ++I) Agregar(Uniones[I], static_cast<int32_t>(I));
}

void FUnionesQueMueven::Agregar(const FSTRVUnionIman& Union, int32_t Indice)
{
    // An earlier joint keeps its pieces.
    Primera.emplace(Union.Movil, Indice);
    // A Bloque member counts as moved by this joint just as Movil does, so a chain walk from it
    // continues at the same Ancla.
    for (const AActor* Miembro : Union.Bloque) Primera.emplace(Miembro, Indice);
}

// The result is a position in the joint list the index was built from; removing or reordering
// joints there makes it stale.
int32_t FUnionesQueMueven::Indice(const AActor* Pieza) const
{
    const auto Encontrada = Primera.find(Pieza);
    return Encontrada == Primera.end() ? -1 : Encontrada->second;
}

// QueMueven has to describe this same Uniones, since its indices are used on the list unchecked.
// With joints B on A and C on B, a walk from C visits C, B and A, then ends with false because no
// joint moves A. The starting piece is tested too, so a piece that is itself in Conjunto gives
// true without following a joint.
bool ImanCadenaAlcanza(const std::vector<FSTRVUnionIman>& Uniones, const FUnionesQueMueven& QueMueven, const AActor* Pieza,
                       const std::unordered_set<const AActor*>& Conjunto)
{
    const AActor* Actual = Pieza;
    // N joints can link at most N + 1 different pieces, so the limit cuts off no loop-free chain
    // and still ends a walk that goes round in a loop.
    for (size_t Paso = 0; Actual && Paso <= Uniones.size() + 1; ++Paso)
    {
        if (Conjunto.count(Actual)) return true;
        const int32_t Indice = QueMueven.Indice(Actual);
        if (Indice < 0) return false;
        Actual = Uniones[static_cast<size_t>(Indice)].Ancla;
    }
    return false;
}

bool ImanCadenaAlcanza(const std::vector<FSTRVUnionIman>& Uniones, const AActor* Pieza, const std::unordered_set<const AActor*>& Conjunto)
{
    // Builds the whole index for a single question; a caller with many questions about one list
    // does better to keep a FUnionesQueMueven and use the other overload.
    return ImanCadenaAlcanza(Uniones, FUnionesQueMueven(Uniones), Pieza, Conjunto);
}

namespace ImanTexto
{
    std::vector<std::string> Registros(std::string_view Texto) { return StringUtil::Split(Texto, ";", true); }
    std::string UnirRegistros(const std::vector<std::string>& Lista) { return StringUtil::Join(Lista, ";"); }
    // Empty fields must stay because fields are found by position: a group record without an
    // anchor group still has to count 12 fields, with the names at 10 and 11.
    std::vector<std::string> Campos(std::string_view Registro) { return StringUtil::Split(Registro, "|"); }
    std::string UnirCampos(const std::vector<std::string>& Lista) { return StringUtil::Join(Lista, "|"); }
    std::vector<std::string> Lista(std::string_view Campo) { return StringUtil::Split(Campo, ",", true); }
    std::string UnirLista(const std::vector<std::string>& Nombres) { return StringUtil::Join(Nombres, ","); }

    // Escapes the separators of all levels, whatever field the name goes into. "Led 1/2,A" becomes
    // "Led 1%2F2%2CA", which can stand in a list without being split.
    std::string EscaparNombre(std::string_view Nombre)
    {
        // One pass is the same as replacing "%" first and then the others.
        std::string Escrito;
        Escrito.reserve(Nombre.size());
        for (const char C : Nombre)
        {
            switch (C)
            {
            case '%': Escrito += "%25"; break;
            case '|': Escrito += "%7C"; break;
            case ';': Escrito += "%3B"; break;
            case ',': Escrito += "%2C"; break;
            case '/': Escrito += "%2F"; break;
            default: Escrito += C;
            }
        }
        return Escrito;
    }

    namespace
    {
        // Every Codigo ("%2F"), in either letter case, as Caracter.
        std::string Decodificar(std::string_view Texto, std::string_view Codigo, char Caracter)
        {
            std::string Salida;
            Salida.reserve(Texto.size());
            for (size_t I = 0; I < Texto.size();)
            {
                // Near the end substr gives fewer characters than Codigo, so a cut-off code such
                // as "%2" does not match and is copied as it is.
                if (CaseBlind::Ascii::Equals(Texto.substr(I, Codigo.size()), Codigo))
                {
                    Salida += Caracter;
                    // Jumping past the code means the character just written is not examined again
                    // in this pass.
                    I += Codigo.size();
                }
                else
                {
                    Salida += Texto[I++];
                }
            }
            return Salida;
        }
    }

    // "%25" has to be decoded last. A piece really named "%2F" is written "%252F"; the first four
    // passes find nothing in it and the last gives "%2F" back. Decoding "%25" first would produce
    // "%2F" too early and the next pass would turn it into "/".
    std::string DesescaparNombre(std::string_view Escrito)
    {
        std::string Nombre = Decodificar(Escrito, "%2F", '/');
        Nombre = Decodificar(Nombre, "%2C", ',');
        Nombre = Decodificar(Nombre, "%3B", ';');
        Nombre = Decodificar(Nombre, "%7C", '|');
        return Decodificar(Nombre, "%25", '%');
    }
}

namespace
{
    // The C runtime's leading integer, saturated to int32.
    int32_t Entero(std::string_view Texto)
    {
        int32_t Valor = 0;
        LexFromString(Valor, Texto);
        return Valor;
    }

    // The C runtime's leading decimal; empty when it does not give a finite float.
    std::optional<double> Decimal(std::string_view Texto)
    {
        double Valor = 0.0;
        LexFromString(Valor, Texto);
        // The comparison is negated so that NaN, which compares false with everything, is refused
        // along with infinities and values beyond the float range.
        if (!(std::fabs(Valor) <= FLT_MAX)) return std::nullopt;
        return Valor;
    }

    // The narrowing cast cannot overflow, because Decimal has already limited the value to the
    // float range.
    float DecimalOCero(std::string_view Texto)
    {
        return static_cast<float>(Decimal(Texto).value_or(0.0));
    }

    // The order of the seven numbers is the one LeerPose expects. The scale is not written, so a
    // pose comes back with the default scale.
    std::string EscribirPose(const FTransform& Pose)
    {
        const FVector T = Pose.GetTranslation();
        const FQuat Q = Pose.GetRotation();
        return Printf("%.3f,%.3f,%.3f,%.6f,%.6f,%.6f,%.6f", T.X, T.Y, T.Z, Q.X, Q.Y, Q.Z, Q.W);
    }

    // Seven parts, or nothing. A quaternion that is not finite or nearly zero
    // is the identity; a translation part that is not finite is 0.
    std::optional<FTransform> LeerPose(std::string_view Texto)
    {
        // Empty parts are dropped before counting, so a missing number makes the pose too short
        // and it is refused rather than read as 0.
        const std::vector<std::string> Partes = StringUtil::Split(Texto, ",", true);
        if (Partes.size() != 7) return std::nullopt;
        const FVector Traslacion(DecimalOCero(Partes[0]), DecimalOCero(Partes[1]), DecimalOCero(Partes[2]));
        FQuat Rotacion = FQuat::Identity;
        const std::optional<double> X = Decimal(Partes[3]), Y = Decimal(Partes[4]), Z = Decimal(Partes[5]), W = Decimal(Partes[6]);
        // One unusable component discards the whole rotation, since the remaining three would
        // describe a different one.
        if (X && Y && Z && W)
        {
            const FQuat Leida(*X, *Y, *Z, *W);
            // The limit on the squared size corresponds to a length of 0.0001 and keeps the
            // division away from zero. Dividing by the length also removes the small error left by
            // writing six decimals.
            if (Leida.SizeSquared() >= 1e-8) Rotacion = Leida / Leida.Size();
        }
        return FTransform(Rotacion, Traslacion);
    }

    // Names of the text to pieces: the first entry of Nombres equal to the
    // unescaped name ignoring ASCII case, and the piece at its index.
    class FPiezasPorNombre
    {
    public:
        // Keeps a reference to the piece list, which must outlive this object; the names are
        // copied into the map. With a repeated name emplace leaves the first index in place.
        FPiezasPorNombre(const std::vector<AActor*>& InPantallas, const std::vector<std::string>& Nombres) : Pantallas(InPantallas)
        {
            for (size_t I = 0; I < Nombres.size(); ++I) Indices.emplace(Nombres[I], I);
        }

        AActor* operator()(std::string_view Escrito) const
        {
            const auto Encontrado = Indices.find(ImanTexto::DesescaparNombre(Escrito));
            // Nombres may be longer than Pantallas; a name beyond the last piece gives null, the
            // same as an unknown name.
            return Encontrado != Indices.end() && Encontrado->second < Pantallas.size() ? Pantallas[Encontrado->second] : nullptr;
        }

    private:
        const std::vector<AActor*>& Pantallas;
        TAsciiCaseBlindHashMap<size_t> Indices;
    };

    // Needs a record of 12 fields, and Union.Ancla and Union.Movil already set, because members
    // are compared with both.
    void LeerGrupo(const std::vector<std::string>& Campos, const FPiezasPorNombre& Pieza, FSTRVUnionIman& Union)
    {
        const std::vector<std::string> Miembros = ImanTexto::Lista(Campos[ImanTexto::CampoBloque]);
        const std::vector<std::string> Poses = StringUtil::Split(Campos[ImanTexto::CampoPoses], "/", true);
        // Names and poses are matched by position, and what one list has beyond the length of the
        // other is ignored.
        for (size_t I = 0; I < std::min(Miembros.size(), Poses.size()); ++I)
        {
            AActor* Miembro = Pieza(Miembros[I]);
            const std::optional<FTransform> Pose = LeerPose(Poses[I]);
            // Skipping a member skips its pose as well, so Bloque and BloqueRel keep the same
            // length and order. Movil is already moved by the joint, and a block holding Ancla
            // would make the joint move its own anchor.
            if (!EsPiezaValida(Miembro) || !Pose || Miembro == Union.Movil || Miembro == Union.Ancla) continue;
            Union.Bloque.push_back(Miembro);
            Union.BloqueRel.push_back(*Pose);
        }
        for (const std::string& Nombre : ImanTexto::Lista(Campos[ImanTexto::CampoGrupoAncla]))
        {
            AActor* Miembro = Pieza(Nombre);
            if (EsPiezaValida(Miembro) && std::find(Union.GrupoAncla.begin(), Union.GrupoAncla.end(), Miembro) == Union.GrupoAncla.end())
            {
                Union.GrupoAncla.push_back(Miembro);
            }
        }
        Union.NombreAncla = ImanTexto::DesescaparNombre(Campos[ImanTexto::CampoNombreAncla]);
        Union.NombreMovil = ImanTexto::DesescaparNombre(Campos[ImanTexto::CampoNombreMovil]);
    }

    // Moves no piece that an accepted joint moves, and closes no loop.
    bool PuedeAceptarse(const std::vector<FSTRVUnionIman>& Aceptadas, const FUnionesQueMueven& QueMueven, const FSTRVUnionIman& Union)
    {
        // Collects everything the new joint would move, so that both tests below treat block
        // members like Movil.
        std::unordered_set<const AActor*> Movidas{Union.Movil};
        Movidas.insert(Union.Bloque.begin(), Union.Bloque.end());
        for (const AActor* Pieza : Movidas)
        {
            if (QueMueven.Indice(Pieza) >= 0) return false;
        }
        // The walk starts at the new anchor. If B already hangs on A, a joint with anchor B that
        // moves A gives the chain B, A; A is in Movidas, so the joint is refused.
        return !ImanCadenaAlcanza(Aceptadas, QueMueven, Union.Ancla, Movidas);
    }
}

std::string UStravikIman::ImanSerializar(const std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Pantallas,
                                         const std::vector<std::string>& Nombres)
{
    std::unordered_map<const AActor*, size_t> Indices;
    for (size_t I = 0; I < Pantallas.size(); ++I)
    {
        // Null entries are left out, so a joint with a null end finds no name below and is
        // skipped.
        if (Pantallas[I]) Indices.emplace(Pantallas[I], I);
    }
    // Escaped; empty when the piece has no name.
    const auto Nombre = [&](const AActor* Pieza) -> std::optional<std::string> {
        const auto Encontrado = Indices.find(Pieza);
        // Nombres runs parallel to Pantallas and may be shorter; pieces past its end count as
        // nameless.
        if (Encontrado == Indices.end() || Encontrado->second >= Nombres.size()) return std::nullopt;
        return ImanTexto::EscaparNombre(Nombres[Encontrado->second]);
    };

    std::vector<std::string> Registros;
    for (const FSTRVUnionIman& Union : Uniones)
    {
        const std::optional<std::string> Ancla = Nombre(Union.Ancla), Movil = Nombre(Union.Movil);
        // A joint needs both ends to be read back, so one without a name drops the whole record.
        if (!Ancla || !Movil) continue;
        // The mask brings the quarter turns into 0 to 3, also for negative values: 5 gives 1 and
        // -1 gives 3. A centred joint on the +X edge without angle, slide or turn reads
        // "A|B|1|1|0.000|0.000|0".
        std::string Registro = Printf("%s|%s|%d|%d|%.3f|%.3f|%d", Ancla->c_str(), Movil->c_str(), Union.Lado, Union.Alineacion,
                                      static_cast<double>(Union.Angulo), static_cast<double>(Union.Desliz), Union.Giro & 3);
        if (EsUnionDeGrupo(Union))
        {
            // Names and poses stay paired: a member without a name or a pose is left out of both.
            std::vector<std::string> Bloque, Poses, Grupo;
            for (size_t I = 0; I < Union.Bloque.size(); ++I)
            {
                std::optional<std::string> Miembro = Nombre(Union.Bloque[I]);
                if (!Miembro || I >= Union.BloqueRel.size()) continue;
                Bloque.push_back(std::move(*Miembro));
                Poses.push_back(EscribirPose(Union.BloqueRel[I]));
            }
            for (const AActor* Pieza : Union.GrupoAncla)
            {
                if (std::optional<std::string> Miembro = Nombre(Pieza)) Grupo.push_back(std::move(*Miembro));
            }
            // UnirCampos joins five fields even when some are empty, which together with the seven
            // before them gives the 12 the reader requires.
            Registro += "|" + ImanTexto::UnirCampos({ImanTexto::UnirLista(Bloque), StringUtil::Join(Poses, "/"), ImanTexto::UnirLista(Grupo),
                                                     ImanTexto::EscaparNombre(Union.NombreAncla), ImanTexto::EscaparNombre(Union.NombreMovil)});
        }
        Registros.push_back(std::move(Registro));
    }
    return ImanTexto::UnirRegistros(Registros);
}

std::vector<FSTRVUnionIman> UStravikIman::ImanDeserializar(std::string Texto, const std::vector<AActor*>& Pantallas,
                                                           const std::vector<std::string>& Nombres)
{
    const FPiezasPorNombre Pieza(Pantallas, Nombres);
    std::vector<FSTRVUnionIman> Aceptadas;
    FUnionesQueMueven QueMueven;
    for (const std::string& Registro : ImanTexto::Registros(Texto))
    {
        const std::vector<std::string> Campos = ImanTexto::Campos(Registro);
        // The count is settled before a field is touched, since the indexing below does no
        // checking of its own.
        if (Campos.size() != 6 && Campos.size() != ImanTexto::CamposSimple && Campos.size() != ImanTexto::CamposGrupo) continue;
        FSTRVUnionIman Union;
        Union.Ancla = Pieza(Campos[ImanTexto::CampoAncla]);
        Union.Movil = Pieza(Campos[ImanTexto::CampoMovil]);
        if (!EsPiezaValida(Union.Ancla) || !EsPiezaValida(Union.Movil) || Union.Ancla == Union.Movil) continue;
        // A number outside the range is pulled to the nearest end instead of dropping the joint: a
        // Lado of 9 becomes 3 and one of -2 becomes 0.
        Union.Lado = std::clamp(Entero(Campos[2]), 0, 3);
        Union.Alineacion = std::clamp(Entero(Campos[3]), 0, 2);
        Union.Angulo = DecimalOCero(Campos[4]);
        Union.Desliz = DecimalOCero(Campos[5]);
        Union.Giro = Campos.size() >= ImanTexto::CamposSimple ? Entero(Campos[6]) & 3 : 0;
        if (Campos.size() == ImanTexto::CamposGrupo) LeerGrupo(Campos, Pieza, Union);
        // Has to come after LeerGrupo, because the pieces of Bloque are part of what the joint
        // would move. Among conflicting records the earlier one in the text wins.
        if (!PuedeAceptarse(Aceptadas, QueMueven, Union)) continue;
        // The size before push_back is the index this joint is about to get. The entry is made
        // first because the move on the next line empties Union.Bloque.
        QueMueven.Agregar(Union, static_cast<int32_t>(Aceptadas.size()));
        Aceptadas.push_back(std::move(Union));
    }
    return Aceptadas;
}

std::string UStravikIman::ImanNombre(const FSTRVUnionIman& Union, bool bAncla, std::string PorDefecto)
{
    const std::string& Nombre = bAncla ? Union.NombreAncla : Union.NombreMovil;
    return Nombre.empty() ? PorDefecto : Nombre;
}
