/*
 * Sets up the new-invoice page on a fake server and supplies the records its tests use. The
 * constructor registers the product answer before showing the window, so a search made by the page
 * already finds bread, and stores the invoice number afterwards. The static helpers build their
 * data from the shared samples and touch no screen state.
 */
#include "new_invoice_screen.h"

#include "sample_orders.h"
#include "sample_products.h"

#include "ui/invoices/invoice_orders_table.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QCheckBox>

NewInvoiceScreen::NewInvoiceScreen(FakeServer &server, const QString &cashbox,
                                   bool invoicesWithoutCashbox, const QString &invoiceNumber,
                                   bool restaurantMode)
    : DocumentEditorScreen(server, "/home/invoices/create", cashbox, invoicesWithoutCashbox,
                           {{"invoiceNumber", invoiceNumber}, {"restaurantMode", restaurantMode}}) {
    _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({bread()})));
    showWindow();
    storeInvoiceNumber(invoiceNumber);
}

void NewInvoiceScreen::storeInvoiceNumber(const QString &number) {
    storeUserInfo({{"invoiceNumber", number}});
}

NewInvoicePage *NewInvoiceScreen::open(const QString &location) {
    return openGated<NewInvoicePage>(location);
}

ProductModel NewInvoiceScreen::bread() {
    // Starts from a sample product and replaces its stock and taxes, so totals rest on a single
    // tax of value 15.
    ProductModel product = SampleOrders::product(1);
    product.stock = 5;
    product.taxes = QList<ProductTaxModel>{
        {.taxId = 3, .tax = TaxModel{.id = 3, .value = 15, .taxOnTax = "Normal"}}};
    return product;
}

// Rows keep the order of the samples, not of `ids`; an id without a sample is skipped. The
// pagination metadata is the initial one however many rows match.
QByteArray NewInvoiceScreen::ordersPage(const QList<qint64> &ids) {
    QList<OrderModel> rows;
    for (const OrderModel &row : SampleOrders::rows())
        if (ids.contains(row.order.id))
            rows.append(row);
    return SampleOrders::page(rows, PaginationMetadataModel::initial());
}

// The amount is a fixed 1000 and isn't worked out from the invoice, so it exceeds the sum due only
// for invoices below that.
CreateInvoiceRequest NewInvoiceScreen::cashPayment(const NewInvoiceStateModel &invoice) {
    CreateInvoiceRequest request{.clientId = invoice.client.id,
                                 .orderHeaderId = invoice.id,
                                 .paymentType = QStringLiteral("Cash"),
                                 .valuePaid = 1000,
                                 .orderIds = invoice.orderIds};
    for (const OrderProductModel &line : invoice.products)
        request.products.append(InvoiceProductRequest::fromLine(line));
    return request;
}

// Scrolls to the row before asking for its cell widget. The box may be the cell widget itself or
// sit inside it; the result is null when there is neither, so callers must check it.
QCheckBox *NewInvoiceScreen::orderBox(new_invoice::InvoiceOrdersTable *orders, int row) {
    CustomDataTable *table = orders->table();
    table->scrollTo(table->model()->index(row, 0));
    QWidget *cell = table->indexWidget(table->model()->index(row, 0));
    if (!cell)
        return nullptr;
    if (auto *box = qobject_cast<QCheckBox *>(cell))
        return box;
    return cell->findChild<QCheckBox *>();
}
