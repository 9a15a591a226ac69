#pragma once

#include "domain/documents/document_view_bloc.h"
#include "domain/orders/view_order_events.h"
#include "domain/orders/view_order_states.h"
#include "server/orders/orders_repository_interface.h"

// One stored order, read-only, and its printed document, which is named after
// the user's next order number. Each visit to the order view makes its own and
// closes it when the page leaves.
class ViewOrderBloc : public DocumentViewBloc<ViewOrderStateModel> {
public:
    // What "Print" shows when the document cannot be had (not translated).
    static inline const QString printErrorText = QStringLiteral("Error Generating Order Template");

    ViewOrderBloc(UIBloc &ui, CurrentUserData &user,
                  std::shared_ptr<OrdersRepositoryInterface> orders,
                  DocumentRepositories documents);
};
