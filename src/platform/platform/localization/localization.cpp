/*
 * Picks the active language, loads its table of key-to-text pairs from a JSON file and fills
 * placeholders in translated texts. Both i18n functions go through the one shared instance, so
 * init must run first to give it a tables directory and a language. A later switch replaces the
 * table and Qt's own translator together, then signals the change.
 */
#include "platform/localization/localization.h"

#include "platform/preferences/preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

const QStringList &Localization::supportedLanguages() {
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("es")};
    return codes;
}

Localization &Localization::instance() {
    static Localization lookup;
    return lookup;
}

void Localization::init(Preferences *preferences, const QString &systemLanguage,
                        const QString &tablesDirectory) {
    _preferences = preferences;
    _tablesDirectory = tablesDirectory;
    const QString saved = preferences ? preferences->language() : QString();
    // Cuts a locale name down to its language: "es_MX" becomes "es".
    const QString system = systemLanguage.left(2).toLower();
    if (supportedLanguages().contains(saved))
        load(saved);
    else if (supportedLanguages().contains(system))
        load(system);
    else
        load(fallbackLanguage());
}

void Localization::setLanguage(const QString &code) {
    if (!supportedLanguages().contains(code))
        return;
    // Saved even when the language is already active, since init may have taken it from the system
    // without storing it.
    if (_preferences)
        _preferences->setLanguage(code);
    if (code == _language)
        return;
    load(code);
    // Emitted after load, so that directly connected slots already look up the new texts.
    Q_EMIT languageChanged(code);
}

void Localization::load(const QString &code) {
    _language = code;
    _table = loadTable(QStringLiteral("%1/%2.json").arg(_tablesDirectory, code));
    loadQtTexts(code);
}

void Localization::loadQtTexts(const QString &code) {
    // The old translator is removed before its object is loaded again; the flag is true only if
    // loading and installing both succeed.
    if (_qtTextsInstalled)
        QCoreApplication::removeTranslator(&_qtTexts);
    // Qt's texts are written in English: that language needs none.
    _qtTextsInstalled =
        QCoreApplication::instance() &&
        _qtTexts.load(QStringLiteral("qtbase_") + code, QStringLiteral(":/qt_translations")) &&
        QCoreApplication::installTranslator(&_qtTexts);
}

QHash<QString, QString> Localization::loadTable(const QString &path) {
    QHash<QString, QString> table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    // Text that is not a JSON object gives an empty table, as an unreadable file does.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString())
            table.insert(it.key(), it.value().toString());
    }
    return table;
}

QString i18n(const QString &key) {
    return Localization::instance().text(key);
}

QString i18n(const QString &key, const QStringList &args) {
    const QString text = i18n(key);
    const QString placeholder = QStringLiteral("{}");
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    // One pass over the translated text, so an argument that itself holds "{}"
    // is never filled again.
    for (const QString &arg : args) {
        // With "{} of {}" and the arguments "{}" and "5", the result is "{} of 5"; surplus
        // arguments are dropped.
        const qsizetype at = text.indexOf(placeholder, from);
        if (at < 0)
            break;
        result += QStringView(text).mid(from, at - from);
        result += arg;
        from = at + placeholder.size();
    }
    result += QStringView(text).mid(from);
    return result;
}
