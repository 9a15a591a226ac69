#pragma once

#include "domain/invoices/invoice_list_mode.h"
#include "records/credit_notes/credit_note_model.h"
#include "records/credit_notes/credit_note_state_model.h"
#include "ui/documents/document_list_table.h"

#include <QList>
#include <QString>

class CreditNotesBloc;

// The credit-note screens have line tables of this name too.
namespace credit_notes {

// The credit-note list's rows, texts, links and requests for DocumentListTable.
// The ERP sends depend on the company's "creditNoteAutoSync".
struct CreditNoteListKind {
    using Row = CreditNoteModel;
    using Model = CreditNoteStateModel;
    using Bloc = CreditNotesBloc;

    static const CreditNoteHeaderModel &header(const Row &row) { return row.creditNote; }
    static const QList<Row> &rows(const Model &model) { return model.creditNotes; }
    static QString numberHeader() { return QStringLiteral("CreditNote Number"); }
    // "/home/creditnotes/view?creditNoteId=<id>".
    static QString viewLink(qint64 creditNoteId);
    static QString cancelKey();
    static InvoiceListMode mode(const DatabaseService &vault) {
        return InvoiceListMode::stored(vault, InvoiceListMode::creditNoteAutoSync);
    }
    static void invalidate(Bloc *bloc, const Row &row);
    static void sendToErp(Bloc *bloc, qint64 id);
    static void sendToSri(Bloc *bloc, qint64 id);
    static void showError(Bloc *bloc, const QString &error);
};

// The credit-note list on the credit-notes page.
using CreditNotesTable = DocumentListTable<CreditNoteListKind>;

} // namespace credit_notes
