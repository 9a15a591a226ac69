/*
 * Drives a running demo server through the client's repositories, and by raw HTTP where the
 * status, the token or the exact body matters. One session signed in as the administrator serves
 * nearly all of it, and the server keeps what each test stores. QtTest runs the slots in the order
 * they are declared, so the counts of the untouched sample come before the tests that add to them.
 * Most tests write, read the list again and compare what the server now holds; refusals are
 * compared by the text of the error the repository throws.
 */
#include "await_task.h"
#include "demo_server_calls.h"
#include "demo_session.h"
#include "new_invoice_screen.h"
#include "raw_exchange.h"
#include "sample_clients.h"
#include "sample_picture.h"

#include "contract/account/login_request.h"
#include "contract/account/token_model.h"
#include "contract/catalog/families_state_model.h"
#include "contract/catalog/family_requests.h"
#include "contract/catalog/taxes_state_model.h"
#include "contract/catalog/warehouse_requests.h"
#include "contract/catalog/warehouses_state_model.h"
#include "contract/clients/clients_state_model.h"
#include "contract/clients/create_client_request.h"
#include "contract/orders/create_order_request.h"
#include "contract/orders/update_order_request.h"
#include "contract/parameters/parameter_requests.h"
#include "contract/parameters/parameters_state_model.h"
#include "contract/sellers/seller_requests.h"
#include "contract/sellers/seller_state_model.h"
#include "contract/shared/identifier_requests.h"
#include "contract/shared/limits.h"
#include "contract/templates/template_requests.h"
#include "domain/orders/edit_order_bloc.h"
#include "records/account/current_user_model.h"
#include "records/catalog/prices_range_requests.h"
#include "records/catalog/prices_range_state_model.h"
#include "records/catalog/products_state_model.h"
#include "records/catalog/update_product_request.h"
#include "records/company/company_state_model.h"
#include "records/credit_notes/view_credit_note_state_model.h"
#include "records/invoices/invoice_state_model.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/invoices/view_invoice_state_model.h"
#include "records/kitchen/kitchen_order_request.h"
#include "records/kitchen/kitchen_state_model.h"
#include "records/kitchen/update_kitchen_order_request.h"
#include "records/orders/edit_order_state_model.h"
#include "records/orders/orders_state_model.h"
#include "records/shared/search_requests.h"
#include "records/templates/print_requests.h"
#include "records/templates/templates_state_model.h"
#include "server/account/auth_repository.h"
#include "server/catalog/families_repository.h"
#include "server/catalog/prices_range_repository.h"
#include "server/catalog/products_repository.h"
#include "server/catalog/taxes_repository.h"
#include "server/catalog/warehouses_repository.h"
#include "server/clients/clients_repository.h"
#include "server/company/company_repository.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/invoices/invoices_repository.h"
#include "server/kitchen/kitchen_repository.h"
#include "server/network/repository_error.h"
#include "server/orders/orders_repository.h"
#include "server/parameters/parameters_repository.h"
#include "server/sellers/sellers_repository.h"
#include "server/templates/templates_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfDocument>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <tuple>

namespace {
// The sign-in body for raw calls, which go round the repositories so that the HTTP status itself
// can be checked. Going through QJsonDocument escapes whatever the name or password contains.
QByteArray loginBody(const QString &user, const QString &password) {
    return QJsonDocument(QJsonObject{{"username", user}, {"password", password}}).toJson();
}

// The body for a raw renewal. The tests send the same refresh token more than once, which the
// signed-in session of the class is kept out of.
QByteArray refreshBody(const QString &refreshToken) {
    return QJsonDocument(QJsonObject{{"token", ""}, {"refreshToken", refreshToken}}).toJson();
}

using DemoServerCalls::folded;

// Starts from the initial metadata and sets four fields, so the product filters and the other
// switches keep their defaults. The page goes out as given, even one past the end, and a query of
// nullopt means no search.
PaginationMetadataModel search(int page, const QString &orderBy, const QString &orderType,
                               const std::optional<QString> &query = std::nullopt) {
    PaginationMetadataModel record = PaginationMetadataModel::initial();
    record.currentPage = page;
    record.orderBy = orderBy;
    record.orderType = orderType;
    record.query = query;
    return record;
}

// Runs the call and hands back the text of its RepositoryError, so that a refusal can be compared
// in one line. Any other kind of exception is not caught here and fails the test by itself.
QString textFailure(const std::function<void()> &call) {
    try {
        call();
    } catch (const RepositoryError &error) {
        return error.text();
    }
    // A call that succeeds yields this text, which matches none of the expected errors; the
    // comparison then fails and its message says what happened.
    return QStringLiteral("(no failure)");
}
} // namespace

// The demo server as the client meets it, through the client's own
// repositories where they exist: the sample shop decodes, lists page and sort
// as asked, duplicates and bad input get their statuses, tokens expire and
// refresh, and an order travels from creation to the kitchen.
class TestDemoServer : public QObject {
    Q_OBJECT
private:
    // Shared by all slots: the server process behind it holds the stored rows, and its stored
    // token pair is the bearer for raw calls.
    DemoSession _demo;

private Q_SLOTS:
    // The server has to be up before the login. If either check fails, QtTest runs none of the
    // tests.
    void initTestCase() {
        QVERIFY(_demo.start());
        QVERIFY(_demo.logIn(QStringLiteral("admin"), QStringLiteral("Admin-2026")));
    }
    void cleanupTestCase() { _demo.end(); }

    // The numbers are those of the sample as it is seeded, so this test has to stay ahead of those
    // that create clients, products, orders or settings.
    void theSampleShopDecodesInTheClient() {
        const CurrentUserModel user = awaitTask(AuthRepository().currentUser());
        QCOMPARE(user.user.userName, QStringLiteral("admin"));
        QCOMPARE(user.roleRoutes.first(), QStringLiteral("/home/dashboard"));
        // Reads the count from the metadata and not from the rows, because a page holds at most
        // ten clients: 30 of them take three pages.
        QCOMPARE(
            awaitTask(ClientsRepository().clients(search(1, "Name", "asc"))).metadata.totalCount,
            30);
        PaginationMetadataModel everything = PaginationMetadataModel::initial();
        // Asks for the whole catalogue in one answer; without it the size compared below would be
        // that of one page.
        everything.completeProductsList = true;
        const ProductsStateModel products = awaitTask(ProductsRepository().products(everything));
        QCOMPARE(products.products.size(), 40);
        // The price list is optional in the answer, so its presence is checked before its content.
        QVERIFY(products.pricesList && !products.pricesList->isEmpty());
        QCOMPARE(awaitTask(FamiliesRepository().all()).rows.size(), 5);
        QCOMPARE(awaitTask(TaxesRepository().all()).rows.size(), 3);
        QCOMPARE(awaitTask(WarehousesRepository().all()).rows.size(), 2);
        QCOMPARE(awaitTask(SellersRepository().all()).rows.size(), 3);
        QCOMPARE(awaitTask(ParametersRepository().checkSellers()).size(), 2);
        QVERIFY(!awaitTask(ParametersRepository().all()).brand.isEmpty());
        // One product name, for which two price ranges are expected; the size counts ranges, not
        // products.
        const PricesRangeRequest bread{QStringLiteral("pan de yuca")};
        QCOMPARE(awaitTask(PricesRangeRepository().searchPricesRange(bread)).pricesRange.size(), 2);
        QCOMPARE(awaitTask(CompanyRepository().getCompanyInfo()).rows.size(), 4);
        QCOMPARE(awaitTask(OrdersRepository().checkOrderInvoiceNumber()), QStringLiteral("OK"));
        const OrdersStateModel orders = awaitTask(OrdersRepository().orders(search(1, "", "")));
        QCOMPARE(orders.metadata.totalCount, 12);
        // A set drops repeats, so its size is the number of different states among the rows of the
        // page.
        QSet<QString> states;
        for (const OrderModel &row : orders.rows)
            states.insert(row.order.state);
        QCOMPARE(states.size(), 4); // the newest page shows every state of the sample
        // Two orders the ERP refused: one report is JSON, the other a sentence.
        QList<bool> reportsAreJson;
        // Looks at the rows with an ERP report only. QJsonDocument::fromJson gives a null document
        // for text that is not JSON, so a plain sentence adds false.
        for (const OrderModel &row : orders.rows) {
            if (row.errorErp)
                reportsAreJson << !QJsonDocument::fromJson(row.errorErp->toUtf8()).isNull();
        }
        // The order counts as well: going down the page the sentence comes first and the JSON
        // report second.
        QCOMPARE(reportsAreJson, (QList<bool>{false, true}));
    }

    void pagesFollowTheSort_data() {
        // The columns are QString although the rows stream plain literals: QtTest turns a const
        // char * into a QString when it is added to a row.
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("orderType");
        QTest::newRow("name, ascending") << "Name"
                                         << "asc";
        QTest::newRow("name, descending") << "Name"
                                          << "desc";
        QTest::newRow("city") << "City"
                              << "asc";
        QTest::newRow("identification, descending") << "RUC"
                                                    << "desc";
    }
    // Walks all pages of one sort and gathers the identifiers and sort values in a single list, so
    // the order is also checked from the last row of a page to the first of the next.
    void pagesFollowTheSort() {
        QFETCH(QString, orderBy);
        QFETCH(QString, orderType);
        // Picks the field that the wire name sorts by. Anything but Name and City falls through to
        // the identification, which is right for the RUC row; a new sort column needs its own
        // branch.
        const auto sortedBy = [&](const ClientModel &client) {
            return orderBy == "Name" ? client.name : orderBy == "City" ? client.city : client.ruc;
        };
        QStringList values;
        QSet<qint64> ids;
        // Starts at one so that the loop runs at all; the first answer then gives the real number
        // of pages and extends the loop.
        int pages = 1;
        for (int page = 1; page <= pages; ++page) {
            const ClientsStateModel answer =
                awaitTask(ClientsRepository().clients(search(page, orderBy, orderType)));
            pages = answer.metadata.totalPages;
            QCOMPARE(answer.metadata.currentPage, page);
            // With three pages, page 1 has only a next one, page 2 has both and page 3 has only a
            // previous one.
            QCOMPARE(answer.metadata.hasPrevious, page > 1);
            QCOMPARE(answer.metadata.hasNext, page < pages);
            QCOMPARE(answer.metadata.orderBy, std::optional<QString>(orderBy));
            QCOMPARE(answer.metadata.orderType, std::optional<QString>(orderType));
            QVERIFY(answer.clients.size() <= 10);
            for (const ClientModel &client : answer.clients) {
                ids.insert(client.id);
                // Values are compared in the folded form, the same for both neighbours, and not as
                // the client's name or city is written.
                values.append(folded(sortedBy(client)));
            }
        }
        QCOMPARE(ids.size(), values.size()); // no client twice
        // Rounds up without floating point: 30 clients give 39 / 10 = 3 pages, and 31 would give
        // 40 / 10 = 4.
        QCOMPARE(pages, (values.size() + 9) / 10);
        for (qsizetype i = 1; i < values.size(); ++i) {
            // Equal neighbours pass in both directions, since several clients may share a city.
            // Each pair is compared once, which is enough to prove the whole list sorted.
            const int order = values.at(i - 1).localeAwareCompare(values.at(i));
            QVERIFY2(orderType == "asc" ? order <= 0 : order >= 0,
                     qPrintable(values.at(i - 1) + " before " + values.at(i)));
        }
        // A page past the last shows the last.
        QCOMPARE(awaitTask(ClientsRepository().clients(search(99, orderBy, orderType)))
                     .metadata.currentPage,
                 pages);
    }

