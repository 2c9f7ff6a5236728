/*
 * Translates between key codes and their text names, in both directions. One table, indexed by the
 * code's integer value, serves both: KeyCodeName reads it directly, while KeyCodeFromName searches
 * it after trying a bare digit and before trying the aliases. Aliases therefore work for reading
 * only, and a key is written back under its table name.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace vg {

namespace {

// Entry i names the key whose enum value is i, so the order must follow KeyCode exactly; an entry
// inserted or moved on one side only would shift the names after it.
constexpr std::array<std::string_view, KeyCodeCount> Names = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Space",
    "Return",
    "Escape",
    "Tab",
    "Backspace",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "CapsLock",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Minus",
    "Equals",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "Semicolon",
    "Quote",
    "Comma",
    "Period",
    "Slash",
    "BackQuote",
    "Keypad0",
    "Keypad1",
    "Keypad2",
    "Keypad3",
    "Keypad4",
    "Keypad5",
    "Keypad6",
    "Keypad7",
    "Keypad8",
    "Keypad9",
    "KeypadEnter",
    "KeypadPlus",
    "KeypadMinus",
    "KeypadMultiply",
    "KeypadDivide",
    "KeypadPeriod",
};

struct Alias {
    std::string_view name;
    KeyCode key;
};
constexpr Alias Aliases[] = {
    {"Enter", KeyCode::Return},
    {"Esc", KeyCode::Escape},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
    {"Left", KeyCode::LeftArrow},
    {"Right", KeyCode::RightArrow},
    {"Shift", KeyCode::LeftShift},
    {"Ctrl", KeyCode::LeftControl},
    {"Control", KeyCode::LeftControl},
    {"LeftCtrl", KeyCode::LeftControl},
    {"RightCtrl", KeyCode::RightControl},
    {"Alt", KeyCode::LeftAlt},
    {"Del", KeyCode::Delete},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // The casts are needed because std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold where it is signed.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < KeyCodeCount ? Names[i] : std::string_view("None");
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // A single digit maps by offset from Alpha0: "7" gives Alpha0 + 7, which is Alpha7 as long as
    // the ten digit codes stay consecutive in the enum.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    // Starts at 1 to skip None, so the text "None" gives nullopt rather than a key.
    for (int i = 1; i < KeyCodeCount; ++i)
        if (EqualsIgnoreCase(Names[i], name))
            return static_cast<KeyCode>(i);
    for (const Alias& a : Aliases)
        if (EqualsIgnoreCase(a.name, name))
            return a.key;
    return std::nullopt;
}

}  // namespace vg
