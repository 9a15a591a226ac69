#include "ui/pages/auth/login/login_page.h"

#include "platform/localization/localization.h"
#include "ui/widgets/misc/ui_listener_widgets.h"

LoginPage::LoginPage(QWidget *parent)
    : TitleOnlyPage(i18n("Log In"), parent) {
    UIListenerWidgets::listen(this);
}
