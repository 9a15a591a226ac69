#pragma once

#include "contract/parameters/parameter_model.h"
#include "contract/templates/generate_template_request.h"
#include "domain/payments/payment_kind.h"
#include "records/invoices/payment_model.h"
#include "records/payments/payment_request.h"

#include <QList>

#include <QCoroTask>

#include <functional>
#include <optional>

class QObject;

// What the payment dialog, its form and its method views use of the state
// holder of the page that opened them, whatever the document: an invoice being
// paid or a credit note being refunded. They keep no holder of their own; the
// holder builds each payment's request from its document and what a method
// view entered.
class PaymentHolder {
public:
    // The state just emitted, as far as the payment views react to it.
    enum class Signal {
        Plain,
        CheckingPayments, // a payment or a re-read is under way
        CheckPayments,    // a payment was recorded: the method view reads the state again
        Paid,             // a payment was recorded: the form reads the state again
        DisableExit,      // the document exists: the dialog can no longer be closed
        Payments,         // nothing is due: the form shows the history
        Other,
    };

    virtual ~PaymentHolder() = default;

    virtual PaymentKind kind() const = 0;
    // The document total in cents, which every figure starts from.
    virtual double total() const = 0;
    // The document the first payment created; none before it.
    virtual std::optional<qint64> createdId() const = 0;
    // The signal of the current state.
    virtual Signal current() const = 0;

    // Why `entry` would not be sent (translated), or nothing when it would.
    virtual std::optional<QString> refusal(const PaymentEntry &entry) const = 0;
    // Records one payment (the first creates the document); `entry` is one
    // that refusal() lets through.
    virtual void send(const PaymentEntry &entry) = 0;
    // Nothing is due any more: the holder answers with Payments.
    virtual void showPayments() = 0;
    // Prints the document and shows it.
    virtual void print(const GenerateTemplateRequest &request) = 0;
    // A method view's own re-read of the payment state: CheckingPayments while
    // it runs, the plain state after it.
    virtual void setChecking(bool checking) = 0;

    // Calls `react` with the signal of every state emitted while `context` lives.
    virtual void onChange(QObject *context, std::function<void(Signal)> react) = 0;

    // The reads the views show, asked of the server here: each hands its
    // answer to `done` once it is in, unless `context` is gone by then.
    //
    // What has been paid (or refunded) on `documentId`; nothing when it cannot
    // be read.
    void readPaymentState(qint64 documentId, QObject *context,
                          std::function<void(std::optional<PaymentModel>)> done) const;
    // The server's list of payments (or refunds); empty when it cannot be read.
    void readPayments(QObject *context, std::function<void(QList<PaymentModel>)> done) const;
    // The cards the company accepts, in the server's order; empty when the call
    // fails.
    void readCards(QObject *context, std::function<void(QList<ParameterModel>)> done) const;

protected:
    // The server's answers to those reads, from the page's state holder, whose
    // repositories they use. Each may outlive the holder.
    virtual QCoro::Task<PaymentModel> paymentState(qint64 documentId) const = 0;
    virtual QCoro::Task<QList<PaymentModel>> paymentList() const = 0;
    virtual QCoro::Task<QList<ParameterModel>> cards() const = 0;
};
