/*
 * Adds folding to a section: Alternar flips the state, saves it and lets AplicarPlegado show or
 * collapse the named widgets. RebuildWidget loads the saved state once, applies it and only then
 * asks for the tab to be restored. The header's texts poll bAbierto, so a toggle needs no rebuild
 * of the row.
 */
#include "Interface/StravikPlegable.h"

#include "Interface/StravikAjustesUsuario.h"
#include "Interface/StravikBotonPestana.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikEstiloUI.h"
#include "Language/StravikIdioma.h"

#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"
#include "UMG/UserWidget.h"

IMPLEMENT_CLASS(UStravikPlegable, "/Script/Stravik", CLASS_None)

void UStravikPlegable::BindMembers(TClassBuilder<UStravikPlegable>& B)
{
    B.Property<&UStravikPlegable::Titulo>("Titulo", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UStravikPlegable::Ocultar>("Ocultar", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UStravikPlegable::Clave>("Clave", CPF_Edit | CPF_BlueprintVisible);
    B.Function("Alternar", &UStravikPlegable::Alternar);
}

std::string UStravikPlegable::TextoSeccion() const
{
    return Traducir(Titulo);
}

void UStravikPlegable::Alternar()
{
    bAbierto = !bAbierto;
    // The key is put together from Clave at each call, so Clave must be set before the first build
    // and stay the same, or saving and loading use different settings.
    GuardarAjusteBool("Menu_" + Clave, bAbierto);
    AplicarPlegado();
}

// Can be called again at any time: it sets each widget from bAbierto and the remembered
// visibility, not from what the widget shows now.
void UStravikPlegable::AplicarPlegado()
{
    const UUserWidget* Dueno = UsuarioDueno();
    if (!Dueno) return;
    for (const FName& Nombre : Ocultar)
    {
        UWidget* Widget = Dueno->GetWidgetFromName(Nombre);
        if (!Widget) continue;
        // try_emplace keeps an existing entry, so the Collapsed set by a fold is never taken for
        // the original. A widget first seen as Visible is stored so, collapses on folding and
        // comes back Visible.
        auto [Guardada, bNueva] = VisibilidadGuardada.try_emplace(Nombre, Widget->GetVisibility());
        // Only a first sighting is corrected. Without this, a widget that started out hidden would
        // stay hidden after unfolding.
        if (bNueva && (Guardada->second == ESlateVisibility::Collapsed || Guardada->second == ESlateVisibility::Hidden))
        {
            Guardada->second = ESlateVisibility::SelfHitTestInvisible;
        }
        Widget->SetVisibility(bAbierto ? Guardada->second : ESlateVisibility::Collapsed);
    }
}

std::shared_ptr<SWidget> UStravikPlegable::RebuildWidget()
{
    if (!bPlegadoLeido)
    {
        // Set before the read, so a missing setting is not looked up again and later rebuilds keep
        // the bAbierto in memory.
        bPlegadoLeido = true;
        if (const std::optional<bool> bGuardado = LeerAjusteBool("Menu_" + Clave)) bAbierto = *bGuardado;
    }
    const FSTRVEstiloUI& Estilo = EstiloUI();
    // Must follow the read above, or the widgets would be set from the default state instead of
    // the saved one.
    AplicarPlegado();
    RestaurarPestana();

    // Slate can hold these lambdas longer than the section lives, so each takes a weak pointer and
    // checks it at every call.
    TWeakObjectPtr<UStravikPlegable> Debil(this);
    // The tab button's visibility is a plain value taken now: if Ocultar is filled after this
    // build, the button stays collapsed until the next one.
    return SNew(SHorizontalBox)
        + SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center)
        [
            SNew(SButton)
                .ButtonStyle(&EstiloBotonSeccion())
                .ContentPadding(FMargin(0.0f))
                .HAlign(HAlign_Fill)
                .VAlign(VAlign_Center)
                .IsFocusable(false)
                .Cursor(EMouseCursor::Hand)
                .ToolTipText_Lambda([Debil] {
                    const UStravikPlegable* Seccion = Debil.Get();
                    return Traducir(Seccion && Seccion->bAbierto ? "Fold this section" : "Unfold this section");
                })
                .OnClicked_Lambda([Debil] {
                    if (UStravikPlegable* Seccion = Debil.Get()) Seccion->Alternar();
                    return FReply::Handled();
                })
            [
                SNew(STextBlock)
                    .Font(Estilo.FuenteCabecera)
                    .ColorAndOpacity(FSlateColor::UseForeground())
                    .Text_Lambda([Debil] {
                        const UStravikPlegable* Seccion = Debil.Get();
                        if (!Seccion) return std::string();
                        return std::string(Seccion->bAbierto ? "v  " : ">  ") + Traducir(Seccion->Titulo);
                    })
            ]
        ]
        + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(4.0f, 0.0f, 2.0f, 0.0f))
        [
            SNew(SBox).Visibility(Ocultar.empty() ? EVisibility::Collapsed : EVisibility::Visible)[CrearBotonPestana(this)]
        ];
}
