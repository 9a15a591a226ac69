#include "domain/payments/payment_holder.h"

#include "domain/payments/credit_cards.h"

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
    if (context)
        done(std::move(answer));
}

// The kind is kept by value while its read is under way.
QCoro::Task<std::optional<PaymentModel>> stateOf(PaymentKind kind, qint64 documentId) {
    co_return co_await kind.paymentState(documentId);
}

QCoro::Task<QList<PaymentModel>> paymentsOf(PaymentKind kind) {
    co_return co_await kind.payments();
}
} // namespace

void PaymentHolder::readPaymentState(qint64 documentId, QObject *context,
                                     std::function<void(std::optional<PaymentModel>)> done) const {
    deliver<std::optional<PaymentModel>>(stateOf(kind(), documentId), std::nullopt, context,
                                         std::move(done));
}

void PaymentHolder::readPayments(QObject *context,
                                 std::function<void(QList<PaymentModel>)> done) const {
    deliver<QList<PaymentModel>>(paymentsOf(kind()), {}, context, std::move(done));
}

void PaymentHolder::readCards(QObject *context,
                              std::function<void(QList<ParameterModel>)> done) const {
    deliver<QList<ParameterModel>>(CreditCards::load(), {}, context, std::move(done));
}
