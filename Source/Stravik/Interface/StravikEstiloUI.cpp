/*
 * Builds the shared style set from materials and fonts. EstiloUI owns the set and passes it to
 * ConstruirEstiloUI, which fills the members in an order that matters: Btn before the styles
 * copied from it, and a font before those that fall back on it. BrochaOFondo turns a material that
 * did not load into a coloured box, and FuenteDeRecurso returns an empty optional that the build
 * replaces with another font.
 */
#include "Interface/StravikEstiloUI.h"

#include "Core/StringUtil.h"
#include "Object/ObjectGlobals.h"
#include "Slate/Fonts/Font.h"
#include "Slate/Styling/CoreStyle.h"


namespace
{
    constexpr const char* FuenteSemiBold = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-SemiBold_Font.SairaSemiCondensed-SemiBold_Font";
    constexpr const char* FuenteMedium = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-Medium_Font.SairaSemiCondensed-Medium_Font";
    constexpr const char* FuenteRegular = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-Regular_Font.SairaSemiCondensed-Regular_Font";
    constexpr const char* FuenteMonoRecurso = "/Game/Kestrune/UI/Fuentes/ShareTechMono-Regular_Font.ShareTechMono-Regular_Font";
    constexpr const char* FuenteMichroma = "/Game/Kestrune/UI/Fuentes/Michroma-Regular_Font.Michroma-Regular_Font";

    // An object path names the package and then the object in it, here both alike: "Btn_N" gives
    // "/Game/Kestrune/UI/MI_UI_Btn_N.MI_UI_Btn_N".
    std::string RutaMaterial(const std::string& Nombre)
    {
        return Printf("/Game/Kestrune/UI/MI_UI_%s.MI_UI_%s", Nombre.c_str(), Nombre.c_str());
    }

    // The engine's default brush drawing the material stretched over the widget.
    FSlateBrush BrochaMaterial(UObject* Material)
    {
        FSlateBrush Brocha;
        Brocha.SetResourceObject(Material);
        Brocha.DrawAs = ESlateBrushDrawType::Image;
        return Brocha;
    }

    // The style is taken by value, so the one passed in keeps its paddings. Normal and pressed get
    // the same padding, so the label does not shift when the button goes down.
    FButtonStyle ConRelleno(FButtonStyle Estilo, const FMargin& Relleno)
    {
        return Estilo.SetNormalPadding(Relleno).SetPressedPadding(Relleno);
    }

}

FSlateBrush BrochaOFondo(UObject* Material, const FLinearColor& Fondo)
{
    return Material ? BrochaMaterial(Material) : MakeRoundedBoxBrush(Fondo, 3.0f, FLinearColor::Transparent, 0.0f);
}

std::optional<FSlateFontInfo> FuenteDeRecurso(std::string_view Ruta, float Tamano, int32_t Espaciado)
{
    // The cast gives null for a missing asset and for an asset of another class alike, so a path
    // to something that is not a font also ends in the caller's fallback.
    const UFont* Fuente = Cast<UFont>(CargarRecursoUI(Ruta));
    if (!Fuente) return std::nullopt;
    FSlateFontInfo Info(Fuente, Tamano);
    Info.LetterSpacing = Espaciado;
    return Info;
}

FSlateFontInfo FuentePorDefecto(FName Tipo, float Tamano, int32_t Espaciado)
{
    FSlateFontInfo Info = FCoreStyle::GetDefaultFontStyle(Tipo, Tamano);
    Info.LetterSpacing = Espaciado;
    return Info;
}

// These two brushes need no asset, so they are usable before the build. The build may still
// replace FondoPanel; FondoCajaTexto stays as set here.
FSTRVEstiloUI::FSTRVEstiloUI()
    : FondoPanel(MakeRoundedBoxBrush(FLinearColor(0.012f, 0.018f, 0.05f, 0.92f), 6.0f, FLinearColor(0.35f, 0.5f, 1.0f, 0.45f), 1.0f)),
      FondoCajaTexto(MakeRoundedBoxBrush(FLinearColor(0.03f, 0.05f, 0.12f, 1.0f), 3.0f, FLinearColor(0.35f, 0.5f, 1.0f, 0.35f), 1.0f))
{
}

const FSTRVEstiloUI& EstiloUI()
{
    // The build runs after the static is initialised, not as its initialiser, because entering the
    // same static's initialisation again from within it is undefined behaviour.
    static FSTRVEstiloUI Estilo;
    // The build asks for the set again (CrearEstiloBoton copies Btn): Construido is set first.
    if (!Estilo.Construido) ConstruirEstiloUI(Estilo);
    return Estilo;
}

UObject* CargarRecursoUI(std::string_view Ruta)
{
    if (Ruta.empty()) return nullptr;
    // Loaded assets are never collected unless marked as garbage, so they stay for the run.
    return StaticLoadObject(UObject::StaticClass(), nullptr, Ruta);
}

