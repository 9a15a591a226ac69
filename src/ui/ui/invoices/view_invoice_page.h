#pragma once

#include "domain/invoices/view_invoice_bloc.h"
#include "records/invoices/invoices_permissions.h"
#include "ui/documents/document_view_page.h"

#include <optional>

// The page of "/home/invoices/view": one stored invoice with its payments
// (invoice 0 when the location names none), or "Invoice has not been found".
// A printed invoice returns to the invoice list.
class ViewInvoicePage : public OwnedDocumentViewPage<ViewInvoiceBloc> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::viewInvoice;

    ViewInvoicePage(const AppContext &context, std::unique_ptr<ViewInvoiceBloc> holder,
                    std::optional<qint64> invoiceId, QWidget *parent = nullptr);
};
