/*
 * Checks what ParametersRepository sends to the server and what it makes of the answers. Each row
 * of operations() pairs an expected request (method, path, query or body) with the fake server's
 * answer, the call to run and the value or error text it must end with; the base class takes its
 * cases from there. Two further tests cover answers that arrive with status 200 and still cannot
 * be used: one with a spoiled group, one with a list element that does not decode. Both read the
 * outcome through failureOf(), which gives the text a call failed with.
 */
#include "repository_test.h"
#include "sample_answers.h"

#include "contract/parameters/parameter_requests.h"
#include "contract/parameters/parameters_state_model.h"
#include "contract/parameters/settings_parameters_state_model.h"
#include "records/parameters/migrate_parameter_request.h"
#include "server/parameters/parameters_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// Shared by the create and update rows. The two members left empty must go out as explicit nulls,
// not be dropped: both expected bodies carry "value":null and "valueStr":null.
const CreateParameterRequest newParameter{"M-01", "Bimbo", "brand", {}, {}};

// The reads without a key of their own fail with the server's words on any
// status but 404 and 422, 201 included.
const QList<StatusCase> serverWords{StatusCase::serverText(201), StatusCase::serverText(406),
                                    StatusCase::serverText(500)};
} // namespace

// A slot ending in _data fills the table for the slot of the same name, which QTest then runs once
// for each row.
class TestParametersRepository : public RepositoryTest {
    Q_OBJECT
protected:
    // Rows run with completes() need the call to end without an error; rows run with yields() also
    // compare its result. A status with a text of its own is listed in statuses: create on 406
    // must fail with This_parameter_already_exists, not with create_parameter_error.
    QList<OperationCase> operations() const override {
        // Expected models are decoded from the sample JSON, so the rows need no second copy of its
        // field values.
        const auto one = [](const char *type) { return decoded<ParameterModel>(parameter(type)); };
        // The groups are filled in by position, so their order must follow the members of
        // ParametersStateModel; swapping two would compare, say, tax with brand.
        const ParametersStateModel grouped{{one("families")},   {one("goods")},
                                           {one("warehouses")}, {one("tax")},
                                           {one("brand")},      {one("unitMeasurement")}};
        // In the order of the checkSellers answer, since QList equality depends on order.
        const QList<ParameterModel> sellerTags{one("seller_1"), one("seller_2")};
        // The migrateParameters row captures this list by value: its call runs after operations()
        // has returned, when a reference to the local would dangle.
        const QList<MigrateParameterRequest> brands{{"M-02", "Supan", "brand", {}}};
        return {
            {.name = "all",
             .method = "GET",
             .path = "/parameters",
             .answer = FakeAnswer::json(200, parameterGroups()),
             .run = yields([] { return ParametersRepository().all(); }, grouped),
             .ownKey = "get_parameters_error",
             .decodes = true},
            {.name = "list",
             .method = "GET",
             .path = "/parameters/search/",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("parameters", parameter("brand"))),
             .run = yields([] { return ParametersRepository().list(listArgument()); },
                           SettingsParametersStateModel{
                               {one("brand")}, decoded<PaginationMetadataModel>(metadata())}),
             .ownKey = "get_parameter_error",
             .decodes = true},
            {.name = "create",
             .method = "POST",
             .path = "/parameters/create",
             .body =
                 R"({"code":"M-01","name":"Bimbo","type":"brand","value":null,"valueStr":null})",
             .run = completes([] { return ParametersRepository().create(newParameter); }),
             .ownKey = "create_parameter_error",
             .statuses = {StatusCase::fixed(406, "This_parameter_already_exists")}},
            {.name = "update",
             .method = "POST",
             .path = "/parameters/update",
             .body = R"({"id":11,"code":"M-01","name":"Bimbo","type":"brand","value":null,)"
                     R"("valueStr":null})",
             .run = completes([] {
                 // The id joins the parameter's own members in one flat JSON object: 11 and
                 // newParameter give {"id":11,"code":"M-01",...}, with nothing nested.
                 return ParametersRepository().update(UpdateParameterRequest{11, newParameter});
             }),
             .ownKey = "update_parameter_error"},
            {.name = "delete",
             .method = "POST",
             .path = "/parameters/delete",
             .body = R"({"id":11})",
             .run = completes(
                 [] { return ParametersRepository().delete_(DeleteParameterRequest{11}); }),
             .ownKey = "delete_parameter_error"},
            {.name = "migrateParameters",
             .method = "POST",
             .path = "/parameters/migrateParameters",
             .body = R"([{"code":"M-02","name":"Supan","type":"brand","value":null}])",
             .run =
                 completes([brands] { return ParametersRepository().migrateParameters(brands); }),
             .ownKey = "migrate_parameters_error"},
            {.name = "checkSellers",
             .method = "GET",
             .path = "/parameters/Sellers",
             .answer = FakeAnswer::json(200, list({parameter("seller_1"), parameter("seller_2")})),
             .run = yields([] { return ParametersRepository().checkSellers(); }, sellerTags),
             .statuses = serverWords,
             .decodes = true,
             .undecodableGivesReason = true},
            {.name = "checkSellers, none",
             .method = "GET",
             .path = "/parameters/Sellers",
             .answer = FakeAnswer::json(200, "[]"),
             .run = yields([] { return ParametersRepository().checkSellers(); },
                           QList<ParameterModel>()),
             .statuses = serverWords,
             .decodes = true,
             .undecodableGivesReason = true},
            {.name = "getCreditcards",
             .method = "GET",
             .path = "/parameters/CreditCards",
             .answer = FakeAnswer::json(200, list({parameter("credit_card")})),
             .run = yields([] { return ParametersRepository().getCreditcards(); },
                           QList{one("credit_card")}),
             .statuses = serverWords,
             .decodes = true,
             .undecodableGivesReason = true},
        };
    }

private Q_SLOTS:
    // Each row is named after the group key handed to parameterGroups(), so a failing row tells
    // which group all() did not insist on.
    void everyGroupIsRequired_data() {
        QTest::addColumn<QByteArray>("body");
        for (const char *key :
             {"families", "goods", "warehouses", "tax", "brand", "unitMeasurement"})
            QTest::newRow(key) << parameterGroups(key);
    }
    // The status is 200, so the failure can only come from reading the body, and it must still
    // surface as the operation's own key.
    void everyGroupIsRequired() {
        QFETCH(QByteArray, body);
        server().on("GET", api("/parameters"), FakeAnswer::json(200, body));
        QCOMPARE(failureOf(completes([] { return ParametersRepository().all(); })),
                 QStringLiteral("get_parameters_error"));
    }

    // A list element that is no parameter is the decoder's reason, not a key.
    void aBadElementGivesTheReason() {
        // The element has an id and nothing else, which is valid JSON but too little for a
        // ParameterModel.
        server().on("GET", api("/parameters/CreditCards"), FakeAnswer::json(200, R"([{"id":1}])"));
        const QString reason =
            failureOf(completes([] { return ParametersRepository().getCreditcards(); }));
        // The decoder's exact words are not pinned down, only that there is a text and that it
        // does not look like a key such as get_parameters_error.
        QVERIFY(!reason.isEmpty());
        QVERIFY2(!reason.contains("_error"), qPrintable(reason));
    }
};

// Runs on a QCoreApplication, so no display is needed. The include after it brings in the moc
// output, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestParametersRepository)
#include "tst_parameters_repository.moc"
