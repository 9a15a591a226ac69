/*
 * Gives the shared registration view fixed side margins, single fields and a closing footer.
 */
#include "ui/account/register/register_view_portrait.h"

RegisterViewPortrait::RegisterViewPortrait(RegisterForm *form, QWidget *parent)
    : RegisterViewBase(form, Frame{.outerMargin = sideMargin, .footer = Footer::lastLine}, false,
                       parent) {
    setObjectName(QStringLiteral("RegisterViewPortrait"));
}
