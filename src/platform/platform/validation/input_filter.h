#pragma once

#include "platform/validation/number_limit_formatter.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

// One input rule of a text field, applied to every edit before the field takes
// it: either it rewrites the new text (dropping characters that are not
// allowed) or it refuses the edit, and the field keeps its old text. The
// widget side turns a list of them into the field's validator.
class InputFilter {
public:
    // The text after an edit and the cursor position in it.
    struct Edit {
        QString text;
        qsizetype cursor = 0;
        bool operator==(const Edit &) const = default;
    };

    // Keeps only the parts of the text that match `pattern` (one character
    // class, such as "[0-9.]") and drops the rest.
    static InputFilter allow(const QString &pattern);
    static InputFilter limit(NumberLimitFormatter formatter);

    // The edit to take, or nothing when the edit is refused.
    std::optional<Edit> apply(Edit edit) const { return _apply(std::move(edit)); }
    // Why an edit is refused, said under the field; empty when it never refuses.
    const QString &refusal() const { return _refusal; }

    // Runs `filters` in order; nothing when one of them refuses the edit, whose
    // reason then goes to `refusal` when given.
    static std::optional<Edit> applyAll(const QList<InputFilter> &filters, Edit edit,
                                        QString *refusal = nullptr);
    // The text a field takes after the edit from `oldValue` to `newValue`.
    static QString formatEditUpdate(const QList<InputFilter> &filters, const QString &oldValue,
                                    const QString &newValue);

private:
    using Function = std::function<std::optional<Edit>(Edit)>;
    explicit InputFilter(Function apply, QString refusal = {})
        : _apply(std::move(apply))
        , _refusal(std::move(refusal)) {}

    Function _apply;
    QString _refusal;
};
