/*
 * Makes the buttons shared by the panels and the side toolbar, differing in style, size and in
 * when their texts are translated. Clicks given as an action go through AlClic, which runs it and
 * marks the click as handled; the info and header buttons put their work off to the next tick
 * first. Texts passed as plain strings are fixed when the button is built, while those given as
 * lambdas are read again and follow a change of language.
 */
#include "Interface/StravikBotones.h"

#include "Interface/StravikAyuda.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Language/StravikIdioma.h"
#include "Interface/StravikMundoJuego.h"

#include "Core/CaseBlind.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/SOverlay.h"
#include "Slate/Widgets/STextBlock.h"

#include <algorithm>

namespace
{
    // An empty action is allowed: the click does nothing but is still handled, so it does not go
    // on to the widgets behind the button.
    FOnClicked AlClic(FSTRVAccionClic Accion)
    {
        return FOnClicked::CreateLambda([Accion = std::move(Accion)] {
            if (Accion) Accion();
            return FReply::Handled();
        });
    }

    // The tint of a side toolbar tab while its panel is out.
    const FLinearColor ColorPestanaActiva(0.55f, 0.85f, 1.0f, 1.0f);

    // The text uses the foreground colour inherited from its button, so the style's hover and
    // pressed colours reach it. A fixed colour here would cut it off from them.
    std::shared_ptr<STextBlock> TextoBoton(const std::string& Texto, const FSlateFontInfo& Fuente)
    {
        return SNew(STextBlock).Text(Texto).Font(Fuente).ColorAndOpacity(FSlateColor::UseForeground());
    }

    // Every form the label can take, once each ignoring case: each alternative
    // and its Spanish, then the label and its Spanish.
    std::vector<std::string> FormasDeEtiqueta(const std::string& Etiqueta, const std::vector<std::string>& Alternativas)
    {
        std::vector<std::string> Formas;
        const auto Agregar = [&Formas](std::string Texto) {
            // Compared without regard to case, so "Auto" and "AUTO" count as one form and the
            // first to arrive is kept. This also drops a Spanish text that equals its source.
            const bool bYaEsta = std::any_of(Formas.begin(), Formas.end(), [&Texto](const std::string& Otra) { return CaseBlind::Equals(Otra, Texto); });
            if (!bYaEsta) Formas.push_back(std::move(Texto));
        };
        for (const std::string& Alternativa : Alternativas)
        {
            Agregar(Alternativa);
            Agregar(TextoEnEspanol(Alternativa));
        }
        // For the label "On" with the alternative "Off" the order is "Off", its Spanish, "On", its
        // Spanish: four forms at most, fewer when some coincide.
        Agregar(Etiqueta);
        Agregar(TextoEnEspanol(Etiqueta));
        return Formas;
    }
}

std::shared_ptr<SWidget> CrearBotonPanel(const std::string& Etiqueta, bool bEncendido, FSTRVAccionClic Accion, float Ancho,
                                         const std::string& Ayuda)
{
    const FSTRVEstiloUI& Estilo = EstiloUI();
    // Multiplies the colours of the whole button content: an option that is off is drawn at half
    // brightness but can still be clicked.
    const float Brillo = bEncendido ? 1.0f : 0.5f;
    std::shared_ptr<SWidget> Boton = SNew(SButton)
                                         .ButtonStyle(&Estilo.Btn)
                                         .HAlign(HAlign_Center)
                                         .VAlign(VAlign_Center)
                                         .ColorAndOpacity(FLinearColor(Brillo, Brillo, Brillo, 1.0f))
                                         .ToolTipText(Ayuda.empty() ? std::string() : Traducir(Ayuda))
                                         .OnClicked(AlClic(std::move(Accion)))
                                     [
                                         TextoBoton(Traducir(Etiqueta), Estilo.FuenteBoton)
                                     ];
    // Zero or a negative width means no fixed width, and the button takes the size of its label.
    if (Ancho <= 0.0f) return Boton;
    return SNew(SBox).WidthOverride(Ancho)[Boton];
}

