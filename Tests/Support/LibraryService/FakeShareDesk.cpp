/*
 * Answers the sharing operations of the fake library service: profiles, uploads, the caller's own
 * setups, their edits and requests for space. An upload starts in Start, which checks the manifest
 * and files it under a token; AnswerPart then appends bytes to that token's files, and Finish
 * compares sizes and digests before turning the upload into a stored setup. Stored setups are what
 * the listing, removal and edit operations work on, together with the states that tests set. All
 * of this state sits behind one mutex, because requests and test controls come from different
 * threads. The remaining methods are test controls that seed data or make the upload answers
 * misbehave.
 */
#include "LibraryService/FakeShareDesk.h"

#include "Core/Lex.h"
#include "Core/StringUtil.h"
#include "Core/Utf8.h"
#include "System/SHA256.h"

#include <algorithm>
#include <chrono>

namespace
{
    using FJson = nlohmann::ordered_json;

    // A held answer is let go after this long, so that a forgotten hold cannot hang a test.
    constexpr auto HoldCap = std::chrono::seconds(20);

    void Answer(httplib::Response& Response, const FJson& Body)
    {
        Response.set_content(Body.dump(), "application/json");
    }

    // A refusal lives in the JSON body alone; the HTTP status is left as it was. Name, when given,
    // tells the client which coauthor was refused.
    void Refuse(httplib::Response& Response, const std::string& Code, const std::string& Name = {})
    {
        FJson Body = {{"ok", false}, {"error", Code}};
        if (!Name.empty()) Body["nombre"] = Name;
        Answer(Response, Body);
    }

    // Gives an empty string when Object is not an object, the key is absent or the value is not a
    // string, so callers can treat mistyped input as missing without exceptions.
    std::string Text(const FJson& Object, const char* Key)
    {
        const auto Field = Object.is_object() ? Object.find(Key) : Object.end();
        return Field != Object.end() && Field->is_string() ? Field->get<std::string>() : std::string();
    }

    // Gives -1 for a missing or non-numeric field. ValidDate depends on this, since -1 falls
    // outside each of its ranges, and a size that is not declared passes the upper limits in
    // Start.
    int64_t Number(const FJson& Object, const char* Key)
    {
        const auto Field = Object.is_object() ? Object.find(Key) : Object.end();
        return Field != Object.end() && Field->is_number() ? Field->get<int64_t>() : -1;
    }

    // Day 0 is accepted and stands for a date without a day, but a missing day reads as -1 and is
    // refused. The day is not matched to the month: 2024-2-31 passes.
    bool ValidDate(const FJson& Setup)
    {
        const int64_t Year = Number(Setup, "anio");
        const int64_t Month = Number(Setup, "mes");
        const int64_t Day = Number(Setup, "dia");
        return Year >= 1990 && Year <= 2100 && Month >= 1 && Month <= 12 && Day >= 0 && Day <= 31;
    }

    std::string Trimmed(const std::string& Value)
    {
        return std::string(StringUtil::Trim(Value));
    }

    // Letters (any beyond ASCII count as letters), digits, spaces and . - _ ' &.
    bool NameChars(const std::string& Name)
    {
        for (const char32_t C : Utf8::Decode(Name))
        {
            // Beyond the listed ASCII characters, the cut is at U+00C0: an accented letter such as
            // U+00E9 passes, while U+00BF or a no-break space (U+00A0) is refused. An empty name
            // passes, so callers check the length themselves.
            const bool bAscii = (C >= U'a' && C <= U'z') || (C >= U'A' && C <= U'Z') || (C >= U'0' && C <= U'9') || std::u32string_view(U" .-_'&").find(C) != std::u32string_view::npos;
            if (!bAscii && C < 0xC0) return false;
        }
        return true;
    }

    std::string Hex(const std::string& Bytes)
    {
        // An empty result means that no digest could be made.
        const auto Digest = FSHA256::HashBuffer(Bytes.data(), Bytes.size());
        return Digest ? FSHA256::ToHex(*Digest) : std::string();
    }
}

