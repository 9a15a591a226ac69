#include "document_editor_screen.h"
#include "document_list_screen.h"
#include "new_invoice_screen.h"
#include "sample_clients.h"
#include "sample_credit_notes.h"
#include "sample_orders.h"
#include "sample_products.h"
#include "signed_in_screen.h"

#include "domain/credit_notes/new_credit_note_events.h"
#include "domain/invoices/new_invoice_states.h"
#include "domain/orders/orders_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/order_seller_dialog.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/search_bar.h"
#include "ui/orders/new_order_page.h"
#include "ui/orders/orders_page.h"
#include "ui/orders/orders_search_bar.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/keys/shortcut_sheet.h"
#include "ui/shared/keys/shortcut_table.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

using keys::Shortcut;
using keys::ShortcutId;
using keys::ShortcutPage;
using keys::ShortcutTable;

namespace {
const QString createOrderPath = ServerSession::api("/orders/create");
const QString checkPath = ServerSession::api("/parameters/CheckOrderInvoiceNumber");

ProductModel bread() {
    return ProductModel{.id = 1, .code = "P-1", .name = "Pan", .price = 1.5, .warehouseId = 2};
}

// The new-order page as a signed-in user sees it; Lucía is every client
// search's one hit, bread every product search's.
class NewOrderScreen : public SignedInScreen {
public:
    explicit NewOrderScreen(FakeServer &server)
        : SignedInScreen(server, {"/home/orders/create"}) {
        watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
        SampleProducts::answerOrderEditor(_server);
        _server.on("GET", ServerSession::api("/products/"),
                   FakeAnswer::json(200, SampleProducts::page({bread()})));
        showWindow();
    }
    // The page with `units` of bread and, with `client`, Lucía as the client
    // (who brings her two sellers).
    NewOrderPage *open(double units, bool client = true) {
        goTo(NewOrderPage::route);
        NewOrderPage *page = content<NewOrderPage>();
        if (!page)
            return nullptr;
        watch([page = QPointer(page)] { return page ? page->bloc()->runningHandlers() : 0; });
        if (client)
            page->bloc()->add(order_editor::SearchOrderClientEvent(QStringLiteral("1710034065")));
        if (units > 0)
            page->bloc()->add(order_editor::AddOrderProductEvent(bread(), units, 0));
        settle();
        if (!QTest::qWaitForWindowActive(window()))
            qWarning("the window did not become active");
        return page;
    }
};

// The new-credit-note page, invoice 17 imported with `units` of bread billed.
class NewCreditNoteScreen : public DocumentEditorScreen {
public:
    explicit NewCreditNoteScreen(FakeServer &server)
        : DocumentEditorScreen(server, "/home/creditnotes/create", "open", false,
                               {{"creditNoteNumber", "001-003"}}) {
        showWindow();
        storeUserInfo({{"creditNoteNumber", "001-003"}});
    }
    NewCreditNotePage *imported(double units) {
        NewCreditNotePage *page = openGated<NewCreditNotePage>("/home/creditnotes/create");
        if (!page || !page->bloc())
            return nullptr;
        watch([page = QPointer(page)] {
            return page && page->bloc() ? page->bloc()->runningHandlers() : 0;
        });
        OrderProductModel billed = SampleOrders::storedLine(SampleOrders::product(1), units, 1, 0);
        _server.on("GET", ServerSession::api("/creditnotes/generateFromInvoice/17"),
                   FakeAnswer::json(200, SampleCreditNotes::prepared(17, {billed})));
        page->bloc()->add(new_credit_note::AddCreditNoteInvoiceEvent(17));
        settle();
        if (!QTest::qWaitFor([page] { return !page->isBusy(); }) ||
            !QTest::qWaitForWindowActive(window()))
            qWarning("the invoice was not imported");
        return page;
    }
};

// The orders list as a user granted `grants` sees it.
class OrdersScreen : public DocumentListScreen<OrdersPage, OrdersBloc> {
public:
    OrdersScreen(FakeServer &server, const QStringList &grants)
        : DocumentListScreen(server, "/orders", plain, grants) {
        answerPage(SampleOrders::page(SampleOrders::rows(), SampleClients::metadata(1, 1)));
        showWindow();
    }
};

// A key as the keyboard sends it: to the widget with the focus, else to the
// active window.
void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target ? target : window, key, modifiers);
}

