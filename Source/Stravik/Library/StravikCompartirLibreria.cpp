/*
 * Runs the share form from opening to the start of the upload. AbrirCompartir insists on a saved
 * venue, prefills the fields, shows the public name screen and asks for the profile and the
 * picture. ConstruirCompartir draws the form from the fields of UStravikLibreria, which hold all
 * its state, so handlers change a field and call Refrescar to redraw. ValidarCompartir checks
 * those fields, loads the package and the optional XML into memory and hands over to
 * IniciarSubida. The setup, option and author blocks take their fields as parameters, so another
 * form can bind them to its own.
 */
#include "Library/StravikCompartirLibreria.h"

#include "Frame/StravikTipoDeMundo.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Library/StravikCamposVenue.h"
#include "Library/StravikCoautores.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikEspacioLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikFotoLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikListaLibreria.h"
#include "Library/StravikMarcoLibreria.h"
#include "Library/StravikNombrePublico.h"
#include "Library/StravikSubidaLibreria.h"
#include "Library/StravikVisorLibreria.h"
#include "Package/StravikPaquete.h"
#include "Scenery/StravikEscenografiaEstado.h"

#include "Core/CaseBlind.h"
#include "Core/DateTime.h"
#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/StringUtil.h"
#include "Engine/World.h"
#include "Formats/Json.h"
#include "Object/ObjectIterator.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/SWrapBox.h"
#include "UMG/UserWidget.h"

namespace
{
    // Text made only of blanks counts as empty, so a required field cannot be met with spaces.
    bool Vacio(const std::string& Texto)
    {
        return StringUtil::Trim(Texto).empty();
    }

    // Fills the name only while it is empty, so what the user typed before survives a new opening.
    void PrellenarNombre(UStravikLibreria& Libreria, const std::string& Ruta)
    {
        std::string Texto;
        // A file that cannot be read or parsed leaves Documento null, and the name then comes from
        // the file name.
        const FJsonObjectPtr Documento = FFileHelper::LoadFileToString(Texto, Ruta) ? ParseObject(Texto) : nullptr;
        if (Documento && Libreria.CompartirNombre.empty())
        {
            // Keys ignore case in the engine's objects: the two spellings are one lookup.
            Documento->TryGetStringField("venueName", Libreria.CompartirNombre);
        }
        // Also covers a document whose name is missing or empty: "Sala Uno.json" gives "Sala Uno".
        if (Libreria.CompartirNombre.empty()) Libreria.CompartirNombre = FPaths::GetBaseFilename(Ruta);
    }

