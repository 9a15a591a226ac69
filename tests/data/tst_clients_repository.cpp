/*
 * Checks the requests ClientsRepository sends and how it reads the replies, against a fake server.
 * operations() describes each call as data for RepositoryTest: the expected request, the reply,
 * the outcome and the error key. The slots cover what a single exchange can't show, chiefly the
 * client import, which is split into parts sent one after the other. There a test registers a
 * reply with server().on, runs the call through failureOf, where an empty text means success, and
 * then looks at the requests received.
 */
#include "repository_test.h"
#include "sample_answers.h"
#include "test_settings.h"

#include "contract/clients/client_model.h"
#include "contract/clients/clients_state_model.h"
#include "contract/clients/create_client_request.h"
#include "contract/clients/update_client_request.h"
#include "records/clients/migrate_client_request.h"
#include "server/clients/clients_repository.h"
#include "server/network/import_upload.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

using namespace SampleAnswers;

namespace {
// Kept at namespace scope so that the lambdas in the table can use it without a capture. It serves
// both as the call's argument and as the source of the expected body.
const CreateClientRequest newClient{
    .key = "1710034065", .ruc = "1710034065", .name = "Ana Cevallos", .email = "ana@correo.ec"};
}

class TestClientsRepository : public RepositoryTest {
    Q_OBJECT
protected:
    // The lambdas run after this method has returned, so they may hold locals only by value, as
    // those using rows do.
    QList<OperationCase> operations() const override {
        // The expected client is decoded from the same sample the fake server replies with, so a
        // change to the sample changes both sides together.
        const ClientModel ana = decoded<ClientModel>(client());
        const QList<MigrateClientRequest> rows{{.key = "0912345678", .name = "Pedro Mora"}};
        return {
            {.name = "clients",
             .method = "GET",
             .path = "/clients/",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("clients", client())),
             .run = yields([] { return ClientsRepository().clients(listArgument()); },
                           ClientsStateModel{{ana}, decoded<PaginationMetadataModel>(metadata())}),
             .ownKey = "get_client_error",
             .decodes = true},
            // The client as the server stored it.
            {.name = "create",
             .method = "POST",
             .path = "/clients/create",
             .body = Json::encode(newClient),
             .answer = FakeAnswer::json(200, client()),
             .run = yields([] { return ClientsRepository().create(newClient); }, ana),
             .ownKey = "create_client_error",
             .statuses = {StatusCase::fixed(406, "The client already exists")},
             .decodes = true},
            {.name = "update",
             .method = "POST",
             .path = "/clients/update",
             .body = Json::encode(UpdateClientRequest{31, newClient}),
             .run = completes([] {
                 return ClientsRepository().update(UpdateClientRequest{31, newClient});
             }),
             .ownKey = "update_client_error"},
            // A client in use: the server says why.
            {.name = "delete",
             .method = "POST",
             .path = "/clients/delete",
             .body = R"({"id":31})",
             .run = completes([] { return ClientsRepository().delete_(DeleteClientRequest{31}); }),
             .ownKey = "delete_client_error",
             .statuses = {StatusCase::serverText(409)}},
            {.name = "migrateClients",
             .method = "POST",
             .path = "/clients/migrateclients",
             .body = "[" + Json::encode(rows.first()) + "]",
             .run = completes([rows] { return ClientsRepository().migrateClients(rows); }),
             .ownKey = "migrate_clients_error"},
            {.name = "migrateClients, none",
             .method = "POST",
             .path = "/clients/migrateclients",
             .body = "[]",
             .run = completes([] { return ClientsRepository().migrateClients({}); }),
             .ownKey = "migrate_clients_error"},
            {.name = "migrateClientsFromKELOERP",
             .method = "GET",
             .path = "/clients/KELOClients",
             .run = completes([] { return ClientsRepository().migrateClientsFromKELOERP(); }),
             .ownKey = "migrate_clients_kelo_error"},
        };
    }

