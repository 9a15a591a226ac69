#pragma once

#include "sample_invoices.h"

#include "contract/shared/pagination_metadata_model.h"
#include "records/credit_notes/credit_note_model.h"
#include "records/orders/order_product_model.h"

#include <QByteArray>
#include <QDateTime>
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

// The date of the invoices that credit notes are prepared from.
inline const QDateTime invoiceDate(QDate(2026, 3, 2), QTime(9, 30));
// The credit note the server prepares from invoice `invoiceId` ("id"): Lucía
// with Ana as seller, `lines`, the invoice's number "001-002-0000<id>" and
// date, the comment "Devolución", the state "Created" and bread's ranges.
QByteArray prepared(qint64 invoiceId, const QList<OrderProductModel> &lines);

} // namespace SampleCreditNotes
