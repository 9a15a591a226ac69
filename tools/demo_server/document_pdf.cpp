/*
 * Draws an order, invoice or credit note as a PDF held in memory and returns its bytes. The print
 * function resolves each label from the request with an English fallback, then hands text to a
 * small page writer that keeps a running vertical position, so the order of the calls is the order
 * on paper. Amounts come ready from the document's figures; nothing is added up here. The painter
 * has to finish before the buffer is read, which is why the drawing sits in a block of its own.
 */
#include "document_pdf.h"

#include "store.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {
// The positions of the labels in a print request, and the English ones.
enum Label {
    // These numbers index both the request's label list and the English list below, so the two
    // must stay in step. Gaps such as 4 to 7 are labels a request carries but this print does not
    // use.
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
// Looked up by position with no bounds check, so it must reach at least the highest Label value.
// Words repeat because the position counts, not the text: "RUC" at 1 belongs to the company, at 9
// to the client.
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

QString text(const QJsonObject &object, const char *key) {
    // A missing key or a value that is not a string gives an empty string, so an absent field
    // prints as nothing after its label.
    return object.value(QLatin1String(key)).toString();
}

QString day(const QString &isoText) {
    // A stamp with an offset is moved to the machine's own time zone before printing. Text that
    // does not parse gives an invalid date, which formats as an empty string.
    return QDateTime::fromString(isoText, Qt::ISODate)
        .toLocalTime()
        .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// "IVA 15%", "ICE 0.36 $".
QString rate(const DocumentFigures::TaxRow &row) {
    // The three texts go into one arg() call, which fills the places in a single pass; a type name
    // that itself held "%2" would stay as it is.
    return QStringLiteral("%1 %2%3").arg(row.typeName(), QString::number(row.value()),
                                         row.perUnit() ? QStringLiteral(" $")
                                                       : QStringLiteral("%"));
}

// Writes rows top-down on one page.
class Page {
public:
    // Keeps a reference to the painter, so the painter must outlive the page.
    Page(QPainter &painter, int width)
        : _painter(painter)
        , _width(width) {}

    void line(const QString &text, int size = 10, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft) {
        QFont font(QStringLiteral("DejaVu Sans"), size);
        font.setBold(bold);
        _painter.setFont(font);
        // The metrics depend on the font just set, so this must follow setFont; the position then
        // moves by this height plus two points.
        const int height = _painter.fontMetrics().height();
        _painter.drawText(QRect(0, _y, _width, height), int(align) | Qt::AlignVCenter, text);
        _y += height + 2;
    }
    // One table row: the first column left, the others right-aligned. The
    // headers (bold) break into lines where a language's word is too long for
    // its column ("Precio unitario"); the other cells keep to one line.
    void row(const QStringList &cells, bool bold = false) {
        // The widths add up to 515, the 595 points of an A4 page less its two margins of 40. A
        // change to the margins or to one column has to keep that sum.
        static const int widths[] = {235, 70, 70, 60, 80};
        QFont font(QStringLiteral("DejaVu Sans"), 9);
        font.setBold(bold);
        _painter.setFont(font);
        const QFontMetrics metrics = _painter.fontMetrics();
        int height = metrics.height();
        // The row grows to its tallest wrapped header. The 1000 is just ample room to measure in,
        // and the 6 points taken off each width are the gutter between columns.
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
            // An overlong cell is cut with an ellipsis, so a long item name cannot run into the
            // quantity.
            const QString cell =
                bold ? cells.at(i) : metrics.elidedText(cells.at(i), Qt::ElideRight, widths[i] - 6);
            // Aligned to the bottom, so a one-line header sits level with the last line of a
            // wrapped one beside it.
            _painter.drawText(QRect(x, _y, widths[i] - 6, height),
                              int(align) | Qt::AlignBottom | (bold ? Qt::TextWordWrap : 0), cell);
            x += widths[i];
        }
        _y += height + 3;
    }
    // A figure under the table: its label on the left, the amount in the last column.
    void figure(const QString &label, const QString &amount, bool bold = false) {
        // The three empty cells push the amount into the fifth column, under the totals of the
        // lines.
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
} // namespace

QByteArray DocumentPdf::print(const Store &store, const Document &document,
                              const QStringList &given, const QString &comment) {
    // An empty label counts as absent, so a client can leave a gap in its list and get the English
    // word there.
    const auto label = [&given](Label which) {
        return which < given.size() && !given.at(which).isEmpty() ? given.at(which)
                                                                  : english.at(which);
    };
    const QJsonObject &company = store.company();
    const auto user = store.findUser(document.userId);
    // Chosen once, as the heading appears both in the file's title and on the page.
    const Label heading = document.title == Title::invoice      ? InvoiceLabel
                          : document.title == Title::creditNote ? CreditNoteLabel
                                                                : OrderLabel;
    const auto paymentType = [&label](const QString &type) {
        if (type == QLatin1String("Cash"))
            return label(CashLabel);
        if (type == QLatin1String("Check"))
            return label(CheckLabel);
        if (type == QLatin1String("CreditCard"))
            return label(CreditCardLabel);
        if (type == QLatin1String("WireTransfer"))
            return label(WireTransferLabel);
        // A type outside the four is printed under its stored name.
        return type;
    };

    // Declared outside the block so that it outlives the writer. At the block's end the painter
    // goes first, then the writer, and by then the PDF's closing parts are in the buffer.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72); // one unit is one point
        writer.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Point);
        writer.setTitle(QStringLiteral("%1 %2").arg(label(heading), document.number));
        writer.setCreator(QStringLiteral("kelo-demo-server"));
        QPainter painter(&writer);
        Page page(painter, writer.width());

        page.line(text(company, "name"), 15, true);
        page.line(QStringLiteral("%1: %2").arg(label(RucLabel), text(company, "ruc")));
        page.line(QStringLiteral("%1: %2, %3, %4")
                      .arg(label(AddressLabel), text(company, "mainSt"), text(company, "sideSt"),
                           text(company, "city")));
        page.line(QStringLiteral("%1: %2").arg(label(PhoneLabel), text(company, "phone")));
        page.gap(10);
        page.line(QStringLiteral("%1 %2").arg(label(heading), document.number), 13, true);
        page.line(QStringLiteral("%1: %2").arg(label(DateLabel), day(document.createdAt)));
        // Printed when the document corrects an invoice. The first ten characters of "dd/MM/yyyy
        // HH:mm" are the date without the hour.
        if (!document.correctedNumber.isEmpty())
            page.line(QStringLiteral("%1 %2 (%3)")
                          .arg(label(InvoiceLabel), document.correctedNumber,
                               day(document.correctedDate).left(10)));
        page.rule();
        // A document without a client skips this block, while the rules above and below are still
        // drawn.
        if (const auto &client = document.client) {
            page.line(QStringLiteral("%1: %2").arg(label(ClientLabel), text(*client, "name")), 10,
                      true);
            page.line(QStringLiteral("%1: %2").arg(label(ClientRucLabel), text(*client, "ruc")));
            page.line(QStringLiteral("%1: %2, %3")
                          .arg(label(ClientAddressLabel), text(*client, "address"),
                               text(*client, "city")));
            page.line(QStringLiteral("%1: %2").arg(label(ClientPhoneLabel),
                                                   text(*client, "phoneNumber")));
            page.line(QStringLiteral("%1: %2").arg(label(EmailLabel), text(*client, "email")));
        }
        page.rule();

        page.row({label(ItemLabel), label(QuantityLabel), label(UnitPriceLabel),
                  label(DiscountLabel), label(TotalLabel)},
                 true);
        // Ten significant digits keep a quantity such as 1234567.5 out of exponent form, and 'g'
        // prints 2 rather than 2.000000.
        for (const Line &line : document.lines)
            page.row({line.name, QString::number(line.quantity, 'g', 10),
                      Money::fromWire(line.price).text(),
                      QStringLiteral("%1 %").arg(line.discountPercent), line.total.text()});
        page.rule();

        // The parts of the total, each as it adds to it.
        const DocumentFigures &figures = document.figures;
        page.figure(label(SubtotalLabel), figures.subtotal.text());
        // The sign is turned so that the column adds up: a subtotal of 100.00, a discount of
        // -10.00 and a tax of 13.50 make 103.50.
        page.figure(label(DiscountLabel), (-figures.discount).text());
        for (const DocumentFigures::TaxRow &row : figures.taxes) {
            if (!row.isBase())
                page.figure(rate(row), row.amount.text());
        }
        page.figure(label(TotalLabel), figures.total.text(), true);

        // A tax document names the base of each rate, as "Subtotal IVA 15%".
        if (document.title != Title::order) {
            page.gap(6);
            // Walks the same rows with another filter: a row skipped above for isBase() can still
            // show its base here, while per-unit rates are left out.
            for (const DocumentFigures::TaxRow &row : figures.taxes) {
                if (!row.perUnit())
                    page.figure(QStringLiteral("%1 %2").arg(label(SubtotalLabel), rate(row)),
                                row.base.text());
            }
        }
        if (!document.payments.isEmpty()) {
            page.gap(6);
            page.line(label(PaymentMethodLabel), 9, true);
            for (const auto &[type, amount] : document.payments)
                page.figure(paymentType(type), amount.text());
        }
        page.gap(12);
        // A user the store no longer finds costs the print this line, nothing else.
        if (user)
            page.line(QStringLiteral("%1: %2").arg(label(UserLabel), text(*user, "name")));
        if (!document.comment.isEmpty())
            page.line(document.comment);
        if (!comment.isEmpty())
            page.line(comment, 9);
    }
    return buffer.data();
}
