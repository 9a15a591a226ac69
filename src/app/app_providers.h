#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

class BlocBase;

// One entry at the top of the view tree: it hands a registered state holder down
// to every page. Creating it may post the holder's start-up events.
struct ProviderEntry {
    std::type_index type;
    std::function<BlocBase *()> create;
};

class AppProviders {
public:
    // The top entries, in order; every registered state holder but CreditNotesBloc.
    static std::vector<ProviderEntry> providers();
};

// The created top entries, looked up by type; a type not provided gives null.
class ProviderScope {
public:
    explicit ProviderScope(const std::vector<ProviderEntry> &entries);

    template <typename T> T *read() const { return static_cast<T *>(find(typeid(T))); }
    std::vector<std::type_index> types() const;

private:
    BlocBase *find(const std::type_info &type) const;

    std::vector<std::pair<std::type_index, BlocBase *>> _instances;
};
