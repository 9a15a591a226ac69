/*
 * Decodes the list states from JSON bodies built in memory and checks which keys a body must have,
 * which may be missing and what the blank states hold. page() and kitchen() build a body from
 * sample rows, text() turns it into bytes, and the result of Json::decode is tested for a value
 * before its fields are compared. Two settings outlive a single test: the clock source, which
 * cleanup() resets, and the language, which the preview name test sets and puts back itself.
 */
#include "contract/clients/clients_state_model.h"
#include "contract/roles/roles_permissions_state_model.h"
#include "contract/sellers/seller_state_model.h"
#include "contract/sellers/settings_seller_state_model.h"
#include "platform/localization/localization.h"
#include "platform/time/clock.h"
#include "records/credit_notes/credit_note_state_model.h"
#include "records/invoices/invoice_state_model.h"
#include "records/kitchen/kitchen_state_model.h"
#include "records/orders/orders_state_model.h"
#include "records/roles/users_roles_state_model.h"
#include "records/templates/templates_state_model.h"
#include "records/users/settings_user_state_model.h"
#include "sample_documents.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace SampleDocuments;
using SampleRecords::text;

namespace {
// Encoding the model and parsing the result back takes the key names from the model's own encoder,
// so they aren't spelled out a second time here.
QJsonObject metadata() {
    PaginationMetadataModel page = PaginationMetadataModel::initial();
    page.totalCount = 1;
    page.totalPages = 1;
    return QJsonDocument::fromJson(Json::encode(page)).object();
}

// The metadata is the same whatever the items are: an empty list still says one row on one page.
QJsonObject page(const QString &listKey, const QJsonArray &items) {
    return {{listKey, items}, {"metadata", metadata()}};
}

// A board with its filter keys all filled in. Tests that need less take keys out of their own
// copy.
QJsonObject kitchen() {
    return {{"orders", QJsonArray{orderHeader()}},
            {"family", "Bebidas"},
            {"sellerTag", SampleRecords::parameter("seller_tag")},
            {"SecondSellerTag", SampleRecords::parameter("second_seller_tag")},
            {"families", QJsonArray{SampleRecords::family()}},
            {"isFamilySelected", true}};
}
} // namespace

