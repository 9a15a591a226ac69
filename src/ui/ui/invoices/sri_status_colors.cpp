/*
 * Maps a status mark to its colour by exact, case-sensitive comparison, so a translated or
 * differently cased mark gets the transparent colour.
 */
#include "ui/invoices/sri_status_colors.h"

QColor SriStatusColors::of(const QString &mark) {
    if (mark == QLatin1String("Authorized"))
        return QColor::fromRgba(0xFF58D68D);
    if (mark == QLatin1String("Sent To SRI"))
        return QColor::fromRgba(0xFF5DADE2);
    if (mark == QLatin1String("Error SRI"))
        return QColor::fromRgba(0xFFE74C3C);
    if (mark == QLatin1String("Pending Send To SRI"))
        return QColor::fromRgba(0xFFAAB7B8);
    // fromRgba() keeps the alpha of 0; the plain QRgb constructor would ignore it and give opaque
    // black.
    return QColor::fromRgba(0x00000000);
}
