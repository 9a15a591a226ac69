/*
 * Converts between form text and the values that requests carry. Parsers answer nullopt for input
 * they cannot read, formatters give an empty text for an absent or unusable value, and no method
 * keeps state between calls.
 */
#include "platform/text/form_values.h"

#include <QLocale>

#include <cmath>

std::optional<double> FormValues::decimal(const QString &text) {
    // Written by hand: toDouble() takes exponents and "inf", and a comma only
    // in some locales; a cashier's comma is always the decimal point here.
    const QString trimmed = text.trimmed();
    QString plain;
    plain.reserve(trimmed.size());
    bool separator = false;
    bool digit = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= u'0' && c <= u'9') {
            digit = true;
            plain += c;
        } else if ((c == u'.' || c == u',') && !separator) {
            // A second separator falls through to the refusal below, so "1,234" reads as 1.234
            // while "1,234.5" gives none.
            separator = true;
            plain += u'.';
        } else if (c == u'-' && i == 0) {
            plain += c;
        } else {
            return std::nullopt;
        }
    }
    // Catches the empty text and a lone "-" or ".", which pass the loop.
    if (!digit)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // A digit string too large for a double overflows and is refused.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QDateTime> FormValues::dayMonthYear(const QString &text) {
    const QDate day = QDate::fromString(text.trimmed(), dayPattern);
    if (!day.isValid())
        return std::nullopt;
    return QDateTime(day, QTime(0, 0));
}

QString FormValues::dayMonthYearText(const std::optional<QDateTime> &day) {
    if (!day || !day->isValid())
        return QString();
    return day->date().toString(dayPattern);
}

QString FormValues::numericDateText(const std::optional<QDateTime> &day, const QString &language) {
    if (!day || !day->isValid())
        return QString();
    // A prefix test, so regional codes such as "es_MX" count too: 5 March 2024 is 5/3/2024 for
    // them and 3/5/2024 otherwise.
    const bool dayFirst = language.startsWith(QLatin1String("es"));
    return day->date().toString(dayFirst ? QStringLiteral("d/M/yyyy") : QStringLiteral("M/d/yyyy"));
}

QString FormValues::plainDecimal(const std::optional<double> &value) {
    if (!value || !std::isfinite(*value))
        return QString();
    // Fifteen significant digits at most: a sum's binary noise (0.1 + 0.2) does
    // not show. Fixed notation: a small rate reads 0.0000001, never 1e-07.
    QString text = QString::number(*value, 'g', 15);
    // The 'g' format switches to an exponent for tiny and huge values. The rounded text is parsed
    // back, not the original value, so the noise stays out: 1e-07 becomes 0.0000001 and 1e+15
    // becomes 1000000000000000.
    if (text.contains(QLatin1Char('e')))
        text = QString::number(QString::number(*value, 'g', 15).toDouble(), 'f',
                               QLocale::FloatingPointShortest);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

std::optional<QString> FormValues::textOrNull(const QString &text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString FormValues::fileUploadText(const QByteArray &bytes, const QString &fileName) {
    // "scan.tar.gz" gives "gz".
    const QString extension = fileName.section(QLatin1Char('.'), -1);
    return QString::fromLatin1(bytes.toBase64()) + QLatin1Char(' ') + extension;
}
