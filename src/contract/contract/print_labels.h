#pragma once

#include <array>

// The labels of a document's print request ("translations"), in their order:
// the client sends each key's text in the user's language, in this order and
// nothing else; a template names a label by its key ({{label:Key}}). Four keys
// come twice.
namespace PrintLabels {

inline constexpr std::array<const char *, 36> documentKeys{
    "company",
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
    "Change",
};

} // namespace PrintLabels
