#include "domain/order_editor/order_lines.h"

#include "contract/money/money_rule.h"
#include "domain/order_editor/order_editor_events.h"
#include "records/catalog/prices_list_helper.h"
#include "records/shared/calculations/document_figures.h"

#include <algorithm>
#include <cmath>

namespace {
// The quantity field takes at most seven decimals, so a remainder is rounded
// there (2.3 less 2 is 0.3, not 0.29999999999999982).
constexpr int quantityPlaces = 7;

OrderProductModel lineOf(ProductModel product, double quantity, double discount) {
    return OrderProductModel::late(product, quantity, discount);
}
} // namespace

QList<ProductModel> OrderLines::rangedProducts(const LineList &lines,
                                               const QList<ProductPricesListModel> &rows) {
    QList<ProductModel> products;
    for (const OrderProductModel &line : lines) {
        const bool ranged =
            std::any_of(rows.begin(), rows.end(), [&line](const ProductPricesListModel &row) {
                return row.productId == line.product.id;
            });
        if (ranged)
            products.append(line.product);
    }
    return products;
}

double OrderLines::totalOf(const OrderProductModel &line) {
    return DocumentFigures::lineNet(line);
}

OrderProductModel OrderLines::billed(OrderProductModel line, double quantity) {
    line.quantity = quantity;
    line.discount = line.discountPercent;
    line.product.discount = line.discountPercent;
    line.total = totalOf(line);
    return line;
}

std::optional<qsizetype> OrderLines::apply(LineList &lines,
                                           const order_editor::AddOrderProductEvent &change,
                                           const QList<ProductModel> &copies, Stock stock,
                                           Pricing pricing) {
    const ProductModel &product = change.product;
    const double quantity = change.quantity.value_or(1);
    const double discount = change.discount;
    // A line is the line of the same product record (another price makes a line
    // of its own); the id is compared first, so the other lines cost one integer
    // each.
    const auto sameProduct = [&product](const OrderProductModel &line) {
        return line.product.id == product.id && line.product == product;
    };

    // Found through a read-only look, so that a change that leaves the lines as
    // they are does not copy even their pointers.
    const auto firstLine = std::find_if(lines.cbegin(), lines.cend(), sameProduct);
    std::optional<qsizetype> replaced;
    if (firstLine != lines.cend()) {
        const qsizetype at = firstLine - lines.cbegin();
        const OrderProductModel &found = *firstLine;
        const bool full = stock == Stock::Capped && quantity > 0 &&
                          !found.product.disableStockControl &&
                          found.quantity >= found.product.stock;
        double merged = found.quantity + (full ? 0 : quantity);
        // A limited line keeps its quantity rather than pass its limit.
        if (change.maxQuantity && merged > *change.maxQuantity)
            merged = found.quantity;
        if (merged <= 0) {
            lines.removeAt(at);
        } else {
            lines.replace(at, pricing == Pricing::Billed ? billed(found, merged)
                                                         : lineOf(product, merged, discount));
            replaced = at;
        }
    } else if (quantity > 0 && !change.maxQuantity) {
        // A change that finds no line to take it from makes no line of zero or
        // fewer units.
        lines.append(lineOf(product, quantity, discount));
    }

    if (change.split) {
        const double whole = std::trunc(quantity);
        if (whole > 0) {
            replaced.reset();
            lines.removeIf(sameProduct);
            LineList units;
            for (int i = 0; i < static_cast<int>(whole); ++i)
                units.append(lineOf(product, 1, discount));
            // The fraction stays as a line of its own, so no quantity is lost.
            const double rest = money_rule::rounded(quantity - whole, quantityPlaces);
            if (rest > 0)
                units.append(lineOf(product, rest, discount));
            lines = units + lines;
        }
    }

    if (!lines.isEmpty() && change.pricesList && pricing == Pricing::Ranges) {
        replaced.reset();
        reprice(lines, *change.pricesList, copies, Reprice::Change);
    }
    return replaced;
}

void OrderLines::reprice(LineList &lines, const QList<ProductPricesListModel> &rows,
                         const QList<ProductModel> &copies, Reprice how) {
    lines.modify([&](OrderProductModel &line) {
        const auto copy =
            std::find_if(copies.begin(), copies.end(),
                         [&line](const ProductModel &p) { return p.id == line.product.id; });
        if (copy == copies.end())
            return;
        const OrderProductModel before = line;
        if (!PricesListHelper::updateProductPrices(line, rows)) {
            line.price = copy->price;
            line.product.price = copy->price;
            line.discount = copy->discount;
            line.product.discount = copy->discount;
        }
        if (how == Reprice::Change)
            line.discountPercent = line.discount;
        // A loaded line that keeps its price and discount keeps the total the
        // server stored.
        if (how == Reprice::Change || line.price != before.price ||
            line.discount != before.discount)
            line.total = totalOf(line);
    });
}
