/*
 * Pins the JSON text of outgoing requests: key order, number form, and whether an unset value is
 * written as null, as an empty text or left out. Tests build a request, encode it and compare the
 * bytes with a literal; many also decode the text and compare the result with the original.
 * Requests made by helpers such as PrintRequests and MigrateClientRequest::fromColumns go through
 * the same encoder. Labels and comments come from the localization, which has to be set up before
 * the data rows are made. The last two tests look at the reading side: what survives a round trip
 * and what the decoder drops.
 */
#include "contract/account/confirm_email_request.h"
#include "contract/account/forgot_password_request.h"
#include "contract/account/login_request.h"
#include "contract/account/logout_request.h"
#include "contract/account/refresh_token_request.h"
#include "contract/account/register_user_request.h"
#include "contract/account/reset_password_request.h"
#include "contract/clients/update_client_request.h"
#include "contract/company/electronic_signature_request.h"
#include "contract/company/update_api_url_request.h"
#include "contract/drawer/close_cash_box_request.h"
#include "contract/drawer/drawer_balance_request.h"
#include "contract/drawer/generate_report_request.h"
#include "contract/drawer/save_balance_request.h"
#include "contract/roles/role_routes_requests.h"
#include "contract/roles/roles_routes_model.h"
#include "contract/roles/user_role_request.h"
#include "contract/sellers/seller_model.h"
#include "contract/sellers/seller_requests.h"
#include "contract/shared/identifier_requests.h"
#include "contract/statistics/dashboard_stats_requests.h"
#include "contract/templates/template_requests.h"
#include "contract/users/update_user_photo_request.h"
#include "contract/users/update_user_request.h"
#include "contract/users/user_activation_request.h"
#include "platform/localization/localization.h"
#include "platform/localization/translations_helper.h"
#include "records/clients/migrate_client_request.h"
#include "records/company/update_company_request.h"
#include "records/drawer/drawer_report_labels.h"
#include "records/templates/print_requests.h"

#include <QTest>

namespace {
// Local midnight. It is written without an offset, as 1990-02-01T00:00:00.000, so the expected
// texts do not depend on the time zone of the machine.
const QDateTime firstFeb1990(QDate(1990, 2, 1), QTime(0, 0));

// Leaves homePhoneNumber, secondSellerId, dateOfBirth, secondEmail and notes unset, so that
// clients() can show the two unset forms: the home phone goes out as an empty text, the others as
// null.
CreateClientRequest client() {
    CreateClientRequest client;
    client.key = client.ruc = "1710034065";
    client.name = "José Muñoz";
    client.address = "Av. Amazonas";
    client.city = "Quito";
    client.phoneNumber = "0991234567";
    client.email = "jose@example.com";
    client.sellerId = 4;
    client.discount = 5;
    return client;
}
} // namespace

