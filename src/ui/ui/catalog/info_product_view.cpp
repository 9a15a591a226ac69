/*
 * Builds the read-only view of one product and opens it as a side panel. The constructor first
 * makes the parts that are not plain text (picture, stock switch, action buttons, taxes), then
 * passes the last three with the label and text pairs to RecordViewBody::build, which returns the
 * line edits. The buttons change nothing themselves: "Edit" and "Delete" add an event to the
 * ProductsBloc and "Shop" goes through the router. Their callbacks hold a copy of the product, so
 * they act on the record as it was when the view was built.
 */
#include "ui/catalog/info_product_view.h"

#include "domain/catalog/products_bloc.h"
#include "domain/catalog/warehouses_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "records/catalog/catalog_permissions.h"
#include "records/orders/orders_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/catalog/product_picture.h"
#include "ui/catalog/product_taxes.h"
#include "ui/catalog/products_table.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/lists/record_view_actions.h"
#include "ui/shared/lists/record_view_body.h"
#include "ui/shared/navigation/router.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
// Gives an empty text for a relation the product does not have, so callers need no check before
// reading the name.
template <typename Record> QString nameOf(const std::optional<Record> &record) {
    return record ? record->name : QString();
}
} // namespace

InfoProductView::InfoProductView(const ProductDialogContext &context, const ProductModel &product,
                                 QWidget *page, QWidget *parent)
    : QWidget(parent)
    , _picture(new ProductPicture(product.photo.value_or(QString()), this))
    , _stockControl(new ToggleIcon(product.disableStockControl,
                                   QStringLiteral("Disable stock control"), this)) {
    // The switch only shows the flag; nothing in this view would store a change of it.
    _stockControl->setReadOnly(true);
    const RoutePermission grants(context.vault);
    // The callbacks below capture this pointer by value and not `context`, a reference that may no
    // longer be valid when a button is pressed.
    ProductsBloc *bloc = &context.products;
    // Stays an empty function unless the company edits its products. The delete key is passed to
    // RecordViewActions either way, so the empty callback is what marks the product as not
    // deletable here.
    std::function<void()> onDelete;
    if (context.editsProducts())
        onDelete = [bloc, product] { bloc->add(ShowDeleteProductEvent(product)); };
    _actions = new RecordViewActions(
        grants, {ActionKeys::Products::edit, ActionKeys::Products::delete_},
        [bloc, product] { bloc->add(ShowUpdateProductEvent(product)); }, onDelete);
    // The page may be destroyed before the button is pressed. The QPointer is then null and the
    // press does nothing, where a plain pointer would dangle.
    const QPointer<QWidget> from(page);
    _actions->addAction({.tooltip = QStringLiteral("Shop"),
                         .iconPath = QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
                         .color = ActionColors::primary(),
                         .actionKey = ActionKeys::Products::order,
                         .onPressed =
                             [from, product] {
                                 if (from)
                                     Router::go(from, ProductsTable::documentLink(
                                                          RoutePaths::createOrder, product));
                             },
                         .name = QStringLiteral("shopButton")},
                        grants);

    QList<RecordViewBody::Row> rows{{QStringLiteral("Disable stock control"), _stockControl}};
    // Taxes left out and an empty list are treated alike: no row is added and `_taxes` stays null.
    const QList<ProductTaxModel> links = product.taxes.value_or(QList<ProductTaxModel>{});
    if (!links.isEmpty()) {
        _taxes = new ProductTaxes(links, this);
        rows.append({QString(), _taxes});
    }
    auto *fields = new QWidget(this);
    // The texts are worked out once, here. The warehouse name, too, is looked up in the list as it
    // stands now.
    _fields = RecordViewBody::build(
        fields,
        {
            {QStringLiteral("Product Code"), product.code},
            {QStringLiteral("Alternate Code"), product.alternateCode.value_or(QString())},
            {QStringLiteral("Description"), product.name},
            {QStringLiteral("Type"), nameOf(product.goodType)},
            {QStringLiteral("Brand"), nameOf(product.brand)},
            {QStringLiteral("Family"), nameOf(product.family)},
            {QStringLiteral("Unit/Measure"), nameOf(product.unitMeasurement)},
            {QStringLiteral("Weight/Size"), FormValues::plainDecimal(product.size)},
            // Written as the lists write them: the price as money, the discount
            // as a rate.
            {QStringLiteral("Price"), FormatCurrency::format(product.price)},
            {QStringLiteral("Stock"), FormValues::plainDecimal(product.stock)},
            {QStringLiteral("Discount"),
             FormatCurrency::format(product.discount, QStringLiteral("% "))},
            {QStringLiteral("Warehouse Code"), product.warehouseCode},
            {QStringLiteral("Warehouse"), warehouseText(product, context.warehouses.warehouses())},
        },
        rows, _actions);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->addWidget(_picture, 0, Qt::AlignHCenter);
    column->addWidget(fields, 1);
}

QString InfoProductView::warehouseText(const ProductModel &product,
                                       const QList<WarehouseModel> &warehouses) {
    // With no warehouse id the code is the text. With id 7, a list holding 3 and 7 gives the name
    // of 7.
    if (!product.warehouseId)
        return product.warehouseCode;
    for (const WarehouseModel &warehouse : warehouses) {
        if (warehouse.id == *product.warehouseId)
            return warehouse.name;
    }
    // An id that the list does not hold gives an empty text and does not fall back to the
    // warehouse code.
    return {};
}

CustomDialogDesktop *InfoProductView::open(QWidget *opener, const ProductDialogContext &context,
                                           const ProductModel &product) {
    // The opener is used twice: as the page from which "Shop" navigates and as the widget the
    // panel is opened from.
    return RecordDialog::openSidePanel(QStringLiteral("Product"),
                                       new InfoProductView(context, product, opener), opener);
}
