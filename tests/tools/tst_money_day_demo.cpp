/*
 * Plays one trading day through the running program and then compares, in cents, the figures that
 * screens, PDFs, lists, reports and the workbook give for it. The helpers at the top turn each of
 * those sources into plain values: amounts in cents, a Shown, or lists of text rows. The early
 * slots change the day and leave document ids and editor figures in the shared fields; the later
 * ones read the results back and check them against those fields. Qt Test runs the slots in the
 * order they are declared, and the order matters: the drawer's expected cash, for instance,
 * depends on the payments and the refund made before it closes.
 */
#include "await_task.h"
#include "demo_program.h"
#include "notification_bars.h"
#include "raw_exchange.h"
#include "sample_pdf.h"
#include "signed_in_screen.h"

#include "app/my_app.h"
#include "contract/clients/clients_state_model.h"
#include "contract/drawer/generate_report_request.h"
#include "domain/drawer/drawer_balance_bloc.h"
#include "domain/invoices/new_invoice_bloc.h"
#include "domain/orders/new_order_bloc.h"
#include "domain/statistics/dashboard_bloc.h"
#include "platform/json/json.h"
#include "platform/registry/locator.h"
#include "platform/text/format_currency.h"
#include "records/catalog/products_state_model.h"
#include "records/credit_notes/create_credit_note_request.h"
#include "records/credit_notes/credit_note_state_model.h"
#include "records/drawer/drawer_report_labels.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/invoice_state_model.h"
#include "records/orders/orders_state_model.h"
#include "records/shared/calculations/document_figures.h"
#include "records/templates/print_requests.h"
#include "server/catalog/products_repository.h"
#include "server/clients/clients_repository.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/drawer/drawer_balance_repository.h"
#include "server/invoices/invoices_repository.h"
#include "server/orders/orders_repository.h"
#include "server/templates/templates_repository.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/credit_notes/view_credit_note_page.h"
#include "ui/documents/document_main_view.h"
#include "ui/drawer/cash_balance_panels.h"
#include "ui/drawer/close_cash_box_view.h"
#include "ui/drawer/drawer_balance_main_view.h"
#include "ui/drawer/drawer_balance_page.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/invoices/view_invoice_page.h"
#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/taxes_panel.h"
#include "ui/orders/new_order_page.h"
#include "ui/orders/view_order_page.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/navigation/router.h"
#include "ui/statistics/dashboard_figures_view.h"
#include "ui/statistics/dashboard_main_view.h"
#include "ui/statistics/historical.h"
#include "ui/statistics/payment_form_collect.h"
#include "ui/statistics/stats_dashboard_page.h"

#include <QBuffer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using order_editor::AddOrderClientEvent;
using order_editor::AddOrderProductEvent;

