/*
 * Creates the seven registration fields with their checks and keyboard hints, and gathers their
 * texts into the request for the server. Each field is wrapped in a labelled widget, and it is
 * this wrapper that is registered as movable and that a view fetches through labelled() to place
 * in its rows. The checks run on single fields, except that the confirmation also reads the
 * password.
 */
#include "ui/account/register/register_form.h"

#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/column_form_text_field.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/password_eye.h"

#include <QLineEdit>

// Members are initialised in the order the header declares them: the eyes come after the fields,
// since addEye needs a password field that already exists.
RegisterForm::RegisterForm(QWidget *owner)
    : AccountForm(owner)
    , _firstName(labelledField(QStringLiteral("firstName"), QStringLiteral("name"), nameMaxLength))
    , _lastName(
          labelledField(QStringLiteral("lastName"), QStringLiteral("last_name"), nameMaxLength))
    , _email(labelledField(QStringLiteral("email"), QStringLiteral("email"), emailMaxLength))
    , _username(
          labelledField(QStringLiteral("username"), QStringLiteral("Username"), usernameMaxLength))
    , _companyCode(labelledField(QStringLiteral("companyCode"), QStringLiteral("company_code"),
                                 companyCodeMaxLength))
    , _password(
          labelledField(QStringLiteral("password"), QStringLiteral("password"), passwordMaxLength))
    , _confirmation(labelledField(QStringLiteral("confirmation"),
                                  QStringLiteral("confirm_password"), passwordMaxLength))
    , _passwordEye(addEye(_password))
    , _confirmationEye(addEye(_confirmation)) {
    _firstName->setCheck(
        [](const QString &text) { return FormValidator::requiredValidator(text, i18n("name")); });
    _lastName->setCheck([](const QString &text) {
        return FormValidator::requiredValidator(text, i18n("last_name"));
    });
    _email->setCheck([](const QString &text) {
        return FormValidator::emailValidator(text, true, i18n("email"));
    });
    // With the limits from the header a user name has 5 to 20 characters: the field caps the upper
    // end, this check the lower.
    _username->setCheck([](const QString &text) {
        return FormValidator::minLengthValidator(text, usernameMinLength, i18n("Username"));
    });
    _companyCode->setCheck([](const QString &text) {
        return FormValidator::minLengthValidator(text, companyCodeMinLength, i18n("company_code"));
    });
    // The password's rules are applied here only; the confirmation is merely compared with it.
    _password->setCheck([](const QString &text) {
        return FormValidator::passwordValidator(text, i18n("password"));
    });
    // Compared with the password as it is when the confirmation is checked.
    _confirmation->setCheck([this](const QString &text) {
        return FormValidator::matchValidator(text, _password->text(), i18n("password"),
                                             i18n("confirm_password"));
    });

    _firstName->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    _lastName->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    // Input method hints affect on-screen keyboards and do not validate: whether the address is
    // well formed is left to the check above.
    _email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _username->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    _companyCode->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    // Keeps the keyboard from capitalising the first letter, from suggesting words and from
    // storing what is typed in its dictionary.
    for (FormTextField *field : {_password, _confirmation})
        field->edit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                                           Qt::ImhSensitiveData);
}

// One key supplies both the field's own text and the label above it. The wrapper is named after
// the field, so "email" sits in "emailLabelled".
FormTextField *RegisterForm::labelledField(const QString &objectName, const QString &key,
                                           int maxLength) {
    FormTextField *field = addField(objectName, i18n(key), maxLength);
    auto *labelled = new ColumnFormTextField(i18n(key), field);
    labelled->setObjectName(objectName + QStringLiteral("Labelled"));
    field->show(); // it moves with its label from now on
    // The wrapper is registered rather than the bare field, so that label and field stay together
    // when the arrangement changes.
    addMovable(labelled);
    return field;
}

// Relies on the wrapper being the field's direct parent; for a field without one the cast gives
// null.
ColumnFormTextField *RegisterForm::labelled(FormTextField *field) const {
    return qobject_cast<ColumnFormTextField *>(field->parentWidget());
}

// Does not validate, so the caller must do that first. First and last name are joined by one
// space, "Ann" and "Lee" giving "Ann Lee", and the confirmation is not sent.
RegisterUserRequest RegisterForm::request(const QString &language) const {
    return RegisterUserRequest{
        .username = _username->text(),
        .email = _email->text(),
        .password = _password->text(),
        .name = _firstName->text() + u' ' + _lastName->text(),
        .workstation = QStringLiteral("workstation"),
        .companyCode = _companyCode->text(),
        .language = language,
    };
}
