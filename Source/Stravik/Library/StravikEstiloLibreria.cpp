/*
 * Builds the look shared by the library's widgets: button styles, panel brushes, fonts and the
 * input box. EstiloLibreria fills a static object through Construir at the first call, and later
 * calls return the same object. Inside Construir the order matters, because some later members are
 * made from earlier ones.
 */
#include "Library/StravikEstiloLibreria.h"

#include "Interface/StravikEstiloUI.h"

#include "Slate/Styling/CoreStyle.h"

namespace
{
    constexpr const char* FuenteMichroma = "/Game/Kestrune/UI/Fuentes/Michroma-Regular_Font.Michroma-Regular_Font";
    constexpr const char* FuenteSemiBold = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-SemiBold_Font.SairaSemiCondensed-SemiBold_Font";
    constexpr const char* FuenteRegular = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-Regular_Font.SairaSemiCondensed-Regular_Font";

    FSlateBrush Fondo(const char* Material, const FLinearColor& Respaldo)
    {
        return BrochaOFondo(CargarRecursoUI(Material), Respaldo);
    }

    FSTRVEstiloLibreria Construir()
    {
        FSTRVEstiloLibreria E;
        E.BotonBtn = CrearEstiloBotonLibreria("Btn", FLinearColor(0.05f, 0.08f, 0.18f, 1.0f), FLinearColor(0.49f, 0.56f, 0.71f, 1.0f), FMargin(10, 4, 10, 4));
        E.BotonUpdate =
            CrearEstiloBotonLibreria("BtnUpdate", FLinearColor(0.03f, 0.25f, 0.06f, 1.0f), FLinearColor(0.62f, 0.69f, 0.82f, 1.0f), FMargin(10, 4, 10, 4));
        E.BotonChip = CrearEstiloBotonLibreria("Chip", FLinearColor(0.05f, 0.08f, 0.18f, 1.0f), FLinearColor(0.49f, 0.56f, 0.71f, 1.0f), FMargin(6, 3, 6, 3));
        E.FondoPanel = Fondo("/Game/Kestrune/UI/MI_UI_Panel.MI_UI_Panel", FLinearColor(0.012f, 0.018f, 0.05f, 0.96f));
        E.FondoLista = Fondo("/Game/Kestrune/UI/MI_UI_Lista.MI_UI_Lista", FLinearColor(0.01f, 0.015f, 0.04f, 0.85f));
        E.FondoTitulo = Fondo("/Game/Kestrune/UI/MI_UI_Titulo.MI_UI_Titulo", FLinearColor(0.05f, 0.1f, 0.25f, 1.0f));
        E.FondoTarjeta = MakeRoundedBoxBrush(FLinearColor(0.03f, 0.045f, 0.1f, 0.9f), 3.0f, FLinearColor(0.35f, 0.5f, 1.0f, 0.25f), 1.0f);

        // value_or evaluates its argument even when the asset font loads, so the default font is
        // built either way. This one is set before the title font, which may copy it.
        E.LetraBoton = FuenteDeRecurso(FuenteSemiBold, 8.0f, 60).value_or(FuentePorDefecto("Bold", 8.0f, 60));
        // The title falls back to the button font, with the title's outline and spacing.
        E.LetraTitulo = FuenteDeRecurso(FuenteMichroma, 10.0f, 100).value_or(E.LetraBoton);
        // Set again because the fallback copy arrives with the button's spacing of 60 instead of
        // 100.
        E.LetraTitulo.LetterSpacing = 100;
        E.LetraTitulo.OutlineSettings = FFontOutlineSettings();
        E.LetraTitulo.OutlineSettings.OutlineSize = 1;
        E.LetraTitulo.OutlineSettings.OutlineColor = FLinearColor(0.37f, 0.83f, 1.0f, 0.25f);
        E.LetraTexto = FuenteDeRecurso(FuenteRegular, 9.0f, 0).value_or(FuentePorDefecto("Regular", 9.0f, 0));
        E.LetraChica = FuenteDeRecurso(FuenteRegular, 8.0f, 0).value_or(FuentePorDefecto("Regular", 8.0f, 0));
        E.LetraNombre = FuenteDeRecurso(FuenteSemiBold, 11.0f, 0).value_or(FuentePorDefecto("Bold", 11.0f, 0));

        E.FondoCaja = MakeRoundedBoxBrush(FLinearColor(0.03f, 0.05f, 0.12f, 1.0f), 3.0f, FLinearColor(0.35f, 0.5f, 1.0f, 0.5f), 1.0f);
        // Starting from the engine's style keeps its values for whatever the chain below does not
        // set. FondoCaja and LetraTexto must already be filled in, since the setters receive them
        // here.
        E.EstiloCaja = FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>("NormalEditableTextBox");
        E.EstiloCaja.SetBackgroundImageNormal(E.FondoCaja)
            .SetBackgroundImageHovered(E.FondoCaja)
            .SetBackgroundImageFocused(E.FondoCaja)
            .SetBackgroundImageReadOnly(E.FondoCaja)
            .SetForegroundColor(FLinearColor(0.9f, 0.95f, 1.0f, 1.0f))
            .SetFont(E.LetraTexto)
            .SetPadding(FMargin(8, 4, 8, 4));
        E.EstiloCasilla = FCoreStyle::Get().GetWidgetStyle<FCheckBoxStyle>("Checkbox");
        return E;
    }
}

const FSTRVEstiloLibreria& EstiloLibreria()
{
    // A local static is initialised once even if several threads arrive together, and its address
    // stays fixed afterwards.
    static const FSTRVEstiloLibreria Estilo = Construir();
    return Estilo;
}

FButtonStyle CrearEstiloBotonLibreria(const std::string& Nombre, const FLinearColor& Base, const FLinearColor& Texto, const FMargin& Margen)
{
    FButtonStyle Estilo = CrearEstiloBoton(Nombre, Base);
    // The disabled look reuses the normal brush, and only the text dims. Equal normal and pressed
    // padding keeps the label from shifting while the button is held.
    return Estilo.SetDisabled(Estilo.Normal)
        .SetNormalForeground(Texto)
        .SetDisabledForeground(Texto * 0.5f)
        .SetNormalPadding(Margen)
        .SetPressedPadding(Margen);
}
