/*
 * Brings a 3D model from disk into the user's library and adds it to the open scenery. An import
 * is an action that runs at once when the venue has no unsaved changes; otherwise it is parked in
 * the panel's AccionPendiente while a box offers to save, load anyway or cancel. The panel's
 * bPreguntaGuardar and bEsperandoGuardado tell which stage that question is in, and running or
 * cancelling the action clears them together. When the action runs, it opens the file dialog,
 * copies the chosen model under a free name and registers the library entry. Models already in the
 * library, or identical to a copy there, are reused.
 */
#include "Scenery/StravikImportarModelo.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/PathConfinement.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/StringUtil.h"
#include "Language/StravikIdioma.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Scenery/StravikBibliotecaEscenografia.h"
#include "Scenery/StravikEscenografiaSeccion.h"
#include "Scenery/StravikModelosVenue.h"
#include "Scenery/StravikPanelEscenografia.h"

#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/STextBlock.h"
#include "System/DesktopPlatform.h"
#include "UMG/Button.h"
#include "UMG/UserWidget.h"

#include <array>
#include <vector>

namespace
{
    // Bounds the search for a free name in CopiarALibreria: the plain name, then "_2" up to
    // "_999".
    constexpr int32_t MaxNombresLibres = 999;

    // A file that cannot be opened or read counts as different, so a doubtful case leads to
    // another copy and never to reusing the wrong file.
    bool MismosBytes(const std::string& A, const std::string& B)
    {
        IFileManager& FM = IFileManager::Get();
        std::unique_ptr<FArchive> LectorA = FM.CreateFileReader(A);
        std::unique_ptr<FArchive> LectorB = FM.CreateFileReader(B);
        // Comparing sizes first settles most differences without reading. Two empty files skip the
        // loop and count as equal.
        if (!LectorA || !LectorB || LectorA->TotalSize() != LectorB->TotalSize()) return false;
        std::vector<char> TrozoA(64 * 1024), TrozoB(64 * 1024);
        for (int64_t Quedan = LectorA->TotalSize(); Quedan > 0;)
        {
            // The last step is whatever remains: 150000 bytes are read as 65536, 65536 and 18928.
            const int64_t Paso = std::min<int64_t>(Quedan, static_cast<int64_t>(TrozoA.size()));
            LectorA->Serialize(TrozoA.data(), Paso);
            LectorB->Serialize(TrozoB.data(), Paso);
            // The error check comes before the comparison, because after a failed read the buffers
            // may still hold the previous chunk.
            if (LectorA->IsError() || LectorB->IsError() || !std::equal(TrozoA.begin(), TrozoA.begin() + Paso, TrozoB.begin())) return false;
            Quedan -= Paso;
        }
        return true;
    }

    // The files of a model relative to its folder: the model itself first,
    // then the side files a .gltf names that are there, inside the folder.
    std::vector<std::string> ArchivosDelModelo(const std::string& Ruta, bool bGltf)
    {
        const std::string Carpeta = FPaths::GetPath(Ruta);
        // The model must stay first: CopiarALibreria builds the entry's name from
        // Archivos.front().
        std::vector<std::string> Archivos = {FPaths::GetCleanFilename(Ruta)};
        if (!bGltf) return Archivos;
        for (const std::string& Recurso : RecursosGltf(Ruta))
        {
            const std::string Lado = FPathConfinement::JoinInside(Carpeta, Recurso);
            // The relative name is kept, not the joined path, because the copy and the comparison
            // each put their own folder in front. A side file that is absent is left out and does
            // not stop the import.
            if (!Lado.empty() && IFileManager::Get().FileExists(Lado)) Archivos.push_back(Recurso);
        }
        return Archivos;
    }

    // Only the listed files are compared. One missing from the destination makes the folders
    // differ, while extra files there are ignored.
    bool MismoModelo(const std::string& CarpetaFuente, const std::string& CarpetaDestino, const std::vector<std::string>& Archivos)
    {
        return std::all_of(Archivos.begin(), Archivos.end(),
                           [&](const std::string& Archivo) { return MismosBytes(CarpetaFuente + "/" + Archivo, CarpetaDestino + "/" + Archivo); });
    }