namespace {
// Money as the screens and papers write it ("$ 1,234.50", "-$ 5.00", the
// discount's "- $ 0.37"), in cents.
qint64 cents(QString text) {
    text.remove(u',').remove(u'$').remove(u' ');
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A text that is no number leaves value at 0, so the caller gets 0 cents and the warning is
    // what tells it from a real zero.
    if (!ok)
        qWarning() << "not money:" << text;
    // Rounding rather than truncating: 0.29 * 100 is 28.999... in binary, and a cast would make it
    // 28 cents.
    return std::llround(value * 100);
}

// The way back from cents() to the program's own formatting, so expected texts are built from
// whole cents: 783 gives "$ 7.83".
QString money(qint64 amount) {
    return FormatCurrency::format(DocumentFigures::inUnits(amount));
}

// What an amounts panel shows: its figures and its rows, "label|value".
struct Shown {
    // All four are in cents, so sums and comparisons are exact. The discount is kept positive and
    // is subtracted where the total is checked.
    qint64 subtotal = 0;
    qint64 discount = 0;
    qint64 taxTotal = 0;
    qint64 total = 0;
    QStringList rows;
    // Compares the rows too, in their order, so two panels with equal totals but different tax
    // lines are not equal.
    bool operator==(const Shown &) const = default;
};

// Writes the figures in cents, in the order of the fields, then the rows, for reading two unequal
// panels side by side.
QDebug operator<<(QDebug debug, const Shown &shown) {
    return debug << shown.subtotal << shown.discount << shown.taxTotal << shown.total << shown.rows;
}

Shown shownBy(order_editor::AmountDetails *panel) {
    order_editor::TaxesPanel *taxes = panel->taxes();
    // A click on the header toggles the panel, so it is sent just when the panel is closed; an
    // unconditional click would fold one that is already open.
    if (!taxes->isExpanded())
        QTest::mouseClick(taxes->header(), Qt::LeftButton);
    // mid(2) drops the "- " the panel puts before the discount, so "- $ 0.37" is stored as 37 and
    // not -37. The values follow the order in which Shown declares its fields.
    return {cents(panel->subtotal()->text()), cents(panel->discount()->text().mid(2)),
            cents(taxes->taxTotal()->text()), cents(panel->total()->text()), taxes->shownRows()};
}

// Subtotal - Discount + the taxes = Total, and the tax rows make the tax
// total; the rows of bases are no part of it.
bool addsUp(const Shown &shown) {
    // Adds up the amounts as displayed, already rounded to the cent. For the invoice of 7.825 the
    // IVA row reads 0.83, so 700 - 0 + 83 = 783 holds, where the unrounded figures would give
    // 782.5.
    qint64 taxes = 0;
    for (const QString &row : shown.rows) {
        if (!row.startsWith(QStringLiteral("Base ")))
            taxes += cents(row.section(u'|', 1));
    }
    return taxes == shown.taxTotal &&
           shown.subtotal - shown.discount + shown.taxTotal == shown.total;
}

// The text of every page of a PDF, its blanks made single.
QString pdfText(const QByteArray &pdf) {
    // Declared before the document, hence destroyed after it: the document reads from this buffer
    // for as long as it lives.
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    QString text;
    // A PDF that can't be loaded has no pages, so the text comes out empty and the checks that
    // look for a label in it fail.
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + u' ';
    // Line breaks and runs of blanks become one blank, which is what lets the checks look for a
    // label and its amount as one string, however the page lays them out.
    return text.simplified();
}

// The printed document reads as the panel: each figure beside its label.
void checkPaper(const QString &text, const Shown &shown) {
    // A failed check returns from this function and not from the slot that called it; Qt Test
    // still records the slot as failed, but the slot goes on with its next statement.
    QVERIFY2(text.contains(QStringLiteral("Subtotal ") + money(shown.subtotal)), qPrintable(text));
    // Paper carries the minus before the currency sign, "-$ 0.37", unlike the panel's "- $ 0.37".
    // A discount of 0 stays a plain integer 0 when negated, so no minus is expected then.
    QVERIFY2(text.contains(QStringLiteral("Discount ") + money(-shown.discount)), qPrintable(text));
    for (const QString &row : shown.rows) {
        // "Total IVA % 15.00|$ 0.83" prints as "IVA 15% $ 0.83".
        const QStringList words = row.section(u'|', 0, 0).split(u' ');
        // The rows of bases are worded differently on paper and are left out here.
        if (words.first() == QStringLiteral("Base"))
            continue;
        // The words of a row are "Total", the tax's name, "%" or "$", and the rate, so each row
        // that is no base needs four of them. QString::number drops the trailing zeros: "15.00"
        // becomes "15". A tax charged as an amount puts " $" after its figure instead of "%".
        const QString rate = QStringLiteral("%1 %2%3").arg(
            words.at(1), QString::number(words.at(3).toDouble()),
            words.at(2) == QStringLiteral("$") ? QStringLiteral(" $") : QStringLiteral("%"));
        QVERIFY2(text.contains(rate + u' ' + row.section(u'|', 1)),
                 qPrintable(rate + " in " + text));
    }
    // The search is case sensitive, so the "total" inside "Subtotal" can't satisfy it.
    QVERIFY2(text.contains(QStringLiteral("Total ") + money(shown.total)), qPrintable(text));
}

// The server's answer is Base64 text. That alphabet is plain ASCII, so toLatin1 loses nothing
// before the decoding gives the PDF's bytes.
QByteArray printed(const GenerateTemplateRequest &request) {
    return QByteArray::fromBase64(awaitTask(TemplatesRepository().print(request)).toLatin1());
}

// The lines of a drawer box, "label|value", row by row.
QStringList boxLines(QWidget *box) {
    QStringList lines;
    // A null box, as findChild returns for an unknown name, or a box without a grid layout gives
    // an empty list, which then differs from the expected lines instead of crashing.
    auto *grid = qobject_cast<QGridLayout *>(box ? box->layout() : nullptr);
    if (!grid)
        return lines;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        // Starts afresh on each row, so it merges the repeats of a label within a row; a label
        // spanning two rows would be listed in both.
        QList<QLabel *> seen; // a label spanning columns stands at each
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            if (label && !seen.contains(label)) {
                seen << label;
                cells << label->text();
            }
        }
        // Grid rows that hold no label, such as spacers or rows of other widgets, leave no line,
        // so the expected lists need no blanks for them.
        if (!cells.isEmpty())
            lines << cells.join(u'|');
    }
    return lines;
}

// The rows of a workbook's first sheet, each cell as written: a text, or an
// amount as its number ("31.30").
QList<QStringList> sheetRows(const QByteArray &book) {
    // Looks for the sheet's XML in the workbook's raw bytes, which works as long as the archive
    // stores that entry uncompressed. The cut ends right after "</worksheet>", whose length is the
    // 12, because the archive's bytes beyond it are not XML and would stop the reader.
    const qsizetype at = book.indexOf("<worksheet");
    QXmlStreamReader xml(book.mid(at, book.indexOf("</worksheet>", at) + 12 - at));
    QList<QStringList> rows;
    // atEnd also turns true on a parse error, so a damaged sheet ends the loop with the rows read
    // so far.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Texts stand in "t" elements and numbers in "v", both inside a "row", so the list has a
        // last row to append to. A cell with neither adds nothing: an index into a row counts the
        // cells written, not the sheet's column letters.
        if (xml.name() == QLatin1String("row"))
            rows.append(QStringList());
        else if (xml.name() == QLatin1String("v") || xml.name() == QLatin1String("t"))
            rows.last().append(xml.readElementText());
    }
    return rows;
}