// The requests of the client, seller, company, template, drawer, statistics and
// role features, compared as the exact text the server receives.
class TestRequests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Has to run before the data functions, which QTest guarantees for initTestCase:
    // documentsToRender_data builds its requests there, and their translations are later compared
    // with the list of the language chosen here.
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    void identifierOnlyRequestsShareOneForm() {
        // These types differ in C++ only, which keeps one kind of identifier from being passed for
        // another. A key added to one of them breaks its own line below.
        const QByteArray seven = R"({"id":7})";
        QCOMPARE(Json::encode(DeleteTemplateRequest{7}), seven);
        QCOMPARE(Json::encode(DeleteClientRequest{7}), seven);
        QCOMPARE(Json::encode(DeleteSellerRequest{7}), seven);
        QCOMPARE(Json::encode(DeleteRoleRoutesRequest{7}), seven);
        QCOMPARE(Json::encode(DeleteProductRequest{7}), seven);
        QCOMPARE(Json::encode(DeleteFamilyRequest{7}), seven);
        QCOMPARE(Json::encode(UpdateFamilyProductsTaxesRequest{7}), seven);
        QCOMPARE(Json::encode(DeleteParameterRequest{7}), seven);
        QCOMPARE(Json::encode(DeleteTaxRequest{7}), seven);
        QCOMPARE(Json::encode(DeleteWarehouseRequest{7}), seven);
    }

    void clients() {
        // The discount 5 is written as 5.0 because it is a floating value, while the whole number
        // sellerId stays 4. The accented letters go out as they are, not as escapes.
        QCOMPARE(Json::encode(client()),
                 QByteArray(R"({"key":"1710034065","ruc":"1710034065","name":"José Muñoz",)"
                            R"("address":"Av. Amazonas","city":"Quito","phoneNumber":"0991234567",)"
                            R"("homePhoneNumber":"","email":"jose@example.com","sellerId":4,)"
                            R"("secondSellerId":null,"discount":5.0,"dateOfBirth":null,)"
                            R"("secondEmail":null,"notes":null})"));
        CreateClientRequest born = client();
        born.dateOfBirth = firstFeb1990;
        QVERIFY(Json::encode(born).contains(R"("dateOfBirth":"1990-02-01T00:00:00.000",)"));

        const QByteArray updated = Json::encode(UpdateClientRequest{31, client()});
        QVERIFY(updated.startsWith(R"({"id":31,"key":"1710034065",)"));
        // The prefix {"id":31, is 9 characters long, so mid(9) starts at "key"; mid(1) drops only
        // the opening brace of the create request. An id with another number of digits would need
        // another offset.
        QCOMPARE(updated.mid(9), Json::encode(client()).mid(1)); // then the same keys

        // The server reads what the program writes as it was.
        QCOMPARE(Json::decode<CreateClientRequest>(Json::encode(born)), std::optional(born));
        // Built on born and not on client(), so the reading has to restore a date as well as the
        // null fields.
        const UpdateClientRequest edited{31, born};
        QCOMPARE(Json::decode<UpdateClientRequest>(Json::encode(edited)), std::optional(edited));
    }

    void importedClients_data() {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QByteArray>("tail");
        // Nine columns, up to the second seller; a full line adds the discount and the birth date,
        // which makes eleven.
        const QStringList first{"K1",  "0912",   "Ana", "Calle 1", "Loja",
                                "072", "a@b.ec", "S1",  "S2"};
        // Imported dates are day first: 24/12/1985 becomes 1985-12-24.
        QTest::newRow("complete") << first + QStringList{"2.5", "24/12/1985"}
                                  << QByteArray(R"("discount":2.5,)"
                                                R"("dateOfBirth":"1985-12-24T00:00:00.000"})");
        // A discount that is no number and an empty date both become null, not 0 or a made-up
        // date, and the rest of the line is kept.
        QTest::newRow("discount not a number")
            << first + QStringList{"n/a", ""}
            << QByteArray(R"("discount":null,"dateOfBirth":null})");
        // The line stops after the name. The absent columns must not be read past the end of the
        // list, and the discount and the date are still written, as null.
        QTest::newRow("short line")
            << first.mid(0, 3) << QByteArray(R"("discount":null,"dateOfBirth":null})");
    }
    void importedClients() {
        QFETCH(QStringList, columns);
        QFETCH(QByteArray, tail);
        // The discount and birth date are the last keys, so the tail covers what varies from row
        // to row; the start is shared because even the short line has its first three columns.
        const QByteArray json = Json::encode(MigrateClientRequest::fromColumns(columns));
        QVERIFY2(json.endsWith(tail), json);
        QVERIFY(json.startsWith(R"({"key":"K1","ruc":"0912","name":"Ana",)"));
        // Holds for the two lines of eleven columns; the line of three has no email or sellers to
        // look for.
        if (columns.size() > 9)
            QVERIFY(json.contains(R"("email":"a@b.ec","seller":"S1","secondSeller":"S2",)"));
    }

    void sellers() {
        QCOMPARE(Json::encode(CreateSellerRequest{"Luis", "L01"}),
                 QByteArray(R"({"name":"Luis","sellerKey":"L01"})"));
        // The inner braces fill the part shared with the create request. In the JSON that part is
        // not nested: its keys follow the id directly.
        QCOMPARE(Json::encode(UpdateSellerRequest{2, {"Luis", "L01"}}),
                 QByteArray(R"({"id":2,"name":"Luis","sellerKey":"L01"})"));
        // An edit sends the same text as the seller record itself, so a key renamed in one of the
        // two types shows up here.
        QCOMPARE(Json::encode(UpdateSellerRequest{2, {"Luis", "L01"}}),
                 Json::encode(SellerModel{2, "Luis", "L01"}));
    }

    void company() {
        UpdateCompanyRequest company;
        company.name = "Kelo";
        company.wsPassword = "pw";
        // One user with two warehouses. It is written as a list of objects with userId and
        // warehousesIds, not as an object keyed by user.
        company.usersNewWarehouses = {{"u-1", {1, 3}}};
        company.cashboxValidation = true;
        // Fields that were not set are still sent, texts as "" and flags as false, so a caller has
        // to fill in the values it wants to keep.
        QCOMPARE(
            Json::encode(company),
            QByteArray(R"({"name":"Kelo","ruc":"","country":"","state":"","city":"",)"
                       R"("mainSt":"","sideSt":"","phone":"","email":"","webPage":"",)"
                       R"("wsip":"","wsUser":"","wsPassword":"pw","orderAutoSync":false,)"
                       R"("invoiceAutoSync":false,"creditNoteAutoSync":false,"photo":"",)"
                       R"("facturacionElectronicaEcuadorAutoSync":false,)"
                       R"("usersNewWarehouses":[{"userId":"u-1","warehousesIds":[1,3]}],)"
                       R"("cashboxValidation":true,"pricesListName":"","pricesListGroup":""})"));
        // An empty password is sent too: a server may read the update as the whole record.
        QVERIFY(Json::encode(UpdateCompanyRequest{})
                    .contains(R"("wsUser":"","wsPassword":"","orderAutoSync":false)"));
        // The empty braces leave the expiry date unset, and it is written as null rather than left
        // out.
        QCOMPARE(Json::encode(ElectronicSignatureRequest{"firma.p12", "AAE= p12", "pw", {}}),
                 QByteArray(R"({"electronicSignatureName":"firma.p12",)"
                            R"("electronicSignatureFile":"AAE= p12",)"
                            R"("electronicSignaturePassword":"pw",)"
                            R"("electronicSignatureExpDate":null})"));
    }

    void templates() {
        QCOMPARE(Json::encode(CreateTemplateRequest{"Factura", "IN", true, "PGgxPg== html"}),
                 QByteArray(R"({"description":"Factura","type":"IN","byDefault":true,)"
                            R"("url":"PGgxPg== html"})"));
        QCOMPARE(Json::encode(UpdateTemplateRequest{5, false, "OR"}),
                 QByteArray(R"({"id":5,"byDefault":false,"type":"OR"})"));

        TemplateModel row{5, 4, "Pedido", "OR", true, "t.html"};
        // Turns true into false and keeps the id 5 and the type OR; the row's other values are not
        // part of the request.
        QCOMPARE(UpdateTemplateRequest::switchDefault(row),
                 (UpdateTemplateRequest{5, false, "OR"}));
        row.byDefault.reset(); // no flag counts as not default
        QCOMPARE(UpdateTemplateRequest::switchDefault(row), (UpdateTemplateRequest{5, true, "OR"}));

        // The server reads what the program writes as it was.
        const CreateTemplateRequest created{"Factura", "IN", true, "PGgxPg== html"};
        QCOMPARE(Json::decode<CreateTemplateRequest>(Json::encode(created)),
                 std::optional(created));
        const UpdateTemplateRequest switched{5, false, "OR"};
        QCOMPARE(Json::decode<UpdateTemplateRequest>(Json::encode(switched)),
                 std::optional(switched));
        // Relies on the reset above: the row has no flag by now, so this also shows that a preview
        // takes a missing flag as false.
        QCOMPARE(PrintRequests::preview(row), PrintRequests::preview(5, false, "OR"));
    }

    void documentsToRender_data() {
        QTest::addColumn<GenerateTemplateRequest>("request");
        // Holds the part of the body between translations and comment, with its trailing comma,
        // because documentsToRender() joins the pieces as text.
        QTest::addColumn<QByteArray>("identifiers");
        // The second argument is the client. The next row leaves it out and gets a null clientId;
        // the rest of the two fragments is the same.
        QTest::newRow("new order")
            << PrintRequests::forOrder(40, 12)
            << QByteArray(R"("isShowOnly":false,"templateId":null,"byDefault":null,"type":"OR",)"
                          R"("invoiceId":null,"orderId":40,"creditNoteId":null,"clientId":12,)");
        QTest::newRow("order view")
            << PrintRequests::forOrder(40)
            << QByteArray(R"("isShowOnly":false,"templateId":null,"byDefault":null,"type":"OR",)"
                          R"("invoiceId":null,"orderId":40,"creditNoteId":null,"clientId":null,)");
        QTest::newRow("invoice")
            << PrintRequests::forInvoice(17)
            << QByteArray(R"("isShowOnly":false,"templateId":null,"byDefault":null,"type":"IN",)"
                          R"("invoiceId":17,"orderId":null,"creditNoteId":null,"clientId":null,)");
        QTest::newRow("credit note")
            << PrintRequests::forCreditNote(3)
            << QByteArray(R"("isShowOnly":false,"templateId":null,"byDefault":null,"type":"CN",)"
                          R"("invoiceId":null,"orderId":null,"creditNoteId":3,"clientId":null,)");
        // A preview names a template and no document. Its missing flag is written as false,
        // whereas the document rows above leave byDefault null.
        QTest::newRow("preview without a default flag")
            << PrintRequests::preview(5, std::nullopt, "CN")
            << QByteArray(
                   R"("isShowOnly":true,"templateId":5,"byDefault":false,"type":"CN",)"
                   R"("invoiceId":null,"orderId":null,"creditNoteId":null,"clientId":null,)");
        QTest::newRow("preview of a default template")
            << PrintRequests::preview(6, true, "IN")
            << QByteArray(
                   R"("isShowOnly":true,"templateId":6,"byDefault":true,"type":"IN",)"
                   R"("invoiceId":null,"orderId":null,"creditNoteId":null,"clientId":null,)");
    }
    void documentsToRender() {
        QFETCH(GenerateTemplateRequest, request);
        QFETCH(QByteArray, identifiers);
        // Compared on its own first, so that wrong labels are told apart from a wrong body in the
        // full comparison below.
        QCOMPARE(request.translations, TranslationsHelper::translationsList());
        const QByteArray labels = Json::encode(TranslationsHelper::translationsList());
        // The comment thanks for a purchase: a credit note, which gives back, has none.
        const QString comment = request.type == QLatin1String("CN") && !request.isShowOnly
                                    ? QString()
                                    : i18n("Template comment");
        // Of the two CN rows only the one from forCreditNote goes without the comment; the CN
        // preview has isShowOnly set and keeps it.
        QCOMPARE(Json::encode(request), R"({"translations":)" + labels + "," + identifiers +
                                            R"("comment":)" + Json::encode(comment) + "}");
        // The server reads what the program writes as it was.
        QCOMPARE(Json::decode<GenerateTemplateRequest>(Json::encode(request)),
                 std::optional(request));
    }

    // A till's receipt printer: the paper goes last, and only then.
    void aReceiptAsksForItsRoll() {
        GenerateTemplateRequest receipt = PrintRequests::forInvoice(17);
        // The body without a paper serves as the base, so the test does not depend on the
        // translated labels in it.
        const QByteArray sheet = Json::encode(receipt);
        QVERIFY(!sheet.contains("paper"));
        receipt.paper = QStringLiteral("80mm");
        // chopped(1) takes off the closing brace so that the paper can follow as the last key. An
        // unset paper is left out altogether, not written as null.
        QCOMPARE(Json::encode(receipt), sheet.chopped(1) + R"(,"paper":"80mm"})");
        QCOMPARE(Json::decode<GenerateTemplateRequest>(Json::encode(receipt)),
                 std::optional(receipt));
    }

    void drawerPages() {
        // Without changes the request asks for page 1 with 5 items, and each unset filter is
        // written as null. The requests in drawerActions() leave their unset day and user out
        // instead.
        QCOMPARE(Json::encode(DrawerBalanceRequest{}),
                 QByteArray(R"({"page":1,"itemsPerPage":5,"date":null,"orderBy":null,)"
                            R"("orderType":null,"paymentOrder":null,"selectedUser":null,)"
                            R"("paymentType":null,"documentType":null})"));
        DrawerBalanceRequest filtered;
        filtered.page = 3;
        filtered.date = QDateTime(QDate(2025, 3, 31), QTime(0, 0));
        filtered.orderBy = filtered.orderType = "desc";
        filtered.documentType = "CN";
        QCOMPARE(Json::encode(filtered),
                 QByteArray(R"({"page":3,"itemsPerPage":5,"date":"2025-03-31T00:00:00.000",)"
                            R"("orderBy":"desc","orderType":"desc","paymentOrder":null,)"
                            R"("selectedUser":null,"paymentType":null,"documentType":"CN"})"));
        // The server reads what the program writes as it was.
        QCOMPARE(Json::decode<DrawerBalanceRequest>(Json::encode(filtered)),
                 std::optional(filtered));
    }

    void drawerActions() {
        // With no day and no user given, both keys are missing from the text, so the short form
        // stays at three keys.
        QCOMPARE(Json::encode(SaveBalanceRequest{100, 0, 2.5}),
                 QByteArray(R"({"balance":100.0,"missing":0.0,"leftOver":2.5})"));
        // A write names the drawer it is for: its day and its user.
        QCOMPARE(
            Json::encode(SaveBalanceRequest{100, 0, 2.5, QDateTime(QDate(2025, 3, 31), QTime(0, 0)),
                                            QStringLiteral("u-7")}),
            QByteArray(R"({"balance":100.0,"missing":0.0,"leftOver":2.5,)"
                       R"("date":"2025-03-31T00:00:00.000","selectedUser":"u-7"})"));
        // The braces take the date, the counted cash and the user in that order, which is also the
        // key order. The next two checks drop the trailing values one by one, and their keys go
        // with them.
        QCOMPARE(Json::encode(CloseCashBoxRequest{QDateTime(QDate(2025, 3, 31), QTime(0, 0)), 36.3,
                                                  QStringLiteral("u-7")}),
                 QByteArray(R"({"date":"2025-03-31T00:00:00.000","countedCash":36.3,)"
                            R"("selectedUser":"u-7"})"));
        QCOMPARE(Json::encode(CloseCashBoxRequest{QDateTime(QDate(2025, 3, 31), QTime(0, 0))}),
                 QByteArray(R"({"date":"2025-03-31T00:00:00.000"})"));
        // The cash counted goes with it when the cashier counted.
        QCOMPARE(
            Json::encode(CloseCashBoxRequest{QDateTime(QDate(2025, 3, 31), QTime(0, 0)), 36.3}),
            QByteArray(R"({"date":"2025-03-31T00:00:00.000","countedCash":36.3})"));
        // The helper adds the translated drawer labels itself. The document type that is not given
        // is written as null here, unlike the absent keys of the two requests above.
        const GenerateReportRequest report = drawerReportWithLabels(
            QDateTime(QDate(2025, 3, 31), QTime(0, 0)), "Cash", std::nullopt, "u-1");
        QCOMPARE(report.translations, TranslationsHelper::translationsListDrawerBalance());
        QCOMPARE(Json::encode(report),
                 R"({"initialDate":"2025-03-31T00:00:00.000","paymentType":"Cash",)"
                 R"("documentType":null,"collector":"u-1","translations":)" +
                     Json::encode(TranslationsHelper::translationsListDrawerBalance()) + "}");

        // The server reads what the program writes as it was.
        const SaveBalanceRequest saved{100, 0, 2.5, QDateTime(QDate(2025, 3, 31), QTime(0, 0)),
                                       QStringLiteral("u-7")};
        QCOMPARE(Json::decode<SaveBalanceRequest>(Json::encode(saved)), std::optional(saved));
        // No user is given, so reading has to turn a missing key back into an unset value; report
        // below does the same for a null one.
        const CloseCashBoxRequest closed{QDateTime(QDate(2025, 3, 31), QTime(0, 0)), 36.3};
        QCOMPARE(Json::decode<CloseCashBoxRequest>(Json::encode(closed)), std::optional(closed));
        QCOMPARE(Json::decode<GenerateReportRequest>(Json::encode(report)), std::optional(report));
    }

    void statistics() {
        QCOMPARE(Json::encode(DashboardStatsRequest{}),
                 QByteArray(R"({"initialDate":null,"finalDate":null})"));
        // The administrator's request keeps the two dates in front and adds two lists, which are
        // null and not [] when unset.
        QCOMPARE(Json::encode(DashboardStatsRequestAdmin{}),
                 QByteArray(R"({"initialDate":null,"finalDate":null,"users":null,)"
                            R"("selectedUsers":null})"));
        // 27 days after 1 February 1990 is 28 February, the last day of that month.
        const DashboardStatsRequestAdmin chosen{firstFeb1990, firstFeb1990.addDays(27),
                                                QStringList{"u-1"}, QStringList{"Ana"}};
        QCOMPARE(Json::encode(chosen),
                 QByteArray(R"({"initialDate":"1990-02-01T00:00:00.000",)"
                            R"("finalDate":"1990-02-28T00:00:00.000","users":["u-1"],)"
                            R"("selectedUsers":["Ana"]})"));

        // The server reads what the program writes as it was.
        QCOMPARE(Json::decode<DashboardStatsRequestAdmin>(Json::encode(chosen)),
                 std::optional(chosen));
        // A period with an open end: the null finalDate has to read back as unset.
        const DashboardStatsRequest own{firstFeb1990, std::nullopt};
        QCOMPARE(Json::decode<DashboardStatsRequest>(Json::encode(own)), std::optional(own));
    }

    void roles() {
        const AppRouteModel orders{7, "/home/orders"};
        const AppRouteModel deleting{9, "Action/orders/delete"};
        // The routes keep the order in which they were given, and page paths and action names
        // travel in the same list.
        QCOMPARE(Json::encode(CreateRoleRoutesRequest{"Cajero", {orders, deleting}}),
                 QByteArray(R"({"roleName":"Cajero","routes":[{"id":7,"route":"/home/orders"},)"
                            R"({"id":9,"route":"Action/orders/delete"}]})"));
        const AppRoleModel role{2, 4, "Cajero", "CAJERO"};
        const UpdateRoleRoutesRequest update{role, {orders}};
        // The update has the same text as the RolesRoutesModel record, with the role nested under
        // its own key and not flattened as in the seller's update.
        QCOMPARE(Json::encode(update), Json::encode(RolesRoutesModel{role, {orders}}));
        QCOMPARE(Json::encode(update),
                 QByteArray(
                     R"({"role":{"id":2,"companyId":4,"name":"Cajero",)"
                     R"("normalizedName":"CAJERO"},"routes":[{"id":7,"route":"/home/orders"}]})"));
    }

    void usersAndRoles() {
        QCOMPARE(Json::encode(UserRoleRequest{"u-1", 3}),
                 QByteArray(R"({"userId":"u-1","roleId":3})"));
        QCOMPARE(Json::encode(UserActivationRequest{"u-1", true}),
                 QByteArray(R"({"userId":"u-1","isAuthorized":true})"));
    }

    // The server reads what the program writes as it was.
    void accountRequestsReadBackAsWritten_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("readBack");
        // Takes request types that have nothing in common by reducing each to two texts: the first
        // encoding, and the encoding of what was read from it. Comparing texts needs no equality
        // operator on the types. The decay is needed because request arrives as a const reference,
        // which cannot be the type to decode.
        const auto row = [](const char *name, const auto &request) {
            using Request = std::decay_t<decltype(request)>;
            const QByteArray written = Json::encode(request);
            const std::optional<Request> read = Json::decode<Request>(written);
            // A request that cannot be read back gives an empty text, so the test fails under that
            // row's name instead of dereferencing an empty optional.
            QTest::newRow(name) << written << (read ? Json::encode(*read) : QByteArray());
        };
        row("sign-in", LoginRequest{"ana@example.com", "Clave-2026"});
        row("refresh", RefreshTokenRequest{"access", "refresh"});
        row("sign-out", LogoutRequest{"refresh"});
        // The request with its default members must be readable too, not only the one that carries
        // a token.
        row("sign-out without a token", LogoutRequest{});
        row("registration", RegisterUserRequest{"ana", "ana@example.com", "Clave-2026", "Ana",
                                                "CAJA-01", "EJIDO", "es"});
        row("confirmation", ConfirmEmailRequest{"t0k", "ana@example.com"});
        row("recovery", ForgotPasswordRequest{"ana@example.com"});
        row("reset", ResetPasswordRequest{"t0k", "ana@example.com", "Clave-2026"});
        row("server address", UpdateApiUrlRequest{"EJIDO", "https://tienda.example"});
        // This expiry date is in UTC, while the other dates in these tests are local. Since the
        // texts are compared, it has to be written the same way after it has been read.
        row("certificate with a new password",
            ElectronicSignatureRequest{"firma.p12", "MIIB p12", QStringLiteral("Firma-2026"),
                                       QDateTime(QDate(2027, 6, 30), QTime(0, 0), Qt::UTC)});
        // The password and the expiry date are both unset here, and that state has to survive the
        // reading.
        row("certificate keeping its password",
            ElectronicSignatureRequest{"firma.p12", "MIIB p12", std::nullopt, std::nullopt});
        row("a user's role", UserRoleRequest{"u-1", 3});
        row("a user's access", UserActivationRequest{"u-1", false});
        row("a user's photo", UpdateUserPhotoRequest{"ana", "iVBO", "png"});
        UpdateUserRequest profile{"Ana",
                                  "ana@example.com",
                                  "ana",
                                  "CAJA-01",
                                  "001-002-000000012",
                                  "001-002-000000000",
                                  "",
                                  "Kelo",
                                  "1790000000001",
                                  "Quito"};
        row("a user's data without a printer", profile);
        // The row above took profile with its printer members at their defaults; from here the
        // same data carries them, so both forms are read back. The order matters, as profile is
        // changed in place.
        profile.autoPrint = true;
        profile.printerName = QStringLiteral("Caja");
        row("a user's data with a printer", profile);
        // The route has the id 0, so this row does not depend on route ids being kept; the next
        // test shows them read back as 0 in a role update.
        row("a new role", CreateRoleRoutesRequest{"Caja", {{0, "/home/orders"}}});
    }
    void accountRequestsReadBackAsWritten() {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, readBack);
        // Both sides come from the encoder, so this proves that nothing is lost in reading, not
        // that the key names are right; the literals in the other tests do that.
        QCOMPARE(readBack, written);
    }

    // The server numbers permissions and keeps roles itself: of an edited
    // role it reads the role's id and the permissions' routes, and a refresh
    // needs no access token.
    void whatTheServerReadsOfARequest() {
        // Built with the ids 7 and 9 on purpose, so that the zeros expected below show the reader
        // passing over them.
        const UpdateRoleRoutesRequest update{{2, 4, "Cajero", "CAJERO"},
                                             {{7, "/home/orders"}, {9, "Action/orders/delete"}}};
        const auto role = Json::decode<UpdateRoleRoutesRequest>(Json::encode(update));
        QVERIFY(role);
        QCOMPARE(role->role.id, 2);
        // The routes keep their text and order, but 7 and 9 are gone: a reader of this request has
        // to find a permission by its route.
        QCOMPARE(role->routes,
                 (QList<AppRouteModel>{{0, "/home/orders"}, {0, "Action/orders/delete"}}));
        // A role without an id makes the whole request unreadable, even though its list of routes
        // is valid.
        QVERIFY(Json::decode<UpdateRoleRoutesRequest>(R"({"role":{},"routes":[]})") ==
                std::nullopt);
        // The missing access token reads as an empty text and not as a failure.
        const auto refresh = Json::decode<RefreshTokenRequest>(R"({"refreshToken":"r"})");
        QCOMPARE(refresh, std::optional(RefreshTokenRequest{"", "r"}));
    }
};

// Starts a QCoreApplication only, so no display is needed. The .moc file included after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRequests)
#include "tst_requests.moc"
