#include "sample_answers.h"
#include "sample_clients.h"
#include "sample_pdf.h"
#include "signed_in_screen.h"
#include "table_reading.h"

#include "domain/blocs/sellers/sellers_bloc.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"
#include "router/router.h"
#include "ui/pages/home/view_order/view_order_page.h"
#include "ui/views/view_order/view_order_main_view.h"
#include "ui/widgets/home/order_editor/amount_details.h"
#include "ui/widgets/home/order_editor/client_info.h"
#include "ui/widgets/home/order_editor/order_not_found.h"
#include "ui/widgets/home/order_editor/order_sellers.h"
#include "ui/widgets/home/view_order/client_info.h"
#include "ui/widgets/home/view_order/order_buttons.h"
#include "ui/widgets/home/view_order/orders_table.h"
#include "ui/widgets/misc/custom_data_table.h"
#include "ui/widgets/misc/no_access.h"
#include "ui/widgets/settings/templates/show_document.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
const QString orderPath = ServerSession::api("/orders/order/57");

// The sample order, in `state`, sold at 0.35 with 10 % off while a price range
// that today would apply asks 0.30.
QByteArray storedOrder(const QByteArray &state = "Created") {
    QByteArray order = SampleAnswers::editOrder();
    order.replace(R"("initialRange":12.0)", R"("initialRange":1.0)");
    order.replace(R"("discountPercent":0.0)", R"("discountPercent":10.0)");
    order.replace(R"("state":"Created")", R"("state":")" + state + R"(")");
    return order;
}

// The document view on show, above the loading dialog it opened over.
ShowDocument *shownDocument() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *document = window->findChild<ShowDocument *>(); document && window->isVisible())
            return document;
    }
    return nullptr;
}

// The order view as a signed-in user sees it.
class ViewOrderScreen : public SignedInScreen {
public:
    explicit ViewOrderScreen(FakeServer &server)
        : SignedInScreen(server, {"/home/orders", "/home/orders/view", "/home/orders/edit"}) {
        // The edit route, which Edit leads to, asks for the sellers.
        watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
        _server.on("GET", ServerSession::api("/parameters/Sellers"),
                   FakeAnswer::json(200, SampleClients::sellerParameters(
                                             {{"seller_1", "Mesero"}, {"seller_2", "Cajero"}})));
        _server.on("GET", orderPath, FakeAnswer::json(200, storedOrder()));
        showWindow();
    }
    ViewOrderPage *open(const QString &location = "/home/orders/view?orderId=57") {
        goTo(location);
        return content<ViewOrderPage>();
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
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void showsTheOrderAsStored() {
        ViewOrderScreen screen(_server);
        ViewOrderPage *page = screen.open();
        QVERIFY(page);
        QTRY_VERIFY(page->mainView());
        view_order::ViewOrderMainView *main = page->mainView();
        const QStringList lines = main->clientInfo()->lines()->shownLines();
        QVERIFY(lines.contains("Order Number: 001-001-57"));
        QVERIFY(lines.contains("Order Date: 05/03/2025"));
        QTRY_COMPARE(main->clientInfo()->sellerLabels()->text(), QStringLiteral("Mesero / Cajero"));
        QCOMPARE(main->clientInfo()->sellers()->names(), QStringList{"Vendedor 7"});
        QVERIFY(!main->clientInfo()->sellers()->removeButton(0));

        CustomDataTable *table = main->lines()->table();
        QCOMPARE(TableReading::headers(table),
                 (QStringList{"Item", "Quantity", "Unit price", "Discount %", "Discount Total",
                              "Total"}));
        QCOMPARE(TableReading::column(table, 0), QStringList{"Pan de yuca"});
        QCOMPARE(TableReading::column(table, 2), QStringList{"$ 0.35"});
        QCOMPARE(TableReading::column(table, 3), QStringList{"% 10.00"});
        QCOMPARE(TableReading::column(table, 4), QStringList{"$ 0.07"});
        QCOMPARE(TableReading::column(table, 5), QStringList{"$ 0.63"});
        // Two units at the stored 0.35, less 10 %: never repriced at 0.30.
        QCOMPARE(main->amounts()->subtotal()->text(), QStringLiteral("$ 0.63"));

        view_order::OrderButtons *buttons = main->buttons();
        QVERIFY(buttons->editButton()->isVisible());
        QVERIFY(buttons->printButton()->isVisible());
        QTest::mouseClick(buttons->editButton(), Qt::LeftButton);
        QTRY_COMPARE(screen.router()->location(), QStringLiteral("/home/orders/edit?orderId=57"));
    }

    void completedOrderOffersOnlyPrint() {
        ViewOrderScreen screen(_server);
        _server.on("GET", orderPath, FakeAnswer::json(200, storedOrder("Completed")));
        ViewOrderPage *page = screen.open();
        QTRY_VERIFY(page->mainView());
        view_order::OrderButtons *buttons = page->mainView()->buttons();
        QVERIFY(!buttons->editButton()->isVisible());
        QVERIFY(buttons->printButton()->isVisible());
    }

    // Without a number the server is asked for order 0.
    void missingOrderShowsTheNotFoundPanel_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("asked");
        QTest::newRow("unknown") << "/home/orders/view?orderId=58"
                                 << "/orders/order/58";
        QTest::newRow("no number") << "/home/orders/view"
                                   << "/orders/order/0";
        QTest::newRow("not a number") << "/home/orders/view?orderId=abc"
                                      << "/orders/order/0";
    }
    void missingOrderShowsTheNotFoundPanel() {
        QFETCH(QString, location);
        QFETCH(QString, asked);
        ViewOrderScreen screen(_server);
        _server.on("GET", ServerSession::api(asked), FakeAnswer::json(404, "{}"));
        ViewOrderPage *page = screen.open(location);
        QTRY_VERIFY(qobject_cast<order_editor::OrderNotFound *>(page->body()));
        QCOMPARE(_server.requestsTo("GET", ServerSession::api(asked)).size(), 1);
        QVERIFY(screen.bars().isEmpty());
    }

