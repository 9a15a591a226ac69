#pragma once

#include "records/invoices/invoice_tax_detail_model.h"

// One tax of a credit-note line: the server sends it under the keys of an
// invoice line's tax, so it is that record.
using CreditNoteTaxDetailModel = InvoiceTaxDetailModel;
