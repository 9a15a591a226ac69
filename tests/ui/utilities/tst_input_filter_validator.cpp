/*
 * Types, pastes and deletes text in line edits that carry an input filter, and checks what stays
 * in the field. Two kinds of rule meet here: the filter decides whether an edit gets in at all,
 * while the check set on a FormTextField judges the text that did and puts a message under it.
 * Keys are sent one at a time, so each intermediate text has to pass the filter too, not only the
 * final one.
 */
#include "platform/localization/localization.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// What the user sees in a field that carries input filters.
class TestInputFilterValidator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    // An amount field keeps every key typed: a comma is its decimal point, and
    // what is no number (a sign, letters) stays, with the check's message
    // under the field, until it is mended.
    void anAmountFieldKeepsWhatIsTypedAndSaysWhatIsWrong_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("read");
        QTest::newRow("decimal comma") << "2,50"
                                       << "" << 2.5;
        QTest::newRow("decimal point") << "2.50"
                                       << "" << 2.5;
        QTest::newRow("negative") << "-20"
                                  << "Enter 0 or more" << -20.0;
        QTest::newRow("letters") << "abc"
                                 << "Enter a valid number" << 0.0;
        QTest::newRow("letters inside") << "1a2.b5"
                                        << "Enter a valid number" << 0.0;
        // The comma is read as a decimal point, not as a thousands separator, so this has two
        // points and is no number.
        QTest::newRow("two separators") << "1,250.50"
                                        << "Enter a valid number" << 0.0;
    }
    void anAmountFieldKeepsWhatIsTypedAndSaysWhatIsWrong() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(double, read);
        FormTextField field;
        InputFilterValidator::install(field.edit(), FormValidator::inputDecimalValidator());
        field.setCheck([](const QString &text) { return FormValidator::amountValidator(text); });
        field.show();
        // The label below counts as visible only inside a window that is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QTest::keyClicks(field.edit(), typed);
        QCOMPARE(field.text(), typed);
        QCOMPARE(field.message().value_or(QString()), message);
        QCOMPARE(field.messageLabel()->isVisible(), !message.isEmpty());
        // A negative amount still parses, though the check rejects it. For the rows with letters
        // or two separators, 0.0 is only a filler and is not compared.
        if (message.isEmpty() || read < 0)
            QCOMPARE(FormValidator::parseNumber(field.text()), std::optional<double>(read));
    }

    // A key that would take the number above the field's limit is refused,
    // and the field says why; the next accepted key clears the message.
    void aRefusedKeySaysWhy() {
        FormTextField field;
        InputFilterValidator::install(field.edit(), FormValidator::stockValidator(5.5));
        field.setCheck([](const QString &text) { return FormValidator::amountValidator(text); });
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QTest::keyClicks(field.edit(), QStringLiteral("5"));
        QCOMPARE(field.message(), std::nullopt);
        // Would make 50, above 5.5, so the text stays "5".
        QTest::keyClicks(field.edit(), QStringLiteral("0"));
        QCOMPARE(field.text(), QStringLiteral("5"));
        QCOMPARE(field.message(), std::optional<QString>(QStringLiteral("At most 5.5")));
        // Goes in as two keys: "5," and then "5,5", which equals the limit and is allowed.
        QTest::keyClicks(field.edit(), QStringLiteral(",5"));
        QCOMPARE(field.text(), QStringLiteral("5,5"));
        QCOMPARE(field.message(), std::nullopt);
    }

    void pastedTextIsFilteredAroundTheCursor() {
        QLineEdit field;
        InputFilterValidator::install(&field, FormValidator::inputIntValidator());
        field.show();
        QTest::keyClicks(&field, QStringLiteral("19"));
        field.setCursorPosition(1);
        // Only the digits 2 and 3 survive, and they land between the 1 and the 9. The cursor moves
        // by what was kept, not by what was pasted: 1 + 2 = 3.
        field.insert(QStringLiteral("a2-3b"));
        QCOMPARE(field.text(), QStringLiteral("1239"));
        QCOMPARE(field.cursorPosition(), 3);
    }

    void editAboveTheLimitKeepsThePreviousText() {
        QLineEdit field;
        InputFilterValidator::install(&field, FormValidator::stockValidator(100));
        field.show();
        QTest::keyClicks(&field, QStringLiteral("10"));
        QTest::keyClicks(&field, QStringLiteral("0"));
        QCOMPARE(field.text(), QStringLiteral("100"));
        QTest::keyClicks(&field, QStringLiteral("0"));
        QCOMPARE(field.text(), QStringLiteral("100"));
        // The point is accepted, as "100." is still 100; the 5 would make 100.5 and is refused.
        QTest::keyClicks(&field, QStringLiteral(".5"));
        QCOMPARE(field.text(), QStringLiteral("100."));
        // Takes "100." back to "1", so that the next keys build "19.5".
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, QStringLiteral("9.5"));
        QCOMPARE(field.text(), QStringLiteral("19.5"));
        // Emptying the field must pass the filter too, or a user could not clear it.
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(field.text(), QString());
    }
};

QTEST_MAIN(TestInputFilterValidator)
#include "tst_input_filter_validator.moc"
