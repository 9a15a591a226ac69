/*
 * Fills in the dark theme's colours role by role and hands them, with the theme's id, to
 * AppTheme::build. The same values stand in the dark column of the table in theme_palette.cpp, so
 * a colour changed in one place has to be changed in the other to keep them equal.
 */
#include "ui/shared/themes/dark_theme.h"

DarkTheme::DarkTheme() {
    ThemeColors c;
    c.dark = true;
    c.background = QColor(0x1D, 0x1D, 0x1D);
    c.text = Qt::white;
    c.mutedText = Qt::white;
    c.strongText = Qt::white;
    c.divider = Qt::white;
    // Alpha 0x1F is 31 of 255, about 12% white: over the 0x1D background it shows as roughly 0x38.
    c.tableLine = QColor(255, 255, 255, 0x1F);
    c.unselected = QColor(255, 255, 255, 0xB3);
    c.disabled = QColor(0xF5, 0xF5, 0xF5);
    // The disabled text colour would make a near-white button under light text.
    c.disabledButton = QColor(0x3A, 0x3A, 0x3A);
    c.indicator = QColor(0x69, 0xB1, 0xF5);
    c.inputFill = QColor(0x4A, 0x4A, 0x4A);
    c.inputText = Qt::white;
    c.hint = QColor(0xCC, 0xCC, 0xCC);
    c.focus = QColor(0x9C, 0xCB, 0xFA);
    c.readOnlyOutline = QColor(0x9E, 0x9E, 0x9E);
    c.error = QColor(0xFF, 0x8A, 0x80);
    c.neutralButton = QColor(0x5A, 0x5A, 0x5A);
    c.neutralButtonHover = QColor(0x6A, 0x6A, 0x6A);
    c.neutralButtonPressed = QColor(0x4A, 0x4A, 0x4A);
    c.neutralButtonText = Qt::white;
    c.accentText = QColor(0x69, 0xB1, 0xF5);
    c.chipBackground = QColor(255, 255, 255, 0x1F);
    c.icon = Qt::white;
    c.splash = QColor(0xCC, 0xCC, 0xCC, 0x40);
    c.highlight = QColor(0xCC, 0xCC, 0xCC, 0x40);
    theme = AppTheme::build(id, c);
}
