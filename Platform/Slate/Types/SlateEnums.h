/*
 * Gives the widgets a shared set of choices and flags, each stored in one byte. Older style
 * enumerations are unscoped and rely on a name prefix or a namespace to keep names apart, while
 * the enum classes need their type name and do not convert to integers. The first enumerator is 0,
 * which is what an argument declared with SLATE_ARGUMENT holds until it is given, so reordering a
 * list can change defaults.
 */
#pragma once
// The small enumerations of the widget toolkit, named as the engine names them.

#include <cstdint>

enum EHorizontalAlignment : uint8_t
{
    // Zero, so an alignment that was value-initialised fills its space.
    HAlign_Fill,
    HAlign_Left,
    HAlign_Center,
    HAlign_Right,
};

enum EVerticalAlignment : uint8_t
{
    VAlign_Fill,
    VAlign_Top,
    VAlign_Center,
    VAlign_Bottom,
};

namespace ETextJustify
{
    enum Type : uint8_t
    {
        Left,
        Center,
        Right,
    };
}

// Why an edited text was committed.
namespace ETextCommit
{
    enum Type : uint8_t
    {
        Default,
        OnEnter,
        OnUserMovedFocus,
        OnCleared,
    };
}

// A value-initialised cause would be Mouse, which is why FFocusEvent and FReply name SetDirectly
// as their default.
enum class EFocusCause : uint8_t
{
    Mouse,
    Navigation,
    SetDirectly,
    Cleared,
    OtherWidgetLostFocus,
    WindowActivate,
};

enum class EWidgetClipping : uint8_t
{
    Inherit,
    ClipToBounds,
    ClipToBoundsWithoutIntersecting,
    ClipToBoundsAlways,
    OnDemand,
};

namespace EMouseCursor
{
    enum Type : uint8_t
    {
        // Zero is None, not Default; FCursorReply therefore sets Default explicitly.
        None,
        Default,
        TextEditBeam,
        ResizeLeftRight,
        ResizeUpDown,
        ResizeSouthEast,
        ResizeSouthWest,
        CardinalCross,
        Crosshairs,
        Hand,
        GrabHand,
        GrabHandClosed,
        SlashedCircle,
        EyeDropper,
    };
}

enum class EActiveTimerReturnType : uint8_t
{
    Stop,
    Continue,
};

namespace EStretch
{
    enum Type : uint8_t
    {
        None,
        Fill,
        ScaleToFit,
        ScaleToFitX,
        ScaleToFitY,
        ScaleToFill,
        UserSpecified,
    };
}

namespace EStretchDirection
{
    enum Type : uint8_t
    {
        Both,
        DownOnly,
        UpOnly,
    };
}

enum class ECheckBoxState : uint8_t
{
    Unchecked,
    Checked,
    Undetermined,
};

namespace ESlateCheckBoxType
{
    enum Type : uint8_t
    {
        CheckBox,
        ToggleButton,
    };
}

namespace ESelectInfo
{
    enum Type : uint8_t
    {
        OnKeyPress,
        OnNavigation,
        OnMouseClick,
        Direct,
    };
}

enum EMenuPlacement : uint8_t
{
    MenuPlacement_BelowAnchor,
    MenuPlacement_CenteredBelowAnchor,
    MenuPlacement_BelowRightAnchor,
    MenuPlacement_ComboBox,
    MenuPlacement_ComboBoxRight,
    MenuPlacement_MenuRight,
    MenuPlacement_AboveAnchor,
    MenuPlacement_CenteredAboveAnchor,
    MenuPlacement_AboveRightAnchor,
    MenuPlacement_MenuLeft,
    MenuPlacement_Center,
    MenuPlacement_RightLeftCenter,
    MenuPlacement_MatchBottomLeft,
};

namespace EButtonClickMethod
{
    enum Type : uint8_t
    {
        // Pressed on the button, released on it.
        DownAndUp,
        MouseDown,
        MouseUp,
        PreciseClick,
    };
}

namespace EProgressBarFillType
{
    enum Type : uint8_t
    {
        LeftToRight,
        RightToLeft,
        FillFromCenter,
        TopToBottom,
        BottomToTop,
    };
}

enum class EScrollBarVisibility : uint8_t
{
    // Shown only while the content does not fit.
    Auto,
    AlwaysVisible,
    Hidden,
};

struct FPopupTransitionEffect
{
    enum ETransitionType : uint8_t
    {
        None,
        ComboButton,
        TopMenu,
        SubMenu,
        TypeInPopup,
        ContextMenu,
    };
    // Not explicit, so an enumerator can be passed where an effect is expected.
    FPopupTransitionEffect(ETransitionType InType = None) : SlideDirection(InType) {}
    ETransitionType SlideDirection;
};

// What a change of a widget asks to be redone.
enum class EInvalidateWidgetReason : uint8_t
{
    // One bit per reason, so reasons can be combined in a byte. Six of the eight bits are taken; a
    // new reason needs its own bit.
    None = 0,
    Layout = 1 << 0,
    Paint = 1 << 1,
    Volatility = 1 << 2,
    ChildOrder = 1 << 3,
    RenderTransform = 1 << 4,
    Visibility = 1 << 5,
};

// An enum class has no operator| of its own. Layout | Paint gives 1 | 2 = 3, which is no named
// enumerator but a valid set of bits.
constexpr EInvalidateWidgetReason operator|(EInvalidateWidgetReason A, EInvalidateWidgetReason B)
{
    return static_cast<EInvalidateWidgetReason>(static_cast<uint8_t>(A) | static_cast<uint8_t>(B));
}
// Returns bool, not a mask: true when the two share at least one bit. (Layout | Paint) & Paint is
// 3 & 2, so true; the same set & Visibility is 3 & 32, so false. None shares no bit and always
// gives false.
constexpr bool operator&(EInvalidateWidgetReason A, EInvalidateWidgetReason B)
{
    return (static_cast<uint8_t>(A) & static_cast<uint8_t>(B)) != 0;
}

namespace ESlateDrawEffect
{
    enum Type : uint8_t
    {
        None = 0,
        // Drawn greyed out: the widget or one of its parents is disabled.
        DisabledEffect = 1 << 0,
    };
}
