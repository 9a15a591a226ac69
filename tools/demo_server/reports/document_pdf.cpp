#include "reports/document_pdf.h"

#include "reports/pdf_file.h"
#include "store/store.h"
#include "store/stored_row.h"

#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {
// The positions of the labels in a print request, and the English ones.
enum Label {
    CompanyLabel = 0,
    RucLabel = 1,
    AddressLabel = 2,
    PhoneLabel = 3,
    DateLabel = 8,
    ClientRucLabel = 9,
    ClientLabel = 10,
    ClientPhoneLabel = 11,
    ClientAddressLabel = 12,
    EmailLabel = 13,
    ItemLabel = 15,
    QuantityLabel = 16,
    UnitPriceLabel = 17,
    DiscountLabel = 18,
    TotalLabel = 19,
    SubtotalLabel = 22,
    PaymentMethodLabel = 23,
    UserLabel = 25,
    CashLabel = 28,
    CheckLabel = 29,
    CreditCardLabel = 30,
    WireTransferLabel = 31,
    OrderLabel = 32,
    InvoiceLabel = 33,
    CreditNoteLabel = 34,
};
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

QString day(const QString &isoText) {
    return QDateTime::fromString(isoText, Qt::ISODate)
        .toLocalTime()
        .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// "IVA 15%", "ICE 0.36 $".
QString rate(const TaxRow &tax) {
    return QStringLiteral("%1 %2%3").arg(tax.typeName(), QString::number(tax.rate()),
                                         tax.perUnit() ? QStringLiteral(" $")
                                                       : QStringLiteral("%"));
}

// Writes rows top-down on one page.
class Page {
public:
    Page(QPainter &painter, int width)
        : _painter(painter)
        , _width(width) {}

    void line(const QString &text, int size = 10, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft) {
        QFont font(QStringLiteral("DejaVu Sans"), size);
        font.setBold(bold);
        _painter.setFont(font);
        const int height = _painter.fontMetrics().height();
        _painter.drawText(QRect(0, _y, _width, height), int(align) | Qt::AlignVCenter, text);
        _y += height + 2;
    }
    // One table row: the first column left, the others right-aligned. The
    // headers (bold) break into lines where a language's word is too long for
    // its column ("Precio unitario"); the other cells keep to one line.
    void row(const QStringList &cells, bool bold = false) {
        static const int widths[] = {235, 70, 70, 60, 80};
        QFont font(QStringLiteral("DejaVu Sans"), 9);
        font.setBold(bold);
        _painter.setFont(font);
        const QFontMetrics metrics = _painter.fontMetrics();
        int height = metrics.height();
        if (bold) {
            for (int i = 0; i < cells.size() && i < 5; ++i)
                height = std::max(height, metrics
                                              .boundingRect(QRect(0, 0, widths[i] - 6, 1000),
                                                            Qt::TextWordWrap, cells.at(i))
                                              .height());
        }
        int x = 0;
        for (int i = 0; i < cells.size() && i < 5; ++i) {
            const Qt::Alignment align = i == 0 ? Qt::AlignLeft : Qt::AlignRight;
            const QString cell =
                bold ? cells.at(i) : metrics.elidedText(cells.at(i), Qt::ElideRight, widths[i] - 6);
            _painter.drawText(QRect(x, _y, widths[i] - 6, height),
                              int(align) | Qt::AlignBottom | (bold ? Qt::TextWordWrap : 0), cell);
            x += widths[i];
        }
        _y += height + 3;
    }
    // A figure under the table: its label on the left, the amount in the last column.
    void figure(const QString &label, const QString &amount, bool bold = false) {
        row({label, {}, {}, {}, amount}, bold);
    }
    void rule() {
        _painter.drawLine(0, _y + 2, _width, _y + 2);
        _y += 8;
    }
    void gap(int points) { _y += points; }

private:
    QPainter &_painter;
    int _width;
    int _y = 0;
};
// The labels of a print request, by position, or English where it has fewer.
class Labels {
public:
    explicit Labels(const QStringList &given)
        : _given(given) {}

    QString operator()(Label which) const {
        return which < _given.size() && !_given.at(which).isEmpty() ? _given.at(which)
                                                                    : english.at(which);
    }
    // A payment type as stored ("Cash", "CreditCard"...) in the request's words.
    QString paymentType(const QString &type) const {
        if (type == QLatin1String("Cash"))
            return (*this)(CashLabel);
        if (type == QLatin1String("Check"))
            return (*this)(CheckLabel);
        if (type == QLatin1String("CreditCard"))
            return (*this)(CreditCardLabel);
        if (type == QLatin1String("WireTransfer"))
            return (*this)(WireTransferLabel);
        return type;
    }

private:
    const QStringList &_given;
};

void companyHeading(Page &page, const StoredRow &company, const Labels &label) {
    page.line(company.text("name"), 15, true);
    page.line(QStringLiteral("%1: %2").arg(label(RucLabel), company.text("ruc")));
    page.line(QStringLiteral("%1: %2, %3, %4")
                  .arg(label(AddressLabel), company.text("mainSt"), company.text("sideSt"),
                       company.text("city")));
    page.line(QStringLiteral("%1: %2").arg(label(PhoneLabel), company.text("phone")));
    page.gap(10);
}

void documentHeading(Page &page, const DocumentPdf::Document &document, const QString &heading,
                     const Labels &label) {
    page.line(heading, 13, true);
    page.line(QStringLiteral("%1: %2").arg(label(DateLabel), day(document.createdAt)));
    if (!document.correctedNumber.isEmpty())
        page.line(QStringLiteral("%1 %2 (%3)")
                      .arg(label(InvoiceLabel), document.correctedNumber,
                           day(document.correctedDate).left(10)));
    page.rule();
}

void clientBlock(Page &page, const StoredRow &client, const Labels &label) {
    page.line(QStringLiteral("%1: %2").arg(label(ClientLabel), client.text("name")), 10, true);
    page.line(QStringLiteral("%1: %2").arg(label(ClientRucLabel), client.text("ruc")));
    page.line(QStringLiteral("%1: %2, %3")
                  .arg(label(ClientAddressLabel), client.text("address"), client.text("city")));
    page.line(QStringLiteral("%1: %2").arg(label(ClientPhoneLabel), client.text("phoneNumber")));
    page.line(QStringLiteral("%1: %2").arg(label(EmailLabel), client.text("email")));
}

void linesTable(Page &page, const QList<DocumentPdf::Line> &lines, const Labels &label) {
    page.row({label(ItemLabel), label(QuantityLabel), label(UnitPriceLabel), label(DiscountLabel),
              label(TotalLabel)},
             true);
    for (const DocumentPdf::Line &line : lines)
        page.row({line.name, QString::number(line.quantity, 'g', 10),
                  Money::fromWire(line.price).text(),
                  QStringLiteral("%1 %").arg(line.discountPercent), line.total.text()});
    page.rule();
}

// The parts of the total, each as it adds to it; a tax document also names
// the base of each rate, as "Subtotal IVA 15%".
void figuresBlock(Page &page, const DocumentFigures &figures, bool taxDocument,
                  const Labels &label) {
    page.figure(label(SubtotalLabel), figures.subtotal.text());
    page.figure(label(DiscountLabel), (-figures.discount).text());
    for (const DocumentFigures::TaxFigure &row : figures.taxes) {
        if (!row.isBase())
            page.figure(rate(row.tax), row.amount.text());
    }
    page.figure(label(TotalLabel), figures.total.text(), true);
    if (!taxDocument)
        return;
    page.gap(6);
    for (const DocumentFigures::TaxFigure &row : figures.taxes) {
        if (!row.tax.perUnit())
            page.figure(QStringLiteral("%1 %2").arg(label(SubtotalLabel), rate(row.tax)),
                        row.base.text());
    }
}

void paymentsBlock(Page &page, const QList<std::pair<QString, Money>> &payments,
                   const Labels &label) {
    if (payments.isEmpty())
        return;
    page.gap(6);
    page.line(label(PaymentMethodLabel), 9, true);
    for (const auto &[type, amount] : payments)
        page.figure(label.paymentType(type), amount.text());
}
} // namespace

QByteArray DocumentPdf::print(const Store &store, const Document &document,
                              const QStringList &given, const QString &comment) {
    const Labels label(given);
    const auto user = store.findUser(document.userId);
    const Label heading = document.title == Title::invoice      ? InvoiceLabel
                          : document.title == Title::creditNote ? CreditNoteLabel
                                                                : OrderLabel;
    const QString title = QStringLiteral("%1 %2").arg(label(heading), document.number);
    PdfFile file(title, 40);
    Page page(file.painter(), file.writer().width());
    companyHeading(page, store.company(), label);
    documentHeading(page, document, title, label);
    if (document.client)
        clientBlock(page, *document.client, label);
    page.rule();
    linesTable(page, document.lines, label);
    figuresBlock(page, document.figures, document.title != Title::order, label);
    paymentsBlock(page, document.payments, label);
    page.gap(12);
    if (user)
        page.line(QStringLiteral("%1: %2").arg(label(UserLabel), StoredRow(*user).text("name")));
    if (!document.comment.isEmpty())
        page.line(document.comment);
    if (!comment.isEmpty())
        page.line(comment, 9);
    return file.finished();
}
