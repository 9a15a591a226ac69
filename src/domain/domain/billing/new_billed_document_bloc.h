#pragma once

#include "domain/billing/paid_document_events.h"
#include "domain/billing/paid_document_states.h"
#include "domain/order_editor/order_editor_bloc.h"
#include "records/shared/pagination_metadata_model.h"
#include "server/billing/billed_documents_repository.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class ParameterModel;
struct PaymentModel;

// The editor of a billing document (a new invoice, a new credit note), over
// its `Kind`: the order editors' client, line and seller handling, then what
// follows a document from other ones to its payments. The source documents
// are searched for (one hit is made into the document at once) and the server
// prepares the document from them, replacing the whole document; "Pay" opens
// the payment dialog once; each payment is recorded one at a time, the first
// creating the document; its printed document is shown.
//
// The payment dialog follows its states (PaidDocumentStates): a payment emits
// CheckingPayments, and once recorded CheckPayments, Paid, DisableExit and the
// plain state, every one of them already carrying the created document's
// identifier (model().invoiceHeaderId).
//
// A kind's holder gives its options and save rule, and its server calls:
// findSources, prepare and priceLines, and its resource (stored), which
// records the payments.
template <typename Kind> class PaidDocumentBloc : public OrderEditorBloc<billed::DraftState<Kind>> {
    using Editor = OrderEditorBloc<billed::DraftState<Kind>>;

public:
    using DocumentKind = Kind;
    using States = billed::PaidDocumentStates<Kind>;
    using Base = typename States::Plain;
    using Model = typename Kind::Draft;
    using Sources = typename Kind::Sources;
    using Options = typename Editor::Options;
    using SellerSlots = typename Editor::SellerSlots;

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
    PaidDocumentBloc(Options options, UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                     OrderEditorRepositories repositories);

    // Asks for the payment dialog once; false while it cannot be asked for.
    bool openPayment();

    Model emptyModel() const override { return {}; }
    SellerSlots slotsOf(const Model &model) const override {
        return Editor::slotsOfList(model.sellers);
    }
    void setSlots(Model &model, const SellerSlots &sellers) const override {
        model.sellers = Editor::listOfSlots(sellers);
    }
    void postSave() override {}

    // The kind's server calls: the source documents a search finds and the
    // document prepared from one of them.
    virtual QCoro::Task<Sources> findSources(PaginationMetadataModel search) = 0;
    virtual QCoro::Task<Model> prepare(qint64 sourceId) = 0;
    // The kind's resource, which stores the documents and records their
    // payments, each sent with its key (a payment sent again with it is
    // recorded once).
    virtual std::shared_ptr<BilledDocumentsRepository<Kind>> stored() const = 0;
    // Prices a prepared document's lines; the vault keeps `copies`, the
    // products that its price ranges name.
    virtual void priceLines(Model &document, const QList<ProductModel> &copies) const = 0;

    // Replaces the document by the one the server prepares with `prepare`.
    QCoro::Task<> convert(std::function<QCoro::Task<Model>()> prepare);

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
    // keeps its key until one is answered, whatever amount the retry names.
    QString paymentKey();

    LatestRequest _sourceSearches;
    LatestRequest _conversions;
    Sources _foundSources = Sources::initial();
    std::function<void(const QString &)> _paid;
    QString _paymentKey;
    bool _creating = false;
    bool _opening = false;
};