// Returns true once the operation is answered. The lock is taken inside each branch or by the
// method it calls, so a new branch that calls one of those methods must not hold Mutex already.
bool FFakeShareDesk::AnswerPost(const std::string& Accion, const FJson& Body, httplib::Response& Response)
{
    const std::string Cuenta = Text(Body, "cuenta");
    if (Accion == "perfil")
    {
        const std::lock_guard Lock(Mutex);
        const auto Profile = Profiles.find(Cuenta);
        // An account with a profile gets its name under "perfil"; one without gets only the
        // suggestion, which is how a client tells the two apart.
        if (Profile != Profiles.end()) Answer(Response, FJson{{"ok", true}, {"perfil", {{"nombre", Profile->second}}}});
        else Answer(Response, FJson{{"ok", true}, {"sugerido", Suggestion}});
        return true;
    }
    if (Accion == "perfil_guardar")
    {
        const std::string Name = Trimmed(Text(Body, "nombre"));
        const std::lock_guard Lock(Mutex);
        // The caller's own entry is left out, so saving an unchanged name again succeeds. Names
        // are compared exactly, after trimming.
        const bool bUsed = std::any_of(Profiles.begin(), Profiles.end(), [&](const auto& Entry) { return Entry.first != Cuenta && Entry.second == Name; });
        // Length is counted in code points, not bytes: a lone U+00F1 takes two bytes in UTF-8 but
        // is still refused as too short.
        if (Utf8::Decode(Name).size() < 2) Refuse(Response, "nombre_corto");
        else if (!NameChars(Name)) Refuse(Response, "nombre_invalido");
        else if (bUsed) Refuse(Response, "nombre_usado");
        else
        {
            Profiles[Cuenta] = Name;
            Answer(Response, FJson{{"ok", true}});
        }
        return true;
    }
    if (Accion == "subir_inicio")
    {
        Start(Body, Response);
        return true;
    }
    if (Accion == "subir_fin")
    {
        Finish(Body, Response);
        return true;
    }
    if (Accion == "mis_puestas")
    {
        AnswerMyVenues(Cuenta, Response);
        return true;
    }
    if (Accion == "retirar")
    {
        Remove(Cuenta, Body, Response);
        return true;
    }
    if (Accion == "mi_puesta")
    {
        AnswerMySetup(Cuenta, Body, Response);
        return true;
    }
    if (Accion == "editar")
    {
        Edit(Cuenta, Body, Response);
        return true;
    }
    if (Accion == "pedir_espacio")
    {
        const std::lock_guard Lock(Mutex);
        // One request per account: no operation here takes a request out again, so the second from
        // the same account is refused.
        const bool bPending = std::any_of(Requests.begin(), Requests.end(), [&](const FJson& Kept) { return Text(Kept, "cuenta") == Cuenta; });
        if (bPending)
        {
            Refuse(Response, "pedido_pendiente");
            return true;
        }
        Requests.push_back(Body);
        Answer(Response, FJson{{"ok", true}});
        return true;
    }
    // Not an operation of this desk. Response is untouched, so the caller can still answer it.
    return false;
}

