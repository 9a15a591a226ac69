// The printed documents: the client asks for an order, an invoice or a credit
// note and gets the PDF as a base64 text. A template's preview prints the
// newest document of the template's type.
#include "http/refusal.h"
#include "reports/document_pdf.h"
#include "resources/orders/order_pricing.h"
#include "resources/templates/template_routes.h"
#include "store/rows/document_row.h"
#include "store/rows/order_row.h"
#include "store/rows/payment_row.h"
#include "store/store.h"

#include <QJsonArray>

namespace {

Reply printed(const Store &store, const DocumentPdf::Document &document, const QStringList &labels,
              const QString &comment) {
    return Reply::json(
        QString::fromLatin1(DocumentPdf::print(store, document, labels, comment).toBase64()));
}

// An order as it was priced: its lines with the taxes they kept, its figures.
DocumentPdf::Document orderDocument(const Store &store, const OrderRow &order) {
    DocumentPdf::Document printed{
        .title = DocumentPdf::Title::order,
        .number = order.orderNumber(),
        .createdAt = order.createdAt(),
        .client = store.find(QStringLiteral("clients"), order.clientId()),
        .userId = order.userId(),
        .comment = order.text("comment"),
        .figures = OrderPricing(store).figuresOf(order.json()),
    };
    for (const QJsonValue &value : order.lines()) {
        const OrderLineRow line = value.toObject();
        const std::optional<StoredRow> product =
            store.find(QStringLiteral("products"), line.productId());
        printed.lines.append({product ? product->text("name") : QString(), line.quantity(),
                              line.price(), line.discountPercent(), line.subtotal()});
    }
    return printed;
}

// An invoice or a credit note as it was made: its lines and client as
// stored, its figures, and its payments (or refunds) from `paymentsTable`.
DocumentPdf::Document taxDocument(const Store &store, const DocumentRow &stored,
                                  DocumentPdf::Title title, const QString &paymentsTable,
                                  const char *numberKey, const char *dateKey) {
    const bool isCreditNote = title == DocumentPdf::Title::creditNote;
    DocumentPdf::Document printed{
        .title = title,
        .number = stored.text(numberKey),
        .createdAt = stored.text(dateKey),
        .client = stored.client(),
        .userId = stored.userId(),
        .comment = stored.comment(),
        .figures = DocumentFigures::ofDocument(stored.json()),
    };
    for (const QJsonValue &value : stored.products()) {
        const DocumentLineRow line = value.toObject();
        const double gross = line.price() * line.quantity();
        const Money total = line.value("total").isDouble()
                                ? line.total()
                                : Money::fromWire(gross - (line.discountPercent() / 100) * gross);
        printed.lines.append({StoredRow(line.product()).text("name"), line.quantity(), line.price(),
                              line.discountPercent(), total});
    }
    for (const PaymentRow payment : store.linked(paymentsTable,
                                                 isCreditNote ? QStringLiteral("creditNoteHeaderId")
                                                              : QStringLiteral("invoiceHeaderId"),
                                                 stored.id()))
        printed.payments.append({payment.paymentType(), payment.valuePaid()});
    return printed;
}
} // namespace

namespace templates {

Reply print(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const QString type = body.filledText("type");
    if (type != QLatin1String("OR") && type != QLatin1String("IN") && type != QLatin1String("CN"))
        throw Refusal::notFound(
            QStringLiteral("This server prints orders, invoices and credit notes only."));
    QStringList labels;
    if (body.has("translations")) {
        for (const QJsonValue &label : body.list("translations"))
            labels.append(label.toString());
    }
    const QString comment = body.optionalText("comment").value_or(QString());
    const bool preview = body.flag("isShowOnly", false);
    if (const auto templateId = body.optionalInteger("templateId"); preview && templateId)
        r.store.row(QStringLiteral("templates"), *templateId);
    // The document asked for; for a preview without one, the newest of its table.
    const auto document = [&](const char *idKey, const QString &table, const QString &what) {
        const auto id = body.optionalInteger(idKey);
        if (id && *id != 0)
            return r.store.row(table, *id);
        if (const auto newest = r.store.latest(table); preview && newest)
            return *newest;
        throw Refusal::badInput(
            QStringLiteral("\"%1\" must name %2.").arg(QLatin1String(idKey), what));
    };
    if (type == QLatin1String("IN")) {
        const QJsonObject invoice =
            document("invoiceId", QStringLiteral("invoices"), QStringLiteral("an invoice"));
        return printed(r.store,
                       taxDocument(r.store, invoice, DocumentPdf::Title::invoice,
                                   QStringLiteral("payments"), "invoiceNumber", "invoiceDate"),
                       labels, comment);
    }
    if (type == QLatin1String("CN")) {
        const QJsonObject creditNote = document("creditNoteId", QStringLiteral("creditNotes"),
                                                QStringLiteral("a credit note"));
        DocumentPdf::Document printedNote =
            taxDocument(r.store, creditNote, DocumentPdf::Title::creditNote,
                        QStringLiteral("refunds"), "creditNoteNumber", "creditNoteDate");
        printedNote.correctedNumber = DocumentRow(creditNote).invoiceNumber();
        printedNote.correctedDate = DocumentRow(creditNote).invoiceDate();
        // The comment a client sends with every document thanks for a
        // purchase: a credit note gives money back.
        return printed(r.store, printedNote, labels, QString());
    }

    const QJsonObject order =
        document("orderId", QStringLiteral("orders"), QStringLiteral("an order"));
    return printed(r.store, orderDocument(r.store, order), labels, comment);
}

} // namespace templates
