/*
 * Shows the client list and follows ClientsBloc. Each state goes first to listen(), which opens a
 * dialog or posts a message for the one-shot states, and then to build(), which updates the table.
 * The page also watches its window, because the table has a wide and a narrow set of columns and
 * must be built again when the width passes from one to the other.
 */
#include "ui/pages/home/clients/clients_page.h"

#include "domain/blocs/ui/ui_bloc.h"
#include "locators/locator.h"
#include "router/routes/list_query.h"
#include "ui/views/clients/create_client_view.h"
#include "ui/views/clients/delete_client_view.h"
#include "ui/views/clients/info_client_view.h"
#include "ui/views/clients/update_client_view.h"
#include "ui/widgets/home/clients/clients_search_bar.h"
#include "ui/widgets/misc/list_page.h"
#include "ui/widgets/misc/page_header.h"

#include <QEvent>
#include <QVBoxLayout>

// The query is copied into the list and not moved like the sort values, because the search bar
// reads it afterwards.
ClientsPage::ClientsPage(int page, std::optional<QString> orderBy, std::optional<QString> orderType,
                         std::optional<QString> query, QWidget *parent)
    : QWidget(parent)
    , _bloc(locator.get<ClientsBloc>())
    , _list(new ListPage(
          route, ListQuery{page, std::move(orderBy), std::move(orderType), query}.record(), this))
    , _searchBar(new ClientsSearchBar(query))
    , _table(this) {
    _list->setHeader(new PageHeader(QStringLiteral(":/assets/icons/navigation/people.svg"),
                                    QStringLiteral("Clients")));
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    // Set before the first build, so that later width checks compare with the columns really
    // shown.
    _wide = ClientsTable::isWide(this);
    build(_bloc->state());
    _bloc->listen(this, [this](const ClientsBloc::StatePtr &state) {
        listen(state);
        build(state);
    });
}

void ClientsPage::build(const ClientsBloc::StatePtr &state, bool force) {
    if (dynamic_cast<const LoadingClients *>(state.get())) {
        // Forgets the rows, since the loading mark replaces them; otherwise a reload that returns
        // the same model would be skipped below and the mark would stay.
        _shown.reset();
        _list->showLoading();
        return;
    }
    if (!force && _shown == state->model)
        return;
    _shown = state->model;
    _table.show(_list, state->model);
}

void ClientsPage::listen(const ClientsBloc::StatePtr &state) {
    if (const auto *info = dynamic_cast<const ShowClientInfo *>(state.get()))
        InfoClientView::open(this, info->client);
    else if (dynamic_cast<const ShowCreateClient *>(state.get()))
        CreateClientView::open(this);
    else if (const auto *update = dynamic_cast<const ShowUpdateClient *>(state.get()))
        UpdateClientView::open(this, update->client);
    else if (const auto *remove = dynamic_cast<const ShowDeleteClient *>(state.get()))
        DeleteClientView::open(this, remove->client);
    else if (const auto *message = dynamic_cast<const ClientsMessage *>(state.get()))
        locator.get<UIBloc>()->add(MessageEvent(message->message));
}

void ClientsPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The wide columns follow the window, so watch it for a change of class.
    if (window() != _window) {
        // _window is a QPointer and reads as null once the old window is destroyed, so the filter
        // is removed only from a living one.
        if (_window)
            _window->removeEventFilter(this);
        _window = window();
        _window->installEventFilter(this);
    }
    if (ClientsTable::isWide(this) != _wide) {
        _wide = !_wide;
        // Forced, because the model is the same and build() would otherwise return early.
        build(_bloc->state(), true);
    }
}

bool ClientsPage::eventFilter(QObject *watched, QEvent *event) {
    // A resize that stays within one class does nothing; only crossing the limit flips _wide and
    // builds the table once.
    if (watched == _window && event->type() == QEvent::Resize &&
        ClientsTable::isWide(this) != _wide) {
        _wide = !_wide;
        build(_bloc->state(), true);
    }
    return QWidget::eventFilter(watched, event);
}
