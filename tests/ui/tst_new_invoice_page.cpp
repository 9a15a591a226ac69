#include "sample_clients.h"
#include "sample_orders.h"
#include "sample_products.h"
#include "sample_records.h"
#include "signed_in_screen.h"

#include "data/services/database/box.h"
#include "data/services/database/vault_storage.h"
#include "domain/blocs/sellers/sellers_bloc.h"
#include "locators/locator.h"
#include "platform/json/json.h"
#include "platform/localization/localization.h"
#include "ui/pages/home/new_invoice/new_invoice_page.h"
#include "ui/views/order_editor/order_editor_main_view.h"
#include "ui/views/order_editor/search_order_products_view.h"
#include "ui/widgets/home/new_invoice/invoice_orders_table.h"
#include "ui/widgets/home/order_editor/order_details.h"
#include "ui/widgets/home/order_editor/order_products_table.h"
#include "ui/widgets/home/order_editor/orders_buttons.h"
#include "ui/widgets/home/order_editor/orders_table.h"
#include "ui/widgets/home/order_editor/popup_search_field.h"
#include "ui/widgets/home/order_editor/search_bar.h"
#include "ui/widgets/misc/custom_data_table.h"
#include "ui/widgets/misc/form_text_field.h"
#include "utilities/general/debouncer.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace new_invoice;

namespace {
const QString productsPath = ServerSession::api("/products/");
const QString userPath = ServerSession::api("/authentication/CurrentUser");
const QString orderSearchPath = ServerSession::api("/orders/invoiceSearch");
const QString fromOrdersPath = ServerSession::api("/invoices/generateFromOrders");

// The orders with these ids, as the order search answers them.
QByteArray ordersPage(const QList<qint64> &ids) {
    QList<OrderModel> rows;
    for (const OrderModel &row : SampleOrders::rows())
        if (ids.contains(row.order.id))
            rows.append(row);
    return SampleOrders::page(rows, PaginationMetadataModel::initial());
}

// The check box of a row of the order pop-up.
QCheckBox *orderBox(new_invoice::InvoiceOrdersTable *orders, int row) {
    CustomDataTable *table = orders->table();
    table->scrollTo(table->model()->index(row, 0));
    QWidget *cell = table->indexWidget(table->model()->index(row, 0));
    return cell ? (qobject_cast<QCheckBox *>(cell) ? qobject_cast<QCheckBox *>(cell)
                                                   : cell->findChild<QCheckBox *>())
                : nullptr;
}

// Bread with its tax and 5 units in stock, under stock control.
ProductModel bread() {
    ProductModel product = SampleOrders::product(1);
    product.stock = 5;
    product.taxes = QList<ProductTaxModel>{
        {.taxId = 3, .tax = TaxModel{.id = 3, .value = 15, .taxOnTax = "Normal"}}};
    return product;
}

// The new-invoice page as a signed-in user sees it; the server reports the
// user's cash box as `cashbox` says ("open", "closed", "unknown") and the
// user's invoice number, which the vault keeps too; a user in restaurant mode
// picks products from the mosaic.
class NewInvoiceScreen : public SignedInScreen {
public:
    explicit NewInvoiceScreen(FakeServer &server, const QString &cashbox = "open",
                              bool invoicesWithoutCashbox = false,
                              const QString &invoiceNumber = "001-002", bool restaurantMode = true)
        : SignedInScreen(server, {"/home/invoices/create", "/home/clients"}) {
        watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
        SampleProducts::answerOrderEditor(_server);
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({bread()})));
        QJsonObject user = SampleRecords::currentUser();
        QJsonObject inner = user.value("user").toObject();
        QJsonObject company = inner.value("company").toObject();
        company["cashboxValidation"] = invoicesWithoutCashbox;
        inner["company"] = company;
        inner["invoiceNumber"] = invoiceNumber;
        inner["restaurantMode"] = restaurantMode;
        user["user"] = inner;
        user["roleRoutes"] = QJsonArray{"/home/invoices/create", "/home/clients"};
        if (cashbox == "unknown")
            user.remove("isCashboxClosed");
        else
            user["isCashboxClosed"] = cashbox == "closed";
        _server.on("GET", userPath,
                   FakeAnswer::json(200, QJsonDocument(user).toJson(QJsonDocument::Compact)));
        showWindow();
        storeInvoiceNumber(invoiceNumber);
    }
    // The stored user's invoice number.
    void storeInvoiceNumber(const QString &number) {
        QVariantMap stored = session().vault().storage()->box().get("UserInfo").toMap();
        stored.insert("invoiceNumber", number);
        session().vault().storage()->box().put("UserInfo", stored);
    }
    NewInvoicePage *open(const QString &location) {
        goTo(location);
        NewInvoicePage *page = content<NewInvoicePage>();
        if (page && !QTest::qWaitFor([page] { return !page->isBusy(); }))
            qWarning("the invoice gate did not decide");
        return page;
    }
};
} // namespace