// The list states that the repositories fill from the server's answers.
class TestListStates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function, failed ones included, so the fixed date set for
    // the preview names can't reach a later test.
    void cleanup() { Clock::setSource({}); }

    void pagedLists() {
        const auto orders = Json::decode<OrdersStateModel>(text(page("orders", {orderRow()})));
        QVERIFY(orders);
        QCOMPARE(orders->rows.size(), 1);
        QCOMPARE(orders->metadata.totalCount, 1);
        QVERIFY(Json::decode<InvoiceStateModel>(text(page("invoices", {invoiceRow()}))));
        QVERIFY(Json::decode<CreditNoteStateModel>(text(page("creditNotes", {creditNoteRow()}))));
        QVERIFY(Json::decode<SettingsSellerStateModel>(text(page("sellers", {seller()}))));

        // An empty array is a valid list, unlike the null among the failures below.
        const auto clients = Json::decode<ClientsStateModel>(text(page("clients", {})));
        QVERIFY(clients && clients->clients.isEmpty());
        QCOMPARE(clients->metadata.totalPages, 1);
    }

    // Each row breaks the body in one way, so a failure names the rule that was lost.
    void pagedListFailures_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no list") << text(QJsonObject{{"metadata", metadata()}});
        QTest::newRow("no metadata") << text(QJsonObject{{"orders", QJsonArray{orderRow()}}});
        QTest::newRow("list null") << SampleRecords::withKey(page("orders", {}), "orders", "null");
        // The row is only the inner "order" object without what wraps it. One such row fails the
        // whole list; it isn't skipped.
        QTest::newRow("bad row") << text(
            page("orders", {QJsonObject(orderRow()).value("order").toObject()}));
    }
    void pagedListFailures() {
        QFETCH(QByteArray, body);
        QVERIFY(!SampleRecords::decodes<OrdersStateModel>(body));
    }

    void startingValues() {
        QCOMPARE(OrdersStateModel::empty().metadata, PaginationMetadataModel::initial());
        QVERIFY(InvoiceStateModel::empty().rows.isEmpty());
        QVERIFY(CreditNoteStateModel::empty().rows.isEmpty());
        QCOMPARE(ClientsStateModel::initial().metadata, PaginationMetadataModel::initial());
        QVERIFY(SellerStateModel::empty().rows.isEmpty());
        // Neither a file nor a name is there at the start, which is also how a decoded page of
        // templates leaves them.
        QVERIFY(!TemplatesStateModel::empty().pdfFile && !TemplatesStateModel::empty().fileName);
        // The profile page's one value: a blank request that writes every key.
        QCOMPARE(Json::encode(SettingsUserStateModel::empty().updateUserRequest),
                 QByteArray(R"({"Name":"","Email":"","Username":"","Workstation":"",)"
                            R"("OrderNumber":"","InvoiceNumber":"","CreditNoteNumber":"",)"
                            R"("Company":"","CompanyRUC":"","EmissionPointAddress":"",)"
                            R"("autoPrint":false,"restaurantMode":false,)"
                            R"("disableAutoDocsView":false,"printerName":null})"));
    }

    void kitchenBoard() {
        const auto board = Json::decode<KitchenStateModel>(text(kitchen()));
        QVERIFY(board);
        QCOMPARE(board->orders.first().orderDetails->size(), 1);
        QCOMPARE(board->secondSellerTag->type, QStringLiteral("second_seller_tag"));
        // Compared as an optional, since a plain truth test would also pass for a stored false.
        QCOMPARE(board->isFamilySelected, std::optional<bool>(true));

        // Leaves only "orders", the one key the board can't do without.
        QJsonObject bare = kitchen();
        for (const char *key :
             {"family", "sellerTag", "SecondSellerTag", "families", "isFamilySelected"})
            bare.remove(key);
        const auto unfiltered = Json::decode<KitchenStateModel>(text(bare));
        QVERIFY(unfiltered && !unfiltered->families && !unfiltered->isFamilySelected);
        // The blank board holds an empty list and false, where a body without those keys gives no
        // value at all.
        QCOMPARE(KitchenStateModel::empty().families,
                 std::optional<QList<FamilyModel>>(QList<FamilyModel>()));
        QCOMPARE(KitchenStateModel::empty().isFamilySelected, std::optional<bool>(false));
        QVERIFY(KitchenStateModel::empty() != *unfiltered);

        bare.remove("orders");
        QVERIFY(!SampleRecords::decodes<KitchenStateModel>(text(bare)));
        // The second tag is read only under its capitalised key.
        QJsonObject lower = kitchen();
        // take() removes the value as it returns it, so the tag moves to the new key and the old
        // one is gone.
        lower.insert("secondSellerTag", lower.take("SecondSellerTag"));
        QVERIFY(!Json::decode<KitchenStateModel>(text(lower))->secondSellerTag);
    }

    void templatesAndPreviewNames() {
        QJsonObject row{{"id", 5},      {"companyId", 4},    {"description", "Factura"},
                        {"type", "IN"}, {"byDefault", true}, {"url", "t.html"}};
        const auto templates = Json::decode<TemplatesStateModel>(text(page("templates", {row})));
        QVERIFY(templates && !templates->pdfFile && !templates->fileName);
        QCOMPARE(templates->templates.first().id, 5);

        // The expected names are Spanish, so the language is set before any name is made.
        Localization::instance().init(nullptr, QStringLiteral("es"));
        // 5 March 2025 comes out as 5-3-2025: day first, no leading zeros.
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 5), QTime(16, 0)); });
        const auto user = Json::decode<UserModel>(text(SampleRecords::user()));
        QVERIFY(user);
        // Each document code picks its own word and its own number of the user: "IN" the
        // invoice's, "OR" the order's, "CN" the credit note's.
        QCOMPARE(TemplatesStateModel::documentName("IN", *user),
                 QStringLiteral("Factura_%1_5-3-2025").arg(user->invoiceNumber));
        QCOMPARE(TemplatesStateModel::documentName("OR", *user),
                 QStringLiteral("Pedido_%1_5-3-2025").arg(user->orderNumber));
        QCOMPARE(TemplatesStateModel::documentName("CN", *user),
                 QStringLiteral("Nota_de_crédito_%1_5-3-2025").arg(user->creditNoteNumber));
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void rolesAndUsers() {
        const QJsonObject role{
            {"id", 2}, {"companyId", 4}, {"name", "Cajero"}, {"normalizedName", "CAJERO"}};
        const QJsonObject route{{"id", 7}, {"route", "/home/orders"}};
        const auto roles = Json::decode<RolesPermissionsStateModel>(
            text({{"rolesRoutes",
                   QJsonArray{QJsonObject{{"role", role}, {"routes", QJsonArray{route}}}}},
                  {"appRoutes", QJsonArray{route}}}));
        QVERIFY(roles);
        QCOMPARE(roles->rolesRoutes.first().routes.first().route, QStringLiteral("/home/orders"));
        // An empty "rolesRoutes" is there, but "appRoutes" is missing, and that fails the body.
        QVERIFY(!SampleRecords::decodes<RolesPermissionsStateModel>(
            text({{"rolesRoutes", QJsonArray{}}})));

        // QJsonValue() is a JSON null: a user without a role still decodes, with the role left
        // unset.
        const auto users = Json::decode<UsersRolesStateModel>(text(
            {{"usersRoles",
              QJsonArray{QJsonObject{{"user", SampleRecords::user()}, {"role", QJsonValue()}}}},
             {"appRoles", QJsonArray{role}}}));
        QVERIFY(users && !users->usersRoles.first().role);
        QCOMPARE(users->appRoles.first().name, QStringLiteral("Cajero"));
    }
};

// Runs under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestListStates)
#include "tst_list_states.moc"
