/*
 * Lists, adds and deletes entries of the scenery library folder and draws their rows in the panel.
 * The entry name ties the steps together: the listing produces it, each row hands it to its click
 * handlers, and adding or deleting checks its form before going to the disk. The panel holds the
 * shared state, namely the listed names, the delete awaiting confirmation and the last signature.
 * The handlers change that state, and the rebuild replaces the widgets when the signature differs.
 */
#include "Scenery/StravikBibliotecaEscenografia.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Language/StravikIdioma.h"
#include "Math/TypeHash.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaSeccion.h"
#include "Scenery/StravikImportarModelo.h"
#include "Scenery/StravikListaModelos.h"
#include "Scenery/StravikPanelEscenografia.h"

#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"

#include <algorithm>

namespace
{
    // Accepts a single path component, so a name joined to the library folder cannot lead out of
    // it through a separator or "..". The cast to unsigned matters for UTF-8: bytes from 0x80 up
    // would be negative in a signed char and pass for control characters.
    bool EsNombreSimple(std::string_view Nombre)
    {
        return !Nombre.empty() && Nombre != "." && Nombre != ".." && Nombre.find_first_of("/\\") == std::string_view::npos &&
               std::none_of(Nombre.begin(), Nombre.end(), [](char C) { return static_cast<unsigned char>(C) < 0x20 || C == 0x7F; });
    }

    // Looks after the last dot, so "Sala.v2.GLB" has the extension "glb" and a name without a dot
    // has none.
    bool ExtensionEs(std::string_view Nombre, std::string_view Extension)
    {
        const size_t Punto = Nombre.find_last_of('.');
        return Punto != std::string_view::npos && CaseBlind::Ascii::Equals(Nombre.substr(Punto + 1), Extension);
    }

    // Full, with "/" separators, for comparing places.
    std::string Lugar(std::string_view Ruta)
    {
        std::string Texto(Ruta);
        std::replace(Texto.begin(), Texto.end(), '\\', '/');
        return FPaths::ConvertRelativePathToFull(Texto);
    }

    // Whether a record's file is Lugar itself or lies inside it.
    bool EnUso(const std::string& Destino)
    {
        for (const FSTRVModelo& Modelo : ModelosEscenografia())
        {
            // A record without a path names no file, so it cannot hold an entry in use.
            if (Modelo.Ruta.empty()) continue;
            const std::string Usado = Lugar(Modelo.Ruta);
            // The added "/" limits the prefix to whole folder names: a record in "Feria2" does not
            // block deleting "Feria". Ignoring letter case leans towards refusing the deletion.
            if (CaseBlind::Equals(Usado, Destino) || CaseBlind::StartsWith(Usado, Destino + "/")) return true;
        }
        return false;
    }

    // An empty message with bError false clears what an earlier action left.
    void ConEstado(UStravikPanelEscenografia& Panel, std::string Mensaje, bool bError)
    {
        Panel.MensajeEstado = std::move(Mensaje);
        Panel.bMensajeError = bError;
    }
}

std::vector<std::string> ListarLibreriaEscenografia()
{
    const std::string Carpeta = CarpetaBibliotecaEscenografia();
    IFileManager& FM = IFileManager::Get();
    std::vector<std::string> Entradas;
    FM.FindFiles(Entradas, Carpeta, "*.glb", true, false);
    std::vector<std::string> Subcarpetas;
    FM.FindFiles(Subcarpetas, Carpeta, "*", false, true);
    for (const std::string& Subcarpeta : Subcarpetas)
    {
        std::vector<std::string> Gltf;
        FM.FindFiles(Gltf, Carpeta + "/" + Subcarpeta, "*.gltf", true, false);
        // A sub-folder yields one entry however many .gltf files it holds, and none when it has no
        // such file.
        if (!Gltf.empty()) Entradas.push_back(Subcarpeta + "/" + Gltf.front());
    }
    // The two kinds were collected one after the other, so sorting is what mixes them in the list.
    std::sort(Entradas.begin(), Entradas.end(), [](const std::string& A, const std::string& B) { return CaseBlind::Ascii::Compare(A, B) < 0; });
    return Entradas;
}

bool EsEntradaLibreria(std::string_view Nombre)
{
    // Splits at the first "/", and the rest must again be a simple name. "Sala.glb" and
    // "Feria/scene.gltf" pass; "a/b/c.gltf" and "../scene.gltf" do not.
    const size_t Barra = Nombre.find('/');
    if (Barra == std::string_view::npos) return EsNombreSimple(Nombre) && ExtensionEs(Nombre, "glb");
    return EsNombreSimple(Nombre.substr(0, Barra)) && EsNombreSimple(Nombre.substr(Barra + 1)) && ExtensionEs(Nombre, "gltf");
}

