/*
 * Works out the amounts of order and credit-note lines and the figures of whole orders, and puts
 * them into the JSON that is stored. Both ways of building a line end in one helper, which takes
 * taxes in the form a line keeps them and leaves the sums to money_rule. An order's figures come
 * from DocumentFigures, fed with the lines in the client's form. That form carries only the tax
 * record inside each kept tax, so lines without one must be given it first, and lines must be
 * priced before the order is totalled.
 */
#include "resources/orders/order_pricing.h"

#include "contract/money/money_rule.h"
#include "resources/shared/records.h"
#include "store/rows/document_row.h"
#include "store/rows/order_row.h"
#include "store/rows/product_row.h"
#include "store/rows/tax_row.h"
#include "store/store.h"

namespace {
const QLatin1String taxesKey("taxes");

// A tax as a line keeps it, from the tax's record.
QJsonObject keptTax(const TaxRow &record) {
    // The rate, kind and base stand beside the full record on purpose: pricing reads them from the
    // kept tax itself, while the client's form of a line takes only the nested "tax".
    return {
        {QStringLiteral("taxId"), record.id()},
        {QStringLiteral("value"), record.rate()},
        {QStringLiteral("useValue"), record.perUnit()},
        {QStringLiteral("taxOnTax"), record.text("taxOnTax")},
        {QStringLiteral("tax"), record.json()},
    };
}

// Filled by position in line() and repriced(). Quantity, price and discount are three doubles in a
// row, so swapping two of them, here or in a caller, still compiles and gives wrong amounts.
struct Sold {
    qint64 lineId = 0;
    qint64 productId = 0;
    double quantity = 0;
    double price = 0;
    double discountPercent = 0;
    qint64 deliveredCounter = 0;
};

// The stored line of `sold` priced with `taxes` (each as a line keeps it).
QJsonObject pricedLine(const Sold &sold, QJsonArray taxes, const QString &warehouseCode) {
    money_rule::Line line{sold.quantity, sold.price, sold.discountPercent, {}};
    for (const QJsonValue &value : std::as_const(taxes)) {
        const TaxRow kept = value.toObject();
        // Appended in the order of `taxes`, because the charges are matched back to the taxes by
        // index below.
        line.taxes.append({0, kept.rate(), kept.perUnit(), kept.isTaxOnTax()});
    }
    const money_rule::LineAmounts amounts = money_rule::lineAmounts(line);
    for (qsizetype i = 0; i < taxes.size(); ++i) {
        QJsonObject tax = taxes.at(i).toObject();
        tax.insert(QStringLiteral("id"), sold.lineId * 10 + i + 1);
        tax.insert(QStringLiteral("totalTax"),
                   Money::fromWire(amounts.charges.at(i).amount).toStored());
        taxes.replace(i, tax);
    }
    return {
        {QStringLiteral("id"), sold.lineId},
        {QStringLiteral("productId"), sold.productId},
        {QStringLiteral("quantity"), sold.quantity},
        {QStringLiteral("price"), sold.price},
        {QStringLiteral("discountPercent"), sold.discountPercent},
        {QStringLiteral("subtotal"), Money::fromWire(amounts.net).toStored()},
        {QStringLiteral("discountTotal"), Money::fromWire(amounts.discount).toStored()},
        {QStringLiteral("taxTotal"), Money::fromWire(amounts.taxes()).toStored()},
        {QStringLiteral("total"), Money::fromWire(amounts.total()).toStored()},
        {QStringLiteral("warehouseCode"), warehouseCode},
        {QStringLiteral("deliveredCounter"), sold.deliveredCounter},
        {taxesKey, taxes},
    };
}
} // namespace

double OrderPricing::discountOf(const QJsonObject &client) {
    return StoredRow(client).number("discount");
}

