/*
 * Turns source documents into one billing draft, then records its payments and prints it, for each
 * kind instantiated at the end. Page events land in coroutine handlers: a search feeds either a
 * conversion or the pop-up, a conversion replaces the whole model, and payments and printing work
 * on the model that results. Because handlers suspend on the server, they check on resuming that
 * the holder is still open, and searches and conversions also check that no later one of their
 * sort has started. The model, the snapshots in `_stored`, the payment key and the two busy flags
 * are shared between these steps, so each is updated before the state that lets views react to it.
 */
#include "domain/billing/new_billed_document_bloc.h"

#include "contract/parameters/parameter_model.h"
#include "domain/order_editor/order_document.h"
#include "domain/order_editor/order_lines.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "records/credit_notes/credit_note_kind.h"
#include "records/invoices/invoice_kind.h"
#include "records/invoices/payment_model.h"
#include "server/network/repository_error.h"
#include "server/parameters/parameters_repository_interface.h"
#include "server/vault/database_service.h"

#include <QUuid>

using namespace billed;

namespace {
// An invoice's lines are sold from stock; a credit note's return what an
// invoice billed, to a client the server already knows.
template <typename Kind> typename NewBilledDocumentBloc<Kind>::Options options() {
    // For a kind with `returnsBilledLines` set, `sells` is false: the stock options and client
    // creation go off together while `billedLines` goes on.
    constexpr bool sells = !Kind::returnsBilledLines;
    return {.clientSearchCompleteList = false,
            .productSearchInStock = sells,
            .productSearchForInvoice = sells,
            .oneHitTakesScale = sells,
            .capsStock = sells,
            .keepsPricesList = true,
            .billedLines = Kind::returnsBilledLines,
            .plainAfterClientChoice = true,
            .redirectStays = false,
            .createsClients = sells,
            .saveErrorKey = {},
            .savedWithoutDocumentKey = {}};
}
} // namespace

template <typename Kind>
NewBilledDocumentBloc<Kind>::NewBilledDocumentBloc(
    UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
    std::shared_ptr<BilledDocumentsRepository<Kind>> documents, SourceSearch findSources,
    OrderEditorRepositories repositories)
    : Editor(options<Kind>(), Model{}, ui, vault, user, std::move(repositories))
    , _documents(std::move(documents))
    , _findSources(std::move(findSources)) {
    // An event type without a handler registered here or in the base editor would not be handled.
    this->on(&NewBilledDocumentBloc::_searchSourceEvent);
    this->on(&NewBilledDocumentBloc::_addSourceEvent);
    this->on(&NewBilledDocumentBloc::_createDocumentEvent);
    this->on(&NewBilledDocumentBloc::_showCreatePaymentEvent);
    this->on(&NewBilledDocumentBloc::_paymentsEvent);
    this->on(&NewBilledDocumentBloc::_generateDocumentEvent);
    this->on(&NewBilledDocumentBloc::_searchSourcePopupEvent);
}

// A press held for a running search returns true before the refusal check, so it raises no error
// bar here.
template <typename Kind> bool NewBilledDocumentBloc<Kind>::save() {
    if (this->holdSaveForSearch())
        return true;
    if (const std::optional<QString> missing = Kind::paymentRefusal(this->model())) {
        this->ui().add(ErrorEvent(i18n(*missing)));
        return false;
    }
    return openPayment();
}

// Starts from a blank draft, so whatever is not copied here is absent from the result. A new field
// that ties the draft to its sources has to be carried by the kind's `sourcesOf` and
// `restoreSources` pair.
template <typename Kind>
typename Kind::Draft NewBilledDocumentBloc<Kind>::sameOrder(const Model &current) const {
    Model next;
    Kind::restoreSources(next, Kind::sourcesOf(current));
    next.pricesList = current.pricesList;
    return next;
}

// Stored lines are recorded by position, not identity; `keepStoredLines` turns the positions back
// into identities. With three lines of which the first and last are stored, `storedLines` is 0, 2.
template <typename Kind> DraftSources NewBilledDocumentBloc<Kind>::draftSources() const {
    DraftSources sources = Kind::sourcesOf(this->model());
    const LineList &lines = this->model().products;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isStoredLine(lines.idAt(i)))
            sources.storedLines.append(i);
    }
    return sources;
}

