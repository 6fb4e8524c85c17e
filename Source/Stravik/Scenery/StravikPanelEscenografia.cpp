/*
 * Builds the scenery panel and keeps it in step with state that changes outside it. RebuildWidget
 * prepares the styles, fills the model and library boxes and puts a repeating timer on each; the
 * timers compare signatures, rescan the library and wait for a save to finish. Opening, closing
 * and messages work through plain panel fields that the Slate lambdas read, so changing a field is
 * enough and the tree is not rebuilt. Those lambdas hold the panel weakly, because Slate widgets
 * can outlive it. The free functions here also serve the other scenery panels, for marking unsaved
 * changes, comparing signatures and checking numbers.
 */
#include "Scenery/StravikPanelEscenografia.h"

#include "Frame/StravikEnlaces.h"
#include "Interface/StravikBotones.h"
#include "Language/StravikIdioma.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Scenery/StravikBibliotecaEscenografia.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaSeccion.h"
#include "Scenery/StravikImportarModelo.h"
#include "Scenery/StravikListaModelos.h"

#include "Object/PropertyKinds.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SScrollBox.h"
#include "Slate/Widgets/STextBlock.h"
#include "UMG/UserWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

IMPLEMENT_CLASS(UStravikPanelEscenografia, "/Script/Stravik", CLASS_None)

namespace
{
    // A null or dying object reads as having no unsaved changes, so callers can pass a lookup
    // result directly.
    bool BanderaSinGuardar(const UObject* Objeto)
    {
        return IsValid(Objeto) && LeerBoolContenido(Objeto, "bCambiosSinGuardar");
    }

    // Collapsed, unlike Hidden, also gives up the layout space, so the sections below move up.
    EVisibility Mostrar(bool bMostrar)
    {
        return bMostrar ? EVisibility::Visible : EVisibility::Collapsed;
    }

    // A repeating timer on Caja that runs Paso while the panel lives.
    void Cada(const std::shared_ptr<SBox>& Caja, float Segundos, TWeakObjectPtr<UStravikPanelEscenografia> Debil,
              void (*Paso)(UStravikPanelEscenografia&, double))
    {
        // The timer belongs to the box, so a rebuilt box needs its own. The weak pointer is
        // resolved on each run, and a panel that is gone ends the timer instead of being touched.
        Caja->RegisterActiveTimer(Segundos, FWidgetActiveTimerDelegate::CreateLambda([Debil, Paso](double Ahora, float) {
            UStravikPanelEscenografia* Panel = Debil.Get();
            if (!Panel) return EActiveTimerReturnType::Stop;
            Paso(*Panel, Ahora);
            return EActiveTimerReturnType::Continue;
        }));
    }

    void RevisarLibreriaYGuardado(UStravikPanelEscenografia& Panel, double Ahora)
    {
        // A closed library is not rescanned; AlternarLibreria makes a scan due when it is toggled.
        if (Panel.bLibreriaAbierta && Ahora >= Panel.ProximoEscaneo) ReconstruirListaLibreria(Panel);
        // The action put off until after a save runs once neither the host nor its menu reports
        // unsaved changes.
        if (Panel.bEsperandoGuardado && !HayCambiosSinGuardar(Panel)) EjecutarAccionEsperada(Panel);
    }

    void RevisarModelos(UStravikPanelEscenografia& Panel, double)
    {
        // After a reset FirmaModelos is empty and differs from every signature, so the list is
        // then built whatever the models are.
        if (Panel.FirmaModelos != FirmaListaModelos()) ConstruirListaModelos(Panel);
    }

    // False for an empty list too, which keeps the option to hide the room collapsed until a model
    // of another type than Objeto exists.
    bool HayModeloNoObjeto()
    {
        const std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
        return std::any_of(Modelos.begin(), Modelos.end(), [](const FSTRVModelo& M) { return M.Tipo != ESTRVTipoModelo::Objeto; });
    }
}

void UStravikPanelEscenografia::BindMembers(TClassBuilder<UStravikPanelEscenografia>& B)
{
    // Transient, because the contents belong to one build of the widget: RebuildWidget hands the
    // list to ConstruirEstilos and ReleaseSlateResources empties it.
    B.Property<&UStravikPanelEscenografia::Recursos>("Recursos", CPF_Transient | CPF_Private);
}

// Climbs the chain of outers to the nearest user widget; null when the panel is not inside one.
UUserWidget* AnfitrionDe(const UWidget& Panel)
{
    return Panel.GetTypedOuter<UUserWidget>();
}

UUserWidget* UStravikPanelEscenografia::Anfitrion() const
{
    return AnfitrionDe(*this);
}

