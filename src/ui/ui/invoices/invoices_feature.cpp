#include "ui/invoices/invoices_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/invoices/invoices_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/registry/locator.h"
#include "records/invoices/invoices_permissions.h"
#include "server/catalog/products_repository.h"
#include "server/clients/clients_repository.h"
#include "server/invoices/invoices_repository.h"
#include "server/orders/orders_repository.h"
#include "server/templates/templates_repository.h"
#include "ui/invoices/invoices_page.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/invoices/view_invoice_page.h"
#include "ui/order_editor/editor_route.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerInvoices(FeatureRegistry &features) {
    const AppContext &context = features.context();
    // The editors' pickers.
    const SessionHolder<SellersBloc> sellerList = features.uses<SellersBloc>();
    const SessionHolder<ClientsBloc> clientList = features.uses<ClientsBloc>();
    features.addPerSession<InvoicesBloc>([&context] {
        return std::make_unique<InvoicesBloc>(context.ui, std::make_shared<InvoicesRepository>());
    });
    const FeaturePage list{.path = InvoicesPage::route,
                           .order = 60,
                           .label = QStringLiteral("Invoices"),
                           .icon = QStringLiteral("shopping_cart"),
                           .module = QStringLiteral("invoices"),
                           .actions = {ActionKeys::Invoices::cancel}};
    const FeaturePage create =
        FeaturePage::document(NewInvoicePage::route, 40, InvoicesPage::route);
    const FeaturePage view = FeaturePage::document(ViewInvoicePage::route, 50, InvoicesPage::route);
    features.addPage(list,
                     FramedRoute::list<InvoicesPage>(
                         context, list,
                         [](const ListQuery &query) {
                             locator.get<InvoicesBloc>()->add(SearchInvoiceEvent(query.record()));
                         },
                         [&context](const ListQuery &query) {
                             return std::make_unique<InvoicesPage>(
                                 context, *locator.get<InvoicesBloc>(), query);
                         }));
    // What the pages of one invoice ask the server, for the holder each visit makes.
    const auto stored = std::make_shared<InvoicesRepository>();
    const OrderEditorRepositories editing{
        .clients = std::make_shared<ClientsRepository>(),
        .products = std::make_shared<ProductsRepository>(),
        .documents = {.templates = std::make_shared<TemplatesRepository>(),
                      .auth = context.auth.accounts()}};
    features.addPage(view, FramedRoute::documentView<ViewInvoicePage>(
                               context, view, "invoiceId", [&context, stored, editing] {
                                   return std::make_unique<ViewInvoiceBloc>(
                                       context.ui, context.auth.userData(), stored,
                                       editing.documents);
                               }));
    features.addPage(create,
                     order_editor::editorRoute<NewInvoicePage>(
                         context, create, sellerList, clientList, [&context, stored, editing] {
                             return std::make_unique<NewInvoiceBloc>(
                                 context.ui, context.vault, context.auth.userData(), stored,
                                 std::make_shared<OrdersRepository>(), editing);
                         }));
}