void AgregarModeloDeLibreria(const std::string& Nombre)
{
    FSTRVModelo Modelo;
    Modelo.Archivo = Nombre;
    Modelo.Ruta = CarpetaBibliotecaEscenografia() + "/" + Nombre;
    Modelo.Tipo = ESTRVTipoModelo::Automatico;
    // The form is checked first, so a malformed name is not looked up on disk. The record is added
    // in either case, marked NoEncontrado when the name or the file fails.
    const bool bExiste = EsEntradaLibreria(Nombre) && IFileManager::Get().FileExists(Modelo.Ruta);
    Modelo.Estado = bExiste ? ESTRVEstadoModelo::EnEspera : ESTRVEstadoModelo::NoEncontrado;
    std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    Modelos.push_back(std::move(Modelo));
    // Selects the record just appended, which is why the size is read after push_back.
    AjustesEscenografia().ModeloSeleccionado = static_cast<int32_t>(Modelos.size()) - 1;
}

// Checks the form of the name, then whether the open venue uses it, and only then touches the
// disk. Error is written on failure alone.
bool BorrarDeLibreria(const std::string& Nombre, std::string& Error)
{
    if (!EsEntradaLibreria(Nombre))
    {
        Error = Traducir("Could not delete it from the library.");
        return false;
    }
    const std::string Carpeta = CarpetaBibliotecaEscenografia();
    // For a .glb there is no "/", and substr with npos then keeps the whole name; for
    // "Feria/scene.gltf" it keeps "Feria".
    const size_t Barra = Nombre.find('/');
    // A .gltf entry is its whole sub-folder.
    const std::string Destino = Lugar(Carpeta + "/" + Nombre.substr(0, Barra));
    if (EnUso(Destino))
    {
        Error = Traducir("This venue is still using it: save the venue first.");
        return false;
    }
    IFileManager& FM = IFileManager::Get();
    // Starts as true so that a sub-folder which no longer exists, and so enters neither branch,
    // counts as deleted.
    bool bBorrado = true;
    // A sub-folder that is a symbolic link is removed as a link. Taking the folder branch for it
    // could delete the contents of the place it points to.
    if (Barra == std::string::npos || FM.IsSymlink(Destino)) bBorrado = FM.Delete(Destino, false, true, true);
    else if (FM.DirectoryExists(Destino)) bBorrado = FM.DeleteDirectory(Destino, false, true);
    if (bBorrado) return true;
    Error = Traducir("Could not delete it from the library.");
    return false;
}

// Covers what the rows show: the armed delete changes a button's label and width, and the language
// changes the texts.
uint32_t FirmaListaLibreria(const UStravikPanelEscenografia& Panel)
{
    uint32_t Firma = HashCombine(static_cast<uint32_t>(CaseBlind::Hash(Panel.BorrarPendiente)), static_cast<uint32_t>(Panel.NombresLibreria.size()));
    Firma = HashCombine(Firma, EsEspanol() ? 1u : 0u);
    for (const std::string& Nombre : Panel.NombresLibreria) Firma = HashCombine(Firma, static_cast<uint32_t>(CaseBlind::Hash(Nombre)));
    return Firma;
}

