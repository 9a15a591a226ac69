/*
 * Passes an edit on unchanged unless parseNumber() reads a value above the limit: with a limit of
 * 10, "10" and "abc" pass, "10,5" does not.
 */
#include "platform/validation/number_limit_formatter.h"

#include "platform/validation/form_validator.h"

QString NumberLimitFormatter::formatEditUpdate(const QString &oldValue,
                                               const QString &newValue) const {
    return apply(newValue).value_or(oldValue);
}

std::optional<QString> NumberLimitFormatter::apply(const QString &newValue) const {
    const std::optional<double> value = FormValidator::parseNumber(newValue);
    if (value && *value > _limit)
        return std::nullopt;
    return newValue;
}
