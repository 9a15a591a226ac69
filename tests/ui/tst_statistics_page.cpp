/*
 * Runs the dashboard against a fake server and checks both ends: the request bodies that arrive
 * and the widgets the user ends up with. A `DashboardScreen` registers the server's answers, shows
 * the window with a set of grants and opens the dashboard; a test then swaps an answer, clicks or
 * reopens the page and waits for the result. The tests share one server, so those that count
 * requests clear its record first. Language, clock and the memory of the expiry notice are global,
 * and are reset around each test.
 */
#include "missing_plugins.h"
#include "records/shared/permissions/route_paths.h"
#include "records/statistics/statistics_permissions.h"
#include "sample_statistics.h"
#include "signed_in_screen.h"

#include "domain/statistics/dashboard_admin_bloc.h"
#include "domain/statistics/dashboard_bloc.h"
#include "domain/statistics/signature_expiry.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/statistics/dashboard_figures_view.h"
#include "ui/statistics/dashboard_main_view.h"
#include "ui/statistics/dashboard_main_view_admin.h"
#include "ui/statistics/electronic_signature_exp_pop_up.h"
#include "ui/statistics/historical.h"
#include "ui/statistics/most_selled_products.h"
#include "ui/statistics/payment_form_collect.h"
#include "ui/statistics/period_date_field.h"
#include "ui/statistics/selected_users_list.h"
#include "ui/statistics/statistics_graph.h"
#include "ui/statistics/stats_dashboard_page.h"
#include "ui/statistics/stats_dashboard_page_admin.h"
#include "ui/statistics/users_multi_select.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace SampleStatistics;
using namespace statistics;

namespace {
const QString statsPath = ServerSession::api("/Dashboard/GetStats");
const QString adminPath = ServerSession::api("/Dashboard/GetStatsAdmin");
const QStringList userGrants{RoutePaths::dashboard};
// The one extra grant, the user filter, is what turns the user's dashboard into the
// administrator's.
const QStringList adminGrants{RoutePaths::dashboard, ActionKeys::Dashboard::userFilter};
// Two users share the name Ana and differ in id and user name, so a choice made by name could not
// tell them apart.
const QList<QJsonObject> twoAnas{companyUser(1, "u-1", "ana", "Ana"),
                                 companyUser(2, "u-2", "ana.p", "Ana"),
                                 companyUser(3, "u-3", "luis", "Luis")};

// The delay leaves time to look at the page while its fetch is still running.
FakeAnswer slowly(const QJsonObject &object, int delayMs) {
    FakeAnswer reply = FakeAnswer::json(200, body(object));
    reply.delayMs = delayMs;
    return reply;
}

// The statistics as a signed-in user with `grants` sees them; the window
// opens on the dashboard, the first page granted.
class DashboardScreen : public SignedInScreen {
public:
    // The order matters: answers and company flags are in place before the window is shown and the
    // dashboard opened, since opening it starts a fetch. A test that needs other figures calls
    // `answer` afterwards and fetches again.
    DashboardScreen(FakeServer &server, const QStringList &grants, const QVariantMap &company = {})
        : SignedInScreen(server, grants)
        , _server(server) {
        // The locator is asked at each call, so the lambda keeps no pointer to a bloc that may
        // have been replaced.
        watch([] { return locator.get<DashboardBloc>()->runningHandlers(); });
        watch([] { return locator.get<DashboardAdminBloc>()->runningHandlers(); });
        if (!company.isEmpty())
            setCompanyFlags(company, grants);
        // The months 2 and 3 add up to the total, 80 + 40.5 = 120.5, and come back in the tests as
        // February and March.
        answer(figures(120.5, {{2, 80}, {3, 40.5}},
                       {soldProduct("PAN-01", "Pan de yuca", 3, 1.05),
                        soldProduct("CAF-02", "Café", 10, 15)}));
        answerAdmin(adminFigures(300, twoAnas));
        showWindow();
        goTo(RoutePaths::dashboard);
    }

