#pragma once
// The online venue library: one game-instance subsystem that holds every
// piece of library state and one full-screen overlay over the game view,
// plus the two ways the content opens it (a function library and a button).
//
//   UStravikLibreriaLib::AbrirLibreria(Menu);            // the list screen, over the 3D view
//   if (UStravikLibreria* Libreria = LibreriaDe(Menu)) Libreria->Refrescar();
//
// Screens keep no state of their own: every change of the state below is
// followed by Refrescar, which rebuilds the whole panel from it (and keeps
// the scroll offset while the screen stays the same). The overlay is either
// closed (no widgets) or open on the viewport at z-order 900; only
// MostrarCapa opens it and only CerrarCapa closes it. Closing empties the
// picture cache, the status line and the viewer and keeps everything else
// (list, filters, kinds, pages, forms) for the next opening. Without a world, a game instance or
// a game viewport the entry points do nothing. Game thread only.
//
// The requests (StravikLibreriaServicio.h), the list and its filters
// (StravikListaLibreria.h), the pictures (StravikImagenesLibreria.h,
// StravikFotoLibreria.h) and their viewer (StravikVisorLibreria.h), the frame
// and styles (StravikMarcoLibreria.h, StravikEstiloLibreria.h), the screens
// (StravikPantallaLista.h, StravikPantallaVenue.h, StravikPantallaAutor.h)
// with their setup cards (StravikTarjetaPuesta.h) and setup records
// (StravikPuestaLibreria.h), the download (StravikDescargaLibreria.h), the
// message to an author (StravikContactoAutor.h) and the share entry
// (StravikCompartirLibreria.h) are families of their own that work on this
// state.

#include "Core/CaseBlind.h"
#include "Core/Delegate.h"
#include "Core/Ticker.h"
#include "Engine/BlueprintFunctionLibrary.h"
#include "Engine/GameInstanceSubsystem.h"
#include "Library/StravikCoautores.h"
#include "Library/StravikPuestaLibreria.h"
#include "Object/WeakObjectPtr.h"
#include "UMG/Button.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SBox;
class SEditableTextBox;
class SScrollBox;
class SSTRVCapaLibreria;
class UGameViewportClient;
class UTexture2D;
struct FSlateBrush;

// The screen the overlay shows; each names the header of its frame.
enum class EPantallaLibreria : uint8_t
{
    Lista,           // LIBRARY
    Venue,           // LIBRARY
    NombrePublico,   // SHARE THIS VENUE
    Compartir,       // SHARE THIS VENUE
    Subiendo,        // SHARE THIS VENUE
    Subido,          // SHARE THIS VENUE
    Autor,           // LIBRARY
    MisVenues,       // MY VENUES
    Editar,          // MY VENUES
};

// One library venue in a list.
struct FSTRVVenueResumen
{
    int32_t Id = 0;
    // Number of setups and of downloads.
    int32_t Puestas = 0;
    int32_t Descargas = 0;
    std::string Nombre;
    std::string Ciudad;
    std::string Pais;
    // The kind as display text.
    std::string TipoTxt;
    // Address of the picture of its newest setup; empty when none.
    std::string Imagen;
};

// One setup the user shared, as MY VENUES lists it; missing numbers are 0,
// missing texts empty.
struct FSTRVMiPuesta
{
    int32_t Id = 0;
    int32_t Anio = 0;
    int32_t Mes = 0;
    // 0: none.
    int32_t Dia = 0;
    int32_t Descargas = 0;
    std::string VenueNombre;
    std::string VenueCiudad;
    std::string Evento;
    // "publicado", "pendiente", or not published ("rechazado": refused).
    std::string EstadoPublicacion;
    std::string Motivo;
    // The last change: "pendiente", "rechazado", or anything else for none.
    std::string EstadoEdicion;
    std::string MotivoEdicion;
    bool bEditable = false;
};

// One country of the service's list, in the list's language.
struct FSTRVPais
{
    std::string Codigo;
    std::string Nombre;
};

// One link of an author page: its label and its https address.
struct FSTRVLinkAutor
{
    std::string Texto;
    std::string Url;
};

class UStravikLibreria : public UGameInstanceSubsystem
{
    DECLARE_CLASS(UStravikLibreria, UGameInstanceSubsystem)

public:
    static void BindMembers(TClassBuilder<UStravikLibreria>& B);

    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;

