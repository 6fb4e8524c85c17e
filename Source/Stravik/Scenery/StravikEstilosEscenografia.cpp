/*
 * Makes the scenery panels' brushes, fonts and widget styles from content assets, with a plain
 * fallback for each, and assembles their buttons and section headers from them. ConstruirEstilos
 * fills one FSTRVEstilosEscenografia, and the two widget builders then draw from it. Those
 * builders hand Slate the addresses of its button style and section brush, not copies, so the
 * struct must stay in place and outlive the widgets. Rebuilding the styles therefore changes what
 * existing widgets point at.
 */
#include "Scenery/StravikEstilosEscenografia.h"

#include "Core/StringUtil.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikRecursos.h"
#include "Language/StravikIdioma.h"

#include "Object/ObjectGlobals.h"
#include "Slate/Fonts/Font.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"

namespace
{
    // These four are the foregrounds of the button states. Labels made by CrearBotonTexto follow
    // them because they draw with UseForeground.
    const FLinearColor TextoNormal(0.49f, 0.56f, 0.71f, 1.0f);
    const FLinearColor TextoEncima(0.9f, 0.86f, 1.0f, 1.0f);
    const FLinearColor TextoPulsado(0.9f, 0.98f, 1.0f, 1.0f);
    const FLinearColor TextoDesactivado(0.3f, 0.33f, 0.4f, 1.0f);
    const FLinearColor ColorCabecera(0.62f, 0.74f, 1.0f, 1.0f);

    std::string RutaMaterial(std::string_view Nombre)
    {
        // The copy gives Printf a null-terminated string, which a string_view does not promise.
        const std::string Texto(Nombre);
        // An object path names the package and then the asset inside it, hence the repeated name:
        // "Btn_N" ends in "MI_UI_Btn_N.MI_UI_Btn_N".
        return Printf("/Game/Kestrune/UI/MI_UI_%s.MI_UI_%s", Texto.c_str(), Texto.c_str());
    }

    // The material as a 32 x 32 image brush, or the fallback when it does not load.
    FSlateBrush PincelDe(UWidget* Widget, std::string_view Nombre, const FSlateBrush& Respaldo)
    {
        UObject* Material = CargarRecurso(Widget, RutaMaterial(Nombre));
        if (!Material) return Respaldo;
        FSlateBrush Pincel;
        Pincel.SetResourceObject(Material);
        Pincel.SetImageSize(FVector2D(32.0, 32.0));
        Pincel.DrawAs = ESlateBrushDrawType::Image;
        return Pincel;
    }

    // Corner radius 3 with a transparent outline of width 0, so only the fill shows.
    FSlateBrush Redondeado(const FLinearColor& Color)
    {
        return MakeRoundedBoxBrush(Color, 3.0f, FLinearColor::Transparent, 0.0f);
    }

    // Scales the colour channels and keeps alpha, without clamping. The brightest base used here
    // has red 0.35, which gives 0.49 at 1.4 and 0.63 at 1.8, still below 1.
    FLinearColor Aclarado(const FLinearColor& Color, float Factor)
    {
        return FLinearColor(Color.R * Factor, Color.G * Factor, Color.B * Factor, Color.A);
    }
}

// Each state falls back on its own, so a missing "_H" material gives a rounded box for hovering
// while the other states keep their materials.
FButtonStyle CrearEstiloBoton(UWidget* Widget, std::string_view Nombre, const FLinearColor& Base, const FMargin& Relleno)
{
    const std::string Prefijo(Nombre);
    FSlateBrush Normal = PincelDe(Widget, Prefijo + "_N", Redondeado(Base));
    // There is no separate material for the disabled state: it is the normal brush with its tint
    // alpha multiplied by 0.4, whether that brush is the material or the fallback.
    FSlateBrush Desactivado = Normal;
    FLinearColor Tinte = Desactivado.TintColor.GetSpecifiedColor();
    Tinte.A *= 0.4f;
    Desactivado.TintColor = Tinte;
    // Normal and pressed share one padding, so the label does not shift while the button is held
    // down.
    return FButtonStyle()
        .SetNormal(Normal)
        .SetHovered(PincelDe(Widget, Prefijo + "_H", Redondeado(Aclarado(Base, 1.4f))))
        .SetPressed(PincelDe(Widget, Prefijo + "_P", Redondeado(Aclarado(Base, 1.8f))))
        .SetDisabled(Desactivado)
        .SetNormalForeground(TextoNormal)
        .SetHoveredForeground(TextoEncima)
        .SetPressedForeground(TextoPulsado)
        .SetDisabledForeground(TextoDesactivado)
        .SetNormalPadding(Relleno)
        .SetPressedPadding(Relleno);
}

