/*
 * Chooses the card's frame and the object name from the layout and leaves the content to
 * ConfirmEmailViewBase.
 */
#include "ui/account/confirm_email/confirm_email_column_view.h"

// Every layout except portrait takes the landscape branch, here and for the object name. The inner
// side margin is then a share of the width instead of a fixed 20: at a width of 1000, 0.15 gives
// 150 on each side.
ConfirmEmailColumnView::ConfirmEmailColumnView(bool confirmed, AccountLayout layout,
                                               QWidget *parent)
    : ConfirmEmailViewBase(confirmed,
                           layout == AccountLayout::portrait
                               ? Frame{.surface = Surface::card,
                                       .innerMargin = portraitMargin,
                                       .footer = Footer::lastLine,
                                       .footerPixelSize = footerPixelSize}
                               : Frame{.surface = Surface::card,
                                       .innerShare = landscapeShare,
                                       .footer = Footer::lastLine,
                                       .footerPixelSize = footerPixelSize},
                           parent) {
    setObjectName(layout == AccountLayout::portrait ? QStringLiteral("ConfirmEmailPortraitView")
                                                    : QStringLiteral("ConfirmEmailLandscapeView"));
}
