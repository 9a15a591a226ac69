#pragma once

#include "store/stored_row.h"

#include <optional>

// The drawer of one cashier and day ("drawers"): what the cashier recorded.
// Everything else of the drawer is counted from the day's documents.
class DrawerRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString userId() const { return text("userId"); }
    QString day() const { return text("day"); } // "YYYY-MM-DD"
    Money opening() const { return amount("cashBalance"); }
    Money missing() const { return amount("missing"); }
    Money leftOver() const { return amount("leftOver"); }
    bool isClosed() const { return flag("isClosed"); }
    // What the drawer held at its closing: the cash counted, or what was expected.
    Money closingCash() const { return amount("closingCash"); }
    // The cash counted at the closing, when the cashier gave it.
    std::optional<Money> countedCash() const {
        return value("countedCash").isDouble() ? std::optional<Money>(amount("countedCash"))
                                               : std::nullopt;
    }
};
