#include "contract/money/money_rule.h"
#include "records/orders/order_product_model.h"
#include "records/shared/calculations/document_figures.h"
#include "records/shared/calculations/running_figures.h"

#include "exact_double.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
using Lines = QList<money_rule::Line>;

money_rule::Tax percent(int group, double value) {
    return {group, value, false, false};
}
money_rule::Tax perUnit(int group, double value) {
    return {group, value, true, false};
}
// On the line's net plus its ordinary taxes.
money_rule::Tax onTaxes(money_rule::Tax tax) {
    tax.onTax = true;
    return tax;
}

// The rows as "label: amount (base)", a zero rate's as "label: base (base)",
// in the order shown.
QStringList rowsOf(const money_rule::Figures &figures, const QStringList &labels) {
    QStringList rows;
    for (const money_rule::TaxFigure &row : figures.taxes)
        rows << QStringLiteral("%1: %2 (%3)")
                    .arg(labels.at(row.group),
                         row.isBase ? QStringLiteral("base") : QString::number(row.amount))
                    .arg(row.base);
    return rows;
}

// The client's records: a tax, and a line of a product carrying taxes.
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
                       const std::optional<QList<TaxModel>> &taxes) {
    OrderProductModel line;
    line.product.id = 1;
    line.product.price = price;
    if (taxes) {
        QList<ProductTaxModel> entries;
        for (const TaxModel &t : *taxes)
            entries.append(ProductTaxModel{.productId = 1, .taxId = t.id, .tax = t});
        line.product.taxes = entries;
    }
    line.quantity = quantity;
    line.price = price;
    line.discountPercent = discountPercent;
    // Neither is read by the rule.
    line.discount = 99;
    line.total = -1;
    return line;
}

using Records = QList<OrderProductModel>;

// The total as the rule is written down, in one plain pass: each line's net,
// its ordinary taxes on the net, then its taxes on taxes on the net plus
// those; the client's discount off that sum; to 4 places, then to the cent.
qint64 writtenTotal(const Records &lines, std::optional<double> clientDiscount) {
    double total = 0;
    for (const OrderProductModel &l : lines) {
        const double gross = l.price * l.quantity;
        const double net = gross - (l.discountPercent / 100) * gross;
        const QList<ProductTaxModel> taxes = l.product.taxes.value_or(QList<ProductTaxModel>());
        double ordinary = 0;
        double onTax = 0;
        for (const bool second : {false, true}) {
            for (const ProductTaxModel &t : taxes) {
                if ((t.tax.taxOnTax == "TaxOnTax") != second)
                    continue;
                const double base = second ? net + ordinary : net;
                (second ? onTax : ordinary) +=
                    t.tax.useValue ? t.tax.value * l.quantity : (t.tax.value / 100) * base;
            }
        }
        total = ((total + net) + ordinary) + onTax;
    }
    if (clientDiscount)
        total = total - (*clientDiscount / 100) * total;
    const double toFour = std::round(total * 10000) / 10000;
    return std::llround(std::round(toFour * 100) / 100 * 100);
}

// Random documents of an editor and random changes to them, as a user makes
// them: lines added, removed, moved or edited, the client's discount changed.
class RandomEdits {
public:
    explicit RandomEdits(quint32 seed)
        : _random(seed) {}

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
                    _discounts.at(_random.bounded(_discounts.size())),
                    _random.bounded(6) == 0 ? std::nullopt : std::optional(taxes));
    }

    Records someLines(int most) {
        Records lines;
        for (int i = _random.bounded(0, most); i > 0; --i)
            lines.append(someLine());
        return lines;
    }

    std::optional<double> someClientDiscount() {
        return _clientDiscounts.at(_random.bounded(_clientDiscounts.size()));
    }

    void change(Records &lines, std::optional<double> &clientDiscount) {
        const int at = lines.isEmpty() ? 0 : _random.bounded(int(lines.size()));
        switch (lines.isEmpty() ? 0 : _random.bounded(10)) {
        case 0:
            lines.insert(at, someLine());
            break;
        case 1:
            lines.append(someLine());
            break;
        case 2:
            lines.removeAt(at);
            break;
        case 3:
            lines.move(at, _random.bounded(int(lines.size())));
            break;
        case 4:
            clientDiscount = someClientDiscount();
            break;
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
    }

private:
    QRandomGenerator _random;
    const TaxModel _twice = tax(6, "ICE", 1.25, false);
    const QList<TaxModel> _pool{ice, iva15, iva0, fixedHalf, irbp, _twice};
    const QList<double> _prices{0.1, 0.35, 1.005, 2.2, 2.675, 4.99, 7.45, 10, 123.456};
    const QList<double> _discounts{0, 0, 5, 10, 12.5, 33.333};
    const QList<std::optional<double>> _clientDiscounts{std::nullopt, 0.0, 5.0, 10.0, 12.5};
};
} // namespace