// A control of the row of a line of product `productId` in `editor`
// ("addButton", "subtractButton", "breakdownButton", "quantityField",
// "discountField"). The rows name their line by its identity.
QWidget *lineControl(const OrderEditor *editor, order_editor::OrdersTable *lines, int productId,
                     const QString &name) {
    QSet<LineId> ofProduct;
    const LineList &all = editor->orderLines();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i).product.id == productId)
            ofProduct.insert(all.idAt(i));
    }
    const QList<QWidget *> found = lines->findChildren<QWidget *>(name);
    for (QWidget *widget : found) {
        for (QWidget *up = widget; up && up != lines; up = up->parentWidget()) {
            const QVariant line = up->property("orderLine");
            if (line.isValid() && ofProduct.contains(line.toULongLong()) &&
                !widget->property("orderLineStale").toBool() && widget->isVisible())
                return widget;
        }
    }
    return nullptr;
}

// Gives `widget` the focus and waits until it has it.
bool focus(QWidget *widget) {
    if (!widget)
        return false;
    widget->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([widget] { return widget->hasFocus(); });
}

double unitsOf(const LineList &lines, int productId) {
    for (const OrderProductModel &line : lines) {
        if (line.product.id == productId)
            return line.quantity;
    }
    return 0;
}

// What the sheet on show lists: for each row, its page's title, the keys and
// what they do.
struct SheetRow {
    QString page;
    QString keys;
    QString description;
    bool operator==(const SheetRow &) const = default;
};
QList<SheetRow> sheetRows(keys::ShortcutSheet *sheet) {
    QList<SheetRow> rows;
    QString page;
    QString keys;
    // The labels in reading order: a page's title, then keys and description.
    for (const QLabel *label : sheet->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->objectName() == QLatin1String("shortcutPage"))
            page = label->text();
        else if (label->objectName() == QLatin1String("shortcutKeys"))
            keys = label->text();
        else if (label->objectName() == QLatin1String("shortcutDescription"))
            rows.append({page, keys, label->text()});
    }
    return rows;
}

enum class Start { ProductField, ClientField, AddButton, SubtractButton, LinesTable };
enum class Outcome {
    ProductFieldFocused,
    ClientFieldFocused,
    SellerUnavailable,
    OneSave,
    UnitsUp,
    UnitsDown,
    LineRemoved,
    NoLineMessage,
    Sheet,
};
} // namespace
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Outcome)

