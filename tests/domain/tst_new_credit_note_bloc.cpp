/*
 * Drives the credit-note bloc with events and checks what comes out: the sequence of states, the
 * messages for the user, the requests that reach the fake server and the document held in the
 * model. A test registers an answer, adds an event, lets the recorder settle and then compares.
 * describe() turns each state into a short word, so a whole sequence can be compared as a list of
 * strings. Many tests begin with importInvoice(), which fills the document from invoice 17 and
 * clears the recorder, so that only the step under test is compared. The vault behind
 * DatabaseService is a second place, outside the model, where an import leaves its mark.
 */
#include "order_editor_fixture.h"
#include "order_editor_words.h"
#include "sample_clients.h"
#include "sample_credit_notes.h"
#include "sample_invoices.h"
#include "sample_orders.h"
#include "sample_records.h"
#include "server_session.h"

#include "contract/documents/document_product_request.h"
#include "domain/credit_notes/new_credit_note_bloc.h"
#include "records/templates/print_requests.h"
#include "server/vault/database_service.h"

#include <QTest>

using namespace new_credit_note;
using namespace SampleOrders;

namespace {
// Tries the credit note's own states first, then the payment states, and leaves the rest to the
// shared order-editor words. dynamic_cast also matches derived types, so a state deriving from one
// tested here would take that one's word. Words such as "Plain" or "LineChanged" are not made here
// but come from the shared helpers.
QString describe(const NewCreditNoteBloc::StatePtr &state) {
    const BlocState *s = state.get();
    if (dynamic_cast<const CreditNoteInvoiceLoading *>(s))
        return "InvoiceLoading";
    if (dynamic_cast<const CreditNoteConvertingInvoice *>(s))
        return "Converting";
    // The number of rows is part of the word, so a comparison of states also proves how many hits
    // the state carried: three rows give "Invoices(3)".
    if (const auto *found = dynamic_cast<const ShowSearchCreditNoteInvoice *>(s))
        return QStringLiteral("Invoices(%1)").arg(found->result().rows.size());
    if (const auto *found = dynamic_cast<const ShowSearchCreditNoteInvoicePopup *>(s))
        return QStringLiteral("InvoicesPopup(%1)").arg(found->result().rows.size());
    // An empty word means that the state is none of the five payment types listed, and the checks
    // go on below.
    if (const QString word =
            paymentWord<ShowCreatePayment, CheckingPayments, CheckPayments, Paid, DisableExit>(s);
        !word.isEmpty())
        return word;
    if (dynamic_cast<const CreditNotePayments *>(s))
        return "CreditNotePayments";
    if (dynamic_cast<const ShowCreditNote *>(s))
        return "ShowCreditNote";
    return orderEditorWord<NewCreditNoteBloc>(state);
}

// The body of a client search answer: one page holding the given clients, with the initial
// pagination data. An empty list gives a valid answer without hits.
QByteArray clientsAnswer(const QList<ClientModel> &clients) {
    return SampleClients::page(clients, PaginationMetadataModel::initial());
}

// Works on its own copy, so the caller's sample is left as it was. Whatever taxes the product had
// are replaced by this single one. Tests that compare whole products, such as those in the vault,
// must build the expected value through this function too.
ProductModel taxed(ProductModel product) {
    product.taxes = QList<ProductTaxModel>{
        {.taxId = 3, .tax = TaxModel{.id = 3, .value = 15, .taxOnTax = "Normal"}}};
    return product;
}

// Bread (listed at 1.50) as invoice 17 billed it: 4 units at 1.00 less 10 %,
// the price of a range that no longer holds 4 units (today 1 to 5 units
// sell at 1.20 less 5 %). The stored discount field says 0: the percent is
// what the invoice shows.
OrderProductModel billedBread(double quantity = 4) {
    // The total of 99 disagrees with the line's own figures, 4 × 1.00 less 10 % = 3.60, and so
    // does the discount of 0 with the percent of 10. A holder that merely copied the stored values
    // would therefore fail the import test.
    OrderProductModel line{.product = taxed(product(1)),
                           .quantity = quantity,
                           .price = 1.0,
                           .discount = 0,
                           .total = 99,
                           .discountPercent = 10};
    return line;
}

// The credit note the server prepares from invoice `invoiceId`: 4 units of
// bread as billed and `milk` units of milk.
QByteArray preparedCreditNote(qint64 invoiceId, double milk = 3) {
    // Milk is stored at 0.90 without a discount, so the default 3 units come to 2.70. It is the
    // second line, and tests rely on bread being the first.
    return SampleCreditNotes::prepared(
        invoiceId, {billedBread(), storedLine(taxed(product(2)), milk, 0.9, 0)});
}

// These paths name both the answers to register and the requests to look up. The query string is
// not part of them; tests read it from the request instead.
const QString completedPath = ServerSession::api("/invoices/completed");
// The invoice number 17 is fixed in the path, so a test that imports through this answer has to
// ask for invoice 17.
const QString fromInvoicePath = ServerSession::api("/creditnotes/generateFromInvoice/17");
const QString createPath = ServerSession::api("/creditnotes/create");
} // namespace

