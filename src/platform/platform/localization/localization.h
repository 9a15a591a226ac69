#pragma once

#include "platform/localization/i18n.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

class Preferences;

// The translation lookup. Tables are JSON objects from key to text, one per
// language under ":/assets/translations/<code>.json". Only the active table is
// loaded: a key it lacks is shown as the key itself. Qt's own texts (a field's
// context menu, the standard dialogs) follow the same language, from Qt's
// translations built into the program (":/qt_translations/qtbase_<code>.qm").
class Localization : public QObject {
    Q_OBJECT
public:
    static const QStringList &supportedLanguages(); // "en" then "es"
    static QString fallbackLanguage() { return QStringLiteral("en"); }

    // The process-wide lookup behind i18n().
    static Localization &instance();

    // Restores the saved language, else the system's when supported, else English.
    // Tables are read from `tablesDirectory` (the program's resources by default).
    void init(Preferences *preferences, const QString &systemLanguage,
              const QString &tablesDirectory = QStringLiteral(":/assets/translations"));

    QString language() const { return _language; }
    // Switches and saves the language; unsupported codes are ignored.
    void setLanguage(const QString &code);

    QString text(const QString &key) const { return _table.value(key, key); }

    // Reads a table; a missing or malformed file gives an empty table.
    static QHash<QString, QString> loadTable(const QString &path);

Q_SIGNALS:
    void languageChanged(const QString &code);

private:
    Localization() = default;
    void load(const QString &code);
    void loadQtTexts(const QString &code);

    Preferences *_preferences = nullptr;
    QString _tablesDirectory;
    QString _language;
    QHash<QString, QString> _table;
    QTranslator _qtTexts;
    bool _qtTextsInstalled = false;
};
