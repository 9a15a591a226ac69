#pragma once

#include "domain/blocs/view_invoice/view_invoice_bloc.h"
#include "utilities/user_roles/route_paths.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace view_invoice {
class ViewInvoiceMainView;
}

// The page of "/home/invoices/view", which shows one stored invoice
// read-only. It owns a fresh ViewInvoiceBloc for the visit, asks it for the
// invoice (invoice 0 when the location names none) and shows the loading
// indicator, the invoice, or "Invoice has not been found". A printed document
// opens in the document view, which returns to the invoice list. An answer
// that arrives after the page has gone finds its holder closed and does
// nothing.
class ViewInvoicePage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::viewInvoice;

    explicit ViewInvoicePage(std::optional<qint64> invoiceId, QWidget *parent = nullptr);

    ViewInvoiceBloc *bloc() const { return _bloc.get(); }
    // The invoice on show; null while loading or when there is none.
    view_invoice::ViewInvoiceMainView *mainView() const;
    QWidget *body() const { return _body; }

private:
    void build(const ViewInvoiceBloc::StatePtr &state);
    void listen(const ViewInvoiceBloc::StatePtr &state);
    void showInvoice();
    void replaceBody(QWidget *body);

    BlocOwner<ViewInvoiceBloc> _bloc;
    QVBoxLayout *_layout;
    QWidget *_body = nullptr;
};
