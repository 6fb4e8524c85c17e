/*
 * Moves a section's widgets out of their panels and back, with one record per widget spread over
 * parallel arrays. FijarEnPestana is the entry point: SacarAPestana fills the records and detaches
 * the widgets, and DevolverAlPanel rebuilds the panels from those records and clears them.
 * RestaurarPestana repeats a saved move shortly after the first build. The arrays must keep the
 * same order and length, since one index reads all of them.
 */
#include "Interface/StravikSeccion.h"

#include "Interface/StravikAjustesUsuario.h"
#include "Interface/StravikPestanas.h"
#include "Interface/StravikSeccionFlotante.h"

#include "Core/Ticker.h"
#include "Object/Package.h"
#include "UMG/PanelWidget.h"
#include "UMG/UserWidget.h"

#include <algorithm>
#include <optional>

IMPLEMENT_CLASS(UStravikSeccion, "/Script/Stravik", CLASS_Abstract)

namespace
{
    constexpr float EsperaRestaurar = 0.3f;

    // Every setting of the old slot but the ones that tie it to its panel.
    void CopiarAjustesSlot(const UPanelSlot& Viejo, UPanelSlot& Nuevo)
    {
        // Slots of different classes have different properties, so nothing is copied and the new
        // slot keeps its defaults.
        if (Viejo.GetClass() != Nuevo.GetClass()) return;
        for (FProperty* Propiedad : Nuevo.GetClass()->GetProperties())
        {
            // Parent and Content were set when the child was added. Copying the old values over
            // them would break the new slot's link to its panel.
            if (Propiedad->GetFName() == FName("Parent") || Propiedad->GetFName() == FName("Content")) continue;
            Propiedad->CopyValue(Propiedad->ContainerPtrToValuePtr<void>(&Nuevo), Propiedad->ContainerPtrToValuePtr<void>(&Viejo));
        }
        Nuevo.SynchronizeProperties();
    }
}

void UStravikSeccion::BindMembers(TClassBuilder<UStravikSeccion>& B)
{
    // Registering these makes the garbage collector see the references, which matters because
    // detached widgets no longer have a panel holding them. The index and visibility arrays hold
    // no objects and need no entry.
    B.Property<&UStravikSeccion::Movidos>("Movidos", CPF_Transient | CPF_Private);
    B.Property<&UStravikSeccion::Padres>("Padres", CPF_Transient | CPF_Private);
    B.Property<&UStravikSeccion::SlotsViejos>("SlotsViejos", CPF_Transient | CPF_Private);
    B.Property<&UStravikSeccion::Ancla>("Ancla", CPF_Transient | CPF_Private);
}

std::vector<TWeakObjectPtr<UStravikSeccion>>& SeccionesEnPestana()
{
    static std::vector<TWeakObjectPtr<UStravikSeccion>> Secciones;
    return Secciones;
}

bool SeccionVisible(const UStravikSeccion* Seccion)
{
    const UUserWidget* Dueno = IsValid(Seccion) ? Seccion->UsuarioDueno() : nullptr;
    if (!Dueno || !Dueno->IsInViewport()) return false;
    const std::shared_ptr<SWidget> Pizarra = Dueno->GetCachedWidget();
    return Pizarra && Pizarra->GetVisibility().IsVisible();
}

UUserWidget* UStravikSeccion::UsuarioDueno() const
{
    UUserWidget* Dueno = GetTypedOuter<UUserWidget>();
    return IsValid(Dueno) ? Dueno : nullptr;
}

UWidget* UStravikSeccion::WidgetRaizSeccion(UPanelWidget* Panel)
{
    // Climbs from the section to the ancestor that is a direct child of Panel. If the section sits
    // in a wrapper box inside Panel, the wrapper is returned; if Panel is not above it at all, the
    // section itself is.
    for (UWidget* Actual = this; Actual; Actual = Actual->GetParent())
    {
        if (Actual->GetParent() == Panel) return Actual;
    }
    return this;
}

void UStravikSeccion::FijarEnPestana(bool bATab)
{
    UUserWidget* Dueno = UsuarioDueno();
    if (bATab == bEnPestana || !Dueno) return;
    if (bATab)
    {
        SacarAPestana(*Dueno);
        // When none of the names could be moved, the flag is still false, and neither the saved
        // setting nor the tab column is touched.
        if (!bEnPestana) return;
    }
    else
    {
        DevolverAlPanel();
    }
    GuardarAjusteBool(ClavePestana(), bEnPestana);
    RefrescarPestanas();
}

void UStravikSeccion::SacarAPestana(UUserWidget& Dueno)
{
    OlvidarRegistros();
    for (const FName& Nombre : NombresMovibles())
    {
        UWidget* Widget = Dueno.GetWidgetFromName(Nombre);
        UPanelWidget* Padre = Widget ? Widget->GetParent() : nullptr;
        if (!Padre) continue;
        Movidos.push_back(Widget);
        Padres.push_back(Padre);
        // Slot, index and visibility are noted for every widget before the first one is removed,
        // because removal clears the slot and shifts the indices of the others.
        SlotsViejos.push_back(Widget->Slot);
        IndicesViejos.push_back(Padre->GetChildIndex(Widget));
        VisibilidadesViejas.push_back(Widget->GetVisibility());
    }
    if (Movidos.empty()) return;

    Ancla = WidgetRaizSeccion(Padres.front());
    for (UWidget* Widget : Movidos) Widget->RemoveFromParent();
    if (Ancla)
    {
        // Remembered before collapsing, so that DevolverAlPanel can give the header row back the
        // visibility it had.
        VisibilidadAncla = Ancla->GetVisibility();
        Ancla->SetVisibility(ESlateVisibility::Collapsed);
    }
    bEnPestana = true;
    std::vector<TWeakObjectPtr<UStravikSeccion>>& Lista = SeccionesEnPestana();
    if (std::none_of(Lista.begin(), Lista.end(), [this](const TWeakObjectPtr<UStravikSeccion>& Otra) { return Otra.Get() == this; }))
    {
        Lista.emplace_back(this);
    }
}