// Wraps a control's action so that the host is marked as changed after it. The action runs first,
// so the mark follows the new value. The host is looked up at each call, not when the control is
// built, and if the panel is gone the action still runs but nothing is marked. An empty Accion is
// allowed and only marks.
std::function<void()> ConMarca(UWidget& Panel, std::function<void()> Accion)
{
    TWeakObjectPtr<UWidget> Debil(&Panel);
    return [Debil, Accion = std::move(Accion)] {
        if (Accion) Accion();
        if (UWidget* Vivo = Debil.Get()) MarcarCambiosSinGuardar(AnfitrionDe(*Vivo));
    };
}

// Tells whether something must be built again and records the new signature in the same step.
// After a reset, 7 returns true and is stored; a second 7 returns false, and 8 returns true again.
// As the value is stored before the caller builds, a caller that gets true has to finish the build
// or reset the signature.
bool FirmaNueva(std::optional<uint32_t>& Construida, uint32_t Nueva)
{
    if (Construida == Nueva) return false;
    Construida = Nueva;
    return true;
}

// Refuses NaN, both infinities and also the largest float of either sign, since the comparison is
// strict.
bool NumeroDeCampoValido(float Valor)
{
    return std::isfinite(Valor) && std::fabs(Valor) < std::numeric_limits<float>::max();
}

// The flag can be raised on the host or on the object in its "Ref_Menu" property, and either one
// counts. A panel without a valid host has nothing to save.
bool HayCambiosSinGuardar(const UStravikPanelEscenografia& Panel)
{
    const UUserWidget* Anfitrion = AnfitrionDe(Panel);
    if (!IsValid(Anfitrion)) return false;
    return BanderaSinGuardar(Anfitrion) || BanderaSinGuardar(ObtenerPropiedadObjeto(Anfitrion, "Ref_Menu"));
}

void AbrirCarpetaLibreria()
{
    AbrirCarpetaEnExplorador(CarpetaBibliotecaEscenografia());
}

// Runs for closing as well as opening, so a pending deletion never carries over to the next time
// the library is open. Setting ProximoEscaneo to 0 makes a scan due at once and has to come before
// the rebuild, which is called directly so that the list does not wait for the timer.
void UStravikPanelEscenografia::AlternarLibreria()
{
    bLibreriaAbierta = !bLibreriaAbierta;
    BorrarPendiente.clear();
    ProximoEscaneo = 0.0;
    ReconstruirListaLibreria(*this);
}

// The boxes are shared pointers, so without these resets the panel would keep its old Slate
// widgets, and the timers on them, alive after the release.
void UStravikPanelEscenografia::ReleaseSlateResources(bool bReleaseChildren)
{
    Super::ReleaseSlateResources(bReleaseChildren);
    CajaModelos.reset();
    CajaLibreria.reset();
    Recursos.clear();
}

