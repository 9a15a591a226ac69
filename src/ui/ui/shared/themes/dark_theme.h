/*
 * Holds the dark theme under its fixed id, built from ThemePalette's dark colours.
 */
#pragma once

#include "ui/shared/themes/app_theme.h"
#include "ui/shared/themes/theme_palette.h"

class DarkTheme {
public:
    static inline const QString id = QStringLiteral("dark_theme");
    AppTheme theme = AppTheme::build(id, ThemePalette::dark());
};
