/*
 * Lays out a short account form from top to bottom: heading, optional intro, the lent fields, then
 * the two buttons. Enter in a field and a click on the action button both end in the signal
 * actionPressed, so the page has one place to handle the request, while "Cancel" goes to the login
 * page directly. Derived views supply texts and fields, and may add the link button afterwards.
 */
#include "ui/account/compact_form_view.h"

#include "platform/localization/i18n.h"
#include "records/account/account_paths.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/paste_link/paste_link_button.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
AccountFrameView::Frame frameFor(AccountLayout layout) {
    if (layout == AccountLayout::plain)
        return {.surface = AccountFrameView::Surface::panel,
                .maxWidth = CompactFormView::panelMaxWidth,
                .footer = AccountFrameView::Footer::underSurface};
    // Members not named here keep the defaults that Frame gives them.
    return {.maxWidth = CompactFormView::panelMaxWidth};
}
} // namespace

CompactFormView::CompactFormView(AccountLayout layout, const QString &title, const QString &intro,
                                 const QList<FormTextField *> &fields, const QString &action,
                                 QWidget *parent)
    : AccountFrameView(frameFor(layout), parent)
    , _cancel(AccountViewParts::greyButton(i18n("Cancel"), this))
    , _action(new QPushButton(action, this)) {
    QVBoxLayout *content = column();
    AccountViewParts::addHeading(content, title, 20, true, this);
    content->addSpacing(15);
    // An empty intro leaves out its spacing too, so the heading and the first field stay 15 apart.
    if (!intro.isEmpty()) {
        content->addWidget(AccountViewParts::text(intro, this));
        content->addSpacing(15);
    }
    for (FormTextField *field : fields) {
        // Qt hides a widget whose parent changes, hence the show() below. A child is also deleted
        // with its parent, so a field that is to outlive this view must get another parent first.
        field->setParent(this);
        field->setFixedWidth(fieldWidth);
        content->addWidget(field, 0, Qt::AlignHCenter);
        content->addSpacing(15);
        field->show();
        // Enter in a field does what the form's action does.
        connect(field->edit(), &QLineEdit::returnPressed, this, &CompactFormView::actionPressed);
    }
    _cancel->setObjectName(QStringLiteral("cancelButton"));
    _action->setObjectName(QStringLiteral("actionButton"));
    auto *buttons = new QWidget(this);
    buttons->setFixedWidth(fieldWidth);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // Equal stretch shares the row: (250 - 10) / 2 leaves 120 for each button, if its text fits.
    for (QPushButton *button : {_cancel, _action}) {
        button->setMinimumHeight(buttonHeight);
        row->addWidget(button, 1);
    }
    content->addSpacing(5);
    content->addWidget(buttons, 0, Qt::AlignHCenter);

    connect(_cancel, &QPushButton::clicked, this, [this] { Router::go(this, RoutePaths::login); });
    connect(_action, &QPushButton::clicked, this, &CompactFormView::actionPressed);
}

// Appends to the end of the column, so it belongs after the constructor above has placed the
// buttons, and once per view.
void CompactFormView::offerPastedLink() {
    _pasteLink = new PasteLinkButton(this);
    column()->addSpacing(10);
    column()->addWidget(_pasteLink, 0, Qt::AlignHCenter);
}
