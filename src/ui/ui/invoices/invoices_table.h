#pragma once

#include "domain/invoices/invoice_list_mode.h"
#include "records/invoices/invoice_kind.h"
#include "ui/documents/document_list_table.h"

#include <QList>
#include <QString>

// The invoice screens have line tables of this name too.
namespace invoices {

// The invoice list's rows, texts, links and stored mode for DocumentListTable.
struct InvoiceListKind {
    using Documents = InvoiceKind;
    using Row = Documents::Row;

    static const InvoiceHeaderModel &header(const Row &row) { return row.invoice; }
    static const QList<Row> &rows(const Documents::Page &page) { return page.invoices; }

    static QString numberHeader() { return QStringLiteral("Invoice Number"); }
    // "/home/invoices/view?invoiceId=<id>".
    static QString viewLink(qint64 invoiceId);
    static QString cancelKey();
    static InvoiceListMode mode(const DatabaseService &vault) {
        return InvoiceListMode::stored(vault);
    }
};

// The invoice list on the invoices page.
using InvoicesTable = DocumentListTable<InvoiceListKind>;

} // namespace invoices
