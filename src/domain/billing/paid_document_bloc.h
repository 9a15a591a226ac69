#pragma once

#include "domain/order_editor/order_editor_bloc.h"
#include "records/templates/generate_template_request.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

struct PaymentModel;

// The part of the invoice and credit-note editors that follows their document
// from another one to its payments: the document the server prepares from the
// source documents, the searches for those, the payment dialog, the payments
// (the first of which creates the document) and the printed document.
// `States` names the editor's states:
//   SourceLoading (a search for source documents), Converting (a document is
//   being prepared), ShowCreatePayment, CheckingPayments, CheckPayments, Paid,
//   DisableExit, Payments (the history), ShowDocument (the printed document).
template <typename Base, typename States> class PaidDocumentBloc : public OrderEditorBloc<Base> {
public:
    using Model = typename OrderEditorBloc<Base>::Model;
    using Options = typename OrderEditorBloc<Base>::Options;

    // "Pay" may be pressed: no payment is being recorded, the dialog is not
    // being opened and no press waits for a search.
    bool canSave() const override { return !_creating && !_opening && !this->isSaveHeld(); }

    // The payment views read the document's payment state themselves and mark
    // it on the holder: CheckingPayments while they read, the plain state when
    // they are done.
    void markCheckingPayments() {
        this->emitState(typename States::CheckingPayments(this->model()));
    }
    void markPaymentsChecked() { this->emitState(Base(this->model())); }

protected:
    using OrderEditorBloc<Base>::OrderEditorBloc;

    bool isCreating() const { return _creating; }

    // Asks for the payment dialog once, with `post` posting the editor's own
    // event; false while it cannot be asked for.
    bool openPayment(const std::function<void()> &post);
    // The handlers of the dialog's event and of the history's.
    QCoro::Task<> showPayment();
    QCoro::Task<> showPayments();

    // A search for source documents: its answer, or nothing when it failed
    // (the plain state is shown) or a later search overtook it.
    template <typename Answer>
    QCoro::Task<std::optional<Answer>> searchSources(std::function<QCoro::Task<Answer>()> search) {
        const quint64 ticket = _sourceSearches.start();
        this->emitState(typename States::SourceLoading(this->model()));
        std::optional<Answer> found;
        try {
            found = co_await search();
        } catch (const std::exception &) {
        }
        if (this->isClosed() || !_sourceSearches.isLatest(ticket))
            co_return std::nullopt;
        if (!found)
            this->emitState(Base(this->model()));
        co_return found;
    }

    // Replaces the document by the one the server prepares with `prepare`: the
    // vault keeps copies of its products that a range names, and `priceLines`
    // prices its lines with those copies.
    QCoro::Task<>
    convert(std::function<QCoro::Task<Model>()> prepare,
            std::function<void(Model &, const QList<ProductModel> &copies)> priceLines);

    // Records one payment with `pay`. Only one at a time: two under way could
    // both create the document. A failure shows `errorKey` translated.
    QCoro::Task<> recordPayment(std::function<QCoro::Task<PaymentModel>()> pay, QString errorKey);

    // Prints the document and shows it; a failure shows `errorKey` translated.
    QCoro::Task<> print(GenerateTemplateRequest request, QString errorKey);

private:
    LatestRequest _sourceSearches;
    LatestRequest _conversions;
    bool _creating = false;
    bool _opening = false;
};