// The page of "/home/invoices/create": the gate on every way in, its own state
// holder, the lines table and "Pay".
class TestNewInvoicePage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // Whatever leads to the page (a typed address, a client's or a product's
    // link), the cash box and the invoice number decide first.
    void gateHoldsOnEveryWayIn_data() {
        QTest::addColumn<QString>("cashbox");
        QTest::addColumn<bool>("withoutCashbox");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("refusal");
        const QString product = "/home/invoices/create?productId=P1";
        const QString client = "/home/invoices/create?clientId=1710034065";
        QTest::newRow("open, product link") << "open" << false << "001-002" << product << "";
        QTest::newRow("closed but allowed, client link")
            << "closed" << true << "001-002" << client << "";
        QTest::newRow("closed, typed") << "closed" << false << "001-002"
                                       << "/home/invoices/create"
                                       << "The cash box is closed";
        QTest::newRow("closed, product link")
            << "closed" << false << "001-002" << product << "The cash box is closed";
        QTest::newRow("unknown, client link")
            << "unknown" << false << "001-002" << client << "Open the cash box first";
        QTest::newRow("no invoice number")
            << "open" << false << "" << product
            << "You have no invoice number; ask your administrator for one";
    }
    void gateHoldsOnEveryWayIn() {
        QFETCH(QString, cashbox);
        QFETCH(bool, withoutCashbox);
        QFETCH(QString, number);
        QFETCH(QString, location);
        QFETCH(QString, refusal);
        NewInvoiceScreen screen(_server, cashbox, withoutCashbox, number);
        NewInvoicePage *page = screen.open(location);
        QVERIFY(page);
        if (refusal.isEmpty()) {
            QVERIFY(page->bloc());
            QVERIFY(!page->refusal());
            if (location.contains("productId"))
                QTRY_COMPARE(page->bloc()->model().products.size(), 1);
            else if (location.contains("clientId"))
                QTRY_COMPARE(page->bloc()->model().client.id, SampleClients::clients().first().id);
            return;
        }
        QVERIFY(!page->bloc());
        QVERIFY(page->refusal());
        QCOMPARE(page->refusal()->text(), refusal);
        QTRY_VERIFY(screen.bars().contains(refusal));
        // Nothing was searched for the refused page.
        QTest::qWait(50);
        QVERIFY(screen.queriesTo(productsPath).isEmpty());
        QVERIFY(screen.queriesTo(ServerSession::api("/clients/")).isEmpty());
    }

    // A line billed above the stock shows what is billed, marked; "Add" asks
    // for no more, and the totals count every unit.
    void overStockShowsTheRealQuantity() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        page->bloc()->add(AddInvoiceProductEvent(bread(), 8, 0));
        screen.settle();
        order_editor::OrdersTable *lines = page->mainView()->lines();
        QLineEdit *quantity = nullptr;
        QTRY_VERIFY((quantity = lines->findChild<QLineEdit *>("quantityField")));
        QCOMPARE(quantity->text(), QStringLiteral("8.0"));
        QVERIFY(quantity->property("overStock").toBool());
        QVERIFY(quantity->toolTip().contains("5.0"));
        auto *add = lines->findChild<QToolButton *>("addButton");
        QTest::mouseClick(add, Qt::LeftButton);
        screen.settle();
        QCOMPARE(page->bloc()->model().products.first().quantity, 8.0);
        // Subtract still works; 7 is still above the stock.
        QTest::mouseClick(lines->findChild<QToolButton *>("subtractButton"), Qt::LeftButton);
        screen.settle();
        QCOMPARE(page->bloc()->model().products.first().quantity, 7.0);
    }

    // An emptied discount is no discount.
    void emptiedDiscountIsZero() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        page->bloc()->add(AddInvoiceProductEvent(bread(), 2, 10));
        screen.settle();
        order_editor::OrdersTable *lines = page->mainView()->lines();
        QLineEdit *discount = nullptr;
        QTRY_VERIFY((discount = lines->findChild<QLineEdit *>("discountField")));
        QCOMPARE(discount->text(), QStringLiteral("10.0"));
        discount->setFocus();
        discount->selectAll();
        QTest::keyClick(discount, Qt::Key_Backspace);
        lines->pendingWait()->flush();
        screen.settle();
        QCOMPARE(page->bloc()->model().products.first().discount, 0.0);
        QCOMPARE(page->bloc()->model().products.first().discountPercent, 0.0);
    }

    // A discount typed in one row is not lost to a unit added in another
    // before its wait has ended: both reach the invoice.
    void pendingDiscountSurvivesAnotherRow() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        ProductModel milk = bread();
        milk.id = 2;
        milk.name = "Leche";
        page->bloc()->add(AddInvoiceProductEvent(bread(), 1, 0));
        page->bloc()->add(AddInvoiceProductEvent(milk, 1, 0));
        screen.settle();
        order_editor::OrdersTable *lines = page->mainView()->lines();
        QList<QLineEdit *> discounts;
        QTRY_COMPARE((discounts = lines->findChildren<QLineEdit *>("discountField")).size(), 2);
        // Milk, added last, is the top row.
        discounts.first()->setFocus();
        discounts.first()->selectAll();
        QTest::keyClicks(discounts.first(), "12");
        QTest::mouseClick(lines->findChildren<QToolButton *>("addButton").last(), Qt::LeftButton);
        screen.settle();
        QTRY_COMPARE(page->bloc()->model().products.first().quantity, 2.0);
        QCOMPARE(page->bloc()->model().products.last().discount, 12.0);
    }

    // "Pay" says what is missing, or asks once for the payment dialog; it is
    // off while a payment is being recorded.
    void payAsksForThePaymentOnce() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        QPushButton *pay = page->mainView()->details()->buttons()->saveButton();
        QCOMPARE(pay->text(), QStringLiteral("Pay"));
        QTest::mouseClick(pay, Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Please select a product"));

        int opened = 0;
        page->bloc()->listen(page, [&opened](const NewInvoiceBloc::StatePtr &state) {
            opened += dynamic_cast<const ShowCreatePayment *>(state.get()) ? 1 : 0;
        });
        page->bloc()->add(AddInvoiceProductEvent(bread(), 2, 0));
        screen.settle();
        QTest::mouseClick(pay, Qt::LeftButton);
        QTest::mouseClick(pay, Qt::LeftButton);
        screen.settle();
        QCOMPARE(opened, 1);
        QVERIFY(pay->isEnabled());

        FakeAnswer slow = FakeAnswer::json(200, R"({"id":1,"companyId":4,"orderNumber":"",)"
                                                R"("total":3.45,"invoiceNumber":"",)"
                                                R"("documentNumber":"","invoiceHeaderId":88})");
        slow.delayMs = 150;
        _server.on("POST", ServerSession::api("/invoices/create"), slow);
        page->bloc()->add(CreateInvoiceEvent(CreateInvoiceRequest{.total = 3.45}));
        QTRY_VERIFY(!pay->isEnabled());
        screen.settle();
        QTRY_VERIFY(pay->isEnabled());
        QCOMPARE(page->bloc()->model().invoiceHeaderId, std::optional<qint64>(88));
    }

    // Orders being made into the invoice leave only the busy mark.
    void conversionShowsOnlyTheBusyMark() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        FakeAnswer slow = FakeAnswer::json(500, "{}");
        slow.delayMs = 150;
        _server.on("GET", ServerSession::api("/invoices/generateFromOrder/21"), slow);
        page->bloc()->add(AddInvoiceOrderEvent(21));
        QTRY_VERIFY(page->isBusy());
        screen.settle();
        QTRY_VERIFY(!page->isBusy());
    }

    // Ticks are kept by order id across the pop-up's searches: a new list shows
    // a tick only beside a chosen order, and "Accept" still converts an order
    // the new list no longer shows, in ticking order.
    void orderPopupKeepsTheSelectionAcrossSearches() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        _server.on("GET", orderSearchPath, FakeAnswer::json(200, ordersPage({21, 22, 23})));
        page->bloc()->add(SearchInvoiceOrderEvent("0000"));
        new_invoice::InvoiceOrdersTable *orders = nullptr;
        QTRY_VERIFY((orders = SignedInScreen::dialogView<new_invoice::InvoiceOrdersTable>()));
        QCOMPARE(orders->shown().size(), 3);

        // "Accept" with nothing ticked does nothing.
        QTest::mouseClick(orders->acceptButton(), Qt::LeftButton);
        QVERIFY(SignedInScreen::dialog());
        QVERIFY(_server.requestsTo("POST", fromOrdersPath).isEmpty());

        QCheckBox *first = nullptr;
        QTRY_VERIFY((first = orderBox(orders, 0)));
        first->click();
        orderBox(orders, 2)->click();
        QCOMPARE(orders->selection(), (QList<qint64>{21, 23}));

        // The second search lists 22 and 23 only: 22 sits where 21 was and is
        // not ticked, 23 still is.
        _server.on("GET", orderSearchPath, FakeAnswer::json(200, ordersPage({22, 23})));
        SignedInScreen::type(orders->searchField()->field()->edit(), "2");
        QTRY_COMPARE(orders->shown().size(), 2);
        QTRY_VERIFY(orderBox(orders, 1));
        QVERIFY(!orderBox(orders, 0)->isChecked());
        QVERIFY(orderBox(orders, 1)->isChecked());
        orderBox(orders, 0)->click();
        orderBox(orders, 1)->click(); // 23 cleared
        QCOMPARE(orders->selection(), (QList<qint64>{21, 22}));

        _server.on("POST", fromOrdersPath, FakeAnswer::json(500, "{}"));
        QTest::mouseClick(orders->acceptButton(), Qt::LeftButton);
        QTRY_COMPARE(_server.requestsTo("POST", fromOrdersPath).size(), 1);
        QCOMPARE(_server.requestsTo("POST", fromOrdersPath).first().body,
                 QByteArray(R"({"ordersList":[21,22]})"));
        QTRY_VERIFY(!SignedInScreen::dialog());
        screen.settle();
    }

    // A tap on a row (not on its box) converts that order alone, whatever is
    // ticked.
    void orderPopupRowTapConvertsThatOrder() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        _server.on("GET", orderSearchPath, FakeAnswer::json(200, ordersPage({21, 22})));
        page->bloc()->add(SearchInvoiceOrderEvent("0000"));
        new_invoice::InvoiceOrdersTable *orders = nullptr;
        QTRY_VERIFY((orders = SignedInScreen::dialogView<new_invoice::InvoiceOrdersTable>()));
        QTRY_VERIFY(orderBox(orders, 0));
        orderBox(orders, 0)->click();
        const QString fromOrder22 = ServerSession::api("/invoices/generateFromOrder/22");
        _server.on("GET", fromOrder22, FakeAnswer::json(500, "{}"));
        CustomDataTable *table = orders->table();
        const QRect cell = table->visualRect(table->model()->index(1, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(_server.requestsTo("GET", fromOrder22).size(), 1);
        QVERIFY(_server.requestsTo("POST", fromOrdersPath).isEmpty());
        QTRY_VERIFY(!SignedInScreen::dialog());
        screen.settle();
    }

    // The invoice's product pop-up holds quantities within the stock; a
    // product sold without stock control steps below zero, and such a row
    // adds nothing and says nothing.
    void productPopupSteppersKeepToTheStock_data() {
        QTest::addColumn<bool>("withoutControl");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("shown");
        QTest::newRow("add at the stock") << false << 3.0 << "3" << 1 << "3.0";
        QTest::newRow("add to a fractional stock") << false << 5.5 << "4" << 1 << "5.5";
        QTest::newRow("subtract under zero") << false << 3.0 << "0.5" << -1 << "0.0";
        QTest::newRow("no stock") << false << 0.0 << "1" << 1 << "0.0";
        QTest::newRow("without control") << true << 3.0 << "0" << -1 << "-1.0";
        QTest::newRow("without control, above") << true << 3.0 << "3" << 1 << "4.0";
    }
    void productPopupSteppersKeepToTheStock() {
        QFETCH(bool, withoutControl);
        QFETCH(double, stock);
        QFETCH(QString, start);
        QFETCH(int, change);
        QFETCH(QString, shown);
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        ProductModel product = bread();
        product.stock = stock;
        product.disableStockControl = withoutControl;
        ProductModel other = SampleOrders::product(2);
        _server.on("GET", productsPath,
                   FakeAnswer::json(200, SampleProducts::page({product, other})));
        page->bloc()->add(SearchInvoiceProductEvent("B"));
        order_editor::OrderProductsTable *products = nullptr;
        QTRY_VERIFY((products = SignedInScreen::dialogView<order_editor::OrderProductsTable>()));
        QLineEdit *quantity = nullptr;
        QTRY_VERIFY((quantity = products->table()->findChild<QLineEdit *>("pickQuantityField")));
        quantity->setText(start);
        emit quantity->textEdited(start);
        QToolButton *step = products->table()->findChild<QToolButton *>(
            change > 0 ? "addButton" : "subtractButton");
        QTest::mouseClick(step, Qt::LeftButton);
        QCOMPARE(quantity->text(), shown);

        if (shown.startsWith('-')) {
            const QStringList before = screen.bars();
            const QRect cell =
                products->table()->visualRect(products->table()->model()->index(0, 1));
            QTest::mouseClick(products->table()->viewport(), Qt::LeftButton, {}, cell.center());
            screen.settle();
            QVERIFY(page->bloc()->model().products.isEmpty());
            QCOMPARE(screen.bars(), before);
        }
    }

    // Typing above the stock is refused: the previous text stays.
    void productPopupRefusesAQuantityAboveTheStock() {
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        ProductModel product = bread();
        product.stock = 3;
        _server.on(
            "GET", productsPath,
            FakeAnswer::json(200, SampleProducts::page({product, SampleOrders::product(2)})));
        page->bloc()->add(SearchInvoiceProductEvent("B"));
        order_editor::OrderProductsTable *products = nullptr;
        QTRY_VERIFY((products = SignedInScreen::dialogView<order_editor::OrderProductsTable>()));
        QLineEdit *quantity = nullptr;
        QTRY_VERIFY((quantity = products->table()->findChild<QLineEdit *>("pickQuantityField")));
        quantity->selectAll();
        QTest::keyClick(quantity, Qt::Key_4);
        QCOMPARE(quantity->text(), QString("1"));
        quantity->selectAll();
        QTest::keyClick(quantity, Qt::Key_2);
        QCOMPARE(quantity->text(), QString("2"));
    }

    // "Added product" shows only after the product was really added: not for
    // a quantity that is no number.
    void productMessageOnlyOnARealAdd() {
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        ProductModel product = bread();
        product.disableStockControl = true;
        _server.on(
            "GET", productsPath,
            FakeAnswer::json(200, SampleProducts::page({product, SampleOrders::product(2)})));
        page->bloc()->add(SearchInvoiceProductEvent("B"));
        order_editor::OrderProductsTable *products = nullptr;
        QTRY_VERIFY((products = SignedInScreen::dialogView<order_editor::OrderProductsTable>()));
        QLineEdit *quantity = nullptr;
        QTRY_VERIFY((quantity = products->table()->findChild<QLineEdit *>("pickQuantityField")));
        quantity->selectAll();
        QTest::keyClicks(quantity, "x");
        QCOMPARE(quantity->text(), QString("x"));
        CustomDataTable *table = products->table();
        const QRect cell = table->visualRect(table->model()->index(0, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        screen.settle();
        QVERIFY(page->bloc()->model().products.isEmpty());
        QVERIFY(!screen.bars().join('|').contains("Added product"));

        quantity->selectAll();
        QTest::keyClicks(quantity, "2");
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(page->bloc()->model().products.size(), 1);
        QTRY_VERIFY(screen.bars().join('|').contains("Added product " + product.name));
        QVERIFY(SignedInScreen::dialog()); // stays open for more
    }
};

QTEST_MAIN(TestNewInvoicePage)
#include "tst_new_invoice_page.moc"
