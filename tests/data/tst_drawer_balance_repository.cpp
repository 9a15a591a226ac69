/*
 * Checks the requests that the drawer balance calls send and what comes of the answers. A table
 * gives, for a call, the expected method, path and body, the answer where one matters, a lambda
 * that makes the call on a fresh repository, and the error key expected on failure. The base class
 * takes the table through operations(); one extra slot covers a successful status whose body has
 * no bytes. The constants above the class feed both the calls and the expected bodies, so the two
 * sides cannot drift apart.
 */
#include "repository_test.h"
#include "sample_answers.h"
#include "sample_documents.h"
#include "sample_records.h"

#include "contract/drawer/close_cash_box_request.h"
#include "contract/drawer/drawer_balance_request.h"
#include "contract/drawer/generate_report_request.h"
#include "contract/drawer/save_balance_request.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "server/drawer/drawer_balance_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// UTC, so that the date goes out as 2025-03-05T00:00:00.000Z in whatever time zone the test runs.
// It stands before the two requests because constants of one file are initialised in the order
// written, and both copy it.
const QDateTime day(QDate(2025, 3, 5), QTime(0, 0), Qt::UTC);
const DrawerBalanceRequest march5{.page = 2, .date = day, .paymentType = "Cash"};
// At namespace scope, so the lambdas below can use it without capturing anything.
const GenerateReportRequest report{.initialDate = day, .translations = {"Caja", "Fecha"}};

// Serves as the server's answer and, decoded, as the expected state, so a value changed here
// changes on both sides at once.
QByteArray drawer() {
    // Values are JSON text, not C++ strings: a JSON string needs its own quotes inside the raw
    // literal. So total arrives as the string "320.50", but cashBalance as the number 150.
    return object({{"user", SampleRecords::text(SampleRecords::user())},
                   {"date", R"("2025-03-05T00:00:00.000Z")"},
                   {"documents", list({SampleRecords::text(SampleDocuments::invoiceHeader())})},
                   {"metadata", metadata()},
                   {"cashBalance", "150"},
                   {"total", R"("320.50")"},
                   {"drawerBalancePayments",
                    R"([{"paymentCode":"Cash","description":"Efectivo","value":170.5}])"},
                   {"paymentOrder", R"("asc")"},
                   {"drawerBalanceUsers",
                    R"([{"userId":"9b1c-77","userName":"maria","name":"María Chávez"}])"},
                   {"selectedUser", R"("maria")"},
                   {"documentsCreditCards", list({parameter("credit_card")})},
                   {"paymentType", R"("Cash")"},
                   {"documentType", "null"},
                   {"cancelledInvoicesTotal", "0"},
                   {"creditNotesTotal", "12.5"},
                   {"previousCashBalance", "20"},
                   {"isClosed", "false"},
                   {"missing", "0"},
                   {"leftOver", "0"},
                   {"totalOffset", "0"},
                   {"totalCashClosing", "0"}});
}
} // namespace

class TestDrawerBalanceRepository : public RepositoryTest {
    Q_OBJECT
protected:
    // Rows that return a value set an answer, compare the result through yields and set decodes;
    // saving and closing only have to complete. The two PDF rows differ in their answer alone: a
    // JSON string loses its quotes, and "" gives an empty text, not a failure. The Excel answer is
    // plain text and is expected back as it came.
    QList<OperationCase> operations() const override {
        return {
            {.name = "getBalance",
             .method = "POST",
             .path = "/DrawerBalance/GetBalance",
             .body = Json::encode(march5),
             .answer = FakeAnswer::json(200, drawer()),
             .run = yields([] { return DrawerBalanceRepository().getBalance(march5); },
                           decoded<DrawerBalanceStateModel>(drawer())),
             .ownKey = "get_client_error",
             .decodes = true},
            {.name = "saveBalance",
             .method = "POST",
             .path = "/DrawerBalance/SaveBalance",
             .body = R"({"balance":150.0,"missing":0.0,"leftOver":0.0})",
             .run = completes([] {
                 // The 150 is the balance and the zeros are missing and leftOver; whole numbers
                 // here, they are expected in the body as 150.0 and 0.0.
                 return DrawerBalanceRepository().saveBalance(SaveBalanceRequest{150, 0, 0});
             }),
             .ownKey = "get_client_error"},
            {.name = "closeCashBox",
             .method = "POST",
             .path = "/DrawerBalance/CloseCashBox",
             .body = R"({"date":"2025-03-05T00:00:00.000Z"})",
             .run = completes(
                 [] { return DrawerBalanceRepository().closeCashBox(CloseCashBoxRequest{day}); }),
             .ownKey = "get_client_error"},
            {.name = "generateReportPdf",
             .method = "POST",
             .path = "/DrawerBalance/ReportPDF",
             .body = Json::encode(report),
             .answer = FakeAnswer::json(200, R"("JVBERi0xLjcK")"),
             .run = yields([] { return DrawerBalanceRepository().generateReportPdf(report); },
                           QStringLiteral("JVBERi0xLjcK")),
             .ownKey = "get_client_error",
             .decodes = true},
            {.name = "generateReportPdf, nothing to report",
             .method = "POST",
             .path = "/DrawerBalance/ReportPDF",
             .body = Json::encode(report),
             .answer = FakeAnswer::json(200, R"("")"),
             .run = yields([] { return DrawerBalanceRepository().generateReportPdf(report); },
                           QString()),
             .ownKey = "get_client_error",
             .decodes = true},
            {.name = "generateReportExcel",
             .method = "POST",
             .path = "/DrawerBalance/ReportEXCEL",
             .body = Json::encode(report),
             .answer = FakeAnswer::text(200, "UEsDBBQ"),
             .run = yields([] { return DrawerBalanceRepository().generateReportExcel(report); },
                           QStringLiteral("UEsDBBQ")),
             .ownKey = "get_client_error",
             .decodes = true},
        };
    }

private Q_SLOTS:
    // An empty JSON body is no text, unlike an empty JSON string.
    void anEmptyJsonBodyIsNoReport() {
        server().on("POST", api("/DrawerBalance/ReportPDF"), FakeAnswer::json(200, ""));
        // The status is 200, yet the call must fail with the operation's own key; completes
        // suffices, as no value is expected.
        QCOMPARE(failureOf(
                     completes([] { return DrawerBalanceRepository().generateReportPdf(report); })),
                 QStringLiteral("get_client_error"));
    }
};

QTEST_GUILESS_MAIN(TestDrawerBalanceRepository)
#include "tst_drawer_balance_repository.moc"
