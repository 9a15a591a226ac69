/*
 * Checks the e-mail syntax rules through one table of texts and verdicts, handed row by row to the
 * static EmailValidator::validate(). The rows go from the local part and the domain's labels to
 * the length limits, quoted local parts and address literals in brackets. Many come in pairs on
 * the two sides of a limit, so a changed rule shows which side moved. The last test mixes refused
 * and accepted texts to show that calls do not affect each other.
 */
#include "platform/validation/email_validator.h"

#include <QTest>

class TestEmailValidator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validate_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        // One character on each side of the local part's limit of 64.
        const QString local64(64, u'a');
        const QString local65(65, u'a');

        QTest::newRow("plain") << "ana.perez@example.com" << true;
        QTest::newRow("one-letter local part, two labels") << "a@b.co" << true;
        QTest::newRow("specials in atoms") << "a+b!#$%&'*/=?^_`{|}~-c@example.com" << true;
        QTest::newRow("non-ASCII local part and domain")
            << QString::fromUtf8("josé@correo.ñandú.ec") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no at sign") << "ana.example.com" << false;
        QTest::newRow("nothing after at") << "ana@" << false;
        QTest::newRow("nothing before at") << "@example.com" << false;
        QTest::newRow("single-label domain") << "ana@localhost" << false;
        // The last label may hold a digit but not end in one: "c0m1" is refused here and "c0m"
        // accepted two rows below. This also refuses domains made of numbers alone.
        QTest::newRow("last label ends in a digit") << "ana@example.c0m1" << false;
        QTest::newRow("numeric domain") << "ana@1.2" << false;
        QTest::newRow("digit inside last label") << "ana@example.c0m" << true;
        QTest::newRow("two dots in local part") << "ana..perez@example.com" << false;
        QTest::newRow("dot ends local part") << "ana.@example.com" << false;
        QTest::newRow("dot starts local part") << ".ana@example.com" << false;
        QTest::newRow("label starts with dash") << "ana@-example.com" << false;
        QTest::newRow("label ends with dash") << "ana@example-.com" << false;
        QTest::newRow("dash inside label") << "ana@my-example.com" << true;
        QTest::newRow("empty label") << "ana@example..com" << false;
        QTest::newRow("trailing dot") << "ana@example.com." << false;
        // A label may have 63 characters; the next row has one more.
        QTest::newRow("label of 63") << "a@" + QString(63, u'b') + ".com" << true;
        QTest::newRow("label of 64") << "a@" + QString(64, u'b') + ".com" << false;
        QTest::newRow("local part of 64") << local64 + "@example.com" << true;
        QTest::newRow("local part of 65") << local65 + "@example.com" << false;
        // The whole text is counted, with the at sign and the dots: 2 + 63 + 1 + 63 + 1 + 63 + 1 +
        // 60 = 254. Each label stays within 63, so in the next row, with 61 at the end, the total
        // of 255 is the one limit passed.
        QTest::newRow("254 characters") << "a@" + QString(63, u'b') + "." + QString(63, u'c') +
                                               "." + QString(63, u'd') + "." + QString(60, u'e')
                                        << true;
        QTest::newRow("255 characters") << "a@" + QString(63, u'b') + "." + QString(63, u'c') +
                                               "." + QString(63, u'd') + "." + QString(61, u'e')
                                        << false;
        QTest::newRow("blank") << "ana perez@example.com" << false;
        QTest::newRow("trailing newline") << "ana@example.com\n" << false;
        QTest::newRow("two at signs") << "ana@b@example.com" << false;

        QTest::newRow("quoted") << "\"ana perez\"@example.com" << true;
        // Without the C++ escapes the local part reads "ana\"x": the backslash makes the inner
        // quote part of the text, and the last quote closes it.
        QTest::newRow("quoted with escaped quote") << "\"ana\\\"x\"@example.com" << true;
        // Here the backslash escapes a second backslash, so the quote after it does close the
        // local part.
        QTest::newRow("quoted with escaped backslash") << "\"ana\\\\\"@example.com" << true;
        // A single backslash takes the closing quote into the text, so the quoted part runs on and
        // is not closed.
        QTest::newRow("quoted, escaped closing quote") << "\"ana\\\"@example.com" << false;
        QTest::newRow("unterminated quote") << "\"ana@example.com" << false;
        // A complete quoted part, but no at sign and no domain after it.
        QTest::newRow("quote only") << "\"\"" << false;

        // Groups of one digit are refused although the numbers are in range; two digits each, as
        // in the next row, pass.
        QTest::newRow("IPv4 literal, one-digit groups") << "a@[1.2.3.4]" << false;
        QTest::newRow("IPv4 literal, two-digit groups") << "a@[10.20.30.40]" << true;
        QTest::newRow("IPv4 literal, 256") << "a@[10.20.30.256]" << false;
        // Refused on two counts: a group is missing and 300 is above 255.
        QTest::newRow("IPv4 literal, three groups") << "a@[100.200.300]" << false;
        QTest::newRow("IPv4 literal, four-digit group") << "a@[10.20.30.4000]" << false;
        QTest::newRow("IPv4 literal, unclosed") << "a@[10.20.30.40" << false;
        QTest::newRow("IPv4 literal, text after") << "a@[10.20.30.40]x" << false;
        QTest::newRow("IPv6 full") << "a@[IPv6:1:2:3:4:5:6:7:8]" << true;
        QTest::newRow("IPv6 compressed") << "a@[IPv6:2001:db8::1]" << true;
        // The tag "IPv6:" ends with a colon of its own, so what follows it is "::1".
        QTest::newRow("IPv6 loopback") << "a@[IPv6:::1]" << true;
        // Without "::" there must be exactly eight groups: this row has seven and the next nine.
        QTest::newRow("IPv6 too few groups") << "a@[IPv6:1:2:3:4:5:6:7]" << false;
        QTest::newRow("IPv6 too many groups") << "a@[IPv6:1:2:3:4:5:6:7:8:9]" << false;
        // Two gaps would leave open how many zero groups each stands for, so "::" may appear once.
        QTest::newRow("IPv6 two compressions") << "a@[IPv6:1::2::3]" << false;
        QTest::newRow("IPv6 three colons") << "a@[IPv6:1:::2]" << false;
        QTest::newRow("IPv6 five-digit group") << "a@[IPv6:12345::1]" << false;
        // An IPv4 tail takes the place of two groups: six before it make eight.
        QTest::newRow("IPv6 with IPv4 tail") << "a@[IPv6:1:2:3:4:5:6:10.0.0.1]" << true;
        QTest::newRow("IPv6 compressed with IPv4 tail") << "a@[IPv6:::ffff:10.0.0.1]" << true;
        // Five groups and a tail make seven, and there is no "::" to fill the gap.
        QTest::newRow("IPv6 IPv4 tail after 5 colons") << "a@[IPv6:1:2:3:4:5:10.0.0.1]" << false;
        QTest::newRow("IPv6 bad IPv4 tail") << "a@[IPv6:1:2:3:4:5:6:10.0.0.300]" << false;
    }
    void validate() {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(EmailValidator::validate(address), valid);
    }

    // Each check starts from the beginning: a failed one leaves nothing behind.
    void checksAreIndependent() {
        // The refused texts fail at different points, one in its last label and one inside the
        // brackets; the same short address must pass after both.
        QVERIFY(!EmailValidator::validate(QStringLiteral("ana@example.c0m1")));
        QVERIFY(EmailValidator::validate(QStringLiteral("a@b.co")));
        QVERIFY(!EmailValidator::validate(QStringLiteral("a@[1.2.3.4]")));
        QVERIFY(EmailValidator::validate(QStringLiteral("a@b.co")));
    }
};

QTEST_GUILESS_MAIN(TestEmailValidator)
#include "tst_email_validator.moc"
