/*
 * Runs refund requests through the credit-note repository against a demo server started on a seed
 * made for the test. The seed is the sample JSON with its credit notes and refunds emptied and the
 * first invoice's payments replaced, so what each payment type can give back is known beforehand.
 * The fixture keeps that invoice, and the refund requests are built from its client, lines and
 * total. The slots share one server and run in declaration order: the refusals rely on the card
 * having been paid back in full by the slot before them.
 */
#include "await_task.h"
#include "demo_session.h"

#include "records/credit_notes/create_credit_note_request.h"
#include "records/credit_notes/credit_note_state_model.h"
#include "records/invoices/payment_model.h"
#include "records/templates/print_requests.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/templates/templates_repository.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
QJsonObject payment(qint64 id, qint64 invoiceId, const QString &type, double paid) {
    return {{"id", id},
            {"companyId", 1},
            {"orderHeaderId", QJsonValue::Null},
            {"orderNumber", ""},
            {"total", paid},
            {"reference", ""},
            {"paymentType", type},
            {"photo", QJsonValue::Null},
            {"valuePaid", paid},
            {"due", 0.0},
            {"invoiceNumber", ""},
            {"documentNumber", ""},
            {"invoiceHeaderId", invoiceId},
            {"paymentTypeId", QJsonValue::Null},
            {"authorizationNumber", QJsonValue::Null}};
}

