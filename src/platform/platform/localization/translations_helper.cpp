#include "platform/localization/translations_helper.h"

#include "platform/localization/localization.h"

#include <initializer_list>

namespace {
QStringList translated(std::initializer_list<const char *> keys) {
    QStringList labels;
    labels.reserve(qsizetype(keys.size()));
    for (const char *key : keys)
        labels.append(i18n(key));
    return labels;
}
} // namespace

QStringList TranslationsHelper::translationsList() {
    return translated({"company",
                       "RUC",
                       "Address",
                       "Phone",
                       "emission",
                       "Document_Type",
                       "Receipt",
                       "Authorization Number",
                       "Date",
                       "ruc",
                       "Client",
                       "Phone",
                       "Address",
                       "E-mail",
                       "Date",
                       "Item",
                       "Quantity",
                       "Unit Price",
                       "Discount",
                       "Total",
                       "Discount",
                       "Rate",
                       "Subtotal",
                       "Payment Method",
                       "Cashier",
                       "User",
                       "Template comment",
                       "Template taxComment",
                       "Cash",
                       "Check",
                       "credit_card",
                       "Wire Transfer",
                       "OR",
                       "IN",
                       "CN",
                       "Change"});
}

QStringList TranslationsHelper::translationsListDrawerBalance() {
    return translated({"company",
                       "Pos_Drawer_Balance",
                       "Type",
                       "Payment Method",
                       "Document Number",
                       "Date",
                       "Hour",
                       "Invoice Number",
                       "Amount",
                       "Subtotal",
                       "Description",
                       "Total",
                       "Elaborated",
                       "Approved",
                       "Collector",
                       "Cash",
                       "Check",
                       "credit_card",
                       "Wire Transfer",
                       "IN",
                       "CN",
                       "emission_point",
                       "Missing",
                       "LeftOver",
                       "Total Offset",
                       "Cash Box Opening",
                       "Refunds",
                       "Expected cash",
                       "Counted cash",
                       "Cash difference"});
}