    void ConstruirFoto(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        std::shared_ptr<SWidget> Foto;
        // The image widget gets a raw pointer to the brush, so FotoPincel must stay alive for as
        // long as this widget is drawn. Until there is a brush, a card of the same size holds the
        // place.
        if (Libreria.FotoPincel)
        {
            Foto = ImagenClicable(SNew(SImage).Image(Libreria.FotoPincel.get()), ConLibreria(Libreria, [](UStravikLibreria& L) { AbrirVisor(L, "#captura"); }));
        }
        else
        {
            Foto = SNew(SBorder).BorderImage(&EstiloLibreria().FondoTarjeta).HAlign(HAlign_Center).VAlign(VAlign_Center)
            [
                CrearTexto(Traducir("Taking the picture..."), ColorSuave, true)
            ];
        }
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth()[SNew(SBox).WidthOverride(320.0f).HeightOverride(180.0f)[Foto]]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(10.0f, 0.0f, 0.0f, 0.0f))
            [
                SNew(SVerticalBox)
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
                [
                    CrearTexto(Traducir("It is the 3D view you see behind this window (without the interface). To change it, close this window, move the camera "
                                        "(for example X-RAY ORBIT) and open SHARE THIS VENUE again."),
                               ColorSuave, true)
                ]
                + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[CrearBoton(EstiloLibreria().BotonBtn, "TAKE IT AGAIN", true, ConLibreria(Libreria, RepetirFoto))]
            ]
        ];
    }

    // VenueExistenteId decides the block: below 1 the setup belongs to a new venue and its fields
    // are shown, from 1 up it joins a library venue and only that venue's name appears.
    void ConstruirVenue(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        if (Libreria.VenueExistenteId < 1)
        {
            Cuerpo.AddSlot().AutoHeight()[ConstruirCamposVenue(Libreria)];
            // The country names are held in one language, so they are asked for again when the
            // interface language no longer matches.
            if (!CaseBlind::Equals(Libreria.IdiomaPaises, CodigoIdioma())) PedirPaises(Libreria);
            Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 2.0f))[CrearTexto(Traducir("Type of place"), ColorSuave, true)];
            Cuerpo.AddSlot().AutoHeight()[ConstruirOpciones(Libreria, OpcionesTipoLugar(Libreria), &UStravikLibreria::CompartirTipo)];
            // "otro" is also the fallback code of OpcionesTipoLugar, so the free text box can be
            // reached even before the list of kinds arrives.
            if (CaseBlind::Equals(Libreria.CompartirTipo, "otro"))
            {
                Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left)
                [
                    SNew(SBox).WidthOverride(300.0f)[CrearCajaTexto(Libreria, &UStravikLibreria::CompartirTipoOtro, "What kind of place?", 60)]
                ];
            }
            Cuerpo.AddSlot().AutoHeight()[SNew(SBox).HeightOverride(10.0f)];
            return;
        }
        // Those widgets are not shown: the partial refills must not reach them.
        Libreria.TextoPais.reset();
        Libreria.TextoCiudad.reset();
        Libreria.CajaDesplegable.reset();
        Libreria.CajaParecidos.reset();
        // The id is looked up among the similar venues last received. If it is not there, Elegido
        // stays empty and the line shows only its label.
        std::string Elegido;
        for (const FSTRVVenueResumen& Venue : Libreria.VenuesParecidos)
        {
            if (Venue.Id == Libreria.VenueExistenteId) Elegido = Venue.Nombre + " (" + Venue.Ciudad + ", " + Venue.Pais + ")";
        }
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
        [
            CrearTexto(Traducir("This setup is added to the venue already in the library:") + " " + Elegido, ColorOk, false)
        ];
        Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
        [
            CrearBoton(EstiloLibreria().BotonBtn, "IT IS A DIFFERENT VENUE", true, ConLibreria(Libreria, [](UStravikLibreria& L) {
                           // Zero brings back the new venue fields at the redraw; the text typed
                           // in them was not cleared.
                           L.VenueExistenteId = 0;
                           L.Refrescar();
                       }))
        ];
    }

    std::shared_ptr<SWidget> ConstruirFilaFecha(const std::shared_ptr<SWidget>& Anio, const std::shared_ptr<SWidget>& Mes, const std::shared_ptr<SWidget>& Dia)
    {
        return SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))[Anio]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))[Mes]
            + SHorizontalBox::Slot().FillWidth(1.0f)[Dia];
    }

    // Only the path is kept here. The file is read by ValidarCompartir at SHARE, so edits made to
    // it in between are included.
    void ConstruirXml(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        const bool bElegido = !Libreria.RutaXML.empty();
        const std::shared_ptr<SHorizontalBox> Fila = SNew(SHorizontalBox);
        Fila->AddSlot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 8.0f, 0.0f))
        [
            CrearBoton(EstiloLibreria().BotonBtn, bElegido ? "CHANGE" : "CHOOSE XML", true, ConLibreria(Libreria, AlElegirXML))
        ];
        Fila->AddSlot().FillWidth(1.0f).VAlign(VAlign_Center)
        [
            CrearTexto(bElegido ? FPaths::GetCleanFilename(Libreria.RutaXML) : Traducir("Whoever downloads the venue also gets the Resolume Advanced Output."),
                       ColorSuave, true)
        ];
        if (bElegido)
        {
            Fila->AddSlot().AutoWidth().Padding(FMargin(8.0f, 0.0f, 0.0f, 0.0f))
            [
                CrearBoton(EstiloLibreria().BotonBtn, "REMOVE", true, ConLibreria(Libreria, [](UStravikLibreria& L) {
                               // With the path empty, the next SHARE clears XmlBytes and reads
                               // nothing, so the upload starts without an XML.
                               L.RutaXML.clear();
                               L.Refrescar();
                           }))
            ];
        }
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))[Fila];
    }

    void Encabezado(SVerticalBox& Cuerpo, const char* Titulo)
    {
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 6.0f))[ConstruirTituloSeccion(Titulo)];
    }
}

