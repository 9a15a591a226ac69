/*
 * Holds the light theme under its fixed id, built from ThemePalette's light colours.
 */
#pragma once

#include "ui/shared/themes/app_theme.h"
#include "ui/shared/themes/theme_palette.h"

class LightTheme {
public:
    static inline const QString id = QStringLiteral("light_theme");
    AppTheme theme = AppTheme::build(id, ThemePalette::light());
};
