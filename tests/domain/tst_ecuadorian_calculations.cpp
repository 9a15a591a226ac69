/*
 * Checks the order calculations against fixed figures and then against one another. The helpers
 * build taxes and order lines, and the constants made from them feed data tables whose rows hold a
 * document and what is expected of it. The single functions are pinned first; the one-pass panel
 * is then compared with those functions on further documents, random ones included, so both ways
 * of calculating must change together. Most doubles go through exact before QCOMPARE, whose own
 * comparison of doubles is fuzzy and would let a difference in the last digits pass.
 */
#include "records/orders/order_product_model.h"
#include "records/shared/calculations/amount_panel.h"
#include "records/shared/calculations/ecuadorian_calculations.h"
#include "records/shared/calculations/order_calculations.h"

#include "exact_double.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>

namespace {

// useValue decides how value is read: true makes it an amount per unit, false a percentage.
// percentCode, type.value and type.valueStr are not set here; the rows that need them set them on
// a copy.
TaxModel tax(int id, const QString &name, double value, bool useValue,
             const QString &taxOnTax = QString()) {
    TaxModel tax;
    tax.id = id;
    tax.type.id = id;
    tax.type.name = name;
    tax.type.type = QStringLiteral("tax_type");
    tax.value = value;
    tax.taxCode = 2;
    tax.taxOnTax = taxOnTax;
    tax.useValue = useValue;
    return tax;
}

// The constants are built from top to bottom before the tests start. workedExample further down
// copies two of them, so it has to stay below them.
const TaxModel fixedHalf = tax(1, "ICE", 0.5, true);                    // 0.5 per unit
const TaxModel onTax15 = tax(2, "IRBPNR", 15, false, "TaxOnTax");       // 15 % on net + taxes
const TaxModel zeroRate = tax(3, "IVA", 0, false);                      // 0 %
const TaxModel fixedOnTax = tax(4, "Fixed", 0.25, true, "TaxOnTax");    // 0.25 per unit
const TaxModel iva12 = tax(5, "IVA", 12, false);                        // 12 %
const TaxModel lowerCase15 = tax(6, "Other", 15, false, "taxontax");    // ordinary
const TaxModel zeroOnTax = tax(7, "Zero on tax", 0, false, "TaxOnTax"); // 0 % on net + taxes

// A line as the calculations read it: quantity, price, discountPercent and the
// product's taxes (none: the product has no tax list). discount and total hold
// values that no calculation may use.
OrderProductModel line(double price, double quantity, double discountPercent,
                       std::optional<QList<TaxModel>> taxes) {
    OrderProductModel line;
    line.product.id = 1;
    line.product.price = price;
    // An absent argument leaves product.taxes untouched, while an empty list is stored as an empty
    // list. The tests treat these as separate cases, so they must not be merged here.
    if (taxes) {
        QList<ProductTaxModel> productTaxes;
        for (const TaxModel &tax : *taxes) {
            // The whole tax is copied into productTax, not just its id, and panelInOnePass reads
            // it back from there to list the distinct taxes.
            ProductTaxModel productTax;
            productTax.productId = 1;
            productTax.taxId = tax.id;
            productTax.tax = tax;
            productTaxes.append(productTax);
        }
        line.product.taxes = productTaxes;
    }
    line.quantity = quantity;
    line.price = price;
    line.discountPercent = discountPercent;
    line.discount = 99;
    line.total = -1;
    return line;
}

using Lines = QList<OrderProductModel>;

// A document drawn from `seed`: awkward prices, quantities and discounts, lines
// without a tax list or with an empty one, a tax twice in a line, and two taxes
// with one id that differ by value.
Lines randomDocument(quint32 seed) {
    // The seed fixes the sequence of draws, and the name of the data row carries it, so a failing
    // document can be run again on its own.
    QRandomGenerator random(seed);
    TaxModel iva12Renamed = iva12;
    iva12Renamed.type.name = QStringLiteral("IVA 12");
    const QList<TaxModel> pool{fixedHalf, onTax15,     zeroRate,  fixedOnTax,
                               iva12,     lowerCase15, zeroOnTax, iva12Renamed};
    // Tiny and large prices in one document, such as 1e-9 beside 123456.789, make the order of
    // summing visible in the last digits. 0 and -3.5 bring in amounts at and below zero.
    const QList<double> prices{0.1, 0.2, 0.3, 1.005, 2.675, 4.99, 10, 0, -3.5, 1e-9, 123456.789};
    // 0 stands twice so that lines without a discount are drawn more often. 100 brings the net to
    // zero, and -10 raises it above the gross.
    const QList<double> discounts{0, 0, 5, 10, 12.5, 33.333, 100, -10};
    Lines lines;
    // bounded leaves out its upper end, so a document has 0 to 39 lines and may be empty.
    const int count = random.bounded(0, 40);
    for (int i = 0; i < count; ++i) {
        std::optional<QList<TaxModel>> taxes;
        // Shape 0, one draw in ten, leaves the tax list absent. Shape 1 draws 0 to 4 taxes and can
        // therefore give an empty list; the other shapes draw 1 to 4.
        const int shape = random.bounded(10);
        if (shape > 0) {
            taxes.emplace();
            for (int t = random.bounded(shape == 1 ? 0 : 1, 5); t > 0; --t)
                taxes->append(pool[random.bounded(pool.size())]);
        }
        // About half of the quantities are whole numbers from 1 to 49, the others fractions from 0
        // up to, but not including, 7.
        const double quantity =
            random.bounded(2) ? random.bounded(1, 50) : random.generateDouble() * 7;
        // The factor 1, 2 or 3 adds prices that have no short binary form: 0.1 × 3 becomes
        // 0.30000000000000004.
        lines.append(line(prices[random.bounded(prices.size())] * (1 + random.bounded(3)), quantity,
                          discounts[random.bounded(discounts.size())], taxes));
    }
    return lines;
}

// `text` with characters of its own, not shared with `text`.
QString apart(const QString &text) {
    // Building from pointer and length copies the characters. A plain QString copy would share
    // them, and then a comparison by address would pass as well as one by content.
    return QString(text.constData(), text.size());
}

// A tax equal to `tax` whose texts are copied apart.
TaxModel copiedApart(const TaxModel &tax) {
    // The plain copy still shares its texts with the original, so each text is replaced below. A
    // text field added to the model has to be added here too.
    TaxModel copy = tax;
    copy.type.code = apart(tax.type.code);
    copy.type.name = apart(tax.type.name);
    copy.type.type = apart(tax.type.type);
    // valueStr is optional and may only be dereferenced when it holds a value; an absent one stays
    // absent in the copy.
    if (tax.type.valueStr)
        copy.type.valueStr = apart(*tax.type.valueStr);
    copy.taxOnTax = apart(tax.taxOnTax);
    return copy;
}

// Each line carries `base` and one variant of it, in turn with `onTax15`
// first or last, so that every variant's row must be told from the base's.
Lines besideVariants(const TaxModel &base, const QList<TaxModel> &variants) {
    Lines lines;
    for (qsizetype i = 0; i < variants.size(); ++i) {
        // The price grows by 1 with each variant, so the nets differ: 14.2215 for the first,
        // 17.0715 for the second. An amount booked on the wrong variant's row therefore shows even
        // when the rates are equal.
        lines.append(line(4.99 + double(i), 3, 5, QList<TaxModel>{base, variants[i], onTax15}));
        // The order is reversed here, so a row may not depend on the base coming before its
        // variant or the tax-on-tax coming last.
        lines.append(line(1.15, 2, 0, QList<TaxModel>{onTax15, variants[i], base}));
    }
    return lines;
}

// Price 10, quantity 3, 10 % off; a fixed 0.5 per unit and 15 % on net plus taxes.
const Lines workedExample{line(10, 3, 10, QList<TaxModel>{fixedHalf, onTax15})};

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row. The
// column names in the one must match the QFETCH names in the other, and so must the types.
class TestEcuadorianCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The figures of the amount panel: the client discount (none: absent) goes to
    // the order total and the discount as 0 and to the tax total as absent.
    void panelFigures_data() {
        // The subtotal is expected unrounded, for example 19.816499999999998, while the other
        // columns hold rounded figures, such as a discount of 1.052 for 1.0518875.
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<std::optional<double>>("clientDiscount");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("orderTotal");
        QTest::addColumn<double>("taxTotal");
        QTest::addColumn<double>("discount");
        const std::optional<double> none;

        // 32.775 less 5 % is 31.136249999999997 in floating point.
        QTest::newRow("worked example, client 5 %")
            << workedExample << std::optional(5.0) << 27.0 << 31.1362 << 5.55 << 3.15;
        // Gross 30 less 10 % is 27. The fixed tax adds 0.5 × 3 = 1.5 and the tax-on-tax 15 % of
        // 28.5, which is 4.275, so the taxes are 5.775 and the total 32.775. In the row above, the
        // client's 5 % raises the line discount of 3 to 3.15.
        QTest::newRow("worked example, no client discount")
            << workedExample << none << 27.0 << 32.775 << 5.775 << 3.0;
        // An order without lines is valid input: its figures are 0 with a client discount as well
        // as without one.
        QTest::newRow("empty list") << Lines{} << std::optional(5.0) << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("empty list, no client") << Lines{} << none << 0.0 << 0.0 << 0.0 << 0.0;
        // No line discount: 5 % of the net 30 plus the tax-on-tax 4.5 on the net alone.
        QTest::newRow("client discount only")
            << Lines{line(10, 3, 0, QList<TaxModel>{fixedHalf, onTax15})} << std::optional(5.0)
            << 30.0 << 34.4138 << 6.0 << 1.725;
        // The zero rate adds nothing to the base of the tax-on-tax, which stays 15 % of 100.
        QTest::newRow("zero rate beside a tax-on-tax")
            << Lines{line(50, 2, 0, QList<TaxModel>{zeroRate, onTax15})} << none << 100.0 << 115.0
            << 15.0 << 0.0;
        // A fixed tax-on-tax has no use for a base: 0.25 × 3 units is 0.75.
        QTest::newRow("fixed tax-on-tax") << Lines{line(10, 3, 0, QList<TaxModel>{fixedOnTax})}
                                          << none << 30.0 << 30.75 << 0.75 << 0.0;
        // The line without a tax list still counts with its net of 20. 20 + 32.775 is 52.775, and
        // 5 % off that leaves 50.13625, expected as 50.1362 like the worked example.
        QTest::newRow("null tax list beside a taxed line")
            << (Lines{line(20, 1, 0, std::nullopt)} + workedExample) << std::optional(5.0) << 47.0
            << 50.1362 << 5.55 << 3.15;
        QTest::newRow("empty tax list")
            << Lines{line(20, 1, 0, QList<TaxModel>{})} << none << 20.0 << 20.0 << 0.0 << 0.0;
        // Only exactly "TaxOnTax" is a tax-on-tax: 100 + 12 + 15, not 100 + 12 + 16.8.
        QTest::newRow("taxontax in lower case is ordinary")
            << Lines{line(100, 1, 0, QList<TaxModel>{iva12, lowerCase15})} << none << 100.0 << 127.0
            << 27.0 << 0.0;
        // Amounts below zero keep their sign: -20 plus 12 % is -22.4, and 5 % off leaves -21.28.
        // The discount is the client's 5 % of -20.
        QTest::newRow("negative quantity")
            << Lines{line(10, -2, 0, QList<TaxModel>{iva12})} << std::optional(5.0) << -20.0
            << -21.28 << -2.28 << -1.0;
        // Ten percent is added to the price, giving a net of 11 and with 12 % tax 12.32. The
        // discount is expected as 0, not as -1.
        QTest::newRow("negative line discount") << Lines{line(10, 1, -10, QList<TaxModel>{iva12})}
                                                << none << 11.0 << 12.32 << 1.32 << 0.0;
        // The net is gross − (d / 100) × gross; gross × (1 − d / 100) gives 0.255.
        QTest::newRow("net in its order of operations")
            << Lines{line(0.1, 3, 15, std::nullopt)} << none << 0.25500000000000006 << 0.255 << 0.0
            << 0.045;
        // Summed left to right: 0.1 + 0.2 + 0.3, not 0.3 + 0.2 + 0.1 (which is 0.6).
        QTest::newRow("sums in list order")
            << Lines{line(0.1, 1, 0, std::nullopt), line(0.2, 1, 0, std::nullopt),
                     line(0.3, 1, 0, std::nullopt)}
            << none << 0.6000000000000001 << 0.6 << 0.0 << 0.0;
        // The nets are 2.07, 14.2215 and 3.525. With taxes the lines come to 2.3184, 16.67808 and
        // 4.91625, together 23.91273, and 7.5 % off leaves 22.11927525, rounded to 22.1193. The
        // line discounts 0.23 and 0.7485, raised by 7.5 %, give 1.0518875, rounded to 1.052.
        QTest::newRow("several lines and taxes, client 7.5 %")
            << Lines{line(1.15, 2, 10, QList<TaxModel>{iva12}),
                     line(4.99, 3, 5, QList<TaxModel>{iva12, fixedOnTax}),
                     line(2.35, 1.5, 0, QList<TaxModel>{fixedHalf, onTax15})}
            << std::optional(7.5) << 19.816499999999998 << 22.1193 << 3.901 << 1.052;
    }
    void panelFigures() {
        QFETCH(Lines, lines);
        QFETCH(std::optional<double>, clientDiscount);
        QFETCH(double, subtotal);
        QFETCH(double, orderTotal);
        QFETCH(double, taxTotal);
        QFETCH(double, discount);
        const double percent = clientDiscount.value_or(0);
        QCOMPARE(exact(OrderCalculations::calculateSubtotal(lines)), exact(subtotal));
        QCOMPARE(exact(OrderCalculations::calculateOrderTotal(lines, percent)), exact(orderTotal));
        QCOMPARE(exact(OrderCalculations::finalTax(lines, clientDiscount)), exact(taxTotal));
        QCOMPARE(exact(OrderCalculations::finalDiscount(lines, percent)), exact(discount));

        // The total is asked for again through the object, which takes the optional discount as it
        // is; an absent one has to act like 0 there.
        const EcuadorianCalculations calculations;
        QCOMPARE(exact(calculations.calculateOrderTotal(lines, clientDiscount)), exact(orderTotal));
        // An absent extra discount is the same as none at all.
        QCOMPARE(exact(calculations.finalTax(lines, 0.0)),
                 exact(calculations.finalTax(lines, std::nullopt)));
    }

