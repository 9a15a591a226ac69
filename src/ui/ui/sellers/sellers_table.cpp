/*
 * Describes the seller list as column definitions and hands them, with the rows and metadata of
 * one state, to a ListPage. Row taps and row buttons end as events on the bloc, which asks for the
 * matching dialog there. Nothing is stored here: show() builds the columns anew from the grants it
 * is given.
 */
#include "ui/sellers/sellers_table.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "records/sellers/sellers_permissions.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/lists/record_actions.h"

QList<TableColumn<SellerModel>> SellersTable::columns(SettingsSellersBloc &bloc,
                                                      const RoutePermission &grants) {
    using Column = TableColumn<SellerModel>;
    return {
        Column{.header = QStringLiteral("Name"),
               .text = [](const SellerModel &s) { return s.name; },
               .sortKey = QStringLiteral("Name"),
               .tooltip = [](const SellerModel &s) { return s.name; },
               .narrowLine = 1},
        Column{.header = QStringLiteral("Seller Key"),
               .text = [](const SellerModel &s) { return s.sellerKey; },
               .sortKey = QStringLiteral("SellerKey"),
               .narrowLine = 2},
        Column{.header = QStringLiteral("Actions"),
               .alignment = Qt::AlignCenter,
               .maxWidth = 0,
               .widget =
                   [&bloc, grants](const SellerModel &seller, QWidget *parent) {
                       // The grants are captured by value because this lambda lives on in the
                       // column after columns() has returned. The bloc is held by reference and
                       // must outlive the table.
                       return actions(seller, bloc, grants, parent);
                   }},
    };
}

QWidget *SellersTable::actions(const SellerModel &seller, SettingsSellersBloc &bloc,
                               const RoutePermission &grants, QWidget *parent) {
    // Each handler copies the seller, so a later click does not depend on the row's reference
    // still being valid.
    return RecordActions::row(
        {RecordActions::edit(ActionKeys::Sellers::edit,
                             [&bloc, seller] { bloc.add(ShowUpdateSellerEvent(seller)); }),
         RecordActions::remove(ActionKeys::Sellers::delete_,
                               [&bloc, seller] { bloc.add(ShowDeleteSellerEvent(seller)); })},
        grants, parent);
}

void SellersTable::show(ListPage *list, const SettingsSellerStateModel &model,
                        SettingsSellersBloc &bloc, const RoutePermission &grants) {
    list->showPage<SellerModel>(
        columns(bloc, grants), model.sellers, model.metadata,
        [&bloc](const SellerModel &seller) { bloc.add(ShowSellerInfoEvent(seller)); });
}