// The new-credit-note state holder against the fake server: the completed
// invoice made into the credit note, lines that only fall within what was
// billed and at the billed prices, client and sellers, "Pay", the refunds in
// the state order the refund dialog follows, and printing.
class TestNewCreditNoteBloc : public QObject, private OrderEditorFixture<NewCreditNoteBloc> {
    Q_OBJECT
public:
    // The fixture words every recorded state through describe, so the strings compared below are
    // the ones that function returns.
    TestNewCreditNoteBloc()
        : OrderEditorFixture(describe) {}

private:
    // Invoice 17 made into the credit note, as the state holder shows it.
    void importInvoice() {
        // The answer has to be registered before the event is added, because handling the event
        // sends the request.
        _server.on("GET", fromInvoicePath, FakeAnswer::json(200, preparedCreditNote(17)));
        bloc()->add(AddCreditNoteInvoiceEvent(17));
        _recorder.settle();
        // Drops the "Converting" and "Plain" of the import itself. Without this the tests that
        // compare the full list of states would find these two in front of their own.
        _recorder.clear();
    }
    // A change of the line of `product` by `change` units, limited to `max`.
    void change(int productId, double change, double max) {
        // The line is looked up again on each call, since an earlier change may have altered or
        // removed it. A failing QVERIFY leaves only this helper; the test that called it continues
        // with its own comparisons.
        const OrderProductModel *line = lineOf(productId);
        QVERIFY(line);
        // The event carries a difference and not a new quantity, along with the percent shown on
        // the line and today's ranges. The ranges are passed on purpose of the event's signature,
        // yet the tests below expect the price to stay as billed.
        bloc()->add(AddCreditNoteProductEvent::limited(line->product, change, line->discountPercent,
                                                       max, model().pricesList));
        _recorder.settle();
    }
    // Finds the first line of the product, or null when no line holds it. The pointer leads into
    // the model's own list, so it is to be used before another event changes the lines.
    const OrderProductModel *lineOf(int productId) {
        for (const OrderProductModel &line : model().products) {
            if (line.product.id == productId)
                return &line;
        }
        return nullptr;
    }

private Q_SLOTS:
    // Qt Test runs none of the test functions when this one fails, so a fixture that cannot start
    // is reported once and not by each test.
    void initTestCase() { QVERIFY(startCase()); }
    void cleanupTestCase() { endCase(); }
    // Qt Test calls this before each test function and, for tests with data, before each row. No
    // row builds on the document an earlier row left in the holder.
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void preparedCreditNoteDecodes() {
        QString error;
        // Checks the sample on its own, without the holder. If the sample and the model drift
        // apart, this test names the decoding error, while the import tests would only show a
        // document that did not change.
        QVERIFY2(Json::decode<NewCreditNoteStateModel>(preparedCreditNote(17), &error),
                 qPrintable(error));
    }

    void startsAsAnEmptyCreditNote() {
        QCOMPARE(model(), NewCreditNoteStateModel{});
        QCOMPARE(model().client, ClientModel::blank());
        QCOMPARE(model().invoiceNumber, QString());
        QVERIFY(!model().pricesList);
        // canSave() does not look at the content: it is true even for an empty document. Missing
        // clients or lines are reported by save(), as payChecksTheDocument shows.
        QVERIFY(bloc()->canSave());
    }

