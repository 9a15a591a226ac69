#pragma once

#include "records/invoices/invoice_kind.h"
#include "ui/documents/document_list_table.h"

// The invoice screens have line tables of this name too.
namespace invoices {

// The invoice list on the invoices page, in the table of the company's mode.
using InvoicesTable = DocumentListTable<InvoiceKind>;

} // namespace invoices
