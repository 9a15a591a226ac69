/*
 * Shows the translated "Sign Up" title and passes the page to UIListenerWidgets.
 */
#include "ui/pages/auth/register/register_page.h"

#include "platform/localization/localization.h"
#include "ui/widgets/misc/ui_listener_widgets.h"

RegisterPage::RegisterPage(QWidget *parent)
    : TitleOnlyPage(i18n("Sign Up"), parent) {
    UIListenerWidgets::listen(this);
}
