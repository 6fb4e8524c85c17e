/*
 * Keeps the state of the venue form in UStravikLibreria and rebuilds only the parts of the screen
 * that depend on it. Text box handlers store what is typed, derive the country code and set
 * Desplegable, which decides what ConstruirDesplegable draws. Requests go out through PedirPaises
 * and PedirCiudades, and their answers refill Paises or Ciudades and redraw the drop-down. Text
 * set by code passes through FijarTexto, so that the country and city handlers do not take it for
 * typing.
 */
#include "Library/StravikCamposVenue.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikListaLibreria.h"
#include "Library/StravikMarcoLibreria.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Core/Utf8.h"
#include "Http/Url.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SEditableTextBox.h"
#include "Slate/Widgets/SNullWidget.h"
#include "Slate/Widgets/SScrollBox.h"
#include "Slate/Widgets/SWrapBox.h"

#include <algorithm>

namespace
{
    // Limits only the suggestions shown while a country is typed; the LIST view shows every
    // country.
    constexpr size_t CandidatosMaximos = 14;

    // Writes into a kept box without its change handler reacting.
    void FijarTexto(UStravikLibreria& Libreria, const std::shared_ptr<SEditableTextBox>& Caja, const std::string& Texto)
    {
        if (!Caja) return;
        // The earlier value is put back rather than false, so a call made while the flag is
        // already set does not clear it too soon.
        const bool bAntes = Libreria.bFijandoTexto;
        Libreria.bFijandoTexto = true;
        Caja->SetText(FText::FromString(Texto));
        Libreria.bFijandoTexto = bAntes;
    }

    // A city belongs to its country, so text, suggestions and box go together. CompartirCiudad is
    // cleared here by hand because AlEscribirCiudad ignores what FijarTexto writes.
    void VaciarCiudad(UStravikLibreria& Libreria)
    {
        Libreria.CompartirCiudad.clear();
        Libreria.Ciudades.clear();
        FijarTexto(Libreria, Libreria.TextoCiudad, {});
    }

    // Ties the chosen or typed country to a newly received list. A known code wins over the text,
    // so a list in another language renames the country: with code "ES" and the text "Spain", a
    // row "ES", "España" changes the text to "España". Without a code, a text that folds to a
    // row's name takes that row's code. When no row matches, nothing changes.
    void AjustarPais(UStravikLibreria& Libreria)
    {
        const std::string Plegado = PlegarTexto(Libreria.CompartirPais);
        for (const FSTRVPais& Pais : Libreria.Paises)
        {
            const bool bCoincide = !Libreria.CodigoPais.empty() ? CaseBlind::Equals(Libreria.CodigoPais, Pais.Codigo)
                                                                : !Libreria.CompartirPais.empty() && Plegado == PlegarTexto(Pais.Nombre);
            if (!bCoincide) continue;
            Libreria.CodigoPais = Pais.Codigo;
            if (!CaseBlind::Equals(Libreria.CompartirPais, Pais.Nombre))
            {
                Libreria.CompartirPais = Pais.Nombre;
                FijarTexto(Libreria, Libreria.TextoPais, Pais.Nombre);
            }
            return;
        }
    }

    void AlRecibirPaises(UStravikLibreria& Libreria, const std::string& Idioma, const std::string& Clave, const FJsonObjectPtr& Respuesta)
    {
        // The mark is removed before the answer is checked, so that a failed request can be made
        // again.
        Libreria.ImagenesPendientes.erase(Clave);
        const FJsonArray* Lista = nullptr;
        if (!Respuesta || !Respuesta->TryGetArrayField("paises", Lista)) return;
        Libreria.Paises.clear();
        for (const FJsonValuePtr& Elemento : *Lista)
        {
            const FJsonArray* Par = nullptr;
            // Each row is an array with the code first and the name second; a row that is short or
            // has a null in either place is skipped.
            if (!Elemento || !Elemento->TryGetArray(Par) || Par->size() < 2 || !(*Par)[0] || !(*Par)[1]) continue;
            Libreria.Paises.push_back({(*Par)[0]->AsString(), (*Par)[1]->AsString()});
        }
        // Stored with the list so that PedirPaises can tell when the language has changed since.
        Libreria.IdiomaPaises = Idioma;
        AjustarPais(Libreria);
        RefrescarDesplegable(Libreria);
    }