    // Stores one client with accents in the name, then looks for it in small letters without
    // accents and in capitals with them. The client stays in the shop, one reason why the count of
    // 30 is checked earlier.
    void searchIgnoresCaseAndAccents() {
        CreateClientRequest client;
        // Both the key and the identification are set from one valid sample number, as the
        // client's own form of the request has the two fields.
        client.key = client.ruc = QString::fromLatin1(SampleClients::validCedula);
        client.name = QStringLiteral("Inés Núñez Tapia");
        awaitTask(ClientsRepository().create(client));
        for (const QString &typed : {QStringLiteral("nunez tapia"), QStringLiteral("INÉS NÚÑEZ")}) {
            const ClientsStateModel found =
                awaitTask(ClientsRepository().clients(search(1, "Name", "asc", typed)));
            // One hit shows that the search narrows as well as folds. The query comes back in the
            // metadata as it was typed, not in a folded form.
            QCOMPARE(found.clients.size(), 1);
            QCOMPARE(found.clients.first().name, client.name);
            QCOMPARE(found.metadata.query, std::optional<QString>(typed));
        }
    }

    // A product is stored with its picture and taxes, found, refused a second
    // time under its code (406) or with a file that is not a picture (422),
    // edited without a new picture (the stored one stays) and deleted.
    void aProductTravelsWithItsPictureAndTaxes() {
        // The product refers to taxes and a warehouse by identifier, so they are read from the
        // server instead of being assumed.
        const QList<TaxModel> taxes = awaitTask(TaxesRepository().all()).rows;
        const QList<WarehouseModel> warehouses = awaitTask(WarehousesRepository().all()).rows;
        // Guards the accesses below, which take the first two taxes and the first warehouse
        // without a further check.
        QVERIFY(taxes.size() >= 2 && !warehouses.isEmpty());
        // A small picture made here, so its exact bytes are at hand when the server's copy is
        // fetched.
        const QByteArray png = samplePng(QSize(12, 8), Qt::magenta);
        // The photo travels inside the request as base64, then a space, then the kind of file.
        // Capitals in PNG are accepted, as this product is stored.
        CreateProductRequest product{
            .code = "DEMO-FOTO",
            .name = "Empanada de viento",
            .price = 1.25,
            .stock = 30,
            .photo = QString::fromLatin1(png.toBase64()) + " PNG",
            .warehouseId = warehouses.first().id,
            .warehouseCode = warehouses.first().code,
            .taxes = {ProductTaxModel{.taxId = taxes[0].id, .tax = taxes[0]},
                      ProductTaxModel{.taxId = taxes[1].id, .tax = taxes[1]}},
        };
        awaitTask(ProductsRepository().create(product));
        // Searches again at each call, so it shows what the server holds now. The later refused
        // products have codes of their own and would not be found by it.
        const auto find = [] {
            return awaitTask(ProductsRepository().products(search(1, "", "", "DEMO-FOTO")))
                .products;
        };
        QList<ProductModel> found = find();
        QCOMPARE(found.size(), 1);
        const ProductModel stored = found.first();
        // The taxes are optional in the answer; a product without them counts as having none and
        // fails the comparison instead of reading an empty optional.
        QCOMPARE(stored.taxes.value_or(QList<ProductTaxModel>{}).size(), 2);
        QCOMPARE(stored.warehouseId, std::optional<int>(warehouses.first().id));
        // What was sent as base64 comes back as an address, which is fetched below without handing
        // over a token.
        QVERIFY(stored.photo && stored.photo->startsWith("http"));
        const RawAnswer picture = rawExchange("GET", *stored.photo);
        QCOMPARE(picture.status, 200);
        // Byte for byte the file that was sent, so the picture was neither scaled nor encoded
        // anew.
        QCOMPARE(picture.body, png);

        QCOMPARE(textFailure([&] { awaitTask(ProductsRepository().create(product)); }),
                 QStringLiteral("The product already exists"));
        // Takes a new code, or the duplicate would be refused first. The bytes are still those of
        // the PNG: the ending alone is wrong.
        CreateProductRequest gif = product;
        gif.code = "DEMO-GIF";
        gif.photo = QString::fromLatin1(png.toBase64()) + " gif";
        QCOMPARE(textFailure([&] { awaitTask(ProductsRepository().create(gif)); }),
                 QStringLiteral("validation_error"));
        // Again a code of its own, which leaves the price of -1 as the one thing to refuse.
        CreateProductRequest negative = product;
        negative.code = "DEMO-NEG";
        negative.price = -1;
        QCOMPARE(textFailure([&] { awaitTask(ProductsRepository().create(negative)); }),
                 QStringLiteral("validation_error"));

        // A null photo in an update means that the stored one is kept. The taxes are different:
        // the list sent replaces the stored one, so two become one.
        CreateProductRequest edited = product;
        edited.price = 1.5;
        edited.photo = QString();
        edited.taxes = {product.taxes.first()};
        awaitTask(ProductsRepository().update(UpdateProductRequest{stored.id, edited}));
        found = find();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().price, 1.5);
        // The same address as before the edit, so the stored picture was kept and not saved a
        // second time.
        QCOMPARE(found.first().photo, stored.photo);
        QCOMPARE(found.first().taxes.value_or(QList<ProductTaxModel>{}).size(), 1);

