#pragma once

#include "domain/invoices/invoice_list_mode.h"
#include "records/invoices/invoice_model.h"
#include "records/invoices/invoice_state_model.h"
#include "ui/documents/document_list_table.h"

#include <QList>
#include <QString>

class InvoicesBloc;

// The invoice screens have line tables of this name too.
namespace invoices {

// The invoice list's rows, texts, links and requests for DocumentListTable.
struct InvoiceListKind {
    using Row = InvoiceModel;
    using Model = InvoiceStateModel;
    using Bloc = InvoicesBloc;

    static const InvoiceHeaderModel &header(const Row &row) { return row.invoice; }
    static const QList<Row> &rows(const Model &model) { return model.invoices; }
    static QString numberHeader() { return QStringLiteral("Invoice Number"); }
    // "/home/invoices/view?invoiceId=<id>".
    static QString viewLink(qint64 invoiceId);
    static QString cancelKey();
    static InvoiceListMode mode(const DatabaseService &vault) {
        return InvoiceListMode::stored(vault);
    }
    static void invalidate(Bloc *bloc, const Row &row);
    static void sendToErp(Bloc *bloc, qint64 id);
    static void sendToSri(Bloc *bloc, qint64 id);
    static void showError(Bloc *bloc, const QString &error);
};

// The invoice list on the invoices page.
using InvoicesTable = DocumentListTable<InvoiceListKind>;

} // namespace invoices