    // Shows the overlay (only a rebuild when it is already open).
    void MostrarCapa();
    // Rebuilds the open overlay's content from the state; also the language change's handler.
    void Refrescar();
    void CerrarCapa();
    // The list screen, asking for the kinds and the first page when they are
    // missing or in the other language.
    void AbrirLista();
    // Puts a message in the status line, in the error colour, and rebuilds.
    void MostrarError(const std::string& Mensaje);

    // The state, read and written by the library's families.
    EPantallaLibreria Pantalla = EPantallaLibreria::Lista;
    bool bAbierta = false;
    // A request of the current screen is in flight.
    bool bOcupado = false;
    // The status line; empty for none.
    std::string Estado;
    bool bEstadoError = false;
    std::shared_ptr<SSTRVCapaLibreria> Capa;
    // The panel's content, refilled on every rebuild.
    std::shared_ptr<SBox> Contenido;
    // The layer above the panel (the image viewer).
    std::shared_ptr<SBox> CapaVisor;
    // The current screen's scroll box, made by the frame.
    std::shared_ptr<SScrollBox> Scroll;
    float ScrollGuardado = 0.0f;
    EPantallaLibreria PantallaConstruida = EPantallaLibreria::Lista;
    TWeakObjectPtr<UGameViewportClient> Viewport;
    FDelegateHandle ManejadorIdioma;

    // The list and its filters (empty: no filter).
    std::string Busqueda;
    std::string FiltroPais;
    std::string FiltroTipo;
    std::vector<FSTRVVenueResumen> Venues;
    // Venues that match the filters.
    int32_t Total = 0;
    // The last page asked for, from 1.
    int32_t Pagina = 0;
    // Kind code to its text in the language of IdiomaFiltros, and the codes in the service's order.
    TCaseBlindMap<std::string> Tipos;
    std::vector<std::string> OrdenTipos;
    // "es" or "en".
    std::string IdiomaFiltros;

    // The venue page: the venue and its setups, kept until the next venue arrives.
    FSTRVVenueResumen VenueAbierto;
    std::vector<FSTRVPuesta> PuestasVenue;

    // The author page, the screen it was first opened from, and the message
    // being written to that author (at most 2000 characters; the form is open
    // while bContactoAbierto).
    std::string AutorNombre;
    std::string AutorSlug;
    bool bAutorContactable = false;
    std::vector<FSTRVLinkAutor> AutorLinks;
    std::vector<FSTRVPuesta> AutorPuestas;
    EPantallaLibreria AutorOrigen = EPantallaLibreria::Lista;
    std::string MensajeContacto;
    bool bContactoAbierto = false;

    // The image viewer's key (empty: closed) and the last remote full-size
    // picture it put into the cache, evicted when another one is opened.
    std::string VisorUrl;
    std::string VisorUrlCargada;

    // Decoded pictures by address, their brushes, and the addresses being
    // fetched or that failed; emptied when the overlay closes.
    TCaseBlindMap<UTexture2D*> Texturas;
    TCaseBlindMap<std::shared_ptr<FSlateBrush>> Pinceles;
    FCaseBlindSet ImagenesPendientes;
    FCaseBlindSet ImagenesFallidas;

    // The public name that signs what is shared (at most 40 characters), the
    // service's suggestion, and the box "shown publicly" (ticked for the run).
    std::string NombrePublicoActual;
    std::string NombreSugerido;
    bool bNombreConfirmado = false;

    // The share form's venue: name, city, country as shown and its code
    // (only a country of the list has one), its kind (a code of Tipos, or
    // "otro" with a text), or a venue already in the library (1 or more).
    std::string CompartirNombre;
    std::string CompartirCiudad;
    std::string CompartirPais;
    std::string CodigoPais;
    std::string CompartirTipo = "discoteca";
    std::string CompartirTipoOtro;
    int32_t VenueExistenteId = 0;
    // Library venues whose name matches (the last search by SecuenciaBusqueda).
    std::vector<FSTRVVenueResumen> VenuesParecidos;
    int32_t SecuenciaBusqueda = 0;
    // The countries in the service's order and their language; the city
    // suggestions of the last request (SecuenciaCiudades).
    std::vector<FSTRVPais> Paises;
    std::string IdiomaPaises;
    std::vector<std::string> Ciudades;
    int32_t SecuenciaCiudades = 0;
    // The drop-down under the venue fields: 0 closed, 1 matching countries,
    // 2 every country, 3 cities.
    uint8_t Desplegable = 0;
    // Widgets of the venue fields kept across the partial refills.
    std::shared_ptr<SEditableTextBox> TextoPais;
    std::shared_ptr<SEditableTextBox> TextoCiudad;
    std::shared_ptr<SBox> CajaDesplegable;
    std::shared_ptr<SBox> CajaParecidos;
    // Set while code writes into the country or city box.
    bool bFijandoTexto = false;
    // The pauses after typing a venue name and a city.
    FTSTicker::FDelegateHandle EsperaNombre;
    FTSTicker::FDelegateHandle EsperaCiudad;

