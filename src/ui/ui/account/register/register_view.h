#pragma once

#include "ui/account/account_frame_view.h"
#include "ui/account/account_page.h"

class QLabel;
class QPushButton;
class RegisterForm;
class TextLink;

// The registration form in one of its arrangements: the logo, the title, the
// divider, the introduction, the seven fields, "register", the "Log In" link
// and the footer. In small-tablet and desktop windows (plain) on a rounded panel at most 750
// wide, centred on the page, two fields to a row, the footer under the panel.
// In mobile and tablet windows one scrolling column with the footer last: held
// landscape, side margins of 15% of the window's width each and two fields to
// a row; upright, narrow margins and one field to a row.
class RegisterView : public AccountFrameView {
    Q_OBJECT
public:
    static constexpr int panelMaxWidth = 750;
    static constexpr int buttonMinWidth = 150;
    static constexpr int buttonHeight = 50;

    explicit RegisterView(RegisterForm *form, AccountLayout layout = AccountLayout::plain,
                          QWidget *parent = nullptr);

    RegisterForm *form() const { return _form; }
    QLabel *logo() const { return _logo; }
    QPushButton *registerButton() const { return _register; }
    TextLink *logInLink() const { return _logIn; }

Q_SIGNALS:
    void registerPressed();

private:
    void addFields(bool twoPerRow);

    RegisterForm *_form;
    QLabel *_logo;
    QPushButton *_register;
    TextLink *_logIn;
};