// Finds the flag by its property name at run time, so this code needs no link to the widget's
// class. Renaming the property there would make this function report no unsaved changes without
// any build error.
bool HayCambiosSinGuardarEnMundo()
{
    for (UUserWidget* Widget : TObjectRange<UUserWidget>())
    {
        const UWorld* Mundo = Widget->GetWorld();
        // Widgets without a world, or in a kind of world AdmiteTipoDeMundo rejects, do not count
        // as the user's open venue.
        if (!Mundo || !AdmiteTipoDeMundo(Mundo->WorldType)) continue;
        // Bandera is null when the class has no such property or has it with another type, and the
        // widget is then passed over.
        const auto* Bandera = CastField<FBoolProperty>(Widget->GetClass()->FindPropertyByName("bCambiosSinGuardar"));
        if (Bandera && Bandera->GetPropertyValue_InContainer(Widget)) return true;
    }
    return false;
}

void AbrirCompartir(UStravikLibreria& Libreria)
{
    // These resets come before the saved check, so a refused opening also unticks the terms and
    // clears the status line. The tick must be given again for each opening.
    Libreria.Estado.clear();
    Libreria.bAcepto = false;
    Libreria.EspacioMB = 0;
    Libreria.bEspacioPedido = false;
    const std::string& Ruta = AjustesEscenografia().RutaVenueActual;
    // Every condition must hold. The extension is compared without its dot and without case, so
    // "Sala.JSON" passes while "Sala.strv" does not. The path is tested for being empty before the
    // disk is asked.
    const bool bGuardado = !HayCambiosSinGuardarEnMundo() && !Ruta.empty() && IFileManager::Get().FileExists(Ruta) &&
                           CaseBlind::Equals(FPaths::GetExtension(Ruta), "json");
    if (!bGuardado)
    {
        const std::string Aviso = Traducir("Save the venue first (SAVE VENUE): what is shared is the saved venue.");
        // The notice windows lie under the library's overlay: there the status line says it.
        if (Libreria.bAbierta) Libreria.MostrarError(Aviso);
        else MostrarAviso(Traducir("SHARE THIS VENUE"), Aviso);
        return;
    }
    PrellenarNombre(Libreria, Ruta);
    const FDateTime Hoy = FDateTime::Now();
    // Today's date fills empty boxes only, and months have no leading zero: March gives "3". The
    // day is optional and is left alone.
    if (Libreria.PuestaAnio.empty()) Libreria.PuestaAnio = std::to_string(Hoy.GetYear());
    if (Libreria.PuestaMes.empty()) Libreria.PuestaMes = std::to_string(Hoy.GetMonth());
    // The kinds are asked for only while none are held; the countries are asked for at each
    // opening.
    if (Libreria.Tipos.empty()) PedirFiltros(Libreria);
    PedirPaises(Libreria);
    Libreria.Desplegable = 0;
    // The user meets the public name screen before the form. The screen and the busy flag are set
    // before MostrarCapa, so the overlay already has them when it is shown.
    Libreria.Pantalla = EPantallaLibreria::NombrePublico;
    // While this is true ConstruirCompartir draws SHARE disabled.
    Libreria.bOcupado = true;
    Libreria.MostrarCapa();
    TomarFoto(Libreria);
    const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
    Cuerpo->SetStringField("accion", "perfil");
    AgregarIdentidad(*Cuerpo);
    // The number that comes with the reply is ignored; AlRecibirPerfil gets only the reply object.
    PedirPost(Libreria, Cuerpo, [](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) { AlRecibirPerfil(Viva, Respuesta); });
}

std::vector<OpcionCompartir> OpcionesTipoLugar(const UStravikLibreria& Libreria)
{
    std::vector<OpcionCompartir> Opciones;
    // OrdenTipos gives the order because Tipos is only used for looking up labels. A code without
    // a label is shown as the code itself, so it can still be chosen.
    for (const std::string& Codigo : Libreria.OrdenTipos)
    {
        const auto Texto = Libreria.Tipos.find(Codigo);
        Opciones.push_back({Codigo, Texto != Libreria.Tipos.end() ? Texto->second : Codigo});
    }
    // Keeps at least one chip on the form while there is no list.
    if (Opciones.empty()) Opciones.push_back({"otro", Traducir("Other")});
    return Opciones;
}

