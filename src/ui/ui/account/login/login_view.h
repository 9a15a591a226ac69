#pragma once

#include "ui/account/account_frame_view.h"
#include "ui/account/account_page.h"

class ForgotPasswordLink;
class PasteLinkButton;
class LoginForm;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The login form in one of its arrangements: the logo, the form's two fields,
// "Log In", the recovery link, "I have a link", the divider, "Sign Up", the
// settings button and the footer. In small-tablet and desktop windows (plain) the form
// sits on a rounded panel at most 450 wide, centred on the page, with the
// footer under it at the bottom of the window. In mobile and tablet windows it
// is one scrolling column: held landscape, with wide side margins and "Sign Up"
// beside the settings button; upright, with narrow margins and the settings
// button alone at the top right.
class LoginView : public AccountFrameView {
    Q_OBJECT
public:
    static constexpr int buttonHeight = 50;
    static constexpr int panelMaxWidth = 450;

    explicit LoginView(LoginForm *form, AccountLayout layout = AccountLayout::plain,
                       QWidget *parent = nullptr);

    LoginForm *form() const { return _form; }
    // The rounded panel of the plain arrangement; null in the others.
    QWidget *panel() const;
    QLabel *logo() const { return _logo; }
    QPushButton *logInButton() const { return _logIn; }
    ForgotPasswordLink *forgotPasswordLink() const { return _forgotPassword; }
    PasteLinkButton *pasteLinkButton() const { return _pasteLink; }
    QPushButton *signUpButton() const { return _signUp; }
    QPushButton *settingsButton() const { return _settings; }

Q_SIGNALS:
    void logInPressed();
    void settingsPressed();

private:
    // Adds the logo, the fields, "Log In", the link and the divider to the content.
    void addForm();
    // The tab order of the form; called once everything is in place.
    void orderTabs();
    // "Sign Up" and, when asked, the settings button, side by side and centred.
    QWidget *bottomRow(bool withSettings);

    LoginForm *_form;
    int _fieldWidth;
    QLabel *_logo;
    QPushButton *_logIn;
    ForgotPasswordLink *_forgotPassword;
    PasteLinkButton *_pasteLink;
    QFrame *_divider;
    QPushButton *_signUp;
    QPushButton *_settings;
};
