#include "ui/account/confirm_email/confirm_email_column_view.h"

ConfirmEmailLandscapeView::ConfirmEmailLandscapeView(bool confirmed, QWidget *parent)
    : ConfirmEmailViewBase(confirmed,
                           Frame{.surface = Surface::card,
                                 .innerShare = sideShare,
                                 .footer = Footer::lastLine,
                                 .footerPixelSize = footerPixelSize},
                           parent) {
    setObjectName(QStringLiteral("ConfirmEmailLandscapeView"));
}
