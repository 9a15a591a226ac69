#pragma once

#include "ui/shared/themes/app_theme.h"

class LightTheme {
public:
    static inline const QString id = QStringLiteral("light_theme");
    LightTheme();
    AppTheme theme;
};
