/*
 * Builds the Slate widgets for the model list and the selected model's editor, and holds the
 * operations their buttons run on the shared records and settings. List rows copy names and states
 * when they are built, so they go stale until the next rebuild, while the editor's lambdas read
 * the selection afresh. Operations don't load or place anything themselves: they leave a flag or a
 * state on the record for other code to act on. The selection is an index into the model vector,
 * so code that adds or removes records here also sets it.
 */
#include "Scenery/StravikListaModelos.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Language/StravikIdioma.h"
#include "Math/TypeHash.h"
#include "Scenery/StravikCamposModelo.h"
#include "Scenery/StravikCargaModelo.h"
#include "Scenery/StravikPanelEscenografia.h"
#include "Scenery/StravikTextoModelo.h"

#include "Engine/Actor.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"

#include <algorithm>
#include <cmath>

namespace
{
    // Drops the load and the actor of a record that stays in the list or leaves it.
    void Descargar(FSTRVModelo& Modelo)
    {
        DescargarModelo(Modelo);
        // Get() gives null for a record with no actor, or one whose actor is already gone.
        if (AActor* Actor = Modelo.Actor.Get()) Actor->Destroy();
        Modelo.Actor.Reset();
        // The light entries belong to the destroyed actor's materials. FijarTopeTexturas keeps the
        // record in the list, and HayLucesModelo would go on counting it if they stayed.
        Modelo.Luces.clear();
    }

    // Gives the button's foreground colour; chip labels take it over through UseForeground, so one
    // lambda is enough to light them.
    FSlateColor Encendido(bool bEncendido)
    {
        return bEncendido ? FLinearColor::White : EscenografiaColores::Apagado;
    }

    std::string SufijoEstado(const FSTRVModelo& Modelo)
    {
        // The text is fixed when the row is built. State and finished meshes are therefore part of
        // FirmaListaModelos, or the row would keep an old progress count.
        switch (Modelo.Estado)
        {
        case ESTRVEstadoModelo::EnEspera:
        case ESTRVEstadoModelo::Leyendo: return "  \u00B7  " + Traducir("LOADING...");
        // With 12 of 40 meshes made, the row ends in "LOADING... 12 / 40" after the dot.
        case ESTRVEstadoModelo::Creando: return Printf("  \u00B7  %s %d / %d", Traducir("LOADING...").c_str(), Modelo.MallasListas, Modelo.MallasTotal);
        case ESTRVEstadoModelo::Cargado: return std::string();
        case ESTRVEstadoModelo::NoEncontrado: return "  \u00B7  " + Traducir("MISSING");
        case ESTRVEstadoModelo::Fallido: return "  \u00B7  ERROR";
        }
        // Reached only by a state value outside the cases above, which then shows no suffix.
        return std::string();
    }

    // A chip at least Altura high whose label is lit while bEncendido says so.
    std::shared_ptr<SWidget> Chip(UStravikPanelEscenografia& Panel, const char* Etiqueta, std::function<bool()> bEncendido,
                                  std::function<void()> Accion, float Altura, const char* Ayuda = "")
    {
        // Copied into a string because the tooltip lambda outlives this call. Label and tooltip
        // are translated when asked for, so a language change needs no rebuild of the chip.
        const std::string TextoAyuda = Ayuda;
        return SNew(SBox)
                   .MinDesiredHeight(Altura)
               [
                   SNew(SButton)
                       .ButtonStyle(&Panel.Estilos.EstiloChip)
                       .HAlign(HAlign_Center)
                       .VAlign(VAlign_Center)
                       .IsFocusable(false)
                       .ToolTipText_Lambda([TextoAyuda] { return TextoAyuda.empty() ? std::string() : Traducir(TextoAyuda); })
                       .ForegroundColor_Lambda([bEncendido = std::move(bEncendido)] { return Encendido(bEncendido()); })
                       .OnClicked_Lambda([Accion = std::move(Accion)] {
                           Accion();
                           return FReply::Handled();
                       })
                   [
                       SNew(STextBlock)
                           .Text_Lambda([Etiqueta = std::string(Etiqueta)] { return Traducir(Etiqueta); })
                           .Font(Panel.Estilos.FuenteBoton)
                           .Justification(ETextJustify::Center)
                           .AutoWrapText(true)
                           .ColorAndOpacity(FSlateColor::UseForeground())
                   ]
               ];
    }

