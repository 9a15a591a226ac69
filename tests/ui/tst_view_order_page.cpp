/*
 * Checks the order view against a stored order served by the fake server, reading the page's
 * widgets and following its buttons. What sets an order apart is its state: it decides whether
 * Edit is offered beside Print, so the sample can be built in a given state and set with answer()
 * before the page opens. Edit leads on to another route, which is why the screen knows that
 * location as well and also watches the sellers' handlers. The remaining behaviour is checked
 * through the screen's base class with this view's locations and texts.
 */
#include "document_view_holder.h"
#include "document_view_screen.h"
#include "sample_answers.h"
#include "table_reading.h"

#include "domain/orders/view_order_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/documents/document_table.h"
#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/client_info.h"
#include "ui/order_editor/order_not_found.h"
#include "ui/order_editor/order_sellers.h"
#include "ui/orders/view_order_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QLabel>
#include <QTest>

using document_view::DocumentMainView;

namespace {
// The 57 comes back in the screen's location, in the Edit link and in the print check, and must be
// the same in all of them.
const QString orderPath = ServerSession::api("/orders/order/57");

// The sample order, in `state`, sold at 0.35 with 10 % off while a price range
// that today would apply asks 0.30.
QByteArray storedOrder(const QByteArray &state = "Created") {
    QByteArray order =
        DocumentViewHolder<ViewOrderBloc>::withApplyingRange(SampleAnswers::editOrder());
    // Works by text, so the sample must hold its state as "Created", spelled without spaces. With
    // "Completed" the member becomes "state":"Completed"; with the default it is replaced by
    // itself and the order stays as it was.
    order.replace(R"("state":"Created")", R"("state":")" + state + R"(")");
    return order;
}

// The order view as a signed-in user sees it.
class ViewOrderScreen : public DocumentViewScreen<ViewOrderPage> {
public:
    // The edit location is among the user's locations because one test clicks Edit and expects to
    // arrive there.
    explicit ViewOrderScreen(FakeServer &server)
        : DocumentViewScreen(server, {"/home/orders", "/home/orders/view", "/home/orders/edit"},
                             orderPath, storedOrder(), "/home/orders/view?orderId=57") {
        // The edit route, which Edit leads to, asks for the sellers.
        watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
    }
};
} // namespace

