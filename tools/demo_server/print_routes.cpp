// The printed documents: the client asks for an order, an invoice or a credit
// note and gets the PDF as a base64 text.
#include "document_pdf.h"
#include "refusal.h"
#include "routes.h"
#include "store.h"

#include <QJsonArray>

namespace {
using Access = ApiServer::Access;
} // namespace

void addPrintRoutes(Resources r) {
    r.api.post("/PrintTemplates/Template", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        const QString type = body.filledText("type");
        if (type != QLatin1String("OR") && type != QLatin1String("IN") &&
            type != QLatin1String("CN"))
            throw Refusal::notFound(
                QStringLiteral("This server prints orders, invoices and credit notes only."));
        QStringList labels;
        if (body.has("translations")) {
            for (const QJsonValue &label : body.list("translations"))
                labels.append(label.toString());
        }
        const QString comment = body.optionalText("comment").value_or(QString());
        if (type == QLatin1String("IN")) {
            const auto invoiceId = body.optionalInteger("invoiceId");
            if (!invoiceId)
                throw Refusal::badInput(QStringLiteral("\"invoiceId\" must name an invoice."));
            const QJsonObject invoice = r.store.row(QStringLiteral("invoices"), *invoiceId);
            const QByteArray pdf = DocumentPdf::order(r.store, invoiceAsOrder(r.store, invoice),
                                                      labels, comment, DocumentPdf::Title::invoice);
            return Reply::json(QString::fromLatin1(pdf.toBase64()));
        }
        if (type == QLatin1String("CN")) {
            const auto creditNoteId = body.optionalInteger("creditNoteId");
            if (!creditNoteId)
                throw Refusal::badInput(
                    QStringLiteral("\"creditNoteId\" must name a credit note."));
            // A credit note has the invoice's shape, under its own number.
            QJsonObject creditNote = r.store.row(QStringLiteral("creditNotes"), *creditNoteId);
            creditNote.insert(QStringLiteral("invoiceNumber"),
                              creditNote.value(QLatin1String("creditNoteNumber")));
            creditNote.insert(QStringLiteral("invoiceDate"),
                              creditNote.value(QLatin1String("creditNoteDate")));
            const QByteArray pdf =
                DocumentPdf::order(r.store, invoiceAsOrder(r.store, creditNote), labels, comment,
                                   DocumentPdf::Title::creditNote);
            return Reply::json(QString::fromLatin1(pdf.toBase64()));
        }

        const auto orderId = body.optionalInteger("orderId");
        QJsonObject order;
        if (orderId && *orderId != 0) {
            order = r.store.row(QStringLiteral("orders"), *orderId);
        } else if (const auto newest = r.store.latest(QStringLiteral("orders"));
                   body.flag("isShowOnly", false) && newest) {
            // A template preview shows the newest order.
            order = *newest;
        } else {
            throw Refusal::badInput(QStringLiteral("\"orderId\" must name an order."));
        }
        const QByteArray pdf = DocumentPdf::order(r.store, order, labels, comment);
        return Reply::json(QString::fromLatin1(pdf.toBase64()));
    });
}