// Price and discount are the caller's; the product supplies only its warehouse and, when no kept
// taxes are given, its tax ids. The product is therefore read in both cases. A product whose
// warehouse is not found gets an empty warehouse code.
QJsonObject OrderPricing::line(qint64 lineId, qint64 productId, double quantity, double price,
                               double discountPercent, qint64 deliveredCounter,
                               const std::optional<QJsonArray> &keptTaxes) const {
    const ProductRow product = _store.row(QStringLiteral("products"), productId);
    const std::optional<StoredRow> warehouse =
        _store.find(QStringLiteral("warehouses"), product.warehouseId());

    // The line keeps the taxes as they were when it was first written.
    QJsonArray taxes;
    // An empty array given as kept taxes still counts as given: the line then has no tax, and the
    // product's current ones are not looked up.
    if (keptTaxes) {
        taxes = *keptTaxes;
    } else {
        const Records records(_store);
        for (const QJsonValue &taxId : product.taxIds()) {
            // A tax id with no record is passed over, so the line is priced without that tax.
            if (const auto tax = _store.find(QStringLiteral("taxes"), taxId.toInteger()))
                taxes.append(keptTax(records.tax(*tax)));
        }
    }
    return pricedLine({lineId, productId, quantity, price, discountPercent, deliveredCounter},
                      taxes, warehouse ? warehouse->text("code") : QString());
}

// Reads nothing from the store: the product, its taxes and its warehouse code all come from the
// billed line. Amounts are computed afresh for `quantity`, so 2 units out of 5 billed are priced
// as a line of 2, not as two fifths of the billed total. The delivered count starts at 0.
QJsonObject OrderPricing::repriced(qint64 lineId, const QJsonObject &billed, double quantity) {
    const DocumentLineRow line = billed;
    const StoredRow product = line.product();
    QJsonArray taxes;
    for (const QJsonValue &linked : product.list("taxes"))
        taxes.append(keptTax(TaxRow(linked.toObject()).record()));
    return pricedLine({lineId, product.id(), quantity, line.price(), line.discountPercent(), 0},
                      taxes, product.text("warehouseCode"));
}

// Gives one product for each line, in the same order and without skipping any; OrderRecords::edit
// relies on this to find a line's taxes by its index.
QJsonArray OrderPricing::asProducts(const QJsonArray &lines) {
    QJsonArray products;
    for (const QJsonValue &value : lines) {
        const OrderLineRow line = value.toObject();
        const qint64 productId = line.productId();
        QJsonArray taxes;
        for (const QJsonValue &value : line.taxes()) {
            const TaxRow kept = value.toObject();
            const qint64 taxId = kept.taxId();
            // The link's id is made up from both ids, so product 12 with tax 3 gives 12003. It is
            // unique only while tax ids stay below 1000.
            taxes.append(QJsonObject{
                {QStringLiteral("id"), productId * 1000 + taxId},
                {QStringLiteral("productId"), productId},
                {QStringLiteral("product"), QJsonValue::Null},
                {QStringLiteral("taxId"), taxId},
                {QStringLiteral("tax"), kept.value("tax")},
            });
        }
        // Quantity, price and discount are passed on as the raw stored values. A product without
        // taxes gets null for them, not an empty array.
        products.append(QJsonObject{
            {QStringLiteral("quantity"), line.value("quantity")},
            {QStringLiteral("price"), line.value("price")},
            {QStringLiteral("discountPercent"), line.value("discountPercent")},
            {QStringLiteral("product"),
             QJsonObject{{QStringLiteral("id"), productId},
                         {taxesKey, taxes.isEmpty() ? QJsonValue::Null : QJsonValue(taxes)}}},
        });
    }
    return products;
}

// Without a discount the key is still written, as null, while the figures are worked out with 0.
// The key's presence matters: clientDiscountOf() then no longer looks at the client's present
// discount. The lines must already hold their tax records.
void OrderPricing::total(QJsonObject &order, std::optional<double> clientDiscount) {
    order.insert(QStringLiteral("clientDiscount"),
                 clientDiscount ? QJsonValue(*clientDiscount) : QJsonValue::Null);
    DocumentFigures::of(asProducts(OrderRow(order).lines()), clientDiscount.value_or(0))
        .storeIn(order);
}

