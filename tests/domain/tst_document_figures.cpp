#include "records/orders/order_product_model.h"
#include "records/shared/calculations/calc_utilities.h"
#include "records/shared/calculations/document_figures.h"
#include "records/shared/calculations/ecuadorian_calculations.h"
#include "records/shared/calculations/running_figures.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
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

// What the lines add up to in one plain pass, as written down: each line's
// net, its ordinary taxes on the net as it lists them, then its taxes-on-taxes
// on the net plus those; a row per distinct tax in order of first appearance.
RunningFigures::Sums onePass(const Lines &lines, std::optional<double> clientDiscount) {
    RunningFigures::Sums sums;
    const auto rowOf = [&sums](const TaxModel &tax) -> DocumentFigures::TaxSum & {
        for (DocumentFigures::TaxSum &row : sums.taxes) {
            if (row.tax == tax)
                return row;
        }
        sums.taxes.append({tax});
        return sums.taxes.last();
    };
    double total = 0;
    for (const OrderProductModel &l : lines) {
        const double gross = l.price * l.quantity;
        const double net = gross - (l.discountPercent / 100) * gross;
        sums.subtotal += net;
        const QList<ProductTaxModel> taxes = l.product.taxes.value_or(QList<ProductTaxModel>());
        for (const ProductTaxModel &t : taxes)
            rowOf(t.tax);
        double ordinary = 0;
        double onTax = 0;
        for (const bool onTaxes : {false, true}) {
            const double base = onTaxes ? net + ordinary : net;
            for (const ProductTaxModel &t : taxes) {
                if ((t.tax.taxOnTax == "TaxOnTax") != onTaxes)
                    continue;
                const double amount =
                    t.tax.useValue ? t.tax.value * l.quantity : (t.tax.value / 100) * base;
                (onTaxes ? onTax : ordinary) += amount;
                rowOf(t.tax).amount += amount;
                rowOf(t.tax).base += base;
            }
        }
        total = ((total + net) + ordinary) + onTax;
    }
    if (clientDiscount)
        total = total - (*clientDiscount / 100) * total;
    sums.total = CalcUtilities::roundDouble(total, 4);
    return sums;
}

// Two doubles the same to the last bit, shown as both values when not.
QByteArray sameBits(double a, double b) {
    if (std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b))
        return {};
    return QByteArray::number(a, 'g', 17) + " against " + QByteArray::number(b, 'g', 17);
}

// Where two sums differ, or nothing.
QByteArray differenceOf(const RunningFigures::Sums &kept, const RunningFigures::Sums &fresh) {
    if (kept.taxes.size() != fresh.taxes.size())
        return "the number of rows";
    QByteArray at = sameBits(kept.subtotal, fresh.subtotal);
    if (!at.isEmpty())
        return "subtotal " + at;
    if (!(at = sameBits(kept.total, fresh.total)).isEmpty())
        return "total " + at;
    for (qsizetype i = 0; i < kept.taxes.size(); ++i) {
        if (!(kept.taxes.at(i).tax == fresh.taxes.at(i).tax))
            return "the tax of row " + QByteArray::number(i);
        if (!(at = sameBits(kept.taxes.at(i).amount, fresh.taxes.at(i).amount)).isEmpty())
            return "the amount of row " + QByteArray::number(i) + ": " + at;
        if (!(at = sameBits(kept.taxes.at(i).base, fresh.taxes.at(i).base)).isEmpty())
            return "the base of row " + QByteArray::number(i) + ": " + at;
    }
    return {};
}

// Random documents of an editor and random changes to them, as a user makes
// them: lines added, removed, moved or edited, the client's discount changed.
class RandomEdits {
public:
    explicit RandomEdits(quint32 seed)
        : _random(seed) {}

    QRandomGenerator &random() { return _random; }

    // A line of up to three taxes, now and then one tax listed twice.
    OrderProductModel someLine() {
        QList<TaxModel> taxes;
        for (int t = _random.bounded(0, 4); t > 0; --t)
            taxes.append(_pool.at(_random.bounded(_pool.size())));
        if (_random.bounded(8) == 0)
            taxes << _twice << _twice;
        const double quantity =
            _random.bounded(2) ? _random.bounded(1, 20) : _random.bounded(1, 400) / 100.0;
        return line(_prices.at(_random.bounded(_prices.size())), quantity,
                    _discounts.at(_random.bounded(_discounts.size())), taxes);
    }

