#pragma once

#include "server/orders/orders_repository_interface.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;
class UIBloc;

// Whether the user may start a new order: the server answers "OK", or a
// message for the user. The message, or the text of a failed call, is shown
// as it came in the UI channel's error bar.
class OrderNumberCheck {
public:
    static inline const QString allowed = QStringLiteral("OK");

    // Asks the server; runs `allowedThen` when it answers "OK" and `context`
    // still lives, and `finished` in any case once the answer is in (while
    // `context` lives). The message goes to the error bar of `ui`.
    static void ask(QObject *context, UIBloc &ui, std::function<void()> allowedThen,
                    std::function<void()> finished,
                    std::shared_ptr<OrdersRepositoryInterface> orders);
};
