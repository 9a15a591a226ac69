/*
 * Describes the sellers list for a ListPage: two text columns, one column of row buttons, and what
 * opening a row does. Nothing is changed here: a row press or a button press becomes an event
 * carrying that seller, added to the settings bloc, which takes it from there.
 */
#include "ui/widgets/settings/sellers/sellers_table.h"

#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "locators/locator.h"
#include "ui/widgets/misc/icon_actions.h"
#include "ui/widgets/misc/list_page.h"

namespace {
constexpr int actionIconSize = 22;
constexpr int actionGap = 4;

// Looked up at each press and not when the row is built, so the handlers hold no bloc pointer that
// could go stale.
SettingsSellersBloc *sellersBloc() {
    return locator.get<SettingsSellersBloc>();
}
} // namespace

QList<TableColumn<SellerModel>> SellersTable::columns() {
    using Column = TableColumn<SellerModel>;
    // The sort key is separate from the header shown: "Seller Key" sorts by "SellerKey". The
    // actions column has no sort key and takes its cell from a widget factory in place of text.
    return {
        Column{.header = QStringLiteral("Name"),
               .text = [](const SellerModel &s) { return s.name; },
               .sortKey = QStringLiteral("Name"),
               .tooltip = [](const SellerModel &s) { return s.name; }},
        Column{.header = QStringLiteral("Seller Key"),
               .text = [](const SellerModel &s) { return s.sellerKey; },
               .sortKey = QStringLiteral("SellerKey")},
        Column{.header = QStringLiteral("Actions"),
               .alignment = Qt::AlignCenter,
               .maxWidth = 0,
               .widget = &SellersTable::actions},
    };
}

// Both handlers capture the seller by value, because a press comes long after this call and the
// reference may have ended by then.
QWidget *SellersTable::actions(const SellerModel &seller, QWidget *parent) {
    return IconActions::row(
        {
            {.tooltip = QStringLiteral("Edit"),
             .iconPath = QStringLiteral(":/assets/icons/edit.svg"),
             .color = ActionColors::primary(),
             .actionKey = QStringLiteral("Action/sellers/edit"),
             .onPressed = [seller] { sellersBloc()->add(ShowUpdateSellerEvent(seller)); },
             .name = QStringLiteral("editButton")},
            {.tooltip = QStringLiteral("Delete"),
             .iconPath = QStringLiteral(":/assets/icons/delete.svg"),
             .color = ActionColors::redAccent(),
             .actionKey = QStringLiteral("Action/sellers/delete"),
             .onPressed = [seller] { sellersBloc()->add(ShowDeleteSellerEvent(seller)); },
             .name = QStringLiteral("deleteButton")},
        },
        actionIconSize, actionGap, parent);
}

void SellersTable::show(ListPage *list, const SettingsSellerStateModel &model) {
    list->showPage<SellerModel>(
        columns(), model.sellers, model.metadata,
        [](const SellerModel &seller) { sellersBloc()->add(ShowSellerInfoEvent(seller)); });
}
