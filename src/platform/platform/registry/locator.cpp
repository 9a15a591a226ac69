/*
 * Keeps the registered services in one list, in registration order, and searches it linearly by
 * type. Per-session entries carry a maker: find() fills their empty instance and endSession()
 * empties it again.
 */
#include "platform/registry/locator.h"

#include "platform/bloc/bloc.h"

Locator locator;

std::vector<std::type_index> Locator::registrationOrder() const {
    std::vector<std::type_index> order;
    order.reserve(_entries.size());
    for (const Entry &entry : _entries)
        order.push_back(entry.type);
    return order;
}

bool Locator::isPerSession(std::type_index type) const {
    for (const Entry &entry : _entries) {
        if (entry.type == type)
            return bool(entry.make);
    }
    return false;
}

void Locator::endSession() {
    // The session before the one that ends now is long gone from the screen.
    _endedSession.clear();
    for (Entry &entry : _entries) {
        // Moving out leaves the instance null, which is what makes find() call the maker again.
        // Singletons have no maker and stay.
        if (entry.make && entry.instance)
            _endedSession.push_back(std::move(entry.instance));
    }
}

void Locator::reset() {
    _endedSession.clear();
    while (!_entries.empty())
        _entries.pop_back(); // reverse order of registration
}

const Locator::Entry *Locator::entry(const std::type_info &type) const {
    for (const Entry &entry : _entries) {
        if (entry.type == std::type_index(type))
            return &entry;
    }
    return nullptr;
}

void *Locator::find(const std::type_info &type) const {
    for (Entry &entry : _entries) {
        if (entry.type != std::type_index(type))
            continue;
        // The maker may read other types through the registry but must not register one: growing
        // the vector could invalidate this entry reference.
        if (!entry.instance && entry.make)
            entry.instance = entry.make();
        return entry.instance.get();
    }
    return nullptr;
}

void Locator::release(BlocBase *holder) {
    // Deleting while a handler runs would free the object under it.
    if (holder->runningHandlers() == 0)
        delete holder;
    else
        holder->close();
}
