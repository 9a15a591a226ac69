#include "ui/shared/forms/form_choice.h"

#include "platform/localization/localization.h"
#include "platform/validation/form_validator.h"

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

FormChoice::FormChoice(const QString &hintKey, bool required, QWidget *parent,
                       const QString &nameKey)
    : QWidget(parent)
    , _box(new QComboBox(this))
    , _message(new QLabel(this))
    , _name(nameKey.isEmpty() ? hintKey : nameKey)
    , _required(required) {
    _box->setPlaceholderText(i18n(hintKey));
    _box->setAccessibleName(i18n(hintKey));
    _box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _box->setMinimumContentsLength(8);
    _box->setCurrentIndex(-1);
    _message->setProperty("role", QStringLiteral("fieldError"));
    _message->setTextFormat(Qt::PlainText);
    _message->setWordWrap(true);
    _message->setContentsMargins(12, 4, 12, 0);
    _message->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_box);
    column->addWidget(_message);
    connect(_box, &QComboBox::activated, this, [this] {
        showMessage(std::nullopt);
        Q_EMIT chosen(_box->currentData());
    });
}

void FormChoice::addChoice(const QString &text, const QVariant &value) {
    _box->addItem(text, value);
    _box->setCurrentIndex(-1);
}

void FormChoice::choose(const QVariant &value) {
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
    if (_message->isHidden())
        return std::nullopt;
    return _message->text();
}

void FormChoice::showMessage(const std::optional<QString> &message) {
    _message->setText(message.value_or(QString()));
    _message->setVisible(message.has_value());
    if (_box->property("hasError").toBool() != message.has_value()) {
        _box->setProperty("hasError", message.has_value());
        _box->style()->unpolish(_box);
        _box->style()->polish(_box);
    }
}
