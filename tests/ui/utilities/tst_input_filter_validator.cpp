#include "platform/validation/form_validator.h"
#include "ui/shared/forms/input_filter_validator.h"

#include <QLineEdit>
#include <QTest>

// What the user sees in a field that carries input filters.
class TestInputFilterValidator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingKeepsOnlyAllowedCharacters() {
        QLineEdit field;
        InputFilterValidator::install(&field, FormValidator::inputDecimalValidator());
        field.show();
        QTest::keyClicks(&field, QStringLiteral("1a2.b5"));
        QCOMPARE(field.text(), QStringLiteral("12.5"));
        QCOMPARE(field.cursorPosition(), 4);
    }

    void pastedTextIsFilteredAroundTheCursor() {
        QLineEdit field;
        InputFilterValidator::install(&field, FormValidator::inputIntValidator());
        field.show();
        QTest::keyClicks(&field, QStringLiteral("19"));
        field.setCursorPosition(1);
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
        QTest::keyClicks(&field, QStringLiteral(".5"));
        QCOMPARE(field.text(), QStringLiteral("100."));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, QStringLiteral("9.5"));
        QCOMPARE(field.text(), QStringLiteral("19.5"));
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(field.text(), QString());
    }
};

QTEST_MAIN(TestInputFilterValidator)
#include "tst_input_filter_validator.moc"
