/*
 * Compares two orders through tuples of references, so nothing is copied; a new member counts only
 * once listed here.
 */
#include "records/orders/new_order_state_model.h"

#include <tuple>

bool NewOrderStateModel::operator==(const NewOrderStateModel &other) const {
    const auto compared = [](const NewOrderStateModel &m) {
        return std::tie(m.client, m.products, m.sellers, m.fileName, m.pricesList,
                        m.searchClientRuc);
    };
    return compared(*this) == compared(other);
}
