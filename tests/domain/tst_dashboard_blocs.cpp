/*
 * Drives the two statistics holders, the user's and the administrator's, against a fake server,
 * then checks the signature expiry notice through plain function calls. For the holders, a test
 * sets the server's answer, adds an event, waits for it to be handled and compares the emitted
 * states, written as a status word and a total, along with request bodies and UI messages. Known
 * figures are loaded first where a test has to show whether they were kept. The expiry rows run on
 * a fixed time and reset the notice, which lasts beyond a single call.
 */
#include "bloc_recorder.h"
#include "sample_statistics.h"
#include "server_session.h"

#include "domain/statistics/dashboard_admin_bloc.h"
#include "domain/statistics/dashboard_bloc.h"
#include "domain/statistics/signature_expiry.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"

#include <QTest>

using namespace SampleStatistics;

namespace {
const QString statsPath = ServerSession::api("/Dashboard/GetStats");
const QString adminPath = ServerSession::api("/Dashboard/GetStatsAdmin");

QString status(DashboardStatus status) {
    switch (status) {
    case DashboardStatus::loading:
        return QStringLiteral("Loading");
    case DashboardStatus::notCurrent:
        return QStringLiteral("NotCurrent");
    case DashboardStatus::current:
        break;
    }
    return QStringLiteral("Figures");
}

// One word per state: its status and the invoices' total, "Loading(120.5)".
QString describe(const DashboardBloc::StatePtr &state) {
    // QString::number() keeps six significant digits by default: 120.5 stays "120.5", but 1234567
    // would read "1.23457e+06", so the totals compared here have to be short.
    return status(state->status) + "(" + QString::number(state->model.totalInvoices) + ")";
}
QString describeAdmin(const DashboardAdminBloc::StatePtr &state) {
    return status(state->status) + "(" + QString::number(state->model.totalInvoices) + ")";
}

FakeAnswer answer(const QJsonObject &object, int delayMs = 0) {
    FakeAnswer reply = FakeAnswer::json(200, body(object));
    reply.delayMs = delayMs;
    return reply;
}
} // namespace

// QTest columns carry their values as QVariant, which needs the type known to the meta-object
// system; the macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(DashboardStatsRequest)