std::shared_ptr<SWidget> UStravikPanelEscenografia::RebuildWidget()
{
    // Has to come first: the widgets below take pointers into Estilos, such as the panel's brush,
    // so Estilos must be filled before them and must not move while they exist.
    ConstruirEstilos(this, Recursos, Estilos);
    const FSTRVEstilosEscenografia& E = Estilos;
    TWeakObjectPtr<UStravikPanelEscenografia> Debil(this);

    CajaModelos = SNew(SBox);
    // The box is new and empty, so the signature of the former box is forgotten before the list is
    // built. If it stayed, unchanged models would look as if they were already shown. The library
    // box follows the same order.
    FirmaModelos.reset();
    ConstruirListaModelos(*this);
    CajaLibreria = SNew(SBox);
    FirmaLibreria.reset();
    ReconstruirListaLibreria(*this);
    Cada(CajaLibreria, 0.5f, Debil, &RevisarLibreriaYGuardado);
    // Models are checked more often than the library, at 0.2 s against 0.5 s; this check only
    // compares signatures unless something has changed.
    Cada(CajaModelos, 0.2f, Debil, &RevisarModelos);

    // Makes a reader for one of the panel's bool fields from a pointer to member, so both section
    // headers share it. A panel that is gone reads as closed.
    const auto Abierto = [Debil](bool UStravikPanelEscenografia::*Bandera) {
        return [Debil, Bandera] {
            const UStravikPanelEscenografia* Panel = Debil.Get();
            return Panel && Panel->*Bandera;
        };
    };
    // Turns a condition on the panel into a visibility that is worked out again at each read; a
    // panel that is gone collapses the part.
    const auto Ver = [Debil](auto Condicion) {
        return [Debil, Condicion] {
            const UStravikPanelEscenografia* Panel = Debil.Get();
            return Mostrar(Panel && Condicion(*Panel));
        };
    };

    return SNew(SBox)
        .WidthOverride(250.0f)
    [
        SNew(SBorder)
            .BorderImage(&E.PincelPanel)
            .Padding(FMargin(12.0f, 8.0f, 12.0f, 10.0f))
        [
            SNew(SVerticalBox)
            + SVerticalBox::Slot().AutoHeight()
            [
                SNew(SHorizontalBox)
                + SHorizontalBox::Slot().FillWidth(1.0f)
                [
                    CrearCabeceraSeccion(E, [] { return Traducir("SCENERY"); }, Abierto(&UStravikPanelEscenografia::bSeccionAbierta),
                                         [Debil] {
                                             // Flipping the field is enough, as the content's
                                             // visibility reads it.
                                             if (UStravikPanelEscenografia* Panel = Debil.Get()) Panel->bSeccionAbierta = !Panel->bSeccionAbierta;
                                         })
                ]
                + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(6.0f, 0.0f, 0.0f, 0.0f))[CrearBotonInfo("escenografia")]
            ]
            + SVerticalBox::Slot().AutoHeight()
            [
                SNew(SVerticalBox)
                    .Visibility_Lambda(Ver([](const UStravikPanelEscenografia& P) { return P.bSeccionAbierta; }))
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 6.0f))
                [
                    CrearBotonTexto(E.FuenteBoton, "IMPORT 3D MODEL", E.EstiloBotonPrincipal, [Debil] { ImportarModelo3D(Debil.Get()); }, 26.0f)
                ]
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
                [
                    SNew(SBox)
                        .Visibility_Lambda(Ver([](const UStravikPanelEscenografia& P) { return P.bPreguntaGuardar; }))
                    [
                        ConstruirCajaGuardar(*this)
                    ]
                ]
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
                [
                    SNew(STextBlock)
                        .Visibility_Lambda(Ver([](const UStravikPanelEscenografia& P) { return !P.MensajeEstado.empty(); }))
                        .Text_Lambda([Debil] {
                            const UStravikPanelEscenografia* Panel = Debil.Get();
                            return Panel ? Panel->MensajeEstado : std::string();
                        })
                        .Font(E.FuenteTexto)
                        .AutoWrapText(true)
                        .ColorAndOpacity_Lambda([Debil] {
                            const UStravikPanelEscenografia* Panel = Debil.Get();
                            // The same text block serves for progress and for failures; only
                            // bMensajeError decides the colour.
                            return FSlateColor(Panel && Panel->bMensajeError ? EscenografiaColores::Error : EscenografiaColores::Etiqueta);
                        })
                ]
                + SVerticalBox::Slot().AutoHeight()[CajaModelos]
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))
                [
                    SNew(SBox)
                        .Visibility_Lambda([] { return Mostrar(ModeloElegido() != nullptr); })
                    [
                        ConstruirEditorModelo(*this)
                    ]
                ]
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
                [
                    SNew(SBox)
                        .Visibility_Lambda([] { return Mostrar(HayModeloNoObjeto()); })
                    [
                        ConstruirOcultarRecinto(*this)
                    ]
                ]
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
                [
                    SNew(SBox)
                        .Visibility_Lambda([] { return Mostrar(!ModelosEscenografia().empty()); })
                    [
                        ConstruirGrupoTexturas(*this)
                    ]
                ]
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
                [
                    CrearCabeceraSeccion(E, [] { return Traducir("LIBRARY"); }, Abierto(&UStravikPanelEscenografia::bLibreriaAbierta),
                                         [Debil] {
                                             // Unlike the main section, the library does more than
                                             // flip a field: it drops the pending deletion and
                                             // scans again.
                                             if (UStravikPanelEscenografia* Panel = Debil.Get()) Panel->AlternarLibreria();
                                         })
                ]
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
                [
                    SNew(SVerticalBox)
                        .Visibility_Lambda(Ver([](const UStravikPanelEscenografia& P) { return P.bLibreriaAbierta; }))
                    + SVerticalBox::Slot().AutoHeight()
                    [
                        SNew(SBox)
                            .MaxDesiredHeight(156.0f)
                        [
                            SNew(SScrollBox)
                                .ScrollBarThickness(FVector2D(3.0, 3.0))
                            + SScrollBox::Slot()[CajaLibreria]
                        ]
                    ]
                    + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
                    [
                        CrearBotonTexto(E.FuenteBoton, "OPEN FOLDER", E.EstiloBoton, &AbrirCarpetaLibreria, 24.0f)
                    ]
                ]
            ]
        ]
    ];
}
