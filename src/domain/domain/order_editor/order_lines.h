#pragma once

#include "records/catalog/product_prices_list_model.h"
#include "records/orders/line_list.h"

#include <QList>

#include <functional>
#include <optional>

namespace order_editor {
class AddOrderProductEvent;
}

// The rules of an order's lines that both order editors share: repeated products
// merge into one line, a line falls away at zero units, a breakdown turns a line
// into single units, and the quantity price ranges price the lines.
class OrderLines {
public:
    // How a repricing treats a line's discount percent.
    enum class Reprice {
        Change, // a line change: the range's discount becomes the line's percent too
        Load,   // an order as loaded: the percent the server sent stays
    };

    // Whether a line may grow past its product's stock.
    enum class Stock {
        Free,   // the stock never limits a line
        Capped, // a line at or above the stock of a stock-controlled product takes no more
    };

    // The lines no change touches (they bill a stored document's lines as
    // they were stored): no product merges into them, no breakdown takes
    // them, no range prices them again. Unset: none.
    using Fixed = std::function<bool(LineId)>;

    // How a changed line is priced.
    enum class Pricing {
        Ranges, // the product's price, then the quantity ranges
        Billed, // the line keeps the unit price and discount it was billed at
    };

    // Applies `change` to `lines` in place: the first line of the change's
    // product record changes where it stands. `copies` are the
    // vault's product copies, read only when the change carries price-range rows.
    static void apply(LineList &lines, const order_editor::AddOrderProductEvent &change,
                      const QList<ProductModel> &copies, Stock stock = Stock::Free,
                      Pricing pricing = Pricing::Ranges, const Fixed &fixed = {});

    // The line `id` with `quantity` units in all (none: it goes), under the
    // rules of a change: a line at its stock takes no more, a rise past `most`
    // leaves it as it is. Nothing for a line that is not there.
    static void setQuantity(LineList &lines, LineId id, double quantity, std::optional<double> most,
                            Stock stock, Pricing pricing);
    // The line `id` with `percent` off.
    static void setDiscount(LineList &lines, LineId id, double percent, Pricing pricing);
    // The lines of the product of the line `id` become `units` lines of one
    // unit, at the top, and one of the fraction left.
    static void breakDown(LineList &lines, LineId id, double units, const Fixed &fixed = {});

    // `line` with `quantity` units at its own price and discount percent: the
    // discount it is sent with is the percent shown, and the total follows.
    static OrderProductModel billed(OrderProductModel line, double quantity);

    // Prices every line that has a product copy from the first matching range,
    // or from the copy when no range holds its quantity; lines without a copy
    // keep their price. The total follows a new price or discount.
    static void reprice(LineList &lines, const QList<ProductPricesListModel> &rows,
                        const QList<ProductModel> &copies, Reprice how, const Fixed &fixed = {});

    // The products of `lines` that a row of `rows` names, in line order: the
    // vault's copies that pricing reads.
    static QList<ProductModel> rangedProducts(const LineList &lines,
                                              const QList<ProductPricesListModel> &rows);

    // quantity × price less the discount percent of it.
    static double totalOf(const OrderProductModel &line);
};