    void AlRecibirCiudades(UStravikLibreria& Libreria, int32_t Secuencia, const FJsonObjectPtr& Respuesta)
    {
        const FJsonArray* Lista = nullptr;
        // An answer whose number is no longer the current one belongs to an older text or country
        // and is dropped, even if it arrives last.
        if (Secuencia != Libreria.SecuenciaCiudades || !Respuesta || !Respuesta->TryGetArrayField("ciudades", Lista)) return;
        Libreria.Ciudades.clear();
        for (const FJsonValuePtr& Ciudad : *Lista) Libreria.Ciudades.push_back(Ciudad ? Ciudad->AsString() : std::string());
        RefrescarDesplegable(Libreria);
    }

    // A text box of the fields, kept in Guardada, whose changes go to AlCambiar.
    std::shared_ptr<SEditableTextBox> CajaCampo(UStravikLibreria& Libreria, const std::string& Texto, TAttribute<std::string> Pista,
                                                void (*AlCambiar)(UStravikLibreria&, const std::string&))
    {
        return SNew(SEditableTextBox)
            .Style(&EstiloLibreria().EstiloCaja)
            .Text(Texto)
            .HintText(std::move(Pista))
            .OnTextChanged_Lambda([Debil = TWeakObjectPtr<UStravikLibreria>(&Libreria), AlCambiar](const FText& Nuevo) {
                // The box may outlive the library, so the handler looks it up again at each
                // change.
                if (UStravikLibreria* Viva = Debil.Get()) AlCambiar(*Viva, Nuevo.ToString());
            });
    }

    // A box that fills the width and its LIST button 4 units after it.
    std::shared_ptr<SWidget> ConstruirConLista(const std::shared_ptr<SWidget>& Caja, std::function<void()> AlPulsar, std::function<bool()> Habilitado = {})
    {
        const std::shared_ptr<SWidget> Boton = CrearBoton(EstiloLibreria().BotonBtn, "LIST", true, std::move(AlPulsar));
        // Without a condition the button keeps its default enabled state.
        if (Habilitado) Boton->SetEnabled(TAttribute<bool>::CreateLambda(Habilitado));
        return SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f)[Caja]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))[Boton];
    }

    // Wraps the buttons over as many rows as they need and scrolls them once they are taller than
    // 150 units, so a long list does not push the rest of the form away.
    std::shared_ptr<SWidget> Chips(const std::vector<std::shared_ptr<SWidget>>& Botones)
    {
        const std::shared_ptr<SWrapBox> Caja = SNew(SWrapBox).UseAllottedSize(true);
        for (const std::shared_ptr<SWidget>& Boton : Botones) Caja->AddSlot().Padding(FMargin(0.0f, 0.0f, 4.0f, 4.0f))[Boton];
        return SNew(SBox).MaxDesiredHeight(150.0f)[SNew(SScrollBox) + SScrollBox::Slot()[Caja]];
    }
}

std::string PlegarTexto(std::string_view Texto)
{
    // The two tables run in parallel: the position of a letter in Desde is the position of its
    // plain form in Hacia, so both must keep the same length and order. " España " folds to
    // "espana", while "PERÚ" gives "perÚ".
    static const std::u32string_view Desde = U"áàâäãåéèêëíìîïóòôöõøúùûüñçý";
    static const std::string_view Hacia = "aaaaaaeeeeiiiioooooouuuuncy";
    std::string Plegado;
    for (char32_t Letra : Utf8::Decode(StringUtil::Trim(Texto)))
    {
        if (Letra >= U'A' && Letra <= U'Z') Letra = Letra - U'A' + U'a';
        const size_t En = Desde.find(Letra);
        if (En != std::u32string_view::npos) Plegado += Hacia[En];
        else Utf8::Append(Plegado, Letra);
    }
    return Plegado;
}

// The pointers refer to elements of Paises, so they hold only until that vector changes.
std::vector<const FSTRVPais*> CandidatosPais(const std::vector<FSTRVPais>& Paises, std::string_view Texto)
{
    const std::string Filtro = PlegarTexto(Texto);
    std::vector<const FSTRVPais*> Primeros;
    std::vector<const FSTRVPais*> Segundos;
    for (const FSTRVPais& Pais : Paises)
    {
        const std::string Nombre = PlegarTexto(Pais.Nombre);
        // Every name starts with an empty filter, which is how an empty text lists all countries
        // in their own order.
        if (Nombre.starts_with(Filtro)) Primeros.push_back(&Pais);
        else if (Nombre.find(" " + Filtro) != std::string::npos) Segundos.push_back(&Pais);
    }
    Primeros.insert(Primeros.end(), Segundos.begin(), Segundos.end());
    return Primeros;
}

