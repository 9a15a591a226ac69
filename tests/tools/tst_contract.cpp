// The table of operations against what the demo server serves: its routes
// and its rights. Links the server's parts and none of the program's.
#include "contract/contract_check.h"
#include "http/rights.h"
#include "resources/routes.h"

#include <QFile>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(ApiOperation)

namespace {
using enum ApiVerb;
using enum ApiArgument;
using enum ApiAccess;

// A small server: what the rows of the test's table are checked against.
constexpr auto servedFixture = std::to_array<ApiOperation>({
    {Get, "/clients", ListQuery, "", "ClientsStateModel", SignedIn, "/home/clients", "k"},
    {Post, "/clients/create", Object, "CreateClientRequest", "ClientModel", SignedIn,
     "Action/clients/create /home/orders/create", "k"},
    {Post, "/clients/migrateclients", List, "QList<MigrateClientRequest>", "", SignedIn,
     "/settings/company", "k"},
    {Get, "/orders/order/{id}", Id, "SearchOrderRequest", "EditOrderStateModel", SignedIn,
     "/home/orders", "k"},
    {Post, "/authentication/login", Object, "LoginRequest", "TokenModel", Anonymous, "", "k"},
});

QHash<QString, QStringList> fixtureRights() {
    return {
        {"GET /clients", {"/home/clients"}},
        {"POST /clients/create", {"Action/clients/create", "/home/orders/create"}},
        {"POST /clients/migrateclients", {"/settings/company"}},
        {"GET /orders/order/{id}", {"/home/orders"}},
    };
}
} // namespace

class TestContract : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each operation of the table has one handler of the server, and the
    // server's rights ask for what the table says.
    void theServerAnswersEveryOperationWithItsRights() {
        QList<ApiOperation> served;
        QSet<QString> names;
        for (const Route &route : routeTable()) {
            served.append(*route.operation);
            QVERIFY2(!names.contains(apiName(*route.operation)),
                     qPrintable(apiName(*route.operation) + " has two handlers"));
            names.insert(apiName(*route.operation));
        }
        QCOMPARE(served.size(), qsizetype(apiOperations.size()));

        QFile file(QStringLiteral(KELO_DEMO_RIGHTS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Rights rights;
        QString error;
        QVERIFY2(rights.read(file.readAll(), &error), qPrintable(error));

        QCOMPARE(contractMismatches(apiOperations, served, rights.rules()), QStringList());
    }

    void aMismatchIsNamed_data() {
        QTest::addColumn<ApiOperation>("called");
        QTest::addColumn<QString>("fault");
        QTest::newRow("agreeing") << ApiOperation{Post,
                                                  "/clients/create",
                                                  Object,
                                                  "",
                                                  "",
                                                  SignedIn,
                                                  "/home/orders/create Action/clients/create",
                                                  ""}
                                  << QString();
        QTest::newRow("wrong verb")
            << ApiOperation{Get,
                            "/clients/create",
                            Object,
                            "",
                            "",
                            SignedIn,
                            "Action/clients/create /home/orders/create",
                            ""}
            << "GET /clients/create: the server answers POST /clients/create";
        QTest::newRow("wrong path") << ApiOperation{Post,
                                                    "/client/create",
                                                    Object,
                                                    "",
                                                    "",
                                                    SignedIn,
                                                    "Action/clients/create /home/orders/create",
                                                    ""}
                                    << "POST /client/create: the server has no such route";
        QTest::newRow("wrong right")
            << ApiOperation{Post,     "/clients/create",     Object, "", "",
                            SignedIn, "Action/clients/edit", ""}
            << "POST /clients/create: the client expects the rights [Action/clients/edit], the "
               "server asks for [Action/clients/create, /home/orders/create]";
        QTest::newRow("wrong body shape")
            << ApiOperation{Post,     "/clients/migrateclients", Object, "", "",
                            SignedIn, "/settings/company",       ""}
            << "POST /clients/migrateclients: the client sends a JSON object, the server reads a "
               "JSON array";
        QTest::newRow("identifier left out")
            << ApiOperation{Get, "/orders/order/{id}", None, "", "", SignedIn, "/home/orders", ""}
            << "GET /orders/order/{id}: the client sends nothing, the server reads an identifier "
               "in the path";
        QTest::newRow("page query the server does not read")
            << ApiOperation{Post,     "/clients/migrateclients", ListQuery, "", "",
                            SignedIn, "/settings/company",       ""}
            << "POST /clients/migrateclients: the client sends a page query, the server reads a "
               "JSON array";
        QTest::newRow("sign-in missing")
            << ApiOperation{Get, "/clients", ListQuery, "", "", Anonymous, "", ""}
            << "GET /clients: the client calls it without a sign-in, the server wants one";
        QTest::newRow("sign-in too many")
            << ApiOperation{Post, "/authentication/login", Object, "", "", SignedIn, "", ""}
            << "POST /authentication/login: the client signs in for it, the server wants no "
               "sign-in";
    }
    void aMismatchIsNamed() {
        QFETCH(ApiOperation, called);
        QFETCH(QString, fault);
        const QStringList faults =
            contractMismatches(std::span(&called, 1), servedFixture, fixtureRights());
        QCOMPARE(faults, fault.isEmpty() ? QStringList() : QStringList{fault});
    }

    // A route of the server without a rule, or an anonymous one with one.
    void rightsWithoutTheirRouteAreNamed() {
        QHash<QString, QStringList> rights = fixtureRights();
        rights.remove("GET /clients");
        rights.insert("POST /authentication/login", {"/home/clients"});
        QCOMPARE(contractMismatches(servedFixture, servedFixture, rights),
                 (QStringList{"GET /clients: the server's rights have no rule for it",
                              "POST /authentication/login: the server's rights have a rule for a "
                              "route without a sign-in"}));
    }

    // Every fault is named, in the order of the table.
    void everyFaultIsListed() {
        const auto called = std::to_array<ApiOperation>({
            {Post, "/clients/delete", Object, "", "", SignedIn, "", ""},
            {Get, "/clients", ListQuery, "", "", SignedIn, "/home/clients", ""},
            {Get, "/clients/migrateclients", List, "", "", SignedIn, "", ""},
        });
        QCOMPARE(contractMismatches(called, servedFixture, fixtureRights()),
                 (QStringList{"POST /clients/delete: the server has no such route",
                              "GET /clients/migrateclients: the server answers POST "
                              "/clients/migrateclients"}));
    }
};

QTEST_GUILESS_MAIN(TestContract)
#include "tst_contract.moc"
