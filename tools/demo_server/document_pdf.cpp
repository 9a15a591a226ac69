#include "document_pdf.h"

#include "store.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QJsonArray>
#include <QLocale>
#include <QMap>
#include <QPageSize>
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
    UserLabel = 25,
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

QString money(double amount) {
    const QString digits =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(std::abs(amount), 'f', 2);
    return (amount < 0 ? QStringLiteral("-$ ") : QStringLiteral("$ ")) + digits;
}

QString text(const QJsonObject &object, const char *key) {
    return object.value(QLatin1String(key)).toString();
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

QByteArray DocumentPdf::order(const Store &store, const QJsonObject &order,
                              const QStringList &given, const QString &comment, Title title) {
    const auto label = [&given](Label which) {
        return which < given.size() && !given.at(which).isEmpty() ? given.at(which)
                                                                  : english.at(which);
    };
    const QJsonObject &company = store.company();
    const auto client =
        store.find(QStringLiteral("clients"), order.value(QLatin1String("clientId")).toInteger());
    const auto user = store.findUser(text(order, "userId"));
    const Label heading = title == Title::invoice      ? InvoiceLabel
                          : title == Title::creditNote ? CreditNoteLabel
                                                       : OrderLabel;

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72); // one unit is one point
        writer.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Point);
        writer.setTitle(QStringLiteral("%1 %2").arg(label(heading), text(order, "orderNumber")));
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
        page.line(QStringLiteral("%1 %2").arg(label(heading), text(order, "orderNumber")), 13,
                  true);
        const QDateTime created =
            QDateTime::fromString(text(order, "createdAt"), Qt::ISODate).toLocalTime();
        page.line(QStringLiteral("%1: %2").arg(
            label(DateLabel), created.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
        page.rule();
        if (client) {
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
        QMap<qint64, std::pair<QString, double>> taxRows;
        for (const QJsonValue &value : order.value(QLatin1String("lines")).toArray()) {
            const QJsonObject line = value.toObject();
            const auto product = store.find(QStringLiteral("products"),
                                            line.value(QLatin1String("productId")).toInteger());
            page.row({product ? text(*product, "name") : QString(),
                      QString::number(line.value(QLatin1String("quantity")).toDouble(), 'g', 10),
                      money(line.value(QLatin1String("price")).toDouble()),
                      QStringLiteral("%1 %").arg(
                          line.value(QLatin1String("discountPercent")).toDouble()),
                      money(line.value(QLatin1String("subtotal")).toDouble())});
            for (const QJsonValue &taxValue : line.value(QLatin1String("taxes")).toArray()) {
                const QJsonObject tax = taxValue.toObject();
                const qint64 taxId = tax.value(QLatin1String("taxId")).toInteger();
                auto &entry = taxRows[taxId];
                if (entry.first.isEmpty()) {
                    const auto stored = store.find(QStringLiteral("taxes"), taxId);
                    const auto type =
                        stored ? store.find(QStringLiteral("parameters"),
                                            stored->value(QLatin1String("typeId")).toInteger())
                               : std::nullopt;
                    const bool perUnit = tax.value(QLatin1String("useValue")).toBool();
                    entry.first = QStringLiteral("%1 %2%3").arg(
                        type ? text(*type, "name") : QString(),
                        QString::number(tax.value(QLatin1String("value")).toDouble()),
                        perUnit ? QStringLiteral(" $") : QStringLiteral("%"));
                }
                entry.second += tax.value(QLatin1String("totalTax")).toDouble();
            }
        }
        page.rule();
        page.row({label(SubtotalLabel),
                  {},
                  {},
                  {},
                  money(order.value(QLatin1String("subtotal")).toDouble())});
        page.row({label(DiscountLabel),
                  {},
                  {},
                  {},
                  money(order.value(QLatin1String("discountTotal")).toDouble())});
        for (const auto &[name, amount] : taxRows)
            page.row({name, {}, {}, {}, money(amount)});
        page.row(
            {label(TotalLabel), {}, {}, {}, money(order.value(QLatin1String("total")).toDouble())},
            true);
        page.gap(12);
        if (user)
            page.line(QStringLiteral("%1: %2").arg(label(UserLabel), text(*user, "name")));
        const QString orderComment = text(order, "comment");
        if (!orderComment.isEmpty())
            page.line(orderComment);
        if (!comment.isEmpty())
            page.line(comment, 9);
    }
    return buffer.data();
}
