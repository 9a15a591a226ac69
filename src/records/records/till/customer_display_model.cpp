/*
 * Prepares what the customer display shows of a sale: the lines, the amounts that lead to the
 * total, and the total, all as finished text. The line amounts come from DocumentFigures::lineNet,
 * the others from the figures computed over the whole sale. With no lines there is still a
 * subtotal row and a total.
 */
#include "records/till/customer_display_model.h"

#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "records/catalog/tax_label.h"
#include "records/shared/calculations/document_figures.h"

CustomerDisplayModel CustomerDisplayModel::of(const QList<OrderProductModel> &lines,
                                              std::optional<double> clientDiscount) {
    CustomerDisplayModel model;
    // The newest line first, as the cashier's table shows them.
    for (const OrderProductModel &line : lines)
        model.lines.prepend({line.product.name, FormValues::plainDecimal(line.quantity),
                             FormatCurrency::format(DocumentFigures::lineNet(line))});
    const DocumentFigures figures = DocumentFigures::of(lines, clientDiscount);
    // The figures are whole cents and need converting before formatting; lineNet's result above is
    // formatted directly.
    const auto money = [](qint64 cents) {
        return FormatCurrency::format(DocumentFigures::inUnits(cents));
    };
    model.amounts.append({i18n("Subtotal"), money(figures.subtotal)});
    // Without a discount the row is left out, so the tax rows follow the subtotal.
    if (figures.discount != 0)
        model.amounts.append({i18n("Discount"), QStringLiteral("- ") + money(figures.discount)});
    for (const DocumentFigures::TaxRow &row : figures.taxes) {
        // Base rows are skipped, so there can be fewer rows shown than in figures.taxes.
        if (!row.isBase())
            model.amounts.append(
                {QStringLiteral("%1 %2").arg(row.tax.type.name, TaxLabel::value(row.tax)),
                 money(row.amount)});
    }
    model.total = money(figures.total);
    return model;
}
