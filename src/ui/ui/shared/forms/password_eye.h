#pragma once

#include <QObject>

class QAction;
class QLineEdit;

// The eye button at the end of a password field: it hides or shows the field's
// text, with an open eye and the tooltip "Show" while the text is hidden and a
// crossed-out eye and "Hide" while it is shown.
class PasswordEye : public QObject {
    Q_OBJECT
public:
    // Adds the button to `edit` and hides its text.
    explicit PasswordEye(QLineEdit *edit);

    QAction *button() const { return _button; }
    void setHidden(bool hidden);
    bool isHidden() const;

private:
    QLineEdit *_edit;
    QAction *_button;
};