FSlateBrush MakeRoundedBoxBrush(const FLinearColor& Relleno, float Radio, const FLinearColor& ColorBorde, float AnchoBorde,
                                const FVector2D& TamanoImagen)
{
    FSlateBrush Brocha = FSlateRoundedBoxBrush(Relleno, Radio, ColorBorde, AnchoBorde, TamanoImagen);
    Brocha.OutlineSettings.bUseBrushTransparency = false;
    return Brocha;
}

FButtonStyle CrearEstiloBoton(const std::string& Nombre, const FLinearColor& Tinte)
{
    // Btn must be filled by now, since its paddings of 8 and 3 carry over while brushes and text
    // colours are replaced. The fallback tints are multiplied without clamping: a red of 0.35
    // becomes 0.49 hovered and 0.63 pressed.
    FButtonStyle Estilo = EstiloUI().Btn;
    Estilo.SetNormal(BrochaOFondo(CargarRecursoUI(RutaMaterial(Nombre + "_N")), Tinte))
        .SetHovered(BrochaOFondo(CargarRecursoUI(RutaMaterial(Nombre + "_H")), Tinte * 1.4f))
        .SetPressed(BrochaOFondo(CargarRecursoUI(RutaMaterial(Nombre + "_P")), Tinte * 1.8f))
        .SetNormalForeground(FLinearColor(0.62f, 0.69f, 0.82f, 1.0f))
        .SetHoveredForeground(FLinearColor::White)
        .SetPressedForeground(FLinearColor::White);
    return Estilo;
}