    std::shared_ptr<SWidget> BotonPequeno(UStravikPanelEscenografia& Panel, const char* Etiqueta, std::function<void()> Accion)
    {
        // The fixed width of 40 leaves the rest of the row to the number field beside it, which
        // fills what remains.
        return SNew(SBox).WidthOverride(40.0f)[CrearBotonTexto(Panel.Estilos.FuenteBoton, Etiqueta, Panel.Estilos.EstiloChip, ConMarca(Panel, std::move(Accion)), 22.0f)];
    }
}

std::string NombreVisibleModelo(std::string_view Archivo)
{
    // Both separators are accepted, so a path written with backslashes gives the same name.
    const size_t Barra = Archivo.find_last_of("/\\");
    const size_t Punto = Archivo.find_last_of('.');
    // A dot counts as an extension only after the last separator: in "v1.2/scene" it belongs to
    // the folder, and the file has none.
    const bool bConExtension = Punto != std::string_view::npos && (Barra == std::string_view::npos || Punto > Barra);
    // A .gltf inside a folder takes the folder's name, since the library gives each copied .gltf
    // its own sub-folder. A .gltf with no folder falls through to the plain file name.
    if (bConExtension && Barra != std::string_view::npos && CaseBlind::Equals(Archivo.substr(Punto + 1), "gltf"))
    {
        const std::string_view Carpeta = Archivo.substr(0, Barra);
        // Only the innermost folder is shown: "props/Stage/scene.gltf" gives "Stage".
        const size_t Anterior = Carpeta.find_last_of("/\\");
        return std::string(Anterior == std::string_view::npos ? Carpeta : Carpeta.substr(Anterior + 1));
    }
    const std::string_view Nombre = Barra == std::string_view::npos ? Archivo : Archivo.substr(Barra + 1);
    // Only the last extension is cut, so "Truss.v2.glb" shows as "Truss.v2".
    const size_t PuntoNombre = Nombre.find_last_of('.');
    return std::string(PuntoNombre == std::string_view::npos ? Nombre : Nombre.substr(0, PuntoNombre));
}

uint32_t FirmaListaModelos()
{
    const FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    const std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    // Whatever a row shows as fixed text must be mixed in here, or the list won't be seen as
    // outdated when it changes. With no selection the index -1 simply wraps to a large unsigned
    // value, which is fine for a hash.
    uint32_t Firma = HashCombine(static_cast<uint32_t>(Ajustes.ModeloSeleccionado), static_cast<uint32_t>(Modelos.size()));
    Firma = HashCombine(Firma, static_cast<uint32_t>(Ajustes.VersionModelos));
    Firma = HashCombine(Firma, EsEspanol() ? 1u : 0u);
    for (const FSTRVModelo& Modelo : Modelos)
    {
        Firma = HashCombine(Firma, static_cast<uint32_t>(Modelo.Estado));
        Firma = HashCombine(Firma, static_cast<uint32_t>(Modelo.MallasListas));
        // Hashed without regard to case, so a name that differs only in case does not count as a
        // change.
        Firma = HashCombine(Firma, static_cast<uint32_t>(CaseBlind::Hash(Modelo.Archivo)));
    }
    return Firma;
}

float GiroEnRango(double Grados)
{
    // fmod of an infinity is NaN, and a NaN would pass both comparisons below unchanged and end up
    // in the record.
    if (!std::isfinite(Grados)) return 0.0f;
    // fmod keeps the sign, hence the two corrections: -190 becomes 170, and 270 becomes -90. An
    // input of -180 goes through 180 and stays there, so a half turn has a single form.
    double Resto = std::fmod(Grados, 360.0);
    if (Resto < 0.0) Resto += 360.0;
    if (Resto > 180.0) Resto -= 360.0;
    return static_cast<float>(Resto);
}

void FijarTipoSeleccionado(ESTRVTipoModelo Tipo)
{
    // The type does not move the actor, so no placement is requested; the type chips and
    // AvisoTamano read the new value from the record.
    if (FSTRVModelo* Modelo = ModeloElegido()) Modelo->Tipo = Tipo;
}

void GirarSeleccionado(float Grados)
{
    FSTRVModelo* Modelo = ModeloElegido();
    if (!Modelo) return;
    // Wrapping at each press keeps the angle from growing: four turns of +90 from 0 give 90, 180,
    // -90 and 0.
    Modelo->Giro = GiroEnRango(static_cast<double>(Modelo->Giro) + Grados);
    Modelo->bTransformacionPendiente = true;
}

void EscalarSeleccionado(float Paso)
{
    FSTRVModelo* Modelo = ModeloElegido();
    if (!Modelo) return;
    // The step is added, not multiplied, and the lower limit shifts later values: 0.25 less 0.25
    // is held at 0.05, and the next +0.25 gives 0.30, not 0.25.
    Modelo->Escala = std::max(std::min(Modelo->Escala + Paso, 1000.0f), 0.05f);
    Modelo->bTransformacionPendiente = true;
}