private Q_SLOTS:
    // A long import goes in parts of one import, in order, each once the
    // one before was taken; the rows arrive whole and in their order.
    void aLongImportGoesInParts() {
        // The rows limit of a part is 5000, so 12001 rows make parts of 5000, 5000 and 2001.
        QList<MigrateClientRequest> rows;
        for (int i = 0; i < 12001; ++i)
            rows.append({.key = QString::number(1700000000 + i), .name = "Cliente"});
        server().on("POST", api("/clients/migrateclients"), FakeAnswer::json(200, "null"));
        // failureOf gives an empty text when the call succeeds.
        QCOMPARE(failureOf(completes([rows] { return ClientsRepository().migrateClients(rows); })),
                 QString());
        const QList<FakeRequest> sent = server().requestsTo("POST", api("/clients/migrateclients"));
        QCOMPARE(sent.size(), 3);
        QStringList keys;
        QString importId;
        for (qsizetype i = 0; i < sent.size(); ++i) {
            const QUrlQuery query(sent.at(i).query);
            // The first part's id is the reference for the rest. It must be the same in all parts,
            // as it is what ties them into one import, and it must not be empty, or the comparison
            // would prove nothing.
            if (i == 0)
                importId = query.queryItemValue("importId");
            QVERIFY(!importId.isEmpty());
            QCOMPARE(query.queryItemValue("importId"), importId);
            // Parts are numbered from 1, so the loop's index 0 is part 1.
            QCOMPARE(query.queryItemValue("part"), QString::number(i + 1));
            QCOMPARE(query.queryItemValue("parts"), QStringLiteral("3"));
            QVERIFY(sent.at(i).body.size() <= ImportUpload::partBytes);
            for (const QJsonValue &row : QJsonDocument::fromJson(sent.at(i).body).array())
                keys.append(row["key"].toString());
        }
        QCOMPARE(keys.size(), rows.size());
        QCOMPARE(keys.first(), QStringLiteral("1700000000"));
        QCOMPARE(keys.last(), QStringLiteral("1700012000"));
        // The keys run from 1700000000 to 1700012000 and all have ten digits, so their order as
        // text is also their order as numbers.
        QVERIFY(std::is_sorted(keys.cbegin(), keys.cend()));
    }

    // A part refused fails the import, and no later part is sent.
    void aRefusedPartStopsTheImport() {
        QList<MigrateClientRequest> rows(12001, {.key = "0912345678", .name = "Pedro Mora"});
        server().on("POST", api("/clients/migrateclients"), [](const FakeRequest &request) {
            // The ampersand keeps the match to part 2 exactly. It also relies on another parameter
            // following the part number in the query; were it last, this refusal would not be
            // given. Row 5001 in the text is the first row of the second part.
            return request.query.contains("part=2&")
                       ? FakeAnswer::json(422, "\"Row 5001: the name is missing.\"")
                       : FakeAnswer::json(200, "null");
        });
        QVERIFY(!failureOf(completes([rows] {
                     return ClientsRepository().migrateClients(rows);
                 })).isEmpty());
        // Part 1 was accepted and part 2 refused, so two requests means that part 3 was never
        // sent.
        QCOMPARE(server().requestsTo("POST", api("/clients/migrateclients")).size(), 2);
    }

    // The request that completes an import may outlast an ordinary exchange's
    // limit, as the server imports every row then; the parts before it, only
    // kept, may not.
    void theLastPartMayTakeLonger_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("slowPart");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("the last of three parts") << 12001 << 3 << true;
        QTest::newRow("a short import, one request") << 3 << 1 << true;
        // With three parts, part 1 is under the ordinary limit, so the same delay that the last
        // part survives makes the import fail.
        QTest::newRow("the first of three parts") << 12001 << 1 << false;
    }
    void theLastPartMayTakeLonger() {
        QFETCH(int, rows);
        QFETCH(int, slowPart);
        QFETCH(bool, succeeds);
        TestSettings settings;
        // The delay of 1000 ms lies between the two limits: too long for an ordinary exchange at
        // 200, well within the import's 60000. Which limit applies to the slow part thus decides
        // the outcome.
        settings.setTransferTimeout(200);
        settings.setImportTimeout(60000);
        server().on("POST", api("/clients/migrateclients"), [slowPart](const FakeRequest &request) {
            const QString part = QUrlQuery(request.query).queryItemValue("part");
            FakeAnswer answer = FakeAnswer::json(200, "null");
            // A request without a part number counts as part 1, which covers an import sent as one
            // request.
            if (part.isEmpty() ? slowPart == 1 : part.toInt() == slowPart)
                answer.delayMs = 1000;
            return answer;
        });
        const QList<MigrateClientRequest> sent(rows, {.key = "0912345678", .name = "Pedro Mora"});
        const QString failure =
            failureOf(completes([sent] { return ClientsRepository().migrateClients(sent); }));
        QCOMPARE(failure.isEmpty(), succeeds);
    }

    // Parts are bounded by their bytes too: long rows make more, smaller parts.
    void partsAreBoundedByBytes_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowBytes");
        QTest::addColumn<int>("parts");
        // No rows still make one part, the empty list "[]", so an empty import is a request too.
        QTest::newRow("none") << 0 << 10 << 1;
        QTest::newRow("a few short rows") << 3 << 10 << 1;
        QTest::newRow("a part's rows exactly") << 5000 << 10 << 1;
        // At ten bytes a row these parts stay small, so it is the limit of 5000 rows that starts
        // the second one.
        QTest::newRow("one row more") << 5001 << 10 << 2;
        // A hundred rows are far below the row limit, but they hold 10,000,000 bytes. Ten parts
        // carry about a million each, so here the byte limit does the splitting.
        QTest::newRow("long rows") << 100 << 100000 << 10;
        // A row that is too long by itself is neither cut nor refused: it gets a part of its own.
        QTest::newRow("a row longer than a part") << 2 << 2000000 << 2;
    }
    void partsAreBoundedByBytes() {
        QFETCH(int, rows);
        QFETCH(int, rowBytes);
        QFETCH(int, parts);
        // The rows are plain runs of x, not JSON. A comma in a part can then only be a separator,
        // and counting the x's counts the bytes carried.
        const QList<QByteArray> encoded(rows, QByteArray(rowBytes, 'x'));
        const QList<QByteArray> made = ImportUpload::parts(encoded);
        QCOMPARE(made.size(), parts);
        qsizetype carried = 0;
        for (const QByteArray &part : made) {
            QVERIFY(part.startsWith('[') && part.endsWith(']'));
            carried += part.count('x');
            // Only a part with no comma, which holds a single row, may exceed the byte limit.
            QVERIFY(part.size() <= ImportUpload::partBytes || part.count(',') == 0);
        }
        // The total shows that splitting lost or repeated nothing: 100 rows of 100000 must give
        // 10,000,000 again.
        QCOMPARE(carried, qsizetype(rows) * rowBytes);
    }

    // The server's refusal may come as JSON text too; it is shown without quotes.
    void refusedDeletionGivesTheServersText() {
        // The reply's body includes the quotes of a JSON string, while the expected failure has
        // just the text inside them.
        server().on("POST", api("/clients/delete"),
                    FakeAnswer::json(409, R"("El cliente tiene facturas")"));
        QCOMPARE(failureOf(completes(
                     [] { return ClientsRepository().delete_(DeleteClientRequest{31}); })),
                 QStringLiteral("El cliente tiene facturas"));
    }
};

QTEST_GUILESS_MAIN(TestClientsRepository)
#include "tst_clients_repository.moc"
