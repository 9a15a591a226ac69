#include "ui/account/login/login_column_view.h"

#include <QApplication>
#include <QVBoxLayout>

LoginLandscapeView::LoginLandscapeView(LoginForm *form, QWidget *parent)
    : LoginViewBase(form, fieldWidth, 50, parent) {
    setObjectName(QStringLiteral("LoginLandscapeView"));
    QVBoxLayout *column = scrollingColumn(sideMargin);
    column->addStretch();
    addForm(column);
    column->addWidget(bottomRow(true));
    column->addStretch();
    // On the canvas colour, where white would not show in the light theme.
    addFooter(column, QApplication::palette().color(QPalette::WindowText));
    orderTabs();
}
