#include "ui/catalog/warehouses_page.h"

#include "platform/localization/localization.h"
#include "records/catalog/catalog_permissions.h"
#include "ui/catalog/warehouses_form.h"
#include "ui/catalog/warehouses_form_read_only.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/list_query.h"

#include <QVBoxLayout>

namespace {
QList<TableColumn<WarehouseModel>> columns(SettingsWarehouseBloc &bloc,
                                           const RoutePermission &grants) {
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
        Column{
            .header = QStringLiteral("State"),
            .text = [](const WarehouseModel &w) { return i18n(w.state ? "Active" : "Inactive"); },
            .sortKey = QStringLiteral("State"),
            .narrowLine = 2},
        Column{
            .header = QStringLiteral("Description"),
            .text = [](const WarehouseModel &w) { return w.description.value_or(QString()); },
            .tooltip = [](const WarehouseModel &w) { return w.description.value_or(QString()); }},
        Column{.header = QStringLiteral("Actions"),
               .alignment = Qt::AlignCenter,
               .maxWidth = 0,
               .widget =
                   [&bloc, grants](const WarehouseModel &warehouse, QWidget *parent) {
                       return RecordActions::row(
                           {RecordActions::edit(ActionKeys::Warehouses::edit,
                                                [&bloc, warehouse] {
                                                    bloc.add(ShowUpdateWarehouseEvent(warehouse));
                                                }),
                            RecordActions::remove(ActionKeys::Warehouses::delete_,
                                                  [&bloc, warehouse] {
                                                      bloc.add(ShowDeleteWarehouseEvent(warehouse));
                                                  })},
                           grants, parent);
                   }},
    };
}
} // namespace

WarehousesPage::WarehousesPage(SettingsWarehouseBloc &bloc, UIBloc &ui,
                               const RoutePermission &grants, const ListQuery &query,
                               QWidget *parent)
    : QWidget(parent)
    , _grants(grants)
    , _list(new ListPage(route, query.record(), this))
    , _searchBar(new ListSearchBar(route, QStringLiteral("Code"), query.query)) {
    _searchBar->setCreateAction(
        RecordActions::create(QStringLiteral("Create Warehouse"), ActionKeys::Warehouses::create,
                              [&bloc] { bloc.add(ShowCreateWarehouseEvent()); }),
        _grants);
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    auto *binding = new ListBinding<SettingsWarehouseBloc>(
        this, _list, bloc, ui, [this, &bloc](const SettingsWarehousesStateModel &model) {
            _list->showPage<WarehouseModel>(
                columns(bloc, _grants), model.warehouses, model.metadata,
                [&bloc](const WarehouseModel &w) { bloc.add(ShowWarehouseInfoEvent(w)); });
        });
    binding
        ->opens<ShowWarehouseInfo>([this, &bloc](const ShowWarehouseInfo &state) {
            WarehousesFormReadOnly::open(this, bloc, _grants, state.record);
        })
        .opens<ShowCreateWarehouse>(
            [this, &bloc](const ShowCreateWarehouse &) { WarehousesForm::openCreate(this, bloc); })
        .opens<ShowUpdateWarehouse>([this, &bloc](const ShowUpdateWarehouse &state) {
            WarehousesForm::openUpdate(this, bloc, state.record);
        })
        .opens<ShowDeleteWarehouse>([this, &bloc](const ShowDeleteWarehouse &state) {
            DeleteConfirmation::open(this, QStringLiteral("Delete Warehouse"), state.record.name,
                                     [&bloc, id = state.record.id] {
                                         bloc.add(DeleteWarehouseEvent(DeleteWarehouseRequest{id}));
                                     });
        });
    binding->start();
}
