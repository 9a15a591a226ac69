#include "ui/account/login/login_form.h"

#include "platform/localization/localization.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/password_eye.h"

#include <QLineEdit>

namespace {
FormTextField *field(QWidget *owner, const QString &hint, const QString &icon) {
    auto *field = new FormTextField(owner);
    field->edit()->setPlaceholderText(i18n(hint));
    field->edit()->setMaxLength(LoginForm::maxLength);
    field->setLeadingIcon(icon);
    field->setCheck(
        [hint](const QString &text) { return FormValidator::requiredValidator(text, i18n(hint)); });
    field->hide();
    return field;
}
} // namespace

LoginForm::LoginForm(QWidget *owner)
    : QObject(owner)
    , _owner(owner)
    , _username(
          field(owner, QStringLiteral("Username"), QStringLiteral(":/assets/icons/person.svg")))
    , _password(field(owner, QStringLiteral("password"), QStringLiteral(":/assets/icons/lock.svg")))
    , _eye(new PasswordEye(_password->edit())) {
    _username->setObjectName(QStringLiteral("username"));
    _password->setObjectName(QStringLiteral("password"));
    _username->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    _password->edit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                                           Qt::ImhSensitiveData);
}

QAction *LoginForm::eyeButton() const {
    return _eye->button();
}

void LoginForm::setPasswordHidden(bool hidden) {
    _eye->setHidden(hidden);
}

bool LoginForm::isPasswordHidden() const {
    return _eye->isHidden();
}

bool LoginForm::validate() {
    const bool username = _username->validate();
    const bool password = _password->validate();
    return username && password;
}

void LoginForm::release() {
    for (FormTextField *field : {_username, _password}) {
        field->hide();
        field->setParent(_owner);
    }
}
