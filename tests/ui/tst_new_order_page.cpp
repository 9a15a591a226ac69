#include "editor_tab_order.h"
#include "sample_clients.h"
#include "sample_products.h"
#include "signed_in_screen.h"

#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/clients/create_client_view.h"
#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/search_bar.h"
#include "ui/order_editor/search_order_products_view.h"
#include "ui/orders/new_order_page.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/feedback/no_access.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/light_theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

namespace {
// The new-order page as a signed-in user sees it.
class NewOrderScreen : public SignedInScreen {
public:
    NewOrderScreen(FakeServer &server, const QStringList &grants)
        : SignedInScreen(server, grants) {
        watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
        SampleProducts::answerOrderEditor(_server);
        ProductModel bread{
            .id = 1, .code = "P-1", .name = "Pan", .price = 1.5, .stock = 20, .scaleValue = 0.5};
        _server.on("GET", ServerSession::api("/products/"),
                   FakeAnswer::json(200, SampleProducts::page({bread})));
        showWindow();
    }
    NewOrderPage *open(const QString &location) {
        goTo(location);
        return content<NewOrderPage>();
    }
};
} // namespace

// The page of "/home/orders/create": its route, its query values and its own
// state holder.
class TestNewOrderPage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // The client's identification and the product code of the query are
    // searched as if typed, and one hit each is taken at once.
    void queryValuesArePrefilled() {
        NewOrderScreen screen(_server, {"/home/orders/create"});
        NewOrderPage *page = screen.open("/home/orders/create?clientId=1710034065&productId=P-1");
        QVERIFY(page);
        QTRY_COMPARE(page->bloc()->model().client.id, SampleClients::clients().first().id);
        QTRY_COMPARE(page->bloc()->model().products.size(), 1);
        // One hit adds its scale quantity.
        QCOMPARE(page->bloc()->model().products.first().quantity, 0.5);
        const QStringList clientSearches = screen.queriesTo(ServerSession::api("/clients/"));
        QCOMPARE(clientSearches.size(), 1);
        QCOMPARE(QUrlQuery(clientSearches.first()).queryItemValue("query"),
                 QStringLiteral("1710034065"));
        QCOMPARE(QUrlQuery(screen.queriesTo(ServerSession::api("/products/")).first())
                     .queryItemValue("query"),
                 QStringLiteral("P-1"));
        // The route asked for the sellers.
        QCOMPARE(screen.queriesTo(ServerSession::api("/sellers")).size(), 1);
    }

    void withoutTheGrantItShowsNoAccess() {
        NewOrderScreen screen(_server, {"/home/clients"});
        QVERIFY(!screen.open("/home/orders/create"));
        QVERIFY(screen.content<NoAccess>());
    }

    // Each visit has its own state holder: a half-taken order is gone when
    // the user comes back, and the first page's holder is closed with it.
    void comingBackStartsAnEmptyOrder() {
        NewOrderScreen screen(_server, {"/home/orders/create", "/home/clients"});
        NewOrderPage *page = screen.open("/home/orders/create?productId=P-1");
        QTRY_COMPARE(page->bloc()->model().products.size(), 1);
        QPointer<NewOrderBloc> first = page->bloc();
        screen.open("/home/clients");
        QTRY_VERIFY(first.isNull());
        page = screen.open("/home/orders/create");
        QVERIFY(page);
        QCOMPARE(page->bloc()->model(), NewOrderStateModel{});
    }

    // On a phone-wide window the editor is one column as wide as the window:
    // the fields, the amounts and the Clear and Save buttons lie within it, and
    // scrolling brings Save into view.
    void phoneWideWindowKeepsEverythingReachable() {
        NewOrderScreen screen(_server, {"/home/orders/create"});
        screen.resize(QSize(400, 800));
        NewOrderPage *page = screen.open("/home/orders/create");
        QVERIFY(page);
        order_editor::OrderEditorMainView *main = page->mainView();
        QTRY_VERIFY(main->isOneColumn());
        QWidget *window = screen.window();
        const auto inWindow = [window](const QWidget *widget) {
            const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
            return rect.left() >= 0 && rect.right() < window->width();
        };
        const auto *header = page->findChild<PageHeader *>();
        QTRY_VERIFY(inWindow(header));
        QVERIFY(header->title()->width() >= header->title()->sizeHint().width());
        const QPushButton *clear = main->details()->buttons()->clearButton();
        QPushButton *save = main->details()->buttons()->saveButton();
        for (const QWidget *widget :
             {static_cast<const QWidget *>(main->searchBar()),
              static_cast<const QWidget *>(main->details()->amounts()),
              static_cast<const QWidget *>(clear), static_cast<const QWidget *>(save)})
            QVERIFY2(inWindow(widget), widget->metaObject()->className());
        auto *scroll = main->findChild<QScrollArea *>(QStringLiteral("editorScroll"));
        QVERIFY(scroll);
        scroll->ensureWidgetVisible(save);
        const QRect shown(save->mapTo(window, QPoint(0, 0)), save->size());
        QTRY_VERIFY(window->rect().contains(shown));

        // A wide window has the two columns again.
        screen.resize(QSize(1280, 800));
        QTRY_VERIFY(!main->isOneColumn());
    }

    // A second search without one hit replaces the pop-up of the first: one
    // pop-up at a time, never two stacked.
    void aSecondSearchReplacesThePopUp() {
        NewOrderScreen screen(_server, {"/home/orders/create"});
        NewOrderPage *page = screen.open("/home/orders/create");
        const ProductModel bread{.id = 1, .code = "P-1", .name = "Pan", .price = 1.5, .stock = 20};
        const ProductModel roll{
            .id = 2, .code = "P-2", .name = "Pan de yuca", .price = 0.5, .stock = 20};
        _server.on("GET", ServerSession::api("/products/"),
                   FakeAnswer::json(200, SampleProducts::page({bread, roll})));
        const auto shownPopUps = [] {
            int count = 0;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (qobject_cast<DialogFrame *>(top) && top->isVisible() &&
                    top->findChild<order_editor::SearchOrderProductsView *>())
                    ++count;
            }
            return count;
        };
        page->bloc()->add(order_editor::SearchOrderProductEvent(QStringLiteral("Pan"), true));
        QTRY_COMPARE(shownPopUps(), 1);
        page->bloc()->add(order_editor::SearchOrderProductEvent(QStringLiteral("Pan"), true));
        QTRY_COMPARE(page->bloc()->runningHandlers(), 0);
        QTest::qWait(20);
        QTRY_COMPARE(shownPopUps(), 1);
    }

    // "Create Client" hands a typed identification on to the client form.
    void createClientTakesTheTypedIdentification() {
        NewOrderScreen screen(_server, {"/home/orders/create"});
        NewOrderPage *page = screen.open("/home/orders/create");
        order_editor::SearchBar *bar = page->mainView()->searchBar();
        bar->clientField()->edit()->setText(SampleClients::validCedula);
        bar->findChild<QToolButton *>("createClientButton")->click();
        QTRY_VERIFY(SignedInScreen::dialogView<CreateClientView>());
        QCOMPARE(page->bloc()->model().searchClientRuc,
                 std::optional<QString>(SampleClients::validCedula));
    }

    // Tab goes through the page as it is read: the search bar, the order's
    // lines, then the amounts with Clear and Save, each part top to bottom and
    // left to right, and every control it stops at shows the focus.
    void tabFollowsTheReadingOrder() {
        NewOrderScreen screen(_server, {"/home/orders/create"});
        LightTheme().theme.apply();
        NewOrderPage *page = screen.open("/home/orders/create?productId=P-1");
        QTRY_COMPARE(page->bloc()->model().products.size(), 1);
        order_editor::OrderEditorMainView *main = page->mainView();
        QVERIFY(QTest::qWaitForWindowActive(screen.window()));
        QList<QPointer<QWidget>> chain;
        const QString fault = editorTabFault(main, &chain);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QStringList names = FocusChain::namesOf(chain);
        const QString shown = names.join(QStringLiteral(", "));
        QVERIFY2(names.contains(QStringLiteral("saveButton")), qPrintable(shown));
        qApp->setStyleSheet(QString());
    }
};

QTEST_MAIN(TestNewOrderPage)
#include "tst_new_order_page.moc"
