/*
 * Builds the two required sign-in fields, puts the eye on the second and passes the eye's state on
 * to the views.
 */
#include "ui/account/login/login_form.h"

#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/password_eye.h"

#include <QLineEdit>

// addEye takes _password, so that member has to be declared, and so initialised, before _eye.
LoginForm::LoginForm(QWidget *owner)
    : AccountForm(owner)
    , _username(requiredField(QStringLiteral("username"), QStringLiteral("Username"),
                              QStringLiteral(":/assets/icons/person.svg")))
    , _password(requiredField(QStringLiteral("password"), QStringLiteral("password"),
                              QStringLiteral(":/assets/icons/lock.svg")))
    , _eye(addEye(_password)) {
    _username->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    _password->edit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                                           Qt::ImhSensitiveData);
}

FormTextField *LoginForm::requiredField(const QString &objectName, const QString &hintKey,
                                        const QString &icon) {
    FormTextField *field = addField(objectName, i18n(hintKey), maxLength, icon);
    // The check runs after this call has returned, so it keeps its own copy of hintKey and looks
    // the translation up afresh each time.
    field->setCheck([hintKey](const QString &text) {
        return FormValidator::requiredValidator(text, i18n(hintKey));
    });
    addMovable(field);
    return field;
}

QAction *LoginForm::eyeButton() const {
    return _eye->button();
}

// The form keeps no flag of its own: _eye holds the hidden state.
void LoginForm::setPasswordHidden(bool hidden) {
    _eye->setHidden(hidden);
}

bool LoginForm::isPasswordHidden() const {
    return _eye->isHidden();
}
