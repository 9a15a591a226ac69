/*
 * Asks the server to check the order number, then runs allowedThen or shows the answer as an
 * error. The text of a thrown error takes the same path as a refusal.
 */
#include "domain/orders/order_number_check.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "server/network/repository_error.h"

#include <QPointer>

#include <QCoroTask>

namespace {
QCoro::Task<> askFor(QPointer<QObject> context, UIBloc &ui, std::function<void()> allowedThen,
                     std::function<void()> finished,
                     std::shared_ptr<OrdersRepositoryInterface> orders) {
    QString answer;
    try {
        answer = co_await orders->checkOrderInvoiceNumber();
    } catch (const std::exception &error) {
        answer = RepositoryError::textOf(error);
    }
    // The QPointer turns null once the context is destroyed, so no callback runs for an object
    // that is gone.
    if (!context)
        co_return;
    // This callback may be empty and runs before either outcome; allowedThen is called without a
    // check, so it must be set.
    if (finished)
        finished();
    if (answer == OrderNumberCheck::allowed)
        allowedThen();
    else
        ui.add(ErrorEvent(answer));
}
} // namespace

void OrderNumberCheck::ask(QObject *context, UIBloc &ui, std::function<void()> allowedThen,
                           std::function<void()> finished,
                           std::shared_ptr<OrdersRepositoryInterface> orders) {
    askFor(context, ui, std::move(allowedThen), std::move(finished), std::move(orders));
}