// The statistics holders against the fake server: the requests they send, the
// loading state, failures that keep the figures shown before (marked as not
// current, with the error bar), which of two overlapping fetches is shown, and
// the administrator's choice of users.
class TestDashboardBlocs : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    BlocRecorder<DashboardBloc> _recorder{describe};

    DashboardBloc *bloc() { return _recorder.bloc(); }
    // Leaves the bloc holding total with its traces wiped: after load(42.5) the next fetch starts
    // with "Loading(42.5)", and the states and requests recorded are the test's own.
    void load(double total) {
        _server.on("POST", statsPath, answer(figures(total)));
        bloc()->add(GetMonthStats{});
        _recorder.settle();
        _recorder.clear();
        _server.clearRequests();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() { _recorder.begin(_server); }
    void cleanup() { _recorder.end(); }

    void startsWithNothingCountedForToday() {
        const DashboardStateModel &model = bloc()->model();
        // The initial state already counts as current, so the zero figures are shown without a
        // loading state.
        QCOMPARE(describe(bloc()->state()), QStringLiteral("Figures(0)"));
        QVERIFY(model.monthlySales.isEmpty());
        QVERIFY(model.dashboardProducts.isEmpty());
        QCOMPARE(model.initialDate.date(), QDate::currentDate());
        QCOMPARE(model.finalDate, model.initialDate);
    }

    void fetchShowsTheLoadingStateThenTheAnswer_data() {
        QTest::addColumn<DashboardStatsRequest>("request");
        QTest::addColumn<QByteArray>("sent");
        // A default request writes both dates as null instead of leaving the keys out.
        QTest::newRow("the route's: the server chooses the period")
            << DashboardStatsRequest{} << QByteArray(R"({"initialDate":null,"finalDate":null})");
        // The period goes out as chosen, 9 March to 1 March, neither swapped nor refused.
        QTest::newRow("a period chosen, the initial day after the final one")
            << DashboardStatsRequest{QDateTime(QDate(2025, 3, 9), QTime(0, 0)),
                                     QDateTime(QDate(2025, 3, 1), QTime(0, 0))}
            << QByteArray(R"({"initialDate":"2025-03-09T00:00:00.000","finalDate":)"
                          R"("2025-03-01T00:00:00.000"})");
    }
    void fetchShowsTheLoadingStateThenTheAnswer() {
        QFETCH(DashboardStatsRequest, request);
        QFETCH(QByteArray, sent);
        load(10);
        // The old total of 10 stays in view while loading; this answer then replaces the total and
        // brings one monthly sale.
        _server.on("POST", statsPath, answer(figures(120.5, {{3, 120.5}})));
        bloc()->add(GetMonthStats(request));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading(10)", "Figures(120.5)"}));
        const QList<FakeRequest> requests = _server.requestsTo("POST", statsPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().body, sent);
        QCOMPARE(bloc()->model().monthlySales, (QList<SaleModel>{{3, 120.5}}));
        QVERIFY(_recorder.ui().isEmpty());
    }

    // A failure never shows zeros that read as a period without sales: the
    // figures before stay, marked as not current, and the error bar says so.
    void failureKeepsTheFiguresBeforeMarkedNotCurrent_data() {
        QTest::addColumn<FakeAnswer>("failure");
        QTest::newRow("server error") << FakeAnswer::json(500, "{}");
        QTest::newRow("not allowed") << FakeAnswer::json(403, "{}");
        // The status is 200, but a total given as text cannot be decoded and counts as a failure
        // too.
        QTest::newRow("unreadable answer") << FakeAnswer::json(200, R"({"totalInvoices":"x"})");
        QTest::newRow("connection closed") << FakeAnswer::closeConnection();
    }
    void failureKeepsTheFiguresBeforeMarkedNotCurrent() {
        QFETCH(FakeAnswer, failure);
        load(42.5);
        _server.on("POST", statsPath, failure);
        bloc()->add(GetMonthStats{});
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading(42.5)", "NotCurrent(42.5)"}));
        QCOMPARE(_recorder.ui(), QStringList{"Error:" + i18n("get_stats_error")});

        // The next answer is current again.
        _recorder.clear();
        _server.on("POST", statsPath, answer(figures(50)));
        bloc()->add(GetMonthStats{});
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading(42.5)", "Figures(50)"}));
    }

    // The user's latest "Search" is what stays, whichever answer comes last.
    void onlyTheLatestFetchIsShown() {
        load(1);
        // The answer is chosen by the date in the body rather than by arrival, because both
        // requests leave without waiting: January gets 100 after 300 ms, February 200 at once.
        _server.on("POST", statsPath, [](const FakeRequest &request) {
            const bool first = request.body.contains("2025-01-01");
            return answer(figures(first ? 100 : 200), first ? 300 : 0);
        });
        const QDateTime january(QDate(2025, 1, 1), QTime(0, 0));
        const QDateTime february(QDate(2025, 2, 1), QTime(0, 0));
        bloc()->add(GetMonthStats({january, january}));
        bloc()->add(GetMonthStats({february, february}));
        _recorder.settle();
        QCOMPARE(bloc()->model().totalInvoices, 200.0);
        QCOMPARE(_recorder.states().last(), QStringLiteral("Figures(200)"));
        // The last state alone would not show a brief appearance of January's figures, so the
        // whole record is searched.
        QVERIFY(!_recorder.states().contains("Figures(100)"));
        QVERIFY(_recorder.ui().isEmpty());
    }

    // The administrator's holder sends the chosen users by id and keeps them,
    // so the period panel shows what the next request sends; a failure keeps
    // the figures before, as the user's holder does.
    void administratorsChoiceIsKeptById() {
        // Taken from the locator and listened to by hand, as the recorder follows DashboardBloc;
        // the UI messages are still read from the recorder.
        DashboardAdminBloc *admin = locator.get<DashboardAdminBloc>();
        QStringList states;
        // Declared after states, so it is destroyed first, while the list the listener writes to
        // still exists.
        QObject listening;
        admin->listen(&listening, [&states](const DashboardAdminBloc::StatePtr &state) {
            states << describeAdmin(state);
        });
        const auto settle = [admin] { QTRY_COMPARE(admin->runningHandlers(), 0); };
        // Both users are called Ana, so the names cannot tell them apart and the ids have to.
        const QList<QJsonObject> users{companyUser(1, "u-1", "ana", "Ana"),
                                       companyUser(2, "u-2", "ana.p", "Ana")};
        QVERIFY(admin->chosenUsers().isEmpty());
        QCOMPARE(describeAdmin(admin->state()), QStringLiteral("Figures(0)"));
        QVERIFY(!admin->model().selectedUsers);

        _server.on("POST", adminPath, answer(adminFigures(30, users, {"Ana", "Ana"})));
        const DashboardStatsRequestAdmin request{
            std::nullopt, std::nullopt, QStringList{"u-1", "u-2"}, QStringList{"Ana", "Ana"}};
        admin->add(GetMonthStatsAdmin(request));
        settle();
        QCOMPARE(states, (QStringList{"Loading(0)", "Figures(30)"}));
        QCOMPARE(_server.requestsTo("POST", adminPath).first().body,
                 QByteArray(R"({"initialDate":null,"finalDate":null,"users":["u-1","u-2"],)"
                            R"("selectedUsers":["Ana","Ana"]})"));
        QCOMPARE(admin->chosenUsers(), (QStringList{"u-1", "u-2"}));
        QCOMPARE(admin->model().companyUsers.size(), 2);

        states.clear();
        _server.on("POST", adminPath, FakeAnswer::json(500, "{}"));
        // Narrows the choice to u-2 in the request that fails: the figures stay at 30, while the
        // choice moves on.
        admin->add(GetMonthStatsAdmin(DashboardStatsRequestAdmin{
            std::nullopt, std::nullopt, QStringList{"u-2"}, QStringList{"Ana"}}));
        settle();
        QCOMPARE(states, (QStringList{"Loading(30)", "NotCurrent(30)"}));
        // The error bar's message goes through the UI channel's own queue.
        QTRY_COMPARE(_recorder.ui(), QStringList{"Error:" + i18n("get_stats_error")});
        // What the user chose last stays chosen, ready to try again.
        QCOMPARE(admin->chosenUsers(), QStringList{"u-2"});
    }

    // The expiry notice: within 7 whole days (truncated toward zero) either
    // side of now, once per run.
    void expiryNoticeWindow_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("near");
        // A fixed time keeps the rows independent of the clock; the test builds the same one
        // again, and the two have to match.
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
        // Writes the offset moment as ISO text: days(7, 23) is 2026-03-18T11:00:00 and days(-7,
        // -23) is 2026-03-02T13:00:00.
        const auto days = [now](int d, int hours = 0) {
            return QVariant(now.addDays(d).addSecs(hours * 3600).toString(Qt::ISODate));
        };
        QTest::newRow("8 days ahead") << days(8) << false;
        // 7 days and 23 hours are cut to 7 whole days, still inside; a full 8 is outside.
        QTest::newRow("7 days and 23 hours ahead") << days(7, 23) << true;
        QTest::newRow("7 days ahead") << days(7) << true;
        QTest::newRow("today") << days(0) << true;
        QTest::newRow("7 days behind") << days(-7) << true;
        // Truncated toward zero this is -7 and inside; rounding down would give -8 and leave it
        // out.
        QTest::newRow("7 days and 23 hours behind") << days(-7, -23) << true;
        QTest::newRow("8 days behind") << days(-8) << false;
        QTest::newRow("stored as a date") << QVariant(now.addDays(3)) << true;
        // An invalid QVariant leaves the key out of the company altogether, whereas the next row
        // inserts it with an empty text.
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("empty text") << QVariant(QString()) << false;
        QTest::newRow("not a date") << QVariant(QStringLiteral("pronto")) << false;
    }
    void expiryNoticeWindow() {
        QFETCH(QVariant, stored);
        QFETCH(bool, near);
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
        QVariantMap company;
        if (stored.isValid())
            company.insert(QStringLiteral("electronicSignatureExpDate"), stored);
        // A notice once taken is remembered across rows; without the reset the first near row
        // would silence the ones after it.
        SignatureExpiry::resetNotice();
        // Asked first, since isNear() must not use up the notice that takeNotice() then hands out.
        QCOMPARE(SignatureExpiry::isNear(company, now), near);
        QCOMPARE(SignatureExpiry::takeNotice(company, now), near);
        // However often the page asks again in this run: never again.
        QCOMPARE(SignatureExpiry::takeNotice(company, now), false);
        SignatureExpiry::resetNotice();
    }
};

QTEST_MAIN(TestDashboardBlocs)
#include "tst_dashboard_blocs.moc"
