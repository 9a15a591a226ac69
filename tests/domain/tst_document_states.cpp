/*
 * Decodes the states behind the pages that create, edit and show orders, invoices and credit
 * notes, and checks what can be done with them afterwards. The builders in the unnamed namespace
 * return valid samples; reading() swaps a single value in them and compares whether decoding
 * succeeds. The other slots go on from a decoded or freshly made state: they copy it, attach a
 * PDF, turn an edited order into a viewed one, or turn lines into requests. A PDF is attached to
 * states in memory, while one arriving in the JSON is refused.
 */
#include "contract/documents/document_product_request.h"
#include "records/credit_notes/new_credit_note_state_model.h"
#include "records/credit_notes/view_credit_note_state_model.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/invoices/view_invoice_state_model.h"
#include "records/orders/edit_order_state_model.h"
#include "records/orders/new_order_state_model.h"
#include "records/orders/view_order_state_model.h"
#include "sample_documents.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QTest>

using namespace SampleDocuments;
using SampleRecords::text;
using SampleRecords::withKey;

namespace {
// One product line shared by the sample documents. Its total is 2 x 0.35 less 10 per cent, 0.63.
// The whole numbers for quantity and discount are accepted as doubles. discount and
// discountPercent are both 10, so a mix-up of the two would not show with this line unchanged;
// linesGoOutAsRequests sets them apart.
QJsonObject line() {
    return {{"product", SampleRecords::product()},
            {"quantity", 2},
            {"price", 0.35},
            {"discount", 10},
            {"total", 0.63},
            {"discountPercent", 10}};
}

// Price, discount and both range ends have a fractional part on purpose. QJsonObject would write
// 5.0 as 5, and a price range with a whole price is refused, as a row of the reading table shows.
QJsonObject priceRange() {
    return {{"id", 1},      {"warehouseId", 2}, {"productId", 1},      {"taxId", 3},
            {"price", 0.3}, {"discount", 0.5},  {"initialRange", 1.5}, {"finalRange", 10.5}};
}

// The keys with QJsonValue() are present and null, so decoding the order as sent also proves that
// null is accepted for them.
QJsonObject editOrder() {
    return {{"id", 21},
            {"client", client()},
            {"products", QJsonArray{line()}},
            {"numberOrder", "001-000021"},
            {"orderDate", "2025-03-05T10:15:00"},
            {"state", "Active"},
            {"comment", "sin cebolla"},
            {"seller", seller(4)},
            {"secondSeller", QJsonValue()},
            {"pdfFile", QJsonValue()},
            {"fileName", QJsonValue()},
            {"pricesList", QJsonArray{priceRange()}}};
}

QJsonObject newInvoice() {
    // This id is what prefilledInvoices passes on as the payment's orderHeaderId; the other keys
    // about orders are optional as well.
    return {{"id", 77},
            {"client", client()},
            {"products", QJsonArray{line()}},
            {"state", "Created"},
            {"comment", QJsonValue()},
            {"sellers", QJsonArray{seller(4)}},
            {"orderNumbers", QJsonArray{"001-000021", "001-000022"}},
            {"orderIds", QJsonArray{21, 22}}};
}

QJsonObject newCreditNote() {
    return {{"id", 17},
            {"client", client()},
            {"products", QJsonArray{line()}},
            {"state", "Created"},
            {"sellers", QJsonArray{}},
            {"invoiceNumber", "001-001-000017"},
            {"invoiceDate", "2025-03-05T11:00:00"}};
}

QJsonObject viewInvoice() {
    return {{"id", 17},
            {"client", client()},
            {"products", QJsonArray{line()}},
            {"invoiceNumber", "001-001-000017"},
            {"invoiceDate", "2025-03-05T11:00:00"},
            {"state", "Completed"},
            {"payments", QJsonArray{payment()}}};
}

// There is no invoiceDate here, only the credit note's own date, and viewedDocuments expects
// exactly that after decoding.
QJsonObject viewCreditNote() {
    return {{"id", 3},
            {"client", client()},
            {"products", QJsonArray{line()}},
            {"state", "Completed"},
            {"payments", QJsonArray{payment()}},
            {"invoiceNumber", "001-001-000017"},
            {"creditNoteNumber", "001-001-000003"},
            {"creditNoteDate", "2025-03-06T09:00:00"}};
}

// An empty key leaves the sample as it is, which serves the "as sent" rows. Otherwise value is
// JSON text put under the key, so a string must bring its own quotes.
template <typename T>
bool decodes(const QJsonObject &object, const QString &key, const QByteArray &value) {
    return SampleRecords::decodes<T>(key.isEmpty() ? text(object) : withKey(object, key, value));
}
} // namespace

