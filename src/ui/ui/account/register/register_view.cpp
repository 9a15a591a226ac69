/*
 * Lays out the registration form for one of three window layouts. frameFor picks the surface,
 * margins and footer position, the constructor stacks the parts from top to bottom, and addFields
 * takes the labelled fields over from the form. The view keeps no typed text of its own, and it
 * reports a wish to register through registerPressed without validating or sending anything.
 */
#include "ui/account/register/register_view.h"

#include "platform/localization/i18n.h"
#include "records/account/account_paths.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/register/register_form.h"
#include "ui/shared/forms/column_form_text_field.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/text_link.h"
#include "ui/shared/navigation/router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// In a window 1000 wide this leaves 150 free on each side and 700 for the column.
constexpr double landscapeShare = 0.15; // of the window's width, each side
constexpr int portraitMargin = 25;

// The choices stand in the order plain, landscape, portrait, the same order as the object names in
// the constructor.
AccountFrameView::Frame frameFor(AccountLayout layout) {
    using Frame = AccountFrameView::Frame;
    using Footer = AccountFrameView::Footer;
    return forLayout(layout,
                     Frame{.surface = AccountFrameView::Surface::panel,
                           .maxWidth = RegisterView::panelMaxWidth,
                           .footer = Footer::underSurface},
                     Frame{.outerShare = landscapeShare, .footer = Footer::lastLine},
                     Frame{.outerMargin = portraitMargin, .footer = Footer::lastLine});
}
} // namespace

// The form must outlive the view's use of it, since only the pointer is kept.
RegisterView::RegisterView(RegisterForm *form, AccountLayout layout, QWidget *parent)
    : AccountFrameView(frameFor(layout), parent)
    , _form(form)
    , _logo(AccountViewParts::logo(this))
    , _register(new QPushButton(i18n("register"), this))
    , _logIn(new TextLink(i18n("Log In"), this)) {
    setObjectName(forLayout(layout, QStringLiteral("RegisterView"),
                            QStringLiteral("RegisterViewLandscape"),
                            QStringLiteral("RegisterViewPortrait")));
    QVBoxLayout *content = column();
    content->addWidget(_logo, 0, Qt::AlignHCenter);
    content->addSpacing(20);
    AccountViewParts::addHeading(content, i18n("Sign Up"), 16, true, this);
    content->addSpacing(12);
    content->addWidget(AccountViewParts::text(i18n("Enter your information to register"), this));
    content->addSpacing(8);
    // Both plain and landscape pair the fields; only portrait gives each its own row.
    addFields(layout != AccountLayout::portrait);
    content->addSpacing(15);
    _register->setObjectName(QStringLiteral("registerButton"));
    _register->setMinimumSize(buttonMinWidth, buttonHeight);
    _register->setDefault(true);
    content->addWidget(_register, 0, Qt::AlignHCenter);
    content->addSpacing(10);
    _logIn->setObjectName(QStringLiteral("logInLink"));
    content->addWidget(_logIn, 0, Qt::AlignHCenter);
    // Comes after all other content, because in the two column layouts the footer is the last line
    // of the column.
    addLastLine();

    connect(_register, &QPushButton::clicked, this, &RegisterView::registerPressed);
    connect(_logIn, &QPushButton::clicked, this, [this] { Router::go(this, RoutePaths::login); });
}

// Places the form's existing labelled fields instead of creating new ones, so texts already typed
// survive a change of arrangement.
void RegisterView::addFields(bool twoPerRow) {
    // The two lists hold the same seven fields in the same reading order. Paired, they make four
    // rows, with the e-mail address alone across the full width; single, they make seven.
    const QList<QList<FormTextField *>> rows =
        twoPerRow ? QList<QList<FormTextField *>>{{_form->firstName(), _form->lastName()},
                                                  {_form->email()},
                                                  {_form->username(), _form->companyCode()},
                                                  {_form->password(), _form->confirmation()}}
                  : QList<QList<FormTextField *>>{{_form->firstName()},   {_form->lastName()},
                                                  {_form->email()},       {_form->username()},
                                                  {_form->companyCode()}, {_form->password()},
                                                  {_form->confirmation()}};
    for (const QList<FormTextField *> &fields : rows) {
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        for (FormTextField *field : fields) {
            ColumnFormTextField *labelled = _form->labelled(field);
            // Takes the wrapper away from its former parent, which may be an earlier arrangement.
            // Qt hides a widget when its parent is set, hence the show() below.
            labelled->setParent(this);
            // Equal stretch gives the two fields of a row the same share of the width, and the top
            // alignment keeps them level if one is taller than the other.
            row->addWidget(labelled, 1, Qt::AlignTop);
            labelled->show();
            // Enter in any field registers, as the button does.
            connect(field->edit(), &QLineEdit::returnPressed, this, &RegisterView::registerPressed);
        }
        column()->addLayout(row);
    }
}
