/*
 * Wraps a combo box and a message line, where index -1 means that nothing is chosen. validate()
 * derives the message from that index, and a pick by the user clears it before the signal goes
 * out.
 */
#include "ui/shared/forms/form_choice.h"

#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/field_message.h"

#include <QComboBox>

FormChoice::FormChoice(const QString &hintKey, bool required, QWidget *parent,
                       const QString &nameKey)
    : QWidget(parent)
    , _box(new QComboBox(this))
    , _message(FieldMessage::layOut(this, _box))
    , _name(nameKey.isEmpty() ? hintKey : nameKey)
    , _required(required) {
    _box->setPlaceholderText(i18n(hintKey));
    _box->setAccessibleName(i18n(hintKey));
    _box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _box->setMinimumContentsLength(8);
    _box->setCurrentIndex(-1);
    // activated comes only from the user's picks, so choose() neither emits chosen nor clears a
    // message.
    connect(_box, &QComboBox::activated, this, [this] {
        showMessage(std::nullopt);
        Q_EMIT chosen(_box->currentData());
    });
}

void FormChoice::addChoice(const QString &text, const QVariant &value) {
    _box->addItem(text, value);
    // Each added entry resets the choice, so choose() must come after the last addChoice().
    _box->setCurrentIndex(-1);
}

void FormChoice::choose(const QVariant &value) {
    // findData() gives -1 for an unknown value, which clears the choice.
    _box->setCurrentIndex(_box->findData(value));
}

std::optional<QVariant> FormChoice::value() const {
    if (_box->currentIndex() < 0)
        return std::nullopt;
    return _box->currentData();
}

bool FormChoice::validate() {
    const std::optional<QString> message =
        _required && !value() ? FormValidator::requiredValidator(QString(), i18n(_name))
                              : std::nullopt;
    showMessage(message);
    return !message;
}

std::optional<QString> FormChoice::message() const {
    return FieldMessage::text(_message);
}

void FormChoice::showMessage(const std::optional<QString> &message) {
    FieldMessage::show(_message, _box, message);
}
