/*
 * Stacks the pieces that LoginViewBase made into one scrolling column, with the place of the
 * settings button decided by the layout.
 */
#include "ui/account/login/login_column_view.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

LoginColumnView::LoginColumnView(LoginForm *form, AccountLayout layout, QWidget *parent)
    : LoginViewBase(form, fieldWidth, 50, parent) {
    // Any layout other than portrait takes the landscape values.
    const bool portrait = layout == AccountLayout::portrait;
    setObjectName(portrait ? QStringLiteral("LoginPortraitView")
                           : QStringLiteral("LoginLandscapeView"));
    QVBoxLayout *column = scrollingColumn(portrait ? portraitMargin : landscapeMargin);
    if (portrait) {
        column->addWidget(settingsButton(), 0, Qt::AlignRight);
        column->addSpacing(10);
    }
    // This stretch and the one below centre the form and leave the footer at the bottom.
    column->addStretch();
    addForm(column);
    column->addWidget(bottomRow(!portrait));
    column->addStretch();
    // On the canvas colour, where white would not show in the light theme.
    addFooter(column, QApplication::palette().color(QPalette::WindowText));
    orderTabs();
}