    void answer(const QJsonObject &object) {
        _server.on("POST", statsPath, FakeAnswer::json(200, body(object)));
    }
    void answerAdmin(const QJsonObject &object) {
        _server.on("POST", adminPath, FakeAnswer::json(200, body(object)));
    }
    // Gives an empty list when nothing was sent to the path, which lets a test prove that a fetch
    // did not happen.
    QStringList bodiesTo(const QString &path) const {
        QStringList bodies;
        for (const FakeRequest &request : _server.requestsTo("POST", path))
            bodies << QString::fromUtf8(request.body);
        return bodies;
    }
    // Null while the window shows something else, so the tests check this pointer, and `view()`
    // after it, before going further.
    StatsDashboardPage *page() const { return content<StatsDashboardPage>(); }
    StatsDashboardPageAdmin *adminPage() const { return content<StatsDashboardPageAdmin>(); }
    // Visits the dashboard again and waits until the screen has settled, so the requests of this
    // visit can be counted on return.
    void open() {
        goTo(RoutePaths::dashboard);
        settle();
    }

    // A reference to the test's own server, which must outlive the screen. Answers set through
    // either name reach the same object.
    FakeServer &_server;
};

// The cast is unchecked: it relies on the first horizontal axis being the one that carries the
// month names. A chart without such an axis gives an empty list.
QStringList categories(StatisticsGraph *graph) {
    const auto axes = graph->chart()->axes(Qt::Horizontal);
    return axes.isEmpty() ? QStringList()
                          : static_cast<QBarCategoryAxis *>(axes.first())->categories();
}

// Counts the values in the first bar set, one per month. A chart with no series and a series with
// no sets both count as 0, so a test need not know which form an empty chart takes.
int columns(StatisticsGraph *graph) {
    const auto series = graph->chart()->series();
    if (series.isEmpty())
        return 0;
    const auto sets = static_cast<QBarSeries *>(series.first())->barSets();
    return sets.isEmpty() ? 0 : int(sets.first()->count());
}
} // namespace

