/*
 * Shows a seller's two texts in line edits and links the edit and delete buttons to bloc events.
 * The events carry the whole record as it was when the form was built, so later changes to the
 * seller do not reach them.
 */
#include "ui/sellers/sellers_form_read_only.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "records/sellers/sellers_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/lists/record_view_actions.h"
#include "ui/shared/lists/record_view_body.h"

// The callbacks copy _seller and not `seller`, which has been moved from by then. This relies on
// _seller being declared before _actions in the class.
SellersFormReadOnly::SellersFormReadOnly(SettingsSellersBloc &bloc, const RoutePermission &grants,
                                         SellerModel seller, QWidget *parent)
    : QWidget(parent)
    , _seller(std::move(seller))
    , _actions(new RecordViewActions(
          grants, {ActionKeys::Sellers::edit, ActionKeys::Sellers::delete_},
          [&bloc, shown = _seller] { bloc.add(ShowUpdateSellerEvent(shown)); },
          [&bloc, shown = _seller] { bloc.add(ShowDeleteSellerEvent(shown)); })) {
    const QList<QLineEdit *> fields = RecordViewBody::build(
        this,
        {{QStringLiteral("Name"), _seller.name}, {QStringLiteral("Seller Key"), _seller.sellerKey}},
        {}, _actions);
    // The positions follow the order of the rows passed to build: name first, key second.
    // Reordering them there means changing these indexes.
    _name = fields.at(0);
    _sellerKey = fields.at(1);
}

QToolButton *SellersFormReadOnly::editButton() const {
    return _actions->editButton();
}

QToolButton *SellersFormReadOnly::deleteButton() const {
    return _actions->deleteButton();
}
