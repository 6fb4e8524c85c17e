#pragma once
// EVisibility: whether a widget is drawn, takes space and is hit by the pointer.
//
//                         drawn  takes space  hit itself  children hit
//   Visible                yes       yes         yes          yes
//   Collapsed              no        no          no           no
//   Hidden                 no        yes         no           no
//   HitTestInvisible       yes       yes         no           no
//   SelfHitTestInvisible   yes       yes         no           yes

#include <cstdint>
#include <string>

struct EVisibility
{
    static const EVisibility Visible;
    static const EVisibility Collapsed;
    static const EVisibility Hidden;
    static const EVisibility HitTestInvisible;
    static const EVisibility SelfHitTestInvisible;
    static const EVisibility All;

    constexpr EVisibility() : Value(VIS_Visible) {}

    constexpr bool operator==(const EVisibility&) const = default;

    constexpr bool IsVisible() const { return (Value & VIS_Visible) != 0; }
    constexpr bool IsHitTestVisible() const { return (Value & VIS_SelfHitTestVisible) != 0; }
    constexpr bool AreChildrenHitTestVisible() const { return (Value & VIS_ChildrenHitTestVisible) != 0; }
    // Engine names: "Visible", "Collapsed", "Hidden", "HitTestInvisible", "SelfHitTestInvisible".
    std::string ToString() const;

private:
    enum : uint8_t
    {
        VIS_Visible = 1 << 0,
        VIS_Hidden = 1 << 1,
        VIS_Collapsed = 1 << 2,
        VIS_SelfHitTestVisible = 1 << 3,
        VIS_ChildrenHitTestVisible = 1 << 4,
    };
    constexpr explicit EVisibility(uint8_t InValue) : Value(InValue) {}

    uint8_t Value;
};

inline constexpr EVisibility EVisibility::Visible{VIS_Visible | VIS_SelfHitTestVisible | VIS_ChildrenHitTestVisible};
inline constexpr EVisibility EVisibility::Collapsed{VIS_Collapsed};
inline constexpr EVisibility EVisibility::Hidden{VIS_Hidden};
inline constexpr EVisibility EVisibility::HitTestInvisible{VIS_Visible};
inline constexpr EVisibility EVisibility::SelfHitTestInvisible{VIS_Visible | VIS_ChildrenHitTestVisible};
inline constexpr EVisibility EVisibility::All{VIS_Visible | VIS_Hidden | VIS_Collapsed | VIS_SelfHitTestVisible | VIS_ChildrenHitTestVisible};
