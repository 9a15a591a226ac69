/*
 * Checks that completed invoices can be listed, searched and turned into prepared credit notes,
 * and that an invalidated one is refused. The tests share one demo session, signed in as the
 * cashier before the first and ended after the last. Each takes its invoices from the completed
 * list and hands an identifier to the credit notes repository, where a refusal arrives as a thrown
 * RepositoryError.
 */
#include "await_task.h"
#include "demo_session.h"

#include "contract/shared/identifier_requests.h"
#include "records/credit_notes/new_credit_note_state_model.h"
#include "records/invoices/invoice_state_model.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/invoices/invoices_repository.h"
#include "server/network/repository_error.h"

#include <QTest>

namespace {
// Asks for page 1 of the completed invoices, narrowed by the query; a null QString stands for no
// search.
InvoiceStateModel completed(const QString &query) {
    const PaginationMetadataModel search =
        PaginationMetadataModel::initial().copyWith({.currentPage = 1, .query = query});
    return awaitTask(InvoicesRepository().completedInvoices(search));
}
} // namespace

// The demo server's side of the new credit note: the completed invoices and
// the credit note it prepares from one of them.
class TestCreditNoteCreationDemo : public QObject {
    Q_OBJECT
private:
    DemoSession _demo;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_demo.start());
        QVERIFY(_demo.logIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
    }
    void cleanupTestCase() { _demo.end(); }

    // Every completed sample invoice is listed and can be made into a credit
    // note with its client, its lines as billed, its number and date.
    void everyCompletedInvoiceImports() {
        const InvoiceStateModel all = completed(QString());
        // Without this an empty list would skip the loop and pass with nothing checked.
        QVERIFY(!all.rows.isEmpty());
        for (const InvoiceModel &row : all.rows) {
            QCOMPARE(row.header.state, QStringLiteral("Completed"));
            const GenerateFromInvoiceRequest request{row.header.id};
            const NewCreditNoteStateModel creditNote =
                awaitTask(CreditNotesRepository().generateFromInvoice(request));
            // The prepared note carries the identifier of its invoice. The expected value is
            // wrapped in an optional because QCOMPARE wants the same type on both sides.
            QCOMPARE(creditNote.id, std::optional<qint64>(row.header.id));
            QCOMPARE(creditNote.invoiceNumber, row.header.invoiceNumber);
            QCOMPARE(creditNote.client.ruc, row.clientRuc);
            QVERIFY(creditNote.invoiceDate);
            QVERIFY(!creditNote.products.isEmpty());
            QVERIFY(creditNote.sellers.size() <= 2);
            QCOMPARE(creditNote.state, QStringLiteral("Created"));
        }
    }

    void searchFindsByNumberOrClient() {
        const InvoiceStateModel all = completed(QString());
        const InvoiceModel first = all.rows.first();
        const InvoiceStateModel byNumber = completed(first.header.invoiceNumber);
        // A full number must match one invoice, while a client may have several, so the search by
        // client checks each row instead of a count.
        QCOMPARE(byNumber.rows.size(), 1);
        QCOMPARE(byNumber.rows.first().header.id, first.header.id);
        const InvoiceStateModel byClient = completed(first.clientRuc);
        QVERIFY(!byClient.rows.isEmpty());
        for (const InvoiceModel &row : byClient.rows)
            QCOMPARE(row.clientRuc, first.clientRuc);
    }

    // An invalidated invoice (4 in the sample shop) returns nothing.
    void anInvalidatedInvoiceIsRefused() {
        // First the list must leave invoice 4 out; then it is asked for directly, so the refusal
        // is shown to be the server's own.
        for (const InvoiceModel &row : completed(QString()).rows)
            QVERIFY(row.header.id != 4);
        const GenerateFromInvoiceRequest request{4};
        try {
            awaitTask(CreditNotesRepository().generateFromInvoice(request));
            // Reached only if the call above returned instead of throwing.
            QFAIL("an invalidated invoice was made into a credit note");
        } catch (const RepositoryError &error) {
            QCOMPARE(error.text(),
                     QStringLiteral("Only a completed invoice can be made into a credit note."));
        }
    }
};

QTEST_MAIN(TestCreditNoteCreationDemo)
#include "tst_credit_note_creation_demo.moc"
