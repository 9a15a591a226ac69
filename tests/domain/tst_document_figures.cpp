#include "records/orders/order_product_model.h"
#include "records/shared/calculations/calc_utilities.h"
#include "records/shared/calculations/document_figures.h"
#include "records/shared/calculations/ecuadorian_calculations.h"
#include "records/shared/calculations/running_figures.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {
TaxModel tax(int id, const QString &name, double value, bool useValue,
             const QString &taxOnTax = QString()) {
    TaxModel made;
    made.id = id;
    made.type.id = id;
    made.type.name = name;
    made.value = value;
    made.taxOnTax = taxOnTax;
    made.useValue = useValue;
    return made;
}

const TaxModel ice = tax(3, "ICE", 0.36, true);                // 0.36 per unit
const TaxModel iva15 = tax(1, "IVA", 15, false, "TaxOnTax");   // on net + ICE
const TaxModel iva0 = tax(2, "IVA", 0, false);                 // a zero rate
const TaxModel fixedHalf = tax(4, "ICE", 0.5, true);           // 0.5 per unit
const TaxModel irbp = tax(5, "IRBPNR", 15, false, "TaxOnTax"); // on net + the others

OrderProductModel line(double price, double quantity, double discountPercent,
                       const QList<TaxModel> &taxes) {
    OrderProductModel line;
    line.product.id = 1;
    line.product.price = price;
    if (!taxes.isEmpty()) {
        QList<ProductTaxModel> entries;
        for (const TaxModel &t : taxes)
            entries.append(ProductTaxModel{.productId = 1, .taxId = t.id, .tax = t});
        line.product.taxes = entries;
    }
    line.quantity = quantity;
    line.price = price;
    line.discountPercent = discountPercent;
    return line;
}

using Lines = QList<OrderProductModel>;

// The rows as "name value unit: amount (base)", in the order shown.
QStringList rowsOf(const DocumentFigures &figures) {
    QStringList rows;
    for (const DocumentFigures::TaxRow &row : figures.taxes)
        rows << QStringLiteral("%1 %2%3: %4 (%5)")
                    .arg(row.tax.type.name)
                    .arg(row.tax.value)
                    .arg(row.tax.useValue ? "$" : "%")
                    .arg(row.amount)
                    .arg(row.base);
    return rows;
}

qint64 specTotalInCents(const Lines &lines, std::optional<double> clientDiscount) {
    const double total = EcuadorianCalculations().calculateOrderTotal(lines, clientDiscount);
    return std::llround(CalcUtilities::roundDouble(total, 2) * 100);
}
} // namespace

