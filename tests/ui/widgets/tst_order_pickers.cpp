/*
 * Drives the order editor's search bar, client pop-up, product table and product mosaic with
 * simulated keys and clicks. A test checks the outcome in up to three places: the requests that
 * reached the fake server, the state of a NewOrderBloc, and the words collected from the UI
 * channel. The server object serves the whole class, while the session, the bloc and the channel
 * listener are made again by init and taken down by cleanup around each test. Widgets post events
 * whose handlers finish later, so a test calls settle before it reads the order's lines, and waits
 * with a QTRY macro for focus, messages and requests.
 */
#include "fake_server.h"
#include "page_holders.h"
#include "sample_clients.h"
#include "sample_picture.h"
#include "sample_products.h"
#include "sample_records.h"
#include "server_session.h"
#include "ui_channel_words.h"

#include "domain/account/auth_bloc.h"
#include "domain/orders/new_order_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/json/json_record.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/text/format_currency.h"
#include "platform/time/clock.h"
#include "platform/time/debouncer.h"
#include "ui/order_editor/no_results.h"
#include "ui/order_editor/order_clients_table.h"
#include "ui/order_editor/order_products_table.h"
#include "ui/order_editor/order_products_table_mosaic.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/order_editor/product_tile.h"
#include "ui/order_editor/search_bar.h"
#include "ui/order_editor/search_order_client_view.h"
#include "ui/order_editor/search_order_products_view.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/press_and_hold.h"
#include "ui/shared/pictures/picture_loader.h"
#include "ui/shared/pictures/show_image.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/sort_icon.h"
#include "ui/shared/themes/app_theme.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace order_editor;

namespace {
// Used both to register an answer and to count the requests that arrived, so the two sides of a
// check name the same path.
const QString clientsPath = ServerSession::api("/clients/");
const QString productsPath = ServerSession::api("/products/");

// Without an argument the bread has no photo at all. holdShowsThePicture passes an empty string
// instead, which is the other form of having no picture.
ProductModel bread(std::optional<QString> photo = std::nullopt) {
    return {.id = 1,
            .code = "P-1",
            .name = "Pan",
            .price = 10,
            .stock = 5,
            .photo = photo,
            .warehouseId = 2};
}
// The stock of 8 is what the stock column is expected to show, and the price of 0.9 is what a tile
// is expected to write as "$ 0.90".
ProductModel milk() {
    return {.id = 2, .code = "P-2", .name = "Leche", .price = 0.9, .stock = 8, .warehouseId = 2};
}
// Yogurt, its counted stock used up.
ProductModel yogurt() {
    // No stock is given, so the model's default applies, and the pickers treat that as out of
    // stock while disableStockControl is left alone. A test that needs a product of the same kind
    // that can be added copies this one and turns that flag on.
    return {.id = 3, .code = "P-3", .name = "Yogur de mora 200 g", .price = 1.1, .warehouseId = 2};
}
// Bread at 10 from 1 to 2 units and at 9 from 3 to 10, in warehouse 2.
QList<ProductPricesListModel> breadRanges() {
    // The ranges meet without a gap, so 2 units cost 10 each and 3 units cost 9. A quantity of 20
    // lies past the last range and gets the price the row began with. Both entries carry the
    // bread's id and warehouse; the milk has no range and keeps its own price.
    return {{.id = 1,
             .warehouseId = 2,
             .productId = 1,
             .price = 10,
             .initialRange = 1,
             .finalRange = 2},
            {.id = 2,
             .warehouseId = 2,
             .productId = 1,
             .price = 9,
             .initialRange = 3,
             .finalRange = 10}};
}
// Builds the search result that a picker is opened with, as if it came from a first page. Leaving
// the ranges out means that the products are sold at their own price.
ProductsStateModel found(QList<ProductModel> products,
                         std::optional<QList<ProductPricesListModel>> ranges = std::nullopt) {
    return {std::move(products), PaginationMetadataModel::initial(), std::move(ranges)};
}
// Joins two encoded parts into one object by hand, so each part has to be a complete JSON value.
// The keys must stay as they are for the answer to be read as a list of clients with its page
// data.
QByteArray clientsAnswer(const QList<ClientModel> &clients) {
    return "{\"clients\":" + Json::encode(clients) +
           ",\"metadata\":" + Json::encode(PaginationMetadataModel::initial()) + "}";
}
// A real encoded picture, since a tile is expected to show it. Its size does not matter here: the
// tests ask whether a picture shows, not how large it is.
QByteArray png(const QColor &colour) {
    return samplePng(QSize(8, 8), colour);
}
// "name×quantity@price" per line.
QStringList linesOf(const NewOrderStateModel &model) {
    QStringList lines;
    for (const OrderProductModel &line : model.products)
        lines
            << QStringLiteral("%1×%2@%3").arg(line.product.name).arg(line.quantity).arg(line.price);
    return lines;
}
// Looks through the application's top-level windows, as a dialog is not reachable from the widget
// under test. The visibility check matters because a closed dialog may still exist for a while.
// Returns null when none is showing, which ends the loop in cleanup; the caller does not own the
// result.
DialogFrame *openDialog() {
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<DialogFrame *>(top); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}
} // namespace

// The search bar's fields and the editor's pickers: the client pop-up, the
// product pick table and the restaurant mosaic, with the press-and-hold that
// shows a product's picture.
class TestOrderPickers : public QObject {
    Q_OBJECT
private:
    // Started once and shared by all tests of the class, so an answer registered in one test is
    // still there in the next. It is declared before the session that refers to it and is
    // therefore destroyed after it.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    BlocOwner<NewOrderBloc> _bloc;
    // Passed to the UI channel as the context of the listener, and replaced for each test so that
    // each one has a listener of its own.
    std::unique_ptr<QObject> _context;
    // What the channel announced, in order of arrival, such as "Error:Server down" or
    // "Message:Added product Pan". Only init empties it, so a test that checks two messages one
    // after the other clears it in between.
    QStringList _ui;

