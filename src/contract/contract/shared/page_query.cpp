/*
 * Turns the page a client asks for into a query string and back. text() writes the values that are
 * set through addIfSet and the flags through addFlag; read() takes the same parameters out through
 * textOf, numberOf and flagOf, the last two throwing through refuse on text they cannot read. Both
 * methods spell out the parameter names, so a new filter has to be added to each under the same
 * name.
 */
#include "contract/shared/page_query.h"

#include "platform/json/json_record.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The shortest decimal text that reads back as the same number, always with a
// fraction ("10.0", "0.1"); exponent form from 1e21 up and below 1e-6
// ("1e+21", "1.5e-7").
QString numberText(double value) {
    // NaN and the infinities have no digits and exponent to take apart below. numberOf refuses
    // them when the text is read back.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // The sign test at the end, value < 0, is false for -0.0, so its sign has to be kept here.
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Without a precision to_chars gives the fewest digits that read back the same. The longest,
    // such as "1.7976931348623157e+308", takes 23 characters, so the buffer cannot run out.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    // 12.5 comes as "1.25e+01": digits "125", exponent 1, point 2, put together again as "12.5".
    const QString scientific = QString::fromLatin1(buffer, result.ptr - buffer);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(e);
    digits.remove(QLatin1Char('.'));
    const int exponent = scientific.mid(e + 1).toInt();
    const int point = exponent + 1; // digits before the decimal point
    const int count = int(digits.size());

    QString text;
    // 1e21 has point 22 and 1.5e-7 has point -6, so both take the exponent form; 1e-6, with point
    // -5, is still written out as "0.000001".
    if (point > 21 || point <= -6) {
        text = digits.left(1);
        if (count > 1)
            text += QLatin1Char('.') + digits.mid(1);
        text += (exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+")) +
                QString::number(std::abs(exponent));
    } else if (point <= 0) {
        // 0.05 has digits "5" and point -1: one zero goes between "0." and the digits.
        text = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    } else if (point >= count) {
        // 10 has digits "1" and point 2, so one zero is added before the ".0".
        text = digits + QString(point - count, QLatin1Char('0')) + QStringLiteral(".0");
    } else {
        text = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    }
    return value < 0 ? QLatin1Char('-') + text : text;
}

// Starts with "&", so something must already follow the "?". Text that is set but empty is still
// written, as "query=", and so reads back as empty rather than missing.
void addIfSet(QString &query, const char *key, const std::optional<QString> &value) {
    if (value)
        query += QLatin1Char('&') + QLatin1String(key) + QLatin1Char('=') +
                 QString::fromLatin1(QUrl::toPercentEncoding(*value));
}

// The number goes through the text overload for its encoding: the plus sign of "1e+21" is sent as
// "%2B".
void addIfSet(QString &query, const char *key, const std::optional<double> &value) {
    if (value)
        addIfSet(query, key, std::optional<QString>(numberText(*value)));
}

void addFlag(QString &query, const char *key, bool value) {
    addIfSet(query, key, std::optional<QString>(value ? "true" : "false"));
}

// Gives messages such as "minPrice" must be a number. Since it never returns, flagOf can end on it
// without a value.
[[noreturn]] void refuse(const char *key, const char *what) {
    throw JsonError(std::string("\"") + key + "\" must be " + what + '.');
}

// Asks for the item's presence first, because queryItemValue gives empty text for a missing
// parameter too.
std::optional<QString> textOf(const QUrlQuery &query, const char *key) {
    const QString name = QLatin1String(key);
    if (!query.hasQueryItem(name))
        return std::nullopt;
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

std::optional<double> numberOf(const QUrlQuery &query, const char *key) {
    const auto text = textOf(query, key);
    if (!text || text->isEmpty())
        return std::nullopt;
    bool ok = false;
    const double number = text->toDouble(&ok);
    if (!ok || !std::isfinite(number))
        refuse(key, "a number");
    return number;
}

// Missing or empty counts as false. The comparison is exact, so "True" or "1" is refused.
bool flagOf(const QUrlQuery &query, const char *key) {
    const auto text = textOf(query, key);
    if (!text || text->isEmpty() || *text == QLatin1String("false"))
        return false;
    if (*text == QLatin1String("true"))
        return true;
    refuse(key, "true or false");
}

} // namespace

// The page is taken as given; only read() raises a low one to 1.
PageQuery PageQuery::of(const PaginationMetadataModel &metadata, int page) {
    return {metadata.copyWith({.currentPage = page})};
}

// The page comes first and without a condition, which lets each later parameter begin with "&".
QString PageQuery::text() const {
    QString text = QStringLiteral("?page=") + QString::number(currentPage);
    addIfSet(text, "orderBy", orderBy);
    addIfSet(text, "orderType", orderType);
    addIfSet(text, "query", query);
    addIfSet(text, "category", category);
    addIfSet(text, "brand", brand);
    addIfSet(text, "family", family);
    addIfSet(text, "unit", unit);
    addIfSet(text, "minPrice", minPrice);
    addIfSet(text, "maxPrice", maxPrice);
    addIfSet(text, "minStock", minStock);
    addIfSet(text, "maxStock", maxStock);
    addFlag(text, "warehouseFilter", warehouseFilter);
    addFlag(text, "completeProductsList", completeProductsList);
    addFlag(text, "isInvoice", isInvoice);
    return text;
}

// Parameters that are missing leave the record's defaults, so an empty query gives page 1 with no
// filters. An empty "page=" is refused, though, unlike an empty bound, and so is a number too
// large for an int.
PageQuery PageQuery::read(const QUrlQuery &query) {
    PageQuery list;
    if (const auto page = textOf(query, "page")) {
        bool ok = false;
        list.currentPage = page->toInt(&ok);
        if (!ok)
            refuse("page", "a whole number");
        // A page before the first is the first, as one after the last is the last.
        list.currentPage = std::max(list.currentPage, 1);
    }
    list.orderBy = textOf(query, "orderBy");
    list.orderType = textOf(query, "orderType");
    list.query = textOf(query, "query");
    list.category = textOf(query, "category");
    list.brand = textOf(query, "brand");
    list.family = textOf(query, "family");
    list.unit = textOf(query, "unit");
    list.minPrice = numberOf(query, "minPrice");
    list.maxPrice = numberOf(query, "maxPrice");
    list.minStock = numberOf(query, "minStock");
    list.maxStock = numberOf(query, "maxStock");
    list.warehouseFilter = flagOf(query, "warehouseFilter");
    list.completeProductsList = flagOf(query, "completeProductsList");
    list.isInvoice = flagOf(query, "isInvoice");
    return list;
}
