#pragma once

#include <QString>

#include <functional>

// How a list holder words a failed change for the error bar, from the text the
// failure carries (RepositoryError::textOf: a translation key, a fixed text or
// the server's words).
class ListFailure {
public:
    using Text = std::function<QString(const QString &failureText)>;

    // The failure's own text, translated.
    static Text own();
    // Always the translation of `key`, whatever failed.
    static Text fixed(QString key);
    // The translation of `key` followed by the failure's own text, translated.
    static Text prefixed(QString key);
};