std::shared_ptr<SWidget> ConstruirCamposVenue(UStravikLibreria& Libreria)
{
    const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
    // Evaluated again through the attributes below, so the hint, the city box and its LIST button
    // follow CodigoPais without a rebuild.
    const auto ConPais = [Debil] {
        const UStravikLibreria* Viva = Debil.Get();
        return Viva && !Viva->CodigoPais.empty();
    };
    Libreria.TextoPais = CajaCampo(Libreria, Libreria.CompartirPais, Traducir("Type or choose from the LIST"), AlEscribirPais);
    Libreria.TextoCiudad = CajaCampo(Libreria, Libreria.CompartirCiudad, TAttribute<std::string>::CreateLambda([ConPais] {
                                         return Traducir(ConPais() ? "Type or choose from the LIST" : "Choose the country first");
                                     }),
                                     AlEscribirCiudad);
    Libreria.TextoCiudad->SetEnabled(TAttribute<bool>::CreateLambda(ConPais));
    // These two boxes stay in place while the Refrescar functions swap their content; that leaves
    // the text boxes, and the focus in them, untouched.
    Libreria.CajaDesplegable = SNew(SBox)[ConstruirDesplegable(Libreria)];
    Libreria.CajaParecidos = SNew(SBox)[ConstruirVenuesParecidos(Libreria)];

    const FMargin Separacion(0.0f, 0.0f, 6.0f, 0.0f);
    const auto Etiqueta = [](const char* Texto) { return CrearTexto(Traducir(Texto), ColorSuave, true); };
    return SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 2.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(Separacion)[Etiqueta("Country")]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(Separacion)[Etiqueta("City")]
            + SHorizontalBox::Slot().FillWidth(1.0f)[Etiqueta("Venue name")]
        ]
        + SVerticalBox::Slot().AutoHeight()
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(Separacion)[ConstruirConLista(Libreria.TextoPais, ConLibreria(Libreria, AlternarListaPaises))]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(Separacion)
            [
                ConstruirConLista(Libreria.TextoCiudad, ConLibreria(Libreria, AlternarListaCiudades), ConPais)
            ]
            + SHorizontalBox::Slot().FillWidth(1.0f)[CajaCampo(Libreria, Libreria.CompartirNombre, Traducir("Venue name"), AlEscribirNombre)]
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))[Libreria.CajaDesplegable]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))[Libreria.CajaParecidos];
}

std::shared_ptr<SWidget> ConstruirDesplegable(UStravikLibreria& Libreria)
{
    // Desplegable holds 0 for closed, 1 for suggestions while a country is typed, 2 for the full
    // country list and 3 for cities.
    if (Libreria.Desplegable == 0) return SNullWidget::NullWidget;
    std::vector<std::shared_ptr<SWidget>> Botones;
    std::string Vacio;
    if (Libreria.Desplegable == 3)
    {
        for (const std::string& Ciudad : Libreria.Ciudades)
        {
            // The handler holds its own copy of the name, since Ciudades may be refilled while
            // this button is on screen.
            Botones.push_back(CrearBotonLista(Ciudad, ConLibreria(Libreria, [Ciudad](UStravikLibreria& L) { AlElegirCiudad(L, Ciudad); })));
        }
        Vacio = "No suggestions: you can type the city as it is.";
    }
    else
    {
        const std::vector<const FSTRVPais*> Candidatos = CandidatosPais(Libreria.Paises, Libreria.Desplegable == 1 ? Libreria.CompartirPais : "");
        // With 30 matches, typing shows the first 14 and the LIST shows all 30.
        const size_t Cuantos = Libreria.Desplegable == 1 ? std::min(Candidatos.size(), CandidatosMaximos) : Candidatos.size();
        for (size_t I = 0; I < Cuantos; ++I)
        {
            // Copied out of the list for the handler: a pointer into Paises would dangle once
            // AlRecibirPaises refills it.
            const FSTRVPais Pais = *Candidatos[I];
            Botones.push_back(CrearBotonLista(Pais.Nombre, ConLibreria(Libreria, [Pais](UStravikLibreria& L) { AlElegirPais(L, Pais.Codigo, Pais.Nombre); })));
        }
        // An empty Paises means no list has arrived yet, which differs from a list in which
        // nothing matches.
        Vacio = Libreria.Paises.empty() ? "Loading the list of countries..." : "No country matches. Check the spelling or open the LIST.";
    }
    return SNew(SBorder).BorderImage(&EstiloLibreria().FondoTarjeta).Padding(FMargin(8.0f, 6.0f, 4.0f, 2.0f))
    [
        Botones.empty() ? CrearTexto(Traducir(Vacio), ColorSuave, true) : Chips(Botones)
    ];
}

