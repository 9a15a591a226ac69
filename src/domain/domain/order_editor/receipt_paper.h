#pragma once

#include <QString>

#include <functional>
#include <optional>

class CurrentUserData;

// The receipt roll of the user's printer ("printerName"): at a till whose
// printer takes a roll, orders and invoices are printed as receipts
// (OrderDocument::fetch asks the server for that paper).
class ReceiptPaper {
public:
    // What the workstation's printing knows of a printer: the roll it takes
    // ("80mm", "58mm"), or nothing for a sheet printer or an unknown one.
    using PaperOfPrinter = std::function<std::optional<QString>(const QString &printerName)>;

    // Set once by start-up (tests: their own printers); without it every
    // printer counts as a sheet printer.
    static void usePrinters(PaperOfPrinter paperOf);
    // The roll of `user`'s printer; nothing when the user names no printer.
    static std::optional<QString> of(const CurrentUserData &user);
};
