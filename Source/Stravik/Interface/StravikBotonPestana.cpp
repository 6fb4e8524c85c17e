/*
 * Lets a header that is not a foldable section send the content below it to a tab.
 * UStravikBotonPestana supplies the base section class with a label and a root widget, both looked
 * up by name in the owning user widget, and its Slate form is just the button from
 * CrearBotonPestana. A click there is put off to the next tick and then calls FijarEnPestana on
 * the section.
 */
#include "Interface/StravikBotonPestana.h"

#include "Interface/StravikBotones.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Language/StravikIdioma.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"
#include "UMG/TextBlock.h"
#include "UMG/UserWidget.h"

IMPLEMENT_CLASS(UStravikBotonPestana, "/Script/Stravik", CLASS_None)

void UStravikBotonPestana::BindMembers(TClassBuilder<UStravikBotonPestana>&)
{
}

std::string UStravikBotonPestana::TextoSeccion() const
{
    const UUserWidget* Dueno = UsuarioDueno();
    const auto* Titulo = Dueno ? Cast<UTextBlock>(Dueno->GetWidgetFromName(NombreTitulo)) : nullptr;
    std::string_view Texto = StringUtil::Trim(Titulo ? Titulo->GetText().ToString() : Clave);
    // Takes off one fold mark and trims what is left: "v  Room" gives "Room". The space is part of
    // the mark, so "Vault" stays whole.
    if (CaseBlind::StartsWith(Texto, "v ") || CaseBlind::StartsWith(Texto, "> ")) Texto = StringUtil::Trim(Texto.substr(2));
    return std::string(Texto);
}

UWidget* UStravikBotonPestana::WidgetRaizSeccion(UPanelWidget* Panel)
{
    const UUserWidget* Dueno = UsuarioDueno();
    // A missing owner, or a name not found in it, falls through to the base class instead of
    // returning null here.
    if (UWidget* Superior = Dueno ? Dueno->GetWidgetFromName(NombreSuperior) : nullptr) return Superior;
    return UStravikSeccion::WidgetRaizSeccion(Panel);
}

std::shared_ptr<SWidget> UStravikBotonPestana::RebuildWidget()
{
    RestaurarPestana();
    return CrearBotonPestana(this);
}

std::shared_ptr<SWidget> CrearBotonPestana(UStravikSeccion* Seccion)
{
    // The button may outlive the section, so the lambda holds it weakly.
    TWeakObjectPtr<UObject> Debil(Seccion);
    return SNew(SButton)
               .ButtonStyle(&EstiloBotonSeccion())
               .ContentPadding(FMargin(2.0f, 0.0f, 2.0f, 0.0f))
               .IsFocusable(false)
               .Cursor(EMouseCursor::Hand)
               .ToolTipText_Lambda([] { return Traducir("Send this section to a tab next to the panel (frees space; open it from its tab)"); })
               .OnClicked_Lambda([Debil] {
                   // Put off so that the move does not change the widget tree while this button is
                   // still handling its click. The cast back is valid because the weak pointer was
                   // made from a UStravikSeccion.
                   EjecutarEnSiguienteTick(Debil, [](UObject* Vivo) { static_cast<UStravikSeccion*>(Vivo)->FijarEnPestana(true); });
                   return FReply::Handled();
               })
           [
               SNew(STextBlock).Text(">>").Font(EstiloUI().FuentePequena).ColorAndOpacity(FSlateColor::UseForeground())
           ];
}
