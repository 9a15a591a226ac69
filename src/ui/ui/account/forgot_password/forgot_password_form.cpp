/*
 * Creates the e-mail field once and attaches its check, so that the views can borrow the same
 * field in turn.
 */
#include "ui/account/forgot_password/forgot_password_form.h"

#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_text_field.h"

#include <QLineEdit>

ForgotPasswordForm::ForgotPasswordForm(QWidget *owner)
    : AccountForm(owner)
    , _email(addField(QStringLiteral("email"), i18n("Email"), 0,
                      QStringLiteral(":/assets/icons/email.svg"))) {
    _email->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    // The check does not hold back a request: ForgotPasswordPage sends the text without asking for
    // its result.
    _email->setCheck(
        [](const QString &text) { return FormValidator::emailValidator(text, true, QString()); });
    addMovable(_email);
}