template <typename Kind> bool NewBilledDocumentBloc<Kind>::isStoredLine(LineId id) const {
    const auto stored = _stored.constFind(id);
    if (stored == _stored.cend())
        return false;
    // The identity alone could be a later line's, once the lines were cleared.
    const LineList &lines = this->model().products;
    const qsizetype at = lines.indexOf(id);
    // The index test comes first because `at` is negative for a removed line. A line that no
    // longer equals its snapshot stops counting as stored, and so does every line once the draft
    // has no sources.
    return at >= 0 && lines.at(at) == *stored && !Kind::sourcesOf(this->model()).isEmpty();
}

template <typename Kind>
void NewBilledDocumentBloc<Kind>::keepStoredLines(const Model &document,
                                                  const QList<qint64> &places) {
    // Cleared for every kind, so snapshots of the previous document never mix with the new ones.
    _stored.clear();
    if constexpr (Kind::keepsSourceLines) {
        for (qint64 place : places) {
            // Places can come from a saved draft, so those outside the list are skipped: with
            // three lines and places 0 and 3, only the first is kept.
            if (place >= 0 && place < document.products.size())
                _stored.insert(document.products.idAt(place), document.products.at(place));
        }
    }
}

// The lines must already be in `document`, since the stored places index into them.
template <typename Kind>
void NewBilledDocumentBloc<Kind>::restoreSources(Model &document, const DraftSources &sources) {
    Kind::restoreSources(document, sources);
    keepStoredLines(document, sources.storedLines);
}

// Recomputes each line at its own quantity through the billed-line rule; for other kinds the
// prepared lines stay untouched.
template <typename Kind> void NewBilledDocumentBloc<Kind>::priceLines(Model &document) const {
    if constexpr (Kind::returnsBilledLines)
        document.products.modify(
            [](OrderProductModel &line) { line = OrderLines::billed(line, line.quantity); });
}

template <typename Kind> bool NewBilledDocumentBloc<Kind>::openPayment() {
    // A second press before the dialog opened would open a second dialog.
    if (!canSave())
        return false;
    // Stays set until `_showCreatePaymentEvent` runs, which covers the gap between queuing the
    // event and handling it.
    _opening = true;
    this->add(ShowCreatePaymentEvent<Kind>());
    return true;
}

// Returns nothing both on failure and when overtaken, so callers simply stop. Both kinds of search
// draw tickets from the same counter, so a pop-up search also overtakes one from the bar.
template <typename Kind>
QCoro::Task<std::optional<typename Kind::Sources>>
NewBilledDocumentBloc<Kind>::searchSources(QString query) {
    const PaginationMetadataModel search =
        PaginationMetadataModel::initial().copyWith({.currentPage = 1, .query = query});
    const quint64 ticket = _sourceSearches.start();
    this->emitState(typename States::SourceLoading(this->model()));
    std::optional<Sources> found;
    try {
        found = co_await _findSources(search);
    } catch (const std::exception &) {
    }
    // Tested before the failure branch: if search 1 fails while search 2 is running, search 1 must
    // not replace the loading state of search 2 with the plain one.
    if (this->isClosed() || !_sourceSearches.isLatest(ticket))
        co_return std::nullopt;
    if (!found)
        this->emitState(Base(this->model()));
    co_return found;
}

template <typename Kind>
QCoro::Task<>
NewBilledDocumentBloc<Kind>::_searchSourceEvent(const SearchSourceEvent<Kind> &event) {
    const std::optional<Sources> found = co_await searchSources(event.query);
    if (!found)
        co_return;
    // No hits takes the same path as several: the pop-up opens with an empty result.
    if (found->rows.size() == 1) {
        this->add(AddSourceEvent<Kind>(Kind::sourceId(found->rows.first())));
    } else {
        // Stored before the state goes out, so a view reacting to it already reads the new
        // `foundSources()`.
        _foundSources = *found;
        this->emitState(typename States::SourcesFound(this->model(), *found));
    }
}

