#pragma once

#include "domain/blocs/order_editor/order_editor.h"
#include "domain/blocs/view_invoice/view_invoice_events.h"
#include "domain/blocs/view_invoice/view_invoice_states.h"
#include "platform/bloc/bloc.h"

// One stored invoice, read-only, with its payments and its printed document.
// Each visit to the invoice view makes its own and closes it when the page
// leaves.
//
// The invoice is shown as the server stored it: the lines keep the prices and
// discounts they were billed with (today's price ranges would change what the
// client was charged), and the vault's product copies, which belong to the
// editors, are left alone. The printed document is named after the invoice's
// own number.
//
// It serves the editors' shared panels (client, sellers, amounts, lines)
// through the OrderEditor interface; as a view it takes no seller and saves
// nothing.
class ViewInvoiceBloc : public Bloc<ViewInvoiceStates>, public OrderEditor {
public:
    // What "Print" shows when the document cannot be had (not translated).
    static inline const QString printErrorText =
        QStringLiteral("Error Generating Invoice Template");

    ViewInvoiceBloc();

    const ViewInvoiceStateModel &model() const { return state()->model; }
    // A print is under way: "Print" waits for it.
    bool isPrinting() const { return _printing; }

    // OrderEditor
    BlocBase &holder() override { return *this; }
    const ClientModel &orderClient() const override { return model().client; }
    const QList<OrderProductModel> &orderLines() const override { return model().products; }
    QList<SellerModel> orderSellers() const override;
    const std::optional<QList<ProductPricesListModel>> &orderPricesList() const override {
        return model().pricesList;
    }
    bool acceptsSeller() const override { return false; }
    bool canSave() const override { return false; }
    bool save() override { return false; }
    void onChange(QObject *context, std::function<void(Signal)> react) override;

private:
    QCoro::Task<> _fetchInvoice(const FetchInvoice &event);
    QCoro::Task<> _generateTemplateInvoiceEvent(const GenerateTemplateInvoiceEvent &event);

    bool _printing = false;
};
