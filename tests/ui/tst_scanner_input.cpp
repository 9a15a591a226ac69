#include "new_invoice_screen.h"
#include "sample_clients.h"
#include "sample_orders.h"
#include "sample_products.h"
#include "signed_in_screen.h"

#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/invoices/invoice_orders_table.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/order_clients_table.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/order_products_table.h"
#include "ui/order_editor/order_products_table_mosaic.h"
#include "ui/order_editor/order_seller_dialog.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/order_editor/product_tile.h"
#include "ui/order_editor/scanner_input.h"
#include "ui/order_editor/search_bar.h"
#include "ui/orders/edit_order_page.h"
#include "ui/orders/new_order_page.h"
#include "ui/shared/forms/form_text_field.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <chrono>
#include <functional>
#include <memory>

namespace {
const ProductModel bread{.id = 1,
                         .code = "PAN-01",
                         .alternateCode = "7861234500004",
                         .name = "Pan",
                         .price = 1.5,
                         .stock = 50};
const ProductModel milk{.id = 2, .code = "LEC-01", .name = "Leche", .price = 0.9, .stock = 50};
// A product whose code holds another's: a search for "PAN-0" finds it too.
const ProductModel rolls{
    .id = 3, .code = "PAN-010", .name = "Panecillos", .price = 0.2, .stock = 50};
const QString productsPath = ServerSession::api("/products/");

// The new-order page as a signed-in user sees it; every product search finds
// bread, milk and rolls, and client searches never answer, so that what is
// typed in the client field stays there.
class ScannerScreen : public SignedInScreen {
public:
    explicit ScannerScreen(FakeServer &server)
        : SignedInScreen(server, {"/home/orders/create"}) {
        watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
        SampleProducts::answerOrderEditor(_server);
        _server.on("GET", ServerSession::api("/clients/"), FakeAnswer::never());
        answerProducts(FakeAnswer::json(200, SampleProducts::page({bread, milk, rolls})));
        showWindow();
        goTo(NewOrderPage::route);
        page = content<NewOrderPage>();
    }
    void answerProducts(const FakeAnswer &answer) { _server.on("GET", productsPath, answer); }

    order_editor::OrderEditorMainView *main() const { return page->mainView(); }
    order_editor::ScannerInput *scanner() const {
        return main()->findChild<order_editor::ScannerInput *>();
    }
    const LineList &lines() const { return page->bloc()->model().products; }

    NewOrderPage *page = nullptr;
};

// Keys as a keyboard sends them to `target`, which takes the focus, each
// stamped with its time in milliseconds: a scanner's burst or a person's
// typing, told apart by the stamps.
class Keyboard {
public:
    explicit Keyboard(QWidget *target)
        : _target(target) {
        QWidget *window = target->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        target->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY2(target->hasFocus(), target->metaObject()->className());
    }

    // Types `text` with `gap` ms before each key.
    Keyboard &type(const QString &text, int gap) {
        return typeWithGaps(text, QList<int>(text.size(), gap));
    }
    // Types `text` with the given gaps, one per key; with `repeat`, the keys
    // after the first come as a held key's auto-repeat.
    Keyboard &typeWithGaps(const QString &text, const QList<int> &gaps, bool repeat = false) {
        for (qsizetype i = 0; i < text.size(); ++i)
            key(text.at(i).toUpper().unicode(), text.mid(i, 1), gaps.at(i), repeat && i > 0);
        return *this;
    }
    Keyboard &enter(int gap) { return key(Qt::Key_Return, QStringLiteral("\r"), gap); }
    // Presses and releases `code`, typing `text`, `gap` ms after the last key.
    Keyboard &key(int code, const QString &text, int gap, bool repeat = false,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        _at += quint64(gap);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, code, modifiers, text, repeat);
            event.setTimestamp(_at);
            // Through the window, as the system sends keys: the window's own
            // object sees them first, then hands them on to the focused control.
            QApplication::sendEvent(_target->window()->windowHandle(), &event);
        }
        return *this;
    }

private:
    QWidget *_target;
    quint64 _at = 100'000;
};

