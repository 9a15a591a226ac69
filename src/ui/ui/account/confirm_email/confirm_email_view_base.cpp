/*
 * Puts the outcome widget, with its text chosen by `confirmed`, into the column of whatever frame
 * the derived view passes, and then calls addLastLine so that a footer inside the card comes after
 * the outcome.
 */
#include "ui/account/confirm_email/confirm_email_view_base.h"

#include "platform/localization/localization.h"
#include "ui/account/account_result.h"

#include <QVBoxLayout>

ConfirmEmailViewBase::ConfirmEmailViewBase(bool confirmed, const Frame &frame, QWidget *parent)
    : AccountFrameView(frame, parent)
    , _result(new AccountResult(i18n("Account Confirmation"), confirmed,
                                confirmed ? i18n("Your account is now confirmed!")
                                          : i18n("There was an error confirming your account"),
                                this)) {
    column()->addWidget(_result);
    addLastLine();
}
