/*
 * Gives the shared registration view side margins proportional to the window, paired fields and a
 * closing footer.
 */
#include "ui/account/register/register_view_landscape.h"

RegisterViewLandscape::RegisterViewLandscape(RegisterForm *form, QWidget *parent)
    : RegisterViewBase(form, Frame{.outerShare = sideShare, .footer = Footer::lastLine}, true,
                       parent) {
    setObjectName(QStringLiteral("RegisterViewLandscape"));
}