    // calculateOrderTotal gives 31.1362 with four decimals, and the two decimals shown come from a
    // second rounding on top of it.
    void workedExampleShownTotal() {
        const double total = OrderCalculations::calculateOrderTotal(workedExample, 5);
        QCOMPARE(exact(CalcUtilities::roundDouble(total, 2)), exact(31.14));
    }

    // Without ordinary taxes the tax-on-tax is taken on the net alone: 30 + 4.5.
    void orderTotalWithoutOrdinaryTaxes() {
        const Lines lines{line(10, 3, 0, QList<TaxModel>{fixedHalf, onTax15})};
        const EcuadorianCalculations calculations;
        // The false leaves out the fixed 1.5 twice: as an amount of its own and in the base of the
        // 15 %. With ordinary taxes this order would come to 36.225.
        QCOMPARE(exact(calculations.calculateOrderTotal(lines, std::nullopt, false)), exact(34.5));
        // 27 + 4.05 less 5 %.
        QCOMPARE(exact(calculations.calculateOrderTotal(workedExample, 5, false)), exact(29.4975));
    }

    // One row of the panel per distinct tax.
    void taxRows_data() {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<TaxModel>("tax");
        QTest::addColumn<double>("amount");
        const Lines zeroAndOnTax{line(50, 2, 0, QList<TaxModel>{zeroRate, onTax15})};
        // By hand: 12 % of 2.07 and of 14.2215 is 1.95498, shown as 1.955, and 15 % of 3.525 +
        // 0.75 is 0.64125, shown as 0.641.
        const Lines mixed{line(1.15, 2, 10, QList<TaxModel>{iva12}),
                          line(4.99, 3, 5, QList<TaxModel>{iva12, fixedOnTax}),
                          line(2.35, 1.5, 0, QList<TaxModel>{fixedHalf, onTax15})};
        const Lines withNullList = Lines{line(20, 1, 0, std::nullopt)} + workedExample;

        QTest::newRow("worked example, tax-on-tax") << workedExample << onTax15 << 4.275;
        QTest::newRow("worked example, fixed") << workedExample << fixedHalf << 1.5;
        // A rate of 0 would always give an amount of 0, so the row shows the net the tax applies
        // to instead.
        QTest::newRow("zero rate shows its base") << zeroAndOnTax << zeroRate << 100.0;
        // The 100 shown for the zero rate is a base and not a tax. Taking it for one would give 15
        // % of 200, which is 30.
        QTest::newRow("tax-on-tax over a zero rate") << zeroAndOnTax << onTax15 << 15.0;
        QTest::newRow("fixed tax-on-tax, whatever the net")
            << Lines{line(999, 3, 50, QList<TaxModel>{fixedOnTax})} << fixedOnTax << 0.75;
        // The base shown for a tax-on-tax includes the ordinary taxes: 10 + 1.2.
        QTest::newRow("zero-rate tax-on-tax shows net plus taxes")
            << Lines{line(10, 1, 0, QList<TaxModel>{iva12, zeroOnTax})} << zeroOnTax << 11.2;
        QTest::newRow("null tax list skipped, others kept") << withNullList << onTax15 << 4.275;
        QTest::newRow("summed over lines") << mixed << iva12 << 1.955;
        QTest::newRow("fixed on several lines") << mixed << fixedOnTax << 0.75;
        QTest::newRow("tax-on-tax of the mixed lines") << mixed << onTax15 << 0.641;
        QTest::newRow("lower-case taxontax")
            << Lines{line(100, 1, 0, QList<TaxModel>{iva12, lowerCase15})} << lowerCase15 << 15.0;
        QTest::newRow("tax no line carries") << workedExample << iva12 << 0.0;
        QTest::newRow("empty list") << Lines{} << iva12 << 0.0;
        // The id stays 2, so a search by id alone would find the tax and give 4.275. Taxes are
        // matched by their whole value.
        TaxModel renamed = onTax15;
        renamed.type.name = QStringLiteral("Renamed");
        QTest::newRow("equal by value only") << workedExample << renamed << 0.0;
    }
    void taxRows() {
        QFETCH(Lines, lines);
        QFETCH(TaxModel, tax);
        QFETCH(double, amount);
        QCOMPARE(exact(EcuadorianCalculations().calculateProductsBaseRate(lines, tax)),
                 exact(amount));
    }

