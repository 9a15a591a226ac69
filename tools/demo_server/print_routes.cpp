// The printed documents: the client asks for an order, an invoice or a credit
// note and gets the PDF as a base64 text. A template's preview prints the
// newest document of the template's type.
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
        // The labels count by their place in the list. An entry that is not a string is added as
        // an empty text, not skipped, so the ones after it keep their places.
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
            // An id of 0 counts as no id: a preview that sends 0 falls through to the newest row,
            // and a real print that sends 0 is refused.
            const auto id = body.optionalInteger(idKey);
            if (id && *id != 0)
                return r.store.row(table, *id);
            // An empty table leaves a preview nothing to show, so it ends in the same refusal as a
            // print without an id.
            if (const auto newest = r.store.latest(table); preview && newest)
                return *newest;
            throw Refusal::badInput(
                QStringLiteral("\"%1\" must name %2.").arg(QLatin1String(idKey), what));
        };
        if (type == QLatin1String("IN")) {
            const QJsonObject invoice =
                document("invoiceId", QStringLiteral("invoices"), QStringLiteral("an invoice"));
            // The PDF is made from the shape of an order, so an invoice is converted first; the
            // Title argument is what still tells the two apart.
            const QByteArray pdf = DocumentPdf::order(r.store, invoiceAsOrder(r.store, invoice),
                                                      labels, comment, DocumentPdf::Title::invoice);
            return Reply::json(QString::fromLatin1(pdf.toBase64()));
        }
        if (type == QLatin1String("CN")) {
            // A credit note has the invoice's shape, under its own number.
            QJsonObject creditNote = document("creditNoteId", QStringLiteral("creditNotes"),
                                              QStringLiteral("a credit note"));
            // A credit note made by the refund route holds the number and date of its invoice in
            // these two fields. They are overwritten before invoiceAsOrder gets the object, and
            // only in this local copy, so the stored row still names the invoice.
            creditNote.insert(QStringLiteral("invoiceNumber"),
                              creditNote.value(QLatin1String("creditNoteNumber")));
            creditNote.insert(QStringLiteral("invoiceDate"),
                              creditNote.value(QLatin1String("creditNoteDate")));
            const QByteArray pdf =
                DocumentPdf::order(r.store, invoiceAsOrder(r.store, creditNote), labels, comment,
                                   DocumentPdf::Title::creditNote);
            return Reply::json(QString::fromLatin1(pdf.toBase64()));
        }

        // Only "OR" gets this far: the check at the top let three types through and the other two
        // have returned.
        const QJsonObject order =
            document("orderId", QStringLiteral("orders"), QStringLiteral("an order"));
        const QByteArray pdf = DocumentPdf::order(r.store, order, labels, comment);
        return Reply::json(QString::fromLatin1(pdf.toBase64()));
    });
}
