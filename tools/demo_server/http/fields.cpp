/*
 * Reads typed values out of one JSON object and throws a Refusal at the first that is missing, of
 * the wrong type or out of bounds. Required values pass through present(); the optional readers
 * ask has() first and then call their required counterpart, so a value that is given meets the
 * same checks either way. Numbers other than integers share finite() and texts share anyText(),
 * with the bounds tested on top.
 */
#include "http/fields.h"

#include "contract/shared/limits.h"
#include "http/refusal.h"

#include <cmath>

namespace {
bool isWhole(const QJsonValue &value) {
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Below 9.0e15, just under 2^53, a double holds every whole number exactly, and the cast to
    // qint64 in integer() cannot overflow. So 3.0 passes and 3.5 does not.
    return std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9.0e15;
}

QString shown(double bound) {
    // At most 12 significant digits and no trailing zeros: a bound of 100.0 reads "100" in the
    // message.
    return QString::number(bound, 'g', 12);
}

Refusal wrongType(const char *key, const char *expected) {
    return Refusal::badInput(
        QStringLiteral("\"%1\" must be %2.").arg(QLatin1String(key), QLatin1String(expected)));
}
} // namespace

Fields::Fields(QJsonObject object)
    : _object(std::move(object)) {
}

bool Fields::has(const char *key) const {
    const QJsonValue value = _object.value(QLatin1String(key));
    // An explicit null counts as missing here, and so for every reader that asks has() or
    // present().
    return !value.isUndefined() && !value.isNull();
}

QJsonValue Fields::present(const char *key, const char *expected) const {
    if (!has(key))
        throw Refusal::badInput(QStringLiteral("\"%1\" is missing; it must be %2.")
                                    .arg(QLatin1String(key), QLatin1String(expected)));
    return _object.value(QLatin1String(key));
}

qint64 Fields::integer(const char *key) const {
    const QJsonValue value = present(key, "a whole number");
    if (!isWhole(value))
        throw wrongType(key, "a whole number");
    // The argument is only what toInteger() falls back on; after isWhole() the cast loses nothing.
    return value.toInteger(qint64(value.toDouble()));
}

std::optional<qint64> Fields::optionalInteger(const char *key) const {
    if (!has(key))
        return std::nullopt;
    return integer(key);
}

double Fields::number(const char *key) const {
    // The limit is the same in both directions, so negative numbers are allowed.
    return number(key, -Limits::maxAmount, Limits::maxAmount);
}

std::optional<double> Fields::optionalNumber(const char *key) const {
    return optionalNumber(key, -Limits::maxAmount, Limits::maxAmount);
}

double Fields::finite(const char *key) const {
    const QJsonValue value = present(key, "a number");
    // Tested before any range, because NaN compares false with both bounds and would slip through
    // number() and positive().
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        throw wrongType(key, "a number");
    return value.toDouble();
}

double Fields::number(const char *key, double low, double high) const {
    const double number = finite(key);
    // Both bounds are themselves allowed.
    if (number < low || number > high)
        throw Refusal::badInput(QStringLiteral("\"%1\" must be a number from %2 to %3.")
                                    .arg(QLatin1String(key), shown(low), shown(high)));
    return number;
}

std::optional<double> Fields::optionalNumber(const char *key, double low, double high) const {
    if (!has(key))
        return std::nullopt;
    return number(key, low, high);
}

double Fields::positive(const char *key, double high) const {
    const double number = finite(key);
    // Unlike number(), the lower bound is left out: 0 is refused, while `high` itself is accepted.
    if (number <= 0 || number > high)
        throw Refusal::badInput(QStringLiteral("\"%1\" must be a number above 0 and at most %2.")
                                    .arg(QLatin1String(key), shown(high)));
    return number;
}

QString Fields::anyText(const char *key) const {
    const QJsonValue value = present(key, "a text");
    if (!value.isString())
        throw wrongType(key, "a text");
    return value.toString();
}

QString Fields::text(const char *key, qsizetype length) const {
    QString value = anyText(key);
    // QString counts UTF-16 units, so a character outside the basic plane, such as an emoji,
    // counts as two.
    if (value.size() > length)
        throw Refusal::badInput(QStringLiteral("\"%1\" has more than %2 characters.")
                                    .arg(QLatin1String(key))
                                    .arg(length));
    return value;
}

QString Fields::upload(const char *key) const {
    // Goes past text() on purpose, since its length limit would refuse a large file.
    return anyText(key);
}

std::optional<QString> Fields::optionalUpload(const char *key) const {
    if (!has(key))
        return std::nullopt;
    return upload(key);
}

QString Fields::filledText(const char *key, qsizetype length) const {
    const QString value = text(key, length);
    // Trimmed for the test only: " a " is returned with its blanks.
    if (value.trimmed().isEmpty())
        throw Refusal::badInput(
            QStringLiteral("\"%1\" must not be empty.").arg(QLatin1String(key)));
    return value;
}

std::optional<QString> Fields::optionalText(const char *key, qsizetype length) const {
    if (!has(key))
        return std::nullopt;
    // An empty text counts as given and comes back as an empty string, not as nothing.
    return text(key, length);
}

bool Fields::flag(const char *key, bool fallback) const {
    // Missing and null give the fallback, but a value of another type, such as 0 or "true", is
    // refused rather than converted.
    if (!has(key))
        return fallback;
    const QJsonValue value = _object.value(QLatin1String(key));
    if (!value.isBool())
        throw wrongType(key, "true or false");
    return value.toBool();
}

QJsonArray Fields::list(const char *key) const {
    const QJsonValue value = present(key, "a list");
    if (!value.isArray())
        throw wrongType(key, "a list");
    QJsonArray items = value.toArray();
    // Refuses a longer list whole instead of cutting it. objects() reads through here, so it has
    // the same limit.
    if (items.size() > Limits::maxListItems)
        throw Refusal::badInput(QStringLiteral("\"%1\" may hold at most %2 items.")
                                    .arg(QLatin1String(key))
                                    .arg(Limits::maxListItems));
    return items;
}

QList<Fields> Fields::objects(const char *key) const {
    QList<Fields> result;
    for (const QJsonValue &item : list(key)) {
        // One element of another type refuses the whole list, and the message names the list's
        // key, not the element.
        if (!item.isObject())
            throw wrongType(key, "a list of objects");
        result.append(Fields(item.toObject()));
    }
    return result;
}