// The keyboard shortcuts of the selling pages and the sheet that lists them:
// each key does on its page what its button or field would, a text field
// keeps the keys it types with, and the sheet lists the whole table.
class TestShortcuts : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        _server.on("POST", createOrderPath, FakeAnswer::json(200, "57"));
    }
    void init() { _server.clearRequests(); }
    void cleanup() { Localization::instance().setLanguage(QStringLiteral("en")); }

    // No page has two shortcuts on one key (a page with the header has the
    // header's keys too), none takes a key the desktops keep for themselves,
    // and every text is in both translation tables.
    void theTableIsSound() {
        const QSet<QKeySequence> reserved{
            QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_Tab),
            QKeySequence(Qt::Key_F11),          QKeySequence(Qt::CTRL | Qt::Key_Q),
            QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::META | Qt::Key_L)};
        const QHash<QString, QString> english =
            Localization::loadTable(QStringLiteral(":/assets/translations/en.json"));
        const QHash<QString, QString> spanish =
            Localization::loadTable(QStringLiteral(":/assets/translations/es.json"));
        QVERIFY(!english.isEmpty() && !spanish.isEmpty());
        for (const ShortcutPage page : ShortcutTable::pages()) {
            QSet<QKeySequence> taken;
            // What is on every page is on this one too.
            QList<Shortcut> acting = ShortcutTable::on(page);
            if (page != ShortcutPage::Everywhere && page != ShortcutPage::Dialogs)
                acting += ShortcutTable::on(ShortcutPage::Everywhere);
            // The lists take the header's keys, the editors below them the
            // way up; the error page gives them up for its own way back.
            const QList<ShortcutPage> lists{ShortcutPage::Orders, ShortcutPage::Invoices,
                                            ShortcutPage::CreditNotes};
            const QList<ShortcutPage> editors{ShortcutPage::NewOrder, ShortcutPage::EditOrder,
                                              ShortcutPage::NewInvoice,
                                              ShortcutPage::NewCreditNote};
            if (lists.contains(page))
                acting += ShortcutTable::on(ShortcutPage::HeaderPages);
            if (editors.contains(page))
                acting += ShortcutTable::on(ShortcutPage::BelowAList);
            for (const Shortcut &shortcut : acting) {
                for (const QKeySequence &keys : shortcut.keys) {
                    QVERIFY2(!taken.contains(keys), qPrintable(keys.toString()));
                    QVERIFY2(!reserved.contains(keys), qPrintable(keys.toString()));
                    taken.insert(keys);
                }
            }
            const QString title = ShortcutTable::pageTitleKey(page);
            QVERIFY2(english.contains(title) && spanish.contains(title), qPrintable(title));
        }
        for (const Shortcut &shortcut : ShortcutTable::all()) {
            QVERIFY2(!shortcut.pages.isEmpty(), qPrintable(shortcut.name));
            QVERIFY2(!shortcut.keys.isEmpty(), qPrintable(shortcut.name));
            QVERIFY2(english.contains(shortcut.descriptionKey) &&
                         spanish.contains(shortcut.descriptionKey),
                     qPrintable(shortcut.descriptionKey));
            QVERIFY(english.value(shortcut.descriptionKey) !=
                    spanish.value(shortcut.descriptionKey));
        }
    }

    // F1, and "?" outside a text field, open the sheet: every shortcut of the
    // table under each page it acts on, in the user's language; Esc closes
    // the sheet alone.
    void theSheetListsTheWholeTable_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("pageTitle");
        QTest::addColumn<QString>("keys");
        // A row each as the user reads it: a page's title over its keys.
        QTest::newRow("English, F1") << "en" << Qt::Key_F1 << "Create Order"
                                     << "F10";
        QTest::newRow("Spanish, ?") << "es" << Qt::Key_Question << "Crear pedido"
                                    << "F10";
        QTest::newRow("Spanish, the way back") << "es" << Qt::Key_F1 << "Página no disponible"
                                               << "Esc\nAlt+Izquierda\nRetroceso";
    }
    void theSheetListsTheWholeTable() {
        QFETCH(QString, language);
        QFETCH(Qt::Key, key);
        QFETCH(QString, pageTitle);
        QFETCH(QString, keys);
        NewOrderScreen screen(_server);
        NewOrderPage *page = screen.open(1);
        QVERIFY(page);
        Localization::instance().setLanguage(language);
        // "?" is typed in a field: the focus is on a line's button.
        QVERIFY(focus(lineControl(page->bloc(), page->mainView()->lines(), 1, "addButton")));
        press(screen.window(), key);
        keys::ShortcutSheet *sheet = nullptr;
        QTRY_VERIFY((sheet = SignedInScreen::dialogView<keys::ShortcutSheet>()));

        QList<SheetRow> expected;
        for (const ShortcutPage shown : ShortcutTable::pages()) {
            for (const Shortcut &shortcut : ShortcutTable::on(shown))
                expected.append({i18n(ShortcutTable::pageTitleKey(shown)),
                                 ShortcutTable::keysText(shortcut, "\n"),
                                 i18n(shortcut.descriptionKey)});
        }
        const QList<SheetRow> rows = sheetRows(sheet);
        QCOMPARE(rows.size(), expected.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).page, expected.at(i).page);
            QCOMPARE(rows.at(i).keys, expected.at(i).keys);
            QCOMPARE(rows.at(i).description, expected.at(i).description);
        }
        const auto shown = std::find_if(rows.begin(), rows.end(), [&](const SheetRow &row) {
            return row.page == pageTitle && row.keys == keys;
        });
        QVERIFY(shown != rows.end());
        QVERIFY(!shown->description.startsWith(QLatin1String("shortcut_")));

        QPointer<DialogFrame> frame = SignedInScreen::dialog();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QTest::keyClick(frame, Qt::Key_Escape);
        QTRY_VERIFY(frame.isNull());
        QCOMPARE(screen.content<NewOrderPage>(), page);
    }

    // Each key of the new-order page, from where the focus stands, does what
    // its control would.
    void orderEditorKeys_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("F2 from the client field")
            << Start::ClientField << Qt::Key_F2 << Outcome::ProductFieldFocused;
        QTest::newRow("F4 from a line")
            << Start::AddButton << Qt::Key_F4 << Outcome::ClientFieldFocused;
        QTest::newRow("F6 with two sellers on the order")
            << Start::ProductField << Qt::Key_F6 << Outcome::SellerUnavailable;
        QTest::newRow("F10 from the product field")
            << Start::ProductField << Qt::Key_F10 << Outcome::OneSave;
        QTest::newRow("F10 from a line") << Start::AddButton << Qt::Key_F10 << Outcome::OneSave;
        QTest::newRow("+ on a line's Add") << Start::AddButton << Qt::Key_Plus << Outcome::UnitsUp;
        QTest::newRow("+ on a line's Subtract")
            << Start::SubtractButton << Qt::Key_Plus << Outcome::UnitsUp;
        QTest::newRow("- on a line") << Start::AddButton << Qt::Key_Minus << Outcome::UnitsDown;
        QTest::newRow("Del on a line")
            << Start::AddButton << Qt::Key_Delete << Outcome::LineRemoved;
        QTest::newRow("+ in the table, no line focused")
            << Start::LinesTable << Qt::Key_Plus << Outcome::NoLineMessage;
        QTest::newRow("Del in the table, no line focused")
            << Start::LinesTable << Qt::Key_Delete << Outcome::NoLineMessage;
        QTest::newRow("F1 in the product field")
            << Start::ProductField << Qt::Key_F1 << Outcome::Sheet;
        QTest::newRow("? on a line") << Start::AddButton << Qt::Key_Question << Outcome::Sheet;
    }
    void orderEditorKeys() {
        QFETCH(Start, start);
        QFETCH(Qt::Key, key);
        QFETCH(Outcome, outcome);
        NewOrderScreen screen(_server);
        NewOrderPage *page = screen.open(3);
        QVERIFY(page);
        QTRY_COMPARE(page->bloc()->model().client.id, SampleClients::clients().first().id);
        order_editor::OrderEditorMainView *main = page->mainView();
        order_editor::OrdersTable *lines = main->lines();
        QTRY_VERIFY(lineControl(page->bloc(), lines, 1, "addButton"));
        QWidget *from = nullptr;
        switch (start) {
        case Start::ProductField:
            from = main->searchBar()->productField()->edit();
            break;
        case Start::ClientField:
            from = main->searchBar()->clientField()->edit();
            break;
        case Start::AddButton:
            from = lineControl(page->bloc(), lines, 1, "addButton");
            break;
        case Start::SubtractButton:
            from = lineControl(page->bloc(), lines, 1, "subtractButton");
            break;
        case Start::LinesTable:
            from = lines->table();
            break;
        }
        QVERIFY(focus(from));
        press(screen.window(), key);

        const auto units = [page] { return unitsOf(page->bloc()->model().products, 1); };
        switch (outcome) {
        case Outcome::ProductFieldFocused:
            QTRY_VERIFY(main->searchBar()->productField()->edit()->hasFocus());
            break;
        case Outcome::ClientFieldFocused:
            QTRY_VERIFY(main->searchBar()->clientField()->edit()->hasFocus());
            break;
        case Outcome::SellerUnavailable:
            // What the disabled "Add seller" would do: nothing, said.
            QTRY_VERIFY(screen.bars().contains(
                QStringLiteral("Add a seller (F6) is not available right now.")));
            QVERIFY(!SignedInScreen::dialog());
            break;
        case Outcome::OneSave:
            QTRY_COMPARE(_server.requestsTo("POST", createOrderPath).size(), 1);
            break;
        case Outcome::UnitsUp:
            QTRY_COMPARE(units(), 4.0);
            break;
        case Outcome::UnitsDown:
            QTRY_COMPARE(units(), 2.0);
            break;
        case Outcome::LineRemoved:
            QTRY_VERIFY(page->bloc()->model().products.isEmpty());
            QTRY_COMPARE(lines->table()->model()->rowCount(), 0);
            break;
        case Outcome::NoLineMessage:
            QTRY_VERIFY(screen.bars().contains(i18n("shortcut_no_line")));
            screen.settle();
            QCOMPARE(units(), 3.0);
            break;
        case Outcome::Sheet:
            QTRY_VERIFY(SignedInScreen::dialogView<keys::ShortcutSheet>());
            break;
        }
        screen.settle();
        if (outcome != Outcome::OneSave)
            QCOMPARE(_server.requestsTo("POST", createOrderPath).size(), 0);
    }

    // The focused line keeps the keyboard: pressed again, the key acts on the
    // same line; after Del the keyboard stays in the lines.
    void lineKeysRepeatOnTheSameLine() {
        NewOrderScreen screen(_server);
        NewOrderPage *page = screen.open(1);
        QVERIFY(page);
        order_editor::OrdersTable *lines = page->mainView()->lines();
        QTRY_VERIFY(focus(lineControl(page->bloc(), lines, 1, "addButton")));
        for (const double expected : {2.0, 3.0, 4.0}) {
            press(screen.window(), Qt::Key_Plus);
            QTRY_COMPARE(unitsOf(page->bloc()->model().products, 1), expected);
            QTRY_VERIFY(QApplication::focusWidget() ==
                        lineControl(page->bloc(), lines, 1, "addButton"));
        }
        press(screen.window(), Qt::Key_Minus);
        QTRY_COMPARE(unitsOf(page->bloc()->model().products, 1), 3.0);
        QTRY_VERIFY(QApplication::focusWidget() ==
                    lineControl(page->bloc(), lines, 1, "addButton"));
        press(screen.window(), Qt::Key_Delete);
        QTRY_VERIFY2(page->bloc()->model().products.isEmpty(),
                     qPrintable(QApplication::focusWidget()->objectName()));
        QVERIFY(lines->isAncestorOf(QApplication::focusWidget()));
        // Nothing left to act on: the key says so.
        press(screen.window(), Qt::Key_Plus);
        QTRY_VERIFY(screen.bars().contains(i18n("shortcut_no_line")));
    }

    // In a text field +, -, Del and ? type or delete text as ever: no line
    // changes and no sheet opens.
    void textFieldsKeepTheirKeys_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("+ in the product code") << "productField" << Qt::Key_Plus << "P"
                                               << "P+";
        QTest::newRow("- in the product code") << "productField" << Qt::Key_Minus << "P"
                                               << "P-";
        QTest::newRow("? in the client field") << "clientField" << Qt::Key_Question << "17"
                                               << "17?";
        QTest::newRow("Del in the client field") << "clientField" << Qt::Key_Delete << "17"
                                                 << "7";
        // The line's fields keep the sign as typed (their check refuses it
        // under the field), and the line stays as it was.
        QTest::newRow("- in a quantity") << "quantityField" << Qt::Key_Minus << "3.0"
                                         << "3.0-";
        QTest::newRow("Del in a quantity") << "quantityField" << Qt::Key_Delete << "3.0"
                                           << ".0";
        QTest::newRow("+ in a discount") << "discountField" << Qt::Key_Plus << "0.0"
                                         << "0.0+";
        QTest::newRow("Del in a discount") << "discountField" << Qt::Key_Delete << "10"
                                           << "0";
    }
    void textFieldsKeepTheirKeys() {
        QFETCH(QString, field);
        QFETCH(Qt::Key, key);
        QFETCH(QString, before);
        QFETCH(QString, after);
        NewOrderScreen screen(_server);
        NewOrderPage *page = screen.open(3);
        QVERIFY(page);
        order_editor::OrderEditorMainView *main = page->mainView();
        QTRY_VERIFY(lineControl(page->bloc(), main->lines(), 1, "quantityField"));
        QLineEdit *edit = nullptr;
        if (field == QLatin1String("productField"))
            edit = main->searchBar()->productField()->edit();
        else if (field == QLatin1String("clientField"))
            edit = main->searchBar()->clientField()->edit();
        else
            edit = qobject_cast<QLineEdit *>(lineControl(page->bloc(), main->lines(), 1, field));
        QVERIFY(focus(edit));
        edit->setText(before);
        // Del deletes after the cursor; the others type at the end.
        edit->setCursorPosition(key == Qt::Key_Delete ? 0 : int(before.size()));
        press(screen.window(), key);
        QCOMPARE(edit->text(), after);
        QVERIFY(!SignedInScreen::dialog());
        QCOMPARE(unitsOf(page->bloc()->model().products, 1), 3.0);
        QVERIFY(screen.bars().isEmpty());
    }

    // F6 opens the seller picker while the order takes one more seller; Esc
    // in the picker closes it alone.
    void sellerKeyOpensThePicker() {
        NewOrderScreen screen(_server);
        NewOrderPage *page = screen.open(0, false);
        QVERIFY(page);
        QToolButton *add = page->mainView()->searchBar()->addSellerButton();
        QTRY_VERIFY(add->isEnabled());
        QVERIFY(add->toolTip().endsWith(QStringLiteral(" (F6)")));
        press(screen.window(), Qt::Key_F6);
        QTRY_VERIFY(SignedInScreen::dialogView<order_editor::OrderSellerDialog>());
        QPointer<DialogFrame> frame = SignedInScreen::dialog();
        QTest::keyClick(frame, Qt::Key_Escape);
        QTRY_VERIFY(frame.isNull());
        QCOMPARE(screen.content<NewOrderPage>(), page);
        QCOMPARE(screen.router()->location(), NewOrderPage::route);
    }

    // Esc on an editor goes up to its list and asks nothing (its draft keeps
    // what was typed); with a pop-up over the editor, it closes the pop-up alone.
    void escGoesFromTheEditorUpToItsList() {
        NewOrderScreen screen(_server);
        NewOrderPage *page = screen.open(1, false);
        QVERIFY(page);
        QTRY_VERIFY(page->mainView()->searchBar()->addSellerButton()->isEnabled());
        press(screen.window(), Qt::Key_F6);
        QPointer<DialogFrame> picker;
        QTRY_VERIFY((picker = SignedInScreen::dialog()));
        QTest::keyClick(picker, Qt::Key_Escape);
        QTRY_VERIFY(picker.isNull());
        QCOMPARE(screen.router()->location(), NewOrderPage::route);

        QVERIFY(focus(lineControl(page->bloc(), page->mainView()->lines(), 1, "addButton")));
        press(screen.window(), Qt::Key_Escape);
        QTRY_COMPARE(screen.router()->location(), QStringLiteral("/home/orders"));
        QVERIFY(!SignedInScreen::dialog());
    }

    // The keyboard alone adds a seller: F6 opens the picker with its first
    // seller highlighted, Down highlights the next, Enter adds that one and
    // closes the picker.
    void sellerPickedWithTheKeys() {
        NewOrderScreen screen(_server);
        _server.on("GET", ServerSession::api("/sellers"),
                   FakeAnswer::json(200, SampleClients::sellers(
                                             {SampleClients::ana(), SampleClients::pedro()})));
        NewOrderPage *page = screen.open(0, false);
        QVERIFY(page);
        QTRY_VERIFY(page->mainView()->searchBar()->addSellerButton()->isEnabled());
        press(screen.window(), Qt::Key_F6);
        order_editor::OrderSellerDialog *picker = nullptr;
        QTRY_VERIFY((picker = SignedInScreen::dialogView<order_editor::OrderSellerDialog>()));
        QListWidget *list = picker->list();
        QTRY_COMPARE(list->count(), 2);
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(0)});
        press(screen.window(), Qt::Key_Down);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(1)});
        press(screen.window(), Qt::Key_Return);
        QTRY_VERIFY(!SignedInScreen::dialogView<order_editor::OrderSellerDialog>());
        screen.settle();
        QCOMPARE(page->bloc()->model().sellers, QList<SellerModel>{SampleClients::pedro()});
    }

    // One press, one document: F10 pressed again while the order is being
    // written sends nothing more; the loading overlay over the page says why.
    void saveTwiceWritesOneOrder() {
        NewOrderScreen screen(_server);
        NewOrderPage *page = screen.open(2);
        QVERIFY(page);
        QTRY_COMPARE(page->bloc()->model().client.id, SampleClients::clients().first().id);
        _server.on("POST", createOrderPath,
                   FakeAnswer{.status = 200, .body = "58", .delayMs = 400});
        QPushButton *save = page->mainView()->details()->buttons()->saveButton();
        QCOMPARE(save->toolTip(), QStringLiteral("Save (F10)"));
        QVERIFY(focus(page->mainView()->searchBar()->productField()->edit()));
        press(screen.window(), Qt::Key_F10);
        QTRY_COMPARE(_server.requestsTo("POST", createOrderPath).size(), 1);
        QVERIFY(!save->isEnabled());
        QTRY_VERIFY(qobject_cast<LoadingDialog *>(QApplication::activeModalWidget()));
        press(screen.window(), Qt::Key_F10);
        press(screen.window(), Qt::Key_F10);
        // The write ends; nothing more was sent.
        QTRY_VERIFY(!qobject_cast<LoadingDialog *>(QApplication::activeModalWidget()));
        screen.settle();
        QCOMPARE(_server.requestsTo("POST", createOrderPath).size(), 1);
        _server.on("POST", createOrderPath, FakeAnswer::json(200, "57"));
    }

    // F9 on the new invoice opens the payment once, however often it is
    // pressed; a line at its stock takes no more and the key says why.
    void invoiceKeys() {
        NewInvoiceScreen screen(_server);
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        QVERIFY(QTest::qWaitForWindowActive(screen.window()));
        QPushButton *pay = page->mainView()->details()->buttons()->saveButton();
        QCOMPARE(pay->toolTip(), QStringLiteral("Pay (F9)"));
        int opened = 0;
        page->bloc()->listen(page, [&opened](const NewInvoiceBloc::StatePtr &state) {
            opened += dynamic_cast<const new_invoice::ShowCreatePayment *>(state.get()) ? 1 : 0;
        });
        const double stock = NewInvoiceScreen::bread().stock;
        page->bloc()->add(new_invoice::AddInvoiceProductEvent(NewInvoiceScreen::bread(), stock, 0));
        screen.settle();
        order_editor::OrdersTable *lines = page->mainView()->lines();
        const int id = NewInvoiceScreen::bread().id;
        QTRY_VERIFY(focus(lineControl(page->bloc(), lines, id, "addButton")));
        press(screen.window(), Qt::Key_Plus);
        QTRY_VERIFY(
            screen.bars().contains(QStringLiteral("No more units of %1: its stock is %2.")
                                       .arg(NewInvoiceScreen::bread().name,
                                            order_editor::OrdersTable::decimalText(stock))));
        screen.settle();
        QCOMPARE(unitsOf(page->bloc()->model().products, id), stock);

        press(screen.window(), Qt::Key_F9);
        press(screen.window(), Qt::Key_F9);
        QTRY_VERIFY(SignedInScreen::dialog());
        screen.settle();
        QCOMPARE(opened, 1);
        SignedInScreen::dialog()->close();
    }

    // A credit note's lines follow its rules: no line rises past what the
    // invoice billed, and the key says so; they fall and go as ever.
    void creditNoteLineKeys() {
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.imported(4);
        QVERIFY(page);
        const int id = SampleOrders::product(1).id;
        order_editor::OrdersTable *lines = page->mainView()->lines();
        QTRY_VERIFY(focus(lineControl(page->bloc(), lines, id, "addButton")));
        press(screen.window(), Qt::Key_Plus);
        QTRY_VERIFY2(
            screen.bars().contains(QStringLiteral("No more units of %1: the invoice billed 4.")
                                       .arg(SampleOrders::product(1).name)),
            qPrintable(screen.bars().join(" | ")));
        QCOMPARE(unitsOf(page->bloc()->model().products, id), 4.0);
        press(screen.window(), Qt::Key_Minus);
        QTRY_COMPARE(unitsOf(page->bloc()->model().products, id), 3.0);
        QTRY_VERIFY(focus(lineControl(page->bloc(), lines, id, "addButton")));
        press(screen.window(), Qt::Key_Plus);
        QTRY_COMPARE(unitsOf(page->bloc()->model().products, id), 4.0);
        QTRY_VERIFY(QApplication::focusWidget() ==
                    lineControl(page->bloc(), lines, id, "addButton"));
        press(screen.window(), Qt::Key_Delete);
        QTRY_VERIFY(page->bloc()->model().products.isEmpty());
        QCOMPARE(page->mainView()->details()->buttons()->saveButton()->toolTip(),
                 QStringLiteral("Refund (F9)"));
    }

    // Ctrl+N on a document list presses its create button; for a role that
    // does not grant it, it says so.
    void newDocumentOnTheList_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("bar");
        QTest::newRow("granted") << QStringList{"/home/orders", "/home/orders/create"}
                                 << "/home/orders/create" << QString();
        QTest::newRow("not granted")
            << QStringList{"/home/orders"} << "/home/orders"
            << "Create a new document (Ctrl+N): your role does not allow it.";
    }
    void newDocumentOnTheList() {
        QFETCH(QStringList, grants);
        QFETCH(QString, location);
        QFETCH(QString, bar);
        OrdersScreen screen(_server, grants);
        OrdersPage *page = screen.open();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowActive(screen.window()));
        _server.on("GET", checkPath, FakeAnswer::json(200, R"("OK")"));
        if (QToolButton *create = page->searchBar()->createButton())
            QCOMPARE(create->toolTip(), QStringLiteral("Create Order (Ctrl+N)"));
        press(screen.window(), Qt::Key_N, Qt::ControlModifier);
        if (!bar.isEmpty())
            QTRY_VERIFY(screen.bars().contains(bar));
        QTRY_COMPARE(screen.router()->location(), location);
        QCOMPARE(_server.requestsTo("GET", checkPath).size(), bar.isEmpty() ? 1 : 0);
    }
};

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