// Campo says which text field the chips edit, so the kind of place and the kind of setup share
// this code.
std::shared_ptr<SWidget> ConstruirOpciones(UStravikLibreria& Libreria, const std::vector<OpcionCompartir>& Opciones, std::string UStravikLibreria::*Campo)
{
    const std::shared_ptr<SWrapBox> Caja = SNew(SWrapBox).UseAllottedSize(true);
    // Each handler copies its code because Opciones may be a temporary, as in ConstruirVenue, and
    // is gone long before a click.
    for (const OpcionCompartir& Opcion : Opciones)
    {
        // The labels are already shown as they should be: translated here or from the service.
        Caja->AddSlot().Padding(FMargin(0.0f, 0.0f, 4.0f, 4.0f))
        [
            CrearBotonLista(Opcion.Texto, ConLibreria(Libreria, [Campo, Codigo = Opcion.Codigo](UStravikLibreria& L) {
                                L.*Campo = Codigo;
                                L.Refrescar();
                            }),
                            CaseBlind::Equals(Opcion.Codigo, Libreria.*Campo) ? FLinearColor::White : FLinearColor(0.45f, 0.45f, 0.5f, 1.0f))
        ];
    }
    return Caja;
}

// The boxes are bound through Campos and store plain text, dates included. The number after each
// hint is the length limit of that box.
void ConstruirCamposPuesta(UStravikLibreria& Libreria, SVerticalBox& Cuerpo, const FCamposPuesta& Campos)
{
    const FMargin Debajo(0.0f, 0.0f, 0.0f, 6.0f);
    Cuerpo.AddSlot().AutoHeight().Padding(Debajo)
    [
        ConstruirFilaFecha(CrearCajaTexto(Libreria, Campos.Anio, "Year", 4), CrearCajaTexto(Libreria, Campos.Mes, "Month (1-12)", 2),
                           CrearCajaTexto(Libreria, Campos.Dia, "Day (optional)", 2))
    ];
    // The first text of each pair is what gets stored and must stay the same in every language;
    // only the second is translated.
    const std::vector<OpcionCompartir> Tipos = {
        {"habitual", Traducir("Regular setup")}, {"especial", Traducir("Special edition")}, {"unica", Traducir("One-off date")}};
    Cuerpo.AddSlot().AutoHeight().Padding(Debajo)[ConstruirOpciones(Libreria, Tipos, Campos.Tipo)];
    Cuerpo.AddSlot().AutoHeight().Padding(Debajo)
    [
        SNew(SHorizontalBox)
        + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
        [
            CrearCajaTexto(Libreria, Campos.Evento, "Event name (optional)", 120)
        ]
        + SHorizontalBox::Slot().FillWidth(1.0f)[CrearCajaTexto(Libreria, Campos.Productora, "Production company (optional)", 120)]
    ];
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
    [
        CrearCajaTexto(Libreria, Campos.Descripcion, "Short description (optional)", 600)
    ];
}

// The handlers built below keep the addresses of both arrays. Pass arrays that live as long as the
// library record, never local copies.
void ConstruirAutores(UStravikLibreria& Libreria, SVerticalBox& Cuerpo, std::vector<std::string>& Roles, FSTRVCoautores& Coautores)
{
    Encabezado(Cuerpo, "AUTHORS");
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 2.0f))[CrearTexto(Traducir("Your roles (choose all that apply)"), ColorSuave, true)];
    Cuerpo.AddSlot().AutoHeight()[ConstruirRoles(Libreria, Roles)];
    ConstruirCoautores(Libreria, Cuerpo, Coautores);
}

// Runs at each redraw and takes everything from the library's fields, so a value kept only in a
// widget would be lost.
void ConstruirCompartir(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
{
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
    [
        CrearTexto(Traducir("Signed as") + " " + Libreria.NombrePublicoActual + ". " +
                       Traducir("Every venue is checked before it is published; you get an email when it goes public in the app and on the website."),
                   ColorSuave, false)
    ];
    Encabezado(Cuerpo, "PICTURE");
    ConstruirFoto(Libreria, Cuerpo);
    Encabezado(Cuerpo, "VENUE");
    ConstruirVenue(Libreria, Cuerpo);
    Encabezado(Cuerpo, "SETUP");
    // These pointers fill FCamposPuesta by position. All seven have the same type, so two of them
    // swapped would still compile and would bind a box to the wrong field.
    ConstruirCamposPuesta(Libreria, Cuerpo,
                          {&UStravikLibreria::PuestaAnio, &UStravikLibreria::PuestaMes, &UStravikLibreria::PuestaDia, &UStravikLibreria::PuestaTipo,
                           &UStravikLibreria::PuestaEvento, &UStravikLibreria::PuestaProductora, &UStravikLibreria::PuestaDescripcion});
    // Roles and Coautores are members of the library, which meets the lifetime that
    // ConstruirAutores needs.
    ConstruirAutores(Libreria, Cuerpo, Libreria.Roles, Libreria.Coautores);
    Encabezado(Cuerpo, "RESOLUME XML (OPTIONAL)");
    ConstruirXml(Libreria, Cuerpo);
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
    [
        CrearCasilla(Libreria, &UStravikLibreria::bAcepto,
                     "I have the right to share this venue (I built it or have permission) and it includes no third-party material I cannot distribute. I "
                     "accept that it is shown and downloaded for free in the library, with my public name (Terms, clause 12).")
    ];
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
    [
        CrearBoton(EstiloLibreria().BotonBtn, "READ THE TERMS", true, [] { AbrirTerminos(); })
    ];
    ConstruirEspacio(Libreria, Cuerpo);
    // Whether SHARE can be pressed is worked out when the form is drawn, so a change in bOcupado
    // or FotoJpg shows only after a redraw. ValidarCompartir tests the picture again at the click.
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left)
    [
        CrearBoton(EstiloLibreria().BotonUpdate, "SHARE", !Libreria.bOcupado && !Libreria.FotoJpg.empty(), ConLibreria(Libreria, ValidarCompartir))
    ];
}

