/*
 * Makes a styled push button in one place, so that its normal, hover and pressed colours stay the
 * same wherever it is used.
 */
#include "ui/widgets/settings/templates/document_view_style.h"

#include <QPushButton>

QPushButton *DocumentViewStyle::blueButton(const QString &text) {
    auto *button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: #2196F3; color: white; border: none; border-radius: 4px; "
        "padding: 8px 16px; font-weight: 500; }"
        "QPushButton:hover { background: #1E88E5; }"
        "QPushButton:pressed { background: #1976D2; }"));
    // The button has no parent yet: the caller must give it one, for instance through a layout, or
    // delete it.
    return button;
}
