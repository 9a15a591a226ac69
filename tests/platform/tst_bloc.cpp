/*
 * Exercises the event and state holder through a small counter: events are queued with add,
 * coroutine handlers turn them into states, and listeners receive those states as they are
 * emitted. The tests cover the order of delivery, the skipping of equal states, handlers that
 * overlap or throw, and the lifetimes of events, listeners and the holder itself. Direct
 * publishing is checked without turning the event loop, while anything started by add is waited
 * for with the QTRY macros.
 */
#include "platform/bloc/bloc.h"

#include <QCoroTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {
class CounterEvents {};
class Increment : public CounterEvents {
public:
    int by = 1;
};
class SlowIncrement : public CounterEvents {
public:
    int delayMs = 0;
};
class Fail : public CounterEvents {};
class FailOddly : public CounterEvents {};
// Counts its destructions, to tell when the posted event is gone.
int destroyedWatched = 0;
// Each instance adds one when it dies, moved-from and copied ones included, so readers compare two
// readings of the counter. The move constructor is spelled out because a declared destructor
// suppresses the implicit one.
class Watched : public CounterEvents {
public:
    Watched() = default;
    Watched(const Watched &) = default;
    Watched(Watched &&) = default;
    ~Watched() { ++destroyedWatched; }
};
class Unhandled : public CounterEvents {};

// Carries an int as its model. The two classes derived from it add no data, so a state of theirs
// with the same number differs from a plain one by its class alone.
class CounterStates : public ModelState<int> {
public:
    using ModelState::ModelState;
};
class LoadingCounter : public CounterStates {
public:
    using CounterStates::CounterStates;
};
class ShowDialog : public CounterStates {
public:
    using CounterStates::CounterStates;
};

// Registers a handler for every event class above except Unhandled, which the last test relies on.
// The counter starts at 0.
class CounterBloc : public Bloc<CounterStates> {
public:
    CounterBloc()
        : Bloc(CounterStates(0)) {
        on(&CounterBloc::_increment);
        on(&CounterBloc::_slowIncrement);
        on(&CounterBloc::_fail);
        on(&CounterBloc::_failOddly);
        on(&CounterBloc::_watched);
    }
    // Takes the state by its own class, since passing a LoadingCounter as CounterStates would
    // slice it and lose the difference the tests look for.
    template <typename S> void publish(S s) { emitState(std::move(s)); }
    template <typename S> void publishAlways(S s) { emitStateAlways(std::move(s)); }
    // The plain state after the dialog has the same number but another class, so it is delivered
    // too. It also leaves the holder in a state that a second ShowDialog differs from.
    void oneShot() {
        emitState(ShowDialog(state()->model));
        emitState(CounterStates(state()->model));
    }

private:
    QCoro::Task<> _increment(const Increment &event) {
        emitState(CounterStates(state()->model + event.by));
        // Nothing is awaited here; the co_return is what makes this function a coroutine.
        co_return;
    }
    QCoro::Task<> _slowIncrement(const SlowIncrement &event) {
        emitState(LoadingCounter(state()->model));
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(event.delayMs);
        co_await timer;
        // The model is read again after the wait, so increments handled meanwhile are kept: 0
        // becomes 10 during the wait, and this publishes 11.
        emitState(CounterStates(state()->model + 1));
    }
    // Publishes how many events died while it waited.
    QCoro::Task<> _watched(const Watched &) {
        // Taken once the handler runs, so temporaries destroyed while the event was being queued
        // are left out of the difference.
        const int before = destroyedWatched;
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        emitState(CounterStates(destroyedWatched - before));
    }
    QCoro::Task<> _fail(const Fail &) {
        // Suspending first makes the exception arise when the loop resumes the handler, not in the
        // call that started it.
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        throw std::runtime_error("boom");
    }
    QCoro::Task<> _failOddly(const FailOddly &) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        // An int is no std::exception, so there is no message text to report.
        throw 42;
    }
};

QList<int> values(const QList<std::shared_ptr<const CounterStates>> &states) {
    QList<int> result;
    for (const auto &s : states)
        result.append(s->model);
    return result;
}
} // namespace