// Makes the function type usable as a column of a test table. The macro specialises a Qt template
// and so has to stand outside any namespace. Reading is just an alias, so both names mean the same
// type.
Q_DECLARE_METATYPE(std::function<bool(const QString &, const QByteArray &)>)
using Reading = std::function<bool(const QString &, const QByteArray &)>;

// The state models of the order, invoice and credit-note pages.
class TestDocumentStates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reading_data() {
        QTest::addColumn<Reading>("reads");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        // These lambdas hide the model type behind one signature, so that five different models
        // can share a table. A new model needs a lambda of its own and its rows.
        const Reading edit = [](const QString &k, const QByteArray &v) {
            return decodes<EditOrderStateModel>(editOrder(), k, v);
        };
        const Reading invoice = [](const QString &k, const QByteArray &v) {
            return decodes<NewInvoiceStateModel>(newInvoice(), k, v);
        };
        const Reading creditNote = [](const QString &k, const QByteArray &v) {
            return decodes<NewCreditNoteStateModel>(newCreditNote(), k, v);
        };
        const Reading viewedInvoice = [](const QString &k, const QByteArray &v) {
            return decodes<ViewInvoiceStateModel>(viewInvoice(), k, v);
        };
        const Reading viewedCreditNote = [](const QString &k, const QByteArray &v) {
            return decodes<ViewCreditNoteStateModel>(viewCreditNote(), k, v);
        };
        QTest::newRow("order as sent") << edit << "" << QByteArray() << true;
        QTest::newRow("order date null") << edit << "orderDate" << QByteArray("null") << false;
        QTest::newRow("order date missing") << edit << "orderDate" << QByteArray() << false;
        // Without quotes this is a JSON number, so the row tests the wrong kind of value and not a
        // wrongly written date.
        QTest::newRow("order date not a date")
            << edit << "orderDate" << QByteArray("20250305") << false;
        QTest::newRow("order without client") << edit << "client" << QByteArray() << false;
        // pdfFile may be null or missing, but a value under it fails the document, even a string.
        // The rows for the other models repeat this with a list, a string and a number, so the
        // kind of value makes no difference.
        QTest::newRow("order with a document")
            << edit << "pdfFile" << QByteArray(R"("JVBERi0=")") << false;
        // Only the price differs from the sample, 5 instead of 0.3. Price ranges are stricter than
        // product lines, where a quantity written as 2 is read as a double.
        QTest::newRow("price range as an integer")
            << edit << "pricesList"
            << QByteArray(R"([{"id":1,"warehouseId":2,"productId":1,"taxId":3,"price":5,)"
                          R"("discount":0.5,"initialRange":1.5,"finalRange":10.5}])")
            << false;
        QTest::newRow("invoice as sent") << invoice << "" << QByteArray() << true;
        QTest::newRow("invoice without sellers") << invoice << "sellers" << QByteArray() << false;
        QTest::newRow("invoice with a document")
            << invoice << "pdfFile" << QByteArray("[]") << false;
        QTest::newRow("credit note as sent") << creditNote << "" << QByteArray() << true;
        QTest::newRow("credit note without invoice number")
            << creditNote << "invoiceNumber" << QByteArray() << false;
        QTest::newRow("credit note with a document")
            << creditNote << "pdfFile" << QByteArray(R"("x")") << false;
        QTest::newRow("viewed invoice as sent") << viewedInvoice << "" << QByteArray() << true;
        QTest::newRow("viewed invoice without payments")
            << viewedInvoice << "payments" << QByteArray() << false;
        QTest::newRow("viewed invoice without date")
            << viewedInvoice << "invoiceDate" << QByteArray("null") << false;
        QTest::newRow("viewed invoice with a document")
            << viewedInvoice << "pdfFile" << QByteArray(R"("x")") << false;
        QTest::newRow("viewed credit note as sent")
            << viewedCreditNote << "" << QByteArray() << true;
        QTest::newRow("viewed credit note, document null")
            << viewedCreditNote << "pdfFile" << QByteArray("null") << true;
        QTest::newRow("viewed credit note with a document")
            << viewedCreditNote << "pdfFile" << QByteArray("1") << false;
        // The date is optional in this model, yet a text that is no date is an error and is not
        // turned into an absent date.
        QTest::newRow("viewed credit note with a bad date")
            << viewedCreditNote << "creditNoteDate" << QByteArray(R"("ayer")") << false;
    }
    // The local decodes is the expected result and hides the template of the same name; the
    // decoding itself happens inside reads.
    void reading() {
        QFETCH(Reading, reads);
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QCOMPARE(reads(key, value), decodes);
    }

    void orderForEditingAndViewing() {
        const auto order = Json::decode<EditOrderStateModel>(text(editOrder()));
        QVERIFY(order);
        QCOMPARE(order->products.first().discount, 10.0);
        QCOMPARE(order->pricesList->first().finalRange, 10.5);
        QVERIFY(!order->secondSeller && !order->pdfFile && !order->searchClientRuc);

        // Both document fields are filled before the conversion. With the order as decoded they
        // would be empty anyway, and the check that fromEdit drops them would prove nothing.
        EditOrderStateModel printed = *order;
        printed.pdfFile = QByteArray("%PDF");
        printed.fileName = QStringLiteral("Pedido_1");
        const ViewOrderStateModel view = ViewOrderStateModel::fromEdit(printed);
        QCOMPARE(view.id, order->id);
        QCOMPARE(view.products, order->products);
        QCOMPARE(view.pricesList, order->pricesList);
        QVERIFY(!view.pdfFile && !view.fileName);

        const EditOrderStateModel empty = EditOrderStateModel::empty();
        QCOMPARE(empty.client, ClientModel::blank());
        QVERIFY(empty.products.isEmpty() && empty.numberOrder.isEmpty() && !empty.comment);
        QCOMPARE(ViewOrderStateModel::empty().client, ClientModel::blank());
    }

    // Comparing new orders skips the bytes of the PDF but not its file name or the client search
    // text. Code that looks for changes by comparing states will therefore not notice a new
    // pdfFile alone.
    void newOrdersIgnoreTheirDocument() {
        NewOrderStateModel first;
        NewOrderStateModel printed = first;
        printed.pdfFile = QByteArray("%PDF");
        QVERIFY(printed == first);
        printed.fileName = QStringLiteral("Pedido_1");
        QVERIFY(printed != first);
        NewOrderStateModel searched = first;
        searched.searchClientRuc = QStringLiteral("0912");
        QVERIFY(searched != first);
        QCOMPARE(first.client, ClientModel::blank());
    }

    void prefilledInvoices() {
        const auto invoice = Json::decode<NewInvoiceStateModel>(text(newInvoice()));
        QVERIFY(invoice);
        QCOMPARE(invoice->orderNumbers, (QStringList{"001-000021", "001-000022"}));
        QCOMPARE(invoice->orderIds, (QList<qint64>{21, 22}));

        // An invoice made straight from products has no order behind it. The missing id becomes an
        // empty optional, while the two missing lists become empty lists, so callers can loop over
        // them without a check.
        QJsonObject bare = newInvoice();
        for (const char *key : {"id", "orderNumbers", "orderIds"})
            bare.remove(key);
        const auto fromProducts = Json::decode<NewInvoiceStateModel>(text(bare));
        QVERIFY(fromProducts);
        QVERIFY(!fromProducts->id);
        QCOMPARE(fromProducts->orderNumbers, QStringList()); // empty lists, not absent
        QCOMPARE(fromProducts->orderIds, QList<qint64>());

        // Its first payment names no order.
        CreateInvoiceRequest payment;
        // Both sides are optional, so an absent id travels on and is written as null, not as 0.
        // The loop variable below hides the builder line() of the same name.
        payment.orderHeaderId = fromProducts->id;
        for (const OrderProductModel &line : fromProducts->products)
            payment.products.append(InvoiceProductRequest::fromLine(line));
        const QByteArray json = Json::encode(payment);
        QVERIFY(json.contains(R"("orderHeaderId":null,)"));
        QVERIFY(json.contains(R"("products":[{"productId":1,"quantity":2.0,"price":0.35,)"
                              R"("discount":10.0,"total":0.63}])"));
    }

    // A credit note can be prefilled without sellers and without an invoice date, but the sellers
    // list itself is sent, if only as an empty one.
    void prefilledCreditNotes() {
        const auto note = Json::decode<NewCreditNoteStateModel>(text(newCreditNote()));
        QVERIFY(note && note->invoiceDate && note->sellers.isEmpty());
        QJsonObject bare = newCreditNote();
        bare.remove("invoiceDate");
        const auto undated = Json::decode<NewCreditNoteStateModel>(text(bare));
        QVERIFY(undated && !undated->invoiceDate);
        QCOMPARE(NewCreditNoteStateModel().client, ClientModel::blank());
    }

    void viewedDocuments() {
        const auto invoice = Json::decode<ViewInvoiceStateModel>(text(viewInvoice()));
        QVERIFY(invoice);
        QCOMPARE(invoice->payments.first().invoiceHeaderId, 17);
        ViewInvoiceStateModel printed = *invoice;
        printed.pdfFile = QByteArray("%PDF");
        printed.fileName = QStringLiteral("Factura");
        // Unlike the check on the edited order, this one goes there and back: the attached
        // document makes the copy unequal, and withoutDocument must clear both pdfFile and
        // fileName to make it equal again. For a state with no document it changes nothing, as the
        // credit note below shows.
        QVERIFY(printed != *invoice);
        QCOMPARE(printed.withoutDocument(), *invoice);
        const ViewInvoiceStateModel empty = ViewInvoiceStateModel::empty();
        QVERIFY(empty.payments.isEmpty() && empty.invoiceNumber.isEmpty() && empty.id == 0);

        const auto note = Json::decode<ViewCreditNoteStateModel>(text(viewCreditNote()));
        QVERIFY(note && !note->invoiceDate && note->creditNoteDate);
        QCOMPARE(note->withoutDocument(), *note);
        const ViewCreditNoteStateModel emptyNote = ViewCreditNoteStateModel::empty();
        // The two numbers hold an empty text and are not absent, whereas the invoice date is
        // absent. Code that tests these optionals for presence will find the numbers set in an
        // empty state.
        QCOMPARE(emptyNote.invoiceNumber, std::optional<QString>(QString()));
        QCOMPARE(emptyNote.creditNoteNumber, std::optional<QString>(QString()));
        QVERIFY(!emptyNote.invoiceDate && emptyNote.state.isEmpty());
    }

    void linesGoOutAsRequests() {
        const auto order = Json::decode<EditOrderStateModel>(text(editOrder()));
        QVERIFY(order);
        OrderProductModel line = order->products.first();
        line.discountPercent = 3; // the request carries the line's discount, not this
        const OrderProductRequest request = OrderProductRequest::fromLine(line);
        // The expected values are product id 1, quantity 2, price 0.35, discount 10 and total
        // 0.63. Had discountPercent been used, the discount would be 3.
        QCOMPARE(request, (OrderProductRequest{1, 2.0, 0.35, 10.0, 0.63}));
        QCOMPARE(CreditNoteProductRequest::fromLine(line).discount, 10.0);
    }
};

QTEST_GUILESS_MAIN(TestDocumentStates)
#include "tst_document_states.moc"