    // The server's credit note replaces the whole document; each line keeps
    // the price and discount the invoice billed, whatever today's ranges say,
    // and its total and sent discount follow the percent shown.
    void importReplacesTheDocumentAtBilledPrices() {
        // Gives the document a client and a seller that the import has to replace. If Mario or
        // Rosa were still there afterwards, the answer would have been merged instead of taken
        // whole.
        bloc()->add(AddCreditNoteClientEvent(ClientModel{.id = 40, .name = "Mario"}));
        bloc()->add(AddCreditNoteSellerEvent(seller(9, "Rosa")));
        _recorder.settle();
        _recorder.clear();
        // Product 3 is not in the credit note, so it has to be gone from the vault after the
        // import. This shows that the list is replaced and not added to.
        DatabaseService().setProductsInPricesList({product(3)});

        _server.on("GET", fromInvoicePath, FakeAnswer::json(200, preparedCreditNote(17)));
        bloc()->add(AddCreditNoteInvoiceEvent(17));
        _recorder.settle();
        // The inner parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the comma between the braces.
        QCOMPARE(_recorder.states(), (QStringList{"Converting", "Plain"}));
        QCOMPARE(_server.requestsTo("GET", fromInvoicePath).size(), 1);
        // The identifier is that of the invoice, 17. A refund later stores the created credit note
        // under invoiceHeaderId and leaves this one alone.
        QCOMPARE(model().id, std::optional<qint64>(17));
        QCOMPARE(model().client, lucia());
        QCOMPARE(model().sellers, QList<SellerModel>{seller(7, "Ana")});
        QCOMPARE(model().invoiceNumber, QStringLiteral("001-002-000017"));
        QCOMPARE(model().invoiceDate, std::optional(SampleCreditNotes::invoiceDate));
        QCOMPARE(model().state, QStringLiteral("Created"));
        QCOMPARE(model().pricesList, std::optional(breadRanges()));
        QCOMPARE(linesOf(model()), (QStringList{"Pan×4", "Leche×3"}));
        // The vault's copies are the document's products that a range names.
        QCOMPARE(DatabaseService().getProductsInPricesList(),
                 QList<ProductModel>{taxed(product(1))});

        const OrderProductModel bread = model().products.first();
        QCOMPARE(bread.price, 1.0);
        QCOMPARE(bread.discountPercent, 10.0);
        // The line was stored with discount 0 and total 99. After the import the discount equals
        // the percent, 10, and the total is 4 × 1.00 × 0.9 = 3.60. QCOMPARE compares doubles with
        // a small relative tolerance, so rounding does not matter here.
        QCOMPARE(bread.discount, 10.0);
        QCOMPARE(bread.total, 4 * 1.0 * 0.9);
        QCOMPARE(model().products.last().total, 3 * 0.9);
    }

    void importFailureKeepsTheDocument() {
        // Fills the document first, so that there is something a failed import could lose.
        importInvoice();
        const NewCreditNoteStateModel before = model();
        // The status is 200 and the JSON breaks off, so the failure has to be noticed while
        // decoding. The new answer takes the place of the one importInvoice() registered for the
        // same path.
        _server.on("GET", fromInvoicePath, FakeAnswer::json(200, R"({"products":[{"quantity":)"));
        bloc()->add(AddCreditNoteInvoiceEvent(17));
        _recorder.settle();
        // The states are the same as for a successful import. Only the message and the unchanged
        // model tell the two apart.
        QCOMPARE(_recorder.states(), (QStringList{"Converting", "Plain"}));
        QCOMPARE(_recorder.ui(),
                 QStringList{"Error:Error preparing the credit note from the invoice"});
        QCOMPARE(model(), before);
    }

