// The test card of a venue's composition and the picture on its screens (CartaDePrueba.h).

#include "CartaDePrueba.h"

#include "ContentNames.h"
#include "ContentRegistry.h"

#include "Core/CaseBlind.h"
#include "Engine/StaticMeshComponent.h"
#include "Formats/Json.h"
#include "Math/Saturate.h"
#include "Object/PropertyKinds.h"
#include "Object/PropertyValue.h"
#include "Render/Materials/Material.h"
#include "Render/Slate/WidgetRenderer.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Slate/Slate.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr int32_t LadoMaximoCarta = 2048;
    // ComposicionDeVenue turns down a canvas side beyond this, which also keeps the rounded size
    // well inside int32_t.
    constexpr double ComposicionMaxima = 65536.0;
    // A grid cell is this many composition pixels.
    constexpr double PasoRejilla = 100.0;
    const FLinearColor Fondo(0.035f, 0.037f, 0.045f, 1.0f);
    const FLinearColor Rejilla(0.11f, 0.12f, 0.14f, 1.0f);
    const FLinearColor Tinta(0.02f, 0.02f, 0.025f, 1.0f);

    // A field that cannot be read as a number counts as 0, which as a canvas side fails the size
    // test in ComposicionDeVenue.
    double Numero(const FJsonObject& Objeto, std::string_view Clave)
    {
        double Valor = 0.0;
        return Objeto.TryGetNumberField(Clave, Valor) ? Saturate::FiniteOrZero(Valor) : 0.0;
    }

    // The card: the composition scaled to the draw size, painted in absolute
    // pixels so that every part lands on whole texels of the target.
    class SCartaDePrueba : public SLeafWidget
    {
    public:
        SLATE_BEGIN_ARGS(SCartaDePrueba) {}
        SLATE_END_ARGS()

        void Construct(const FArguments&, Content::FComposicion InComposicion)
        {
            Composicion = std::move(InComposicion);
            // Taken from the member, because InComposicion has been moved from by now.
            Tamano = Content::TamanoCarta(Composicion);
        }

    protected:
        FVector2D ComputeDesiredSize(float) const override { return FVector2D(Tamano.X, Tamano.Y); }

        // Layers fix the order: background on Capa, grid one above, filled rectangles two above,
        // names three above. A name thus stays visible where another slice's rectangle overlaps
        // its own.
        int32_t OnPaint(const FPaintArgs&, const FGeometry& Geometry, const FSlateRect&, FSlateWindowElementList& Elementos, int32_t Capa,
                        const FWidgetStyle&, bool) const override
        {
            const FSlateColorBrush Blanco(FLinearColor::White);
            const FVector2D Origen = Geometry.GetAbsolutePosition();
            const FVector2D Lado = Geometry.GetAbsoluteSize();
            // From composition pixels to absolute ones. A 3840 x 2160 composition is drawn at 2048
            // x 1152, so both scales are 0.533 and a grid cell comes out 53.3 pixels wide. The
            // divisors are at least 1, since ComposicionDeVenue takes no smaller canvas.
            const double EscalaX = Lado.X / Composicion.Ancho;
            const double EscalaY = Lado.Y / Composicion.Alto;
            FSlateDrawElement::MakeBox(Elementos, Capa, {Origen, Lado, 1.0f}, &Blanco, ESlateDrawEffect::None, Fondo);
            // Starts one step in and stops short of the far edge, so the border gets no line: a
            // width of 1920 has lines at 100 to 1900.
            for (double X = PasoRejilla; X < Composicion.Ancho; X += PasoRejilla)
            {
                FSlateDrawElement::MakeLines(Elementos, Capa + 1, {Origen, Lado, 1.0f}, {FVector2D(X * EscalaX, 0.0), FVector2D(X * EscalaX, Lado.Y)},
                                             ESlateDrawEffect::None, Rejilla, false, 1.0f);
            }
            for (double Y = PasoRejilla; Y < Composicion.Alto; Y += PasoRejilla)
            {
                FSlateDrawElement::MakeLines(Elementos, Capa + 1, {Origen, Lado, 1.0f}, {FVector2D(0.0, Y * EscalaY), FVector2D(Lado.X, Y * EscalaY)},
                                             ESlateDrawEffect::None, Rejilla, false, 1.0f);
            }
            // Names a fortieth of the card's height, legible from the back of a hall.
            const FSlateFontInfo Letra = FCoreStyle::GetDefaultFontStyle("Bold", std::clamp(static_cast<float>(Lado.Y / 40.0), 7.0f, 40.0f));
            for (size_t I = 0; I < Composicion.Partes.size(); ++I)
            {
                // The same function fills the material's "Parte", so the painted box and the area
                // given to that slice's screen agree. R and G hold the corner, B and A the size.
                const FLinearColor Rect = Content::RectanguloDeParte(Composicion, Composicion.Partes[I]);
                const FVector2D Esquina = Origen + FVector2D(Rect.R * Lado.X, Rect.G * Lado.Y);
                const FVector2D Medida(Rect.B * Lado.X, Rect.A * Lado.Y);
                FSlateDrawElement::MakeBox(Elementos, Capa + 2, {Esquina, Medida, 1.0f}, &Blanco, ESlateDrawEffect::None,
                                           Content::TonoDeParte(static_cast<int32_t>(I)));
                // Keeps a long name from running over the neighbouring slices. The push needs its
                // pop below, or the clip would still hold for the next part.
                Elementos.PushClip(FSlateRect(Esquina.X, Esquina.Y, Esquina.X + Medida.X, Esquina.Y + Medida.Y));
                const double Margen = Letra.Size * 0.6;
                FSlateDrawElement::MakeText(Elementos, Capa + 3, {Esquina + FVector2D(Margen, Margen * 0.5), Medida, 1.0f}, Composicion.Partes[I].Nombre,
                                            Letra, ESlateDrawEffect::None, Tinta);
                Elementos.PopClip();
            }
            return Capa + 3;
        }

    private:
        Content::FComposicion Composicion;
        FIntPoint Tamano;
    };

    // The dynamic material in slot 0 of the component named "StaticMesh". Null for a null actor,
    // for one without that component, or when the slot holds another kind of material, so callers
    // must check it.
    UMaterialInstanceDynamic* MaterialDePantalla(const AActor* Pantalla)
    {
        std::vector<UStaticMeshComponent*> Mallas;
        if (Pantalla) Pantalla->GetComponents(Mallas);
        for (UStaticMeshComponent* Malla : Mallas)
        {
            if (Malla->GetFName() == FName("StaticMesh")) return Cast<UMaterialInstanceDynamic>(Malla->GetMaterial(0));
        }
        return nullptr;
    }

    // The screens with the slice names of their records, same index.
    std::vector<std::pair<AActor*, std::string>> PantallasConSlice(const AActor* DataManager)
    {
        std::vector<std::pair<AActor*, std::string>> Lista;
        const FPropertyValue Pantallas = GetPropertyValueByName(DataManager, "Pantallas_Activas");
        const FPropertyValue Registros = GetPropertyValueByName(DataManager, "Slices_Runtime");
        // Stops at the shorter list, so a screen without a record is left out.
        for (int32_t I = 0; I < Pantallas.Num() && I < Registros.Num(); ++I)
        {
            auto* Pantalla = Cast<AActor>(Pantallas.GetElement(I).TryGet<UObject*>().value_or(nullptr));
            if (IsValid(Pantalla)) Lista.emplace_back(Pantalla, Registros.GetElement(I).GetMemberByPrefix("Nombre_Slice").TryGet<std::string>().value_or(""));
        }
        return Lista;
    }

    // The null makes PonerImagenEnPantalla fall back to the shared picture or the card, which also
    // replaces a picture given to one screen alone.
    void PonerImagen(AActor& DataManager)
    {
        for (const auto& [Pantalla, Slice] : PantallasConSlice(&DataManager)) Content::PonerImagenEnPantalla(DataManager, Pantalla, nullptr);
    }

    // Reads the venue, draws the card into the target kept on the data manager, gives each screen
    // its rectangle and puts the picture on last. It reaches only the screens already listed in
    // "Pantallas_Activas", so they must be built before the call.
    void DibujarCarta(UObject* Self, const FParmsView& Parms)
    {
        auto* DataManager = Cast<AActor>(Self);
        const FJsonObjectPtr Venue = ParseObject(Parms.Get<std::string>("JsonVenue").value_or(""));
        if (!DataManager || !Venue) return;
        const Content::FComposicion Composicion = Content::ComposicionDeVenue(*Venue);
        const FIntPoint Tamano = Content::TamanoCarta(Composicion);

        auto* Carta = Cast<UTextureRenderTarget2D>(GetPropertyByName<UObject*>(DataManager, "Carta_Composicion").value_or(nullptr));
        if (!IsValid(Carta))
        {
            Carta = FWidgetRenderer::CreateTargetFor(FVector2D(Tamano.X, Tamano.Y), DataManager);
            // Stored before PonerImagen runs, which reads the card back from this property; later
            // loads find it here and reuse it.
            SetPropertyByName<UObject*>(DataManager, "Carta_Composicion", Carta);
        }
        // A reused card may still have the previous venue's size, and target and draw size must
        // agree for the widget's pixels to land on whole texels.
        Carta->ResizeTarget(Tamano.X, Tamano.Y);
        FWidgetRenderer().DrawWidget(Carta, SNew(SCartaDePrueba, Composicion), FVector2D(Tamano.X, Tamano.Y));

        for (const auto& [Pantalla, Slice] : PantallasConSlice(DataManager))
        {
            const std::string_view Nombre = Slice;
            // When two parts share a name, the first one wins.
            const auto Parte = std::find_if(Composicion.Partes.begin(), Composicion.Partes.end(),
                                            [&](const Content::FParteComposicion& P) { return CaseBlind::Equals(P.Nombre, Nombre); });
            UMaterialInstanceDynamic* Material = MaterialDePantalla(Pantalla);
            if (Parte != Composicion.Partes.end() && Material) Material->SetVectorParameterValue("Parte", Content::RectanguloDeParte(Composicion, *Parte));
        }
        PonerImagen(*DataManager);
    }

    void MostrarImagen(UObject* Self, const FParmsView& Parms)
    {
        auto* DataManager = Cast<AActor>(Self);
        if (!DataManager) return;
        // Stored first, because PonerImagen leads to reading it back.
        SetPropertyByName<UObject*>(DataManager, "Imagen_Pantallas", Parms.Get<UObject*>("Imagen").value_or(nullptr));
        PonerImagen(*DataManager);
    }

    void DefineFunciones()
    {
        UClass* DataManager = FindObject<UClass>(nullptr, ContentNames::DataManagerClass);
        if (!DataManager) return;
        std::vector<FRuntimeParam> Dibujar;
        // The name must match the one DibujarCarta asks Parms for.
        Dibujar.push_back({"JsonVenue", MakePropertyFor<std::string>()});
        DefineRuntimeFunction(DataManager, "DibujarCarta", std::move(Dibujar), &DibujarCarta);
        std::vector<FRuntimeParam> Mostrar;
        Mostrar.push_back({"Imagen", RuntimeObjectType(UTexture::StaticClass())});
        DefineRuntimeFunction(DataManager, "MostrarImagen", std::move(Mostrar), &MostrarImagen);
    }

    // Recorded at start, defined after every definition recorded then, the data manager's too.
    const FContentRegistrant Registrant("CartaDePrueba", [] { FContentRegistry::Add("DibujarCarta", &DefineFunciones); });
}

