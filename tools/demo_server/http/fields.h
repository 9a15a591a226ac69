#pragma once

#include "contract/shared/limits.h"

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
    // A text of at most `length` characters: its column's length, else the
    // longest text the program offers (Limits::maxText); a longer one is refused (422).
    QString text(const char *key, qsizetype length = Limits::maxText) const;
    // A text that must hold more than blanks.
    QString filledText(const char *key, qsizetype length = Limits::maxText) const;
    std::optional<QString> optionalText(const char *key, qsizetype length = Limits::maxText) const;
    // A file sent as text ("<base64> <extension>"): bounded by the body's size
    // only; its reader checks its bytes.
    QString upload(const char *key) const;
    std::optional<QString> optionalUpload(const char *key) const;
    bool flag(const char *key, bool fallback) const;
    // A list of at most Limits::maxListItems items.
    QJsonArray list(const char *key) const;
    // Each element of a list as an object.
    QList<Fields> objects(const char *key) const;

    bool has(const char *key) const;
    const QJsonObject &object() const { return _object; }

private:
    double finite(const char *key) const;
    QString anyText(const char *key) const;
    QJsonValue present(const char *key, const char *expected) const;

    QJsonObject _object;
};
