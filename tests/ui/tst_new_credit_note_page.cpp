#include "document_editor_screen.h"
#include "editor_tab_order.h"
#include "sample_clients.h"
#include "sample_credit_notes.h"
#include "sample_invoices.h"
#include "sample_orders.h"

#include "platform/localization/localization.h"
#include "platform/time/debouncer.h"
#include "ui/credit_notes/credit_note_invoices_table.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/order_editor/order_clients_table.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/search_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

using namespace new_credit_note;

namespace {
const QString completedPath = ServerSession::api("/invoices/completed");

QString fromInvoicePath(qint64 id) {
    return ServerSession::api(QStringLiteral("/creditnotes/generateFromInvoice/%1").arg(id));
}

ProductModel taxed(int id) {
    ProductModel product = SampleOrders::product(id);
    product.taxes = QList<ProductTaxModel>{
        {.taxId = 3, .tax = TaxModel{.id = 3, .value = 15, .taxOnTax = "Normal"}}};
    return product;
}

// Invoice `id` billed `bread` units of bread at 1.00 less 10 % (its list
// price is 1.50) and 2 units of milk.
QByteArray invoiceAnswer(qint64 id, double bread) {
    OrderProductModel billed = SampleOrders::storedLine(taxed(1), bread, 1.0, 10);
    billed.product.price = 1.5;
    return SampleCreditNotes::prepared(id, {billed, SampleOrders::storedLine(taxed(2), 2, 0.9, 0)});
}

// The new-credit-note page as a signed-in user sees it; the server reports
// the user's cash box as `cashbox` says ("open", "closed", "unknown") and the
// user's credit-note number, which the vault keeps too.
class NewCreditNoteScreen : public DocumentEditorScreen {
public:
    explicit NewCreditNoteScreen(FakeServer &server, const QString &cashbox = "open",
                                 bool withoutCashbox = false, const QString &number = "001-003")
        : DocumentEditorScreen(server, "/home/creditnotes/create", cashbox, withoutCashbox,
                               {{"creditNoteNumber", number}}) {
        showWindow();
        // An invoice number does not stand in for the credit note's.
        storeUserInfo({{"creditNoteNumber", number}, {"invoiceNumber", "001-002"}});
    }
    NewCreditNotePage *open(const QString &location = "/home/creditnotes/create") {
        NewCreditNotePage *page = openGated<NewCreditNotePage>(location);
        // A page left later is gone: its holder runs nothing any more.
        if (page && page->bloc())
            watch([page = QPointer(page)] {
                return page && page->bloc() ? page->bloc()->runningHandlers() : 0;
            });
        return page;
    }
    // The page with invoice `id` of `bread` units imported.
    NewCreditNotePage *imported(qint64 id = 17, double bread = 4) {
        NewCreditNotePage *page = open();
        if (page && page->bloc())
            import(page, id, bread);
        return page;
    }
    void import(NewCreditNotePage *page, qint64 id, double bread) {
        _server.on("GET", fromInvoicePath(id), FakeAnswer::json(200, invoiceAnswer(id, bread)));
        page->bloc()->add(AddCreditNoteInvoiceEvent(id));
        settle();
        QTRY_VERIFY(!page->isBusy());
    }
};

order_editor::OrdersTable *linesOf(NewCreditNotePage *page) {
    return page->mainView()->lines();
}

// The quantity field of bread's row (the bottom one: the last line is on top).
QLineEdit *breadQuantity(NewCreditNotePage *page) {
    // The rows name their line by its identity.
    const LineList &lines = page->bloc()->model().products;
    QSet<LineId> bread;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).product.id == 1)
            bread.insert(lines.idAt(i));
    }
    const QList<QLineEdit *> fields = linesOf(page)->findChildren<QLineEdit *>("quantityField");
    for (QLineEdit *field : fields) {
        if (bread.contains(field->property("orderLine").toULongLong()) &&
            !field->property("orderLineStale").toBool())
            return field;
    }
    return nullptr;
}

