/*
 * Chooses the frame, the fields per row and the object name from the layout. Only portrait gets
 * the fixed margin and single fields; every other value, plain included, takes the landscape
 * branch.
 */
#include "ui/account/register/register_column_view.h"

RegisterColumnView::RegisterColumnView(RegisterForm *form, AccountLayout layout, QWidget *parent)
    : RegisterViewBase(form,
                       layout == AccountLayout::portrait
                           ? Frame{.outerMargin = portraitMargin, .footer = Footer::lastLine}
                           : Frame{.outerShare = landscapeShare, .footer = Footer::lastLine},
                       layout != AccountLayout::portrait, parent) {
    setObjectName(layout == AccountLayout::portrait ? QStringLiteral("RegisterViewPortrait")
                                                    : QStringLiteral("RegisterViewLandscape"));
}