// Keeps the slices in order and takes the canvas size from the first one whose two sides both pass
// the test. If the first slice has no size and the second says 3840 x 2160, the second's is used
// and later ones are ignored.
Content::FComposicion Content::ComposicionDeVenue(const FJsonObject& Venue)
{
    FComposicion Composicion;
    const FJsonArray* Slices = nullptr;
    if (!Venue.TryGetArrayField("slices", Slices)) return Composicion;
    bool bTamano = false;
    for (const FJsonValuePtr& Valor : *Slices)
    {
        FJsonObjectPtr Slice;
        if (!Valor || !Valor->TryGetObject(Slice) || !Slice) continue;
        const double Ancho = Numero(*Slice, "canvas_W");
        const double Alto = Numero(*Slice, "canvas_H");
        if (!bTamano && Ancho >= 1.0 && Alto >= 1.0 && Ancho <= ComposicionMaxima && Alto <= ComposicionMaxima)
        {
            Composicion.Ancho = static_cast<int32_t>(std::lround(Ancho));
            Composicion.Alto = static_cast<int32_t>(std::lround(Alto));
            bTamano = true;
        }
        // Stored as given, even outside the canvas; RectanguloDeParte does the clamping.
        Composicion.Partes.push_back({Slice->GetStringField("nombre_Slice"), Numero(*Slice, "in_X"), Numero(*Slice, "in_Y"), Numero(*Slice, "in_W"),
                                      Numero(*Slice, "in_H")});
    }
    return Composicion;
}

