/*
 * Creates the user name and password fields once, so that a login view can take them into its
 * layout and give them back with their text kept. The fields start hidden under the owner, and
 * release() returns them to that state. Validation and the password's visibility work on the
 * fields wherever they are currently placed.
 */
#include "ui/views/auth/login/login_form.h"

#include "platform/localization/localization.h"
#include "ui/widgets/misc/form_text_field.h"
#include "ui/widgets/misc/svg_pictures.h"
#include "utilities/validation/form_validator.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

namespace {
FormTextField *field(QWidget *owner, const QString &hint, const QString &icon) {
    auto *field = new FormTextField(owner);
    field->edit()->setPlaceholderText(i18n(hint));
    field->edit()->setMaxLength(LoginForm::maxLength);
    field->setLeadingIcon(icon);
    // The check keeps the untranslated key and translates it on each run, so the message follows
    // the language in use then.
    field->setCheck(
        [hint](const QString &text) { return FormValidator::requiredValidator(text, i18n(hint)); });
    field->hide();
    return field;
}
} // namespace

// The eye action is added to the password's line edit, so _password has to be initialised before
// _eye.
LoginForm::LoginForm(QWidget *owner)
    : QObject(owner)
    , _owner(owner)
    , _username(
          field(owner, QStringLiteral("Username"), QStringLiteral(":/assets/icons/person.svg")))
    , _password(field(owner, QStringLiteral("password"), QStringLiteral(":/assets/icons/lock.svg")))
    , _eye(_password->edit()->addAction(QIcon(), QLineEdit::TrailingPosition)) {
    _username->setObjectName(QStringLiteral("username"));
    _password->setObjectName(QStringLiteral("password"));
    _username->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    _password->edit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                                           Qt::ImhSensitiveData);
    // The action was made with an empty icon; this call gives it its first icon and texts.
    setPasswordHidden(true);
}

void LoginForm::setPasswordHidden(bool hidden) {
    _password->edit()->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    const QColor color = QApplication::palette().color(QPalette::Text);
    _eye->setIcon(SvgPictures::tintedIcon(hidden
                                              ? QStringLiteral(":/assets/icons/visibility.svg")
                                              : QStringLiteral(":/assets/icons/visibility_off.svg"),
                                          color, 20));
    _eye->setToolTip(hidden ? i18n("Show") : i18n("Hide"));
    _eye->setText(_eye->toolTip());
}

bool LoginForm::isPasswordHidden() const {
    return _password->edit()->echoMode() == QLineEdit::Password;
}

bool LoginForm::validate() {
    // Both fields are checked before the results are combined. Joining the calls with && would
    // skip the password check whenever the user name fails.
    const bool username = _username->validate();
    const bool password = _password->validate();
    return username && password;
}

void LoginForm::release() {
    for (FormTextField *field : {_username, _password}) {
        field->hide();
        // Back under the owner, the fields survive the deletion of the view that held them, since
        // Qt deletes children with their parent.
        field->setParent(_owner);
    }
}
