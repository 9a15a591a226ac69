/*
 * Builds one arrangement of the login form around fields that it borrows from a LoginForm. The
 * layout first picks the frame for the base class, then the widths, the object name and the place
 * of the settings button. The constructor fills the column from top to bottom, sets the tab order
 * once the fields are inside the view, and connects the signals last. Log-in and settings presses
 * leave as signals, while "Sign Up" opens the registration route directly.
 */
#include "ui/account/login/login_view.h"

#include "platform/localization/i18n.h"
#include "records/account/account_paths.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/login/forgot_password_link.h"
#include "ui/account/login/login_form.h"
#include "ui/account/paste_link/paste_link_button.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/rounded_panel.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int signUpWidth = 120;
// The fields' width on the panel and in the column, and the column's side margins.
constexpr int fieldWidth = 250;
// With the side margins the column needs 300 + 2 × 120 = 540 pixels in landscape and 300 + 2 × 25
// = 350 in portrait.
constexpr int columnFieldWidth = 300;
constexpr int landscapeMargin = 120;
constexpr int portraitMargin = 25;

// The footer stands at the foot of the window in every arrangement.
AccountFrameView::Frame frameFor(AccountLayout layout) {
    using Frame = AccountFrameView::Frame;
    // forLayout takes its choices in the order plain, landscape, portrait.
    Frame frame = forLayout(
        layout,
        Frame{.surface = AccountFrameView::Surface::panel, .maxWidth = LoginView::panelMaxWidth},
        Frame{.outerMargin = landscapeMargin}, Frame{.outerMargin = portraitMargin});
    frame.footer = AccountFrameView::Footer::underSurface;
    return frame;
}
} // namespace

LoginView::LoginView(LoginForm *form, AccountLayout layout, QWidget *parent)
    : AccountFrameView(frameFor(layout), parent)
    , _form(form)
    , _fieldWidth(layout == AccountLayout::plain ? fieldWidth : columnFieldWidth)
    , _logo(AccountViewParts::logo(this))
    , _logIn(new QPushButton(i18n("Log In"), this))
    , _forgotPassword(new ForgotPasswordLink(this))
    , _pasteLink(new PasteLinkButton(this))
    , _divider(AccountViewParts::divider(this))
    , _signUp(new QPushButton(i18n("Sign Up"), this))
    , _settings(new QPushButton(this)) {
    setObjectName(forLayout(layout, QStringLiteral("LoginView"),
                            QStringLiteral("LoginLandscapeView"),
                            QStringLiteral("LoginPortraitView")));
    _logIn->setObjectName(QStringLiteral("logInButton"));
    // The same width as addForm gives the fields, so their edges line up: 250 on the panel, 300 in
    // a column.
    _logIn->setFixedSize(_fieldWidth, buttonHeight);
    _logIn->setDefault(true);

    _signUp->setObjectName(QStringLiteral("signUpButton"));
    _signUp->setFixedSize(signUpWidth, buttonHeight);
    _signUp->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }"
                                          "QPushButton:hover { background: %2; }")
                               .arg(AppTheme::css(AppTheme::positive))
                               .arg(AppTheme::css(AppTheme::positive.lighter(110))));

    _settings->setObjectName(QStringLiteral("settingsButton"));
    // The 22-pixel icon leaves (40 - 22) / 2 = 9 pixels on each side, or 14 at width 50; padding
    // would eat into that, so the style sheet below sets it to 0.
    _settings->setFixedSize(layout == AccountLayout::plain ? 40 : 50, buttonHeight);
    _settings->setIcon(SvgPictures::tintedIcon(
        QStringLiteral(":/assets/icons/navigation/settings.svg"), AppTheme::onPrimary, 22));
    _settings->setIconSize(QSize(22, 22));
    _settings->setToolTip(i18n("Update Web Service Endpoint"));
    _settings->setAccessibleName(i18n("Settings"));
    _settings->setStyleSheet(QStringLiteral("QPushButton { padding: 0; }"));

    const bool portrait = layout == AccountLayout::portrait;
    if (portrait) {
        // The button goes to index 0 of the outer column, above what is there already, and the gap
        // then takes index 1, directly beneath it.
        outerColumn()->insertWidget(0, _settings, 0, Qt::AlignRight);
        outerColumn()->insertSpacing(1, 10);
    }
    addForm();
    column()->addWidget(bottomRow(!portrait));
    orderTabs();

    // Qt drops these connections when the view is destroyed, so fields that outlive it do not go
    // on signalling through it.
    connect(_logIn, &QPushButton::clicked, this, &LoginView::logInPressed);
    // Enter in either field signs in, as "Log In" does.
    for (FormTextField *field : {_form->username(), _form->password()})
        connect(field->edit(), &QLineEdit::returnPressed, this, &LoginView::logInPressed);
    connect(_settings, &QPushButton::clicked, this, &LoginView::settingsPressed);
    connect(_signUp, &QPushButton::clicked, this,
            [this] { Router::push(this, RoutePaths::register_); });
}

QWidget *LoginView::panel() const {
    return surface();
}

void LoginView::addForm() {
    QVBoxLayout *content = column();
    content->addWidget(_logo, 0, Qt::AlignHCenter);
    content->addSpacing(30);
    for (FormTextField *field : {_form->username(), _form->password()}) {
        // Qt hides a widget when setParent moves it, hence the show() below. From here on the
        // field would be deleted together with the view, so it has to move out before the view
        // goes.
        field->setParent(this);
        // A field may arrive with the width of another arrangement, 250 or 300.
        field->setFixedWidth(_fieldWidth);
        content->addWidget(field, 0, Qt::AlignHCenter);
        content->addSpacing(15);
        field->show();
    }
    content->addSpacing(5);
    content->addWidget(_logIn, 0, Qt::AlignHCenter);
    content->addSpacing(10);
    content->addWidget(_forgotPassword, 0, Qt::AlignHCenter);
    content->addWidget(_pasteLink, 0, Qt::AlignHCenter);
    content->addSpacing(10);
    content->addWidget(_divider);
    content->addSpacing(20);
}

void LoginView::orderTabs() {
    // The fields came from the page, the rest was made in another order.
    QWidget::setTabOrder(_form->username()->edit(), _form->password()->edit());
    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back.
    QWidget::setTabOrder(_form->password()->edit(), _logIn);
    QWidget::setTabOrder(_logIn, _forgotPassword);
    QWidget::setTabOrder(_forgotPassword, _pasteLink);
    QWidget::setTabOrder(_pasteLink, _signUp);
    QWidget::setTabOrder(_signUp, _settings);
}

QWidget *LoginView::bottomRow(bool withSettings) {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    layout->addStretch();
    layout->addWidget(_signUp);
    if (withSettings)
        layout->addWidget(_settings);
    layout->addStretch();
    return row;
}
