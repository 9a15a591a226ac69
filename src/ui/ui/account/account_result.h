#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The outcome of an account request as the e-mail confirmation page and the
// password reset dialog show it: a title over the divider, a green check-mark
// circle or a red error icon, a centred line of text and, on success, "Get
// Started", which leads to the login page.
class AccountResult : public QWidget {
    Q_OBJECT
public:
    static constexpr int iconSize = 100;
    static const QColor successGreen;
    static const QColor failureRed;

    AccountResult(const QString &title, bool success, const QString &text,
                  QWidget *parent = nullptr);

    bool isSuccess() const { return _success; }
    QLabel *icon() const { return _icon; }
    QLabel *textLabel() const { return _text; }
    // Null when the outcome is a failure.
    QPushButton *getStartedButton() const { return _getStarted; }

private:
    bool _success;
    QLabel *_icon;
    QLabel *_text;
    QPushButton *_getStarted = nullptr;
};