// The amount beside `label` in the sheet's rows (the row's last cell), in cents.
qint64 sheetFigure(const QList<QStringList> &rows, const QString &label) {
    // Rows of a single cell are passed over, so a heading with the same words as a label isn't
    // taken for its figure. The first match wins.
    for (const QStringList &row : rows) {
        if (row.size() > 1 && row.first() == label)
            return std::llround(row.last().toDouble() * 100);
    }
    qWarning() << "no row" << label;
    // None of the figures looked up in the report is -1 cent, so a missing row can't pass for a
    // right amount.
    return -1;
}

// Finds the page of the given type in what the router shows. findChild looks at descendants and
// not at the widget itself, hence the cast first. The result is null while nothing is shown or
// another page is up, which is why callers poll it.
template <typename Page> Page *shown(Router *router) {
    QWidget *current = router->currentPage();
    if (auto *exact = qobject_cast<Page *>(current))
        return exact;
    return current ? current->findChild<Page *>() : nullptr;
}
} // namespace

// A café's day run in the program against the demo server: the drawer opened
// at $20.00, an order with a client's discount, ICE, IVA 15 % and 0 %,
// invoiced and paid half in cash and half by card; an invoice of 7.825 paid in
// cash; a credit note refunding part of it in cash; the drawer closed with the
// cash counted. Every figure a screen or a paper shows of that day agrees, to
// the cent: the editors' panels, the stored documents' views, their PDFs, the
// lists, the drawer page and its reports, the dashboard.
class TestMoneyDayDemo : public QObject {
    Q_OBJECT
private:
    // One program for the whole run: the drawer, the orders and the signed-in user carry over from
    // slot to slot.
    DemoProgram _program;
    QString _token; // of the same user, for what the program has no page for

    // The day's documents and what their editors showed.
    qint64 _orderId = 0;
    // These stay 0 or empty until the slot that makes the document fills them, so when that slot
    // fails the later ones that use them fail too.
    QString _orderNumber;
    Shown _order;
    qint64 _firstInvoice = 0;
    Shown _invoiced;
    qint64 _secondInvoice = 0;
    Shown _second;
    qint64 _creditNote = 0;
    Shown _credited;
    // In cents: what the first invoice still owed after its $5.00 in cash. The drawer and
    // dashboard checks build their sums on it.
    qint64 _cardPaid = 0;

    Router *router() const { return _program.router(); }

