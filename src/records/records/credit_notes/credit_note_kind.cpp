/*
 * Supplies the credit note's own rules to the shared billing-document code: when a refund may
 * open, what a change of client drops, and how the link to the invoice moves into a draft and
 * back. sourcesOf and restoreSources mirror each other, so a field added to one belongs in the
 * other.
 */
#include "records/credit_notes/credit_note_kind.h"

#include "records/drafts/draft_sources.h"

std::optional<QString> CreditNoteKind::paymentRefusal(const Draft &creditNote) {
    // The client is checked first, so a credit note with neither client nor lines reports the
    // missing client.
    if (creditNote.client.id == 0)
        return QStringLiteral("No Client selected");
    if (creditNote.products.isEmpty())
        return QStringLiteral("Please select products");
    return std::nullopt;
}

void CreditNoteKind::clientChanged(Draft &next) {
    next.invoiceNumber.clear();
    next.invoiceDate.reset();
}

DraftSources CreditNoteKind::sourcesOf(const Draft &creditNote) {
    return {.id = creditNote.id,
            .numbers = creditNote.invoiceNumber.isEmpty() ? QStringList()
                                                          : QStringList{creditNote.invoiceNumber},
            .ids = {},
            .date = creditNote.invoiceDate,
            .state = creditNote.state,
            .comment = creditNote.comment};
}

void CreditNoteKind::restoreSources(Draft &creditNote, const DraftSources &sources) {
    creditNote.id = sources.id;
    // value(0) yields an empty text when the list is empty, which undoes the special case in
    // sourcesOf.
    creditNote.invoiceNumber = sources.numbers.value(0);
    creditNote.invoiceDate = sources.date;
    creditNote.state = sources.state;
    creditNote.comment = sources.comment;
}
