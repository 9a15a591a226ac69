#pragma once

#include "domain/blocs/order_editor/order_editor.h"
#include "domain/blocs/view_order/view_order_events.h"
#include "domain/blocs/view_order/view_order_states.h"
#include "platform/bloc/bloc.h"

// One stored order, read-only, and its printed document. Each visit to the
// order view makes its own and closes it when the page leaves.
//
// The order is shown as the server stored it: the lines keep the prices,
// discounts and totals they were written with (today's price ranges would
// change what the client was charged), and the vault's product copies, which
// belong to the editors, are left alone.
//
// It serves the editors' shared panels (client, sellers, amounts) through the
// OrderEditor interface; as a view it takes no seller and saves nothing.
class ViewOrderBloc : public Bloc<ViewOrderStates>, public OrderEditor {
public:
    // What "Print" logs when the document cannot be had (not translated).
    static inline const QString printErrorText = QStringLiteral("Error Generating Order Template");

    ViewOrderBloc();

    const ViewOrderStateModel &model() const { return state()->model; }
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
    QCoro::Task<> _fetchOrder(const view_order::FetchOrder &event);
    QCoro::Task<> _generateTemplateOrderEvent(const view_order::GenerateTemplateOrderEvent &event);

    bool _printing = false;
};
