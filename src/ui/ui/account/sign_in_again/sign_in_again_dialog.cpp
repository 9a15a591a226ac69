/*
 * Asks the signed-in user for the password again and passes it to SignInAgain, which answers
 * through signals. The content widget validates and sends the password, shows a refusal and blocks
 * the button while a try is running. The static open() wraps that content in a dialog and ties the
 * dialog's life to the same object: rejecting the dialog gives up, and the end of the question
 * closes and deletes it. The SignInAgain object is held by reference, so it must outlive the
 * content.
 */
#include "ui/account/sign_in_again/sign_in_again_dialog.h"

#include "domain/account/sign_in_again.h"
#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/password_eye.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/themes/app_theme.h"
#include "ui/shared/themes/touch_targets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SignInAgainDialog::SignInAgainDialog(SignInAgain &again, QWidget *parent)
    : QWidget(parent)
    , _again(again)
    , _username(new FormTextField(this))
    , _password(new FormTextField(this))
    , _refusal(new WrappingLabel(QString(), 4, this))
    , _signIn(new QPushButton(i18n("sign_in_again_button"), this))
    , _signOut(new QPushButton(i18n("Sign out"), this)) {
    setObjectName(QStringLiteral("signInAgain"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(10);
    auto *title = new QLabel(i18n("sign_in_again_title"), this);
    title->setObjectName(QStringLiteral("signInAgainTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    column->addWidget(title);
    auto *text = new QLabel(i18n("sign_in_again_text", {again.userName()}), this);
    text->setObjectName(QStringLiteral("signInAgainText"));
    // Plain text, because the sentence contains the user name: a name such as "<b>ann" is then
    // shown as it is and not read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    column->addWidget(text);

    // The user is the one signed in: only the password is asked.
    _username->setObjectName(QStringLiteral("username"));
    _username->edit()->setText(again.userName());
    _username->edit()->setReadOnly(true);
    _username->edit()->setAccessibleName(i18n("Username"));
    _username->setLeadingIcon(QStringLiteral(":/assets/icons/person.svg"));
    column->addWidget(_username);
    _password->setObjectName(QStringLiteral("password"));
    _password->edit()->setPlaceholderText(i18n("password"));
    _password->edit()->setAccessibleName(i18n("password"));
    _password->edit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                                           Qt::ImhSensitiveData);
    _password->setLeadingIcon(QStringLiteral(":/assets/icons/lock.svg"));
    _password->setCheck([](const QString &typed) {
        return FormValidator::requiredValidator(typed, i18n("password"));
    });
    new PasswordEye(_password->edit());
    column->addWidget(_password);
    _refusal->setObjectName(QStringLiteral("signInAgainRefusal"));
    // The server's words, said as the record dialogs say a refusal.
    _refusal->setTextFormat(Qt::PlainText);
    _refusal->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(AppTheme::active().error.name()));
    _refusal->hide();
    column->addWidget(_refusal);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    _signOut->setObjectName(QStringLiteral("signOut"));
    // The way out is there, but the eye goes to signing in again.
    _signOut->setProperty("role", QStringLiteral("neutral"));
    _signIn->setObjectName(QStringLiteral("signIn"));
    buttons->addWidget(_signOut);
    buttons->addWidget(_signIn);
    column->addLayout(buttons);
    CustomDialogGeneral::setMainAction(_signIn);

    connect(_signIn, &QPushButton::clicked, this, &SignInAgainDialog::signIn);
    connect(&again, &SignInAgain::refused, this, [this](const QString &why) {
        _refusal->setText(why);
        _refusal->show();
        // The refused password stays in the field but is selected, so the next key typed replaces
        // it.
        _password->edit()->selectAll();
        _password->edit()->setFocus();
    });
    // A password being checked: nothing else is sent meanwhile.
    connect(&again, &SignInAgain::tryingChanged, this, [this](bool trying) {
        // Runs for both edges: true disables the button and marks the field busy, false undoes
        // both, so a refused user can try again.
        _signIn->setEnabled(!trying);
        _password->setBusy(trying);
    });
}

// An empty password stops here without reaching SignInAgain. Otherwise the refusal of the previous
// try is hidden first, so that it does not stand beside a try still being checked.
void SignInAgainDialog::signIn() {
    if (!_password->validate())
        return;
    _refusal->hide();
    _again.tryPassword(_password->text());
}

CustomDialogGeneral *SignInAgainDialog::open(QWidget *over, SignInAgain &again) {
    auto *content = new SignInAgainDialog(again);
    // Measured with the controls' size on this window (a phone-wide one
    // enlarges them), so that the dialog is placed tall enough at once.
    TouchTargets::fitWithin(content, over);
    auto *dialog = new CustomDialogGeneral(content, over);
    dialog->setObjectName(QStringLiteral("signInAgainDialog"));
    // "Sign out" takes the same way as Esc: reject() hides the dialog and emits rejected, which
    // the next connection turns into giveUp().
    QObject::connect(content->_signOut, &QPushButton::clicked, dialog, &QDialog::reject);
    // Closed any other way than by signing in (Esc), it is the user's "Sign out".
    QObject::connect(dialog, &QDialog::rejected, &again, &SignInAgain::giveUp);
    // After a successful sign-in the dialog is still visible and is accepted, which does not emit
    // rejected and so does not call giveUp(). If the dialog was rejected before, it is already
    // hidden and is just deleted. deleteLater() waits for the event loop, so the dialog is not
    // destroyed inside its own signal.
    QObject::connect(&again, &SignInAgain::ended, dialog, [dialog] {
        if (dialog->isVisible())
            dialog->accept();
        dialog->deleteLater();
    });
    // Unlike exec(), open() returns at once, so the caller gets the dialog while the question is
    // still on show.
    dialog->open();
    content->_password->edit()->setFocus();
    return dialog;
}
