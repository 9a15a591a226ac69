#include "ui/account/register/register_column_view.h"

RegisterViewLandscape::RegisterViewLandscape(RegisterForm *form, QWidget *parent)
    : RegisterViewBase(form, Frame{.outerShare = sideShare, .footer = Footer::lastLine}, true,
                       parent) {
    setObjectName(QStringLiteral("RegisterViewLandscape"));
}
