/*
 * Lists, as a table of operation cases, the HTTP request that each InvoicesRepository call should
 * send and the outcome its answer should lead to. A row pairs method, path and query or body with
 * a canned answer, a lambda that makes the call, and the expected value or plain completion,
 * together with an error key. The table reaches the RepositoryTest base through operations(),
 * while a separate slot covers a page that is only partly readable. Expected models are decoded
 * from the same sample JSON that the answers carry, so changing a sample moves both sides
 * together.
 */
#include "repository_test.h"
#include "sample_answers.h"
#include "sample_documents.h"
#include "sample_records.h"

#include "records/invoices/create_invoice_request.h"
#include "records/invoices/generate_from_orders_request.h"
#include "records/invoices/invoice_state_model.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/invoices/payment_model.h"
#include "records/invoices/view_invoice_state_model.h"
#include "server/invoices/invoices_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// The figures agree with each other: 2 times 0.35 gives the 0.7 of the line and of the total, and
// 1 paid less 0.7 leaves 0.3 change. The create row both sends this object and encodes it for the
// expected body, so an edit here needs no second edit there.
const CreateInvoiceRequest cashPayment{.clientId = 31,
                                       .products = {{1, 2, 0.35, 0, 0.7}},
                                       .total = 0.7,
                                       .paymentType = "Cash",
                                       .valuePaid = 1,
                                       .change = 0.3};

// Serves as the answer for create and checkPayment and, wrapped in a list, for getPayments; the
// expected model is decoded from it too.
QByteArray payment() {
    return SampleRecords::text(SampleDocuments::payment());
}
} // namespace

