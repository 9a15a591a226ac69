#include "records/till/customer_display_model.h"

#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "records/shared/calculations/document_figures.h"
#include "records/shared/calculations/order_calculations.h"

CustomerDisplayModel CustomerDisplayModel::of(const QList<OrderProductModel> &lines,
                                              std::optional<double> clientDiscount) {
    CustomerDisplayModel model;
    // The newest line first, as the cashier's table shows them.
    for (const OrderProductModel &line : lines)
        model.lines.prepend({line.product.name, FormValues::plainDecimal(line.quantity),
                             FormatCurrency::format(OrderCalculations::lineTotal(line))});
    const DocumentFigures figures = DocumentFigures::of(lines, clientDiscount);
    model.total = FormatCurrency::format(DocumentFigures::inUnits(figures.total));
    return model;
}
