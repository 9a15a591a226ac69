#include "sample_kitchen.h"
#include "signed_in_screen.h"
#include "table_reading.h"
#include "test_time.h"

#include "domain/kitchen/kitchen_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"
#include "ui/kitchen/kitchen_main_view.h"
#include "ui/kitchen/kitchen_main_view_mobile.h"
#include "ui/kitchen/kitchen_page.h"
#include "ui/kitchen/kitchen_products_families.h"
#include "ui/kitchen/order_card.h"
#include "ui/kitchen/order_card_button.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/data_table_header.h"
#include "ui/shared/themes/app_theme.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <typeinfo>

using namespace SampleKitchen;
using namespace std::chrono_literals;

namespace {
const QString fetchPath = ServerSession::api("/Kitchen/fetchOrders");
const QString updatePath = ServerSession::api("/Kitchen/updateOrder");

// Two orders: 001 with a bread and two coffees, one of them served; 002 with a juice.
QByteArray twoOrders(const std::optional<QString> &family = {}) {
    return board({order(21, "001", {line(31, "Pan de yuca", 1), line(32, "Café", 2, 1, 2)}),
                  order(22, "002", {line(33, "Jugo de naranja", 1, 0, 3)})},
                 family);
}

// Enough orders for the board to scroll: `count` orders of three units each.
QList<QJsonObject> manyOrders(int count) {
    QList<QJsonObject> orders;
    for (int index = 0; index < count; ++index)
        orders << order(100 + index, QStringLiteral("1%1").arg(index, 2, 10, QChar('0')),
                        {line(200 + index, "Empanada", 3)});
    return orders;
}

// The program in `language` until the guard goes, then in English again.
auto speaking(const QString &language) {
    Localization::instance().init(nullptr, language);
    return qScopeGuard([] { Localization::instance().init(nullptr, QStringLiteral("en")); });
}

QStringList texts(const QList<QLabel *> &labels) {
    QStringList words;
    for (const QLabel *label : labels)
        words << label->text();
    return words;
}

// The colour a user sees in the middle of `widget`.
QColor colourOf(QWidget *widget) {
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, 2);
}

// The kitchen board as the kitchen user sees it, on a fake server that answers
// the board and the deliveries.
class KitchenScreen : public SignedInScreen {
public:
    explicit KitchenScreen(FakeServer &server)
        : SignedInScreen(server, {KitchenPage::route}) {
        watch([] { return locator.get<KitchenBloc>()->runningHandlers(); });
        answerBoard(twoOrders());
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        showWindow();
    }

    void answerBoard(const QByteArray &body) {
        _server.on("POST", fetchPath, FakeAnswer::json(200, body));
    }

    // Goes to the board; the requests that took are kept apart (openingFetches).
    KitchenPage *open() {
        _server.clearRequests();
        goTo(KitchenPage::route);
        _openingFetches = takeFetches();
        // No refresh unless a test asks for one: the tests count the requests.
        if (page())
            page()->setTimings({.refreshPeriod = 1h});
        return page();
    }
    const QStringList &openingFetches() const { return _openingFetches; }
    KitchenPage *page() const { return content<KitchenPage>(); }
    KitchenBoardView *board() const { return page() ? page()->board() : nullptr; }

    // The bodies of the board requests since the requests were last forgotten.
    QStringList fetches() const {
        QStringList bodies;
        for (const FakeRequest &request : _server.requestsTo("POST", fetchPath))
            bodies << QString::fromUtf8(request.body);
        return bodies;
    }
    // The same, forgetting them.
    QStringList takeFetches() {
        const QStringList bodies = fetches();
        _server.clearRequests();
        return bodies;
    }
    QList<FakeRequest> deliveries() const { return _server.requestsTo("POST", updatePath); }
    void waitForTheServer() { settle(); }

private:
    QStringList _openingFetches;
};
} // namespace

// The kitchen board against the fake server: what the cards show, the family
// buttons and the stored family, deliveries, and the refresh.
class TestKitchenPage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void boardAsTheUserSeesIt() {
        KitchenScreen screen(_server);
        KitchenPage *page = screen.open();
        QVERIFY(page);
        QCOMPARE(page->header()->title()->text(), QStringLiteral("Kitchen"));
        QVERIFY(qobject_cast<KitchenMainView *>(page->board()));