    // The library's entry for a file that already is one, or empty.
    std::string EntradaYaEnLibreria(const std::string& Fuente, const std::string& Libreria)
    {
        // The added "/" keeps a sibling folder such as "Escenografia2" from matching. Both paths
        // must already be absolute for the prefix to mean anything.
        if (!CaseBlind::StartsWith(Fuente, Libreria + "/")) return std::string();
        const std::string Relativa = Fuente.substr(Libreria.size() + 1);
        // A file that lies in the library but is not an entry yields empty, and is then imported
        // like one from anywhere else.
        return EsEntradaLibreria(Relativa) ? Relativa : std::string();
    }

    // Copies the model's files into a new folder Destino through a temporary one.
    bool CopiarCarpeta(const std::string& CarpetaFuente, const std::string& Destino, const std::vector<std::string>& Archivos)
    {
        IFileManager& FM = IFileManager::Get();
        // The temporary folder is a sibling of the target, so the final move is a rename within
        // one folder and Destino never shows a half-copied model. For "sala" it is
        // ".sala.copiando".
        const std::string Temporal = FPaths::GetPath(Destino) + "/." + FPaths::GetCleanFilename(Destino) + ".copiando";
        // Clears what an interrupted earlier copy may have left under the same name.
        FM.DeleteDirectory(Temporal, false, true);
        bool bBien = FM.MakeDirectory(Temporal, true);
        for (size_t I = 0; bBien && I < Archivos.size(); ++I)
        {
            // Copy and Move take the destination first and the source second. The first failure
            // ends the loop through bBien.
            bBien = FM.Copy(Temporal + "/" + Archivos[I], CarpetaFuente + "/" + Archivos[I], false) == COPY_OK;
        }
        bBien = bBien && FM.Move(Destino, Temporal, false);
        // On any failure the partial copy is removed, so nothing of it stays in the library.
        if (!bBien) FM.DeleteDirectory(Temporal, false, true);
        return bBien;
    }

    void ConEstado(UStravikPanelEscenografia& Panel, std::string Mensaje, bool bError)
    {
        Panel.MensajeEstado = std::move(Mensaje);
        Panel.bMensajeError = bError;
    }
}

std::string& CarpetaUltimoModelo()
{
    // Lives as long as the process and starts empty, in which case the dialog opens in the user's
    // folder.
    static std::string Carpeta;
    return Carpeta;
}

std::string ElegirModelo3D()
{
    const std::string& Ultima = CarpetaUltimoModelo();
    const std::vector<FFileDialogFilter> Filtros = {{Traducir("3D models (*.glb, *.gltf)"), "*.glb;*.gltf"}};
    std::vector<std::string> Elegidos;
    if (!FDesktopPlatform::Get().OpenFileDialog(Traducir("Select a 3D model"), Ultima.empty() ? FPlatformProcess::UserDir() : Ultima, "", Filtros,
                                                EFileDialogFlags::None, Elegidos) ||
        Elegidos.empty())
    {
        return std::string();
    }
    // The path as the dialog gave it: "\" is an ordinary character in a file name here.
    const std::string& Ruta = Elegidos.front();
    const size_t Barra = Ruta.rfind('/');
    // "/modelos/sala.glb" stores "/modelos". A path without a slash leaves the remembered folder
    // as it was.
    if (Barra != std::string::npos) CarpetaUltimoModelo() = Ruta.substr(0, Barra);
    return Ruta;
}

