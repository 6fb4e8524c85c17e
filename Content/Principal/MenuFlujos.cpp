/*
 * Carries out the main menu's import, open, save, export and quit actions on the current venue.
 * Called without a path, the actions that would replace an unsaved venue ask first, then let the
 * user choose a file where one is needed, and end in a few worker functions. ImportarXMLDesde and
 * Guardar keep "bCambiosSinGuardar" and "Ruta_Venue_Actual" in step with what was really read or
 * written. A dialog's answer can come after the calling function has returned, so callbacks that
 * need the menu hold it weakly and check it again.
 */
#include "Principal/MenuFlujos.h"

#include "Principal/MenuPrincipal.h"
#include "Principal/MenuVenue.h"

#include "Frame/StravikEnlaces.h"
#include "Frame/StravikUtils.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Package/StravikExportarVenue.h"
#include "Resolume/StravikAccesoContenido.h"
#include "STRVDialogosFunctionLibrary.h"
#include "Venue/StravikVenueArchivo.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Launch/EngineLoop.h"
#include "Object/FunctionCall.h"
#include "Object/WeakObjectPtr.h"
#include "UMG/Button.h"
#include "UMG/PanelWidget.h"
#include "UMG/UserWidget.h"

#include <algorithm>
#include <functional>

namespace
{
    // Counted in bytes, not letters: 61 letters of two bytes each make 122 and are refused.
    constexpr size_t LargoMaximoNombre = 120;

    std::string CarpetaVenues(const UUserWidget& Menu)
    {
        return TextoDelMenu(Menu, "Ruta_Carpeta_Venues");
    }

    // Runs Seguir now, or once the user chose CONTINUE WITHOUT SAVING when the venue has unsaved changes.
    void SiNoHayCambiosOAceptados(UUserWidget& Menu, const char* Titulo, const char* Pregunta, std::function<void(UUserWidget&)> Seguir)
    {
        if (!LeerBoolContenido(&Menu, "bCambiosSinGuardar"))
        {
            Seguir(Menu);
            return;
        }
        const std::string Aviso = std::string("This venue has unsaved changes\r\n") + Pregunta;
        MostrarDialogo(Titulo, Traducir(Aviso), {}, "", {"CONTINUE WITHOUT SAVING", "GO BACK"},
                       [Propio = TWeakObjectPtr<UUserWidget>(&Menu), Seguir = std::move(Seguir)](int32_t Boton) {
                           // The menu may be gone by the time the user answers; then nothing runs.
                           // Button 0 is CONTINUE WITHOUT SAVING.
                           if (UUserWidget* Vivo = Propio.Get(); Vivo && Boton == 0) Seguir(*Vivo);
                       });
    }

    // The file the user chose, empty when the dialog was cancelled.
    std::string ElegirArchivo(const std::string& Titulo, const std::string& Carpeta, const std::string& Tipos)
    {
        std::vector<std::string> Elegidos;
        if (!USTRVDialogosFunctionLibrary::OpenFileDialog(Traducir(Titulo), Carpeta, "", Tipos, ESTRVDialogosFlags::Single, Elegidos) ||
            Elegidos.empty())
        {
            return {};
        }
        return Elegidos.front();
    }

    bool ImportarXMLDesde(UUserWidget& Menu, const std::string& Ruta)
    {
        std::string Json, Nombre;
        int32_t Cantidad = 0;
        // The file is read into locals first, so one that can't be read leaves the open venue
        // untouched.
        if (!UStravikUtils::LeerXMLResolume(Ruta, Json, Nombre, Cantidad))
        {
            MostrarAviso("IMPORT XML", Traducir("Could not read the XML (or it has no slices).") + "\n" + Ruta);
            return false;
        }
        // An editor open on the old venue is closed before its data is replaced; ToggleEditor3D
        // comes last, when the new venue is in place.
        if (LeerBoolContenido(&Menu, "bEditorAbierto")) LlamarFuncionContenido(&Menu, "CerrarEditorDesdePanel");
        FijarNombreEnCaja(Menu, Nombre);
        FijarTextoContenido(&Menu, "Grupos_JSON_Actual", "");
        LlamarFuncionContenido(ObtenerPropiedadObjeto(&Menu, "Ref_DataManager"), "ImanesRecibir", std::string());
        ProcesarVenueJSON(Menu, Json);
        // Marked after the new venue is processed: it came from an XML and isn't in a venue file
        // yet, so replacing it or quitting has to ask.
        FijarBoolContenido(&Menu, "bCambiosSinGuardar", true);
        // A new venue: no file of its own until SAVE VENUE.
        SetPropertyByName(&Menu, "Ruta_Venue_Actual", std::string());
        LlamarFuncionContenido(&Menu, "ToggleEditor3D");
        return true;
    }

