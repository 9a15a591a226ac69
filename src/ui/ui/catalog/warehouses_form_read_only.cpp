/*
 * Shows one warehouse as a list of captions and texts, with edit and delete buttons that only post
 * events to the bloc. The buttons are made before the fields because RecordViewBody::build() takes
 * both. open() puts a new view in a side panel.
 */
#include "ui/catalog/warehouses_form_read_only.h"

#include "domain/catalog/settings_warehouse_bloc.h"
#include "platform/localization/localization.h"
#include "records/catalog/catalog_permissions.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/lists/record_view_actions.h"
#include "ui/shared/lists/record_view_body.h"

WarehousesFormReadOnly::WarehousesFormReadOnly(SettingsWarehouseBloc &bloc,
                                               const RoutePermission &grants,
                                               const WarehouseModel &warehouse, QWidget *parent)
    : QWidget(parent) {
    // The warehouse is copied into each handler because the reference may not last until a press.
    // The bloc is captured by reference, so it must outlive the view.
    _actions = new RecordViewActions(
        grants, {ActionKeys::Warehouses::edit, ActionKeys::Warehouses::delete_},
        [&bloc, warehouse] { bloc.add(ShowUpdateWarehouseEvent(warehouse)); },
        [&bloc, warehouse] { bloc.add(ShowDeleteWarehouseEvent(warehouse)); });
    // The state is turned into a translated word, and a missing description becomes an empty text,
    // so its row stays in the list.
    _fields = RecordViewBody::build(
        this,
        {
            {QStringLiteral("Code"), warehouse.code},
            {QStringLiteral("Name"), warehouse.name},
            {QStringLiteral("Type"), warehouse.type},
            {QStringLiteral("State"), i18n(warehouse.state ? "Active" : "Inactive")},
            {QStringLiteral("Description"), warehouse.description.value_or(QString())},
        },
        {}, _actions);
}

CustomDialogDesktop *WarehousesFormReadOnly::open(QWidget *opener, SettingsWarehouseBloc &bloc,
                                                  const RoutePermission &grants,
                                                  const WarehouseModel &warehouse) {
    return RecordDialog::openSidePanel(QStringLiteral("Warehouse"),
                                       new WarehousesFormReadOnly(bloc, grants, warehouse), opener);
}
