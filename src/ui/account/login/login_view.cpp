/*
 * Arranges the login form as a rounded panel centred in a scrolling column, with the footer below
 * it. The form, bottom row and footer come from the base class helpers, and the tab order is set
 * last, when all of them have been added.
 */
#include "ui/account/login/login_view.h"

#include "ui/shared/themes/app_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

LoginView::LoginView(LoginForm *form, QWidget *parent)
    : LoginViewBase(form, fieldWidth, 40, parent)
    , _panel(new QFrame(this)) {
    setObjectName(QStringLiteral("LoginView"));
    _panel->setObjectName(QStringLiteral("loginPanel"));
    _panel->setMaximumWidth(panelMaxWidth);
    _panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // The id selector keeps the background and the rounding off the widgets inside the panel.
    _panel->setStyleSheet(QStringLiteral("#loginPanel { background: palette(window); "
                                         "border-radius: %1px; }")
                              .arg(panelRadius));
    auto *panelColumn = new QVBoxLayout(_panel);
    panelColumn->setContentsMargins(30, 30, 30, 30);
    panelColumn->setSpacing(0);
    addForm(panelColumn);
    panelColumn->addWidget(bottomRow(true));

    QVBoxLayout *column = scrollingColumn(20);
    auto *centred = new QHBoxLayout;
    centred->addStretch();
    // With factor 1 against the stretches' 0, the panel takes the width first, and the sides share
    // what exceeds its maximum.
    centred->addWidget(_panel, 1);
    centred->addStretch();
    column->addStretch();
    column->addLayout(centred);
    column->addStretch();
    // Under the panel, on the primary colour.
    addFooter(column, AppTheme::onPrimary);
    orderTabs();
}
