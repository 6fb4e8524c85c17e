#pragma once
// UContentSlot: the slot of a content widget's one child (a border's, a
// button's, a check box's): padding and alignment, applied by the owner.
// UBorderSlot, UButtonSlot and USizeBoxSlot are its engine-named kinds; a
// scroll box's children are placed the same way (UScrollBoxSlot).

#include "UMG/PanelSlot.h"
#include "UMG/SlateWrapperTypes.h"

class UContentSlot : public UPanelSlot
{
    DECLARE_CLASS(UContentSlot, UPanelSlot)

public:
    static void BindMembers(TClassBuilder<UContentSlot>& B);

    FMargin Padding;
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    EVerticalAlignment VerticalAlignment = VAlign_Fill;

    void SetPadding(FMargin InPadding);
    void SetHorizontalAlignment(EHorizontalAlignment InAlignment);
    void SetVerticalAlignment(EVerticalAlignment InAlignment);
    void SynchronizeProperties() override;
};

class UBorderSlot : public UContentSlot
{
    DECLARE_CLASS(UBorderSlot, UContentSlot)
};

class UButtonSlot : public UContentSlot
{
    DECLARE_CLASS(UButtonSlot, UContentSlot)
};
