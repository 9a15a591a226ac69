#include "domain/invoices/new_invoice_bloc.h"

#include "domain/order_editor/order_lines.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "records/shared/identifier_requests.h"

#include <algorithm>

using namespace new_invoice;

namespace {
NewInvoiceBloc::Options options() {
    return {.clientSearchCompleteList = false,
            .productSearchInStock = true,
            .productSearchForInvoice = true,
            .oneHitTakesScale = true,
            .capsStock = true,
            .keepsPricesList = true,
            .plainAfterClientChoice = true,
            .redirectStays = false,
            .saveErrorKey = {},
            .savedWithoutDocumentKey = {}};
}

bool untaxed(const OrderProductModel &line) {
    return !line.product.taxes || line.product.taxes->isEmpty();
}
} // namespace

NewInvoiceBloc::NewInvoiceBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                               std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                               std::shared_ptr<OrdersRepositoryInterface> orders,
                               OrderEditorRepositories repositories)
    : PaidDocumentBloc(options(), ui, vault, user, std::move(repositories))
    , _invoices(std::move(invoices))
    , _orders(std::move(orders)) {
    on(&NewInvoiceBloc::_addInvoiceOrdersEvent);
}

NewInvoiceStateModel NewInvoiceBloc::sameOrder(const NewInvoiceStateModel &current) const {
    NewInvoiceStateModel next;
    next.id = current.id;
    next.state = current.state;
    next.comment = current.comment;
    next.orderNumbers = current.orderNumbers;
    next.orderIds = current.orderIds;
    next.pricesList = current.pricesList;
    return next;
}

DraftSources NewInvoiceBloc::draftSources() const {
    const NewInvoiceStateModel &invoice = model();
    return {.id = invoice.id,
            .numbers = invoice.orderNumbers,
            .ids = invoice.orderIds,
            .date = std::nullopt,
            .state = invoice.state,
            .comment = invoice.comment};
}

void NewInvoiceBloc::restoreSources(NewInvoiceStateModel &invoice,
                                    const DraftSources &sources) const {
    invoice.id = sources.id;
    invoice.orderNumbers = sources.numbers;
    invoice.orderIds = sources.ids;
    invoice.state = sources.state;
    invoice.comment = sources.comment;
}

bool NewInvoiceBloc::save() {
    if (holdSaveForSearch())
        return true;
    const QList<OrderProductModel> &lines = model().products;
    if (lines.isEmpty()) {
        ui().add(ErrorEvent(i18n("Please_select_product")));
        return false;
    }
    if (std::any_of(lines.begin(), lines.end(), untaxed)) {
        ui().add(ErrorEvent(i18n("No_tax_products")));
        return false;
    }
    return openPayment();
}

QCoro::Task<OrdersStateModel> NewInvoiceBloc::findSources(PaginationMetadataModel search) {
    co_return co_await _orders->invoiceSearch(search);
}

QCoro::Task<NewInvoiceStateModel> NewInvoiceBloc::prepare(qint64 orderId) {
    const GenerateFromOrderRequest request{orderId};
    co_return co_await _invoices->generateFromOrder(request);
}

void NewInvoiceBloc::priceLines(NewInvoiceStateModel &invoice,
                                const QList<ProductModel> &copies) const {
    if (!copies.isEmpty())
        OrderLines::reprice(invoice.products, *invoice.pricesList, copies,
                            OrderLines::Reprice::Change);
}

QCoro::Task<> NewInvoiceBloc::_addInvoiceOrdersEvent(const AddInvoiceOrdersEvent &event) {
    return convert([invoices = _invoices, request = event.request] {
        return invoices->generateFromOrders(request);
    });
}