FIntPoint Content::TamanoCarta(const FComposicion& Composicion)
{
    // Never scales up: 1920 x 1080 stays as it is, while 3840 x 2160 gets 2048 / 3840 and becomes
    // 2048 x 1152.
    const double Escala = std::min(1.0, static_cast<double>(LadoMaximoCarta) / std::max(Composicion.Ancho, Composicion.Alto));
    // A very flat composition could round to 0 on its short side: 65536 x 1 scales by 1/32, and
    // the 1 keeps the target from being empty.
    return FIntPoint(std::max(1, static_cast<int32_t>(std::lround(Composicion.Ancho * Escala))),
                     std::max(1, static_cast<int32_t>(std::lround(Composicion.Alto * Escala))));
}

FLinearColor Content::TonoDeParte(int32_t Indice)
{
    // Golden-ratio steps round the wheel: neighbours never share a hue. The
    // wheel is the one people see (sRGB), so the hues look even.
    const double Vuelta = std::fmod(Indice * 0.6180339887498949, 1.0);
    // Index 0 gives 0 degrees, 1 gives 222.5 and 2 gives 85.
    const FLinearColor Visto = FLinearColor(static_cast<float>(Vuelta * 360.0), 0.8f, 0.95f, 1.0f).HSVToLinearRGB();
    // ToFColor(false) turns the values into bytes without encoding them, and FromSRGBColor then
    // decodes those bytes as sRGB into the linear colour the card is painted with.
    return FLinearColor::FromSRGBColor(Visto.ToFColor(false));
}

