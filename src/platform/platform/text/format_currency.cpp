/*
 * Builds money text from a rounded amount: sign, symbol, grouped integer digits, then the two
 * decimals.
 */
#include "platform/text/format_currency.h"

#include "platform/text/number_helper.h"

#include <cmath>

QString FormatCurrency::format(double value, const QString &symbol) {
    if (std::isnan(value))
        return symbol + QStringLiteral("NaN");
    // The sign follows the amount as shown: -0.001 is "$ 0.00", not "-$ 0.00".
    const double rounded = NumberHelper::NumberToDecimals(value);
    const QString sign = rounded < 0 ? QStringLiteral("-") : QString();
    if (std::isinf(rounded))
        return sign + symbol + QStringLiteral("∞");

    const QString digits = QString::number(std::fabs(rounded), 'f', 2);
    const qsizetype point = digits.indexOf(u'.');
    QString grouped;
    grouped.reserve(digits.size() + point / 3);
    for (qsizetype i = 0; i < point; ++i) {
        // A comma goes where the digits left before the point are a multiple of three: for
        // 1234567.50 point is 7, so before i = 1 and i = 4, giving 1,234,567.50.
        if (i > 0 && (point - i) % 3 == 0)
            grouped += u',';
        grouped += digits[i];
    }
    return sign + symbol + grouped + digits.mid(point);
}
