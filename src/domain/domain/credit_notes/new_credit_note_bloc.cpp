/*
 * Edits a credit note that starts from a completed invoice, and checks it before payment opens.
 * The invoice search and the preparing of the note go to two different repositories, and both run
 * as coroutines. The remaining methods decide which of the note's fields outlive a reset, a change
 * of client or a round trip through a draft, and how its lines are priced.
 */
#include "domain/credit_notes/new_credit_note_bloc.h"

#include "domain/order_editor/order_lines.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "records/shared/identifier_requests.h"

namespace {
// Designated initializers must keep the order in which Options declares its fields, so a new entry
// goes in at its declared place.
NewCreditNoteBloc::Options options() {
    return {.clientSearchCompleteList = false,
            .productSearchInStock = false,
            .productSearchForInvoice = false,
            .oneHitTakesScale = false,
            .capsStock = false,
            .keepsPricesList = true,
            .billedLines = true,
            .plainAfterClientChoice = true,
            .redirectStays = false,
            .createsClients = false,
            .saveErrorKey = {},
            .savedWithoutDocumentKey = {}};
}
} // namespace

NewCreditNoteBloc::NewCreditNoteBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                                     std::shared_ptr<CreditNotesRepositoryInterfaces> creditNotes,
                                     std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                                     OrderEditorRepositories repositories)
    : PaidDocumentBloc(options(), ui, vault, user, std::move(repositories))
    , _creditNotes(std::move(creditNotes))
    , _invoices(std::move(invoices)) {
}

// Builds on a fresh model, so the client, the lines and whatever else is not copied here fall back
// to their defaults. A new field that must survive has to be added by hand.
NewCreditNoteStateModel NewCreditNoteBloc::sameOrder(const NewCreditNoteStateModel &current) const {
    NewCreditNoteStateModel next;
    next.id = current.id;
    next.state = current.state;
    next.comment = current.comment;
    next.invoiceNumber = current.invoiceNumber;
    next.invoiceDate = current.invoiceDate;
    next.pricesList = current.pricesList;
    return next;
}

// The invoice number and date belong to the previous client's invoice, so they go; id, state and
// comment are left alone.
void NewCreditNoteBloc::clientChanged(NewCreditNoteStateModel &next) const {
    next.invoiceNumber.clear();
    next.invoiceDate.reset();
}

// Without an invoice the list of numbers is empty rather than holding one blank entry. The prices
// list is not part of the draft's sources.
DraftSources NewCreditNoteBloc::draftSources() const {
    const NewCreditNoteStateModel &creditNote = model();
    return {.id = creditNote.id,
            .numbers = creditNote.invoiceNumber.isEmpty() ? QStringList()
                                                          : QStringList{creditNote.invoiceNumber},
            .ids = {},
            .date = creditNote.invoiceDate,
            .state = creditNote.state,
            .comment = creditNote.comment};
}

void NewCreditNoteBloc::restoreSources(NewCreditNoteStateModel &creditNote,
                                       const DraftSources &sources) const {
    creditNote.id = sources.id;
    // value(0) gives an empty string for an empty list, so a draft without an invoice restores as
    // one, where at(0) would be out of range.
    creditNote.invoiceNumber = sources.numbers.value(0);
    creditNote.invoiceDate = sources.date;
    creditNote.state = sources.state;
    creditNote.comment = sources.comment;
}

// False means the note was refused with an error shown. True does not mean it was saved: it may
// only be held back for a search. That check comes first, before the client and the lines are
// judged.
bool NewCreditNoteBloc::save() {
    if (holdSaveForSearch())
        return true;
    // An id of 0 stands for no client chosen.
    if (model().client.id == 0) {
        ui().add(ErrorEvent(i18n("No Client selected")));
        return false;
    }
    if (model().products.isEmpty()) {
        ui().add(ErrorEvent(i18n("Please select products")));
        return false;
    }
    return openPayment();
}

QCoro::Task<InvoiceStateModel> NewCreditNoteBloc::findSources(PaginationMetadataModel search) {
    co_return co_await _invoices->completedInvoices(search);
}

QCoro::Task<NewCreditNoteStateModel> NewCreditNoteBloc::prepare(qint64 invoiceId) {
    // The request is a local of the coroutine, so it lives until the awaited call has finished.
    const GenerateFromInvoiceRequest request{invoiceId};
    co_return co_await _creditNotes->generateFromInvoice(request);
}

// Rewrites each line in place from its own data and present quantity; the products passed in are
// ignored, so they cannot change what was billed.
void NewCreditNoteBloc::priceLines(NewCreditNoteStateModel &creditNote,
                                   const QList<ProductModel> &) const {
    for (OrderProductModel &line : creditNote.products)
        line = OrderLines::billed(line, line.quantity);
}
