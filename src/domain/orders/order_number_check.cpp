/*
 * Turns the server's reply, or the text of a failed call, into one string that decides between the
 * caller's continuation and the error bar. The public call starts a coroutine and does not wait
 * for its end.
 */
#include "domain/orders/order_number_check.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/registry/locator.h"
#include "server/network/repository_error.h"
#include "server/orders/orders_repository.h"

#include <QPointer>

#include <QCoroTask>

namespace {
QCoro::Task<> askFor(QPointer<QObject> context, std::function<void()> allowedThen,
                     std::function<void()> finished) {
    QString answer;
    try {
        answer = co_await OrdersRepository().checkOrderInvoiceNumber();
    } catch (const std::exception &error) {
        answer = RepositoryError::textOf(error);
    }
    // The context can be destroyed during the wait, so it is tested only after it; both callbacks
    // are then dropped, `finished` included.
    if (!context)
        co_return;
    // An empty `finished`, the default, would throw if called. It runs before the outcome is acted
    // on.
    if (finished)
        finished();
    if (answer == OrderNumberCheck::allowed)
        allowedThen();
    else
        locator.get<UIBloc>()->add(ErrorEvent(answer));
}
} // namespace

void OrderNumberCheck::ask(QObject *context, std::function<void()> allowedThen,
                           std::function<void()> finished) {
    askFor(context, std::move(allowedThen), std::move(finished));
}