// Checks run from the venue to the date, the coauthors and the sizes, and the first failure is the
// one reported. Nothing is registered, and no token used up, until all have passed.
void FFakeShareDesk::Start(const FJson& Body, httplib::Response& Response)
{
    const FJson& Manifest = Body;
    const FJson& Venue = Body.contains("venue") ? Body["venue"] : FJson::object();
    const FJson& Setup = Body.contains("puesta") ? Body["puesta"] : FJson::object();
    const FJson& Files = Body.contains("archivos") ? Body["archivos"] : FJson::object();
    // A venue with an "id" is taken as one the library already has, so its name, city, country and
    // kind are not asked for.
    const bool bNew = !Venue.contains("id");
    if (bNew && (Trimmed(Text(Venue, "nombre")).empty() || Trimmed(Text(Venue, "ciudad")).empty() || Text(Venue, "pais").empty()))
    {
        return Refuse(Response, "faltan_datos_venue");
    }
    if (bNew && Text(Venue, "tipo") == "otro" && Trimmed(Text(Venue, "tipo_otro")).empty()) return Refuse(Response, "falta_tipo_otro");
    if (!ValidDate(Setup)) return Refuse(Response, "fecha_invalida");

    const std::string Cuenta = Text(Body, "cuenta");
    // The checks above read only the request; from here on Profiles, Limits and Uploads are used,
    // and CoauthorRefusal expects the lock to be held.
    std::unique_lock Lock(Mutex);
    if (const auto Refusal = CoauthorRefusal(Body.value("coautores", FJson::array()))) return Refuse(Response, Refusal->first, Refusal->second);
    if (Files.contains("xml") && Number(Files["xml"], "tam") > XmlLimit) return Refuse(Response, "xml_grande");
    const auto Limit = Limits.find(Cuenta);
    // A limit set for the account replaces the default, whether higher or lower. A file of exactly
    // the limit is accepted.
    if (Number(Files.value("venue", FJson::object()), "tam") > (Limit != Limits.end() ? Limit->second : DefaultLimit)) return Refuse(Response, "demasiado_grande");

    // The argument of value_or is evaluated even when a token was set by the test, so the counter
    // advances anyway: if the counter is at 4 and a set token is used, the next generated one is
    // "up6x7f".
    std::pair<std::string, bool> Token = NextToken.value_or(std::make_pair("up" + std::to_string(++TokenCounter) + "x7f", false));
    NextToken.reset();
    // An empty set token simulates a reply without "subida"; no upload is registered for it.
    if (Token.first.empty()) return Answer(Response, FJson{{"ok", true}});
    // Files start with no bytes held. Reusing a token replaces the earlier upload and whatever it
    // had received.
    Uploads[Token.first] = {Cuenta, Manifest, {}};
    FJson Reply = {{"ok", true}};
    int64_t AsNumber = 0;
    // Only the reply changes type; the upload stays keyed by the token's text. Finish reads
    // "subida" with Text, so a client given the number 77 must send back "77" as a string.
    if (Token.second && LexTryParseString(AsNumber, Token.first)) Reply["subida"] = AsNumber;
    else Reply["subida"] = Token.first;
    Answer(Response, Reply);
}

// The token, file name and offset come as request parameters and the bytes as the body. The
// answer's "recibido" is normally the total held for that file, from which the client continues.
void FFakeShareDesk::AnswerPart(const httplib::Request& Request, httplib::Response& Response)
{
    std::unique_lock Lock(Mutex);
    // With HoldAfter at 2, two parts are answered and the third waits. Waiting releases the mutex,
    // so other operations and the test controls go on meanwhile; a negative HoldAfter, Stop or the
    // time cap ends it.
    if (HoldAfter >= 0 && Answered >= HoldAfter) Released.wait_for(Lock, HoldCap, [this] { return HoldAfter < 0 || bStopping; });
    ++Answered;
    // Looked up only after the wait, because another thread may have finished or replaced the
    // upload while the lock was released.
    const auto Upload = Uploads.find(Request.get_param_value("t"));
    const std::string Name = Request.get_param_value("archivo");
    if (Upload == Uploads.end()) return Refuse(Response, "subida_no_existe");
    const FJson& Files = Upload->second.Manifest["archivos"];
    if (!Files.contains(Name)) return Refuse(Response, "archivo");
    const int64_t Declared = Files[Name].value("tam", int64_t(0));
    std::string& Held = Upload->second.Held[Name];
    int64_t From = -1;
    const EFakeRecibido Now = ModeCount > 0 ? Mode : EFakeRecibido::Honest;
    // Reached only for a known upload and file, so refused parts do not use up the misbehaving
    // answers.
    if (ModeCount > 0) --ModeCount;
    // Bytes are appended only when the part starts exactly where the held data ends. A repeated,
    // skipped or unreadable offset changes nothing, and the answer still reports the held total so
    // the client can resume from there. Stall drops the bytes the same way.
    if (LexTryParseString(From, Request.get_param_value("desde")) && From == static_cast<int64_t>(Held.size()) && Now != EFakeRecibido::Stall)
    {
        // Never keeps more than the declared size. With 1000 declared and 900 held, a 300-byte
        // part keeps 100; if PartBytes is 64, it keeps 64. The inner max stops a negative
        // remainder from turning into a huge size_t.
        size_t Keep = std::min(Request.body.size(), static_cast<size_t>(std::max<int64_t>(Declared - From, 0)));
        if (PartBytes > 0) Keep = std::min(Keep, static_cast<size_t>(PartBytes));
        Held.append(Request.body, 0, Keep);
    }
    const int64_t Holds = static_cast<int64_t>(Held.size());
    // These modes falsify only the reported number: the bytes are already kept, so a client that
    // recovers can still finish. With 800 held, Lower reports 400.
    switch (Now)
    {
    case EFakeRecibido::Lower: return Answer(Response, FJson{{"ok", true}, {"recibido", Holds / 2}});
    case EFakeRecibido::Negative: return Answer(Response, FJson{{"ok", true}, {"recibido", -5}});
    case EFakeRecibido::Oversized: return Answer(Response, FJson{{"ok", true}, {"recibido", Declared + 1000}});
    case EFakeRecibido::NotNumber: return Answer(Response, FJson{{"ok", true}, {"recibido", "many"}});
    case EFakeRecibido::Missing: return Answer(Response, FJson{{"ok", true}});
    default: return Answer(Response, FJson{{"ok", true}, {"recibido", Holds}});
    }
}