    // Bread was billed 4 units; each row changes it once with the limit the
    // line table passes.
    void linesOnlyFallWithinTheBilledQuantity_data() {
        // The limit travels in the event; a value of 0 stands for a line without a recorded
        // maximum.
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("change");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("at the maximum takes no more")
            << 4.0 << 1.0 << QStringList{"Pan×4", "Leche×3"};
        // A fall is taken as it is, in whole units or fractions: 4 - 1 = 3, and in the next row 4
        // - 0.5 = 3.5.
        QTest::newRow("falls") << 4.0 << -1.0 << QStringList{"Pan×3", "Leche×3"};
        QTest::newRow("falls by a fraction") << 4.0 << -0.5 << QStringList{"Pan×3.5", "Leche×3"};
        QTest::newRow("past the maximum keeps the quantity")
            << 4.0 << 2.0 << QStringList{"Pan×4", "Leche×3"};
        // A line that reaches zero goes away, and so does one that would pass below it: 4 - 6 = -2
        // removes the line and leaves no negative quantity behind.
        QTest::newRow("to zero is removed") << 4.0 << -4.0 << QStringList{"Leche×3"};
        QTest::newRow("below zero is removed") << 4.0 << -6.0 << QStringList{"Leche×3"};
        // The limit is the one in the event and not the quantity imported: with a maximum of 5,
        // bread billed at 4 units rises to 5.
        QTest::newRow("a higher maximum lets it rise")
            << 5.0 << 1.0 << QStringList{"Pan×5", "Leche×3"};
        // A maximum of 0 blocks the rise only. The next row shows that the same line can still be
        // lowered until it is removed.
        QTest::newRow("without a recorded maximum it cannot rise")
            << 0.0 << 1.0 << QStringList{"Pan×4", "Leche×3"};
        QTest::newRow("without a recorded maximum it may go")
            << 0.0 << -4.0 << QStringList{"Leche×3"};
    }
    void linesOnlyFallWithinTheBilledQuantity() {
        QFETCH(double, max);
        QFETCH(double, change);
        QFETCH(QStringList, lines);
        importInvoice();
        // The local variable fetched above hides the member function of the same name, so the call
        // needs this->.
        this->change(1, change, max);
        QCOMPARE(linesOf(model()), lines);
        // Every edit is answered, also one that changes nothing, so the table
        // shows the line's quantity again.
        QCOMPARE(_recorder.states(), (QStringList{"LineChanged", "Plain"}));
        // Editing a line is a local matter and does not set off an invoice search.
        QVERIFY(_server.requestsTo("GET", completedPath).isEmpty());
    }

    void loweredLineRisesBackToItsMaximum() {
        // The quantity goes 4, 1, 3, 4 and stays at 4 on the last step. The line keeps its
        // original maximum while it is lowered, because each event brings the limit of 4 again.
        importInvoice();
        change(1, -3, 4);
        change(1, 2, 4);
        change(1, 1, 4);
        change(1, 1, 4);
        QCOMPARE(linesOf(model()), (QStringList{"Pan×4", "Leche×3"}));
    }

    // A product the credit note does not hold cannot be added.
    void noProductCanBeAdded() {
        importInvoice();
        const NewCreditNoteStateModel before = model();
        // The limit of 5 would leave room for one unit, so the only thing that stops the product
        // is that the document has no line of it.
        bloc()->add(
            AddCreditNoteProductEvent::limited(taxed(product(3)), 1, 0, 5, model().pricesList));
        _recorder.settle();
        QCOMPARE(model().products, before.products);
    }

    // Lowering never prices a line again from today's ranges: 2 units of bread
    // are refunded at the billed 1.00 less 10 %, not at the range's 1.20 less
    // 5 % nor the list's 1.50; the refund sends the discount shown.
    void refundAmountsAtTheBilledPrices_data() {
        // Both results, 2 and 3 units, lie within the range for 1 to 5 units. Pricing the line
        // again would therefore show up as 1.20 less 5 %.
        QTest::addColumn<double>("change");
        QTest::addColumn<double>("units");
        QTest::newRow("lowered into a range") << -2.0 << 2.0;
        QTest::newRow("lowered and raised") << -1.0 << 3.0;
    }
    void refundAmountsAtTheBilledPrices() {
        QFETCH(double, change);
        QFETCH(double, units);
        // Puts bread at its list price into the vault before the import, so that the list price is
        // within reach as a wrong source.
        DatabaseService().setProductsInPricesList({product(1)});
        importInvoice();
        this->change(1, change, 4);
        const OrderProductModel bread = *lineOf(1);
        QCOMPARE(bread.quantity, units);
        QCOMPARE(bread.price, 1.0);
        QCOMPARE(bread.discountPercent, 10.0);
        // Builds the request line the way a refund sends it. For 2 units it must hold price 1.00,
        // discount 10 and total 2 × 1.00 × 0.9 = 1.80; for 3 units the total is 2.70.
        const CreditNoteProductRequest sent = CreditNoteProductRequest::fromLine(bread);
        QCOMPARE(sent.price, 1.0);
        QCOMPARE(sent.discount, 10.0);
        QCOMPARE(sent.total, units * 1.0 * 0.9);
    }

