/*
 * Turns the holder's awaitable reads into callbacks for the views. Each read runs as a detached
 * coroutine whose frame owns the task, the fallback and the callback, so the caller has nothing to
 * keep; a failed read still calls back, with the fallback.
 */
#include "domain/payments/payment_holder.h"

#include <QObject>
#include <QPointer>

namespace {
// Awaits `read` and hands its answer, or `fallback` when it fails, to `done`
// while `context` lives.
template <typename Answer>
QCoro::Task<> deliver(QCoro::Task<Answer> read, Answer fallback, QPointer<QObject> context,
                      std::function<void(Answer)> done) {
    Answer answer = std::move(fallback);
    try {
        answer = co_await std::move(read);
    } catch (...) {
    }
    // The QPointer turns null if the object is destroyed during the wait. The callback runs
    // outside the try, so an exception it throws is not mistaken for a failed read.
    if (context)
        done(std::move(answer));
}

// Wraps the answer so that the fallback can be nullopt, which keeps a failed read distinct from a
// real payment state.
QCoro::Task<std::optional<PaymentModel>> asOptional(QCoro::Task<PaymentModel> read) {
    co_return co_await std::move(read);
}
} // namespace

void PaymentHolder::readPaymentState(qint64 documentId, QObject *context,
                                     std::function<void(std::optional<PaymentModel>)> done) const {
    deliver<std::optional<PaymentModel>>(asOptional(paymentState(documentId)), std::nullopt,
                                         context, std::move(done));
}

void PaymentHolder::readPayments(QObject *context,
                                 std::function<void(QList<PaymentModel>)> done) const {
    deliver<QList<PaymentModel>>(paymentList(), {}, context, std::move(done));
}

void PaymentHolder::readCards(QObject *context,
                              std::function<void(QList<ParameterModel>)> done) const {
    deliver<QList<ParameterModel>>(cards(), {}, context, std::move(done));
}
