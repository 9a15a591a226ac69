/*
 * Passes a fixed portrait frame, a card with side margins of 20 and the footer as its last line,
 * to ConfirmEmailViewBase, which builds the content.
 */
#include "ui/account/confirm_email/confirm_email_portrait_view.h"

ConfirmEmailPortraitView::ConfirmEmailPortraitView(bool confirmed, QWidget *parent)
    : ConfirmEmailViewBase(confirmed,
                           Frame{.surface = Surface::card,
                                 .innerMargin = sideMargin,
                                 .footer = Footer::lastLine,
                                 .footerPixelSize = footerPixelSize},
                           parent) {
    setObjectName(QStringLiteral("ConfirmEmailPortraitView"));
}
