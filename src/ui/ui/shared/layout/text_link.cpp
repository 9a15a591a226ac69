/*
 * Flattens a push button through its own style sheet, which names the hover and pressed states so
 * they look like the normal one.
 */
#include "ui/shared/layout/text_link.h"

TextLink::TextLink(const QString &text, QWidget *parent)
    : QPushButton(text, parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton, QPushButton:hover, QPushButton:pressed "
                                 "{ background: transparent; border: none; font-size: 12px; "
                                 "color: palette(window-text); padding: 4px 8px; }"));
}
