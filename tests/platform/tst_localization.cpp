/*
 * Checks how the language is picked, saved and used to look up texts, with small tables written to
 * a temporary folder. Localization is one shared instance, so its state carries over from test to
 * test; the tests that look up or choose a language therefore call init first, with preferences of
 * their own. There a supported saved language comes before the system's, and English is the last
 * resort. Lookups then go through i18n, which uses the table of the language in force. The last
 * test leaves the instance alone and compares the program's own tables.
 */
#include "platform/localization/localization.h"
#include "platform/preferences/preferences.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestLocalization : public QObject {
    Q_OBJECT
private:
    // Holds the tables and the preference files; the folder is deleted together with the test
    // object.
    QTemporaryDir _dir;

    // Each call counts _files up and so opens a new file, prefs-1.ini, then prefs-2.ini: nothing
    // saved by one test or row reaches the next. The caller owns the result and must keep it while
    // Localization works with it, since init gets a bare pointer.
    std::unique_ptr<Preferences> preferences() {
        return std::make_unique<Preferences>(std::make_unique<QSettings>(
            _dir.filePath(QStringLiteral("prefs-%1.ini").arg(++_files)), QSettings::IniFormat));
    }
    int _files = 0;

    // The code becomes the file name, "es" giving es.json, in the folder that the tests pass to
    // init. The content is flushed and the file closed when the QFile goes out of scope.
    void writeTable(const QString &code, const QByteArray &json) {
        QFile file(_dir.filePath(code + QStringLiteral(".json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

private Q_SLOTS:
    // Runs once, before the other tests. The Spanish table lacks two of the English keys, which
    // missingKeyIsShownAsItself relies on.
    void initTestCase() {
        QVERIFY(_dir.isValid());
        writeTable(QStringLiteral("en"),
                   R"({"Yes": "Yes", "only_english": "Only English", "two": "{} before {}"})");
        writeTable(QStringLiteral("es"), R"({"Yes": "Sí"})");
    }

    void startLanguage_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("system neither: English") << ""
                                                 << "fr_FR"
                                                 << "en";
        // The region plays no part: es_EC gives es.
        QTest::newRow("system Spanish") << ""
                                        << "es_EC"
                                        << "es";
        QTest::newRow("system English") << ""
                                        << "en_US"
                                        << "en";
        QTest::newRow("saved es wins") << "es"
                                       << "en_US"
                                       << "es";
        QTest::newRow("saved en wins") << "en"
                                       << "es_ES"
                                       << "en";
        QTest::newRow("unsupported saved value ignored") << "de"
                                                         << "es"
                                                         << "es";
        QTest::newRow("no system language") << ""
                                            << ""
                                            << "en";
    }
    void startLanguage() {
        QFETCH(QString, saved);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        auto prefs = preferences();
        // An empty value stands for a start with nothing saved, so setLanguage is not called at
        // all.
        if (!saved.isEmpty())
            prefs->setLanguage(saved);
        Localization::instance().init(prefs.get(), system, _dir.path());
        QCOMPARE(Localization::instance().language(), expected);
    }

    void chosenLanguageIsSavedAndRestored() {
        auto prefs = preferences();
        Localization &lookup = Localization::instance();
        lookup.init(prefs.get(), QStringLiteral("en_US"), _dir.path());
        // Created after init, so that the count holds just what setLanguage emits.
        QSignalSpy changed(&lookup, &Localization::languageChanged);
        lookup.setLanguage(QStringLiteral("es"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(prefs->language(), QStringLiteral("es"));
        QCOMPARE(i18n("Yes"), QStringLiteral("Sí"));

        lookup.setLanguage(QStringLiteral("pt")); // not supported: nothing changes
        QCOMPARE(lookup.language(), QStringLiteral("es"));

        // The system language is English here, so es can come only from prefs, the object that
        // setLanguage saved to.
        lookup.init(prefs.get(), QStringLiteral("en_US"), _dir.path()); // next start
        QCOMPARE(lookup.language(), QStringLiteral("es"));
    }

    void missingKeyIsShownAsItself() {
        auto prefs = preferences();
        prefs->setLanguage(QStringLiteral("es"));
        Localization::instance().init(prefs.get(), QString(), _dir.path());
        // Present only in the English table: not looked up there.
        QCOMPARE(i18n("only_english"), QStringLiteral("only_english"));
        QCOMPARE(i18n("nowhere at all"), QStringLiteral("nowhere at all"));
    }

    void argumentsFillPlaceholdersInOrder_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "two" << QStringList{"a", "b"} << "a before b";
        // An inserted argument is not searched again. Replacing the first {} once per argument
        // would turn "{} before {}" into itself and then into "b before {}".
        QTest::newRow("argument holding a placeholder")
            << "two" << QStringList{"{}", "b"} << "{} before b";
        QTest::newRow("too few") << "two" << QStringList{"a"} << "a before {}";
        QTest::newRow("too many") << "two" << QStringList{"a", "b", "c"} << "a before b";
        QTest::newRow("empty argument") << "two" << QStringList{"", "b"} << " before b";
        // The lookup gives back the key, which has no placeholder, so the argument is dropped.
        QTest::newRow("missing key") << "nothing" << QStringList{"a"} << "nothing";
    }
    void argumentsFillPlaceholdersInOrder() {
        QFETCH(QString, key);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        auto prefs = preferences();
        prefs->setLanguage(QStringLiteral("en"));
        Localization::instance().init(prefs.get(), QString(), _dir.path());
        QCOMPARE(i18n(key, args), expected);
    }

    void programTablesHaveTheSameKeys() {
        const auto en = Localization::loadTable(QStringLiteral(":/assets/translations/en.json"));
        const auto es = Localization::loadTable(QStringLiteral(":/assets/translations/es.json"));
        // Two empty tables would compare equal below and prove nothing.
        QVERIFY(!en.isEmpty());
        // Sets leave out order and values: the translations may differ, the keys may not.
        QCOMPARE(QSet<QString>(es.keyBegin(), es.keyEnd()),
                 QSet<QString>(en.keyBegin(), en.keyEnd()));
    }
};

QTEST_GUILESS_MAIN(TestLocalization)
#include "tst_localization.moc"
