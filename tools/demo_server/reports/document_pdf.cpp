/*
 * Turns a document into a PDF in three steps, each built on the one before. values() collects the
 * fields, lists and label words a template can use, page() fills the layout's HTML with them and
 * adds the notice, and print() renders that page on the paper. The helpers at the top turn stored
 * values into printed text, mostly through the table of labels. The store is read only while the
 * values are collected, so a page can be rendered later without it.
 */
#include "reports/document_pdf.h"

#include "reports/template_pdf.h"
#include "store/store.h"
#include "store/stored_row.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {
// The English labels, in the order of a print request's.
const QStringList english{
    "Company",  "RUC",           "Address",     "Phone",
    "Emission", "Document type", "Receipt",     "Authorization number",
    "Date",     "RUC",           "Client",      "Phone",
    "Address",  "E-mail",        "Date",        "Item",
    "Quantity", "Unit price",    "Discount",    "Total",
    "Discount", "Rate",          "Subtotal",    "Payment method",
    "Cashier",  "User",          "Comment",     "Tax comment",
    "Cash",     "Check",         "Credit card", "Wire transfer",
    "Order",    "Invoice",       "Credit note", "Change",
};

// The request's words for each label key, English where it has none; a key
// that comes twice takes its first place.
QHash<QString, QString> labelsOf(const QStringList &given) {
    QHash<QString, QString> labels;
    // Keys, given words and `english` are matched by position, so `english` needs an entry for
    // each key: at(i) does not allow an index past its end. A key added or moved in the template's
    // list must be added or moved there too.
    const QStringList &keys = DocumentTemplate::labelKeys();
    for (int i = 0; i < keys.size(); ++i) {
        if (labels.contains(keys.at(i)))
            continue;
        // A word of spaces only counts as missing, so the English one is printed and not a gap.
        const QString word = i < given.size() ? given.at(i).trimmed() : QString();
        labels.insert(keys.at(i), word.isEmpty() ? english.at(i) : word);
    }
    return labels;
}

// The stored time is turned into the server's local time, so a UTC evening can print as the next
// day. Empty or unreadable text gives an empty string.
QString day(const QString &isoText) {
    return QDateTime::fromString(isoText, Qt::ISODate)
        .toLocalTime()
        .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// "IVA 15%", "ICE 0.36 $".
QString rate(const TaxRow &tax) {
    // The three texts go into one arg() call, which fills all places at once; in a chain of calls,
    // a "%1" inside a tax name would be taken for a place to fill.
    return QStringLiteral("%1 %2%3").arg(tax.typeName(), QString::number(tax.rate()),
                                         tax.perUnit() ? QStringLiteral(" $")
                                                       : QStringLiteral("%"));
}

// A payment type as stored ("Cash", "CreditCard"...) in the request's words.
QString paymentType(const QString &type, const QHash<QString, QString> &labels) {
    // Maps stored types to label keys, which are spelled differently: "CreditCard" is labelled
    // under "credit_card". A type that is not listed prints as it is stored.
    static const QHash<QString, QString> keys{{"Cash", "Cash"},
                                              {"Check", "Check"},
                                              {"CreditCard", "credit_card"},
                                              {"WireTransfer", "Wire Transfer"}};
    const QString key = keys.value(type);
    return key.isEmpty() ? type : labels.value(key);
}

// Blank parts are left out with their comma: "Main St", "" and "Quito" give "Main St, Quito".
QString joined(const QStringList &parts) {
    QStringList filled;
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            filled << part.trimmed();
    }
    return filled.join(QStringLiteral(", "));
}

QString title(const DocumentPdf::Document &document, const QHash<QString, QString> &labels) {
    switch (document.title) {
    case DocumentPdf::Title::invoice:
        return labels.value(QStringLiteral("IN"));
    case DocumentPdf::Title::creditNote:
        return labels.value(QStringLiteral("CN"));
    case DocumentPdf::Title::order:
        break;
    }
    return labels.value(QStringLiteral("OR"));
}

