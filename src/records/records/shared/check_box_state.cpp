/*
 * Turns a user's warehouse entry into a check box row, listing warehouses by name, so two of one
 * name look alike.
 */
#include "records/shared/check_box_state.h"

CheckBoxState CheckBoxState::forUser(const UsersSelectedWarehouses &entry) {
    QStringList options;
    options.reserve(entry.companyWarehouses.size());
    for (const WarehouseModel &warehouse : entry.companyWarehouses)
        options.append(warehouse.name);
    return {entry.user, options, entry.selectedValues.value_or(QStringList())};
}