    // The panel in one pass gives every figure of its own function, bit for bit.
    void panelInOnePass_data() {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<std::optional<double>>("clientDiscount");
        QTest::newRow("worked example") << workedExample << std::optional(5.0);
        QTest::newRow("empty, no client discount") << Lines{} << std::optional<double>();
        // One id, each differing from the first in one field: a row each.
        const auto changed = [](TaxModel tax, auto change) {
            // The tax arrives by value, so the change reaches only this copy and the shared
            // constants stay as they are.
            change(tax);
            return tax;
        };
        // percentCode, type.value and valueStr are optional, so 0 and an empty text are tried
        // beside real values: an optional holding either is not equal to an absent one.
        const QList<TaxModel> variants{
            changed(iva12, [](TaxModel &t) { t.value = 15; }),
            changed(iva12, [](TaxModel &t) { t.useValue = true; }),
            changed(iva12, [](TaxModel &t) { t.taxOnTax = QStringLiteral("TaxOnTax"); }),
            changed(iva12, [](TaxModel &t) { t.taxCode = 3; }),
            changed(iva12, [](TaxModel &t) { t.percentCode = 2; }),
            changed(iva12, [](TaxModel &t) { t.percentCode = 0; }),
            changed(iva12, [](TaxModel &t) { t.type.id = 99; }),
            changed(iva12, [](TaxModel &t) { t.type.companyId = 7; }),
            changed(iva12, [](TaxModel &t) { t.type.code = QStringLiteral("2"); }),
            changed(iva12, [](TaxModel &t) { t.type.name = QStringLiteral("IVA 15"); }),
            changed(iva12, [](TaxModel &t) { t.type.type = QStringLiteral("other"); }),
            changed(iva12, [](TaxModel &t) { t.type.value = 12; }),
            changed(iva12, [](TaxModel &t) { t.type.value = 0; }),
            changed(iva12, [](TaxModel &t) { t.type.valueStr = QString(); }),
            changed(iva12, [](TaxModel &t) { t.type.valueStr = QStringLiteral("12"); }),
        };
        QTest::newRow("one id, differing in one field")
            << besideVariants(iva12, variants) << std::optional(5.0);
        // Here the optional fields start out filled, so that the variants can differ by another
        // value as well as by having none.
        const TaxModel everything = changed(iva12, [](TaxModel &t) {
            t.type.value = 12;
            t.type.valueStr = QStringLiteral("12");
            t.percentCode = 4;
        });
        // The first entry is the base itself. Its lines carry one tax twice, which must end up in
        // one row with both amounts.
        const QList<TaxModel> everythingVariants{
            everything,
            changed(everything, [](TaxModel &t) { t.type.value = 12.5; }),
            changed(everything, [](TaxModel &t) { t.type.value.reset(); }),
            changed(everything, [](TaxModel &t) { t.type.valueStr = QStringLiteral("13"); }),
            changed(everything, [](TaxModel &t) { t.type.valueStr.reset(); }),
            changed(everything, [](TaxModel &t) { t.percentCode = 5; }),
            changed(everything, [](TaxModel &t) { t.percentCode.reset(); }),
        };
        QTest::newRow("every optional field set, one differing")
            << besideVariants(everything, everythingVariants) << std::optional<double>();
        // Equal by value however they were made: one row each.
        TaxModel negativeZero = zeroRate;
        // -0.0 and 0.0 compare equal although their bits differ, so a lookup that compared or
        // hashed the bits would split them into two rows.
        negativeZero.value = -0.0;
        QTest::newRow("equal taxes with texts copied apart")
            << besideVariants(iva12, {copiedApart(iva12), copiedApart(onTax15)})
            << std::optional(7.5);
        QTest::newRow("rate 0 and -0 are one tax")
            << besideVariants(zeroRate, {negativeZero, zeroRate}) << std::optional<double>();
        // More taxes than the lookup has places, ids sharing a place.
        QList<TaxModel> many;
        // 1, 65, 129 and -63 lie multiples of 64 apart, and so do 0, 64, 1000000 and the smallest
        // int. That last one is written as a subtraction because 2147483648 does not fit an int.
        // Negative ids also give negative rates here, for example -3 for -63.
        for (const int id : {1, 65, 129, -63, 0, -1, 64, 2, 66, 1000000, -2147483647 - 1})
            many.append(tax(id, QStringLiteral("T%1").arg(id), id % 20, id % 3 == 0));
        // Seventy more ids under one name bring the list to 81 taxes; each fifth one is a
        // tax-on-tax.
        for (int i = 0; i < 70; ++i)
            many.append(tax(200 + i, QStringLiteral("U"), i % 13, false,
                            i % 5 == 0 ? QStringLiteral("TaxOnTax") : QString()));
        Lines manyGroups;
        for (qsizetype i = 0; i < 300; ++i) {
            // 7 and 81 have no common factor, so the starting point visits each tax before it
            // repeats, well within the 300 lines. mid stops at the end of the list, so a line that
            // starts there gets fewer than its 1 to 6 taxes.
            const qsizetype from = (i * 7) % many.size();
            manyGroups.append(line(0.35 + double(i % 11), 1 + double(i % 3), double(i % 4) * 5,
                                   many.mid(from, 1 + i % 6)));
        }
        QTest::newRow("many taxes, ids sharing places") << manyGroups << std::optional(5.0);
        // Absent and 0.0 are separate entries because the panel takes the optional itself; 100.0
        // takes the whole total off.
        const QList<std::optional<double>> clientDiscounts{std::nullopt, 0.0, 5.0, 7.5, 100.0};
        for (quint32 seed = 1; seed <= 300; ++seed)
            QTest::addRow("random document %u", seed)
                << randomDocument(seed) << clientDiscounts[seed % clientDiscounts.size()];
    }
    void panelInOnePass() {
        QFETCH(Lines, lines);
        QFETCH(std::optional<double>, clientDiscount);
        const double percent = clientDiscount.value_or(0);
        const AmountPanel panel = OrderCalculations::amountPanel(lines, clientDiscount);
        QCOMPARE(exact(panel.subtotal), exact(OrderCalculations::calculateSubtotal(lines)));
        QCOMPARE(exact(panel.discount), exact(OrderCalculations::finalDiscount(lines, percent)));
        QCOMPARE(exact(panel.taxTotal), exact(OrderCalculations::finalTax(lines, clientDiscount)));
        QCOMPARE(exact(panel.total), exact(OrderCalculations::calculateOrderTotal(lines, percent)));
        // Collected by TaxModel's == in order of first appearance, which is also the order the
        // panel's rows must have.
        QList<TaxModel> distinct;
        for (const OrderProductModel &line : lines) {
            // value_or returns a list by value, and the loop keeps that temporary alive until it
            // ends. A line without a tax list adds nothing.
            for (const ProductTaxModel &productTax :
                 line.product.taxes.value_or(QList<ProductTaxModel>{})) {
                if (!distinct.contains(productTax.tax))
                    distinct.append(productTax.tax);
            }
        }
        // A failed QCOMPARE leaves the test, so the loop below indexes panel.taxes only when both
        // lists are equally long.
        QCOMPARE(panel.taxes.size(), distinct.size());
        const EcuadorianCalculations calculations;
        for (qsizetype i = 0; i < distinct.size(); ++i) {
            QCOMPARE(panel.taxes[i].tax, distinct[i]);
            QCOMPARE(exact(panel.taxes[i].amount),
                     exact(calculations.calculateProductsBaseRate(lines, distinct[i])));
        }
    }

