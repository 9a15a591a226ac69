/*
 * Turns two fixed sequences of label keys into lists of translated texts. Both public methods hand
 * their keys to translated(), which looks each one up through i18n() and keeps nothing between
 * calls, so a language change shows in the next list built. Position is the only link between a
 * text and its key, so order and length carry meaning.
 */
#include "platform/localization/translations_helper.h"

#include "contract/print_labels.h"
#include "platform/localization/i18n.h"

#include <array>
#include <span>

namespace {
// Gives exactly one text per key, in key order. Nothing is skipped: a key missing from the table
// comes back as itself, so later labels never slide into an earlier position.
QStringList translated(std::span<const char *const> keys) {
    QStringList labels;
    labels.reserve(qsizetype(keys.size()));
    for (const char *key : keys)
        labels.append(i18n(key));
    return labels;
}
} // namespace

QStringList TranslationsHelper::translationsList() {
    return translated(PrintLabels::documentKeys);
}

QStringList TranslationsHelper::translationsListDrawerBalance() {
    // The server reads them by position: a new label goes at the end, and one
    // no longer printed keeps its place for the servers that still print it.
    static constexpr std::array keys{"company",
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
                                     "Cash difference",
                                     "Cash Box Closing"};
    // The array's size is deduced from its entries, so a label added at the end reaches the list
    // without a count to update.
    return translated(keys);
}
