/*
 * Keeps one table from key name to display text and flags, and answers FKey's questions by looking
 * the key's name up in it. The table is filled on first use and not changed afterwards. The EKeys
 * constants are separate objects tied to it by name alone, so a key added to EKeys also needs an
 * entry in the table, or it counts as not valid and shows its bare name. FromCharacter goes from a
 * typed character to one of these keys.
 */
#include "Input/Keys.h"

#include "Core/CaseBlind.h"

#include <unordered_map>

namespace
{
    // Separate bits tested with a mask, so one key can carry several.
    enum EKeyFlags : unsigned
    {
        KeyFlag_None = 0,
        KeyFlag_Modifier = 1,
        KeyFlag_Mouse = 2,
    };

    struct FKeyDetails
    {
        std::string DisplayName;
        unsigned Flags = KeyFlag_None;
    };

    // Every key of EKeys, with the text a user reads on it.
    const TCaseBlindMap<FKeyDetails>& KnownKeys()
    {
        // Filled on the first call, so a lookup made while other static objects are still being
        // set up finds the table ready; the language makes that first call thread-safe.
        static const TCaseBlindMap<FKeyDetails> Keys = [] {
            TCaseBlindMap<FKeyDetails> Map;
            for (char Letter = 'A'; Letter <= 'Z'; ++Letter) Map[std::string(1, Letter)] = {std::string(1, Letter)};
            const char* Digits[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
            // Digits are stored under their word but shown as a figure: "Seven" displays "7".
            for (int Digit = 0; Digit < 10; ++Digit) Map[Digits[Digit]] = {std::string(1, static_cast<char>('0' + Digit))};
            for (int Function = 1; Function <= 12; ++Function)
            {
                const std::string Name = "F" + std::to_string(Function);
                Map[Name] = {Name};
            }
            // An entry without a second value keeps KeyFlag_None. CapsLock is one of these, so
            // IsModifierKey is false for it, just as FModifierKeysState::AnyModifiersDown leaves
            // it out.
            const std::pair<const char*, FKeyDetails> Others[] = {
                {"Enter", {"Enter"}},
                {"Escape", {"Escape"}},
                {"SpaceBar", {"Space Bar"}},
                {"BackSpace", {"Backspace"}},
                {"Tab", {"Tab"}},
                {"Delete", {"Delete"}},
                {"Insert", {"Insert"}},
                {"Left", {"Left"}},
                {"Right", {"Right"}},
                {"Up", {"Up"}},
                {"Down", {"Down"}},
                {"Home", {"Home"}},
                {"End", {"End"}},
                {"PageUp", {"Page Up"}},
                {"PageDown", {"Page Down"}},
                {"CapsLock", {"Caps Lock"}},
                {"LeftShift", {"Left Shift", KeyFlag_Modifier}},
                {"RightShift", {"Right Shift", KeyFlag_Modifier}},
                {"LeftControl", {"Left Ctrl", KeyFlag_Modifier}},
                {"RightControl", {"Right Ctrl", KeyFlag_Modifier}},
                {"LeftAlt", {"Left Alt", KeyFlag_Modifier}},
                {"RightAlt", {"Right Alt", KeyFlag_Modifier}},
                {"LeftCommand", {"Left Cmd", KeyFlag_Modifier}},
                {"RightCommand", {"Right Cmd", KeyFlag_Modifier}},
                {"LeftMouseButton", {"Left Mouse Button", KeyFlag_Mouse}},
                {"RightMouseButton", {"Right Mouse Button", KeyFlag_Mouse}},
                {"MiddleMouseButton", {"Middle Mouse Button", KeyFlag_Mouse}},
                {"ThumbMouseButton", {"Thumb Mouse Button", KeyFlag_Mouse}},
                {"ThumbMouseButton2", {"Thumb Mouse Button 2", KeyFlag_Mouse}},
                {"MouseX", {"Mouse X", KeyFlag_Mouse}},
                {"MouseY", {"Mouse Y", KeyFlag_Mouse}},
                {"MouseWheelAxis", {"Mouse Wheel Axis", KeyFlag_Mouse}},
            };
            for (const auto& [Name, Details] : Others) Map[Name] = Details;
            return Map;
        }();
        return Keys;
    }

    // Null when the table lacks the name. Otherwise the pointer leads into the static table, which
    // is not modified once built, so callers may read through it but do not own it.
    const FKeyDetails* Find(const FKey& Key)
    {
        const auto& Keys = KnownKeys();
        const auto It = Keys.find(Key.ToString());
        return It == Keys.end() ? nullptr : &It->second;
    }
}

bool FKey::IsValid() const { return Find(*this) != nullptr; }
bool FKey::IsModifierKey() const
{
    const FKeyDetails* Details = Find(*this);
    return Details && (Details->Flags & KeyFlag_Modifier);
}
bool FKey::IsMouseButton() const
{
    const FKeyDetails* Details = Find(*this);
    // The mouse flag also marks the axes, so the name has to tell them apart: "ThumbMouseButton2"
    // contains "Button", "MouseX" and "MouseWheelAxis" do not.
    return Details && (Details->Flags & KeyFlag_Mouse) && CaseBlind::Contains(ToString(), "Button");
}
std::string FKey::GetDisplayName() const
{
    const FKeyDetails* Details = Find(*this);
    // A key outside the table still has something to show: its own name.
    return Details ? Details->DisplayName : ToString();
}

const FKey EKeys::Invalid;
// These are built during static initialisation, whose order between source files is not fixed, so
// static objects elsewhere must not depend on them while being built.
const FKey EKeys::A("A"), EKeys::B("B"), EKeys::C("C"), EKeys::D("D"), EKeys::E("E"), EKeys::F("F"), EKeys::G("G"),
    EKeys::H("H"), EKeys::I("I"), EKeys::J("J"), EKeys::K("K"), EKeys::L("L"), EKeys::M("M"), EKeys::N("N"), EKeys::O("O"),
    EKeys::P("P"), EKeys::Q("Q"), EKeys::R("R"), EKeys::S("S"), EKeys::T("T"), EKeys::U("U"), EKeys::V("V"), EKeys::W("W"),
    EKeys::X("X"), EKeys::Y("Y"), EKeys::Z("Z");
const FKey EKeys::Zero("Zero"), EKeys::One("One"), EKeys::Two("Two"), EKeys::Three("Three"), EKeys::Four("Four"),
    EKeys::Five("Five"), EKeys::Six("Six"), EKeys::Seven("Seven"), EKeys::Eight("Eight"), EKeys::Nine("Nine");
const FKey EKeys::F1("F1"), EKeys::F2("F2"), EKeys::F3("F3"), EKeys::F4("F4"), EKeys::F5("F5"), EKeys::F6("F6"),
    EKeys::F7("F7"), EKeys::F8("F8"), EKeys::F9("F9"), EKeys::F10("F10"), EKeys::F11("F11"), EKeys::F12("F12");
const FKey EKeys::Enter("Enter"), EKeys::Escape("Escape"), EKeys::SpaceBar("SpaceBar"), EKeys::BackSpace("BackSpace"),
    EKeys::Tab("Tab"), EKeys::Delete("Delete"), EKeys::Insert("Insert");
const FKey EKeys::Left("Left"), EKeys::Right("Right"), EKeys::Up("Up"), EKeys::Down("Down"), EKeys::Home("Home"),
    EKeys::End("End"), EKeys::PageUp("PageUp"), EKeys::PageDown("PageDown");
const FKey EKeys::LeftShift("LeftShift"), EKeys::RightShift("RightShift"), EKeys::LeftControl("LeftControl"),
    EKeys::RightControl("RightControl"), EKeys::LeftAlt("LeftAlt"), EKeys::RightAlt("RightAlt"),
    EKeys::LeftCommand("LeftCommand"), EKeys::RightCommand("RightCommand");
const FKey EKeys::CapsLock("CapsLock");
const FKey EKeys::LeftMouseButton("LeftMouseButton"), EKeys::RightMouseButton("RightMouseButton"),
    EKeys::MiddleMouseButton("MiddleMouseButton"), EKeys::ThumbMouseButton("ThumbMouseButton"),
    EKeys::ThumbMouseButton2("ThumbMouseButton2");
const FKey EKeys::MouseX("MouseX"), EKeys::MouseY("MouseY"), EKeys::MouseWheelAxis("MouseWheelAxis");

// Looks at the character alone, not at a keyboard layout: '!' gives Invalid, although many
// keyboards type it with the 1 key.
FKey EKeys::FromCharacter(char32_t Character)
{
    // The two cases lie 32 apart in ASCII: 'l' (108) becomes 'L' (76), so the next test needs only
    // the upper-case range.
    if (Character >= 'a' && Character <= 'z') Character -= 'a' - 'A';
    // The range test comes first, so narrowing char32_t to char loses nothing.
    if (Character >= 'A' && Character <= 'Z') return FKey(FName(std::string(1, static_cast<char>(Character))));
    static const char* Digits[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    // The distance from '0' is the index: '7' - '0' is 7, which picks "Seven". The order of Digits
    // must therefore stay numeric.
    if (Character >= '0' && Character <= '9') return FKey(Digits[Character - '0']);
    if (Character == ' ') return SpaceBar;
    // Either line-end character counts, so "\r\n" fed in one by one gives Enter twice.
    if (Character == '\n' || Character == '\r') return Enter;
    if (Character == '\t') return Tab;
    return Invalid;
}
