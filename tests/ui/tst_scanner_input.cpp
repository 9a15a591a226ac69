#include "new_invoice_screen.h"
#include "sample_products.h"
#include "signed_in_screen.h"

#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/scanner_input.h"
#include "ui/order_editor/search_bar.h"
#include "ui/orders/new_order_page.h"
#include "ui/shared/forms/form_text_field.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <chrono>

namespace {
const ProductModel bread{
    .id = 1, .code = "PAN-01", .alternateCode = "7861234500004", .name = "Pan", .price = 1.5};
const ProductModel milk{.id = 2, .code = "LEC-01", .name = "Leche", .price = 0.9};
// A product whose code holds another's: a search for "PAN-0" finds it too.
const ProductModel rolls{.id = 3, .code = "PAN-010", .name = "Panecillos", .price = 0.2};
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
    const QList<OrderProductModel> &lines() const { return page->bloc()->model().products; }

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
            {bread, ProductModel{.id = 9, .code = "PAN-01", .name = "Pan viejo", .price = 1.0}});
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