    // The setup: date (digits as typed), kind, event, company, description.
    std::string PuestaAnio;
    std::string PuestaMes;
    std::string PuestaDia;
    std::string PuestaTipo = "habitual";
    std::string PuestaEvento;
    std::string PuestaProductora;
    std::string PuestaDescripcion;
    // The user's roles and the co-authors.
    std::vector<std::string> Roles{"pantallas"};
    FSTRVCoautores Coautores;
    // The Resolume XML to share; empty for none.
    std::string RutaXML;
    // The terms box, unticked at every opening.
    bool bAcepto = false;
    // A venue refused as too big: its size in MiB (0: no block), the note and
    // whether more space was asked for in this opening.
    int32_t EspacioMB = 0;
    std::string EspacioNota;
    bool bEspacioPedido = false;

    // The upload: the three files in memory, the service's token, the file
    // being sent, what the service holds of the three and their sum, the most
    // it has held so far, and the part replies in a row that moved nothing.
    std::vector<uint8_t> PaqueteBytes;
    std::vector<uint8_t> XmlBytes;
    std::string TokenSubida;
    int32_t ArchivoSubida = 0;
    int64_t BytesEnviados = 0;
    int64_t BytesTotales = 0;
    int64_t BytesAlcanzados = 0;
    int32_t PartesSinAvance = 0;

    // MY VENUES in the order of the reply, and the setup whose REMOVE was
    // pressed once (0: none).
    std::vector<FSTRVMiPuesta> MisVenuesLista;
    int32_t RetirarId = 0;

    // The setup being edited: its id, publication state, whether the service
    // shows the user's change waiting for review, its "venue · city" label,
    // and the form (the same limits as the share form's).
    int32_t EditarId = 0;
    std::string EditarEstado;
    bool bEditarEnRevision = false;
    std::string EditarVenueTexto;
    std::string EditarAnio;
    std::string EditarMes;
    std::string EditarDia;
    std::string EditarTipo = "habitual";
    std::string EditarEvento;
    std::string EditarProductora;
    std::string EditarDescripcion;
    std::vector<std::string> EditarRoles;
    FSTRVCoautores EditarCoautores;

    // The share picture: as JPEG, decoded, its brush (the key "#captura"),
    // and the screenshot file being waited for since FotoInicio.
    std::vector<uint8_t> FotoJpg;
    UTexture2D* FotoTextura = nullptr;
    std::shared_ptr<FSlateBrush> FotoPincel;
    std::string FotoRuta;
    FTSTicker::FDelegateHandle FotoTicker;
    double FotoInicio = 0.0;
};

// The library subsystem of the context object's game instance; null without a world or game instance.
UStravikLibreria* LibreriaDe(const UObject* WorldContextObject);

// "es" while Spanish is on, else "en".
std::string CodigoIdioma();

class UStravikLibreriaLib : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikLibreriaLib, UBlueprintFunctionLibrary)

public:
    static void BindMembers(TClassBuilder<UStravikLibreriaLib>& B);

    static void AbrirLibreria(const UObject* WorldContextObject);
    static void CompartirVenue(const UObject* WorldContextObject);
};

// The content's button that opens the library (Accion other than 1) or the
// share entry (Accion 1), labelled "VENUE LIBRARY" or "SHARE THIS VENUE" in
// the current language when its content is a text block.
class UStravikBotonLibreria : public UButton
{
    DECLARE_CLASS(UStravikBotonLibreria, UButton)

public:
    static void BindMembers(TClassBuilder<UStravikBotonLibreria>& B);

    int32_t Accion = 0;

    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    // Bound to OnClicked by name.
    void AlClic();
    std::shared_ptr<SWidget> RebuildWidget() override;

private:
    void ActualizarEtiqueta();

    FDelegateHandle ManejadorIdioma;
};
