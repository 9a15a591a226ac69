#pragma once

#include "document_editor_screen.h"

#include "records/catalog/product_model.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/orders/order_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

class NewInvoicePage;
class QCheckBox;

namespace new_invoice {
class InvoiceOrdersTable;
}

// The new-invoice page as a signed-in user sees it; the server reports the
// user's cash box as `cashbox` says ("open", "closed", "unknown") and the
// user's invoice number, which the vault keeps too; a user in restaurant mode
// picks products from the mosaic. Lucía is the one hit of every client search
// and bread (NewInvoiceScreen::bread) of every product search until a test
// answers otherwise.
class NewInvoiceScreen : public DocumentEditorScreen {
public:
    explicit NewInvoiceScreen(FakeServer &server, const QString &cashbox = "open",
                              bool invoicesWithoutCashbox = false,
                              const QString &invoiceNumber = "001-002", bool restaurantMode = true);

    // The stored user's invoice number.
    void storeInvoiceNumber(const QString &number);
    // Goes to `location` and waits until the page's gate has decided.
    NewInvoicePage *open(const QString &location);

    static inline const QString productsPath = ServerSession::api("/products/");
    static inline const QString clientsPath = ServerSession::api("/clients/");
    static inline const QString orderSearchPath = ServerSession::api("/orders/invoiceSearch");
    static inline const QString fromOrdersPath = ServerSession::api("/invoices/generateFromOrders");

    // Bread with its tax and 5 units in stock, under stock control.
    static ProductModel bread();
    // The sample orders with these ids, as the order search answers them.
    static QByteArray ordersPage(const QList<qint64> &ids);
    // The first payment of `invoice` in cash, as the payment dialog makes it,
    // paying more than is due.
    static CreateInvoiceRequest cashPayment(const NewInvoiceStateModel &invoice);
    // The check box of a row of the order pop-up.
    static QCheckBox *orderBox(new_invoice::InvoiceOrdersTable *orders, int row);
};