std::shared_ptr<SWidget> CrearBotonEstilo(const FButtonStyle& Estilo, const std::string& Etiqueta, float Gris, FSTRVAccionClic Accion,
                                          const std::string& Ayuda, const std::vector<std::string>& Alternativas)
{
    const FSlateFontInfo& Fuente = EstiloUI().FuenteBoton;
    // This is the one form that is seen. The others are added to the same overlay just for their
    // size, so switching between the alternatives, or between the label and its Spanish, does not
    // move the neighbouring buttons.
    const std::string Traducida = Traducir(Etiqueta);
    std::shared_ptr<SOverlay> Contenido = SNew(SOverlay)
        + SOverlay::Slot().HAlign(HAlign_Center).VAlign(VAlign_Top)[TextoBoton(Traducida, Fuente)];
    // Hidden blocks keep their size in layout: the button is as wide as its widest form.
    for (const std::string& Forma : FormasDeEtiqueta(Etiqueta, Alternativas))
    {
        // The visible block already gives this width, so a hidden copy would add nothing.
        if (CaseBlind::Equals(Forma, Traducida)) continue;
        std::shared_ptr<STextBlock> Oculta = TextoBoton(Forma, Fuente);
        Oculta->SetVisibility(EVisibility::Hidden);
        Contenido->AddSlot().HAlign(HAlign_Center).VAlign(VAlign_Top)[Oculta];
    }
    // The button keeps the address of the style, not a copy, so the caller's style must live as
    // long as the button; a local one would not do.
    return SNew(SButton)
               .ButtonStyle(&Estilo)
               .HAlign(HAlign_Center)
               .VAlign(VAlign_Center)
               .ColorAndOpacity(FLinearColor(Gris, Gris, Gris, 1.0f))
               .ToolTipText(Ayuda.empty() ? std::string() : Traducir(Ayuda))
               .OnClicked(AlClic(std::move(Accion)))
           [
               Contenido
           ];
}

std::shared_ptr<SWidget> CrearBotonInfo(const std::string& Tema)
{
    const FSTRVEstiloUI& Estilo = EstiloUI();
    // Tema is copied into both lambdas, as the click and the tick after it come long after this
    // call has returned. The game world is looked up in that later tick, so the button is not tied
    // to the world it was built in.
    return SNew(SBox)
               .WidthOverride(24.0f)
               .HeightOverride(22.0f)
           [
               SNew(SButton)
                   .ButtonStyle(&Estilo.BtnPri)
                   .HAlign(HAlign_Center)
                   .VAlign(VAlign_Center)
                   .IsFocusable(false)
                   .ToolTipText_Lambda([] { return Traducir("Help for this panel"); })
                   .OnClicked(AlClic([Tema] { EnSiguienteTick([Tema] { MostrarVentanaAyuda(BuscarMundoJuego(), Tema); }); }))
               [
                   TextoBoton("i", Estilo.FuenteInfo)
               ]
           ];
}

std::shared_ptr<SWidget> CrearBotonLateral(TAttribute<std::string> Etiqueta, std::function<bool()> Activo, FSTRVAccionClic AlPulsar,
                                           std::function<std::string()> Tooltip, std::function<bool()> Visible, bool bPequena)
{
    const FSTRVEstiloUI& Estilo = EstiloUI();
    // The three state functions may be empty: no Visible means shown, no Activo means white, no
    // Tooltip means an empty text. The gap of 4 above the tab lies inside the box that collapses,
    // so a hidden tab frees 34 in height and the column closes up.
    return SNew(SBox)
               .Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
               .Visibility_Lambda([Visible = std::move(Visible)] { return !Visible || Visible() ? EVisibility::Visible : EVisibility::Collapsed; })
           [
               SNew(SBox)
                   .WidthOverride(24.0f)
                   .HeightOverride(30.0f)
               [
                   SNew(SButton)
                       .ButtonStyle(&Estilo.BtnBarra)
                       .ContentPadding(FMargin(0.0f))
                       .HAlign(HAlign_Center)
                       .VAlign(VAlign_Center)
                       .IsFocusable(false)
                       .ColorAndOpacity_Lambda([Activo = std::move(Activo)] { return Activo && Activo() ? ColorPestanaActiva : FLinearColor::White; })
                       .ToolTipText_Lambda([Tooltip = std::move(Tooltip)] { return Tooltip ? Tooltip() : std::string(); })
                       .OnClicked(AlClic(std::move(AlPulsar)))
                   [
                       SNew(STextBlock)
                           .Text(std::move(Etiqueta))
                           .Font(bPequena ? Estilo.FuentePequena : Estilo.FuenteCabecera)
                           .ColorAndOpacity(FSlateColor::UseForeground())
                   ]
               ]
           ];
}

