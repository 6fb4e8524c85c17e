#pragma once
// Co-authors and roles of a shared setup: the record, the five roles, the
// two editors of a form's AUTHORS section, the check of their e-mails and
// their JSON form ("coautores").
//
//   Cuerpo.AddSlot().AutoHeight()[ConstruirRoles(*Libreria, Libreria->Roles)];
//   ConstruirCoautores(*Libreria, Cuerpo, Libreria->Coautores);
//
// The editors work on arrays the caller owns and keep no state: a button
// changes them in place and rebuilds the overlay (Refrescar); typing only
// writes the field, so the box keeps its focus. The last marked role cannot
// be unmarked, the list never grows past LimiteCoautores through the
// editor, and handlers whose library is gone do nothing. Game thread only.

#include "Formats/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SVerticalBox;
class SWidget;
class UStravikLibreria;

struct FSTRVCoautor
{
    // Public name (has an account) or the person's name (no account).
    std::string Nombre;
    // Role codes; never emptied by the editor.
    std::vector<std::string> Roles{"escenografia"};
    // The credit's state as the service reports it ("pendiente": not accepted yet).
    std::string Estado;
    // No account: named, with an optional Instagram and an e-mail to accept the credit.
    bool bExterno = false;
    std::string Instagram;
    std::string Mail;
    // Read from the service, which already holds the e-mail: it may stay empty.
    bool bMailOpcional = false;
};

using FSTRVCoautores = std::vector<std::shared_ptr<FSTRVCoautor>>;

inline constexpr size_t LimiteCoautores = 8;
// The refusal of a co-author without an account whose e-mail does not pass.
inline constexpr const char* MensajeMailCoautor =
    "Write the e-mail of each co-author with no account: they get a message to accept the credit, and it is never shown.";

// The roles in their order: code and English label.
struct FSTRVRol
{
    const char* Codigo;
    const char* Texto;
};
inline constexpr FSTRVRol RolesLibreria[] = {
    {"pantallas", "Screens"}, {"escenografia", "3D model"}, {"mapeo", "Mapping"}, {"contenido", "Content"}, {"otro", "Collaboration"},
};

// Adds the code when missing; else removes it (every spelling) unless it is the only role.
void AlternarRol(std::vector<std::string>& Roles, const std::string& Codigo);

std::shared_ptr<SWidget> ConstruirRoles(UStravikLibreria& Libreria, std::vector<std::string>& Roles);
void ConstruirCoautores(UStravikLibreria& Libreria, SVerticalBox& Cuerpo, FSTRVCoautores& Coautores);

// Every named co-author without an account has an e-mail with an "@" after
// its first character, no space, and a "." after that "@"; an empty e-mail
// passes only for records read from the service.
bool CoautoresValidos(const FSTRVCoautores& Coautores);
// The JSON form: blank names skipped; "nombre", "roles", "rol" (the first
// role, "otro" without one), and for no account "externo", "instagram" and,
// when not empty, "mail" (trimmed, lower case).
FJsonArray CoautoresJson(const FSTRVCoautores& Coautores);