// The editor pages a scanner works on, opened as a signed-in user sees them
// with one line in the order, every product search finding bread, milk and
// rolls and client searches never answering.
class EditorScreen : public SignedInScreen {
public:
    EditorScreen(FakeServer &server, const QString &editor)
        : SignedInScreen(server, {"/home/orders/create", "/home/orders/edit"}) {
        watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
        SampleProducts::answerOrderEditor(_server);
        _server.on("GET", ServerSession::api("/clients/"), FakeAnswer::never());
        _server.on("GET", ServerSession::api("/orders/order/57"),
                   FakeAnswer::json(200, SampleOrders::editAnswer(
                                             {.client = SampleOrders::lucia(),
                                              .lines = {SampleOrders::storedLine(milk, 2, 0.9, 0)},
                                              .seller = SampleOrders::seller(7, "Ana")})));
        _server.on("GET", productsPath,
                   FakeAnswer::json(200, SampleProducts::page({bread, milk, rolls})));
        showWindow();
        if (editor == QLatin1String("new order")) {
            goTo(NewOrderPage::route);
            auto *page = content<NewOrderPage>();
            main = page->mainView();
            lines = [page] { return page->bloc()->model().products; };
            page->bloc()->add(order_editor::AddOrderProductEvent(milk, 2, 0));
        } else if (editor == QLatin1String("edit order")) {
            goTo(QStringLiteral("/home/orders/edit?orderId=57"));
            auto *page = content<EditOrderPage>();
            // A page that never shows its editor leaves main null: the tests say so.
            if (!QTest::qWaitFor([page] { return page->mainView() != nullptr; }))
                return;
            main = page->mainView();
            lines = [page] { return page->bloc()->model().products; };
        }
    }

    order_editor::OrderEditorMainView *main = nullptr;
    std::function<LineList()> lines;
};

// An editor a scanner works on, open with two units of milk in one line.
struct OpenEditor {
    std::unique_ptr<SignedInScreen> screen;
    order_editor::OrderEditorMainView *main = nullptr;
    std::function<LineList()> lines;
};

// Counts the key presses that reach a control, and which keys.
class ReachedKeys : public QObject {
public:
    explicit ReachedKeys(QWidget *control)
        : QObject(control) {
        control->installEventFilter(this);
    }
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        return false;
    }
};

// The control of the page named by a test row.
QWidget *controlOf(const ScannerScreen &screen, const QString &name) {
    order_editor::OrderEditorMainView *main = screen.main();
    if (name == QLatin1String("product field"))
        return main->searchBar()->productField()->edit();
    if (name == QLatin1String("client field"))
        return main->searchBar()->clientField()->edit();
    if (name == QLatin1String("lines table"))
        return main->lines()->findChild<QAbstractItemView *>();
    if (name == QLatin1String("save button"))
        return main->details()->buttons()->saveButton();
    return nullptr;
}
} // namespace

