/*
 * Builds the form rows that edit a share's co-authors, then checks those records and turns them
 * into JSON for the service. ConstruirCoautores draws a row per record, and the button handlers
 * change the caller's list in place and call Refrescar, so the screen is redrawn from the data.
 * The text boxes write straight into a record without a redraw. CoautoresValidos is meant to run
 * before CoautoresJson, which drops blank names but does not check e-mails itself. Both trim the
 * text in the same way, so what was checked is what gets written.
 */
#include "Library/StravikCoautores.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikMarcoLibreria.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SWrapBox.h"

#include <algorithm>
#include <cctype>

namespace
{
    // Compares without regard to case, so "Mapeo" from the service marks the same button as the
    // table's "mapeo".
    bool TieneRol(const std::vector<std::string>& Roles, std::string_view Codigo)
    {
        return std::any_of(Roles.begin(), Roles.end(), [&](const std::string& Rol) { return CaseBlind::Equals(Rol, Codigo); });
    }

    // Returns an owned string, so the result can be stored or moved into JSON whatever happens to
    // the source text.
    std::string Recortado(std::string_view Texto)
    {
        return std::string(StringUtil::Trim(Texto));
    }

    // An "@" after the first character, no space, and a "." after that "@".
    bool MailValido(std::string_view Mail)
    {
        const size_t Arroba = Mail.find('@');
        return Arroba != std::string_view::npos && Arroba > 0 && Mail.find(' ') == std::string_view::npos &&
               Mail.find('.', Arroba + 1) != std::string_view::npos;
    }

