#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "domain/billing/paid_document_events.h"
#include "domain/billing/paid_document_states.h"
#include "domain/order_editor/order_editor_bloc.h"
#include "server/billing/billed_documents_repository.h"

#include <QHash>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class ParameterModel;
struct PaymentModel;

// The billing document a new-invoice or new-credit-note page puts together
// before it exists, over its `Kind`: the order editors' client, line and
// seller handling, then what follows a document from other ones to its
// payments. The source documents (the orders an invoice is made from, the
// completed invoice a credit note returns) are searched for (one hit is made
// into the document at once) and the server prepares the document from them,
// replacing the whole document, which keeps its links to them until "Clear" or
// another conversion; "Pay" opens the payment dialog once, or the error bar
// says what is missing (`Kind::paymentRefusal`); each payment is recorded one
// at a time, the first creating the document; its printed document is shown.
// Each page makes its own and closes it when it leaves.
//
// The payment dialog follows its states (PaidDocumentStates): a payment emits
// CheckingPayments, and once recorded CheckPayments, Paid, DisableExit and the
// plain state, every one of them already carrying the created document's
// identifier (model().invoiceHeaderId).
//
// What differs between the kinds is the kind's data and rules: an invoice
// sells from stock at today's prices and bills the lines of the orders it is
// made from as they were stored (those lines take no change), a credit note
// returns the lines an
// invoice billed, within their quantities and at their prices, to its client
// or another (which drops the invoice's number and date); it takes no new
// products or clients.
template <typename Kind>
class NewBilledDocumentBloc : public OrderEditorBloc<billed::DraftState<Kind>> {
    using Editor = OrderEditorBloc<billed::DraftState<Kind>>;

public:
    using DocumentKind = Kind;
    using States = billed::PaidDocumentStates<Kind>;
    using Base = typename States::Plain;
    using Model = typename Kind::Draft;
    using Sources = typename Kind::Sources;
    using Options = typename Editor::Options;
    using SellerSlots = typename Editor::SellerSlots;
    // What finds the source documents: another resource's search.
    using SourceSearch = std::function<QCoro::Task<Sources>(PaginationMetadataModel)>;

    // `documents` is the kind's resource, which prepares the document from a
    // source, stores it and records its payments, each sent with its key (a
    // payment sent again with it is recorded once).
    NewBilledDocumentBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                          std::shared_ptr<BilledDocumentsRepository<Kind>> documents,
                          SourceSearch findSources, OrderEditorRepositories repositories);

    // "Pay": opens the payment dialog once when the kind allows it; otherwise
    // the error bar says what is missing. True when the dialog was asked for.
    bool save() override;
    // The source documents the document is made from, and the places of the
    // lines kept as they stored them.
    DraftSources draftSources() const override;
    bool isStoredLine(LineId id) const override;

    // "Pay" may be pressed: no payment is being recorded, the dialog is not
    // being opened and no press waits for a search.
    bool canSave() const override { return !_creating && !_opening && !this->isSaveHeld(); }
    // The first payment created the document.
    bool isOnServer() const override { return this->model().invoiceHeaderId.has_value(); }
    // A payment is being recorded: the payment views send no other meanwhile.
    bool isCreating() const { return _creating; }

    // The payment views read the document's payment state themselves and mark
    // it on the holder: CheckingPayments while they read, the plain state when
    // they are done.
    void markCheckingPayments() {
        this->emitState(typename States::CheckingPayments(this->model()));
    }
    void markPaymentsChecked() { this->emitState(Base(this->model())); }

    // Called with each payment's "paymentType" once the server recorded it
    // (the till opens its cash drawer for cash).
    void whenPaid(std::function<void(const QString &paymentType)> paid) { _paid = std::move(paid); }

    // The answer of the last source search that opened or refreshed the
    // source pop-up.
    const Sources &foundSources() const { return _foundSources; }

    // What the payment views read: what has been paid on `documentId`, the
    // kind's payments and the cards the company takes. Each keeps its
    // repository while it runs, so it may outlive the holder.
    QCoro::Task<PaymentModel> paymentState(qint64 documentId) const;
    QCoro::Task<QList<PaymentModel>> paymentList() const;
    QCoro::Task<QList<ParameterModel>> cards() const;

protected:
    Model emptyModel() const override { return {}; }
    SellerSlots slotsOf(const Model &model) const override {
        return Editor::slotsOfList(model.sellers);
    }
    void setSlots(Model &model, const SellerSlots &sellers) const override {
        model.sellers = Editor::listOfSlots(sellers);
    }
    void postSave() override {}
    // A local change keeps what ties the document to its sources, and its
    // price ranges.
    Model sameOrder(const Model &current) const override;
    void clientChanged(Model &next) const override { Kind::clientChanged(next); }
    void restoreSources(Model &document, const DraftSources &sources) override;

    // Replaces the document by the one the server prepares with `prepare`.
    QCoro::Task<> convert(std::function<QCoro::Task<Model>()> prepare);
    const std::shared_ptr<BilledDocumentsRepository<Kind>> &stored() const { return _documents; }

private:
    QCoro::Task<> _searchSourceEvent(const billed::SearchSourceEvent<Kind> &event);
    QCoro::Task<> _searchSourcePopupEvent(const billed::SearchSourcePopupEvent<Kind> &event);
    QCoro::Task<> _addSourceEvent(const billed::AddSourceEvent<Kind> &event);
    QCoro::Task<> _showCreatePaymentEvent(const billed::ShowCreatePaymentEvent<Kind> &event);
    QCoro::Task<> _createDocumentEvent(const billed::CreateDocumentEvent<Kind> &event);
    QCoro::Task<> _paymentsEvent(const billed::PaymentsEvent<Kind> &event);
    QCoro::Task<> _generateDocumentEvent(const billed::GenerateDocumentEvent<Kind> &event);

    // A source search: its answer, or nothing when it failed (the plain state
    // is shown) or a later search overtook it.
    QCoro::Task<std::optional<Sources>> searchSources(QString query);
    // The key of the next payment: the first one's is the draft's (a retry
    // after a restart still makes one document); a payment that got no answer
    // keeps its key until one is answered, whatever amount the retry names
    // (the server refuses a key sent again with another payment).
    QString paymentKey();
    // Asks for the payment dialog once; false while it cannot be asked for.
    bool openPayment();
    // Prices a prepared document's lines as its sources keep them, which is
    // what the server bills: a returned line at what it was billed at, an
    // order's line at what it was ordered at. Today's ranges (the products'
    // copies the vault keeps) price only the lines changed afterwards.
    void priceLines(Model &document) const;

    // Remembers the lines of `document` at `places` as its sources stored them.
    void keepStoredLines(const Model &document, const QList<qint64> &places);

    std::shared_ptr<BilledDocumentsRepository<Kind>> _documents;
    // With Kind::keepsSourceLines: the lines the sources brought, as they
    // brought them, by identity.
    QHash<LineId, OrderProductModel> _stored;
    SourceSearch _findSources;
    LatestRequest _sourceSearches;
    LatestRequest _conversions;
    Sources _foundSources = Sources::empty();
    std::function<void(const QString &)> _paid;
    QString _paymentKey;
    bool _creating = false;
    bool _opening = false;
};