    // Fetches a list over HTTP, takes its first entry and decodes it with the program's own JSON
    // code, so the editors receive the same kind of model a search would give them. The query must
    // match a record of the sample shop, and be narrow enough for the first match to be the right
    // one.
    template <typename T> T record(const QString &path, const char *key) {
        const RawAnswer answer = rawExchange("GET", _program.server().api(path), {}, _token);
        return *Json::decode<T>(QJsonDocument(answer.json().value(key).toArray().first().toObject())
                                    .toJson(QJsonDocument::Compact));
    }
    ProductModel product(const QString &code) {
        return record<ProductModel>("/products/?query=" + code, "products");
    }
    ClientModel client(const QString &ruc) {
        return record<ClientModel>("/clients/?query=" + ruc, "clients");
    }
    // Returning means the location has changed, not that the page is built or its data loaded;
    // callers wait for those themselves. On a timeout just this helper returns, and the calling
    // slot carries on as failed.
    void go(const QString &location) {
        router()->go(location);
        QTRY_VERIFY_WITH_TIMEOUT(router()->location() == location, 10000);
    }
    // The amounts panel of the stored document at `location`, once it is loaded.
    template <typename Page> void storedDocument(const QString &location, Shown &read) {
        // The result goes out through `read` since the QTRY macros return without a value and so
        // need a void function. If a wait times out, `read` keeps what it held before the call.
        go(location);
        document_view::DocumentMainView *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            shown<Page>(router()) &&
                (view = shown<Page>(router())
                            ->template findChild<document_view::DocumentMainView *>()),
            10000);
        // A total of "$ 0.00" is taken as the sign that the figures haven't arrived, so a document
        // whose total really is zero would time out here.
        QTRY_VERIFY_WITH_TIMEOUT(view->amounts()->total()->text() != QStringLiteral("$ 0.00"),
                                 10000);
        read = shownBy(view->amounts());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_program.start());
        QVERIFY(_program.signIn(QStringLiteral("mesero"), QStringLiteral("Mesero-2026")));
        // A second sign-in, over plain HTTP, because the token is needed by record() for requests
        // made outside the program's own session.
        _token = rawExchange("POST", _program.server().api("/authentication/login"),
                             R"({"username":"mesero","password":"Mesero-2026"})")
                     .json()
                     .value("token")
                     .toString();
        // A failure here fails initTestCase, and Qt Test then skips the other slots rather than
        // running them without a session.
        QVERIFY(!_token.isEmpty());
    }
    // Runs once, after the last slot, so the program is not restarted between the steps of the
    // day.
    void cleanupTestCase() { _program.finish(); }

    void theDrawerOpensAtTwentyDollars() {
        go(DrawerBalancePage::route);
        // The cashier's own drawer of today, once loaded, offers its opening.
        CashBalance *opening = nullptr;
        // The pointer is assigned inside the condition, so each retry looks the panel up again and
        // the one kept is from the try that succeeded. The Save button is the last thing asked
        // for, as its presence shows that the drawer can be opened.
        QTRY_VERIFY_WITH_TIMEOUT(
            shown<DrawerBalancePage>(router()) && shown<DrawerBalancePage>(router())->mainView() &&
                (opening = shown<DrawerBalancePage>(router())->mainView()->cashBalance()) &&
                opening->saveButton(),
            10000);
        // Typing adds to what the field holds, so it is emptied first.
        opening->field()->edit()->clear();
        QTest::keyClicks(opening->field()->edit(), QStringLiteral("20.00"));
        QTest::mouseClick(opening->saveButton(), Qt::LeftButton);
        // The opening amount is kept for the day: Save asks first.
        QTRY_VERIFY(opening->confirmation());
        // The confirmation is the widget also used for deleting; here its delete button is the one
        // that agrees to save the opening amount.
        QTest::mouseClick(
            opening->confirmation()->findChild<DeleteConfirmation *>()->deleteButton(),
            Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(locator.get<DrawerBalanceBloc>()->model().cashBalance, 20.0,
                                  10000);
    }

    // An order of a client with 10 % off: two beers (ICE and IVA on both),
    // three yuca breads at 0 %, a cappuccino with 5 % off its line.
    void anOrderWithAClientDiscount() {
        go(QStringLiteral("/home/orders/create"));
        QTRY_VERIFY_WITH_TIMEOUT(shown<NewOrderPage>(router()) &&
                                     shown<NewOrderPage>(router())->bloc() &&
                                     shown<NewOrderPage>(router())->mainView(),
                                 10000);
        NewOrderBloc *bloc = shown<NewOrderPage>(router())->bloc();
        // Events are handled later, from the event loop: add() returning doesn't mean the model
        // has changed. The wait for three products below is what makes the panel fit to read.
        bloc->add(AddOrderClientEvent(client(QStringLiteral("0690087545001"))));
        bloc->add(AddOrderProductEvent(product(QStringLiteral("BF-008")), 2.0, 0));
        bloc->add(AddOrderProductEvent(product(QStringLiteral("PN-001")), 3.0, 0));
        bloc->add(AddOrderProductEvent(product(QStringLiteral("BC-003")), 1.0, 5));
        QTRY_COMPARE_WITH_TIMEOUT(bloc->model().products.size(), 3, 10000);
        // Read before saving, as the figures the cashier saw; the PDF, the invoice, the stored
        // view and the list are all held against this copy.
        _order = shownBy(shown<NewOrderPage>(router())->mainView()->details()->amounts());
        QVERIFY2(addsUp(_order), qPrintable(_order.rows.join(", ")));
        QCOMPARE(_order.discount > 0, true);
        QCOMPARE(_order.rows.size(), 3); // ICE, IVA 15 %, the base of IVA 0 %

        // save() reports that the order was accepted for saving; the PDF comes afterwards and is
        // waited for.
        QVERIFY(bloc->save());
        QTRY_VERIFY_WITH_TIMEOUT(bloc->model().pdfFile.has_value(), 10000);
        const OrdersStateModel orders =
            awaitTask(OrdersRepository().orders(PaginationMetadataModel::initial()));
        // Relies on the list putting the newest order first. Taking another row would give the
        // later slots a different order's id.
        _orderId = orders.rows.first().order.id;
        _orderNumber = orders.rows.first().order.orderNumber;
        // The order's document is named after it, and reads as the panel.
        QVERIFY2(bloc->model().fileName.value_or(QString()).contains(_orderNumber),
                 qPrintable(bloc->model().fileName.value_or(QString())));
        checkPaper(pdfText(*bloc->model().pdfFile), _order);
    }

    // The order invoiced, paid $5.00 in cash and the rest by card.
    void theOrderInvoicedAndPaidTwoWays() {
        go(QStringLiteral("/home/invoices/create"));
        QTRY_VERIFY_WITH_TIMEOUT(shown<NewInvoicePage>(router()) &&
                                     shown<NewInvoicePage>(router())->bloc() &&
                                     shown<NewInvoicePage>(router())->mainView(),
                                 10000);
        NewInvoicePage *page = shown<NewInvoicePage>(router());
        NewInvoiceBloc *bloc = page->bloc();
        // Brings in the order by its id, and with it the three lines; nothing is typed again, so
        // any difference from the order's panel comes from the conversion.
        bloc->add(new_invoice::AddInvoiceOrderEvent(_orderId));
        QTRY_COMPARE_WITH_TIMEOUT(bloc->model().products.size(), 3, 10000);
        _invoiced = shownBy(page->mainView()->details()->amounts());
        QCOMPARE(_invoiced, _order);

        // The first of two payments: $5.00, less than the total, which creates the invoice and
        // leaves a balance.
        CreateInvoiceRequest payment{.clientId = bloc->model().client.id,
                                     .orderHeaderId = bloc->model().id,
                                     .paymentType = QStringLiteral("Cash"),
                                     .valuePaid = 5,
                                     .orderIds = bloc->model().orderIds};
        for (const OrderProductModel &line : bloc->model().products)
            payment.products.append(InvoiceProductRequest::fromLine(line));
        bloc->add(new_invoice::CreateInvoiceEvent(payment));
        QTRY_VERIFY_WITH_TIMEOUT(bloc->model().invoiceHeaderId.value_or(0) > 0, 10000);
        _firstInvoice = *bloc->model().invoiceHeaderId;
        // The rest, worked out in cents so the two payments add up to the total exactly: a total
        // of 2000 would leave 1500 for the card.
        _cardPaid = _invoiced.total - 500;
        // With the invoice's id filled in, the same request pays the existing invoice instead of
        // making a second one. The id is known just after the first event is done, so the two
        // can't be sent together.
        payment.invoiceHeaderId = _firstInvoice;
        payment.paymentType = QStringLiteral("CreditCard");
        payment.valuePaid = DocumentFigures::inUnits(_cardPaid);
        bloc->add(new_invoice::CreateInvoiceEvent(payment));
        // The macro evaluates its expression on each try, so the server is asked again until
        // nothing is due. An answer without an amount due counts as -1 and isn't mistaken for
        // paid.
        QTRY_COMPARE_WITH_TIMEOUT(
            awaitTask(InvoicesRepository().checkPayment(_firstInvoice)).due.value_or(-1), 0.0,
            10000);
    }

    // $5.50 at IVA 15 % and $1.50 at 0 %: 7.825, shown $ 7.83; paid $10.00 in cash.
    void anInvoiceOfHalfACent() {
        go(QStringLiteral("/home/invoices/create"));
        QTRY_VERIFY_WITH_TIMEOUT(shown<NewInvoicePage>(router()) &&
                                     shown<NewInvoicePage>(router())->bloc() &&
                                     shown<NewInvoicePage>(router())->mainView(),
                                 10000);
        NewInvoicePage *page = shown<NewInvoicePage>(router());
        NewInvoiceBloc *bloc = page->bloc();
        bloc->add(AddOrderClientEvent(client(QStringLiteral("0121884472"))));
        bloc->add(AddOrderProductEvent(product(QStringLiteral("PF-001")), 1.0, 0));
        bloc->add(AddOrderProductEvent(product(QStringLiteral("PN-003")), 1.0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(bloc->model().products.size(), 2, 10000);
        _second = shownBy(page->mainView()->details()->amounts());
        // 5.50 * 0.15 = 0.825, and 5.50 + 0.825 + 1.50 = 7.825, which has to round up to 783 and
        // not down to 782. It is the case where rounding at different places would show.
        QCOMPARE(_second.total, 783);
        QVERIFY(addsUp(_second));
        // No order stands behind this invoice, so the order fields keep their defaults. The $10.00
        // handed over is more than the total; the drawer must count the 7.83 kept and not the 2.17
        // of change.
        CreateInvoiceRequest payment{.clientId = bloc->model().client.id,
                                     .paymentType = QStringLiteral("Cash"),
                                     .valuePaid = 10};
        for (const OrderProductModel &line : bloc->model().products)
            payment.products.append(InvoiceProductRequest::fromLine(line));
        bloc->add(new_invoice::CreateInvoiceEvent(payment));
        QTRY_VERIFY_WITH_TIMEOUT(bloc->model().invoiceHeaderId.value_or(0) > 0, 10000);
        _secondInvoice = *bloc->model().invoiceHeaderId;
    }

    // The humita given back: a credit note of $1.50 refunded in cash.
    void aCashRefund() {
        go(QStringLiteral("/home/creditnotes/create"));
        QTRY_VERIFY_WITH_TIMEOUT(shown<NewCreditNotePage>(router()) &&
                                     shown<NewCreditNotePage>(router())->bloc() &&
                                     shown<NewCreditNotePage>(router())->mainView(),
                                 10000);
        NewCreditNotePage *page = shown<NewCreditNotePage>(router());
        NewCreditNoteBloc *bloc = page->bloc();
        bloc->add(new_credit_note::AddCreditNoteInvoiceEvent(_secondInvoice));
        QTRY_COMPARE_WITH_TIMEOUT(bloc->model().products.size(), 2, 10000);
        const OrderProductModel kept = bloc->model().products.first();
        // Adding the same product with the opposite quantity brings its line to zero, and the line
        // leaves the note. The 5.50 line goes, and the 1.50 one at 0 % stays to be refunded.
        bloc->add(AddOrderProductEvent(kept.product, -kept.quantity, kept.discountPercent));
        QTRY_COMPARE_WITH_TIMEOUT(bloc->model().products.size(), 1, 10000);
        _credited = shownBy(page->mainView()->details()->amounts());
        QCOMPARE(_credited.total, 150);
        // Before the note exists the model's id is that of the invoice being credited, and that is
        // what the request refers to.
        CreateCreditNoteRequest refund{.clientId = bloc->model().client.id,
                                       .invoiceHeaderId = bloc->model().id,
                                       .paymentType = QStringLiteral("Cash"),
                                       .valuePaid = 1.5};
        for (const OrderProductModel &line : bloc->model().products)
            refund.products.append(CreditNoteProductRequest::fromLine(line));
        bloc->add(new_credit_note::CreateCreditNoteEvent(refund));
        QTRY_VERIFY_WITH_TIMEOUT(bloc->model().invoiceHeaderId.value_or(0) > 0, 10000);
        // In this model invoiceHeaderId holds the id of the note just created, not of the invoice.
        _creditNote = *bloc->model().invoiceHeaderId;
    }

    // Closing asks, naming the cash expected: 20.00 + 12.83 - 1.50; the
    // cashier counts 31.30, typed with a comma.
    void theDrawerClosesWithTheCashCounted() {
        go(DrawerBalancePage::route);
        DrawerBalanceMainView *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(shown<DrawerBalancePage>(router()) &&
                                     (view = shown<DrawerBalancePage>(router())->mainView()) &&
                                     view->closeButton(),
                                 10000);
        QTest::mouseClick(view->closeButton(), Qt::LeftButton);
        CloseCashBoxView *asked = nullptr;
        QTRY_VERIFY((asked = SignedInScreen::dialogView<CloseCashBoxView>()));
        // 20.00 + 5.00 + 7.83 - 1.50 = 31.33: the card payment isn't in it, since no cash came in
        // for it.
        QVERIFY2(asked->message()->text().contains(QStringLiteral("$ 31.33")),
                 qPrintable(asked->message()->text()));
        // The comma has to be read as the decimal mark. Read as a group separator it would make
        // 3130 dollars.
        QTest::keyClicks(asked->countedField()->edit(), QStringLiteral("31,30"));
        QTest::mouseClick(asked->closeButton(), Qt::LeftButton);
        // Closed in the model first, then the message on screen: the later checks of the drawer
        // need the closing to be recorded.
        QTRY_VERIFY_WITH_TIMEOUT(locator.get<DrawerBalanceBloc>()->model().isClosed, 10000);
        QTRY_VERIFY(barTexts(_program.window()).contains(QStringLiteral("Cash box closed")));
    }

    // Every screen and paper of the day, against what the editors showed.
    void theStoredDocumentsShowTheirFigures() {
        // Reused for the four documents. A page that fails to load leaves the previous document's
        // figures in it, and the comparison after it then works on those.
        Shown read;
        storedDocument<ViewOrderPage>("/home/orders/view?orderId=" + QString::number(_orderId),
                                      read);
        QCOMPARE(read, _order);
        storedDocument<ViewInvoicePage>(
            "/home/invoices/view?invoiceId=" + QString::number(_firstInvoice), read);
        QCOMPARE(read, _invoiced);
        storedDocument<ViewInvoicePage>(
            "/home/invoices/view?invoiceId=" + QString::number(_secondInvoice), read);
        QCOMPARE(read, _second);
        storedDocument<ViewCreditNotePage>(
            "/home/creditnotes/view?creditNoteId=" + QString::number(_creditNote), read);
        QCOMPARE(read, _credited);
    }

    void thePapersShowTheSameFigures() {
        // Printed anew from the stored document by its id, unlike the PDF that came with saving
        // the order.
        checkPaper(pdfText(printed(PrintRequests::forOrder(_orderId))), _order);
        const QString first = pdfText(printed(PrintRequests::forInvoice(_firstInvoice)));
        checkPaper(first, _invoiced);
        // The payments, and the base of each rate.
        QVERIFY2(first.contains(QStringLiteral("Cash $ 5.00")), qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("Credit card ") + money(_cardPaid)),
                 qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("Subtotal IVA 0%")), qPrintable(first));
        checkPaper(pdfText(printed(PrintRequests::forInvoice(_secondInvoice))), _second);
        const QString note = pdfText(printed(PrintRequests::forCreditNote(_creditNote)));
        checkPaper(note, _credited);
        // The number is asked of the server, as the day kept just the invoice's id, and the note
        // has to name the invoice it takes from.
        const QString invoiceNumber =
            awaitTask(InvoicesRepository().invoice({_secondInvoice})).invoiceNumber;
        QVERIFY2(note.contains(QStringLiteral("Credit note")), qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("Invoice ") + invoiceNumber), qPrintable(note));
        // A refund's paper must not carry the closing line of a sale.
        QVERIFY2(!note.contains(QStringLiteral("Thank you")), qPrintable(note));
    }

    void theListsShowTheTotals() {
        const OrdersStateModel orders =
            awaitTask(OrdersRepository().orders(PaginationMetadataModel::initial()));
        QCOMPARE(cents(money(std::llround(orders.rows.first().order.total * 100))), _order.total);
        // Stricter than the line above, which rounds first. QCOMPARE allows doubles the tiny error
        // of binary arithmetic but not half a cent: a stored 7.825 would give 782.5 and fail
        // against 783.
        QCOMPARE(orders.rows.first().order.total * 100, double(_order.total));
        const InvoiceStateModel invoices =
            awaitTask(InvoicesRepository().invoices(PaginationMetadataModel::initial()));
        // Newest first, so the invoice made second is at 0 and the paid order at 1.
        QCOMPARE(invoices.rows.at(0).header.total * 100, double(_second.total));
        QCOMPARE(invoices.rows.at(1).header.total * 100, double(_invoiced.total));
        const CreditNoteStateModel notes =
            awaitTask(CreditNotesRepository().creditNotes(PaginationMetadataModel::initial()));
        QCOMPARE(notes.rows.first().header.total * 100, double(_credited.total));
    }

    // The drawer counts what came in and what went out: 20.00 + 12.83 - 1.50.
    void theDrawerAndItsReportsAgree() {
        go(DrawerBalancePage::route);
        DrawerBalanceMainView *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(shown<DrawerBalancePage>(router()) &&
                                     (view = shown<DrawerBalancePage>(router())->mainView()),
                                 10000);
        const qint64 sales = _invoiced.total + _second.total;
        const qint64 cash = 500 + _second.total;
        // Both invoices are paid in full, so this equals sales - 150 and the payments box and the
        // sales box must end in the same total, although one adds up payments and the other
        // documents.
        const qint64 collected = cash + _cardPaid - 150;
        // One difference (31.30 counted against 31.33 expected), one closing
        // figure and one total, on the page, on paper and in the workbook.
        QCOMPARE(
            boxLines(view->findChild<QWidget *>(QStringLiteral("CashIncome"))),
            (QStringList{"Description|Value", "Opening cash|$ 20.00", "Cash income|" + money(cash),
                         "Cash refunds|-$ 1.50", "Expected cash|$ 31.33",
                         "Total difference|-$ 0.03", "Counted cash|$ 31.30"}));
        // The closing figure is the cash counted, 31.30, and not the 31.33 expected.
        QCOMPARE(cents(view->findChild<QLineEdit *>(QStringLiteral("totalCashClosing"))->text()),
                 3130);
        // The refund has a line of its own with a minus; the cash line keeps the 12.83 received,
        // and the total takes the 1.50 off.
        QCOMPARE(boxLines(view->findChild<QWidget *>(QStringLiteral("DrawerDocumentPayments"))),
                 (QStringList{"Code|Description|Value", "Cash|Cash|" + money(cash),
                              "Credit card|Credit card|" + money(_cardPaid),
                              "Cash|Cash refund|-$ 1.50", "Total|" + money(collected)}));
        QCOMPARE(boxLines(view->findChild<QWidget *>(QStringLiteral("Refund"))),
                 (QStringList{"Description|Value", "Total sales|" + money(sales),
                              "Total cancelled|$ 0.00", "Total credit notes|$ 1.50",
                              "Total|" + money(sales - 150)}));

        DrawerBalanceRepository drawer;
        // One request serves both the PDF and the workbook, so the two reports describe the same
        // drawer and day.
        const GenerateReportRequest asked = drawerReportWithLabels(
            QDateTime::currentDateTime(), std::nullopt, std::nullopt, std::nullopt);
        const QString report =
            pdfText(QByteArray::fromBase64(awaitTask(drawer.generateReportPdf(asked)).toLatin1()));
        // The shortage appears twice in two forms: as a positive amount under "Missing" and as a
        // signed total difference. "Left over" stays at zero, as a drawer can't be short and over
        // at once.
        for (const QString &line :
             {QStringLiteral("Cash box opening $ 20.00"), "Cash " + money(cash),
              "Credit card " + money(_cardPaid), QStringLiteral("Refunds: Cash -$ 1.50"),
              QStringLiteral("Expected cash $ 31.33"), QStringLiteral("Counted cash $ 31.30"),
              QStringLiteral("Missing $ 0.03"), QStringLiteral("Left over $ 0.00"),
              QStringLiteral("Total difference -$ 0.03"),
              QStringLiteral("Cash box closing $ 31.30"), "Total " + money(collected)})
            QVERIFY2(report.contains(line), qPrintable(line + " in " + report));
        QVERIFY2(!report.contains(QStringLiteral("Cash difference")), qPrintable(report));
        // The total on paper is the money collected. Sales are 1.50 higher because of the refund,
        // so finding them beside "Total" would mean the wrong sum was printed.
        QVERIFY2(!report.contains("Total " + money(sales)), qPrintable(report));

        // The workbook: amounts are numbers in a money format, the day a date;
        // the documents' Amount column adds up to the Total beneath it.
        const QByteArray book =
            QByteArray::fromBase64(awaitTask(drawer.generateReportExcel(asked)).toLatin1());
        const QList<QStringList> rows = sheetRows(book);
        qsizetype header = 0;
        // value(4) gives an empty text for rows with fewer cells, so titles and short rows are
        // stepped over without a bounds check.
        while (header < rows.size() && rows.at(header).value(4) != QStringLiteral("Amount"))
            ++header;
        QVERIFY(header < rows.size());
        // Each amount is rounded to cents before it is added, so the sum is exact. The refund's
        // row is negative and lowers it.
        qint64 column = 0;
        qsizetype line = header + 1;
        for (; line < rows.size() && rows.at(line).value(0) != QStringLiteral("Total"); ++line)
            column += std::llround(rows.at(line).value(4).toDouble() * 100);
        // Reaching the end without a "Total" row fails here, before the line below reads past the
        // last row.
        QVERIFY(line < rows.size());
        QCOMPARE(std::llround(rows.at(line).last().toDouble() * 100), column);
        QCOMPARE(column, collected);
        QCOMPARE(sheetFigure(rows, QStringLiteral("Cash box opening")), 2000);
        QCOMPARE(sheetFigure(rows, QStringLiteral("Expected cash")), 3133);
        QCOMPARE(sheetFigure(rows, QStringLiteral("Counted cash")), 3130);
        QCOMPARE(sheetFigure(rows, QStringLiteral("Missing")), 3);
        QCOMPARE(sheetFigure(rows, QStringLiteral("Left over")), 0);
        QCOMPARE(sheetFigure(rows, QStringLiteral("Total difference")), -3);
        QCOMPARE(sheetFigure(rows, QStringLiteral("Cash box closing")), 3130);
        // Back to the raw XML, because sheetRows keeps the texts of the cells and drops the style
        // attribute that says how they are formatted.
        const QByteArray sheet = book.mid(book.indexOf("<worksheet"));
        QVERIFY(sheet.contains("s=\"1\"><v>-1.50</v>"));
        // A spreadsheet stores a date as a count of days, five digits for present-day dates, and
        // the cell's style makes it read as a day. A date written as text would not match.
        QVERIFY(QRegularExpression(QStringLiteral("s=\"2\"><v>\\d{5}</v>"))
                    .match(QString::fromUtf8(sheet))
                    .hasMatch());
    }

    // The dashboard: what was invoiced, and what was collected less what went back.
    void theDashboardAgrees() {
        go(QStringLiteral("/home/dashboard"));
        statistics::DashboardMainView *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(shown<StatsDashboardPage>(router()) &&
                                     (view = shown<StatsDashboardPage>(router())->view()),
                                 10000);
        const qint64 sales = _invoiced.total + _second.total;
        const qint64 cash = 500 + _second.total;
        // The view is looked up again on each try, and figures still at "$ 0.00" count as not
        // loaded.
        QTRY_VERIFY_WITH_TIMEOUT((view = shown<StatsDashboardPage>(router())->view()) &&
                                     view->figures()->historical()->values().first() !=
                                         QStringLiteral("$ 0.00"),
                                 10000);
        const QStringList totals = view->figures()->historical()->values();
        QCOMPARE(cents(totals.at(0)), sales);
        // The refund comes off what was collected, while the invoiced figure above stays whole.
        QCOMPARE(cents(totals.at(3)), cash + _cardPaid - 150);
        statistics::PaymentFormCollect *collect =
            view->findChild<statistics::PaymentFormCollect *>();
        // The amounts per form of payment are before refunds: cash shows 12.83, and the 1.50 given
        // back is told in the note beside it.
        QCOMPARE(collect->values().mid(0, 2), (QStringList{money(cash), money(_cardPaid)}));
        QCOMPARE(collect->notes().first(), QStringLiteral("Refunds -$ 1.50"));
        // The humita given back whole is no best seller.
        const DashboardStateModel figures = locator.get<DashboardBloc>()->state()->model;
        // Five products were sold over the two invoices: three on the first, two on the second.
        // The one returned nets to zero, which leaves four.
        QCOMPARE(figures.dashboardProducts.size(), 4);
        for (const ProductDashboardModel &sold : figures.dashboardProducts)
            QVERIFY(sold.code != QStringLiteral("PN-003"));
    }
};

// Creates the application object that widgets need before any can be built, then runs the slots.
// The include after it brings in the meta-object code for a Q_OBJECT class declared in a source
// file.
QTEST_MAIN(TestMoneyDayDemo)
#include "tst_money_day_demo.moc"