QJsonObject OrderPricing::withKeptTaxes(QJsonObject order) const {
    const Records records(_store);
    QJsonArray lines = OrderRow(order).lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject line = lines.at(i).toObject();
        QJsonArray taxes = OrderLineRow(line).taxes();
        for (qsizetype t = 0; t < taxes.size(); ++t) {
            QJsonObject kept = taxes.at(t).toObject();
            // A tax that already has its record is left untouched, so running this again on the
            // same order changes nothing.
            if (TaxRow(kept).value("tax").isObject())
                continue;
            const qint64 taxId = TaxRow(kept).taxId();
            const auto stored = _store.find(QStringLiteral("taxes"), taxId);
            // When the tax has since been deleted, a bare record with its id and neutral codes
            // takes its place, so that the line does not lose the tax.
            QJsonObject record = stored ? records.tax(*stored)
                                        : QJsonObject{{QStringLiteral("id"), taxId},
                                                      {QStringLiteral("type"), QJsonValue::Null},
                                                      {QStringLiteral("taxCode"), 0},
                                                      {QStringLiteral("percentCode"), 0}};
            // The line's own terms overwrite those of the present record. If the line was priced
            // at 12 and the tax is now 15, the record kept with the line says 12.
            for (const char *key : {"value", "useValue", "taxOnTax"})
                record.insert(QLatin1String(key), TaxRow(kept).value(key));
            kept.insert(QStringLiteral("tax"), record);
            // JSON arrays hand out copies, so each changed tax, then the line, then the list of
            // lines has to be written back to its parent.
            taxes.replace(t, kept);
        }
        line.insert(taxesKey, taxes);
        lines.replace(i, line);
    }
    order.insert(QStringLiteral("lines"), lines);
    return order;
}

double OrderPricing::clientDiscountOf(const QJsonObject &order) const {
    if (order.contains(QLatin1String("clientDiscount")))
        return OrderRow(order).number("clientDiscount");
    const auto client = _store.find(QStringLiteral("clients"), OrderRow(order).clientId());
    return client ? discountOf(*client) : 0;
}

// Stored figures win outright. Otherwise the lines get their tax records first, since asProducts()
// would pass on an empty tax without them, and the order's total goes in as the sum the parts must
// add up to.
DocumentFigures OrderPricing::figuresOf(const QJsonObject &order) const {
    if (const auto stored = DocumentFigures::stored(order))
        return *stored;
    const OrderRow kept = withKeptTaxes(order);
    return DocumentFigures::of(asProducts(kept.lines()), clientDiscountOf(order),
                               OrderRow(order).total());
}

// Can be run again on the same store: documents that have "figures" are passed over, as are orders
// whose lines are also all priced. Orders are handled in two ways, depending on whether a line had
// to be priced here.
void OrderPricing::completeStored(Store &store) {
    // An invoice or a credit note of a file keeps its total; its parts are
    // shared out over it.
    for (const QString &table : {QStringLiteral("invoices"), QStringLiteral("creditNotes")}) {
        for (QJsonObject document : store.rows(table)) {
            if (document.contains(QLatin1String("figures")))
                continue;
            DocumentFigures::ofDocument(document).storeIn(document);
            store.replace(table, document);
        }
    }
    const OrderPricing pricing(store);
    const QString orders = QStringLiteral("orders");
    for (QJsonObject order : store.rows(orders)) {
        QJsonArray lines = OrderRow(order).lines();
        bool priced = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const OrderLineRow line = lines.at(i).toObject();
            // The presence of "subtotal" marks a line as priced, even when the amount is zero.
            // Such a line keeps its amounts whatever the product costs now.
            if (line.json().contains(QLatin1String("subtotal")))
                continue;
            // The delivered count is handed through, because the line is rebuilt whole and units
            // already served would otherwise wait again.
            lines.replace(i,
                          pricing.line(line.id(), line.productId(), line.quantity(), line.price(),
                                       line.discountPercent(), line.deliveredCounter()));
            priced = true;
        }
        if (!priced && order.contains(QLatin1String("figures")))
            continue;
        order.insert(QStringLiteral("lines"), lines);
        if (!priced) {
            // An order of an older file keeps its total.
            pricing.figuresOf(order).storeIn(order);
            // The tax records are stored along with the figures, so a later change to a tax no
            // longer reaches this order.
            store.replace(orders, pricing.withKeptTaxes(order));
            continue;
        }
        const std::optional<StoredRow> client =
            store.find(QStringLiteral("clients"), OrderRow(order).clientId());
        // Only a JSON number counts as a discount. A missing client or a null discount leads to
        // nullopt, which total() stores as null and counts as 0.
        const QJsonValue discount = client ? client->value("discount") : QJsonValue();
        // Once a line was priced here the total is worked out from the lines, unlike in the branch
        // above, which keeps the stored one.
        total(order,
              discount.isDouble() ? std::optional<double>(discount.toDouble()) : std::nullopt);
        store.replace(orders, order);
    }
}
