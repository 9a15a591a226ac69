/*
 * Gives the dashboard repository canned server answers and checks the requests it makes and the
 * figures it decodes. The byte helpers build pieces of JSON text, which stats() and adminStats()
 * join into whole answers. operations() sets each answer beside the model it must become, for the
 * checks inherited from RepositoryTest. The private slot covers the other side: answers with
 * status 200 whose body does not fit the model must end in the repository's own error key. The
 * expected models repeat the values in the helpers, so the two change together.
 */
#include "repository_test.h"
#include "sample_answers.h"

#include "contract/statistics/dashboard_stats_requests.h"
#include "records/statistics/dashboard_state_model.h"
#include "records/statistics/dashboard_state_model_admin.h"
#include "server/statistics/dashboard_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// These two instants are written out again as text in period() and in the first getStats request
// body. 2025-01-01 at midnight UTC is "2025-01-01T00:00:00.000Z" there, so a changed date has to
// be changed in all these places.
const QDateTime from(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
const QDateTime to(QDate(2025, 3, 31), QTime(0, 0), Qt::UTC);

// The income is a text here, while the models expect the number 1000.25, so this also exercises
// the reading of amounts given as text.
QByteArray sale() {
    return R"({"month":3,"income":"1000.25"})";
}
// The photo is null, to show that a sold product without one still decodes.
QByteArray soldProduct() {
    return R"({"photo":null,"code":"PAN-01","name":"Pan de yuca","units":40.0,"sells":14.0})";
}
QByteArray companyUser() {
    return R"({"id":1,"userId":"9b1c-77","userName":"maria","name":"María Chávez"})";
}

// The amounts come as numbers or as texts holding one.
QByteArray totals() {
    // A run of members, not an object: it has no braces and ends in a comma, so the caller must
    // put another member after it. The two literals join with nothing between them, giving
    // "totalCash":"150.75", the exact text stats() searches for.
    return R"("totalInvoices":120.5,"totalOrders":80,"totalCollected":"100.00","totalCash":)"
           R"("150.75","totalCreditCard":10,"totalCheck":0,"totalWireTransfer":2.5,)";
}
// Ends in a comma like totals(), so it can't stand last in an object.
QByteArray period() {
    return R"("initialDate":"2025-01-01T00:00:00.000Z","finalDate":"2025-03-31T00:00:00.000Z",)";
}

// Both arguments are pasted in as raw JSON, not quoted or escaped. Passing 3.0 gives a real, null
// gives a null, and a text must bring its own quotes.
QByteArray stats(const QByteArray &newClients = "3", const QByteArray &totalCash = "150.75") {
    QByteArray body = "{\"products\":" + list({product()}) + ',' + totals() +
                      "\"newClients\":" + newClients + R"(,"invoicesDone":4,"ordersDone":6,)" +
                      period() + "\"monthlySales\":" + list({sale()}) +
                      ",\"dashboardProducts\":" + list({soldProduct()}) + '}';
    // The match is literal: if the amount or spacing in totals() changes, nothing is replaced and
    // the rows with a bad cash amount would test good figures. With the default argument the
    // quoted "150.75" becomes the bare number 150.75, so stats() sends the cash as a number and
    // adminStats() as a text.
    return body.replace(R"("totalCash":"150.75")", "\"totalCash\":" + totalCash);
}

// An empty argument leaves selectedUsers out of the answer altogether, which is not the same as
// sending null or an empty list.
QByteArray adminStats(const QByteArray &selectedUsers) {
    QByteArray body = "{\"companyUsers\":" + list({companyUser()}) + ',' + period() +
                      "\"newClients\":3," + totals() + "\"monthlySales\":" + list({sale()}) +
                      ",\"dashboardProducts\":" + list({soldProduct()});
    // The optional member goes last and brings its own leading comma, so the object is well formed
    // with or without it.
    if (!selectedUsers.isEmpty())
        body += ",\"selectedUsers\":" + selectedUsers;
    return body + '}';
}
} // namespace

class TestDashboardRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        // Designated initializers must follow the order in which the members are declared. That is
        // why the same figures stand in another order in the admin model below.
        DashboardStateModel figures{
            .products = {decoded<ProductModel>(product())},
            .totalInvoices = 120.5,
            .totalOrders = 80,
            .totalCollected = 100,
            .totalCash = 150.75,
            .totalCreditCard = 10,
            .totalCheck = 0,
            .totalWireTransfer = 2.5,
            .newClients = 3,
            .invoicesDone = 4,
            .ordersDone = 6,
            .initialDate = from,
            .finalDate = to,
            .monthlySales = {{3, 1000.25}},
            .dashboardProducts = {decoded<ProductDashboardModel>(soldProduct())},
        };
        DashboardStateModelAdmin adminFigures{
            .companyUsers = {decoded<DashboardUserModel>(companyUser())},
            .initialDate = from,
            .finalDate = to,
            .newClients = 3,
            .totalOrders = 80,
            .totalInvoices = 120.5,
            .totalCollected = 100,
            .totalCash = 150.75,
            .totalCreditCard = 10,
            .totalCheck = 0,
            .totalWireTransfer = 2.5,
            .monthlySales = QList<SaleModel>{{3, 1000.25}},
            .dashboardProducts = QList{decoded<ProductDashboardModel>(soldProduct())},
            .selectedUsers = QStringList{"María Chávez"},
        };
        // The same figures with no value for the chosen users, which is what an answer lacking
        // that member must decode to.
        DashboardStateModelAdmin everyone = adminFigures;
        everyone.selectedUsers.reset();
        // This local name hides the helper period() for the rest of the function.
        const DashboardStatsRequest period{from, to};
        const DashboardStatsRequestAdmin adminPeriod{from, to, QStringList{"9b1c-77"},
                                                     QStringList{"María Chávez"}};
        // The lambdas capture the requests by copy, since they run after this function has
        // returned and its locals are gone. An empty DashboardStatsRequest must send both dates as
        // explicit nulls, not leave them out.
        return {
            {.name = "getStats",
             .method = "POST",
             .path = "/Dashboard/GetStats",
             .body = R"({"initialDate":"2025-01-01T00:00:00.000Z",)"
                     R"("finalDate":"2025-03-31T00:00:00.000Z"})",
             .answer = FakeAnswer::json(200, stats()),
             .run = yields([period] { return DashboardRepository().getStats(period); }, figures),
             .ownKey = "get_client_error",
             .decodes = true},
            {.name = "getStats, the server's period",
             .method = "POST",
             .path = "/Dashboard/GetStats",
             .body = R"({"initialDate":null,"finalDate":null})",
             .answer = FakeAnswer::json(200, stats()),
             .run = yields([] { return DashboardRepository().getStats({}); }, figures),
             .ownKey = "get_client_error",
             .decodes = true},
            {.name = "getStatsAdmin",
             .method = "POST",
             .path = "/Dashboard/GetStatsAdmin",
             .body = Json::encode(adminPeriod),
             .answer = FakeAnswer::json(200, adminStats(R"(["María Chávez"])")),
             .run =
                 yields([adminPeriod] { return DashboardRepository().getStatsAdmin(adminPeriod); },
                        adminFigures),
             .ownKey = "get_client_error",
             .decodes = true},
            {.name = "getStatsAdmin, no users chosen",
             .method = "POST",
             .path = "/Dashboard/GetStatsAdmin",
             .body = Json::encode(adminPeriod),
             .answer = FakeAnswer::json(200, adminStats("")),
             .run =
                 yields([adminPeriod] { return DashboardRepository().getStatsAdmin(adminPeriod); },
                        everyone),
             .ownKey = "get_client_error",
             .decodes = true},
        };
    }

private Q_SLOTS:
    // Each row is well-formed JSON that differs from a good answer in one member, so the failure
    // can be laid to that member.
    void figuresOfTheWrongKindFail_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a null amount") << QByteArray("/Dashboard/GetStats") << stats("3", "null");
        QTest::newRow("an amount that is no number")
            << QByteArray("/Dashboard/GetStats") << stats("3", R"("mucho")");
        // 3.0 equals 3 in value, but a count must be written as a whole number.
        QTest::newRow("a count written as a real")
            << QByteArray("/Dashboard/GetStats") << stats("3.0");
        // The comma after the list is removed with it, so the body begins with {"initialDate" and
        // stays valid JSON. Otherwise the row would test a syntax error and not a missing member.
        QByteArray withoutUsers = adminStats("");
        withoutUsers.replace("\"companyUsers\":" + list({companyUser()}) + ',', "");
        QTest::newRow("no company users") << QByteArray("/Dashboard/GetStatsAdmin") << withoutUsers;
    }
    void figuresOfTheWrongKindFail() {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        // The status is 200, so the expected failure can come from the body alone.
        server().on("POST", api(QString::fromUtf8(path)), FakeAnswer::json(200, body));
        // The end of the path picks the method to call: "/Dashboard/GetStatsAdmin" goes to
        // getStatsAdmin and "/Dashboard/GetStats" to getStats. A row with another path needs this
        // choice extended.
        const bool admin = path.endsWith("Admin");
        QCOMPARE(failureOf(admin ? completes([] { return DashboardRepository().getStatsAdmin({}); })
                                 : completes([] { return DashboardRepository().getStats({}); })),
                 QStringLiteral("get_client_error"));
    }
};

QTEST_GUILESS_MAIN(TestDashboardRepository)
#include "tst_dashboard_repository.moc"
