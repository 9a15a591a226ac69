#pragma once

#include "platform/validation/input_filter.h"

#include <QList>
#include <QString>

#include <optional>

// The checks behind every form field. Each takes the field's text (absent for a
// field without a value) and answers nothing when it is valid, else the message
// to show under the field, already translated. The input filters limit what can
// be typed into a field (see InputFilter).
class FormValidator {
public:
    using Result = std::optional<QString>;
    using Text = std::optional<QString>;

    static Result requiredValidator(const Text &text, const QString &fieldName = {});
    // With `required` off, the empty text is still checked (and fails).
    static Result emailValidator(const Text &text, bool required, const QString &fieldName = {});
    static Result decimalValidator(const Text &text, const QString &fieldName = {},
                                   bool required = false);
    // The check of every amount, quantity, percent and cash count: a decimal
    // number (point or comma) of 0 or more.
    static Result amountValidator(const Text &text, const QString &fieldName = {},
                                  bool required = false);
    // An amount of at most 100.
    static Result discountValidator(const Text &text, const QString &fieldName, bool required);
    static Result intValidator(const Text &text, const QString &fieldName, bool required);
    // With `required` off, the empty text is still checked (and fails).
    static Result numberOnlyValidator(const Text &text, const QString &fieldName = {},
                                      bool required = false);
    static Result mobilePhoneValidator(const Text &text, const QString &fieldName);
    static Result rucValidator(const Text &text, const QString &fieldName);
    static Result ecuadorianIDValidator(const Text &text, const QString &fieldName);
    static Result requiredTaxValidator(int taxCount, const QString &fieldName);
    static Result matchValidator(const Text &text, const Text &otherText, const QString &fieldName,
                                 const QString &otherFieldName);
    static Result passwordValidator(const Text &text, const QString &fieldName);
    static Result minLengthValidator(const Text &text, int minimum, const QString &fieldName);

    // The address that the server address check probes: the text, with
    // "http://" in front when it names no scheme.
    static QString addressWithScheme(const QString &text);

    // Guesses the kind of an identification ("cc", "ruc", "id" or "passport")
    // from its text and the company's country.
    static QString identificationTypes(const QString &text, const std::optional<QString> &country);

    // Keeps whatever is typed: the field's check refuses what is no number.
    static QList<InputFilter> inputDecimalValidator();
    static QList<InputFilter> inputIntValidator();
    // Letters of any script (accents included) and the blank.
    static QList<InputFilter> inputAlphabeticalValidator();
    static QList<InputFilter> inputTemplatesValidator();
    // No value above `limit`: such an edit is refused, saying why.
    static QList<InputFilter> stockValidator(double limit);

    // A finite decimal number written without blanks, its decimals after a
    // point or a comma ("12", "-1.5", ".5", "2,50"); no exponent.
    static std::optional<double> parseNumber(const QString &text);
};