    // The account kind: HAS ACCOUNT over NO ACCOUNT.
    std::shared_ptr<SWidget> ConstruirTipoCuenta(UStravikLibreria& Libreria, const std::shared_ptr<FSTRVCoautor>& Coautor)
    {
        // Makes the click handler for either button. It redraws because ConstruirNombres shows
        // other boxes once bExterno changes.
        const auto Elegir = [&](bool bExterno) {
            return ConLibreria(Libreria, [Debil = std::weak_ptr<FSTRVCoautor>(Coautor), bExterno](UStravikLibreria& L) {
                // A record removed since the row was built is no longer alive: the write is
                // skipped and the redraw still runs.
                if (const std::shared_ptr<FSTRVCoautor> Vivo = Debil.lock()) Vivo->bExterno = bExterno;
                L.Refrescar();
            });
        };
        return SNew(SVerticalBox)
            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 3.0f))
            [
                SNew(SBox).ToolTipText(Traducir("Uses Stravik: tagged by their public name and they accept from My account"))
                [
                    CrearBotonOpcion("HAS ACCOUNT", !Coautor->bExterno, Elegir(false))
                ]
            ]
            + SVerticalBox::Slot().AutoHeight()
            [
                SNew(SBox).ToolTipText(Traducir("Does not use Stravik: they get an e-mail to accept; then their name and Instagram are shown, no sign-up needed"))
                [
                    CrearBotonOpcion("NO ACCOUNT", Coautor->bExterno, Elegir(true))
                ]
            ];
    }

    // A box bound to one text field of the record, which it holds weakly.
    std::shared_ptr<SWidget> CajaDe(const std::shared_ptr<FSTRVCoautor>& Coautor, std::string FSTRVCoautor::*Campo, const std::string& Pista, int32_t Limite)
    {
        // Campo is a pointer to member, so this one handler serves the name, Instagram and e-mail
        // boxes.
        return CrearCajaTexto((*Coautor).*Campo, Pista, Limite, [Debil = std::weak_ptr<FSTRVCoautor>(Coautor), Campo](std::string Texto) {
            if (const std::shared_ptr<FSTRVCoautor> Vivo = Debil.lock()) (*Vivo).*Campo = std::move(Texto);
        });
    }

    // Switching the account kind only changes which boxes are drawn. Instagram and Mail typed
    // earlier stay in the record and show again on switching back; CoautoresJson leaves them out
    // meanwhile.
    std::shared_ptr<SWidget> ConstruirNombres(const std::shared_ptr<FSTRVCoautor>& Coautor)
    {
        if (!Coautor->bExterno) return CajaDe(Coautor, &FSTRVCoautor::Nombre, "Public name", 40);
        // The hint follows the same flag that lets CoautoresValidos accept an empty e-mail.
        const char* PistaMail = Coautor->bMailOpcional ? "e-mail (optional)" : "e-mail (to accept, never shown)";
        return SNew(SVerticalBox)
            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 3.0f))[CajaDe(Coautor, &FSTRVCoautor::Nombre, "Name", 40)]
            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 3.0f))[CajaDe(Coautor, &FSTRVCoautor::Instagram, "@instagram (optional)", 80)]
            + SVerticalBox::Slot().AutoHeight()[CajaDe(Coautor, &FSTRVCoautor::Mail, PistaMail, 120)];
    }

    std::shared_ptr<SWidget> ConstruirFila(UStravikLibreria& Libreria, FSTRVCoautores& Coautores, const std::shared_ptr<FSTRVCoautor>& Coautor)
    {
        const std::shared_ptr<SVerticalBox> Roles = SNew(SVerticalBox);
        Roles->AddSlot().AutoHeight()[ConstruirRoles(Libreria, Coautor->Roles)];
        if (CaseBlind::Equals(Coautor->Estado, "pendiente")) Roles->AddSlot().AutoHeight()[CrearTexto(Traducir("(not accepted yet)"), ColorSuave, true)];
        // The list lives in the library record, which outlives its handlers' weak hold.
        FSTRVCoautores* Lista = &Coautores;
        // Finds the record by its pointer and not by its position, so the button still removes the
        // right row after earlier rows have gone.
        const auto Quitar = ConLibreria(Libreria, [Lista, Debil = std::weak_ptr<FSTRVCoautor>(Coautor)](UStravikLibreria& L) {
            // Holding the record here keeps it alive until the handler ends, even after the list
            // has dropped it.
            const std::shared_ptr<FSTRVCoautor> Este = Debil.lock();
            std::erase_if(*Lista, [&](const std::shared_ptr<FSTRVCoautor>& Entrada) { return Entrada == Este; });
            L.Refrescar();
        });
        return SNew(SBorder).BorderImage(&EstiloLibreria().FondoTarjeta).Padding(FMargin(6.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth()[ConstruirTipoCuenta(Libreria, Coautor)]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(8.0f, 0.0f, 0.0f, 0.0f))[SNew(SBox).WidthOverride(200.0f)[ConstruirNombres(Coautor)]]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(6.0f, 0.0f, 0.0f, 0.0f))[Roles]
            + SHorizontalBox::Slot().AutoWidth()
            [
                SNew(SBox).ToolTipText(Traducir("Remove this co-author"))[CrearBoton(EstiloLibreria().BotonBtn, "X", true, Quitar)]
            ]
        ];
    }
}

// A new code goes to the end, so the first role, which CoautoresJson sends as "rol", changes only
// when it is itself removed. From {"escenografia"}, adding "mapeo" keeps "escenografia" first;
// unmarking "escenografia" then leaves {"mapeo"}, and a further click on "mapeo" does nothing.
void AlternarRol(std::vector<std::string>& Roles, const std::string& Codigo)
{
    if (!TieneRol(Roles, Codigo)) Roles.push_back(Codigo);
    else if (Roles.size() > 1) std::erase_if(Roles, [&](const std::string& Rol) { return CaseBlind::Equals(Rol, Codigo); });
}

std::shared_ptr<SWidget> ConstruirRoles(UStravikLibreria& Libreria, std::vector<std::string>& Roles)
{
    const std::shared_ptr<SWrapBox> Caja = SNew(SWrapBox).UseAllottedSize(true);
    // The array lives in the library record or in a co-author the handlers cannot outlive.
    std::vector<std::string>* Lista = &Roles;
    // Buttons come from the table, not from the array: a stored code that the table lacks gets no
    // button but still counts as a role and is still sent.
    for (const FSTRVRol& Rol : RolesLibreria)
    {
        Caja->AddSlot().Padding(FMargin(0.0f, 0.0f, 4.0f, 4.0f))
        [
            CrearBotonOpcion(Rol.Texto, TieneRol(Roles, Rol.Codigo), ConLibreria(Libreria, [Lista, Codigo = std::string(Rol.Codigo)](UStravikLibreria& L) {
                                 AlternarRol(*Lista, Codigo);
                                 L.Refrescar();
                             }))
        ];
    }
    return Caja;
}

