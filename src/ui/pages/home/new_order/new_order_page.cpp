/*
 * Runs the page that creates an order. The constructor makes the bloc first, since the editor view
 * works on it, and subscribes last. Afterwards listen() answers the bloc's one-shot states by
 * opening a search, client or document view, or by going to the orders list. States that it does
 * not name cause nothing here.
 */
#include "ui/pages/home/new_order/new_order_page.h"

#include "router/router.h"
#include "ui/views/clients/create_client_view.h"
#include "ui/views/order_editor/order_editor_main_view.h"
#include "ui/views/order_editor/search_order_client_view.h"
#include "ui/views/order_editor/search_order_products_view.h"
#include "ui/widgets/misc/page_header.h"
#include "ui/widgets/settings/templates/show_document.h"

#include <QBoxLayout>
#include <QPointer>

NewOrderPage::NewOrderPage(std::optional<QString> clientText, std::optional<QString> productText,
                           QWidget *parent)
    : QWidget(parent)
    , _bloc(new NewOrderBloc) {
    setObjectName(QStringLiteral("newOrderPage"));
    // The two texts are moved into the search options, as the page itself does not keep them.
    order_editor::SearchBar::Options search{.clientText = std::move(clientText),
                                            .productText = std::move(productText)};
    _main = new order_editor::OrderEditorMainView(_bloc.get(), std::move(search), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(new PageHeader(QStringLiteral(":/assets/icons/navigation/shopping_bag.svg"),
                                     QStringLiteral("Create Order")));
    column->addWidget(_main, 1);
    _bloc->listen(this, [this](const NewOrderBloc::StatePtr &state) { listen(state); });
}

void NewOrderPage::listen(const NewOrderBloc::StatePtr &state) {
    // The reference stays valid while the state is held, which covers this call; the dialogs get
    // values from it as arguments.
    const NewOrderStateModel &model = state->model;
    if (const auto *found = dynamic_cast<const new_order::ShowSearchOrderClient *>(state.get())) {
        order_editor::SearchOrderClientView::open(this, _bloc.get(), found->clients(),
                                                  model.searchClientRuc);
    } else if (const auto *products =
                   dynamic_cast<const new_order::ShowSearchOrderProduct *>(state.get())) {
        order_editor::SearchOrderProductsView::open(this, _bloc.get(), products->products());
    } else if (dynamic_cast<const new_order::ShowAddClient *>(state.get())) {
        // The client dialog can outlast the bloc, so its callback holds a QPointer, which turns
        // null when the bloc is destroyed.
        QPointer<NewOrderBloc> bloc = _bloc.get();
        CreateClientView::open(this, model.searchClientRuc, QStringLiteral("orders"),
                               [bloc](const CreateClientRequest &request) {
                                   // A bloc can still exist and already be closed, so both are
                                   // checked; in either case the request is dropped.
                                   if (bloc && !bloc->isClosed())
                                       bloc->add(order_editor::CreateClientEvent(request));
                               });
    } else if (dynamic_cast<const new_order::ShowOrder *>(state.get())) {
        // Without a file or a name, the document view gets an empty one.
        ShowDocument::open(this, model.pdfFile.value_or(QByteArray()), ordersRoute,
                           model.fileName.value_or(QString()));
    } else if (dynamic_cast<const new_order::RedirectOnSuccess *>(state.get())) {
        // Success leaves this page for the list and opens no dialog.
        Router::go(this, ordersRoute);
    }
}
