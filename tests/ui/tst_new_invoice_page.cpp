#include "editor_tab_order.h"
#include "new_invoice_screen.h"
#include "sample_clients.h"

#include "platform/json/json.h"
#include "platform/localization/localization.h"
#include "platform/time/debouncer.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/search_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace new_invoice;

namespace {
const QString productsPath = NewInvoiceScreen::productsPath;

ProductModel bread() {
    return NewInvoiceScreen::bread();
}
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
        QCOMPARE(quantity->text(), QStringLiteral("8"));
        QVERIFY(quantity->property("overStock").toBool());
        QVERIFY(quantity->toolTip().endsWith(": 5"));
        auto *add = lines->findChild<QToolButton *>("addButton");
        QTest::mouseClick(add, Qt::LeftButton);
        screen.settle();
        QCOMPARE(page->bloc()->model().products.first().quantity, 8.0);
        // Subtract still works; 7 is still above the stock.
        QTest::mouseClick(lines->findChild<QToolButton *>("subtractButton"), Qt::LeftButton);
        screen.settle();
        QCOMPARE(page->bloc()->model().products.first().quantity, 7.0);
    }

    // An invoice made from an order bills the order's lines as they were
    // stored, which is all the server takes: such a line shows its quantity
    // and discount as plain text, with no control to change them, and a line
    // whose product has run out since is not marked. A product added from the
    // search bar is a line of its own that changes as any other.
    void aStoredOrderIsBilledAsStored() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        ProductModel soldOut = bread();
        soldOut.stock = 0;
        OrderProductModel line{.product = soldOut, .quantity = 2, .price = soldOut.price};
        line.total = 2 * soldOut.price;
        const QByteArray prepared =
            "{\"id\":70,\"client\":" + Json::encode(SampleClients::clients().first()) +
            ",\"products\":" + Json::encode(QList{line}) +
            ",\"state\":\"Active\",\"sellers\":[],\"orderNumbers\":[\"001-000021\"],"
            "\"orderIds\":[21]}";
        _server.on("GET", ServerSession::api("/invoices/generateFromOrder/21"),
                   FakeAnswer::json(200, prepared));
        page->bloc()->add(AddInvoiceOrderEvent(21));
        screen.settle();
        order_editor::OrdersTable *lines = page->mainView()->lines();
        QLabel *quantity = nullptr;
        QTRY_VERIFY((quantity = lines->findChild<QLabel *>("storedQuantity")));
        QCOMPARE(quantity->text(), QStringLiteral("2"));
        QCOMPARE(quantity->toolTip(), QStringLiteral("Billed as the order stored it"));
        QVERIFY(quantity->styleSheet().isEmpty());
        QCOMPARE(lines->findChild<QLabel *>("storedDiscount")->text(), QStringLiteral("0"));
        for (const char *control : {"quantityField", "discountField"})
            QVERIFY(!lines->findChild<QLineEdit *>(control));
        for (const char *control : {"addButton", "subtractButton", "breakdownButton"})
            QVERIFY(!lines->findChild<QToolButton *>(control));
        QTest::mouseClick(quantity, Qt::LeftButton);
        QTest::mouseDClick(quantity, Qt::LeftButton);
        screen.settle();
        QCOMPARE(page->bloc()->model().products.size(), 1);
        QCOMPARE(page->bloc()->model().products.first(), line);

        // Bread scanned or typed: a line of its own, with its controls.
        QLineEdit *product = page->mainView()->searchBar()->productField()->edit();
        product->setFocus();
        QTest::keyClicks(product, "PAN");
        QTest::keyClick(product, Qt::Key_Return);
        QLineEdit *added = nullptr;
        QTRY_VERIFY((added = lines->findChild<QLineEdit *>("quantityField")));
        QTest::mouseClick(lines->findChild<QToolButton *>("addButton"), Qt::LeftButton);
        screen.settle();
        QTRY_COMPARE(page->bloc()->model().products.size(), 2);
        QTRY_COMPARE(page->bloc()->model().products.last().quantity, 2.0);
        QCOMPARE(page->bloc()->model().products.first(), line);
        QCOMPARE(lines->findChildren<QLabel *>("storedQuantity").size(), 1);
        QCOMPARE(lines->findChildren<QLineEdit *>("quantityField").size(), 1);

        // Clear: the lines are the user's again.
        QTest::mouseClick(page->mainView()->details()->buttons()->clearButton(), Qt::LeftButton);
        screen.settle();
        QTRY_VERIFY(page->bloc()->model().products.isEmpty());
        page->bloc()->add(AddInvoiceProductEvent(bread(), 2, 0));
        screen.settle();
        QTRY_VERIFY(lines->findChild<QLineEdit *>("quantityField"));
        QVERIFY(!lines->findChild<QLabel *>("storedQuantity"));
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
        QCOMPARE(discount->text(), QStringLiteral("10"));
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

    // Tab goes through the page as it is read, as on the order editor: the
    // search bar, the lines, then the amounts and "Pay".
    void tabFollowsTheReadingOrder() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        page->bloc()->add(AddInvoiceProductEvent(bread(), 2, 0));
        screen.settle();
        order_editor::OrderEditorMainView *main = page->mainView();
        QTRY_VERIFY(main->lines()->findChild<QLineEdit *>("quantityField"));
        QVERIFY(QTest::qWaitForWindowActive(screen.window()));
        QList<QPointer<QWidget>> chain;
        const QString fault = editorTabFault(main, &chain);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(chain.contains(main->details()->buttons()->saveButton()));
    }

    // Orders being made into the invoice leave only the busy mark; an answer
    // that is no invoice brings back the editor as it was, and says so.
    void conversionShowsOnlyTheBusyMark() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        page->bloc()->add(AddInvoiceProductEvent(bread(), 2, 0));
        screen.settle();
        QTRY_COMPARE(page->mainView()->lines()->table()->model()->rowCount(), 1);
        FakeAnswer slow = FakeAnswer::json(200, R"({"id":70,"client":{"id":)");
        slow.delayMs = 150;
        _server.on("GET", ServerSession::api("/invoices/generateFromOrder/21"), slow);
        page->bloc()->add(AddInvoiceOrderEvent(21));
        QTRY_VERIFY(page->isBusy());
        screen.settle();
        QTRY_VERIFY(!page->isBusy());
        QTRY_VERIFY(screen.bars().contains("Error preparing the invoice from the orders"));
        QVERIFY(page->mainView()->isVisible());
        QCOMPARE(page->mainView()->lines()->table()->model()->rowCount(), 1);
        QLineEdit *quantity = page->mainView()->lines()->findChild<QLineEdit *>("quantityField");
        QVERIFY(quantity && quantity->isVisible());
        QCOMPARE(quantity->text(), QStringLiteral("2"));
        QCOMPARE(page->bloc()->model().products.size(), 1);
    }
};

QTEST_MAIN(TestNewInvoicePage)
#include "tst_new_invoice_page.moc"