QToolButton *breadButton(NewCreditNotePage *page, const char *name) {
    QLineEdit *field = breadQuantity(page);
    return field ? field->parentWidget()->parentWidget()->findChild<QToolButton *>(name) : nullptr;
}

double breadUnits(NewCreditNotePage *page) {
    for (const OrderProductModel &line : page->bloc()->model().products) {
        if (line.product.id == 1)
            return line.quantity;
    }
    return 0;
}
} // namespace

// The page of "/home/creditnotes/create": the gate on every way in, its own
// state holder, the imported lines that only fall, the search bar's invoice
// row and dialog, and "Refund".
class TestNewCreditNotePage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // A typed address, with or without a query, meets the same gate as the
    // list's button: the cash box and the credit-note number.
    void gateHoldsOnEveryWayIn_data() {
        QTest::addColumn<QString>("cashbox");
        QTest::addColumn<bool>("withoutCashbox");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("refusal");
        const QString typed = "/home/creditnotes/create";
        const QString withQuery = "/home/creditnotes/create?invoiceId=17";
        QTest::newRow("open") << "open" << false << "001-003" << typed << "";
        QTest::newRow("closed but allowed") << "closed" << true << "001-003" << withQuery << "";
        QTest::newRow("closed") << "closed" << false << "001-003" << typed
                                << "The cash box is closed";
        QTest::newRow("closed, with a query")
            << "closed" << false << "001-003" << withQuery << "The cash box is closed";
        QTest::newRow("unknown") << "unknown" << false << "001-003" << typed
                                 << "Open the cash box first";
        QTest::newRow("no credit-note number")
            << "open" << false << "" << typed << "No credit note number is assigned to this user";
    }
    void gateHoldsOnEveryWayIn() {
        QFETCH(QString, cashbox);
        QFETCH(bool, withoutCashbox);
        QFETCH(QString, number);
        QFETCH(QString, location);
        QFETCH(QString, refusal);
        NewCreditNoteScreen screen(_server, cashbox, withoutCashbox, number);
        NewCreditNotePage *page = screen.open(location);
        QVERIFY(page);
        if (refusal.isEmpty()) {
            QVERIFY(page->bloc());
            QVERIFY(!page->refusal());
            QCOMPARE(page->bloc()->model(), NewCreditNoteStateModel{});
            return;
        }
        QVERIFY(!page->bloc());
        QVERIFY(page->refusal());
        QCOMPARE(page->refusal()->text(), refusal);
        QTRY_VERIFY(screen.bars().contains(refusal));
        QTest::qWait(50);
        QVERIFY(screen.queriesTo(completedPath).isEmpty());
    }

    // The bar has the client and invoice rows and the sellers, no product
    // code and no client creation; the lines show their billed discount and
    // no breakdown.
    void editorOffersOnlyWhatACreditNoteTakes() {
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.imported();
        QVERIFY(page && page->bloc());
        order_editor::SearchBar *bar = page->mainView()->searchBar();
        QVERIFY(!bar->productField()->isVisible());
        QVERIFY(bar->orderField());
        QCOMPARE(bar->orderField()->edit()->placeholderText(), QStringLiteral("Invoice"));
        QVERIFY(!bar->findChild<QToolButton *>("createClientButton"));
        QVERIFY(bar->clientField()->isVisible());
        // It opens the refund dialog, and says so.
        QCOMPARE(page->mainView()->details()->buttons()->saveButton()->text(),
                 QStringLiteral("Refund"));
        QTRY_VERIFY(breadQuantity(page));
        QCOMPARE(breadQuantity(page)->text(), QStringLiteral("4"));
        QVERIFY(linesOf(page)->findChildren<QLineEdit *>("discountField").isEmpty());
        QVERIFY(!linesOf(page)->findChild<QToolButton *>("breakdownButton"));
        CustomDataTable *table = linesOf(page)->table();
        QStringList headers;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            headers << table->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Item", "Quantity", "Unit price", "Discount %",
                                       "Discount Total", "Total"}));
        // Bread, the bottom row, at its billed price and discount.
        const int bread = table->model()->rowCount() - 1;
        QCOMPARE(table->model()->index(bread, 2).data().toString(), QStringLiteral("$ 1.00"));
        QCOMPARE(table->model()->index(bread, 3).data().toString(), QStringLiteral("% 10.00"));
        QCOMPARE(table->model()->index(bread, 5).data().toString(), QStringLiteral("$ 3.60"));
    }

    // Bread was billed 4 units: "Add" at 4 does nothing, lowered lines rise
    // back to 4 and no higher, a typed 6 shows 4 again, and a typed 0
    // removes the line.
    void linesOnlyFallWithinTheImport() {
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.imported();
        QVERIFY(page && page->bloc());
        QTRY_VERIFY(breadButton(page, "addButton"));
        QTest::mouseClick(breadButton(page, "addButton"), Qt::LeftButton);
        screen.settle();
        QCOMPARE(breadUnits(page), 4.0);
        for (int i = 0; i < 3; ++i) {
            QTRY_VERIFY(breadButton(page, "subtractButton"));
            QTest::mouseClick(breadButton(page, "subtractButton"), Qt::LeftButton);
            screen.settle();
        }
        QCOMPARE(breadUnits(page), 1.0);
        for (int i = 0; i < 4; ++i) {
            QTRY_VERIFY(breadButton(page, "addButton"));
            QTest::mouseClick(breadButton(page, "addButton"), Qt::LeftButton);
            screen.settle();
        }
        QCOMPARE(breadUnits(page), 4.0);
        // Lowering never prices again: the billed 1.00 less 10 % stays.
        QCOMPARE(page->bloc()->model().products.first().price, 1.0);

        QLineEdit *quantity = breadQuantity(page);
        quantity->setFocus();
        quantity->selectAll();
        QTest::keyClicks(quantity, "6");
        QTest::keyClick(quantity, Qt::Key_Return);
        screen.settle();
        QCOMPARE(breadUnits(page), 4.0);
        QTRY_COMPARE(breadQuantity(page)->text(), QStringLiteral("4"));

        quantity = breadQuantity(page);
        quantity->setFocus();
        quantity->selectAll();
        QTest::keyClicks(quantity, "0");
        QTest::keyClick(quantity, Qt::Key_Return);
        screen.settle();
        QTRY_COMPARE(page->bloc()->model().products.size(), 1);
        QCOMPARE(breadUnits(page), 0.0);
    }

    // Another import starts the maximums afresh: bread billed 6 on the second
    // invoice rises back to 6, above the first invoice's 4.
    void anotherImportStartsTheMaximumsAfresh() {
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.imported(17, 4);
        QVERIFY(page && page->bloc());
        screen.import(page, 18, 6);
        QCOMPARE(page->bloc()->model().invoiceNumber, QStringLiteral("001-002-000018"));
        QTRY_VERIFY(breadButton(page, "subtractButton"));
        QTest::mouseClick(breadButton(page, "subtractButton"), Qt::LeftButton);
        screen.settle();
        QCOMPARE(breadUnits(page), 5.0);
        QTRY_VERIFY(breadButton(page, "addButton"));
        QTest::mouseClick(breadButton(page, "addButton"), Qt::LeftButton);
        screen.settle();
        QCOMPARE(breadUnits(page), 6.0);
    }

    // An import leaves only the busy mark, header included, until it ends.
    void importShowsOnlyTheBusyMark() {
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.open();
        QVERIFY(page && page->bloc());
        FakeAnswer slow = FakeAnswer::json(500, "{}");
        slow.delayMs = 150;
        _server.on("GET", fromInvoicePath(21), slow);
        page->bloc()->add(AddCreditNoteInvoiceEvent(21));
        QTRY_VERIFY(page->isBusy());
        screen.settle();
        QTRY_VERIFY(!page->isBusy());
        QCOMPARE(page->bloc()->model(), NewCreditNoteStateModel{});
    }

    // The invoice row's button lists the chosen client's completed invoices,
    // whatever the field holds; several open the dialog, whose row tap
    // imports that invoice.
    void invoiceButtonSearchesTheClientsInvoices() {
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.open();
        QVERIFY(page && page->bloc());
        order_editor::SearchBar *bar = page->mainView()->searchBar();
        bar->orderField()->edit()->setText("001-002");
        page->bloc()->add(AddCreditNoteClientEvent(SampleOrders::lucia()));
        screen.settle();
        _server.on("GET", completedPath,
                   FakeAnswer::json(200, SampleInvoices::page(SampleInvoices::rows().mid(0, 2),
                                                              PaginationMetadataModel::initial())));
        QTest::mouseClick(bar->findChild<QToolButton *>("orderSearchButton"), Qt::LeftButton);
        CreditNoteInvoicesTable *invoices = nullptr;
        QTRY_VERIFY((invoices = SignedInScreen::dialogView<CreditNoteInvoicesTable>()));
        QCOMPARE(screen.queriesTo(completedPath).first(),
                 QStringLiteral("page=1&query=%1&warehouseFilter=false"
                                "&completeProductsList=false&isInvoice=false")
                     .arg(SampleOrders::lucia().ruc));
        QCOMPARE(invoices->shown().size(), 2);
        CustomDataTable *table = invoices->table();
        QCOMPARE(table->model()->index(1, 0).data().toString(), QStringLiteral("001-002-000018"));

        _server.on("GET", fromInvoicePath(18), FakeAnswer::json(200, invoiceAnswer(18, 4)));
        const QRect cell = table->visualRect(table->model()->index(1, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_VERIFY(!SignedInScreen::dialog());
        screen.settle();
        QTRY_COMPARE(page->bloc()->model().invoiceNumber, QStringLiteral("001-002-000018"));
        // The invoice field keeps its text.
        QCOMPARE(bar->orderField()->text(), QStringLiteral("001-002"));
    }

    // One invoice pop-up at a time, showing the latest search's invoices: an
    // answer that comes while the pop-up shows replaces it, and an earlier
    // search answered last is not shown at all.
    void invoicePopupShowsOnlyTheLatestSearch_data() {
        QTest::addColumn<int>("firstDelayMs");
        QTest::newRow("second answered while the first shows") << 0;
        QTest::newRow("first answered last") << 300;
    }
    void invoicePopupShowsOnlyTheLatestSearch() {
        QFETCH(int, firstDelayMs);
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.open();
        QVERIFY(page && page->bloc());
        const QList<InvoiceModel> rows = SampleInvoices::rows();
        _server.on("GET", completedPath, [firstDelayMs, rows](const FakeRequest &request) {
            const bool first =
                QUrlQuery(request.query).queryItemValue("query", QUrl::FullyDecoded) == "1";
            FakeAnswer answer =
                FakeAnswer::json(200, SampleInvoices::page(first ? rows.mid(0, 2) : rows.mid(1, 2),
                                                           PaginationMetadataModel::initial()));
            if (first)
                answer.delayMs = firstDelayMs;
            return answer;
        });
        const int sent = _server.answersSent();
        page->bloc()->add(SearchCreditNoteInvoiceEvent("1"));
        if (firstDelayMs == 0)
            QTRY_COMPARE(SignedInScreen::dialogViews<CreditNoteInvoicesTable>().size(), 1);
        page->bloc()->add(SearchCreditNoteInvoiceEvent("2"));
        QTRY_COMPARE(_server.answersSent(), sent + 2);
        QTRY_COMPARE(page->bloc()->runningHandlers(), 0);
        QTRY_COMPARE(SignedInScreen::dialogViews<CreditNoteInvoicesTable>().size(), 1);
        QList<qint64> shown;
        for (const InvoiceModel &invoice :
             SignedInScreen::dialogViews<CreditNoteInvoicesTable>().first()->shown())
            shown << invoice.header.id;
        QCOMPARE(shown, (QList<qint64>{18, 19}));
        screen.settle();
        QCOMPARE(SignedInScreen::dialogViews<CreditNoteInvoicesTable>().size(), 1);
        SignedInScreen::dialog()->close();
    }

    // A typed invoice search with no hit opens the dialog on "No results
    // found."; the client dialog offers no client creation.
    void dialogsWithoutResults() {
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.open();
        QVERIFY(page && page->bloc());
        _server.on(
            "GET", completedPath,
            FakeAnswer::json(200, SampleInvoices::page({}, PaginationMetadataModel::initial())));
        order_editor::SearchBar *bar = page->mainView()->searchBar();
        SignedInScreen::type(bar->orderField()->edit(), "999");
        QTest::keyClick(bar->orderField()->edit(), Qt::Key_Return);
        CreditNoteInvoicesTable *invoices = nullptr;
        QTRY_VERIFY((invoices = SignedInScreen::dialogView<CreditNoteInvoicesTable>()));
        QStringList texts;
        for (const QLabel *label : invoices->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains("No results found."), qPrintable(texts.join('|')));
        SignedInScreen::dialog()->close();
        QTRY_VERIFY(!SignedInScreen::dialog());

        _server.on("GET", ServerSession::api("/clients/"),
                   FakeAnswer::json(200, SampleClients::page({}, SampleClients::metadata(1, 0))));
        QTest::mouseClick(bar->findChild<QToolButton *>("clientSearchButton"), Qt::LeftButton);
        order_editor::OrderClientsTable *clients = nullptr;
        QTRY_VERIFY((clients = SignedInScreen::dialogView<order_editor::OrderClientsTable>()));
        QVERIFY(!clients->findChild<QToolButton *>("createNewClientButton"));
        SignedInScreen::dialog()->close();
    }

    // Tab goes through the page as it is read, as on the order editor: the
    // search bar (client and invoice), the imported lines, then the amounts
    // and "Pay".
    void tabFollowsTheReadingOrder() {
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.imported();
        QVERIFY(page && page->bloc());
        order_editor::OrderEditorMainView *main = page->mainView();
        QTRY_VERIFY(breadQuantity(page));
        QVERIFY(QTest::qWaitForWindowActive(screen.window()));
        QList<QPointer<QWidget>> chain;
        const QString fault = editorTabFault(main, &chain);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(chain.contains(main->details()->buttons()->saveButton()));
    }

    // "Pay" says what is missing, or asks once for the refund dialog.
    void payChecksTheDocument() {
        NewCreditNoteScreen screen(_server);
        NewCreditNotePage *page = screen.open();
        QVERIFY(page && page->bloc());
        QPushButton *pay = page->mainView()->details()->buttons()->saveButton();
        QTest::mouseClick(pay, Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("No Client selected"));
        page->bloc()->add(AddCreditNoteClientEvent(SampleOrders::lucia()));
        screen.settle();
        QTest::mouseClick(pay, Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Please select products"));

        screen.import(page, 17, 4);
        int asked = 0;
        page->bloc()->listen(page, [&asked](const NewCreditNoteBloc::StatePtr &state) {
            asked += dynamic_cast<const ShowCreatePayment *>(state.get()) ? 1 : 0;
        });
        QTest::mouseClick(pay, Qt::LeftButton);
        QTest::mouseClick(pay, Qt::LeftButton);
        screen.settle();
        QCOMPARE(asked, 1);
        QVERIFY(pay->isEnabled());
    }
};

QTEST_MAIN(TestNewCreditNotePage)
#include "tst_new_credit_note_page.moc"
