#pragma once

#include "domain/order_editor/order_document.h"
#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "domain/order_editor/order_editor_states.h"
#include "domain/order_editor/order_lines.h"
#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "server/catalog/products_repository_interface.h"
#include "server/clients/clients_repository_interface.h"
#include "server/parameters/parameters_repository_interface.h"

#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CurrentUserData;
class DatabaseService;
class UIBloc;

// What every order editor asks the server: the client and product searches,
// the client form's new client and the printed document, and the company's
// parameters (the cards a payment takes).
struct OrderEditorRepositories {
    std::shared_ptr<ClientsRepositoryInterface> clients;
    std::shared_ptr<ProductsRepositoryInterface> products;
    DocumentRepositories documents;
    std::shared_ptr<ParametersRepositoryInterface> parameters;
};

// The core of both order editors' state holders, over the editor's plain state
// `Base` (which carries its model): client and product search with the one-hit
// rule, the pop-up searches, the client form's new client, the line changes,
// the sellers, clearing, and saving with the printed document. What differs
// between the editors is given as Options and as the few model hooks below;
// the editor adds its own save event and calls saveOrder().
template <typename Base> class OrderEditorBloc : public Bloc<Base>, public OrderEditor {
public:
    using Model = order_editor::ModelOf<Base>;
    using StatePtr = typename Bloc<Base>::StatePtr;
    // The order's two seller slots: its seller and its second seller.
    using SellerSlots = std::array<std::optional<SellerModel>, 2>;

    struct Options {
        // The client search also asks for clients' complete product lists.
        bool clientSearchCompleteList = false;
        // The editor takes products in stock only: a product whose counted
        // stock is used up is found (of the user's warehouse unless the complete
        // list is asked for) and refused, with the reason, when it is picked,
        // is a search's one hit or is scanned.
        bool productSearchInStock = true;
        // The product searches are made for an invoice: the server is told so,
        // and the pop-up's search keeps to the user's warehouse.
        bool productSearchForInvoice = false;
        // A one-hit product search adds the product's scale quantity, not one unit.
        bool oneHitTakesScale = true;
        // A line of a stock-controlled product at or above its stock takes no more.
        bool capsStock = false;
        // A change of client, line or sellers keeps the price-range rows the
        // document holds (a line change without rows of its own included).
        bool keepsPricesList = false;
        // A changed line keeps the unit price and discount it was billed at
        // (a document made from another): no quantity range re-prices it.
        bool billedLines = false;
        // Choosing a client ends in the plain state (not in ClearOrderClient).
        bool plainAfterClientChoice = true;
        // A save without printing: the plain state, then the redirect (which stays).
        bool redirectStays = false;
        // The client form is offered from the search bar and the client pop-up.
        bool createsClients = true;
        // Translation keys: the save failed; the order was written but its
        // document could not be had.
        QString saveErrorKey;
        QString savedWithoutDocumentKey;
    };

    const Model &model() const { return this->state()->model; }
    // The status of the current state.
    order_editor::EditorStatus status() const { return this->state()->status; }

    // OrderEditor
    BlocBase &holder() override { return *this; }
    const ClientModel &orderClient() const override { return model().client; }
    const LineList &orderLines() const override { return model().products; }
    QList<SellerModel> orderSellers() const override { return sellersOf(model()); }
    const std::optional<QList<ProductPricesListModel>> &orderPricesList() const override {
        return model().pricesList;
    }
    const ClientsStateModel &foundClients() const override { return _foundClients; }
    const ProductsStateModel &foundProducts() const override { return _foundProducts; }
    bool createsClients() const override { return _options.createsClients; }
    bool acceptsSeller() const override { return sellersOf(model()).size() < 2; }
    std::optional<QString> pickRefusal(const ProductModel &product) const override;
    bool canSave() const override { return !_saving && !_written && !_saveHeld; }
    bool save() override;
    void onChange(QObject *context, std::function<void(Signal)> react) override;

    // The signal of `state`.
    static Signal signalOf(const Base &state);

protected:
    // `ui` shows the overlay and the errors, `vault` keeps the copies of the
    // products that price ranges name, and `user` is the in-memory current
    // user, whose settings decide what follows a save.
    OrderEditorBloc(Options options, Model initial, UIBloc &ui, DatabaseService &vault,
                    CurrentUserData &user, OrderEditorRepositories repositories);

    UIBloc &ui() const { return _ui; }
    DatabaseService &vault() const { return _vault; }
    CurrentUserData &user() const { return _user; }
    const DocumentRepositories &documents() const { return _repositories.documents; }
    const std::shared_ptr<ParametersRepositoryInterface> &parameters() const {
        return _repositories.parameters;
    }

    // The model hooks: the order that "Clear" leaves, the order's seller slots
    // (an editor that keeps its sellers as a list closes a gap when they are
    // set), and a new model of the same order (the members that belong to the
    // order itself carried over, no client, lines or sellers).
    virtual Model emptyModel() const = 0;
    virtual SellerSlots slotsOf(const Model &model) const = 0;
    virtual void setSlots(Model &model, const SellerSlots &sellers) const = 0;
    virtual Model sameOrder(const Model &current) const = 0;
    // What a change of client drops of the order besides its sellers.
    virtual void clientChanged(Model &) const {}
    // Puts back what a draft kept of the documents `model` is made from.
    virtual void restoreSources(Model &, const DraftSources &) {}

    // The sellers of the filled slots, in slot order.
    QList<SellerModel> sellersOf(const Model &model) const;

    // For editors that keep their sellers as a list: the first two fill the
    // slots, and the filled slots make the list again (a gap closes).
    static SellerSlots slotsOfList(const QList<SellerModel> &sellers);
    static QList<SellerModel> listOfSlots(const SellerSlots &sellers);

    // Posts the editor's own save event for the order as it stands, which has
    // a client.
    virtual void postSave() = 0;

    // A save pressed while a search of the bar is under way waits for it, as
    // the search may still bring the client or a line: save() runs again once
    // the searches have ended, or, when one ends in a list to choose from, the
    // error bar asks for the choice first. True when the save is held (a press
    // while one is held is taken by it).
    bool holdSaveForSearch();
    bool isSaveHeld() const { return _saveHeld; }

    // Writes the order with `write` (which gives the order's identifier), then
    // fetches its printed document and shows it, or goes to the order list when
    // the user does not view documents. Runs once at a time, and never again
    // once the order was written.
    // `ownNumber`: the number of the order written, when the editor knows it
    // (an order edited), after which its document is named; a new order's is
    // named after the user's number, which the server moves on to it.
    QCoro::Task<> saveOrder(std::function<QCoro::Task<qint64>()> write, qint64 clientId,
                            std::optional<QString> ownNumber = std::nullopt);

    // A model with the given content, of the current order.
    Model withContent(ClientModel client, LineList lines, SellerSlots sellers,
                      std::optional<QList<ProductPricesListModel>> pricesList = std::nullopt) const;

private:
    QCoro::Task<> _searchOrderClientEvent(const order_editor::SearchOrderClientEvent &event);
    QCoro::Task<> _addOrderClientEvent(const order_editor::AddOrderClientEvent &event);
    QCoro::Task<> _showAddClientEvent(const order_editor::ShowAddClientEvent &event);
    QCoro::Task<> _createClientEvent(const order_editor::CreateClientEvent &event);
    QCoro::Task<> _searchOrderProductEvent(const order_editor::SearchOrderProductEvent &event);
    QCoro::Task<> _addOrderProductEvent(const order_editor::AddOrderProductEvent &event);
    QCoro::Task<> _setLineQuantityEvent(const order_editor::SetLineQuantityEvent &event);
    QCoro::Task<> _setLineDiscountEvent(const order_editor::SetLineDiscountEvent &event);
    QCoro::Task<> _breakDownLineEvent(const order_editor::BreakDownLineEvent &event);
    // A change of the lines made by `change`, priced by the document's ranges
    // when it has some, then shown.
    template <typename Change> void changeLines(Change change);
    OrderLines::Stock stockRule() const {
        return _options.capsStock ? OrderLines::Stock::Capped : OrderLines::Stock::Free;
    }
    OrderLines::Pricing pricingRule() const {
        return _options.billedLines ? OrderLines::Pricing::Billed : OrderLines::Pricing::Ranges;
    }
    OrderLines::Fixed storedLines() const {
        return [this](LineId id) { return isStoredLine(id); };
    }
    // A change of the line `id` is refused when it is a stored line: the
    // error bar says why. True when refused.
    bool refusesStoredLine(LineId id);
    QCoro::Task<> _scanOrderProductEvent(const order_editor::ScanOrderProductEvent &event);
    // Looks up one scanned code and adds its product, unless the order was
    // cleared since the code was read (`clears` then).
    QCoro::Task<> addScanned(QString code, quint64 clears);
    QCoro::Task<> _clearOrderEvent(const order_editor::ClearOrderEvent &event);
    QCoro::Task<> _restoreDraftEvent(const order_editor::RestoreDraftEvent &event);
    QCoro::Task<> _resumeSaveEvent(const order_editor::ResumeSaveEvent &event);
    QCoro::Task<> _addOrderSellerEvent(const order_editor::AddOrderSellerEvent &event);
    QCoro::Task<> _removeOrderSellerEvent(const order_editor::RemoveOrderSellerEvent &event);
    QCoro::Task<>
    _searchOrderProductPopupEvent(const order_editor::SearchOrderProductPopupEvent &event);
    QCoro::Task<>
    _searchOrderClientPopupEvent(const order_editor::SearchOrderClientPopupEvent &event);

    // A one-shot or signal state, then the plain state with the same model.
    template <template <typename> class S> void signalThenPlain(const Model &model) {
        this->emitState(S<Base>(model));
        this->emitState(Base(model));
    }
    // A pop-up's search, which `ask` sends: `Loading` while it runs, then its
    // answer as `Shown`, unless a later search of `searches` overtook it.
    template <template <typename> class Loading, template <typename> class Shown, typename Ask>
    QCoro::Task<> popupSearch(LatestRequest &searches, Ask ask);
    // A pop-up search's answer, or the plain state when it failed.
    template <template <typename> class S, typename Answer>
    void showAnswer(const std::optional<Answer> &found) {
        if (this->isClosed())
            return;
        if (found) {
            keepFound(*found);
            this->emitState(S<Base>(model(), *found));
        } else {
            this->emitState(Base(model()));
        }
    }
    void keepFound(const ClientsStateModel &found) { _foundClients = found; }
    void keepFound(const ProductsStateModel &found) { _foundProducts = found; }
    void sellersChanged(const SellerSlots &sellers);
    // The bar's product search for `text`.
    PaginationMetadataModel barProductSearch(const QString &text, bool completeList) const;
    // A search of the bar starts, and ends: a save held for it goes on after
    // the events the search posted.
    void barSearchStarted() { ++_barSearches; }
    void barSearchEnded();
    // A search of the bar ends in a list to choose from: a held save is dropped.
    void barSearchAsksChoice();
    // The rows a change that brings none of its own leaves on the document.
    std::optional<QList<ProductPricesListModel>> keptPricesList() const {
        return _options.keepsPricesList ? model().pricesList : std::nullopt;
    }

    Options _options;
    UIBloc &_ui;
    DatabaseService &_vault;
    CurrentUserData &_user;
    OrderEditorRepositories _repositories;
    // The searches of the bar and of the pop-ups overlap while the user types:
    // only the answer to the latest client or product search is shown.
    LatestRequest _clientSearches;
    LatestRequest _productSearches;
    ClientsStateModel _foundClients = ClientsStateModel::initial();
    ProductsStateModel _foundProducts = ProductsStateModel::initial();
    bool _saving = false;
    bool _written = false;
    // The scanned codes waiting for the one being looked up, each with the
    // number of clears before it was read; and whether one is looked up.
    std::deque<std::pair<QString, quint64>> _scans;
    bool _scanning = false;
    quint64 _clears = 0;
    // The bar's client and product searches (scans included) under way, and a
    // save held for them.
    int _barSearches = 0;
    bool _saveHeld = false;
};