// Every refusal leaves the upload in place, so the client can send the rest and try again.
void FFakeShareDesk::Finish(const FJson& Body, httplib::Response& Response)
{
    const std::lock_guard Lock(Mutex);
    const auto Upload = Uploads.find(Text(Body, "subida"));
    // Another account's upload is answered exactly like an unknown one.
    if (Upload == Uploads.end() || Upload->second.Cuenta != Text(Body, "cuenta")) return Refuse(Response, "subida_no_existe");
    for (const auto& [Name, Entry] : Upload->second.Manifest["archivos"].items())
    {
        // A declared file that never received a part gets an empty entry here, which passes the
        // size check only if it was declared with 0 bytes.
        const std::string& Held = Upload->second.Held[Name];
        if (static_cast<int64_t>(Held.size()) != Entry.value("tam", int64_t(-1))) return Refuse(Response, "incompleto");
        // Digests are compared as text, so the manifest must write the hex in the same letter case
        // as ToHex.
        if (Hex(Held) != Entry.value("sha256", std::string())) return Refuse(Response, "sha256");
    }
    FFakeStoredSetup Setup;
    Setup.Id = NextSetupId++;
    Setup.Cuenta = Upload->second.Cuenta;
    Setup.Manifest = Upload->second.Manifest;
    Setup.Files = Upload->second.Held;
    Stored.push_back(std::move(Setup));
    // Erased only after its contents are copied out, since Upload points into the map. The token
    // ends here: a second "subir_fin" with it gets "subida_no_existe".
    Uploads.erase(Upload);
    Answer(Response, FJson{{"ok", true}});
}

// Gives the code and name of the first coauthor refused, or nothing when all pass. Reads Profiles
// without locking, so the caller must hold Mutex.
std::optional<std::pair<std::string, std::string>> FFakeShareDesk::CoauthorRefusal(const FJson& Coauthors) const
{
    for (const FJson& Coauthor : Coauthors)
    {
        const std::string Name = Text(Coauthor, "nombre");
        const bool bExternal = Coauthor.value("externo", false);
        const std::string Instagram = Text(Coauthor, "instagram");
        const bool bKnown = std::any_of(Profiles.begin(), Profiles.end(), [&](const auto& Entry) { return Entry.second == Name; });
        // A coauthor who is not external must match a saved profile name exactly; externals need
        // only a well-formed name.
        if (!bExternal && !bKnown) return std::make_pair("coautor_no_existe", Name);
        if (bExternal && (Utf8::Decode(Name).size() < 2 || !NameChars(Name))) return std::make_pair("externo_nombre_invalido", Name);
        // Meant for a bare handle: a slash, space or query character, as in a pasted address, is
        // refused. An empty one passes.
        if (bExternal && Instagram.find_first_of(" /?&#") != std::string::npos) return std::make_pair("instagram_invalido", Name);
    }
    return std::nullopt;
}

