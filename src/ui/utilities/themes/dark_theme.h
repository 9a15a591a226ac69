/*
 * Pairs the dark theme's fixed id with its AppTheme description.
 */
#pragma once

#include "ui/utilities/themes/app_theme.h"

class DarkTheme {
public:
    static inline const QString id = QStringLiteral("dark_theme");
    DarkTheme();
    AppTheme theme;
};
