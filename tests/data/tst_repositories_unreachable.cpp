/*
 * Runs repository operations against a local port where nothing listens and checks the text each
 * one fails with. failures_data() stores the operations as callables beside the expected text, and
 * failures() runs one per row, within a session that init() builds and cleanup() drops around each
 * row.
 */
#include "awaited.h"
#include "server_session.h"

#include "contract/parameters/parameter_model.h"
#include "contract/roles/role_routes_requests.h"
#include "records/catalog/create_product_request.h"
#include "server/catalog/products_repository.h"
#include "server/orders/orders_repository.h"
#include "server/parameters/parameters_repository.h"
#include "server/roles/roles_routes_repository.h"

#include <QTest>

#include <functional>

// Starts one operation and gives the text it failed with.
using Call = std::function<QString()>;
// Makes std::function known to Qt's meta-type system, without which it could not be a column of
// the test table.
Q_DECLARE_METATYPE(Call)

// With nothing answering at the server's address: most operations fail with
// their own key, the reads without a key of their own with the reason itself.
class TestRepositoriesUnreachable : public QObject {
    Q_OBJECT
    std::unique_ptr<ServerSession> _session;

private Q_SLOTS:
    // Runs before each row, so no row inherits another's session or stored tokens.
    void init() {
        _session = std::make_unique<ServerSession>(
            QStringLiteral("http://127.0.0.1:%1").arg(ServerSession::closedPort()));
        // With a whole pair in the vault, a call is not stopped for want of a sign-in and gets as
        // far as the connection.
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    }
    void cleanup() { _session.reset(); }

    // QTest fills this table before init() runs, when there is no session yet. Each row therefore
    // holds a call to make later, not a failure already collected.
    void failures_data() {
        using Awaited::failureOf;
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("text"); // empty: the reason, whatever it says
        QTest::newRow("a product creation")
            << Call([] { return failureOf(ProductsRepository().create({})); })
            << "create_product_error";
        QTest::newRow("a role creation")
            << Call([] { return failureOf(RolesRoutesRepository().createRoleRoutes({})); })
            << "get_sellers_error";
        QTest::newRow("a role deletion")
            << Call([] { return failureOf(RolesRoutesRepository().deleteRoleRoutes({})); })
            << "get_sellers_error";
        QTest::newRow("the order-number check")
            << Call([] { return failureOf(OrdersRepository().checkOrderInvoiceNumber()); })
            << QString();
        QTest::newRow("the seller labels")
            << Call([] { return failureOf(ParametersRepository().checkSellers()); }) << QString();
        QTest::newRow("the credit cards")
            << Call([] { return failureOf(ParametersRepository().getCreditcards()); }) << QString();
    }
    void failures() {
        QFETCH(Call, call);
        QFETCH(QString, text);
        const QString failure = call();
        if (text.isEmpty()) {
            // failureOf() gives no text when the call went through, which would mean something
            // answered at that port.
            QVERIFY2(!failure.isEmpty(), "the operation succeeded");
            QVERIFY2(!failure.contains("_error"), qPrintable(failure));
        } else {
            QCOMPARE(failure, text);
        }
    }
};

QTEST_GUILESS_MAIN(TestRepositoriesUnreachable)
#include "tst_repositories_unreachable.moc"
