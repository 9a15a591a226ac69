/*
 * Runs each edit of a line edit through a list of filters, which either rewrite its text and
 * cursor in place or refuse it with a reason.
 */
#include "ui/shared/forms/input_filter_validator.h"

#include <QLineEdit>

InputFilterValidator::InputFilterValidator(QList<InputFilter> filters, QObject *parent)
    : QValidator(parent)
    , _filters(std::move(filters)) {
}

InputFilterValidator *InputFilterValidator::install(QLineEdit *field, QList<InputFilter> filters) {
    auto *validator = new InputFilterValidator(std::move(filters), field);
    field->setValidator(validator);
    return validator;
}

QValidator::State InputFilterValidator::validate(QString &input, int &pos) const {
    QString refusal;
    const std::optional<InputFilter::Edit> result =
        InputFilter::applyAll(_filters, InputFilter::Edit{input, pos}, &refusal);
    // Refused: the line edit then goes back to the text it had.
    if (!result) {
        // Kept until the next refusal, so FormTextField can read it when the line edit reports the
        // rejected input.
        _lastRefusal = refusal;
        return Invalid;
    }
    input = result->text;
    pos = int(result->cursor);
    return Acceptable;
}
