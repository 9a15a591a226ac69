#pragma once

#include "domain/invoices/invoice_list_mode.h"
#include "records/credit_notes/credit_note_kind.h"
#include "ui/documents/document_list_table.h"

#include <QList>
#include <QString>

// The credit-note screens have line tables of this name too.
namespace credit_notes {

// The credit-note list's rows, texts, links and stored mode for DocumentListTable.
// The ERP sends depend on the company's "creditNoteAutoSync".
struct CreditNoteListKind {
    using Documents = CreditNoteKind;
    using Row = Documents::Row;

    static const CreditNoteHeaderModel &header(const Row &row) { return row.creditNote; }
    static const QList<Row> &rows(const Documents::Page &page) { return page.creditNotes; }

    static QString numberHeader() { return QStringLiteral("CreditNote Number"); }
    // "/home/creditnotes/view?creditNoteId=<id>".
    static QString viewLink(qint64 creditNoteId);
    static QString cancelKey();
    static InvoiceListMode mode(const DatabaseService &vault) {
        return InvoiceListMode::stored(vault, InvoiceListMode::creditNoteAutoSync);
    }
};

// The credit-note list on the credit-notes page.
using CreditNotesTable = DocumentListTable<CreditNoteListKind>;

} // namespace credit_notes
