/*
 * Feeds events to a real UIBloc and compares the whole sequence of states its listener receives
 * with the expected one. Each state is first turned into a short string, so an expected sequence
 * reads as a list of words. The sequences come from a table of event scripts and from two tests
 * that also control the clock or the server connection. The remaining tests look at the starting
 * state and at equality.
 */
#include "domain/shared/ui_channel/ui_bloc.h"

#include "platform/connection/connection_monitor.h"
#include "platform/time/clock.h"

#include <QTest>

namespace {
// A readable name for each state, with its text where it carries one.
QString describe(const UIBloc::StatePtr &state) {
    // Error(Token)+2#1 reads as text Token, two other texts, burst 1. The +n part is left out at
    // zero, so an expected string without it also asserts that no other text was counted.
    if (const auto *error = dynamic_cast<const ui::Error *>(state.get())) {
        // With the other texts its burst had, and the burst's number.
        return QStringLiteral("Error(%1)").arg(error->message) +
               (error->others ? QStringLiteral("+%1").arg(error->others) : QString()) +
               QStringLiteral("#%1").arg(error->burst);
    }
    if (const auto *message = dynamic_cast<const ui::Message *>(state.get()))
        return QStringLiteral("Message(%1)").arg(message->message) +
               (message->lasting ? QStringLiteral("!") : QString());
    if (dynamic_cast<const ui::Loading *>(state.get()))
        return QStringLiteral("Loading");
    if (dynamic_cast<const ui::HideLoading *>(state.get()))
        return QStringLiteral("HideLoading");
    if (dynamic_cast<const ui::LoginRedirect *>(state.get()))
        return QStringLiteral("LoginRedirect");
    return QStringLiteral("plain");
}
} // namespace

// Qt Test stores column values by metatype, and the macro has to stand at global scope, ahead of
// the first addColumn or QFETCH of this type.
Q_DECLARE_METATYPE(std::function<void(UIBloc &)>)

class TestUIBloc : public QObject {
    Q_OBJECT
private:
    // Makes a new bloc for each call, so burst numbers start again at 1. The starting state is not
    // in the result: the lists below begin with the first change.
    QStringList run(const std::function<void(UIBloc &)> &addEvents) {
        UIBloc bloc;
        QStringList seen;
        bloc.listen(this, [&](const UIBloc::StatePtr &s) { seen << describe(s); });
        addEvents(bloc);
        // QTRY_COMPARE leaves its function with a bare return on failure, which would not compile
        // in one that returns a list. Inside the lambda a timeout marks the test as failed, and
        // run() still returns what was seen.
        [&] { QTRY_COMPARE(bloc.runningHandlers(), 0); }();
        QCoreApplication::processEvents();
        return seen;
    }

private Q_SLOTS:
    void startsInThePlainState() {
        UIBloc bloc;
        QCOMPARE(describe(bloc.state()), QStringLiteral("plain"));
    }

