/*
 * Decides from the company's mode stored in the vault whether its products can be edited.
 */
#include "ui/catalog/product_dialog_context.h"

#include "domain/invoices/invoice_list_mode.h"

bool ProductDialogContext::editsProducts() const {
    const InvoiceListMode company = InvoiceListMode::stored(vault);
    return company.integration == false ||
           (company.integration == true && company.electronicBilling == true);
}
