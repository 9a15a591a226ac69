/*
 * Describes the products list as columns and hands them to the list page with the products and the
 * page data. show() builds the columns anew at each call, so the set follows the window's width.
 * The row buttons and a press on a row post events to the bloc or lead to a document's address;
 * nothing is changed here directly. Photos arrive later and replace a drawing in their row.
 */
#include "ui/catalog/products_table.h"

#include "domain/catalog/products_bloc.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "records/catalog/catalog_permissions.h"
#include "records/invoices/invoices_permissions.h"
#include "records/orders/orders_permissions.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/picture_loader.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QLabel>
#include <QUrl>

namespace {
constexpr int actionIconSize = 22;
constexpr int warehouseWidth = 190;
constexpr int placeholderSize = 100;
const QString placeholderPath = QStringLiteral(":/assets/pics/camera.svg");

// Scaled down to fit the photo's box, never enlarged.
QPixmap fitted(const QPixmap &picture) {
    // Both sides must fit for the picture to stay as it is. Otherwise it shrinks in proportion
    // until both do: one twice as wide as the box and no taller than it comes out at half its
    // size.
    if (picture.width() <= ProductsTable::photoWidth &&
        picture.height() <= ProductsTable::photoHeight)
        return picture;
    return picture.scaled(ProductsTable::photoWidth, ProductsTable::photoHeight,
                          Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

// The loader is a child of the page, so Qt deletes it together with the page and not with this
// table.
ProductsTable::ProductsTable(QWidget *page, ProductsBloc &bloc, const RoutePermission &grants)
    : _page(page)
    , _bloc(bloc)
    , _grants(grants)
    , _pictures(new PictureLoader(page)) {
}

// A window exactly at the limit still counts as narrow.
bool ProductsTable::isWide(const QWidget *context) {
    return ScreenUtilities::width(context) > wideWindow;
}

// The parameter carries the product's code, not its id. It is percent-encoded so that a code
// cannot break the address: "A&B 1" becomes "A%26B%201", where a bare & would start another
// parameter.
QString ProductsTable::documentLink(const QString &path, const ProductModel &product) {
    return path + QStringLiteral("?productId=") +
           QString::fromLatin1(QUrl::toPercentEncoding(product.code));
}

// Gives eight columns on a wide window and five on a narrow one, which goes without photo, brand
// and stock. The photo and action columns call back into this table, so it must live as long as
// the list uses them.
QList<TableColumn<ProductModel>> ProductsTable::columns(bool wide) const {
    using Column = TableColumn<ProductModel>;
    QList<Column> columns;
    if (wide)
        columns << Column{
            .header = QStringLiteral("Photo"),
            .alignment = Qt::AlignCenter,
            .widget = [this](const ProductModel &p, QWidget *parent) { return photo(p, parent); }};
    columns << Column{.header = QStringLiteral("Product Code"),
                      .text = [](const ProductModel &p) { return p.code; },
                      .sortKey = QStringLiteral("Code"),
                      .tooltip = [](const ProductModel &p) { return p.code; },
                      .narrowLine = 2};
    columns << Column{.header = QStringLiteral("Description"),
                      .text = [](const ProductModel &p) { return p.name; },
                      .sortKey = ProductModel::sortableAttributes().value(QStringLiteral("Name")),
                      .tooltip = [](const ProductModel &p) { return p.name; },
                      .minLetters = 12,
                      .wraps = true,
                      .narrowLine = 1};
    // A product without a brand leaves the cell empty, and the warehouse column treats a missing
    // warehouse the same way.
    if (wide)
        columns << Column{
            .header = QStringLiteral("Brand"),
            .text = [](const ProductModel &p) { return p.brand ? p.brand->name : QString(); },
            .sortKey = ProductModel::sortableAttributes().value(QStringLiteral("Brand"))};
    columns << Column{
        .header = QStringLiteral("warehouse"),
        .text = [](const ProductModel &p) { return p.warehouse ? p.warehouse->name : QString(); },
        .sortKey = QStringLiteral("Warehouse"),
        .maxWidth = warehouseWidth};
    // Rounded once, to cents, as every money column.
    columns << Column{.header = QStringLiteral("Price"),
                      .text = [](const ProductModel &p) { return FormatCurrency::format(p.price); },
                      .sortKey = ProductModel::sortableAttributes().value(QStringLiteral("Price")),
                      .alignment = Qt::AlignRight | Qt::AlignVCenter,
                      .narrowLine = 2};
    // Stock is a quantity, so it is written as a plain decimal and not as money. It has no sort
    // key, unlike the other text columns.
    if (wide)
        columns << Column{
            .header = QStringLiteral("Stock"),
            .text = [](const ProductModel &p) { return FormValues::plainDecimal(p.stock); },
            .alignment = Qt::AlignRight | Qt::AlignVCenter};
    columns << Column{
        .header = QStringLiteral("Actions"),
        .alignment = Qt::AlignCenter,
        .maxWidth = 0,
        .widget = [this](const ProductModel &p, QWidget *parent) { return actions(p, parent); }};
    return columns;
}

QWidget *ProductsTable::photo(const ProductModel &product, QWidget *parent) const {
    auto *box = new QLabel(parent);
    box->setObjectName(QStringLiteral("productPhoto"));
    // The size is fixed, so the row does not move when the photo replaces the drawing.
    box->setFixedSize(photoWidth, photoHeight);
    box->setAlignment(Qt::AlignCenter);
    // The camera goes in first: it fills the box while the photo loads and remains if none comes.
    box->setPixmap(fitted(SvgPictures::picture(placeholderPath, placeholderSize)));
    box->setProperty("showsPhoto", false);
    if (_pictures) {
        // The list may drop the row before the photo arrives; the guarded pointer is null then and
        // the callback leaves without touching the label.
        const QPointer<QLabel> shown(box);
        _pictures->load(product.photo.value_or(QString()), box, [shown](const QImage &picture) {
            if (!shown || picture.isNull())
                return; // the camera stays
            shown->setPixmap(fitted(QPixmap::fromImage(picture)));
            shown->setProperty("showsPhoto", true);
        });
    }
    return box;
}

QWidget *ProductsTable::actions(const ProductModel &product, QWidget *parent) const {
    // The callbacks capture this pointer and their own copy of the product, so they depend neither
    // on the table nor on the row's record when pressed later.
    ProductsBloc *bloc = &_bloc;
    // Edit and delete go through the bloc, whose states open the dialogs, while order and invoice
    // are plain addresses that carry the product's code.
    return IconActions::centredRow(
        RecordActions::startingDocuments<ActionKeys::Products>(
            _page, [bloc, product] { bloc->add(ShowUpdateProductEvent(product)); },
            documentLink(RoutePaths::createOrder, product),
            documentLink(RoutePaths::createInvoice, product),
            [bloc, product] { bloc->add(ShowDeleteProductEvent(product)); }),
        _grants, actionIconSize, 4, 4, parent);
}

void ProductsTable::show(ListPage *list, const ProductsStateModel &model) const {
    ProductsBloc *bloc = &_bloc;
    // The columns and the products go in together, so a redraw after the width has changed cannot
    // mix the old set with new rows.
    list->showPage<ProductModel>(
        columns(isWide(list)), model.products, model.metadata,
        [bloc](const ProductModel &product) { bloc->add(ShowProductInfoEvent(product)); });
}
