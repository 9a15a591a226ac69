/*
 * Makes a neutral, medium-weight push button without a parent, so whoever asks must place it in a
 * layout.
 */
#include "ui/documents/document_view_style.h"

#include <QPushButton>

QPushButton *DocumentViewStyle::button(const QString &text) {
    auto *button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("role", QStringLiteral("neutral"));
    button->setStyleSheet(QStringLiteral("QPushButton { font-weight: 500; }"));
    return button;
}