// Works in a fixed order: the checks that need no disk, then the package, then the XML, then the
// upload. Each failure returns with a message before IniciarSubida is reached.
void ValidarCompartir(UStravikLibreria& Libreria)
{
    // The same test as in ConstruirVenue, so the venue fields are required only when the form
    // shows them.
    const bool bNuevo = Libreria.VenueExistenteId < 1;
    const char* Fallo = nullptr;
    // The chain stops at the first failure, so one message is shown at a time. A country typed as
    // text but without a code passes the blank test and stops at the last check, which asks for a
    // choice from the list.
    if (!Libreria.bAcepto) Fallo = "Tick the box to confirm you can share this venue.";
    else if (Libreria.FotoJpg.empty()) Fallo = "Take the picture first.";
    else if (!CoautoresValidos(Libreria.Coautores)) Fallo = MensajeMailCoautor;
    else if (bNuevo && (Vacio(Libreria.CompartirNombre) || Vacio(Libreria.CompartirCiudad) || Vacio(Libreria.CompartirPais))) Fallo = "Fill in the venue name, city and country.";
    else if (bNuevo && Libreria.CodigoPais.empty()) Fallo = "Choose the country from the list (LIST button).";
    if (Fallo) return Libreria.MostrarError(Traducir(Fallo));

    const std::string Destino = FPaths::Combine(FPaths::ProjectSavedDir(), "Libreria/compartir.strv");
    IFileManager::Get().MakeDirectory(FPaths::GetPath(Destino), true);
    // Removes a package left by an earlier attempt, so packing starts with no file at that path.
    IFileManager::Get().Delete(Destino);
    std::string Error;
    // The venue path is read again now, not remembered from the opening. The load runs only if
    // packing succeeded, so PaqueteBytes is not filled from a failed package.
    const bool bEmpaquetado = EmpaquetarVenue(AjustesEscenografia().RutaVenueActual, Destino, Error) && FFileHelper::LoadFileToArray(Libreria.PaqueteBytes, Destino);
    // The bytes are in memory by now, so the file goes whether or not the steps above worked.
    IFileManager::Get().Delete(Destino);
    if (!bEmpaquetado)
    {
        // Drops bytes that may remain from an earlier attempt. The general message is used when no
        // step has left a reason in Error.
        Libreria.PaqueteBytes.clear();
        return Libreria.MostrarError(Error.empty() ? Traducir("The venue could not be packed.") : Error);
    }
    // Cleared first, so an XML removed since the last attempt is not sent with this one.
    Libreria.XmlBytes.clear();
    // No path means no XML and is fine. A chosen file that cannot be read stops the share, so the
    // user does not publish without it unknowingly, and both buffers are emptied.
    if (!Libreria.RutaXML.empty() && !FFileHelper::LoadFileToArray(Libreria.XmlBytes, Libreria.RutaXML))
    {
        Libreria.PaqueteBytes.clear();
        Libreria.XmlBytes.clear();
        return Libreria.MostrarError(Traducir("The Resolume XML could not be read."));
    }
    IniciarSubida(Libreria);
}

void AbrirTerminos()
{
    // The language is checked at each click: Spanish opens one configured page, and every other
    // language opens the English one.
    FPlatformProcess::LaunchURL(AjusteLibreria(EsEspanol() ? "UrlTerminosEs" : "UrlTerminosEn"));
}
