#pragma once

#include "test_context.h"

#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/credit_notes/new_credit_note_bloc.h"
#include "domain/order_editor/order_editor_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/registry/locator.h"
#include "server/account/auth_repository.h"
#include "server/catalog/products_repository.h"
#include "server/clients/clients_repository.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/invoices/invoices_repository.h"
#include "server/orders/orders_repository.h"
#include "server/parameters/parameters_repository.h"
#include "server/templates/templates_repository.h"
#include "ui/order_editor/editor_services.h"

#include <memory>
#include <type_traits>

class CurrentUserData;
class DatabaseService;
class UIBloc;

// What a stored document's holder asks the server for its printed document,
// as the registrations build it.
inline DocumentRepositories documentRepositories(std::shared_ptr<AuthRepositoryInterface> auth) {
    return {.templates = std::make_shared<TemplatesRepository>(), .auth = std::move(auth)};
}

// What an order editor's holder asks the server, as the registrations build it.
inline OrderEditorRepositories editorRepositories(
    std::shared_ptr<AuthRepositoryInterface> auth = std::make_shared<AuthRepository>()) {
    return {.clients = std::make_shared<ClientsRepository>(),
            .products = std::make_shared<ProductsRepository>(),
            .documents = documentRepositories(std::move(auth)),
            .parameters = std::make_shared<ParametersRepository>()};
}

// A page's own state holder, made as its page's registration makes it, over
// the run of the registry (which a ServerSession or the test has filled): an
// order editor with the UI channel, the vault, the in-memory user and the
// repositories, a stored document's view with the UI channel, the user and
// the repositories, anything else as it is.
template <typename Holder> Holder *madeOnRegistry() {
    const AppContext &context = TestContext::of(locator);
    UIBloc &ui = context.ui;
    CurrentUserData &user = context.auth.userData();
    const auto orders = std::make_shared<OrdersRepository>();
    const auto invoices = std::make_shared<InvoicesRepository>();
    const auto creditNotes = std::make_shared<CreditNotesRepository>();
    const OrderEditorRepositories editing = editorRepositories(context.auth.accounts());
    const DocumentRepositories documents = editing.documents;
    if constexpr (std::is_constructible_v<Holder, UIBloc &, DatabaseService &, CurrentUserData &,
                                          decltype(orders), OrderEditorRepositories>)
        return new Holder(ui, context.vault, user, orders, editing);
    else if constexpr (std::is_constructible_v<Holder, UIBloc &, DatabaseService &,
                                               CurrentUserData &, decltype(invoices),
                                               decltype(orders), OrderEditorRepositories>)
        return new Holder(ui, context.vault, user, invoices, orders, editing);
    else if constexpr (std::is_same_v<Holder, NewCreditNoteBloc>)
        return new Holder(
            ui, context.vault, user, creditNotes,
            [invoices](const PaginationMetadataModel &search) {
                return invoices->completedInvoices(search);
            },
            editing);
    else if constexpr (std::is_constructible_v<Holder, UIBloc &, CurrentUserData &,
                                               decltype(orders), DocumentRepositories>)
        return new Holder(ui, user, orders, documents);
    else if constexpr (std::is_constructible_v<Holder, UIBloc &, CurrentUserData &,
                                               decltype(invoices), DocumentRepositories,
                                               decltype(editing.parameters)>)
        return new Holder(ui, user, invoices, documents, editing.parameters);
    else if constexpr (std::is_constructible_v<Holder, UIBloc &, CurrentUserData &,
                                               decltype(creditNotes), DocumentRepositories,
                                               decltype(editing.parameters)>)
        return new Holder(ui, user, creditNotes, documents, editing.parameters);
    else
        return new Holder;
}

// What an editor page hands its views, from the registry.
inline order_editor::EditorServices registryEditorServices() {
    return order_editor::EditorServices::of(TestContext::of(locator), *locator.get<SellersBloc>(),
                                            *locator.get<ClientsBloc>());
}
