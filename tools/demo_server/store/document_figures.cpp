/*
 * Turns a document's JSON lines into amounts in whole cents and moves those amounts in and out of
 * the stored document. Both forms of of() go through figuresOf, which has moneyLines build the
 * money rule's input and then ties each resulting tax row back to its tax record. ofDocument
 * prefers the figures a document already keeps and works them out only when there are none.
 * storeIn writes what stored later reads back, so toStored and stored must agree on their keys.
 */
#include "store/document_figures.h"

#include "contract/money/money_rule.h"
#include "store/rows/document_row.h"

namespace {
// The money rule's lines of lines in the form the client reads; each
// distinct tax record (equal as JSON) is one group, `taxes` its records.
QList<money_rule::Line> moneyLines(const QJsonArray &lines, QList<TaxRow> &taxes) {
    QList<money_rule::Line> made;
    made.reserve(lines.size());
    for (const QJsonValue &value : lines) {
        const DocumentLineRow line = value.toObject();
        money_rule::Line sold{line.quantity(), line.price(), line.discountPercent(), {}};
        for (const QJsonValue &entry : line.taxes()) {
            // Taxes are compared by the JSON of record(), not by the entry as it came. The first
            // sight of a tax fixes its group: a line with tax A, then one with A and B, give
            // groups 0, then 0 and 1, and `taxes` ends as A, B.
            const TaxRow tax(TaxRow(entry.toObject()).record());
            qsizetype group = 0;
            while (group < taxes.size() && taxes.at(group).json() != tax.json())
                ++group;
            if (group == taxes.size())
                taxes.append(tax);
            sold.taxes.append({int(group), tax.rate(), tax.perUnit(), tax.isTaxOnTax()});
        }
        made.append(std::move(sold));
    }
    return made;
}

DocumentFigures figuresOf(const QJsonArray &lines, double clientDiscount,
                          const std::optional<Money> &fixedTotal) {
    QList<TaxRow> taxes;
    const QList<money_rule::Line> sold = moneyLines(lines, taxes);
    QStringList labels;
    for (const TaxRow &tax : std::as_const(taxes))
        labels.append(tax.typeName());
    // The labels stand in the same order as `taxes`, since a group number indexes both. Without a
    // fixed total the rule takes the total from the lines.
    const money_rule::Figures worked = money_rule::figures(
        sold, labels, clientDiscount,
        fixedTotal ? std::optional<qint64>(fixedTotal->inCents()) : std::nullopt);
    DocumentFigures figures;
    figures.subtotal = Money::cents(worked.subtotal);
    figures.discount = Money::cents(worked.discount);
    figures.total = Money::cents(worked.total);
    // Each row finds its record by its group, not by its own position, so the rule may return the
    // rows in another order.
    for (const money_rule::TaxFigure &row : worked.taxes)
        figures.taxes.append(
            {taxes.at(row.group), Money::cents(row.amount), Money::cents(row.base)});
    return figures;
}
} // namespace

Money DocumentFigures::taxTotal() const {
    Money sum;
    // Adds amounts already in whole cents, so the sum matches the rows shown: 1.05 and 0.33 give
    // 1.38.
    for (const TaxFigure &row : taxes)
        sum += row.amount;
    return sum;
}

DocumentFigures DocumentFigures::of(const QJsonArray &lines, double clientDiscount) {
    return figuresOf(lines, clientDiscount, std::nullopt);
}

DocumentFigures DocumentFigures::of(const QJsonArray &lines, double clientDiscount, Money total) {
    return figuresOf(lines, clientDiscount, total);
}

QJsonObject DocumentFigures::toStored() const {
    QJsonArray rows;
    for (const TaxFigure &row : taxes)
        rows.append(QJsonObject{{QStringLiteral("tax"), row.tax.json()},
                                {QStringLiteral("amount"), row.amount.toStored()},
                                {QStringLiteral("base"), row.base.toStored()}});
    return {
        {QStringLiteral("subtotal"), subtotal.toStored()},
        {QStringLiteral("discount"), discount.toStored()},
        {QStringLiteral("taxes"), rows},
        {QStringLiteral("total"), total.toStored()},
    };
}

std::optional<DocumentFigures> DocumentFigures::stored(const QJsonObject &document) {
    const StoredRow row = document;
    // Only the presence of the object is checked; one without tax rows still counts as kept
    // figures.
    if (!row.value("figures").isObject())
        return std::nullopt;
    const QJsonObject object = row.object("figures");
    DocumentFigures figures;
    figures.subtotal = Money::stored(object, "subtotal");
    figures.discount = Money::stored(object, "discount");
    figures.total = Money::stored(object, "total");
    for (const QJsonValue &value : StoredRow(object).list("taxes")) {
        const StoredRow kept = value.toObject();
        figures.taxes.append(
            {TaxRow(kept.object("tax")), kept.amount("amount"), kept.amount("base")});
    }
    return figures;
}

DocumentFigures DocumentFigures::ofDocument(const QJsonObject &document) {
    if (const auto kept = stored(document))
        return *kept;
    const DocumentRow row = document;
    // Passing the document's own total keeps it unchanged even where its lines would add up to
    // another.
    return of(row.products(), StoredRow(row.client()).number("discount"), row.total());
}

void DocumentFigures::storeIn(QJsonObject &document) const {
    // Replaces amounts already under these keys. The discount is "discountTotal" here but
    // "discount" inside "figures", and the tax total is kept only here.
    document.insert(QStringLiteral("figures"), toStored());
    document.insert(QStringLiteral("subtotal"), subtotal.toStored());
    document.insert(QStringLiteral("discountTotal"), discount.toStored());
    document.insert(QStringLiteral("taxTotal"), taxTotal().toStored());
    document.insert(QStringLiteral("total"), total.toStored());
}
