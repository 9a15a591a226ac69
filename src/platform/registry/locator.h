#pragma once

#include <QtGlobal>

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

// The service registry: one instance per type, registered in a fixed order at
// start-up and kept for the whole run. It owns its instances and destroys them
// in reverse order when it is reset at the end of the run (or of a test).
class Locator {
public:
    Locator() = default;
    Locator(const Locator &) = delete;
    Locator &operator=(const Locator &) = delete;
    ~Locator() { reset(); }

    // Registers a ready instance; a type is registered at most once.
    template <typename T> T *registerSingleton(std::unique_ptr<T> instance) {
        Q_ASSERT_X(!isRegistered<T>(), "Locator", "a type is registered only once");
        T *raw = instance.get();
        _entries.push_back({std::type_index(typeid(T)), raw,
                            std::shared_ptr<void>(instance.release(),
                                                  [](void *p) { delete static_cast<T *>(p); })});
        return raw;
    }

    template <typename T> bool isRegistered() const { return find(typeid(T)) != nullptr; }

    // The instance registered for T; asking for an unregistered type is a programming error.
    template <typename T> T *get() const {
        void *instance = find(typeid(T));
        Q_ASSERT_X(instance, "Locator", "type not registered");
        return static_cast<T *>(instance);
    }
    template <typename T> T &operator()() const { return *get<T>(); }

    std::vector<std::type_index> registrationOrder() const;
    int count() const { return int(_entries.size()); }

    void reset();

private:
    struct Entry {
        std::type_index type;
        void *instance;
        std::shared_ptr<void> owner;
    };
    void *find(const std::type_info &type) const;

    std::vector<Entry> _entries;
};

// The program's one process-wide registry.
extern Locator locator;
