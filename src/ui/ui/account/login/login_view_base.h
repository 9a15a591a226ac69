#pragma once

#include <QWidget>

class ForgotPasswordLink;
class PasteLinkButton;
class LoginForm;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// What the three arrangements of the login form share: the logo, the form's
// two fields, "Log In", the recovery link, "I have a link", the divider, "Sign Up", the settings
// button and the footer. Each arrangement places them; the password is hidden
// whenever an arrangement is made.
class LoginViewBase : public QWidget {
    Q_OBJECT
public:
    static constexpr int logoWidth = 250;
    static constexpr int buttonHeight = 50;

    LoginForm *form() const { return _form; }
    QLabel *logo() const { return _logo; }
    QPushButton *logInButton() const { return _logIn; }
    ForgotPasswordLink *forgotPasswordLink() const { return _forgotPassword; }
    PasteLinkButton *pasteLinkButton() const { return _pasteLink; }
    QPushButton *signUpButton() const { return _signUp; }
    QPushButton *settingsButton() const { return _settings; }
    QLabel *footer() const { return _footer; }

Q_SIGNALS:
    void logInPressed();
    void settingsPressed();

protected:
    // `fieldWidth` is that of the fields and "Log In"; `settingsWidth` that of the
    // settings button.
    LoginViewBase(LoginForm *form, int fieldWidth, int settingsWidth, QWidget *parent);

    // Fills the view with a scroll area on the page's background and returns the
    // layout of its content, a column with the given side margins.
    QVBoxLayout *scrollingColumn(int sideMargin);
    // Adds the logo, the fields, "Log In", the link and the divider to `column`.
    void addForm(QVBoxLayout *column);
    // The footer in `color`, last in `column`.
    void addFooter(QVBoxLayout *column, const QColor &color);
    // The tab order of the form; called once everything is in place.
    void orderTabs();
    // "Sign Up" and, when asked, the settings button, side by side and centred.
    QWidget *bottomRow(bool withSettings);

private:
    LoginForm *_form;
    int _fieldWidth;
    QLabel *_logo;
    QPushButton *_logIn;
    ForgotPasswordLink *_forgotPassword;
    PasteLinkButton *_pasteLink;
    QFrame *_divider;
    QPushButton *_signUp;
    QPushButton *_settings;
    QLabel *_footer;
};