void RefrescarDesplegable(UStravikLibreria& Libreria)
{
    if (Libreria.CajaDesplegable) Libreria.CajaDesplegable->SetContent(ConstruirDesplegable(Libreria));
}

std::shared_ptr<SWidget> ConstruirVenuesParecidos(UStravikLibreria& Libreria)
{
    if (Libreria.VenuesParecidos.empty()) return SNullWidget::NullWidget;
    const std::shared_ptr<SWrapBox> Caja = SNew(SWrapBox).UseAllottedSize(true);
    for (const FSTRVVenueResumen& Venue : Libreria.VenuesParecidos)
    {
        Caja->AddSlot().Padding(FMargin(0.0f, 2.0f, 4.0f, 4.0f))
        [
            CrearBotonLista(Venue.Nombre + " (" + Venue.Ciudad + ", " + Venue.Pais + ")",
                            ConLibreria(Libreria, [Id = Venue.Id](UStravikLibreria& L) { ElegirVenueExistente(L, Id); }))
        ];
    }
    return SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight()[CrearTexto(Traducir("Already in the library? Add this setup to it:"), ColorSuave, true)]
        + SVerticalBox::Slot().AutoHeight()[Caja];
}

void RefrescarParecidos(UStravikLibreria& Libreria)
{
    if (Libreria.CajaParecidos) Libreria.CajaParecidos->SetContent(ConstruirVenuesParecidos(Libreria));
}

void ElegirVenueExistente(UStravikLibreria& Libreria, int32_t Id)
{
    Libreria.VenueExistenteId = Id;
    Libreria.Desplegable = 0;
    // Unlike the typing handlers, this rebuilds through Refrescar, not just the drop-down.
    Libreria.Refrescar();
}

void PedirPaises(UStravikLibreria& Libreria)
{
    const std::string Idioma = CodigoIdioma();
    // The set of pending keys is shared with other requests, so the prefix and language make this
    // one distinct and allow one country request per language at a time.
    const std::string Clave = "#paises-" + Idioma;
    if ((CaseBlind::Equals(Libreria.IdiomaPaises, Idioma) && !Libreria.Paises.empty()) || Libreria.ImagenesPendientes.contains(Clave)) return;
    Libreria.ImagenesPendientes.insert(Clave);
    // The language is captured now because it may change before the answer comes, and the list
    // must be labelled with the one it was asked in.
    PedirGet(Libreria, "accion=paises", [Idioma, Clave](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) {
        AlRecibirPaises(Viva, Idioma, Clave, Respuesta);
    });
}

void PedirCiudades(UStravikLibreria& Libreria, bool bListaCompleta)
{
    // Counted up before the country check, so that clearing the country also invalidates an answer
    // still on its way.
    const int32_t Secuencia = ++Libreria.SecuenciaCiudades;
    if (Libreria.CodigoPais.empty())
    {
        Libreria.Ciudades.clear();
        RefrescarDesplegable(Libreria);
        return;
    }
    // The code goes encoded: it comes from the service and must not add to the query.
    std::string Consulta = Printf("accion=ciudades&pais=%s&max=%d&q=", FPlatformHttp::UrlEncode(Libreria.CodigoPais).c_str(), bListaCompleta ? 300 : 24);
    // The full list asks for up to 300 cities with an empty q; typing "san" asks for up to 24 with
    // q=san.
    if (!bListaCompleta) Consulta += FPlatformHttp::UrlEncode(Libreria.CompartirCiudad);
    PedirGet(Libreria, Consulta, [Secuencia](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) { AlRecibirCiudades(Viva, Secuencia, Respuesta); });
}

void AlEscribirPais(UStravikLibreria& Libreria, const std::string& Texto)
{
    if (Libreria.bFijandoTexto) return;
    Libreria.CompartirPais = std::string(Utf8::Left(Texto, 60));
    // Kept to compare with the new code below; the clear that follows is needed because a
    // moved-from string has no guaranteed content.
    const std::string Anterior = std::move(Libreria.CodigoPais);
    Libreria.CodigoPais.clear();
    const std::string Plegado = PlegarTexto(Libreria.CompartirPais);
    for (const FSTRVPais& Pais : Libreria.Paises)
    {
        // Folding lets "espana" select "España". One more letter that matches no name leaves the
        // code empty again.
        if (PlegarTexto(Pais.Nombre) != Plegado) continue;
        Libreria.CodigoPais = Pais.Codigo;
        break;
    }
    // Only a change of code empties the city, so retyping "España" as "españa" keeps it, and so
    // does typing while no code is set before or after.
    if (!CaseBlind::Equals(Anterior, Libreria.CodigoPais)) VaciarCiudad(Libreria);
    Libreria.Desplegable = Libreria.CompartirPais.empty() ? 0 : 1;
    RefrescarDesplegable(Libreria);
}