template <typename Kind>
QCoro::Task<>
NewBilledDocumentBloc<Kind>::_searchSourcePopupEvent(const SearchSourcePopupEvent<Kind> &event) {
    // Unlike the search bar, a single hit is only listed here, never converted.
    const std::optional<Sources> found = co_await searchSources(event.query);
    if (!found)
        co_return;
    _foundSources = *found;
    this->emitState(typename States::SourcesPopup(this->model(), *found));
}

template <typename Kind>
QCoro::Task<> NewBilledDocumentBloc<Kind>::_addSourceEvent(const AddSourceEvent<Kind> &event) {
    // The closure owns its repository pointer and identifier, so it does not depend on the event
    // while the conversion is suspended.
    return convert(
        [documents = _documents, id = event.sourceId] { return documents->prepare(id); });
}

template <typename Kind>
QCoro::Task<> NewBilledDocumentBloc<Kind>::convert(std::function<QCoro::Task<Model>()> prepare) {
    const quint64 ticket = _conversions.start();
    this->emitState(typename States::Converting(this->model()));
    std::optional<Model> prepared;
    QString failure;
    try {
        prepared = co_await prepare();
    } catch (const std::exception &error) {
        failure = RepositoryError::textOf(error);
    }
    if (this->isClosed() || !_conversions.isLatest(ticket))
        co_return;
    if (!prepared) {
        // The document stays as it was, and the user is told why nothing came.
        this->ui().add(ErrorEvent(i18n(failure)));
        this->emitState(Base(this->model()));
        co_return;
    }
    try {
        // Old ranges are removed before the new ones are written below. A failure here is
        // swallowed and the conversion goes on.
        co_await this->vault().deleteProductsInPricesList();
    } catch (const std::exception &) {
    }
    // Checked again because the deletion suspended too, and a later conversion may have started
    // meanwhile.
    if (this->isClosed() || !_conversions.isLatest(ticket))
        co_return;
    if (!prepared->products.isEmpty() && prepared->pricesList)
        this->vault().setProductsInPricesList(
            OrderLines::rangedProducts(prepared->products, *prepared->pricesList));
    priceLines(*prepared);
    QList<qint64> every;
    for (qsizetype i = 0; i < prepared->products.size(); ++i)
        every.append(i);
    // Must follow `priceLines`: `isStoredLine` compares by value, so snapshots taken before
    // pricing would not match the lines shown.
    keepStoredLines(*prepared, every);
    this->emitState(Base(*prepared));
}

template <typename Kind>
QCoro::Task<>
NewBilledDocumentBloc<Kind>::_showCreatePaymentEvent(const ShowCreatePaymentEvent<Kind> &) {
    // Lowered before the states go out, so `canSave()` no longer counts the dialog as being opened
    // when views react.
    _opening = false;
    const Model current = this->model();
    this->emitState(typename States::ShowCreatePayment(current));
    // The plain state follows at once, so the request to open the dialog does not remain the
    // current state.
    this->emitState(Base(current));
    co_return;
}

template <typename Kind>
QCoro::Task<> NewBilledDocumentBloc<Kind>::_paymentsEvent(const PaymentsEvent<Kind> &) {
    const Model current = this->model();
    this->emitState(typename States::Payments(current));
    this->emitState(Base(current));
    co_return;
}