    Lines someLines(int most) {
        Lines lines;
        for (int i = _random.bounded(0, most); i > 0; --i)
            lines.append(someLine());
        return lines;
    }

    // One change; the line changed in place, when it is one.
    std::optional<qsizetype> change(Lines &lines, std::optional<double> &clientDiscount) {
        const int at = lines.isEmpty() ? 0 : _random.bounded(int(lines.size()));
        switch (lines.isEmpty() ? 0 : _random.bounded(10)) {
        case 0:
            lines.insert(at, someLine());
            return std::nullopt;
        case 1:
            lines.append(someLine());
            return std::nullopt;
        case 2:
            lines.removeAt(at);
            return std::nullopt;
        case 3:
            lines.move(at, _random.bounded(int(lines.size())));
            return std::nullopt;
        case 4:
            clientDiscount = _clientDiscounts.at(_random.bounded(_clientDiscounts.size()));
            return std::nullopt;
        case 5:
            lines[at].quantity += _random.bounded(2) ? 1 : -0.25;
            break;
        case 6:
            lines[at].price = _prices.at(_random.bounded(_prices.size()));
            break;
        case 7:
            lines[at].discountPercent = _discounts.at(_random.bounded(_discounts.size()));
            break;
        default:
            lines[at].product.taxes = someLine().product.taxes;
        }
        return at;
    }

private:
    QRandomGenerator _random;
    const TaxModel _twice = tax(6, "ICE", 1.25, false);
    const QList<TaxModel> _pool{ice, iva15, iva0, fixedHalf, irbp, _twice};
    const QList<double> _prices{0.1, 0.35, 1.005, 2.2, 2.675, 4.99, 7.45, 10, 123.456};
    const QList<double> _discounts{0, 0, 5, 10, 12.5, 33.333};
    const QList<std::optional<double>> _clientDiscounts{std::nullopt, 0.0, 5.0, 12.5};
};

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
        for (quint32 seed = 1; seed <= 150; ++seed) {
            RandomEdits edits(seed);
            Lines lines = edits.someLines(40);
            std::optional<double> clientDiscount;
            RunningFigures kept;
            RunningFigures told;
            for (int change = 0; change < 40; ++change) {
                const std::optional<qsizetype> changed = edits.change(lines, clientDiscount);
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

    // The kept sums after bursts of changes, additions and removals are the
    // sums of one plain pass to the last bit, told which line changed or not;
    // the total and subtotal are the calculations' own.
    void keptSumsEqualOnePassExactly() {
        for (quint32 seed = 1; seed <= 60; ++seed) {
            RandomEdits edits(seed);
            Lines lines = edits.someLines(seed % 3 == 0 ? 300 : 30);
            std::optional<double> clientDiscount;
            RunningFigures kept;
            RunningFigures told;
            for (int burst = 0; burst < 30; ++burst) {
                // Told which line changed when one alone changed in place.
                const int changes = edits.random().bounded(1, 7);
                std::optional<qsizetype> changed = edits.change(lines, clientDiscount);
                for (int change = 1; change < changes; ++change) {
                    edits.change(lines, clientDiscount);
                    changed.reset();
                }
                const RunningFigures::Sums fresh = onePass(lines, clientDiscount);
                const QByteArray where =
                    "seed " + QByteArray::number(seed) + ", burst " + QByteArray::number(burst);
                const QByteArray keptAt = differenceOf(kept.sumsOf(lines, clientDiscount), fresh);
                QVERIFY2(keptAt.isEmpty(), (where + ": " + keptAt).constData());
                const QByteArray toldAt =
                    differenceOf(told.sumsOf(lines, clientDiscount, changed), fresh);
                QVERIFY2(toldAt.isEmpty(), (where + ", told: " + toldAt).constData());
                const EcuadorianCalculations calculations;
                QVERIFY2(
                    sameBits(fresh.total, calculations.calculateOrderTotal(lines, clientDiscount))
                        .isEmpty(),
                    where.constData());
                QVERIFY2(sameBits(fresh.subtotal, calculations.calculateSubtotal(lines)).isEmpty(),
                         where.constData());
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestDocumentFigures)
#include "tst_document_figures.moc"
