/*
 * Builds the editor for a new order at once, with no loading step, around a bloc obtained from
 * `make` for this page alone. The optional client and product texts become the search bar's
 * starting values. The bloc's states then go to EditorPageAnswers, and keepDrafts ties the same
 * bloc to the drafts stored under draftKind.
 */
#include "ui/orders/new_order_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "ui/documents/document_column.h"
#include "ui/order_editor/draft_offer.h"
#include "ui/order_editor/editor_page_answers.h"
#include "ui/order_editor/order_editor_main_view.h"

#include <QBoxLayout>

NewOrderPage::NewOrderPage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                           const HolderMaker<NewOrderBloc> &make, std::optional<QString> clientText,
                           std::optional<QString> productText, QWidget *parent)
    : QWidget(parent)
    , _services(order_editor::EditorServices::of(context, sellers, clients))
    , _bloc(make().release()) {
    setObjectName(QStringLiteral("newOrderPage"));
    order_editor::SearchBar::Options search{.clientText = std::move(clientText),
                                            .productText = std::move(productText)};
    // The editor shares the page's bloc and services, so it works on the same order that listen()
    // answers for.
    _main = new order_editor::OrderEditorMainView(_bloc.get(), _services, std::move(search), this);
    QVBoxLayout *column =
        documentColumn(this, context, QStringLiteral(":/assets/icons/navigation/shopping_bag.svg"),
                       QStringLiteral("Create Order"));
    column->addWidget(_main, 1);
    _bloc->listen(this, [this](const NewOrderBloc::StatePtr &state) { listen(state); });
    // Nothing typed is lost to a crash or an outage: kept until the server has it.
    order_editor::keepDrafts(this, *_bloc, context, draftKind,
                             QStringLiteral("restore_order_draft"));
}

// States are passed on unfiltered, since the editor exists from the constructor on.
void NewOrderPage::listen(const NewOrderBloc::StatePtr &state) {
    order_editor::EditorPageAnswers::answer(this, _bloc.get(), _services, *state);
}
