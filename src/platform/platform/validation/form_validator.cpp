/*
 * Judges the text of form fields and answers the message to show, or nothing. Many checks hand a
 * lambda to the check() template, which settles the required rule and the absent and empty cases
 * before the lambda sees a text. The number checks are stacked: discountValidator() asks
 * amountValidator(), which asks decimalValidator(), and the first refusal is the one shown. The
 * input filters built at the end act on edits instead, before a text is taken.
 */
#include "platform/validation/form_validator.h"

#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/validation/ecuadorian_id_validator.h"
#include "platform/validation/email_validator.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr qsizetype maxDecimalPlaces = 7;
constexpr double maxDiscount = 100;
// A minimum, not an exact length: longer runs of digits pass the mobile check as well.
constexpr qsizetype mobilePhoneLength = 9;
// Both the identity-card check and the guess in identificationTypes() rest on this length.
constexpr qsizetype cedulaLength = 10;
constexpr qsizetype rucLength = 13;

// Matches only the whole text: a plain `$` would also match before a trailing
// line feed.
QRegularExpression wholeText(const QString &pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// Compiled at the first call and then shared. It needs at least one digit, so the empty text does
// not match.
const QRegularExpression &digitsOnly() {
    static const QRegularExpression expression = wholeText(QStringLiteral("[0-9]+"));
    return expression;
}

bool isAbsentOrEmpty(const FormValidator::Text &text) {
    return !text || text->isEmpty();
}

FormValidator::Result requiredMessage(const QString &fieldName) {
    return i18n(QStringLiteral("required_validation_error"), {fieldName});
}

// Matters for a present but empty text in an optional field: with No it is valid, with Yes the
// rule judges it. An absent text in an optional field is valid either way.
enum class ReadsEmpty { No, Yes };

// The shape of every text check: the required rule when asked for, then `rule`
// on a present text; an empty text reaches `rule` only when it `ReadsEmpty`.
template <typename Rule>
FormValidator::Result check(const FormValidator::Text &text, const QString &fieldName,
                            bool required, ReadsEmpty readsEmpty, Rule rule) {
    // Asked first, so an empty required field gets the "required" message and not the one of the
    // rule.
    if (required && isAbsentOrEmpty(text))
        return requiredMessage(fieldName);
    // Also keeps an absent text away from the dereference below.
    if (!text || (text->isEmpty() && readsEmpty == ReadsEmpty::No))
        return std::nullopt;
    return rule(*text);
}

// A number check narrowed: `earlier`, the check of `text` as a number, when it
// refuses; else the message of `key` when the number is `outside` the bound.
FormValidator::Result withBound(FormValidator::Result earlier, const FormValidator::Text &text,
                                bool (*outside)(double), const char *key) {
    // The earlier message wins, so a text that is no number is reported as such and never compared
    // with the bound.
    if (earlier)
        return earlier;
    // The result of parseNumber() is dereferenced without a test. This holds only because
    // `earlier` comes from a check that refuses whatever parseNumber() cannot read; a new caller
    // must pass such a check too.
    if (!isAbsentOrEmpty(text) && outside(*FormValidator::parseNumber(*text)))
        return i18n(key);
    return std::nullopt;
}

bool hasAsciiDigit(const QString &text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
bool hasAsciiLetter(const QString &text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}
} // namespace

std::optional<double> FormValidator::parseNumber(const QString &text) {
    // Outer blanks make the text invalid; they are not trimmed away.
    if (text.isEmpty() || text != text.trimmed())
        return std::nullopt;
    return FormValues::decimal(text);
}

FormValidator::Result FormValidator::requiredValidator(const Text &text, const QString &fieldName) {
    if (isAbsentOrEmpty(text))
        return requiredMessage(fieldName);
    return std::nullopt;
}

FormValidator::Result FormValidator::emailValidator(const Text &text, bool required,
                                                    const QString &fieldName) {
    return check(text, fieldName, required, ReadsEmpty::Yes, [](const QString &value) -> Result {
        if (!EmailValidator::validate(value))
            return i18n("email_validation_error");
        return std::nullopt;
    });
}

FormValidator::Result FormValidator::decimalValidator(const Text &text, const QString &fieldName,
                                                      bool required) {
    return check(text, fieldName, required, ReadsEmpty::No, [](const QString &value) -> Result {
        // Either separator counts, as parseNumber reads both.
        static const QRegularExpression separator(QStringLiteral("[.,]"));
        const QStringList parts = value.split(separator);
        // Tested before the number itself, so "1.12345678", with 8 decimals, gets the message
        // about decimals. A text with two separators has three parts and goes on to parseNumber().
        if (parts.size() == 2 && parts.at(1).size() > maxDecimalPlaces)
            return i18n("max_decimal_places");
        if (!parseNumber(value))
            return i18n("number_validation_error");
        return std::nullopt;
    });
}

FormValidator::Result FormValidator::amountValidator(const Text &text, const QString &fieldName,
                                                     bool required) {
    // Zero passes, as only values below it are outside. The lambda must stay without captures,
    // because withBound() takes a plain function pointer.
    return withBound(
        decimalValidator(text, fieldName, required), text, [](double value) { return value < 0; },
        "negative_number_error");
}

FormValidator::Result FormValidator::discountValidator(const Text &text, const QString &fieldName,
                                                       bool required) {
    // With "-5" the amount check answers first, with its message for negative numbers; "100"
    // passes and "100.5" is refused here.
    return withBound(
        amountValidator(text, fieldName, required), text,
        [](double value) { return value > maxDiscount; }, "invalid_discount_value");
}

FormValidator::Result FormValidator::intValidator(const Text &text, const QString &fieldName,
                                                  bool required) {
    return check(text, fieldName, required, ReadsEmpty::No, [](const QString &value) -> Result {
        bool ok = false;
        value.toLongLong(&ok, 10);
        // `ok` is false for a number beyond 64 bits as well. The comparison is needed because
        // toLongLong() itself ignores blanks around the number. A sign is accepted, so "-5" is
        // valid.
        if (!ok || value != value.trimmed())
            return i18n("invalid");
        return std::nullopt;
    });
}

FormValidator::Result FormValidator::numberOnlyValidator(const Text &text, const QString &fieldName,
                                                         bool required) {
    // The text is never converted, so its length has no limit: 25 digits pass here but overflow in
    // intValidator(). A sign is refused.
    return check(text, fieldName, required, ReadsEmpty::Yes, [](const QString &value) -> Result {
        if (!digitsOnly().match(value).hasMatch())
            return i18n("number_validation_error");
        return std::nullopt;
    });
}

FormValidator::Result FormValidator::mobilePhoneValidator(const Text &text,
                                                          const QString &fieldName) {
    return check(text, fieldName, true, ReadsEmpty::No, [](const QString &value) -> Result {
        // Nine digits are enough; a plus sign, blanks or hyphens between them are refused.
        if (value.size() < mobilePhoneLength || !digitsOnly().match(value).hasMatch())
            return i18n("number_validation_error");
        return std::nullopt;
    });
}

FormValidator::Result FormValidator::rucValidator(const Text &text, const QString &fieldName) {
    return check(text, fieldName, true, ReadsEmpty::No, [](const QString &value) -> Result {
        if (!value.endsWith(QStringLiteral("001")))
            return i18n("invalid_ruc");
        return std::nullopt;
    });
}

FormValidator::Result FormValidator::ecuadorianIDValidator(const Text &text,
                                                           const QString &fieldName) {
    return check(text, fieldName, true, ReadsEmpty::No, [](const QString &value) -> Result {
        // The length is bounded here because the validator looks at the first ten characters only:
        // 13 characters that begin with a valid number would pass it. Shorter texts it refuses
        // itself.
        if (value.size() > cedulaLength || !EcuadorianIDValidator::validate(value))
            return i18n("invalid_ecuadorian_id");
        return std::nullopt;
    });
}

// Takes a count instead of a text; zero and negative counts both mean that no tax is chosen.
FormValidator::Result FormValidator::requiredTaxValidator(int taxCount, const QString &fieldName) {
    if (taxCount <= 0)
        return requiredMessage(fieldName);
    return std::nullopt;
}

FormValidator::Result FormValidator::matchValidator(const Text &text, const Text &otherText,
                                                    const QString &fieldName,
                                                    const QString &otherFieldName) {
    // Two absent texts match, but an absent and an empty one do not. Comparing the presence first
    // also ensures that both texts exist when they are dereferenced.
    if (text.has_value() != otherText.has_value() || (text && *text != *otherText))
        return i18n(QStringLiteral("match_validation_error"), {fieldName, otherFieldName});
    return std::nullopt;
}

FormValidator::Result FormValidator::passwordValidator(const Text &text, const QString &fieldName) {
    return check(text, fieldName, true, ReadsEmpty::No, [](const QString &value) -> Result {
        // At least the 8 characters the server takes for any account's password.
        static const QRegularExpression strong =
            wholeText(QStringLiteral("(?=.*?[A-Z])(?=.*?[a-z])(?=.*?[0-9]).{8,}"));
        // Each lookahead starts at the first character, so the capital, the small letter and the
        // digit may come in any order: "Passw0rd" passes, "passw0rd" does not. The dot matches no
        // line feed, so a password containing one fails.
        if (!strong.match(value).hasMatch())
            return i18n("password_validation_error");
        return std::nullopt;
    });
}

FormValidator::Result FormValidator::minLengthValidator(const Text &text, int minimum,
                                                        const QString &fieldName) {
    // Capturing by reference is fine as check() runs the rule before it returns. The field is
    // required, so an empty text is refused even with a minimum of 0.
    return check(text, fieldName, true, ReadsEmpty::No, [&](const QString &value) -> Result {
        if (value.size() < minimum)
            return i18n(QStringLiteral("min_validation_error"),
                        {fieldName, QString::number(minimum)});
        return std::nullopt;
    });
}

QString FormValidator::addressWithScheme(const QString &text) {
    // Only a scheme counts as one: a host name may begin with "http" too.
    if (text.startsWith(QStringLiteral("http://")) || text.startsWith(QStringLiteral("https://")))
        return text;
    return QStringLiteral("http://") + text;
}

// The order of the tests decides: a text that is already a code comes back unchanged, then the
// length is tried for Ecuador, then the characters.
QString FormValidator::identificationTypes(const QString &text,
                                           const std::optional<QString> &country) {
    static const QStringList codes{QStringLiteral("cc"), QStringLiteral("ruc"),
                                   QStringLiteral("id"), QStringLiteral("passport")};
    if (codes.contains(text))
        return text;
    // An absent country counts as not being Ecuador.
    const bool ecuador = country && country->contains(QStringLiteral("Ecuador"));
    // One digit anywhere is enough, so a text of ten characters that mixes letters and digits is
    // still taken for "cc" in Ecuador.
    const bool digit = hasAsciiDigit(text);
    if (ecuador && digit && text.size() == cedulaLength)
        return QStringLiteral("cc");
    if (ecuador && digit && text.size() == rucLength)
        return QStringLiteral("ruc");
    // Reached by the empty text and by one of signs alone, for any country.
    if (!digit && !hasAsciiLetter(text))
        return QStringLiteral("id");
    // "AB12345" ends here: "passport" for Ecuador, "id" elsewhere.
    return ecuador ? QStringLiteral("passport") : QStringLiteral("id");
}

QList<InputFilter> FormValidator::inputDecimalValidator() {
    // Nothing typed is dropped: a comma is the decimal point, and a text that
    // is no number stays as typed while the field's check says so.
    return {};
}

QList<InputFilter> FormValidator::inputIntValidator() {
    // The minus sign is dropped as well, so an edit to "-12" leaves "12".
    return {InputFilter::allow(QStringLiteral("[0-9]"))};
}

QList<InputFilter> FormValidator::inputAlphabeticalValidator() {
    // Letters of any script with their accents, and the blank: place names such
    // as "Cañar" must pass.
    return {InputFilter::allow(QStringLiteral("[\\p{L}\\p{M} ]"))};
}

QList<InputFilter> FormValidator::inputTemplatesValidator() {
    return {InputFilter::allow(QStringLiteral("[a-zA-Z0-9_ ]"))};
}

// Refuses the whole edit rather than cutting the text down: with a limit of 10, typing a 5 behind
// "10" leaves "10".
QList<InputFilter> FormValidator::stockValidator(double limit) {
    return {InputFilter::limit(NumberLimitFormatter(limit))};
}
