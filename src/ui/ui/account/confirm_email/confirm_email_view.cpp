#include "ui/account/confirm_email/confirm_email_view.h"

ConfirmEmailView::ConfirmEmailView(bool confirmed, QWidget *parent)
    : ConfirmEmailViewBase(confirmed,
                           Frame{.surface = Surface::panel,
                                 .maxWidth = panelMaxWidth,
                                 .footer = Footer::underSurface,
                                 .footerPixelSize = footerPixelSize},
                           parent) {
    setObjectName(QStringLiteral("ConfirmEmailView"));
}
