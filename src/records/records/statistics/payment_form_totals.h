#pragma once

// Amounts of a period by form of payment, and their sum: what was collected,
// or what went back by refunds.
struct PaymentFormTotals {
    double total = 0;
    double cash = 0;
    double creditCard = 0;
    double check = 0;
    double wireTransfer = 0;

    bool operator==(const PaymentFormTotals &) const = default;
};