// The statistics pages against the fake server, as the user sees them: which
// page the user filter gives, the figures, a failed fetch, the administrator's
// choice of users and the signature's expiry notice.
class TestStatisticsPage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    // A failure here stops the whole run, as no test can work without the server.
    void initTestCase() { QVERIFY(_server.start()); }
    // Runs before every test and every data row. Without the reset, a notice shown in one test
    // would keep it from appearing in a later one.
    void init() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        SignatureExpiry::resetNotice();
    }
    // Runs even when a check has failed midway, so a fixed clock or another language does not leak
    // into the next test.
    void cleanup() {
        Localization::instance().setLanguage(QStringLiteral("en"));
        Clock::setSource({});
    }

    // The user filter picks both the page and the fetch, read from the same grants.
    void routeChoiceByActionKey_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("adminPage");
        QTest::addColumn<bool>("userPage");
        QTest::addColumn<QString>("fetched");
        QTest::addColumn<QString>("sent");
        QTest::newRow("the user filter: the administrator's statistics")
            << adminGrants << true << false << adminPath
            << R"({"initialDate":null,"finalDate":null,"users":null,"selectedUsers":null})";
        QTest::newRow("no user filter: the user's own")
            << userGrants << false << true << statsPath
            << R"({"initialDate":null,"finalDate":null})";
        // The fetch follows the user filter alone, while showing a page also needs the dashboard
        // grant. Here the request goes out and neither page appears.
        QTest::newRow("the filter without the page: fetched, not shown")
            << QStringList{RoutePaths::settings, ActionKeys::Dashboard::userFilter} << false
            << false << adminPath
            << R"({"initialDate":null,"finalDate":null,"users":null,"selectedUsers":null})";
    }
    void routeChoiceByActionKey() {
        QFETCH(QStringList, grants);
        QFETCH(bool, adminPage);
        QFETCH(bool, userPage);
        QFETCH(QString, fetched);
        QFETCH(QString, sent);
        DashboardScreen screen(_server, grants);
        // The constructor has already opened the dashboard once. Clearing its requests leaves
        // those of the visit below.
        _server.clearRequests();
        screen.open();
        QCOMPARE(bool(screen.adminPage()), adminPage);
        QCOMPARE(bool(screen.page()), userPage);
        // Comparing whole lists checks the number of requests as well as the body: a second fetch
        // would fail here.
        QCOMPARE(screen.bodiesTo(fetched), QStringList{sent});
        // The other path must have received nothing.
        QCOMPARE(screen.bodiesTo(fetched == adminPath ? statsPath : adminPath), QStringList());
    }

    void figuresAsTheUserSeesThem_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("months");
        QTest::addColumn<QString>("invoicesLabel");
        QTest::newRow("English") << "en" << QStringList{"February", "March"} << "Total invoices";
        QTest::newRow("Spanish") << "es" << QStringList{"febrero", "marzo"} << "Total facturado";
    }
    void figuresAsTheUserSeesThem() {
        QFETCH(QString, language);
        QFETCH(QStringList, months);
        QFETCH(QString, invoicesLabel);
        // `init()` has just set English, so the row's language must be set before the screen is
        // built with its texts.
        Localization::instance().setLanguage(language);
        DashboardScreen screen(_server, userGrants);
        // The view is absent until the answer has arrived, so this polls instead of checking once.
        QTRY_VERIFY(screen.page() && screen.page()->view());
        DashboardMainView *view = screen.page()->view();
        QCOMPARE(view->period()->initialField()->text(), QStringLiteral("01/03/2025"));
        QCOMPARE(view->period()->finalField()->text(), QStringLiteral("31/03/2025"));
        Historical *historical = view->figures()->historical();
        QCOMPARE(historical->values(), (QStringList{"$ 120.50", "$ 80.50", "3", "$ 100.00"}));
        QCOMPARE(historical->labels().first(), invoicesLabel);
        QCOMPARE(view->figures()->paymentFormCollect()->values(),
                 (QStringList{"$ 60.25", "$ 20.00", "$ 15.75", "$ 4.00"}));

        StatisticsGraph *graph = view->figures()->graph();
        QCOMPARE(categories(graph), months);
        QCOMPARE(columns(graph), 2);
        // Each column's exact amount, under the pointer.
        QCOMPARE(graph->amountText(1), months.at(1) + QStringLiteral(": $ 40.50"));

        MostSelledProducts *sold = view->figures()->mostSelled();
        QVERIFY(sold);
        QCOMPARE(sold->table()->model()->rowCount(), 2);
        // Row 0 is the first product, with the quantity 3; row 1 is the second, whose 15 becomes
        // "$ 15.00" in the next column.
        QCOMPARE(sold->table()->model()->index(0, 3).data().toString(), QStringLiteral("3"));
        QCOMPARE(sold->table()->model()->index(1, 4).data().toString(), QStringLiteral("$ 15.00"));
        // The notice lives on the page, outside the view that holds the figures, and stays hidden
        // while these are current.
        QVERIFY(!view->isAncestorOf(screen.page()->notCurrentNotice()));
        QVERIFY(!screen.page()->notCurrentNotice()->isVisible());
    }

    // Without the charts' plugin file beside the program, the panel says which
    // file is missing, in the user's language, where the chart would be.
    void aMissingChartPluginIsExplained_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("English") << "en"
                                 << "The chart could not be loaded: the file %1 is missing or "
                                    "damaged. Please reinstall the program.";
        QTest::newRow("Spanish") << "es"
                                 << "No se pudo cargar el gráfico: falta el archivo %1 o está "
                                    "dañado. Vuelva a instalar el programa.";
    }
    void aMissingChartPluginIsExplained() {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        Localization::instance().setLanguage(language);
        // Declared before the graph, so it is in place when the graph is built and is destroyed
        // after it.
        const MissingPlugins missing;
        StatisticsGraph graph({SaleModel{.month = 1, .income = 10}});
        graph.show();
        // There is no chart object at all in this case, so code that uses `chart()` must allow for
        // null.
        QCOMPARE(graph.chart(), nullptr);
        QVERIFY(graph.missingMessage());
        QVERIFY(graph.missingMessage()->isVisible());
        // The file name is taken from the loader, so the expected sentence follows whatever name
        // it uses.
        QCOMPARE(graph.missingMessage()->text(), sentence.arg(PluginLoader::chartsFile()));
    }

    void emptyListsShowAChartWithoutColumnsAndNoProducts() {
        DashboardScreen screen(_server, userGrants);
        // Replaces the sample figures the constructor registered; the dashboard must be opened
        // again to fetch the new ones.
        screen.answer(figures(0));
        screen.open();
        QTRY_VERIFY(screen.page() && screen.page()->view());
        DashboardFiguresView *figures = screen.page()->view()->figures();
        QCOMPARE(columns(figures->graph()), 0);
        // With no products the panel is left out altogether, so `mostSelled()` is null rather than
        // an empty table.
        QVERIFY(!figures->mostSelled());
    }

    // A failure keeps the figures on screen, marked as not current, and the
    // error bar tells of it; while a fetch runs the figures stay and "Search"
    // waits, so a change of period does not flicker.
    void failedSearchKeepsTheFiguresMarkedNotCurrent() {
        DashboardScreen screen(_server, userGrants);
        QTRY_VERIFY(screen.page() && screen.page()->view());
        // Set only once the first figures are on screen, so that there is something to keep when
        // the search fails.
        _server.on("POST", statsPath, FakeAnswer::json(500, "{}"));
        QTest::mouseClick(screen.page()->view()->period()->searchButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.page()->notCurrentNotice()->isVisible());
        screen.settle();
        QCOMPARE(screen.page()->view()->figures()->historical()->values().first(),
                 QStringLiteral("$ 120.50"));
        QVERIFY(screen.bars().contains(i18n("get_stats_error")));

        // The 300 ms keep the fetch running long enough for the disabled button to be seen right
        // after the click.
        screen._server.on("POST", statsPath, slowly(figures(99), 300));
        QPushButton *search = screen.page()->view()->period()->searchButton();
        QTest::mouseClick(search, Qt::LeftButton);
        QVERIFY(!search->isEnabled());
        QTRY_VERIFY(!screen.page()->loading());
        QVERIFY(screen.page()->view());
        QTRY_COMPARE(screen.page()->view()->figures()->historical()->values().first(),
                     QStringLiteral("$ 99.00"));
        // The button is looked up again instead of reusing `search`, so the check does not depend
        // on the old panel surviving the answer.
        QVERIFY(screen.page()->view()->period()->searchButton()->isEnabled());
        QVERIFY(!screen.page()->notCurrentNotice()->isVisible());
    }

    // Users are chosen by id: two of one name are two entries, both sent, and
    // the choice shown after the answer is the one the next "Search" sends.
    void administratorChoosesUsersById() {
        DashboardScreen screen(_server, adminGrants);
        QTRY_VERIFY(screen.adminPage() && screen.adminPage()->view());
        PeriodAdmin *period = screen.adminPage()->view()->period();
        // With nobody chosen there is no strip at all, and the summary reads as all users.
        QVERIFY(!period->chosenStrip());
        QCOMPARE(period->users()->summary(), i18n("All users"));

        period->users()->openList();
        QListView *list = period->users()->list();
        QVERIFY(list);
        QCOMPARE(list->model()->rowCount(), 3);
        // The user name is added where the plain name is shared; Luis, the only one of that name,
        // is listed without it.
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Ana (ana)"));
        QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Ana (ana.p)"));
        QCOMPARE(list->model()->index(2, 0).data().toString(), QStringLiteral("Luis"));
        // The second entry is clicked before the first, yet the strip and the request below have
        // them in list order: the order of the clicks does not count.
        for (int row : {1, 0}) {
            // `visualRect` gives viewport coordinates, so the click has to go to the viewport
            // rather than to the list itself.
            const QRect entry = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
        }
        QCOMPARE(list->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(period->chosenStrip());
        QCOMPARE(period->chosenStrip()->texts(), (QStringList{"Ana (ana)", "Ana (ana.p)"}));

        _server.clearRequests();
        // The answer names the chosen users as "Ana" twice, which cannot say who they are. The ids
        // must therefore survive on the client's side.
        screen.answerAdmin(adminFigures(40, twoAnas, {"Ana", "Ana"}));
        QTest::mouseClick(period->searchButton(), Qt::LeftButton);
        screen.settle();
        // Only the end of the body is compared, which leaves the dates before it out of this
        // check.
        const QString sent = R"("users":["u-1","u-2"],"selectedUsers":["Ana","Ana"]})";
        QCOMPARE(screen.bodiesTo(adminPath).size(), 1);
        QVERIFY2(screen.bodiesTo(adminPath).first().endsWith(sent),
                 qPrintable(screen.bodiesTo(adminPath).first()));

        // The answer's panel keeps both, and searching again sends them again.
        QTRY_COMPARE(screen.adminPage()->view()->figures()->historical()->values().first(),
                     QStringLiteral("$ 40.00"));
        // The panel is fetched again after the answer, as the earlier pointer may belong to one
        // that has been replaced.
        period = screen.adminPage()->view()->period();
        QCOMPARE(period->users()->chosenIds(), (QStringList{"u-1", "u-2"}));
        QVERIFY(period->chosenStrip());
        // Without this, `first()` below could return the body of the earlier search.
        _server.clearRequests();
        QTest::mouseClick(period->searchButton(), Qt::LeftButton);
        screen.settle();
        QVERIFY(screen.bodiesTo(adminPath).first().endsWith(sent));
    }

    // The notice shows once per run, on the administrator's page only.
    void expiryNoticeOncePerRun() {
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
        // With the clock fixed at 10 March 2026, an expiry three days later gives the 13/03/2026
        // expected below, whatever day the test runs.
        Clock::setSource([now] { return now; });
        const QVariantMap company{
            {"electronicSignatureExpDate", now.addDays(3).toString(Qt::ISODate)}};
        {
            // The block ends this screen before the administrator's is built. The notice is not
            // reset in between, so the dialog that follows also proves that the user's visit did
            // not use up the single showing.
            DashboardScreen user(_server, userGrants, company);
            QTRY_VERIFY(user.page() && user.page()->view());
            QVERIFY(!SignedInScreen::dialog());
        }
        DashboardScreen screen(_server, adminGrants, company);
        QTRY_VERIFY(SignedInScreen::dialogView<ElectronicSignatureExpPopUp>());
        ElectronicSignatureExpPopUp *notice =
            SignedInScreen::dialogView<ElectronicSignatureExpPopUp>();
        QVERIFY(notice->date()->text().endsWith(QStringLiteral("13/03/2026")));
        QTest::mouseClick(notice->acceptButton(), Qt::LeftButton);
        QTRY_VERIFY(!SignedInScreen::dialog());

        screen.open();
        QTRY_VERIFY(screen.adminPage() && screen.adminPage()->view());
        // An absent dialog proves something only after the page has settled; checked earlier, it
        // might merely not have opened yet.
        screen.settle();
        QVERIFY(!SignedInScreen::dialog());
    }
};

QTEST_MAIN(TestStatisticsPage)
#include "tst_statistics_page.moc"