        const QList<OrderCard *> cards = page->board()->cards();
        QCOMPARE(cards.size(), 2);
        // The number with the time it was taken, and whom it is for.
        const QString taken = OrderCard::timeText(
            QDateTime::fromString(QStringLiteral("2025-03-05T10:15:00.000Z"), Qt::ISODateWithMs));
        QVERIFY(taken.endsWith(QDateTime(QDate(2025, 3, 5), QTime(10, 15), Qt::UTC)
                                   .toLocalTime()
                                   .toString(QStringLiteral("HH:mm"))));
        QCOMPARE(texts(cards.at(0)->texts()),
                 (QStringList{"Order Number", "001", taken, "Client", "José Muñoz", "Mesero",
                              "Vendedor 4", "Cajero", "Vendedor 6"}));
        QVERIFY(cards.at(0)->accessibleName().startsWith(QStringLiteral("Order 001, José Muñoz")));
        CustomDataTable *table = cards.at(0)->table();
        QCOMPARE(TableReading::headers(table), (QStringList{"Product", "Quantity", "Delivered"}));
        QCOMPARE(table->model()->rowCount(), 2); // the bread and the coffee not yet served
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("Pan de yuca"));
        QCOMPARE(table->model()->index(1, 0).data().toString(), QStringLiteral("Café"));
        QCOMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("1"));
        QTRY_COMPARE(cards.at(0)->buttons().size(), 2);
        QCOMPARE(cards.at(1)->table()->model()->index(0, 0).data().toString(),
                 QStringLiteral("Jugo de naranja"));
        QVERIFY(page->board()->emptyText()->isHidden());

        QStringList families;
        for (const QPushButton *button : page->board()->families()->buttons())
            families << button->text();
        QCOMPARE(families, (QStringList{"Panes", "Bebidas"}));
    }

    // A card's column titles are in the user's language.
    void cardHeadersInSpanish() {
        Localization::instance().init(nullptr, QStringLiteral("es"));
        KitchenScreen screen(_server);
        KitchenPage *page = screen.open();
        QVERIFY(page);
        QStringList headers;
        if (!page->board()->cards().isEmpty())
            headers = TableReading::headers(page->board()->cards().first()->table());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(headers, (QStringList{"Producto", "Cantidad", "Entregado"}));
    }

    // Opening the board asks for every family, whatever family is stored.
    void openingAsksForEveryFamily() {
        KitchenScreen screen(_server);
        DatabaseService().setKitchenFamily("Bebidas");
        screen.open();
        QCOMPARE(screen.openingFetches().value(0),
                 QStringLiteral(R"({"family":null,"isFamilySelected":false})"));
    }

    void noOrders() {
        KitchenScreen screen(_server);
        screen.answerBoard(board({}));
        KitchenPage *page = screen.open();
        QVERIFY(page->board()->cards().isEmpty());
        QVERIFY(page->board()->emptyText()->isVisible());
        QCOMPARE(page->board()->emptyText()->text(), QStringLiteral("No orders found."));
    }

    // A card has a row per line with units still to serve, showing how many
    // (the units of one product together, "Humita 4", not four rows of 1), and
    // its table is as tall as its lines, served ones included, fractions of a
    // unit cut, a row of 50 pixels each and one for the header.
    void cardRowsAndHeight_data() {
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<int>>("delivered");
        QTest::addColumn<QStringList>("left"); // the quantity shown on each row
        QTest::addColumn<int>("height");       // the table's
        QTest::newRow("4 together") << QList<double>{4} << QList<int>{0} << QStringList{"4"} << 100;
        QTest::newRow("3 with 1 served")
            << QList<double>{3} << QList<int>{1} << QStringList{"2"} << 100;
        QTest::newRow("all served") << QList<double>{3} << QList<int>{3} << QStringList{} << 100;
        QTest::newRow("2.5 counts as 2")
            << QList<double>{2.5} << QList<int>{0} << QStringList{"2"} << 100;
        QTest::newRow("two lines")
            << QList<double>{1.9, 2} << QList<int>{0, 1} << QStringList{"1", "1"} << 150;
        QTest::newRow("less than a unit")
            << QList<double>{0.5} << QList<int>{0} << QStringList{} << 50;
        QTest::newRow("no lines") << QList<double>{} << QList<int>{} << QStringList{} << 50;
    }
    void cardRowsAndHeight() {
        QFETCH(QList<double>, quantities);
        QFETCH(QList<int>, delivered);
        QFETCH(QStringList, left);
        QFETCH(int, height);
        QList<QJsonObject> lines;
        for (int index = 0; index < quantities.size(); ++index)
            lines << line(31 + index, "Humita", quantities.at(index), delivered.at(index));
        KitchenScreen screen(_server);
        screen.answerBoard(board({order(21, "001", lines)}));
        const OrderCard *card = screen.open()->board()->cards().value(0);
        QVERIFY(card);
        QStringList shown;
        for (int row = 0; row < card->table()->model()->rowCount(); ++row)
            shown << card->table()->model()->index(row, 1).data().toString();
        QCOMPARE(shown, left);
        QCOMPARE(card->table()->height() - 2 * card->table()->frameWidth(), height);
        QVERIFY(card->height() > height);
        QCOMPARE(card->width(), 600);
    }

    // A tap narrows the board to a family and stores it for the refresh; a tap on
    // the family shown shows every family again and forgets it.
    void familyToggle() {
        KitchenScreen screen(_server);
        KitchenPage *page = screen.open();
        screen.answerBoard(twoOrders("Bebidas"));
        QTest::mouseClick(page->board()->families()->buttons().at(1), Qt::LeftButton);
        screen.waitForTheServer();
        QCOMPARE(screen.takeFetches(),
                 QStringList{R"({"family":"Bebidas","isFamilySelected":true})"});
        QCOMPARE(DatabaseService().getKitchenFamily(), std::optional<QString>("Bebidas"));

        QTRY_VERIFY(page->board());
        const QList<QPushButton *> buttons = page->board()->families()->buttons();
        QCOMPARE(colourOf(buttons.at(1)), AppTheme::primary);
        QVERIFY(colourOf(buttons.at(0)) != AppTheme::primary);

        screen.answerBoard(twoOrders());
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        screen.waitForTheServer();
        QCOMPARE(screen.takeFetches(), QStringList{R"({"family":null,"isFamilySelected":true})"});
        QCOMPARE(DatabaseService().getKitchenFamily(), std::nullopt);
    }

    // A press marks one unit served at once, and holds it for a while, when
    // Undo takes it back; then the unit goes to the server and the board
    // reloads every family.
    void aPressIsHeldThenSent() {
        KitchenScreen screen(_server);
        DatabaseService().setKitchenFamily("Panes");
        KitchenPage *page = screen.open();
        OrderCard *card = page->board()->cards().at(0);
        QTRY_COMPARE(card->buttons().size(), 2);
        OrderCardButton *coffee = card->buttons().at(1);
        QVERIFY(card->undoButtons().at(1)->isHidden());
        QTest::mouseClick(coffee, Qt::LeftButton);
        QTRY_COMPARE(card->table()->model()->index(1, 1).data().toString(), QStringLiteral("0"));
        QVERIFY(!coffee->isEnabled()); // its one unit left is marked served
        QVERIFY(card->undoButtons().at(1)->isVisible());
        QVERIFY(screen.deliveries().isEmpty());

        QTRY_COMPARE(screen.deliveries().size(), 1);
        screen.waitForTheServer();
        QCOMPARE(screen.deliveries().size(), 1);
        QCOMPARE(screen.deliveries().first().body, QByteArray(R"({"id":32,"productId":2})"));
        QCOMPARE(screen.takeFetches(), QStringList{R"({"family":null,"isFamilySelected":false})"});
    }

    // Undo takes the press back: the unit shows as to serve again and nothing
    // is sent.
    void undoTakesThePressBack() {
        KitchenScreen screen(_server);
        KitchenPage *page = screen.open();
        OrderCard *card = page->board()->cards().at(0);
        QTRY_COMPARE(card->buttons().size(), 2);
        OrderCardButton *coffee = card->buttons().at(1);
        QSignalSpy posted(locator.get<KitchenBloc>(), &BlocBase::eventAdded);
        QTest::mouseClick(coffee, Qt::LeftButton);
        QToolButton *undo = card->undoButtons().at(1);
        QTRY_VERIFY(undo->isVisible());
        QTest::mouseClick(undo, Qt::LeftButton);
        QTRY_VERIFY(undo->isHidden());
        QCOMPARE(card->table()->model()->index(1, 1).data().toString(), QStringLiteral("1"));
        QVERIFY(coffee->isEnabled());
        // The press's window passes, and nothing goes.
        const QByteArray sent = typeid(SendDeliveryEvent).name();
        QTRY_VERIFY(std::any_of(posted.cbegin(), posted.cend(), [&sent](const QList<QVariant> &e) {
            return e.first().toByteArray() == sent;
        }));
        screen.waitForTheServer();
        QVERIFY(screen.deliveries().isEmpty());
    }

    // The board stays, and the unit shows as to serve again.
    void failedDeliverySaysSo() {
        KitchenScreen screen(_server);
        KitchenPage *page = screen.open();
        const QPointer<KitchenBoardView> view = page->board();
        _server.on("POST", updatePath, FakeAnswer::json(500, "{}"));
        QTRY_COMPARE(view->cards().at(1)->buttons().size(), 1);
        const QPointer<OrderCardButton> button = view->cards().at(1)->buttons().at(0);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!button->isEnabled());
        QTRY_COMPARE(screen.bars(), QStringList{"Error recording delivery"});
        screen.waitForTheServer();
        QVERIFY(screen.takeFetches().isEmpty());
        QCOMPARE(page->board(), view.data());
        QCOMPARE(page->board()->cards().size(), 2);
        QTRY_VERIFY(button->isEnabled());
        QCOMPARE(view->cards().at(1)->table()->model()->index(0, 1).data().toString(),
                 QStringLiteral("1"));
    }

    // A delivery reloads the board in place: no loading view, the scroll
    // position stays, only the order's card is new, and the focus that was in
    // it goes to its new card.
    void deliveryKeepsThePlaceAndTheFocus() {
        KitchenScreen screen(_server);
        QList<QJsonObject> orders = manyOrders(24);
        screen.answerBoard(board(orders));
        KitchenPage *page = screen.open();
        const QPointer<KitchenBoardView> view = page->board();
        screen.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.window()));
        QScrollBar *bar = view->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 600);
        bar->setValue(600);
        const QPointer<OrderCard> served = view->cards().at(10);
        const QPointer<OrderCard> other = view->cards().at(11);
        QTRY_COMPARE(served->buttons().size(), 1);

        orders[10] = order(110, "110", {line(210, "Empanada", 3, 1)});
        screen.answerBoard(board(orders));
        OrderCardButton *button = served->buttons().at(0);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_COMPARE(screen.deliveries().size(), 1);
        QTRY_VERIFY(served.isNull());
        screen.waitForTheServer();
        QCOMPARE(page->board(), view.data());
        QVERIFY(!other.isNull());
        QCOMPARE(bar->value(), 600);
        OrderCard *fresh = view->cards().at(10);
        QCOMPARE(fresh->order().id, 110);
        QCOMPARE(fresh->table()->model()->index(0, 1).data().toString(), QStringLiteral("2"));
        QTRY_COMPARE(QApplication::focusWidget(), fresh->buttons().value(0));
    }

    // When an order is done its card goes, and the card that takes its place
    // holds the focus itself: no key lands on another order's button.
    void aDoneOrdersFocusStaysOffTheNextOrdersButtons() {
        KitchenScreen screen(_server);
        QList<QJsonObject> orders = manyOrders(3);
        orders[0] = order(100, "100", {line(200, "Empanada", 1)});
        screen.answerBoard(board(orders));
        KitchenPage *page = screen.open();
        KitchenBoardView *view = page->board();
        screen.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.window()));
        const QPointer<OrderCard> done = view->cards().at(0);
        QTRY_COMPARE(done->buttons().size(), 1);
        screen.answerBoard(board(orders.mid(1)));
        OrderCardButton *last = done->buttons().at(0);
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Space);
        // Its one unit is held: the focus stays on its card, on Undo.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget *>(done->undoButtons().at(0)));
        QTRY_VERIFY(done.isNull());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view->cards().at(0)));
        QCOMPARE(view->cards().at(0)->order().id, 101);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        screen.waitForTheServer();
        QCOMPARE(screen.deliveries().size(), 1);
        QVERIFY(locator.get<KitchenBloc>()->held().isEmpty());
    }

    // The cards stand in as many columns as the window's width holds, side by
    // side in reading order, within the board.
    void boardUsesTheWindowsWidth_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("columns");
        QTest::newRow("1280") << QSize(1280, 800) << 3;
        QTest::newRow("1024") << QSize(1024, 768) << 2;
        QTest::newRow("400") << QSize(400, 800) << 1;
    }
    void boardUsesTheWindowsWidth() {
        QFETCH(QSize, window);
        QFETCH(int, columns);
        KitchenScreen screen(_server);
        screen.answerBoard(board(manyOrders(6)));
        screen.resize(window);
        KitchenPage *page = screen.open();
        QTRY_COMPARE(page->board()->cardColumns(), columns);
        QWidget *shown = page->board()->scrollArea()->viewport();
        const QList<OrderCard *> cards = page->board()->cards();
        QTRY_VERIFY(cards.first()->isVisible());
        for (int index = 0; index < cards.size(); ++index) {
            const QRect place(cards.at(index)->mapTo(shown, QPoint(0, 0)), cards.at(index)->size());
            QVERIFY2(place.left() >= 0 && place.right() < shown->width(),
                     qPrintable(QStringLiteral("card %1 at %2..%3 in %4")
                                    .arg(index)
                                    .arg(place.left())
                                    .arg(place.right())
                                    .arg(shown->width())));
            QVERIFY(cards.at(index)->width() <= OrderCard::cardWidth);
            if (index % columns != 0) {
                const OrderCard *left = cards.at(index - 1);
                QCOMPARE(cards.at(index)->y(), left->y());
                QVERIFY(cards.at(index)->x() > left->x() + left->width());
            }
        }
        QVERIFY(!page->board()->scrollArea()->horizontalScrollBar()->isVisible());
    }

    // Each delivery button stands centred under its "Delivered" header.
    void deliveryButtonsStandUnderTheirHeader() {
        KitchenScreen screen(_server);
        KitchenPage *page = screen.open();
        const OrderCard *card = page->board()->cards().at(0);
        CustomDataTable *table = card->table();
        QTRY_VERIFY(!card->buttons().isEmpty());
        QHeaderView *header = table->horizontalHeader();
        const int column = 2;
        const int headerMiddle =
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        for (const OrderCardButton *button : card->buttons()) {
            const int middle = button->mapTo(table->viewport(), button->rect().center()).x();
            QVERIFY2(qAbs(middle - headerMiddle) <= 2,
                     qPrintable(QStringLiteral("%1 under %2").arg(middle).arg(headerMiddle)));
        }
    }

    // Every period the board asks again for the family stored in the vault.
    void refreshAsksForTheStoredFamily() {
        KitchenScreen screen(_server);
        KitchenPage *page = screen.open();
        DatabaseService().setKitchenFamily("Panes");
        page->setTimings({.refreshPeriod = 30ms});
        QTRY_VERIFY(!screen.fetches().isEmpty());
        QCOMPARE(screen.fetches().first(),
                 QStringLiteral(R"({"family":"Panes","isFamilySelected":false})"));
    }

    // An equal answer leaves every widget as it was; a changed one redraws only the
    // card that changed, and the kitchen keeps its place and its focus.
    void refreshKeepsTheBoardInPlace() {
        KitchenScreen screen(_server);
        QList<QJsonObject> orders = manyOrders(24); // in columns, taller than the window
        screen.answerBoard(board(orders));
        KitchenPage *page = screen.open();
        KitchenBoardView *view = page->board();
        screen.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.window()));
        QScrollBar *bar = view->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 600);
        bar->setValue(600);
        QTRY_COMPARE(view->cards().at(3)->buttons().size(), 1);
        QPointer<OrderCardButton> focused = view->cards().at(3)->buttons().at(0);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused.data());
        QList<QPointer<OrderCard>> cards;
        for (OrderCard *card : view->cards())
            cards << card;
        const QPointer<QPushButton> family = view->families()->buttons().at(0);

        page->setTimings({.refreshPeriod = 30ms});
        QTRY_VERIFY(!screen.fetches().isEmpty());
        screen.waitForTheServer();
        QCOMPARE(page->board(), view);
        for (const QPointer<OrderCard> &card : cards)
            QVERIFY(!card.isNull());
        QVERIFY(!family.isNull());

        orders[0] = order(100, "100", {line(200, "Empanada", 3, 1)}); // one served elsewhere
        orders.append(order(120, "120", {line(220, "Bolón", 1)}));
        screen.answerBoard(board(orders));
        QTRY_COMPARE_WITH_TIMEOUT(view->cards().size(), 25, scaledWait(5000));
        QTRY_VERIFY(view->cards().first()->table()->isVisible());
        QTRY_VERIFY(view->cards().last()->table()->isVisible());
        QCOMPARE(page->board(), view);
        QVERIFY(cards.at(0).isNull());
        QCOMPARE(view->cards().at(3), cards.at(3).data());
        QCOMPARE(bar->value(), 600);
        QCOMPARE(QApplication::focusWidget(), focused.data());
    }

    // A card is as tall as what it shows: with a client and two sellers whose
    // names take two lines, every line of the order shows, none behind a
    // scroll bar of the card's own.
    void everyLineOfACardShows_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("language");
        for (const QSize window : {QSize(1280, 800), QSize(1024, 768), QSize(400, 800)}) {
            for (const QString language : {"en", "es"})
                QTest::addRow("%dx%d, %s", window.width(), window.height(), qPrintable(language))
                    << window << language;
        }
    }
    void everyLineOfACardShows() {
        QFETCH(QSize, window);
        QFETCH(QString, language);
        const auto english = speaking(language);
        QJsonObject taken = order(21, "001-002-000000008",
                                  {line(31, "Llapingachos", 2), line(32, "Jugo de naranjilla", 1),
                                   line(33, "Helado de paila de mora", 1, 0, 3)});
        QJsonObject client = taken.value("client").toObject();
        client["name"] = "Comercial Peñafiel e Hijos S.A.";
        taken["client"] = client;
        for (const char *seller : {"seller", "secondSeller"}) {
            QJsonObject named = taken.value(seller).toObject();
            named["name"] = "María José Villacís Andrade";
            taken[seller] = named;
        }
        KitchenScreen screen(_server);
        screen.answerBoard(board({taken}));
        screen.resize(window);
        KitchenPage *page = screen.open();
        QVERIFY(page);
        QTRY_COMPARE(page->board()->cards().size(), 1);
        OrderCard *card = page->board()->cards().first();
        QTRY_VERIFY(card->isVisible());
        CustomDataTable *table = card->table();
        QCOMPARE(table->model()->rowCount(), 3);
        QTRY_VERIFY(!table->verticalScrollBar()->isVisible());
        const QRect last = table->visualRect(table->model()->index(2, 0));
        QVERIFY2(last.bottom() < table->viewport()->height(),
                 qPrintable(QStringLiteral("last row ends at %1 of %2")
                                .arg(last.bottom())
                                .arg(table->viewport()->height())));
        // The texts above the table are whole too.
        for (const QLabel *text : card->texts())
            QVERIFY2(text->height() >= text->heightForWidth(text->width()),
                     qPrintable(text->text()));
    }

    // On a phone held upright the board fits the window: every family button
    // (in as many lines as they take), every card and its delivery buttons lie
    // whole within it, and nothing scrolls sideways, with the numbers as the
    // shop writes them and orders taken on another day.
    void phoneWideBoardFits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("number");
        QTest::newRow("short numbers") << "en"
                                       << "001";
        QTest::newRow("shop's numbers") << "en"
                                        << "001-002-000000006";
        QTest::newRow("shop's numbers, Spanish") << "es"
                                                 << "001-002-000000006";
    }
    void phoneWideBoardFits() {
        QFETCH(QString, language);
        QFETCH(QString, number);
        const auto english = speaking(language);
        KitchenScreen screen(_server);
        // Taken on a past day: the card shows the day with the time.
        screen.answerBoard(board(
            {order(21, number, {line(31, "Pan de yuca", 1), line(32, "Café", 2, 1, 2)}),
             order(22, number, {line(33, "Jugo de naranja", 1, 0, 3)})},
            {}, {"Bebidas calientes", "Bebidas frías", "Panadería", "Platos fuertes", "Postres"}));
        screen.resize(QSize(400, 800));
        KitchenPage *page = screen.open();
        QTRY_VERIFY(qobject_cast<KitchenMainViewMobile *>(page->board()));
        QScrollArea *scroll = page->board()->scrollArea();
        QWidget *shown = scroll->viewport();
        QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
        const QList<QPushButton *> families = page->board()->families()->buttons();
        QCOMPARE(families.size(), 5);
        for (const QPushButton *family : families) {
            QTRY_VERIFY(family->isVisible());
            const QRect place(family->mapTo(shown, QPoint(0, 0)), family->size());
            QVERIFY2(place.left() >= 0 && place.right() < shown->width() &&
                         family->width() >= family->sizeHint().width() &&
                         family->visibleRegion().boundingRect() == family->rect(),
                     qPrintable(QStringLiteral("%1 at %2..%3 in %4")
                                    .arg(family->text())
                                    .arg(place.left())
                                    .arg(place.right())
                                    .arg(shown->width())));
        }
        QCOMPARE(page->board()->cards().size(), 2);
        for (OrderCard *card : page->board()->cards()) {
            const int left = card->mapTo(shown, QPoint(0, 0)).x();
            QVERIFY2(left >= 0 && left + card->width() <= shown->width(),
                     qPrintable(QStringLiteral("%1 + %2 in %3")
                                    .arg(left)
                                    .arg(card->width())
                                    .arg(shown->width())));
            QTRY_VERIFY(!card->table()->horizontalScrollBar()->isVisible());
            // The titles of the quantity and the delivery are whole.
            const auto *titles = static_cast<DataTableHeader *>(card->table()->horizontalHeader());
            for (int column : {1, 2})
                QVERIFY2(titles->titleWidth(column) <= card->table()->columnWidth(column),
                         qPrintable(QStringLiteral("column %1: %2 in %3")
                                        .arg(column)
                                        .arg(titles->titleWidth(column))
                                        .arg(card->table()->columnWidth(column))));
            for (OrderCardButton *button : card->buttons()) {
                QWidget *cells = card->table()->viewport();
                QVERIFY(button->mapTo(cells, QPoint(button->width(), 0)).x() <= cells->width());
            }
        }
    }

    // The timer lives with the board view: a full load, a change of arrangement
    // and leaving the page each end it.
    void refreshStopsWithTheBoard() {
        KitchenScreen screen(_server);
        KitchenPage *page = screen.open();
        QPointer<QTimer> timer = page->board()->refreshTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(KitchenBoardTimings{}.refreshPeriod, 20s);

        QTest::mouseClick(page->board()->families()->buttons().at(0), Qt::LeftButton);
        QTRY_VERIFY(timer.isNull());
        QTRY_VERIFY(page->board());
        timer = page->board()->refreshTimer();

        screen.window()->resize(400, 700); // a phone held upright
        QTRY_VERIFY(qobject_cast<KitchenMainViewMobile *>(page->board()));
        QVERIFY(timer.isNull());
        timer = page->board()->refreshTimer();
        QVERIFY(timer->isActive());

        Router::go(page, QStringLiteral("/nowhere"));
        QTRY_VERIFY(timer.isNull());
    }
};

QTEST_MAIN(TestKitchenPage)
#include "tst_kitchen_page.moc"
