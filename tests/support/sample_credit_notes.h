#pragma once

#include "sample_invoices.h"

#include "domain/models/credit_notes/credit_note_model.h"
#include "domain/models/pagination/pagination_metadata_model.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

// Credit-note list rows and pages as the server answers them. A row is
// described as an invoice row is.
namespace SampleCreditNotes {

using Row = SampleInvoices::Row;

QJsonObject json(const Row &row);
CreditNoteModel model(const Row &row);
// Three rows: 31 completed, 32 invalidated, 33 completed with an ERP report.
QList<Row> described();
QList<CreditNoteModel> rows();
// {"creditNotes": [...], "metadata": {...}}
QByteArray page(const QList<Row> &rows, const PaginationMetadataModel &metadata);

} // namespace SampleCreditNotes