// The figures a document shows: each a part of the total to the cent, the
// total the calculations' own.
class TestDocumentFigures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void figures_data() {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<std::optional<double>>("clientDiscount");
        QTest::addColumn<QList<qint64>>("figures"); // subtotal, discount, taxes, total (cents)
        QTest::addColumn<QStringList>("rows");
        const std::optional<double> none;
        QTest::newRow("no lines") << Lines{} << std::optional(10.0) << QList<qint64>{0, 0, 0, 0}
                                  << QStringList{};
        // 5.50 × 15 % is 0.825: the half cent goes to the tax, as the total takes it.
        QTest::newRow("a half cent of tax")
            << Lines{line(5.5, 1, 0, {iva15}), line(1.5, 1, 0, {iva0})} << none
            << QList<qint64>{700, 0, 83, 783}
            << QStringList{"IVA 15%: 83 (550)", "IVA 0%: 0 (150)"};
        // The tax after the client's discount: 15 % of 20 less 10 %.
        QTest::newRow("client discount")
            << Lines{line(10, 2, 0, {iva15})} << std::optional(10.0)
            << QList<qint64>{2000, 200, 270, 2070} << QStringList{"IVA 15%: 270 (1800)"};
        // Line discounts are in the subtotal already; the discount is the client's.
        QTest::newRow("line and client discounts")
            << Lines{line(10, 2, 10, {iva15})} << std::optional(10.0)
            << QList<qint64>{1800, 180, 243, 1863} << QStringList{"IVA 15%: 243 (1620)"};
        // ICE per unit, IVA on the net plus the ICE, and a zero rate, less 5 %:
        // 7.70 - 0.385 + 0.684 + 1.050225 = 9.049225, shown 9.05; the cents
        // go to the largest rests.
        QTest::newRow("ICE, IVA and 0 % with a client discount")
            << Lines{line(2.2, 2, 0, {ice, iva15}), line(0.35, 3, 0, {iva0}),
                     line(2.25, 1, 0, {iva15})}
            << std::optional(5.0) << QList<qint64>{770, 38, 173, 905}
            << QStringList{"ICE 0.36$: 68 (418)", "IVA 15%: 105 (700)", "IVA 0%: 0 (100)"};
        // Price 10, quantity 3, 10 % off; 0.5 per unit and 15 % on net plus taxes;
        // client 5 %: 31.1362 shown as 31.14.
        QTest::newRow("worked example")
            << Lines{line(10, 3, 10, {fixedHalf, irbp})} << std::optional(5.0)
            << QList<qint64>{2700, 135, 549, 3114}
            << QStringList{"ICE 0.5$: 143 (2565)", "IRBPNR 15%: 406 (2708)"};
    }
    void figures() {
        QFETCH(Lines, lines);
        QFETCH(std::optional<double>, clientDiscount);
        QFETCH(QList<qint64>, figures);
        QFETCH(QStringList, rows);
        const DocumentFigures shown = DocumentFigures::of(lines, clientDiscount);
        QCOMPARE(rowsOf(shown), rows);
        QCOMPARE((QList<qint64>{shown.subtotal, shown.discount, shown.taxTotal(), shown.total}),
                 figures);
        QCOMPARE(shown.total, specTotalInCents(lines, clientDiscount));
    }

    // Whatever the document, the parts add up to the total and the total is
    // the calculations' own, to the cent; no part strays from its own value by
    // a cent or more.
    void partsAlwaysMakeTheTotal() {
        const QList<TaxModel> pool{ice, iva15, iva0, fixedHalf, irbp};
        const QList<double> prices{0.1, 0.35, 1.005, 2.2, 2.675, 4.99, 7.45, 10, 123.456};
        const QList<double> discounts{0, 0, 5, 10, 12.5, 33.333};
        const QList<std::optional<double>> clientDiscounts{std::nullopt, 0.0, 5.0, 10.0, 12.5};
        for (quint32 seed = 1; seed <= 400; ++seed) {
            QRandomGenerator random(seed);
            Lines lines;
            for (int i = random.bounded(0, 12); i > 0; --i) {
                QList<TaxModel> taxes;
                for (int t = random.bounded(0, 3); t > 0; --t)
                    taxes.append(pool.at(random.bounded(pool.size())));
                const double quantity =
                    random.bounded(2) ? random.bounded(1, 20) : random.bounded(1, 400) / 100.0;
                lines.append(line(prices.at(random.bounded(prices.size())), quantity,
                                  discounts.at(random.bounded(discounts.size())), taxes));
            }
            const std::optional<double> clientDiscount =
                clientDiscounts.at(random.bounded(clientDiscounts.size()));
            const DocumentFigures shown = DocumentFigures::of(lines, clientDiscount);
            const QByteArray where = "seed " + QByteArray::number(seed);
            QVERIFY2(shown.subtotal - shown.discount + shown.taxTotal() == shown.total,
                     where.constData());
            QVERIFY2(shown.total == specTotalInCents(lines, clientDiscount), where.constData());
            double subtotal = 0;
            for (const OrderProductModel &l : lines)
                subtotal += l.price * l.quantity - (l.discountPercent / 100) * l.price * l.quantity;
            QVERIFY2(std::abs(shown.subtotal - subtotal * 100) < 1.5, where.constData());
            const double share = clientDiscount.value_or(0) / 100;
            QVERIFY2(std::abs(shown.discount - share * subtotal * 100) < 1.5, where.constData());
        }
    }

    // An editor's figures kept across changes (each change works out again
    // only the lines it touched, found by comparing them or told by the
    // editor) equal the figures worked out afresh, after every change of
    // every kind, to the cent and row by row.
    void keptFiguresEqualFreshOnes() {
        const QList<TaxModel> pool{ice, iva15, iva0, fixedHalf, irbp};
        const QList<double> prices{0.1, 0.35, 1.005, 2.2, 2.675, 4.99, 7.45, 10, 123.456};
        const QList<double> discounts{0, 0, 5, 10, 12.5, 33.333};
        const QList<std::optional<double>> clientDiscounts{std::nullopt, 0.0, 5.0, 12.5};
        for (quint32 seed = 1; seed <= 150; ++seed) {
            QRandomGenerator random(seed);
            const auto someLine = [&] {
                QList<TaxModel> taxes;
                for (int t = random.bounded(0, 3); t > 0; --t)
                    taxes.append(pool.at(random.bounded(pool.size())));
                return line(prices.at(random.bounded(prices.size())), random.bounded(1, 20),
                            discounts.at(random.bounded(discounts.size())), taxes);
            };
            Lines lines;
            for (int i = random.bounded(0, 40); i > 0; --i)
                lines.append(someLine());
            std::optional<double> clientDiscount;
            RunningFigures kept;
            RunningFigures told;
            for (int change = 0; change < 40; ++change) {
                const int at = lines.isEmpty() ? 0 : random.bounded(int(lines.size()));
                std::optional<qsizetype> changed = at; // a change of one line says which
                switch (lines.isEmpty() ? 0 : random.bounded(8)) {
                case 0:
                    lines.append(someLine());
                    changed.reset();
                    break;
                case 1:
                    lines.prepend(someLine());
                    changed.reset();
                    break;
                case 2:
                    lines.removeAt(at);
                    changed.reset();
                    break;
                case 3:
                    lines[at].quantity += random.bounded(2) ? 1 : -0.5;
                    break;
                case 4:
                    lines[at].price = prices.at(random.bounded(prices.size()));
                    break;
                case 5:
                    lines[at].discountPercent = discounts.at(random.bounded(discounts.size()));
                    break;
                case 6:
                    lines[at].product.taxes = someLine().product.taxes;
                    break;
                default:
                    clientDiscount = clientDiscounts.at(random.bounded(clientDiscounts.size()));
                    changed.reset();
                }
                const DocumentFigures running = kept.of(lines, clientDiscount);
                const DocumentFigures toldOne = told.of(lines, clientDiscount, changed);
                const DocumentFigures fresh = DocumentFigures::of(lines, clientDiscount);
                const QByteArray where =
                    "seed " + QByteArray::number(seed) + ", change " + QByteArray::number(change);
                QVERIFY2(running == fresh, where.constData());
                QVERIFY2(toldOne == fresh, where.constData());
                QVERIFY2(running.total == specTotalInCents(lines, clientDiscount),
                         where.constData());
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestDocumentFigures)
#include "tst_document_figures.moc"
