/*
 * Checks the requests CreditNotesRepository sends and the models it makes of the replies, against
 * a fake server. The class only supplies the table of operations; the running and checking are
 * left to RepositoryTest. Sample JSON plays two roles in it: the fake server sends it, and the
 * expected model is decoded from it. A change to a sample therefore moves both sides, while paths,
 * ids and error keys are written out and must match exactly.
 */
#include "repository_test.h"
#include "sample_answers.h"
#include "sample_documents.h"
#include "sample_records.h"

#include "records/credit_notes/create_credit_note_request.h"
#include "records/credit_notes/credit_note_state_model.h"
#include "records/credit_notes/new_credit_note_state_model.h"
#include "records/credit_notes/view_credit_note_state_model.h"
#include "records/invoices/payment_model.h"
#include "server/credit_notes/credit_notes_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// One product line of 0.35, with the total and the value paid also 0.35, so the amounts agree with
// each other. The same object is sent by the call and encoded as the expected body.
const CreateCreditNoteRequest cashRefund{.clientId = 31,
                                         .invoiceHeaderId = 88,
                                         .products = {{1, 1, 0.35, 0, 0.35}},
                                         .total = 0.35,
                                         .paymentType = "Cash",
                                         .valuePaid = 0.35};

// Creating a credit note, checking one payment and listing the payments all get this JSON as their
// reply, the last one wrapped in a list.
QByteArray payment() {
    return SampleRecords::text(SampleDocuments::payment());
}
} // namespace

class TestCreditNotesRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        // Kept as text because it is needed twice: inside the page the server sends, and decoded
        // as the one credit note expected from it.
        const QByteArray row = SampleRecords::text(SampleDocuments::creditNoteRow());
        // The shared expectation of the three calls that return payments: create and checkPayment
        // give it alone, getPayments gives a list holding just it.
        const PaymentModel refunded = decoded<PaymentModel>(payment());
        // Ids travel in two ways: most calls put them in the path, as in "/creditnotes/send/12",
        // while cancel sends its id in the body. Where a status is listed with serverText, the
        // server's own explanation is the failure; create has this for 403, 409 and 422. Calls
        // checked with completes return no model, so only their request and their failures matter.
        return {
            {.name = "creditNotes",
             .method = "GET",
             .path = "/creditnotes",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("creditNotes", row)),
             .run = yields([] { return CreditNotesRepository().creditNotes(listArgument()); },
                           CreditNoteStateModel{{decoded<CreditNoteModel>(row)},
                                                decoded<PaginationMetadataModel>(metadata())}),
             .ownKey = "get_credit_notes_error",
             .decodes = true},
            {.name = "creditNote",
             .method = "GET",
             .path = "/creditnotes/creditnote/12",
             .answer = FakeAnswer::json(200, viewCreditNote()),
             .run = yields(
                 [] { return CreditNotesRepository().creditNote(SearchCreditNoteRequest{12}); },
                 decoded<ViewCreditNoteStateModel>(viewCreditNote())),
             .ownKey = "get_credit_note_error",
             .decodes = true},
            {.name = "generateFromInvoice",
             .method = "GET",
             .path = "/creditnotes/generateFromInvoice/88",
             .answer = FakeAnswer::json(200, newCreditNote()),
             .run = yields(
                 [] {
                     // The request's 88 must end up as the last piece of the path, as this GET
                     // expects no body. A 422 here passes on the server's text instead of the
                     // call's own key.
                     return CreditNotesRepository().generateFromInvoice(
                         GenerateFromInvoiceRequest{88});
                 },
                 decoded<NewCreditNoteStateModel>(newCreditNote())),
             .ownKey = "create_credit_note_from_order_error",
             .statuses = {StatusCase::serverText(422)},
             .decodes = true},
            {.name = "create",
             .method = "POST",
             .path = "/creditnotes/create",
             .body = Json::encode(cashRefund),
             .answer = FakeAnswer::json(200, payment()),
             .run = yields([] { return CreditNotesRepository().create(cashRefund); }, refunded),
             .ownKey = "create_credit_note_error",
             .statuses = {StatusCase::serverText(403), StatusCase::serverText(409),
                          StatusCase::serverText(422)},
             .decodes = true},
            {.name = "checkPayment",
             .method = "GET",
             .path = "/creditnotes/Payment/12",
             .answer = FakeAnswer::json(200, payment()),
             .run = yields([] { return CreditNotesRepository().checkPayment(12); }, refunded),
             .ownKey = "get_credit_note_error",
             .decodes = true},
            {.name = "getPayments",
             .method = "GET",
             .path = "/creditnotes/Payments",
             .answer = FakeAnswer::json(200, list({payment()})),
             .run = yields([] { return CreditNotesRepository().getPayments(); }, QList{refunded}),
             .ownKey = "get_credit_note_error",
             .decodes = true},
            {.name = "sendToSRI",
             .method = "POST",
             .path = "/creditnotes/SendSRI/12",
             .run = completes([] { return CreditNotesRepository().sendToSRI(12); }),
             .ownKey = "send_credit_note_sri_error"},
            {.name = "sendAllToERP",
             .method = "POST",
             .path = "/creditnotes/sendAll",
             .run = completes([] { return CreditNotesRepository().sendAllToERP(); }),
             .ownKey = "send_all_credit_note_error"},
            {.name = "sendToERP",
             .method = "POST",
             .path = "/creditnotes/send/12",
             .run = completes([] { return CreditNotesRepository().sendToERP(12); }),
             .ownKey = "send_credit_note_error"},
            // Unlike an invoice, a 406 is the own key.
            {.name = "cancel",
             .method = "POST",
             .path = "/creditnotes/cancel",
             .body = R"({"id":12})",
             .run = completes(
                 [] { return CreditNotesRepository().cancel(CancelCreditNoteRequest{12}); }),
             .ownKey = "delete_credit_note_error",
             .statuses = {StatusCase::fixed(406, "delete_credit_note_error")}},
        };
    }
};

// Runs without a graphical application, as the repository needs only an event loop for its
// exchanges.
QTEST_GUILESS_MAIN(TestCreditNotesRepository)
#include "tst_credit_notes_repository.moc"
