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
    _panel->setStyleSheet(QStringLiteral("#loginPanel { background: palette(window); "
                                         "border-radius: %1px; }")
                              .arg(panelRadius));
    // The panel goes to its place while it is empty, and is filled there: moving
    // a filled panel would work out the style sheets of all it holds again.
    QVBoxLayout *column = scrollingColumn(20);
    auto *centred = new QHBoxLayout;
    column->addStretch();
    column->addLayout(centred);
    column->addStretch();
    centred->addStretch();
    centred->addWidget(_panel, 1);
    centred->addStretch();

    auto *panelColumn = new QVBoxLayout(_panel);
    panelColumn->setContentsMargins(30, 30, 30, 30);
    panelColumn->setSpacing(0);
    addForm(panelColumn);
    panelColumn->addWidget(bottomRow(true));
    // Under the panel, on the primary colour.
    addFooter(column, AppTheme::onPrimary);
    orderTabs();
}
