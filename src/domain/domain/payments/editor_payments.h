/*
 * Adapts a document editor's state holder to the interface the payment views use. Calls from the
 * views become events posted to the editor or direct calls on it, and the editor's states travel
 * back as signals. The adapter stores no document or payment state of its own, so what it reports
 * is whatever the editor holds at that moment.
 */
#pragma once

#include "domain/billing/paid_document_events.h"
#include "domain/order_editor/editor_status.h"
#include "domain/payments/payment_holder.h"

#include <QObject>

#include <functional>
#include <typeinfo>
#include <utility>

// The payment dialog's view of a billing document editor's state holder (a
// new invoice's or a new credit note's): its document and its payment states,
// and the events the payment views post to it. `Holder` is the document's
// PaymentHolder.
template <typename Bloc, typename Holder> class EditorPayments : public Holder {
public:
    using Kind = typename Bloc::DocumentKind;
    using Signal = PaymentHolder::Signal;

    // `holderArgs` are those of the document's PaymentHolder.
    template <typename... HolderArgs>
    explicit EditorPayments(Bloc &bloc, HolderArgs &&...holderArgs)
        : Holder(std::forward<HolderArgs>(holderArgs)...)
        , _bloc(bloc) {}

    // Returns the editor's live model by reference, so totals and requests computed from it follow
    // later changes to the document.
    const typename Kind::Draft &document() const override { return _bloc.model(); }
    Signal current() const override { return signalOf(_bloc.state()); }
    void pay(const typename Kind::Request &request) override {
        _bloc.add(billed::CreateDocumentEvent<Kind>(request));
    }
    void showPayments() override { _bloc.add(billed::PaymentsEvent<Kind>()); }
    void print(const GenerateTemplateRequest &request) override {
        _bloc.add(billed::GenerateDocumentEvent<Kind>(request));
    }
    // Unlike the payment and print calls, this marks the editor directly instead of posting an
    // event.
    void setChecking(bool checking) override {
        if (checking)
            _bloc.markCheckingPayments();
        else
            _bloc.markPaymentsChecked();
    }
    void onChange(QObject *context, std::function<void(Signal)> react) override {
        // The listener owns `react` and uses only the static signalOf, so it holds no pointer to
        // this adapter. How long it listens is tied to `context`.
        _bloc.listen(context, [react = std::move(react)](const typename Bloc::StatePtr &state) {
            react(signalOf(state));
        });
    }

protected:
    QCoro::Task<PaymentModel> paymentState(qint64 documentId) const override {
        return _bloc.paymentState(documentId);
    }
    QCoro::Task<QList<PaymentModel>> paymentList() const override { return _bloc.paymentList(); }
    QCoro::Task<QList<ParameterModel>> cards() const override { return _bloc.cards(); }

private:
    static Signal signalOf(const typename Bloc::StatePtr &state) {
        using order_editor::EditorStatus;
        // A missing state is read as Plain so that the pointer is not dereferenced; the Plain case
        // then tells the two apart. A null state therefore ends as Signal::Other, and a state
        // whose status is Plain as Signal::Plain.
        switch (state ? state->status : EditorStatus::Plain) {
        case EditorStatus::CheckingPayments:
            return Signal::CheckingPayments;
        case EditorStatus::CheckPayments:
            return Signal::CheckPayments;
        case EditorStatus::Paid:
            return Signal::Paid;
        case EditorStatus::DisableExit:
            return Signal::DisableExit;
        case EditorStatus::Payments:
            return Signal::Payments;
        case EditorStatus::Plain:
            return state ? Signal::Plain : Signal::Other;
        // Editor statuses that mean nothing to the payment views end here, so a new status the
        // views must react to needs its own case above.
        default:
            return Signal::Other;
        }
    }

    // Held by reference and not owned: the editor must outlive this adapter.
    Bloc &_bloc;
};