void ConstruirEstiloUI(FSTRVEstiloUI& E)
{
    // Were this set at the end, the first CrearEstiloBoton below would start another build through
    // EstiloUI, and that one another, without end.
    E.Construido = true;

    E.MaterialBtnNormal = CargarRecursoUI(RutaMaterial("Btn_N"));
    E.MaterialBtnHovered = CargarRecursoUI(RutaMaterial("Btn_H"));
    E.MaterialBtnPressed = CargarRecursoUI(RutaMaterial("Btn_P"));
    E.MaterialSeccion = CargarRecursoUI(RutaMaterial("Seccion"));
    // Without the material the constructor's rounded box, outline included, stays in place.
    if (UObject* Panel = CargarRecursoUI(RutaMaterial("Panel"))) E.FondoPanel = BrochaMaterial(Panel);

    E.Btn = FButtonStyle()
                .SetNormal(BrochaOFondo(E.MaterialBtnNormal, FLinearColor(0.05f, 0.08f, 0.18f, 1.0f)))
                .SetHovered(BrochaOFondo(E.MaterialBtnHovered, FLinearColor(0.12f, 0.16f, 0.35f, 1.0f)))
                .SetPressed(BrochaOFondo(E.MaterialBtnPressed, FLinearColor(0.2f, 0.25f, 0.5f, 1.0f)))
                .SetNormalForeground(FLinearColor(0.49f, 0.56f, 0.71f, 1.0f))
                .SetHoveredForeground(FLinearColor(0.9f, 0.86f, 1.0f, 1.0f))
                .SetPressedForeground(FLinearColor(0.9f, 0.98f, 1.0f, 1.0f))
                .SetNormalPadding(FMargin(8.0f, 3.0f))
                .SetPressedPadding(FMargin(8.0f, 3.0f));

    E.FondoSeccion = BrochaOFondo(E.MaterialSeccion, FLinearColor(0.08f, 0.12f, 0.3f, 1.0f));
    E.FondoLista = BrochaOFondo(CargarRecursoUI(RutaMaterial("Lista")), FLinearColor(0.01f, 0.015f, 0.04f, 0.85f));
    E.FondoTitulo = BrochaOFondo(CargarRecursoUI(RutaMaterial("Titulo")), FLinearColor(0.05f, 0.1f, 0.25f, 1.0f));

    // A copy, not a link: a change made to Btn after this line would not reach BtnCompacto. The
    // same holds for BtnBarra below.
    E.BtnCompacto = ConRelleno(E.Btn, FMargin(1.0f));

    // Starts from an empty style instead of Btn, so every brush, text colour and padding it needs
    // is given here.
    E.BtnPri = FButtonStyle()
                   .SetNormal(BrochaOFondo(CargarRecursoUI(RutaMaterial("BtnPri_N")), FLinearColor(0.05f, 0.12f, 0.22f, 1.0f)))
                   .SetHovered(BrochaOFondo(CargarRecursoUI(RutaMaterial("BtnPri_H")), FLinearColor(0.1f, 0.22f, 0.4f, 1.0f)))
                   .SetPressed(BrochaOFondo(CargarRecursoUI(RutaMaterial("BtnPri_P")), FLinearColor(0.15f, 0.3f, 0.5f, 1.0f)))
                   .SetNormalForeground(FLinearColor(0.28f, 0.78f, 1.0f, 1.0f))
                   .SetHoveredForeground(FLinearColor(0.9f, 0.98f, 1.0f, 1.0f))
                   .SetPressedForeground(FLinearColor::White)
                   .SetNormalPadding(FMargin(0.0f))
                   .SetPressedPadding(FMargin(0.0f));

    E.FuenteNegrita = FuentePorDefecto("Bold", 10.0f, 0);

    E.BtnNDI = CrearEstiloBoton("BtnNDI", FLinearColor(0.02f, 0.06f, 0.3f, 1.0f));
    E.BtnSpout = CrearEstiloBoton("BtnSpout", FLinearColor(0.1f, 0.04f, 0.3f, 1.0f));
    E.BtnPeligro = CrearEstiloBoton("BtnPeligro", FLinearColor(0.35f, 0.02f, 0.06f, 1.0f));
    E.BtnAviso = CrearEstiloBoton("BtnAviso", FLinearColor(0.3f, 0.18f, 0.02f, 1.0f));
    E.BtnUpdate = CrearEstiloBoton("BtnUpdate", FLinearColor(0.03f, 0.25f, 0.06f, 1.0f));
    E.BtnIdioma = CrearEstiloBoton("BtnIdioma", FLinearColor(0.3f, 0.1f, 0.02f, 1.0f));

    E.IconoAjustes = FSlateImageBrush(CargarRecursoUI("/Game/Kestrune/UI/T_IconoAjustes.T_IconoAjustes"), FVector2D(16.0, 16.0));

    E.BtnBarra = ConRelleno(E.Btn, FMargin(5.0f, 3.0f));

    // A fallback that copies another font copies it as it stands here.
    E.FuenteCabecera = FuenteDeRecurso(FuenteSemiBold, 9.0f, 150).value_or(FuentePorDefecto("Bold", 9.0f, 150));
    E.FuenteBoton = FuenteDeRecurso(FuenteSemiBold, 8.0f, 60).value_or(FuentePorDefecto("Bold", 8.0f, 60));
    // Takes whichever typeface FuenteBoton ended up with, then changes its own copy from size 8 to
    // 11 and from letter spacing 60 to 0.
    E.FuenteInfo = E.FuenteBoton;
    E.FuenteInfo.Size = 11.0f;
    E.FuenteInfo.LetterSpacing = 0;
    E.FuentePequena = FuenteDeRecurso(FuenteMedium, 8.0f, 0).value_or(FuentePorDefecto("Regular", 8.0f, 0));
    // The fallback brings FuenteCabecera's letter spacing of 150 with it, where the loaded font
    // would have 0.
    E.FuenteMono = FuenteDeRecurso(FuenteMonoRecurso, 9.0f, 0).value_or(E.FuenteCabecera);
    E.FuenteTitulo = FuenteDeRecurso(FuenteMichroma, 10.0f, 100).value_or(E.FuenteCabecera);
    // Needed for the fallback, which arrives with FuenteCabecera's spacing of 150; its size of 9
    // is kept, against 10 for the loaded font. The outline below touches this copy alone, not
    // FuenteCabecera.
    E.FuenteTitulo.LetterSpacing = 100;
    E.FuenteTitulo.OutlineSettings = FFontOutlineSettings();
    E.FuenteTitulo.OutlineSettings.OutlineSize = 1;
    E.FuenteTitulo.OutlineSettings.OutlineColor = FLinearColor(0.37f, 0.83f, 1.0f, 0.25f);
    E.FuenteTexto = FuenteDeRecurso(FuenteRegular, 9.0f, 0).value_or(E.FuentePequena);

    const FSlateStyleSet& Aplicacion = FAppStyle::Get();
    // The application's style set may lack this entry, so it is asked first and the engine's
    // default serves as the base otherwise. What is not overridden below keeps the base's look.
    E.CajaTexto = Aplicacion.HasWidgetStyle<FEditableTextBoxStyle>("NormalEditableTextBox")
                      ? Aplicacion.GetWidgetStyle<FEditableTextBoxStyle>("NormalEditableTextBox")
                      : FEditableTextBoxStyle::GetDefault();
    // One background for all four states keeps the box looking the same when hovered, focused or
    // read only. FuentePequena is copied here, so it has to be final before this point.
    E.CajaTexto.SetBackgroundImageNormal(E.FondoCajaTexto)
        .SetBackgroundImageHovered(E.FondoCajaTexto)
        .SetBackgroundImageFocused(E.FondoCajaTexto)
        .SetBackgroundImageReadOnly(E.FondoCajaTexto)
        .SetPadding(FMargin(6.0f, 3.0f))
        .SetFont(E.FuentePequena)
        .SetForegroundColor(FLinearColor(0.85f, 0.9f, 1.0f, 1.0f));
}
