/*
 * Drives the new-invoice page's search fields and pop-ups against a fake HTTP server, then checks
 * the requests sent, the invoice model and the dialog that opened. A test first registers the
 * server's answers, since a search may be answered as soon as it starts. It then builds its own
 * screen and starts a search by key, by button or by an event added to the page's bloc. Results
 * arrive asynchronously, so expected changes are polled for, and "nothing happened" is checked
 * after settling. The server object is shared by the tests, so those that count requests from a
 * known start clear its log first.
 */
#include "new_invoice_screen.h"
#include "sample_clients.h"
#include "sample_orders.h"
#include "sample_products.h"
#include "ui_channel_words.h"

#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/debouncer.h"
#include "ui/clients/client_form.h"
#include "ui/clients/create_client_view.h"
#include "ui/invoices/invoice_orders_table.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/no_results.h"
#include "ui/order_editor/order_clients_table.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/order_products_table.h"
#include "ui/order_editor/order_products_table_mosaic.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/order_editor/product_tile.h"
#include "ui/order_editor/search_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

using namespace new_invoice;
using order_editor::SearchBar;

namespace {
const QString productsPath = NewInvoiceScreen::productsPath;
const QString clientsPath = NewInvoiceScreen::clientsPath;
const QString orderSearchPath = NewInvoiceScreen::orderSearchPath;
const QString fromOrdersPath = NewInvoiceScreen::fromOrdersPath;

ProductModel bread() {
    return NewInvoiceScreen::bread();
}
QByteArray ordersPage(const QList<qint64> &ids) {
    return NewInvoiceScreen::ordersPage(ids);
}
QCheckBox *orderBox(InvoiceOrdersTable *orders, int row) {
    return NewInvoiceScreen::orderBox(orders, row);
}
QByteArray clientsPage(const QList<ClientModel> &clients) {
    return SampleClients::page(clients, SampleClients::metadata(1, 1));
}
// Takes the "query" parameter with its percent escapes decoded, so that it can be compared with
// the text as it was typed.
QString queryOf(const FakeRequest &request) {
    return QUrlQuery(request.query).queryItemValue("query", QUrl::FullyDecoded);
}
// Keeps the order of the list, so a comparison of the result checks the sequence as well as the
// ids.
QList<qint64> idsOf(const QList<OrderModel> &orders) {
    QList<qint64> ids;
    for (const OrderModel &order : orders)
        ids << order.order.id;
    return ids;
}
} // namespace

// The search bar of the new-invoice page and the pop-ups it leads to: what is
// searched when, what one hit does, and how the pop-ups choose.
class TestNewInvoiceSearch : public QObject {
    Q_OBJECT
private:
    // QtTest runs the test functions on one object, so this server lives through the whole run. A
    // request count means something only against a cleared log or a number read beforehand.
    FakeServer _server;

    // The new-invoice page once the route's (empty) client text has lapsed,
    // the requests made so far forgotten.
    NewInvoicePage *openQuiet(NewInvoiceScreen &screen) {
        NewInvoicePage *page = screen.open("/home/invoices/create");
        // QVERIFY returns without a value, so it cannot be used in a helper that returns one.
        // These helpers report failure as null and leave the check to the calling test.
        if (!page || !page->bloc())
            return nullptr;
        SearchBar *bar = page->mainView()->searchBar();
        // Polls until the pause armed by opening the page has run out. A timeout only warns and
        // the test goes on, so a failure shows up later in its own checks.
        if (!QTest::qWaitFor([bar] { return !bar->clientSearch()->isPending(); }))
            qWarning("the client search stayed pending");
        // Settling comes before the clearing: a request still on its way would otherwise be logged
        // after it and be counted as one of the test's own.
        screen.settle();
        _server.clearRequests();
        return page;
    }

