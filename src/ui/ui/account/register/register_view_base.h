#pragma once

#include "ui/account/account_frame_view.h"

class QLabel;
class QPushButton;
class RegisterForm;
class TextLink;

// What the three arrangements of the registration form share: the logo, the
// title, the divider, the introduction, the seven fields, "register", the
// "Log In" link and the footer. The arrangements differ in their frame and in
// putting two fields to a row or one; both passwords are hidden whenever an
// arrangement is made.
class RegisterViewBase : public AccountFrameView {
    Q_OBJECT
public:
    static constexpr int buttonMinWidth = 150;
    static constexpr int buttonHeight = 50;

    RegisterForm *form() const { return _form; }
    QLabel *logo() const { return _logo; }
    QPushButton *registerButton() const { return _register; }
    TextLink *logInLink() const { return _logIn; }

Q_SIGNALS:
    void registerPressed();

protected:
    RegisterViewBase(RegisterForm *form, const Frame &frame, bool twoPerRow, QWidget *parent);

private:
    void addFields(bool twoPerRow);

    RegisterForm *_form;
    QLabel *_logo;
    QPushButton *_register;
    TextLink *_logIn;
};
