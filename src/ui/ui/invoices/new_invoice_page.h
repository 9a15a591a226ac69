#pragma once

#include "domain/invoices/new_invoice_bloc.h"
#include "records/invoices/invoices_permissions.h"
#include "ui/documents/paid_document_page.h"

#include <QString>

#include <optional>

// The page of "/home/invoices/create", where an invoice is made from products
// or from orders (PaidDocumentPage over a NewInvoiceBloc). Its lines are held
// within the stock, and each payment names the user's invoice number.
class NewInvoicePage : public PaidDocumentPage<NewInvoiceBloc> {
    Q_OBJECT
public:
    using Holder = NewInvoiceBloc;
    static inline const QString route = RoutePaths::createInvoice;

    // The client's identification and the product code to start from.
    // The seller picker offers the sellers of `sellers`; `make` makes the
    // holder once the user may invoice.
    NewInvoicePage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                   HolderMaker<NewInvoiceBloc> make, std::optional<QString> clientId,
                   std::optional<QString> productId, QWidget *parent = nullptr);

protected:
    order_editor::OrderEditorMainView::Options editorOptions(NewInvoiceBloc *bloc) const override;
    CustomDialogDesktop *openPaymentDialog() override;
    // The order pop-up.
    void openSources(const SourcesFound &state) override;
    // The product pop-up keeps quantities within the stock.
    bool answers(const StatePtr &state) override;

private:
    std::optional<QString> _clientId;
    std::optional<QString> _productId;
};
