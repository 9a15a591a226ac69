/*
 * Checks the form rules: validators that return std::nullopt for a good value or a translated
 * message for a bad one, input filters that decide what a field keeps while the user types, and
 * the server address check, which asks the network. The tables name an error by its key; message()
 * looks the key up as the validators do, so the tests do not repeat the wording. Messages depend
 * on the process-wide language, set to English at the start. The address tests run coroutines to
 * their end with QCoro::waitFor(), against a local FakeServer where an answer is needed.
 */
#include "domain/account/server_address_check.h"
#include "platform/localization/localization.h"
#include "platform/validation/ecuadorian_id_validator.h"
#include "platform/validation/form_validator.h"

#include "fake_server.h"

#include <QTest>

#include <optional>

using namespace std::chrono_literals;

namespace {
using Result = FormValidator::Result;

// The expected message: empty for "valid", else a key looked up like the checks do.
Result message(const QString &key, const QStringList &args = {}) {
    // An empty key means that no error is expected, so a row can leave its error column empty and
    // still be compared with the validator's std::nullopt.
    if (key.isEmpty())
        return std::nullopt;
    // A list holding one empty text is not empty: it takes the second form, as the check without a
    // field name below needs.
    return args.isEmpty() ? i18n(key) : i18n(key, args);
}
} // namespace