// Lists the stored setups that belong to the account, rejected ones included, in the order they
// were stored.
void FFakeShareDesk::AnswerMyVenues(const std::string& Cuenta, httplib::Response& Response)
{
    const std::lock_guard Lock(Mutex);
    FJson Puestas = FJson::array();
    for (const FFakeStoredSetup& Setup : Stored)
    {
        if (!Setup.BelongsTo(Cuenta)) continue;
        const FJson& Venue = Setup.Manifest.value("venue", FJson::object());
        const FJson& Puesta = Setup.Manifest.value("puesta", FJson::object());
        Puestas.push_back({{"id", Setup.Id},
                           {"anio", Puesta.value("anio", 0)},
                           {"mes", Puesta.value("mes", 0)},
                           {"dia", Puesta.value("dia", 0)},
                           {"descargas", Setup.Descargas},
                           {"venue", Text(Venue, "nombre")},
                           {"ciudad", Text(Venue, "ciudad")},
                           {"evento", Text(Puesta, "evento")},
                           {"estado", Setup.Estado},
                           {"motivo", Setup.Motivo},
                           {"edicion", Setup.ChangeState},
                           {"motivo_edicion", Setup.ChangeReason},
                           {"editable", Setup.Estado != "rechazado"}});
    }
    // Seeded elements follow the real ones exactly as given, so a test can include malformed
    // entries.
    for (const FJson& Element : Seeded[Cuenta]) Puestas.push_back(Element);
    Answer(Response, FJson{{"ok", true}, {"puestas", Puestas}});
}

void FFakeShareDesk::Remove(const std::string& Cuenta, const FJson& Body, httplib::Response& Response)
{
    const std::lock_guard Lock(Mutex);
    const int64_t Id = Number(Body, "id");
    const auto Setup = std::find_if(Stored.begin(), Stored.end(), [&](const FFakeStoredSetup& Kept) { return Kept.Id == Id && Kept.BelongsTo(Cuenta); });
    if (Setup == Stored.end()) return Refuse(Response, "no_existe");
    Stored.erase(Setup);
    Answer(Response, FJson{{"ok", true}});
}

namespace
{
    // What an edit can change, as the setup holds it; the e-mails stay
    // with the service (the edit form never sees them).
    FJson EditableParts(const FJson& Manifest)
    {
        // Used on stored manifests and on edit requests alike, so both come out with the same
        // three keys and can be compared. Each coauthor is a copy, so erasing the mail leaves the
        // source intact.
        FJson Coauthors = FJson::array();
        for (FJson Coauthor : Manifest.value("coautores", FJson::array()))
        {
            Coauthor.erase("mail");
            Coauthors.push_back(std::move(Coauthor));
        }
        return {{"puesta", Manifest.value("puesta", FJson::object())}, {"roles", Manifest.value("roles", FJson::array())}, {"coautores", Coauthors}};
    }
}

