#pragma once
// The decorative flag the content places in its screens: a small flag waving
// in the wind with a rotating sun on the cloth. When the mouse enters it, the
// sun leaves the cloth, grows behind the flag for a few seconds and comes
// back. It repaints every frame, procedurally (no textures, no materials).
//
//   UStravikBandera* Bandera = NewObject<UStravikBandera>();
//   Bandera->AnchoBandera = 80.0f;          // width in Slate units, at least 20
//   Bandera->TakeWidget();
//
// Each flag draws its own random phase, so two flags never wave alike.

#include "Language/StravikBanderaDibujo.h"

#include "Slate/Widgets/SLeafWidget.h"
#include "UMG/Widget.h"

#include <memory>

class SSTRVBandera : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SSTRVBandera) : _Ancho(54.0f) {}
    SLATE_ARGUMENT(float, Ancho)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    float GetAncho() const { return Ancho; }
    void SetAncho(float InAncho) { Ancho = InAncho; }

    void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    // Cloth and sun on LayerId and LayerId + 1, the sun below while it is behind the flag.
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    EActiveTimerReturnType Repintar(double CurrentTime, float DeltaTime);

    float Ancho = 54.0f;
    double Creado = 0.0;
    float Fase = 0.0f;
    // When the hover animation started; negative while none runs. Painting ends it.
    mutable double InicioAnimacion = -1.0;
};

class UStravikBandera : public UWidget
{
    DECLARE_CLASS(UStravikBandera, UWidget)

public:
    static void BindMembers(TClassBuilder<UStravikBandera>& B);

    float AnchoBandera = 54.0f;

    void ReleaseSlateResources(bool bReleaseChildren) override;
    // Also narrows the flag to at least 20 units.
    void SynchronizeProperties() override;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;

private:
    std::shared_ptr<SSTRVBandera> MiBandera;
};
