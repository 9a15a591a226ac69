#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The fields of one JSON object from a request body. A required field that is
// missing, null or of another JSON type refuses the request with 422; an
// optional one reads missing or null as nothing.
class Fields {
public:
    explicit Fields(QJsonObject object);

    qint64 integer(const char *key) const;
    std::optional<qint64> optionalInteger(const char *key) const;
    // A finite number within the largest amount either way (Limits::maxAmount).
    double number(const char *key) const;
    std::optional<double> optionalNumber(const char *key) const;
    // A number from `low` to `high`; refused (422) with the range when outside.
    double number(const char *key, double low, double high) const;
    std::optional<double> optionalNumber(const char *key, double low, double high) const;
    // A number above 0 and at most `high`.
    double positive(const char *key, double high) const;
    QString text(const char *key) const;
    // A text that must hold more than blanks.
    QString filledText(const char *key) const;
    std::optional<QString> optionalText(const char *key) const;
    bool flag(const char *key, bool fallback) const;
    // A list of at most Limits::maxListItems items.
    QJsonArray list(const char *key) const;
    // Each element of a list as an object.
    QList<Fields> objects(const char *key) const;

    bool has(const char *key) const;
    const QJsonObject &object() const { return _object; }

private:
    double finite(const char *key) const;
    QJsonValue present(const char *key, const char *expected) const;

    QJsonObject _object;
};