    void clientChoiceKeepsTheLinesAndTakesItsSellers_data() {
        QTest::addColumn<ClientModel>("client");
        QTest::addColumn<QList<SellerModel>>("sellers");
        // A client with one seller, given both as an identifier and as a record. Lucía brings two
        // sellers and Eva none, so the rows cover each number of sellers a document can take.
        ClientModel one{.id = 32, .name = "Mario"};
        one.sellerId = 9;
        one.seller = seller(9, "Rosa");
        QTest::newRow("two sellers")
            << lucia() << QList<SellerModel>{seller(7, "Ana"), seller(8, "Pedro")};
        QTest::newRow("one seller") << one << QList<SellerModel>{seller(9, "Rosa")};
        QTest::newRow("none") << ClientModel{.id = 33, .name = "Eva"} << QList<SellerModel>{};
    }
    void clientChoiceKeepsTheLinesAndTakesItsSellers() {
        QFETCH(ClientModel, client);
        QFETCH(QList<SellerModel>, sellers);
        importInvoice();
        // A copy taken before the choice. The lines and the identifier are compared with it
        // afterwards.
        const NewCreditNoteStateModel prepared = model();
        bloc()->add(AddCreditNoteClientEvent(client));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"ClientChosen", "Plain"}));
        QCOMPARE(model().client, client);
        // The client's sellers replace those of the import. In the row without sellers the list
        // ends up empty, although the import had brought Ana.
        QCOMPARE(model().sellers, sellers);
        QCOMPARE(model().products, prepared.products);
        QCOMPARE(model().id, prepared.id);
        // Choosing a client empties the invoice number and date while the identifier stays. A
        // change of sellers, tested next, keeps all three.
        QCOMPARE(model().invoiceNumber, QString());
        QVERIFY(!model().invoiceDate);
    }

    // A seller change keeps what links the credit note to its invoice.
    void sellerChangeKeepsTheInvoiceLinks_data() {
        QTest::addColumn<bool>("add");
        QTest::newRow("added") << true;
        QTest::newRow("removed") << false;
    }
    void sellerChangeKeepsTheInvoiceLinks() {
        QFETCH(bool, add);
        importInvoice();
        const NewCreditNoteStateModel prepared = model();
        // The import brings Ana alone. Adding Pedro makes two sellers, and removing Ana leaves
        // none.
        if (add)
            bloc()->add(AddCreditNoteSellerEvent(seller(8, "Pedro")));
        else
            bloc()->add(RemoveCreditNoteSellerEvent(seller(7, "Ana")));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"SellersChanged", "Plain"}));
        QCOMPARE(model().sellers.size(), add ? 2 : 0);
        QCOMPARE(model().id, prepared.id);
        QCOMPARE(model().invoiceNumber, prepared.invoiceNumber);
        QCOMPARE(model().invoiceDate, prepared.invoiceDate);
        QCOMPARE(model().pricesList, prepared.pricesList);
        QCOMPARE(model().state, prepared.state);
        QCOMPARE(model().comment, prepared.comment);
        QCOMPARE(model().products, prepared.products);
    }

    void sellersAtMostTwoTheSameMayStandTwice() {
        // The third seller arrives when two are already there and is dropped. The repeated Ana
        // counts as the second one and is not recognised as a duplicate.
        for (const SellerModel &s : {seller(7, "Ana"), seller(7, "Ana"), seller(9, "Rosa")})
            bloc()->add(AddCreditNoteSellerEvent(s));
        _recorder.settle();
        QCOMPARE(model().sellers, (QList<SellerModel>{seller(7, "Ana"), seller(7, "Ana")}));
        QVERIFY(!bloc()->acceptsSeller());
        // Removing takes away one matching entry, not all of them: of the two equal sellers one
        // remains.
        bloc()->add(RemoveCreditNoteSellerEvent(seller(7, "Ana")));
        _recorder.settle();
        QCOMPARE(model().sellers, QList<SellerModel>{seller(7, "Ana")});
    }

    void clearEmptiesTheDocumentButNotTheVault() {
        importInvoice();
        bloc()->add(ClearCreditNoteEvent());
        _recorder.settle();
        QCOMPARE(_recorder.states(), QStringList{"Plain"});
        QCOMPARE(model(), NewCreditNoteStateModel{});
        // Clear empties the model alone. The bread that the import put in the vault is still there
        // afterwards.
        QCOMPARE(DatabaseService().getProductsInPricesList(),
                 QList<ProductModel>{taxed(product(1))});
    }

    void invoiceSearchImportsOneOrOpensTheDialog_data() {
        // The number of rows the server finds; -1 stands for a failed search, answered with status
        // 500.
        QTest::addColumn<int>("found");
        QTest::addColumn<QStringList>("states");
        // A single hit goes straight on to the import, through the same "Converting" state. This
        // works because the first sample row is invoice 17, the one that has an answer registered.
        QTest::newRow("one hit imports")
            << 1 << QStringList{"InvoiceLoading", "Converting", "Plain"};
        QTest::newRow("none") << 0 << QStringList{"InvoiceLoading", "Invoices(0)"};
        QTest::newRow("several") << 3 << QStringList{"InvoiceLoading", "Invoices(3)"};
        QTest::newRow("failed") << -1 << QStringList{"InvoiceLoading", "Plain"};
    }
    void invoiceSearchImportsOneOrOpensTheDialog() {
        QFETCH(int, found);
        QFETCH(QStringList, states);
        // The conditional keeps mid() from being called with -1, which Qt reads as "all the rest"
        // and which would return every row.
        _server.on("GET", completedPath,
                   found < 0 ? FakeAnswer::json(500, "{}")
                             : FakeAnswer::json(
                                   200, SampleInvoices::page(SampleInvoices::rows().mid(0, found),
                                                             PaginationMetadataModel::initial())));
        _server.on("GET", fromInvoicePath, FakeAnswer::json(200, preparedCreditNote(17)));
        bloc()->add(SearchCreditNoteInvoiceEvent("001-002"));
        _recorder.settle();
        QCOMPARE(_recorder.states(), states);
        // No row expects a message, not even the failed search: it just ends in "Plain".
        QCOMPARE(_recorder.ui(), QStringList{});
        QCOMPARE(_server.requestsTo("GET", completedPath).first().query,
                 QStringLiteral("page=1&query=001-002&warehouseFilter=false"
                                "&completeProductsList=false&isInvoice=false"));
        // A single hit is imported and not kept as a result, so the list holds rows only when
        // there is something to choose from.
        QCOMPARE(bloc()->foundSources().rows.size(), found > 1 ? found : 0);
        if (found == 1)
            QCOMPARE(model().invoiceNumber, QStringLiteral("001-002-000017"));
    }

    void dialogSearchesReplaceTheirLists() {
        _server.on("GET", completedPath,
                   FakeAnswer::json(200, SampleInvoices::page(SampleInvoices::rows().mid(0, 1),
                                                              PaginationMetadataModel::initial())));
        _server.on("GET", clientsPath, FakeAnswer::json(200, clientsAnswer({lucia()})));
        // One hit in a dialog is listed, not taken.
        bloc()->add(SearchCreditNoteInvoicePopupEvent(""));
        _recorder.settle();
        bloc()->add(SearchCreditNoteClientPopupEvent("Lu"));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"InvoiceLoading", "InvoicesPopup(1)",
                                                  "ClientLoading", "ClientsPopup"}));
        // The client search ran after the invoice search and left its rows alone: the two result
        // lists are kept separately.
        QCOMPARE(bloc()->foundSources().rows.size(), 1);
        QCOMPARE(bloc()->foundClients().clients, QList<ClientModel>{lucia()});
        // Listing hits chooses nothing, so the document is still the empty one.
        QCOMPARE(model(), NewCreditNoteStateModel{});
    }

    // Only the answer to the latest invoice search is shown.
    void slowerEarlierSearchIsDropped() {
        FakeAnswer slow = FakeAnswer::json(
            200, SampleInvoices::page(SampleInvoices::rows(), PaginationMetadataModel::initial()));
        // The delay keeps the first answer back long enough for the second search to be sent and
        // answered before it.
        slow.delayMs = 150;
        _server.on("GET", completedPath, slow);
        bloc()->add(SearchCreditNoteInvoicePopupEvent("00"));
        // Waits until the first request has reached the server. Replacing the answer earlier could
        // give the first search the empty page as well, and the test would no longer have a late
        // answer to drop.
        QTRY_COMPARE(_server.requestsTo("GET", completedPath).size(), 1);
        _server.on(
            "GET", completedPath,
            FakeAnswer::json(200, SampleInvoices::page({}, PaginationMetadataModel::initial())));
        bloc()->add(SearchCreditNoteInvoicePopupEvent("001"));
        _recorder.settle();
        // Both handlers have to be finished before the comparison. Otherwise the test could pass
        // simply because the slow answer had not arrived yet.
        QTRY_COMPARE(bloc()->runningHandlers(), 0);
        QCOMPARE(_recorder.states().last(), QStringLiteral("InvoicesPopup(0)"));
        QCOMPARE(bloc()->foundSources().rows.size(), 0);
    }

    void clientSearchTakesOneHit() {
        _server.on("GET", clientsPath, FakeAnswer::json(200, clientsAnswer({lucia()})));
        // The second argument appears in the request as completeProductsList=true. One hit is
        // taken as the client at once, without a dialog.
        bloc()->add(SearchCreditNoteClientEvent("1710034065", true));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"ClientLoading", "ClientChosen", "Plain"}));
        QCOMPARE(model().client, lucia());
        QVERIFY(_server.requestsTo("GET", clientsPath)
                    .first()
                    .query.contains("completeProductsList=true"));
    }

    void payChecksTheDocument_data() {
        // client and lines say what the document holds when "Pay" is pressed. With neither, the
        // message is about the client, so that check comes before the one for the lines.
        QTest::addColumn<bool>("client");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("nothing") << false << false << QStringList{"Error:No Client selected"}
                                 << QStringList{};
        QTest::newRow("no lines") << true << false << QStringList{"Error:Please select products"}
                                  << QStringList{};
        QTest::newRow("ready") << true << true << QStringList{}
                               << QStringList{"ShowCreatePayment", "Plain"};
    }
    void payChecksTheDocument() {
        QFETCH(bool, client);
        QFETCH(bool, lines);
        QFETCH(QStringList, ui);
        QFETCH(QStringList, states);
        // The import brings lines and a client together, so the steps below take away what the row
        // does not want.
        if (lines)
            importInvoice();
        if (!client) {
            // A blank client counts as no client selected.
            bloc()->add(AddCreditNoteClientEvent(ClientModel::blank()));
            _recorder.settle();
        }
        // Clear also removes the client, so a row that wants a client without lines has to choose
        // Lucía again after it.
        if (!lines) {
            bloc()->add(ClearCreditNoteEvent());
            _recorder.settle();
            if (client) {
                bloc()->add(AddCreditNoteClientEvent(lucia()));
                _recorder.settle();
            }
        }
        _recorder.clear();
        bloc()->save();
        bloc()->save(); // a double click
        _recorder.settle();
        // save() runs twice, and a refusal may be reported each time. Only the first message is
        // compared; the full list of states shows that the dialog opens once.
        QCOMPARE(_recorder.ui().mid(0, 1), ui);
        QCOMPARE(_recorder.states(), states);
    }

    // The refund dialog reacts to CheckPayments and Paid by reading the
    // created credit note's identifier: it is there by then.
    void refundStateOrder() {
        importInvoice();
        _server.on("POST", createPath, FakeAnswer::json(200, paymentAnswer(91, 601)));
        QList<std::optional<qint64>> seen;
        QObject dialog;
        // Collects the identifiers that can be read at the moment each of the two states is
        // announced.
        watchCreatedIds<CheckPayments, Paid>(&dialog, seen);
        bloc()->add(CreateCreditNoteEvent(
            CreateCreditNoteRequest{.clientId = 31, .invoiceHeaderId = 17, .total = 6.3}));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"CheckingPayments", "CheckPayments", "Paid",
                                                  "DisableExit", "Plain"}));
        // The parentheses choose the constructor that takes a count and a value: four entries of
        // 91, two for each of the two watched states.
        QCOMPARE(seen, (QList<std::optional<qint64>>(4, 91)));
        // The new credit note's identifier goes into invoiceHeaderId, while id still names invoice
        // 17. Mixing up the two would lose the link to the invoice.
        QCOMPARE(model().invoiceHeaderId, std::optional<qint64>(91));
        QCOMPARE(model().id, std::optional<qint64>(17));
        QCOMPARE(_recorder.ui(), QStringList{});
        QCOMPARE(_server.requestsTo("POST", createPath).size(), 1);
    }

    void refundFailureKeepsTheDocument() {
        importInvoice();
        const NewCreditNoteStateModel before = model();
        _server.on("POST", createPath, FakeAnswer::json(500, "{}"));
        bloc()->add(CreateCreditNoteEvent(CreateCreditNoteRequest{.total = 6.3}));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"CheckingPayments", "Plain"}));
        // No overlay was opened for a refund, so none is closed.
        QCOMPARE(_recorder.ui(), QStringList{"Error:Error creating the credit note"});
        QCOMPARE(model(), before);
        // After a failed refund the holder is ready again, so the user can try once more.
        QVERIFY(bloc()->canSave());
    }

    // A second refund sent before the first is answered would create a
    // second credit note: it is not sent.
    void overlappingRefundsSendOne() {
        importInvoice();
        // The shared check gets two functions: one sends a refund, the other tells whether one is
        // still being created.
        checkOnePaymentAtATime(
            createPath, paymentAnswer(91, 601),
            [this] { bloc()->add(CreateCreditNoteEvent(CreateCreditNoteRequest{.total = 6.3})); },
            [this] { return bloc()->isCreating(); });
    }

    void refundViewsMarkTheirChecks() { checkPaymentMarks(); }

    void refundsShowTheHistory() {
        bloc()->add(CreditNotePaymentsEvent());
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"CreditNotePayments", "Plain"}));
    }

    void printShowsTheCreditNote_data() {
        // On success the holder shows "Loading" and does not hide it itself. On failure it hides
        // the overlay first and then reports the error.
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("ui");
        QTest::newRow("printed") << 200 << QStringList{"ShowCreditNote", "Plain"}
                                 << QStringList{"Loading"};
        QTest::newRow("failed") << 500 << QStringList{"Plain"}
                                << QStringList{"Loading", "Hide",
                                               "Error:Error generating the credit note"};
    }
    void printShowsTheCreditNote() {
        QFETCH(int, status);
        QFETCH(QStringList, states);
        QFETCH(QStringList, ui);
        printDocument(status, [this] {
            bloc()->add(GenerateCreditNoteEvent(PrintRequests::forCreditNote(91)));
        });
        QCOMPARE(_recorder.states(), states);
        QCOMPARE(_recorder.ui(), ui);
        // The type in the body tells the server which document to print: "CN" here, "IN" in the
        // invoice's test.
        QVERIFY(_server.requestsTo("POST", printPath).first().body.contains(R"("type":"CN")"));
        if (status == 200) {
            QCOMPARE(model().pdfFile, std::optional(QByteArray("%PDF-1.4\n")));
            QCOMPARE(model().fileName, std::optional<QString>("Credit_note_001-003_7-3-2026"));
        } else {
            // A failed print leaves no file in the model, so nothing can be shown by mistake.
            QVERIFY(!model().pdfFile);
        }
    }

    void answerAfterCloseDoesNothing() {
        // The answer is a complete credit note that would normally change the document. The empty
        // lists below therefore come from the holder being closed and not from a bad answer.
        closeWhileAnswering("GET", fromInvoicePath, FakeAnswer::json(200, preparedCreditNote(17)),
                            [this] { bloc()->add(AddCreditNoteInvoiceEvent(17)); });
        QCOMPARE(_recorder.states(), QStringList{});
        QCOMPARE(_recorder.ui(), QStringList{});
    }
};

// Generates main() for this one test class. The include after it is needed because a class with
// Q_OBJECT stands in a source file, and its generated code has to be compiled together with it.
QTEST_MAIN(TestNewCreditNoteBloc)
#include "tst_new_credit_note_bloc.moc"
