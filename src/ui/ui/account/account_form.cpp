/*
 * Owns the list of a form's fields and moves its widgets between the page and the arrangement on
 * show. Fields, movable widgets and eyes are kept in separate lists, so validation, lending and
 * password hiding each reach just what was registered for them.
 */
#include "ui/account/account_form.h"

#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/password_eye.h"

#include <QLineEdit>

AccountForm::AccountForm(QWidget *owner)
    : QObject(owner)
    , _owner(owner) {
}

FormTextField *AccountForm::addField(const QString &objectName, const QString &hint, int maxLength,
                                     const QString &icon) {
    auto *field = new FormTextField(_owner);
    field->setObjectName(objectName);
    field->edit()->setPlaceholderText(hint);
    if (maxLength > 0)
        field->edit()->setMaxLength(maxLength);
    if (!icon.isEmpty())
        field->setLeadingIcon(icon);
    field->hide();
    _fields.append(field);
    return field;
}

void AccountForm::addMovable(QWidget *widget) {
    widget->setParent(_owner);
    widget->hide();
    _movables.append(widget);
}

PasswordEye *AccountForm::addEye(FormTextField *field) {
    auto *eye = new PasswordEye(field->edit());
    _eyes.append(eye);
    return eye;
}

void AccountForm::hidePasswords() {
    for (PasswordEye *eye : std::as_const(_eyes))
        eye->setHidden(true);
}

bool AccountForm::validate() {
    bool valid = true;
    for (FormTextField *field : std::as_const(_fields))
        valid = field->validate() && valid;
    return valid;
}

// Must run before the arrangement is deleted: a widget still parented to it would be deleted with
// it.
void AccountForm::release() {
    for (QWidget *widget : std::as_const(_movables)) {
        widget->hide();
        widget->setParent(_owner);
    }
}