void ConstruirCoautores(UStravikLibreria& Libreria, SVerticalBox& Cuerpo, FSTRVCoautores& Coautores)
{
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 2.0f))
    [
        CrearTexto(Traducir("Co-authors (optional): their exact public name and their roles. They appear after they accept."), ColorSuave, true)
    ];
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
    [
        CrearTexto(Traducir("If they do not use Stravik (e.g. whoever made the 3D model), choose NO ACCOUNT: name, Instagram (optional) and e-mail. They get a "
                            "message to accept the credit and appear once they accept, no sign-up needed."),
                   ColorSuave, true)
    ];
    // Null entries get no row, just as the check and the JSON form pass over them.
    for (const std::shared_ptr<FSTRVCoautor>& Coautor : Coautores)
    {
        if (Coautor) Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))[ConstruirFila(Libreria, Coautores, Coautor)];
    }
    // Tested at each rebuild: with seven records the button is drawn, and the click that adds the
    // eighth redraws the form without it. A longer list would still show all its rows.
    if (Coautores.size() >= LimiteCoautores) return;
    FSTRVCoautores* Lista = &Coautores;
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
    [
        CrearBoton(EstiloLibreria().BotonBtn, "+ ADD CO-AUTHOR", true, ConLibreria(Libreria, [Lista](UStravikLibreria& L) {
                       // The record starts with an account and the role "escenografia". While its
                       // name is blank it neither blocks sharing nor reaches the JSON, so an
                       // unused row does no harm.
                       Lista->push_back(std::make_shared<FSTRVCoautor>());
                       L.Refrescar();
                   }))
    ];
}

bool CoautoresValidos(const FSTRVCoautores& Coautores)
{
    for (const std::shared_ptr<FSTRVCoautor>& Coautor : Coautores)
    {
        // Records with an account need no e-mail, and unnamed ones are not sent, so neither can
        // cause a refusal.
        if (!Coautor || !Coautor->bExterno || StringUtil::Trim(Coautor->Nombre).empty()) continue;
        const std::string_view Mail = StringUtil::Trim(Coautor->Mail);
        // An empty e-mail passes only with bMailOpcional; without it, the empty text reaches
        // MailValido and fails. Text that was typed is checked in both cases.
        if ((!Mail.empty() || !Coautor->bMailOpcional) && !MailValido(Mail)) return false;
    }
    return true;
}

FJsonArray CoautoresJson(const FSTRVCoautores& Coautores)
{
    FJsonArray Lista;
    for (const std::shared_ptr<FSTRVCoautor>& Coautor : Coautores)
    {
        if (!Coautor || StringUtil::Trim(Coautor->Nombre).empty()) continue;
        const FJsonObjectPtr Objeto = std::make_shared<FJsonObject>();
        Objeto->SetStringField("nombre", Recortado(Coautor->Nombre));
        FJsonArray Roles;
        // Codes are sent as stored, in the order they were marked.
        for (const std::string& Rol : Coautor->Roles) Roles.push_back(std::make_shared<FJsonValueString>(Rol));
        Objeto->SetArrayField("roles", std::move(Roles));
        Objeto->SetStringField("rol", Coautor->Roles.empty() ? "otro" : Coautor->Roles.front());
        if (Coautor->bExterno)
        {
            Objeto->SetBoolField("externo", true);
            Objeto->SetStringField("instagram", Recortado(Coautor->Instagram));
            // Works on a copy, so the e-mail box keeps the user's own capitals.
            std::string Mail = Recortado(Coautor->Mail);
            for (char& C : Mail)
            {
                // Changes A to Z only ('M' becomes 'm'), so the result does not depend on the
                // locale and the bytes of other characters stay as they are.
                if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
            }
            // An empty e-mail is left out, whereas "instagram" is written even when empty.
            if (!Mail.empty()) Objeto->SetStringField("mail", std::move(Mail));
        }
        Lista.push_back(std::make_shared<FJsonValueObject>(Objeto));
    }
    return Lista;
}