// Entrada is meaningful only when this returns true; after a failed copy it can still hold the
// last name tried.
bool CopiarALibreria(const std::string& Ruta, std::string& Entrada)
{
    IFileManager& FM = IFileManager::Get();
    const std::string Libreria = FPaths::ConvertRelativePathToFull(CarpetaBibliotecaEscenografia());
    const std::string Fuente = FPaths::ConvertRelativePathToFull(Ruta);
    Entrada = EntradaYaEnLibreria(Fuente, Libreria);
    if (!Entrada.empty()) return true;
    if (!FM.MakeDirectory(Libreria, true)) return false;

    const std::string Extension = FPaths::GetExtension(Fuente);
    const bool bGltf = CaseBlind::Ascii::Equals(Extension, "gltf");
    const std::string CarpetaFuente = FPaths::GetPath(Fuente);
    const std::vector<std::string> Archivos = ArchivosDelModelo(Fuente, bGltf);
    const std::string Base = FPaths::MakeValidFileName(FPaths::GetBaseFilename(Fuente));
    // A .gltf becomes a folder, so its name has no extension and the side files fit next to it:
    // "sala", then "sala_2". Other models are single files: "sala.glb", then "sala_2.glb".
    const std::string Cola = bGltf ? std::string() : "." + FPaths::MakeValidFileName(Extension);
    for (int32_t N = 1; N <= MaxNombresLibres; ++N)
    {
        const std::string Nombre = (N == 1 ? Base : Printf("%s_%d", Base.c_str(), N)) + Cola;
        const std::string Destino = Libreria + "/" + Nombre;
        if (bGltf)
        {
            Entrada = Nombre + "/" + Archivos.front();
            if (FM.DirectoryExists(Destino))
            {
                // Importing the same model again finds its earlier copy and returns that entry, so
                // no duplicate is made. Different content under the same name moves on to the next
                // number.
                if (MismoModelo(CarpetaFuente, Destino, Archivos)) return true;
                continue;
            }
            // Folders were dealt with above, so this catches a plain file that occupies the name.
            if (FM.GetStatData(Destino).bIsValid) continue;
            // A failed copy ends the import; later numbers are tried only when a name is taken.
            return CopiarCarpeta(CarpetaFuente, Destino, Archivos);
        }
        Entrada = Nombre;
        if (FM.GetStatData(Destino).bIsValid)
        {
            if (MismosBytes(Fuente, Destino)) return true;
            continue;
        }
        return FM.Copy(Destino, Fuente, false) == COPY_OK;
    }
    // Reached when every name up to the limit is taken by something different.
    return false;
}

void AgregarModeloElegido(UStravikPanelEscenografia& Panel, const std::string& Ruta)
{
    std::string Entrada;
    if (!CopiarALibreria(Ruta, Entrada))
    {
        ConEstado(Panel, Traducir("Could not copy the model into the library."), true);
        return;
    }
    AgregarModeloDeLibreria(Entrada);
    // Marked only after the model was added, so a failed copy does not leave the venue flagged as
    // changed.
    MarcarCambiosSinGuardar(AnfitrionDe(Panel));
}

void ImportarModelo3D(UStravikPanelEscenografia* Panel)
{
    if (!IsValid(Panel)) return;
    ConEstado(*Panel, std::string(), false);
    // The action may be parked until the user answers, and the panel can be gone by then, so it
    // holds a weak pointer.
    TWeakObjectPtr<UStravikPanelEscenografia> Debil(Panel);
    EjecutarOEsperarGuardado(*Panel, [Debil] {
        if (!Debil.IsValid()) return;
        const std::string Ruta = ElegirModelo3D();
        // Looked up again after the dialog, since the panel may have been destroyed while the user
        // was choosing.
        UStravikPanelEscenografia* Vivo = Debil.Get();
        if (!Ruta.empty() && Vivo) AgregarModeloElegido(*Vivo, Ruta);
    });
}

void EjecutarOEsperarGuardado(UStravikPanelEscenografia& Panel, std::function<void()> Accion)
{
    if (!HayCambiosSinGuardar(Panel))
    {
        // Clearing comes before running: it drops an older parked action, and an action that parks
        // a new one in turn does not have it wiped afterwards.
        CancelarAccionEsperada(Panel);
        if (Accion) Accion();
        return;
    }
    // There is room for one action only, so a new request replaces the one still waiting.
    Panel.AccionPendiente = std::move(Accion);
    Panel.bPreguntaGuardar = true;
    Panel.bEsperandoGuardado = false;
}

