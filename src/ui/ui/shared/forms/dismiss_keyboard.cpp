#include "ui/shared/forms/dismiss_keyboard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

DismissKeyboard::DismissKeyboard(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , _child(child) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_child);
}

// Clicks that a widget handles (buttons, fields) never get here; the others
// travel up to this wrapper.
void DismissKeyboard::mousePressEvent(QMouseEvent *event) {
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused != this && isAncestorOf(focused))
        focused->clearFocus();
    QWidget::mousePressEvent(event);
}