void CentrarSeleccionado()
{
    FSTRVModelo* Modelo = ModeloElegido();
    if (!Modelo) return;
    // Only X and Y return to the origin; height, rotation and scale stay as they were.
    Modelo->X = 0.0;
    Modelo->Y = 0.0;
    Modelo->bTransformacionPendiente = true;
}

void DuplicarModelo(int32_t Indice)
{
    std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    if (Indice < 0 || Indice >= static_cast<int32_t>(Modelos.size())) return;
    // Fields are copied one by one so that the actor, the light entries and the load progress stay
    // with the source. Copying the whole record would leave two of them holding one actor, and
    // removing either would destroy it for both.
    FSTRVModelo Copia;
    // This reference points into the vector, and push_back may move its storage, so everything is
    // read from it before the copy is added.
    const FSTRVModelo& Fuente = Modelos[static_cast<size_t>(Indice)];
    Copia.Archivo = Fuente.Archivo;
    Copia.Ruta = Fuente.Ruta;
    Copia.X = Fuente.X + 1.0;
    Copia.Y = Fuente.Y + 1.0;
    Copia.Z = Fuente.Z;
    Copia.Giro = Fuente.Giro;
    Copia.Escala = Fuente.Escala;
    Copia.Tipo = Fuente.Tipo;
    // An empty path means there is no file to load, so the copy is shown as missing instead of
    // waiting for a load.
    Copia.Estado = Copia.Ruta.empty() ? ESTRVEstadoModelo::NoEncontrado : ESTRVEstadoModelo::EnEspera;
    Modelos.push_back(std::move(Copia));
    AjustesEscenografia().ModeloSeleccionado = static_cast<int32_t>(Modelos.size()) - 1;
}

void BorrarSeleccionado()
{
    std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    // A reference into the settings: assigning to it at the end moves the selection itself.
    int32_t& Indice = AjustesEscenografia().ModeloSeleccionado;
    // This is the only check before the index is used on the vector, so ModeloElegido must return
    // null for an index out of range.
    if (!ModeloElegido()) return;
    // Must come before the erase, which drops the record and with it the handle needed to destroy
    // its actor.
    Descargar(Modelos[static_cast<size_t>(Indice)]);
    Modelos.erase(Modelos.begin() + Indice);
    // With three records, deleting index 0 keeps 0, now the next model, while deleting index 2
    // gives min(2, 1) = 1. Deleting the only one gives -1.
    Indice = Modelos.empty() ? -1 : std::min(Indice, static_cast<int32_t>(Modelos.size()) - 1);
}

bool FijarTopeTexturas(int32_t Tope)
{
    FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    // Avoids reloading every model for nothing, and the false result tells the texture chips not
    // to mark unsaved changes.
    if (Ajustes.TopeTexturas == Tope) return false;
    Ajustes.TopeTexturas = Tope;
    for (FSTRVModelo& Modelo : ModelosEscenografia())
    {
        Descargar(Modelo);
        // A missing file has nothing to reload and keeps its state; a failed model does go back to
        // waiting and gets another try.
        if (Modelo.Estado != ESTRVEstadoModelo::NoEncontrado) Modelo.Estado = ESTRVEstadoModelo::EnEspera;
    }
    return true;
}

std::string AvisoTamano()
{
    // The result is the untranslated text; the editor passes it through Traducir and hides the
    // line while it is empty. Size is checked only once loaded, and an object may have any size.
    const FSTRVModelo* Modelo = ModeloElegido();
    if (!Modelo || Modelo->Estado != ESTRVEstadoModelo::Cargado || Modelo->Tipo != ESTRVTipoModelo::Recinto) return std::string();
    // The longest side decides, after scaling: a side of 40 at scale 0.05 is 2 and warns as small,
    // while at 0.25 it is 10 and gives no warning.
    const double Mayor = std::max({Modelo->Tamano.X, Modelo->Tamano.Y, Modelo->Tamano.Z}) * static_cast<double>(Modelo->Escala);
    if (Mayor > 150.0) return "Very big for a venue: it may be in another unit. Lower the SCALE.";
    // Written as a negation so that a NaN size also warns. Exactly 3 and exactly 150 are both
    // accepted.
    if (!(Mayor >= 3.0)) return "Very small for a venue: it may be in another unit. Raise the SCALE.";
    return std::string();
}