template <typename Kind>
QCoro::Task<>
NewBilledDocumentBloc<Kind>::_createDocumentEvent(const CreateDocumentEvent<Kind> &event) {
    // Only one at a time: two under way could both create the document.
    if (_creating)
        co_return;
    // Raised before the first suspension, and lowered once the attempt ends, whether it was
    // recorded or failed.
    _creating = true;
    const Model before = this->model();
    this->emitState(typename States::CheckingPayments(before));
    const QString key = paymentKey();
    // Named, so they last while the payment is sent.
    const std::shared_ptr<BilledDocumentsRepository<Kind>> documents = _documents;
    const typename Kind::Request request = event.request;
    std::optional<PaymentModel> payment;
    QString refusal;
    try {
        payment = co_await documents->create(request, key);
    } catch (const std::exception &error) {
        // The server's text is kept only for statuses the repository lists as refusals; other
        // failures leave `refusal` empty.
        if (BilledDocumentsRepository<Kind>::refusals.contains(RepositoryError::statusOf(error)))
            refusal = RepositoryError::textOf(error).trimmed();
    }
    if (this->isClosed())
        co_return;
    _creating = false;
    if (!payment) {
        // The server's reason, as it wrote it; the kind's own words when it gave none.
        this->ui().add(ErrorEvent(refusal.isEmpty() ? i18n(Kind::createErrorKey) : refusal));
        this->emitStateAlways(Base(before));
        co_return;
    }
    // Cleared only after a recorded payment, so a failed attempt is retried under the same key.
    _paymentKey.clear();
    if (_paid)
        _paid(event.request.paymentType);
    // The identifier is in the model before any view reacts to the payment.
    Model paid = this->model();
    // The model is read again after the wait rather than taken from `before`, so changes made
    // meanwhile are kept.
    paid.invoiceHeaderId = payment->invoiceHeaderId;
    this->emitState(typename States::CheckPayments(paid));
    this->emitState(typename States::Paid(paid));
    this->emitState(typename States::DisableExit(paid));
    this->emitState(Base(paid));
}

// The first payment uses the draft's key if it has one. Once `invoiceHeaderId` is set, a generated
// key is used and repeated until cleared: payment 2 gets one identifier, its retry the same one,
// payment 3 a new one.
template <typename Kind> QString NewBilledDocumentBloc<Kind>::paymentKey() {
    if (!this->model().invoiceHeaderId) {
        const QString draft = this->saveKey();
        if (!draft.isEmpty())
            return draft;
    }
    if (_paymentKey.isEmpty())
        _paymentKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return _paymentKey;
}

template <typename Kind>
QCoro::Task<>
NewBilledDocumentBloc<Kind>::_generateDocumentEvent(const GenerateDocumentEvent<Kind> &event) {
    const Model before = this->model();
    this->ui().add(LoadingEvent());
    std::optional<OrderDocument> document;
    try {
        document = co_await OrderDocument::fetch(this->documents(), this->user(), event.request);
    } catch (const std::exception &) {
    }
    if (this->isClosed())
        co_return;
    if (!document) {
        // No document view opens on this path to close the overlay, so it is taken down here.
        this->ui().add(HideLoadingEvent());
        this->ui().add(ErrorEvent(i18n(Kind::printErrorKey)));
        this->emitStateAlways(Base(before));
        co_return;
    }
    // The overlay stays open beneath the document view, which closes it.
    Model printed = this->model();
    printed.pdfFile = document->pdf;
    printed.fileName = document->name;
    this->emitState(typename States::ShowDocument(printed));
    this->emitState(Base(printed));
}

template <typename Kind>
QCoro::Task<PaymentModel> NewBilledDocumentBloc<Kind>::paymentState(qint64 documentId) const {
    // The local copy keeps the repository alive across the wait, and nothing after it reads the
    // holder.
    const std::shared_ptr<BilledDocumentsRepository<Kind>> documents = _documents;
    co_return co_await documents->checkPayment(documentId);
}

template <typename Kind>
QCoro::Task<QList<PaymentModel>> NewBilledDocumentBloc<Kind>::paymentList() const {
    const std::shared_ptr<BilledDocumentsRepository<Kind>> documents = _documents;
    co_return co_await documents->getPayments();
}

template <typename Kind>
QCoro::Task<QList<ParameterModel>> NewBilledDocumentBloc<Kind>::cards() const {
    const std::shared_ptr<ParametersRepositoryInterface> parameters = this->parameters();
    co_return co_await parameters->getCreditcards();
}

// The member definitions live in this source file, so a further kind needs its own instantiation
// here to link.
template class NewBilledDocumentBloc<InvoiceKind>;
template class NewBilledDocumentBloc<CreditNoteKind>;