// The page of "/home/orders/view": the stored order read-only, its Edit and
// Print, and the not-found panel.
class TestViewOrderPage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    // Expected texts such as "Order Number" are literals in this class, so the language has to be
    // English before a page is built.
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // Reads the page from top to bottom and clicks Edit last, since that leaves the view and its
    // widgets should not be used afterwards.
    void showsTheOrderAsStored() {
        ViewOrderScreen screen(_server);
        ViewOrderPage *page = screen.openShown();
        QVERIFY(page);
        DocumentMainView *main = page->mainView();
        const QStringList lines = main->clientInfo()->lines()->shownLines();
        QVERIFY(lines.contains("Order Number: 001-001-57"));
        QVERIFY(lines.contains("Order Date: 05/03/2025"));
        QTRY_COMPARE(main->clientInfo()->sellerLabels()->text(), QStringLiteral("Mesero / Cajero"));
        QCOMPARE(main->clientInfo()->sellers()->names(), QStringList{"Vendedor 7"});
        // The seller is shown without a remove button, as nothing can be changed here.
        QVERIFY(!main->clientInfo()->sellers()->removeButton(0));

        // Fixes the columns and their order.
        QCOMPARE(TableReading::headers(main->lines()->table()),
                 (QStringList{"Item", "Quantity", "Unit price", "Discount %", "Discount Total",
                              "Total"}));
        // Never repriced at 0.30.
        screen.checkStoredLine(main);
        // An order has no payment history.
        QVERIFY(!main->payments());

        document_view::DocumentButtons *buttons = main->buttons();
        // The stored order is still "Created", so Edit is offered.
        QVERIFY(buttons->leadButton()->isVisible());
        QCOMPARE(buttons->leadButton()->text(), QStringLiteral("Edit"));
        QVERIFY(buttons->printButton()->isVisible());
        QTest::mouseClick(buttons->leadButton(), Qt::LeftButton);
        // Waits for the route to change, and expects the order's id to go along to the editor.
        QTRY_COMPARE(screen.router()->location(), QStringLiteral("/home/orders/edit?orderId=57"));
    }

    void completedOrderOffersOnlyPrint() {
        ViewOrderScreen screen(_server);
        // Must come before openShown(), or the page would load the order in its usual state.
        screen.answer(storedOrder("Completed"));
        ViewOrderPage *page = screen.openShown();
        QVERIFY(page);
        document_view::DocumentButtons *buttons = page->mainView()->buttons();
        // The button still exists for a completed order and is hidden, so its visibility is what
        // tells.
        QVERIFY(!buttons->leadButton()->isVisible());
        QVERIFY(buttons->printButton()->isVisible());
    }

    // Without a number the server is asked for order 0.
    void missingOrderShowsTheNotFoundPanel_data() {
        // There is no status column: the rows differ in location and path, and the test answers
        // them all with 404.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("asked");
        QTest::newRow("unknown") << "/home/orders/view?orderId=58"
                                 << "/orders/order/58";
        QTest::newRow("no number") << "/home/orders/view"
                                   << "/orders/order/0";
        // Text that cannot be read as a number asks for order 0, as a missing number does.
        QTest::newRow("not a number") << "/home/orders/view?orderId=abc"
                                      << "/orders/order/0";
    }
    void missingOrderShowsTheNotFoundPanel() {
        QFETCH(QString, location);
        QFETCH(QString, asked);
        ViewOrderScreen screen(_server);
        screen.checkNotFound<order_editor::OrderNotFound>(location, asked, 404,
                                                          "Order has not been found");
    }

    void narrowWindowLeavesTheClientOut() {
        ViewOrderScreen screen(_server);
        ViewOrderPage *page = screen.openShown();
        QVERIFY(page);
        // Without this check the test would also pass if the panel were never shown.
        QVERIFY(page->mainView()->clientInfo());
        screen.window()->resize(650, 800);
        // The main view may be null while this is polled, so that is tested first.
        QTRY_VERIFY(page->mainView() && !page->mainView()->clientInfo());
        // Needs no waiting: the check above has already seen the panel go at this width.
        QCOMPARE(page->mainView()->arrangement(), DocumentMainView::Arrangement::Narrow);
        screen.window()->resize(450, 800);
        QTRY_COMPARE(page->mainView()->arrangement(), DocumentMainView::Arrangement::Stacked);
    }

    void printOpensTheDocument() {
        ViewOrderScreen screen(_server);
        // The id is written as it stands in JSON, as a number without quotes.
        screen.checkPrintOpensTheDocument(R"("orderId":57)");
    }

    void failedPrintSaysSoAndAllowsAnother() {
        ViewOrderScreen screen(_server);
        screen.checkFailedPrint("Error Generating Order Template");
    }

    // Esc leaves the document for its list, as its Back does: no question.
    void wayUpLeadsToTheList_data() { ViewOrderScreen::wayUpRows(); }
    void wayUpLeadsToTheList() {
        // The name must match the column filled by the shared rows, and the value is an int that
        // is cast to the enum below.
        QFETCH(int, way);
        ViewOrderScreen screen(_server);
        screen.checkWayUpToTheList("/home/orders?page=2", ViewOrderScreen::WayUp(way));
    }

    void withoutTheGrantNoAccessStandsInItsPlace() {
        ViewOrderScreen screen(_server);
        // Neither the view nor the edit location is passed, just the list.
        screen.checkNoAccess({"/home/orders"});
    }
};

// Provides main() for this test program; the generated moc code has to follow the class in the
// same source.
QTEST_MAIN(TestViewOrderPage)
#include "tst_view_order_page.moc"
