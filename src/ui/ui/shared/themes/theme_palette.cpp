/*
 * Keeps both themes' colours in one table and copies one column of it into a ThemeColors on
 * request. light() and dark() differ only in the flag they pass to colours(), which walks the
 * table row by row. A role without a row is not set here and keeps whatever ThemeColors starts
 * with, so a new role needs a row with both its colours.
 */
#include "ui/shared/themes/theme_palette.h"

namespace {
// Each colour role of the two themes, light then dark, side by side.
struct Entry {
    // A pointer to a member names the field to fill, which lets one loop write to any role without
    // a case for each.
    QColor ThemeColors::*role;
    QColor light;
    QColor dark;
};

// The list is built at the first call and then shared. Being local to the function, it is ready
// even when a static object elsewhere asks for colours during start-up.
const QList<Entry> &table() {
    static const QList<Entry> entries{
        {&ThemeColors::background, QColor(Qt::white), QColor(0x1D, 0x1D, 0x1D)},
        {&ThemeColors::text, QColor(0, 0, 0, 0xDD), QColor(Qt::white)},
        {&ThemeColors::mutedText, QColor(0, 0, 0, 0x99), QColor(Qt::white)},
        {&ThemeColors::strongText, QColor(Qt::black), QColor(Qt::white)},
        {&ThemeColors::divider, QColor(0, 0, 0, 0x1F), QColor(Qt::white)},
        {&ThemeColors::tableLine, QColor(0, 0, 0, 0x1F), QColor(255, 255, 255, 0x1F)},
        {&ThemeColors::unselected, QColor(0, 0, 0, 0x8A), QColor(255, 255, 255, 0xB3)},
        {&ThemeColors::disabled, QColor(0, 0, 0, 0x61), QColor(0xF5, 0xF5, 0xF5)},
        // The disabled text colour would make a near-white button under light text.
        {&ThemeColors::disabledButton, QColor(0, 0, 0, 0x1F), QColor(0x3A, 0x3A, 0x3A)},
        {&ThemeColors::indicator, QColor(0xE3, 0xF2, 0xFD), QColor(0x69, 0xB1, 0xF5)},
        {&ThemeColors::inputFill, QColor(0xF5, 0xF5, 0xF5), QColor(0x4A, 0x4A, 0x4A)},
        {&ThemeColors::inputText, QColor(0, 0, 0, 0xDD), QColor(Qt::white)},
        {&ThemeColors::hint, QColor(0x61, 0x61, 0x61), QColor(0xCC, 0xCC, 0xCC)},
        {&ThemeColors::focus, QColor(0x0D, 0x58, 0xD9), QColor(0x9C, 0xCB, 0xFA)},
        {&ThemeColors::readOnlyOutline, QColor(0x8A, 0x8A, 0x8A), QColor(0x9E, 0x9E, 0x9E)},
        {&ThemeColors::error, QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0x8A, 0x80)},
        {&ThemeColors::neutralButton, QColor(0xE0, 0xE0, 0xE0), QColor(0x5A, 0x5A, 0x5A)},
        {&ThemeColors::neutralButtonHover, QColor(0xD2, 0xD2, 0xD2), QColor(0x6A, 0x6A, 0x6A)},
        {&ThemeColors::neutralButtonPressed, QColor(0xC2, 0xC2, 0xC2), QColor(0x4A, 0x4A, 0x4A)},
        {&ThemeColors::neutralButtonText, QColor(0x21, 0x21, 0x21), QColor(Qt::white)},
        {&ThemeColors::accentText, QColor(0x0D, 0x58, 0xD9), QColor(0x69, 0xB1, 0xF5)},
        {&ThemeColors::chipBackground, QColor(0xF5, 0xF5, 0xF5), QColor(255, 255, 255, 0x1F)},
        {&ThemeColors::icon, QColor(0, 0, 0, 0xDD), QColor(Qt::white)},
        {&ThemeColors::splash, QColor(0xC8, 0xC8, 0xC8, 0x66), QColor(0xCC, 0xCC, 0xCC, 0x40)},
        {&ThemeColors::highlight, QColor(0xBC, 0xBC, 0xBC, 0x66), QColor(0xCC, 0xCC, 0xCC, 0x40)},
    };
    return entries;
}

ThemeColors colours(bool dark) {
    ThemeColors c;
    // Set by hand, since the table's rows can only point at QColor members.
    c.dark = dark;
    for (const Entry &entry : table())
        c.*entry.role = dark ? entry.dark : entry.light;
    return c;
}
} // namespace

ThemeColors ThemePalette::light() {
    return colours(false);
}

ThemeColors ThemePalette::dark() {
    return colours(true);
}