// A barcode scanner on the new-order page: a burst of keys ended by Enter adds
// the product of that code wherever the focus is, while a person's typing
// reaches the focused control as before.
class TestScannerInput : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() { _server.clearRequests(); }

    // Opens `editor` ("new order", "edit order" or "new invoice"); `main` stays
    // null when it did not open.
    OpenEditor openEditor(const QString &editor) {
        OpenEditor open;
        if (editor == "new invoice") {
            auto invoice =
                std::make_unique<NewInvoiceScreen>(_server, "open", false, "001-002", false);
            _server.on("GET", ServerSession::api("/clients/"), FakeAnswer::never());
            _server.on("GET", NewInvoiceScreen::productsPath,
                       FakeAnswer::json(200, SampleProducts::page({bread, milk, rolls})));
            NewInvoicePage *page = invoice->open("/home/invoices/create");
            open.screen = std::move(invoice);
            if (!page || !page->bloc())
                return open;
            open.main = page->mainView();
            open.lines = [page] { return page->bloc()->model().products; };
            page->bloc()->add(order_editor::AddOrderProductEvent(milk, 2, 0));
        } else {
            auto editing = std::make_unique<EditorScreen>(_server, editor);
            open.main = editing->main;
            open.lines = editing->lines;
            open.screen = std::move(editing);
        }
        return open;
    }

    // The burst never lands in the control: a field keeps its text, the lines
    // table gains no row from its keys, a button is not pressed by its Enter.
    // The code is looked up as the bar searches, and only the product with
    // exactly that code (or alternate code) is added, one unit of it.
    void aScanAddsItsProductWhateverHasTheFocus_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("code");
        QTest::newRow("product field") << "product field"
                                       << "PAN-01";
        QTest::newRow("client field") << "client field"
                                      << "PAN-01";
        QTest::newRow("lines table") << "lines table"
                                     << "PAN-01";
        QTest::newRow("save button") << "save button"
                                     << "PAN-01";
        QTest::newRow("alternate code") << "client field"
                                        << "7861234500004";
    }
    void aScanAddsItsProductWhateverHasTheFocus() {
        QFETCH(QString, control);
        QFETCH(QString, code);
        ScannerScreen screen(_server);
        QVERIFY(screen.page);
        QWidget *target = controlOf(screen, control);
        QVERIFY(target);
        auto *edit = qobject_cast<QLineEdit *>(target);
        if (edit)
            edit->setText(QStringLiteral("17"));
        QSignalSpy pressed(screen.main()->details()->buttons()->saveButton(),
                           &QPushButton::clicked);
        QSignalSpy scanned(screen.scanner(), &order_editor::ScannerInput::scanned);
        _server.clearRequests();

        Keyboard(target).type(code, 4).enter(6);

        QCOMPARE(scanned.size(), 1);
        QCOMPARE(scanned.first().first().toString(), code);
        QTRY_COMPARE(screen.lines().size(), 1);
        QCOMPARE(screen.lines().first().product.id, bread.id);
        QCOMPARE(screen.lines().first().quantity, 1.0);
        if (edit && control == QLatin1String("client field"))
            QCOMPARE(edit->text(), QStringLiteral("17"));
        QCOMPARE(pressed.size(), 0);
        const QStringList searches = screen.queriesTo(productsPath);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(QUrlQuery(searches.first()).queryItemValue("query"), code);
        // Every product holding the code, not a page: the exact one may come
        // after ten others that contain it.
        QCOMPARE(QUrlQuery(searches.first()).queryItemValue("completeProductsList"),
                 QStringLiteral("true"));
        QVERIFY(screen.bars().isEmpty());
    }

    // In every field of the order and invoice editors (the bar's, a line's
    // quantity and discount) and on their buttons, a burst ended by Enter or
    // by Tab adds its product: the field keeps its text, the line its values,
    // the focus stays where it was, and nothing else is searched.
    void aBurstInAnyFieldOfTheEditorsAddsItsProduct_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("end");
        const QStringList controls{"client field",   "product field",  "order field",
                                   "quantity field", "discount field", "main button"};
        for (const QString editor : {"new order", "edit order", "new invoice"}) {
            for (const QString &control : controls) {
                if (control == "order field" && editor != "new invoice")
                    continue;
                for (const int end : {int(Qt::Key_Return), int(Qt::Key_Tab)})
                    QTest::addRow("%s, %s, %s", qPrintable(editor), qPrintable(control),
                                  end == Qt::Key_Tab ? "Tab" : "Enter")
                        << editor << control << end;
            }
        }
    }
    void aBurstInAnyFieldOfTheEditorsAddsItsProduct() {
        QFETCH(QString, editor);
        QFETCH(QString, control);
        QFETCH(int, end);
        const OpenEditor open = openEditor(editor);
        SignedInScreen *screen = open.screen.get();
        order_editor::OrderEditorMainView *main = open.main;
        const std::function<LineList()> &lines = open.lines;
        QVERIFY(main);
        // A page's editor shows once its layout has placed it (the edit page's
        // after its order came): keys typed before that reach no one.
        QTRY_VERIFY(main->isVisible());
        QTRY_COMPARE(lines().size(), 1);
        const OrderProductModel before = lines().first();
        QWidget *target = nullptr;
        if (control == "client field")
            target = main->searchBar()->clientField()->edit();
        else if (control == "product field")
            target = main->searchBar()->productField()->edit();
        else if (control == "order field")
            target = main->searchBar()->orderField()->edit();
        else if (control == "main button")
            target = main->details()->buttons()->saveButton();
        else
            QTRY_VERIFY((target = main->lines()->findChild<QLineEdit *>(
                             control == "quantity field" ? "quantityField" : "discountField")));
        QVERIFY(target);
        auto *field = qobject_cast<QLineEdit *>(target);
        const QString text = field ? field->text() : QString();
        QSignalSpy pressed(main->details()->buttons()->saveButton(), &QPushButton::clicked);
        _server.clearRequests();

        Keyboard(target).type("PAN-01", 4).key(end, end == Qt::Key_Tab ? "\t" : "\r", 5);

        QTRY_COMPARE(lines().size(), 2);
        QCOMPARE(lines().last().product.id, bread.id);
        QCOMPARE(lines().last().quantity, 1.0);
        QCOMPARE(lines().first().quantity, before.quantity);
        QCOMPARE(lines().first().discount, before.discount);
        QCOMPARE(pressed.size(), 0);
        QCOMPARE(screen->queriesTo(ServerSession::api("/clients/")).size(), 0);
        QCOMPARE(screen->queriesTo(ServerSession::api("/orders/invoiceSearch")).size(), 0);
        QCOMPARE(screen->queriesTo(productsPath).size(), 1);
        if (field && control != "quantity field" && control != "discount field")
            QCOMPARE(field->text(), text);
        if (control != "quantity field" && control != "discount field")
            QCOMPARE(QApplication::focusWidget(), target);
        screen->settle();
    }

    // The editors' pop-ups take scans as the page does: with the focus on any
    // of their fields, lists or tiles, a burst ended by Enter or Tab adds its
    // product and nothing else. The pop-up stays open with its text, nothing
    // in it is chosen (no client, seller, order or product of its own) and
    // nothing more is searched.
    void theEditorsPopUpsTakeScansToo_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("popUp");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("end");
        // A user of the orders picks products from the mosaic, one of the
        // invoices from the pick table.
        const QList<QStringList> rows{
            {"new order", "products", "search field"},
            {"new order", "products", "tile"},
            {"new invoice", "products", "quantity field"},
            {"new invoice", "products", "list"},
            {"edit order", "clients", "search field"},
            {"new order", "clients", "list"},
            {"new invoice", "clients", "list"},
            {"new order", "sellers", "list"},
            {"new invoice", "orders", "search field"},
            {"new invoice", "orders", "list"},
        };
        for (const QStringList &row : rows) {
            for (const int end : {int(Qt::Key_Return), int(Qt::Key_Tab)})
                QTest::addRow("%s, %s, %s, %s", qPrintable(row.at(0)), qPrintable(row.at(1)),
                              qPrintable(row.at(2)), end == Qt::Key_Tab ? "Tab" : "Enter")
                    << row.at(0) << row.at(1) << row.at(2) << end;
        }
    }
    void theEditorsPopUpsTakeScansToo() {
        QFETCH(QString, editor);
        QFETCH(QString, popUp);
        QFETCH(QString, control);
        QFETCH(int, end);
        const QString clientsPath = ServerSession::api("/clients/");
        const OpenEditor open = openEditor(editor);
        QVERIFY(open.main);
        QTRY_VERIFY(open.main->isVisible());
        QTRY_COMPARE(open.lines().size(), 1);
        order_editor::SearchBar *bar = open.main->searchBar();
        _server.on("GET", clientsPath,
                   FakeAnswer::json(200, SampleClients::page(SampleClients::clients(),
                                                             SampleClients::metadata(1, 1))));
        _server.on("GET", ServerSession::api("/sellers"),
                   FakeAnswer::json(200, SampleClients::sellers(
                                             {SampleClients::ana(), SampleClients::pedro()})));
        _server.on("GET", NewInvoiceScreen::orderSearchPath,
                   FakeAnswer::json(200, NewInvoiceScreen::ordersPage({21, 22})));
        // Each pop-up opened as a person opens it, with several hits to choose from.
        QPointer<DialogFrame> dialog;
        const auto opened = [&dialog]<typename View>(View *) {
            if (!SignedInScreen::dialogView<View>())
                return false;
            dialog = SignedInScreen::dialog();
            return true;
        };
        if (popUp == "products") {
            Keyboard(bar->productField()->edit()).typeWithGaps("Pa", {150, 120}).enter(140);
            QTRY_VERIFY(opened((order_editor::OrderProductsTable *)nullptr) ||
                        opened((order_editor::OrderProductsTableMosaic *)nullptr));
        } else if (popUp == "clients") {
            bar->clientField()->edit()->setText(QStringLiteral("17"));
            QTest::mouseClick(bar->findChild<QToolButton *>("clientSearchButton"), Qt::LeftButton);
            QTRY_VERIFY(opened((order_editor::OrderClientsTable *)nullptr));
        } else if (popUp == "sellers") {
            locator.get<SellersBloc>()->add(FetchSellers());
            QTRY_COMPARE(locator.get<SellersBloc>()->sellers().size(), 2);
            QTest::mouseClick(bar->addSellerButton(), Qt::LeftButton);
            QTRY_VERIFY(opened((order_editor::OrderSellerDialog *)nullptr));
        } else {
            Keyboard(bar->orderField()->edit())
                .typeWithGaps("0000", {150, 120, 130, 110})
                .enter(140);
            QTRY_VERIFY(opened((new_invoice::InvoiceOrdersTable *)nullptr));
        }
        QWidget *target = nullptr;
        if (control == "search field")
            target = dialog->findChild<QLineEdit *>("popupSearchField");
        else if (control == "quantity field")
            target = dialog->findChild<QLineEdit *>("pickQuantityField");
        else if (control == "tile")
            target = dialog->findChild<order_editor::ProductTile *>();
        else if (auto *list = dialog->findChild<QAbstractItemView *>()) {
            list->setCurrentIndex(list->model()->index(0, 0));
            target = list;
        }
        QVERIFY(target);
        auto *field = qobject_cast<QLineEdit *>(target);
        const QString text = field ? field->text() : QString();
        const QPointer<QWidget> guard = target;
        open.screen->settle();
        _server.clearRequests();

        Keyboard(target).type("LEC-01", 4).key(end, end == Qt::Key_Tab ? "\t" : "\r", 5);

        QTRY_COMPARE(open.lines().first().quantity, 3.0);
        open.screen->settle();
        QCOMPARE(open.lines().size(), 1);
        QCOMPARE(open.lines().first().product.id, milk.id);
        QVERIFY(dialog && dialog->isVisible());
        // The pick table makes its rows again once a line changed (every
        // quantity back at one): the focus is on the same row's new field.
        if (!guard && control == "quantity field") {
            target = field = dialog->findChild<QLineEdit *>("pickQuantityField");
            QVERIFY(field);
        }
        QCOMPARE(QApplication::focusWidget(), target);
        if (field)
            QCOMPARE(field->text(), text);
        QCOMPARE(open.screen->queriesTo(productsPath).size(), 1);
        QCOMPARE(open.screen->queriesTo(clientsPath).size(), 0);
        QCOMPARE(open.screen->queriesTo(NewInvoiceScreen::orderSearchPath).size(), 0);
    }

    // What is not a scanner's burst reaches the focused control as typed, in
    // order, Enter included, and nothing is looked up for it.
    void whatIsNotAScanIsDeliveredAsTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("enterGap"); // none when negative
        // A person, even a fast one, leaves 80–200 ms between keys.
        QTest::newRow("person typing")
            << "pan-01" << QList<int>{150, 80, 200, 120, 90, 110} << false << 160;
        QTest::newRow("burst without Enter")
            << "PAN-01" << QList<int>{5, 5, 5, 5, 5, 5} << false << -1;
        QTest::newRow("burst too short") << "PAN" << QList<int>{5, 5, 5} << false << 5;
        QTest::newRow("Enter long after the burst")
            << "PAN-01" << QList<int>{5, 5, 5, 5, 5, 5} << false << 400;
        QTest::newRow("held key's auto-repeat")
            << "aaaaaaaa" << QList<int>{100, 500, 30, 30, 30, 30, 30, 30} << true << 30;
        QTest::newRow("pause inside the burst")
            << "PAN-01" << QList<int>{5, 5, 5, 200, 5, 5} << false << 5;
    }
    void whatIsNotAScanIsDeliveredAsTyped() {
        QFETCH(QString, text);
        QFETCH(QList<int>, gaps);
        QFETCH(bool, repeat);
        QFETCH(int, enterGap);
        ScannerScreen screen(_server);
        QLineEdit *field = screen.main()->searchBar()->clientField()->edit();
        const ReachedKeys reached(field);
        QSignalSpy scanned(screen.scanner(), &order_editor::ScannerInput::scanned);

        Keyboard keyboard(field);
        keyboard.typeWithGaps(text, gaps, repeat);
        if (enterGap >= 0)
            keyboard.enter(enterGap);

        QTRY_COMPARE(field->text(), text);
        QList<int> expected;
        for (const QChar c : text)
            expected.append(c.toUpper().unicode());
        if (enterGap >= 0)
            expected.append(Qt::Key_Return);
        QCOMPARE(reached.keys, expected);
        QCOMPARE(scanned.size(), 0);
        QVERIFY(screen.lines().isEmpty());
    }

    // A person typing in the product code field: each key lands as typed, and
    // the field searches what was typed as it always did (Enter there neither
    // searches again nor moves the focus).
    void typingInTheProductFieldSearchesAsBefore() {
        ScannerScreen screen(_server);
        QLineEdit *field = screen.main()->searchBar()->productField()->edit();
        const ReachedKeys reached(field);
        QSignalSpy scanned(screen.scanner(), &order_editor::ScannerInput::scanned);
        screen.answerProducts(FakeAnswer::never());
        _server.clearRequests();

        Keyboard(field).typeWithGaps(QStringLiteral("pan"), {120, 80, 200}).enter(150);

        // Enter sends the last key on its way at once; the bar keeps Enter to
        // itself in this field, as it always did.
        QCOMPARE(field->text(), QStringLiteral("pan"));
        QCOMPARE(reached.keys, (QList<int>{Qt::Key_P, Qt::Key_A, Qt::Key_N}));
        QTRY_VERIFY(!screen.queriesTo(productsPath).isEmpty());
        QCOMPARE(QUrlQuery(screen.queriesTo(productsPath).last()).queryItemValue("query"),
                 QStringLiteral("pan"));
        QCOMPARE(scanned.size(), 0);
    }

    // A code that finds no product with exactly that code, or whose search
    // fails, adds nothing and says so in the error bar.
    void aScanThatFindsNothingSaysSo_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QByteArray products = SampleProducts::page({bread, milk, rolls});
        QTest::newRow("no product has it") << FakeAnswer::json(200, products) << "PAN-0"
                                           << "No product has the scanned code PAN-0";
        QTest::newRow("nothing found")
            << FakeAnswer::json(200, SampleProducts::page({})) << "ZZZ-99"
            << "No product has the scanned code ZZZ-99";
        QTest::newRow("search failed")
            << FakeAnswer::json(500, "{}") << "PAN-01"
            << "The scanned code PAN-01 could not be looked up; scan it again";
        QTest::newRow("answer not understood")
            << FakeAnswer::json(200, "[1, 2]") << "PAN-01"
            << "The scanned code PAN-01 could not be looked up; scan it again";
        const QByteArray twice = SampleProducts::page(
            {bread, ProductModel{
                        .id = 9, .code = "PAN-01", .name = "Pan viejo", .price = 1.0, .stock = 5}});
        ProductModel soldOut = bread;
        soldOut.stock = 0;
        QTest::newRow("out of stock")
            << FakeAnswer::json(200, SampleProducts::page({soldOut, milk})) << "PAN-01"
            << "Pan is out of stock: it cannot be added.";
        QTest::newRow("two products have it")
            << FakeAnswer::json(200, twice) << "PAN-01"
            << "Several products have the scanned code PAN-01; search it in the product code "
               "field";
    }
    void aScanThatFindsNothingSaysSo() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, code);
        QFETCH(QString, message);
        ScannerScreen screen(_server);
        screen.answerProducts(answer);
        QWidget *table = controlOf(screen, QStringLiteral("lines table"));

        Keyboard(table).type(code, 3).enter(3);

        QTRY_VERIFY(screen.bars().contains(message));
        screen.settle();
        QTRY_COMPARE(screen.page->bloc()->runningHandlers(), 0);
        QVERIFY(screen.lines().isEmpty());
    }

    // Scans read while the first is looked up wait their turn: each adds one
    // unit, in the order read, the same product twice making two units.
    void quickScansEachAddOne() {
        ScannerScreen screen(_server);
        FakeAnswer slow = FakeAnswer::json(200, SampleProducts::page({bread, milk, rolls}));
        slow.delayMs = 100;
        screen.answerProducts(slow);
        QLineEdit *field = screen.main()->searchBar()->productField()->edit();
        _server.clearRequests();

        Keyboard(field)
            .type("PAN-01", 4)
            .enter(4)
            .typeWithGaps("LEC-01", {400, 4, 4, 4, 4, 4})
            .enter(4)
            .typeWithGaps("7861234500004", {400, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4})
            .enter(4);

        QTRY_COMPARE(screen.lines().size(), 2);
        QTRY_COMPARE(screen.lines().first().quantity, 2.0);
        QCOMPARE(screen.lines().first().product.id, bread.id);
        QCOMPARE(screen.lines().at(1).product.id, milk.id);
        QCOMPARE(screen.lines().at(1).quantity, 1.0);
        QCOMPARE(screen.queriesTo(productsPath).size(), 3);
        QCOMPARE(field->text(), QString());
    }

    // Keypad Enter and Tab end a code as Enter does; the thresholds a scanner
    // is made with decide: a longer gap, or fewer characters, make the keys
    // typing.
    void endKeysAndThresholds_data() {
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("scans");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "AB" << 45 << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "AB" << 45 << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "AB" << 45 << true;
        QTest::newRow("gap above the limit") << int(Qt::Key_Return) << "AB" << 55 << false;
        QTest::newRow("fewer than the least") << int(Qt::Key_Return) << "A" << 5 << false;
    }
    void endKeysAndThresholds() {
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(int, gap);
        QFETCH(bool, scans);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *field = new QLineEdit;
        column->addWidget(field);
        column->addWidget(new QLineEdit);
        window.show();
        using std::chrono::milliseconds;
        auto *scanner = new order_editor::ScannerInput(
            &window, {.keyGap = milliseconds(50), .minimumLength = 2, .hold = milliseconds(20)});
        QSignalSpy scanned(scanner, &order_editor::ScannerInput::scanned);

        const Qt::KeyboardModifiers modifiers =
            end == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        Keyboard(field).type(text, gap).key(end, end == Qt::Key_Tab ? "\t" : "\r", gap, false,
                                            modifiers);

        QCOMPARE(scanned.size(), scans ? 1 : 0);
        if (scans) {
            QCOMPARE(scanned.first().first().toString(), text);
            QVERIFY(field->text().isEmpty());
            QVERIFY(field->hasFocus());
        } else {
            QTRY_COMPARE(field->text(), text);
        }
    }

    // A scan read before "Clear" belongs to the order that was cleared: its
    // answer adds nothing to the empty one.
    void aScanReadBeforeClearAddsNothing() {
        ScannerScreen screen(_server);
        FakeAnswer slow = FakeAnswer::json(200, SampleProducts::page({bread}));
        slow.delayMs = 100;
        screen.answerProducts(slow);
        _server.clearRequests();
        Keyboard(controlOf(screen, QStringLiteral("lines table"))).type("PAN-01", 4).enter(4);
        screen.page->bloc()->add(order_editor::ClearOrderEvent());
        QTRY_COMPARE(screen.queriesTo(productsPath).size(), 1);
        QTRY_COMPARE(screen.page->bloc()->runningHandlers(), 0);
        QVERIFY(screen.lines().isEmpty());
        QVERIFY(screen.bars().isEmpty());
    }

    // The new invoice takes scans as the orders do, in the quantity field of
    // one of its lines too: the field shows the line's new quantity, not the code.
    void theNewInvoiceTakesScansToo() {
        NewInvoiceScreen screen(_server);
        ProductModel product = NewInvoiceScreen::bread();
        product.code = QStringLiteral("PAN-0001");
        _server.on("GET", NewInvoiceScreen::productsPath,
                   FakeAnswer::json(200, SampleProducts::page({product})));
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        Keyboard(page->mainView()->searchBar()->clientField()->edit()).type("PAN-0001", 4).enter(4);
        QTRY_COMPARE(page->bloc()->model().products.size(), 1);
        order_editor::OrdersTable *lines = page->mainView()->lines();
        QLineEdit *quantity = nullptr;
        QTRY_VERIFY((quantity = lines->findChild<QLineEdit *>("quantityField")));

        Keyboard(quantity).type("PAN-0001", 4).enter(4);

        QTRY_COMPARE(page->bloc()->model().products.first().quantity, 2.0);
        QTRY_COMPARE(lines->findChild<QLineEdit *>("quantityField")->text(), QStringLiteral("2"));
    }
};

QTEST_MAIN(TestScannerInput)
#include "tst_scanner_input.moc"