// The one rule every panel, paper and stored document's figures come from.
class TestMoneyRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rounded_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        // 2.675 × 100 is exactly 267.5 in floating point; 1.005 × 100 is 100.49999999999999.
        QTest::newRow("2.675 to 2") << 2.675 << 2 << 2.68;
        QTest::newRow("1.005 to 2") << 1.005 << 2 << 1.0;
        QTest::newRow("-2.5 to 0") << -2.5 << 0 << -3.0;
        QTest::newRow("2.5 to 0") << 2.5 << 0 << 3.0;
        QTest::newRow("0.125 to 2") << 0.125 << 2 << 0.13;
        QTest::newRow("-0.125 to 2") << -0.125 << 2 << -0.13;
        QTest::newRow("just below a half") << 0.49999999999999994 << 0 << 0.0;
        QTest::newRow("order total to 4") << 31.136249999999997 << 4 << 31.1362;
        QTest::newRow("shown total to 2") << 31.1362 << 2 << 31.14;
        QTest::newRow("tax to 3") << 4.2749999999999995 << 3 << 4.275;
        QTest::newRow("5 places, no decimal correction") << 1.234565 << 5 << 1.23456;
        QTest::newRow("already round") << 5.55 << 3 << 5.55;
        QTest::newRow("zero") << 0.0 << 2 << 0.0;
        QTest::newRow("infinity") << inf << 2 << inf;
        QTest::newRow("minus infinity") << -inf << 3 << -inf;
        QTest::newRow("product overflows") << 1e307 << 2 << 1e307;
    }
    void rounded() {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(double, expected);
        QCOMPARE(exact(money_rule::rounded(value, places)), exact(expected));
    }

    void notANumberPassesThrough() { QVERIFY(std::isnan(money_rule::rounded(std::nan(""), 2))); }

    // What a line adds, to the last bit: the order of the operations is part
    // of the result.
    void lineAmounts_data() {
        QTest::addColumn<money_rule::Line>("line");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QList<double>>("charges"); // amount, base; per tax as listed
        QTest::addColumn<double>("total");

        // gross − (d / 100) × gross; gross × (1 − d / 100) would give 0.255.
        QTest::newRow("net in its order of operations")
            << money_rule::Line{3, 0.1, 15, {}} << 0.25500000000000006 << 0.044999999999999984
            << QList<double>{} << 0.25500000000000006;
        QTest::newRow("a percentage of the net") << money_rule::Line{2, 10, 0, {percent(0, 15)}}
                                                 << 20.0 << 0.0 << QList<double>{3, 20} << 23.0;
        QTest::newRow("an amount per unit, whatever the net")
            << money_rule::Line{3, 999, 50, {perUnit(0, 0.25)}} << 1498.5 << 1498.5
            << QList<double>{0.75, 1498.5} << 1499.25;
        // Price 10, quantity 3, 10 % off; 0.5 per unit and 15 % on net plus taxes.
        QTest::newRow("a tax on the net and the other taxes, listed first")
            << money_rule::Line{3, 10, 10, {onTaxes(percent(1, 15)), perUnit(0, 0.5)}} << 27.0
            << 3.0 << QList<double>{4.2749999999999995, 28.5, 1.5, 27} << 32.775;
        QTest::newRow("a fixed tax on taxes")
            << money_rule::Line{3, 10, 0, {onTaxes(perUnit(0, 0.25))}} << 30.0 << 0.0
            << QList<double>{0.75, 30} << 30.75;
        QTest::newRow("a zero rate charges nothing on its base")
            << money_rule::Line{2, 50, 0, {percent(0, 0), onTaxes(percent(1, 15))}} << 100.0 << 0.0
            << QList<double>{0, 100, 15, 100} << 115.0;
        QTest::newRow("one tax listed twice charges twice")
            << money_rule::Line{1, 100, 0, {percent(0, 12), percent(0, 12)}} << 100.0 << 0.0
            << QList<double>{12, 100, 12, 100} << 124.0;
        QTest::newRow("a negative quantity") << money_rule::Line{-2, 10, 0, {percent(0, 12)}}
                                             << -20.0 << 0.0 << QList<double>{-2.4, -20} << -22.4;
    }
    void lineAmounts() {
        QFETCH(money_rule::Line, line);
        QFETCH(double, net);
        QFETCH(double, discount);
        QFETCH(QList<double>, charges);
        QFETCH(double, total);
        const money_rule::LineAmounts amounts = money_rule::lineAmounts(line);
        QCOMPARE(exact(amounts.net), exact(net));
        QCOMPARE(exact(amounts.discount), exact(discount));
        QCOMPARE(exact(money_rule::net(line.quantity, line.price, line.discountPercent)),
                 exact(net));
        QList<double> made;
        for (const money_rule::Charge &charge : amounts.charges)
            made << charge.amount << charge.base;
        QCOMPARE(made, charges);
        QCOMPARE(exact(amounts.total()), exact(total));
        QCOMPARE(amounts.charges.size(), line.taxes.size());
    }

    // A document's figures: each a part of the total to the cent.
    void figures_data() {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<double>("clientDiscount");
        QTest::addColumn<std::optional<qint64>>("keptTotal");
        QTest::addColumn<QList<qint64>>("figures"); // subtotal, discount, taxes, total (cents)
        QTest::addColumn<QStringList>("rows");
        const std::optional<qint64> none;
        const QStringList iva{"IVA 15", "IVA 0"};

        QTest::newRow("no lines") << Lines{} << QStringList{} << 10.0 << none
                                  << QList<qint64>{0, 0, 0, 0} << QStringList{};
        // 5.50 × 15 % is 0.825: the half cent goes to the tax, as the total takes it.
        QTest::newRow("a half cent of tax")
            << Lines{{1, 5.5, 0, {percent(0, 15)}}, {1, 1.5, 0, {percent(1, 0)}}} << iva << 0.0
            << none << QList<qint64>{700, 0, 83, 783}
            << QStringList{"IVA 0: base (150)", "IVA 15: 83 (550)"};
        // The tax after the client's discount: 15 % of 20 less 10 %.
        QTest::newRow("client discount")
            << Lines{{2, 10, 0, {percent(0, 15)}}} << iva << 10.0 << none
            << QList<qint64>{2000, 200, 270, 2070} << QStringList{"IVA 15: 270 (1800)"};
        // Line discounts are in the subtotal already; the discount is the client's.
        QTest::newRow("line and client discounts")
            << Lines{{2, 10, 10, {percent(0, 15)}}} << iva << 10.0 << none
            << QList<qint64>{1800, 180, 243, 1863} << QStringList{"IVA 15: 243 (1620)"};
        // ICE per unit, IVA on the net plus the ICE, and a zero rate, less 5 %:
        // 7.70 - 0.385 + 0.684 + 1.050225 = 9.049225, shown 9.05; the cents
        // go to the largest rests.
        QTest::newRow("per unit, on taxes and a zero rate, client discount")
            << Lines{{2, 2.2, 0, {perUnit(0, 0.36), onTaxes(percent(1, 15))}},
                     {3, 0.35, 0, {percent(2, 0)}},
                     {1, 2.25, 0, {onTaxes(percent(1, 15))}}}
            << QStringList{"ICE", "IVA 15", "IVA 0"} << 5.0 << none
            << QList<qint64>{770, 38, 173, 905}
            << QStringList{"ICE: 68 (418)", "IVA 0: base (100)", "IVA 15: 105 (700)"};
        // Price 10, quantity 3, 10 % off; 0.5 per unit and 15 % on net plus
        // taxes; client 5 %: 32.775 less 5 % is 31.136249999999997, to 4
        // places 31.1362, shown 31.14.
        QTest::newRow("worked example")
            << Lines{{3, 10, 10, {perUnit(0, 0.5), onTaxes(percent(1, 15))}}}
            << QStringList{"ICE", "IRBPNR"} << 5.0 << none << QList<qint64>{2700, 135, 549, 3114}
            << QStringList{"ICE: 143 (2565)", "IRBPNR: 406 (2708)"};
        // Ordered by label; equal labels keep the order the lines first list them in.
        QTest::newRow("rows by label, then first listed")
            << Lines{{1, 10, 0, {percent(0, 10), percent(1, 20)}}, {1, 10, 0, {percent(2, 5)}}}
            << QStringList{"Z", "B", "B"} << 0.0 << none << QList<qint64>{2000, 0, 350, 2350}
            << QStringList{"B: 200 (1000)", "B: 50 (1000)", "Z: 100 (1000)"};
        // Three rows of 1/3 cent each and a subtotal of 1/3: the cents owed go
        // to the largest rests, the first of equal ones first.
        QTest::newRow("cents by largest remainder")
            << Lines{{1, 1.0 / 3, 0, {perUnit(0, 1.0 / 3), perUnit(1, 1.0 / 3)}}}
            << QStringList{"A", "B"} << 0.0 << none << QList<qint64>{33, 0, 67, 100}
            << QStringList{"A: 34 (33)", "B: 33 (33)"};
        // A document stored before its figures were keeps its total: the parts
        // are shared over it, the cents owed given to the largest rests.
        QTest::newRow("a kept total above the parts")
            << Lines{{1, 10.004, 0, {percent(0, 10)}}} << QStringList{"IVA"} << 0.0
            << std::optional<qint64>(1102) << QList<qint64>{1001, 0, 101, 1102}
            << QStringList{"IVA: 101 (1000)"};
        // ... and cents too many taken back from the smallest rests, the
        // client's discount (here none, a rest of 0) first.
        QTest::newRow("a kept total below the parts")
            << Lines{{1, 10.004, 0, {percent(0, 10)}}} << QStringList{"IVA"} << 0.0
            << std::optional<qint64>(1098) << QList<qint64>{1000, 1, 99, 1098}
            << QStringList{"IVA: 99 (1000)"};
    }
    void figures() {
        QFETCH(Lines, lines);
        QFETCH(QStringList, labels);
        QFETCH(double, clientDiscount);
        QFETCH(std::optional<qint64>, keptTotal);
        QFETCH(QList<qint64>, figures);
        QFETCH(QStringList, rows);
        const money_rule::Figures shown =
            money_rule::figures(lines, labels, clientDiscount, keptTotal);
        QCOMPARE(rowsOf(shown, labels), rows);
        QCOMPARE((QList<qint64>{shown.subtotal, shown.discount, shown.taxTotal(), shown.total}),
                 figures);
        QCOMPARE(shown.subtotal - shown.discount + shown.taxTotal(), shown.total);
    }

    // The client's records go to the rule as they are: a tax is "TaxOnTax"
    // exactly, equal taxes are one row, a line without a tax list has none.
    void documentFigures_data() {
        QTest::addColumn<Records>("lines");
        QTest::addColumn<std::optional<double>>("clientDiscount");
        QTest::addColumn<QStringList>("rows"); // "name value: amount (base)"
        QTest::addColumn<qint64>("total");
        TaxModel renamed = irbp;
        renamed.type.name = QStringLiteral("IRBP");
        const TaxModel lowerCase = tax(7, "Other", 15, false, "taxontax");
        const TaxModel iva12 = tax(8, "IVA", 12, false);

        QTest::newRow("worked example")
            << Records{line(10, 3, 10, QList<TaxModel>{fixedHalf, irbp})} << std::optional(5.0)
            << QStringList{"ICE 0.5: 143 (2565)", "IRBPNR 15: 406 (2708)"} << qint64(3114);
        QTest::newRow("equal taxes of several lines are one row")
            << Records{line(10, 1, 0, QList<TaxModel>{iva12}),
                       line(5, 2, 0, QList<TaxModel>{iva12})}
            << std::optional<double>() << QStringList{"IVA 12: 240 (2000)"} << qint64(2240);
        QTest::newRow("taxes equal but for a field are rows apart")
            << Records{line(10, 1, 0, QList<TaxModel>{irbp}),
                       line(10, 1, 0, QList<TaxModel>{renamed})}
            << std::optional<double>()
            << QStringList{"IRBP 15: 150 (1000)", "IRBPNR 15: 150 (1000)"} << qint64(2300);
        // Only exactly "TaxOnTax" is a tax on taxes: 100 + 12 + 15, not 100 + 12 + 16.8.
        QTest::newRow("taxontax in lower case is ordinary")
            << Records{line(100, 1, 0, QList<TaxModel>{iva12, lowerCase})}
            << std::optional<double>()
            << QStringList{"IVA 12: 1200 (10000)", "Other 15: 1500 (10000)"} << qint64(12700);
        QTest::newRow("no tax list beside a taxed line")
            << Records{line(20, 1, 0, std::nullopt), line(10, 1, 0, QList<TaxModel>{iva12})}
            << std::optional(5.0) << QStringList{"IVA 12: 114 (950)"} << qint64(2964);
        QTest::newRow("a zero rate shows its base")
            << Records{line(50, 2, 0, QList<TaxModel>{iva0, irbp})} << std::optional<double>()
            << QStringList{"IRBPNR 15: 1500 (10000)", "IVA 0: 0 (10000)"} << qint64(11500);
    }
    void documentFigures() {
        QFETCH(Records, lines);
        QFETCH(std::optional<double>, clientDiscount);
        QFETCH(QStringList, rows);
        QFETCH(qint64, total);
        const DocumentFigures shown = DocumentFigures::of(lines, clientDiscount);
        QStringList made;
        for (const DocumentFigures::TaxRow &row : shown.taxes)
            made << QStringLiteral("%1 %2: %3 (%4)")
                        .arg(row.tax.type.name)
                        .arg(row.tax.value)
                        .arg(row.amount)
                        .arg(row.base);
        QCOMPARE(made, rows);
        QCOMPARE(shown.total, total);
        QCOMPARE(shown.total, writtenTotal(lines, clientDiscount));
        QCOMPARE(shown.subtotal - shown.discount + shown.taxTotal(), shown.total);
    }

    // Whatever the document, the parts add up to the total and the total is
    // the rule as written down, to the cent; no part strays from its own value
    // by a cent or more.
    void partsAlwaysMakeTheTotal() {
        for (quint32 seed = 1; seed <= 400; ++seed) {
            RandomEdits random(seed);
            const Records lines = random.someLines(12);
            const std::optional<double> clientDiscount = random.someClientDiscount();
            const DocumentFigures shown = DocumentFigures::of(lines, clientDiscount);
            const QByteArray where = "seed " + QByteArray::number(seed);
            QVERIFY2(shown.subtotal - shown.discount + shown.taxTotal() == shown.total,
                     where.constData());
            QVERIFY2(shown.total == writtenTotal(lines, clientDiscount), where.constData());
            double subtotal = 0;
            for (const OrderProductModel &l : lines)
                subtotal += l.price * l.quantity - (l.discountPercent / 100) * l.price * l.quantity;
            QVERIFY2(std::abs(shown.subtotal - subtotal * 100) < 1.5, where.constData());
            const double share = clientDiscount.value_or(0) / 100;
            QVERIFY2(std::abs(shown.discount - share * subtotal * 100) < 1.5, where.constData());
        }
    }

    // An editor's figures kept across changes (each change works out again
    // only the lines it touched) equal the figures worked out afresh, after
    // every change of every kind, row by row.
    void keptFiguresEqualFreshOnes() {
        for (quint32 seed = 1; seed <= 150; ++seed) {
            RandomEdits edits(seed);
            Records lines = edits.someLines(40);
            std::optional<double> clientDiscount;
            RunningFigures kept;
            for (int change = 0; change < 40; ++change) {
                edits.change(lines, clientDiscount);
                const QByteArray where =
                    "seed " + QByteArray::number(seed) + ", change " + QByteArray::number(change);
                QVERIFY2(kept.of(lines, clientDiscount) ==
                             DocumentFigures::of(lines, clientDiscount),
                         where.constData());
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestMoneyRule)
#include "tst_money_rule.moc"
