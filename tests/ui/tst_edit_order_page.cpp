#include "sample_orders.h"
#include "sample_products.h"
#include "signed_in_screen.h"

#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/order_editor/client_info.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/order_not_found.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/search_bar.h"
#include "ui/orders/edit_order_page.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/feedback/no_access.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace SampleOrders;

namespace {
const QString orderPath = ServerSession::api("/orders/order/57");
const QString updatePath = ServerSession::api("/orders/update");

// Order 57 of Lucía: 3 loaves at 1.50 and 2 bottles of milk with 10 % off.
QByteArray order57() {
    return editAnswer(
        {.client = lucia(),
         .lines = {storedLine(product(1), 3, 1.5, 0), storedLine(product(2), 2, 0.9, 10)},
         .seller = seller(7, "Ana")});
}

// The order edit page as a signed-in user sees it.
class EditOrderScreen : public SignedInScreen {
public:
    EditOrderScreen(FakeServer &server, const QStringList &grants)
        : SignedInScreen(server, grants) {
        watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
        SampleProducts::answerOrderEditor(_server);
        _server.on("GET", orderPath, FakeAnswer::json(200, order57()));
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        showWindow();
    }
    EditOrderPage *open(const QString &location) {
        goTo(location);
        return content<EditOrderPage>();
    }
    // The page once its order is on show.
    EditOrderPage *openLoaded(const QString &location) {
        EditOrderPage *page = open(location);
        if (page && !QTest::qWaitFor([page] { return page->mainView() != nullptr; }))
            return nullptr;
        return page;
    }
    int orderReads() const {
        int reads = 0;
        for (const FakeRequest &request : _server.requests())
            reads += request.path.startsWith(ServerSession::api("/orders/order")) ? 1 : 0;
        return reads;
    }
};

QLineEdit *fieldOf(CustomDataTable *table, int row, int column) {
    QWidget *cell = table->indexWidget(table->model()->index(row, column));
    return cell ? cell->findChild<QLineEdit *>() : nullptr;
}
} // namespace

