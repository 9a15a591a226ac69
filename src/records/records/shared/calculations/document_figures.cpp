/*
 * Works out a document's displayed amounts by passing its lines to the money rule and turning the
 * result back into panel rows. One DocumentTaxes serves the whole calculation: lineOf numbers the
 * taxes of each line, labels lists their type names by number, and shown uses the same numbers to
 * find the taxes again. Every line must therefore go through lineOf before labels or shown is
 * called on that object.
 */
#include "records/shared/calculations/document_figures.h"

#include "contract/money/money_rule.h"
#include "records/orders/order_product_model.h"

qint64 DocumentFigures::taxTotal() const {
    qint64 sum = 0;
    for (const TaxRow &row : taxes)
        sum += row.amount;
    return sum;
}

DocumentFigures DocumentFigures::of(const QList<OrderProductModel> &lines,
                                    std::optional<double> clientDiscount) {
    DocumentTaxes taxes;
    QList<money_rule::Line> sold;
    sold.reserve(lines.size());
    for (const OrderProductModel &line : lines)
        sold.append(taxes.lineOf(line));
    return taxes.shown(money_rule::figures(sold, taxes.labels(), clientDiscount.value_or(0)));
}

double DocumentFigures::lineNet(const OrderProductModel &line) {
    return money_rule::net(line.quantity, line.price, line.discountPercent);
}

double DocumentFigures::inUnits(qint64 cents) {
    return money_rule::inUnits(cents);
}

int DocumentTaxes::numberOf(const TaxModel &tax) {
    // A tax equal to one already met reuses its number: taxes A, B, A get 0, 1, 0.
    const qsizetype at = _taxes.indexOf(tax);
    if (at >= 0)
        return int(at);
    _taxes.append(tax);
    return int(_taxes.size() - 1);
}

money_rule::Line DocumentTaxes::lineOf(const OrderProductModel &line) {
    money_rule::Line made{line.quantity, line.price, line.discountPercent, {}};
    if (!line.product.taxes)
        return made;
    made.taxes.reserve(line.product.taxes->size());
    for (const ProductTaxModel &entry : *line.product.taxes) {
        const TaxModel &tax = entry.tax;
        // Exactly this text, in this case; anything else is an ordinary tax.
        made.taxes.append(
            {numberOf(tax), tax.value, tax.useValue, tax.taxOnTax == QLatin1String("TaxOnTax")});
    }
    return made;
}

QStringList DocumentTaxes::labels() const {
    QStringList labels;
    labels.reserve(_taxes.size());
    for (const TaxModel &tax : _taxes)
        labels.append(tax.type.name);
    return labels;
}

DocumentFigures DocumentTaxes::shown(const money_rule::Figures &figures) const {
    DocumentFigures shown;
    shown.subtotal = figures.subtotal;
    shown.discount = figures.discount;
    shown.total = figures.total;
    shown.taxes.reserve(figures.taxes.size());
    // The group of a row is the number numberOf gave, hence an index into _taxes; the rows stay in
    // the order the rule returned them.
    for (const money_rule::TaxFigure &row : figures.taxes)
        shown.taxes.append({_taxes.at(row.group), row.amount, row.base});
    return shown;
}