    bool AbrirVenue(UUserWidget& Menu, const std::string& Ruta)
    {
        const bool bAbierto = CargarVenue_DesdeRuta(Menu, Ruta);
        // A package unpacks into the venues folder.
        if (bAbierto) ActualizarListaVenues(Menu);
        return bAbierto;
    }

    bool Guardar(UUserWidget& Menu, const std::string& Ruta)
    {
        // The folder is made before the file is written. A failure in either returns before the
        // flag and path change, so the venue still counts as unsaved.
        if (!IFileManager::Get().MakeDirectory(FPaths::GetPath(Ruta), true) || !GuardarVenueArchivo(Ruta, CuerpoVenue(Menu)))
        {
            MostrarAviso("SAVE VENUE", Traducir("The venue could not be saved.") + "\n" + Ruta);
            return false;
        }
        FijarBoolContenido(&Menu, "bCambiosSinGuardar", false);
        SetPropertyByName(&Menu, "Ruta_Venue_Actual", Ruta);
        ActualizarListaVenues(Menu);
        return true;
    }

    bool GuardarConNombre(UUserWidget& Menu)
    {
        const std::string Nombre = NombreEnCaja(Menu);
        if (Nombre.empty())
        {
            MostrarAviso("SAVE VENUE", Traducir("Enter a venue name"));
            return false;
        }
        // Runs after the empty check, since DefectoDeNombreVenue reads the first character and
        // needs one to be there.
        if (const std::string Defecto = DefectoDeNombreVenue(Nombre); !Defecto.empty())
        {
            MostrarAviso("SAVE VENUE", Traducir(Defecto));
            return false;
        }
        const std::string Ruta = FPaths::Combine(CarpetaVenues(Menu), Nombre + ".json");
        if (!IFileManager::Get().FileExists(Ruta)) return Guardar(Menu, Ruta);
        MostrarDialogo("OVERWRITE VENUE", Traducir("A venue with this name already exists.\r\nOverwrite?"), {}, "", {"OVERWRITE", "CANCEL"},
                       [Propio = TWeakObjectPtr<UUserWidget>(&Menu), Ruta](int32_t Boton) {
                           if (UUserWidget* Vivo = Propio.Get(); Vivo && Boton == 0) Guardar(*Vivo, Ruta);
                       });
        // Here false means not saved yet: the question is still open, and OVERWRITE saves from its
        // callback.
        return false;
    }
}

std::string DefectoDeNombreVenue(const std::string& Nombre)
{
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61, below 0x20,
    // and accented names would be refused.
    const bool bControl = std::any_of(Nombre.begin(), Nombre.end(), [](char C) { return static_cast<unsigned char>(C) < 0x20 || C == 0x7F; });
    // GuardarConNombre joins the name to the venues folder, so separators and ".." are refused to
    // keep the file in it. ".." counts anywhere, so "a..b" is refused too.
    if (Nombre.size() > LargoMaximoNombre || Nombre.front() == '.' || bControl || Nombre.find_first_of("/\\") != std::string::npos ||
        Nombre.find("..") != std::string::npos)
    {
        return "A venue name is a file name: no / \\ or .., no control characters, no leading dot, at most 120 bytes.";
    }
    return {};
}

std::vector<std::string> VenuesDeCarpeta(const std::string& Carpeta)
{
    std::vector<std::string> Nombres;
    IFileManager::Get().IterateDirectoryStat(Carpeta, [&](const std::string& Ruta, const FFileStatData& Datos) {
        if (!Datos.bIsDirectory && CaseBlind::Equals(FPaths::GetExtension(Ruta), "json")) Nombres.push_back(FPaths::GetBaseFilename(Ruta));
        return true;
    });
    std::sort(Nombres.begin(), Nombres.end(), [](const std::string& A, const std::string& B) {
        const int Orden = CaseBlind::Compare(A, B);
        // Names equal but for case fall back to an exact comparison, so "Club" comes before "club"
        // whatever order the folder gives them in.
        return Orden != 0 ? Orden < 0 : A < B;
    });
    return Nombres;
}