// Shows what an edit form should open with: the change awaiting review if there is one, else the
// current manifest.
void FFakeShareDesk::AnswerMySetup(const std::string& Cuenta, const FJson& Body, httplib::Response& Response)
{
    const std::lock_guard Lock(Mutex);
    const int64_t Id = Number(Body, "id");
    const auto Setup = std::find_if(Stored.begin(), Stored.end(), [&](const FFakeStoredSetup& Kept) { return Kept.Id == Id && Kept.BelongsTo(Cuenta); });
    if (Setup == Stored.end()) return Refuse(Response, "no_existe");
    const bool bPending = Setup->ChangeState == "pendiente";
    const FJson Shown = bPending ? Setup->PendingChange : EditableParts(Setup->Manifest);
    // Indexing a const object requires the key to exist; EditableParts always writes it, and Edit
    // stores pending changes in that form.
    const FJson& Fields = Shown["puesta"];
    FJson Puesta = {{"anio", Fields.value("anio", 0)}, {"mes", Fields.value("mes", 0)}, {"dia", Fields.value("dia", 0)}};
    // The kind is "tipo" in the manifest but goes out as "tipo_puesta".
    Puesta["tipo_puesta"] = Text(Fields, "tipo");
    for (const char* Key : {"evento", "productora", "descripcion"}) Puesta[Key] = Text(Fields, Key);
    FJson Coauthors = Shown["coautores"];
    for (FJson& Coauthor : Coauthors) Coauthor["estado"] = "pendiente";
    const FJson& Venue = Setup->Manifest.value("venue", FJson::object());
    Answer(Response, FJson{{"ok", true},
                           {"id", Setup->Id},
                           {"estado", Setup->Estado},
                           {"en_revision", bPending},
                           {"venue", {{"nombre", Text(Venue, "nombre")}, {"ciudad", Text(Venue, "ciudad")}}},
                           {"puesta", Puesta},
                           {"roles", Shown["roles"]},
                           {"coautores", Coauthors}});
}

// A published setup keeps its manifest while the change waits for SetChangeState; in any other
// editable state the change is applied at once.
void FFakeShareDesk::Edit(const std::string& Cuenta, const FJson& Body, httplib::Response& Response)
{
    const std::lock_guard Lock(Mutex);
    const int64_t Id = Number(Body, "id");
    const auto Setup = std::find_if(Stored.begin(), Stored.end(), [&](const FFakeStoredSetup& Kept) { return Kept.Id == Id && Kept.BelongsTo(Cuenta); });
    if (Setup == Stored.end()) return Refuse(Response, "no_existe");
    if (Setup->Estado == "rechazado") return Refuse(Response, "no_editable");
    if (Setup->EditsToday >= EditsPerDay) return Refuse(Response, "demasiadas_ediciones");
    const FJson& Puesta = Body.value("puesta", FJson::object());
    if (!ValidDate(Puesta)) return Refuse(Response, "fecha_invalida");
    if (const auto Refusal = CoauthorRefusal(Body.value("coautores", FJson::array()))) return Refuse(Response, Refusal->first, Refusal->second);

    const FJson Change = EditableParts(Body);
    const FJson Current = Setup->ChangeState == "pendiente" ? Setup->PendingChange : EditableParts(Setup->Manifest);
    // Compared with the pending change if there is one, so sending it again is no change. This
    // comes before the count, so it does not use up one of the day's edits.
    if (Change == Current) return Answer(Response, FJson{{"ok", true}, {"resultado", "sin_cambios"}});
    ++Setup->EditsToday;
    if (Setup->Estado == "publicado")
    {
        // A newer edit replaces the one still waiting, and the reason left by an earlier refused
        // change is cleared.
        Setup->PendingChange = Change;
        Setup->ChangeState = "pendiente";
        Setup->ChangeReason.clear();
        return Answer(Response, FJson{{"ok", true}, {"resultado", "pendiente"}});
    }
    // Overwrites only the three editable keys; the venue and the files of the manifest stay.
    for (const auto& [Key, Value] : Change.items()) Setup->Manifest[Key] = Value;
    Answer(Response, FJson{{"ok", true}, {"resultado", "guardado"}});
}

// Settles a pending change: "publicado" merges it into the manifest, any other state drops it and
// records the reason. Setups without a pending change are left alone.
void FFakeShareDesk::SetChangeState(int32_t Id, const std::string& Estado, std::string Motivo)
{
    const std::lock_guard Lock(Mutex);
    for (FFakeStoredSetup& Setup : Stored)
    {
        if (Setup.Id != Id || Setup.ChangeState != "pendiente") continue;
        if (Estado == "publicado")
        {
            for (const auto& [Key, Value] : Setup.PendingChange.items()) Setup.Manifest[Key] = Value;
            Setup.ChangeState.clear();
        }
        else
        {
            Setup.ChangeState = Estado;
            Setup.ChangeReason = std::move(Motivo);
        }
        // Cleared last, because publishing reads it just above.
        Setup.PendingChange = FJson();
    }
}

