#pragma once

#include "ui/shared/themes/app_theme.h"

// The colours of the light and the dark theme, from one table of roles.
namespace ThemePalette {
ThemeColors light();
ThemeColors dark();
} // namespace ThemePalette