    // Plain pointers to widgets the struct does not own, to be used only while the screen and its
    // pop-up exist. Tests unpack it by position as page, products, quantity, so a change in the
    // order of the fields changes what they get.
    struct ProductPopup {
        NewInvoicePage *page = nullptr;
        order_editor::OrderProductsTable *products = nullptr;
        QLineEdit *quantity = nullptr; // of the first row
    };
    // The page's product pop-up (the table, not the mosaic) listing `product`
    // over milk; all null when it did not open.
    ProductPopup openProductPopup(NewInvoiceScreen &screen, const ProductModel &product) {
        ProductPopup popup;
        popup.page = screen.open("/home/invoices/create");
        if (!popup.page || !popup.page->bloc())
            return {};
        // Two products on purpose: a single hit would go straight into the invoice and no pop-up
        // would open. The tested product comes first, so the first row's controls are its own.
        _server.on(
            "GET", productsPath,
            FakeAnswer::json(200, SampleProducts::page({product, SampleOrders::product(2)})));
        // The event goes straight to the bloc, past the search bar, so a fault in the field or its
        // button does not disturb tests of the pop-up.
        popup.page->bloc()->add(SearchInvoiceProductEvent("B"));
        // Both pointers are looked up afresh on each poll. Waiting for the quantity field, and not
        // just for the dialog, makes sure the row's controls exist before a test uses them.
        const bool opened = QTest::qWaitFor([&popup] {
            popup.products = SignedInScreen::dialogView<order_editor::OrderProductsTable>();
            popup.quantity =
                popup.products
                    ? popup.products->table()->findChild<QLineEdit *>("pickQuantityField")
                    : nullptr;
            return popup.quantity != nullptr;
        });
        // On a timeout the page would already be set, so an empty struct is returned instead; one
        // null check on any field is then enough for the caller.
        return opened ? popup : ProductPopup{};
    }
    // Opens the new-invoice page of `screen` and its orders pop-up on the
    // orders `ids`; null when it does not open.
    InvoiceOrdersTable *orderPopup(NewInvoiceScreen &screen, const QList<qint64> &ids) {
        NewInvoicePage *page = screen.open("/home/invoices/create");
        if (!page || !page->bloc())
            return nullptr;
        // With a single id the order would be converted at once and no pop-up would open, so
        // callers pass two or more.
        _server.on("GET", orderSearchPath, FakeAnswer::json(200, ordersPage(ids)));
        page->bloc()->add(SearchInvoiceOrderEvent("0000"));
        // Assigned inside the polled condition below, so it holds the view from the last poll and
        // is still null after a timeout.
        InvoiceOrdersTable *orders = nullptr;
        // The caller checks for null: a pop-up that never opened fails there.
        (void)QTest::qWaitFor(
            [&orders] { return (orders = SignedInScreen::dialogView<InvoiceOrdersTable>()); });
        return orders;
    }
    static void tapFirstRow(order_editor::OrderProductsTable *products) { tapRow(products, 0); }
    static void tapRow(order_editor::OrderProductsTable *products, int row) {
        CustomDataTable *table = products->table();
        // visualRect gives viewport coordinates, so the click has to go to the viewport; sent to
        // the table itself it could land off the cell by the size of the headers. The index must
        // be valid, as an invalid one has an empty rectangle.
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        // The tests compare English messages and an English date, so the language is fixed here,
        // once, before the first of them runs.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // The client field searches once, after the pause that follows the last
    // key; a field emptied before the pause ends searches nothing.
    void clientFieldSearchesOnceAfterThePause_data() {
        QTest::addColumn<bool>("emptied");
        QTest::newRow("typed") << false;
        QTest::newRow("emptied") << true;
    }
    void clientFieldSearchesOnceAfterThePause() {
        QFETCH(bool, emptied);
        // Built with explicit arguments up to the last one, which selects the product pop-up's
        // form: false for the table, true for the mosaic.
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        NewInvoicePage *page = openQuiet(screen);
        QVERIFY(page);
        SearchBar *bar = page->mainView()->searchBar();
        Debouncer *wait = bar->clientSearch();
        // Pins the length of the pause. It must stay well under the default five seconds of the
        // QTRY macros, which wait for it to end below.
        QCOMPARE(wait->wait(), std::chrono::milliseconds(700));
        QLineEdit *typed = bar->clientField()->edit();
        typed->setFocus();
        QTest::keyClicks(typed, "1710");
        // Checked straight after the keys, before anything waits: the typing must have armed the
        // search, or the "nothing sent yet" check further down would prove little.
        QVERIFY(wait->isPending());
        if (emptied) {
            // Four presses, one for each character of "1710"; a longer text above needs as many
            // more here, or the field would not end up empty.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(typed, Qt::Key_Backspace);
        }
        // Still inside the pause, so neither the typed nor the emptied case may have sent anything
        // yet.
        QVERIFY(_server.requestsTo("GET", clientsPath).isEmpty());
        QTRY_VERIFY(!wait->isPending());
        screen.settle();
        if (emptied) {
            QVERIFY(_server.requestsTo("GET", clientsPath).isEmpty());
            return;
        }
        QTRY_COMPARE(_server.requestsTo("GET", clientsPath).size(), 1);
        QCOMPARE(queryOf(_server.requestsTo("GET", clientsPath).first()), QStringLiteral("1710"));
        // The count is taken again after settling, because the first check passes as soon as one
        // request is logged and would miss a second that follows it.
        screen.settle();
        QCOMPARE(_server.requestsTo("GET", clientsPath).size(), 1);
    }

    // The product code and order fields, whose one hit adds lines, search only
    // on Enter, never on a pause in typing ("Capuch" left in the field adds no
    // Capuchino); Enter keeps the focus there.
    void productAndOrderFieldsSearchOnlyOnEnter_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("path");
        QTest::newRow("product code") << "product" << productsPath;
        QTest::newRow("order") << "order" << orderSearchPath;
    }
    void productAndOrderFieldsSearchOnlyOnEnter() {
        QFETCH(QString, field);
        QFETCH(QString, path);
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        // The two answers take different paths on Enter: two orders open a pop-up, while the
        // single product is added to the invoice, which the last check relies on.
        _server.on("GET", orderSearchPath, FakeAnswer::json(200, ordersPage({21, 22})));
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({bread()})));
        NewInvoicePage *page = openQuiet(screen);
        QVERIFY(page);
        SearchBar *bar = page->mainView()->searchBar();
        QLineEdit *typed =
            field == "product" ? bar->productField()->edit() : bar->orderField()->edit();
        typed->setFocus();
        QTest::keyClicks(typed, "Capuch");
        // A pause longer than any search wait: the client field's search, typed
        // after, goes and comes back; the typed field searched nothing.
        QTest::keyClicks(bar->clientField()->edit(), "17");
        // The client search serves as the clock. It was typed last and waits its full pause, so
        // once its request is logged the other field has been idle for longer than that.
        QTRY_COMPARE(_server.requestsTo("GET", clientsPath).size(), 1);
        screen.settle();
        QVERIFY(_server.requestsTo("GET", path).isEmpty());
        QVERIFY(page->bloc()->model().products.isEmpty());

        typed->setFocus();
        QTest::keyClick(typed, Qt::Key_Return);
        // Read at once after the key press, before a pop-up opened by the answer can take the
        // focus.
        QCOMPARE(QApplication::focusWidget(), typed);
        QTRY_COMPARE(_server.requestsTo("GET", path).size(), 1);
        QCOMPARE(queryOf(_server.requestsTo("GET", path).first()), QStringLiteral("Capuch"));
        screen.settle();
        QCOMPARE(_server.requestsTo("GET", path).size(), 1);
        if (field == "product")
            QTRY_COMPARE(page->bloc()->model().products.size(), 1); // its one hit, on Enter
    }

    // A search that finds exactly one client, product or order is applied at
    // once; none or several open the matching pop-up with what was found.
    void oneHitIsAppliedAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("hits");
        // Gives nine rows, three kinds by three hit counts, with names such as "client, 0 found".
        // Both loops matter, as one hit is handled differently from none or two.
        for (const QString kind : {"client", "product", "order"}) {
            for (int hits : {0, 1, 2})
                QTest::addRow("%s, %d found", qPrintable(kind), hits) << kind << hits;
        }
    }
    void oneHitIsAppliedAtOnce() {
        QFETCH(QString, kind);
        QFETCH(int, hits);
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        NewInvoicePage *page = openQuiet(screen);
        QVERIFY(page);
        SearchBar *bar = page->mainView()->searchBar();
        // Takes the first `hits` samples: 0 gives an empty list, 1 the first client alone, 2 both.
        // The samples must hold at least two clients, or the two-hit case would find fewer than it
        // expects.
        const QList<ClientModel> clients = SampleClients::clients().mid(0, hits);
        const QList<ProductModel> products =
            QList<ProductModel>{bread(), SampleOrders::product(2)}.mid(0, hits);
        _server.on("GET", clientsPath, FakeAnswer::json(200, clientsPage(clients)));
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page(products)));
        _server.on("GET", orderSearchPath,
                   FakeAnswer::json(200, ordersPage(QList<qint64>{21, 22}.mid(0, hits))));
        const QString fromOrder21 = ServerSession::api("/invoices/generateFromOrder/21");
        // An error is enough here: the test only checks that the conversion was requested, not
        // what becomes of the invoice.
        _server.on("GET", fromOrder21, FakeAnswer::json(500, "{}"));

        // Orders are searched with Enter because their button also looks at the chosen client,
        // which has a test of its own; clients and products go through their buttons.
        if (kind == "order") {
            QTest::keyClicks(bar->orderField()->edit(), "0000");
            QTest::keyClick(bar->orderField()->edit(), Qt::Key_Return);
        } else {
            FormTextField *field = kind == "client" ? bar->clientField() : bar->productField();
            field->edit()->setText("Lu");
            // The object name is built from the kind, so "client" clicks "clientSearchButton" and
            // "product" clicks "productSearchButton".
            QTest::mouseClick(bar->findChild<QToolButton *>(kind + "SearchButton"), Qt::LeftButton);
        }

        if (hits == 1) {
            if (kind == "client")
                QTRY_COMPARE(page->bloc()->model().client.id, clients.first().id);
            else if (kind == "product")
                QTRY_COMPARE(page->bloc()->model().products.size(), 1);
            else
                QTRY_COMPARE(_server.requestsTo("GET", fromOrder21).size(), 1);
            screen.settle();
            // Looked at after settling, since a pop-up opened wrongly could come later than the
            // applied hit.
            QVERIFY(!SignedInScreen::dialog());
            return;
        }
        QWidget *popup = nullptr;
        // No hit count equals -1, so a branch that forgot to set it would fail the comparison
        // below, even for zero hits.
        int shown = -1;
        if (kind == "client") {
            order_editor::OrderClientsTable *table = nullptr;
            QTRY_VERIFY((table = SignedInScreen::dialogView<order_editor::OrderClientsTable>()));
            // The pop-up must take over the searched text, so that the user can go on from it.
            QCOMPARE(table->searchField()->text(), QStringLiteral("Lu"));
            popup = table;
            shown = int(table->shown().size());
        } else if (kind == "product") {
            order_editor::OrderProductsTable *table = nullptr;
            QTRY_VERIFY((table = SignedInScreen::dialogView<order_editor::OrderProductsTable>()));
            popup = table;
            shown = int(table->result().products.size());
        } else {
            InvoiceOrdersTable *table = nullptr;
            QTRY_VERIFY((table = SignedInScreen::dialogView<InvoiceOrdersTable>()));
            popup = table;
            shown = int(table->shown().size());
        }
        QCOMPARE(shown, hits);
        auto *empty = popup->findChild<order_editor::NoResults *>();
        QVERIFY(empty);
        // The "no results" widget has to exist in each case and only its visibility depends on the
        // hits. It is polled because it may change after the list is filled.
        QTRY_COMPARE(empty->isVisible(), hits == 0);
        QCOMPARE(empty->label()->text(), QStringLiteral("No results found."));
        screen.settle();
    }

    // The order "Search" button lists the chosen client's orders by
    // identification; without a client (or one without an identification) it
    // searches the number typed, as Enter does; with neither it says what to do.
    void orderSearchButtonFollowsTheClient_data() {
        // `searched` is the text the request must carry; an empty one means that no request may be
        // sent and the hint is expected instead.
        QTest::addColumn<bool>("withClient");
        QTest::addColumn<QString>("ruc");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        QTest::newRow("no client, a number typed") << false << ""
                                                   << "0000"
                                                   << "0000";
        QTest::newRow("no client, nothing typed") << false << ""
                                                  << ""
                                                  << "";
        // Both values are present here, and the identification wins: "0102030405" is searched and
        // the typed "0000" is ignored.
        QTest::newRow("client with an identification") << true << "0102030405"
                                                       << "0000"
                                                       << "0102030405";
        QTest::newRow("client without one") << true << ""
                                            << "0000"
                                            << "0000";
    }
    void orderSearchButtonFollowsTheClient() {
        QFETCH(bool, withClient);
        QFETCH(QString, ruc);
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        _server.on("GET", orderSearchPath, FakeAnswer::json(200, ordersPage({21, 22})));
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        if (withClient) {
            ClientModel client = SampleClients::clients().first();
            client.ruc = ruc;
            // The client is set through the bloc and awaited before the button is pressed, since
            // the button's choice depends on the client the invoice already has.
            page->bloc()->add(AddInvoiceClientEvent(client));
            QTRY_COMPARE(page->bloc()->model().client.id, client.id);
        }
        screen.settle();
        // Cleared after the client is in place, so that requests made while opening the page or
        // choosing the client are not counted as the button's.
        _server.clearRequests();
        SearchBar *bar = page->mainView()->searchBar();
        bar->orderField()->edit()->setText(typed);
        QTest::mouseClick(bar->findChild<QToolButton *>("orderSearchButton"), Qt::LeftButton);
        if (searched.isEmpty()) {
            QTRY_VERIFY(screen.bars().contains(
                "Type an order number, or choose a client to list their orders."));
            // The hint alone does not prove that no search was sent, so the log is read only after
            // things have settled.
            screen.settle();
            QVERIFY(_server.requestsTo("GET", orderSearchPath).isEmpty());
            return;
        }
        QTRY_COMPARE(_server.requestsTo("GET", orderSearchPath).size(), 1);
        QCOMPARE(queryOf(_server.requestsTo("GET", orderSearchPath).first()), searched);
        // The two orders registered above make the search end in the pop-up; one would have been
        // converted.
        QTRY_VERIFY(SignedInScreen::dialogView<InvoiceOrdersTable>());
        screen.settle();
    }

    // The invoice's client pop-up writes birth dates in the language's short
    // form, and "Create new client" hands the client form no identification,
    // whatever was searched.
    void clientPopupOfTheInvoice() {
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        ClientModel born = SampleClients::clients().first();
        // Day and month differ and are both below 13, so a swapped format is caught: 7 March 1990
        // must read "3/7/1990", while day-first would give "7/3/1990".
        born.dateOfBirth = QDateTime(QDate(1990, 3, 7), QTime(0, 0));
        _server.on("GET", clientsPath,
                   FakeAnswer::json(200, clientsPage({born, SampleClients::clients().at(1)})));
        SearchBar *bar = page->mainView()->searchBar();
        bar->clientField()->edit()->setText(SampleClients::validCedula);
        QTest::mouseClick(bar->findChild<QToolButton *>("clientSearchButton"), Qt::LeftButton);
        order_editor::OrderClientsTable *table = nullptr;
        QTRY_VERIFY((table = SignedInScreen::dialogView<order_editor::OrderClientsTable>()));
        QTRY_COMPARE(table->shown().size(), 2);
        QCOMPARE(table->table()->model()->data(table->table()->model()->index(0, 3)).toString(),
                 QStringLiteral("3/7/1990"));

        // Replaces the two-client answer before the next search, which must find nothing for the
        // "create" button to be tried on an empty list.
        _server.on("GET", clientsPath, FakeAnswer::json(200, clientsPage({})));
        QLineEdit *search = table->searchField()->field()->edit();
        QCOMPARE(search->text(), QString(SampleClients::validCedula));
        const QString cedula = SampleClients::validCedula;
        // The same identification is entered again, but its last digit comes from a real key
        // press. That emits textEdited, which setText alone does not, and the field ends with the
        // full text.
        search->setText(cedula.chopped(1));
        QTest::keyClicks(search, cedula.right(1));
        QTRY_COMPARE(table->shown().size(), 0);
        QToolButton *create = table->findChild<QToolButton *>("createNewClientButton");
        // Only the visibility is polled. The button is looked up once, above, so it must already
        // be a child of the table by then.
        QTRY_VERIFY(create && create->isVisible());
        QTest::mouseClick(create, Qt::LeftButton);
        CreateClientView *form = nullptr;
        QTRY_VERIFY((form = SignedInScreen::dialogView<CreateClientView>()));
        QCOMPARE(form->form()->identification()->text(), QString());
        // The searched text must not stay behind in the invoice's model either, where it could
        // still reach a client form.
        QCOMPARE(page->bloc()->model().searchClientRuc, std::nullopt);
        screen.settle();
    }

    // Ticks are kept by order id across the pop-up's searches: a new list shows
    // a tick only beside a chosen order, and "Accept" (offered while an order
    // is ticked) still converts an order the new list no longer shows, in
    // ticking order.
    void orderPopupKeepsTheSelectionAcrossSearches() {
        NewInvoiceScreen screen(_server);
        InvoiceOrdersTable *orders = orderPopup(screen, {21, 22, 23});
        QVERIFY(orders);
        QCOMPARE(orders->shown().size(), 3);

        // "Accept" with nothing ticked is not offered, and does nothing.
        QVERIFY(!orders->acceptButton()->isEnabled());
        // A click on a disabled button does nothing, so the dialog must still be open and no
        // conversion sent.
        QTest::mouseClick(orders->acceptButton(), Qt::LeftButton);
        QVERIFY(SignedInScreen::dialog());
        QVERIFY(_server.requestsTo("POST", fromOrdersPath).isEmpty());

        QCheckBox *first = nullptr;
        // The list can be filled before its row widgets exist, so the box itself is awaited.
        QTRY_VERIFY((first = orderBox(orders, 0)));
        // Three clicks on the same box: ticked, cleared, ticked again. "Accept" must follow each
        // change, and order 21 ends up chosen.
        first->click();
        QVERIFY(orders->acceptButton()->isEnabled());
        first->click();
        QVERIFY(!orders->acceptButton()->isEnabled());
        first->click();
        // Row 2 holds order 23, so the selection reads 21, 23 in the order of the ticks.
        orderBox(orders, 2)->click();
        QCOMPARE(orders->selection(), (QList<qint64>{21, 23}));

        // The second search lists 22 and 23 only: 22 sits where 21 was and is
        // not ticked, 23 still is.
        _server.on("GET", orderSearchPath, FakeAnswer::json(200, ordersPage({22, 23})));
        SignedInScreen::type(orders->searchField()->field()->edit(), "2");
        QTRY_COMPARE(orders->shown().size(), 2);
        // The rows' boxes are looked up anew after the search instead of reusing `first`, as the
        // new list may have replaced the widgets.
        QTRY_VERIFY(orderBox(orders, 1));
        QVERIFY(!orderBox(orders, 0)->isChecked());
        QVERIFY(orderBox(orders, 1)->isChecked());
        // Ticking 22 makes the selection 21, 23, 22; clearing 23 next leaves 21, 22. Order 21
        // stays although the list no longer shows it.
        orderBox(orders, 0)->click();
        orderBox(orders, 1)->click(); // 23 cleared
        QCOMPARE(orders->selection(), (QList<qint64>{21, 22}));

        // The conversion is answered with an error because only the request is of interest; the
        // pop-up is expected to close even so.
        _server.on("POST", fromOrdersPath, FakeAnswer::json(500, "{}"));
        QTest::mouseClick(orders->acceptButton(), Qt::LeftButton);
        QTRY_COMPARE(_server.requestsTo("POST", fromOrdersPath).size(), 1);
        // The body is compared byte for byte, so it pins the ids, their ticking order and the
        // field name. Order 21 is sent from the kept selection, not from the visible rows.
        QCOMPARE(_server.requestsTo("POST", fromOrdersPath).first().body,
                 QByteArray(R"({"ordersList":[21,22]})"));
        QTRY_VERIFY(!SignedInScreen::dialog());
        screen.settle();
    }

    // The pop-up shows the orders' states in the user's language, as the
    // orders list does.
    void orderPopupShowsTranslatedStates() {
        // Set before the screen is built, so that the pop-up is created with Spanish texts.
        Localization::instance().init(nullptr, QStringLiteral("es"));
        NewInvoiceScreen screen(_server);
        InvoiceOrdersTable *orders = orderPopup(screen, {21, 22});
        QVERIFY(orders);
        QTRY_COMPARE(orders->shown().size(), 2);
        const QAbstractItemModel *model = orders->table()->model();
        // The state is taken from the last column, so a column added after it would break this
        // lookup.
        const int state = model->columnCount() - 1;
        const QStringList states{model->index(0, state).data().toString(),
                                 model->index(1, state).data().toString()};
        // The texts are already copied, so English is restored before they are compared: a failed
        // QCOMPARE leaves the function at once, and the tests after this one expect English.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(states, (QStringList{"Activo", "Creado"}));
        // Nothing is accepted or tapped in this test, so the pop-up has to be closed by hand.
        RecordDialog::closeDialogOf(orders);
        screen.settle();
    }

    // A tap on a row (not on its box) converts that order alone, whatever is
    // ticked.
    void orderPopupRowTapConvertsThatOrder() {
        NewInvoiceScreen screen(_server);
        InvoiceOrdersTable *orders = orderPopup(screen, {21, 22});
        QVERIFY(orders);
        QTRY_VERIFY(orderBox(orders, 0));
        // Ticks order 21 in the first row so that the tap on the second row, order 22, can show
        // that the selection is ignored.
        orderBox(orders, 0)->click();
        const QString fromOrder22 = ServerSession::api("/invoices/generateFromOrder/22");
        _server.on("GET", fromOrder22, FakeAnswer::json(500, "{}"));
        CustomDataTable *table = orders->table();
        const QRect cell = table->visualRect(table->model()->index(1, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(_server.requestsTo("GET", fromOrder22).size(), 1);
        // Tells the two paths apart: a tap uses the single-order GET for 22, whereas "Accept"
        // would have posted the ticked list.
        QVERIFY(_server.requestsTo("POST", fromOrdersPath).isEmpty());
        QTRY_VERIFY(!SignedInScreen::dialog());
        screen.settle();
    }

    // The invoice's product pop-up holds quantities within the stock; a
    // product sold without stock control steps below zero, and such a row
    // adds nothing and says nothing.
    void productPopupSteppersKeepToTheStock_data() {
        // `start` is the text put into the field, `change` picks the button by its sign, and
        // `shown` is the text expected after one click.
        QTest::addColumn<bool>("withoutControl");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("shown");
        // 3 + 1 would be 4, over the stock, so the field stays at 3.
        QTest::newRow("add at the stock") << false << 3.0 << "3" << 1 << "3";
        // The expected text is the whole stock, 5.5, and not 4 + 1 = 5.
        QTest::newRow("add to a fractional stock") << false << 5.5 << "4" << 1 << "5.5";
        // 0.5 - 1 would be -0.5; under stock control the result stops at 0.
        QTest::newRow("subtract under zero") << false << 3.0 << "0.5" << -1 << "0";
        // Nothing to type or step within no stock.
        QTest::newRow("no stock") << false << 0.0 << "1" << 1 << "";
        // Same kind of step without stock control: 0 - 1 gives -1, and the next row passes the
        // stock of 3 to reach 4.
        QTest::newRow("without control") << true << 3.0 << "0" << -1 << "-1";
        QTest::newRow("without control, above") << true << 3.0 << "3" << 1 << "4";
        // A field without a number is left as it is.
        QTest::newRow("add on an empty field") << false << 3.0 << "" << 1 << "";
        QTest::newRow("subtract on an empty field") << false << 3.0 << "" << -1 << "";
        QTest::newRow("a lone point") << false << 3.0 << "." << 1 << ".";
        QTest::newRow("no number, without control") << true << 3.0 << "x" << -1 << "x";
    }
    void productPopupSteppersKeepToTheStock() {
        QFETCH(bool, withoutControl);
        QFETCH(double, stock);
        QFETCH(QString, start);
        QFETCH(int, change);
        QFETCH(QString, shown);
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        ProductModel product = bread();
        product.stock = stock;
        product.disableStockControl = withoutControl;
        const auto [page, products, quantity] = openProductPopup(screen, product);
        // The helper returns all its pointers null on failure, so this one check covers the page
        // and the table too.
        QVERIFY(quantity);
        QToolButton *step = products->table()->findChild<QToolButton *>(
            change > 0 ? "addButton" : "subtractButton");
        // With stock control and no stock the controls are disabled, so the test ends here.
        // `start` is not used, and `change` only decides which button is checked.
        if (!withoutControl && stock <= 0) {
            QVERIFY(!quantity->isEnabled());
            QVERIFY(!step->isEnabled());
            QCOMPARE(quantity->text(), shown);
            return;
        }
        quantity->setText(start);
        // setText does not emit textEdited, so the signal is sent by hand to make the text count
        // as typed. This also gets texts such as "." or "x" into the field without key presses.
        emit quantity->textEdited(start);
        QTest::mouseClick(step, Qt::LeftButton);
        QCOMPARE(quantity->text(), shown);

        if (shown.startsWith('-')) {
            // Compared with the bars seen before the tap, because earlier messages may already be
            // there; only a new one would be a failure.
            const QStringList before = screen.bars();
            tapFirstRow(products);
            screen.settle();
            QVERIFY(page->bloc()->model().products.isEmpty());
            QCOMPARE(screen.bars(), before);
        }
    }

    // Typing above the stock is refused: the previous text stays.
    void productPopupRefusesAQuantityAboveTheStock() {
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        ProductModel product = bread();
        product.stock = 3;
        QLineEdit *quantity = openProductPopup(screen, product).quantity;
        QVERIFY(quantity);
        // The whole text is selected so that the key replaces it: "4" is tried against a stock of
        // 3, not "14".
        quantity->selectAll();
        QTest::keyClick(quantity, Qt::Key_4);
        // The pop-up starts at "1", and the refused "4" must leave exactly that.
        QCOMPARE(quantity->text(), QString("1"));
        quantity->selectAll();
        // A quantity within the stock goes through, which shows that the field refuses the value
        // and not typing as such.
        QTest::keyClick(quantity, Qt::Key_2);
        QCOMPARE(quantity->text(), QString("2"));
    }

    // "Added product" shows only after the product was really added: not for
    // a quantity that is no number.
    void productMessageOnlyOnARealAdd() {
        NewInvoiceScreen screen(_server, "open", false, "001-002", false);
        ProductModel product = bread();
        // The field must really hold "x" for the tap to be tried with no number in it; the check
        // after the typing confirms that it was let in.
        product.disableStockControl = true;
        const auto [page, products, quantity] = openProductPopup(screen, product);
        QVERIFY(quantity);
        quantity->selectAll();
        QTest::keyClicks(quantity, "x");
        QCOMPARE(quantity->text(), QString("x"));
        tapFirstRow(products);
        screen.settle();
        QVERIFY(page->bloc()->model().products.isEmpty());
        // The bars are joined with a separator, so the phrase cannot be matched across the end of
        // one message and the start of the next.
        QVERIFY(!screen.bars().join('|').contains("Added product"));

        quantity->selectAll();
        QTest::keyClicks(quantity, "2");
        tapFirstRow(products);
        QTRY_COMPARE(page->bloc()->model().products.size(), 1);
        QTRY_VERIFY(screen.bars().join('|').contains("Added product " + product.name));
        QVERIFY(SignedInScreen::dialog()); // stays open for more
    }

    // "Added product" is said only once the invoice really took a unit: a
    // line already at its stock takes none, from the table as from the
    // mosaic, and then nothing is said.
    void productMessageOnlyWhenTheLineGrows_data() {
        QTest::addColumn<bool>("mosaic");
        QTest::newRow("table") << false;
        QTest::newRow("mosaic") << true;
    }
    void productMessageOnlyWhenTheLineGrows() {
        QFETCH(bool, mosaic);
        NewInvoiceScreen screen(_server, "open", false, "001-002", mosaic);
        // Records the messages in the order they were sent. It is declared before `listening` and
        // so outlives it, which matters because the listener writes to it by reference.
        QStringList said;
        QObject listening;
        locator.get<UIBloc>()->listen(&listening, [&said](const UIBloc::StatePtr &state) {
            if (const QString word = uiChannelWord(state); word.startsWith("Message:"))
                said << word;
        });
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        ProductModel last = bread();
        // A stock of one lets the first pick use it up, so the second pick of the same product is
        // the one that must add nothing.
        last.stock = 1;
        const ProductModel other = SampleOrders::product(2);
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({last, other})));
        page->bloc()->add(SearchInvoiceProductEvent("B"));
        // Finds the open dialog anew at each pick and hides the difference between the two forms:
        // a tile is clicked by its index, a table row in its cell.
        const auto pick = [mosaic](int row) {
            if (mosaic) {
                auto *tiles = SignedInScreen::dialogView<order_editor::OrderProductsTableMosaic>();
                QTest::mouseClick(tiles->tiles().at(row), Qt::LeftButton);
            } else {
                tapRow(SignedInScreen::dialogView<order_editor::OrderProductsTable>(), row);
            }
        };
        // A message passes through both blocs, so both must be idle before the absence of one can
        // be trusted.
        const auto settled = [page] {
            return page->bloc()->runningHandlers() == 0 &&
                   locator.get<UIBloc>()->runningHandlers() == 0;
        };
        if (mosaic)
            QTRY_VERIFY(SignedInScreen::dialogView<order_editor::OrderProductsTableMosaic>());
        else
            QTRY_VERIFY(SignedInScreen::dialogView<order_editor::OrderProductsTable>());
        QTRY_VERIFY(settled());

        pick(0);
        QTRY_COMPARE(said, QStringList{"Message:Added product " + last.name});
        QCOMPARE(page->bloc()->model().products.size(), 1);
        QCOMPARE(page->bloc()->model().products.first().quantity, 1.0);

        pick(0); // at its stock: nothing more
        QTRY_VERIFY(settled());
        QCOMPARE(page->bloc()->model().products.first().quantity, 1.0);
        // Picking the other product also closes the check on the refused pick: a message from that
        // one would sit between the two expected entries.
        pick(1);
        QTRY_COMPARE(page->bloc()->model().products.size(), 2);
        QTRY_VERIFY(settled());
        // The exact list is compared, so a repeated or extra message fails just as a missing one
        // does.
        QCOMPARE(said, (QStringList{"Message:Added product " + last.name,
                                    "Message:Added product " + other.name}));
        QVERIFY(SignedInScreen::dialog()); // stays open for more
    }

    // One order pop-up at a time, showing the latest search's orders: an
    // answer that comes while the pop-up shows replaces it, and an earlier
    // search answered last is not shown at all.
    void orderPopupShowsOnlyTheLatestSearch_data() {
        // With 0 the first pop-up is already open when the second search starts. With 300 the
        // first answer is held back so that the second search's answer overtakes it.
        QTest::addColumn<int>("firstDelayMs");
        QTest::newRow("second answered while the first shows") << 0;
        QTest::newRow("first answered last") << 300;
    }
    void orderPopupShowsOnlyTheLatestSearch() {
        QFETCH(int, firstDelayMs);
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        // Called for each request, so one path can answer the two searches differently: "1" gets
        // orders 21 and 22, possibly late, and "2" gets 22 and 23 at once.
        _server.on("GET", orderSearchPath, [firstDelayMs](const FakeRequest &request) {
            const bool first = queryOf(request) == "1";
            FakeAnswer answer = FakeAnswer::json(
                200, ordersPage(first ? QList<qint64>{21, 22} : QList<qint64>{22, 23}));
            if (first)
                answer.delayMs = firstDelayMs;
            return answer;
        });
        // Read before either search is sent, so that the wait below counts just their two answers.
        const int sent = _server.answersSent();
        page->bloc()->add(SearchInvoiceOrderEvent("1"));
        // Only the undelayed case waits for the first pop-up. In the other the second search has
        // to leave while the first is still unanswered.
        if (firstDelayMs == 0)
            QTRY_COMPARE(SignedInScreen::dialogViews<InvoiceOrdersTable>().size(), 1);
        page->bloc()->add(SearchInvoiceOrderEvent("2"));
        // The late answer must have been sent too, or the checks below could pass before it had a
        // chance to replace the list.
        QTRY_COMPARE(_server.answersSent(), sent + 2);
        QTRY_COMPARE(page->bloc()->runningHandlers(), 0);
        QTRY_COMPARE(SignedInScreen::dialogViews<InvoiceOrdersTable>().size(), 1);
        // Both answers hold two orders, so their size would not tell them apart; the ids do, with
        // 23 belonging to the second search alone.
        QCOMPARE(idsOf(SignedInScreen::dialogViews<InvoiceOrdersTable>().first()->shown()),
                 (QList<qint64>{22, 23}));
        // One more look after settling catches a second pop-up that opens late.
        screen.settle();
        QCOMPARE(SignedInScreen::dialogViews<InvoiceOrdersTable>().size(), 1);
    }
};

// Supplies the main function that runs the test slots. The .moc include after it is needed because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestNewInvoiceSearch)
#include "tst_new_invoice_search.moc"
