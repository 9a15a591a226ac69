#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <vector>

class BlocBase;

// The service registry: one instance per type, registered at start-up.
//
// An instance registered ready (registerSingleton) is kept for the whole run.
// A type registered with its maker (registerPerSession) gets one instance per
// signed-in session: it is made at its first reading, and after endSession()
// the next reading makes a new one, so that nothing of one user's session
// reaches the next. The registry owns its instances and releases them in
// reverse order when it is reset at the end of the run (or of a test).
//
// Only the application reads the registry: everything else is handed what it
// needs (the layer check of the build enforces it).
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
        _entries.push_back({std::type_index(typeid(T)), {}, owning(std::move(instance))});
        return raw;
    }

    // Registers how to make the instance of T for each signed-in session.
    template <typename T> void registerPerSession(std::function<std::unique_ptr<T>()> make) {
        Q_ASSERT_X(!isRegistered<T>(), "Locator", "a type is registered only once");
        _entries.push_back({std::type_index(typeid(T)),
                            [make = std::move(make)] { return owning(make()); }, {}});
    }

    template <typename T> bool isRegistered() const { return entry(typeid(T)) != nullptr; }
    template <typename T> bool isPerSession() const { return isPerSession(typeid(T)); }
    bool isPerSession(std::type_index type) const;

    // The instance registered for T, made now for this session when it is a
    // per-session type read for the first time; asking for an unregistered type
    // is a programming error.
    template <typename T> T *get() const {
        void *instance = find(typeid(T));
        Q_ASSERT_X(instance, "Locator", "type not registered");
        return static_cast<T *>(instance);
    }
    template <typename T> T &operator()() const { return *get<T>(); }

    // Ends the signed-in session: every per-session type gets a new instance at
    // its next reading. The ended session's instances stay alive until the next
    // endSession() or reset(), so that pages still fading out never reach a
    // freed one; nothing new is given them.
    void endSession();

    std::vector<std::type_index> registrationOrder() const;
    int count() const { return int(_entries.size()); }

    void reset();

private:
    using Owner = std::shared_ptr<void>;
    struct Entry {
        std::type_index type;
        std::function<Owner()> make; // empty for a singleton
        Owner instance;
    };

    template <typename T> static Owner owning(std::unique_ptr<T> instance) {
        if constexpr (std::is_base_of_v<BlocBase, T>) {
            return Owner(instance.release(),
                         [](void *p) { release(static_cast<BlocBase *>(static_cast<T *>(p))); });
        } else {
            return Owner(instance.release(), [](void *p) { delete static_cast<T *>(p); });
        }
    }
    // A state holder whose handler is still running is closed instead, and goes
    // when the handler ends.
    static void release(BlocBase *holder);
    const Entry *entry(const std::type_info &type) const;
    void *find(const std::type_info &type) const;

    // Mutable: a per-session instance is made at its first reading.
    mutable std::vector<Entry> _entries;
    std::vector<Owner> _endedSession;
};

// The program's one process-wide registry.
extern Locator locator;
