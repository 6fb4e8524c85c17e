#pragma once
// FFakeShareDesk: the fake library service's accounts and sharing desk:
// public names, uploads in parts, the setups they leave, space requests.
// FFakeLibraryService hands it these operations:
//   POST perfil          {"perfil": {"nombre"}} for an account with a public
//                        name, else {"sugerido"} (Suggestion)
//   POST perfil_guardar  "nombre" trimmed: "nombre_corto" under 2 characters,
//                        "nombre_invalido" outside letters, digits, spaces and
//                        . - _ ' &, "nombre_usado" when another account has it
//   POST subir_inicio    checks the manifest ("faltan_datos_venue",
//                        "falta_tipo_otro", "fecha_invalida", "coautor_no_existe",
//                        "externo_nombre_invalido", "instagram_invalido" with
//                        "nombre", "xml_grande" over 5 MiB, "demasiado_grande"
//                        over the account's limit, 25 MiB unless raised), then
//                        answers a token under "subida"
//   POST (raw) subir_parte ?t=&archivo=&desde=  appends the body when desde is
//                        what it holds of that file (never past its declared
//                        size), then answers {"recibido": what it holds}
//   POST subir_fin       sizes and SHA-256 against the manifest ("incompleto",
//                        "sha256"), then stores the files and a pending setup
//                        under the account
//   POST pedir_espacio   kept; "pedido_pendiente" while one is kept
//   POST mis_puestas     the account's setups under "puestas", then the
//                        elements a test seeded for it as they are
//   POST retirar         removes the account's setup "id" and its files;
//                        "no_existe" for another account's or none
//   POST mi_puesta       the account's setup "id" for editing: "estado",
//                        "en_revision", "venue", "puesta", "roles" and
//                        "coautores" (without e-mails, "estado" "pendiente");
//                        a change waiting for review is shown instead
//   POST editar          "no_existe", "no_editable" (refused), "demasiadas_ediciones"
//                        (EditsPerDay), "fecha_invalida", the co-author codes;
//                        "sin_cambios" when nothing differs, "pendiente" (kept
//                        for review) for a published setup, else saved at once
// Test controls: accept only the first bytes of each part, answer the next
// parts' "recibido" wrongly or stall, hold part answers after some, choose
// the next token, raise an account's limit, give an account a public name,
// publish or refuse a stored setup or its change, seed raw "mis_puestas" elements.
// Thread-safe.

#include "HttpServer/TestHttpServer.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A setup left by a finished upload, waiting for review.
struct FFakeStoredSetup
{
    // From 100, in the order the uploads finished.
    int32_t Id = 0;
    // Empty: a demo setup every account sees as its own.
    std::string Cuenta;
    nlohmann::ordered_json Manifest;
    // By the manifest's file names ("venue", "xml", "imagen").
    std::map<std::string, std::string> Files;
    std::string Estado = "pendiente";
    std::string Motivo;
    int32_t Descargas = 0;
    // The last change: "pendiente" (held in PendingChange), "rechazado" with ChangeReason, or empty.
    std::string ChangeState;
    std::string ChangeReason;
    nlohmann::ordered_json PendingChange;
    int32_t EditsToday = 0;

    bool BelongsTo(const std::string& Account) const { return Cuenta.empty() || Cuenta == Account; }
};

// How the next part answers say what the service holds.
enum class EFakeRecibido : uint8_t
{
    Honest,
    Lower,      // half of what it holds
    Negative,   // -5
    Oversized,  // the declared size plus 1000
    NotNumber,  // "many"
    Missing,    // no "recibido"
    Stall,      // keeps nothing of the part and answers what it held before
};

class FFakeShareDesk
{
public:
    static constexpr int64_t DefaultLimit = int64_t(25) << 20;
    static constexpr int64_t XmlLimit = int64_t(5) << 20;
    static constexpr int32_t EditsPerDay = 5;

    // True when Accion is the desk's: Response is then the answer.
    bool AnswerPost(const std::string& Accion, const nlohmann::ordered_json& Body, httplib::Response& Response);
    void AnswerPart(const httplib::Request& Request, httplib::Response& Response);
    // Lets held answers go (the service stops).
    void Stop();

    void SetSuggestion(std::string Name);
    void SetProfile(const std::string& Cuenta, std::string Name);
    std::optional<std::string> ProfileOf(const std::string& Cuenta) const;
    void SetLimit(const std::string& Cuenta, int64_t Bytes);
    // Each part keeps at most Bytes of its body (0: all of it).
    void AcceptPartBytes(int64_t Bytes);
    void AnswerRecibido(EFakeRecibido Mode, int32_t Count);
    // Part answers after the first Count wait until released (-1: none wait).
    void HoldPartsAfter(int32_t Count);
    // The next start's token ("" answers "ok" without one); as a JSON number when bAsNumber.
    void SetNextToken(std::string Token, bool bAsNumber = false);

    // The stored setup Id takes Estado ("publicado", "rechazado", ...) with Motivo.
    void SetSetupState(int32_t Id, std::string Estado, std::string Motivo = {});
    // The stored setup Id's change waiting for review is published (applied) or refused with Motivo.
    void SetChangeState(int32_t Id, const std::string& Estado, std::string Motivo = {});
    // Stores Setup as a finished upload would, under the next id, which it returns.
    int32_t StoreSetup(FFakeStoredSetup Setup);
    // Appended as it is to the account's "puestas" (any JSON value).
    void SeedMyVenue(const std::string& Cuenta, nlohmann::ordered_json Element);

    std::vector<FFakeStoredSetup> StoredSetups() const;
    std::vector<nlohmann::ordered_json> SpaceRequests() const;
    // Part requests answered so far.
    int32_t PartsAnswered() const;

private:
    struct FUpload
    {
        std::string Cuenta;
        nlohmann::ordered_json Manifest;
        std::map<std::string, std::string> Held;
    };

    void Start(const nlohmann::ordered_json& Body, httplib::Response& Response);
    void Finish(const nlohmann::ordered_json& Body, httplib::Response& Response);
    void AnswerMyVenues(const std::string& Cuenta, httplib::Response& Response);
    void Remove(const std::string& Cuenta, const nlohmann::ordered_json& Body, httplib::Response& Response);
    void AnswerMySetup(const std::string& Cuenta, const nlohmann::ordered_json& Body, httplib::Response& Response);
    void Edit(const std::string& Cuenta, const nlohmann::ordered_json& Body, httplib::Response& Response);
    // The first co-author the service refuses: its code and name.
    std::optional<std::pair<std::string, std::string>> CoauthorRefusal(const nlohmann::ordered_json& Coauthors) const;

    mutable std::mutex Mutex;
    std::condition_variable Released;
    bool bStopping = false;
    std::string Suggestion = "Venue Maker";
    std::map<std::string, std::string> Profiles;
    std::map<std::string, int64_t> Limits;
    std::map<std::string, FUpload> Uploads;
    std::vector<FFakeStoredSetup> Stored;
    int32_t NextSetupId = 100;
    std::map<std::string, std::vector<nlohmann::ordered_json>> Seeded;
    std::vector<nlohmann::ordered_json> Requests;
    int64_t PartBytes = 0;
    EFakeRecibido Mode = EFakeRecibido::Honest;
    int32_t ModeCount = 0;
    int32_t HoldAfter = -1;
    int32_t Answered = 0;
    std::optional<std::pair<std::string, bool>> NextToken;
    int32_t TokenCounter = 0;
};
