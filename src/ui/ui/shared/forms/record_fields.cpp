/*
 * Builds the text fields and the save button that record forms share. A required field is a plain
 * one with a check added, which FormTextField runs on the user's edits and on validate().
 */
#include "ui/shared/forms/record_fields.h"

#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_text_field.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int saveWidth = 120;
} // namespace

FormTextField *RecordFields::text(const QString &hintKey, int maxLength, const QString &text,
                                  QWidget *parent) {
    auto *field = new FormTextField(parent);
    field->edit()->setPlaceholderText(i18n(hintKey));
    field->edit()->setAccessibleName(i18n(hintKey));
    // A stored text longer than the limit (made elsewhere) is shown whole: a
    // save must not cut what the server keeps.
    if (maxLength > 0)
        field->edit()->setMaxLength(std::max(maxLength, int(text.size())));
    // The limit comes first, because QLineEdit cuts its text to it: with a limit of 40 and a
    // stored text of 55 characters, it is 55 by now.
    field->edit()->setText(text);
    return field;
}

FormTextField *RecordFields::required(const QString &hintKey, int maxLength, const QString &text,
                                      QWidget *parent, const QString &nameKey) {
    FormTextField *field = RecordFields::text(hintKey, maxLength, text, parent);
    const QString name = nameKey.isEmpty() ? hintKey : nameKey;
    // The key is copied into the check, which outlives this call, and is translated each time the
    // check runs.
    field->setCheck([name](const QString &value) {
        return FormValidator::requiredValidator(value, i18n(name));
    });
    return field;
}

QPushButton *RecordFields::saveButton(QWidget *parent) {
    auto *save = new QPushButton(i18n("Save"), parent);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setCursor(Qt::PointingHandCursor);
    save->setMinimumWidth(saveWidth);
    return save;
}
