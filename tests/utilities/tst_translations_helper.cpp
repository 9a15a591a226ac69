/*
 * Pins the order and the translation of the two label lists that TranslationsHelper builds.
 * Positions matter as much as texts, so the tests compare labels by index against i18n() in
 * English. A second, data-driven test builds each list in both languages and compares them label
 * by label. The language is state shared by all the tests, which is why it is set again before
 * each one.
 */
#include "platform/localization/localization.h"
#include "platform/localization/translations_helper.h"

#include <QTest>

class TestTranslationsHelper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before each test function and each data row, so the Spanish left by
    // everyLabelTranslated() does not reach the next one.
    void init() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    void templateLabelsInFixedOrder() {
        const QStringList labels = TranslationsHelper::translationsList();
        // Checked first, because a failed QCOMPARE leaves the function and the at() calls below
        // need these indexes to exist.
        QCOMPARE(labels.size(), 36);
        QCOMPARE(labels.first(), i18n("company"));
        QCOMPARE(labels.last(), i18n("Change"));
        // The four labels the server expects twice, at their own positions.
        const QList<std::pair<int, int>> twice{{2, 12}, {3, 11}, {8, 14}, {18, 20}};
        for (const auto &[first, second] : twice)
            QCOMPARE(labels.at(first), labels.at(second));
        QCOMPARE(labels.at(3), i18n("Phone"));
        QCOMPARE(labels.at(18), i18n("Discount"));
        QCOMPARE(labels.at(26), i18n("Template comment"));
        // Positions 32, 33 and 34; with 36 labels, only "Change" at 35 follows.
        QCOMPARE(labels.mid(32, 3), (QStringList{i18n("OR"), i18n("IN"), i18n("CN")}));
    }

    void drawerLabelsInFixedOrder() {
        const QStringList labels = TranslationsHelper::translationsListDrawerBalance();
        QCOMPARE(labels.size(), 31);
        QCOMPARE(labels.at(1), i18n("Pos_Drawer_Balance"));
        QCOMPARE(labels.at(6), i18n("Hour"));
        QCOMPARE(labels.at(21), i18n("emission_point"));
        QCOMPARE(labels.at(25), i18n("Cash Box Opening"));
        // The refunds, the cash expected, counted and its difference, and the
        // closing cash come after.
        QCOMPARE(labels.mid(26),
                 (QStringList{i18n("Refunds"), i18n("Expected cash"), i18n("Counted cash"),
                              i18n("Cash difference"), i18n("Cash Box Closing")}));
    }

    // A label missing from a table would show its key in both languages; only
    // these labels are written alike in English and Spanish.
    void everyLabelTranslated_data() {
        QTest::addColumn<bool>("drawer");
        QTest::addColumn<QList<int>>("alike");
        // The indexes where both languages must give the same text; they move when a label is
        // inserted before them.
        QTest::newRow("template") << false << QList<int>{1, 19, 22};
        QTest::newRow("drawer") << true << QList<int>{9, 11};
    }
    void everyLabelTranslated() {
        QFETCH(bool, drawer);
        QFETCH(QList<int>, alike);
        const auto labels = [drawer] {
            return drawer ? TranslationsHelper::translationsListDrawerBalance()
                          : TranslationsHelper::translationsList();
        };
        // Must be built before the language changes, since the labels are made in the language
        // current at the call.
        const QStringList english = labels();
        Localization::instance().setLanguage(QStringLiteral("es"));
        const QStringList spanish = labels();
        QCOMPARE(spanish.size(), english.size());
        // Works both ways: a label that reads the same but is not listed fails, and so does a
        // listed one that differs.
        for (int i = 0; i < english.size(); ++i)
            QVERIFY2((english.at(i) == spanish.at(i)) == alike.contains(i),
                     qPrintable(QString::number(i) + ": " + english.at(i)));
        // Literal texts, so the check does not lean on i18n(): the label at 32 is the one compared
        // with "OR" in English above.
        QCOMPARE(TranslationsHelper::translationsList().at(32), QStringLiteral("Pedido"));
        QCOMPARE(TranslationsHelper::translationsListDrawerBalance().at(23),
                 QStringLiteral("Sobrante"));
    }
};

QTEST_GUILESS_MAIN(TestTranslationsHelper)
#include "tst_translations_helper.moc"
