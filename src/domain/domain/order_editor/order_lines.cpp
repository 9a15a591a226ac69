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

namespace {
// Whether a line at its stock refuses a rise: a stock-controlled line takes no
// more once it holds its product's stock.
bool full(const OrderProductModel &line, double rise, OrderLines::Stock stock) {
    return stock == OrderLines::Stock::Capped && rise > 0 && !line.product.disableStockControl &&
           line.quantity >= line.product.stock;
}

// The line at `at` with `quantity` units of `product` and `discount` percent
// off, priced by `pricing`; no units left, it goes.
void setAt(LineList &lines, qsizetype at, const ProductModel &product, double quantity,
           double discount, OrderLines::Pricing pricing) {
    if (quantity <= 0) {
        lines.removeAt(at);
        return;
    }
    lines.replace(at, pricing == OrderLines::Pricing::Billed
                          ? OrderLines::billed(lines.at(at), quantity)
                          : lineOf(product, quantity, discount));
}

// The lines of `product` become `units` lines of one unit, at the top, and one
// of the fraction left.
void breakDownAll(LineList &lines, const ProductModel &product, double units, double discount,
                  const OrderLines::Fixed &fixed) {
    const double whole = std::trunc(units);
    if (whole <= 0)
        return;
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const OrderProductModel &line = lines.at(i);
        if (line.product.id == product.id && line.product == product &&
            !(fixed && fixed(lines.idAt(i))))
            lines.removeAt(i);
    }
    qsizetype at = 0;
    for (int i = 0; i < static_cast<int>(whole); ++i)
        lines.insert(at++, lineOf(product, 1, discount));
    // The fraction stays as a line of its own, so no quantity is lost.
    const double rest = money_rule::rounded(units - whole, quantityPlaces);
    if (rest > 0)
        lines.insert(at, lineOf(product, rest, discount));
}
} // namespace

void OrderLines::apply(LineList &lines, const order_editor::AddOrderProductEvent &change,
                       const QList<ProductModel> &copies, Stock stock, Pricing pricing,
                       const Fixed &fixed) {
    const ProductModel &product = change.product;
    const double quantity = change.quantity.value_or(1);
    const double discount = change.discount;
    // A line is the line of the same product record (another price makes a line
    // of its own); the id is compared first, so the other lines cost one integer
    // each. A fixed line takes nothing: the product makes a line of its own.
    qsizetype at = -1;
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i) {
        const OrderProductModel &line = lines.at(i);
        if (line.product.id == product.id && line.product == product &&
            !(fixed && fixed(lines.idAt(i))))
            at = i;
    }
    if (at >= 0) {
        const OrderProductModel &found = lines.at(at);
        double merged = found.quantity + (full(found, quantity, stock) ? 0 : quantity);
        // A limited line keeps its quantity rather than pass its limit.
        if (change.maxQuantity && merged > *change.maxQuantity)
            merged = found.quantity;
        setAt(lines, at, product, merged, discount, pricing);
    } else if (quantity > 0 && !change.maxQuantity) {
        // A change that finds no line to take it from makes no line of zero or
        // fewer units.
        lines.append(lineOf(product, quantity, discount));
    }
    if (change.split)
        breakDownAll(lines, product, quantity, discount, fixed);
    if (!lines.isEmpty() && change.pricesList && pricing == Pricing::Ranges)
        reprice(lines, *change.pricesList, copies, Reprice::Change, fixed);
}

void OrderLines::setQuantity(LineList &lines, LineId id, double quantity,
                             std::optional<double> most, Stock stock, Pricing pricing) {
    const qsizetype at = lines.indexOf(id);
    if (at < 0)
        return;
    const OrderProductModel found = lines.at(at);
    double total = quantity;
    if (full(found, total - found.quantity, stock) || (most && total > *most))
        total = found.quantity;
    setAt(lines, at, found.product, total, found.discount, pricing);
}

void OrderLines::setDiscount(LineList &lines, LineId id, double percent, Pricing pricing) {
    const qsizetype at = lines.indexOf(id);
    if (at >= 0)
        setAt(lines, at, lines.at(at).product, lines.at(at).quantity, percent, pricing);
}

void OrderLines::breakDown(LineList &lines, LineId id, double units, const Fixed &fixed) {
    const qsizetype at = lines.indexOf(id);
    if (at >= 0 && !(fixed && fixed(id)))
        breakDownAll(lines, lines.at(at).product, units, lines.at(at).discount, fixed);
}

void OrderLines::reprice(LineList &lines, const QList<ProductPricesListModel> &rows,
                         const QList<ProductModel> &copies, Reprice how, const Fixed &fixed) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (fixed && fixed(lines.idAt(i)))
            continue;
        OrderProductModel &line = lines[i];
        const auto copy =
            std::find_if(copies.begin(), copies.end(),
                         [&line](const ProductModel &p) { return p.id == line.product.id; });
        if (copy == copies.end())
            continue;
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
    }
}
