#pragma once

#include "domain/invoices/invoice_list_mode.h"
#include "ui/shared/lists/list_search_bar.h"

#include <functional>
#include <optional>

class InvoicesBloc;
class RoutePermission;
class UIBloc;

// The search row of the invoices page: the invoice search; "Create Invoice"
// for a user granted "/home/invoices/create" in `grants`, which opens the
// new-invoice page when the cash box and the stored invoice number allow it
// (otherwise the error bar of `ui` says why); and "Send all to SRI" when the company bills
// electronically and the server does not send by itself.
class InvoicesSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    // `bloc` hears "Send all to SRI"; `mode` is the company's when the page opened.
    InvoicesSearchBar(const std::optional<QString> &query, InvoicesBloc &bloc,
                      const InvoiceListMode &mode, const RoutePermission &grants, UIBloc &ui,
                      std::function<std::optional<QString>()> refusal, QWidget *parent = nullptr);

    QToolButton *sendAllButton() const { return _sendAll; } // null when not offered

    // "Create Invoice": the new-invoice page, or the error bar with the refusal.
    void createInvoice();

private:
    UIBloc &_ui;
    // Why a new document cannot be made now, or nothing.
    std::function<std::optional<QString>()> _refusal;
    QToolButton *_sendAll = nullptr;
};
