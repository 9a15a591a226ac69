#pragma once

#include "contract/clients/client_model.h"
#include "contract/clients/clients_state_model.h"
#include "contract/sellers/seller_model.h"
#include "domain/order_editor/editor_status.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/catalog/products_state_model.h"
#include "records/drafts/draft_sources.h"
#include "records/orders/line_list.h"
#include "records/orders/order_product_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class BlocBase;
class QObject;

// What the shared views of an order editor (the lines table, the amounts panel,
// the client and seller panels, the buttons, the search bar) read of the page's
// state holder, whichever editor it is. They post the shared events of
// order_editor_events.h to holder().
class OrderEditor {
public:
    // The signal of the state just emitted, for the views that react to one:
    // one of the shared statuses (Plain to Redirect), or Other for a state of
    // one editor alone (the order being loaded...).
    using Signal = order_editor::EditorStatus;

    virtual ~OrderEditor() = default;

    virtual BlocBase &holder() = 0;
    virtual const ClientModel &orderClient() const = 0;
    virtual const LineList &orderLines() const = 0;
    // In slot order; an empty slot is left out.
    virtual QList<SellerModel> orderSellers() const = 0;
    virtual const std::optional<QList<ProductPricesListModel>> &orderPricesList() const = 0;
    // What ties the document to those it is made from (the orders an invoice
    // closes, the invoice a credit note returns), kept with its draft; none
    // for an order.
    virtual DraftSources draftSources() const { return {}; }
    // Whether the line `id` bills a line of a stored document the document is
    // made from (an invoice made from orders) as it was stored: the server
    // takes it only unchanged, so it is shown as it is and no change takes it.
    virtual bool isStoredLine(LineId) const { return false; }
    // Whether the server has the document now (a billed document's first
    // payment created it): nothing of it is left to keep as a draft.
    virtual bool isOnServer() const { return false; }
    // The answer of the last client or product search that opened a pop-up or
    // replaced a pop-up's list (the value of its Show... state); none for a
    // holder that searches nothing (the order view).
    virtual const ClientsStateModel &foundClients() const {
        static const ClientsStateModel none = ClientsStateModel::initial();
        return none;
    }
    virtual const ProductsStateModel &foundProducts() const {
        static const ProductsStateModel none = ProductsStateModel::initial();
        return none;
    }
    // Whether the editor offers to create a client (the search bar's button
    // and the client pop-up's, when it finds none).
    virtual bool createsClients() const { return true; }
    // Why `product`, found by a search or a scan, may not be added (it is out
    // of stock), translated; nothing when it may.
    virtual std::optional<QString> pickRefusal(const ProductModel &) const { return std::nullopt; }
    // Whether "Add seller" may add one more.
    virtual bool acceptsSeller() const = 0;
    // Whether "Save" may be pressed: no save is running and the order has not
    // been written by this editor already.
    virtual bool canSave() const = 0;
    // "Save": the order as the editor holds it goes to the server; without a
    // client the error bar says so and nothing is sent. True when the save was
    // posted.
    virtual bool save() = 0;
    // Where the save takes the key it goes out with (a draft's: a replay of
    // it gives the document already made); none by default. Only an editor
    // that creates a document sends one.
    virtual void sendsWithKey(std::function<QString()> key) { _saveKey = std::move(key); }
    // Calls `react` with the signal of every state emitted while `context` lives.
    virtual void onChange(QObject *context, std::function<void(Signal)> react) = 0;

protected:
    QString saveKey() const { return _saveKey ? _saveKey() : QString(); }

private:
    std::function<QString()> _saveKey;
};
