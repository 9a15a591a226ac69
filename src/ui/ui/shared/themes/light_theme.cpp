/*
 * Fills in the light theme's colours role by role and builds the theme from them under its id.
 * Many roles are black at partial alpha, so what they look like depends on the ground below. The
 * values equal the light column in theme_palette.cpp and have to be changed together with it.
 */
#include "ui/shared/themes/light_theme.h"

LightTheme::LightTheme() {
    ThemeColors c;
    c.dark = false;
    c.background = Qt::white;
    // Alpha 0xDD is 221 of 255, about 87% black: on white it shows as 0x22 grey.
    c.text = QColor(0, 0, 0, 0xDD);
    c.mutedText = QColor(0, 0, 0, 0x99);
    c.strongText = Qt::black;
    c.divider = QColor(0, 0, 0, 0x1F);
    c.tableLine = QColor(0, 0, 0, 0x1F);
    c.unselected = QColor(0, 0, 0, 0x8A);
    c.disabled = QColor(0, 0, 0, 0x61);
    c.disabledButton = QColor(0, 0, 0, 0x1F);
    c.indicator = QColor(0xE3, 0xF2, 0xFD);
    c.inputFill = QColor(0xF5, 0xF5, 0xF5);
    c.inputText = QColor(0, 0, 0, 0xDD);
    c.hint = QColor(0x61, 0x61, 0x61);
    c.focus = QColor(0x0D, 0x58, 0xD9);
    c.readOnlyOutline = QColor(0x8A, 0x8A, 0x8A);
    c.error = QColor(0xC6, 0x28, 0x28);
    c.neutralButton = QColor(0xE0, 0xE0, 0xE0);
    c.neutralButtonHover = QColor(0xD2, 0xD2, 0xD2);
    c.neutralButtonPressed = QColor(0xC2, 0xC2, 0xC2);
    c.neutralButtonText = QColor(0x21, 0x21, 0x21);
    c.accentText = QColor(0x0D, 0x58, 0xD9);
    c.chipBackground = QColor(0xF5, 0xF5, 0xF5);
    c.icon = QColor(0, 0, 0, 0xDD);
    c.splash = QColor(0xC8, 0xC8, 0xC8, 0x66);
    c.highlight = QColor(0xBC, 0xBC, 0xBC, 0x66);
    theme = AppTheme::build(id, c);
}
