/*
 * Wires the warehouses list in its constructor, handing the list base a search, the dialog
 * requests and the writes. Events for an existing warehouse carry its record into the dialog
 * state, while a write passes its request straight to the repository.
 */
#include "domain/catalog/settings_warehouse_bloc.h"

SettingsWarehouseBloc::SettingsWarehouseBloc(
    UIBloc &ui, std::shared_ptr<WarehousesRepositoryInterface> repository)
    : ListBloc(SettingsWarehousesStateModel::empty(), ui) {
    // The lambdas share ownership of the repository through copies of this pointer, so it outlives
    // the constructor's parameter.
    const auto warehouses = std::move(repository);
    searches<SearchWarehousesEvent>(
        [warehouses](const PaginationMetadataModel &page) { return warehouses->list(page); });
    opensDialog<ShowWarehouseInfo>(&ShowWarehouseInfoEvent::record);
    opensDialog<ShowCreateWarehouse, ShowCreateWarehouseEvent>();
    opensDialog<ShowUpdateWarehouse>(&ShowUpdateWarehouseEvent::record);
    opensDialog<ShowDeleteWarehouse>(&ShowDeleteWarehouseEvent::record);
    // A duplicate reads "This_warehouse_already_exists"; any other failure its own key.
    writes<CreateWarehouseEvent>(
        [warehouses](const CreateWarehouseEvent &event) {
            return warehouses->create(event.request);
        },
        QStringLiteral("Warehouse created successfully"), ListFailure::own());
    // Update and delete report a fixed text when they fail, unlike create, whose failure supplies
    // its own.
    writes<UpdateWarehouseEvent>(
        [warehouses](const UpdateWarehouseEvent &event) {
            return warehouses->update(event.request);
        },
        QStringLiteral("Warehouse updated successfully"),
        ListFailure::fixed(QStringLiteral("Error updating warehouse")));
    writes<DeleteWarehouseEvent>(
        [warehouses](const DeleteWarehouseEvent &event) {
            return warehouses->delete_(event.request);
        },
        QStringLiteral("Warehouse deleted successfully"),
        ListFailure::fixed(QStringLiteral("Error deleting warehouse")));
}