// The sample shop without credit notes; its first invoice was paid 10 in cash
// and the rest by card, the others as the sample has them.
QString seedWithoutCreditNotes(const QTemporaryDir &folder, QJsonObject &firstInvoice) {
    // An unreadable sample, like a seed that can't be written further down, yields an empty path,
    // which initTestCase turns into a failed check before any server is started.
    QFile sample(QStringLiteral(KELO_DEMO_SEED));
    if (!sample.open(QIODevice::ReadOnly))
        return {};
    QJsonObject seed = QJsonDocument::fromJson(sample.readAll()).object();
    // Handed back to the caller so the requests use the same ids, lines and total the server will
    // read from the seed.
    firstInvoice = seed["invoices"].toArray().first().toObject();
    const double total = firstInvoice["total"].toDouble();
    QJsonArray payments;
    // Only the first invoice's own payments are dropped; leaving them in would raise what each
    // method can give back and upset the amounts checked later.
    for (const QJsonValue &row : seed["payments"].toArray()) {
        if (row["invoiceHeaderId"].toInteger() != firstInvoice["id"].toInteger())
            payments.append(row);
    }
    // The invoice total has to be above 10 for the card to have paid anything. With a total of 50,
    // cash paid 10 and the card 40.
    payments.append(payment(90, firstInvoice["id"].toInteger(), "Cash", 10));
    payments.append(payment(91, firstInvoice["id"].toInteger(), "CreditCard", total - 10));
    seed["payments"] = payments;
    seed["creditNotes"] = QJsonArray();
    seed["refunds"] = QJsonArray();
    const QString path = folder.filePath(QStringLiteral("seed.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // Returning destroys `file`, which flushes and closes it, so the server started with this path
    // reads a complete seed.
    file.write(QJsonDocument(seed).toJson());
    return path;
}

// Any exception out of the awaited call counts as a refusal, whatever its type; a request that
// goes through gives false.
bool refused(CreateCreditNoteRequest request) {
    try {
        awaitTask(CreditNotesRepository().create(request));
    } catch (...) {
        return true;
    }
    return false;
}
} // namespace

// The refund routes of the demo server as the refund dialog meets them: a
// credit note refunded in two parts by two methods is one credit note.
class TestRefundsDemo : public QObject {
    Q_OBJECT
private:
    // Holds seed.json and deletes it when the fixture is destroyed, so the seed outlives the
    // server run that reads it.
    QTemporaryDir _folder;
    QJsonObject _invoice;
    DemoSession _demo;

    // A refund of every line of the first invoice, paying out `amount`.
    CreateCreditNoteRequest refund(const QString &type, double amount,
                                   std::optional<qint64> creditNote) const {
        // The lines are copied at their full quantities whatever the amount, so a partial refund
        // differs only in its money. Without a credit note id the request asks for a new credit
        // note; with one it adds to that note.
        CreateCreditNoteRequest request;
        request.clientId = _invoice["client"]["id"].toInteger();
        request.invoiceHeaderId = _invoice["id"].toInteger();
        for (const QJsonValue &line : _invoice["products"].toArray())
            request.products.append({.productId = line["product"]["id"].toInteger(),
                                     .quantity = line["quantity"].toDouble(),
                                     .price = line["price"].toDouble(),
                                     .discount = line["discount"].toDouble(),
                                     .total = line["total"].toDouble()});
        request.total = amount;
        request.paymentType = type;
        request.valuePaid = amount;
        request.noteCreditId = creditNote;
        return request;
    }

private Q_SLOTS:
    void initTestCase() {
        const QString seed = seedWithoutCreditNotes(_folder, _invoice);
        QVERIFY(!seed.isEmpty());
        QVERIFY(_demo.start({QStringLiteral("--seed"), seed}));
        QVERIFY(_demo.logIn(QStringLiteral("admin"), QStringLiteral("Admin-2026")));
    }
    void cleanupTestCase() { _demo.end(); }

    // The card gives back what the card paid; the rest goes in cash, on the
    // credit note the first refund created.
    void twoPartsByTwoMethodsMakeOneCreditNote() {
        const double total = _invoice["total"].toDouble();
        // Asks the card for the whole total although it paid 10 less. With a total of 50 the
        // answer gives 40 as paid and 10 as still due.
        const PaymentModel first =
            awaitTask(CreditNotesRepository().create(refund("CreditCard", total, std::nullopt)));
        // In a refund's answer this field carries the credit note's id, not the invoice's; the
        // second refund is tied to the first through it.
        const qint64 creditNote = first.invoiceHeaderId;
        QVERIFY(creditNote > 0);
        QCOMPARE(first.total, total);
        // Compared with a tolerance because the amounts are doubles and the subtraction may not be
        // exact.
        QVERIFY(qAbs(first.valuePaid.value_or(0) - (total - 10)) < 0.001);
        QCOMPARE(first.due, std::optional<double>(10));
        const PaymentModel state = awaitTask(CreditNotesRepository().checkPayment(creditNote));
        QCOMPARE(state.invoiceHeaderId, creditNote);
        QCOMPARE(state.valuePaid, first.valuePaid);

        const PaymentModel second =
            awaitTask(CreditNotesRepository().create(refund("Cash", 10, creditNote)));
        QCOMPARE(second.invoiceHeaderId, creditNote);
        // The paid value adds up over the credit note's refunds: after 40 by card and 10 in cash
        // it is the total of 50, with nothing due.
        QVERIFY(qAbs(second.valuePaid.value_or(0) - total) < 0.001);
        QCOMPARE(second.due, std::optional<double>(0));

        const QList<PaymentModel> refunds = awaitTask(CreditNotesRepository().getPayments());
        // One row for each refund, in the order they were made. The exact count holds because the
        // seed starts with no refunds.
        QCOMPARE(refunds.size(), 2);
        QCOMPARE(refunds.at(0).paymentType, std::optional<QString>("CreditCard"));
        QCOMPARE(refunds.at(1).paymentType, std::optional<QString>("Cash"));
        for (const PaymentModel &row : refunds)
            QCOMPARE(row.invoiceHeaderId, creditNote);
        const CreditNoteStateModel list =
            awaitTask(CreditNotesRepository().creditNotes(PaginationMetadataModel::initial()));
        QCOMPARE(list.rows.size(), 1);

        // Complete now: it takes no more refunds, and prints.
        QVERIFY(refused(refund("Cash", 1, creditNote)));
        const QString printed =
            awaitTask(TemplatesRepository().print(PrintRequests::forCreditNote(creditNote)));
        // The print answer is base64 text; decoded, a PDF starts with this signature.
        QVERIFY(QByteArray::fromBase64(printed.toLatin1()).startsWith("%PDF"));
    }

    void refusals() {
        // The card gave back all it paid already; nothing was paid by transfer.
        QVERIFY(refused(refund("CreditCard", 5, std::nullopt)));
        QVERIFY(refused(refund("WireTransfer", 5, std::nullopt)));
        // Takes the invoice's own lines and asks for one unit more than the first of them has.
        CreateCreditNoteRequest tooMuch = refund("Cash", 5, std::nullopt);
        tooMuch.products.first().quantity += 1;
        QVERIFY(refused(tooMuch));
        QVERIFY(refused(refund("Cash", 0, std::nullopt)));
    }
};

QTEST_GUILESS_MAIN(TestRefundsDemo)
#include "tst_refunds_demo.moc"