void ConstruirListaModelos(UStravikPanelEscenografia& Panel)
{
    if (!Panel.CajaModelos) return;
    // Stored before the early return below, so that an empty list is remembered as built too.
    Panel.FirmaModelos = FirmaListaModelos();
    const std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    if (Modelos.empty())
    {
        Panel.CajaModelos->SetContent(SNew(STextBlock)
                                          .Text(Traducir("No 3D models yet. Import a .glb or .gltf (SketchUp, Blender...)."))
                                          .Font(Panel.Estilos.FuenteTexto)
                                          .AutoWrapText(true)
                                          .ColorAndOpacity(EscenografiaColores::Etiqueta));
        return;
    }
    std::shared_ptr<SVerticalBox> Lista = SNew(SVerticalBox);
    for (int32_t Indice = 0; Indice < static_cast<int32_t>(Modelos.size()); ++Indice)
    {
        const FSTRVModelo& Modelo = Modelos[static_cast<size_t>(Indice)];
        // Decided at build time. An error row keeps the error colour even when selected, because
        // its text then ignores the button's foreground.
        const bool bError = Modelo.Estado == ESTRVEstadoModelo::NoEncontrado || Modelo.Estado == ESTRVEstadoModelo::Fallido;
        Lista->AddSlot().AutoHeight().Padding(FMargin(0.0f, 1.0f, 0.0f, 1.0f))
        [
            SNew(SBox)
                .MinDesiredHeight(24.0f)
            [
                SNew(SButton)
                    .ButtonStyle(&Panel.Estilos.EstiloChip)
                    .VAlign(VAlign_Center)
                    .IsFocusable(false)
                    .ForegroundColor_Lambda([Indice] { return Encendido(AjustesEscenografia().ModeloSeleccionado == Indice); })
                    .OnClicked_Lambda([Indice] {
                        // The row holds an index, not a pointer to the record, because the vector
                        // may move its records when it grows.
                        AjustesEscenografia().ModeloSeleccionado = Indice;
                        return FReply::Handled();
                    })
                [
                    SNew(STextBlock)
                        .Text(NombreVisibleModelo(Modelo.Archivo) + SufijoEstado(Modelo))
                        .Font(Panel.Estilos.FuenteBoton)
                        .ColorAndOpacity(bError ? FSlateColor(EscenografiaColores::Error) : FSlateColor::UseForeground())
                ]
            ]
        ];
    }
    Panel.CajaModelos->SetContent(Lista);
}

std::shared_ptr<SWidget> ConstruirEditorModelo(UStravikPanelEscenografia& Panel)
{
    const FSTRVEstilosEscenografia& E = Panel.Estilos;
    // The chip asks for the selected record each time and captures only the type, so it follows
    // the selection and stays unlit when there is none.
    const auto Tipo = [&Panel](const char* Etiqueta, ESTRVTipoModelo Valor) {
        return Chip(Panel, Etiqueta, [Valor] { const FSTRVModelo* M = ModeloElegido(); return M && M->Tipo == Valor; },
                    ConMarca(Panel, [Valor] { FijarTipoSeleccionado(Valor); }), 22.0f);
    };
    // The number picks the value the field edits: 0 to 2 for X, Y and Z, 3 for rotation, 4 for
    // scale. It has to agree with ConstruirCampoModelo.
    const auto Campo = [&Panel](const char* Etiqueta, int32_t Numero) { return ConstruirCampoModelo(Panel, Etiqueta, Numero); };
    const FMargin Fila(0.0f, 2.0f, 0.0f, 2.0f);
    return SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
        [
            SNew(SBorder)
                .BorderImage(FAppStyle::GetBrush("WhiteBrush"))
                .BorderBackgroundColor(EscenografiaColores::Caja)
                .Padding(FMargin(6.0f, 4.0f))
            [
                SNew(STextBlock)
                    .Text_Lambda([] { return TextoEstadoModelo().ToString(); })
                    .Font(E.FuenteTexto)
                    .AutoWrapText(true)
                    .ColorAndOpacity(EscenografiaColores::Etiqueta)
            ]
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 3.0f, 0.0f))[Tipo("FULL VENUE", ESTRVTipoModelo::Recinto)]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(3.0f, 0.0f, 0.0f, 0.0f))[Tipo("OBJECT", ESTRVTipoModelo::Objeto)]
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(Fila)[Campo("X (m)", 0)]
        + SVerticalBox::Slot().AutoHeight().Padding(Fila)[Campo("Y (m)", 1)]
        + SVerticalBox::Slot().AutoHeight().Padding(Fila)[Campo("Z (m)", 2)]
        + SVerticalBox::Slot().AutoHeight().Padding(Fila)
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f)[Campo("ROTATION", 3)]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))[BotonPequeno(Panel, "-90", [] { GirarSeleccionado(-90.0f); })]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(3.0f, 0.0f, 0.0f, 0.0f))[BotonPequeno(Panel, "+90", [] { GirarSeleccionado(90.0f); })]
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(Fila)
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f)[Campo("SCALE", 4)]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))[BotonPequeno(Panel, "-.25", [] { EscalarSeleccionado(-0.25f); })]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(3.0f, 0.0f, 0.0f, 0.0f))[BotonPequeno(Panel, "+.25", [] { EscalarSeleccionado(0.25f); })]
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
        [
            SNew(STextBlock)
                .Visibility_Lambda([] { return AvisoTamano().empty() ? EVisibility::Collapsed : EVisibility::Visible; })
                .Text_Lambda([] { return Traducir(AvisoTamano()); })
                .Font(E.FuenteTexto)
                .AutoWrapText(true)
                .ColorAndOpacity(FLinearColor(1.0f, 0.72f, 0.3f, 1.0f))
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 3.0f, 0.0f))
            [
                CrearBotonTexto(E.FuenteBoton, "CENTER IT", E.EstiloBoton, ConMarca(Panel, &CentrarSeleccionado), 24.0f)
            ]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(3.0f, 0.0f, 3.0f, 0.0f))
            [
                CrearBotonTexto(E.FuenteBoton, "DUPLICATE", E.EstiloBoton, ConMarca(Panel, [] { DuplicarModelo(AjustesEscenografia().ModeloSeleccionado); }), 24.0f)
            ]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(3.0f, 0.0f, 0.0f, 0.0f))
            [
                CrearBotonTexto(E.FuenteBoton, "DELETE", E.EstiloBotonPeligro, ConMarca(Panel, &BorrarSeleccionado), 24.0f)
            ]
        ];
}