FSpinBoxStyle CrearEstiloSpin(const FMargin& RellenoTexto)
{
    const FSlateStyleSet& Aplicacion = FAppStyle::Get();
    // Estilo is a copy, so the setters below leave the application's own style untouched. Whatever
    // they do not set, such as the arrows, comes from that base.
    FSpinBoxStyle Estilo = Aplicacion.HasWidgetStyle<FSpinBoxStyle>("SpinBox") ? Aplicacion.GetWidgetStyle<FSpinBoxStyle>("SpinBox") : FSpinBoxStyle::GetDefault();
    Estilo.SetBackgroundBrush(FSlateColorBrush(FLinearColor(0.02f, 0.035f, 0.08f, 0.95f)))
        .SetHoveredBackgroundBrush(FSlateColorBrush(FLinearColor(0.04f, 0.07f, 0.14f, 1.0f)))
        .SetActiveFillBrush(FSlateColorBrush(FLinearColor(0.1f, 0.22f, 0.4f, 1.0f)))
        .SetInactiveFillBrush(FSlateColorBrush(FLinearColor(0.06f, 0.12f, 0.24f, 1.0f)))
        .SetForegroundColor(EscenografiaColores::Valor)
        .SetTextPadding(RellenoTexto);
    return Estilo;
}

FSlateFontInfo FuenteDePanel(UWidget* Widget, std::string_view Ruta, float Tamano, int32_t Espaciado, const char* Tipo)
{
    // A missing asset and an asset that is not a font both end in a null Fuente and take the
    // default font.
    const UFont* Fuente = Cast<UFont>(CargarRecurso(Widget, Ruta));
    if (!Fuente) return FuentePorDefecto(Tipo, Tamano, Espaciado);
    // Tipo plays no part here: it picks the weight of the fallback only, while the asset is used
    // with its "Default" typeface.
    FSlateFontInfo Info(Fuente, Tamano, "Default");
    Info.LetterSpacing = Espaciado;
    return Info;
}

void ConstruirEstilos(UWidget* Widget, std::vector<UObject*>& Recursos, FSTRVEstilosEscenografia& E)
{
    // This has to precede every load below, because loading puts the assets into the list;
    // clearing later would drop the references that keep the new ones alive.
    Recursos.clear();
    const FMargin Boton(7.0f, 4.0f, 7.0f, 4.0f);
    // The base colour matters only for states whose material does not load; the hovered and
    // pressed fallbacks are derived from it.
    E.EstiloBoton = CrearEstiloBoton(Widget, "Btn", FLinearColor(0.05f, 0.08f, 0.18f, 1.0f), Boton);
    E.EstiloBotonPrincipal = CrearEstiloBoton(Widget, "BtnPri", FLinearColor(0.05f, 0.12f, 0.22f, 1.0f), Boton);
    E.EstiloBotonPeligro = CrearEstiloBoton(Widget, "BtnPeligro", FLinearColor(0.35f, 0.02f, 0.06f, 1.0f), Boton);
    E.EstiloChip = CrearEstiloBoton(Widget, "Chip", FLinearColor(0.04f, 0.06f, 0.14f, 1.0f), FMargin(6.0f, 3.0f, 6.0f, 3.0f));
    // The panel falls back on the interface's shared background, unlike the section brush below,
    // which gets a rounded box of its own.
    E.PincelPanel = PincelDe(Widget, "Panel", EstiloUI().FondoPanel);
    // Letter spacing is in thousandths of an em: the 150 of the header font adds 0.15 of the font
    // size between letters, and numbers and body text get none.
    E.FuenteBoton = FuenteDePanel(Widget, EscenografiaFuentes::SemiBold, 8.0f, 60, "Bold");
    E.FuenteEtiqueta = FuenteDePanel(Widget, EscenografiaFuentes::Medium, 8.0f, 80, "Regular");
    E.FuenteNumero = FuenteDePanel(Widget, EscenografiaFuentes::Mono, 9.0f, 0, "Regular");
    E.FuenteTexto = FuenteDePanel(Widget, EscenografiaFuentes::Medium, 8.0f, 0, "Regular");
    E.FuenteCabecera = FuenteDePanel(Widget, EscenografiaFuentes::SemiBold, 9.0f, 150, "Bold");
    E.PincelSeccion = PincelDe(Widget, "Seccion", Redondeado(FLinearColor(0.08f, 0.12f, 0.3f, 1.0f)));

    E.EstiloSpin = CrearEstiloSpin(FMargin(6.0f, 2.0f, 6.0f, 2.0f));
}

