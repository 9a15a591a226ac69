#pragma once

#include <QVariant>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;

// A drop-down choice of a record form with its check: when it is required and
// nothing is chosen, validate() shows "required_validation_error" naming the
// field under it, as a text field does; a choice clears the message.
class FormChoice : public QWidget {
    Q_OBJECT
public:
    // `hintKey` is the translated hint shown while nothing is chosen; a
    // required choice names `nameKey` (the hint's key when empty) in its message.
    FormChoice(const QString &hintKey, bool required, QWidget *parent = nullptr,
               const QString &nameKey = {});

    QComboBox *box() const { return _box; }
    QLabel *messageLabel() const { return _message; }

    void addChoice(const QString &text, const QVariant &value);
    // Chooses the entry of `value`; nothing is chosen when no entry has it.
    void choose(const QVariant &value);
    // The chosen entry's value; none while nothing is chosen.
    std::optional<QVariant> value() const;

    // True when the choice passes; shows or clears the message.
    bool validate();
    std::optional<QString> message() const;

Q_SIGNALS:
    // The user chose an entry.
    void chosen(const QVariant &value);

private:
    void showMessage(const std::optional<QString> &message);

    QComboBox *_box;
    QLabel *_message;
    QString _name;
    bool _required;
};
