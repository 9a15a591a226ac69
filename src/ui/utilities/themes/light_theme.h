/*
 * Pairs the light theme's fixed id with its AppTheme description.
 */
#pragma once

#include "ui/utilities/themes/app_theme.h"

class LightTheme {
public:
    static inline const QString id = QStringLiteral("light_theme");
    LightTheme();
    AppTheme theme;
};
