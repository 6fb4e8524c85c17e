/*
 * Turns a mesh computed elsewhere into a Slate widget that repaints on an endless active timer,
 * and wraps that widget for UMG. Each paint takes the time since construction and, while a hover
 * animation runs, the time since it began, has DibujarBandera build both meshes, and submits them
 * on two adjacent layers. OnMouseEnter starts the animation and OnPaint ends it, through the
 * shared InicioAnimacion. The UMG side holds the Slate widget from RebuildWidget until
 * ReleaseSlateResources and passes the width on in SynchronizeProperties.
 */
#include "Language/StravikBandera.h"

#include "Core/Clock.h"
#include "Math/MathUtility.h"
#include "Slate/Styling/CoreStyle.h"

namespace
{
    constexpr float AnchoMinimo = 20.0f;

    void Pintar(const FSTRVMallaBandera& Malla, const FGeometry& Geometria, const FSlateBrush* Pincel, int32_t Capa,
                FSlateWindowElementList& Elementos)
    {
        // A sun that has faded out or shrunk away comes as an empty mesh; nothing is submitted for
        // it.
        if (Malla.Indices.empty()) return;
        std::vector<FSlateVertex> Vertices(Malla.Posiciones.size());
        for (size_t I = 0; I < Vertices.size(); ++I)
        {
            FSlateVertex& Vertice = Vertices[I];
            Vertice.TexCoords[0] = 0.5f;
            Vertice.TexCoords[1] = 0.5f;
            Vertice.TexCoords[2] = 1.0f;
            Vertice.TexCoords[3] = 1.0f;
            Vertice.Position = Geometria.LocalToAbsolute(Malla.Posiciones[I]);
            Vertice.Color = Malla.Colores[I];
        }
        FSlateDrawElement::MakeCustomVerts(Elementos, Capa, Pincel, std::move(Vertices), Malla.Indices);
    }
}

void SSTRVBandera::Construct(const FArguments& InArgs)
{
    Ancho = InArgs._Ancho;
    Creado = FPlatformTime::Seconds();
    // The low 15 bits give 0 to 32767, which the factor scales to 0 to 1000.
    Fase = static_cast<float>(FMath::Rand() & 0x7FFF) * 0.03051851f;
    RegisterActiveTimer(0.0f, FWidgetActiveTimerDelegate::CreateSP(this, &SSTRVBandera::Repintar));
}

EActiveTimerReturnType SSTRVBandera::Repintar(double, float)
{
    Invalidate(EInvalidateWidgetReason::Paint);
    return EActiveTimerReturnType::Continue;
}

void SSTRVBandera::OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    SLeafWidget::OnMouseEnter(MyGeometry, MouseEvent);
    // Entering again while the animation runs does not restart it.
    if (InicioAnimacion < 0.0) InicioAnimacion = FPlatformTime::Seconds();
}

FVector2D SSTRVBandera::ComputeDesiredSize(float) const
{
    return TamanoDeseadoBandera(Ancho);
}

int32_t SSTRVBandera::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&,
                              FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle&, bool) const
{
    const double Ahora = FPlatformTime::Seconds();
    // Without this reset the next OnMouseEnter would find a start time still set and never animate
    // again.
    if (InicioAnimacion >= 0.0 && Ahora - InicioAnimacion >= DuracionAnimacionSol) InicioAnimacion = -1.0;
    const double W = InicioAnimacion >= 0.0 ? Ahora - InicioAnimacion : -1.0;
    const FSTRVDibujoBandera Dibujo = DibujarBandera(AllottedGeometry.GetLocalSize(), Ancho, static_cast<float>(Ahora - Creado), Fase, W);

    const FSlateBrush* Blanco = FCoreStyle::Get().GetBrush("WhiteBrush");
    Pintar(Dibujo.Tela, AllottedGeometry, Blanco, Dibujo.bSolDetras ? LayerId + 1 : LayerId, OutDrawElements);
    Pintar(Dibujo.Sol, AllottedGeometry, Blanco, Dibujo.bSolDetras ? LayerId : LayerId + 1, OutDrawElements);
    return LayerId + 1;
}

IMPLEMENT_CLASS(UStravikBandera, "/Script/Stravik", CLASS_None)

void UStravikBandera::BindMembers(TClassBuilder<UStravikBandera>& B)
{
    B.Property<&UStravikBandera::AnchoBandera>("AnchoBandera", CPF_Edit | CPF_BlueprintVisible);
}

void UStravikBandera::ReleaseSlateResources(bool bReleaseChildren)
{
    Super::ReleaseSlateResources(bReleaseChildren);
    // From here until the next RebuildWidget, SynchronizeProperties returns before touching a
    // widget.
    MiBandera.reset();
}

void UStravikBandera::SynchronizeProperties()
{
    Super::SynchronizeProperties();
    if (!MiBandera) return;
    // A width that is not a number, or infinite, would put the flag's vertices out of reach.
    MiBandera->SetAncho(std::isfinite(AnchoBandera) ? FMath::Max(AnchoBandera, AnchoMinimo) : AnchoMinimo);
    // The width sets the desired size: 80 asks for 168 by 108.
    MiBandera->Invalidate(EInvalidateWidgetReason::Layout);
}

std::shared_ptr<SWidget> UStravikBandera::RebuildWidget()
{
    MiBandera = SNew(SSTRVBandera).Ancho(AnchoBandera);
    return MiBandera;
}