class TestFormValidator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One test compares whole sentences instead of looked-up keys, so the run must start from a
    // known language.
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    // The number's check reads the first ten characters of a longer text; the
    // field's check refuses more than ten.
    void cedula_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("fieldValid");
        // The tenth digit checks the first nine: those at odd places are doubled, less 9 when
        // above 9, and all are added. For 171003406 that is 2+7+2+0+0+3+8+0+3 = 25; the distance
        // to 30 is 5, the last digit.
        QTest::newRow("Pichincha") << "1710034065" << true << true;
        QTest::newRow("province 01") << "0100000009" << true << true;
        QTest::newRow("province 24") << "2400000002" << true << true;
        QTest::newRow("province 30") << "3000000004" << true << true;
        // The sum is 2+7+1 = 10. The distance to the next ten must come out as 0 here, not as 10,
        // which is no digit.
        QTest::newRow("sum a multiple of 10: check digit 0") << "1700000050" << true << true;
        // Provinces 01 to 24 and 30 exist. The numbers for 00, 25 and 31 carry a correct check
        // digit, 25 for example 4+5 = 9 and so 1, which leaves the province as the one reason to
        // refuse them.
        QTest::newRow("province 00") << "0000000000" << false << false;
        QTest::newRow("province 25") << "2500000001" << false << false;
        QTest::newRow("province 31") << "3100000003" << false << false;
        QTest::newRow("bad check digit") << "1710034066" << false << false;
        QTest::newRow("letter inside") << "17100340a5" << false << false;
        QTest::newRow("letter as check digit") << "171003406X" << false << false;
        QTest::newRow("nine digits") << "171003406" << false << false;
        // The two checks part here: the first ten characters are a good number, but the field
        // holds eleven.
        QTest::newRow("eleven digits, a valid ten first") << "17100340651" << true << false;
        QTest::newRow("a RUC of a valid cédula") << "1710034065001" << true << false;
        QTest::newRow("eleven digits, a bad ten first") << "17100340661" << false << false;
        QTest::newRow("blank inside") << "1710 34065" << false << false;
        // The same number as in the first row, in other Unicode digits. QChar::isDigit() is true
        // for them, so a check built on it would let them through.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٧١٠٠٣٤٠٦٥") << false << false;
        QTest::newRow("trailing newline") << "1710034065\n" << true << false;
    }
    void cedula() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, fieldValid);
        // The first comparison is the bare number check, the second the form's wrapper, which adds
        // the length rule and the message.
        QCOMPARE(EcuadorianIDValidator::validate(text), valid);
        QCOMPARE(FormValidator::ecuadorianIDValidator(text, QStringLiteral("ID")),
                 fieldValid ? std::nullopt : message(QStringLiteral("invalid_ecuadorian_id")));
    }

    void requiredRule_data() {
        // QString alone cannot tell the two rows apart reliably, so a flag says whether there is a
        // value at all.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << false << "";
        QTest::newRow("empty") << true << "";
    }
    // Every check that starts with the required rule names its field.
    void requiredRule() {
        QFETCH(bool, present);
        QFETCH(QString, text);
        // Absent becomes std::nullopt and empty a present text without characters; both must give
        // the same message.
        const FormValidator::Text value = present ? FormValidator::Text(text) : std::nullopt;
        const QString name = QStringLiteral("Name");
        const Result required = message(QStringLiteral("required_validation_error"), {name});
        QCOMPARE(FormValidator::requiredValidator(value, name), required);
        // The e-mail check takes its required flag before the name, the number checks after it.
        // The checks further down without a flag must refuse a missing value on their own.
        QCOMPARE(FormValidator::emailValidator(value, true, name), required);
        QCOMPARE(FormValidator::decimalValidator(value, name, true), required);
        QCOMPARE(FormValidator::discountValidator(value, name, true), required);
        QCOMPARE(FormValidator::intValidator(value, name, true), required);
        QCOMPARE(FormValidator::numberOnlyValidator(value, name, true), required);
        QCOMPARE(FormValidator::mobilePhoneValidator(value, name), required);
        QCOMPARE(FormValidator::rucValidator(value, name), required);
        QCOMPARE(FormValidator::ecuadorianIDValidator(value, name), required);
        QCOMPARE(FormValidator::passwordValidator(value, name), required);
        QCOMPARE(FormValidator::minLengthValidator(value, 4, name), required);
        // Without a field name the argument is the empty text.
        QCOMPARE(FormValidator::requiredValidator(value),
                 message(QStringLiteral("required_validation_error"), {QString()}));
    }

    // The text is not trimmed first: a single blank is enough to count as filled in.
    void requiredRuleCountsBlanksAsContent() {
        QCOMPARE(FormValidator::requiredValidator(QStringLiteral(" "), QStringLiteral("Name")),
                 std::nullopt);
    }

    void optionalFieldsTreatEmptyText() {
        // Not required: an empty decimal, discount or whole number is valid...
        QCOMPARE(FormValidator::decimalValidator(QString()), std::nullopt);
        // Absent and empty are tried separately, because a validator receives them as different
        // values.
        QCOMPARE(FormValidator::decimalValidator(std::nullopt), std::nullopt);
        QCOMPARE(FormValidator::discountValidator(QString(), QString(), false), std::nullopt);
        QCOMPARE(FormValidator::intValidator(QString(), QString(), false), std::nullopt);
        // ...but the e-mail and digits-only checks still read the empty text.
        QCOMPARE(FormValidator::emailValidator(QString(), false),
                 message(QStringLiteral("email_validation_error")));
        // A text without characters has no digits, so it fails although the field may stay empty.
        // A form with such an optional field has to pass std::nullopt for "nothing entered", as
        // the lines below do.
        QCOMPARE(FormValidator::numberOnlyValidator(QString()),
                 message(QStringLiteral("number_validation_error")));
        // An absent value is not read at all.
        QCOMPARE(FormValidator::emailValidator(std::nullopt, false), std::nullopt);
        QCOMPARE(FormValidator::numberOnlyValidator(std::nullopt), std::nullopt);
    }

    void numbers_data() {
        // The first column picks the validator in numbers(); the last holds the key of the
        // expected message, empty when the text is valid.
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("decimal whole") << "decimal"
                                       << "12"
                                       << "";
        // Seven decimal places are the limit; the next row has eight.
        QTest::newRow("decimal 7 places") << "decimal"
                                          << "1.1234567"
                                          << "";
        QTest::newRow("decimal 8 places") << "decimal"
                                          << "1.12345678"
                                          << "max_decimal_places";
        // Places are judged before the number itself: "x" is no number, yet the message is about
        // the eight characters after the point.
        QTest::newRow("decimal 8 places, not a number") << "decimal"
                                                        << "x.12345678"
                                                        << "max_decimal_places";
        QTest::newRow("decimal two dots") << "decimal"
                                          << "1.2.3"
                                          << "number_validation_error";
        QTest::newRow("decimal letters") << "decimal"
                                         << "abc"
                                         << "number_validation_error";
        QTest::newRow("decimal leading dot") << "decimal"
                                             << ".5"
                                             << "";
        QTest::newRow("decimal negative") << "decimal"
                                          << "-2.5"
                                          << "";
        // A cashier's comma is the decimal point.
        QTest::newRow("decimal comma") << "decimal"
                                       << "1,5"
                                       << "";
        QTest::newRow("decimal 8 places after a comma") << "decimal"
                                                        << "1,12345678"
                                                        << "max_decimal_places";
        // With the comma read as a point this is 1.5.2, which has one point too many.
        QTest::newRow("decimal point and comma") << "decimal"
                                                 << "1,5.2"
                                                 << "number_validation_error";
        // A comma is not dropped as a thousands separator: 1,250.50 must not pass as 1250.50, nor
        // as 1.25.
        QTest::newRow("decimal thousands comma") << "decimal"
                                                 << "1,250.50"
                                                 << "number_validation_error";
        QTest::newRow("decimal exponent") << "decimal"
                                          << "1e3"
                                          << "number_validation_error";
        QTest::newRow("decimal lone comma") << "decimal"
                                            << ","
                                            << "number_validation_error";
        QTest::newRow("decimal lone minus") << "decimal"
                                            << "-"
                                            << "number_validation_error";
        QTest::newRow("amount comma") << "amount"
                                      << "2,50"
                                      << "";
        QTest::newRow("amount 0") << "amount"
                                  << "0"
                                  << "";
        // An amount follows the decimal rules and must not be below 0. The negative value gets a
        // message of its own, not the one for texts that are no number.
        QTest::newRow("amount negative") << "amount"
                                         << "-20"
                                         << "negative_number_error";
        // Minus zero is not less than zero, so the sign alone does not make an amount negative.
        QTest::newRow("amount negative zero") << "amount"
                                              << "-0"
                                              << "";
        QTest::newRow("amount letters") << "amount"
                                        << "abc"
                                        << "number_validation_error";
        QTest::newRow("amount empty, required") << "amount"
                                                << ""
                                                << "required_validation_error";
        QTest::newRow("decimal infinity") << "decimal"
                                          << "inf"
                                          << "number_validation_error";
        QTest::newRow("decimal nan") << "decimal"
                                     << "nan"
                                     << "number_validation_error";
        // In a regular expression "$" also matches before a last line feed. The trailing newline
        // rows make sure that the check reaches the very end of the text.
        QTest::newRow("decimal trailing newline") << "decimal"
                                                  << "12\n"
                                                  << "number_validation_error";
        QTest::newRow("decimal blank") << "decimal"
                                       << " 12"
                                       << "number_validation_error";
        QTest::newRow("discount 100") << "discount"
                                      << "100"
                                      << "";
        // Both ends belong to the range: 0 and 100 are valid discounts, 100.5 is not.
        QTest::newRow("discount 0") << "discount"
                                    << "0"
                                    << "";
        QTest::newRow("discount 100.5") << "discount"
                                        << "100.5"
                                        << "invalid_discount_value";
        QTest::newRow("discount text") << "discount"
                                       << "ten"
                                       << "number_validation_error";
        QTest::newRow("discount comma") << "discount"
                                        << "12,5"
                                        << "";
        // Below 0 the message is the general one for negative numbers; "invalid_discount_value" is
        // for values above 100.
        QTest::newRow("discount negative") << "discount"
                                           << "-5"
                                           << "negative_number_error";
        // Inside the range, so the number of places is what fails: a discount keeps the limit of
        // seven as well.
        QTest::newRow("discount 8 places") << "discount"
                                           << "12.12345678"
                                           << "max_decimal_places";
        QTest::newRow("int") << "int"
                             << "42"
                             << "";
        QTest::newRow("int negative") << "int"
                                      << "-42"
                                      << "";
        // Whole numbers have their own key, "invalid", unlike the decimal checks. A minus sign is
        // accepted, as the row above shows.
        QTest::newRow("int decimal") << "int"
                                     << "4.2"
                                     << "invalid";
        QTest::newRow("int letters") << "int"
                                     << "4a"
                                     << "invalid";
        QTest::newRow("int trailing newline") << "int"
                                              << "42\n"
                                              << "invalid";
        // Judged as a row of digits, not as a number: a leading zero is fine, and a sign is not.
        QTest::newRow("digits only") << "numberOnly"
                                     << "0123"
                                     << "";
        QTest::newRow("digits only, sign") << "numberOnly"
                                           << "-1"
                                           << "number_validation_error";
        QTest::newRow("digits only, trailing newline") << "numberOnly"
                                                       << "123\n"
                                                       << "number_validation_error";
        // Nine digits are enough and eight are not. The letter row below also has nine characters,
        // so its length is not what fails it.
        QTest::newRow("phone 9 digits") << "phone"
                                        << "099123456"
                                        << "";
        QTest::newRow("phone 8 digits") << "phone"
                                        << "09912345"
                                        << "number_validation_error";
        QTest::newRow("phone letter") << "phone"
                                      << "09912345a"
                                      << "number_validation_error";
        QTest::newRow("phone trailing newline") << "phone"
                                                << "099123456\n"
                                                << "number_validation_error";
    }
    void numbers() {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(QString, error);
        const QString name = QStringLiteral("Amount");
        Result result;
        // The phone check is the fallback, so a misspelt name in the first column would run it
        // without notice. The rows' texts are never absent, and the number checks run as required.
        if (check == QLatin1String("decimal"))
            result = FormValidator::decimalValidator(text, name, true);
        else if (check == QLatin1String("amount"))
            result = FormValidator::amountValidator(text, name, true);
        else if (check == QLatin1String("discount"))
            result = FormValidator::discountValidator(text, name, true);
        else if (check == QLatin1String("int"))
            result = FormValidator::intValidator(text, name, true);
        else if (check == QLatin1String("numberOnly"))
            result = FormValidator::numberOnlyValidator(text, name, true);
        else
            result = FormValidator::mobilePhoneValidator(text, name);
        // The required message names the field; the other messages in this table take no argument.
        QCOMPARE(result,
                 message(error, error.startsWith("required") ? QStringList{name} : QStringList{}));
    }

    void ruc_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("company RUC") << "1790012345001" << true;
        // The ending is what counts: "001" alone passes, so neither the length nor the digits in
        // front are checked here.
        QTest::newRow("just 001") << "001" << true;
        QTest::newRow("one character") << "1" << false;
        // Shorter than the ending itself: taking the last three characters must cope with texts
        // that have fewer.
        QTest::newRow("two characters") << "01" << false;
        QTest::newRow("ends with 002") << "1790012345002" << false;
        // The line feed is the last character, so the text no longer ends in "001".
        QTest::newRow("001 then newline") << "1790012345001\n" << false;
    }
    void ruc() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(FormValidator::rucValidator(text, QStringLiteral("RUC")),
                 valid ? std::nullopt : message(QStringLiteral("invalid_ruc")));
    }

    void password_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Eight characters at least, as the server takes for every account.
        QTest::newRow("all three kinds") << "Abc12345" << true;
        // Has an upper case letter, lower case letters and digits, so the length is the one thing
        // missing; the next three rows each lack one kind.
        QTest::newRow("seven characters") << "Abc1234" << false;
        QTest::newRow("no upper case") << "abc12345" << false;
        QTest::newRow("no lower case") << "ABC12345" << false;
        QTest::newRow("no digit") << "Abcdefgh" << false;
        // Eight characters with lower case letters and digits, but the only capital is accented.
        // The upper case letter has to be one of A to Z.
        QTest::newRow("accented capital does not count") << QString::fromUtf8("Ábc12éfg") << false;
        // Nine characters with all three kinds present: the line feed alone makes it invalid,
        // inside the text as well as at its end in the next row.
        QTest::newRow("line feed") << "Abc\n12345" << false;
        QTest::newRow("trailing newline") << "Abc12345\n" << false;
    }
    void password() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(FormValidator::passwordValidator(text, QStringLiteral("password")),
                 valid ? std::nullopt : message(QStringLiteral("password_validation_error")));
    }

    void matchAndLength() {
        const QString password = QStringLiteral("password");
        const QString confirm = QStringLiteral("confirm_password");
        QCOMPARE(FormValidator::matchValidator(QStringLiteral("Abc123"), QStringLiteral("Abc123"),
                                               password, confirm),
                 std::nullopt);
        // Passwords are compared with their case. Both field names go into the message, in the
        // order in which the check receives them.
        QCOMPARE(FormValidator::matchValidator(QStringLiteral("Abc123"), QStringLiteral("abc123"),
                                               password, confirm),
                 message(QStringLiteral("match_validation_error"), {password, confirm}));
        // An absent value and an empty text are different, so they do not match even though both
        // look empty in a form.
        QCOMPARE(FormValidator::matchValidator(std::nullopt, QString(), password, confirm),
                 message(QStringLiteral("match_validation_error"), {password, confirm}));

        const QString user = QStringLiteral("Username");
        // Four characters are one short of five, and exactly five pass in the next check. The
        // limit goes into the message as text, after the field's name.
        QCOMPARE(FormValidator::minLengthValidator(QStringLiteral("abcd"), 5, user),
                 message(QStringLiteral("min_validation_error"), {user, QStringLiteral("5")}));
        QCOMPARE(FormValidator::minLengthValidator(QStringLiteral("abcde"), 5, user), std::nullopt);

        // The tax is given by a number here, and 0 or less means that none was chosen; 1 is the
        // lowest value that passes.
        QCOMPARE(FormValidator::requiredTaxValidator(0, QStringLiteral("Tax")),
                 message(QStringLiteral("required_validation_error"), {QStringLiteral("Tax")}));
        QCOMPARE(FormValidator::requiredTaxValidator(-1, QStringLiteral("Tax")),
                 message(QStringLiteral("required_validation_error"), {QStringLiteral("Tax")}));
        QCOMPARE(FormValidator::requiredTaxValidator(1, QStringLiteral("Tax")), std::nullopt);
    }

    void messagesAreTranslated() {
        Localization::instance().init(nullptr, QStringLiteral("es"));
        // Compared with the finished sentence, unlike the other tests: this proves that the key is
        // found and that name and length land in their places. The same call must follow a
        // language change without a restart.
        QCOMPARE(
            *FormValidator::minLengthValidator(QStringLiteral("abc"), 4, QStringLiteral("Código")),
            QString::fromUtf8("Código necesita al menos 4 caracteres"));
        // English is checked too, and it is also the language the following tests expect to find.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(
            *FormValidator::minLengthValidator(QStringLiteral("abc"), 4, QStringLiteral("Code")),
            QStringLiteral("Code needs at least 4 characters"));
    }

    void identificationTypes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("expected");
        const QString ecuador = QStringLiteral("Republic of Ecuador");
        // A text that already is a type code comes back as it is, without a look at the country.
        // The country here is empty but not null, so it is passed as a present value.
        QTest::newRow("code kept") << "passport"
                                   << ""
                                   << "passport";
        // The same ten digits mean "cc" in Ecuador and a plain "id" elsewhere or without a
        // country, so the type depends on both arguments.
        QTest::newRow("ten digits in Ecuador") << "1710034065" << ecuador << "cc";
        QTest::newRow("ten digits elsewhere") << "1710034065"
                                              << "Peru"
                                              << "id";
        QTest::newRow("ten digits, no country") << "1710034065" << QString() << "id";
        QTest::newRow("thirteen characters in Ecuador") << "1790012345001" << ecuador << "ruc";
        // Eight characters fit neither the ten of a "cc" nor the thirteen of a "ruc"; in Ecuador
        // what is left is a passport, elsewhere again "id".
        QTest::newRow("mixed, other length, Ecuador") << "AB-12345" << ecuador << "passport";
        QTest::newRow("mixed, other length, elsewhere") << "AB-12345"
                                                        << "Peru"
                                                        << "id";
        // Ten characters are not enough for "cc": they must be digits, or a passport number of
        // that length would be taken for one.
        QTest::newRow("ten letters in Ecuador") << "ABCDEFGHIJ" << ecuador << "passport";
        // With no letter or digit in it, the text is not taken for a passport, even in Ecuador.
        QTest::newRow("dashes only") << "----" << ecuador << "id";
    }
    void identificationTypes() {
        QFETCH(QString, text);
        QFETCH(QString, country);
        QFETCH(QString, expected);
        // A null text in the table stands for "no country given"; an empty one would be handed
        // over as a country.
        const std::optional<QString> place =
            country.isNull() ? std::nullopt : std::optional<QString>(country);
        QCOMPARE(FormValidator::identificationTypes(text, place), expected);
    }

    void inputFilters_data() {
        // Each row is one edit: what the field held, what it would hold after the keystroke or
        // paste, and what the filter leaves.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("expected");
        // Nothing typed is dropped: the field's check says what is no number.
        QTest::newRow("decimal keeps letters") << "decimal"
                                               << ""
                                               << "1a.5b"
                                               << "1a.5b";
        QTest::newRow("decimal keeps the sign and the comma") << "decimal"
                                                              << ""
                                                              << "-1,5"
                                                              << "-1,5";
        // The point is taken out and the rest kept, so 1.5 becomes 15; the edit as a whole is not
        // refused.
        QTest::newRow("int drops the point") << "int"
                                             << ""
                                             << "1.5"
                                             << "15";
        // Just the digit goes. The blanks on both sides of it stay, which leaves two in a row.
        QTest::newRow("alphabetical drops digits") << "alpha"
                                                   << ""
                                                   << "Ana 2 Pérez"
                                                   << "Ana  Pérez";
        // Place names need letters beyond a to z.
        QTest::newRow("alphabetical keeps Cañar") << "alpha"
                                                  << "Ca"
                                                  << "Cañar"
                                                  << "Cañar";
        QTest::newRow("alphabetical keeps other scripts") << "alpha"
                                                          << ""
                                                          << "Αθήνα Москва"
                                                          << "Αθήνα Москва";
        // The accent here is a character of its own after the "a", a mark and not a letter. A
        // filter for letters alone would strip it from text in decomposed form.
        QTest::newRow("alphabetical keeps combining accents") << "alpha"
                                                              << ""
                                                              << "Loja\u0301"
                                                              << "Loja\u0301";
        QTest::newRow("alphabetical drops punctuation") << "alpha"
                                                        << ""
                                                        << "Sto. Domingo-1"
                                                        << "Sto Domingo";
        // Letters, digits, underscores and blanks stay, and the dash goes.
        QTest::newRow("template names") << "template"
                                        << ""
                                        << "my_tpl-1 x"
                                        << "my_tpl1 x";
        // The limit itself is allowed: with a stock of 5 the user can enter 5.
        QTest::newRow("stock 5 accepts 5") << "stock"
                                           << "4"
                                           << "5"
                                           << "5";
        // Above the limit the whole edit is refused and the old text comes back, unlike the
        // filters above, which take out single characters.
        QTest::newRow("stock 5 refuses 5.1") << "stock"
                                             << "5"
                                             << "5.1"
                                             << "5";
        // The comma counts as the decimal point here too: 5,1 is 5.1 and above 5. The text of an
        // accepted edit keeps its comma, as the next row shows.
        QTest::newRow("stock 5 refuses 5,1") << "stock"
                                             << "5"
                                             << "5,1"
                                             << "5";
        QTest::newRow("stock 5 accepts 4,5") << "stock"
                                             << "4"
                                             << "4,5"
                                             << "4,5";
        // Not yet a number, but possibly the start of .5. Refusing it would keep the user from
        // typing the rest.
        QTest::newRow("stock 5 keeps a lone dot") << "stock"
                                                  << "3"
                                                  << "."
                                                  << ".";
        QTest::newRow("stock 5 accepts empty") << "stock"
                                               << "3"
                                               << ""
                                               << "";
        // A half-typed 4.5: the point at the end must survive until the next digit arrives.
        QTest::newRow("stock 5 accepts 4.") << "stock"
                                            << "4"
                                            << "4."
                                            << "4.";
        QTest::newRow("stock keeps what is no number") << "stock"
                                                       << ""
                                                       << "4x"
                                                       << "4x";
        // This is no number, so there is nothing to compare with the limit and the edit stands;
        // the field's own check reports it.
        QTest::newRow("stock 5 keeps 1.2.3") << "stock"
                                             << "1.2"
                                             << "1.2.3"
                                             << "1.2.3";
    }
    void inputFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, expected);
        QList<InputFilter> filters;
        if (filter == QLatin1String("decimal"))
            filters = FormValidator::inputDecimalValidator();
        else if (filter == QLatin1String("int"))
            filters = FormValidator::inputIntValidator();
        else if (filter == QLatin1String("alpha"))
            filters = FormValidator::inputAlphabeticalValidator();
        else if (filter == QLatin1String("template"))
            filters = FormValidator::inputTemplatesValidator();
        else
            filters = FormValidator::stockValidator(5);
        // Applies the list to a single edit, so the filters are tested without a widget.
        QCOMPARE(InputFilter::formatEditUpdate(filters, oldText, newText), expected);
    }

    void numberLimitFormatter() {
        // The class itself, without the list around it; it must give the same answers as the
        // "stock" rows above.
        const NumberLimitFormatter limit(5);
        QCOMPARE(limit.formatEditUpdate(QStringLiteral("4"), QStringLiteral("5")),
                 QStringLiteral("5"));
        QCOMPARE(limit.formatEditUpdate(QStringLiteral("5"), QStringLiteral("5.1")),
                 QStringLiteral("5"));
        // A text that is no number passes even when the field is already at its limit.
        QCOMPARE(limit.formatEditUpdate(QStringLiteral("5"), QStringLiteral(".")),
                 QStringLiteral("."));
        QCOMPARE(limit.formatEditUpdate(QStringLiteral("5"), QStringLiteral("5,5")),
                 QStringLiteral("5"));
        // Clearing the field has to work, or a value at the limit could not be replaced.
        QCOMPARE(limit.formatEditUpdate(QStringLiteral("5"), QString()), QString());
    }

    void urlFormat_data() {
        QTest::addColumn<QString>("text");
        // These two messages are compared as plain text, not through message().
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "URL cannot be empty";
        QTest::newRow("single word") << "server"
                                     << "Invalid URL format";
        // The last part of a host name needs at least two letters.
        QTest::newRow("one-letter top-level name") << "server.c"
                                                   << "Invalid URL format";
        // The scheme may be left out, but when there is one it must suit a web server; this one is
        // refused by its form.
        QTest::newRow("ftp scheme") << "ftp://server.com"
                                    << "Invalid URL format";
        QTest::newRow("trailing newline") << "server.com\n"
                                          << "Invalid URL format";
        QTest::newRow("newline in path") << "server.com/a\nb"
                                         << "Invalid URL format";
        QTest::newRow("blank in host") << "my server.com"
                                       << "Invalid URL format";
        // Three groups are no IPv4 address, and a last part made of digits is no top-level name
        // either.
        QTest::newRow("three groups") << "10.0.0"
                                      << "Invalid URL format";
    }
    void urlFormat() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The check is a coroutine; waitFor() runs the event loop until it has a result, so the
        // test can stay an ordinary function.
        const Result result = QCoro::waitFor(ServerAddressCheck::urlValidator(text));
        QCOMPARE(result, std::optional<QString>(expected));
    }

    void urlReachability_data() {
        // Any answer below 500 proves that a server is there, even a refusal such as 404. The rows
        // 499 and 500 stand on the two sides of that limit.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("valid");
        QTest::newRow("200") << 200 << true;
        // A redirect with nowhere to go still is an answer, so it has to count as one and not as a
        // failed request.
        QTest::newRow("301 without a target") << 301 << true;
        QTest::newRow("404") << 404 << true;
        QTest::newRow("499") << 499 << true;
        QTest::newRow("500") << 500 << false;
        QTest::newRow("503") << 503 << false;
    }
    void urlReachability() {
        QFETCH(int, status);
        QFETCH(bool, valid);
        FakeServer server;
        QVERIFY(server.start());
        server.on("GET", QStringLiteral("/api"), FakeAnswer::text(status, "x"));
        // Given without a scheme, and with the port the fake server is listening on. The path has
        // to survive the check for the handler above to be asked.
        const QString address = QStringLiteral("localhost:%1/api").arg(server.port());
        const Result result = QCoro::waitFor(ServerAddressCheck::urlValidator(address));
        QCOMPARE(result, valid ? std::nullopt : message(QStringLiteral("Invalid URL")));
        // One plain GET, to the address with "http://" put in front, without a token.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().method, QByteArray("GET"));
        QCOMPARE(server.requests().first().path, QStringLiteral("/api"));
        QVERIFY(!server.requests().first().hasHeader("Authorization"));
    }

    void urlThatAnswersTooLateIsInvalid() {
        FakeServer server;
        QVERIFY(server.start());
        FakeAnswer late = FakeAnswer::text(200, "x");
        // Ten times the limit of 200 ms given below, so a slow machine does not blur which of the
        // two comes first.
        late.delayMs = 2000;
        server.on("GET", QStringLiteral("/"), late);
        const Result result = QCoro::waitFor(
            ServerAddressCheck::urlValidator(server.url(QStringLiteral("/")), 200ms));
        // The answer would have made it valid: the limit ended the check before it.
        QCOMPARE(result, message(QStringLiteral("Invalid URL")));
    }

    void urlThatRefusesTheConnectionIsInvalid() {
        // A port that was open a moment ago and no longer has a listener: the block destroys the
        // server and keeps its number. A fixed port could be in use on the machine running the
        // test.
        quint16 closedPort = 0;
        {
            FakeServer server;
            QVERIFY(server.start());
            closedPort = server.port();
        }
        const Result result = QCoro::waitFor(ServerAddressCheck::urlValidator(
            QStringLiteral("http://127.0.0.1:%1").arg(closedPort)));
        QCOMPARE(result, message(QStringLiteral("Invalid URL")));
    }
};

QTEST_GUILESS_MAIN(TestFormValidator)
#include "tst_form_validator.moc"