class TestBloc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eventsRunOnTheNextTurnOfTheLoop() {
        CounterBloc bloc;
        QList<std::shared_ptr<const CounterStates>> seen;
        bloc.add(Increment{});
        bloc.listen(this, [&](const auto &s) { seen.append(s); }); // subscribed after adding
        // Still 0 because add only queues the event, which is also why the listener attached after
        // it hears the result.
        QCOMPARE(bloc.state()->model, 0);
        QTRY_COMPARE(values(seen), QList<int>{1});
    }

    void equalStatesAreNotDeliveredAgain() {
        CounterBloc bloc;
        QList<std::shared_ptr<const CounterStates>> seen;
        bloc.listen(this, [&](const auto &s) { seen.append(s); });
        bloc.publish(CounterStates(0));  // equal to the initial state
        bloc.publish(LoadingCounter(0)); // another class: delivered
        bloc.publish(LoadingCounter(0)); // equal again
        bloc.publish(CounterStates(5));
        bloc.publishAlways(CounterStates(5));
        // Of the five calls three are delivered: the loading 0, the plain 5, and the 5 sent with
        // publishAlways.
        QCOMPARE(values(seen), (QList<int>{0, 5, 5}));
        QVERIFY(dynamic_cast<const LoadingCounter *>(seen.first().get()));
    }

    void oneShotStateIsSeenBeforeThePlainOne() {
        CounterBloc bloc;
        QStringList seen;
        bloc.listen(this, [&](const auto &s) {
            seen << (dynamic_cast<const ShowDialog *>(s.get()) ? QStringLiteral("show")
                                                               : QStringLiteral("plain"));
        });
        bloc.oneShot();
        bloc.oneShot(); // a second dialog opens too
        QCOMPARE(seen, (QStringList{"show", "plain", "show", "plain"}));
    }

    // The state 2 has to wait until both listeners have heard 1. Delivered at once from inside the
    // first listener, it would reach the second one as 2, 1.
    void listenersHearStatesInEmissionOrder() {
        CounterBloc bloc;
        QList<int> first, second;
        // The first listener causes a new state while the first one is delivered.
        bloc.listen(this, [&](const auto &s) {
            first.append(s->model);
            if (s->model == 1)
                bloc.publish(CounterStates(2));
        });
        bloc.listen(this, [&](const auto &s) { second.append(s->model); });
        bloc.publish(CounterStates(1));
        QCOMPARE(first, (QList<int>{1, 2}));
        QCOMPARE(second, (QList<int>{1, 2}));
    }

    void handlersOverlap() {
        CounterBloc bloc;
        QList<std::shared_ptr<const CounterStates>> seen;
        bloc.listen(this, [&](const auto &s) { seen.append(s); });
        // The empty braces initialise the base class, which comes first in the aggregate; 60 is
        // the delay.
        bloc.add(SlowIncrement{{}, 60});
        bloc.add(Increment{{}, 10}); // finishes while the slow one waits
        // QTRY_COMPARE returns at once on a match, so this wait needs a count that includes events
        // still queued.
        QTRY_COMPARE(bloc.runningHandlers(), 0);
        QCOMPARE(values(seen), (QList<int>{0, 10, 11}));
    }

    // Handlers read their event after awaiting; it must live until they end.
    void eventOutlivesItsHandlersWait() {
        CounterBloc bloc;
        // Starting from -1 makes the expected 0 a real change; with the initial 0, a handler that
        // never ran would look the same.
        bloc.publish(CounterStates(-1));
        bloc.add(Watched());
        QTRY_COMPARE(bloc.runningHandlers(), 0);
        QCOMPARE(bloc.state()->model, 0);
    }

    void listenerDiesWithItsContext() {
        CounterBloc bloc;
        int calls = 0;
        auto *context = new QObject;
        bloc.listen(context, [&](const auto &) { ++calls; });
        bloc.publish(CounterStates(1));
        delete context;
        bloc.publish(CounterStates(2));
        QCOMPARE(calls, 1);
    }

    // A page built per order listening to a holder that seldom emits: its
    // listener (and what that holds) must not stay until the next state.
    void listenerGoesWithItsContextWithoutAState() {
        CounterBloc bloc;
        // Each listener captures a copy of this pointer, so a use count back at 1 shows that the
        // callbacks were destroyed too, not merely skipped.
        auto held = std::make_shared<int>(0);
        for (int page = 0; page < 100; ++page) {
            auto *context = new QObject;
            bloc.listen(context, [held](const auto &) { ++*held; });
            QCOMPARE(bloc.listenerCount(), std::size_t(1));
            delete context;
            QCOMPARE(bloc.listenerCount(), std::size_t(0));
        }
        QCOMPARE(held.use_count(), 1L);
        // The holder itself, or a child of it, as a context.
        auto *owned = new CounterBloc;
        owned->listen(owned, [](const auto &) {});
        owned->listen(new QObject(owned), [](const auto &) {});
        QCOMPARE(owned->listenerCount(), std::size_t(2));
        // QObject deletes its children in its own destructor, after the members of derived classes
        // are gone, so dropping these listeners must not touch the holder's list by then. Getting
        // through the delete is the check.
        delete owned;
    }

    // The slow handler still uses the holder after its wait, so close must put off the deletion
    // until it ends. The QPointer turns null at that moment; the holder is on the heap because
    // closing frees it.
    void closedHolderOutlivesItsRunningHandler() {
        QPointer<CounterBloc> bloc = new CounterBloc;
        int delivered = 0;
        bloc->listen(this, [&](const auto &) { ++delivered; });
        bloc->add(SlowIncrement{{}, 50});
        QTRY_COMPARE(delivered, 1); // the loading state
        bloc->close();              // the page went away mid-request
        bloc->add(Increment{});     // ignored after closing
        QVERIFY(!bloc.isNull());
        QTRY_VERIFY(bloc.isNull()); // freed once the handler has resumed and finished
        QCOMPARE(delivered, 1);     // nothing delivered after closing
    }

    void closingBeforeAQueuedEventRunsSkipsIt() {
        QPointer<CounterBloc> bloc = new CounterBloc;
        int delivered = 0;
        bloc->listen(this, [&](const auto &) { ++delivered; });
        bloc->add(Increment{});
        bloc->close();
        QTRY_VERIFY(bloc.isNull());
        // The increment would have published 1, so zero deliveries show that its handler had no
        // effect.
        QCOMPARE(delivered, 0);
    }

    void failingHandlerDoesNotEscape() {
        CounterBloc bloc;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Fail.*boom"));
        bloc.add(Fail{});
        // Queued behind the failing event, it shows that the holder goes on handling events after
        // a failure.
        bloc.add(Increment{});
        QTRY_COMPARE(bloc.state()->model, 1);
        QTRY_COMPARE(bloc.runningHandlers(), 0);
    }

    // A handler reports its failures through its states; one that throws all the
    // same is a fault, reported with the event it was handling.
    void failingHandlerIsReportedWithItsEvent_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("warning");
        QTest::newRow("standard exception") << true << "The handler of .*Fail failed: boom";
        QTest::newRow("anything else") << false << "The handler of .*FailOddly failed";
    }
    void failingHandlerIsReportedWithItsEvent() {
        QFETCH(bool, standard);
        QFETCH(QString, warning);
        CounterBloc bloc;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        if (standard)
            bloc.add(Fail{});
        else
            bloc.add(FailOddly{});
        QTRY_COMPARE(bloc.runningHandlers(), 0);
    }

    void eventWithoutHandlerIsReportedAndDropped() {
        CounterBloc bloc;
        // The signal is emitted even when no handler exists, and carries the type name of the
        // event's class.
        QSignalSpy added(&bloc, &BlocBase::eventAdded);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No handler"));
        bloc.add(Unhandled{});
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toByteArray(), QByteArray(typeid(Unhandled).name()));
        QCOMPARE(bloc.runningHandlers(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBloc)
#include "tst_bloc.moc"
