/*
 * Blends translucent colours and compares luminances; ratio() makes both colours opaque over
 * black, then measures them.
 */
#include "ui/shared/themes/wcag_contrast.h"

#include <algorithm>
#include <cmath>

namespace WcagContrast {

QColor over(const QColor &top, const QColor &below) {
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)),
                            float(top.greenF() * a + below.greenF() * (1 - a)),
                            float(top.blueF() * a + below.blueF() * (1 - a)));
}

double luminance(const QColor &color) {
    const auto channel = [](double c) {
        // Undoes the sRGB gamma, since luminance is a weighted sum of linear light.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double ratio(const QColor &a, const QColor &b) {
    const double x = luminance(over(a, Qt::black));
    const double y = luminance(over(b, Qt::black));
    // The lighter one goes on top, so argument order does not matter: white and black give 1.05 /
    // 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace WcagContrast