// `notice` as the first paragraph of the body.
QString withNotice(const QString &html, const QString &notice) {
    if (notice.isEmpty())
        return html;
    // The notice is plain text, so it is escaped before it goes into the HTML.
    const QString paragraph =
        QStringLiteral("<p style=\"font-weight: bold; color: #b00020;\">%1</p>")
            .arg(notice.toHtmlEscaped());
    // Matches the opening tag with whatever attributes it has, in upper or lower case. The
    // paragraph goes right behind it; HTML without such a tag gets the paragraph in front.
    static const QRegularExpression body(QStringLiteral("<body\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = body.match(html);
    if (!found.hasMatch())
        return paragraph + html;
    return QString(html).insert(found.capturedEnd(), paragraph);
}
} // namespace

TemplateValues DocumentPdf::values(const Store &store, const Document &document,
                                   const Printing &printing) {
    TemplateValues values;
    // Comes first, because the title, the names of the bases and the payment types below are
    // looked up in these labels.
    values.labels = labelsOf(printing.labels);
    TemplateValues::Row &fields = values.fields;

    const StoredRow company = store.company();
    fields.insert("companyName", company.text("name"));
    fields.insert("companyRuc", company.text("ruc"));
    fields.insert("companyAddress",
                  joined({company.text("mainSt"), company.text("sideSt"), company.text("city")}));
    fields.insert("companyPhone", company.text("phone"));

    fields.insert("documentTitle", title(document, values.labels));
    fields.insert("documentNumber", document.number);
    fields.insert("documentDate", day(document.createdAt));
    fields.insert("correctedNumber", document.correctedNumber);
    // day() gives "05/03/2024 14:30"; the first ten characters are the date alone.
    fields.insert("correctedDate", document.correctedDate.isEmpty()
                                       ? QString()
                                       : day(document.correctedDate).left(10));

    // Without a client, none of these fields is set.
    if (document.client) {
        const StoredRow client = *document.client;
        fields.insert("clientName", client.text("name"));
        fields.insert("clientRuc", client.text("ruc"));
        fields.insert("clientAddress", joined({client.text("address"), client.text("city")}));
        fields.insert("clientPhone", client.text("phoneNumber"));
        fields.insert("clientEmail", client.text("email"));
    }

    // The parts of the total, each as it adds to it; a tax document also
    // names the base of each rate, as "Subtotal IVA 15%".
    const DocumentFigures &figures = document.figures;
    fields.insert("subtotal", figures.subtotal.text());
    // The sign is turned so that the printed parts add up: a subtotal of 100, a discount of -10
    // and a tax of 13.50 make 103.50.
    fields.insert("discount", (-figures.discount).text());
    fields.insert("total", figures.total.text());
    for (const DocumentFigures::TaxFigure &row : figures.taxes) {
        // A base row adds no line to the taxes, but can still be listed among the bases below.
        if (!row.isBase())
            values.lists["taxes"].append(
                {{"taxName", rate(row.tax)}, {"taxAmount", row.amount.text()}});
        // An order lists no bases, and a tax charged per unit has no percentage to name one by.
        if (document.title != Title::order && !row.tax.perUnit())
            values.lists["bases"].append(
                {{"baseName",
                  QStringLiteral("%1 %2").arg(values.labels.value("Subtotal"), rate(row.tax))},
                 {"baseAmount", row.base.text()}});
    }
    // Quantities print with up to ten significant digits and no trailing zeros: 3 as "3", 2.5 as
    // "2.5".
    for (const Line &line : document.lines)
        values.lists["lines"].append(
            {{"itemName", line.name},
             {"quantity", QString::number(line.quantity, 'g', 10)},
             {"unitPrice", Money::fromWire(line.price).text()},
             {"discountPercent", QStringLiteral("%1 %").arg(line.discountPercent)},
             {"lineTotal", line.total.text()}});
    for (const auto &[type, amount] : document.payments)
        values.lists["payments"].append(
            {{"paymentType", paymentType(type, values.labels)}, {"paymentAmount", amount.text()}});

    // A user who is not found leaves "userName" unset and does not stop the print.
    if (const auto user = store.findUser(document.userId))
        fields.insert("userName", StoredRow(*user).text("name"));
    fields.insert("documentComment", document.comment);
    fields.insert("printComment", printing.comment);
    return values;
}

DocumentPdf::Page DocumentPdf::page(const Store &store, const Document &document,
                                    const Printing &printing, const DocumentTemplate &layout) {
    // The values are kept in a variable because the PDF's title uses the translated document title
    // again: "Invoice" and the number "15" give "Invoice 15".
    const TemplateValues filled = values(store, document, printing);
    return {withNotice(layout.filled(filled), printing.notice),
            QStringLiteral("%1 %2").arg(filled.fields.value("documentTitle"), document.number)};
}

QByteArray DocumentPdf::print(const Store &store, const Document &document,
                              const Printing &printing, const DocumentTemplate &layout,
                              const TemplatePaper &paper) {
    const Page filled = page(store, document, printing, layout);
    return TemplatePdf::render(filled.html, paper, filled.title);
}
