/*
 * Looks instances up by a linear scan and tears them down from the back, so an instance being
 * destroyed can still reach the ones registered before it.
 */
#include "platform/registry/locator.h"

Locator locator;

std::vector<std::type_index> Locator::registrationOrder() const {
    std::vector<std::type_index> order;
    order.reserve(_entries.size());
    for (const Entry &entry : _entries)
        order.push_back(entry.type);
    return order;
}

void Locator::reset() {
    while (!_entries.empty())
        _entries.pop_back(); // reverse order of registration
}

void *Locator::find(const std::type_info &type) const {
    for (const Entry &entry : _entries) {
        if (entry.type == std::type_index(type))
            return entry.instance;
    }
    return nullptr;
}
