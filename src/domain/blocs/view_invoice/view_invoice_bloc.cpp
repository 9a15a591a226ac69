/*
 * Loads one invoice into the view's state and prints it. A fetch passes through a loading state
 * and ends in the plain, the not-found or the error state. A print reports to the shared UIBloc,
 * while _printing admits one run at a time, and hands its document over in a one-shot state.
 */
#include "domain/blocs/view_invoice/view_invoice_bloc.h"

#include "data/repositories/invoices/invoices_repository.h"
#include "data/repositories/network/repository_error.h"
#include "domain/blocs/order_editor/order_document.h"
#include "domain/blocs/ui/ui_bloc.h"
#include "locators/locator.h"

namespace {
UIBloc *uiChannel() {
    return locator.get<UIBloc>();
}
} // namespace

ViewInvoiceBloc::ViewInvoiceBloc()
    : Bloc(ViewInvoiceStates(ViewInvoiceStateModel::empty())) {
    on(&ViewInvoiceBloc::_fetchInvoice);
    on(&ViewInvoiceBloc::_generateTemplateInvoiceEvent);
}

// The first seller comes before the second and an unset one is skipped, so the list has zero to
// two entries; the same seller set twice is listed twice.
QList<SellerModel> ViewInvoiceBloc::orderSellers() const {
    QList<SellerModel> sellers;
    for (const auto &seller : {model().seller, model().secondSeller}) {
        if (seller)
            sellers.append(*seller);
    }
    return sellers;
}

void ViewInvoiceBloc::onChange(QObject *context, std::function<void(Signal)> react) {
    listen(context, [react = std::move(react)](const StatePtr &state) {
        const ViewInvoiceStates &shown = *state;
        // typeid compares the exact class: LoadingInvoice gives Other, whereas a dynamic_cast to
        // ViewInvoiceStates would accept it as well.
        react(typeid(shown) == typeid(ViewInvoiceStates) ? Signal::Plain : Signal::Other);
    });
}

QCoro::Task<> ViewInvoiceBloc::_fetchInvoice(const FetchInvoice &event) {
    const ViewInvoiceStateModel current = model();
    const SearchInvoiceRequest request = event.request;
    emitState(LoadingInvoice(current));
    std::optional<ViewInvoiceStateModel> found;
    QString failure;
    try {
        found = co_await InvoicesRepository().invoice(request);
    } catch (const std::exception &error) {
        failure = RepositoryError::textOf(error);
    }
    // A throw leaves found empty, and the error's text alone picks the page.
    if (!found) {
        // No message: the page's not-found view says it.
        if (failure == QLatin1String("not_found_error"))
            emitState(InvoiceNotFound(current));
        else
            emitState(InvoiceErrorPage(current));
        co_return;
    }
    emitState(ViewInvoiceStates(found->withoutDocument()));
}

QCoro::Task<>
ViewInvoiceBloc::_generateTemplateInvoiceEvent(const GenerateTemplateInvoiceEvent &event) {
    // A request that arrives during a print is dropped, not queued.
    if (_printing)
        co_return;
    _printing = true;
    const GenerateTemplateRequest request = event.request;
    // Named after the invoice on show, not after the user's next number.
    const QString number = model().invoiceNumber;
    uiChannel()->add(LoadingEvent());
    std::optional<OrderDocument> document;
    try {
        document = co_await OrderDocument::fetch(request, number);
    } catch (const std::exception &) {
    }
    // Cleared before the emits below, since listeners may read isPrinting() while they react.
    _printing = false;
    if (isClosed())
        co_return;
    // Read after the await, so an invoice fetched meanwhile is not overwritten by an older copy.
    ViewInvoiceStateModel shown = model();
    if (!document) {
        uiChannel()->add(HideLoadingEvent());
        uiChannel()->add(ErrorEvent(printErrorText));
        // Delivered although nothing changed: "Print" reads that the print ended.
        emitStateAlways(ViewInvoiceStates(shown));
        co_return;
    }
    // The document view closes the loading overlay when it is left.
    shown.pdfFile = document->pdf;
    shown.fileName = document->name;
    // The plain state follows at once with the same document, so a later print is a change of
    // state again.
    emitState(ShowViewInvoice(shown));
    emitState(ViewInvoiceStates(shown));
}
