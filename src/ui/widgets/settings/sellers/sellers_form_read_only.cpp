/*
 * Shows a seller's name and key without letting them be changed, and offers Edit and Delete to
 * users who hold the grants. Neither button acts on the seller itself: each asks for this form to
 * be closed, then sends the bloc an event with the whole seller so that the next step can be
 * shown.
 */
#include "ui/widgets/settings/sellers/sellers_form_read_only.h"

#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"
#include "utilities/user_roles/route_permission.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QLineEdit *readOnlyEdit(const QString &hint, const QString &text, QWidget *parent) {
    auto *edit = new QLineEdit(text, parent);
    edit->setPlaceholderText(i18n(hint));
    // Unlike a disabled field, a read-only one still lets the text be selected and copied.
    edit->setReadOnly(true);
    return edit;
}
} // namespace

// The parameter is moved into _seller, so the fields must read _seller and not the parameter. This
// also needs _seller to be declared before them in the class, as members are initialised in that
// order.
SellersFormReadOnly::SellersFormReadOnly(SellerModel seller, QWidget *parent)
    : QWidget(parent)
    , _seller(std::move(seller))
    , _name(readOnlyEdit(QStringLiteral("Name"), _seller.name, this))
    , _sellerKey(readOnlyEdit(QStringLiteral("Seller Key"), _seller.sellerKey, this)) {
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(20);
    grid->addWidget(new QLabel(i18n("Name"), this), 0, 0);
    grid->addWidget(_name, 0, 1);
    grid->addWidget(new QLabel(i18n("Seller Key"), this), 1, 0);
    grid->addWidget(_sellerKey, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    // The leading stretch pushes the buttons to the right edge, whether there are two, one or
    // none.
    buttons->addStretch();
    const RoutePermission permission;
    // Checked once, while the form is built; a grant that changes later does not alter an open
    // form. Without the grant the button is not made at all.
    if (permission.checkActionPermission(QStringLiteral("Action/sellers/edit"))) {
        _edit = new QToolButton(this);
        _edit->setText(i18n("Edit"));
        _edit->setToolTip(i18n("Edit"));
        connect(_edit, &QToolButton::clicked, this, [this] {
            // The close request goes out ahead of the event, so connected slots that run directly
            // handle it before the bloc gets the event.
            Q_EMIT closeRequested();
            locator.get<SettingsSellersBloc>()->add(ShowUpdateSellerEvent(_seller));
        });
        buttons->addWidget(_edit);
    }
    if (permission.checkActionPermission(QStringLiteral("Action/sellers/delete"))) {
        _delete = new QToolButton(this);
        _delete->setText(i18n("Delete"));
        _delete->setToolTip(i18n("Delete"));
        connect(_delete, &QToolButton::clicked, this, [this] {
            Q_EMIT closeRequested();
            locator.get<SettingsSellersBloc>()->add(ShowDeleteSellerEvent(_seller));
        });
        buttons->addWidget(_delete);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(20);
    layout->addLayout(buttons);
}