// The page of "/home/orders/edit": its route, its loading, not-found and editor
// states, and a save of the changed order.
class TestEditOrderPage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // A location that names no order shows the not-found panel, whether or
    // not the role may edit orders, and asks for no order; the sellers are
    // fetched all the same.
    void noOrderNumberShowsNotFound_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("grants");
        const QStringList granted{"/home/orders/edit"};
        QTest::newRow("missing") << "/home/orders/edit" << granted;
        QTest::newRow("letters") << "/home/orders/edit?orderId=abc" << granted;
        QTest::newRow("fraction") << "/home/orders/edit?orderId=5.7" << granted;
        QTest::newRow("not granted")
            << "/home/orders/edit?orderId=abc" << QStringList{"/home/clients"};
    }
    void noOrderNumberShowsNotFound() {
        QFETCH(QString, location);
        QFETCH(QStringList, grants);
        EditOrderScreen screen(_server, grants);
        _server.clearRequests();
        QVERIFY(!screen.open(location));
        QVERIFY(screen.content<order_editor::OrderNotFound>());
        QCOMPARE(screen.content<order_editor::OrderNotFound>()
                     ->findChild<QLabel *>("orderNotFoundText")
                     ->text(),
                 QStringLiteral("Order has not been found"));
        QVERIFY(!screen.content<NoAccess>());
        QCOMPARE(screen.orderReads(), 0);
        QCOMPARE(screen.queriesTo(ServerSession::api("/sellers")).size(), 1);
    }

    void withoutTheGrantItShowsNoAccess() {
        EditOrderScreen screen(_server, {"/home/clients"});
        QVERIFY(!screen.open("/home/orders/edit?orderId=57"));
        QVERIFY(screen.content<NoAccess>());
        QCOMPARE(screen.orderReads(), 0);
    }

    // The loading view until the server answers, then the not-found panel for
    // an order it does not know.
    void unknownOrderLoadsThenShowsNotFound() {
        EditOrderScreen screen(_server, {"/home/orders/edit"});
        FakeAnswer slow = FakeAnswer::json(404, "");
        slow.delayMs = 200;
        _server.on("GET", ServerSession::api("/orders/order/999"), slow);
        EditOrderPage *page = screen.open("/home/orders/edit?orderId=999");
        QVERIFY(page);
        QVERIFY(qobject_cast<LoadingWidget *>(page->body()));
        QTRY_VERIFY(qobject_cast<order_editor::OrderNotFound *>(page->body()));
        QVERIFY(!page->mainView());
        QCOMPARE(screen.bars(), QStringList{});
    }

    // The loaded order in the editor: the order's number and date under its
    // client, its lines with the percent the server stored, its seller.
    void loadedOrderShowsTheEditor() {
        EditOrderScreen screen(_server, {"/home/orders/edit"});
        EditOrderPage *page = screen.openLoaded("/home/orders/edit?orderId=57");
        QVERIFY(page);
        QCOMPARE(page->findChild<PageHeader *>()->title()->text(), QStringLiteral("Edit Order"));
        order_editor::OrderEditorMainView *editor = page->mainView();
        const QStringList client = editor->findChild<order_editor::ClientInfo *>()->shownLines();
        QVERIFY(client.contains(QStringLiteral("First and last names: Lucía Cevallos")));
        QVERIFY(client.contains(QStringLiteral("Order Number: 001-001-000000057")));
        QVERIFY(client.contains(QStringLiteral("Order Date: 05/03/2026")));
        QVERIFY(!client.contains(QStringLiteral("Birthday Month")));
        CustomDataTable *lines = editor->lines()->table();
        QTRY_COMPARE(lines->model()->rowCount(), 2);
        // The newest line stands first: the milk, with its 10 % off.
        QTRY_VERIFY(fieldOf(lines, 0, 3) && fieldOf(lines, 1, 1));
        QCOMPARE(fieldOf(lines, 0, 3)->text(), QStringLiteral("10"));
        QCOMPARE(fieldOf(lines, 1, 1)->text(), QStringLiteral("3"));
        // Add-seller stays on in the editing copy, the product field leaves the
        // focus alone.
        QVERIFY(editor->searchBar()->addSellerButton()->isEnabled());
        QVERIFY(!editor->searchBar()->productField()->edit()->hasFocus());
    }

    // With the client's panel beside them, the fields and the seller row show
    // whole above the lines, without scrolling; the panel's lines stand at the
    // left like a form's.
    void clientPanelAndSellerRowShowWhole() {
        EditOrderScreen screen(_server, {"/home/orders/edit"});
        screen.resize(QSize(1280, 800));
        EditOrderPage *page = screen.openLoaded("/home/orders/edit?orderId=57");
        QVERIFY(page);
        order_editor::OrderEditorMainView *editor = page->mainView();
        order_editor::SearchBar *bar = editor->searchBar();
        auto *area = qobject_cast<QScrollArea *>(bar->parentWidget()->parentWidget());
        QVERIFY(area);
        const auto shownWhole = [area](const QWidget *widget) {
            const QRect rect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
            return area->viewport()->rect().contains(rect);
        };
        QTRY_VERIFY(shownWhole(bar->addSellerButton()));
        auto *info = editor->findChild<order_editor::ClientInfo *>();
        QTRY_VERIFY(shownWhole(info));
        const QList<QLabel *> lines = info->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        QVERIFY(!lines.isEmpty());
        for (const QLabel *line : lines)
            QVERIFY(line->alignment() & Qt::AlignLeft);
    }

    // Each visit loads the order again into a holder of its own.
    void comingBackLoadsAgain() {
        EditOrderScreen screen(_server, {"/home/orders/edit", "/home/clients"});
        EditOrderPage *page = screen.openLoaded("/home/orders/edit?orderId=57");
        QVERIFY(page);
        QPointer<EditOrderBloc> first = page->bloc();
        screen.open("/home/clients");
        QTRY_VERIFY(first.isNull());
        page = screen.openLoaded("/home/orders/edit?orderId=57");
        QVERIFY(page);
        QCOMPARE(screen.orderReads(), 2);
        QCOMPARE(page->bloc()->model().id, 57);
    }

    // One more loaf and Save: Save is off while the update runs, the update
    // carries the order's identifier, and the user lands on the order list.
    void saveSendsTheChangedOrder() {
        EditOrderScreen screen(_server, {"/home/orders/edit"});
        FakeAnswer slow = FakeAnswer::json(200, "");
        slow.delayMs = 150;
        _server.on("POST", updatePath, slow);
        EditOrderPage *page = screen.openLoaded("/home/orders/edit?orderId=57");
        QVERIFY(page);
        CustomDataTable *lines = page->mainView()->lines()->table();
        QTRY_VERIFY(fieldOf(lines, 1, 1));
        QWidget *quantity = lines->indexWidget(lines->model()->index(1, 1));
        quantity->findChild<QToolButton *>("addButton")->click();
        QTRY_COMPARE(page->bloc()->model().products.first().quantity, 4.0);

        QPushButton *save = page->mainView()->details()->buttons()->saveButton();
        QVERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!save->isEnabled());
        QTRY_COMPARE(_server.requestsTo("POST", updatePath).size(), 1);
        QVERIFY(!save->isEnabled());
        QTRY_COMPARE(screen.router()->location(), QStringLiteral("/home/orders"));
        QCOMPARE(_server.requestsTo("POST", updatePath).size(), 1);

        const QJsonObject body =
            QJsonDocument::fromJson(_server.requestsTo("POST", updatePath).first().body).object();
        QCOMPARE(body.value("id").toInt(), 57);
        QCOMPARE(body.value("clientId").toInt(), 31);
        QCOMPARE(body.value("state").toString(), QStringLiteral("Active"));
        QCOMPARE(body.value("comment").toString(), QStringLiteral("Sin cebolla"));
        QCOMPARE(body.value("sellerId").toInt(), 7);
        const QJsonArray products = body.value("products").toArray();
        QCOMPARE(products.size(), 2);
        QCOMPARE(products.at(0).toObject().value("quantity").toDouble(), 4.0);
        QCOMPARE(products.at(0).toObject().value("total").toDouble(), 6.0);
    }
};

QTEST_MAIN(TestEditOrderPage)
#include "tst_edit_order_page.moc"
