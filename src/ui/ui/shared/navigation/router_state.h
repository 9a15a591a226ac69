#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The router's view of one location: the path it is matched by, the query
// parameters handed to the page, and the key of the page built for it.
//
// A location is "<path>[?<query>][#<fragment>]". One final "/" after a path other
// than "/" is dropped ("/home/" is "/home"), the fragment is ignored, and every
// query key and value is percent-decoded exactly once. "+" is a plain character
// here, not a space: tokens in mailed links may hold it unencoded, and our own
// links always write a space as "%20".
class RouterState {
public:
    RouterState() = default;
    static RouterState fromLocation(const QString &location, const QString &pageKey = {});

    // The normalised location: the path and, when there is one, "?" and the raw query.
    QString location() const;
    QString path() const { return _path; }
    QString query() const { return _query; } // raw, without "?"
    QString pageKey() const { return _pageKey; }

    // The decoded parameters in the order written; a repeated key keeps each value.
    const QList<QPair<QString, QString>> &queryParameters() const { return _parameters; }

    // The first value of `key`; absent when the key is not in the query. A key
    // written without "=" has the empty text.
    std::optional<QString> queryParameter(const QString &key) const;
    // The value of `key`, the empty text when absent.
    QString queryText(const QString &key) const { return queryParameter(key).value_or(QString()); }
    // The value read as an integer; absent when the key is absent or not an integer.
    std::optional<int> queryInt(const QString &key) const;
    // The value read as a decimal number ("." as separator); absent when absent or
    // not a finite number.
    std::optional<double> queryDouble(const QString &key) const;

    // Percent-decodes one query component: "%XX" with two hexadecimal digits gives
    // that byte, anything else (a lone "%", "+") stays as written; the bytes are UTF-8.
    static QString decodeComponent(QStringView component);

private:
    QString _path = QStringLiteral("/");
    QString _query;
    bool _hasQuery = false;
    QString _pageKey;
    QList<QPair<QString, QString>> _parameters;
};