std::shared_ptr<SWidget> ConstruirOcultarRecinto(UStravikPanelEscenografia& Panel)
{
    // Acts on the settings, not on a record, so it works with no model selected; the chip is lit
    // from the same flag it toggles.
    return Chip(Panel, "HIDE OUR VENUE (NORMAL VIEW ONLY)", [] { return AjustesEscenografia().bOcultarRecinto; },
                ConMarca(Panel, [] { AjustesEscenografia().bOcultarRecinto = !AjustesEscenografia().bOcultarRecinto; }), 26.0f);
}

std::shared_ptr<SWidget> ConstruirGrupoTexturas(UStravikPanelEscenografia& Panel)
{
    // One chip of the row: Parte is its share of the width and Margen the gap on its left.
    struct FTope
    {
        const char* Etiqueta;
        int32_t Pixeles;
        float Parte;
        float Margen;
    };
    // 0 stands for no cap. ORIGINAL takes 1.6 of the 4.6 shares, about 35% of the row.
    constexpr FTope Topes[] = {{"ORIGINAL", 0, 1.6f, 0.0f}, {"4K", 4096, 1.0f, 2.0f}, {"2K", 2048, 1.0f, 2.0f}, {"1K", 1024, 1.0f, 2.0f}};
    std::shared_ptr<SHorizontalBox> Fila = SNew(SHorizontalBox);
    // Held weakly because the click lambda captures it and must not touch a panel that is gone.
    TWeakObjectPtr<UStravikPanelEscenografia> Debil(&Panel);
    for (const FTope& Tope : Topes)
    {
        const int32_t Pixeles = Tope.Pixeles;
        const char* Ayuda = Pixeles == 0 ? "Textures at their original size (best quality). Reloads the models."
                                         : "Limits each texture to this size: less video memory and a smoother load. Reloads the models.";
        Fila->AddSlot().FillWidth(Tope.Parte).Padding(FMargin(Tope.Margen, 0.0f, 0.0f, 0.0f))
        [
            Chip(Panel, Tope.Etiqueta, [Pixeles] { return AjustesEscenografia().TopeTexturas == Pixeles; },
                 [Debil, Pixeles] {
                     // Does without ConMarca so that pressing the cap already in force marks
                     // nothing. The cap is set first in the condition, so it applies even when the
                     // panel no longer exists.
                     if (FijarTopeTexturas(Pixeles) && Debil.IsValid()) MarcarCambiosSinGuardar(AnfitrionDe(*Debil.Get()));
                 },
                 22.0f, Ayuda)
        ];
    }
    return SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 3.0f))
        [
            SNew(STextBlock).Text_Lambda([] { return Traducir("TEXTURES (MAX SIZE)"); }).Font(Panel.Estilos.FuenteTexto).ColorAndOpacity(EscenografiaColores::Etiqueta)
        ]
        + SVerticalBox::Slot().AutoHeight()[Fila];
}