FLinearColor Content::RectanguloDeParte(const FComposicion& Composicion, const FParteComposicion& Parte)
{
    const FIntPoint Carta = TamanoCarta(Composicion);
    // One axis: the start and size as shares, inside [0, 1], at least one texel.
    const auto Eje = [](double Inicio, double Medida, double Total, int32_t Texeles) {
        const double Minimo = 1.0 / Texeles;
        const double Desde = std::clamp(Inicio / Total, 0.0, 1.0);
        // The end is clamped apart from the start, so a part that sticks out loses only what lies
        // outside: on 1920, a start of -100 with a size of 300 gives 0 to 200 / 1920.
        const double Hasta = std::clamp((Inicio + std::max(Medida, 0.0)) / Total, 0.0, 1.0);
        const double Tamano = std::max(Hasta - Desde, Minimo);
        // Moves the start back so that the minimum size still fits. A part starting at 2000 of
        // 1920 has no extent left and ends up as the last texel, from 1919 / 1920 to 1.
        return std::pair(static_cast<float>(std::min(Desde, 1.0 - Tamano)), static_cast<float>(Tamano));
    };
    const auto [U, Ancho] = Eje(Parte.X, Parte.Ancho, Composicion.Ancho, Carta.X);
    const auto [V, Alto] = Eje(Parte.Y, Parte.Alto, Composicion.Alto, Carta.Y);
    return FLinearColor(U, V, Ancho, Alto);
}

// Picks the first valid picture of three: Imagen, the data manager's "Imagen_Pantallas", then its
// card. Nothing is stored on the data manager, so the choice for one screen lasts until
// PonerImagen next runs over them all.
void Content::PonerImagenEnPantalla(const AActor& DataManager, AActor* Pantalla, UTexture* Imagen, bool bValoresSRGB)
{
    UObject* Puesta = Imagen;
    if (!IsValid(Puesta)) Puesta = GetPropertyByName<UObject*>(&DataManager, "Imagen_Pantallas").value_or(nullptr);
    if (!IsValid(Puesta)) Puesta = GetPropertyByName<UObject*>(&DataManager, "Carta_Composicion").value_or(nullptr);
    UMaterialInstanceDynamic* Material = MaterialDePantalla(Pantalla);
    if (!Material) return;
    if (Material->K2_GetTextureParameterValue("Textura") != Puesta) Material->SetTextureParameterValue("Textura", Cast<UTexture>(Puesta));
    // Set on each call, so a screen going back to the shared picture or the card drops the
    // decoding its earlier input needed.
    Material->SetScalarParameterValue("DecodificarSRGB", IsValid(Imagen) && bValoresSRGB ? 1.0f : 0.0f);
}

// The names must stay the same as the strings read and written above. The card's member takes only
// a render target, the picture's any texture.
void Content::AgregarMiembrosImagen(std::vector<FRuntimeMember>& Members)
{
    Members.push_back({"Carta_Composicion", RuntimeObjectType(UTextureRenderTarget2D::StaticClass())});
    Members.push_back({"Imagen_Pantallas", RuntimeObjectType(UTexture::StaticClass())});
}