void EjecutarAccionEsperada(UStravikPanelEscenografia& Panel)
{
    // Moved out first because the cancel below empties AccionPendiente. A second call then finds
    // nothing and does nothing.
    std::function<void()> Accion = std::move(Panel.AccionPendiente);
    CancelarAccionEsperada(Panel);
    if (Accion) Accion();
}

// Resets the panel's own fields only; a save that was already started is not stopped by this.
void CancelarAccionEsperada(UStravikPanelEscenografia& Panel)
{
    Panel.AccionPendiente = nullptr;
    Panel.bPreguntaGuardar = false;
    Panel.bEsperandoGuardado = false;
}

void GuardarVenueDesdePanel(UStravikPanelEscenografia& Panel)
{
    UUserWidget* Anfitrion = AnfitrionDe(Panel);
    // The object in the host's "Ref_Menu" is tried before the host itself. Without a host both
    // candidates are null and the loop skips them.
    const std::array<UObject*, 2> Candidatos = {Anfitrion ? ObtenerPropiedadObjeto(Anfitrion, "Ref_Menu") : nullptr, Anfitrion};
    for (UObject* Candidato : Candidatos)
    {
        UButton* Guardar = IsValid(Candidato) ? Cast<UButton>(ObtenerPropiedadObjeto(Candidato, "BTN_ExportarVenue")) : nullptr;
        if (!Guardar) continue;
        // The first button found decides. If it is disabled the search ends and the action runs
        // without a save, as it does when no candidate has the button.
        if (!Guardar->GetIsEnabled()) break;
        // Set before the broadcast because the handlers run inside it: one that completes the save
        // and runs the action clears the flag, and setting it afterwards would leave it stuck on.
        Panel.bEsperandoGuardado = true;
        Guardar->OnClicked.Broadcast();
        return;
    }
    EjecutarAccionEsperada(Panel);
}

std::shared_ptr<SWidget> ConstruirCajaGuardar(UStravikPanelEscenografia& Panel)
{
    const FSTRVEstilosEscenografia& E = Panel.Estilos;
    TWeakObjectPtr<UStravikPanelEscenografia> Debil(&Panel);
    // Wraps a function that takes the panel into a click callback holding only a weak pointer, so
    // a click that arrives after the panel is gone does nothing.
    const auto ConPanel = [Debil](void (*Accion)(UStravikPanelEscenografia&)) {
        return [Debil, Accion] {
            if (UStravikPanelEscenografia* Vivo = Debil.Get()) Accion(*Vivo);
        };
    };
    return SNew(SBorder)
        .BorderImage(FAppStyle::GetBrush("WhiteBrush"))
        .BorderBackgroundColor(EscenografiaColores::Caja)
        .Padding(FMargin(6.0f, 4.0f, 6.0f, 6.0f))
    [
        SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
        [
            SNew(STextBlock)
                .Text_Lambda([Debil] {
                    // Evaluated whenever the text is read, so the message changes from the
                    // question to the saving notice without rebuilding the box.
                    const UStravikPanelEscenografia* Vivo = Debil.Get();
                    return Traducir(Vivo && Vivo->bEsperandoGuardado
                                        ? "Saving the venue... the model loads as soon as it's saved."
                                        : "The screens have unsaved changes. We recommend saving the venue before loading a 3D model.");
                })
                .Font(E.FuenteTexto)
                .AutoWrapText(true)
                .ColorAndOpacity(FLinearColor(0.85f, 0.88f, 0.98f, 1.0f))
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 3.0f))
        [
            CrearBotonTexto(E.FuenteBoton, "SAVE VENUE", E.EstiloBotonPrincipal, ConPanel(&GuardarVenueDesdePanel), 24.0f)
        ]
        + SVerticalBox::Slot().AutoHeight()
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 3.0f, 0.0f))
            [
                CrearBotonTexto(E.FuenteBoton, "LOAD ANYWAY", E.EstiloBoton, ConPanel(&EjecutarAccionEsperada), 24.0f)
            ]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(3.0f, 0.0f, 0.0f, 0.0f))
            [
                CrearBotonTexto(E.FuenteBoton, "CANCEL", E.EstiloBoton, ConPanel(&CancelarAccionEsperada), 24.0f)
            ]
        ]
    ];
}
