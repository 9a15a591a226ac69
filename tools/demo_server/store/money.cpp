/*
 * Amounts pass here between decimal numbers, as seed files and the wire write them, and the whole
 * cents that the database keeps. StoredAmounts::fromFile converts a row on the way in, choosing
 * its keys by table; linesForWire and paymentForWire convert back on the way out. Nothing in a row
 * tells which form it is in, so each conversion must run just once: 3.91 becomes 391, and a second
 * pass would make it 39100.
 */
#include "store/money.h"

#include <QJsonArray>
#include <QLocale>

#include <cmath>
#include <initializer_list>

Money Money::fromWire(double value) {
    // Within the largest amount the server takes (Limits::maxAmount), the
    // product is far inside the range of a whole number.
    return cents(std::llround(value * 100));
}

Money Money::stored(const QJsonValue &value) {
    // A whole number is taken exactly; the rounded double is only the fallback, so 12.6 gives 13
    // cents.
    return cents(value.toInteger(std::llround(value.toDouble())));
}

QString Money::text() const {
    // The digits come from the absolute amount so that the sign can stand before the "$": -5 cents
    // gives "-$ 0.05".
    const QString digits = QLocale(QLocale::English, QLocale::UnitedStates)
                               .toString(double(std::abs(_cents)) / 100, 'f', 2);
    return (_cents < 0 ? QStringLiteral("-$ ") : QStringLiteral("$ ")) + digits;
}

namespace {
void inCents(QJsonObject &row, std::initializer_list<const char *> keys) {
    for (const char *key : keys) {
        const QJsonValue value = row.value(QLatin1String(key));
        // A missing, null or text value stays as it is, so one list of keys can serve tables that
        // hold only some of them.
        if (value.isDouble())
            row.insert(QLatin1String(key), Money::fromWire(value.toDouble()).toStored());
    }
}

// Each object of the list at `key`, changed by `change`.
template <typename Change> void eachOf(QJsonObject &row, const char *key, Change change) {
    const QJsonValue value = row.value(QLatin1String(key));
    if (!value.isArray())
        return;
    // The list and its elements are copies: without the writes back into the list and then the
    // row, the changes would be lost.
    QJsonArray list = value.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject element = list.at(i).toObject();
        change(element);
        list.replace(i, element);
    }
    row.insert(QLatin1String(key), list);
}

// The priced lines an order keeps (invoices and credit notes keep them too).
void pricedLines(QJsonObject &row) {
    inCents(row, {"subtotal", "discountTotal", "taxTotal", "total"});
    eachOf(row, "lines", [](QJsonObject &line) {
        inCents(line, {"subtotal", "discountTotal", "taxTotal", "total"});
        eachOf(line, "taxes", [](QJsonObject &tax) { inCents(tax, {"totalTax"}); });
    });
}
} // namespace

QJsonObject StoredAmounts::fromFile(const QString &table, QJsonObject row) {
    if (table == QLatin1String("orders")) {
        pricedLines(row);
    } else if (table == QLatin1String("invoices") || table == QLatin1String("creditNotes")) {
        pricedLines(row);
        eachOf(row, "products", [](QJsonObject &line) { inCents(line, {"total"}); });
    } else if (table == QLatin1String("payments") || table == QLatin1String("refunds")) {
        inCents(row, {"total", "valuePaid", "due"});
    } else if (table == QLatin1String("drawers")) {
        inCents(row, {"cashBalance", "missing", "leftOver", "closingCash", "countedCash"});
    }
    return row;
}

QJsonArray StoredAmounts::linesForWire(QJsonArray lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject line = lines.at(i).toObject();
        if (line.contains(QLatin1String("total")))
            line.insert(QStringLiteral("total"), Money::stored(line, "total").toWire());
        lines.replace(i, line);
    }
    return lines;
}

QJsonObject StoredAmounts::paymentForWire(QJsonObject payment) {
    for (const char *key : {"total", "valuePaid", "due"}) {
        // A missing key stays missing, while a null one goes out as 0.
        if (payment.contains(QLatin1String(key)))
            payment.insert(QLatin1String(key), Money::stored(payment, key).toWire());
    }
    return payment;
}