std::shared_ptr<SWidget> CrearBotonCompacto(const std::string& Etiqueta, float Ancho, float Alto, FSTRVAccionClic Accion,
                                            const std::string& AyudaTraducida, float Gris)
{
    const FSTRVEstiloUI& Estilo = EstiloUI();
    // A width of zero or less leaves the override unset, so the label decides it; the height is
    // always applied. Label and help are shown as they come, so the caller has to translate them
    // beforehand.
    return SNew(SBox)
               .WidthOverride(Ancho > 0.0f ? FOptionalSize(Ancho) : FOptionalSize())
               .HeightOverride(Alto)
           [
               SNew(SButton)
                   .ButtonStyle(&Estilo.BtnCompacto)
                   .HAlign(HAlign_Center)
                   .VAlign(VAlign_Center)
                   .IsFocusable(false)
                   .ColorAndOpacity(FLinearColor(Gris, Gris, Gris, 1.0f))
                   .ToolTipText(AyudaTraducida)
                   .OnClicked(AlClic(std::move(Accion)))
               [
                   TextoBoton(Etiqueta, Estilo.FuenteBoton)
               ]
           ];
}

std::shared_ptr<SWidget> CrearBotonPequeno(const std::string& Etiqueta, FSTRVAccionClic Accion, const std::string& Ayuda)
{
    // The help is translated here because CrearBotonCompacto does not do it; the label goes
    // through untranslated, which suits signs better than words.
    return CrearBotonCompacto(Etiqueta, 26.0f, 22.0f, std::move(Accion), Traducir(Ayuda), 0.5f);
}

std::shared_ptr<SWidget> CrearBotonCabecera(const std::string& Etiqueta, const std::string& Ayuda, FSTRVAccionClic Accion)
{
    const FSTRVEstiloUI& Estilo = EstiloUI();
    // The action is put off to the next tick so that it may rebuild the header holding this button
    // without destroying it in the middle of its own click. The label is used untranslated, but
    // the help is translated at each read.
    return SNew(SBox)
               .HeightOverride(20.0f)
           [
               SNew(SButton)
                   .ButtonStyle(&Estilo.BtnBarra)
                   .ContentPadding(FMargin(6.0f, 0.0f, 6.0f, 0.0f))
                   .HAlign(HAlign_Center)
                   .VAlign(VAlign_Center)
                   .IsFocusable(false)
                   .ToolTipText_Lambda([Ayuda] { return Traducir(Ayuda); })
                   .OnClicked(AlClic([Accion = std::move(Accion)] { EnSiguienteTick(Accion); }))
               [
                   TextoBoton(Etiqueta, Estilo.FuentePequena)
               ]
           ];
}

const FButtonStyle& EstiloBotonSeccion()
{
    // Built once and kept for good, because buttons store a pointer to their style; returning a
    // fresh style on each call would leave them pointing at nothing.
    static const FButtonStyle Estilo = [] {
        FButtonStyle Plano;
        const FSlateBrush Nada = FSlateNoResource();
        // With no brush in any state the button has no background, and hovering or pressing shows
        // in the foreground colours alone.
        Plano.SetNormal(Nada).SetHovered(Nada).SetPressed(Nada).SetDisabled(Nada);
        Plano.SetNormalForeground(FLinearColor(0.9f, 0.96f, 1.0f, 1.0f))
            .SetHoveredForeground(FLinearColor(0.55f, 0.88f, 1.0f, 1.0f))
            .SetPressedForeground(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
        // Both paddings are equal, so the label does not shift when the button is pressed.
        Plano.SetNormalPadding(FMargin(0.0f)).SetPressedPadding(FMargin(0.0f));
        return Plano;
    }();
    return Estilo;
}