void ReconstruirListaLibreria(UStravikPanelEscenografia& Panel)
{
    if (!Panel.CajaLibreria) return;
    // Set on each call that has a box, so a rebuild caused by a click also puts off the next scan
    // by two seconds.
    Panel.ProximoEscaneo = FSlateApplication::GetTimeNow() + 2.0;
    // The names have to be refreshed before the signature is computed from them. While the library
    // is closed the previous names stay.
    if (Panel.bLibreriaAbierta) Panel.NombresLibreria = ListarLibreriaEscenografia();
    if (!FirmaNueva(Panel.FirmaLibreria, FirmaListaLibreria(Panel))) return;

    const FSTRVEstilosEscenografia& E = Panel.Estilos;
    if (Panel.NombresLibreria.empty())
    {
        Panel.CajaLibreria->SetContent(SNew(STextBlock)
                                           .Text(Traducir("The library is empty. What you import is kept here to reuse in any venue."))
                                           .Font(E.FuenteTexto)
                                           .AutoWrapText(true)
                                           .ColorAndOpacity(EscenografiaColores::Etiqueta));
        return;
    }
    // The click handlers can outlast the panel, so they hold it weakly. They also copy Nombre,
    // because the loop variable refers into a list that the next scan replaces.
    TWeakObjectPtr<UStravikPanelEscenografia> Debil(&Panel);
    std::shared_ptr<SVerticalBox> Filas = SNew(SVerticalBox);
    for (const std::string& Nombre : Panel.NombresLibreria)
    {
        // The armed row shows "SURE?" in a wider button, 64 instead of 26.
        const bool bArmado = CaseBlind::Equals(Nombre, Panel.BorrarPendiente);
        Filas->AddSlot().AutoHeight().Padding(FMargin(0.0f, 1.0f, 0.0f, 1.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f)
            [
                SNew(SBox)
                    .MinDesiredHeight(22.0f)
                [
                    SNew(SButton)
                        .ButtonStyle(&E.EstiloChip)
                        .VAlign(VAlign_Center)
                        .IsFocusable(false)
                        .ToolTipText(Traducir("Add to this venue"))
                        .OnClicked_Lambda([Debil, Nombre] {
                            AlClicAgregarDeLibreria(Debil.Get(), Nombre);
                            return FReply::Handled();
                        })
                    [
                        SNew(SBox)
                            .MaxDesiredWidth(60.0f)
                        [
                            SNew(STextBlock).Text("+  " + NombreVisibleModelo(Nombre)).Font(E.FuenteBoton).ColorAndOpacity(FSlateColor::UseForeground())
                        ]
                    ]
                ]
            ]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(3.0f, 0.0f, 6.0f, 0.0f))
            [
                SNew(SBox)
                    .MinDesiredHeight(22.0f)
                    .WidthOverride(bArmado ? 64.0f : 26.0f)
                [
                    SNew(SButton)
                        .ButtonStyle(&E.EstiloBotonPeligro)
                        .HAlign(HAlign_Center)
                        .VAlign(VAlign_Center)
                        .IsFocusable(false)
                        .ToolTipText(Traducir("Delete from the library (venues keep their own copy)"))
                        .OnClicked_Lambda([Debil, Nombre] {
                            AlClicBorrarDeLibreria(Debil.Get(), Nombre);
                            return FReply::Handled();
                        })
                    [
                        SNew(STextBlock).Text(bArmado ? Traducir("SURE?") : std::string("X")).Font(E.FuenteBoton).ColorAndOpacity(FSlateColor::UseForeground())
                    ]
                ]
            ]
        ];
    }
    // The rows are put in place once all of them are built, replacing the previous content in one
    // step.
    Panel.CajaLibreria->SetContent(Filas);
}

void AlClicAgregarDeLibreria(UStravikPanelEscenografia* Panel, const std::string& Nombre)
{
    if (!IsValid(Panel)) return;
    ConEstado(*Panel, std::string(), false);
    // Adding an entry cancels a delete that was waiting for its second click.
    Panel->BorrarPendiente.clear();
    TWeakObjectPtr<UStravikPanelEscenografia> Debil(Panel);
    // The action may run later, after the user has dealt with unsaved changes, so it captures a
    // weak pointer and its own copy of the name.
    EjecutarOEsperarGuardado(*Panel, [Debil, Nombre] {
        AgregarModeloDeLibreria(Nombre);
        // The model is added even if the panel has gone by then; a live panel is needed just to
        // reach the host that marks the unsaved changes.
        if (UStravikPanelEscenografia* Vivo = Debil.Get()) MarcarCambiosSinGuardar(AnfitrionDe(*Vivo));
    });
}

void AlClicBorrarDeLibreria(UStravikPanelEscenografia* Panel, const std::string& Nombre)
{
    if (!IsValid(Panel)) return;
    // Clicking "X" on another row moves the confirmation there, so one entry at most is armed at a
    // time.
    if (!CaseBlind::Equals(Panel->BorrarPendiente, Nombre))
    {
        Panel->BorrarPendiente = Nombre;
    }
    else
    {
        // Disarmed before the attempt, so after a failed deletion it again takes two clicks.
        Panel->BorrarPendiente.clear();
        ConEstado(*Panel, std::string(), false);
        std::string Error;
        if (!BorrarDeLibreria(Nombre, Error)) ConEstado(*Panel, Error, true);
    }
    // Both branches changed BorrarPendiente, which is part of the signature, so the rows are
    // redrawn with the new button state.
    ReconstruirListaLibreria(*Panel);
}
