#pragma once

#include "domain/invoices/new_invoice_bloc.h"
#include "records/invoices/invoices_permissions.h"
#include "ui/order_editor/document_editor_page.h"
#include "ui/shared/navigation/holder_maker.h"

#include <QString>

#include <optional>

class EditorDrafts;

namespace order_editor {
class OrderEditorMainView;
} // namespace order_editor

// The page of "/home/invoices/create", where an invoice is made from products
// or from orders. Once the user may invoice (the cash box and the invoice
// number, however the page was reached), it owns a fresh NewInvoiceBloc for
// the visit, hands it to every view and dialog below it and turns the
// holder's one-shot states into dialogs. While orders are being made into the
// invoice it shows only a busy mark.
class NewInvoicePage : public order_editor::DocumentEditorPage {
    Q_OBJECT
public:
    using Holder = NewInvoiceBloc;
    static inline const QString route = RoutePaths::createInvoice;
    static inline const QString invoicesRoute = RoutePaths::invoices;

    // The client's identification and the product code to start from.
    // The seller picker offers the sellers of `sellers`; `make` makes the
    // holder once the user may invoice.
    NewInvoicePage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                   HolderMaker<NewInvoiceBloc> make, std::optional<QString> clientId,
                   std::optional<QString> productId, QWidget *parent = nullptr);

    // Null until the user may invoice.
    NewInvoiceBloc *bloc() const { return _bloc.get(); }
    order_editor::OrderEditorMainView *mainView() const { return _main; }

protected:
    void startEditor(QVBoxLayout *column) override;

private:
    void listen(const NewInvoiceBloc::StatePtr &state);
    // The payment dialog, on the holder's state and this page's holder.
    void openPayment(const new_invoice::ShowCreatePayment &state);
    // The order pop-up, for an order search without one hit.
    void openOrderSearch(const new_invoice::ShowSearchInvoiceOrder &state);

    HolderMaker<NewInvoiceBloc> _make;
    std::optional<QString> _clientId;
    std::optional<QString> _productId;
    BlocOwner<NewInvoiceBloc> _bloc;
    order_editor::OrderEditorMainView *_main = nullptr;
    EditorDrafts *_drafts = nullptr;
};