    void narrowWindowLeavesTheClientOut() {
        ViewOrderScreen screen(_server);
        ViewOrderPage *page = screen.open();
        QTRY_VERIFY(page->mainView());
        QVERIFY(page->mainView()->clientInfo());
        screen.window()->resize(650, 800);
        QTRY_VERIFY(page->mainView() && !page->mainView()->clientInfo());
        QCOMPARE(page->mainView()->arrangement(),
                 view_order::ViewOrderMainView::Arrangement::WithoutClient);
        screen.window()->resize(450, 800);
        QTRY_COMPARE(page->mainView()->arrangement(),
                     view_order::ViewOrderMainView::Arrangement::Stacked);
    }

    void printOpensTheDocument() {
        ViewOrderScreen screen(_server);
        _server.on("POST", ServerSession::api("/PrintTemplates/Template"),
                   FakeAnswer::json(200, '"' + SamplePdf::document(1).toBase64() + '"'));
        ViewOrderPage *page = screen.open();
        QTRY_VERIFY(page->mainView());
        QPushButton *print = page->mainView()->buttons()->printButton();
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(!print->isEnabled());
        QTRY_VERIFY(shownDocument());
        QCOMPARE(_server.requestsTo("POST", ServerSession::api("/PrintTemplates/Template")).size(),
                 1);
    }

    void failedPrintSaysSoAndAllowsAnother() {
        ViewOrderScreen screen(_server);
        _server.on("POST", ServerSession::api("/PrintTemplates/Template"),
                   FakeAnswer::json(500, "{}"));
        ViewOrderPage *page = screen.open();
        QTRY_VERIFY(page->mainView());
        QPushButton *print = page->mainView()->buttons()->printButton();
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Error Generating Order Template"));
        QTRY_VERIFY(print->isEnabled());
    }

    void withoutTheGrantNoAccessStandsInItsPlace() {
        ViewOrderScreen screen(_server);
        screen.session().vault().storeUser("Seller", {"/home/orders"});
        screen.open();
        QTRY_VERIFY(screen.content<NoAccess>());
        QVERIFY(!screen.content<ViewOrderPage>());
    }
};

QTEST_MAIN(TestViewOrderPage)
#include "tst_view_order_page.moc"
