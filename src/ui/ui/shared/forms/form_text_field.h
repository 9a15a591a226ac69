#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class ProgressCircle;

// A text field with its check: the line edit and, under it, the message of the
// last failed check, or of an edit its input filter refused. The field checks
// itself from the user's first edit on and whenever validate() is called (a
// form's submit); a check that passes clears the message.
class FormTextField : public QWidget {
    Q_OBJECT
public:
    using Check = std::function<std::optional<QString>(const QString &text)>;

    explicit FormTextField(QWidget *parent = nullptr);

    QLineEdit *edit() const { return _edit; }
    QLabel *messageLabel() const { return _message; }
    QString text() const;

    void setCheck(Check check) { _check = std::move(check); }
    // A single-colour icon in the primary colour before the text.
    void setLeadingIcon(const QString &path);
    // The look of the address dialog's fields: a primary-colour outline with
    // rounded corners on the canvas colour.
    void setOutlined(int radius);

    // Runs the check and shows its message; true when the text passes. From now
    // on the field also checks itself on every change.
    bool validate();
    // The message under the field; none when the field shows none.
    std::optional<QString> message() const;
    bool hasInteracted() const { return _interacted; }

    // A small progress circle at the end of the field (a check under way).
    void setBusy(bool busy);
    bool isBusy() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMessage(const std::optional<QString> &message);
    void placeBusy();

    QLineEdit *_edit;
    QLabel *_message;
    ProgressCircle *_busy = nullptr;
    Check _check;
    bool _interacted = false;
};