    // A tax of NaN value is equal to no tax, a copy of itself included: a row
    // for each time it appears, as TaxModel's == counts them.
    void nanTaxIsEqualToNone() {
        TaxModel nan = iva12;
        nan.value = std::numeric_limits<double>::quiet_NaN();
        TaxModel nanType = iva12;
        nanType.type.value = std::numeric_limits<double>::quiet_NaN();
        // Read in order, these are nan, nanType, nan, iva12 and nanType: five rows, with iva12 at
        // index 3.
        const Lines lines{line(10, 1, 0, QList<TaxModel>{nan, nanType}),
                          line(10, 1, 0, QList<TaxModel>{nan, iva12, nanType})};
        // The rows are checked directly here. The comparison used in panelInOnePass would fail on
        // NaN, because such a tax is not even equal to itself.
        const AmountPanel panel = OrderCalculations::amountPanel(lines, std::nullopt);
        QCOMPARE(panel.taxes.size(), 5);
        QCOMPARE(panel.taxes[3].tax, iva12);
        QCOMPARE(exact(panel.taxes[3].amount), exact(1.2));
    }

    // Only quantity, price, discountPercent and the taxes count.
    void discountAndTotalAreNotRead() {
        // Each of the four fields gets a value that would move the result if it were read; a
        // discount of 50, for example, is far from the line's 10 %.
        Lines changed = workedExample;
        changed[0].discount = 0;
        changed[0].total = 12345;
        changed[0].product.price = 1;
        changed[0].product.discount = 50;
        QCOMPARE(OrderCalculations::calculateOrderTotal(changed, 5),
                 OrderCalculations::calculateOrderTotal(workedExample, 5));
        QCOMPARE(OrderCalculations::finalDiscount(changed, 5),
                 OrderCalculations::finalDiscount(workedExample, 5));
    }
};

// The calculations need no window system, so the test runs with a core application only.
QTEST_GUILESS_MAIN(TestEcuadorianCalculations)
#include "tst_ecuadorian_calculations.moc"
