#pragma once

#include "platform/validation/input_filter.h"

#include <QValidator>

class QLineEdit;

// Puts a list of input filters on a text field: each edit is rewritten by the
// filters (characters that are not allowed are dropped) or refused, in which
// case the field keeps its previous text (a FormTextField then says why). Lives on the widget side
// because QValidator belongs to Qt's GUI module; the filters themselves are core logic.
class InputFilterValidator : public QValidator {
    Q_OBJECT
public:
    explicit InputFilterValidator(QList<InputFilter> filters, QObject *parent = nullptr);

    // Gives `field` a validator made of `filters`, owned by the field.
    static InputFilterValidator *install(QLineEdit *field, QList<InputFilter> filters);

    State validate(QString &input, int &pos) const override;
    // Why the last refused edit was refused; empty when none was, or when its
    // filter gives no reason.
    const QString &lastRefusal() const { return _lastRefusal; }

private:
    QList<InputFilter> _filters;
    mutable QString _lastRefusal;
};