void AlEscribirCiudad(UStravikLibreria& Libreria, const std::string& Texto)
{
    if (Libreria.bFijandoTexto) return;
    Libreria.CompartirCiudad = std::string(Utf8::Left(Texto, 80));
    if (Libreria.CompartirCiudad.empty())
    {
        Libreria.Desplegable = 0;
        RefrescarDesplegable(Libreria);
        return;
    }
    // The drop-down keeps its present content until the answer arrives and AlRecibirCiudades
    // redraws it.
    Libreria.Desplegable = 3;
    ProgramarEspera(Libreria, Libreria.EsperaCiudad, 0.25f, [](UStravikLibreria& L) { PedirCiudades(L, false); });
}

void AlEscribirNombre(UStravikLibreria& Libreria, const std::string& Texto)
{
    Libreria.CompartirNombre = std::string(Utf8::Left(Texto, 120));
    // There is no bFijandoTexto check here because FijarTexto writes only to the country and city
    // boxes.
    ProgramarEspera(Libreria, Libreria.EsperaNombre, 0.4f, PedirParecidos);
}

void AlternarListaPaises(UStravikLibreria& Libreria)
{
    // From the typed suggestions (1) the button opens the full list (2) instead of closing; only a
    // second press closes it.
    Libreria.Desplegable = Libreria.Desplegable == 2 ? 0 : 2;
    PedirPaises(Libreria);
    // Draws at once with what is there, the loading text if the list is empty; the answer redraws
    // it later.
    RefrescarDesplegable(Libreria);
}

void AlternarListaCiudades(UStravikLibreria& Libreria)
{
    if (Libreria.Desplegable != 3)
    {
        Libreria.Desplegable = 3;
        // Asks for the whole list whatever is typed in the city box; the drop-down is redrawn when
        // the answer comes.
        PedirCiudades(Libreria, true);
        return;
    }
    Libreria.Desplegable = 0;
    RefrescarDesplegable(Libreria);
}

void AlElegirPais(UStravikLibreria& Libreria, const std::string& Codigo, const std::string& Nombre)
{
    // Must be worked out before CodigoPais is overwritten, or the old city would stay under the
    // new country.
    const bool bOtro = !CaseBlind::Equals(Codigo, Libreria.CodigoPais);
    Libreria.CodigoPais = Codigo;
    Libreria.CompartirPais = Nombre;
    Libreria.Desplegable = 0;
    FijarTexto(Libreria, Libreria.TextoPais, Nombre);
    if (bOtro) VaciarCiudad(Libreria);
    RefrescarDesplegable(Libreria);
    if (Libreria.TextoCiudad && FSlateApplication::IsInitialized()) FSlateApplication::Get().SetKeyboardFocus(Libreria.TextoCiudad);
    // Counts decoded characters, not bytes: "Ñú" takes 4 bytes but is 2 characters, so it asks for
    // nothing.
    if (Utf8::Decode(Libreria.CompartirNombre).size() > 2) PedirParecidos(Libreria);
}

void AlElegirCiudad(UStravikLibreria& Libreria, const std::string& Nombre)
{
    Libreria.CompartirCiudad = Nombre;
    Libreria.Desplegable = 0;
    // The handler ignores this write, so choosing a city starts no new request and does not reopen
    // the drop-down.
    FijarTexto(Libreria, Libreria.TextoCiudad, Nombre);
    RefrescarDesplegable(Libreria);
}

void ProgramarEspera(UStravikLibreria& Libreria, FTSTicker::FDelegateHandle& Espera, float Segundos, std::function<void(UStravikLibreria&)> Accion)
{
    // Removing the earlier ticker restarts the wait: with 0.25 s, keys at 0 and 0.1 s lead to one
    // run at about 0.35 s.
    FTSTicker::RemoveTicker(Espera);
    Espera = FTSTicker::GetCoreTicker().AddTicker("LibreriaEspera", Segundos, [Debil = TWeakObjectPtr<UStravikLibreria>(&Libreria), Accion = std::move(Accion)](float) {
        if (UStravikLibreria* Viva = Debil.Get()) Accion(*Viva);
        // Returning false removes the ticker after its first run.
        return false;
    });
}
