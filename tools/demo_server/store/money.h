#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <compare>

// An amount of money in whole cents: what the server keeps, sums and
// compares. The wire carries amounts as numbers of at most two decimals; one
// read from it is rounded to the cent once, there, half away from zero on
// the number times 100 (as the client rounds its figures), and is exact from
// then on: a payment typed 3.91 is 3.91 everywhere.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money cents(qint64 cents) {
        Money money;
        money._cents = cents;
        return money;
    }
    // The amount of a number of the wire (or of a seed file).
    static Money fromWire(double value);
    // A stored amount (whole cents); a missing or null one is 0.
    static Money stored(const QJsonValue &value);
    static Money stored(const QJsonObject &row, const char *key) {
        return stored(row.value(QLatin1String(key)));
    }

    constexpr qint64 inCents() const { return _cents; }
    // The number the wire carries.
    double toWire() const { return double(_cents) / 100; }
    QJsonValue toStored() const { return QJsonValue(_cents); }
    // "$ 1,234.50", "-$ 5.00": the documents' money text.
    QString text() const;

    constexpr Money operator+(Money other) const { return cents(_cents + other._cents); }
    constexpr Money operator-(Money other) const { return cents(_cents - other._cents); }
    constexpr Money operator-() const { return cents(-_cents); }
    constexpr Money &operator+=(Money other) {
        _cents += other._cents;
        return *this;
    }
    constexpr Money &operator-=(Money other) {
        _cents -= other._cents;
        return *this;
    }
    constexpr auto operator<=>(const Money &) const = default;

private:
    qint64 _cents = 0;
};

// The amounts of the stored rows, by table. A seed or data file writes them
// as numbers with decimals, as the wire does; the database keeps whole cents.
namespace StoredAmounts {
// `row` of `table` with each of its amounts in whole cents.
QJsonObject fromFile(const QString &table, QJsonObject row);
// The lines of a stored invoice or credit note ("products") as the wire
// carries them: each line's "total" from whole cents.
QJsonArray linesForWire(QJsonArray lines);
// A stored payment or refund as the wire carries it: "total", "valuePaid"
// and "due" from whole cents.
QJsonObject paymentForWire(QJsonObject payment);
} // namespace StoredAmounts
