#pragma once

#include "ui/documents/document_list_table.h"
#include "ui/invoices/invalidate_document_view.h"
#include "ui/orders/show_error_erp.h"
#include "ui/shared/lists/list_binding.h"

#include <QString>
#include <QWidget>

#include <memory>

// Shows the list holder of billed documents `bloc` on `list`, a child of
// `page`, in the table of `Kind` (its columns following the window's width),
// and opens on its one-shot states the invalidate confirmation, titled
// `invalidateTitle` and naming the row's number and client, whose
// confirmation invalidates the document, and the ERP's report, which reads as
// the one on an order.
template <typename Kind>
void showDocumentList(QWidget *page, ListPage *list, BilledDocumentsBloc<Kind> &bloc, UIBloc &ui,
                      const DatabaseService &vault, QString invalidateTitle) {
    using Table = DocumentListTable<Kind>;
    using ShowCancel = billed::ShowCancelDocument<Kind>;
    using ShowError = billed::ShowErrorErpState<Kind>;
    const auto table = std::make_shared<Table>(page, bloc, vault);
    auto *binding = new ListBinding<BilledDocumentsBloc<Kind>>(
        page, list, bloc, ui,
        [list, table](const typename Kind::Page &model) { table->show(list, model); });
    // The client's identification shows only on a wide window.
    binding->followLayout([page] { return int(Table::isWide(page)); });
    binding
        ->template opens<ShowCancel>([page, &bloc, invalidateTitle](const ShowCancel &state) {
            const typename Kind::Row &row = state.record;
            const auto &header = row.header;
            InvalidateDocumentView::open(
                page, invalidateTitle, header.invoiceNumber, row.clientName,
                [&bloc, id = header.id] {
                    bloc.add(billed::CancelDocumentEvent<Kind>(typename Kind::CancelRequest{id}));
                });
        })
        .template opens<ShowError>(orders::ShowErrorERP::opener<ShowError>(page, vault));
    binding->start();
}