    // Runs the event loop until the bloc has no handler at work. On a timeout the macro marks the
    // test as failed and returns from this helper only, so the caller goes on to its next line. It
    // counts this bloc's handlers alone: messages and requests need a wait of their own.
    void settle() { QTRY_COMPARE(_bloc->runningHandlers(), 0); }
    void setRestaurantMode(bool on) {
        QJsonObject answer = SampleRecords::currentUser();
        QJsonObject user = answer.value("user").toObject();
        user["restaurantMode"] = on;
        // toObject gave a copy, so the changed user has to be put back, or the flag would be lost.
        answer["user"] = user;
        // The user takes the way of a server answer, encoded and decoded again, before it becomes
        // the current user. The decoded value is used without a check, so the sample record must
        // stay readable as a CurrentUserModel.
        locator.get<AuthBloc>()->userData().set(
            *Json::decode<CurrentUserModel>(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    }
    // A window of `width` holding `content`, shown.
    static std::unique_ptr<QWidget> windowWith(QWidget *content, int width = 1280) {
        // The layout makes the content a child of the window, so destroying the returned pointer
        // deletes the content as well. That is why the tests create their widgets with plain new,
        // and why they must hold on to the result for as long as they use the widget.
        auto window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(content);
        window->resize(width, 800);
        window->show();
        window->activateWindow();
        // Qt reports a focus widget only for an active window, and many tests compare it. A
        // failure is only a warning here, because QVERIFY returns without a value and cannot stand
        // in a function that returns one.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        return window;
    }
    // Press and release follow each other directly in the middle of the widget, too quickly to
    // count as a hold.
    static void tap(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // An item view gets its mouse events on the viewport, and visualRect is given in the
    // viewport's coordinates, so the click goes there and not to the table. The row has to be
    // scrolled into sight, or its middle would lie outside.
    static void tapRow(CustomDataTable *table, int row, int column = 0) {
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        // These two answers are set once for the class, as the search bar reads the seller data in
        // tests that have nothing to do with sellers. A test that replaces one of them has to put
        // it back.
        _server.on("GET", ServerSession::api("/sellers"),
                   FakeAnswer::json(200, SampleClients::sellers({})));
        _server.on("GET", ServerSession::api("/parameters/Sellers"),
                   FakeAnswer::json(200, SampleClients::sellerParameters({})));
    }
    void init() {
        // The session comes first, since the locator and the bloc made on the registry are used
        // right after it. The token pair is stored before anything can send a request.
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair("access-1", "refresh-1");
        _bloc.reset(madeOnRegistry<NewOrderBloc>());
        // Each test starts in shop mode, whatever the test before it chose.
        setRestaurantMode(false);
        _ui.clear();
        _context = std::make_unique<QObject>();
        locator.get<UIBloc>()->listen(_context.get(), [this](const auto &state) {
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                _ui << word;
        });
        // Last on purpose: a request sent during the set-up would otherwise be counted by a test
        // that expects exactly one.
        _server.clearRequests();
    }
    void cleanup() {
        // A dialog left open would be found by the next test's openDialog. The loop relies on
        // close hiding the dialog, and the turn of the event loop lets the closing finish before
        // the next look.
        while (DialogFrame *dialog = openDialog()) {
            dialog->close();
            QApplication::processEvents();
        }
        // Taken down before the session whose registry it was made on.
        _bloc.reset();
        _context.reset();
        // The sellers are handled by a bloc of the registry that settle does not watch. Its
        // handlers have to end before the session goes away under them.
        QTRY_COMPARE(locator.get<SellersBloc>()->runningHandlers(), 0);
        _session.reset();
    }

    // The client field searches once, after the pause that follows the last
    // key. The product code field searches only on Enter, which keeps the
    // focus there: its one hit adds a line, never on a pause in typing.
    void fieldsSearchAsTheyShould() {
        _server.on("GET", clientsPath, FakeAnswer::json(200, clientsAnswer({})));
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({})));
        auto *bar = new SearchBar(_bloc.get(), registryEditorServices(), {});
        const auto window = windowWith(bar);
        QCOMPARE(QApplication::focusWidget(), bar->productField()->edit());
        QLineEdit *product = bar->productField()->edit();
        QTest::keyClicks(product, "7861");
        QLineEdit *client = bar->clientField()->edit();
        client->setFocus();
        QTest::keyClicks(client, "1710");
        // These checks run right after the last key, before the pause is over: the search is
        // waiting and nothing has been sent. The four keys then lead to a single request, which
        // carries the whole "1710" and not "1" or "17".
        QVERIFY(bar->clientSearch()->isPending());
        QCOMPARE(bar->clientSearch()->wait(), SearchBar::clientWait);
        QCOMPARE(_server.requestsTo("GET", clientsPath).size(), 0);
        QTRY_COMPARE(_server.requestsTo("GET", clientsPath).size(), 1);
        QCOMPARE(
            QUrlQuery(_server.requestsTo("GET", clientsPath).first().query).queryItemValue("query"),
            QStringLiteral("1710"));
        settle();
        // The product code typed first waited longer than the client's pause.
        QCOMPARE(_server.requestsTo("GET", productsPath).size(), 0);

        product->setFocus();
        // Enter is what sends the code typed at the beginning, "7861", which has stayed in the
        // field while the client was searched.
        QTest::keyClick(product, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), product);
        QTRY_COMPARE(_server.requestsTo("GET", productsPath).size(), 1);
        QCOMPARE(QUrlQuery(_server.requestsTo("GET", productsPath).first().query)
                     .queryItemValue("query"),
                 QStringLiteral("7861"));
        settle();
        // Counted again after the handlers are done, so a repeated product search, or a second
        // client search set off by moving the focus, would show.
        QCOMPARE(_server.requestsTo("GET", productsPath).size(), 1);
        QCOMPARE(_server.requestsTo("GET", clientsPath).size(), 1);
    }

    // The seller labels are read once for the bar, not at each state, so a
    // failing server does not show its error at every change of the order.
    void sellerLabelsAreReadOnce() {
        // The failing answer has to be in place before the bar is made, because the bar reads the
        // labels when it is set up.
        _server.on("GET", ServerSession::api("/parameters/Sellers"),
                   FakeAnswer::text(500, "Server down"));
        auto *bar = new SearchBar(_bloc.get(), registryEditorServices(), {});
        const auto window = windowWith(bar);
        // Waits until the failed read has come back. Only then do the order's changes below test
        // whether a new state starts another read.
        QTRY_COMPARE(_ui, QStringList{"Error:Server down"});
        // Three events that change the order in different ways: a line, a seller and a clearing.
        // The bar gets their states, yet the count of requests stays at 1 and the error is not
        // announced again.
        _bloc->add(AddOrderProductEvent(bread(), 1, 0));
        _bloc->add(AddOrderSellerEvent(SellerModel{.id = 7, .name = "Ana"}));
        _bloc->add(ClearOrderEvent());
        settle();
        QCOMPARE(_server.requestsTo("GET", ServerSession::api("/parameters/Sellers")).size(), 1);
        QCOMPARE(_ui, QStringList{"Error:Server down"});
        // The server is shared by the class, so the good answer from initTestCase is restored for
        // the tests that follow.
        _server.on("GET", ServerSession::api("/parameters/Sellers"),
                   FakeAnswer::json(200, SampleClients::sellerParameters({})));
    }

