/*
 * Shows the outcome of an e-mail confirmation in the frame that suits the window. The layout
 * decides only the frame and the object name; the outcome widget is the same in all arrangements.
 * ConfirmEmailPage creates this view once the answer is known.
 */
#include "ui/account/confirm_email/confirm_email_view.h"

#include "platform/localization/i18n.h"
#include "ui/account/account_result.h"

#include <QVBoxLayout>

namespace {
constexpr double landscapeShare = 0.15; // of the window's width, each side
constexpr int portraitMargin = 20;
constexpr int footerPixelSize = 12;

AccountFrameView::Frame frameFor(AccountLayout layout) {
    using Frame = AccountFrameView::Frame;
    using Surface = AccountFrameView::Surface;
    using Footer = AccountFrameView::Footer;
    // The choices stand in the order plain, landscape, portrait, as do the object names below.
    Frame frame = forLayout(
        layout,
        Frame{.surface = Surface::panel,
              .maxWidth = ConfirmEmailView::panelMaxWidth,
              .footer = Footer::underSurface},
        Frame{.surface = Surface::card, .innerShare = landscapeShare, .footer = Footer::lastLine},
        Frame{.surface = Surface::card, .innerMargin = portraitMargin, .footer = Footer::lastLine});
    // Set after the choice, so that the footer has the same size in all three frames.
    frame.footerPixelSize = footerPixelSize;
    return frame;
}
} // namespace

ConfirmEmailView::ConfirmEmailView(bool confirmed, AccountLayout layout, QWidget *parent)
    : AccountFrameView(frameFor(layout), parent)
    , _result(new AccountResult(i18n("Account Confirmation"), confirmed,
                                confirmed ? i18n("Your account is now confirmed!")
                                          : i18n("There was an error confirming your account"),
                                this)) {
    setObjectName(forLayout(layout, QStringLiteral("ConfirmEmailView"),
                            QStringLiteral("ConfirmEmailLandscapeView"),
                            QStringLiteral("ConfirmEmailPortraitView")));
    // The outcome goes in before addLastLine, because the card frames want the footer below it.
    column()->addWidget(_result);
    addLastLine();
}