void UStravikSeccion::DevolverAlPanel()
{
    // The floating panel is closed first, before the widgets are detached and handed back to their
    // old panels.
    if (SeccionFlotante().Seccion.Get() == this) CerrarSeccionFlotante();
    for (UWidget* Widget : Movidos)
    {
        if (IsValid(Widget)) Widget->RemoveFromParent();
    }

    std::vector<UPanelWidget*> Hechos;
    for (UPanelWidget* Padre : Padres)
    {
        // Padres has one entry per moved widget, so a panel that lost three widgets appears three
        // times. Hechos makes sure it is rebuilt once.
        if (!IsValid(Padre) || std::find(Hechos.begin(), Hechos.end(), Padre) != Hechos.end()) continue;
        Hechos.push_back(Padre);

        std::vector<UWidget*> Hijos = Padre->GetAllChildren();
        std::vector<UPanelSlot*> Slots = Padre->Slots;
        const int32_t PosAncla = IsValid(Ancla) && Ancla->GetParent() == Padre ? Padre->GetChildIndex(Ancla) : -1;
        int32_t TrasAncla = PosAncla + 1;
        for (size_t J = 0; J < Movidos.size(); ++J)
        {
            if (Padres[J] != Padre || !IsValid(Movidos[J])) continue;
            const int32_t Cuantos = static_cast<int32_t>(Hijos.size());
            // With the anchor at position 2, two widgets go to 3 and 4, even if the panel changed
            // meanwhile. Without an anchor the old index is used, clamped: 5 in a panel of three
            // children becomes 3.
            const int32_t Pos = PosAncla >= 0 ? TrasAncla++ : std::clamp(IndicesViejos[J], 0, Cuantos);
            Hijos.insert(Hijos.begin() + Pos, Movidos[J]);
            // Inserted at the same position as in Hijos, so that child and slot settings still
            // match by index below.
            Slots.insert(Slots.begin() + Pos, J < SlotsViejos.size() ? SlotsViejos[J] : nullptr);
        }

        // The panel's slots are made anew; copies keep what each child had.
        std::vector<UPanelSlot*> Copias;
        // The copies are made before ClearChildren detaches the slots, and cover all children of
        // the panel, not only the returning ones, since all of them get new slots.
        for (UPanelSlot* Slot : Slots) Copias.push_back(IsValid(Slot) ? DuplicateObject(Slot, GetTransientPackage()) : nullptr);
        Padre->ClearChildren();
        for (size_t I = 0; I < Hijos.size(); ++I)
        {
            UPanelSlot* Nuevo = Padre->AddChild(Hijos[I]);
            if (Nuevo && Copias[I]) CopiarAjustesSlot(*Copias[I], *Nuevo);
        }
        // Neither the copies nor the slots they replaced belong to anything now.
        for (size_t I = 0; I < Slots.size(); ++I)
        {
            if (Copias[I]) Copias[I]->MarkAsGarbage();
            // The Parent test spares a slot that is still attached to a panel.
            if (IsValid(Slots[I]) && Slots[I]->Parent == nullptr) Slots[I]->MarkAsGarbage();
        }
    }

    for (size_t I = 0; I < Movidos.size(); ++I)
    {
        if (IsValid(Movidos[I]) && I < VisibilidadesViejas.size()) Movidos[I]->SetVisibility(VisibilidadesViejas[I]);
    }
    if (IsValid(Ancla)) Ancla->SetVisibility(VisibilidadAncla);
    OlvidarRegistros();
    bEnPestana = false;
    // Runs last so that the section's own state wins over the visibilities just restored; a
    // foldable section applies its fold again here.
    AplicarEstadoSeccion();
}

void UStravikSeccion::OlvidarRegistros()
{
    Movidos.clear();
    Padres.clear();
    SlotsViejos.clear();
    IndicesViejos.clear();
    VisibilidadesViejas.clear();
    Ancla = nullptr;
}

void UStravikSeccion::RestaurarPestana()
{
    if (bPestanaLeida || bEnPestana) return;
    // Set before the setting is read, so each section tries this once, however often its widget is
    // rebuilt.
    bPestanaLeida = true;
    const std::optional<bool> bGuardada = LeerAjusteBool(ClavePestana());
    if (!bGuardada || !*bGuardada) return;
    TWeakObjectPtr<UStravikSeccion> Debil(this);
    // The move waits because this is called while the section's widget is being built, and
    // detaching widgets then would change the tree under construction. The state is checked again
    // since the section may be gone or already in a tab, and false ends the ticker after one run.
    FTSTicker::GetCoreTicker().AddTicker("STRVRestaurarPestana", EsperaRestaurar, [Debil](float) {
        if (UStravikSeccion* Seccion = Debil.Get(); Seccion && !Seccion->bEnPestana) Seccion->FijarEnPestana(true);
        return false;
    });
}