    void statesFollowEvents_data() {
        QTest::addColumn<std::function<void(UIBloc &)>>("events");
        QTest::addColumn<QStringList>("states");

        QTest::newRow("two loadings open one dialog")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(LoadingEvent{});
                   b.add(LoadingEvent{});
                   b.add(HideLoadingEvent{});
               })
            << QStringList{"Loading", "HideLoading"};
        QTest::newRow("a second hide is not delivered")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(LoadingEvent{});
                   b.add(HideLoadingEvent{});
                   b.add(HideLoadingEvent{});
               })
            << QStringList{"Loading", "HideLoading"};
        // The error is followed by a return to plain, so the second Loading differs from the
        // current state and gets through, unlike in the first row.
        QTest::newRow("an error between loadings makes the second one new")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(LoadingEvent{});
                   b.add(ErrorEvent(QStringLiteral("Oops")));
                   b.add(LoadingEvent{});
               })
            << QStringList{"Loading", "Error(Oops)#1", "plain", "Loading"};
        // The plain state in between keeps the second error from repeating the current state. Its
        // text is the same, so no +1 appears, and it stays in burst 1.
        QTest::newRow("equal errors both reach the listener, as one burst")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(ErrorEvent(QStringLiteral("Oops")));
                   b.add(ErrorEvent(QStringLiteral("Oops")));
               })
            << QStringList{"Error(Oops)#1", "plain", "Error(Oops)#1", "plain"};
        // Stats is the first other text, giving +1; the second Token is already known and leaves
        // it at +1; Orders gives +2. The shown text stays Token throughout.
        QTest::newRow("a burst keeps its first text and counts the others once")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(ErrorEvent(QStringLiteral("Token")));
                   b.add(ErrorEvent(QStringLiteral("Stats")));
                   b.add(ErrorEvent(QStringLiteral("Token")));
                   b.add(ErrorEvent(QStringLiteral("Orders")));
               })
            << QStringList{"Error(Token)#1",   "plain", "Error(Token)+1#1", "plain",
                           "Error(Token)+1#1", "plain", "Error(Token)+2#1", "plain"};
        // A redirect with true is followed directly by the session_ended error, with no plain
        // between. That text replaces Token within burst 1, and Stats is then shown as
        // session_ended too, without a +n.
        QTest::newRow("a lost session explains the failures before and after it")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(ErrorEvent(QStringLiteral("Token")));
                   b.add(LoginRedirectEvent(true));
                   b.add(ErrorEvent(QStringLiteral("Stats")));
               })
            << QStringList{"Error(Token)#1", "plain",
                           "LoginRedirect",  "Error(session_ended)#1",
                           "plain",          "Error(session_ended)#1",
                           "plain"};
        QTest::newRow("the user's own sign-out says nothing")
            << std::function<void(UIBloc &)>([](UIBloc &b) { b.add(LoginRedirectEvent(false)); })
            << QStringList{"LoginRedirect", "plain"};
        QTest::newRow("a message about data lasts, a confirmation does not")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(MessageEvent(QStringLiteral("Saved")));
                   b.add(
                       MessageEvent(QStringLiteral("3 imported"), MessageLasting::untilDismissed));
               })
            << QStringList{"Message(Saved)", "plain", "Message(3 imported)!", "plain"};
        QTest::newRow("an empty message is still a message")
            << std::function<void(UIBloc &)>([](UIBloc &b) { b.add(MessageEvent(QString())); })
            << QStringList{"Message()", "plain"};
        QTest::newRow("redirects are never swallowed")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(LoginRedirectEvent{});
                   b.add(LoginRedirectEvent{});
               })
            << QStringList{"LoginRedirect", "plain", "LoginRedirect", "plain"};
        QTest::newRow("the usual failure: hide, then the error")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(LoadingEvent{});
                   b.add(HideLoadingEvent{});
                   b.add(ErrorEvent(QStringLiteral("Error creating order")));
               })
            << QStringList{"Loading", "HideLoading", "Error(Error creating order)#1", "plain"};
    }

    void statesFollowEvents() {
        QFETCH(std::function<void(UIBloc &)>, events);
        QFETCH(QStringList, states);
        QCOMPARE(run(events), states);
    }

    // Failures further apart than the burst's gap are told apart; those within
    // it, counted from the latest one, are one burst.
    void failuresFarApartAreBurstsOfTheirOwn() {
        QDateTime now = QDateTime::currentDateTime();
        // The source reads now by reference, so the test moves time by assigning to it instead of
        // waiting.
        Clock::setSource([&now] { return now; });
        const QStringList seen = run([&now](UIBloc &bloc) {
            const auto fail = [&bloc](const QString &text) {
                bloc.add(ErrorEvent(text));
                // The clock may move only once the failure is handled; otherwise its handler could
                // read the time meant for the next one.
                QTRY_COMPARE(bloc.runningHandlers(), 0);
            };
            fail(QStringLiteral("A"));
            // One millisecond past the gap opens burst 2; exactly the gap, as in the next two
            // steps, does not. D comes two gaps after B but only one after C, so it still joins,
            // as +2.
            now = now.addMSecs(UIBloc::burstGap.count() + 1);
            fail(QStringLiteral("B"));
            now = now.addMSecs(UIBloc::burstGap.count());
            fail(QStringLiteral("C"));
            now = now.addMSecs(UIBloc::burstGap.count());
            fail(QStringLiteral("D"));
        });
        // Cleared before the comparison, because a failing QCOMPARE returns at once and would
        // leave a source that refers to the dead local now.
        Clock::setSource({});
        QCOMPARE(seen, (QStringList{"Error(A)#1", "plain", "Error(B)#2", "plain", "Error(B)+1#2",
                                    "plain", "Error(B)+2#2", "plain"}));
    }

    // While the server does not answer, the failures it causes say that alone,
    // once; after it answers again, a failure is news of its own.
    void aServerAwayIsOneMessage() {
        ConnectionMonitor monitor;
        monitor.setProbe([]() -> QCoro::Task<bool> { co_return false; });
        const QStringList seen = run([&monitor](UIBloc &bloc) {
            bloc.watch(&monitor);
            monitor.noAnswer();
            for (const char *text : {"get_orders_error", "get_sellers_error", "get_taxes_error"})
                bloc.add(ErrorEvent(QString::fromUtf8(text)));
            // The three failures have to be handled while the server counts as away, so answered()
            // must wait for them.
            QTRY_COMPARE(bloc.runningHandlers(), 0);
            monitor.answered();
            bloc.userActed();
            bloc.add(ErrorEvent(QStringLiteral("validation_error")));
        });
        // Three failures were added, yet four such states arrive; all are in burst 1 and none
        // carries a +n, so they remain one message. The last failure keeps its own text and opens
        // burst 2, though the test does not wait out the gap.
        QCOMPARE(seen, (QStringList{"Error(server_unreachable_error)#1", "plain",
                                    "Error(server_unreachable_error)#1", "plain",
                                    "Error(server_unreachable_error)#1", "plain",
                                    "Error(server_unreachable_error)#1", "plain",
                                    "Error(validation_error)#2", "plain"}));
    }

    void eventsCompareByClassAndText() {
        QVERIFY(ErrorEvent(QStringLiteral("a")) == ErrorEvent(QStringLiteral("a")));
        QVERIFY(!(ErrorEvent(QStringLiteral("a")) == ErrorEvent(QStringLiteral("b"))));
        QVERIFY(MessageEvent(QStringLiteral("a")) == MessageEvent(QStringLiteral("a")));
        QVERIFY(LoadingEvent{} == LoadingEvent{});
        // Class, text and both numbers take part when errors are compared: a difference in one of
        // them is enough.
        QVERIFY(ui::Error(QStringLiteral("a")).equals(ui::Error(QStringLiteral("a"))));
        QVERIFY(!ui::Error(QStringLiteral("a")).equals(ui::Message(QStringLiteral("a"))));
        QVERIFY(!ui::Error(QStringLiteral("a")).equals(ui::Error(QStringLiteral("b"))));
        QVERIFY(!ui::Error(QStringLiteral("a"), 1).equals(ui::Error(QStringLiteral("a"), 2)));
        QVERIFY(!ui::Error(QStringLiteral("a"), 1, 1).equals(ui::Error(QStringLiteral("a"), 1)));
        QVERIFY(!(LoginRedirectEvent(true) == LoginRedirectEvent{}));
        QVERIFY(!UIStates{}.equals(ui::Loading{}));
    }
};

QTEST_GUILESS_MAIN(TestUIBloc)
#include "tst_ui_bloc.moc"