// Sets the setup's own state, not that of its change. "rechazado" blocks edits and "publicado"
// makes them wait for review; an unknown id is ignored.
void FFakeShareDesk::SetSetupState(int32_t Id, std::string Estado, std::string Motivo)
{
    const std::lock_guard Lock(Mutex);
    for (FFakeStoredSetup& Setup : Stored)
    {
        if (Setup.Id != Id) continue;
        Setup.Estado = std::move(Estado);
        Setup.Motivo = std::move(Motivo);
    }
}

int32_t FFakeShareDesk::StoreSetup(FFakeStoredSetup Setup)
{
    const std::lock_guard Lock(Mutex);
    // Any id the caller filled in is replaced. The counter is shared with Finish, which keeps ids
    // unique.
    Setup.Id = NextSetupId++;
    Stored.push_back(std::move(Setup));
    return Stored.back().Id;
}

void FFakeShareDesk::SeedMyVenue(const std::string& Cuenta, FJson Element)
{
    const std::lock_guard Lock(Mutex);
    Seeded[Cuenta].push_back(std::move(Element));
}

void FFakeShareDesk::Stop()
{
    {
        const std::lock_guard Lock(Mutex);
        // Set under the lock so that a part about to wait cannot miss it between testing the
        // condition and sleeping. It is not reset here, so later holds no longer wait.
        bStopping = true;
    }
    Released.notify_all();
}

void FFakeShareDesk::SetSuggestion(std::string Name)
{
    const std::lock_guard Lock(Mutex);
    Suggestion = std::move(Name);
}

// Skips the length, character and duplicate checks of "perfil_guardar".
void FFakeShareDesk::SetProfile(const std::string& Cuenta, std::string Name)
{
    const std::lock_guard Lock(Mutex);
    Profiles[Cuenta] = std::move(Name);
}

std::optional<std::string> FFakeShareDesk::ProfileOf(const std::string& Cuenta) const
{
    const std::lock_guard Lock(Mutex);
    const auto Profile = Profiles.find(Cuenta);
    return Profile != Profiles.end() ? std::optional(Profile->second) : std::nullopt;
}

// Applies from the next "subir_inicio"; uploads already started are not measured again.
void FFakeShareDesk::SetLimit(const std::string& Cuenta, int64_t Bytes)
{
    const std::lock_guard Lock(Mutex);
    Limits[Cuenta] = Bytes;
}

// Caps the bytes kept from each part, which makes the client resend the rest; 0 or less removes
// the cap.
void FFakeShareDesk::AcceptPartBytes(int64_t Bytes)
{
    const std::lock_guard Lock(Mutex);
    PartBytes = Bytes;
}

// Affects the next Count parts, after which answers are honest again.
void FFakeShareDesk::AnswerRecibido(EFakeRecibido InMode, int32_t Count)
{
    const std::lock_guard Lock(Mutex);
    Mode = InMode;
    ModeCount = Count;
}

// Restarts the count, so 0 holds the very next part and a negative value releases the waiting
// ones. Changing to another non-negative count does not release them.
void FFakeShareDesk::HoldPartsAfter(int32_t Count)
{
    {
        const std::lock_guard Lock(Mutex);
        HoldAfter = Count;
        Answered = 0;
    }
    Released.notify_all();
}

void FFakeShareDesk::SetNextToken(std::string Token, bool bAsNumber)
{
    const std::lock_guard Lock(Mutex);
    NextToken = std::make_pair(std::move(Token), bAsNumber);
}

// Returns a copy, so a test can inspect it while the server goes on changing the original.
std::vector<FFakeStoredSetup> FFakeShareDesk::StoredSetups() const
{
    const std::lock_guard Lock(Mutex);
    return Stored;
}

std::vector<FJson> FFakeShareDesk::SpaceRequests() const
{
    const std::lock_guard Lock(Mutex);
    return Requests;
}

// Counts since the last HoldPartsAfter, refused parts included; a part still held is not counted
// yet.
int32_t FFakeShareDesk::PartsAnswered() const
{
    const std::lock_guard Lock(Mutex);
    return Answered;
}
