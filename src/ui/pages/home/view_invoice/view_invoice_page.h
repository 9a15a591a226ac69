#pragma once

#include "domain/blocs/view_invoice/view_invoice_bloc.h"
#include "ui/pages/home/document_view/document_view_page.h"
#include "utilities/user_roles/route_paths.h"

#include <optional>

// The page of "/home/invoices/view": one stored invoice with its payments
// (invoice 0 when the location names none), or "Invoice has not been found".
// A printed invoice returns to the invoice list.
class ViewInvoicePage : public DocumentViewPage {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::viewInvoice;

    explicit ViewInvoicePage(std::optional<qint64> invoiceId, QWidget *parent = nullptr);

    ViewInvoiceBloc *bloc() const { return _bloc; }

private:
    ViewInvoicePage(ViewInvoiceBloc *bloc, std::optional<qint64> invoiceId, QWidget *parent);

    ViewInvoiceBloc *_bloc;
};
