/*
 * Describes warehouses to the shared list tab: which columns the table shows, what the information
 * dialog lists and which form and titles the dialogs use. The page itself only hands these parts,
 * with the state holder, to the generic record list and starts it. Table and dialog take the state
 * and the description through the same two helpers, so both show the same words.
 */
#include "ui/catalog/warehouses_page.h"

#include "platform/localization/i18n.h"
#include "ui/catalog/warehouses_form.h"

namespace {
QString stateText(const WarehouseModel &w) {
    return i18n(w.state ? "Active" : "Inactive");
}

// A warehouse without a description gives an empty string, so the cell, its tooltip and the dialog
// need no case for the missing value.
QString descriptionOf(const WarehouseModel &w) {
    return w.description.value_or(QString());
}

// Description is the one column without a sortKey, which leaves it out of the sortable ones.
QList<TableColumn<WarehouseModel>> columns() {
    using Column = TableColumn<WarehouseModel>;
    return {
        Column{.header = QStringLiteral("Code"),
               .text = [](const WarehouseModel &w) { return w.code; },
               .sortKey = QStringLiteral("Code"),
               .narrowLine = 2},
        Column{.header = QStringLiteral("Name"),
               .text = [](const WarehouseModel &w) { return w.name; },
               .sortKey = QStringLiteral("Name"),
               .tooltip = [](const WarehouseModel &w) { return w.name; },
               .minLetters = 12,
               .narrowLine = 1},
        // The type is free text: shown as stored.
        Column{.header = QStringLiteral("Type"),
               .text = [](const WarehouseModel &w) { return w.type; },
               .sortKey = QStringLiteral("Type"),
               .narrowLine = 2},
        Column{.header = QStringLiteral("State"),
               .text = stateText,
               .sortKey = QStringLiteral("State"),
               .narrowLine = 2},
        Column{.header = QStringLiteral("Description"),
               .text = descriptionOf,
               .tooltip = descriptionOf},
    };
}

RecordInfo::Content content(const WarehouseModel &warehouse) {
    return {.fields = {
                {QStringLiteral("Code"), warehouse.code},
                {QStringLiteral("Name"), warehouse.name},
                {QStringLiteral("Type"), warehouse.type},
                {QStringLiteral("State"), stateText(warehouse)},
                {QStringLiteral("Description"), descriptionOf(warehouse)},
            }};
}
} // namespace

WarehousesPage::WarehousesPage(SettingsWarehouseBloc &bloc, UIBloc &ui,
                               const RoutePermission &grants, const ListQuery &query,
                               QWidget *parent)
    : ListTab(route, grants, query, parent) {
    // The form is bound to the same bloc that showRecords gets below, so the form and the list
    // work on one state holder.
    const SettingsTabParts<WarehouseModel> parts{
        .createTitle = QStringLiteral("Create Warehouse"),
        .infoTitle = QStringLiteral("Warehouse"),
        .editTitle = QStringLiteral("Edit Warehouse"),
        .deleteTitle = QStringLiteral("Delete Warehouse"),
        .columns = columns,
        .content = content,
        .form = recordForm<WarehousesForm>(bloc),
        .nameOf = &WarehouseModel::name,
    };
    showRecords<ActionKeys::Warehouses>(bloc, ui, parts).start();
}
