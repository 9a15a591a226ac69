/*
 * Switches a line edit between hidden and plain text from a button at its end. The echo mode of
 * the line edit is the only record of the state, so a click just sets the opposite of what it
 * reads there.
 */
#include "ui/shared/forms/password_eye.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/svg_pictures.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

PasswordEye::PasswordEye(QLineEdit *edit)
    : QObject(edit)
    , _edit(edit)
    , _button(edit->addAction(QIcon(), QLineEdit::TrailingPosition)) {
    setHidden(true);
    connect(_button, &QAction::triggered, this, [this] { setHidden(!isHidden()); });
}

void PasswordEye::setHidden(bool hidden) {
    _edit->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    const QColor color = QApplication::palette().color(QPalette::Text);
    _button->setIcon(
        SvgPictures::tintedIcon(hidden ? QStringLiteral(":/assets/icons/visibility.svg")
                                       : QStringLiteral(":/assets/icons/visibility_off.svg"),
                                color, 20));
    _button->setToolTip(hidden ? i18n("Show") : i18n("Hide"));
    // Given a text of its own, the button is not named after the field's hint by FormTextField.
    _button->setText(_button->toolTip());
}

bool PasswordEye::isHidden() const {
    return _edit->echoMode() == QLineEdit::Password;
}