    // A press elsewhere empties the product code field; the focus stays in it
    // unless the press lands in another field. Its search button still searches
    // for what was typed.
    void pressElsewhereEmptiesTheProductField() {
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({})));
        auto *box = new QWidget;
        auto *column = new QVBoxLayout(box);
        auto *bar = new SearchBar(_bloc.get(), registryEditorServices(), {});
        auto *button = new QPushButton("Elsewhere");
        auto *other = new QLineEdit;
        column->addWidget(bar);
        column->addWidget(button);
        column->addWidget(other);
        const auto window = windowWith(box);
        QLineEdit *field = bar->productField()->edit();

        QTest::keyClicks(field, "78");
        QCOMPARE(QApplication::focusWidget(), field);
        // The text is gone at once, but the focus may come back on a later turn of the event loop,
        // so only the second check waits.
        tap(button);
        QCOMPARE(field->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), field);

        QTest::keyClicks(field, "79");
        // Another text field is the exception: it keeps the focus it was given, although the
        // product field is emptied all the same.
        tap(other);
        QCOMPARE(field->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), other);

        // The case before ended in the other field, so the product field needs the focus again for
        // the button press to count as leaving it.
        field->setFocus();
        QTest::keyClicks(field, "80");
        tap(bar->findChild<QToolButton *>("productSearchButton"));
        // One request in the whole test: emptying the field after "78" and after "79" searched for
        // nothing, and the only query sent is "80".
        QTRY_COMPARE(_server.requestsTo("GET", productsPath).size(), 1);
        const QUrlQuery query(_server.requestsTo("GET", productsPath).first().query);
        QCOMPARE(query.queryItemValue("query"), QStringLiteral("80"));
        QCOMPARE(query.queryItemValue("completeProductsList"), QStringLiteral("true"));
    }

    // A button pressed while the product code field has the focus clicks, even
    // when its release comes on a later turn of the event loop, as a hand's
    // does; the field has the focus again after the release.
    void buttonPressedFromTheProductFieldClicks() {
        auto *box = new QWidget;
        auto *column = new QVBoxLayout(box);
        auto *bar = new SearchBar(_bloc.get(), registryEditorServices(), {});
        auto *button = new QPushButton("Save");
        column->addWidget(bar);
        column->addWidget(button);
        const auto window = windowWith(box);
        QLineEdit *field = bar->productField()->edit();
        QSignalSpy clicked(button, &QPushButton::clicked);

        QTest::keyClicks(field, "78");
        // A Qt button gives up its pressed state when it loses the focus. If the field took the
        // focus back during processEvents, the release would no longer click. The helper tap would
        // not show this, as it leaves no turn of the loop between press and release.
        QTest::mousePress(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(field->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), field);
    }

    // "Create Client" in the bar and "Create new client" in the pop-up hand a
    // cédula or a RUC on to the client form, and a name not.
    void createClientPassesIdentificationsOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passed");
        QTest::newRow("cédula") << QString(SampleClients::validCedula) << true;
        QTest::newRow("RUC") << QString(SampleClients::validRuc) << true;
        QTest::newRow("name") << QStringLiteral("Lucía") << false;
    }
    void createClientPassesIdentificationsOnly() {
        QFETCH(QString, typed);
        QFETCH(bool, passed);
        // An absent identification is compared as the word "(none)", so a missing value and an
        // empty string remain different results.
        const QString expected = passed ? typed : QStringLiteral("(none)");

        auto *bar = new SearchBar(_bloc.get(), registryEditorServices(), {});
        const auto window = windowWith(bar);
        // The searches of the route's (empty) texts lapse first.
        QTRY_VERIFY(!bar->clientSearch()->isPending());
        bar->clientField()->edit()->setText(typed);
        bar->findChild<QToolButton *>("createClientButton")->click();
        settle();
        QCOMPARE(_bloc->model().searchClientRuc.value_or("(none)"), expected);

        // Clears the order between the two halves. The value left by the bar's button would
        // otherwise satisfy the last check even if the pop-up passed nothing on.
        _bloc->add(ClearOrderEvent());
        // The pop-up gets the text as the search it was opened for; nothing is typed into it here.
        auto *table = new OrderClientsTable(_bloc.get(), locator.get<AuthBloc>()->userData(),
                                            ClientsStateModel::initial(), typed);
        const auto popup = windowWith(table);
        table->findChild<QToolButton *>("createNewClientButton")->click();
        settle();
        QCOMPARE(_bloc->model().searchClientRuc.value_or("(none)"), expected);
    }

    // A search without hits opens the pop-up with its text and "No results
    // found."; the pop-up's own search replaces the list, and a row is chosen.
    void clientPopUpSearchesAndChooses() {
        // Opened as after a search for "Jor" that found nothing: an empty result together with the
        // text that led to it.
        auto *table = new OrderClientsTable(_bloc.get(), locator.get<AuthBloc>()->userData(),
                                            ClientsStateModel::initial(), QStringLiteral("Jor"));
        const auto window = windowWith(table);
        QCOMPARE(table->searchField()->text(), QStringLiteral("Jor"));
        QCOMPARE(QApplication::focusWidget(), table->searchField()->field()->edit());
        auto *empty = table->findChild<NoResults *>();
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->label()->text(), QStringLiteral("No results found."));

        const ClientModel jorge{.id = 40, .ruc = "0912345678", .name = "Jorge Vera"};
        const ClientModel jorgelina{.id = 41, .ruc = "0923456789", .name = "Jorgelina Paz"};
        _server.on("GET", clientsPath, FakeAnswer::json(200, clientsAnswer({jorge, jorgelina})));
        // The two keys are added to the "Jor" already there. The first request asks for "Jorge",
        // so the pop-up too waits for a pause and does not search for "Jorg" on the way.
        QTest::keyClicks(table->searchField()->field()->edit(), "ge");
        QTRY_COMPARE(table->shown().size(), 2);
        QCOMPARE(
            QUrlQuery(_server.requestsTo("GET", clientsPath).first().query).queryItemValue("query"),
            QStringLiteral("Jorge"));
        QVERIFY(!empty->isVisible());
        QCOMPARE(table->table()->model()->data(table->table()->model()->index(1, 1)).toString(),
                 QStringLiteral("Jorgelina Paz"));
        // Row 1 is the second client, with id 41, so taking the first row by mistake would be
        // noticed.
        tapRow(table->table(), 1);
        settle();
        QCOMPARE(_bloc->model().client.id, 41);
    }

    // The pop-ups work from their search field with the keyboard: Up and Down
    // move a current row (held within the rows), Enter takes it, and Esc
    // closes the pop-up with the focus back in the field that opened it.
    void clientPopUpWorksWithTheKeyboard() {
        const ClientModel jorge{.id = 40, .ruc = "0912345678", .name = "Jorge Vera"};
        const ClientModel jorgelina{.id = 41, .ruc = "0923456789", .name = "Jorgelina Paz"};
        auto *opener = new QLineEdit;
        const auto window = windowWith(opener);
        // The opener must really have the focus beforehand, as the test later expects it back
        // there.
        opener->setFocus();
        QTRY_VERIFY(opener->hasFocus());
        // The pop-up opened from `opener`, with the focus in its search field.
        const auto open = [&]() -> OrderClientsTable * {
            // Opens the dialog with two clients and returns its table once the search field has
            // the focus, or null if either does not happen. A lambda with a return value cannot
            // use QVERIFY, so each caller checks the pointer.
            SearchOrderClientView::open(
                opener, _bloc.get(), locator.get<AuthBloc>()->userData(),
                ClientsStateModel{{jorge, jorgelina}, PaginationMetadataModel::initial()},
                QStringLiteral("Jor"));
            auto *popUp = openDialog() ? openDialog()->findChild<OrderClientsTable *>() : nullptr;
            const bool focused =
                popUp && QTest::qWaitFor([popUp] {
                    return QApplication::focusWidget() == popUp->searchField()->field()->edit();
                });
            return focused ? popUp : nullptr;
        };

        OrderClientsTable *popUp = open();
        QVERIFY(popUp);
        QLineEdit *search = popUp->searchField()->field()->edit();
        // -1 means that no row is current: opening the pop-up chooses nothing, and Esc leaves the
        // order's client at its default id.
        QCOMPARE(popUp->table()->currentRow(), -1);
        QTest::keyClick(search, Qt::Key_Escape);
        QTRY_VERIFY(!openDialog());
        QTRY_COMPARE(QApplication::focusWidget(), opener);
        QCOMPARE(_bloc->model().client.id, ClientModel().id);

        popUp = open();
        QVERIFY(popUp);
        search = popUp->searchField()->field()->edit();
        // With two rows the current row goes from -1 to 0, then to 1, and the third Down stays at
        // 1. Up returns to 0, and the last Down goes to 1 again, so Enter takes the client with id
        // 41.
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(popUp->table()->currentRow(), 0);
        QTest::keyClick(search, Qt::Key_Down);
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(popUp->table()->currentRow(), 1);
        QTest::keyClick(search, Qt::Key_Up);
        QCOMPARE(popUp->table()->currentRow(), 0);
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(search->text(), QStringLiteral("Jor")); // the keys typed nothing
        QTest::keyClick(search, Qt::Key_Return);
        settle();
        QCOMPARE(_bloc->model().client.id, 41);
        QTRY_VERIFY(!openDialog());
        QTRY_COMPARE(QApplication::focusWidget(), opener);
    }

    // In the pick table Enter adds the current row's product in the quantity
    // typed in its row, and the pop-up stays open for the next one.
    void pickTableWorksWithTheKeyboard() {
        auto *table =
            new OrderProductsTable(_bloc.get(), *locator.get<UIBloc>(), found({bread(), milk()}));
        const auto window = windowWith(table);
        QLineEdit *search = table->searchField()->field()->edit();
        QTRY_COMPARE(QApplication::focusWidget(), search);
        QTest::keyClick(search, Qt::Key_Return); // no current row: nothing to add
        settle();
        QCOMPARE(linesOf(_bloc->model()), QStringList{});
        QTest::keyClick(search, Qt::Key_Up); // from none, Up takes the last row
        QCOMPARE(table->table()->currentRow(), 1);
        QTest::keyClick(search, Qt::Key_Return);
        settle();
        // The row's quantity is still the 1 it started with, so Enter adds a single unit at the
        // milk's own price.
        QCOMPARE(linesOf(_bloc->model()), QStringList{"Leche×1@0.9"});
        QCOMPARE(QApplication::focusWidget(), search);
    }

    // The steppers price the row by its quantity ranges, and a tap adds the
    // product as priced; the row then starts again at one unit.
    void pickTableStepsAndPricesByRange() {
        auto *table = new OrderProductsTable(_bloc.get(), *locator.get<UIBloc>(),
                                             found({bread()}, breadRanges()));
        const auto window = windowWith(table);
        // Found by name alone, which is enough because the table has a single row.
        auto *quantity = table->findChild<QLineEdit *>("pickQuantityField");
        auto *price = table->findChild<QLineEdit *>("pickPriceField");
        QCOMPARE(quantity->text(), QStringLiteral("1"));
        auto *add = table->table()->findChild<QToolButton *>("addButton");
        // Two steps from 1 reach 3, the first quantity of the second range, so the price falls
        // from 10 to 9.
        add->click();
        add->click();
        QCOMPARE(quantity->text(), QStringLiteral("3"));
        QCOMPARE(price->text(), FormatCurrency::format(9));

        // Outside every range: the price the row started with.
        quantity->clear();
        // The keys pass through 2, which costs 10 by its range, and end at 20, which no range
        // covers. The price is 10 there as well, now as the row's starting price, and typing 3
        // afterwards brings back 9.
        QTest::keyClicks(quantity, "20");
        QCOMPARE(price->text(), FormatCurrency::format(10));
        quantity->clear();
        QTest::keyClicks(quantity, "3");
        QCOMPARE(price->text(), FormatCurrency::format(9));

        tapRow(table->table(), 0);
        settle();
        QCOMPARE(linesOf(_bloc->model()), QStringList{"Pan×3@9"});
        QTRY_COMPARE(_ui, QStringList{"Message:Added product Pan"});
        // Looked up again instead of using the earlier pointer, because the row may have been
        // given new controls when it was reset.
        QCOMPARE(table->findChild<QLineEdit *>("pickQuantityField")->text(), QStringLiteral("1"));
    }

    // A row of no units, or of a quantity that is no number, adds nothing.
    void pickTableRefusesNoUnits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stepDown");
        QTest::newRow("subtract from one") << QString() << true;
        QTest::newRow("a lone point") << QStringLiteral(".") << false;
        QTest::newRow("two points") << QStringLiteral("1.2.") << false;
    }
    void pickTableRefusesNoUnits() {
        QFETCH(QString, typed);
        QFETCH(bool, stepDown);
        auto *table =
            new OrderProductsTable(_bloc.get(), *locator.get<UIBloc>(), found({bread(), milk()}));
        const auto window = windowWith(table);
        auto *quantity = table->findChild<QLineEdit *>("pickQuantityField");
        // The edit sits inside a FormTextField, which holds the message shown for it.
        auto *field = qobject_cast<FormTextField *>(quantity->parentWidget());
        if (stepDown) {
            // From the edit to its FormTextField, and from there to the cell that also holds the
            // stepper buttons. Searching from the cell keeps the click in the same row as the
            // quantity; the table has two rows.
            quantity->parentWidget()
                ->parentWidget()
                ->findChild<QToolButton *>("subtractButton")
                ->click();
            // Stepping down stops at nothing before 0: the field accepts it, and it is the tap
            // below that adds no line.
            QCOMPARE(quantity->text(), QStringLiteral("0"));
        } else {
            quantity->clear();
            QTest::keyClicks(quantity, typed);
            QCOMPARE(field->message(), std::optional(i18n("number_validation_error")));
        }
        tapRow(table->table(), 0);
        settle();
        QCOMPARE(linesOf(_bloc->model()), QStringList{});
        // The refusal is not announced on the channel either; a bad number has its message at the
        // field alone.
        QCOMPARE(_ui, QStringList{});
    }

    // A product out of stock is listed, marked, and a pick says why it is not
    // added; one sold without stock control shows no stock figure and is added. Where the stock
    // limits the quantity, the row of one out of stock has nothing to type or step.
    void pickTableShowsOutOfStockAndRefusesIt_data() {
        QTest::addColumn<bool>("invoice");
        QTest::newRow("order: the stock is shown only") << false;
        QTest::newRow("invoice: the stock limits the quantity") << true;
    }
    void pickTableShowsOutOfStockAndRefusesIt() {
        QFETCH(bool, invoice);
        // Same missing stock as the yogurt, but with stock control off, so the difference between
        // rows 0 and 1 comes from that flag. It gets an id of its own because both are in one
        // list.
        ProductModel made = yogurt();
        made.id = 4;
        made.name = QStringLiteral("Humita");
        made.disableStockControl = true;
        auto *table = new OrderProductsTable(
            _bloc.get(), *locator.get<UIBloc>(), found({yogurt(), made, milk()}),
            invoice ? OrderProductsTable::invoiceRules() : OrderProductsTable::Rules{});
        const auto window = windowWith(table);
        // Column 2 holds the quantity controls. Gives null when the cell has no widget, which the
        // check below catches before the fields are used.
        const auto fieldOf = [table](int row) {
            const QModelIndex at = table->table()->model()->index(row, 2);
            QWidget *cell = table->table()->indexWidget(at);
            return cell ? cell->findChild<FormTextField *>() : nullptr;
        };
        QVERIFY(fieldOf(0) && fieldOf(2));
        // Under the invoice rules row 0 is disabled and empty; under the plain rules it is enabled
        // and shows 1, even though a pick is refused in both cases.
        QCOMPARE(fieldOf(0)->edit()->isEnabled(), !invoice);
        QCOMPARE(fieldOf(0)->edit()->text(), invoice ? QString() : QStringLiteral("1"));
        QCOMPARE(fieldOf(0)->message(), std::nullopt);
        QCOMPARE(fieldOf(0)->parentWidget()->findChild<QToolButton *>("addButton")->isEnabled(),
                 !invoice);
        // The milk in row 2 is the counterpart: with 8 in stock it can be edited under both sets
        // of rules.
        QVERIFY(fieldOf(2)->edit()->isEnabled());
        QCOMPARE(fieldOf(2)->edit()->text(), QStringLiteral("1"));
        const int stock = 3;
        QCOMPARE(table->table()->model()->index(0, stock).data().toString(),
                 QStringLiteral("Out of stock"));
        // The mark may be cut short in a narrow column: its tooltip is whole.
        QCOMPARE(table->table()->model()->index(0, stock).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Out of stock"));
        QCOMPARE(table->table()->model()->index(0, stock).data(Qt::ForegroundRole).value<QColor>(),
                 AppTheme::active().error);
        QCOMPARE(table->table()->model()->index(1, stock).data().toString(), QString());
        QCOMPARE(table->table()->model()->index(2, stock).data().toString(), QStringLiteral("8"));
        tapRow(table->table(), 0);
        settle();
        QCOMPARE(linesOf(_bloc->model()), QStringList{});
        QTRY_COMPARE(_ui, QStringList{"Error:Yogur de mora 200 g is out of stock: it cannot be "
                                      "added."});
        // Emptied so that the next comparison sees only the message of the second tap.
        _ui.clear();
        tapRow(table->table(), 1);
        settle();
        QCOMPARE(linesOf(_bloc->model()), QStringList{"Humita×1@1.1"});
        QTRY_COMPARE(_ui, QStringList{"Message:Added product Humita"});
    }

    // The mosaic marks a product out of stock on its tile; a tap says why it
    // is not added.
    void mosaicShowsOutOfStockAndRefusesIt() {
        auto *mosaic = new OrderProductsTableMosaic(_bloc.get(), *locator.get<UIBloc>(),
                                                    found({yogurt(), milk()}));
        const auto window = windowWith(mosaic);
        // stockMark gives null for a product that can be sold, as the milk's tile shows below.
        QVERIFY(mosaic->tiles().at(0)->stockMark());
        QCOMPARE(mosaic->tiles().at(0)->stockMark()->text(), QStringLiteral("Out of stock"));
        // The mark is part of the accessible name too, so a screen reader announces it with the
        // product.
        QVERIFY(mosaic->tiles().at(0)->accessibleName().endsWith(QStringLiteral("Out of stock")));
        QVERIFY(!mosaic->tiles().at(1)->stockMark());
        tap(mosaic->tiles().at(0));
        settle();
        QCOMPARE(linesOf(_bloc->model()), QStringList{});
        QTRY_COMPARE(_ui, QStringList{"Error:Yogur de mora 200 g is out of stock: it cannot be "
                                      "added."});
    }

    // Sorting "Item" descending searches again with the text typed; the answer's
    // sort shows on the headers.
    void pickTableSortsThroughTheServer() {
        ProductsStateModel sorted = found({milk(), bread()});
        // The fake server does not sort. It returns a list already turned round, with metadata
        // that says how, and the table has to take both from the answer.
        sorted.metadata = sorted.metadata.copyWith({.orderBy = "Name", .orderType = "desc"});
        _server.on("GET", productsPath,
                   FakeAnswer::json(200, "{\"products\":" + Json::encode(sorted.products) +
                                             ",\"metadata\":" + Json::encode(sorted.metadata) +
                                             "}"));
        auto *table =
            new OrderProductsTable(_bloc.get(), *locator.get<UIBloc>(), found({bread(), milk()}));
        const auto window = windowWith(table);
        table->searchField()->field()->edit()->setText("e");
        SortIcon *item = table->table()->sortIcon(1);
        QVERIFY(item);
        // The first request already holds both the sort and the "e" just set, so the click uses
        // the field's present text without waiting for a search by typing.
        item->click();
        QTRY_COMPARE(table->result(), sorted);
        const QUrlQuery query(_server.requestsTo("GET", productsPath).first().query);
        QCOMPARE(query.queryItemValue("orderBy"), QStringLiteral("Name"));
        QCOMPARE(query.queryItemValue("orderType"), QStringLiteral("desc"));
        QCOMPARE(query.queryItemValue("query"), QStringLiteral("e"));
        // The icon is asked for again after the answer, since its direction follows the metadata
        // that came back.
        QCOMPARE(table->table()->sortIcon(1)->kind(), SortIcon::Kind::Descending);
    }

    // In the pop-up over a desktop window every column of the pick table shows
    // (the panel widens below about 1,200 pixels rather than scroll sideways),
    // and names of 20 letters show whole (in two lines where they must).
    void pickTableShowsWholeNames_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        QTest::newRow("1280") << 1280 << "en";
        QTest::newRow("1024") << 1024 << "en";
        QTest::newRow("1024, Spanish") << 1024 << "es";
    }
    void pickTableShowsWholeNames() {
        QFETCH(int, width);
        QFETCH(QString, language);
        Localization::instance().setLanguage(language);
        // Puts English back however the test ends, including the early return of a failed check;
        // the other tests compare English texts.
        const auto english = qScopeGuard([] { Localization::instance().setLanguage("en"); });
        QList<ProductModel> products;
        // The id picks the name by (id - 1) % 4, so ids 1 to 4, in rows 0 to 3, carry the names in
        // this order. The loop at the end depends on that when it compares row with name.
        const QStringList names{"Café pasado en leche", "Empanada de verde XL",
                                "Aguapanela con queso", "Té"};
        // Enough rows for a vertical scroll bar, which takes room of its own.
        for (int id = 1; id <= 20; ++id)
            products << ProductModel{.id = id,
                                     .code = QStringLiteral("BC-%1").arg(id, 3, 10, QChar('0')),
                                     .name = names.at((id - 1) % names.size()),
                                     .price = 12.5,
                                     .stock = 120,
                                     .warehouseId = 2};
        QWidget host;
        // The pop-up is laid out over this window, so its width is what the test varies.
        host.resize(width, 800);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        SearchOrderProductsView::open(&host, _bloc.get(), registryEditorServices(),
                                      found(products));
        QTRY_VERIFY(openDialog());
        auto *picker = openDialog()->findChild<OrderProductsTable *>();
        QVERIFY(picker);
        CustomDataTable *table = picker->table();
        QTRY_VERIFY(table->isVisible());
        QTRY_VERIFY(!table->horizontalScrollBar()->isVisible());
        const int item = 1;
        const QFontMetrics metrics = table->fontMetrics();
        // The column less its padding on both sides: a column 180 pixels wide leaves 164 for the
        // text.
        const int cell = table->columnWidth(item) - 16;
        // Makes sure that the widths were measured with the vertical bar taking its share of the
        // room.
        QVERIFY(table->verticalScrollBar()->isVisible());
        for (int row = 0; row < names.size(); ++row) {
            // Asks how much room the name takes when wrapped at the cell's width, with height to
            // spare. A single word too long for the cell makes the result wider than the cell, and
            // too many lines make it higher than the row, so both are compared.
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, cell, 1000), Qt::TextWordWrap, names.at(row));
            QVERIFY2(needed.width() <= cell && needed.height() <= table->rowHeight(row),
                     qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                    .arg(names.at(row))
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(cell)
                                    .arg(table->rowHeight(row))));
        }
    }

    // A tile shows its product's price as the pick table shows it for one unit.
    void tilesShowThePrice_data() {
        QTest::addColumn<bool>("ranges");
        QTest::newRow("own price") << false;
        QTest::newRow("quantity ranges") << true;
    }
    void tilesShowThePrice() {
        QFETCH(bool, ranges);
        // For one unit the bread costs 10 either way: by its own price, or by the range from 1 to
        // 2.
        const auto prices = ranges ? std::optional(breadRanges()) : std::nullopt;
        auto *mosaic = new OrderProductsTableMosaic(_bloc.get(), *locator.get<UIBloc>(),
                                                    found({bread(), milk()}, prices));
        auto *table =
            new OrderProductsTable(_bloc.get(), *locator.get<UIBloc>(), found({bread()}, prices));
        const auto window = windowWith(mosaic);
        const auto other = windowWith(table);
        QTRY_VERIFY(table->findChild<QLineEdit *>("pickPriceField"));
        const QList<ProductTile *> tiles = mosaic->tiles();
        QCOMPARE(tiles.at(0)->price()->text(),
                 table->findChild<QLineEdit *>("pickPriceField")->text());
        // The milk is in no range, so its own price must show even when the answer brings ranges.
        QCOMPARE(tiles.at(1)->price()->text(), QStringLiteral("$ 0.90"));
        QVERIFY(tiles.at(0)->price()->isVisible());
        // The price stands below the name. QRect::bottom is the last pixel row inside the name, so
        // the two may touch but not overlap.
        QVERIFY(tiles.at(0)->price()->geometry().top() >= tiles.at(0)->name()->geometry().bottom());
    }

    void popUpShowsTheMosaicInRestaurantMode_data() {
        QTest::addColumn<bool>("restaurant");
        QTest::newRow("shop") << false;
        QTest::newRow("restaurant") << true;
    }
    void popUpShowsTheMosaicInRestaurantMode() {
        QFETCH(bool, restaurant);
        // Set before the view is made, as the view is checked right after its making for one
        // picker or the other.
        setRestaurantMode(restaurant);
        SearchOrderProductsView view(_bloc.get(), registryEditorServices(), found({bread()}));
        QCOMPARE(view.mosaic() != nullptr, restaurant);
        QCOMPARE(view.table() != nullptr, !restaurant);
    }

    void mosaicColumnsFollowTheWidthClass_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("desktop") << 1280 << 3;
        QTest::newRow("tablet") << 800 << 2;
        QTest::newRow("mobile") << 400 << 2;
    }
    void mosaicColumnsFollowTheWidthClass() {
        QFETCH(int, width);
        QFETCH(int, columns);
        QList<ProductModel> products;
        // Five tiles always fill more than one row, with three columns as well as with two.
        for (int id = 1; id <= 5; ++id)
            products << ProductModel{.id = id,
                                     .name = QStringLiteral("Plato %1").arg(id),
                                     .disableStockControl = true}; // made to order
        auto *mosaic =
            new OrderProductsTableMosaic(_bloc.get(), *locator.get<UIBloc>(), found(products));
        const auto window = windowWith(mosaic, width);
        QCOMPARE(mosaic->columns(), columns);
        const QList<ProductTile *> tiles = mosaic->tiles();
        // The tile at index columns is the first of the second row, and the one before it is the
        // last of the first row. With 3 columns these are tiles 3 and 2. The first check waits for
        // the layout to place them.
        QTRY_COMPARE(tiles.at(columns)->y() > tiles.at(0)->y(), true);
        QCOMPARE(tiles.at(columns - 1)->y(), tiles.at(0)->y());
    }

    // The keyboard walks the tiles as they stand: Down from the search reaches
    // the first, the arrows move by one and by a row, Up from the first row
    // returns to the search, and Enter adds one unit of the focused tile.
    void mosaicWorksWithTheArrowKeys() {
        QList<ProductModel> products;
        for (int id = 1; id <= 5; ++id)
            products << ProductModel{.id = id,
                                     .name = QStringLiteral("Plato %1").arg(id),
                                     .disableStockControl = true}; // made to order
        auto *mosaic =
            new OrderProductsTableMosaic(_bloc.get(), *locator.get<UIBloc>(), found(products));
        const auto window = windowWith(mosaic, 1280);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(mosaic->columns(), 3);
        const QList<ProductTile *> tiles = mosaic->tiles();
        QLineEdit *search = mosaic->searchField()->field()->edit();
        search->setFocus();
        QTRY_VERIFY(search->hasFocus());

        // Five tiles in three columns stand as 0, 1, 2 over 3, 4. Down from tile 1 therefore lands
        // on 1 + 3 = 4, and Up from tile 3 on 0.
        QTest::keyClick(search, Qt::Key_Down);
        QTRY_VERIFY(tiles.at(0)->hasFocus());
        QTest::keyClick(tiles.at(0), Qt::Key_Right);
        QTRY_VERIFY(tiles.at(1)->hasFocus());
        QTest::keyClick(tiles.at(1), Qt::Key_Down);
        QTRY_VERIFY(tiles.at(4)->hasFocus());
        QTest::keyClick(tiles.at(4), Qt::Key_Right); // no sixth tile: stays
        QVERIFY(tiles.at(4)->hasFocus());
        QTest::keyClick(tiles.at(4), Qt::Key_Left);
        QTRY_VERIFY(tiles.at(3)->hasFocus());
        QTest::keyClick(tiles.at(3), Qt::Key_Return);
        settle();
        QCOMPARE(linesOf(_bloc->model()).size(), 1);
        // Tile 3 holds the product with id 4. Only the start of the line is compared, as these
        // products are given no price of their own.
        QVERIFY(linesOf(_bloc->model()).first().startsWith(QStringLiteral("Plato 4")));
        QTest::keyClick(tiles.at(3), Qt::Key_Up);
        QTRY_VERIFY(tiles.at(0)->hasFocus());
        QTest::keyClick(tiles.at(0), Qt::Key_Up);
        QTRY_VERIFY(search->hasFocus());
    }

    // One tap is one unit, and the pop-up stays; no results say so.
    void mosaicTapsAddOneUnitEach() {
        auto *mosaic = new OrderProductsTableMosaic(_bloc.get(), *locator.get<UIBloc>(),
                                                    found({bread(), milk()}));
        const auto window = windowWith(mosaic);
        QVERIFY(!mosaic->noResults()->isVisible());
        // Each tap is settled before the next. The three units end up in one line of 3 and not in
        // three lines, but each tap sends its own message.
        for (int i = 0; i < 3; ++i) {
            tap(mosaic->tiles().at(0));
            settle();
        }
        QCOMPARE(linesOf(_bloc->model()), QStringList{"Pan×3@10"});
        QTRY_COMPARE(_ui.size(), 3);
        QCOMPARE(_ui.first(), QStringLiteral("Message:Added product Pan"));

        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({})));
        QTest::keyClicks(mosaic->searchField()->field()->edit(), "zz");
        // The tiles go only after the search pause and the answer, so this wait comes first and
        // the label is checked after it.
        QTRY_VERIFY(mosaic->tiles().isEmpty());
        QVERIFY(mosaic->noResults()->isVisible());
    }

    // Forty tiles over a few addresses fetch each picture once; an address that
    // is no web address is never fetched, and a picture that cannot be had
    // leaves the placeholder.
    void mosaicFetchesEachPictureOnce() {
        for (const char *path : {"/pics/a.png", "/pics/b.png", "/pics/c.png"})
            _server.on("GET", path, FakeAnswer{200, png(Qt::red), "image/png"});
        // Three pictures that exist, one address with no answer registered, one that is not a web
        // address, and an empty one. The order matters: the loop below takes an index under 3 to
        // mean that a picture shows.
        const QStringList addresses{_server.url("/pics/a.png"),
                                    _server.url("/pics/b.png"),
                                    _server.url("/pics/c.png"),
                                    _server.url("/pics/missing.png"),
                                    QStringLiteral("file:///etc/hostname"),
                                    QString()};
        QList<ProductModel> products;
        for (int id = 1; id <= 40; ++id)
            products << ProductModel{.id = id,
                                     .name = QStringLiteral("Plato %1").arg(id),
                                     .photo = addresses.at(id % addresses.size())};
        // The server counts its answers over all tests, so the expectation is relative. Four more
        // are due, the missing picture's included; the last two addresses must cause none.
        const int answered = _server.answersSent();
        auto *mosaic =
            new OrderProductsTableMosaic(_bloc.get(), *locator.get<UIBloc>(), found(products));
        const auto window = windowWith(mosaic);
        QTRY_COMPARE(_server.answersSent(), answered + 4);
        QCOMPARE(mosaic->pictures()->fetches(), 4);
        for (const char *path : {"/pics/a.png", "/pics/b.png", "/pics/c.png", "/pics/missing.png"})
            QCOMPARE(_server.requestsTo("GET", path).size(), 1);
        for (ProductTile *tile : mosaic->tiles()) {
            // The same remainder that gave the product its address: id 7 gives 1 and shows b.png,
            // while id 9 gives 3 and keeps the placeholder.
            const int kind = tile->product().id % addresses.size();
            QTRY_COMPARE(tile->showsPicture(), kind < 3);
        }
        // A new answer with the same pictures fetches nothing more.
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page(products)));
        _bloc->add(SearchOrderProductPopupEvent("Plato", PaginationMetadataModel::initial()));
        settle();
        QTRY_VERIFY(mosaic->tiles().first()->showsPicture());
        // Still 4 after the second answer: the loaded pictures are used again, and the missing one
        // is not asked for a second time.
        QCOMPARE(mosaic->pictures()->fetches(), 4);
    }

    // A press held on a tile or a row shows the product's picture and adds
    // nothing; without a picture it does nothing.
    void holdShowsThePicture_data() {
        QTest::addColumn<bool>("mosaic");
        QTest::addColumn<bool>("withPhoto");
        QTest::newRow("tile") << true << true;
        QTest::newRow("tile without picture") << true << false;
        QTest::newRow("row") << false << true;
        QTest::newRow("row without picture") << false << false;
    }
    void holdShowsThePicture() {
        QFETCH(bool, mosaic);
        QFETCH(bool, withPhoto);
        const ProductModel product =
            bread(withPhoto ? std::optional(_server.url("/pics/a.png")) : std::optional(QString()));
        QWidget *target = nullptr;
        QPoint at;
        // Declared outside the branches, so that the window and the target inside it live until
        // the end of the test.
        std::unique_ptr<QWidget> window;
        if (mosaic) {
            auto *grid =
                new OrderProductsTableMosaic(_bloc.get(), *locator.get<UIBloc>(), found({product}));
            window = windowWith(grid);
            target = grid->tiles().first();
            at = target->rect().center();
        } else {
            auto *table =
                new OrderProductsTable(_bloc.get(), *locator.get<UIBloc>(), found({product}));
            window = windowWith(table);
            // In the table the press goes to the viewport at the middle of the first cell, while
            // in the mosaic it goes to the tile itself.
            target = table->table()->viewport();
            at = table->table()->visualRect(table->table()->model()->index(0, 0)).center();
        }
        // The detector is a child of the widget it watches, which is how the test finds it.
        auto *hold = target->findChild<PressAndHold *>();
        QVERIFY(hold);
        QSignalSpy held(hold, &PressAndHold::held);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        // The button stays down until the hold is reported. The signal comes with or without a
        // photo; the photo only decides whether a dialog opens.
        QTRY_COMPARE(held.size(), 1);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        QTRY_COMPARE(openDialog() != nullptr, withPhoto);
        settle();
        // The release after a hold must not count as a tap, so the order stays empty in all four
        // cases.
        QCOMPARE(linesOf(_bloc->model()), QStringList{});
    }

    // The detector on its own: a quick press is a click, a held one is not, and
    // a press that moves away is neither.
    void pressAndHoldTellsHoldsFromTaps_data() {
        QTest::addColumn<bool>("wait");
        QTest::addColumn<int>("moveBy");
        QTest::addColumn<int>("holds");
        QTest::addColumn<int>("clicks");
        QTest::newRow("tap") << false << 0 << 0 << 1;
        QTest::newRow("hold") << true << 0 << 1 << 0;
        // Moved by 40, the pointer goes from (20, 20) to (60, 20), still within the 200 by 100
        // button. The hold is given up, but Qt still counts the release inside the button as a
        // click.
        QTest::newRow("press that moves away") << true << 40 << 0 << 1;
    }
    void pressAndHoldTellsHoldsFromTaps() {
        QFETCH(bool, wait);
        QFETCH(int, moveBy);
        QFETCH(int, holds);
        QFETCH(int, clicks);
        auto *button = new QPushButton("Hold me");
        // Large enough for the moved pointer to stay inside; on a smaller button the third row
        // would expect no click.
        button->setMinimumSize(200, 100);
        const auto window = windowWith(button);
        auto *hold = new PressAndHold(button);
        QSignalSpy held(hold, &PressAndHold::held);
        QSignalSpy clicked(button, &QPushButton::clicked);
        const QPoint start(20, 20);
        QTest::mousePress(button, Qt::LeftButton, {}, start);
        if (moveBy)
            QTest::mouseMove(button, start + QPoint(moveBy, 0));
        // Three times the hold time, scaled by the same clock, leaves room for a timer that fires
        // late. In the third row it also shows that no hold comes after the pointer has moved
        // away.
        if (wait)
            QTest::qWait(int(Clock::scaled(PressAndHold::holdTime).count()) * 3);
        QTest::mouseRelease(button, Qt::LeftButton, {}, start + QPoint(moveBy, 0));
        QCOMPARE(held.size(), holds);
        QCOMPARE(clicked.size(), clicks);
    }
};

// Makes the main function with a QApplication and runs the slots. The include of the moc output
// after it is needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestOrderPickers)
#include "tst_order_pickers.moc"
