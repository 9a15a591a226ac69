#include "await_task.h"
#include "server_session.h"

#include "data/repositories/network/repository_error.h"
#include "data/repositories/orders/orders_repository.h"
#include "data/repositories/parameters/parameters_repository.h"
#include "data/repositories/products/products_repository.h"
#include "data/repositories/roles/roles_routes_repository.h"
#include "domain/models/parameters/parameter_model.h"
#include "domain/models/requests/create_product_request.h"
#include "domain/models/requests/role_routes_requests.h"

#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(std::function<QCoro::Task<>()>)

// With nothing answering at the server's address: most operations fail with
// their own key, the reads without a key of their own with the reason itself.
class TestRepositoriesUnreachable : public QObject {
    Q_OBJECT
    using Call = std::function<QCoro::Task<>()>;

    static QString failureOf(const Call &call) {
        try {
            awaitTask(call());
            return QString();
        } catch (const RepositoryError &error) {
            return error.text();
        }
    }

    std::unique_ptr<ServerSession> _session;

private Q_SLOTS:
    void init() {
        _session = std::make_unique<ServerSession>(
            QStringLiteral("http://127.0.0.1:%1").arg(ServerSession::closedPort()));
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    }
    void cleanup() { _session.reset(); }

    void failures_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("text"); // empty: the reason, whatever it says
        QTest::newRow("a product creation")
            << Call([]() -> QCoro::Task<> { co_await ProductsRepository().create({}); })
            << "create_product_error";
        QTest::newRow("a role creation") << Call([]() -> QCoro::Task<> {
            co_await RolesRoutesRepository().createRoleRoutes({});
        }) << "get_sellers_error";
        QTest::newRow("a role deletion") << Call([]() -> QCoro::Task<> {
            co_await RolesRoutesRepository().deleteRoleRoutes({});
        }) << "get_sellers_error";
        QTest::newRow("the order-number check") << Call([]() -> QCoro::Task<> {
            co_await OrdersRepository().checkOrderInvoiceNumber();
        }) << QString();
        QTest::newRow("the seller labels")
            << Call([]() -> QCoro::Task<> { co_await ParametersRepository().checkSellers(); })
            << QString();
        QTest::newRow("the credit cards")
            << Call([]() -> QCoro::Task<> { co_await ParametersRepository().getCreditcards(); })
            << QString();
    }
    void failures() {
        QFETCH(Call, call);
        QFETCH(QString, text);
        const QString failure = failureOf(call);
        if (text.isEmpty()) {
            QVERIFY2(!failure.isEmpty(), "the operation succeeded");
            QVERIFY2(!failure.contains("_error"), qPrintable(failure));
        } else {
            QCOMPARE(failure, text);
        }
    }
};

QTEST_GUILESS_MAIN(TestRepositoriesUnreachable)
#include "tst_repositories_unreachable.moc"
