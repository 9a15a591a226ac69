#include "domain/shared/ui_channel/ui_bloc.h"

#include <QTest>

namespace {
// A readable name for each state, with its text where it carries one.
QString describe(const UIBloc::StatePtr &state) {
    if (const auto *error = dynamic_cast<const ui::Error *>(state.get()))
        return QStringLiteral("Error(%1)").arg(error->message);
    if (const auto *message = dynamic_cast<const ui::Message *>(state.get()))
        return QStringLiteral("Message(%1)").arg(message->message);
    if (dynamic_cast<const ui::Loading *>(state.get()))
        return QStringLiteral("Loading");
    if (dynamic_cast<const ui::HideLoading *>(state.get()))
        return QStringLiteral("HideLoading");
    if (dynamic_cast<const ui::LoginRedirect *>(state.get()))
        return QStringLiteral("LoginRedirect");
    return QStringLiteral("plain");
}
} // namespace

Q_DECLARE_METATYPE(std::function<void(UIBloc &)>)

class TestUIBloc : public QObject {
    Q_OBJECT
private:
    QStringList run(const std::function<void(UIBloc &)> &addEvents) {
        UIBloc bloc;
        QStringList seen;
        bloc.listen(this, [&](const UIBloc::StatePtr &s) { seen << describe(s); });
        addEvents(bloc);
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
        QTest::newRow("an error between loadings makes the second one new")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(LoadingEvent{});
                   b.add(ErrorEvent(QStringLiteral("Oops")));
                   b.add(LoadingEvent{});
               })
            << QStringList{"Loading", "Error(Oops)", "plain", "Loading"};
        QTest::newRow("equal errors both reach the listener")
            << std::function<void(UIBloc &)>([](UIBloc &b) {
                   b.add(ErrorEvent(QStringLiteral("Oops")));
                   b.add(ErrorEvent(QStringLiteral("Oops")));
               })
            << QStringList{"Error(Oops)", "plain", "Error(Oops)", "plain"};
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
            << QStringList{"Loading", "HideLoading", "Error(Error creating order)", "plain"};
    }

    void statesFollowEvents() {
        QFETCH(std::function<void(UIBloc &)>, events);
        QFETCH(QStringList, states);
        QCOMPARE(run(events), states);
    }

    void eventsCompareByClassAndText() {
        QVERIFY(ErrorEvent(QStringLiteral("a")) == ErrorEvent(QStringLiteral("a")));
        QVERIFY(!(ErrorEvent(QStringLiteral("a")) == ErrorEvent(QStringLiteral("b"))));
        QVERIFY(MessageEvent(QStringLiteral("a")) == MessageEvent(QStringLiteral("a")));
        QVERIFY(LoadingEvent{} == LoadingEvent{});
        QVERIFY(ui::Error(QStringLiteral("a")).equals(ui::Error(QStringLiteral("a"))));
        QVERIFY(!ui::Error(QStringLiteral("a")).equals(ui::Message(QStringLiteral("a"))));
        QVERIFY(!ui::Error(QStringLiteral("a")).equals(ui::Error(QStringLiteral("b"))));
        QVERIFY(!UIStates{}.equals(ui::Loading{}));
    }
};

QTEST_GUILESS_MAIN(TestUIBloc)
#include "tst_ui_bloc.moc"
