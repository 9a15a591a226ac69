#include "records/shared/metadata_utilities.h"

#include "records/shared/pagination_metadata_model.h"

#include <QUrl>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

// The shortest decimal text that reads back as the same number, always with a
// fraction ("10.0", "0.1"); exponent form from 1e21 up and below 1e-6
// ("1e+21", "1.5e-7").
QString numberText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const QString scientific = QString::fromLatin1(buffer, result.ptr - buffer);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(e);
    digits.remove(QLatin1Char('.'));
    const int exponent = scientific.mid(e + 1).toInt();
    const int point = exponent + 1; // digits before the decimal point
    const int count = int(digits.size());

    QString text;
    if (point > 21 || point <= -6) {
        text = digits.left(1);
        if (count > 1)
            text += QLatin1Char('.') + digits.mid(1);
        text += (exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+")) +
                QString::number(std::abs(exponent));
    } else if (point <= 0) {
        text = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    } else if (point >= count) {
        text = digits + QString(point - count, QLatin1Char('0')) + QStringLiteral(".0");
    } else {
        text = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    }
    return value < 0 ? QLatin1Char('-') + text : text;
}

QString encoded(const QString &value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

void addIfSet(QString &query, const char *key, const std::optional<QString> &value) {
    if (value)
        query += QLatin1Char('&') + QLatin1String(key) + QLatin1Char('=') + encoded(*value);
}

void addIfSet(QString &query, const char *key, const std::optional<double> &value) {
    if (value)
        addIfSet(query, key, std::optional<QString>(numberText(*value)));
}

void addFlag(QString &query, const char *key, bool value) {
    addIfSet(query, key, std::optional<QString>(value ? "true" : "false"));
}

} // namespace

QString MetadataUtilities::createSearchParameters(int page,
                                                  const PaginationMetadataModel &metadata) {
    QString query = QStringLiteral("?page=") + QString::number(page);
    addIfSet(query, "orderBy", metadata.orderBy);
    addIfSet(query, "orderType", metadata.orderType);
    addIfSet(query, "query", metadata.query);
    addIfSet(query, "category", metadata.category);
    addIfSet(query, "brand", metadata.brand);
    addIfSet(query, "family", metadata.family);
    addIfSet(query, "unit", metadata.unit);
    addIfSet(query, "minPrice", metadata.minPrice);
    addIfSet(query, "maxPrice", metadata.maxPrice);
    addIfSet(query, "minStock", metadata.minStock);
    addIfSet(query, "maxStock", metadata.maxStock);
    addFlag(query, "warehouseFilter", metadata.warehouseFilter);
    addFlag(query, "completeProductsList", metadata.completeProductsList);
    addFlag(query, "isInvoice", metadata.isInvoice);
    return query;
}

QString MetadataUtilities::createSortParameters(const QString &orderBy, const QString &orderType,
                                                const PaginationMetadataModel &metadata) {
    return createSearchParameters(1,
                                  metadata.copyWith({.orderBy = orderBy, .orderType = orderType}));
}
