/*
 * Finds the receipt roll of a user's printer through one lookup function shared by the whole
 * program.
 */
#include "domain/order_editor/receipt_paper.h"

#include "domain/account/current_user_data.h"

namespace {
ReceiptPaper::PaperOfPrinter &paperOfPrinter() {
    static ReceiptPaper::PaperOfPrinter paperOf;
    return paperOf;
}
} // namespace

void ReceiptPaper::usePrinters(PaperOfPrinter paperOf) {
    paperOfPrinter() = std::move(paperOf);
}

std::optional<QString> ReceiptPaper::of(const CurrentUserData &user) {
    const QString printer = user.get().user.printerName.value_or(QString()).trimmed();
    // Calling an empty std::function throws, so an unset lookup answers nothing here, as a blank
    // printer name does.
    if (printer.isEmpty() || !paperOfPrinter())
        return std::nullopt;
    return paperOfPrinter()(printer);
}
