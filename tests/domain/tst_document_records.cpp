/*
 * Checks which order, invoice and credit-note rows can be decoded from JSON and what the decoded
 * models then answer. Qt Test pairs a slot with the one of the same name plus _data: the latter
 * fills a table, and the former runs once for each of its rows. The decoding tables begin with a
 * complete sample and then drop or change parts of it, with the expected outcome beside them. The
 * Values slots decode the complete sample and follow single fields. The class has no fields, so no
 * slot depends on another having run.
 */
#include "records/credit_notes/credit_note_model.h"
#include "records/invoices/invoice_model.h"
#include "records/orders/order_model.h"
#include "sample_documents.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QTest>

using namespace SampleDocuments;
using SampleRecords::text;
using SampleRecords::withInner;
using SampleRecords::withKey;

namespace {
// The object is taken by value, so the caller's sample stays whole and calls can be nested to drop
// several keys. Removing a key that is not there does nothing, so a misspelt key would leave the
// sample complete.
QJsonObject without(QJsonObject object, const QString &key) {
    object.remove(key);
    return object;
}
} // namespace

// The order, invoice and credit-note records as the server sends them.
class TestDocumentRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orderRows_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("complete") << text(orderRow()) << true;
        QTest::newRow("header without its optional parts")
            << text(withInner(
                   orderRow(), "order",
                   without(
                       without(without(without(orderHeader(), "client"), "orderDetails"), "seller"),
                       "secondSeller")))
            << true;
        // Null and missing are different inputs in JSON, so the four optional parts are tried both
        // ways. QJsonValue() is a JSON null, and insert replaces the value stored under the key.
        QTest::newRow("header parts null") << text(withInner(orderRow(), "order", [] {
            QJsonObject header = orderHeader();
            for (const char *key : {"client", "orderDetails", "seller", "secondSeller"})
                header.insert(key, QJsonValue());
            return header;
        }())) << true;
        QTest::newRow("header without createdAt")
            << text(withInner(orderRow(), "order", without(orderHeader(), "createdAt"))) << false;
        QTest::newRow("header with a bad date") << text(withInner(orderRow(), "order", [] {
            QJsonObject header = orderHeader();
            header.insert("createdAt", "yesterday");
            return header;
        }())) << false;
        // The new value is handed over as JSON text. Through QJsonObject the point would be lost,
        // since Qt writes the double 12.0 as 12, and the row could not show that an identifier
        // with a point is refused.
        QTest::newRow("id with a point") << withKey(orderRow(), "clientId", "12.0") << false;
        QTest::newRow("no ERP flag") << withKey(orderRow(), "sendToERP", "") << false;
        // Numbers are not read out of strings: a total of "12.50" in quotes fails, and the failure
        // of one line climbs through the header to the whole row.
        QTest::newRow("line total as text") << text(withInner(orderRow(), "order", [] {
            QJsonObject line = orderLine();
            line.insert("total", "12.50");
            QJsonObject header = orderHeader();
            header.insert("orderDetails", QJsonArray{line});
            return header;
        }())) << false;
        // The list of lines may be missing, but a line that is present must be complete.
        QTest::newRow("line without deliveredCounter") << text(withInner(orderRow(), "order", [] {
            QJsonObject header = orderHeader();
            header.insert("orderDetails", QJsonArray{without(orderLine(), "deliveredCounter")});
            return header;
        }())) << false;
    }
    // A body is decoded alone and then as the second element after a good row. Both must give the
    // same result, so a good body also proves that the list itself can be read.
    void orderRows() {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        QCOMPARE(SampleRecords::decodes<OrderModel>(body), decodes);
        // One bad row fails the whole list.
        const QByteArray list = "[" + text(orderRow()) + "," + body + "]";
        QCOMPARE(SampleRecords::decodes<QList<OrderModel>>(list), decodes);
    }

    // The QVERIFY comes first because it leaves the slot on failure; the lines below dereference
    // row without asking again.
    void orderValues() {
        const auto row = Json::decode<OrderModel>(text(orderRow()));
        QVERIFY(row);
        const OrderHeaderModel &header = row->order;
        QCOMPARE(header.createdAt, QDateTime(QDate(2025, 3, 5), QTime(10, 15), Qt::UTC));
        QCOMPARE(header.client->name, QStringLiteral("José Muñoz"));
        QCOMPARE(header.secondSeller->id, 6);
        const OrderDetailModel &line = header.orderDetails->first();
        QCOMPARE(line.quantity, 2.0); // written as 2
        QCOMPARE(line.product->code, QStringLiteral("PAN-01"));
        QCOMPARE(line.orderTaxDetails->first().orderDetailId, 31);

        const auto bare =
            Json::decode<OrderHeaderModel>(text(without(orderHeader(), "orderDetails")));
        QVERIFY(bare && !bare->orderDetails); // no list at all, not an empty one

        QCOMPARE(Json::decode<OrderModel>(text(orderRow())), row);
        // The value is JSON text, so the inner quotes belong to it and errorErp becomes the string
        // x. The difference lies outside the header, so the row's own fields count in the
        // comparison too.
        QVERIFY(Json::decode<OrderModel>(withKey(orderRow(), "errorErp", R"("x")")) != row);
    }

    // The expected count is the whole units ordered minus the units delivered, and not below zero:
    // 3.7 ordered and 1 delivered leave 3 - 1 = 2. The qint64 casts are needed because a streamed
    // value must have exactly the type of its column.
    void undeliveredUnits_data() {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<qint64>("delivered");
        QTest::addColumn<qint64>("rows");
        QTest::newRow("fraction dropped") << 3.7 << qint64(1) << qint64(2);
        QTest::newRow("none delivered") << 2.0 << qint64(0) << qint64(2);
        QTest::newRow("all delivered") << 2.0 << qint64(2) << qint64(0);
        QTest::newRow("more delivered than ordered") << 1.0 << qint64(3) << qint64(0);
        QTest::newRow("less than a unit") << 0.5 << qint64(0) << qint64(0);
        QTest::newRow("negative quantity") << -2.5 << qint64(0) << qint64(0);
        // A negative count is taken as nothing delivered: 2 - (-1) would give 3 units, one more
        // than was ordered.
        QTest::newRow("negative count") << 2.0 << qint64(-1) << qint64(2);
        // A quantity no kitchen orders is bounded, never an overflow.
        QTest::newRow("absurd quantity") << 1e300 << qint64(0) << qint64(1'000'000'000'000'000);
    }
    // The line is built by hand, so no decoding rule stands between the odd values and the
    // calculation. 1e300 is far beyond qint64, and converting such a double directly is undefined
    // in C++, hence the expected ceiling of 10^15.
    void undeliveredUnits() {
        QFETCH(double, quantity);
        QFETCH(qint64, delivered);
        QFETCH(qint64, rows);
        OrderDetailModel line;
        line.quantity = quantity;
        line.deliveredCounter = delivered;
        QCOMPARE(line.undeliveredUnits(), rows);
    }

    // Whole lists are compared, so the position of a key counts as well as its text. The three
    // models keep the same order of columns: index 3, for example, is the creation date in each of
    // them.
    void sortKeys() {
        QCOMPARE(OrderModel::attributes(),
                 (QStringList{"Order.OrderNumber", "ClientName", "ClientId", "Order.CreatedAt",
                              "Order.Total", "Order.State"}));
        QCOMPARE(InvoiceModel::attributes().first(), QStringLiteral("Invoice.InvoiceNumber"));
        QCOMPARE(InvoiceModel::attributes().size(), 6);
        QCOMPARE(CreditNoteModel::attributes().last(), QStringLiteral("CreditNote.State"));
        QCOMPARE(CreditNoteModel::attributes().at(3), QStringLiteral("CreditNote.CreatedAt"));
        // The server sorts by these texts: each kind names its own entity
        // and both sort the number by "InvoiceNumber".
        QCOMPARE(InvoiceModel::attributes(),
                 (QStringList{"Invoice.InvoiceNumber", "ClientName", "ClientId",
                              "Invoice.CreatedAt", "Invoice.Total", "Invoice.State"}));
        QCOMPARE(CreditNoteModel::attributes(),
                 (QStringList{"CreditNote.InvoiceNumber", "ClientName", "ClientId",
                              "CreditNote.CreatedAt", "CreditNote.Total", "CreditNote.State"}));
    }

    void invoiceRows_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("complete") << text(invoiceRow()) << true;
        QTest::newRow("header without lines and payments")
            << text(withInner(invoiceRow(), "invoice",
                              without(without(invoiceHeader(), "invoiceDetails"), "payments")))
            << true;
        QTest::newRow("header without an order")
            << text(withInner(invoiceRow(), "invoice", without(invoiceHeader(), "orderHeaderId")))
            << true;
        QTest::newRow("header without type")
            << text(withInner(invoiceRow(), "invoice", without(invoiceHeader(), "type"))) << false;
        QTest::newRow("line without taxes") << text(withInner(invoiceRow(), "invoice", [] {
            QJsonObject header = invoiceHeader();
            header.insert("invoiceDetails",
                          QJsonArray{without(invoiceLine(), "invoiceTaxDetails")});
            return header;
        }())) << false;
        QTest::newRow("no SRI error flag") << withKey(invoiceRow(), "errorSRI", "") << false;
        // An invoice may come without payments, but one payment that lacks its invoiceNumber fails
        // the row.
        QTest::newRow("bad payment") << text(withInner(invoiceRow(), "invoice", [] {
            QJsonObject header = invoiceHeader();
            header.insert("payments", QJsonArray{without(payment(), "invoiceNumber")});
            return header;
        }())) << false;
    }
    void invoiceRows() {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        QCOMPARE(SampleRecords::decodes<InvoiceModel>(body), decodes);
    }

    // The JSON key invoice is read into the member header. The amounts describe a part payment,
    // 30.0 paid of a total of 50.0. errorErp is compared as a plain string, although its text is
    // itself JSON.
    void invoiceValues() {
        const auto row = Json::decode<InvoiceModel>(text(invoiceRow()));
        QVERIFY(row);
        QCOMPARE(row->header.orderHeaderId, std::optional<qint64>(21));
        QCOMPARE(row->header.payments->first().valuePaid, std::optional<double>(30.0));
        QCOMPARE(row->header.total, 50.0);
        QCOMPARE(row->errorErp, std::optional<QString>(R"({"message":"timeout"})"));
        QCOMPARE(row->sriStatus(), QStringLiteral("Sent To SRI"));

        const auto bare = Json::decode<InvoiceHeaderModel>(
            text(without(without(invoiceHeader(), "invoiceDetails"), "payments")));
        QVERIFY(bare && !bare->invoiceDetails && !bare->payments);
        // The header is written whole, as the cash drawer's documents are.
        QCOMPARE(Json::decode<InvoiceHeaderModel>(Json::encode(row->header)), row->header);
    }

    void creditNoteRows_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("complete") << text(creditNoteRow()) << true;
        QTest::newRow("header without its optional parts")
            << text(withInner(creditNoteRow(), "creditNote",
                              [] {
                                  QJsonObject header = creditNoteHeader();
                                  for (const char *key : {"client", "invoiceHeaderId", "comment",
                                                          "creditNoteDetails"})
                                      header.remove(key);
                                  return header;
                              }()))
            << true;
        QTest::newRow("line without taxes") << text(withInner(creditNoteRow(), "creditNote", [] {
            QJsonObject header = creditNoteHeader();
            header.insert("creditNoteDetails",
                          QJsonArray{without(creditNoteLine(), "creditNoteTaxDetails")});
            return header;
        }())) << false;
        // An invoice line carries its taxes under invoiceTaxDetails, while a credit-note line
        // needs creditNoteTaxDetails. The two kinds of line must not be accepted for each other.
        QTest::newRow("line with the invoice line's tax key")
            << text(withInner(creditNoteRow(), "creditNote",
                              [] {
                                  QJsonObject header = creditNoteHeader();
                                  header.insert("creditNoteDetails", QJsonArray{invoiceLine()});
                                  return header;
                              }()))
            << false;
        QTest::newRow("no state") << text(withInner(creditNoteRow(), "creditNote",
                                                    without(creditNoteHeader(), "state")))
                                  << false;
    }
    void creditNoteRows() {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        QCOMPARE(SampleRecords::decodes<CreditNoteModel>(body), decodes);
    }

    void creditNoteValues() {
        const auto row = Json::decode<CreditNoteModel>(text(creditNoteRow()));
        QVERIFY(row);
        QCOMPARE(row->header.invoiceHeaderId, std::optional<qint64>(17));
        QCOMPARE(row->header.creditNoteDetails->first().taxDetails.size(), 1);
        QCOMPARE(row->sriStatus(), QStringLiteral("Error SRI"));

        // The copy differs from the row that gave "Error SRI" in state and authorizedSRI alone.
        // The state Invalidated wins over the flags and yields an empty text.
        CreditNoteModel invalidated = *row;
        invalidated.header.state = "Invalidated";
        invalidated.authorizedSRI = true;
        QCOMPARE(invalidated.sriStatus(), QString()); // no mark, whatever the flags say
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_GUILESS_MAIN(TestDocumentRecords)
#include "tst_document_records.moc"
