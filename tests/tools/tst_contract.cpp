// The table of operations against what the demo server serves: a handler for
// each row, and its rights. Links the server's parts and none of the program's.
#include "contract/api_operations.h"
#include "contract/contract_check.h"
#include "http/rights.h"
#include "resources/routes.h"

#include <QFile>
#include <QTest>

// Lets QVariant carry the row pointer, which the QList columns of the data table below depend on.
Q_DECLARE_METATYPE(const ApiOperation *)

namespace {
using Rules = QHash<QString, QStringList>;
using enum ApiVerb;
using enum ApiArgument;
using enum ApiAccess;

// A small table: what the server's routes and rights are checked against.
constexpr auto fixture = std::to_array<ApiOperation>({
    {Get, "/clients", ListQuery, "", "", SignedIn, "/home/clients", "k"},
    {Post, "/clients/create", Object, "", "", SignedIn, "Action/clients/create /home/orders/create",
     "k"},
    {Post, "/authentication/login", Object, "", "", Anonymous, "", "k"},
});
// These three names point into fixture by position, so a row inserted or moved there changes which
// route a name stands for: index 1 has to stay POST /clients/create.
const ApiOperation *const list = &fixture[0];
const ApiOperation *const create = &fixture[1];
const ApiOperation *const login = &fixture[2];
// The small table in the form the check takes. Its order is the order in which the tests expect
// the faults.
const std::array<const ApiOperation *, 3> table{list, create, login};
// A row the table does not have.
constexpr ApiOperation merge{Post, "/clients/merge", Object, "", "", SignedIn, "", ""};

// Rights that agree with fixture. A key is the verb, a space and the path; the two rights that
// fixture writes in one text parted by a space are two entries here. Login is anonymous and so has
// no rule. Each call returns a new hash, which a row may change without touching the others.
QHash<QString, QStringList> fixtureRights() {
    return {
        {"GET /clients", {"/home/clients"}},
        {"POST /clients/create", {"Action/clients/create", "/home/orders/create"}},
    };
}
} // namespace

class TestContract : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each operation of the table has one handler of the server, and the
    // server's rights ask for what the table says.
    void theServerAnswersEveryOperationWithItsRights() {
        // Keeps repeats: an operation routed twice is in the list twice and is then counted as two
        // handlers.
        QList<const ApiOperation *> served;
        for (const Route &route : routeTable())
            served.append(route.operation);

        // The macro must expand to a string literal, as QStringLiteral accepts nothing else.
        QFile file(QStringLiteral(KELO_DEMO_RIGHTS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Rights rights;
        QString error;
        QVERIFY2(rights.read(file.readAll(), &error), qPrintable(error));

        QCOMPARE(contractMismatches(apiOperations, served, rights.rules()), QStringList());
    }

    // The first row agrees in full; each later one breaks a single thing and so expects a single
    // fault.
    void aMismatchIsNamed_data() {
        QTest::addColumn<QList<const ApiOperation *>>("served");
        QTest::addColumn<Rules>("rights");
        QTest::addColumn<QStringList>("faults");
        const QList<const ApiOperation *> all{list, create, login};
        QTest::newRow("agreeing") << all << fixtureRights() << QStringList();
        // The rule for the unserved route stays in the rights, yet one fault is expected, not a
        // second one for the rule.
        QTest::newRow("not served") << QList<const ApiOperation *>{list, login} << fixtureRights()
                                    << QStringList{"POST /clients/create: the server has no "
                                                   "handler for it"};
        QTest::newRow("served twice")
            << QList<const ApiOperation *>{list, create, login, create} << fixtureRights()
            << QStringList{"POST /clients/create: the server has 2 handlers for it"};
        QTest::newRow("served outside the table")
            << QList<const ApiOperation *>{list, create, login, &merge} << fixtureRights()
            << QStringList{"POST /clients/merge: the server serves it, the table has no such row"};
        QHash<QString, QStringList> wrongRight = fixtureRights();
        // Replaces the whole list of two rights, and the message prints both sides in brackets.
        wrongRight["POST /clients/create"] = {"Action/clients/edit"};
        QTest::newRow("wrong right")
            << all << wrongRight
            << QStringList{"POST /clients/create: the client expects the rights "
                           "[Action/clients/create, /home/orders/create], the server asks for "
                           "[Action/clients/edit]"};
        QHash<QString, QStringList> noRule = fixtureRights();
        noRule.remove("GET /clients");
        QTest::newRow("signed-in without a rule")
            << all << noRule
            << QStringList{"GET /clients: the server's rights have no rule for it"};
        QHash<QString, QStringList> anonymousRule = fixtureRights();
        anonymousRule.insert("POST /authentication/login", {"/home/clients"});
        QTest::newRow("a rule for a route without a sign-in")
            << all << anonymousRule
            << QStringList{"POST /authentication/login: the server's rights have a rule for a "
                           "route without a sign-in"};
    }
    void aMismatchIsNamed() {
        QFETCH(QList<const ApiOperation *>, served);
        QFETCH(QStringList, faults);
        // The alias is needed here: the comma inside QHash<QString, QStringList> would split the
        // macro's arguments.
        QFETCH(Rules, rights);
        QCOMPARE(contractMismatches(table, served, rights), faults);
    }

    // Every fault is named, in the order of the table.
    void everyFaultIsListed() {
        // Two faults of different kinds, a rule missing for the first row and a handler for the
        // second. Faults grouped by kind, handlers first, would come out the other way round.
        QHash<QString, QStringList> rights = fixtureRights();
        rights.remove("GET /clients");
        // The outer parentheses keep the commas of the braced list from being read as further
        // macro arguments.
        QCOMPARE(contractMismatches(table, QList<const ApiOperation *>{list, login}, rights),
                 (QStringList{"GET /clients: the server's rights have no rule for it",
                              "POST /clients/create: the server has no handler for it"}));
    }
};

QTEST_GUILESS_MAIN(TestContract)
#include "tst_contract.moc"
