/*
 * Runs the steps that invoices and credit notes share: opening the payment dialog, converting,
 * recording a payment and printing. Passing states such as ShowCreatePayment are followed by Base,
 * so the bloc does not rest in them. After a wait on outside work the methods check isClosed
 * before they touch the bloc again, and flags and tickets keep overlapping runs apart.
 */
#include "domain/billing/paid_document_bloc.h"

#include "domain/credit_notes/new_credit_note_states.h"
#include "domain/invoices/new_invoice_states.h"
#include "domain/order_editor/order_document.h"
#include "domain/order_editor/order_lines.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "records/invoices/payment_model.h"
#include "server/vault/database_service.h"

template <typename Base, typename States>
bool PaidDocumentBloc<Base, States>::openPayment(const std::function<void()> &post) {
    // A second press before the dialog opened would open a second dialog.
    if (!canSave())
        return false;
    // Set before post runs, because showPayment clears it; in the other order, a post that led
    // straight to showPayment would leave the flag set.
    _opening = true;
    post();
    return true;
}

template <typename Base, typename States>
QCoro::Task<> PaidDocumentBloc<Base, States>::showPayment() {
    _opening = false;
    const Model current = this->model();
    this->emitState(typename States::ShowCreatePayment(current));
    this->emitState(Base(current));
    co_return;
}

template <typename Base, typename States>
QCoro::Task<> PaidDocumentBloc<Base, States>::showPayments() {
    const Model current = this->model();
    this->emitState(typename States::Payments(current));
    this->emitState(Base(current));
    co_return;
}

// Replaces the model with the one prepare delivers and prices its lines again. The stored
// price-list products are emptied first, so those of the former document do not remain when the
// new one has none.
template <typename Base, typename States>
QCoro::Task<> PaidDocumentBloc<Base, States>::convert(
    std::function<QCoro::Task<Model>()> prepare,
    std::function<void(Model &, const QList<ProductModel> &)> priceLines) {
    // Only the latest conversion may finish. If a second one starts while the first still waits,
    // the first finds its ticket outdated and returns without emitting, and the second decides the
    // result.
    const quint64 ticket = _conversions.start();
    this->emitState(typename States::Converting(this->model()));
    std::optional<Model> prepared;
    try {
        prepared = co_await prepare();
    } catch (const std::exception &) {
    }
    if (this->isClosed() || !_conversions.isLatest(ticket))
        co_return;
    if (!prepared) {
        // A failed prepare puts the unchanged model back, which also ends the Converting state.
        this->emitState(Base(this->model()));
        co_return;
    }
    try {
        co_await this->vault().deleteProductsInPricesList();
    } catch (const std::exception &) {
    }
    // Checked again, because the wait for the vault gave another conversion time to start.
    if (this->isClosed() || !_conversions.isLatest(ticket))
        co_return;
    QList<ProductModel> copies;
    if (!prepared->products.isEmpty() && prepared->pricesList) {
        copies = OrderLines::rangedProducts(prepared->products, *prepared->pricesList);
        this->vault().setProductsInPricesList(copies);
    }
    // Runs without a price list or lines as well, then with empty copies, so priceLines has to
    // cope with an empty list.
    priceLines(*prepared, copies);
    this->emitState(Base(*prepared));
}

template <typename Base, typename States>
QCoro::Task<>
PaidDocumentBloc<Base, States>::recordPayment(std::function<QCoro::Task<PaymentModel>()> pay,
                                              QString errorKey) {
    // A second call during a running payment is dropped; otherwise pay would run twice for one
    // document.
    if (_creating)
        co_return;
    _creating = true;
    const Model before = this->model();
    this->emitState(typename States::CheckingPayments(before));
    std::optional<PaymentModel> payment;
    try {
        payment = co_await pay();
    } catch (const std::exception &) {
    }
    if (this->isClosed())
        co_return;
    // Released before either outcome is emitted, so a failed payment can be tried again.
    _creating = false;
    if (!payment) {
        this->ui().add(ErrorEvent(i18n(errorKey)));
        this->emitStateAlways(Base(before));
        co_return;
    }
    // The identifier is in the model before any view reacts to the payment.
    Model paid = this->model();
    // Set on the model as it stands after the wait, so changes made meanwhile are kept; the
    // failure path goes back to the one from before.
    paid.invoiceHeaderId = payment->invoiceHeaderId;
    this->emitState(typename States::CheckPayments(paid));
    this->emitState(typename States::Paid(paid));
    this->emitState(typename States::DisableExit(paid));
    this->emitState(Base(paid));
}

// Fetches the document and puts its content and name into the model ahead of ShowDocument, so the
// view finds them there. On failure the overlay is hidden here, since no document view will open
// to close it.
template <typename Base, typename States>
QCoro::Task<> PaidDocumentBloc<Base, States>::print(GenerateTemplateRequest request,
                                                    QString errorKey) {
    const Model before = this->model();
    this->ui().add(LoadingEvent());
    std::optional<OrderDocument> document;
    try {
        document = co_await OrderDocument::fetch(this->documents(), this->user(), request);
    } catch (const std::exception &) {
    }
    if (this->isClosed())
        co_return;
    if (!document) {
        this->ui().add(HideLoadingEvent());
        this->ui().add(ErrorEvent(i18n(errorKey)));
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

// The member templates are defined in this file, so each pair in use has to be instantiated here;
// another document type needs its own line or will not link.
template class PaidDocumentBloc<NewInvoiceStates, new_invoice::DocumentStates>;
template class PaidDocumentBloc<NewCreditNoteStates, new_credit_note::DocumentStates>;
