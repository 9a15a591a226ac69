#include "ui/account/register/register_view.h"

RegisterView::RegisterView(RegisterForm *form, QWidget *parent)
    : RegisterViewBase(form,
                       Frame{.surface = Surface::panel,
                             .maxWidth = panelMaxWidth,
                             .footer = Footer::underSurface},
                       true, parent) {
    setObjectName(QStringLiteral("RegisterView"));
}
