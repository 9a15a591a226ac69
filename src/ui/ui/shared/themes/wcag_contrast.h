#pragma once

#include <QColor>

// The contrast of two colours as the accessibility guidelines measure it.
namespace WcagContrast {

// A translucent colour as it shows over an opaque one.
QColor over(const QColor &top, const QColor &below);
// Relative luminance, 0 (black) to 1 (white).
double luminance(const QColor &color);
// From 1:1 to 21:1; translucent colours are seen over black.
double ratio(const QColor &a, const QColor &b);

} // namespace WcagContrast
