#pragma once

// The lookup every view and state holder calls, apart from the Localization
// class behind it (localization.h), which only start-up and the language
// settings need.

#include <QString>
#include <QStringList>

// The translated text of `key` in the active language.
QString i18n(const QString &key);
inline QString i18n(const char *key) {
    return i18n(QString::fromUtf8(key));
}
// The translated text of `key` with each "{}" in it replaced, in order, by the
// next of `args`; placeholders beyond the arguments stay as they are.
QString i18n(const QString &key, const QStringList &args);