// A new repository call normally needs just another row in operations(). Slots of its own are for
// answers that differ from the regular one, such as a page with a broken row.
class TestInvoicesRepository : public RepositoryTest {
    Q_OBJECT
protected:
    // Each lambda builds its own repository, so no row can lean on state left by an earlier one.
    // That repository is a temporary which dies as the lambda returns, so whatever the call hands
    // back has to work without it.
    QList<OperationCase> operations() const override {
        const QByteArray row = SampleRecords::text(SampleDocuments::invoiceRow());
        // One invoice plus the paging metadata: both halves of the page must be decoded for the
        // two list rows to match. The completed list differs from the full one in its path alone
        // and shares this value and the error key.
        const InvoiceStateModel found{{decoded<InvoiceModel>(row)},
                                      decoded<PaginationMetadataModel>(metadata())};
        // Expected by create and checkPayment as it stands, and by getPayments as the single
        // element of a list.
        const PaymentModel paid = decoded<PaymentModel>(payment());
        // Both ways of drawing up an invoice from orders, the list and the single order, must end
        // in this same state.
        const NewInvoiceStateModel drawnUp = decoded<NewInvoiceStateModel>(newInvoice());
        // Designated initialisers must follow the order in which OperationCase declares its
        // fields, and a field left out takes its default. Rows built with yields compare a value;
        // those built with completes expect none and so set neither an answer nor decodes. The
        // empty payment list has its own row because "[]" must come out as an empty list and not
        // as a failure.
        return {
            {.name = "invoices",
             .method = "GET",
             .path = "/invoices",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("invoices", row)),
             .run = yields([] { return InvoicesRepository().invoices(listArgument()); }, found),
             .ownKey = "get_invoices_error",
             .decodes = true},
            {.name = "completedInvoices",
             .method = "GET",
             .path = "/invoices/completed",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("invoices", row)),
             .run = yields([] { return InvoicesRepository().completedInvoices(listArgument()); },
                           found),
             .ownKey = "get_invoices_error",
             .decodes = true},
            {.name = "invoice",
             .method = "GET",
             .path = "/invoices/invoice/88",
             .answer = FakeAnswer::json(200, viewInvoice()),
             .run = yields([] { return InvoicesRepository().invoice(SearchInvoiceRequest{88}); },
                           decoded<ViewInvoiceStateModel>(viewInvoice())),
             .ownKey = "get_invoice_error",
             .decodes = true},
            {.name = "create",
             .method = "POST",
             .path = "/invoices/create",
             .body = Json::encode(cashPayment),
             .answer = FakeAnswer::json(200, payment()),
             .run = yields([] { return InvoicesRepository().create(cashPayment); }, paid),
             .ownKey = "create_invoice_error",
             // A refused payment says why: the rights, the drawer, the lines.
             .statuses = {StatusCase::serverText(403), StatusCase::serverText(409),
                          StatusCase::serverText(422)},
             .decodes = true},
            {.name = "generateFromOrders",
             .method = "POST",
             .path = "/invoices/generateFromOrders",
             .body = R"({"ordersList":[57,58]})",
             .answer = FakeAnswer::json(200, newInvoice()),
             .run = yields(
                 [] {
                     // The outer braces build the request and the inner ones its list, so 57 and
                     // 58 travel together as {"ordersList":[57,58]} in one POST.
                     return InvoicesRepository().generateFromOrders(
                         GenerateFromOrdersRequest{{57, 58}});
                 },
                 drawnUp),
             .ownKey = "create_invoice_from_order_error",
             .statuses = {StatusCase::serverText(422)},
             .decodes = true},
            {.name = "generateFromOrder",
             .method = "GET",
             .path = "/invoices/generateFromOrder/57",
             .answer = FakeAnswer::json(200, newInvoice()),
             .run = yields(
                 [] {
                     // For a single order the id goes into the path, giving
                     // /invoices/generateFromOrder/57 by GET with no body, yet the result and the
                     // error key are those of the list variant.
                     return InvoicesRepository().generateFromOrder(GenerateFromOrderRequest{57});
                 },
                 drawnUp),
             .ownKey = "create_invoice_from_order_error",
             .statuses = {StatusCase::serverText(422)},
             .decodes = true},
            {.name = "checkPayment",
             .method = "GET",
             .path = "/invoices/Payment/88",
             .answer = FakeAnswer::json(200, payment()),
             .run = yields([] { return InvoicesRepository().checkPayment(88); }, paid),
             .ownKey = "get_invoice_error",
             .decodes = true},
            {.name = "getPayments",
             .method = "GET",
             .path = "/invoices/Payments",
             .answer = FakeAnswer::json(200, list({payment()})),
             .run = yields([] { return InvoicesRepository().getPayments(); }, QList{paid}),
             .ownKey = "get_invoice_error",
             .decodes = true},
            {.name = "getPayments, none",
             .method = "GET",
             .path = "/invoices/Payments",
             .answer = FakeAnswer::json(200, "[]"),
             .run =
                 yields([] { return InvoicesRepository().getPayments(); }, QList<PaymentModel>()),
             .ownKey = "get_invoice_error",
             .decodes = true},
            {.name = "sendAllToSRI",
             .method = "POST",
             .path = "/invoices/SendAllFacturacionSRI",
             .run = completes([] { return InvoicesRepository().sendAllToSRI(); }),
             .ownKey = "send_all_invoice_sri_error"},
            {.name = "sendToSRI",
             .method = "POST",
             .path = "/invoices/SendSRI/88",
             .run = completes([] { return InvoicesRepository().sendToSRI(88); }),
             .ownKey = "send_invoice_sri_error"},
            {.name = "sendToERP",
             .method = "POST",
             .path = "/invoices/send/88",
             .run = completes([] { return InvoicesRepository().sendToERP(88); }),
             .ownKey = "send_invoice_error"},
            // An invoice that other documents hang on cannot go.
            {.name = "cancel",
             .method = "POST",
             .path = "/invoices/cancel",
             .body = R"({"id":88})",
             .run = completes([] { return InvoicesRepository().cancel(CancelInvoiceRequest{88}); }),
             .ownKey = "delete_invoice_error",
             .statuses = {StatusCase::fixed(406, "Related Document"),
                          StatusCase::fixed(409, "delete_invoice_error")}},
        };
    }

private Q_SLOTS:
    // The page holds a good invoice followed by {"id":1}, which lacks the rest of an invoice. The
    // call must fail as a whole; returning the one good row would hide from the user that another
    // is missing.
    void oneRowThatDoesNotDecodeFailsThePage() {
        const QByteArray row = SampleRecords::text(SampleDocuments::invoiceRow());
        // Status 200 and sound metadata leave the second row as the sole cause of the failure, so
        // the test cannot pass through an HTTP error.
        server().on("GET", api("/invoices"),
                    FakeAnswer::json(200, object({{"invoices", list({row, R"({"id":1})"})},
                                                  {"metadata", metadata()}})));
        // No value is expected here, so completes wraps the call and failureOf supplies the key to
        // compare.
        QCOMPARE(failureOf(completes([] { return InvoicesRepository().invoices(listArgument()); })),
                 QStringLiteral("get_invoices_error"));
    }
};

// The guiless main runs the slots under a QCoreApplication, so no display is needed. The moc
// include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestInvoicesRepository)
#include "tst_invoices_repository.moc"