        // Deletes by the identifier the server gave. It also takes the test's product out of the
        // shop for the tests that follow.
        awaitTask(ProductsRepository().delete_(DeleteProductRequest{stored.id}));
        QVERIFY(find().isEmpty());
    }

    // Each case stores a row, or relies on one of the sample, and then sends its code again. The
    // texts are compared in full, because each kind of row has its own message.
    void duplicatesAreRefused() {
        CreateClientRequest client;
        client.key = client.ruc = QString::fromLatin1(SampleClients::validRuc);
        client.name = QStringLiteral("Distribuidora Ñandú S.A.");
        const ClientModel created = awaitTask(ClientsRepository().create(client));
        QCOMPARE(created.ruc, client.ruc);
        // The very same request a second time; the first was accepted, so nothing but the
        // repetition can be at fault.
        QCOMPARE(textFailure([&] { awaitTask(ClientsRepository().create(client)); }),
                 QStringLiteral("The client already exists"));

        const CreateSellerRequest seller{QStringLiteral("Pablo Zambrano"), QStringLiteral("V900")};
        awaitTask(SellersRepository().create(seller));
        // Differs from the stored seller in name and in the case of its code: v900 is refused
        // against V900, so case does not make a code new.
        const CreateSellerRequest sameCode{QStringLiteral("Otro"), QStringLiteral("v900")};
        QCOMPARE(textFailure([&] { awaitTask(SellersRepository().create(sameCode)); }),
                 QStringLiteral("This_seller_already_exists"));

        // The settings tabs' duplicates read as their own texts.
        const CreateFamilyRequest family{.code = QStringLiteral("bcal"),
                                         .name = QStringLiteral("Otra")};
        // The name is a new one, so the refusal rests on the code, which the sample already has.
        QCOMPARE(textFailure([&] { awaitTask(FamiliesRepository().create(family)); }),
                 QStringLiteral("This_family_already_exists"));
        const CreateWarehouseRequest warehouse{.code = QStringLiteral("BOD-01"),
                                               .name = QStringLiteral("Otra"),
                                               .type = QStringLiteral("Principal")};
        // The same with a warehouse of the sample: new name, known code.
        QCOMPARE(textFailure([&] { awaitTask(WarehousesRepository().create(warehouse)); }),
                 QStringLiteral("This_warehouse_already_exists"));
        // A seller label keeps its own type on update.
        const UpdateParameterRequest sameLabel{1,
                                               {.code = QStringLiteral("seller_1"),
                                                .name = QStringLiteral("Mesero"),
                                                .type = QStringLiteral("seller_1")}};
        // There is nothing to compare: a refusal would be thrown out of awaitTask and fail the
        // test. The rule of one row per seller label must therefore leave out the row being
        // updated, while a second seller_1 is refused with 406 in the table below.
        awaitTask(ParametersRepository().update(sameLabel));

        // A client that orders name stays, with the server's reason.
        const DeleteClientRequest withOrders{2};
        // Looks for a part of the message only, as the rest of the text is not this test's
        // concern.
        QVERIFY(textFailure([&] {
                    awaitTask(ClientsRepository().delete_(withOrders));
                }).contains(QStringLiteral("has orders")));
    }

    // A warehouse is stored as it was sent, and edited and deleted by its identifier.
    void aWarehouseIsKeptAsSent() {
        WarehousesRepository warehouses;
        // The values are chosen to be told from defaults: the state is false, the name has a
        // letter outside ASCII and the description is filled, so a field lost on the way would
        // show.
        const CreateWarehouseRequest sent{.code = QStringLiteral("B7"),
                                          .name = QStringLiteral("Bodega Ñ"),
                                          .type = QStringLiteral("Tienda"),
                                          .state = false,
                                          .description = QStringLiteral("Planta alta")};
        awaitTask(warehouses.create(sent));
        // Reads the full list again and picks the warehouse by its code. It gives nullopt when
        // there is none, which serves as the check after the deletion.
        const auto stored = [&]() -> std::optional<WarehouseModel> {
            for (const WarehouseModel &warehouse : awaitTask(warehouses.all()).rows)
                if (warehouse.code == QStringLiteral("B7"))
                    return warehouse;
            return std::nullopt;
        };
        const std::optional<WarehouseModel> created = stored();
        QVERIFY(created);
        // Compares the whole record at once. The identifier is taken from the answer because the
        // server assigns it; the other values are those that were sent.
        QCOMPARE(*created, (WarehouseModel{created->id, sent.code, sent.name, sent.type, false,
                                           QStringLiteral("Planta alta")}));
        // The update sends all the fields, not only the changed ones. A cleared description must
        // come back cleared and not keep the old text.
        CreateWarehouseRequest edited = sent;
        edited.state = true;
        edited.description = QString();
        awaitTask(warehouses.update(UpdateWarehouseRequest{created->id, edited}));
        QCOMPARE(*stored(),
                 (WarehouseModel{created->id, sent.code, sent.name, sent.type, true, QString()}));
        // Deleted by identifier, and then looked up by code: the row is gone from the list.
        awaitTask(warehouses.delete_(DeleteWarehouseRequest{created->id}));
        QCOMPARE(stored(), std::nullopt);
    }

    // A parameter is stored as it was sent and read back in its group.
    void aParameterIsKeptAsSent() {
        ParametersRepository parameters;
        // Fills both the number and the text, which are separate fields, and gives the type brand,
        // which decides the group it is read back from.
        const CreateParameterRequest sent{.code = QStringLiteral("Z7"),
                                          .name = QStringLiteral("Marca Ñ"),
                                          .type = QStringLiteral("brand"),
                                          .value = 2.5,
                                          .valueStr = QStringLiteral("dos y medio")};
        awaitTask(parameters.create(sent));
        // Searches the brand group only, so a parameter filed under another type would count as
        // not stored.
        const auto stored = [&]() -> std::optional<ParameterModel> {
            for (const ParameterModel &brand : awaitTask(parameters.all()).brand)
                if (brand.code == sent.code)
                    return brand;
            return std::nullopt;
        };
        const std::optional<ParameterModel> created = stored();
        QVERIFY(created);
        // The tuple leaves out the identifier, which the server assigns, and the code, by which
        // the row was just found.
        QCOMPARE(std::tuple(created->name, created->type, created->value, created->valueStr),
                 std::tuple(sent.name, sent.type, sent.value, sent.valueStr));
        CreateParameterRequest edited = sent;
        // In an update nullopt clears the value; it does not mean that the stored one is left
        // alone.
        edited.value = std::nullopt;
        edited.valueStr = std::nullopt;
        awaitTask(parameters.update(UpdateParameterRequest{created->id, edited}));
        QCOMPARE(std::pair(stored()->value, stored()->valueStr),
                 std::pair(std::optional<double>(), std::optional<QString>()));
        awaitTask(parameters.delete_(DeleteParameterRequest{created->id}));
        QCOMPARE(stored(), std::nullopt);
    }

    // A tax is stored as it was sent and read back with its type.
    void aTaxIsKeptAsSent() {
        TaxesRepository taxes;
        // The percent code doubles as the mark by which the tax is found again, so no other tax
        // may have it.
        const CreateTaxRequest sent{.typeId = 3,
                                    .value = 0.75,
                                    .taxCode = 5,
                                    .percentCode = 3072,
                                    .taxOnTax = QStringLiteral("TaxOnTax"),
                                    .useValue = true};
        awaitTask(taxes.create(sent));
        const auto stored = [&]() -> std::optional<TaxModel> {
            for (const TaxModel &tax : awaitTask(taxes.all()).rows)
                if (tax.percentCode == 3072)
                    return tax;
            return std::nullopt;
        };
        const std::optional<TaxModel> created = stored();
        QVERIFY(created);
        // Only the identifier of the type was sent. The answer brings the type as a record, whose
        // own type reads tax for identifier 3.
        QCOMPARE(std::tuple(created->type.id, created->type.type, created->value, created->taxCode,
                            created->taxOnTax, created->useValue),
                 std::tuple(3, QStringLiteral("tax"), 0.75, 5, sent.taxOnTax, true));
        // Turns both settings back, to show that an update can clear a text and switch off a flag
        // and not only set them.
        CreateTaxRequest edited = sent;
        edited.taxOnTax = QString();
        edited.useValue = false;
        awaitTask(taxes.update(UpdateTaxRequest{created->id, edited}));
        QCOMPARE(std::pair(stored()->taxOnTax, stored()->useValue), std::pair(QString(), false));
        awaitTask(taxes.delete_(DeleteTaxRequest{created->id}));
        QCOMPARE(stored(), std::nullopt);
    }

    // A family keeps each of its taxes once, and is read back with them.
    void aFamilyIsKeptAsSent() {
        FamiliesRepository families;
        // Makes a link that names its tax and leaves the other fields as the model sets them,
        // since the family has no identifier before it is stored.
        const auto link = [](int taxId) {
            FamilyTaxModel tax;
            tax.taxId = taxId;
            return tax;
        };
        // Tax 1 is linked twice on purpose: links 1, 2, 1 must come back as 1, 2, in the order of
        // their first use.
        const CreateFamilyRequest sent{.code = QStringLiteral("F7"),
                                       .name = QStringLiteral("Postres Ñ"),
                                       .taxes = {link(1), link(2), link(1)},
                                       .disableStockControl = true};
        awaitTask(families.create(sent));
        const auto stored = [&]() -> std::optional<FamilyModel> {
            for (const FamilyModel &family : awaitTask(families.all()).rows)
                if (family.code == sent.code)
                    return family;
            return std::nullopt;
        };
        const std::optional<FamilyModel> created = stored();
        // Both the family and its list of taxes are optional, and both are read below.
        QVERIFY(created && created->taxes);
        // Takes the identifier from the tax record nested in each link, so the answer has to carry
        // the taxes themselves and not only the links to them.
        QList<int> taxIds;
        for (const FamilyTaxModel &tax : *created->taxes)
            taxIds.append(tax.tax.id);
        QCOMPARE(std::tuple(created->name, taxIds, created->disableStockControl),
                 std::tuple(sent.name, QList<int>{1, 2}, true));
        awaitTask(families.delete_(DeleteFamilyRequest{created->id}));
        QCOMPARE(stored(), std::nullopt);
    }

    // Bodies go out as raw bytes, because the client's own requests could not express most of
    // these mistakes. Across the rows, 422 answers a body that cannot be used, 404 something the
    // server does not have, 406 a clash with another row and 401 a missing or wrong sign-in. A new
    // row should be wrong in one place only, or its status proves little.
    void badInputGetsItsStatus_data() {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("token"); // "signed in", "none" or another text
        QTest::addColumn<int>("status");
        // A mark and not a token; it is swapped for the session's token when the row runs.
        const QString in = QStringLiteral("signed in");
        // The text breaks off after the colon, so it fails in the parser, before any field is
        // looked at.
        QTest::newRow("malformed JSON")
            << QByteArray("POST") << "/clients/create" << QByteArray(R"({"name": )") << in << 422;
        QTest::newRow("a field of another type")
            << QByteArray("POST") << "/orders/create"
            << QByteArray(R"({"clientId": "dos", "products": []})") << in << 422;
        QTest::newRow("a missing field") << QByteArray("POST") << "/sellers/create"
                                         << QByteArray(R"({"name": "Ana"})") << in << 422;
        // The client is given as a proper number here, which leaves the empty list as the reason.
        QTest::newRow("an order without lines")
            << QByteArray("POST") << "/orders/create"
            << QByteArray(R"({"clientId": 2, "products": []})") << in << 422;
        // Builds a whole tax from three pieces of raw JSON. They are pasted in unquoted, so a row
        // can pass a number, or a text with its own quotation marks.
        const auto tax = [](const char *typeId, const char *value, const char *taxCode) {
            return QByteArray(R"({"typeId": )") + typeId + R"(, "value": )" + value +
                   R"(, "taxCode": )" + taxCode + R"(, "taxOnTax": "", "useValue": false})";
        };
        // Type 0 counts as no type and gets 422, while type 999 further down is a proper
        // identifier that nothing has and gets 404.
        QTest::newRow("a tax without a type")
            << QByteArray("POST") << "/taxes/create" << tax("0", "12", "2") << in << 422;
        // Identifier 10 exists, but it is the brand that a later row tries to turn into a seller
        // label. A wrong kind gets 422, not the 404 of an unknown identifier.
        QTest::newRow("a tax whose type is a brand")
            << QByteArray("POST") << "/taxes/create" << tax("10", "12", "2") << in << 422;
        // The raw string keeps its inner quotation marks, so the value is sent as a JSON text.
        QTest::newRow("a tax value that is no number")
            << QByteArray("POST") << "/taxes/create" << tax("3", R"("doce")", "2") << in << 422;
        QTest::newRow("a negative tax value")
            << QByteArray("POST") << "/taxes/create" << tax("3", "-1", "2") << in << 422;
        QTest::newRow("a tax code of six digits")
            << QByteArray("POST") << "/taxes/create" << tax("3", "12", "123456") << in << 422;
        // Written out in full because the helper above puts a tax code into each body.
        QTest::newRow("a tax without its code")
            << QByteArray("POST") << "/taxes/create"
            << QByteArray(R"({"typeId": 3, "value": 12, "taxOnTax": "", "useValue": false})") << in
            << 422;
        QTest::newRow("a tax code with decimals")
            << QByteArray("POST") << "/taxes/create" << tax("3", "12", "2.5") << in << 422;
        // 2e9 is a proper JSON number, so it passes the check of the type and is stopped by the
        // range.
        QTest::newRow("a tax value past the largest amount")
            << QByteArray("POST") << "/taxes/create" << tax("3", "2e9", "2") << in << 422;
        // 100000 is the smallest number of six digits. The helper has no percent code, hence the
        // body in full.
        QTest::newRow("a percent code of six digits")
            << QByteArray("POST") << "/taxes/create"
            << QByteArray(R"({"typeId": 3, "value": 12, "taxCode": 2, "percentCode": 100000})")
            << in << 422;
        // The setting takes a fixed word, such as the TaxOnTax stored in the test above, and not
        // free text.
        QTest::newRow("a tax on taxes of another kind")
            << QByteArray("POST") << "/taxes/create"
            << QByteArray(R"({"typeId": 3, "value": 12, "taxCode": 2, "taxOnTax": "Otro"})") << in
            << 422;
        // The number 1 is not taken for true: a flag has to be a JSON boolean.
        QTest::newRow("a tax's unit flag that is no flag")
            << QByteArray("POST") << "/taxes/create"
            << QByteArray(R"({"typeId": 3, "value": 12, "taxCode": 2, "useValue": 1})") << in
            << 422;
        QTest::newRow("a tax of an unknown type")
            << QByteArray("POST") << "/taxes/create" << tax("999", "12", "2") << in << 404;
        QTest::newRow("an unknown tax deleted")
            << QByteArray("POST") << "/taxes/delete" << QByteArray(R"({"id": 999})") << in << 404;
        // A family with a good code and name; the row adds the field that is wrong.
        const auto family = [](const QByteArray &fields) {
            return R"({"code": "F8", "name": "Postres", )" + fields + "}";
        };
        QTest::newRow("a family without its code")
            << QByteArray("POST") << "/families/create" << QByteArray(R"({"name": "Postres"})")
            << in << 422;
        // The length is built in place, 201 letters of one byte each, so characters and bytes give
        // the same count.
        QTest::newRow("a family name past its column")
            << QByteArray("POST") << "/families/create"
            << QByteArray(R"({"code": "F8", "name": ")" + QByteArray(201, 'n') + R"("})") << in
            << 422;
        QTest::newRow("family taxes that are no list")
            << QByteArray("POST") << "/families/create" << family(R"("taxes": 3)") << in << 422;
        QTest::newRow("a family tax link without its tax")
            << QByteArray("POST") << "/families/create"
            << family(R"("taxes": [{"id": 0, "familyId": 0}])") << in << 422;
        // The link is complete this time and names a tax that does not exist, hence 404; the row
        // before, with no tax named at all, gets 422.
        QTest::newRow("a family tax that names no tax")
            << QByteArray("POST") << "/families/create"
            << family(R"("taxes": [{"id": 0, "familyId": 0, "taxId": 999}])") << in << 404;
        QTest::newRow("a family's stock flag that is no flag")
            << QByteArray("POST") << "/families/create" << family(R"("disableStockControl": "no")")
            << in << 422;
        QTest::newRow("the taxes of an unknown family given to its products")
            << QByteArray("POST") << "/families/updateProducts" << QByteArray(R"({"id": 999})")
            << in << 404;
        // The type is there but holds a single blank, which is treated like a missing one.
        QTest::newRow("a warehouse without a type")
            << QByteArray("POST") << "/warehouses/create"
            << QByteArray(R"({"code": "B9", "name": "Bodega", "type": " ", "state": true})") << in
            << 422;
        // A warehouse that lacks nothing required, to which each row adds one faulty or deciding
        // field.
        const auto warehouse = [](const QByteArray &fields) {
            return R"({"code": "B9", "name": "Bodega", "type": "Tienda", )" + fields + "}";
        };
        // Used for the name and again for the description; both refuse a text of this length.
        const QByteArray longName(201, 'n');
        QTest::newRow("a warehouse without its code")
            << QByteArray("POST") << "/warehouses/create"
            << QByteArray(R"({"name": "Bodega", "type": "Tienda", "state": true})") << in << 422;
        // A number is not turned into a text, even where its digits would make a usable code.
        QTest::newRow("a warehouse code that is a number")
            << QByteArray("POST") << "/warehouses/create"
            << QByteArray(R"({"code": 9, "name": "Bodega", "type": "Tienda"})") << in << 422;
        QTest::newRow("a warehouse name past its column")
            << QByteArray("POST") << "/warehouses/create"
            << QByteArray(R"({"code": "B9", "name": ")" + longName + R"(", "type": "Tienda"})")
            << in << 422;
        QTest::newRow("a warehouse type past its column")
            << QByteArray("POST") << "/warehouses/create"
            << QByteArray(R"({"code": "B9", "name": "Bodega", "type": ")" + QByteArray(21, 't') +
                          R"("})")
            << in << 422;
        QTest::newRow("a warehouse state that is no flag")
            << QByteArray("POST") << "/warehouses/create" << warehouse(R"("state": "si")") << in
            << 422;
        QTest::newRow("a warehouse description past its column")
            << QByteArray("POST") << "/warehouses/create"
            << warehouse(R"("description": ")" + longName + R"(")") << in << 422;
        // This body would do for a new warehouse; it is the update that needs an identifier. With
        // 999 for it, as in the next row, the answer changes from 422 to 404.
        QTest::newRow("a warehouse update without its identifier")
            << QByteArray("POST") << "/warehouses/update" << warehouse(R"("state": true)") << in
            << 422;
        QTest::newRow("an unknown warehouse updated")
            << QByteArray("POST") << "/warehouses/update" << warehouse(R"("id": 999)") << in << 404;
        // The text "2" is refused although it looks like a number: identifiers are not converted
        // from text.
        QTest::newRow("a warehouse deleted by a text") << QByteArray("POST") << "/warehouses/delete"
                                                       << QByteArray(R"({"id": "2"})") << in << 422;
        // A good parameter of the type brand; the row supplies the field under test.
        const auto parameter = [](const QByteArray &fields) {
            return R"({"code": "Z9", "name": "Rojo", "type": "brand", )" + fields + "}";
        };
        QTest::newRow("a parameter without its name")
            << QByteArray("POST") << "/parameters/create"
            << QByteArray(R"({"code": "Z9", "type": "brand"})") << in << 422;
        QTest::newRow("a parameter code past its column")
            << QByteArray("POST") << "/parameters/create"
            << QByteArray(R"({"code": ")" + QByteArray(21, 'z') +
                          R"(", "name": "Rojo", "type": "brand"})")
            << in << 422;
        QTest::newRow("a parameter type that is a number")
            << QByteArray("POST") << "/parameters/create"
            << QByteArray(R"({"code": "Z9", "name": "Rojo", "type": 3})") << in << 422;
        QTest::newRow("a parameter value that is no number")
            << QByteArray("POST") << "/parameters/create" << parameter(R"("value": "doce")") << in
            << 422;
        // The same limit on amounts as for a tax value, reached with the same number.
        QTest::newRow("a parameter value past the largest amount")
            << QByteArray("POST") << "/parameters/create" << parameter(R"("value": 2e9)") << in
            << 422;
        QTest::newRow("a parameter text value past its column")
            << QByteArray("POST") << "/parameters/create"
            << parameter(R"("valueStr": ")" + QByteArray(301, 'v') + R"(")") << in << 422;
        QTest::newRow("an unknown parameter updated")
            << QByteArray("POST") << "/parameters/update" << parameter(R"("id": 999)") << in << 404;
        QTest::newRow("an unknown parameter deleted") << QByteArray("POST") << "/parameters/delete"
                                                      << QByteArray(R"({"id": 999})") << in << 404;
        // Types of parameters are a fixed set of words, so an unknown one is bad input (422). The
        // type of a tax is an identifier to look up, and an unknown one there gives 404.
        QTest::newRow("an unknown parameter type")
            << QByteArray("POST") << "/parameters/create"
            << QByteArray(R"({"code": "Z", "name": "Rojo", "type": "colour"})") << in << 422;
        // The code is new, so the clash is over the type: there may be one seller_1 only, and the
        // sample has it.
        QTest::newRow("a second seller_1")
            << QByteArray("POST") << "/parameters/create"
            << QByteArray(R"({"code": "S1B", "name": "Vendedor", "type": "seller_1"})") << in
            << 406;
        // The sample shop has both seller labels: a brand cannot become one.
        QTest::newRow("a brand turned seller_2")
            << QByteArray("POST") << "/parameters/update"
            << QByteArray(R"({"id": 10, "code": "CASA", "name": "Casa", "type": "seller_2"})") << in
            << 406;
        QTest::newRow("a template of an unknown type")
            << QByteArray("POST") << "/PrintTemplates/Create"
            << QByteArray(R"({"description": "Otra", "type": "XX", "byDefault": false, )"
                          R"("url": "PGgxPng8L2gxPg== html"})")
            << in << 422;
        // Apart from the tags in the description the body is a good one; markup is refused and not
        // stripped.
        QTest::newRow("a template description with markup")
            << QByteArray("POST") << "/PrintTemplates/Create"
            << QByteArray(R"({"description": "<b>Otra</b>", "type": "OR", "byDefault": false, )"
                          R"("url": "PGgxPng8L2gxPg== html"})")
            << in << 422;
        // The content is the same as in the rows around it. The word after the space is what makes
        // it no HTML file.
        QTest::newRow("a template that is no HTML file")
            << QByteArray("POST") << "/PrintTemplates/Create"
            << QByteArray(R"({"description": "Otra", "type": "OR", "byDefault": false, )"
                          R"("url": "PGgxPng8L2gxPg== exe"})")
            << in << 422;
        // Here the ending is right and the part before it uses characters that base64 does not
        // have.
        QTest::newRow("a template file that is no base64")
            << QByteArray("POST") << "/PrintTemplates/Create"
            << QByteArray(R"({"description": "Otra", "type": "OR", "byDefault": false, )"
                          R"("url": "%%%% html"})")
            << in << 422;
        // The body is complete, so the request gets as far as the lookup and fails there with 404.
        QTest::newRow("the default switch of an unknown template")
            << QByteArray("POST") << "/PrintTemplates/Update"
            << QByteArray(R"({"id": 999, "byDefault": true, "type": "OR"})") << in << 404;
        QTest::newRow("an unknown template deleted")
            << QByteArray("POST") << "/PrintTemplates/Delete" << QByteArray(R"({"id": 999})") << in
            << 404;
        QTest::newRow("the preview of an unknown template")
            << QByteArray("POST") << "/PrintTemplates/Template"
            << QByteArray(R"({"isShowOnly": true, "templateId": 999, "type": "OR"})") << in << 404;
        QTest::newRow("a template without its file")
            << QByteArray("POST") << "/PrintTemplates/Create"
            << QByteArray(R"({"description": "Otra", "type": "OR", "byDefault": false})") << in
            << 422;
        // A text is no flag, whatever word it holds; the same rule as for the flags of taxes,
        // families and warehouses.
        QTest::newRow("a template whose default flag is a text")
            << QByteArray("POST") << "/PrintTemplates/Create"
            << QByteArray(R"({"description": "Otra", "type": "OR", "byDefault": "si", )"
                          R"("url": "PGgxPng8L2gxPg== html"})")
            << in << 422;
        QTest::newRow("a template with a blank description")
            << QByteArray("POST") << "/PrintTemplates/Create"
            << QByteArray(R"({"description": " ", "type": "OR", "byDefault": false, )"
                          R"("url": "PGgxPng8L2gxPg== html"})")
            << in << 422;
        // Without the identifier there is nothing to look up, so this is 422 and not the 404 of an
        // unknown template.
        QTest::newRow("a default switch without its template")
            << QByteArray("POST") << "/PrintTemplates/Update"
            << QByteArray(R"({"byDefault": true, "type": "OR"})") << in << 422;
        // Template 1 exists, but it is not of the type IN. The type sent has to agree with the
        // stored one.
        QTest::newRow("a default switch of another type")
            << QByteArray("POST") << "/PrintTemplates/Update"
            << QByteArray(R"({"id": 1, "byDefault": true, "type": "IN"})") << in << 422;
        QTest::newRow("a template deleted by a text")
            << QByteArray("POST") << "/PrintTemplates/Delete" << QByteArray(R"({"id": "1"})") << in
            << 422;
        // The type decides which document is printed, so it is required even though an order is
        // named.
        QTest::newRow("a document printed without its type")
            << QByteArray("POST") << "/PrintTemplates/Template"
            << QByteArray(R"({"orderId": 1, "translations": []})") << in << 422;
        QTest::newRow("a document printed with labels that are no list")
            << QByteArray("POST") << "/PrintTemplates/Template"
            << QByteArray(R"({"type": "OR", "orderId": 1, "translations": "Fecha"})") << in << 422;
        // The list itself is well formed; its entries are checked one by one, and a number is not
        // accepted as a label.
        QTest::newRow("a document printed with a label that is no text")
            << QByteArray("POST") << "/PrintTemplates/Template"
            << QByteArray(R"({"type": "OR", "orderId": 1, "translations": [3]})") << in << 422;
        QTest::newRow("a document printed whose order is a text")
            << QByteArray("POST") << "/PrintTemplates/Template"
            << QByteArray(R"({"type": "OR", "orderId": "1"})") << in << 422;
        // The order and the type are those of the rows around it, so the paper is the only thing
        // left to refuse.
        QTest::newRow("a document printed on an unknown paper")
            << QByteArray("POST") << "/PrintTemplates/Template"
            << QByteArray(R"({"type": "OR", "orderId": 1, "paper": "A0"})") << in << 422;
        // An order is named, but the type IN prints an invoice and asks for the identifier of one.
        QTest::newRow("an invoice printed without the invoice")
            << QByteArray("POST") << "/PrintTemplates/Template"
            << QByteArray(R"({"type": "IN", "orderId": 1})") << in << 422;
        QTest::newRow("an unknown client")
            << QByteArray("POST") << "/clients/delete" << QByteArray(R"({"id": 999})") << in << 404;
        // Builds a client with the three fields that are enough for a new one. The comma is added
        // only when there are more fields, so the helper can also give the bare client.
        const auto client = [](const QByteArray &fields) {
            return QByteArray(R"({"key": "0912345670", "ruc": "0912345670", "name": "Ana")") +
                   (fields.isEmpty() ? "" : ", " + fields) + "}";
        };
        QTest::newRow("a client without a name")
            << QByteArray("POST") << "/clients/create"
            << QByteArray(R"({"key": "0912345670", "ruc": "0912345670"})") << in << 422;
        // Two blanks are as good as no name, the same rule as for the type of a warehouse.
        QTest::newRow("a client whose name is blank")
            << QByteArray("POST") << "/clients/create"
            << QByteArray(R"({"key": "0912345670", "ruc": "0912345670", "name": "  "})") << in
            << 422;
        // JSON numbers cannot begin with a zero, so the key loses its first digit when written as
        // a number: 912345670 for 0912345670. This is why it has to be a text.
        QTest::newRow("a client identification that is a number")
            << QByteArray("POST") << "/clients/create"
            << QByteArray(R"({"key": 912345670, "ruc": "0912345670", "name": "Ana"})") << in << 422;
        QTest::newRow("a client's city past its column")
            << QByteArray("POST") << "/clients/create"
            << client(R"("city": ")" + QByteArray(61, 'Q') + R"(")") << in << 422;
        // Sixteen digits in a text; the length is checked, so the fault is not in the characters.
        QTest::newRow("a client's phone past its column")
            << QByteArray("POST") << "/clients/create"
            << client(R"("phoneNumber": "0991234567890123")") << in << 422;
        QTest::newRow("a client's notes that are no text")
            << QByteArray("POST") << "/clients/create" << client(R"("notes": ["a"])") << in << 422;
        // Half a point above the limit, so a check on the whole part alone, which is 100, would
        // let it through.
        QTest::newRow("a client's discount above 100")
            << QByteArray("POST") << "/clients/create" << client(R"("discount": 100.5)") << in
            << 422;
        QTest::newRow("a client's negative discount")
            << QByteArray("POST") << "/clients/create" << client(R"("discount": -1)") << in << 422;
        QTest::newRow("a client's discount that is no number")
            << QByteArray("POST") << "/clients/create" << client(R"("discount": "diez")") << in
            << 422;
        QTest::newRow("a client's birth that is no date")
            << QByteArray("POST") << "/clients/create" << client(R"("dateOfBirth": "ayer")") << in
            << 422;
        QTest::newRow("a client's seller that is no number")
            << QByteArray("POST") << "/clients/create" << client(R"("sellerId": "uno")") << in
            << 422;
        // A number is the right type for a seller, so it is looked up and not found: 404, where
        // the text in the row before got 422.
        QTest::newRow("a client's unknown second seller")
            << QByteArray("POST") << "/clients/create" << client(R"("secondSellerId": 999)") << in
            << 404;
        // The bare client would do for a new one; an edit needs the identifier as well.
        QTest::newRow("a client edited without its identifier")
            << QByteArray("POST") << "/clients/update" << client({}) << in << 422;
        QTest::newRow("an unknown client edited")
            << QByteArray("POST") << "/clients/update" << client(R"("id": 999)") << in << 404;
        QTest::newRow("a client deleted by a text")
            << QByteArray("POST") << "/clients/delete" << QByteArray(R"({"id": "2"})") << in << 422;
        // The imports refuse the whole list for one bad row.
        QTest::newRow("an import that is no list")
            << QByteArray("POST") << "/families/migrateFamilies"
            << QByteArray(R"({"code": "F1", "description": "x"})") << in << 422;
        // An empty list is refused too and does not count as an import of nothing.
        QTest::newRow("an empty import")
            << QByteArray("POST") << "/families/migrateFamilies" << QByteArray("[]") << in << 422;
        // The two rows clash with each other inside one list. A code that is already stored is no
        // clash: a later import replaces it.
        QTest::newRow("an imported family twice")
            << QByteArray("POST") << "/families/migrateFamilies"
            << QByteArray(
                   R"([{"code": "F9", "description": "a"}, {"code": "F9", "description": "b"}])")
            << in << 406;
        // The product is named by its code and not by an identifier; one the shop does not have
        // gives 404, as an unknown identifier does.
        QTest::newRow("an imported price of an unknown product")
            << QByteArray("POST") << "/products/MigratePrices"
            << QByteArray(R"([{"warehouseCode": "B1", "productCode": "NOPE", "price": 1,)"
                          R"( "discount": 0, "tax": 0, "initialRange": 1, "finalRange": 2}])")
            << in << 404;
        QTest::newRow("an imported product price that is no number")
            << QByteArray("POST") << "/products/migrateproducts"
            << QByteArray(R"([{"code": "N1", "alternateCode": "", "name": "N", "brand": "",)"
                          R"( "family": "", "price": "x", "stock": 1, "discount": 0,)"
                          R"( "goodType": "", "warehouseCode": "", "tax": 0}])")
            << in << 422;
        // The seller is looked up by code, and a client is not imported without the seller it
        // names.
        QTest::newRow("an imported client with an unknown seller")
            << QByteArray("POST") << "/clients/migrateclients"
            << QByteArray(R"([{"key": "K", "ruc": "0999", "name": "N", "seller": "NOBODY"}])") << in
            << 404;
        // The orders' and the billed documents' writes read their bodies whole
        // before anything is looked up or stored.
        const auto order = [](const QByteArray &fields, const QByteArray &line) {
            // The comma is part of the frame, so the fields must not be empty; the line is put
            // into the list as it is.
            return "{" + fields + R"(, "products": [)" + line + "]}";
        };
        // A line with nothing wrong, for the rows whose mistake lies elsewhere in the order.
        const QByteArray line = R"({"productId": 1, "quantity": 4, "price": 1.5, "discount": 0})";
        // A JSON text with its quotation marks, one character longer than the shared limit. Taken
        // from Limits::maxText, it follows if the limit changes.
        const QByteArray longText = '"' + QByteArray(Limits::maxText + 1, 'a') + '"';
        QTest::newRow("an order without a client")
            << QByteArray("POST") << "/orders/create"
            << QByteArray(R"({"products": [)" + line + "]}") << in << 422;
        // The line is sent as a bare object, without the brackets that would make it a list of
        // one.
        QTest::newRow("an order whose lines are no list")
            << QByteArray("POST") << "/orders/create"
            << QByteArray(R"({"clientId": 5, "products": )" + line + "}") << in << 422;
        QTest::newRow("an order line without a quantity")
            << QByteArray("POST") << "/orders/create"
            << order(R"("clientId": 5)", R"({"productId": 1, "price": 1.5, "discount": 0})") << in
            << 422;
        QTest::newRow("an order line whose price is text")
            << QByteArray("POST") << "/orders/create"
            << order(R"("clientId": 5)",
                     R"({"productId": 1, "quantity": 4, "price": "1.5", "discount": 0})")
            << in << 422;
        // Identifiers are whole numbers: 1.5 is refused and not cut down to product 1.
        QTest::newRow("an order line of a fractional product")
            << QByteArray("POST") << "/orders/create"
            << order(R"("clientId": 5)",
                     R"({"productId": 1.5, "quantity": 4, "price": 1.5, "discount": 0})")
            << in << 422;
        // The quantity must be above zero; a line of no units is refused and not dropped from the
        // order.
        QTest::newRow("an order line of no units")
            << QByteArray("POST") << "/orders/create"
            << order(R"("clientId": 5)",
                     R"({"productId": 1, "quantity": 0, "price": 1.5, "discount": 0})")
            << in << 422;
        // One point above a full discount, which would make the line cost less than nothing.
        QTest::newRow("an order line discounted past all")
            << QByteArray("POST") << "/orders/create"
            << order(R"("clientId": 5)",
                     R"({"productId": 1, "quantity": 4, "price": 1.5, "discount": 101})")
            << in << 422;
        QTest::newRow("an order seller that is text")
            << QByteArray("POST") << "/orders/create"
            << order(R"("clientId": 5, "sellerId": "1")", line) << in << 422;
        // The order is good but for a second seller nobody has, so it fails in the lookup with 404
        // and must not be stored: the kitchen and order tests below work on the same shop.
        QTest::newRow("an order of an unknown seller")
            << QByteArray("POST") << "/orders/create"
            << order(R"("clientId": 5, "secondSellerId": 999)", line) << in << 404;
        QTest::newRow("an order comment past its length")
            << QByteArray("POST") << "/orders/create"
            << order(R"("clientId": 5, "comment": )" + longText, line) << in << 422;
        QTest::newRow("an edited order without an identifier")
            << QByteArray("POST") << "/orders/update" << order(R"("clientId": 5)", line) << in
            << 422;
        // Order 9 exists and is open, so the comment is the only reason for the refusal. A later
        // test edits this order and expects to find it open.
        QTest::newRow("an edited order's comment past its length")
            << QByteArray("POST") << "/orders/update"
            << order(R"("id": 9, "clientId": 5, "state": "Active", "comment": )" + longText, line)
            << in << 422;
        QTest::newRow("an order cancelled without an identifier")
            << QByteArray("POST") << "/orders/delete" << QByteArray("{}") << in << 422;
        QTest::newRow("an order cancelled by a text identifier")
            << QByteArray("POST") << "/orders/delete" << QByteArray(R"({"id": "9"})") << in << 422;
        QTest::newRow("an unknown order cancelled")
            << QByteArray("POST") << "/orders/delete" << QByteArray(R"({"id": 999})") << in << 404;
        QTest::newRow("an unknown order sent")
            << QByteArray("POST") << "/orders/send/999" << QByteArray() << in << 404;
        // The body has a number, but not under the name id, so the identifier counts as missing.
        QTest::newRow("an invoice invalidated without an identifier")
            << QByteArray("POST") << "/invoices/cancel" << QByteArray(R"({"number": 3})") << in
            << 422;
        // Here the identifier is part of the path and there is no body; an unknown one gives 404
        // as it does in a body.
        QTest::newRow("an unknown invoice sent to the SRI")
            << QByteArray("POST") << "/invoices/SendSRI/999" << QByteArray() << in << 404;
        QTest::newRow("a credit note invalidated by a fractional identifier")
            << QByteArray("POST") << "/creditnotes/cancel" << QByteArray(R"({"id": 2.5})") << in
            << 422;
        QTest::newRow("an unknown credit note invalidated")
            << QByteArray("POST") << "/creditnotes/cancel" << QByteArray(R"({"id": 999})") << in
            << 404;
        QTest::newRow("an unknown credit note sent to the ERP")
            << QByteArray("POST") << "/creditnotes/send/999" << QByteArray() << in << 404;
        QTest::newRow("an unknown order")
            << QByteArray("GET") << "/orders/order/999" << QByteArray() << in << 404;
        // In the path a word in place of the number gives 404, whereas an identifier of the wrong
        // type in a body gives 422.
        QTest::newRow("no identifier")
            << QByteArray("GET") << "/orders/order/uno" << QByteArray() << in << 404;
        QTest::newRow("an unknown operation")
            << QByteArray("GET") << "/recipes" << QByteArray() << in << 404;
        QTest::newRow("no token") << QByteArray("GET") << "/clients" << QByteArray() << "none"
                                  << 401;
        // Any other text in this column is sent as the token itself.
        QTest::newRow("a wrong token")
            << QByteArray("GET") << "/clients" << QByteArray() << "not-a-token" << 401;
        QTest::newRow("an unknown user") << QByteArray("POST") << "/authentication/login"
                                         << loginBody("nadie", "x") << "none" << 401;
        // The user exists here, yet the status is the same 401 as for an unknown one, so the
        // status does not tell which part was wrong.
        QTest::newRow("a wrong password") << QByteArray("POST") << "/authentication/login"
                                          << loginBody("cajero", "cajero") << "none" << 401;
    }
    // Sends the row's body as it is and compares the status alone. A further request, with a good
    // token, then shows that the bad one has neither stopped the server nor ended the session.
    void badInputGetsItsStatus() {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, token);
        QFETCH(int, status);
        // The token is read from the session when the row runs, so a pair renewed in the meantime
        // is picked up.
        const QString bearer = token == "signed in" ? _demo.session().storedPair().token
                               : token == "none"    ? QString()
                                                    : token;
        QCOMPARE(rawExchange(verb, _demo.server().api(path), body, bearer).status, status);
        // The server goes on.
        QCOMPARE(rawExchange("GET", _demo.server().api("/clients"), {},
                             _demo.session().storedPair().token)
                     .status,
                 200);
    }

    // An import stores its rows; a stored code is replaced, and a list with a bad
    // row stores none of its rows.
    void importsStoreTheirRows() {
        const QString token = _demo.session().storedPair().token;
        // Gives only the status, as these tests read the effect of an import back from the lists.
        const auto post = [&](const QString &path, const QByteArray &body) {
            return rawExchange("POST", _demo.server().api(path), body, token).status;
        };
        // Collects all names under a code and not just the first. A list of one then proves that
        // an import replaced the row instead of adding a second.
        const auto familyNames = [&](const QString &code) {
            QStringList names;
            for (const QJsonValue &family :
                 rawExchange("GET", _demo.server().api("/families"), {}, token)
                     .json()
                     .value("families")
                     .toArray()) {
                if (family["code"].toString() == code)
                    names << family["name"].toString();
            }
            return names;
        };
        QCOMPARE(
            post("/families/migrateFamilies", R"([{"code": "IMP1", "description": "Importada"}])"),
            200);
        QCOMPARE(familyNames("IMP1"), QStringList{"Importada"});
        // The first row is good by itself and would rename IMP1; the second is not. The whole list
        // has to be refused, so the check that follows still finds the old name.
        QCOMPARE(post("/families/migrateFamilies",
                      R"([{"code": "IMP1", "description": "Otra vez"},)"
                      R"( {"code": "IMP2", "description": ""}])"),
                 422);
        QCOMPARE(familyNames("IMP1"), QStringList{"Importada"});
        // The same good row on its own is accepted, which shows that it was its neighbour that
        // held it back above.
        QCOMPARE(
            post("/families/migrateFamilies", R"([{"code": "IMP1", "description": "Otra vez"}])"),
            200);
        QCOMPARE(familyNames("IMP1"), QStringList{"Otra vez"});

        // A price row names its warehouse and product by code and gives the tax as a figure, not
        // as an identifier.
        const QByteArray price = R"([{"warehouseCode": "BOD-01", "productCode": "BC-002",)"
                                 R"( "price": 0.9, "discount": 0, "tax": 15,)"
                                 R"( "initialRange": 50, "finalRange": 99}])";
        QCOMPARE(post("/products/MigratePrices", price), 200);
        const QJsonArray ranges =
            rawExchange("POST", _demo.server().api("/PricesRange/GetProducts"),
                        R"({"query": "BC-002"})", token)
                .json()
                .value("pricesRange")
                .toArray();
        // The product may have other ranges, so the imported one is found by its lower end of 50,
        // the value that was sent.
        const auto imported = std::find_if(ranges.begin(), ranges.end(), [](const QJsonValue &r) {
            return r["initialRange"].toDouble() == 50;
        });
        // Comes before the reads below, since the end of the array must not be dereferenced.
        QVERIFY(imported != ranges.end());
        QCOMPARE(imported->toObject().value("price").toDouble(), 0.9);
        QCOMPARE(imported->toObject().value("finalRange").toDouble(), 99.0);
        // The tax went in as 15 and comes back as identifier 1: the import finds the stored tax
        // that belongs to the figure.
        QCOMPARE(imported->toObject().value("taxId").toInteger(), 1);

        // The seller V001 is one the shop has; with an unknown code the import is refused, as the
        // table above shows. The birth date is sent with a time of day.
        QCOMPARE(post("/clients/migrateclients",
                      R"([{"key": "IMP", "ruc": "0999000111", "name": "Importado",)"
                      R"( "seller": "V001", "secondSeller": "", "discount": 5,)"
                      R"( "dateOfBirth": "1990-12-31T00:00:00.000"}])"),
                 200);
        QCOMPARE(post("/parameters/migrateParameters",
                      R"([{"code": "IMPB", "name": "Marca", "type": "brand", "value": null}])"),
                 200);
        // Names the family IMP1, the brand IMPB and the tax by the codes and the figure used
        // above, so it comes after the imports that store them.
        QCOMPARE(post("/products/migrateproducts",
                      R"([{"code": "IMP-P", "alternateCode": "", "name": "Importado",)"
                      R"( "brand": "IMPB", "family": "IMP1", "price": 2.5, "stock": 3,)"
                      R"( "discount": 0, "goodType": "", "warehouseCode": "BOD-01", "tax": 15}])"),
                 200);
    }

    void accessTokensExpireAndRefreshTokensServeOnce() {
        // A server of its own with a token lifetime of 2, short enough to wait for. The shared
        // session is not touched by the expiry or by the signing out.
        DemoServerProcess shortLived({QStringLiteral("--token-lifetime"), QStringLiteral("2")});
        QVERIFY(shortLived.start());
        const QString me = shortLived.api("/authentication/CurrentUser");
        const RawAnswer signIn = rawExchange("POST", shortLived.api("/authentication/login"),
                                             loginBody("cajero", "Cajero-2026"));
        QCOMPARE(signIn.status, 200);
        const QString token = signIn.json().value("token").toString();
        const QString refreshToken = signIn.json().value("refreshToken").toString();
        QCOMPARE(rawExchange("GET", me, {}, token).status, 200);
        // The macro repeats its expression, so a new request goes out at each try until the answer
        // is 401 or ten seconds have passed. No fixed pause has to match the lifetime.
        QTRY_COMPARE_WITH_TIMEOUT(rawExchange("GET", me, {}, token).status, 401, 10000);

        const QString refresh = shortLived.api("/authentication/refreshToken");
        // The access token is expired by now; the refresh token still works, so it outlives the
        // token it came with.
        const RawAnswer renewed = rawExchange("POST", refresh, refreshBody(refreshToken));
        QCOMPARE(renewed.status, 200);
        const QString newToken = renewed.json().value("token").toString();
        const QString newRefreshToken = renewed.json().value("refreshToken").toString();
        // A renewal replaces both tokens. The new refresh token is the one to keep, because the
        // old one is spent.
        QVERIFY(newToken != token && newRefreshToken != refreshToken);
        QCOMPARE(rawExchange("GET", me, {}, newToken).status, 200);
        // A refresh token serves once.
        QCOMPARE(rawExchange("POST", refresh, refreshBody(refreshToken)).status, 401);
        // Signing out ends the refresh token and its access tokens.
        QCOMPARE(rawExchange("POST", shortLived.api("/authentication/logout"),
                             QJsonDocument(QJsonObject{{"refreshToken", newRefreshToken}}).toJson())
                     .status,
                 200);
        QCOMPARE(rawExchange("GET", me, {}, newToken).status, 401);
        QCOMPARE(rawExchange("POST", refresh, refreshBody(newRefreshToken)).status, 401);
    }

    void anOrderGoesFromCreationToTheKitchen() {
        // The name and the two filters together must leave a single product, and the rest of the
        // test builds on its identifier and price.
        PaginationMetadataModel editorSearch = PaginationMetadataModel::initial();
        editorSearch.query = QStringLiteral("llapingachos");
        editorSearch.warehouseFilter = true;
        editorSearch.minStock = 1.0;
        const ProductsStateModel found = awaitTask(ProductsRepository().products(editorSearch));
        QCOMPARE(found.products.size(), 1);
        const ProductModel dish = found.products.first();
        QVERIFY(dish.taxes && !dish.taxes->isEmpty());

        CreateOrderRequest request;
        request.clientId = 5;
        request.sellerId = 1;
        // The fields go by position: product, quantity, price, discount and the total, here three
        // units at the full price.
        request.products = {{dish.id, 3, dish.price, 0, 3 * dish.price}};
        const qint64 id = awaitTask(OrdersRepository().create(request));

        const EditOrderStateModel order =
            awaitTask(OrdersRepository().order(SearchOrderRequest{id}));
        // A new order starts as Active without having been sent a state.
        QCOMPARE(order.state, QStringLiteral("Active"));
        QCOMPARE(order.client.id, 5);
        QCOMPARE(order.products.size(), 1);
        QCOMPARE(order.products.first().quantity, 3.0);
        QCOMPARE(order.seller->id, 1);

        // The second field says whether to filter at all, so it follows from the family: a name
        // gives the board of that family, nullopt the whole board.
        const auto board = [](const std::optional<QString> &family) {
            const KitchenOrderRequest kitchen{family, family.has_value()};
            return awaitTask(KitchenRepository().fetchOrders(kitchen));
        };
        // Headers on the board are matched by order number. The result is a copy of the header as
        // the given board showed it, so a later state needs a new board.
        const auto onBoard =
            [&](const KitchenStateModel &state) -> std::optional<OrderHeaderModel> {
            for (const OrderHeaderModel &header : state.orders) {
                if (header.orderNumber == order.numberOrder)
                    return header;
            }
            return std::nullopt;
        };
        // The dish belongs to this family, so the order shows here; the board of another family,
        // asked further down, must not have it.
        const KitchenStateModel dishes = board(QStringLiteral("Platos fuertes"));
        QCOMPARE(dishes.family, std::optional<QString>(QStringLiteral("Platos fuertes")));
        const auto header = onBoard(dishes);
        QVERIFY(header && header->orderDetails);
        const OrderDetailModel line = header->orderDetails->first();
        QCOMPARE(line.deliveredCounter, 0);
        QVERIFY(!onBoard(board(QStringLiteral("Postres"))));

        // Names the order line and its product. Each call serves one unit, so the counter goes
        // from 0 to 1 of the 3 ordered and the order stays on the board.
        const UpdateKitchenOrderRequest served{line.id, line.productId};
        awaitTask(KitchenRepository().updateOrderDetail(served));
        QCOMPARE(onBoard(board(std::nullopt))->orderDetails->first().deliveredCounter, 1);

        const QString pdf = awaitTask(TemplatesRepository().print(PrintRequests::forOrder(id)));
        // The document arrives as base64 text; decoded, a PDF file begins with these four
        // characters.
        QVERIFY(QByteArray::fromBase64(pdf.toLatin1()).startsWith("%PDF"));

        const DeleteOrderRequest cancel{id};
        // Deleting an order cancels it. It leaves the board although two units are unserved, but
        // it keeps its row in the list with the state Cancelled.
        awaitTask(OrdersRepository().delete_(cancel));
        QVERIFY(!onBoard(board(std::nullopt)));
        const OrdersStateModel newest = awaitTask(OrdersRepository().orders(search(1, "", "")));
        // The list puts the newest order first, so the one created above is at the top; an order
        // added in between would break this.
        QCOMPARE(newest.rows.first().order.id, id);
        QCOMPARE(newest.rows.first().order.state, QStringLiteral("Cancelled"));
    }

    // The order editor's save: an open order takes the changed lines and keeps
    // its state, comment and the units the kitchen served; a closed one is
    // refused.
    void anOpenOrderIsUpdatedAndAClosedOneRefused() {
        // An open order of the sample. It needs at least two lines: one is dropped below and the
        // first is still compared afterwards.
        const SearchOrderRequest nine{9};
        EditOrderStateModel order = awaitTask(OrdersRepository().order(nine));
        QCOMPARE(order.state, QStringLiteral("Active"));
        QVERIFY(!order.products.isEmpty());
        // One line is changed and one removed, so the save has to replace the stored lines and not
        // merely add to them.
        order.products.first().quantity += 2;
        order.products.removeLast();
        // The request is built by the editor's own function, so the test also covers how the
        // editor turns its state into a request.
        awaitTask(OrdersRepository().update(EditOrderBloc::updateRequest(order)));
        const EditOrderStateModel stored = awaitTask(OrdersRepository().order(nine));
        // Compared with the edited copy and not with fixed numbers, so the test does not depend on
        // the quantities of the sample.
        QCOMPARE(stored.products.size(), order.products.size());
        QCOMPARE(stored.products.first().quantity, order.products.first().quantity);
        // The state, the comment and the number were left alone in the editor and must be so after
        // the save.
        QCOMPARE(stored.state, order.state);
        QCOMPARE(stored.comment, order.comment);
        QCOMPARE(stored.numberOrder, order.numberOrder);

        const EditOrderStateModel completed =
            awaitTask(OrdersRepository().order(SearchOrderRequest{1}));
        QCOMPARE(completed.state, QStringLiteral("Completed"));
        // The completed order is sent back unchanged, so its state is what remains as the reason
        // for the refusal.
        const UpdateOrderRequest refused = EditOrderBloc::updateRequest(completed);
        QCOMPARE(textFailure([&] { awaitTask(OrdersRepository().update(refused)); }),
                 QStringLiteral("validation_error"));
    }

    // The sample invoices list, open with their payments, go to the tax
    // authority and the ERP, print, and are invalidated once.
    void invoicesAreListedViewedSentAndInvalidated() {
        const InvoiceStateModel list = awaitTask(InvoicesRepository().invoices(search(1, "", "")));
        // Holds only while no invoice has been added, so this test stays ahead of the two that
        // create one.
        QCOMPARE(list.metadata.totalCount, 5);
        QSet<QString> states;
        int withErpReport = 0;
        for (const InvoiceModel &row : list.rows) {
            states.insert(row.header.state);
            // Counts the rows that carry a report of an ERP error.
            withErpReport += row.errorErp ? 1 : 0;
        }
        QCOMPARE(states, (QSet<QString>{"Completed", "Invalidated"}));
        QCOMPARE(withErpReport, 1);
        // The last part of the number is enough to find the invoice, whose full number is
        // 001-002-000000103.
        const InvoiceStateModel found =
            awaitTask(InvoicesRepository().invoices(search(1, "", "", "000000103")));
        QCOMPARE(found.rows.size(), 1);

        // Paid in two parts; its bread was sold at 0.35, above today's range.
        const ViewInvoiceStateModel three = awaitTask(InvoicesRepository().invoice({3}));
        QCOMPARE(three.invoiceNumber, QStringLiteral("001-002-000000103"));
        QCOMPARE(three.payments.size(), 2);
        QVERIFY(three.pricesList && !three.pricesList->isEmpty());
        // The price is the one it was billed at, kept with the invoice; it is not taken from the
        // price list that comes along for the view.
        QCOMPARE(three.products.first().price, 0.35);
        QCOMPARE(textFailure([] { awaitTask(InvoicesRepository().invoice({999})); }),
                 QStringLiteral("not_found_error"));

        const QString document =
            awaitTask(TemplatesRepository().print(PrintRequests::forInvoice(3)));
        QVERIFY(QByteArray::fromBase64(document.toLatin1()).startsWith("%PDF"));

        // One invoice goes to the tax authority alone, another to the ERP, and then all that
        // remain go to the tax authority. Sending them all after one has gone must not fail.
        awaitTask(InvoicesRepository().sendToSRI(3));
        awaitTask(InvoicesRepository().sendToERP(5));
        awaitTask(InvoicesRepository().sendAllToSRI());
        const InvoiceStateModel after = awaitTask(InvoicesRepository().invoices(search(1, "", "")));
        for (const InvoiceModel &row : after.rows) {
            // One comparison for both cases: a completed invoice must be marked as sent, and an
            // invalidated one must have been passed over.
            QCOMPARE(row.sendToSRI, row.header.state == QLatin1String("Completed"));
            // Invoice 5 was sent to the ERP by itself above, and a successful sending clears its
            // error report.
            if (row.header.id == 5)
                QVERIFY(!row.errorErp);
        }
        // One the tax authority has authorised has a related document there.
        QCOMPARE(textFailure([] { awaitTask(InvoicesRepository().cancel({1})); }),
                 QStringLiteral("Related Document"));
        // Invoice 4 is invalidated already, so this refusal comes from its state and has another
        // text than the one for a related document.
        QCOMPARE(textFailure([] { awaitTask(InvoicesRepository().cancel({4})); }),
                 QStringLiteral("validation_error"));
    }

    // A new invoice prints its own figures: its subtotal, each tax and its user.
    void aNewInvoicePrintsItsFigures() {
        // Four units at 1.50 make a subtotal of 6.00; 15% on that is 0.90 and the total 6.90, the
        // figures looked for in the printed text. The 100 paid covers the total.
        const QByteArray sale = R"({"clientId": 5, "valuePaid": 100, "orderIds": [],
            "paymentType": "Cash", "products": [{"productId": 1, "quantity": 4, "price": 1.5,
            "discount": 0}]})";
        const RawAnswer paid = rawExchange("POST", _demo.server().api("/invoices/create"), sale,
                                           _demo.session().storedPair().token);
        QCOMPARE(paid.status, 200);
        const qint64 id = paid.json().value("invoiceHeaderId").toInteger();
        const QString printed =
            awaitTask(TemplatesRepository().print(PrintRequests::forInvoice(id)));
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(QByteArray::fromBase64(printed.toLatin1()));
        // Closed before it is loaded, so that all bytes are on disk. A QTemporaryFile is removed
        // when the object goes, not when it is closed, so the name is still good.
        file.close();
        QPdfDocument document;
        QCOMPARE(document.load(file.fileName()), QPdfDocument::Error::None);
        // Reads page 0 only, so the figures have to fit on the first page.
        const QString text = document.getAllText(0).text();
        // The last entry is the name of the user who made the invoice. On a failure the message
        // shows the missing figure and the whole text it was searched in.
        for (const QString &figure :
             {QStringLiteral("Subtotal"), QStringLiteral("$ 6.00"), QStringLiteral("IVA 15%"),
              QStringLiteral("$ 0.90"), QStringLiteral("$ 6.90"), QStringLiteral("Gabriela")})
            QVERIFY2(text.contains(figure), qPrintable(figure + QStringLiteral(" in: ") + text));
    }

    // The templates: the sample list, a new one (the default of its type
    // takes the flag from the old default), the switch, the preview of each
    // type as a PDF document, and the deletion.
    void templatesAreKeptAndPreviewed() {
        // Sorted by description, ascending, which fixes the order of the names that the
        // comparisons below expect.
        const auto all = [] {
            return awaitTask(TemplatesRepository().paginatedTemplates(
                search(1, QStringLiteral("Description"), QStringLiteral("asc"))));
        };
        // A template without the flag counts as not being the default. The names come in the order
        // of the list above.
        const auto defaults = [&all] {
            QStringList names;
            for (const TemplateModel &row : all().templates) {
                if (row.byDefault.value_or(false))
                    names << row.description.value_or(QString());
            }
            return names;
        };
        QCOMPARE(all().metadata.totalCount, 4);
        // Four templates, three of them defaults: the fourth exists without being the default of
        // its type.
        QCOMPARE(defaults(), (QStringList{"Factura estandar", "Nota de credito", "Pedido cocina"}));
        // The section between the two lines marks is repeated for each line of the document and
        // prints its item name.
        const QByteArray html = "<html><body>{{#lines}}{{itemName}}{{/lines}}</body></html>";
        // Sent as a default of the type IN, so it pushes out the invoice template that had the
        // flag. The file is base64, a space and its ending, like a product's photo.
        const CreateTemplateRequest created{QStringLiteral("Factura 2"), QStringLiteral("IN"), true,
                                            QString::fromLatin1(html.toBase64()) + " html"};
        awaitTask(TemplatesRepository().create(created));
        QCOMPARE(all().metadata.totalCount, 5);
        QCOMPARE(defaults(), (QStringList{"Factura 2", "Nota de credito", "Pedido cocina"}));
        // Both invoice templates match the search. Sorting by the flag, descending, puts the
        // default first, so the first row is the new one.
        const TemplatesStateModel found = awaitTask(TemplatesRepository().paginatedTemplates(search(
            1, QStringLiteral("ByDefault"), QStringLiteral("desc"), QStringLiteral("factura"))));
        QCOMPARE(found.templates.size(), 2);
        const TemplateModel mine = found.templates.first();
        QCOMPARE(mine.description, std::optional<QString>("Factura 2"));
        // The list does not hand back the file as it was sent: the url is set, but the base64
        // content is not in it.
        QVERIFY(mine.url && !mine.url->contains(QString::fromLatin1(html.toBase64())));
        // Turns the flag of the template round. It was the default, so afterwards the type IN has
        // none: the old default does not get the flag back.
        const UpdateTemplateRequest switched = UpdateTemplateRequest::switchDefault(mine);
        awaitTask(TemplatesRepository().update(switched));
        QCOMPARE(defaults(), (QStringList{"Nota de credito", "Pedido cocina"}));
        // One template is previewed as all three types, though it is stored as IN. A preview takes
        // the type from the request, unlike the update, which refuses a type that is not the
        // template's own.
        for (const QString type : {"OR", "IN", "CN"}) {
            const GenerateTemplateRequest preview = PrintRequests::preview(mine.id, false, type);
            const QString document = awaitTask(TemplatesRepository().print(preview));
            QVERIFY2(QByteArray::fromBase64(document.toLatin1()).startsWith("%PDF"),
                     qPrintable(type));
        }
        // Takes the new template out again, which brings the count back to the four of the sample.
        const DeleteTemplateRequest removed{mine.id};
        awaitTask(TemplatesRepository().delete_(removed));
        QCOMPARE(all().metadata.totalCount, 4);
    }

    void aCreditNoteIsViewedWithItsRefundsAndPrinted() {
        const ViewCreditNoteStateModel two = awaitTask(CreditNotesRepository().creditNote({2}));
        // The identifier in the request is 2, and the printed numbers are other values; both the
        // note's number and that of its invoice are optional in the view.
        QCOMPARE(two.creditNoteNumber, std::optional<QString>("001-003-000000012"));
        QCOMPARE(two.invoiceNumber, std::optional<QString>("001-002-000000102"));
        QCOMPARE(two.payments.size(), 1);
        QVERIFY(!two.products.isEmpty());
        // An unknown note gives the same text as an unknown invoice.
        QCOMPARE(textFailure([] { awaitTask(CreditNotesRepository().creditNote({999})); }),
                 QStringLiteral("not_found_error"));
        const QString document =
            awaitTask(TemplatesRepository().print(PrintRequests::forCreditNote(2)));
        QVERIFY(QByteArray::fromBase64(document.toLatin1()).startsWith("%PDF"));
    }

    // A counter that invoices an order at once (paid first) completes it
    // before it is cooked: the kitchen board still shows it while it has units
    // to serve, and lets them be served; served whole, it leaves the board.
    void anOrderInvoicedAtOnceReachesTheKitchen() {
        CreateOrderRequest ordered;
        ordered.clientId = 5;
        // Product 1, two units at 1.5, no discount, 3 in total. Two units are the least that show
        // an order half served.
        ordered.products = {{1, 2, 1.5, 0, 3}};
        const qint64 id = awaitTask(OrdersRepository().create(ordered));
        // The server prepares the invoice from the order, the helper pays it in cash and the
        // result is stored, the same steps as on the screen.
        const NewInvoiceStateModel prepared = awaitTask(InvoicesRepository().prepare(id));
        awaitTask(InvoicesRepository().create(NewInvoiceScreen::cashPayment(prepared)));
        const EditOrderStateModel order =
            awaitTask(OrdersRepository().order(SearchOrderRequest{id}));
        QCOMPARE(order.state, QStringLiteral("Completed"));

        // Asks for the whole board at each call and matches by order number, so it can be used
        // after each serving.
        const auto onBoard = [&order]() -> std::optional<OrderHeaderModel> {
            const KitchenOrderRequest everything{std::nullopt, false};
            for (const OrderHeaderModel &header :
                 awaitTask(KitchenRepository().fetchOrders(everything)).orders) {
                if (header.orderNumber == order.numberOrder)
                    return header;
            }
            return std::nullopt;
        };
        std::optional<OrderHeaderModel> shown = onBoard();
        QVERIFY(shown && shown->orderDetails);
        const OrderDetailModel line = shown->orderDetails->first();
        QCOMPARE(line.deliveredCounter, 0);
        // The same request is sent three times: the first takes the counter from 0 to 1, the
        // second serves the last unit and the third is refused.
        const UpdateKitchenOrderRequest served{line.id, line.productId};
        awaitTask(KitchenRepository().updateOrderDetail(served));
        shown = onBoard();
        QVERIFY(shown);
        QCOMPARE(shown->orderDetails->first().deliveredCounter, 1);
        awaitTask(KitchenRepository().updateOrderDetail(served));
        // With 2 of 2 units served there is nothing left to cook. The order was completed before,
        // so it was not its state that kept it on the board.
        QVERIFY(!onBoard());
        // A line cannot be served beyond its quantity, even by a request that was good a moment
        // ago.
        QCOMPARE(textFailure([&] { awaitTask(KitchenRepository().updateOrderDetail(served)); }),
                 QStringLiteral("validation_error"));
    }

    // The sample credit notes go to the ERP, all at once, without going to the
    // tax authority; one goes there on its own when completed, and one is
    // invalidated unless the tax authority holds it or it is invalidated already.
    void creditNotesAreSentAndInvalidated() {
        // Reads the list again and keys it by identifier. QHash::value gives a default note for an
        // identifier that is not on the page, so a check on a missing row fails without a crash.
        const auto rows = [] {
            QHash<qint64, CreditNoteModel> byId;
            const CreditNoteStateModel page =
                awaitTask(CreditNotesRepository().creditNotes(search(1, "", "")));
            for (const CreditNoteModel &row : page.rows)
                byId.insert(row.header.id, row);
            return byId;
        };
        // Note 4 starts with an ERP error, or the check after the sending would prove nothing.
        QVERIFY(rows().value(4).errorErp);
        awaitTask(CreditNotesRepository().sendToERP(4));
        QVERIFY(!rows().value(4).errorErp);
        awaitTask(CreditNotesRepository().sendAllToERP());
        for (const CreditNoteModel &row : rows()) {
            // After the sending this flag is expected to be off, while sendToSRI below is expected
            // to be on once a note has gone; the two must not be read alike.
            QVERIFY(!row.sendToERP);
            QVERIFY(!row.errorErp);
        }
        // Read after the run to the ERP, so it shows that the run did not send the note to the tax
        // authority as well.
        QVERIFY(!rows().value(2).sendToSRI);
        awaitTask(CreditNotesRepository().sendToSRI(2));
        QVERIFY(rows().value(2).sendToSRI);
        // Note 3 is invalidated, as its refused cancellation below shows too, and such a note
        // cannot be sent.
        QCOMPARE(textFailure([] { awaitTask(CreditNotesRepository().sendToSRI(3)); }),
                 QStringLiteral("validation_error"));
        QCOMPARE(textFailure([] { awaitTask(CreditNotesRepository().sendToERP(999)); }),
                 QStringLiteral("not_found_error"));

        // Three refusals with three texts: the tax authority holds note 1, note 3 is invalidated
        // already and 999 does not exist.
        QCOMPARE(textFailure([] { awaitTask(CreditNotesRepository().cancel({1})); }),
                 QStringLiteral("delete_credit_note_error"));
        QCOMPARE(textFailure([] { awaitTask(CreditNotesRepository().cancel({3})); }),
                 QStringLiteral("validation_error"));
        QCOMPARE(textFailure([] { awaitTask(CreditNotesRepository().cancel({999})); }),
                 QStringLiteral("not_found_error"));
        // The one just sent is authorised there at once.
        QCOMPARE(textFailure([] { awaitTask(CreditNotesRepository().cancel({2})); }),
                 QStringLiteral("delete_credit_note_error"));
        // Note 4 went to the ERP but not to the tax authority, so it can still be invalidated.
        awaitTask(CreditNotesRepository().cancel({4}));
        QCOMPARE(rows().value(4).header.state, QStringLiteral("Invalidated"));
    }
};

// Makes the main function, with an application object created before the tests run. The generated
// file has to be included after the class, because a class with Q_OBJECT that lives in a source
// file has no header for moc.
QTEST_MAIN(TestDemoServer)
#include "tst_demo_server.moc"