// A given path is imported at once, without asking about unsaved changes, and the result says
// whether it worked. Without one the user is asked and the return is false even if an import
// follows, so false alone doesn't mean failure. ImportarVenue works the same way.
bool ImportarXML(UUserWidget& Menu, const std::string& Ruta)
{
    if (!Ruta.empty()) return ImportarXMLDesde(Menu, Ruta);
    SiNoHayCambiosOAceptados(Menu, "IMPORT XML", "Import a new XML anyway?", [](UUserWidget& Vivo) {
        const std::string Elegido = ElegirArchivo("Select Resolume XML", CarpetaXMLResolume(), Traducir("XML Files (*.xml)|*.xml"));
        if (!Elegido.empty()) ImportarXMLDesde(Vivo, Elegido);
    });
    return false;
}

bool ImportarVenue(UUserWidget& Menu, const std::string& Ruta)
{
    if (!Ruta.empty()) return AbrirVenue(Menu, Ruta);
    SiNoHayCambiosOAceptados(Menu, "IMPORT VENUE", "Open another venue anyway?", [](UUserWidget& Vivo) {
        const std::string Tipos = Traducir("JSON Files (*.json)|*.json") + "|Stravik (*.strv)|*.strv";
        const std::string Elegido = ElegirArchivo("Select Venue (.json)", CarpetaVenues(Vivo), Tipos);
        if (!Elegido.empty()) AbrirVenue(Vivo, Elegido);
    });
    return false;
}

bool CargarVenueElegido(UUserWidget& Menu)
{
    const std::string Elegido = TextoDelMenu(Menu, "Venue_Elegido");
    if (Elegido.empty()) return false;
    // The chosen name is captured now, so a new selection made while the question is open doesn't
    // change what gets loaded.
    SiNoHayCambiosOAceptados(Menu, "LOAD VENUE", "Load another venue anyway?", [Elegido](UUserWidget& Vivo) {
        AbrirVenue(Vivo, FPaths::Combine(CarpetaVenues(Vivo), Elegido + ".json"));
    });
    return false;
}

bool GuardarVenue(UUserWidget& Menu, const std::string& Ruta)
{
    return Ruta.empty() ? GuardarConNombre(Menu) : Guardar(Menu, Ruta);
}

bool ExportarVenue(UUserWidget& /*Menu*/, const std::string& Ruta)
{
    return ExportarVenueActual(Ruta);
}

void AbrirCarpetaVenues(UUserWidget& Menu)
{
    const std::string Carpeta = CarpetaVenues(Menu);
    // Made first, so there is a folder to show even before the first save.
    IFileManager::Get().MakeDirectory(Carpeta, true);
    AbrirCarpetaEnExplorador(Carpeta);
}

void PreguntarAntesDeSalir(UUserWidget& Menu)
{
    if (!LeerBoolContenido(&Menu, "bCambiosSinGuardar"))
    {
        FEngineLoop::RequestEngineExit("the user quit");
        return;
    }
    MostrarDialogo("QUIT", Traducir("This venue has unsaved changes\r\nQuit anyway?"), {}, "", {"QUIT WITHOUT SAVING", "GO BACK"}, [](int32_t Boton) {
        if (Boton == 0) FEngineLoop::RequestEngineExit("the user quit");
    });
}

void ActualizarListaVenues(UUserWidget& Menu)
{
    const std::vector<std::string> Nombres = VenuesDeCarpeta(CarpetaVenues(Menu));
    std::string Elegido = TextoDelMenu(Menu, "Venue_Elegido");
    // A selection whose file has left the folder is dropped, so CargarVenueElegido doesn't go on
    // to build a path for it.
    if (std::find(Nombres.begin(), Nombres.end(), Elegido) == Nombres.end()) Elegido.clear();
    SetPropertyByName(&Menu, "Venue_Elegido", Elegido);
    MostrarListaVenues(Menu, Nombres);
}