// Etiqueta and Accion are captured by value, so callers may pass temporaries for them; Estilo is
// kept by address and may not be one.
std::shared_ptr<SWidget> CrearBotonTexto(const FSlateFontInfo& Fuente, const std::string& Etiqueta, const FButtonStyle& Estilo,
                                         std::function<void()> Accion, float Altura)
{
    return SNew(SBox)
               .MinDesiredHeight(Altura)
           [
               SNew(SButton)
                   .ButtonStyle(&Estilo)
                   .HAlign(HAlign_Center)
                   .VAlign(VAlign_Center)
                   .IsFocusable(false)
                   .OnClicked_Lambda([Accion = std::move(Accion)] {
                       // An empty Accion is allowed: the click is still reported as handled and
                       // does nothing else.
                       if (Accion) Accion();
                       return FReply::Handled();
                   })
               [
                   SNew(STextBlock)
                       .Text_Lambda([Etiqueta] { return Traducir(Etiqueta); })
                       .Font(Fuente)
                       .Justification(ETextJustify::Center)
                       .ColorAndOpacity(FSlateColor::UseForeground())
               ]
           ];
}

// Etiqueta and Abierto are called without a check and must not be empty, since calling an empty
// std::function throws. Only Alternar may be empty.
std::shared_ptr<SWidget> CrearCabeceraSeccion(const FSTRVEstilosEscenografia& Estilos, std::function<std::string()> Etiqueta,
                                              std::function<bool()> Abierto, std::function<void()> Alternar)
{
    // The border draws the section brush, and a frameless button fills it, so a click beside the
    // label toggles the section too.
    return SNew(SBorder)
               .BorderImage(&Estilos.PincelSeccion)
               .Padding(FMargin(12.0f, 4.0f, 8.0f, 4.0f))
               .VAlign(VAlign_Center)
           [
               SNew(SButton)
                   .ButtonStyle(&FAppStyle::GetWidgetStyle<FButtonStyle>("NoBorder"))
                   .ContentPadding(FMargin(0.0f))
                   .HAlign(HAlign_Fill)
                   .IsFocusable(false)
                   .OnClicked_Lambda([Alternar = std::move(Alternar)] {
                       if (Alternar) Alternar();
                       return FReply::Handled();
                   })
               [
                   SNew(STextBlock)
                       .Text_Lambda([Etiqueta = std::move(Etiqueta), Abierto = std::move(Abierto)] {
                           // Both functions run each time the text is read, so arrow and label
                           // follow the state without a rebuild. The label is shown just as
                           // Etiqueta returns it, with no Traducir call here.
                           return std::string(Abierto() ? "v  " : ">  ") + Etiqueta();
                       })
                       .Font(Estilos.FuenteCabecera)
                       .ColorAndOpacity(ColorCabecera)
               ]
           ];
}
