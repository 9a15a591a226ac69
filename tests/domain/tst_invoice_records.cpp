/*
 * Pins down which JSON the payment, invoice line, credit note line and order tax records accept,
 * and what they hold afterwards. The tests start from a complete sample, change one piece of its
 * text with replaced() and decode the result, so a case differs from an accepted sample by that
 * piece alone. Encoding and decoding again must give an equal record. The last test covers
 * sriStatusMark, which turns a state and three flags into the mark of an invoice.
 */
#include "records/credit_notes/credit_note_detail_model.h"
#include "records/invoices/invoice_detail_model.h"
#include "records/invoices/payment_model.h"
#include "records/invoices/sri_status.h"
#include "records/orders/order_tax_detail_model.h"

#include <QTest>

namespace {
// The edits below search for exact pieces of this text, down to "total":50.0 and the commas.
// Reformatting the sample means changing those pieces too.
const QByteArray fullPayment =
    R"({"id":9,"companyId":1,"orderHeaderId":4,"orderNumber":"001-4","total":50.0,)"
    R"("reference":"abono","paymentType":"CreditCard","photo":"","valuePaid":30.0,"due":20.0,)"
    R"("invoiceNumber":"001-001-17","documentNumber":"","invoiceHeaderId":17,)"
    R"("paymentTypeId":3,"authorizationNumber":"A-55"})";

// Takes the text by value, so the shared samples stay unchanged. Each occurrence is replaced, and
// a piece that is not found leaves the text as it was, which would make a case test the unedited
// sample.
QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to) {
    return text.replace(from, to);
}

// The figures agree with each other: 2 units at 10 make a subtotal of 20, the tax of 12 percent is
// 2.4, and the total is 22.4.
const QByteArray invoiceLine =
    R"({"id":1,"companyId":1,"invoiceHeaderId":17,"productId":8,"quantity":2,"total":22.4,)"
    R"("discountTotal":0,"taxTotal":2.4,"subtotal":20,"warehouseCode":"B1","price":10,)"
    R"("invoiceTaxDetails":[{"id":5,"companyId":1,"invoiceDetailId":1,"taxId":2,)"
    R"("value":12,"useValue":false,"totalTax":2.4}]})";
} // namespace

class TestInvoiceRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void payments_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("complete") << fullPayment << true;
        // Both amounts may be absent; paymentValues checks that they are then unset rather than 0.
        QTest::newRow("no valuePaid nor due")
            << replaced(fullPayment, R"("valuePaid":30.0,"due":20.0,)", "") << true;
        QTest::newRow("optional texts null")
            << replaced(fullPayment, R"("reference":"abono")", R"("reference":null)") << true;
        // A whole number is accepted where a decimal is expected, but the same amount in quotes is
        // not.
        QTest::newRow("total as integer")
            << replaced(fullPayment, R"("total":50.0)", R"("total":50)") << true;
        QTest::newRow("total as text")
            << replaced(fullPayment, R"("total":50.0)", R"("total":"50.0")") << false;
        // Integer fields are stricter than decimals: 9.0 is refused although its value is whole.
        QTest::newRow("id with a point")
            << replaced(fullPayment, R"("id":9,)", R"("id":9.0,)") << false;
        QTest::newRow("no invoiceHeaderId")
            << replaced(fullPayment, R"("invoiceHeaderId":17,)", "") << false;
        // An empty text is accepted here and null is not, whereas reference accepts null.
        QTest::newRow("documentNumber null")
            << replaced(fullPayment, R"("documentNumber":"")", R"("documentNumber":null)") << false;
    }
    void payments() {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QCOMPARE(Json::decode<PaymentModel>(json).has_value(), decodes);
    }

    void paymentValues() {
        const auto payment = Json::decode<PaymentModel>(fullPayment);
        QVERIFY(payment);
        QCOMPARE(payment->invoiceHeaderId, 17);
        QCOMPARE(payment->paymentTypeId, std::optional<qint64>(3));
        QCOMPARE(payment->valuePaid, std::optional<double>(30.0));
        // Encoding must lose nothing. Both sides are optionals, so a failed second decode shows as
        // a difference.
        QCOMPARE(Json::decode<PaymentModel>(Json::encode(*payment)), payment);

        const auto bare = Json::decode<PaymentModel>(
            replaced(fullPayment, R"("valuePaid":30.0,"due":20.0,)", ""));
        QVERIFY(bare && !bare->valuePaid && !bare->due);
        QCOMPARE(
            Json::decode<PaymentModel>(replaced(fullPayment, R"("total":50.0)", R"("total":10)"))
                ->total,
            10.0);

        // Equal objects give equal payments; the authorisation number counts.
        QCOMPARE(Json::decode<PaymentModel>(fullPayment), payment);
        // Guards against an equality that compares the id alone, since the two payments differ in
        // nothing but this number.
        QVERIFY(Json::decode<PaymentModel>(replaced(fullPayment, "A-55", "A-56")) != payment);
    }

    void zeroPayment() {
        const PaymentModel zero = PaymentModel::zero();
        // The optional fields of the zero payment hold 0 or an empty text instead of being unset,
        // which is why it differs from a default-constructed one.
        QCOMPARE(zero.orderHeaderId, std::optional<qint64>(0));
        QCOMPARE(zero.paymentTypeId, std::optional<qint64>(0));
        QCOMPARE(zero.valuePaid, std::optional<double>(0.0));
        QCOMPARE(zero.reference, std::optional<QString>(QString()));
        QCOMPARE(zero.authorizationNumber, std::optional<QString>(QString()));
        QVERIFY(zero != PaymentModel{});
    }

    void invoiceLines() {
        const auto line = Json::decode<InvoiceDetailModel>(invoiceLine);
        QVERIFY(line);
        QCOMPARE(line->quantity, 2.0);
        // Checked before first(), which needs an element to return.
        QCOMPARE(line->taxDetails.size(), 1);
        QCOMPARE(line->taxDetails.first().value, 12.0);
        QCOMPARE(Json::decode<InvoiceDetailModel>(Json::encode(*line)), line);
        // The tax list is required on an invoice line.
        const QByteArray withoutTaxes =
            invoiceLine.left(invoiceLine.indexOf(R"(,"invoiceTaxDetails")")) + "}";
        // The text is cut just before the comma that leads to the list and closed again with a
        // brace, so it is valid JSON and the decode fails for want of the list alone.
        QVERIFY(!Json::decode<InvoiceDetailModel>(withoutTaxes));
        // One wrong type inside a tax entry makes the whole line fail; the entry is not dropped.
        QVERIFY(!Json::decode<InvoiceDetailModel>(
            replaced(invoiceLine, R"("taxId":2,)", R"("taxId":"2",)")));
    }

    void creditNoteLines() {
        // The credit note line uses the same fields as the invoice line apart from the key of the
        // tax list, so renaming that key is enough. Its entries still name their parent
        // invoiceDetailId.
        const QByteArray json = replaced(invoiceLine, "invoiceTaxDetails", "creditNoteTaxDetails");
        const auto line = Json::decode<CreditNoteDetailModel>(json);
        QVERIFY(line);
        QCOMPARE(line->invoiceHeaderId, 17);
        QCOMPARE(line->taxDetails.first().invoiceDetailId, 1);
        // An empty tax list is a list; a missing one fails.
        const QByteArray emptyTaxes =
            json.left(json.indexOf(R"("creditNoteTaxDetails")")) + R"("creditNoteTaxDetails":[]})";
        QVERIFY(Json::decode<CreditNoteDetailModel>(emptyTaxes)->taxDetails.isEmpty());
        // Null does not count as an empty list.
        QVERIFY(!Json::decode<CreditNoteDetailModel>(replaced(
            emptyTaxes, R"("creditNoteTaxDetails":[])", R"("creditNoteTaxDetails":null)")));
        QVERIFY(!Json::decode<CreditNoteDetailModel>(invoiceLine)); // the invoice line's key
    }

    void orderLineTaxes() {
        const QByteArray json = R"({"id":5,"companyId":1,"orderDetailId":3,"taxId":2,"value":0.5,)"
                                R"("useValue":true,"totalTax":1})";
        // The braces follow the field order of the struct: id, company, order line, tax, value,
        // useValue, total. The parentheses keep the macro from splitting the arguments at those
        // commas.
        QCOMPARE(Json::decode<OrderTaxDetailModel>(json),
                 (OrderTaxDetailModel{5, 1, 3, 2, 0.5, true, 1.0}));
        QVERIFY(!Json::decode<OrderTaxDetailModel>(replaced(json, R"("useValue":true,)", "")));
    }

    void sriStatusMarks_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("authorized");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("mark");
        // Authorisation is looked at before the error flag, and the error flag before the sent
        // flag. With all three set the mark is "Authorized"; with sent and error it is "Error
        // SRI".
        QTest::newRow("authorised wins over an error")
            << "Completed" << true << true << true << "Authorized";
        QTest::newRow("sent") << "Completed" << true << false << false << "Sent To SRI";
        QTest::newRow("sent with error") << "Completed" << true << false << true << "Error SRI";
        QTest::newRow("error only") << "Completed" << false << false << true << "Error SRI";
        QTest::newRow("nothing yet")
            << "Completed" << false << false << false << "Pending Send To SRI";
        // The flags give a mark in the Completed state but not here: an invalidated invoice stays
        // without one even when it was sent and authorised.
        QTest::newRow("invalidated") << "Invalidated" << true << true << false << "";
        QTest::newRow("created") << "Created" << false << false << false << "";
    }
    void sriStatusMarks() {
        QFETCH(QString, state);
        QFETCH(bool, sent);
        QFETCH(bool, authorized);
        QFETCH(bool, error);
        QFETCH(QString, mark);
        QCOMPARE(sriStatusMark(state, sent, authorized, error), mark);
    }
};

QTEST_GUILESS_MAIN(TestInvoiceRecords)
#include "tst_invoice_records.moc"
