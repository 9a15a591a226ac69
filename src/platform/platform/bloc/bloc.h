#pragma once

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// The state-holder layer: events in, states out.
//
// A feature's holder derives from Bloc<ItsStates>, registers one coroutine handler
// per event type in its constructor with on<E>(), and publishes states with
// emitState(). Events are handled on the next turn of the event loop, so a page
// that posts an event and then subscribes still sees every state it causes.
// Handlers may overlap while they await; states reach listeners in the order they
// were emitted, even when a listener causes another state.
//
// Holders owned by a page are released with close() (BlocOwner does it): after
// that no state is delivered and no queued event runs, and the object deletes
// itself once its last running handler has finished, so a handler resuming after
// its page died still finds its holder alive.

// Base of every state class. Two states are equal when they are of the same class
// and, for states carrying data, when that data is equal.
class BlocState {
public:
    virtual ~BlocState() = default;
    virtual bool equals(const BlocState &other) const { return typeid(*this) == typeid(other); }
};

// A state that carries its feature's state model.
template <typename M> class ModelState : public BlocState {
public:
    using Model = M;
    explicit ModelState(Model model = {})
        : model(std::move(model)) {}
    bool equals(const BlocState &other) const override {
        return BlocState::equals(other) && static_cast<const ModelState &>(other).model == model;
    }
    Model model;
};

class BlocBase : public QObject {
    Q_OBJECT
public:
    ~BlocBase() override;

    bool isClosed() const { return _closed; }
    int runningHandlers() const { return _running; }

    // Stops all delivery and frees the holder once no handler is running.
    void close();

    // Adds an event; its handler runs on the next turn of the event loop. Views
    // shared by several holders post through this base.
    template <typename E> void add(E event) {
        post(std::type_index(typeid(E)), std::make_shared<const E>(std::move(event)));
    }

Q_SIGNALS:
    // After every delivered state, for observers that only need "something changed".
    void stateChanged();
    // Whenever an event is added, with its type's name (typeid(E).name()).
    void eventAdded(const QByteArray &typeName);

protected:
    explicit BlocBase(QObject *parent = nullptr);

    using Handler = std::function<QCoro::Task<>(std::shared_ptr<const void>)>;
    void registerHandler(std::type_index type, Handler handler);
    void post(std::type_index type, std::shared_ptr<const void> event);

private:
    QCoro::Task<> run(Handler handler, std::shared_ptr<const void> event);

    std::unordered_map<std::type_index, Handler> _handlers;
    int _running = 0;
    bool _closed = false;
};

template <typename StateBase> class Bloc : public BlocBase {
public:
    using State = StateBase;
    using StatePtr = std::shared_ptr<const StateBase>;
    using Listener = std::function<void(const StatePtr &)>;

    // A context that dies after the holder (a child of it among them: QObject
    // deletes children after this) must not reach the listener list.
    ~Bloc() override {
        for (const Subscription &s : _listeners)
            QObject::disconnect(s.gone);
    }

    const StatePtr &state() const { return _state; }

    // The current state as S, or null when it is of another class.
    template <typename S> const S *stateAs() const { return dynamic_cast<const S *>(_state.get()); }

    // Calls `listener` with every state emitted from now on, while `context` lives.
    // The listener goes with its context at once: a holder that rarely emits
    // would otherwise keep the listeners (and what they hold) of every page
    // that ever listened to it.
    void listen(QObject *context, Listener listener) {
        if (!context)
            return; // nothing would ever hear it
        const QMetaObject::Connection gone =
            QObject::connect(context, &QObject::destroyed, this, [this](QObject *dead) {
                std::erase_if(_listeners, [dead](const Subscription &s) {
                    return s.address == dead || s.context.isNull();
                });
            });
        _listeners.push_back({QPointer<QObject>(context), context, gone, std::move(listener)});
    }

    // The listeners whose context still lives.
    std::size_t listenerCount() const { return _listeners.size(); }

protected:
    explicit Bloc(StatePtr initial, QObject *parent = nullptr)
        : BlocBase(parent)
        , _state(std::move(initial)) {}

    template <typename S>
    explicit Bloc(S initial, QObject *parent = nullptr)
        : Bloc(StatePtr(std::make_shared<const S>(std::move(initial))), parent) {}

    // Registers the handler of event type E; a handler returns a coroutine.
    template <typename E, typename Derived> void on(QCoro::Task<> (Derived::*handler)(const E &)) {
        auto *self = static_cast<Derived *>(this);
        registerHandler(std::type_index(typeid(E)),
                        [self, handler](std::shared_ptr<const void> event) {
                            return (self->*handler)(*static_cast<const E *>(event.get()));
                        });
    }

    // Publishes a new state unless it equals the current one.
    template <typename S> void emitState(S state) {
        emitStatePtr(std::make_shared<const S>(std::move(state)));
    }

    // Publishes a state even when it equals the current one.
    template <typename S> void emitStateAlways(S state) {
        emitStatePtr(std::make_shared<const S>(std::move(state)), true);
    }

    void emitStatePtr(StatePtr state, bool always = false) {
        if (isClosed() || !state)
            return;
        if (!always && _state && _state->equals(*state))
            return;
        _state = state;
        _pending.push_back(std::move(state));
        if (_delivering)
            return;
        _delivering = true;
        while (!_pending.empty() && !isClosed()) {
            const StatePtr next = _pending.front();
            _pending.pop_front();
            deliver(next);
        }
        _pending.clear();
        _delivering = false;
    }

private:
    struct Subscription {
        QPointer<QObject> context;
        const QObject *address; // only compared, to find it when the context goes
        QMetaObject::Connection gone;
        Listener listener;
    };

    void deliver(const StatePtr &state) {
        std::erase_if(_listeners, [](const Subscription &s) { return s.context.isNull(); });
        // A listener may subscribe another one; only those present now hear this state.
        const auto listeners = _listeners;
        for (const Subscription &s : listeners) {
            if (!s.context.isNull() && !isClosed())
                s.listener(state);
        }
        if (!isClosed())
            Q_EMIT stateChanged();
    }

    StatePtr _state;
    std::vector<Subscription> _listeners;
    std::deque<StatePtr> _pending;
    bool _delivering = false;
};

// Owns a page-level state holder: closes it instead of deleting it, so handlers
// still in flight finish safely.
template <typename B> class BlocOwner {
public:
    BlocOwner() = default;
    explicit BlocOwner(B *bloc)
        : _bloc(bloc) {}
    BlocOwner(const BlocOwner &) = delete;
    BlocOwner &operator=(const BlocOwner &) = delete;
    ~BlocOwner() { reset(); }

    void reset(B *bloc = nullptr) {
        if (_bloc)
            _bloc->close();
        _bloc = bloc;
    }
    B *get() const { return _bloc; }
    B *operator->() const { return _bloc; }
    B &operator*() const { return *_bloc; }

private:
    B *_bloc = nullptr;
};
