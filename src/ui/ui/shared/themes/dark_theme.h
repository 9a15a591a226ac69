#pragma once

#include "ui/shared/themes/app_theme.h"

class DarkTheme {
public:
    static inline const QString id = QStringLiteral("dark_theme");
    DarkTheme();
    AppTheme theme;
};
