/*
 * Turns form text and files into request values, with an empty optional standing for input that
 * gives no value.
 */
#include "utilities/general/form_values.h"

#include <cmath>

std::optional<double> FormValues::decimal(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QDateTime> FormValues::dayMonthYear(const QString &text) {
    const QDate day = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!day.isValid())
        return std::nullopt;
    return QDateTime(day, QTime(0, 0));
}

std::optional<QString> FormValues::textOrNull(const QString &text) {
    // Not trimmed: a single blank counts as text and is kept.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString FormValues::fileUploadText(const QByteArray &bytes, const QString &fileName) {
    // Only the last section is taken: "prices.tar.gz" gives "gz".
    const QString extension = fileName.section(QLatin1Char('.'), -1);
    return QString::fromLatin1(bytes.toBase64()) + QLatin1Char(' ') + extension;
}
