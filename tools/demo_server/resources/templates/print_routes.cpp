// The printed documents: the client asks for an order, an invoice or a credit
// note and gets the PDF as a base64 text, made from the shop's template of
// its type (TemplateChoice), or from its receipt template when the client's
// printer takes a roll ("paper": "80mm" or "58mm"). A template's preview
// prints the newest document of the template's type.
#include "http/api_server.h"
#include "http/refusal.h"
#include "reports/document_pdf.h"
#include "reports/template_pdf.h"
#include "resources/orders/order_pricing.h"
#include "resources/templates/template_choice.h"
#include "resources/templates/template_routes.h"
#include "store/rows/document_row.h"
#include "store/rows/order_row.h"
#include "store/rows/payment_row.h"
#include "store/store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>

namespace {

// Printed with the `chosen` template, as the client takes it: a base64 text;
// refused when the template makes too large a document. The template is
// filled in the request's transaction and laid out outside it, on the
// server's few print threads (Call::outside).
QString printed(const Call &call, const Store &store, const DocumentPdf::Document &document,
                const DocumentPdf::Printing &printing, const ChosenTemplate &chosen) {
    DocumentPdf::Page page;
    try {
        page = DocumentPdf::page(store, document, printing, chosen.layout);
    } catch (const TemplateProblem &problem) {
        throw templates::refused(problem);
    }
    const TemplatePaper paper = chosen.paper;
    const QString key =
        QStringLiteral("pdf %1 %2 ").arg(paper.name(), page.title) +
        QString::fromLatin1(
            QCryptographicHash::hash(page.html.toUtf8(), QCryptographicHash::Sha256).toHex());
    const QVariant pdf = call.outside(SlowWork::Printing, key, [page, paper] {
        const QByteArray made =
            TemplatePdf::render(page.html, paper, page.title, &ApiServer::stopping);
        if (made.isEmpty())
            throw Refusal(503, QStringLiteral("The server is stopping; print again shortly."));
        return QVariant(made.toBase64());
    });
    return QString::fromLatin1(pdf.toByteArray());
}

// The paper the client's printer takes, when it asks for a receipt roll.
std::optional<TemplatePaper> rollAsked(const std::optional<QString> &name) {
    if (!name || name->isEmpty())
        return std::nullopt;
    const auto paper = TemplatePaper::named(*name);
    if (!paper)
        throw Refusal::badInput(QStringLiteral("\"paper\" must be A4, 80mm or 58mm."));
    return paper->isRoll() ? paper : std::nullopt;
}

// What a template's preview shows while the shop has no document of its
// type: made-up figures that add up, under a notice that says so.
DocumentPdf::Document sampleDocument(const QString &type) {
    const DocumentPdf::Title title = type == QLatin1String("IN")   ? DocumentPdf::Title::invoice
                                     : type == QLatin1String("CN") ? DocumentPdf::Title::creditNote
                                                                   : DocumentPdf::Title::order;
    DocumentPdf::Document sample{
        .title = title,
        .number = QStringLiteral("001-001-000000001"),
        // To the minute: the layout is made outside the request's runs and
        // kept by the page it lays out, which must be the same in each run.
        .createdAt = QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-dd'T'HH:mm:00'Z'"),
        .client = QJsonObject{{QStringLiteral("name"), QStringLiteral("Consumidor final")},
                              {QStringLiteral("ruc"), QStringLiteral("9999999999999")}},
        .figures = {.subtotal = Money::cents(500),
                    .discount = Money(),
                    .taxes = {},
                    .total = Money::cents(500)},
        .lines = {{QStringLiteral("Sample / Ejemplo 1"), 2, 1.5, 0, Money::cents(300)},
                  {QStringLiteral("Sample / Ejemplo 2"), 1, 2, 0, Money::cents(200)}},
    };
    if (title != DocumentPdf::Title::order)
        sample.payments = {{QStringLiteral("Cash"), Money::cents(500)}};
    if (title == DocumentPdf::Title::creditNote)
        sample.correctedNumber = QStringLiteral("001-001-000000001");
    return sample;
}

const QString sampleNotice = QStringLiteral("No document of this type yet: a sample. / "
                                            "A\u00fan no hay documentos de este tipo: un ejemplo.");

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

QString print(const Resources &r, const Call &call, const GenerateTemplateRequest &request) {
    QString type = request.type;
    if (type != QLatin1String("OR") && type != QLatin1String("IN") && type != QLatin1String("CN"))
        throw Refusal::notFound(
            QStringLiteral("This server prints orders, invoices and credit notes only."));
    DocumentPdf::Printing printing;
    printing.labels = request.translations;
    printing.comment = request.comment;
    const bool preview = request.isShowOnly;
    const std::optional<qint64> templateId = request.templateId;
    const std::optional<TemplatePaper> roll = rollAsked(request.paper);

    ChosenTemplate chosen;
    try {
        if (preview && templateId) {
            // A preview shows the template on the newest document of its type.
            const StoredRow row = r.store.row(QStringLiteral("templates"), *templateId);
            if (const QString stored = row.text("type"); stored == QLatin1String("OR") ||
                                                         stored == QLatin1String("IN") ||
                                                         stored == QLatin1String("CN"))
                type = stored;
            chosen = TemplateChoice::stored(row.json());
        } else {
            chosen = TemplateChoice::forDocument(r.store, type, templateId, roll);
        }
    } catch (const TemplateProblem &problem) {
        throw refused(problem);
    }

    // The document asked for; for a preview without one, the newest of its
    // table, or a sample while there is none.
    const auto document = [&](const char *idKey, const std::optional<qint64> &id,
                              const QString &table,
                              const QString &what) -> std::optional<QJsonObject> {
        if (id && *id != 0)
            return r.store.row(table, *id);
        if (preview)
            return r.store.latest(table);
        throw Refusal::badInput(
            QStringLiteral("\"%1\" must name %2.").arg(QLatin1String(idKey), what));
    };
    std::optional<QJsonObject> stored;
    if (type == QLatin1String("IN"))
        stored = document("invoiceId", request.invoiceId, QStringLiteral("invoices"),
                          QStringLiteral("an invoice"));
    else if (type == QLatin1String("CN"))
        stored = document("creditNoteId", request.creditNoteId, QStringLiteral("creditNotes"),
                          QStringLiteral("a credit note"));
    else
        stored = document("orderId", request.orderId, QStringLiteral("orders"),
                          QStringLiteral("an order"));
    // The comment a client sends with every document thanks for a purchase:
    // a credit note gives money back.
    if (type == QLatin1String("CN"))
        printing.comment.clear();
    if (!stored) {
        printing.notice = sampleNotice;
        return printed(call, r.store, sampleDocument(type), printing, chosen);
    }

    if (type == QLatin1String("IN"))
        return printed(call, r.store,
                       taxDocument(r.store, *stored, DocumentPdf::Title::invoice,
                                   QStringLiteral("payments"), "invoiceNumber", "invoiceDate"),
                       printing, chosen);
    if (type == QLatin1String("CN")) {
        DocumentPdf::Document printedNote =
            taxDocument(r.store, *stored, DocumentPdf::Title::creditNote, QStringLiteral("refunds"),
                        "creditNoteNumber", "creditNoteDate");
        printedNote.correctedNumber = DocumentRow(*stored).invoiceNumber();
        printedNote.correctedDate = DocumentRow(*stored).invoiceDate();
        return printed(call, r.store, printedNote, printing, chosen);
    }
    return printed(call, r.store, orderDocument(r.store, *stored), printing, chosen);
}

} // namespace templates
