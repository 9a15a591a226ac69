/*
 * Turns input rules into functions from an edit to an edit or to nothing. allow() builds a rule
 * that rewrites, limit() one that refuses, and applyAll() passes the edit through a list of them
 * until one refuses.
 */
#include "platform/validation/input_filter.h"

#include "platform/localization/i18n.h"

#include <QLocale>
#include <QRegularExpressionMatchIterator>

InputFilter InputFilter::allow(const QString &pattern) {
    const QRegularExpression expression(pattern);
    return InputFilter([expression](Edit edit) -> std::optional<Edit> {
        QString kept;
        kept.reserve(edit.text.size());
        // Negative until the new cursor position is known.
        qsizetype cursor = -1;
        QRegularExpressionMatchIterator it = expression.globalMatch(edit.text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const qsizetype start = match.capturedStart();
            const qsizetype end = match.capturedEnd();
            // A cursor in front of a match, or among dropped characters before it, lands where the
            // match begins in the kept text. Keeping digits of "1a2b" with the cursor at 2 gives
            // "12" and cursor 1.
            if (cursor < 0 && edit.cursor <= start)
                cursor = kept.size();
            else if (cursor < 0 && edit.cursor < end)
                cursor = kept.size() + (edit.cursor - start);
            kept += match.capturedView();
        }
        // The cursor stood behind the last match, or nothing matched.
        if (cursor < 0)
            cursor = kept.size();
        return Edit{kept, cursor};
    });
}

InputFilter InputFilter::limit(NumberLimitFormatter formatter) {
    // The message is built now, with the limit in it, and not when an edit is refused.
    return InputFilter(
        [formatter](Edit edit) -> std::optional<Edit> {
            if (!formatter.apply(edit.text))
                return std::nullopt;
            return edit;
        },
        i18n(QStringLiteral("max_number_error"),
             {QString::number(formatter.limit(), 'f', QLocale::FloatingPointShortest)}));
}

std::optional<InputFilter::Edit> InputFilter::applyAll(const QList<InputFilter> &filters, Edit edit,
                                                       QString *refusal) {
    std::optional<Edit> result = std::move(edit);
    for (const InputFilter &filter : filters) {
        // The dereference holds because a refusal leaves the loop at once.
        result = filter.apply(std::move(*result));
        if (!result) {
            if (refusal)
                *refusal = filter.refusal();
            return std::nullopt;
        }
    }
    return result;
}

QString InputFilter::formatEditUpdate(const QList<InputFilter> &filters, const QString &oldValue,
                                      const QString &newValue) {
    const std::optional<Edit> result = applyAll(filters, Edit{newValue, newValue.size()});
    return result ? result->text : oldValue;
}
