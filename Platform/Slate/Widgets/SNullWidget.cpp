#include "Slate/Widgets/SNullWidget.h"

#include "Slate/Widgets/SLeafWidget.h"

namespace
{
    class SNullWidgetContent final : public SLeafWidget
    {
    public:
        SNullWidgetContent()
        {
            SetTypeName("SNullWidget");
            SetVisibility(EVisibility::SelfHitTestInvisible);
        }

    protected:
        FVector2D ComputeDesiredSize(float) const override { return FVector2D::ZeroVector; }
        int32_t OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32_t LayerId,
                        const FWidgetStyle&, bool) const override
        {
            return LayerId;
        }
    };
}

namespace SNullWidget
{
    const std::shared_ptr<SWidget> NullWidget = std::make_shared<SNullWidgetContent>();
}

FSlotBase::FSlotBase() : Widget(SNullWidget::NullWidget) {}

void FSlotBase::AttachWidget(std::shared_ptr<SWidget> InWidget)
{
    Widget = InWidget ? std::move(InWidget) : SNullWidget::NullWidget;
    if (Owner && Widget != SNullWidget::NullWidget)
    {
        if (std::shared_ptr<SWidget> Parent = Owner->weak_from_this().lock()) Widget->AssignParentWidget(Parent);
    }
}

std::shared_ptr<SWidget> FSlotBase::DetachWidget()
{
    std::shared_ptr<SWidget> Old = std::move(Widget);
    Widget = SNullWidget::NullWidget;
    return Old;
}

void FSlotBase::SetOwner(SWidget* InOwner)
{
    Owner = InOwner;
    AttachWidget(std::move(Widget));
}
