/*
 * Lays the shared login pieces out in the same order, and with the same sizes, as LoginColumnView
 * does for the portrait layout.
 */
#include "ui/account/login/login_portrait_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

LoginPortraitView::LoginPortraitView(LoginForm *form, QWidget *parent)
    : LoginViewBase(form, fieldWidth, 50, parent) {
    setObjectName(QStringLiteral("LoginPortraitView"));
    QVBoxLayout *column = scrollingColumn(sideMargin);
    column->addWidget(settingsButton(), 0, Qt::AlignRight);
    column->addSpacing(10);
    column->addStretch();
    addForm(column);
    // Passes false because the settings button already stands at the top of the column.
    column->addWidget(bottomRow(false));
    column->addStretch();
    // On the canvas colour, where white would not show in the light theme.
    addFooter(column, QApplication::palette().color(QPalette::WindowText));
    orderTabs();
}
