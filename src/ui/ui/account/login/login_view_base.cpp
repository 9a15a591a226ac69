/*
 * Makes the widgets that the arrangements of the login form have in common and gives a derived
 * view the helpers to place them. The constructor creates, styles and connects, but puts nothing
 * into a layout; that is left to the derived constructor. There scrollingColumn comes first,
 * because it makes the layout that the other helpers fill, and orderTabs last, because the fields
 * must already be in the view's window. The two fields come from the LoginForm passed in, and
 * addForm moves them over.
 */
#include "ui/account/login/login_view_base.h"

#include "platform/localization/localization.h"
#include "platform/time/app_constants.h"
#include "records/account/account_paths.h"
#include "ui/account/login/forgot_password_link.h"
#include "ui/account/login/login_form.h"
#include "ui/account/paste_link/paste_link_button.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int signUpWidth = 120;
} // namespace

LoginViewBase::LoginViewBase(LoginForm *form, int fieldWidth, int settingsWidth, QWidget *parent)
    : QWidget(parent)
    , _form(form)
    , _fieldWidth(fieldWidth)
    , _logo(new QLabel(this))
    , _logIn(new QPushButton(i18n("Log In"), this))
    , _forgotPassword(new ForgotPasswordLink(this))
    , _pasteLink(new PasteLinkButton(this))
    , _divider(new QFrame(this))
    , _signUp(new QPushButton(i18n("Sign Up"), this))
    , _settings(new QPushButton(this))
    , _footer(new QLabel(this)) {
    _logo->setPixmap(SvgPictures::picture(QStringLiteral(":/assets/pics/logo.svg"), logoWidth));
    // A picture has no text that a screen reader could use.
    _logo->setAccessibleName(QStringLiteral("KELO POS"));
    _logo->setAlignment(Qt::AlignCenter);

    _logIn->setObjectName(QStringLiteral("logInButton"));
    _logIn->setFixedSize(fieldWidth, buttonHeight);
    _logIn->setDefault(true);

    _divider->setFixedHeight(1);
    _divider->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(AppTheme::css(AppTheme::primary)));

    _signUp->setObjectName(QStringLiteral("signUpButton"));
    _signUp->setFixedSize(signUpWidth, buttonHeight);
    _signUp->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }"
                                          "QPushButton:hover { background: %2; }")
                               .arg(AppTheme::css(AppTheme::positive))
                               .arg(AppTheme::css(AppTheme::positive.lighter(110))));

    _settings->setObjectName(QStringLiteral("settingsButton"));
    _settings->setFixedSize(settingsWidth, buttonHeight);
    _settings->setIcon(SvgPictures::tintedIcon(
        QStringLiteral(":/assets/icons/navigation/settings.svg"), AppTheme::onPrimary, 22));
    _settings->setIconSize(QSize(22, 22));
    _settings->setToolTip(i18n("Update Web Service Endpoint"));
    _settings->setAccessibleName(i18n("Settings"));
    _settings->setStyleSheet(QStringLiteral("QPushButton { padding: 0; }"));

    _footer->setObjectName(QStringLiteral("footer"));
    // Plain text keeps Qt from reading markup in the translation.
    _footer->setTextFormat(Qt::PlainText);
    _footer->setAlignment(Qt::AlignCenter);
    // The year follows the translated text directly, so a space between them has to come from the
    // translation.
    _footer->setText(i18n("developed_by") + QString::number(AppConstants::actualYear()));

    // A new arrangement starts with the password hidden.
    _form->setPasswordHidden(true);
    connect(_logIn, &QPushButton::clicked, this, &LoginViewBase::logInPressed);
    // Enter in either field signs in, as "Log In" does.
    for (FormTextField *field : {_form->username(), _form->password()})
        connect(field->edit(), &QLineEdit::returnPressed, this, &LoginViewBase::logInPressed);
    connect(_settings, &QPushButton::clicked, this, &LoginViewBase::settingsPressed);
    connect(_signUp, &QPushButton::clicked, this,
            [this] { Router::push(this, RoutePaths::register_); });
}

// Call it once per view: Qt refuses a second layout on a widget that has one.
QVBoxLayout *LoginViewBase::scrollingColumn(int sideMargin) {
    auto *scroll = new QScrollArea(this);
    // A scroll area accepts keyboard focus by default and would add a stop to the tab order.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content grow to the height of the view, which gives the stretches of the derived
    // views room to share; taller content scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's own background shows through.
    scroll->setStyleSheet(AppTheme::scrollAreaGround(QStringLiteral("transparent")));
    // No parent is needed, since setWidget hands the content to the scroll area.
    auto *content = new QWidget;
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(sideMargin, 10, sideMargin, 10);
    // Without automatic spacing the gaps are exactly those added by hand: 15 after the last field
    // and 5 more make 20 above "Log In".
    column->setSpacing(0);
    return column;
}

void LoginViewBase::addFooter(QVBoxLayout *column, const QColor &color) {
    _footer->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(color)));
    column->addSpacing(10);
    column->addWidget(_footer, 0, Qt::AlignHCenter);
}

void LoginViewBase::addForm(QVBoxLayout *column) {
    column->addWidget(_logo, 0, Qt::AlignHCenter);
    column->addSpacing(30);
    for (FormTextField *field : {_form->username(), _form->password()}) {
        // setParent hides the field, so show() has to follow. addWidget then moves it on to the
        // widget inside the scroll area.
        field->setParent(this);
        field->setFixedWidth(_fieldWidth);
        column->addWidget(field, 0, Qt::AlignHCenter);
        column->addSpacing(15);
        field->show();
    }
    column->addSpacing(5);
    column->addWidget(_logIn, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(_forgotPassword, 0, Qt::AlignHCenter);
    column->addWidget(_pasteLink, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    // No alignment is given, so the line spans the column between its side margins.
    column->addWidget(_divider);
    column->addSpacing(20);
}

void LoginViewBase::orderTabs() {
    // The fields came from the page, the rest was made in another order.
    QWidget::setTabOrder(_form->username()->edit(), _form->password()->edit());
    QWidget::setTabOrder(_form->password()->edit(), _logIn);
    QWidget::setTabOrder(_logIn, _forgotPassword);
    QWidget::setTabOrder(_forgotPassword, _pasteLink);
    QWidget::setTabOrder(_pasteLink, _signUp);
    // The settings button comes last even where it stands at the top of the column.
    QWidget::setTabOrder(_signUp, _settings);
}

QWidget *LoginViewBase::bottomRow(bool withSettings) {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    layout->addStretch();
    layout->addWidget(_signUp);
    // With false the button keeps the place it has, so the caller has to put it into a layout
    // itself or it stays loose in the view.
    if (withSettings)
        layout->addWidget(_settings);
    layout->addStretch();
    return row;
}
