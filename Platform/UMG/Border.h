#pragma once
// UBorder: a brush behind one child (SBorder).

#include "Slate/Styling/SlateBrush.h"
#include "UMG/ContentWidget.h"

class SBorder;

class UBorder : public UContentWidget
{
    DECLARE_CLASS(UBorder, UContentWidget)

public:
    static void BindMembers(TClassBuilder<UBorder>& B);
    // The Slate border may outlive this object: it stops drawing the brush kept here.
    ~UBorder() override;

    FSlateBrush Background;
    FLinearColor BrushColor = FLinearColor::White;
    FLinearColor ContentColorAndOpacity = FLinearColor::White;
    FMargin Padding = FMargin(4.0f, 2.0f);

    void SetBrush(const FSlateBrush& InBrush);
    void SetBrushColor(FLinearColor InColor);
    void SetContentColorAndOpacity(FLinearColor InColor);
    void SetPadding(FMargin InPadding);

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;
    void ApplyContentSlot(const UContentSlot& Slot) override;

protected:
    UClass* GetSlotClass() const override;
    // The content takes the padding set so far, as it is set before or after.
    void OnSlotAdded(UPanelSlot* Slot) override;
    std::shared_ptr<SWidget> RebuildWidget() override;
    void SetSlateContent(const std::shared_ptr<SWidget>& Content) override;

private:
    std::shared_ptr<SBorder> MyBorder;
};
